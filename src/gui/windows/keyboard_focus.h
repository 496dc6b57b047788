#pragma once
// Keyboard habits of the window's controls that Qt leaves out of plain widgets:
// - Enter and the keypad's Enter press the focused button (push button, radio button, check box)
//   as Space does, which pupils used to other desktops expect;
// - a focus frame that is clearly visible on the green background: a white ring, two pixels
//   wide, one pixel outside the focused control, drawn by a widget of its own over the controls
//   (it takes no clicks and no focus) that follows the focus among the area's controls.
// Both act on every control inside `area`, including those made after the call. Both are owned
// by `area`.

class QWidget;

namespace hk {

void pressFocusedButtonOnEnter(QWidget* area);
void showFocusFrame(QWidget* area);

}  // namespace hk

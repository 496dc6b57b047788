#pragma once
// The places of Form1's controls, in twips from the content widget's top left corner (y
// downwards), with each font's size in points (0: the window's default font), and the small
// helpers that give a control the window's colours or make one of its buttons. At 100 % one
// logical pixel is 15 twips; ZoomedPlaces turns these places into pixels at the window's zoom.
// Only the sources of Form1 include this header; the names live in hk::form1.

#include <QColor>

#include "gui/windows/zoom.h"

class QPushButton;
class QString;
class QWidget;

namespace hk::form1 {

inline const QColor kGreen(0, 128, 0);
inline const QColor kWhite(255, 255, 255);

inline constexpr int kClientWidthTwips = 20265;
inline constexpr int kClientHeightTwips = 10410;
inline constexpr Place kLabel2{120, 120, 5535, 615, 27.75};
inline constexpr Place kLabel1{12300, 300, 135, 400, 20.25};
inline constexpr Place kCommand1{19080, 240, 975, 495, 0};
inline constexpr Place kCommand2{360, 1200, 3255, 615, 14.25};
inline constexpr Place kCommand6{1560, 2640, 1935, 375, 0};
// The title stops this far before 終了.
inline constexpr int kTitleGap = 120;
// The notice on cells read by the rule: its text's distance from its edges, in pixels.
inline constexpr int kNoticeMargin = 4;
// Under the hint button while the spreadsheet program starts.
inline constexpr Place kHintStatus{360, 3060, 3255, 255, 0};
inline constexpr Place kCommand3{360, 3600, 3255, 615, 14.25};
inline constexpr Place kCommand4{360, 5280, 3255, 615, 14.25};
inline constexpr Place kCommand5{360, 6000, 3255, 615, 14.25};
// The plot options, in the free column below ③: two check boxes on a row, in the columns of
// ブックを開く... and 貼り付け below, 数学I and きりのよい目盛り below them as wide as both, then the
// histogram button.
inline constexpr Place kHorizontal{480, 6780, 1500, 255, 0};
inline constexpr Place kValues{2040, 6780, 1455, 255, 0};
inline constexpr Place kMathOne{480, 7080, 3015, 255, 0};
inline constexpr Place kRoundAxis{480, 7380, 3015, 255, 0};
inline constexpr Place kHistogram{480, 7680, 1935, 375, 0};
// 印刷... in the left half of the classroom row, 練習... in the right half; the zoom below the row.
inline constexpr Place kPrint{360, 9480, 1575, 375, 0};
inline constexpr Place kPractice{2040, 9480, 1575, 375, 0};
inline constexpr Place kZoomLabel{360, 9960, 600, 375, 0};
inline constexpr Place kZoomChoice{960, 9960, 2655, 375, 0};
inline constexpr Place kPicture2{4200, 1080, 15615, 3390, 18};
inline constexpr Place kPicture3{4200, 4800, 15615, 5415, 20.25};
// Option1(0..5): two rows of three.
inline constexpr int kOptionLeft[3] = {720, 1800, 2880};
inline constexpr int kOptionTop[2] = {1920, 2280};
inline constexpr int kOptionWidth = 975;
inline constexpr int kOptionHeight = 255;

// Fills `w` with `back` behind text in `text`.
void setColours(QWidget* w, const QColor& back, const QColor& text);

// A push button named `name` (its object name) on `parent`, never the default button; a screen
// reader hears its caption.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace hk::form1

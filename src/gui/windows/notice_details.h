#pragma once
// NoticeDetails: the window behind the notice line's 「詳しく」: every note of the notice, one an
// item, in a list that scrolls, whose items can be selected and copied (Ctrl+C copies the
// selected ones, 「すべてコピー」 all of them, each saying 「コピーしました」). It shows the notes it
// was last given; its owner (Form1) gives it new ones after every step, and it is a child
// window of that owner's, so it goes with it.

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

namespace hk {

class NoticeDetails : public QDialog {
  Q_OBJECT
public:
  explicit NoticeDetails(QWidget* parent);

  // `heading` above the list (may be empty), `notes` in it.
  void setNotes(const QString& heading, const QStringList& notes);
  QStringList notes() const;
  // The selected notes, one a line, to the clipboard; all of them when none is selected.
  void copySelected();
  void copyAll();

private:
  QLabel* heading_ = nullptr;
  QListWidget* list_ = nullptr;
};

}  // namespace hk

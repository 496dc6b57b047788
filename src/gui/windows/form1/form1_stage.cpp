// How Form1 shows the lesson's stage: which steps can be taken, the title and the notes on what
// was read, the surfaces (and what a screen reader is told of them), where the plot lies below a
// taller table, and the other windows whose data are gone. showStage runs after every handler.
#include "gui/windows/form1/form1.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <exception>

#include "gui/windows/explanation_window.h"
#include "gui/windows/form1/form1_layout.h"
#include "gui/windows/handout_dialog.h"
#include "gui/windows/histogram_window.h"
#include "gui/windows/notice_details.h"
#include "gui/windows/own_data_panel.h"
#include "gui/paint/surface_widget.h"
#include "import/reading_note.h"
#include "views/spoken_description.h"

namespace hk {

using namespace form1;

namespace {

// What a screen reader hears of a surface: empty when the text cannot be made (the record holds
// something without a text form); the surface itself shows what it can.
template <class Describe>
QString spoken(Describe describe) {
  try {
    return QString::fromStdU16String(describe());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void Form1::showSpreadsheetStarting(bool starting) {
  hintStatus_->setVisible(starting);
  if (starting != busyCursor_) {
    if (starting) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else QGuiApplication::restoreOverrideCursor();
    busyCursor_ = starting;
  }
}

void Form1::showStage() {
  if (ownData_) ownData_->sync();
  showTitle();
  showReadingNotes();
  command3_->setEnabled(lesson_.canTable());
  command4_->setEnabled(lesson_.canPlot());
  command5_->setEnabled(lesson_.canExplain());
  // The explanation's data are gone once the stage falls below the table.
  if (explanation_ && !lesson_.canExplain()) explanation_->close();
  // A number of the table opens its explanation; the table says so while it can.
  picture2Widget_->setToolTip(lesson_.canExplain() ? QStringLiteral("数をクリックすると、その求め方が出ます。") : QString());
  histogram_->setEnabled(lesson_.canPlot());
  // The histogram's data are gone, too, once the stage falls below the table.
  if (histogramWindow_ && !lesson_.canPlot()) histogramWindow_->close();
  // The handout shows the table and the plot: it waits for ③.
  printButton_->setEnabled(lesson_.reached(LessonStage::Plotted));
  if (handout_ && !lesson_.reached(LessonStage::Plotted)) handout_->reject();
  picture2Widget_->sync();
  picture3Widget_->sync();
  // A screen reader is told what the surfaces show, from the record they are drawn from.
  picture2Widget_->setAccessibleDescription(
      picture2().Visible ? spoken([&] { return describeSummaryTable(dataSet()); }) : QString());
  picture3Widget_->setAccessibleDescription(
      picture3().Visible ? spoken([&] { return describeBoxPlot(dataSet(), lesson_.plotOptions().orientation); })
                         : QString());
  picture2Widget_->move(px(kPicture2.left), px(kPicture2.top));
  // The table with the 数学I rows is taller: the plot moves down by as much and the content
  // grows to hold it (the window scrolls).
  const int extra = std::max(0, static_cast<int>(std::lround(picture2().ScaleHeight())) - 3360);
  picture3Widget_->move(px(kPicture3.left), px(kPicture3.top + extra));
  content_->setFixedSize(px(kClientWidthTwips), px(kClientHeightTwips + extra));
}

void Form1::showTitle() {
  if (!lesson_.reached(LessonStage::Loaded)) {
    setColours(label1_, kGreen, Qt::black);
    label1_->clear();
    label1_->setToolTip(QString());
    label1_->setGeometry(px(kLabel1.left), px(kLabel1.top), px(kLabel1.width), px(kLabel1.height));
    return;
  }
  const QString text = QString::fromStdU16String(lesson_.title());
  setColours(label1_, kWhite, Qt::black);
  label1_->setText(text);
  // AutoSize: the label grows to its caption, its left and top edges staying where they are.
  QSize size = label1_->sizeHint();
  if (text.isEmpty()) size = QSize(px(kLabel1.width), QFontMetrics(label1_->font()).height());
  // A long title stops short of 終了: elided, the whole title in the tool tip.
  const int room = px(kCommand1.left - kLabel1.left - kTitleGap);
  label1_->setToolTip(QString());
  if (size.width() > room) {
    const int frame = size.width() - QFontMetrics(label1_->font()).horizontalAdvance(text);
    label1_->setText(QFontMetrics(label1_->font()).elidedText(text, Qt::ElideRight, room - frame));
    label1_->setToolTip(text);
    size.setWidth(room);
  }
  label1_->setGeometry(px(kLabel1.left), px(kLabel1.top), size.width(), size.height());
}

void Form1::showReadingNotes() {
  const ReadingNotes& notes = lesson_.readingNotes();
  const std::vector<std::string>& tableNotes = lesson_.tableNotes();
  // The line: the zoom's note, then the notes on what was read, as one sentence each. The
  // details: every note, one an item.
  QString line = zoomNote_;
  auto addToLine = [&line](const QString& text) {
    if (!line.isEmpty()) line += u' ';
    line += text;
  };
  QStringList details;
  if (!zoomNote_.isEmpty()) details << zoomNote_;
  QString heading;
  QStringList tip;
  if (!notes.empty()) {
    addToLine(QString::fromStdU16String(readingNotesLine(notes)));
    QStringList cells, empty;
    for (const ReadingNote& note : notes)
      (isSeriesNote(note.kind) ? empty : cells) << QString::fromStdU16String(readingNoteText(note));
    if (!cells.isEmpty()) heading = QStringLiteral("数として読めないセルがあります（読んだ値）:");
    details << cells << empty;
    // The tool tip lists the first of the cells only: a sheet of text in every cell would make it
    // taller than the screen; the details list them all.
    tip << cells.mid(0, static_cast<int>(kListedNotes));
    if (cells.size() > static_cast<int>(kListedNotes))
      tip << QString::fromStdU16String(moreNotesText(static_cast<std::size_t>(cells.size()) - kListedNotes));
    tip << empty;
  }
  // A table's notes (or a text's encoding): what was skipped or left out, in its own sentences.
  for (const std::string& t : tableNotes) {
    addToLine(QString::fromStdString(t));
    details << QString::fromStdString(t);
    tip << QString::fromStdString(t);
  }
  if (!zoomNote_.isEmpty()) tip.prepend(zoomNote_);
  if (noticeDetails_) noticeDetails_->setNotes(heading, details);
  if (line.isEmpty()) {
    readingNotice_->hide();
    noticeDetailsButton_->hide();
    return;
  }
  const int top = label1_->geometry().bottom() + 1;
  const int width = px(kPicture2.left + kPicture2.width - kLabel1.left);
  const QFontMetrics metrics(readingNotice_->font());
  const int height = std::min(metrics.height() + 2, px(kPicture2.top) - top);
  // A line too long for its place is cut and gets 「詳しく」 at its end, which shows every note.
  int room = width - 2 * kNoticeMargin;
  const bool cut = metrics.horizontalAdvance(line) > room;
  if (cut) {
    noticeDetailsButton_->setFont(readingNotice_->font());
    const int buttonWidth = noticeDetailsButton_->sizeHint().width();
    room -= buttonWidth;
    noticeDetailsButton_->setGeometry(px(kLabel1.left) + width - buttonWidth, top, buttonWidth, height);
  }
  noticeDetailsButton_->setVisible(cut);
  noticeDetailsButton_->raise();
  readingNotice_->setText(cut ? metrics.elidedText(line, Qt::ElideRight, room) : line);
  readingNotice_->setToolTip((heading.isEmpty() ? QString() : heading + u'\n') + tip.join(u'\n'));
  readingNotice_->setAccessibleName(line);
  readingNotice_->setGeometry(px(kLabel1.left), top, width, height);
  readingNotice_->show();
}

void Form1::showNoticeDetails() {
  if (!noticeDetails_) {
    noticeDetails_ = new NoticeDetails(this);
    adoptWindow(noticeDetails_);
    placeWindow(noticeDetails_, {640, 420});
  }
  showReadingNotes();
  noticeDetails_->show();
  noticeDetails_->raise();
  noticeDetails_->activateWindow();
}

}  // namespace hk

/*
 * Shows a handout before it goes to paper or to a PDF file, with ticks and a heading line that
 * decide what it holds. A change to one of them has remake() gather the choices through options()
 * and call the maker the owner passed in. The result is kept in handout_, which the preview,
 * print() and saveAsPdf() all draw from, so what comes out is the last handout made successfully.
 * The preview and the print dialog also share printer_, so its page settings hold for both.
 */
#include "gui/windows/handout_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSizePolicy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <exception>
#include <optional>

#include "cli/failure_catcher.h"
#include "gui/paint/handout_print.h"
#include "gui/paint/surface_export.h"

namespace hk {

namespace {

// An empty result means the user cancelled; saveAsPdf() then stops without a message.
QString choosePdf(QWidget* parent) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileDialog::getSaveFileName(parent, QStringLiteral("PDF に保存"),
                                      QDir(folder).filePath(QStringLiteral("箱ひげ図のプリント.pdf")),
                                      QStringLiteral("PDF (*.pdf)"));
}

}  // namespace

// Calls the maker before it returns, so the maker must be ready to run by then. The widgets come
// first because options() reads the ticks and the heading, and remake() writes to pages_.
HandoutDialog::HandoutDialog(Maker maker, QWidget* parent)
    : QDialog(parent), maker_(std::move(maker)), chooser_(choosePdf) {
  setObjectName(QStringLiteral("HandoutDialog"));
  setWindowTitle(QStringLiteral("印刷"));
  setHandoutPage(printer_);
  // With the full page on, drawing starts at the paper's corner instead of the corner of the
  // printable area.
  printer_.setFullPage(true);
  printer_.setDocName(QStringLiteral("四分位数と箱ひげ図"));
  // With no printer the dialog's printer writes a PDF, and the preview still has a page to show.
  if (QPrinterInfo::availablePrinters().isEmpty()) printer_.setOutputFormat(QPrinter::PdfFormat);

  explanations_ = new QCheckBox(QStringLiteral("求め方のページを付ける"), this);
  explanations_->setObjectName(QStringLiteral("HandoutExplanations"));
  blank_ = new QCheckBox(QStringLiteral("答えを隠す"), this);
  blank_->setObjectName(QStringLiteral("HandoutBlank"));
  blank_->setToolTip(QStringLiteral("表の値と箱をかかずに、データを載せます。"));
  sorted_ = new QCheckBox(QStringLiteral("データを小さい順に並べる"), this);
  sorted_->setObjectName(QStringLiteral("HandoutSorted"));
  sorted_->setToolTip(QStringLiteral("答えを隠したプリントのデータを、シートの順ではなく小さい順に載せます。"));
  // toggled reports changes only, so the state that goes with an unticked blank_ is set by hand
  // here.
  sorted_->setEnabled(false);
  fileName_ = new QCheckBox(QStringLiteral("ファイルの名前を入れる"), this);
  fileName_->setObjectName(QStringLiteral("HandoutFileName"));
  heading_ = new QLineEdit(this);
  heading_->setObjectName(QStringLiteral("HandoutHeading"));
  heading_->setPlaceholderText(QStringLiteral("シートの題名"));
  auto* headingLabel = new QLabel(QStringLiteral("見出し(&H):"), this);
  // The buddy is what lets Alt+H in the label's caption move the focus to the heading line.
  headingLabel->setBuddy(heading_);

  preview_ = new QPrintPreviewWidget(&printer_, this);
  preview_->setObjectName(QStringLiteral("HandoutPreview"));
  preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
  preview_->setZoomMode(QPrintPreviewWidget::FitInView);
  // The lambda reads handout_ at the moment of painting, so after a remake() a call to
  // updatePreview() is enough to show the new pages.
  connect(preview_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { printHandout(handout_, *printer); });

  printers_ = new QLabel(this);
  printers_->setObjectName(QStringLiteral("HandoutPrinters"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("HandoutStatus"));
  // At a large zoom on a narrow screen the notes wrap beside the buttons rather than widen the window.
  for (QLabel* note : {printers_, status_}) {
    note->setWordWrap(true);
    // Ignored keeps a long note's width out of the window's minimum width.
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  }
  auto* printButton = new QPushButton(QStringLiteral("印刷..."), this);
  printButton->setObjectName(QStringLiteral("HandoutPrint"));
  auto* pdfButton = new QPushButton(QStringLiteral("PDF に保存..."), this);
  pdfButton->setObjectName(QStringLiteral("HandoutPdf"));
  auto* closeButton = new QPushButton(QStringLiteral("閉じる"), this);
  closeButton->setObjectName(QStringLiteral("HandoutClose"));
  // Enter in the heading line presses this button.
  printButton->setDefault(true);

  auto* headingRow = new QHBoxLayout;
  headingRow->addWidget(headingLabel);
  headingRow->addWidget(heading_, 1);
  auto* ticks = new QHBoxLayout;
  ticks->addWidget(explanations_);
  ticks->addWidget(blank_);
  ticks->addWidget(sorted_);
  ticks->addWidget(fileName_);
  ticks->addStretch();
  pages_ = new QLabel(this);
  pages_->setObjectName(QStringLiteral("HandoutPages"));
  ticks->addWidget(pages_);
  auto* buttons = new QHBoxLayout;
  // The notes, one above the other, take the room the buttons leave, and wrap in it.
  auto* notes = new QVBoxLayout;
  notes->addWidget(printers_);
  notes->addWidget(status_);
  buttons->addLayout(notes, 1);
  buttons->addWidget(printButton);
  buttons->addWidget(pdfButton);
  buttons->addWidget(closeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(headingRow);
  layout->addLayout(ticks);
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);

  connect(blank_, &QCheckBox::toggled, sorted_, &QCheckBox::setEnabled);
  connect(heading_, &QLineEdit::textChanged, this, [this] {
    if (remake()) preview_->updatePreview();
  });
  for (QCheckBox* tick : {explanations_, blank_, sorted_, fileName_})
    connect(tick, &QCheckBox::toggled, this, [this, tick](bool on) {
      if (remake()) {
        preview_->updatePreview();
        return;
      }
      // Without the blocker, putting the tick back would emit toggled again and call the maker a
      // second time; if that failed too, the tick would flip back and forth without end.
      const QSignalBlocker quiet(tick);
      tick->setChecked(!on);
    });
  connect(printButton, &QPushButton::clicked, this, [this] { print(); });
  connect(pdfButton, &QPushButton::clicked, this, [this] { saveAsPdf(); });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

  remake();
  showPrinters();
  // Form1::adoptWindow takes this as the size at 100 % and scales it by the zoom, so it has to be
  // set by the end of the constructor.
  resize(900, 700);
}

HandoutOptions HandoutDialog::options() const {
  HandoutOptions o;
  if (explanations_->isChecked()) o.explanations = HandoutExplanations::Added;
  if (blank_->isChecked()) o.answers = HandoutAnswers::Hidden;
  // sorted_ can stay ticked while blank_ is off, so both are asked: with only sorted_ ticked, the
  // order stays at its default.
  if (blank_->isChecked() && sorted_->isChecked()) o.dataOrder = HandoutDataOrder::Ascending;
  if (fileName_->isChecked()) o.fileName = HandoutFileName::Printed;
  // A heading of nothing but spaces counts as empty.
  o.heading = heading_->text().trimmed().toStdU16String();
  return o;
}

// Setting a different text emits textChanged, which remakes the handout and refreshes the preview;
// setting the same text does nothing.
void HandoutDialog::setHeading(const QString& heading) { heading_->setText(heading); }

// Returns false when the maker gives nothing; handout_ and the page count then stay as they were.
// The preview is not refreshed here: that is left to the caller.
bool HandoutDialog::remake() {
  std::optional<Handout> made = maker_(options());
  if (!made) return false;
  handout_ = std::move(*made);
  pages_->setText(QStringLiteral("A4 横、%1 ページ").arg(handout_.pages.size()));
  return true;
}

void HandoutDialog::showPrinters() {
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    printers_->clear();
    return;
  }
  printers_->setText(QStringLiteral("プリンターが見つかりません。PDF に保存できます。"));
}

void HandoutDialog::print() {
  QPrintDialog dialog(&printer_, this);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  // Limits the page range on offer to the handout's own pages: 1 to 3 for a handout of three.
  dialog.setMinMax(1, static_cast<int>(handout_.pages.size()));
  if (dialog.exec() != QDialog::Accepted) return;
  // The dialog may have turned the page: the handout is always landscape.
  printer_.setPageOrientation(QPageLayout::Landscape);
  if (!printHandout(handout_, printer_)) {
    QMessageBox::warning(this, QStringLiteral("印刷"),
                         QStringLiteral("印刷を始められませんでした。プリンターの設定を確かめてください。"));
    return;
  }
  status_->setText(QStringLiteral("印刷に送りました。"));
}

void HandoutDialog::saveAsPdf() {
  QString path = chooser_(this);
  if (path.isEmpty()) return;
  // Only a name without a suffix is completed: "report" becomes "report.pdf", while "report.txt"
  // stays as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  // A file not written (naming the file, with advice) or a memory exhausted: said, and the
  // window goes on; nothing escapes into the event loop.
  if (const std::optional<Failure> failure = catchFailure([&] { writeHandoutPdf(handout_, path); }))
    QMessageBox::warning(this, QStringLiteral("PDF に保存"), QString::fromStdString(failure->report()));
  else
    status_->setText(QStringLiteral("保存しました: %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace hk

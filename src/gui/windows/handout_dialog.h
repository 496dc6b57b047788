#pragma once
// The window "印刷": the handout's pages in Qt's print preview, the heading to print (a line the
// teacher types in, "見出し"; the sheet's title to start with), ticks that choose what is printed
// ("求め方のページを付ける", "答えを隠す", "データを小さい順に並べる" for the blank version,
// "ファイルの名前を入れる"), and the buttons "印刷..." (Qt's print dialog,
// then the printer), "PDF に保存..." and "閉じる". The pages come from a maker the window gives
// (the lesson as it is now); a maker that fails returns none and has reported why, and the tick
// that asked for it goes back. With no printer installed the window says so above the buttons:
// Qt's own dialog then offers only printing to a PDF file, and "PDF に保存..." does the same
// without it. A cancelled dialog prints and writes nothing. Esc closes the window.

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <optional>

#include "lesson/handout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPushButton;

namespace hk {

class HandoutDialog : public QDialog {
  Q_OBJECT
public:
  using Maker = std::function<std::optional<Handout>(const HandoutOptions&)>;
  // Where a PDF goes: asks the user, empty when cancelled. Replaceable for tests.
  using PdfChooser = std::function<QString(QWidget* parent)>;

  HandoutDialog(Maker maker, QWidget* parent);

  HandoutOptions options() const;
  // The heading the line starts with; the pages are made again.
  void setHeading(const QString& heading);
  QLineEdit* headingField() const { return heading_; }
  const Handout& handout() const { return handout_; }
  QPrinter& printer() { return printer_; }
  void setPdfChooser(PdfChooser chooser) { chooser_ = std::move(chooser); }

  // The buttons' work, as their clicks call it.
  void print();
  void saveAsPdf();

private:
  bool remake();
  void showPrinters();

  Maker maker_;
  PdfChooser chooser_;
  Handout handout_;
  QPrinter printer_{QPrinter::HighResolution};
  QCheckBox* explanations_ = nullptr;
  QCheckBox* blank_ = nullptr;
  QCheckBox* sorted_ = nullptr;
  QCheckBox* fileName_ = nullptr;
  QLineEdit* heading_ = nullptr;
  QPrintPreviewWidget* preview_ = nullptr;
  QLabel* printers_ = nullptr;
  QLabel* pages_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace hk

#pragma once
// OwnDataPanel: the window's controls for the user's own data, in the band y 8100..9400 twips of
// the left column: "ブックを開く..." (a file dialog, and a menu of the files opened lately when there
// are any), "貼り付け" (also Ctrl+V), the open file's name (its full path as tool tip), and
// "付属のブックに戻す". A file dropped on the window opens too.
//
// What the window's radio buttons mean follows the file: for the bundled workbook they stay the
// six sheets they always were; for another workbook they take its first six worksheets (those not
// needed hidden), and a workbook of more worksheets gets a list of all of them beside the file's
// name; for a table (CSV, text, a paste) there are no sheets and the buttons are hidden. Opening
// returns the window to the chosen stage with the first worksheet chosen; no cell is read before
// ①. At ①, a table (a text, or a worksheet read as one) with more than six series asks which six
// to take, and asks again when a column chosen before is gone.
// "読み方" (beside "付属のブックに戻す", for anything but the bundled workbook) is a menu: how the
// sheet is read — told by its content (the default), in the bundled book's layout, or as a table
// whose first row holds the headers — and "列を選ぶ..." for a table's series. Both are
// remembered per file and worksheet (QSettings "readingChoices", keyed by the file's path, the
// latest 100) and come back when that file and sheet are chosen again; a paste keeps them until
// the next paste.
// The recent files live in QSettings ("recentFiles", at most 8, missing ones dropped). Files are
// only ever read. The panel lies on a window that hands it what it needs (OwnDataHost) and asks
// the lesson for everything about the files: it reads none itself.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/dataset.h"
#include "import/data_file.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace hk {

class Lesson;
class ZoomedPlaces;

// What the panel needs of the window it lies on; the window outlives the panel.
struct OwnDataHost {
  QWidget* window = nullptr;       // takes dropped files and the paste key; the dialogs' parent
  QWidget* content = nullptr;      // the controls' parent
  ZoomedPlaces* places = nullptr;  // where the controls lie at the window's zoom
  // Runs a step as the window's handlers do: a failure reported, the stage shown afterwards.
  std::function<void(const std::function<void()>&)> runHandler;
  std::array<QRadioButton*, kWorksheetCount> options{};  // the sheets' radio buttons
  QButtonGroup* optionGroup = nullptr;
};

class OwnDataPanel : public QObject {
  Q_OBJECT
public:
  // Asks for a file to open; an empty text when the user cancels.
  using FileChooser = std::function<QString()>;
  // Asks which of a table's series (`names`) to take, at most six, `proposed` ticked; none:
  // cancelled.
  using ColumnChooser = std::function<std::optional<std::vector<std::u16string>>(
      const std::vector<std::u16string>& names, const std::vector<std::u16string>& proposed)>;

  static constexpr int kMaxRecentFiles = 8;
  static constexpr int kMaxReadingChoices = 100;

  OwnDataPanel(OwnDataHost host, Lesson& lesson, std::filesystem::path bundled);

  // The handlers, as the controls call them.
  void onOpen();                  // the dialog, or the menu of recent files
  void openFile(const std::filesystem::path& file);
  void paste(const QString& text);
  void onPaste();                 // the clipboard's text
  void returnToBundled();
  void chooseListed(int index);   // the list of all worksheets
  void chooseOption(int index);   // a radio button
  // 読み方's menu: the layout, and the series of a table (the dialog; told when the sheet reads
  // in the book's layout, where there is nothing to choose).
  void chooseLayout(SheetLayout layout);
  void chooseColumns();

  // Shows the open file and its sheets on the panel and on the radio buttons (after every handler).
  void sync();
  // The worksheet a radio button stands for now.
  std::u16string sheetForOption(int index) const;
  // Before ①: a table of more than six series without a choice asks for one. False: cancelled.
  bool prepareLoad();

  // The menu behind 読み方 (its actions named "layoutAuto", "layoutBook", "layoutTable" and
  // "chooseColumns").
  QMenu* readingMenu() const { return readingMenu_; }

  const std::filesystem::path& bundledWorkbook() const { return bundled_; }
  bool showsBundled() const;
  const std::vector<std::u16string>& sheets() const { return sheets_; }
  QStringList recentFiles() const;
  QWidget* lastControl() const;

  void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }
  void setColumnChooser(ColumnChooser chooser) { columnChooser_ = std::move(chooser); }
  // Replaces the message box that says a sheet read in the book's layout has no columns to choose.
  void setInformer(std::function<void(const QString&)> informer) { informer_ = std::move(informer); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void build();
  void remember(const std::filesystem::path& file);
  void returnToBundledNow();
  // The file and sheet's remembered layout and series, put on the lesson; the defaults when none.
  void applyRemembered();
  void rememberReading() const;
  // The series to take before ①: the choice kept, or asked for. False: cancelled.
  bool askColumnsIfNeeded(const std::vector<std::u16string>& names, bool always);

  OwnDataHost host_;
  Lesson& lesson_;
  std::filesystem::path bundled_;
  std::vector<std::u16string> sheets_;  // of the open workbook; none for a table
  FileChooser fileChooser_;
  ColumnChooser columnChooser_;
  std::function<void(const QString&)> informer_;
  QPushButton* open_ = nullptr;
  QPushButton* paste_ = nullptr;
  QPushButton* bundledButton_ = nullptr;
  QLabel* fileName_ = nullptr;
  QComboBox* sheetList_ = nullptr;
  QPushButton* readingButton_ = nullptr;
  QMenu* readingMenu_ = nullptr;
};

// The file's name as the window shows it: "２組.csv"; "貼り付けたデータ" for a paste.
QString sourceCaption(const std::filesystem::path& file, bool pasted);

}  // namespace hk

// The dialog of ブックを開く...: its filters, the folder it starts in, and Qt's own dialog in
// Japanese under an English locale: its labels, buttons and tool tips through Qt's translation,
// the file list's kinds, dates and heads through JapaneseFileColumns.
#include "gui/windows/open_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "gui/windows/translations.h"

namespace hk {
namespace {

// Checks the open dialog in parts and as a whole: the filter string, the choice of the start
// folder, the proxy model that words the file list's columns, and the texts of a complete
// QFileDialog. The models and dialogs are built directly and never shown. The last test changes
// the default locale for the whole process and installs the translations before it builds its
// dialog, an order it depends on.
TEST(OpenDialog, TablesAndBooksComeFirstThenEachKindThenAllFiles) {
  const QStringList filters = openDialogFilters().split(QStringLiteral(";;"));
  // Qt separates name filters with ";;", so six parts mean six entries in the dialog's filter box.
  ASSERT_EQ(filters.size(), 6);
  EXPECT_EQ(filters.front(), QStringLiteral("表やブック（*.xlsx *.ods *.fods *.csv *.txt *.tsv）"));
  EXPECT_EQ(filters.back(), QStringLiteral("すべてのファイル（*）"));
  // A folder holding only 2組.csv shows it under the first filter.
  QFileDialog dialog(nullptr, QString(), QString(), openDialogFilters());
  EXPECT_EQ(dialog.selectedNameFilter(), filters.front());
  EXPECT_EQ(dialog.nameFilters().front(), filters.front());
}

TEST(OpenDialog, StartsInTheLastFilesFolderElseDocumentsElseHome) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("2組.csv"));
  struct Case { const char* label; QStringList recent; QString folder; };
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The expected folder is worked out from the machine the test runs on, since a build machine may
  // have no documents folder.
  const QString fallback = QDir(documents).exists() ? documents : QDir::homePath();
  const Case cases[] = {
      {"last file's folder", {file}, dir.path()},
      {"a vanished folder is passed over", {QStringLiteral("/no/such/folder/a.xlsx"), file}, dir.path()},
      {"nothing opened yet", {}, fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(openStartFolder(c.recent), c.folder);
  }
}

// Under an English locale the kinds, dates and heads of the list are Japanese.
TEST(OpenDialog, TheFileListsColumnsAreJapanese) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("データ"));
  QFile book(dir.filePath(QStringLiteral("成績.xlsx")));
  ASSERT_TRUE(book.open(QIODevice::WriteOnly));
  // One byte, so that the size column has the known text "1 バイト".
  book.write("x");
  book.close();
  const QDateTime when(QDate(2026, 12, 25), QTime(18, 30));
  ASSERT_TRUE(QFile(book.fileName()).open(QIODevice::ReadWrite));
  {
    QFile touch(book.fileName());
    ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
    // The time is set after the content is written and closed, as a later write would replace it.
    // setFileTime needs an open file, hence the handle.
    ASSERT_TRUE(touch.setFileTime(when, QFileDevice::FileModificationTime));
  }
  QFileSystemModel files;
  // The spy has to exist before setRootPath, because the model reads the folder in the background
  // and the signal could otherwise be missed.
  QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
  const QModelIndex root = files.setRootPath(dir.path());
  ASSERT_TRUE(loaded.wait(5000));
  JapaneseFileColumns columns;
  columns.setSourceModel(&files);
  auto shown = [&](const QString& name, int column) {
    // The row comes from the source model and is used unchanged in the proxy, which holds only
    // while the proxy keeps the source's row order. The parent does have to be mapped, since an
    // index belongs to its own model.
    return columns.index(files.index(dir.filePath(name)).row(), column, columns.mapFromSource(root)).data().toString();
  };
  EXPECT_EQ(shown(QStringLiteral("データ"), 2), QStringLiteral("フォルダー"));
  EXPECT_EQ(shown(QStringLiteral("成績.xlsx"), 2), QStringLiteral("xlsx ファイル"));
  EXPECT_EQ(shown(QStringLiteral("成績.xlsx"), 3), QStringLiteral("2026/12/25 18:30"));
  EXPECT_EQ(shown(QStringLiteral("成績.xlsx"), 1), QStringLiteral("1 バイト"));
  const QStringList heads = {QStringLiteral("名前"), QStringLiteral("サイズ"), QStringLiteral("種類"), QStringLiteral("更新日時")};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(columns.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), heads[c]);
}

TEST(OpenDialog, QtsDialogSaysNothingInEnglish) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Must come before the dialog is built: its widgets take their texts while they are being made.
  ASSERT_TRUE(installJapaneseTranslations(*QCoreApplication::instance()));
  QFileDialog dialog(nullptr, QStringLiteral("ブックを開く"), QDir::tempPath(), openDialogFilters());
  // Qt's own dialog is made of widgets whose texts can be read; a platform's native dialog offers
  // none to findChildren.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Three letters in a row count as English, so a short label such as "OK" passes.
  static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
  auto expectJapanese = [](const QString& what, const QString& text) {
    // The filters' patterns (*.xlsx) and the file names are no words of the dialog's.
    QString words = text;
    // Drops patterns like *.xlsx and whatever stands in full-width brackets, so "すべてのファイル（*）" is
    // checked as "すべてのファイル".
    words.remove(QRegularExpression(QStringLiteral("\\*\\.[a-z]+|（[^）]*）")));
    EXPECT_FALSE(english.match(words).hasMatch()) << what.toStdString() << ": " << text.toStdString();
  };
  for (QLabel* l : dialog.findChildren<QLabel*>()) expectJapanese(l->objectName(), l->text());
  for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
    expectJapanese(b->objectName(), b->text());
    expectJapanese(b->objectName(), b->toolTip());
  }
}

}  // namespace
}  // namespace hk

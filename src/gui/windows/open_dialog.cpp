/*
 * Asks the user for one file to open and prepares what that dialog shows. chooseFileToOpen()
 * builds a QFileDialog, puts JapaneseFileColumns between its file model and its view, sizes it for
 * the parent's zoom and runs it until it is closed. The proxy changes only the displayed text of
 * the columns and their heads; the rest of each request goes to the model below.
 */
#include "gui/windows/open_dialog.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>

#include "gui/windows/zoom.h"

namespace hk {

namespace {

// The columns of Qt's file model: name, size, kind, date.
enum Column { NameColumn, SizeColumn, KindColumn, DateColumn };

}  // namespace

QString openDialogFilters() {
  return QStringList{
      QStringLiteral("表やブック（*.xlsx *.ods *.fods *.csv *.txt *.tsv）"),
      QStringLiteral("Excel ブック（*.xlsx）"),
      QStringLiteral("OpenDocument スプレッドシート（*.ods *.fods）"),
      QStringLiteral("CSV ファイル（*.csv）"),
      QStringLiteral("テキストファイル（*.txt *.tsv）"),
      QStringLiteral("すべてのファイル（*）"),
  }.join(QStringLiteral(";;"));
}

QString openStartFolder(const QStringList& recentFiles) {
  for (const QString& file : recentFiles) {
    // Only the folder has to exist, not the file: when the first file's folder is gone and the
    // second's is there, the second's is used, even if that file was deleted.
    const QFileInfo info(file);
    if (info.absoluteDir().exists()) return info.absolutePath();
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

QVariant JapaneseFileColumns::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  // The cast gives null for any other source model, and the base class answers then. Roles such as
  // icons and alignment, and the name column, go the same way.
  if (role != Qt::DisplayRole || !files || index.column() == NameColumn)
    return QIdentityProxyModel::data(index, role);
  // The index belongs to the proxy, while fileInfo() takes one of the file model, hence the
  // mapping.
  const QFileInfo info = files->fileInfo(mapToSource(index));
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  switch (index.column()) {
    case SizeColumn:
      return info.isDir() ? QString() : japanese.formattedDataSize(info.size());
    case KindColumn:
      if (info.isDir()) return QStringLiteral("フォルダー");
      // suffix() is the part after the last dot, so "a.tar.gz" gives "gz ファイル".
      return info.suffix().isEmpty() ? QStringLiteral("ファイル") : QStringLiteral("%1 ファイル").arg(info.suffix());
    case DateColumn:
      return japanese.toString(info.lastModified(), QStringLiteral("yyyy/MM/dd HH:mm"));
    default:
      return QIdentityProxyModel::data(index, role);
  }
}

QVariant JapaneseFileColumns::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    return QIdentityProxyModel::headerData(section, orientation, role);
  switch (section) {
    case NameColumn: return QStringLiteral("名前");
    case SizeColumn: return QStringLiteral("サイズ");
    case KindColumn: return QStringLiteral("種類");
    case DateColumn: return QStringLiteral("更新日時");
    default: return QIdentityProxyModel::headerData(section, orientation, role);
  }
}

QString chooseFileToOpen(QWidget* parent, const QString& startFolder) {
  QFileDialog dialog(parent, QStringLiteral("ブックを開く"), startFolder, openDialogFilters());
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Qt's own dialog (no desktop dialog here) gets the Japanese columns, the kind and the date
  // wide enough to be read whole.
  auto* columns = new JapaneseFileColumns(&dialog);
  dialog.setProxyModel(columns);
  // Finds the detail view by the object name Qt's own dialog gives it; where there is no such view
  // the step is skipped. The two columns are then fitted to their contents.
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
    for (int column : {KindColumn, DateColumn}) details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // Wide enough for the name and the three columns beside it, at the window's zoom.
  if (parent) {
    const QScreen* screen = parent->screen();
    // With no screen an empty size is passed as the room available. Without a parent there is no
    // zoom to read, and the dialog keeps its own size.
    dialog.resize(zoomedWindowSize(QSize(860, 500), zoomOf(parent), screen ? screen->availableGeometry().size() : QSize()));
  }
  // Cancelling gives an empty text, which callers test for before opening anything.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace hk

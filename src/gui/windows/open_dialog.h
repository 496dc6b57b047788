#pragma once
// The dialog of "ブックを開く...": its filters (「表やブック（*.xlsx *.ods *.fods *.csv *.txt *.tsv）」 first,
// so that a folder of CSV files never looks empty, then each kind, then all files), the folder it
// starts in (that of the file opened last, else the user's documents, else home), and, in Qt's
// own dialog, a file list that speaks Japanese whatever the system's locale: the kind of each
// entry (「フォルダー」「xlsx ファイル」), its size and its date (2026/12/25 18:30) and the column
// heads. Qt's translation (qtbase_ja) gives the dialog's buttons and labels; these columns come
// from the system's locale and the file model, so they are made here. A desktop's own dialog,
// where there is one, is used as it is.

#include <QIdentityProxyModel>
#include <QString>
#include <QStringList>

class QWidget;

namespace hk {

// "表やブック（*.xlsx *.ods *.fods *.csv *.txt *.tsv）;;Excel ブック（*.xlsx）;;…;;すべてのファイル（*）".
QString openDialogFilters();

// The folder of the first of `recentFiles` whose folder exists; else documents, else home.
QString openStartFolder(const QStringList& recentFiles);

// The file list's columns in Japanese (the model below a QFileDialog is a QFileSystemModel).
class JapaneseFileColumns : public QIdentityProxyModel {
  Q_OBJECT
public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};

// Asks for a file to open, from `startFolder`; an empty text when the user cancels.
QString chooseFileToOpen(QWidget* parent, const QString& startFolder);

}  // namespace hk

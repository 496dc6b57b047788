/*
 * Lists the notes of a notice under an optional heading and copies them to the clipboard as lines
 * of text. setNotes() replaces the whole content, and both copy methods read back from the
 * widgets, which are the only store of the notes. The copy methods show nothing themselves; the
 * button and the shortcut add the confirmation.
 */
#include "gui/windows/notice_details.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "gui/paint/copy_confirmation.h"

namespace hk {

NoticeDetails::NoticeDetails(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NoticeDetails"));
  setWindowTitle(QStringLiteral("お知らせ（詳しく）"));
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("noticeHeading"));
  heading_->setWordWrap(true);
  // Plain text keeps a heading with "<" or "&" from being read as markup.
  heading_->setTextFormat(Qt::PlainText);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("noticeList"));
  list_->setAccessibleName(QStringLiteral("お知らせの一覧"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setWordWrap(true);
  auto* copyAllButton = new QPushButton(QStringLiteral("すべてコピー"), this);
  copyAllButton->setObjectName(QStringLiteral("noticeCopyAll"));
  // With this off and the close button as default, Enter closes the window even while this button
  // has the focus.
  copyAllButton->setAutoDefault(false);
  auto* close = new QPushButton(QStringLiteral("閉じる"), this);
  close->setObjectName(QStringLiteral("noticeClose"));
  close->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copyAllButton);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  connect(copyAllButton, &QPushButton::clicked, this, [this, copyAllButton] {
    copyAll();
    confirmCopiedBelow(copyAllButton);
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // WidgetShortcut limits the copy keys to the time when the list itself has the focus.
  auto* copyKeys = new QShortcut(QKeySequence::Copy, list_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copyKeys, &QShortcut::activated, this, [this] {
    copySelected();
    confirmCopied(list_, list_->mapToGlobal(list_->rect().center()));
  });
}

void NoticeDetails::setNotes(const QString& heading, const QStringList& notes) {
  heading_->setText(heading);
  heading_->setVisible(!heading.isEmpty());
  // Clearing also drops the selection, so the next copySelected() copies everything until items
  // are selected again.
  list_->clear();
  list_->addItems(notes);
}

QStringList NoticeDetails::notes() const {
  QStringList all;
  for (int i = 0; i < list_->count(); ++i) all << list_->item(i)->text();
  return all;
}

void NoticeDetails::copySelected() {
  QStringList chosen;
  // In the list's order, not the order of clicking.
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->isSelected()) chosen << list_->item(i)->text();
  // Goes through copyAll(), which puts the heading first; a selection is copied without it. With
  // heading H and notes A and B, no selection gives H, A, B, while selecting B gives B alone.
  if (chosen.isEmpty()) return copyAll();
  QGuiApplication::clipboard()->setText(chosen.join(u'\n'));
}

void NoticeDetails::copyAll() {
  QStringList all = notes();
  if (!heading_->text().isEmpty()) all.prepend(heading_->text());
  QGuiApplication::clipboard()->setText(all.join(u'\n'));
}

}  // namespace hk

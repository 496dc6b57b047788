// Qt's own texts in Japanese, whatever the locale the test runs under.
#include "gui/windows/translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

namespace hk {
namespace {

TEST(Translations, QtsOwnButtonsAndQuestionsAreJapaneseUnderAnEnglishLocale) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(installJapaneseTranslations(*QCoreApplication::instance()));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("名前を付けて保存"));
}

}  // namespace
}  // namespace hk

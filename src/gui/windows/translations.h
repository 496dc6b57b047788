#pragma once
// Qt's own texts in Japanese: the buttons of message boxes, the file dialog, the question before a
// file is replaced, the print dialog. The program's users are Japanese pupils and teachers, so the
// Japanese translation is used whatever the desktop's locale. Installs a translator owned by `app`;
// call it once, after the application is made and before any window.

class QCoreApplication;

namespace hk {

// True when Qt's Japanese translation (qtbase_ja from Qt's translations folder) was found and
// installed; without it Qt's texts stay in English and the program goes on.
bool installJapaneseTranslations(QCoreApplication& app);

}  // namespace hk

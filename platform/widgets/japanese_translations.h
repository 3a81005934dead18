#pragma once

class QCoreApplication;

// The toolkit's own dialogs (file, folder and colour pickers, message box buttons) speak
// Japanese like the rest of the program. Nothing happens when the translations are missing.
void installJapaneseTranslations(QCoreApplication& app);

/*
 * Loads Qt's own Japanese texts from its translations folder and installs them for the
 * application.
 */
#include "platform/widgets/japanese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installJapaneseTranslations(QCoreApplication& app) {
    // The application owns the translator, because installing it does not transfer ownership.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace tavrix {

namespace {

// Where the catalogues may be, first first: installed with the program, then
// in the build tree of a program that runs from there.
QStringList cataloguePlaces() {
    QStringList places{QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/tavrix-editor/translations")};
#ifdef TAVRIX_QM_BUILD_DIR
    places << QStringLiteral(TAVRIX_QM_BUILD_DIR);
#endif
    return places;
}

// The translator stays installed for the life of the application, which owns
// it; one that finds no catalogue is dropped.
void installCatalogue(const QLocale& locale, const QString& name, const QStringList& places) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& place : places)
        if (translator->load(locale, name, QStringLiteral("_"), place)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    delete translator;
}

} // namespace

void installTranslations(const QLocale& locale) {
    installCatalogue(locale, QStringLiteral("qtbase"),
                     {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    installCatalogue(locale, QStringLiteral("tavrix"), cataloguePlaces());
}

} // namespace tavrix

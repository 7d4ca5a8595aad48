#include "translations/Translations.h"

#include "document/CoreText.h"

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

// The core's texts come and go as UTF-8, as every core text does.
std::string translatedCoreText(const char* context, const char* sourceText,
                               const char* disambiguation, int n) {
    return QCoreApplication::translate(context, sourceText, disambiguation, n).toStdString();
}

// The C locale writes plain digits, as the texts in English always had them;
// Qt's own C locale of the system would group the thousands.
std::string localeNumber(long long n) {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(n).toStdString();
}

} // namespace

void installCoreTextHooks() {
    setCoreTextHooks(translatedCoreText, localeNumber);
}

void installTranslations(const QLocale& locale) {
    installCatalogue(locale, QStringLiteral("qtbase"),
                     {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    installCatalogue(locale, QStringLiteral("tavrix"), cataloguePlaces());
    installCoreTextHooks();
}

} // namespace tavrix

#include "translations/Translations.h"

#include "document/CoreText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace tavrix {

// Installed with the program, then in the build tree of a program that runs
// from there.
QStringList catalogueFolders() {
    QStringList places{QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../share/tavrix-editor/translations")};
#ifdef TAVRIX_QM_BUILD_DIR
    places << QStringLiteral(TAVRIX_QM_BUILD_DIR);
#endif
    return places;
}

namespace {

std::unique_ptr<QTranslator> loaded(const QLocale& locale, const QString& name,
                                    const QStringList& places) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& place : places)
        if (translator->load(locale, name, QStringLiteral("_"), place))
            return translator;
    return nullptr;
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

Translations::Translations(const QLocale& locale) {
    // Installed last is asked first: the program's own texts before Qt's.
    for (const bool own : {false, true}) {
        std::unique_ptr<QTranslator> translator =
            own ? loaded(locale, QStringLiteral("tavrix"), catalogueFolders())
                : loaded(locale, QStringLiteral("qtbase"),
                         {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
        if (!translator)
            continue;
        QCoreApplication::installTranslator(translator.get());
        m_installed.push_back(std::move(translator));
        m_own = own;
    }
}

// A translator takes itself out of the application as it goes.
Translations::~Translations() = default;

QString catalogueLanguage() {
    //: The language of this catalogue as locale folders name it ("de", "fr"): the user guide
    //: and the keyboard layouts' names are looked for in it
    const QString language = QCoreApplication::translate("tavrix::Translations", "en");
    QString name;
    for (const QChar c : language)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_'))
            name += c;
    return name.isEmpty() ? QStringLiteral("en") : name;
}

void installCoreTextHooks() {
    setCoreTextHooks(translatedCoreText, localeNumber);
}

void installTranslations() {
    static Translations forTheUser{QLocale()};
    installCoreTextHooks();
}

} // namespace tavrix

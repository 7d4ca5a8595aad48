#include "translations/Translations.h"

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

void installTranslations() {
    static Translations forTheUser{QLocale()};
}

} // namespace tavrix

#include "templates/TemplateFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace tavrix {

std::vector<std::string> templateFolders() {
    std::vector<std::string> folders{
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../share/tavrix-editor/templates"))
            .toLocal8Bit()
            .toStdString()};
#ifdef TAVRIX_TEMPLATES_SOURCE_DIR
    folders.emplace_back(TAVRIX_TEMPLATES_SOURCE_DIR);
#endif
    return folders;
}

std::vector<std::string> templateLanguages() {
    std::vector<std::string> languages;
    for (QString language : QLocale().uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        languages.push_back(language.toStdString());
        // "de_DE" is also asked as "de".
        if (const qsizetype cut = language.indexOf(QLatin1Char('_')); cut > 0)
            languages.push_back(language.left(cut).toStdString());
    }
    return languages;
}

} // namespace tavrix

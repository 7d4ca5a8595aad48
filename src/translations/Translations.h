#pragma once

// The program's texts in the user's language: the catalogue of the editor and
// the tool, and Qt's own (the standard buttons, the file and print dialogs).

#include <QLocale>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace tavrix {

// The catalogues for one language, in use while the object lives. English, or
// a language without a catalogue, keeps the texts as they are written.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's own catalogue was found for the language.
    bool haveOwnCatalogue() const { return m_own; }

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    bool m_own = false;
};

// The language of the program's texts as its catalogues give them, as
// locale folders name it: "de", "fr"; "en" where no catalogue translates.
// The user guide and the keyboard layouts' names are looked for in it.
QString catalogueLanguage();

// Where the program's own catalogues may be, first first.
QStringList catalogueFolders();

// The catalogues for the user's locale, for the rest of the process, and the
// core's messages looked up in them with their counts written as QLocale()
// writes them. Once, before the first window or message.
void installTranslations();

// Only the hooks, for the core's texts and numbers: what installTranslations
// does besides loading the catalogues.
void installCoreTextHooks();

} // namespace tavrix

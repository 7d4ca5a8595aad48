#pragma once

// The program's texts in the user's language: the catalogues of the editor and
// the tool, and Qt's own (the standard buttons, the file and print dialogs).

#include <QLocale>

namespace tavrix {

// Loads the catalogues for `locale` into the running application; English, or
// a language without a catalogue, keeps the texts as they are written. Once per
// process, before the first window or message.
// The core's messages, too, are then looked up in the catalogues and write
// their counts as QLocale() does.
void installTranslations(const QLocale& locale = QLocale());

// Only the hooks, for the core's texts and numbers: what installTranslations
// does besides loading the catalogues.
void installCoreTextHooks();

} // namespace tavrix

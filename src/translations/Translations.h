#pragma once

// The program's texts in the user's language: the catalogues of the editor and
// the tool, and Qt's own (the standard buttons, the file and print dialogs).

#include <QLocale>

namespace tavrix {

// Loads the catalogues for `locale` into the running application; English, or
// a language without a catalogue, keeps the texts as they are written. Once per
// process, before the first window or message.
void installTranslations(const QLocale& locale = QLocale());

} // namespace tavrix

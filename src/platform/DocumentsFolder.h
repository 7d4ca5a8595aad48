#pragma once

// The user's documents folder, where untitled tables are saved.

#include <QString>

namespace tavrix::Ui {

// The documents folder; the home folder when the system names none or the
// folder it names does not exist. A test may point it elsewhere with
// SetDocumentsFolder.
QString DocumentsFolder();
// Overrides the documents folder; an empty string brings back the system's.
void SetDocumentsFolder(const QString& folder);

// The path of untitled table `number`: the documents folder, the platform's
// separator, then "Untitled<number>.asm".
QString UntitledPath(int number);

} // namespace tavrix::Ui

#pragma once

// The user's documents folder, where untitled tables are saved.

#include <QString>

namespace tavrix::platform {

// The documents folder; the home folder when the system names none or the
// folder it names does not exist. A test may point it elsewhere with
// setDocumentsFolder.
QString documentsFolder();
// Overrides the documents folder; an empty string brings back the system's.
void setDocumentsFolder(const QString& folder);

// The path of untitled table `number`: the documents folder, the platform's
// separator, then "Untitled<number>.asm".
QString untitledPath(int number);

} // namespace tavrix::platform

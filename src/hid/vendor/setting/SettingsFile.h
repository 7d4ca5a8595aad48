#pragma once

// The settings file both programs read through QSettings, looked at before
// QSettings reads it: QSettings opens what it finds there and reads it whole,
// so a FIFO in its place would hold the program for ever and a huge file
// would fill memory.

#include <QString>

namespace tavrix {

// A settings file is never larger than this; a larger one is not read.
inline constexpr qint64 maxSettingsFileSize = 1024 * 1024;

// Where the user's settings files of `organization` and `application` (and
// the organization's own) are not regular files of at most
// maxSettingsFileSize bytes, puts them aside: the settings of this run then
// start empty and are kept in a private folder that goes with the process.
// Answers what was put aside and why, for a warning; empty when all is well.
QString setAsideUnreadableSettings(const QString& organization, const QString& application);

} // namespace tavrix

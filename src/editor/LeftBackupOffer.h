#pragma once

// Before a table is read: the copies of its old text an interrupted save
// left beside it, offered back.

class QString;
class QWidget;

namespace tavrix {

// Offers each copy of `path`'s old text an interrupted save left to be put
// back (Restore), deleted (Delete Copy) or kept (Open As Is).
void offerLeftBackups(QWidget* parent, const QString& path);

} // namespace tavrix

#include "editor/OutsideChanges.h"

#include "platform/LocalPath.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>
#include <QUndoStack>
#include <QWidget>

namespace tavrix {

namespace {

QString shortName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

OutsideChanges::OutsideChanges(const TableDocument& document, const QUndoStack& history,
                               QWidget* parent)
    : QObject(parent), m_document(document), m_history(history), m_parent(parent) {
    m_watch = new FileWatch(this);
    connect(m_watch, &FileWatch::mayHaveChanged, this, &OutsideChanges::check);
}

QString OutsideChanges::fileName() const {
    return platform::fromLocalPath(m_document.fileName());
}

void OutsideChanges::watch() {
    m_reloadRefused = false;
    m_watch->watch(m_document.loaded() && !m_document.untitled() ? fileName() : QString());
}

bool OutsideChanges::mayWriteOverFile() {
    switch (m_document.diskChange()) {
    case DiskChange::None:
        return true;
    case DiskChange::Changed:
        return platform::messageBoxes().confirm(
            m_parent, platform::applicationTitle(),
            tr("\"%1\" was changed by another program since you opened it. "
               "Overwrite it?")
                .arg(shortName(fileName())),
            platform::Icon::Warning, tr("Overwrite"));
    // Nothing is left to overwrite, so the user is told but not asked. The full path is shown
    // here, as it tells where the file will reappear.
    case DiskChange::Gone:
        platform::messageBoxes().information(
            m_parent, platform::applicationTitle(),
            tr("\"%1\" was deleted or moved away since you opened it. "
               "It is saved again where it was.")
                .arg(fileName()),
            platform::Icon::Warning);
        return true;
    }
    return true;
}

void OutsideChanges::check() {
    // With unsaved changes the question waits for Save, which asks before
    // it overwrites anything.
    if (m_askingReload || m_reloadRefused || !m_document.loaded() || !m_history.isClean() ||
        m_document.diskChange() != DiskChange::Changed)
        return;
    m_askingReload = true;
    const platform::Answer answer = platform::messageBoxes().yesNo(
        m_parent, platform::applicationTitle(),
        tr("\"%1\" was changed by another program. Reload it?").arg(shortName(fileName())),
        platform::Icon::Question, platform::Answer::Yes);
    m_askingReload = false;
    if (answer == platform::Answer::Yes)
        emit reloadWanted();
    else
        m_reloadRefused = true;
}

} // namespace tavrix

#include "editor/TableFiles.h"

#include "document/FileWrite.h"
#include "document/TableKeys.h"

#include "editor/LeftBackupOffer.h"
#include "editor/RecoveryCopy.h"
#include "editor/TableEditor.h"
#include "platform/DocumentsFolder.h"
#include "platform/LocalPath.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <utility>

namespace tavrix {

namespace {

// The file comes first in File, Open Recent and its folder is where the
// next file dialog opens: one write of the settings for both.
void remember(RecentFiles& recentFiles, const QString& path) {
    QSettings settings;
    recentFiles.add(path, settings);
    settings.setValue(QStringLiteral("lastFolder"), QFileInfo(path).absolutePath());
}

// The layout's name beside the table: NAME.json, else the first NAME-N.json
// not taken, so that no file of the user's is replaced.
QString freeLayoutName(const QString& tablePath) {
    const QString first =
        platform::fromLocalPath(layoutFileBeside(platform::toLocalPath(tablePath)));
    const QString stem = first.chopped(5);
    QString name = first;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink() || name == tablePath;
         ++n)
        name = stem + QStringLiteral("-%1.json").arg(n);
    return name;
}

} // namespace

TableFiles::TableFiles(TableEditor& editor, QWidget* window)
    : QObject(window), m_editor(editor), m_window(window) {
    m_outsideChanges = new OutsideChanges(editor.document(), editor.undoStack(), window);
    connect(m_outsideChanges, &OutsideChanges::reloadWanted, this, &TableFiles::reload);
    m_recovery = new RecoveryKeeper(editor.document(), editor.undoStack(), window, this);
    // A template's table that ends unsaved comes back with its layout.
    m_recovery->setLayoutSource([this]() -> RecoveryKeeper::PendingLayout {
        if (!m_pendingLayout ||
            LayoutChoice::fileOfTable(m_editor.document()) != m_pendingLayout->file)
            return {};
        return {platform::toLocalPath(m_pendingLayout->file), m_pendingLayout->bytes};
    });
}

QString TableFiles::fileName() const {
    return QDir::toNativeSeparators(platform::fromLocalPath(m_editor.document().fileName()));
}

void TableFiles::showError(const std::string& error) {
    platform::messageBoxes().information(m_window, platform::applicationTitle(),
                                         platform::fromCoreText(error), platform::Icon::Critical);
}

void TableFiles::start(const std::function<void()>& beforeShown) {
    m_editor.startHistory();
    m_editor.forgetLayout();
    if (beforeShown)
        beforeShown();
    emit tableStarted();
    if (const std::optional<KeyPosition> at = std::exchange(m_keyToShow, std::nullopt))
        m_editor.focusKey(*at);
}

bool TableFiles::read(const QString& path,
                      const std::function<TableDocument::OpenResult(std::string&)>& read,
                      bool becomesOpenTable) {
    platform::MessageBoxReporter& reporter = m_editor.reporter();
    // The reader's messages name the file they are about, all in one box.
    reporter.setSubject(QFileInfo(path).fileName());
    reporter.startCollecting();
    std::string error;
    const TableDocument::OpenResult result = read(error);
    // The messages of a table that opened in the window may lead to its keys.
    if (result == TableDocument::OpenResult::Opened && becomesOpenTable)
        reporter.setKeyFinder(keyFinder());
    reporter.stopCollecting();
    reporter.setKeyFinder({});
    reporter.setSubject(QString());
    // A cancelled or rejected read has told the user why; the open table
    // stays as it was.
    if (result == TableDocument::OpenResult::ReadFailed)
        showError(error);
    else if (result == TableDocument::OpenResult::NotTableSource)
        showError(platform::toLocalPath(QFileInfo(path).fileName()) + ": " + error);
    return result == TableDocument::OpenResult::Opened;
}

platform::KeyFinder TableFiles::keyFinder() {
    const auto positionOf = [this](long long offset) {
        return positionHolding(m_editor.document().table().tableType, offset);
    };
    // The box comes before the table is shown: the key is focused once
    // the window has taken the table in.
    return {[positionOf](long long offset) { return positionOf(offset).has_value(); },
            [this, positionOf](long long offset) {
                if (const std::optional<KeyPosition> at = positionOf(offset))
                    m_keyToShow = at;
            }};
}

std::unique_ptr<TableDocument> TableFiles::readComparedTable(const QString& path) {
    TableDocument& open = m_editor.document();
    auto compared = std::make_unique<TableDocument>(m_editor.reporter(), open.clock());
    const TableType type = open.table().tableType;
    if (!read(
            path,
            [&](std::string& error) {
                return compared->open(
                    platform::toLocalPath(path), [type] { return type; }, error);
            },
            false))
        return nullptr;
    return compared;
}

void TableFiles::newTable(TableType type, const std::optional<TableTemplate>& start) {
    // The next number whose untitled file does not exist yet.
    while (QFileInfo::exists(platform::untitledPath(m_untitledCount)))
        ++m_untitledCount;
    TableDocument& document = m_editor.document();
    const std::string path = platform::toLocalPath(platform::untitledPath(m_untitledCount));
    document.newTable(type, path);
    ++m_untitledCount;
    m_pendingLayout.reset();
    if (!start) {
        this->start();
        return;
    }
    enterTemplateKeys(document, *start);
    QString problem;
    std::optional<KeyLayout> layout =
        readKeyLayout(QByteArray::fromStdString(start->layoutJson), problem);
    // Until the table is saved the header names the layout beside its
    // untitled name, and the editor shows it from memory.
    const QString file = platform::fromLocalPath(layoutFileBeside(path));
    if (layout) {
        document.setLayoutPath(platform::toLocalPath(LayoutChoice::lineFor(document, file)));
        m_pendingLayout = PendingLayout{file, start->layoutJson};
    }
    this->start([&] {
        if (layout)
            m_editor.useLayout(file, std::move(*layout));
    });
}

bool TableFiles::writeTemplateLayout(const QString& tablePath, QString& written) {
    TableDocument& document = m_editor.document();
    if (!m_pendingLayout || LayoutChoice::fileOfTable(document) != m_pendingLayout->file)
        return true;
    const QString target = freeLayoutName(tablePath);
    std::string error;
    if (writeFileBytes(platform::toLocalPath(target), m_pendingLayout->bytes, error) !=
        WriteStatus::Written) {
        platform::messageBoxes().information(
            m_window, platform::applicationTitle(),
            tr("The table's keyboard layout cannot be written. %1.\r\n\r\nThe table is not "
               "saved either: save it in another folder or under another name.")
                .arg(platform::fromCoreText(error)),
            platform::Icon::Critical);
        return false;
    }
    // Absolute for now: the save makes it relative to the table's folder.
    document.setLayoutPath(platform::toLocalPath(target));
    written = target;
    return true;
}

void TableFiles::open(const QString& path,
                      const std::function<std::optional<TableType>()>& chooseType) {
    offerLeftBackups(m_window, path);
    const bool opened = read(path, [&](std::string& error) {
        return m_editor.document().open(platform::toLocalPath(path), chooseType, error);
    });
    if (!opened)
        return;
    remember(m_recentFiles, path);
    start();
}

void TableFiles::reload() {
    TableDocument& document = m_editor.document();
    const TableType type = document.table().tableType;
    if (read(fileName(), [&](std::string& error) {
            return document.open(
                document.fileName(), [type] { return type; }, error);
        }))
        start();
}

bool TableFiles::recover(const RecoveryCopy& copy) {
    TableDocument& document = m_editor.document();
    if (!read(platform::fromLocalPath(copy.tablePath), [&](std::string&) {
            return document.recover(copy.tablePath, copy.untitled, copy.type, copy.text,
                                    copy.identity);
        }))
        return false;
    m_editor.startHistory();
    // No undo leads back to what is saved in the file.
    m_editor.undoStack().resetClean();
    m_editor.forgetLayout();
    m_pendingLayout.reset();
    if (copy.untitled && !copy.layoutFile.empty()) {
        const QString file = platform::fromLocalPath(copy.layoutFile);
        QString problem;
        if (std::optional<KeyLayout> layout =
                readKeyLayout(QByteArray::fromStdString(copy.layoutBytes), problem);
            layout && LayoutChoice::fileOfTable(document) == file) {
            m_pendingLayout = PendingLayout{file, copy.layoutBytes};
            m_editor.useLayout(file, std::move(*layout));
        }
    }
    emit tableStarted();
    // This editor keeps the changes from now on, before the old copy goes.
    m_recovery->keepCopy();
    return true;
}

bool TableFiles::write(const QString& path, const TableWrite& write) {
    std::string error;
    switch (writeWithConsent(m_window, path, write, error)) {
    case WriteStatus::Written:
        // Saved, but something after the write failed: the user hears of it.
        if (!error.empty())
            platform::messageBoxes().information(m_window, platform::applicationTitle(),
                                                 platform::fromCoreText(error),
                                                 platform::Icon::Warning);
        return true;
    case WriteStatus::Failed:
        showError(error);
        break;
    case WriteStatus::NoBackup:
        // The user kept the file as it is.
        break;
    }
    return false;
}

bool TableFiles::save() {
    if (!m_outsideChanges->mayWriteOverFile())
        return false;
    const bool saved = write(fileName(), [this](const WriteOptions& options, std::string& error) {
        return m_editor.document().save(error, options);
    });
    if (saved) {
        m_editor.undoStack().setClean();
        m_outsideChanges->watch();
    }
    return saved;
}

bool TableFiles::saveAs(const QString& path) {
    TableDocument& document = m_editor.document();
    // The layout line names the same file from the new folder; a failed
    // save leaves it as it was.
    const std::string layoutLine = document.layoutPath();
    QString writtenLayout;
    if (!writeTemplateLayout(path, writtenLayout))
        return false;
    m_editor.moveLayoutLine(path);
    const bool saved = write(path, [&](const WriteOptions& options, std::string& error) {
        return document.saveAs(platform::toLocalPath(path), error, options);
    });
    if (!saved) {
        // A layout written for a table that is not is no file of the user's.
        if (!writtenLayout.isEmpty())
            QFile::remove(writtenLayout);
        document.setLayoutPath(layoutLine);
        return false;
    }
    if (!writtenLayout.isEmpty())
        m_pendingLayout.reset();
    remember(m_recentFiles, path);
    m_editor.undoStack().setClean();
    m_outsideChanges->watch();
    return true;
}

} // namespace tavrix

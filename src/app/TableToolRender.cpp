// render: a table's key map as a PDF, SVG or PNG file, drawn as the editor's
// File, Export Key Map draws it.

#include "app/TableToolCommands.h"
#include "app/TableToolCommon.h"
#include "document/HeaderBlock.h"
#include "document/PosixFile.h"
#include "keys/KeyLayout.h"
#include "keys/KeyMapDrawing.h"
#include "keys/KeyMapExport.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace tavrix {
namespace {

// The reader's own bound, checked before a byte is read.
constexpr long long maxLayoutSize = maxLayoutFileSize;

// Qt's notes on a headless session (no runtime folder, no session bus) are
// no business of a user who asked for a file; whether it was written is
// told by the writing itself. What Qt holds critical is passed on.
void reportQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printToolError(message.toStdString());
}

// Painting text needs a QGuiApplication; the tool starts one for render alone,
// on the offscreen platform unless the user chose one, so that it runs
// without a display.
class RenderApplication {
public:
    RenderApplication() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(reportQtMessage);
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    ~RenderApplication() {
        m_app.reset();
        qInstallMessageHandler(nullptr);
    }
    RenderApplication(const RenderApplication&) = delete;
    RenderApplication& operator=(const RenderApplication&) = delete;

private:
    int m_argc = 1;
    char m_name[13] = "tavrix-table";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

// The bytes of a layout file, read as a table source is: a FIFO or a device
// would block the read or never end it, a huge file would only fill memory.
bool loadLayoutBytes(const std::string& path, std::string& bytes, std::string& error) {
    const auto refusal = [](const struct stat& info) -> std::string {
        if (!S_ISREG(info.st_mode))
            return "is not a regular file";
        if (info.st_size > maxLayoutSize)
            return "is too large to be a keyboard layout";
        return {};
    };
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        error = posix::fileError("read", path, errno);
        return false;
    }
    if (std::string why = refusal(info); !why.empty()) {
        error = posix::fileError("read", path, why);
        return false;
    }
    posix::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0) {
        error = posix::fileError("read", path, errno);
        return false;
    }
    if (std::string why = refusal(info); !why.empty()) {
        error = posix::fileError("read", path, why);
        return false;
    }
    if (const int failure = posix::readAll(file.get(), bytes, maxLayoutSize)) {
        error = posix::fileError("read", path, failure);
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(maxLayoutSize)) {
        error = posix::fileError("read", path, "is too large to be a keyboard layout");
        return false;
    }
    return true;
}

// The layout to draw: --layout as given, else the one the table's own
// "; Layout:" line names, relative to the table's folder; none for the grid.
std::optional<std::string> layoutPath(const ToolOptions& options, const TableDocument& document) {
    if (options.layout)
        return options.layout;
    const std::string named = layoutOfTable(document.sourceLines());
    if (named.empty())
        return std::nullopt;
    return (std::filesystem::path(options.file).parent_path() / named).string();
}

int readLayout(const std::string& path, std::optional<KeyLayout>& layout) {
    std::string bytes, error;
    if (!loadLayoutBytes(path, bytes, error)) {
        printToolError(error);
        return exitUsage;
    }
    QString why;
    layout = readKeyLayout(QByteArray::fromStdString(bytes), why);
    if (!layout) {
        printToolError(path + ": " + why.toStdString());
        return exitUsage;
    }
    return exitOk;
}

} // namespace

int runRender(const ToolOptions& options, Reporter& reporter, const Clock& clock) {
    if (refusesOutput(*options.output))
        return exitUsage;
    TableDocument document(reporter, clock);
    if (const int status = openTable(options, document); status != exitOk)
        return status;
    const TableType type = document.table().tableType;
    if (options.level && !hasLevel(type, *options.level)) {
        printToolError(tableDescription(type, document.fileName()) + " has no level " +
                       std::to_string(*options.level) + " (levels 0 to " +
                       std::to_string(levelCount(type) - 1) + ")");
        return exitUsage;
    }
    std::optional<KeyLayout> layout;
    if (const std::optional<std::string> path = layoutPath(options, document))
        if (const int status = readLayout(*path, layout); status != exitOk)
            return status;
    if (layout) {
        const std::string warning =
            outsideMatrixWarning(keysOutsideMatrix(layout->shownKeys(), type.matrix), type.matrix);
        if (!warning.empty())
            std::cerr << warning << '\n' << std::flush;
    }

    const RenderApplication application;
    const KeyMapDrawing drawing(document.table(), document.fileName(), layout ? &*layout : nullptr);
    // The parser let only a known extension through.
    const KeyMapFormat format = *keyMapFormatOf(*options.output);
    std::vector<int> levels{options.level.value_or(0)};
    if (!options.level && format == KeyMapFormat::Pdf)
        levels = allLevels(drawing);
    QString error;
    if (!writeKeyMap(drawing, QFile::decodeName(QByteArray::fromStdString(*options.output)), format,
                     levels, error)) {
        printToolError(error.toStdString());
        return exitUsage;
    }
    std::cout << tableDescription(type, document.fileName()) << '\n';
    return exitOk;
}

} // namespace tavrix

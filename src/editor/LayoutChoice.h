#pragma once

// The keyboard layout a table's header names: which file, and what it held
// when it was read. The header line names the file relative to the table's
// folder, and keeps the options chosen in its alternatives.

#include "document/TableDocument.h"
#include "layout/KeyLayout.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

namespace tavrix {

class LayoutChoice {
public:
    // The layout the header names, when it could be read.
    const KeyLayout* layout() const;
    // The layout file read last, absolute; empty before any.
    QString file() const { return m_file; }

    // Reads the layout when the header's line names another file than the
    // one looked at last, with a message over `parent` when it cannot be
    // read; true when the layout to show changed.
    bool follow(const TableDocument& document, QWidget* parent);
    // Takes `layout`, read from `file`, as the layout to show once the
    // header names it.
    void use(const QString& file, KeyLayout layout);
    // Forgets the layout read last, so that the next table's is read afresh.
    void forget();

    // The file the header's line names, made absolute; empty when none.
    static QString fileOfTable(const TableDocument& document);
    // How the header names `file`: relative to the table's folder, absolute
    // while the table has no folder of its own yet.
    static QString lineFor(const TableDocument& document, const QString& file);
    // Before a save under `newPath`: the line names the same file from there.
    static void moveLine(TableDocument& document, const QString& newPath);
    // The layout in `path`, its keys outside `matrix` under the options
    // `chosen` told, or nullopt after a message that names the file.
    static std::optional<KeyLayout> read(const QString& path, Matrix matrix,
                                         const std::vector<int>& chosen, QWidget* parent);
    // Tells in a box which keys the layout in `path` draws outside `matrix`
    // under `chosen`: once for a layout, matrix and set of keys, so that an
    // option chosen later that shows others is told about them too; from
    // then on the status bar keeps saying it.
    static void warnOutsideMatrix(const KeyLayout& layout, const QString& path, Matrix matrix,
                                  const std::vector<int>& chosen, QWidget* parent);
    // Tells in a box which options of `chosen` (a header line edited by
    // hand) the layout lacks, and what it has; nothing when it has them all.
    static void warnUnknownOptions(const KeyLayout& layout, const QString& path,
                                   const std::vector<int>& chosen, QWidget* parent);

private:
    QString m_file;
    QString m_followed;
    std::optional<KeyLayout> m_layout;
};

} // namespace tavrix

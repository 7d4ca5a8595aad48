#include "editor/LayoutChoice.h"

#include "platform/LocalPath.h"
#include "platform/MessageBoxReporter.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace tavrix {

const KeyLayout* LayoutChoice::layout() const {
    if (!m_layout || m_followed.isEmpty() || m_followed != m_file)
        return nullptr;
    return &*m_layout;
}

QString LayoutChoice::fileOfTable(const TableDocument& document) {
    const std::string line = document.layoutPath();
    if (line.empty() || !document.loaded())
        return {};
    const QDir folder = QFileInfo(platform::fromLocalPath(document.fileName())).absoluteDir();
    // A relative line counts from the table's folder: "../layouts/a.json" for a table in
    // /home/u/tables gives /home/u/layouts/a.json. An absolute line stays as it is.
    return QDir::cleanPath(folder.absoluteFilePath(platform::fromLocalPath(line)));
}

QString LayoutChoice::lineFor(const TableDocument& document, const QString& file) {
    const QString absolute = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    // A new table's folder is only the one it is offered in; the line is
    // made relative when the table is saved where the user says.
    if (document.untitled())
        return absolute;
    // Where no relative path exists, as between two Windows drives, Qt gives back the absolute
    // one.
    return QFileInfo(platform::fromLocalPath(document.fileName()))
        .absoluteDir()
        .relativeFilePath(absolute);
}

// Call this while the document still has its old file name, as the old line is resolved against
// that folder. A table moving from /a to /b with the line "k.json" gets "../a/k.json"; the layout
// file itself stays where it is.
void LayoutChoice::moveLine(TableDocument& document, const QString& newPath) {
    const QString file = fileOfTable(document);
    if (file.isEmpty())
        return;
    const QString line = QFileInfo(newPath).absoluteDir().relativeFilePath(file);
    document.setLayoutPath(platform::toLocalPath(line));
}

void LayoutChoice::forget() {
    m_file.clear();
    m_followed.clear();
    m_layout.reset();
}

bool LayoutChoice::follow(const TableDocument& document, QWidget* parent) {
    const QString file = fileOfTable(document);
    if (file == m_followed)
        return false;
    m_followed = file;
    if (!file.isEmpty() && file != m_file) {
        m_file = file;
        const std::vector<int> chosen = document.layoutOptions();
        m_layout = read(file, document.table().tableType.matrix, chosen, parent);
        if (m_layout)
            warnUnknownOptions(*m_layout, file, chosen, parent);
    }
    return true;
}

void LayoutChoice::use(const QString& file, KeyLayout layout) {
    // The path is cleaned the same way as in fileOfTable, because follow and layout compare the
    // two as plain text.
    m_file = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    m_layout = std::move(layout);
    // The layout read anew may differ from the one shown before, also when
    // the header already names it.
    m_followed.clear();
}

std::optional<KeyLayout> LayoutChoice::read(const QString& path, Matrix matrix,
                                            const std::vector<int>& chosen, QWidget* parent) {
    const QString name = QFileInfo(path).fileName();
    std::string problem;
    std::optional<KeyLayout> layout = readKeyLayoutFile(platform::toLocalPath(path), problem);
    if (!layout) {
        platform::messageBoxes().information(
            parent, name,
            QCoreApplication::translate("LayoutChoice",
                                        "The keyboard layout cannot be shown. %1.\r\n\r\n"
                                        "The table shows in its matrix grid.")
                .arg(platform::fromCoreText(problem)),
            platform::Icon::Warning);
        return std::nullopt;
    }
    warnOutsideMatrix(*layout, path, matrix, chosen, parent);
    return layout;
}

void LayoutChoice::warnOutsideMatrix(const KeyLayout& layout, const QString& path, Matrix matrix,
                                     const std::vector<int>& chosen, QWidget* parent) {
    const std::vector<const LayoutKey*> outside = keysOutsideMatrix(layout, matrix, chosen);
    if (outside.empty())
        return;
    const std::string warning = outsideMatrixWarning(outside, matrix);
    // Told in a box once for a layout file, matrix and keys; from then on
    // the status bar keeps saying it.
    QSettings settings;
    const QString warnedKey = QStringLiteral("layoutsWarnedOutsideMatrix");
    QStringList warned = settings.value(warnedKey).toStringList();
    QString subject = QDir::cleanPath(QFileInfo(path).absoluteFilePath()) + QLatin1Char('|') +
                      QString::number(static_cast<int>(matrix));
    for (const LayoutKey* key : outside)
        subject += QStringLiteral("|%1,%2").arg(key->row).arg(key->column);
    if (warned.contains(subject))
        return;
    warned.append(subject);
    // A bounded list: the oldest go first.
    while (warned.size() > 200)
        warned.removeFirst();
    settings.setValue(warnedKey, warned);
    platform::messageBoxes().information(
        parent, QFileInfo(path).fileName(),
        QCoreApplication::translate(
            "LayoutChoice", "%1\r\n\r\nThe layout shows them disabled; the table has no key there. "
                            "The status bar keeps saying how many there are.")
            .arg(platform::fromCoreText(warning)),
        platform::Icon::Warning);
}

void LayoutChoice::warnUnknownOptions(const KeyLayout& layout, const QString& path,
                                      const std::vector<int>& chosen, QWidget* parent) {
    const std::vector<std::string> unknown = unknownLayoutOptions(layout, chosen);
    if (unknown.empty())
        return;
    const auto lines = [](const std::vector<std::string>& texts) {
        QStringList list;
        for (const std::string& text : texts)
            list << platform::fromCoreText(text);
        return list.join(QStringLiteral("\r\n"));
    };
    platform::messageBoxes().information(
        parent, QFileInfo(path).fileName(),
        //: %1 lists the options the layout lacks, one a line ("0,5: group 0 (Split Backspace)
        //: has no option 5"), %2 the layout's groups and options, one group a line
        QCoreApplication::translate(
            "LayoutChoice",
            "The table's header chooses layout options the layout does not have:\r\n%1\r\n\r\n"
            "Those groups show their option 0. The layout's options are:\r\n%2")
            .arg(lines(unknown), lines(layoutOptionLines(layout))),
        platform::Icon::Warning);
}

} // namespace tavrix

#include "layout/OnScreenKeyboard.h"

#include <QFile>

#include <set>
#include <stdexcept>

namespace tavrix {

namespace {

constexpr int faceLegend = 0, glyphLegend = 2, codeLegend = 4;

// "0x29": a key code a table's byte can hold.
std::optional<std::uint16_t> codeOf(const QString& legend) {
    if (!legend.startsWith(QLatin1String("0x")))
        return std::nullopt;
    bool ok = false;
    const uint code = legend.mid(2).toUInt(&ok, 16);
    if (!ok || code == 0 || code > 0xFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(code);
}

} // namespace

std::optional<std::vector<OnScreenKey>> onScreenKeys(const KeyLayout& layout, QString& error) {
    std::vector<OnScreenKey> keys;
    std::set<std::uint16_t> codes;
    for (const LayoutKey& key : layout.keys) {
        const std::optional<std::uint16_t> code = codeOf(key.legends.value(codeLegend));
        if (!code)
            continue;
        if (!codes.insert(*code).second) {
            error =
                QStringLiteral("two keys stand for key code %1").arg(key.legends.value(codeLegend));
            return std::nullopt;
        }
        keys.push_back(
            {*code, key.legends.value(faceLegend), key.legends.value(glyphLegend), key.rect});
    }
    return keys;
}

const std::vector<OnScreenKey>& usOnScreenKeyboard() {
    static const std::vector<OnScreenKey> keys = [] {
        // Built into the program: a fault here is the build's, not the user's.
        QFile file(QString::fromLatin1(usOnScreenLayoutPath));
        if (!file.open(QIODevice::ReadOnly))
            throw std::logic_error("the on-screen keyboard is missing from the resources");
        QString error;
        const std::optional<KeyLayout> layout = readKeyLayout(file.readAll(), error);
        std::optional<std::vector<OnScreenKey>> read;
        if (layout)
            read = onScreenKeys(*layout, error);
        if (!read)
            throw std::logic_error("the on-screen keyboard is no layout: " + error.toStdString());
        return *read;
    }();
    return keys;
}

} // namespace tavrix

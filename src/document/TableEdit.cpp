#include "document/TableEdit.h"

namespace tavrix {

TableEdit TableEdit::between(const TableState& before, const TableDocument& after) {
    TableEdit edit;
    const KeyTable& now = after.table();
    for (std::size_t i = 0; i < before.table.bytes.size(); ++i)
        if (before.table.bytes[i] != now.bytes[i])
            edit.bytes.push_back(
                {static_cast<std::uint16_t>(i), before.table.bytes[i], now.bytes[i]});
    edit.bytes.shrink_to_fit();
    const Header old{before.table.tableType, before.table.length, before.table.macrosInUse};
    const Header fresh{now.tableType, now.length, now.macrosInUse};
    if (old.tableType != fresh.tableType || old.length != fresh.length ||
        old.macrosInUse != fresh.macrosInUse)
        edit.header = std::make_unique<std::pair<Header, Header>>(old, fresh);
    if (before.lines != after.sourceLines() || before.ends != after.lineEnds())
        edit.lines = std::make_unique<Lines>(
            Lines{before.lines, after.sourceLines(), before.ends, after.lineEnds()});
    return edit;
}

bool TableEdit::empty() const {
    return bytes.empty() && !header && !lines;
}

void TableEdit::undo(TableDocument& document) const {
    apply(document, false);
}

void TableEdit::redo(TableDocument& document) const {
    apply(document, true);
}

void TableEdit::apply(TableDocument& document, bool forward) const {
    KeyTable& table = document.table();
    for (const ByteChange& change : bytes)
        table.bytes[change.offset] = forward ? change.after : change.before;
    if (header) {
        const Header& to = forward ? header->second : header->first;
        table.tableType = to.tableType;
        table.length = to.length;
        table.macrosInUse = to.macrosInUse;
    }
    if (lines)
        document.setSourceLines(forward ? lines->after : lines->before,
                                forward ? lines->endsAfter : lines->endsBefore);
}

} // namespace tavrix

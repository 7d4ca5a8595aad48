#pragma once

// One change to the open table, kept small enough for a long history: the
// bytes of the image that changed, the type, length and macro flags only when
// they changed, and the source lines only when a command rewrote them (a
// conversion). Undo and redo put the document back exactly.

#include "document/KeyTable.h"
#include "document/TableDocument.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavrix {

// The table and lines as they stood before a command; compared with the
// document afterwards, it gives the edit.
struct TableState {
    KeyTable table;
    std::vector<std::string> lines;
    LineEnds ends;

    static TableState of(const TableDocument& document) {
        return {document.table(), document.sourceLines(), document.lineEnds()};
    }
};

class TableEdit {
public:
    // What changed from `before` to the document as it is now.
    static TableEdit between(const TableState& before, const TableDocument& after);

    bool empty() const;
    // Puts the document back as it was before, or again as it was after.
    void undo(TableDocument& document) const;
    void redo(TableDocument& document) const;

private:
    struct ByteChange {
        std::uint16_t offset;
        std::uint8_t before;
        std::uint8_t after;
    };
    struct Header {
        TableType tableType;
        int length;
        std::array<bool, maxMacros> macrosInUse;
    };
    struct Lines {
        std::vector<std::string> before, after;
        LineEnds endsBefore, endsAfter;
    };

    void apply(TableDocument& document, bool forward) const;

    // Most steps change a few bytes and nothing else: what is rarer, and
    // larger, is kept apart, so that an edit without it holds two pointers.
    std::vector<ByteChange> bytes;
    std::unique_ptr<std::pair<Header, Header>> header;
    std::unique_ptr<Lines> lines;
};

} // namespace tavrix

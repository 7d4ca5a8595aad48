/*
 * Derives a table's length from its type; that length then bounds the macro scan.
 */
#include "document/KeyTable.h"

namespace tavrix {

void setTableType(KeyTable& table, TableType type) {
    table.tableType = type;
    table.length = tableLength(type);
}

void recountMacrosInUse(KeyTable& table) {
    // Cleared first because the loop only ever sets flags.
    table.macrosInUse.fill(false);
    for (int i = 0; i < table.length; ++i)
        if (isMacroCode(table.bytes[i]))
            table.macrosInUse[table.bytes[i] - 0xB0] = true;
}

} // namespace tavrix

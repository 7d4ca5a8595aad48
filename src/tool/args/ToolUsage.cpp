#include "tool/args/TableToolArgs.h"

#include "document/CoreText.h"
#include "tool/args/ToolOptionRows.h"

namespace tavrix {
namespace {

// The column where an option's help begins, behind "  --chip C".
constexpr std::size_t helpColumn = 18;

// "  --chip C        chip: ...", the help's later lines under its first; a
// name too long for the column puts the help on the next line.
void appendOptionHelp(std::string& text, const OptionRow& row) {
    std::string label = "  ";
    if (!row.alias.empty())
        label.append(row.alias).append(", ");
    label.append(row.name);
    if (row.takesValue())
        label.append(" ").append(row.value);
    text += label;
    if (label.size() < helpColumn)
        text.append(helpColumn - label.size(), ' ');
    else
        text.append("\n").append(helpColumn, ' ');
    for (const char c : coreText("TableToolArgs", row.help)) {
        text += c;
        if (c == '\n')
            text.append(helpColumn, ' ');
    }
    text += '\n';
}

} // namespace

std::string toolUsage() {
    std::string text = coreText("TableToolArgs", R"(Usage: tavrix-table COMMAND [OPTIONS]

Commands:
  check FILE [--json]
                  read FILE as the editor opens it; print its type, its length
                  in bytes and what is in use, and what the reader found
                  (errors and warnings on stderr)
  save FILE [-o OUT] [--no-backup]
                  open FILE and save it again, as the editor's File, Save does
  new             write an empty table (needs --chip, --matrix and -o)
  new --template NAME -o OUT [--chip C --matrix M [--combo]] [--force]
                  write a table made from template NAME: its keys in OUT, its
                  layout in OUT with .json for its extension, named in OUT's
                  '; Layout:' line
  templates       list the templates: each one's name, table type and what
                  it holds; grid-RxC is a blank grid of R rows and C columns
  dump FILE [--all-macros] [--json] [--legends LAYOUT]
                  print every key position in use and, for Pentra and Quesk
                  tables, the macros in use; a key position's or a macro's
                  keys are separated by ' | ', a two-line caption is joined
                  with '-' (Num-Enter), a code without a caption is 0xNN
  diff A B [--json] [--legends LAYOUT]
                  compare two tables by their keys: a line for each key
                  position whose keys differ (FN1 row 2 col 1: A -> L-Ctrl, as
                  dump names and writes them; 'only in FILE' where one type
                  lacks the position), then each macro that differs
                  (macro 4: A | B -> A), then the type and the '; Layout:'
                  line; nothing for two tables alike. Exit status as diff's:
                  0 alike, 1 different, 2 trouble
  diff [--json] --git PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE
                  the same as git's external diff program (diff.NAME.command or
                  GIT_EXTERNAL_DIFF = 'tavrix-table diff --git'): a line
                  'diff a/PATH b/PATH' first; /dev/null as a side means no
                  table there (added or deleted), so every key in use on the
                  other side is listed; 'diff --git PATH' alone says the path is
                  unmerged; exit status 0 whether alike or different, as git
                  wants, and 2 for trouble, which stops git
  find FILE KEY [--legends LAYOUT]
                  print the key positions that hold KEY (alone, in a sequence
                  or in the macro they call), one a line as dump names them;
                  KEY is a caption (A, VolUp), another common name (Print
                  Screen, Delete, Super) or a code (0x68); exit status 0 when
                  a position holds it, 1 when none does
  convert FILE --to C [--matrix M] [--combo] [-o OUT|--force] [--list-all]
                  convert FILE to another table type, as Options, Change Table
                  Type does: to chip C, with matrix M and Combo where given,
                  else with the table's matrix (16x8 where C has none like it)
                  and its Combo where C keeps it; what the new type cannot
                  hold is named on stderr, and a conversion that loses keys,
                  levels or macros does not overwrite FILE without -o OUT or
                  --force
  render FILE -o OUT.pdf|OUT.svg|OUT.png [--layout LAYOUT.json]
         [--level N | --levels all] [--option GROUP,OPTION]...
         [--width W | --dpi D] [--paper P] [--legends LAYOUT]
                  draw the key map of FILE as File, Export Key Map does: the
                  keys where the layout puts them, else the grid of matrix
                  positions; the format follows OUT's extension

Options:
)");
    for (const OptionRow& row : toolOptionRows())
        if (row.help)
            appendOptionHelp(text, row);
    return text + coreText("TableToolArgs", R"(
--chip and --matrix give a table's type together; one without the other is
refused. They override the type that the file's header names, and a file whose
header names no type needs them. With convert, --matrix and --combo without
--chip give the type the table is converted to; with diff, the type of both
files.

Environment:
  SOURCE_DATE_EPOCH  seconds since 1970 (UTC) to write as the header dates,
                     for files that come out the same on every run

Exit status: 0 success (warnings allowed), 1 the file was rejected or the
conversion refused (find: no position holds the key), 2 a usage error or a
file that cannot be read or written (find: also a rejected file, a KEY that
names no key).
diff: 0 the tables are alike, 1 they differ, 2 a usage error or a file that
cannot be read or that the reader rejects.
)");
}

} // namespace tavrix

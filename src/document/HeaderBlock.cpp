#include "HeaderBlock.h"

#include <algorithm>

namespace tavrix {

const std::array<std::string_view, ChipCount> ChipNames = {
    "Tavrix Bevra", "Tavrix Sylvo", "Tavrix Pentra", "Tavrix Quesk", "Tavrix Mirsk"};

const std::array<std::string_view, MatrixCount> MatrixNames = {"8x8 Matrix", "16x8 Matrix",
                                                               "20x12 Matrix"};

namespace {

constexpr std::string_view TypeLinePrefix = "; ";

bool StartsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

std::string Prefixed(std::string_view name) {
    return std::string(TypeLinePrefix).append(name);
}

// The index of the first line of the first name (in enumeration order) that
// some line begins with, "; " + name; -1 when no name has a line.
template <std::size_t N>
int FindFirstNamedLine(const std::vector<std::string>& lines,
                       const std::array<std::string_view, N>& names, int* which = nullptr) {
    for (std::size_t n = 0; n < N; ++n) {
        const int index = FindLineStartingWith(lines, Prefixed(names[n]));
        if (index >= 0) {
            if (which)
                *which = static_cast<int>(n);
            return index;
        }
    }
    return -1;
}

void EraseAt(std::vector<std::string>& lines, int index) {
    lines.erase(lines.begin() + index);
}

void EraseFirstStartingWith(std::vector<std::string>& lines, std::string_view prefix) {
    const int index = FindLineStartingWith(lines, prefix);
    if (index >= 0)
        EraseAt(lines, index);
}

// A block that the in-place rewrite can work on: two separators and a
// Created line.
bool HasWholeBlock(const std::vector<std::string>& lines) {
    const auto separators = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return StartsWith(l, HeaderSeparator);
    });
    return separators >= 2 && FindLineStartingWith(lines, CreatedPrefix) >= 0;
}

// Every line that names a chip or a matrix, wherever it stands: a stale one
// left below the new block could outrank the new type in detection.
void EraseAllTypeLines(std::vector<std::string>& lines) {
    std::vector<std::string> prefixes;
    for (std::string_view name : ChipNames)
        prefixes.push_back(Prefixed(name));
    for (std::string_view name : MatrixNames)
        prefixes.push_back(Prefixed(name));
    std::erase_if(lines, [&prefixes](const std::string& line) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&line](const std::string& prefix) { return StartsWith(line, prefix); });
    });
}

} // namespace

int FindLineStartingWith(const std::vector<std::string>& lines, std::string_view prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (StartsWith(lines[i], prefix))
            return static_cast<int>(i);
    return -1;
}

std::string ChipLine(TTableType type) {
    std::string line = Prefixed(ChipNames[type.Chip]);
    if (type.Combo)
        line += " Combo";
    return line;
}

std::string MatrixLine(TTavrixMatrix matrix) {
    return Prefixed(MatrixNames[matrix]);
}

void WriteHeaderBlock(std::vector<std::string>& lines, TTableType type, const TClock& clock) {
    const std::string date = FormatHeaderDate(clock.Now());
    const std::string block[] = {
        std::string(HeaderSeparator),
        ChipLine(type),
        MatrixLine(type.Matrix),
        std::string(CreatedPrefix) + date,
        std::string(ModifiedPrefix) + date,
        std::string(HeaderSeparator),
        std::string(),
    };
    lines.insert(lines.begin(), std::begin(block), std::end(block));
}

void RewriteHeaderBlock(std::vector<std::string>& lines, TTableType type, const TClock& clock) {
    if (!HasWholeBlock(lines)) {
        EraseAllTypeLines(lines);
        EraseFirstStartingWith(lines, ModifiedPrefix);
        WriteHeaderBlock(lines, type, clock);
        return;
    }
    if (const int chip = FindFirstNamedLine(lines, ChipNames); chip >= 0)
        EraseAt(lines, chip);
    if (const int matrix = FindFirstNamedLine(lines, MatrixNames); matrix >= 0)
        EraseAt(lines, matrix);
    EraseFirstStartingWith(lines, ModifiedPrefix);
    EraseFirstStartingWith(lines, HeaderSeparator);
    const int second = FindLineStartingWith(lines, HeaderSeparator);
    EraseAt(lines, second);
    // The empty line that followed the block goes with it.
    if (static_cast<std::size_t>(second) < lines.size() && lines[second].empty())
        EraseAt(lines, second);

    const int created = FindLineStartingWith(lines, CreatedPrefix);
    const auto at = lines.begin() + created;
    lines.insert(at, {std::string(HeaderSeparator), ChipLine(type), MatrixLine(type.Matrix)});
    const auto behindCreated = lines.begin() + created + 4;
    lines.insert(behindCreated, {std::string(ModifiedPrefix) + FormatHeaderDate(clock.Now()),
                                 std::string(HeaderSeparator), std::string()});
}

bool DetectTableType(const std::vector<std::string>& lines, TKeyTable& table) {
    TTableType type;
    bool found = false;
    int chip = 0;
    if (const int index = FindFirstNamedLine(lines, ChipNames, &chip); index >= 0) {
        type.Chip = static_cast<TTavrixChip>(chip);
        type.Combo = lines[index].find("Combo") != std::string::npos;
        found = true;
    }
    int matrix = 0;
    if (FindFirstNamedLine(lines, MatrixNames, &matrix) >= 0) {
        type.Matrix = static_cast<TTavrixMatrix>(matrix);
        found = true;
    }
    // A combination without levels is no table: the caller asks for a type
    // as it does for a file that names none.
    if (!found || !TypeExists(type))
        return false;
    SetTableType(table, type);
    return true;
}

std::string TableDescription(TTableType type, std::string_view fileName) {
#ifdef _WIN32
    const auto slash = fileName.find_last_of("/\\");
#else
    const auto slash = fileName.rfind('/');
#endif
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    std::string text(ChipNames[type.Chip]);
    if (type.Combo)
        text += " Combo";
    text.append(" ").append(MatrixNames[type.Matrix]).append(" - ").append(fileName);
    return text;
}

} // namespace tavrix

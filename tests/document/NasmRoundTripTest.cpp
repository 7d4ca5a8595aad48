// Tables written in nasm's syntax, saved and converted, must still assemble
// with nasm, to the very bytes a download sends. A seeded generator writes
// every number form nasm reads, and mixes line ends.

#include "SourceTestSupport.h"
#include "document/HeaderBlock.h"
#include "document/SourceFile.h"
#include "document/TableDocument.h"
#include "document/TableKeys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tavrix {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const TableType allTypes[] = {
    {Chip::Bevra, Matrix::M8x8},   {Chip::Bevra, Matrix::M16x8},   {Chip::Bevra, Matrix::M20x12},
    {Chip::Sylvo, Matrix::M8x8},   {Chip::Sylvo, Matrix::M16x8},   {Chip::Sylvo, Matrix::M20x12},
    {Chip::Pentra, Matrix::M16x8}, {Chip::Pentra, Matrix::M20x12}, {Chip::Quesk, Matrix::M16x8},
    {Chip::Quesk, Matrix::M20x12}, {Chip::Mirsk, Matrix::M8x8},
};

// One random table in nasm's syntax.
class NasmTableWriter {
public:
    explicit NasmTableWriter(unsigned seed) : random(seed) {}

    struct Table {
        std::string text;
        TableType type;
        bool header = true;
        bool whole = true; // the numbers cover the whole table
    };

    Table next() {
        Table table;
        table.type = allTypes[pick(std::size(allTypes))];
        table.type.combo = comboAllowed(table.type) && pick(3) == 0;
        table.header = pick(5) != 0;
        chooseLineEnds();
        lines.clear();
        if (table.header) {
            line(std::string(headerSeparator));
            line(chipLine(table.type));
            line(matrixLine(table.type.matrix));
            line("; Created: 1 Jan 2001 10:00:00");
            line("; Modified: 2 Jan 2001 11:00:00");
            line(std::string(headerSeparator));
            line("");
        }
        line("; keys in nasm's syntax: nasm -f bin");
        const std::vector<std::uint8_t> bytes = imageBytes(table.type);
        // Most files hold the whole table, some only its start.
        const std::size_t count = pick(3) == 0 ? 1 + pick(bytes.size()) : bytes.size();
        table.whole = count == bytes.size();
        writeData(bytes, count);
        if (!finalEnd && !text().empty())
            lines.back().second.clear();
        table.text = text();
        return table;
    }

private:
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    }

    // One line end for the whole file, or one of three for each line.
    void chooseLineEnds() {
        static const char* ends[] = {"\n", "\r\n", "\r"};
        mixedEnds = pick(3) == 0;
        fileEnd = ends[pick(3)];
        finalEnd = pick(4) != 0;
    }
    void line(std::string text) {
        static const char* ends[] = {"\n", "\r\n", "\r"};
        std::string end = mixedEnds ? ends[pick(3)] : fileEnd;
        // A CR, then an empty line's LF, would be one CR LF.
        if (text.empty() && end == "\n" && !lines.empty() && lines.back().second == "\r")
            end = "\r";
        lines.emplace_back(std::move(text), std::move(end));
    }
    std::string text() const {
        std::string out;
        for (const auto& [content, end] : lines)
            out += content + end;
        return out;
    }

    // Random keys, half of the tables made what a save writes of them, so
    // that their numbers keep their values.
    std::vector<std::uint8_t> imageBytes(TableType type) {
        KeyTable table;
        setTableType(table, type);
        for (int i = 0; i < table.length; ++i)
            table.bytes[static_cast<std::size_t>(i)] =
                pick(3) == 0 ? static_cast<std::uint8_t>(pick(256)) : 0;
        if (pick(2) == 0)
            normalizeImage(table);
        return {table.bytes.begin(), table.bytes.begin() + table.length};
    }

    std::string hexDigits(std::uint32_t value, int width, bool lower) {
        const char* digits = lower ? "0123456789abcdef" : "0123456789ABCDEF";
        std::string out;
        do {
            out.insert(out.begin(), digits[value % 16]);
            value /= 16;
        } while (value != 0);
        while (static_cast<int>(out.size()) < width)
            out.insert(out.begin(), '0');
        return out;
    }

    // Every form nasm reads a number in: decimal (zeros ahead or not),
    // "0x", an "h" or "H" suffix and "$", the last two with a digit first.
    std::string number(std::uint32_t value, int size) {
        const bool lower = pick(2) == 0;
        const int width = static_cast<int>(pick(static_cast<std::size_t>(2 * size + 2)));
        switch (pick(4)) {
        case 0: {
            std::string digits = std::to_string(value);
            if (pick(3) == 0)
                digits.insert(0, pick(3), '0');
            return digits;
        }
        case 1:
            return "0x" + hexDigits(value, width, lower);
        case 2: {
            std::string digits = hexDigits(value, width, lower);
            if (!std::isdigit(static_cast<unsigned char>(digits[0])))
                digits.insert(0, 1, '0');
            return digits + (pick(2) == 0 ? "h" : "H");
        }
        default: {
            std::string digits = hexDigits(value, width, lower);
            if (!std::isdigit(static_cast<unsigned char>(digits[0])))
                digits.insert(0, 1, '0');
            return "$" + digits;
        }
        }
    }

    void writeData(const std::vector<std::uint8_t>& bytes, std::size_t count) {
        std::size_t at = 0;
        int label = 0;
        while (at < count) {
            if (pick(12) == 0)
                line(pick(2) == 0 ? "" : "; a comment line, $FF");
            std::size_t size = pick(3) == 0 ? std::size_t{1} << (1 + pick(2)) : 1;
            if (at + size > count)
                size = 1;
            std::string text = pick(8) == 0 ? "row" + std::to_string(label++) + ":" : "";
            text += size == 1 ? "\tdb " : size == 2 ? "\tdw " : "\tdd ";
            const std::size_t numbers = 1 + pick(8);
            for (std::size_t n = 0; n < numbers && at + size <= count; ++n) {
                if (n > 0)
                    text += pick(4) != 0 ? ", " : ",";
                std::uint32_t value = 0;
                for (std::size_t k = 0; k < size; ++k)
                    value |= std::uint32_t{bytes[at + k]} << (8 * k);
                text += number(value, static_cast<int>(size));
                at += size;
            }
            if (pick(6) == 0)
                text += "\t; keys";
            line(text);
        }
    }

    std::mt19937 random;
    std::vector<std::pair<std::string, std::string>> lines;
    bool mixedEnds = false;
    bool finalEnd = true;
    const char* fileEnd = "\n";
};

// Each line of `original` keeps its own line end in `saved`, where it went
// `shift` lines down; every line added takes the most common end, and the
// last line keeps having none.
void expectOwnLineEnds(const std::string& original, const std::string& saved, std::size_t shift) {
    LineEnds before, after;
    const std::vector<std::string> lines = splitSourceText(original, &before);
    const std::vector<std::string> written = splitSourceText(saved, &after);
    ASSERT_GE(written.size(), lines.size() + shift);
    EXPECT_EQ(after.finalEnd, before.finalEnd);
    for (std::size_t i = 0; i + 1 < written.size(); ++i) {
        const bool own = i >= shift && i - shift < lines.size() && !before.ends[i - shift].empty();
        EXPECT_EQ(after.ends[i], own ? before.ends[i - shift] : before.common)
            << "line " << i + 1 << ": " << written[i];
    }
}

class NasmRoundTrip : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tavrix-nasm-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // The bytes a download of the file sends: the table read, its keys as a
    // save writes them, up to its length.
    static std::string downloadImage(const fs::path& path, TableType type) {
        test::RecordingReporter reporter;
        const test::FixedClock clock;
        TableDocument document(reporter, clock);
        std::string error;
        EXPECT_EQ(document.open(
                      path.string(), [type] { return type; }, error),
                  TableDocument::OpenResult::Opened)
            << error;
        // A table converted to a shorter one keeps the numbers past its end,
        // which the reader names.
        for (const std::string& message : reporter.messages)
            EXPECT_NE(message.find("more than"), std::string::npos) << path << ": " << message;
        document.normalizeKeys();
        const KeyTable& table = document.table();
        return {table.bytes.begin(), table.bytes.begin() + table.length};
    }

    // Assembles every file named, each into NAME.bin, in one shell.
    void assemble(const std::vector<std::string>& names) {
        std::string script = "cd '" + folder.string() + "' || exit 1; failed=0; for f in";
        for (const std::string& name : names)
            script += " " + name;
        script += "; do '" TAVRIX_NASM "' -f bin -o \"$f.bin\" \"$f\" 2>\"$f.err\" || "
                  "failed=1; done; exit $failed";
        std::system(script.c_str());
    }

    fs::path folder;
};

TEST_F(NasmRoundTrip, RandomTablesAssembleToTheDownloadImageAfterSaveAndConvert) {
#ifndef TAVRIX_NASM
    GTEST_SKIP() << "nasm is not installed";
#else
    constexpr int count = 200;
    NasmTableWriter writer(20270103);
    std::mt19937 targets(7);
    struct Made {
        std::string name;
        TableType type;
        std::string image;
    };
    std::vector<Made> made;
    int unchanged = 0, kept = 0;
    for (int i = 0; i < count; ++i) {
        const NasmTableWriter::Table table = writer.next();
        const std::string original = "t" + std::to_string(i) + ".asm";
        SCOPED_TRACE(original);
        writeBytes(folder / original, table.text);

        test::RecordingReporter reporter;
        const test::FixedClock clock;
        TableDocument saved(reporter, clock);
        std::string error;
        ASSERT_EQ(saved.open((folder / original).string(), [&] { return table.type; }, error),
                  TableDocument::OpenResult::Opened)
            << table.text;
        const KeyTable before = saved.table();
        const std::string name = "s" + std::to_string(i) + ".asm";
        ASSERT_EQ(saved.saveAs((folder / name).string(), error), WriteStatus::Written) << error;
        made.push_back({name, table.type, downloadImage(folder / name, table.type)});
        expectOwnLineEnds(table.text, readBytes(folder / name), table.header ? 0 : 7);
        // A table whose keys a save leaves alone comes back as it was, but
        // for its Modified line.
        if (table.header && table.whole && saved.table().bytes == before.bytes) {
            ++unchanged;
            std::string expected = table.text;
            const std::string old = "; Modified: 2 Jan 2001 11:00:00";
            expected.replace(expected.find(old), old.size(),
                             std::string("; Modified: ") + test::fixedDate);
            kept += readBytes(folder / name) == expected;
            EXPECT_EQ(readBytes(folder / name), expected) << original;
        }

        TableDocument converted(reporter, clock);
        ASSERT_EQ(converted.open((folder / original).string(), [&] { return table.type; }, error),
                  TableDocument::OpenResult::Opened);
        TableType target;
        do {
            target = allTypes[targets() % std::size(allTypes)];
            target.combo = comboAllowed(target) && targets() % 2 == 0;
        } while (target == table.type);
        if (!converted.convertTo(target))
            continue; // to Mirsk from a table that is no 8x8 one: refused
        reporter.messages.clear();
        const std::string convertedName = "c" + std::to_string(i) + ".asm";
        ASSERT_EQ(converted.saveAs((folder / convertedName).string(), error), WriteStatus::Written);
        const KeyTable& image = converted.table();
        const std::string sent = downloadImage(folder / convertedName, target);
        EXPECT_EQ(sent, std::string(image.bytes.begin(), image.bytes.begin() + image.length));
        made.push_back({convertedName, converted.table().tableType, sent});
        if (table.header)
            expectOwnLineEnds(table.text, readBytes(folder / convertedName), 0);
    }
    std::vector<std::string> names;
    for (const Made& m : made)
        names.push_back(m.name);
    assemble(names);
    int assembled = 0;
    for (const Made& m : made) {
        std::string bin = readBytes(folder / (m.name + ".bin"));
        // Numbers past the end of a table converted to a shorter one hold 0.
        if (bin.size() > m.image.size() &&
            bin.find_first_not_of('\0', m.image.size()) == std::string::npos)
            bin.resize(m.image.size());
        EXPECT_EQ(bin, m.image) << m.name << ": " << readBytes(folder / (m.name + ".err"))
                                << readBytes(folder / m.name);
        assembled += bin == m.image;
    }
    EXPECT_GT(unchanged, count / 10);
    std::cout << assembled << " of " << made.size() << " saved and converted nasm tables assemble "
              << "to the download's image; " << kept << " of " << unchanged
              << " unedited saves changed only the Modified line\n";
#endif
}

} // namespace
} // namespace tavrix

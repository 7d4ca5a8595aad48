// Whichever program sends a table, a chip gets the same reports: the
// editor's Download menu and tavrix-table download (one chip, --all,
// --watch) send the image as it stands.

#include "FixedClock.h"
#include "ScriptedMessageBoxes.h"
#include "ToolRunner.h"
#include "editor/MainWindow.h"
#include "hid/VirtualChipController.h"
#include "hid/vendor/VendorId.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tavrix {
namespace {

// A Pentra 16x8 table whose first key calls macro 1 (A, B), with bytes in
// macro slots 2 and 48, which no key calls, as a file written by hand or by
// another program may hold them.
std::string strayBytesTable() {
    std::vector<std::uint8_t> bytes(1920);
    bytes[0] = 0xB0;
    const std::uint8_t macro1[] = {1, 0x04, 0x05};
    std::copy(std::begin(macro1), std::end(macro1), bytes.begin() + 384);
    const std::uint8_t slot2[] = {1, 0x2A, 0x99};
    std::copy(std::begin(slot2), std::end(slot2), bytes.begin() + 416);
    bytes[1888] = 0x07;
    bytes[1919] = 0x33;
    std::vector<std::string> lines = {"; Tavrix Pentra", "; 16x8 Matrix"};
    for (std::size_t i = 0; i < bytes.size(); i += 16) {
        std::string line = "\tdb ";
        for (std::size_t k = i; k < i + 16; ++k)
            line += (k == i ? "" : ",") + std::to_string(bytes[k]);
        lines.push_back(line);
    }
    return test::crlf(lines);
}

std::string hexLine(const std::vector<std::uint8_t>& report) {
    std::string line;
    char byte[4];
    for (const std::uint8_t b : report) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        line.append(line.empty() ? "" : " ").append(byte);
    }
    return line;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SameChipBytes : public test::ToolTest {
protected:
    void SetUp() override {
        ToolTest::SetUp();
        write("stray.asm", strayBytesTable());
        path = (dir / "stray.asm").string();
        window.openFile(QString::fromStdString(path));
        QCoreApplication::processEvents(); // the first listing
    }

    // The reports of a download from the editor's 'Tavrix 0'.
    std::vector<std::string> editorReports() {
        const std::size_t before = chip->reports().size();
        QAction* item = window.downloadMenu()->actions().at(0);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        std::vector<std::string> reports;
        for (std::size_t k = before; k < chip->reports().size(); ++k)
            reports.push_back(hexLine(chip->reports()[k]));
        return reports;
    }

    // The reports tavrix-table download --dry-run prints for the file.
    std::vector<std::string> toolReports() {
        const test::ToolRun run = runTool({"download", "--dry-run", path});
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> lines = linesOf(run.out);
        EXPECT_FALSE(lines.empty());
        if (!lines.empty() && lines.back() == "Download complete")
            lines.pop_back();
        return lines;
    }

    test::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    std::unique_ptr<VirtualHidController> controller = std::make_unique<VirtualHidController>();
    std::shared_ptr<VirtualChip> chip = controller->plug({builtInVendorId(), 0x0100, 8});
    MainWindow window{clock, nullptr, std::move(controller)};
    std::string path;
};

TEST_F(SameChipBytes, AFileAsReadGoesOutWithEveryByteItHolds) {
    ASSERT_EQ(window.document().fileName(), path);
    const std::vector<std::string> editor = editorReports();
    ASSERT_EQ(editor.size(), 480u);
    EXPECT_EQ(editor, toolReports());
    // The slots no key calls keep their bytes, address low byte first.
    EXPECT_EQ(editor[416 / 4], "00 a0 01 01 2a 99 00");
    EXPECT_EQ(editor[1888 / 4], "00 60 07 07 00 00 00");
    EXPECT_EQ(editor[1916 / 4], "00 7c 07 00 00 00 33");
    EXPECT_FALSE(window.modified()); // the download changed nothing

    // --all and --watch send that same image: each chip's log row names it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"download", "--dry-run", "--log", "chips.csv", path},
          std::vector<std::string>{"download", "--all", "--dry-run", "--chips", "2", "--log",
                                   "chips.csv", path},
          std::vector<std::string>{"download", "--watch", "--count", "1", "--dry-run", "--log",
                                   "chips.csv", path}}) {
        const test::ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0) << args[1] << ": " << run.err;
    }
    const std::vector<std::string> rows = linesOf(read("chips.csv"));
    ASSERT_EQ(rows.size(), 5u); // the heading and four chips
    const auto imageHash = [](const std::string& row) {
        std::vector<std::string> fields;
        std::istringstream in(row);
        for (std::string field; std::getline(in, field, ',');)
            fields.push_back(field);
        return fields.size() > 4 ? fields[4] : std::string();
    };
    EXPECT_EQ(imageHash(rows[1]).size(), 64u);
    for (std::size_t r = 2; r < rows.size(); ++r)
        EXPECT_EQ(imageHash(rows[r]), imageHash(rows[1])) << rows[r];
}

TEST_F(SameChipBytes, AnEditedTableGoesOutAsSavedAndTheSavedFileAlike) {
    // An edit leaves the image as its keys say it: what no key calls is 0.
    window.document().enterKeys({0, 1, 2}, {0x06});
    const std::vector<std::string> editor = editorReports();
    ASSERT_EQ(editor.size(), 480u);
    EXPECT_EQ(editor[0], "00 00 00 b0 06 00 00");
    EXPECT_EQ(editor[416 / 4], "00 a0 01 00 00 00 00");
    EXPECT_EQ(editor[1916 / 4], "00 7c 07 00 00 00 00");

    std::string error;
    ASSERT_EQ(window.document().save(error), WriteStatus::Written) << error;
    EXPECT_EQ(editorReports(), editor);
    EXPECT_EQ(toolReports(), editor);
}

} // namespace
} // namespace tavrix

// Template key lists: what they hold, what is refused, and the templates that
// come with the programs.

#include "layout/KeyLayout.h"
#include "templates/TemplateFiles.h"
#include "vocabulary/HostLegends.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace tavrix {
namespace {

const std::vector<std::string> installed{TAVRIX_TEMPLATES};

TEST(TableTemplate, AKeyListGivesTypeDescriptionsAndKeys) {
    std::string error;
    const std::optional<TableTemplate> read =
        parseTemplateKeys("pad", "# two keys\r\n"
                                 "type sylvo 16x8 combo\n"
                                 "description Two keys\n"
                                 "description[de] Zwei Tasten\n"
                                 "\n"
                                 "key 0,1 Num 7\n"
                                 "  key 15,7   L-Ctrl  \n",
                          error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name, "pad");
    EXPECT_EQ(read->type, (TableType{Chip::Sylvo, Matrix::M16x8, true}));
    ASSERT_EQ(read->keys.size(), 2u);
    EXPECT_EQ(read->keys[0].row, 0);
    EXPECT_EQ(read->keys[0].column, 1);
    EXPECT_EQ(read->keys[0].code, 0x5F);
    EXPECT_EQ(read->keys[1].row, 15);
    EXPECT_EQ(read->keys[1].code, 0xE0);
    EXPECT_EQ(read->description({"de_DE", "de"}), "Zwei Tasten");
    EXPECT_EQ(read->description({"fr"}), "Two keys");
    EXPECT_EQ(read->description(), "Two keys");
}

// A template names the US keys whatever legends the user has chosen: with
// German legends "Z" would otherwise be the key a US keyboard calls Y.
TEST(TableTemplate, KeyNamesAreUsNamesWhateverTheLegends) {
    HostLegends german;
    german.layout = "de";
    german.byUsage[0x1C] = HostLegend{"Z", "", "z"};
    german.byUsage[0x1D] = HostLegend{"Y", "", "y"};
    const ScopedHostLegends legends{german};
    std::string error;
    const std::optional<TableTemplate> read =
        parseTemplateKeys("z", "type bevra 8x8\nkey 0,0 Z\n", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->keys.at(0).code, 0x1D);
}

TEST(TableTemplate, WhatIsNoTemplateIsRefusedWithItsLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"description x\n", "the template names no type"},
        {"type bevra 9x9\n", "line 1: 'bevra 9x9' is no table type"},
        {"type pentra 8x8\n", "line 1: 'pentra 8x8' is no table type"},
        {"type bevra 20x12 combo\n", "line 1: 'bevra 20x12 combo' is no table type"},
        {"type bevra 8x8 extra\n", "line 1: 'bevra 8x8 extra' is no table type"},
        {"type bevra 8x8\n\nkey 0 A\n", "line 3: '0' is no position ROW,COL"},
        {"type bevra 8x8\nkey 0,-1 A\n", "line 2: '0,-1' is no position ROW,COL"},
        {"type bevra 8x8\nkey 20,0 A\n", "line 2: '20,0' is no position ROW,COL"},
        {"type bevra 8x8\nkey 0,0 A\nkey 0,0 B\n", "line 3: position 0,0 is given twice"},
        {"type bevra 8x8\nkey 0,0 Frobnicate\n", "line 2: no key is named 'Frobnicate'"},
        {"type bevra 8x8\nkey 0,0\n", "line 2: no key is named ''"},
        {"type bevra 8x8\nlayout x.json\n", "line 2: 'layout x.json' is no line of a template"},
        {"type bevra 8x8\nkey 8,0 A\n", "position 8,0 lies outside the 8x8 matrix"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseTemplateKeys("t", c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(TableTemplate, GridSizesAndTheMatrixThatHoldsThem) {
    EXPECT_EQ(gridSize("grid-4x6"), (std::pair{4, 6}));
    EXPECT_EQ(gridSize("grid-20x12"), (std::pair{20, 12}));
    for (const char* name : {"grid-0x6", "grid-21x1", "grid-4x13", "grid-4", "grid-x4", "grid-4x",
                             "grid-4x6x", "grid--4x6", "numpad-17"})
        EXPECT_FALSE(gridSize(name)) << name;

    std::string error;
    const std::optional<TableTemplate> grid =
        parseTemplateKeys("grid", "type sylvo 8x8\ngrid\n", error);
    ASSERT_TRUE(grid) << error;
    const struct {
        int rows, columns;
        Matrix matrix;
    } sizes[] = {{8, 8, Matrix::M8x8}, {9, 2, Matrix::M16x8}, {2, 9, Matrix::M20x12},
                 {20, 12, Matrix::M20x12}};
    for (const auto& size : sizes) {
        const std::optional<TableTemplate> sized =
            sizedGrid(*grid, size.rows, size.columns, error);
        ASSERT_TRUE(sized) << error;
        EXPECT_EQ(sized->type.chip, Chip::Sylvo);
        EXPECT_EQ(sized->type.matrix, size.matrix) << size.rows << "x" << size.columns;
        QString problem;
        const std::optional<KeyLayout> layout =
            readKeyLayout(QByteArray::fromStdString(sized->layoutJson), problem);
        ASSERT_TRUE(layout) << problem.toStdString();
        ASSERT_EQ(layout->keys.size(), static_cast<std::size_t>(size.rows * size.columns));
        const LayoutKey& last = layout->keys.back();
        EXPECT_EQ(last.row, size.rows - 1);
        EXPECT_EQ(last.column, size.columns - 1);
        EXPECT_EQ(last.rect.topLeft(), QPointF(size.columns - 1, size.rows - 1));
        EXPECT_EQ(templateMisfit(*sized, {Chip::Sylvo, Matrix::M8x8}).empty(),
                  size.matrix == Matrix::M8x8);
    }
    // Mirsk has the 8x8 matrix alone.
    const std::optional<TableTemplate> mirsk =
        parseTemplateKeys("grid", "type mirsk 8x8\ngrid\n", error);
    ASSERT_TRUE(mirsk) << error;
    EXPECT_FALSE(sizedGrid(*mirsk, 9, 1, error));
    EXPECT_EQ(error, "no matrix holds a grid of 9 x 1");
}

TEST(TableTemplate, TheLayoutGoesBesideTheTableUnderItsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"keys.asm", "keys.json"},         {"/t/pad.ASM", "/t/pad.json"},
        {"keys", "keys.json"},             {"a.b/keys", "a.b/keys.json"},
        {".hidden", ".hidden.json"},       {"dir/v1.2.asm", "dir/v1.2.json"},
    };
    for (const auto& [table, layout] : cases)
        EXPECT_EQ(layoutFileBeside(table), layout) << table;
}

TEST(TemplateFiles, NamesThatCouldLeaveTheFolderAreNoTemplates) {
    for (const char* name : {"", "../numpad-17", "numpad-17/", ".keys", "-x", "Numpad", "a b"})
        EXPECT_FALSE(validTemplateName(name)) << name;
    std::string error;
    EXPECT_FALSE(loadTemplate(installed, "../templates/numpad-17", error));
    EXPECT_EQ(error, "no template is named '../templates/numpad-17'");
    EXPECT_FALSE(loadTemplate(installed, "grid", error));
    EXPECT_FALSE(loadTemplate(installed, "grid-0x0", error));
    EXPECT_EQ(error, "'grid-0x0' is no grid: grid-RxC has 1 to 20 rows and 1 to 12 columns");
}

// A template folder may hold what is no template file: each read is bounded
// and refuses what is not a regular file, a FIFO above all, which would
// block the reader.
TEST(TemplateFiles, AFolderOfTheWrongFilesIsRefusedNotHung) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tavrix-templates-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "fifo.keys").c_str(), 0600), 0);
    std::ofstream(folder / "large.keys") << std::string(maxTemplateFileSize + 1, '#');
    std::ofstream(folder / "nolayout.keys") << "type bevra 8x8\nkey 0,0 A\n";
    std::ofstream(folder / "bad.keys") << "type bevra 8x8\nkey 0,0 Frobnicate\n";
    const std::vector<std::string> folders{folder.string()};
    EXPECT_EQ(templateNames(folders),
              (std::vector<std::string>{"bad", "fifo", "large", "nolayout"}));
    const std::string stem = folder.string() + "/";
    const std::pair<const char*, std::string> cases[] = {
        {"fifo", "Cannot read \"" + stem + "fifo.keys\": is not a regular file"},
        {"large", "Cannot read \"" + stem + "large.keys\": is larger than 1048576 bytes, too "
                  "large for a template"},
        {"nolayout", "Cannot read \"" + stem + "nolayout.json\": No such file or directory"},
        {"bad", stem + "bad.keys: line 2: no key is named 'Frobnicate'"},
    };
    for (const auto& [name, message] : cases) {
        std::string error;
        EXPECT_FALSE(loadTemplate(folders, name, error)) << name;
        EXPECT_EQ(error, message);
    }
    std::filesystem::remove_all(folder);
}

// What comes with the programs: at least ten templates, each with a layout
// that reads without a warning, whose keys all lie in the matrix and are the
// positions the key list fills, every one of them once.
TEST(TemplateFiles, EveryInstalledTemplateFitsItsLayoutAndMatrix) {
    const std::vector<std::string> names = templateNames(installed);
    EXPECT_GE(names.size(), 10u);
    for (const char* expected : {"numpad-17", "numpad-21", "macro-3x3", "macro-4x4", "macro-4x5",
                                 "macro-5x5", "sixty-ansi", "tkl-ansi", "arcade-1p", "arcade-2p",
                                 "grid-RxC"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (std::string name : names) {
        if (name == gridListName)
            name = "grid-20x12";
        std::string error;
        const std::optional<TableTemplate> found = loadTemplate(installed, name, error);
        ASSERT_TRUE(found) << name << ": " << error;
        EXPECT_FALSE(found->description().empty()) << name;
        for (const char* language : {"de", "fr"})
            EXPECT_NE(found->description({language}), found->description()) << name << language;
        QString problem;
        const std::optional<KeyLayout> layout =
            readKeyLayout(QByteArray::fromStdString(found->layoutJson), problem);
        ASSERT_TRUE(layout) << name << ": " << problem.toStdString();
        EXPECT_TRUE(keysOutsideMatrix(*layout, found->type.matrix).empty()) << name;
        std::set<std::pair<int, int>> drawn;
        for (const LayoutKey& key : layout->keys) {
            EXPECT_TRUE(key.hasPosition()) << name;
            EXPECT_TRUE(drawn.insert({key.row, key.column}).second)
                << name << ": " << key.row << "," << key.column << " drawn twice";
        }
        if (found->grid)
            continue;
        std::set<std::pair<int, int>> filled;
        for (const TemplateKey& key : found->keys)
            filled.insert({key.row, key.column});
        EXPECT_EQ(filled, drawn) << name;
    }
}

} // namespace
} // namespace tavrix

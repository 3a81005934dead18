/*
 * Tests the floor check on small source trees planted in a temporary folder, and the table parser
 * on texts it must refuse. PlantedTree makes the folder, writes files into it and runs
 * floorFindings with kTable, so most trees need no table file of their own; the runFloorCheck
 * tests plant one because that function reads it from disk. Cases with one file and one expected
 * list are rows of kIncludeCases, and refused tables are rows of kTableCases. Messages are
 * compared in full, so a change of wording in the checker or the parser has to be made here too.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/architecture/floor_table.h"
#include "tests/architecture/layer_rules.h"

namespace fs = std::filesystem;

namespace {

// A small tree's floors: control above board above platform, app wiring windows over them
// all, tests allowed anything.
constexpr const char* kTable =
    "# floors of the planted trees\n"
    "platform:\n"
    "board: platform\n"
    "control: platform board\n"
    "\n"
    "app: platform board control +widgets  # wires the windows\n"
    "tests: * +widgets\n";

// A source tree of its own in the temporary folder, removed after each test.
class PlantedTree : public testing::Test {
  protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "floors-XXXXXX").string();
        // mkdtemp replaces the six X in the string's own buffer, so `name` holds the real path
        // afterwards. root_ is set only once that has worked: after a failure it is still empty
        // and TearDown removes nothing.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root_ = name;
    }
    void TearDown() override { fs::remove_all(root_); }

    void plant(const std::string& file, const std::string& text) const {
        fs::create_directories((root_ / file).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a check reads it. Planting the same file again replaces its text.
        std::ofstream(root_ / file) << text;
    }
    std::vector<std::string> findings() const {
        return floorFindings(root_, parseFloorTable(kTable), "docs/floors.txt");
    }

    fs::path root_;
};

struct IncludeCase {
    const char* name;
    const char* file;
    const char* text;
    // The full messages in the order floorFindings gives them; an empty list means the file
    // passes.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument type and prints the case's name in a failure instead of the
// struct's bytes.
void PrintTo(const IncludeCase& c, std::ostream* out) { *out << c.name; }

class Includes : public PlantedTree, public testing::WithParamInterface<IncludeCase> {};

TEST_P(Includes, AreJudgedByTheFloors) {
    // Just the including file is planted. The headers it names do not exist, which is enough
    // because they are judged by their path.
    plant(GetParam().file, GetParam().text);
    EXPECT_EQ(findings(), GetParam().expected);
}

const IncludeCase kIncludeCases[] = {
    {"UpwardIsRefused",
     "control/x.cpp",
     "#include \"control/x.h\"\n\n#include \"app/hakobe_system.h\"\n",
     {"control/x.cpp:3: control may not include app/hakobe_system.h"}},
    {"UpwardFromAHeaderIsRefused",
     "board/form1_rules.h",
     "#pragma once\n#include \"control/route.h\"\n",
     {"board/form1_rules.h:2: board may not include control/route.h"}},
    {"RelativeClimbIsRefused",
     "control/x.cpp",
     "#include \"../app/y.h\"\n",
     {"control/x.cpp:1: control may not include app/y.h"}},
    {"DeepRelativeClimbIsRefused",
     "control/widgets/panel/x.cpp",
     "#include \"../../../app/y.h\"\n",
     {"control/widgets/panel/x.cpp:1: control may not include app/y.h"}},
    {"SpacedDirectiveIsRead",
     "board/x.cpp",
     "  #  include   \"control/y.h\"\n",
     {"board/x.cpp:1: board may not include control/y.h"}},
    {"CoreIncludingLowerWidgetsIsRefused",
     "control/route_control.cpp",
     "#include \"board/widgets/form1.h\"\n",
     {"control/route_control.cpp:1: control's core may not include board/widgets/form1.h"}},
    {"CoreIncludingItsOwnWidgetsIsRefused",
     "control/panel.cpp",
     "#include \"widgets/frm_ctl.h\"\n",
     {"control/panel.cpp:1: control's core may not include control/widgets/frm_ctl.h"}},
    {"WidgetsIncludingLowerWidgetsPass",
     "control/widgets/frm_ctl.cpp",
     "#include \"board/widgets/form1.h\"\n#include \"control/widgets/frm_ctl.h\"\n"
     "#include \"../route.h\"\n",
     {}},
    {"WidgetsIncludingHigherWidgetsAreRefused",
     "board/widgets/form1.cpp",
     "#include \"control/widgets/frm_ctl.h\"\n",
     {"board/widgets/form1.cpp:1: board may not include control/widgets/frm_ctl.h"}},
    {"WiringCoreMayIncludeWidgets",
     "app/main.cpp",
     "#include \"control/widgets/frm_ctl.h\"\n#include \"board/widgets/form1.h\"\n",
     {}},
    {"AnythingMeansEveryFolder",
     "tests/control/x_test.cpp",
     "#include \"app/hakobe_system.h\"\n#include \"control/widgets/frm_ctl.h\"\n",
     {}},
    {"LibrariesAndOwnFolderPass",
     "control/x.cpp",
     "#include <QString>\n#include <app/hakobe_system.h>\n#include \"control/route.h\"\n"
     "#include \"route.h\"\n#include \"./sub/../route.h\"\n#include \"platform/cp932.h\"\n"
     "#include \"x.moc\"\n",
     {}},
    {"IncludesOutsideTheTreeAreIgnored",
     "control/x.cpp",
     "#include \"../../elsewhere/y.h\"\n#include \"/usr/include/y.h\"\n",
     {}},
    {"CommentedIncludeIsNotRead", "control/x.cpp", "// #include \"app/hakobe_system.h\"\n", {}},
};

// The case name becomes the end of the test's name, so it must be unique here and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Floors, Includes, testing::ValuesIn(kIncludeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlantedTree, FolderWithSourcesNeedsARow) {
    plant("newfolder/deep/a.cpp", "");
    plant("docs/notes.md", "#include \"app/x.h\"\n");  // no sources: no floor needed
    plant(".cache/x.cpp", "#include \"app/x.h\"\n");
    plant("build-fuzz/x.cpp", "#include \"app/x.h\"\n");
    plant("board/x.cpp", "#include \"control/y.h\"\n");
    // newfolder comes before board although it sorts after it, because folders without a row are
    // listed ahead of forbidden includes. The files in .cache and build-fuzz would each give a
    // finding if those folders were walked.
    EXPECT_EQ(findings(), (std::vector<std::string>{
                              "newfolder: not in docs/floors.txt",
                              "board/x.cpp:1: board may not include control/y.h",
                          }));
}

TEST_F(PlantedTree, IncludeOfAFolderWithoutARowIsRefused) {
    // sample is neither in the table nor on disk, so the include is resolved through `..` from
    // control's folder. The result, sample/y.h, is refused because control's row does not name
    // sample.
    plant("control/x.cpp", "#include \"../sample/y.h\"\n");
    EXPECT_EQ(findings(),
              std::vector<std::string>{"control/x.cpp:1: control may not include sample/y.h"});
}

TEST_F(PlantedTree, CheckExitsByWhatItFound) {
    // The planted docs folder holds no .h or .cpp file, so it needs no row in the table.
    plant("docs/floors.txt", kTable);
    plant("control/x.cpp", "#include \"board/y.h\"\n");
    std::ostringstream out, err;
    EXPECT_EQ(runFloorCheck(root_, root_ / "docs/floors.txt", out, err), 0);
    EXPECT_EQ(out.str(), "");

    // The first run left `out` empty, so after the second it holds that run's message alone.
    plant("board/y.h", "#include \"control/x.h\"\n");
    EXPECT_EQ(runFloorCheck(root_, root_ / "docs/floors.txt", out, err), 1);
    EXPECT_EQ(out.str(), "board/y.h:1: board may not include control/x.h\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(PlantedTree, CheckWithoutAUsableTableExitsWithTwo) {
    plant("control/x.cpp", "");
    std::ostringstream out, err;
    EXPECT_EQ(runFloorCheck(root_, root_ / "docs/floors.txt", out, err), 2);
    // The table is passed as a path in the temporary folder, yet the message names it relative to
    // the root.
    EXPECT_EQ(err.str(), "docs/floors.txt: cannot be read\n");

    plant("docs/floors.txt", "platform:\ncontrol platform\n");
    // The stream still holds the first run's message, which would otherwise stand before the
    // second.
    err.str("");
    EXPECT_EQ(runFloorCheck(root_, root_ / "docs/floors.txt", out, err), 2);
    EXPECT_EQ(err.str(), "docs/floors.txt:2: expected `folder: folders it may include`\n");
    EXPECT_EQ(out.str(), "");
}

struct TableCase {
    const char* name;
    const char* text;
    int line;
    const char* reason;
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class BadTables : public testing::TestWithParam<TableCase> {};

TEST_P(BadTables, AreRefusedWithTheirLine) {
    try {
        parseFloorTable(GetParam().text);
        // FAIL returns from the test instead of throwing, so the handler below is reached only by
        // the parser's own error.
        FAIL() << "the table was taken";
    } catch (const FloorTableError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_STREQ(error.what(), GetParam().reason);
    }
}

const TableCase kTableCases[] = {
    {"NoColon", "# floors\nplatform:\nboard platform\n", 3,
     "expected `folder: folders it may include`"},
    {"TwoRowsForOneFolder", "platform:\nplatform:\n", 2, "platform has a row already"},
    {"PathAsFolder", "app/widgets: platform\nplatform:\n", 1, "`app/widgets` is not a folder name"},
    {"UnknownMarker", "platform:\napp: platform +window\n", 2,
     "`+window` is neither a folder name, `*` nor `+widgets`"},
    {"AnythingBesideNames", "platform:\ntests: * platform\n", 2,
     "`*` stands for every folder and takes no others beside it"},
    {"ListsItself", "platform: platform\n", 1,
     "platform lists itself; its own headers need no row"},
    {"NamesAFolderWithoutARow", "platform:\ncontrol: platform bord\n", 2,
     "control names bord, which has no row"},
    {"RowsLoop", "platform:\nboard: platform control\ncontrol: board\n", 3,
     "the rows loop: board -> control -> board"},
    {"NamesAnAnythingRow", "control: tests\ntests: *\n", 1,
     "control names tests, which may include anything: the two would loop"},
};

INSTANTIATE_TEST_SUITE_P(Floors, BadTables, testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

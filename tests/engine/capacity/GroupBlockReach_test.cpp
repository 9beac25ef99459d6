// The profile a pile group's block needs: the deepest row the base averaging
// of its shortest length reads, counted by hand as the depth loop and the
// length table count it, and whole runs on either side of it (the group table
// has its first row, or the input reader's note says why it has none).
#include "capacity/GroupBlockReach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "support/TextLines.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

struct ReachCase {
  const char* what;
  GroupBlockRows rows;
  int32_t deepestRow;
  int32_t loadModeBottom;
  int32_t depthModeBottom;
};

TEST(GroupBlockReach, CountsTheRowsOfTheShortestLengthAsTheDepthLoopDoes) {
  const ReachCase cases[] = {
      // First row 1 ft, int(2 x 23.694) = 47 rows below it, 1 more: 49 ft.
      {"3 x 3 block of 21 ft, nothing ignored", {23.694f, 0.0f, 0.0f, 0.0f}, 49, 49, 49},
      // int(498.8) + 2 = 500 ft, the deepest profile; int(499) + 2 = 501 ft.
      {"the deepest the engine takes", {249.4f, 0.0f, 0.0f, 0.0f}, 500, 500, 500},
      {"one foot beyond", {249.5f, 0.0f, 0.0f, 0.0f}, 501, 501, 501},
      // Ignored bottom 1.3 ft (1 ft), bell 1.75 ft, ignored top 5 ft: first row
      // round(1 + 1.75 + 5) + 1 = 9 ft, base rows from int(2.75) = 2 ft below
      // it, 9 + 2 + 47 + 1 = 59 ft; in depth mode the deepest row lies 1 +
      // round(1.75) = 3 ft below the layer bottom that gives it: 56 ft.
      {"ignored top and bottom and a bell", {23.694f, 5.0f, 1.3f, 1.75f}, 59, 59, 56},
      // An ignored bottom of 2.5 ft rounds to 3 ft (halves away from 0): first
      // row 4, base rows from 3 ft below it: 4 + 3 + 47 + 1 = 55 ft, in depth
      // mode 3 ft above: 52 ft.
      {"an ignored bottom of half a foot more", {23.694f, 0.0f, 2.5f, 0.0f}, 55, 55, 52},
  };
  for (const ReachCase& c : cases) {
    SCOPED_TRACE(c.what);
    const GroupBlockReach load = GroupBlockReachOf(c.rows, true);
    const GroupBlockReach depth = GroupBlockReachOf(c.rows, false);
    EXPECT_EQ(load.deepestRowFeet, c.deepestRow);
    EXPECT_EQ(depth.deepestRowFeet, c.deepestRow);
    EXPECT_EQ(load.layerBottomFeet, c.loadModeBottom);
    EXPECT_EQ(depth.layerBottomFeet, c.depthModeBottom);
  }
  // Values beyond any profile count as a million feet, no integer overflows.
  const GroupBlockReach huge = GroupBlockReachOf({1e30f, 1e30f, 1e30f, 1e30f}, true);
  EXPECT_GT(huge.deepestRowFeet, 500);
}

// The group table's rows: the numbered lines after the group pass's header.
int GroupTableRows(const std::vector<std::string>& report) {
  std::size_t i = 0;
  while (i < report.size() && report[i].find("PILE GROUP INFORMATION") == std::string::npos) ++i;
  while (i < report.size() && report[i].find("(CU.YDS)") == std::string::npos) ++i;
  int rows = 0;
  for (++i; i < report.size() && !test::Numbers(report[i]).empty(); ++i) ++rows;
  return rows;
}

using GroupBlockNoteTest = testing::WholeRun<>;

// 3 x 3 piles of 3 ft with 6 ft bells (1.75 ft), ignored top 5 ft and bottom
// 1.3 ft, block 21 x 21 ft: the group table's first row needs layers to 59 ft
// in load mode and to 56 ft in depth mode (the table above). One foot less
// leaves the table without a row, and the note says so on the console, in
// the report and in the runtime file.
TEST_F(GroupBlockNoteTest, AProfileShortOfTheBlocksBaseIsNotedAndTheTableHasNoRow) {
  struct Case {
    const char* what;
    const char* control;
    const char* bottom;
    bool noted;
  };
  const Case cases[] = {
      {"load mode, layers to 58 ft", "1", "58", true},
      {"load mode, layers to 59 ft", "1", "59", false},
      {"depth mode, layers to 55 ft", "2", "55", true},
      {"depth mode, layers to 56 ft", "2", "56", false},
  };
  const std::string note = "     NOTE: THE BLOCK OF THE PILE GROUP (AN EQUIVALENT DIAMETER OF 23.69 FT) NEEDS LAYERS";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console_.str("");
    const std::string input = std::string("GROUP\n1\n") + c.control +
                              " 1 0.7 1 1 0 0 0 0 0 0 0 0 0 1 0\n3 3 2 45 5 1.3 3600000\n0 0 3 3 9 9 21 21 9 3\n"
                              "1 10 30 2 3\n1 " +
                              c.bottom + "\n0 120 34 0 20 0 0 1 1\n0 125 36 0 30 0 0 1 1\n2\n0 0\n";
    ASSERT_EQ(Run(input), StatusOk) << console_.str();
    const std::vector<std::string> report = Lines(".out");
    EXPECT_EQ(GroupTableRows(report) == 0, c.noted);
    const std::string needed = c.control[0] == '1' ? "59.00" : "56.00";
    const std::string lines[] = {
        note, "     DOWN TO " + needed + " FT FOR THE BASE OF ITS SHORTEST LENGTH (TWO EQUIVALENT DIAMETERS",
        "     BELOW ITS TIP); THE PROFILE ENDS AT " + std::string(c.bottom) + ".00 FT: THE GROUP TABLE HAS NO ROWS."};
    for (const std::vector<std::string>& channel : {report, Lines(".run"), test::SplitLines(console_.str())}) {
      for (const std::string& line : lines) {
        int count = 0;
        for (const std::string& l : channel) count += l == line ? 1 : 0;
        EXPECT_EQ(count, c.noted ? 1 : 0) << line;
      }
    }
  }
}

}  // namespace
}  // namespace tarvik

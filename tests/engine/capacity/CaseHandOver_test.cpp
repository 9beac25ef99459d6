// The end of every case through whole runs: the three t-z passes of a tip in
// soil, the plot records of the case (capacity block, then the load-settlement
// curves), the most efficient shaft after the last diameter of a series, the
// status of a depth beyond the layer profile, and the design-chart tables.
#include "capacity/CaseHandOver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "support/CapacityCaseSupport.h"
#include "support/TextLines.h"
#include "support/WholeRun.h"

namespace tarvik {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no '" + from + "' in the input");
  return text.replace(at, from.size(), to);
}

int CountLines(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line ? 1 : 0;
  return n;
}

int CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
  return n;
}

using test::Numbers;

class CaseHandOverTest : public testing::WholeRun<> {
 protected:
  std::vector<std::string> Report() const { return Lines(".out"); }
  std::vector<std::string> Plot() const { return Lines(".plt"); }
};

// One 3 ft shaft in sand stopping at 36 ft: the plot file holds the count
// record (one step, 31 rows + 2, bound line 3 after the passes), the two
// leading lines and two lines per row, then the 45 curve records whose values
// are the report's result tables (trend, upper, lower).
TEST_F(CaseHandOverTest, SoilTipWritesThreePassesAndTheirPlotRecords) {
  ASSERT_EQ(Run(testing::kSampleSandInput), StatusOk) << console_.str();
  const std::vector<std::string> plot = Plot();
  ASSERT_GT(plot.size(), 110u);
  EXPECT_EQ(plot[0], "            1          33           3");
  EXPECT_EQ(plot[1], "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  0.0  0.0  ");
  EXPECT_EQ(plot[2], "  0.600000E+01   0.0   0.0  0.0 0.0  0.0  0.0 0.0  0.0  ");
  EXPECT_EQ(Numbers(plot[3]).size(), 5u);
  EXPECT_EQ(Numbers(plot[4]).size(), 4u);

  const std::vector<std::string> report = Report();
  std::vector<std::vector<float>> table;  // the result-table rows of the three passes
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i].rfind("        TOP  LOAD     TOP MOVEMENT", 0) != 0) continue;
    for (std::size_t j = i + 2; j < i + 17; ++j) table.push_back(Numbers(report[j]));
  }
  ASSERT_EQ(table.size(), 45u);
  const std::size_t first = 3 + 2 * 31;
  for (std::size_t k = 0; k < 45; ++k) {
    const std::vector<float> record = Numbers(plot[first + k]);
    ASSERT_EQ(record.size(), 4u) << plot[first + k];
    // Plot: top load, top movement, tip load, tip movement; table: the same.
    for (std::size_t v = 0; v < 4; ++v) EXPECT_NEAR(record[v], table[k][v], 6e-5f * table[k][v] + 1e-9f);
  }
  EXPECT_EQ(CountLines(report, "        RESULT FROM TREND (AVERAGED) LINE"), 1);
  EXPECT_EQ(CountLines(report, "        RESULT FROM UPPER-BOUND LINE"), 1);
  EXPECT_EQ(CountLines(report, "        RESULT FROM LOWER-BOUND LINE"), 1);
  EXPECT_EQ(CountLines(report, "  ESTIMATED SHAFT LENGTH =  36. FT."), 1);
  EXPECT_EQ(CountLines(report, "  QU/VOLUME OF CONCRETE  =  36.50 TONS/CU.YD."), 1);
}

// Diameters 3.0, 3.5 and 4.0 ft in one length step: the most efficient shaft
// is printed once, after the last diameter, with the best ratio of the three.
TEST_F(CaseHandOverTest, MostEfficientShaftAfterTheLastDiameter) {
  const std::string input = Replaced(testing::kSampleSandInput, "3 3 0 0 5 0 3600000", "3 4 0 0 5 0 3600000");
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Report();
  EXPECT_EQ(CountContaining(report, "THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE"), 1);
  std::size_t lastCase = 0;
  std::size_t efficient = 0;
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i].find("- CASE ANALYZED      :     3") != std::string::npos) lastCase = i;
    if (report[i].find("THE MOST EFFICIENT SHAFT") != std::string::npos) efficient = i;
  }
  EXPECT_GT(efficient, lastCase);
  EXPECT_NE(console_.str().find("THE MOST EFFICIENT SHAFT"), std::string::npos);
}

// The lines of the most efficient shaft's last block in the report.
std::vector<std::string> MostEfficientBlock(const std::vector<std::string>& report) {
  std::size_t at = report.size();
  for (std::size_t i = 0; i < report.size(); ++i)
    if (report[i].find("THE MOST EFFICIENT SHAFT") != std::string::npos) at = i;
  std::vector<std::string> block;
  for (std::size_t i = at; i < report.size() && i < at + 13; ++i) block.push_back(report[i]);
  return block;
}

// An LRFD run names the shaft of the greatest QU per volume of concrete, as
// the same input with factors of safety does, with the same figures: the
// LRFD QU of column 8, a force, would name the widest shaft and print the
// force as the ratio. Diameters 3 to 5 ft (0.9 to 1.5 m) at a proposed depth
// of 40 ft (12 m) in sand: the narrowest shaft carries most per volume.
TEST_F(CaseHandOverTest, LrfdRunNamesTheSameMostEfficientShaftAsFactorsOfSafety) {
  struct Case {
    const char* what;
    const char* input;  // record 3 with "LRFD" where the LRFD switch goes
    const char* stem;
    const char* ratio;
  };
  const Case cases[] = {
      {"English",
       "BEST\n1\n2 1 0.7 1 1 LRFD 0 0 0 0 0 0 0 0 0 0\n3 5 0 0 5 0 3600000\n1 10 40 2 3\n1 60\n"
       "0 120 34 0 20 0 0 0.55 0.5\n0 125 36 0 30 0 0 0.55 0.5\n2\n0 0\n",
       "  DIAMETER OF STEM       = 3.00 FT.", "  QU/VOLUME OF CONCRETE  =  35.95 TONS/CU.YD."},
      {"SI",
       "BEST\n2\n2 1 0.7 1 1 LRFD 0 0 0 0 0 0 0 0 0 0\n0.9 1.5 0 0 1.5 0 24800000\n1 3 12 2 3\n1 18\n"
       "0 18.9 34 0 20 0 0 0.55 0.5\n0 19.6 36 0 30 0 0 0.55 0.5\n2\n0 0\n",
       " DIAMETER OF STEM       =   0.9 M", " QU/VOLUME OF CONCRETE  =  404.54 KN /CU.M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run(Replaced(c.input, "LRFD", "0")), StatusOk) << console_.str();
    const std::vector<std::string> safety = MostEfficientBlock(Report());
    ASSERT_EQ(Run(Replaced(c.input, "LRFD", "1")), StatusOk) << console_.str();
    const std::vector<std::string> lrfd = MostEfficientBlock(Report());
    ASSERT_EQ(safety.size(), 13u);
    EXPECT_EQ(lrfd, safety);
    EXPECT_EQ(CountLines(lrfd, c.stem), 1);
    EXPECT_EQ(CountLines(lrfd, c.ratio), 1);
  }
}

// Depth mode with a proposed depth below the deepest row of the length table
// (the deepest layer bottom less twice the base diameter less 1 ft): the case
// is computed for that row, and the note says so in the report (after the
// most efficient shaft), the runtime file and on the console, naming the
// shaft, its bell, or on the group pass the pile group (whose note is the
// report's last). The run goes through.
TEST_F(CaseHandOverTest, ProposedDepthBeyondTheDeepestRowIsNotedWithTheDepthReached) {
  struct Case {
    const char* what;
    const char* input;
    const char* reached;
  };
  const Case cases[] = {
      {"4 ft shaft at 25 ft in 27 ft of sand: 27 - 8 - 1 = 18 ft",
       "DEEP\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n4 4 0 0 0 0 3600000\n1 10 25 2 3\n1 27\n"
       "0 120 34 0 20 0 0 1 1\n0 125 36 0 30 0 0 1 1\n2\n0 0\n",
       "       THE RESULTS ARE FOR 18.00 FT, THE DEEPEST LENGTH THE PROFILE ALLOWS A 4.00 FT SHAFT."},
      {"1.2 m shaft (3.94 ft) at 7.5 m in 8.2 m (26.9 ft): 27 - 7 - 1 = 19 ft, 5.79 m",
       "DEEP SI\n2\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n1.2 1.2 0 0 0 0 27800000\n1 3 7.5 2 3\n1 8.2\n"
       "0 18.9 34 0 20 0 0 1 1\n0 19.6 36 0 30 0 0 1 1\n2\n0 0\n",
       "       THE RESULTS ARE FOR 5.79 M, THE DEEPEST LENGTH THE PROFILE ALLOWS A 1.20 M SHAFT."},
      {"3 ft stem under a 7.5 ft bell at 55 ft in 60 ft of clay: 60 - 15 - 1 = 44 ft, the base named",
       "BELL\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n3 3 2.5 45 5 0 3600000\n2 15 55 2 3\n2 20\n"
       "0 115 0 1200 8 3 0 0 0.45 0.4\n0 118 0 1600 10 3 0 0 0.45 0.4\n1\n0 0\n2 60\n"
       "0 120 0 2000 12 1 0 0 0.45 0.4\n0 122 0 3000 18 1 0 0 0.45 0.4\n2\n0 0\n",
       "       THE RESULTS ARE FOR 44.00 FT, THE DEEPEST LENGTH THE PROFILE ALLOWS A 3.00 FT SHAFT WITH A 7.50 FT "
       "BASE."},
      {"group pass of 3 x 2 shafts at 90 ft in 70 ft: the block's note names the group, not its diameter",
       "GROUP\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 1 0\n3 3 0 0 5 0 3600000\n0 0 3 2 9 9 21 12 9 3\n2 10 90 2 3\n"
       "8 20\n120 25 0 0 0 0.55 0.5\n125 35 0 0 0 0.55 0.5\n9 70\n130 40 0 0 0 0.55 0.5\n135 50 0 0 0 0.55 0.5\n",
       "       THE RESULTS ARE FOR 34.00 FT, THE DEEPEST LENGTH THE PROFILE ALLOWS THE PILE GROUP."},
      // A straight shaft names no base, whatever the last digits of its
      // diameter once printed in metres and read back.
      {"0.901 m shaft (2.956 ft) at 7.5 m in 8.2 m (26.9 ft): 27 - 5 - 1 = 21 ft, 6.40 m, no base named",
       "DEEP SI\n2\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n0.901 0.901 0 0 0 0 27800000\n1 3 7.5 2 3\n1 8.2\n"
       "0 18.9 34 0 20 0 0 1 1\n0 19.6 36 0 30 0 0 1 1\n2\n0 0\n",
       "       THE RESULTS ARE FOR 6.40 M, THE DEEPEST LENGTH THE PROFILE ALLOWS A 0.90 M SHAFT."},
      // Diameters 2.953, 3.453 and 3.953 ft: the last, 1.20 m, at 7.5 m: 27 -
      // 7 - 1 = 19 ft, 5.79 m.
      {"the last of a series of SI diameters, 0.9 to 1.2 m, no base named",
       "DEEP SI\n2\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n0.9 1.2 0 0 0 0 27800000\n1 3 7.5 2 3\n1 8.2\n"
       "0 18.9 34 0 20 0 0 1 1\n0 19.6 36 0 30 0 0 1 1\n2\n0 0\n",
       "       THE RESULTS ARE FOR 5.79 M, THE DEEPEST LENGTH THE PROFILE ALLOWS A 1.20 M SHAFT."},
      // No socket given: the rock's base is the shaft's own. Its rows, 2 sqrt(A
      // x 1.2732366) with A = 0.7854 x 7.5^2, come to 14.99999, 14 rows: 50 -
      // 14 - 1 = 35 ft.
      {"7.5 ft shaft on strong rock without a socket at 45 ft, rock to 50 ft: no socket named",
       "ROCK\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n7.5 7.5 0 0 0 0 3600000\n2 10 45 2 3\n1 20\n"
       "0 120 34 0 20 0 0 1 1\n0 125 36 0 30 0 0 1 1\n2\n0 0\n4 50\n"
       "200000 576000 3 0.005 0 5000000 90 160 0 0 1 1\n200000 576000 3 0.005 0 5000000 90 160 0 0 1 1\n",
       "       THE RESULTS ARE FOR 35.00 FT, THE DEEPEST LENGTH THE PROFILE ALLOWS A 7.50 FT SHAFT."},
      {"4 ft shaft on a 6 ft socket at 45 ft, rock to 50 ft: 50 - 2 x 6 - 1 = 37 ft, the socket named",
       "SOCKET\n1\n2 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n4 4 0 0 0 0 3600000\n2 10 45 2 3\n1 20\n"
       "0 120 34 0 20 0 0 1 1\n0 125 36 0 30 0 0 1 1\n2\n0 0\n4 50\n"
       "200000 576000 3 0.005 6 5000000 90 160 0 0 1 1\n200000 576000 3 0.005 6 5000000 90 160 0 0 1 1\n",
       "       THE RESULTS ARE FOR 37.00 FT, THE DEEPEST LENGTH THE PROFILE ALLOWS A 4.00 FT SHAFT ON A 6.00 FT "
       "SOCKET."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    console_.str("");
    ASSERT_EQ(Run(c.input), StatusOk) << console_.str();
    const std::vector<std::string> report = Report();
    std::size_t efficient = 0;
    std::size_t note = 0;
    for (std::size_t i = 0; i < report.size(); ++i) {
      if (report[i].find("THE MOST EFFICIENT SHAFT") != std::string::npos) efficient = i;
      if (report[i] == " NOTE: Please add at least 2-diameter depth to the ") note = i;
    }
    ASSERT_GT(note, efficient);
    ASSERT_LT(note + 3, report.size());
    EXPECT_EQ(report[note + 3], c.reached);
    EXPECT_EQ(CountLines(Lines(".run"), c.reached), 1);
    EXPECT_EQ(test::CountOf(console_.str(), c.reached), 1);
  }
}

// A short SI shaft on strong rock carries more per volume than F7.2 holds:
// the most efficient shaft prints the whole QU/VOLUME of its stopping row,
// as the length table does, with a blank of its own before it. A 1.22 m
// shaft through 7.6 m of sand into rock of 120 MPa under 5000 kN stops on the
// rock's top.
TEST_F(CaseHandOverTest, MostEfficientShaftPrintsTheWholeQuPerVolumeOfItsRow) {
  const char* input =
      "STRONG ROCK SI\n2\n1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n1.22 1.22 0 0 0 0 27800000\n2 3 5000 2 3\n1 7.6\n"
      "0 19 34 0 20 0 0 1 1\n0 20 36 0 30 0 0 1 1\n2\n0 0\n4 20\n120000 120000 1 0.001 0 5000000 90 25 0 0 1 1\n"
      "120000 120000 1 0.001 0 5000000 90 25 0 0 1 1\n";
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Report();
  std::string lastRow;
  for (std::size_t i = 0; i + 1 < report.size(); ++i)
    if (report[i].rfind("      ( M )  (CU.M )", 0) == 0)
      for (std::size_t j = i + 1; j < report.size() && Numbers(report[j]).size() == 8; ++j) lastRow = report[j];
  ASSERT_GE(lastRow.size(), 9u);
  const std::string ratio = lastRow.substr(lastRow.size() - 9);
  ASSERT_GT(std::stof(ratio), 9999.99f);  // beyond F7.2
  const std::string expected = " QU/VOLUME OF CONCRETE  =  " + ratio.substr(ratio.find_first_not_of(' ')) + " KN /CU.M";
  EXPECT_EQ(CountLines(report, expected), 1);
  EXPECT_EQ(test::CountOf(console_.str(), expected), 1);
}

// A deepest layer of a single one-foot step: the first curve of that layer
// (12.01 in below its top) lies beyond the profile: status 2 with its warning,
// and nothing more of the case.
TEST_F(CaseHandOverTest, CurveBeyondTheProfileEndsTheRunWithStatus2) {
  std::string input = Replaced(testing::kSampleSandInput, "1 10 150 2 3\n1 50\n", "2 10 150 2 3\n1 50\n");
  input += "1 51\n0 125 36 0 30 0 0 1 1\n0 125 36 0 30 0 0 1 1\n2\n0 0\n";
  ASSERT_EQ(Run(input), StatusBeyondStrengthCurve1) << console_.str();
  const std::vector<std::string> report = Report();
  EXPECT_EQ(CountContaining(report, "IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1"), 1);
  EXPECT_EQ(CountContaining(report, "RESULT FROM"), 0);
  EXPECT_EQ(CountContaining(report, "THE MOST EFFICIENT SHAFT"), 0);
}

// A depth-mode case whose length table has no row (the profile is too short
// for the base) gets a note instead of load-settlement curves.
TEST_F(CaseHandOverTest, CaseWithoutRowsHasNoCurves) {
  std::string input = Replaced(testing::kSampleSandInput, "1 1 0.7 1 1", "2 1 0.7 1 1");
  input = Replaced(input, "1 10 150 2 3\n1 50\n", "1 10 8 2 3\n1 6\n");
  input = Replaced(input, "3 3 0 0 5 0 3600000", "3 3 0 0 0 0 3600000");
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Report();
  EXPECT_EQ(CountContaining(report, "NO LOAD-SETTLEMENT CURVE IS COMPUTED"), 1);
  EXPECT_EQ(CountContaining(report, "RESULT FROM"), 0);
  // The depth-mode note has no length reached to name: its three lines alone.
  for (const std::vector<std::string>& lines : {report, Lines(".run")}) {
    EXPECT_EQ(CountLines(lines, "       resistance at the proposed shaft length."), 1);
    EXPECT_EQ(CountContaining(lines, "THE RESULTS ARE FOR"), 0);
  }
}

// Design charts over three length steps (60, 50, 40 ft) and nine diameters:
// one table per settlement in two blocks (7 and 2 diameters), rows from the
// shortest length; the plot block starts with the counts.
TEST_F(CaseHandOverTest, DesignChartTablesInTwoBlocksShortestLengthFirst) {
  const std::string input =
      "CHART RUN\n"
      "1\n"
      "2 1 0.7 10 1 0 0 1 0 0 0 0 0 0 0 0\n"
      "2 6 0 0 0 0 3600000\n"
      "1 10 60 2 3\n"
      "40 10 0.5 2\n"
      "0.5 1.0\n"
      "1 80\n"
      "0 120 34 0 20 0 0 1 1\n"
      "0 125 36 0 30 0 0 1 1\n"
      "2\n"
      "0 0\n";
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Report();
  EXPECT_EQ(CountLines(report, "     DESIGN CHART CURVES"), 1);
  EXPECT_EQ(CountLines(report, "     - SETTLEMENT,     0.500 IN"), 1);
  EXPECT_EQ(CountLines(report, "     - SETTLEMENT,     1.000 IN"), 1);
  EXPECT_EQ(CountLines(report, "    (FT)      2.00     2.50     3.00     3.50     4.00     4.50     5.00"), 2);
  EXPECT_EQ(CountLines(report, "    (FT)      5.50     6.00"), 2);
  std::vector<float> lengths;
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] != "    (FT)      5.50     6.00") continue;
    for (std::size_t j = i + 2; j < i + 5; ++j) {
      const std::vector<float> row = Numbers(report[j]);
      ASSERT_EQ(row.size(), 3u) << report[j];
      lengths.push_back(row[0]);
    }
  }
  EXPECT_EQ(lengths, (std::vector<float>{40.0f, 50.0f, 60.0f, 40.0f, 50.0f, 60.0f}));
  const std::vector<std::string> plot = Plot();
  std::size_t counts = 0;
  for (std::size_t i = 0; i < plot.size(); ++i)
    if (plot[i] == "            2           9           3") counts = i;
  ASSERT_GT(counts, 0u);
  EXPECT_EQ(Numbers(plot[counts + 1]), (std::vector<float>{0.5f}));
  EXPECT_EQ(plot[counts + 2], "   24.0000");
  EXPECT_EQ(Numbers(plot[counts + 3]).front(), 720.0f);
}

// Without defined settlements a design-chart run prints the chart heading
// alone; the plot block holds its counts only (0 settlements).
TEST_F(CaseHandOverTest, DesignChartWithoutSettlementsPrintsItsHeadingAlone) {
  const std::string input =
      "CHART RUN WITHOUT SETTLEMENTS\n1\n2 1 0.7 10 1 0 0 1 0 0 0 0 0 0 0 0\n2 3 0 0 0 0 3600000\n"
      "1 10 60 2 3\n50 10 0.5 0\n\n1 80\n0 120 34 0 20 0 0 1 1\n0 125 36 0 30 0 0 1 1\n2\n0 0\n";
  ASSERT_EQ(Run(input), StatusOk) << console_.str();
  const std::vector<std::string> report = Report();
  std::size_t heading = 0;
  for (std::size_t i = 0; i < report.size(); ++i)
    if (report[i] == "     DESIGN CHART CURVES") heading = i;
  ASSERT_GT(heading, 0u);
  ASSERT_EQ(heading + 2, report.size());
  EXPECT_EQ(report[heading + 1], "     -------------------");
  EXPECT_EQ(CountLines(Plot(), "            0           3           2"), 1);
  EXPECT_EQ(CountContaining(report, "RESULT FOR DEFINED SETTLEMENTS"), 0);
}

// A rock tip for which no rock layer is counted down to the tip runs no rock
// routine: its curve is zero with a note, never what an earlier case left in
// the trend columns.
class RockTipGuard : public test::CapacityCase {};

TEST_F(RockTipGuard, NoRockLayerCountedGivesZerosAndANote) {
  OpenChannel(PlotOutputFile, dir_.Path("case.plt"));
  Layer(SoilType::Sand, 20.0f);
  const int rock = Layer(SoilType::WeakRock, 40.0f);
  E.TipLayerIndex = rock;
  E.Case.RockLayersKept = 0;
  E.Case.FirstTableRow = 20;
  E.Transfer.RowCount = 1;
  E.Transfer.TransferLength = 20.0f;
  E.Transfer.LayerCount = 2;
  for (int i = 1; i <= kCurvePoints; ++i)
    for (int c = 0; c < 12; ++c) E.Curves.At(i, c) = -7.0f;
  int32_t status = 0;
  BestCase best{};
  HandOverCase(status, best);
  EXPECT_EQ(status, 0);
  for (int i = 1; i <= kCurvePoints; ++i)
    for (int c = 0; c < 12; ++c) EXPECT_EQ(E.Curves.At(i, c), 0.0f) << i << " " << c;
  const std::string note = "NOTE: NO ROCK LAYER IS COUNTED DOWN TO THE TIP:";
  EXPECT_EQ(Count(Report(), note), 1);
  EXPECT_EQ(Count(Runtime(), note), 1);
}

}  // namespace
}  // namespace tarvik

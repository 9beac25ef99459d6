// The case loop: order and count of the cases of each series, the limits,
// the per-case geometry, the case header and shaft block layouts, the status
// exit and the closing rock note. The depth step loop and length table of
// each case are replaced through the test seam, which records the case as
// set up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "capacity/CaseSeries.h"
#include "capacity/Phases.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "support/TempDir.h"
#include "support/TextLines.h"

namespace tarvik {
namespace {

using test::Concat;
using test::Lines;
using test::SplitLines;

// What the seam saw of each case.
struct SeenCase {
  // Copied from E each time the seam runs, so each entry keeps the case's state as the loop set it
  // up. step is E.Chart.LengthStepIndex and diameterIndex is E.Chart.DiameterIndex, the two
  // numbers Describe prints first.
  int32_t caseNumber, step, diameterIndex, groupPass;
  float diameter, length, downdrag;
  // Whole copies of the geometry and case values, so the geometry test can read bell height, base
  // area, volumes and steel after the loop has moved on.
  CaseGeometry geometry;
  CaseValues values;
  // The group block's three values: the geometry test reads (1) as the block area, (2) as the net
  // pile area and (3) as the perimeter.
  Array1<float, 3> block;
  float transferDiameter, transferBaseDiameter, excludedBottom;
  int32_t currentLayer, rowCount;
  int32_t tipLayer;
  // The whole step state is copied so the reset test can check the weak-rock sums and the three
  // warning flags of a later case.
  StepState stepState;
  LayerReal sideFactor;
  float sideProfileDepth, sideProfileSide;  // the side-resistance profile's first point
};

// Filled by RecordCase and read by the tests. SetUp clears both globals, so nothing recorded in
// one subcase reaches the next when a test calls SetUp again inside its loop.
std::vector<SeenCase> gSeen;
// Optional hook run after each case is recorded. Tests use it to set a status the loop must obey,
// or to dirty E the way the depth loop and length table would.
std::function<void(int32_t&)> gOnCase;

// Runs in place of each case's depth step loop and length table. runStatus is the loop's own
// status, by reference, so a status a hook sets here is the one CaseLoop acts on next.
void RecordCase(int32_t& runStatus) {
  // Aggregate order must follow SeenCase's field order. The side profile is 1-based, so
  // ProfileDepth(1) is its first point.
  SeenCase c{E.Case.CaseNumber,
             E.Chart.LengthStepIndex,
             E.Chart.DiameterIndex,
             E.Switches.GroupPass,
             E.Geometry.ShaftDiameter,
             E.Switches.CurrentLength,
             E.Switches.DowndragDepth,
             E.Geometry,
             E.Case,
             E.Switches.GroupBlock,
             E.Transfer.TransferDiameter,
             E.Transfer.TransferBaseDiameter,
             E.Transfer.ExcludedBottomLength,
             E.Step.CurrentLayer,
             E.Transfer.RowCount,
             E.TipLayerIndex,
             E.Step,
             E.Layer.StepSideFactor,
             E.SideProfile.ProfileDepth(1),
             E.SideProfile.ProfileSideResistance(1)};
  gSeen.push_back(c);
  if (gOnCase) gOnCase(runStatus);
}

// One case in a line: step/diameter index, group pass, D, length, downdrag depth.
std::string Describe(const SeenCase& c) {
  // The longest line is a few dozen characters, well inside the buffer. Example: step 2, diameter
  // 1, group pass 2, D 10.15 prints "2/1 g2 D10.15 L0.0 DD0.0".
  char text[96];
  std::snprintf(text, sizeof text, "%d/%d g%d D%.2f L%.1f DD%.1f", c.step, c.diameterIndex, c.groupPass,
                static_cast<double>(c.diameter), static_cast<double>(c.length), static_cast<double>(c.downdrag));
  return text;
}

// The group pass's D is its block's, which the case sets up: the sequence
// of cases leaves it out.
std::string WithoutDiameter(std::string described) {
  // The first " D" is the diameter field, because Describe prints it before " DD". Erasing up to
  // the next space turns "2/1 g2 D10.15 L0.0 DD0.0" into "2/1 g2 L0.0 DD0.0".
  const std::size_t d = described.find(" D");
  return described.erase(d, described.find(' ', d + 1) - d);
}

// The cases of the sequence model walked from the first, described as the
// loop's cases are.
std::vector<std::string> WalkedCases(const CaseSeriesPlan& plan, CasePlace place) {
  // Walks the same plan the input checks use, with no engine run. The test compares this walk with
  // the loop's recorded cases.
  std::vector<std::string> described;
  CaseStep step = CaseStep::Length;
  // Stops when the next step is End or when a series limit is hit, the same two ends the loop has.
  while (step != CaseStep::End && !CaseLimitReached(plan, place)) {
    // The place's diameter is updated before each case is described, matching what the loop's case
    // records.
    place.diameter = DiameterAfterCase(plan, place.diameter);
    SeenCase c{};
    c.step = place.stepIndex;
    c.diameterIndex = place.diameterIndex;
    c.groupPass = place.groupPass;
    c.diameter = place.diameter;
    c.length = place.length;
    c.downdrag = place.downdragDepth;
    const std::string text = Describe(c);
    // The plan does not know the block diameter the case sets up for the group pass, so that field
    // is dropped from both sides of the comparison.
    described.push_back(place.groupPass == PileGroup ? WithoutDiameter(text) : text);
    step = StepToNextCase(plan, place);
  }
  return described;
}

class CaseLoopTest : public ::testing::Test {
 protected:
  // Called once by gtest and again at the top of each subcase, so every subcase starts from a
  // reset engine, fresh channels and a cleared recording.
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    // Console output goes to console_, which ConsoleLines splits.
    SetConsoleStreams(&console_, nullptr);
    OpenChannel(OutputReport, dir_.Path("report.txt"));
    OpenChannel(RuntimeFile, dir_.Path("runtime.txt"));
    // The case writes its scratch warnings to this file; the English layout test reads it back.
    E.Files.CaseScratchFileName.Assign(dir_.Path("scratch.txt"));
    E.UnitsCode.Assign("EN");
    // The run defaults and values the earlier phases leave.
    E.Run.Pi = 3.142f;
    E.Chart.LengthStepIndex = 1;
    E.Chart.DiameterIndex = 1;
    E.Switches.GroupPass = SinglePile;
    // With minimum and maximum both 3 ft and no series switches set, the loop runs one 3 ft case
    // unless a test changes them.
    E.Geometry.DiameterRatio = 1.0f;
    E.Problem.DesignControl = 1;
    E.Problem.MinimumDiameter = 3.0f;
    E.Problem.MaximumDiameter = 3.0f;
    E.Geometry.ConcreteModulus = 288000.0f;
    E.Transfer.TransferModulus = 4000000.0f;
    gSeen.clear();
    gOnCase = nullptr;
    // From here CaseLoop calls RecordCase instead of the real steps of a case.
    SetCaseStepsForTesting(&RecordCase);
  }
  void TearDown() override {
    // The seam is removed so later tests in the binary run the real case steps.
    SetCaseStepsForTesting(nullptr);
    gOnCase = nullptr;
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
  }
  // The loop only ever changes the status it is handed, so each run starts from StatusOk.
  int32_t Run() {
    int32_t status = StatusOk;
    CaseLoop(status);
    return status;
  }
  std::vector<std::string> Cases() const {
    std::vector<std::string> described;
    for (const SeenCase& c : gSeen) described.push_back(Describe(c));
    return described;
  }
  // The channel is closed before its file is read, so what the loop wrote is complete. Each test
  // therefore reads a channel once, after Run.
  Lines Channel(int channel, const std::string& name) {
    CloseChannel(channel);
    return SplitLines(dir_.Read(name));
  }
  Lines ConsoleLines() const { return SplitLines(console_.str()); }

  test::TempDir dir_;
  std::ostringstream console_;
};

// stepsAfter is the E.Chart.LengthStepIndex the loop leaves, i.e. the number of length steps it
// ran.
struct SeriesCase {
  const char* name;
  void (*setUp)();
  std::vector<std::string> expected;
  int32_t stepsAfter;
};

// Each subcase checks three things: the described cases, their numbering from 1, and agreement
// with the plan walk.
TEST_F(CaseLoopTest, CasesRunInSeriesOrderAndTheStepCountIsTheStepsRun) {
  const SeriesCase cases[] = {
      {"diameters only",
       [] { E.Problem.MaximumDiameter = 4.0f; },
       {"1/1 g1 D3.00 L0.0 DD0.0", "1/2 g1 D3.50 L0.0 DD0.0", "1/3 g1 D4.00 L0.0 DD0.0"},
       1},
      {"diameters up to 0.02 ft beyond the maximum",
       [] { E.Problem.MaximumDiameter = 4.49f; },
       {"1/1 g1 D3.00 L0.0 DD0.0", "1/2 g1 D3.50 L0.0 DD0.0", "1/3 g1 D4.00 L0.0 DD0.0", "1/4 g1 D4.50 L0.0 DD0.0"},
       1},
      {"varied length",
       [] {
         // 60, 50, 40 ft by 10, with two diameters at each length: six cases in three steps, the
         // diameter index restarting at 1.
         E.Switches.VaryLengthSwitch = 1;
         E.Problem.MaximumDiameter = 3.5f;
         E.Switches.CurrentLength = 60.0f;
         E.Run.MinimumLength = 40.0f;
         E.Run.LengthIncrement = 10.0f;
       },
       {"1/1 g1 D3.00 L60.0 DD0.0", "1/2 g1 D3.50 L60.0 DD0.0", "2/1 g1 D3.00 L50.0 DD0.0", "2/2 g1 D3.50 L50.0 DD0.0",
        "3/1 g1 D3.00 L40.0 DD0.0", "3/2 g1 D3.50 L40.0 DD0.0"},
       3},
      {"varied length, minimum just beyond the tolerance",
       [] {
         // A minimum of 40.03 ft is beyond the tolerance, so 40 ft is not run: two steps only.
         E.Switches.VaryLengthSwitch = 1;
         E.Switches.CurrentLength = 60.0f;
         E.Run.MinimumLength = 40.03f;
         E.Run.LengthIncrement = 10.0f;
       },
       {"1/1 g1 D3.00 L60.0 DD0.0", "2/1 g1 D3.00 L50.0 DD0.0"},
       2},
      {"design charts",
       [] {
         E.Switches.DesignChartSwitch = 1;
         E.Problem.MinimumDiameter = 2.0f;
         E.Problem.MaximumDiameter = 3.0f;
         E.Run.DiameterIncrement = 0.5f;
         E.Switches.CurrentLength = 30.0f;
         E.Run.MinimumLength = 20.0f;
         E.Run.LengthIncrement = 10.0f;
       },
       {"1/1 g1 D2.00 L30.0 DD0.0", "1/2 g1 D2.50 L30.0 DD0.0", "1/3 g1 D3.00 L30.0 DD0.0", "2/1 g1 D2.00 L20.0 DD0.0",
        "2/2 g1 D2.50 L20.0 DD0.0", "2/3 g1 D3.00 L20.0 DD0.0"},
       2},
      {"downdrag",
       [] {
         // Depths 10, 15 and 20 ft: each depth is its own length step, 1/1, 2/1, 3/1.
         E.Switches.DowndragSwitch = 1;
         E.Switches.DowndragDepth = 10.0f;
         E.Run.InitialDowndragDepth = 10.0f;
         E.Run.FinalDowndragDepth = 20.0f;
         E.Run.DowndragIncrement = 5.0f;
       },
       {"1/1 g1 D3.00 L0.0 DD10.0", "2/1 g1 D3.00 L0.0 DD15.0", "3/1 g1 D3.00 L0.0 DD20.0"},
       3},
      {"pile group",
       [] {
         // The group pass follows the single-pile case as step 2. Its D of 10.15 is the square
         // block's equivalent diameter, sqrt(4 x 81 / 3.142) = 10.155.
         E.Switches.GroupSwitch = 1;
         E.Case.GroupPileTotal = 4;
         E.Run.GroupBlockLength = 9.0f;
         E.Run.GroupBlockWidth = 9.0f;
       },
       {"1/1 g1 D3.00 L0.0 DD0.0", "2/1 g2 D10.15 L0.0 DD0.0"},
       2},
      // The downdrag series of one depth has run out: the group pass takes
      // the series' depth, not one increment beyond it.
      {"downdrag and a pile group",
       [] {
         E.Switches.DowndragSwitch = 1;
         E.Switches.DowndragDepth = 5.0f;
         E.Run.InitialDowndragDepth = 5.0f;
         E.Run.FinalDowndragDepth = 5.0f;
         E.Run.DowndragIncrement = 5.0f;
         E.Switches.GroupSwitch = 1;
         E.Case.GroupPileTotal = 4;
         E.Run.GroupBlockLength = 9.0f;
         E.Run.GroupBlockWidth = 9.0f;
       },
       {"1/1 g1 D3.00 L0.0 DD5.0", "2/1 g2 D10.15 L0.0 DD5.0"},
       2},
      {"pile group whose block is narrower than a single pile",
       [] {
         E.Switches.GroupSwitch = 1;
         E.Case.GroupPileTotal = 1;
         // Layout code 1 takes the block length as the equivalent diameter, so D is 1.00 ft even
         // though the pile is 3 ft.
         E.Run.GroupLayoutCode = 1;
         E.Run.GroupBlockLength = 1.0f;
       },
       {"1/1 g1 D3.00 L0.0 DD0.0", "2/1 g2 D1.00 L0.0 DD0.0"},
       2},
  };
  for (const SeriesCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setUp();
    // The sequence the input checks and counts walk, from the same set-up.
    const CaseSeriesPlan plan = CaseSeriesPlanOfRun(1.0f, IsSiRun());
    const std::vector<std::string> walked =
        WalkedCases(plan, FirstCasePlace(plan, E.Switches.CurrentLength, E.Switches.DowndragDepth));
    ASSERT_EQ(Run(), StatusOk);
    EXPECT_EQ(Cases(), c.expected);
    EXPECT_EQ(E.Chart.LengthStepIndex, c.stepsAfter);
    // Case numbers count every case run, across all series, starting from 1.
    for (std::size_t i = 0; i < gSeen.size(); ++i) EXPECT_EQ(gSeen[i].caseNumber, static_cast<int32_t>(i + 1));
    std::vector<std::string> run = Cases();
    for (std::size_t i = 0; i < gSeen.size(); ++i)
      if (gSeen[i].groupPass == PileGroup) run[i] = WithoutDiameter(run[i]);
    // The group pass's D comes from the block, so both sides drop it before the walk and the run
    // are compared.
    EXPECT_EQ(walked, run);
  }
}

TEST_F(CaseLoopTest, SeriesEndAtTheirLimits) {
  {
    SCOPED_TRACE("100 length steps");
    // 300 down to 10 ft by 1 would be 291 steps. The cap of 100 stops it at 300 - 99 = 201 ft.
    E.Switches.VaryLengthSwitch = 1;
    E.Switches.CurrentLength = 300.0f;
    E.Run.MinimumLength = 10.0f;
    E.Run.LengthIncrement = 1.0f;
    ASSERT_EQ(Run(), StatusOk);
    ASSERT_EQ(gSeen.size(), 100u);
    EXPECT_EQ(Describe(gSeen.back()), "100/1 g1 D3.00 L201.0 DD0.0");
    EXPECT_EQ(E.Chart.LengthStepIndex, 100);
  }
  {
    SCOPED_TRACE("100 downdrag steps");
    SetUp();
    E.Switches.DowndragSwitch = 1;
    // Depths from 0 by 1 ft stop after 100 cases, at 99 ft, not at 400.
    E.Run.FinalDowndragDepth = 400.0f;
    E.Run.DowndragIncrement = 1.0f;
    ASSERT_EQ(Run(), StatusOk);
    ASSERT_EQ(gSeen.size(), 100u);
    EXPECT_EQ(Describe(gSeen.back()), "100/1 g1 D3.00 L0.0 DD99.0");
    EXPECT_EQ(E.Chart.LengthStepIndex, 100);
  }
  {
    // The set-up refuses such a range; the loop itself still never passes
    // the 20 chart diameters.
    SCOPED_TRACE("20 chart diameters");
    SetUp();
    E.Switches.DesignChartSwitch = 1;
    E.Problem.MinimumDiameter = 2.0f;
    // 2 to 20 ft by 0.5 would be 37 diameters. Twenty are run, the last 2 + 19 x 0.5 = 11.5 ft,
    // all in one length step.
    E.Problem.MaximumDiameter = 20.0f;
    E.Run.DiameterIncrement = 0.5f;
    E.Switches.CurrentLength = 30.0f;
    E.Run.MinimumLength = 20.0f;
    E.Run.LengthIncrement = 10.0f;
    ASSERT_EQ(Run(), StatusOk);
    ASSERT_EQ(gSeen.size(), 20u);
    EXPECT_EQ(Describe(gSeen.back()), "1/20 g1 D11.50 L30.0 DD0.0");
    EXPECT_EQ(E.Chart.LengthStepIndex, 1);
  }
}

// The input reader refuses a depth-mode run whose cases would take a shaft
// length of 0 or less from the lengths ShortestCaseLength steps: they are
// the lengths the loop runs, the cases after the series (at its last
// length) included.
TEST_F(CaseLoopTest, ShortestCaseLengthIsTheShortestLengthTheLoopRuns) {
  // The records the lengths depend on, in feet.
  struct LengthSteps {
    // Records of the run in feet, set on E before the loop and handed to ShortestCaseLength.
    float longestFeet, incrementFeet, minimumFeet;
    bool varyLength, designChart, downdrag;
    float initialDowndragFeet, finalDowndragFeet, downdragIncrementFeet;
    bool group;
  };
  struct Case {
    const char* what;
    LengthSteps steps;
    float shortestFeet;  // by hand
    // Length steps from the longest length to the shortest: (60 - 40) / 10 = 2, (40 - 30) / 5 = 2,
    // (300 - 201) / 1 = 99.
    int32_t increments;
  };
  // With a series of one length (minimum 23 ft above 20 ft), only 20 ft runs, and the group pass
  // stays at 20 ft.
  const Case cases[] = {
      {"a series alone: 60, 50, 40", {60, 10, 40, false, true, false, 0, 0, 0, false}, 40, 2},
      {"records 7A and 7B: 60, 50, 40, and the downdrag depths 5 and 10 at the series' last length",
       {60, 10, 40, true, true, true, 0, 10, 5, false},
       40,
       2},
      {"a series of one length: 20, and the group pass at 20", {20, 5, 23, true, false, false, 0, 0, 0, true}, 20, 0},
      {"no group pass after a series of three lengths", {40, 5, 28, true, false, false, 0, 0, 0, true}, 30, 2},
      {"the step limit ends the run at its 100th length, before the downdrag depths",
       {300, 1, 10, true, false, true, 0, 50, 1, false},
       201,
       99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    // Depth mode, the mode in which the reader refuses lengths of 0 or less.
    E.Problem.DesignControl = 2;
    E.Switches.VaryLengthSwitch = c.steps.varyLength ? 1 : 0;
    E.Switches.DesignChartSwitch = c.steps.designChart ? 1 : 0;
    E.Switches.DowndragSwitch = c.steps.downdrag ? 1 : 0;
    E.Switches.GroupSwitch = c.steps.group ? 1 : 0;
    E.Case.GroupPileTotal = 4;
    E.Run.GroupBlockLength = 9.0f;
    E.Run.GroupBlockWidth = 9.0f;
    E.Run.DiameterIncrement = 0.5f;
    E.Switches.CurrentLength = c.steps.longestFeet;
    E.Run.LengthIncrement = c.steps.incrementFeet;
    E.Run.MinimumLength = c.steps.minimumFeet;
    E.Switches.DowndragDepth = c.steps.initialDowndragFeet;
    E.Run.InitialDowndragDepth = c.steps.initialDowndragFeet;
    E.Run.FinalDowndragDepth = c.steps.finalDowndragFeet;
    E.Run.DowndragIncrement = c.steps.downdragIncrementFeet;
    // Computed from the records alone, before the loop runs, as the reader would compute it.
    const ShortestLength shortest =
        ShortestCaseLength(CaseSeriesPlanOfRun(1.0f, false), c.steps.longestFeet, c.steps.initialDowndragFeet);
    ASSERT_EQ(Run(), StatusOk);
    // The shortest length the loop actually ran must equal both the hand value and
    // ShortestCaseLength.
    const auto run = std::min_element(gSeen.begin(), gSeen.end(),
                                      [](const SeenCase& a, const SeenCase& b) { return a.length < b.length; });
    ASSERT_NE(run, gSeen.end());
    EXPECT_EQ(run->length, c.shortestFeet);
    EXPECT_EQ(shortest.feet, c.shortestFeet);
    EXPECT_EQ(shortest.increments, c.increments);
  }
}

TEST_F(CaseLoopTest, DiameterCountOfTheSetUpMatchesTheCasesRun) {
  // Maxima on, just below and just above the 0.5 ft steps from 3 ft, plus one off any step. Each
  // is tried with both unit codes.
  const float maxima[] = {3.0f, 3.49f, 3.5f, 4.49f, 4.51f, 7.77f};
  for (const char* units : {"EN", "SI"}) {
    for (float maximum : maxima) {
      SCOPED_TRACE(std::string(units) + " " + std::to_string(maximum));
      SetUp();
      E.UnitsCode.Assign(units);
      E.Problem.MaximumDiameter = maximum;
      // The count the set-up would use, bounded by kMaxDiameterCases, must equal the cases the
      // loop runs.
      const DiameterSeries series = WalkDiameterCases(CaseSeriesPlanOfRun(1.0f, IsSiRun()), kMaxDiameterCases);
      ASSERT_EQ(Run(), StatusOk);
      EXPECT_TRUE(series.advances);
      EXPECT_EQ(series.count, static_cast<int32_t>(gSeen.size()));
    }
  }
}

// Design-chart runs step by the chart increment; maxima on or near a step
// boundary (0.6 + 6 x 0.15 = 1.5 m) are where a count by formula and the loop
// part ways. The count must equal the diameters run, or the chart stores
// would be indexed past them.
TEST_F(CaseLoopTest, ChartDiameterCountMatchesTheCasesRunInEnglishAndSi) {
  // Minimum, increment and maxima are given in feet. The SI row converts metres with 3.2808,
  // because E holds feet in both unit codes.
  struct ChartCountCase {
    const char* units;
    float minimum, increment;
    float maxima[4];
  };
  const ChartCountCase cases[] = {
      {"EN", 2.0f, 0.3f, {2.0f, 3.5f, 4.1f, 5.0f}},
      {"SI", 0.6f * 3.2808f, 0.15f * 3.2808f, {0.75f * 3.2808f, 1.2f * 3.2808f, 1.5f * 3.2808f, 2.4f * 3.2808f}},
  };
  for (const ChartCountCase& c : cases) {
    for (float maximum : c.maxima) {
      SCOPED_TRACE(std::string(c.units) + " " + std::to_string(maximum));
      SetUp();
      E.UnitsCode.Assign(c.units);
      E.Switches.DesignChartSwitch = 1;
      E.Problem.MinimumDiameter = c.minimum;
      E.Problem.MaximumDiameter = maximum;
      E.Run.DiameterIncrement = c.increment;
      // One length step.
      E.Switches.CurrentLength = 30.0f;
      E.Run.MinimumLength = 30.0f;
      E.Run.LengthIncrement = 10.0f;
      // Bounded by kChartDiameterSlots, the number of diameter slots of the chart stores.
      const DiameterSeries series = WalkDiameterCases(CaseSeriesPlanOfRun(1.0f, IsSiRun()), kChartDiameterSlots);
      ASSERT_EQ(Run(), StatusOk);
      EXPECT_TRUE(series.advances);
      EXPECT_EQ(series.count, static_cast<int32_t>(gSeen.size()));
      EXPECT_EQ(E.Chart.LengthStepIndex, 1);
    }
  }
}

TEST_F(CaseLoopTest, StatusAfterTheLengthTableEndsTheLoopAtOnce) {
  E.Problem.MaximumDiameter = 5.0f;
  // Set up so the closing rock note would print: the deepest layer is clay shale, a rock step was
  // seen, and 500 psi is below 1000.
  E.BoundaryCount = 2;
  E.Layer.KSOIL(2) = SoilType::ClayShale;
  E.Case.RockStepSeen = 1;
  E.Case.LastRockStrengthPsi = 500.0f;
  // Of five diameters (3 to 5 ft by 0.5), only two run: the status set in the second case stops
  // the loop before a third.
  gOnCase = [](int32_t& status) {
    if (gSeen.size() == 2) status = StatusNeedAnotherLayer;
  };
  EXPECT_EQ(Run(), StatusNeedAnotherLayer);
  EXPECT_EQ(gSeen.size(), 2u);
  // The note's last line is missing from the report, so leaving on a status also skips the closing
  // rock note.
  const Lines report = Channel(OutputReport, "report.txt");
  EXPECT_EQ(std::find(report.begin(), report.end(), "IN END BEARING."), report.end());
}

struct GeometryCase {
  const char* name;
  float diameter, ratio, angle;
  // Group 0 runs a single pile. Otherwise the layout code is group - 1: 0 is a rectangular block,
  // 1 takes the block length as the equivalent diameter.
  int32_t group;  // 0 none, else the layout code + 1
  int32_t piles;
  float b1, b2;
  // Expected on the (last) case.
  float d, db, bellHeight, bellVolume, baseArea, steel;
  // 2 x Db cut to a whole number in every row: 6 gives 12, 5.25 gives 10 (from 10.5), 10.09 gives
  // 20 (from 20.18).
  int32_t twiceDbRows;
  float blockArea, netArea, perimeter;
};

TEST_F(CaseLoopTest, CaseGeometryOfBellsAndPileGroups) {
  // Example for the 3 ft bell: steel 0.01 x 7.0695 sq ft x 144 = 10.18008 sq in, and height 3 / (2
  // tan 30) + 0.25 = 2.848 ft. The group rows take steel from the net pile area: 28.278 x 1.44 =
  // 40.72.
  const GeometryCase cases[] = {
      // Db = 6, cone height 3 / (2 tan 30 deg), toe 0.25 ft for D up to 3.52 ft.
      {"bell 3 ft", 3.0f, 2.0f, 30.0f, 0, 0, 0, 0, 3.0f, 6.0f, 2.8477594f, 1.6092266f, 28.278f, 10.18008f, 12, 0, 0, 0},
      {"bell 4 ft, toe 0.5 ft", 4.0f, 2.0f, 30.0f, 0, 0, 0, 0, 4.0f, 8.0f, 3.9636791f, 3.9981115f, 50.272f, 18.09792f,
       16, 0, 0, 0},
      {"bell 3.5 ft at 45 deg", 3.5f, 1.5f, 45.0f, 0, 0, 0, 0, 3.5f, 5.25f, 1.1248614f, 0.61097031f, 21.650344f,
       13.85622f, 10, 0, 0, 0},
      {"ratio below 1 is no bell", 3.0f, 0.9f, 30.0f, 0, 0, 0, 0, 3.0f, 3.0f, 0.0f, 0.0f, 7.0695f, 10.18008f, 6, 0, 0,
       0},
      // Block 8 x 10 ft of 3 x 3 piles of 2 ft: D = sqrt(4 x 80 / pi).
      {"rectangular group", 2.0f, 0.0f, 0.0f, 1, 9, 10.0f, 8.0f, 10.091876f, 10.091876f, 0.0f, 0.0f, 80.0f, 40.72032f,
       20, 80.0f, 28.278f, 36.0f},
      // Circular: the equivalent diameter as given.
      {"circular group", 2.0f, 0.0f, 0.0f, 2, 12, 12.0f, 0.0f, 12.0f, 12.0f, 0.0f, 0.0f, 113.112f, 54.29376f, 24,
       113.112f, 37.704f, 37.704f},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    E.Problem.MinimumDiameter = c.diameter;
    E.Problem.MaximumDiameter = c.diameter;
    E.Problem.BaseDiameterRatio = c.ratio;
    E.Problem.BellAngle = c.angle;
    // A nonzero ignored bottom shows that the excluded bottom adds it to the bell height.
    E.Geometry.IgnoredBottomLength = 1.5f;
    if (c.group > 0) {
      E.Switches.GroupSwitch = 1;
      E.Run.GroupLayoutCode = c.group - 1;
      E.Case.GroupPileTotal = c.piles;
      E.Run.GroupBlockLength = c.b1;
      E.Run.GroupBlockWidth = c.b2;
    }
    ASSERT_EQ(Run(), StatusOk);
    // A group run records the single pile first and the group pass second; the checks read the
    // last case.
    ASSERT_EQ(gSeen.size(), c.group > 0 ? 2u : 1u);
    const SeenCase& s = gSeen.back();
    EXPECT_NEAR(s.geometry.ShaftDiameter, c.d, 1e-5f * c.d);
    EXPECT_NEAR(s.geometry.BaseDiameter, c.db, 1e-5f * c.db);
    EXPECT_NEAR(s.geometry.BellHeight, c.bellHeight, 1e-5f);
    EXPECT_NEAR(s.values.BellVolume, c.bellVolume, 1e-5f);
    EXPECT_NEAR(s.geometry.BaseArea, c.baseArea, 1e-5f * c.baseArea);
    EXPECT_NEAR(s.values.SteelArea, c.steel, 1e-5f * c.steel);
    // The shaft area is the pile's own, 3.142 / 4 x D^2, even on the group pass.
    EXPECT_NEAR(s.values.ShaftArea, 3.142f / 4.0f * c.diameter * c.diameter, 1e-4f);
    EXPECT_EQ(s.values.TwiceBaseDiameterRows, c.twiceDbRows);
    EXPECT_FLOAT_EQ(s.values.TwiceBaseDiameter, 2.0f * s.geometry.BaseDiameter);
    EXPECT_FLOAT_EQ(s.transferDiameter, s.geometry.ShaftDiameter);
    // The base as built: the bell, or the group's equivalent diameter.
    EXPECT_FLOAT_EQ(s.transferBaseDiameter, s.geometry.BaseDiameter);
    // The bell's height plus the 1.5 ft ignored bottom; a straight shaft has only the 1.5 ft.
    EXPECT_NEAR(s.excludedBottom, c.bellHeight + 1.5f, 1e-5f);
    EXPECT_EQ(s.currentLayer, 1);
    EXPECT_EQ(s.rowCount, 0);
    if (c.group > 0) {
      // Rectangular block 10 x 8: area 80, net 9 x 3.142 = 28.278, perimeter 2 x (10 + 8) = 36.
      EXPECT_NEAR(s.block(1), c.blockArea, 1e-5f * c.blockArea);
      EXPECT_NEAR(s.block(2), c.netArea, 1e-5f * c.netArea);
      EXPECT_NEAR(s.block(3), c.perimeter, 1e-5f * c.perimeter);
    }
  }
}

TEST_F(CaseLoopTest, EachNewLengthStepStartsWithTheRatioOfTheMinimumDiameter) {
  E.Switches.VaryLengthSwitch = 1;
  E.Problem.MaximumDiameter = 3.5f;
  E.Switches.CurrentLength = 60.0f;
  E.Run.MinimumLength = 50.0f;
  E.Run.LengthIncrement = 10.0f;
  ASSERT_EQ(Run(), StatusOk);
  ASSERT_EQ(gSeen.size(), 4u);
  // D/Dmin of each case: 3.0/3.0, 3.5/3.0, then the second length from 3.0 ft again.
  const float expected[] = {1.0f, 3.5f / 3.0f, 1.0f, 3.5f / 3.0f};
  // The diameter ratio is D over the minimum diameter, and it is 1 again at the first diameter of
  // each new length.
  for (size_t i = 0; i < gSeen.size(); ++i) {
    EXPECT_FLOAT_EQ(gSeen[i].geometry.ShaftDiameter / E.Problem.MinimumDiameter, expected[i]) << "case " << i + 1;
    EXPECT_FLOAT_EQ(gSeen[i].geometry.DiameterRatio, expected[i]) << "case " << i + 1;
  }
}

// Every case finds what the steps of a case carry as a first case finds it,
// whatever the case before left; the load-reached flag and the rock strength
// of the closing note stay run-wide.
TEST_F(CaseLoopTest, EveryCaseStartsFromTheStateOfAFirstCase) {
  // The second case is 3.5 ft; 2.4 ft is the ignored bottom as read, which the hook overwrites
  // after the first case.
  E.Problem.MaximumDiameter = 3.5f;
  E.Geometry.IgnoredBottomLength = 2.4f;
  E.TipLayerIndex = 1;
  // Dirties everything the later steps of a case write, including the three run-wide values the
  // second case must keep.
  gOnCase = [](int32_t&) {
    // What the depth loop, the length table and the rock methods leave behind.
    E.Geometry.IgnoredBottomLength = 2.0f;
    E.Step.CurrentLayer = 7;
    E.Step.StepSideResistance = 5.0f;
    E.Step.StepBaseResistance = 6.0f;
    E.Case.StepAccumulator1 = 7.0f;
    E.Case.StepAccumulator2 = 8.0f;
    E.Transfer.RowCount = 40;
    E.Case.StrongRockBaseSeen = 1;
    E.TipLayerIndex = 3;
    E.Step.WeakRockSideAbove = 64.5f;
    E.Step.WeakRockModulusSum = 30000.0f;
    E.Step.WeakRockStepCount = 15;
    E.Step.LdWarningIssued = 1;
    E.Step.EcEmWarningIssued = 1;
    E.Step.DiameterWarningIssued = 1;
    E.Layer.StepSideFactor(2) = 0.8f;
    E.SideProfile.ProfileDepth(1) = 96.0f;
    E.SideProfile.ProfileSideResistance(1) = 12.5f;
    E.SideProfile.ProfilePointCount = 30;
    E.Case.LoadReached = 1;
    E.Case.RockStepSeen = 1;
    E.Case.LastRockStrengthPsi = 694.4f;
  };
  ASSERT_EQ(Run(), StatusOk);
  ASSERT_EQ(gSeen.size(), 2u);
  const SeenCase& second = gSeen[1];
  // The ignored bottom is restored to the value read, not the 2.0 the hook left.
  EXPECT_FLOAT_EQ(second.geometry.IgnoredBottomLength, 2.4f);
  EXPECT_EQ(second.currentLayer, 1);
  EXPECT_EQ(second.rowCount, 0);
  EXPECT_FLOAT_EQ(second.values.StepAccumulator1, 0.0f);
  EXPECT_FLOAT_EQ(second.values.StepAccumulator2, 0.0f);
  EXPECT_FLOAT_EQ(second.geometry.DiameterRatio, 3.5f / 3.0f);
  EXPECT_EQ(second.values.StrongRockBaseSeen, 0);
  EXPECT_EQ(second.tipLayer, 1);
  EXPECT_FLOAT_EQ(second.stepState.WeakRockSideAbove, 0.0f);
  EXPECT_FLOAT_EQ(second.stepState.WeakRockModulusSum, 0.0f);
  EXPECT_EQ(second.stepState.WeakRockStepCount, 0);
  EXPECT_EQ(
      second.stepState.LdWarningIssued + second.stepState.EcEmWarningIssued + second.stepState.DiameterWarningIssued,
      0);
  EXPECT_FLOAT_EQ(second.sideFactor(2), 0.0f);
  EXPECT_FLOAT_EQ(second.sideProfileDepth, 0.0f);
  EXPECT_FLOAT_EQ(second.sideProfileSide, 0.0f);
  // Load reached, rock step seen and the last rock strength outlive the case, because the closing
  // note after the loop reads them.
  EXPECT_EQ(second.values.LoadReached, 1);
  EXPECT_EQ(second.values.RockStepSeen, 1);
  EXPECT_FLOAT_EQ(second.values.LastRockStrengthPsi, 694.4f);
  // The excluded bottom takes the ignored bottom as read, in every case.
  EXPECT_FLOAT_EQ(gSeen[0].excludedBottom, 2.4f);
  EXPECT_FLOAT_EQ(second.excludedBottom, 2.4f);
}

// Header and shaft-block lines of a case.
const Lines kCaseOneHeader = {"",
                              "",
                              "",
                              "     - CASE ANALYZED      :     1",
                              "       VARIATION LENGTH   :     1",
                              "       VARIATION DIAMETER :     1"};
// Three blank lines, the title, a blank, then the underline.
const Lines kShaftTitle = {"", "", "", "     DRILLED SHAFT INFORMATION", "", "     -------------------------"};

// Depth mode, so the shaft length line is printed.
TEST_F(CaseLoopTest, EnglishSingleShaftCaseLayout) {
  E.Problem.DesignControl = 2;
  E.Switches.CurrentLength = 40.0f;
  E.Geometry.IgnoredTopLength = 5.0f;
  E.Geometry.IgnoredBottomLength = 1.5f;
  ASSERT_EQ(Run(), StatusOk);

  // Ec prints the transfer modulus, 4.000E+06, not the 288000 concrete modulus SetUp also sets.
  const Lines shaft = {"",
                       "      DIAMETER OF STEM          =    3.000  FT.",
                       "      DIAMETER OF BASE          =    3.000  FT.",
                       "      END OF STEM TO BASE       =    0.000  FT.",
                       "      ANGLE OF BELL             =    0.000  DEG.",
                       "      IGNORED TOP PORTION       =    5.000  FT.",
                       "      IGNORED BOTTOM PORTION    =    1.500  FT.",
                       "      AREA OF ONE PERCENT STEEL =   10.180  SQ.IN.",
                       "      ELASTIC MODULUS, Ec       = 4.000E+06 LB/SQ IN",
                       "      VOLUME OF UNDERREAM       =    0.000  CU.YDS."};
  // Goes to the report and runtime file only, never to the console.
  const Lines length = {"      SHAFT LENGTH              =   40.000  FT."};
  // The runtime file has one blank where the title block would be, and only the stem and base
  // lines.
  const Lines runtimeShaft = {"", "      DIAMETER OF STEM          =    3.000  FT.",
                              "      DIAMETER OF BASE          =    3.000  FT."};
  EXPECT_EQ(ConsoleLines(), Concat({kCaseOneHeader, kShaftTitle, shaft}));
  EXPECT_EQ(Channel(OutputReport, "report.txt"), Concat({kCaseOneHeader, kShaftTitle, shaft, length}));
  EXPECT_EQ(Channel(RuntimeFile, "runtime.txt"), Concat({kCaseOneHeader, {""}, runtimeShaft, length}));
  // The scratch file of the case starts with one empty record.
  CloseChannel(ScratchWarningWrite);
  // The case's scratch file holds one empty record and nothing else.
  EXPECT_EQ(dir_.Read("scratch.txt"), "\n");
}

// 0.9 m is given as 0.9 x 3.2808 ft; a ratio of 2 at 30 degrees makes a 1.8 m bell.
TEST_F(CaseLoopTest, SiSingleShaftBlockPrintsMetresAndLeavesTheGeometryInFeet) {
  E.UnitsCode.Assign("SI");
  E.Problem.MinimumDiameter = 0.9f * 3.2808f;
  E.Problem.MaximumDiameter = E.Problem.MinimumDiameter;
  E.Problem.BaseDiameterRatio = 2.0f;
  E.Problem.BellAngle = 30.0f;
  E.Geometry.IgnoredTopLength = 1.0f * 3.2808f;
  // Printed unconverted, as 2.500E+07 KN/SQ M.
  E.Transfer.TransferModulus = 25000000.0f;  // kPa as read
  E.Switches.PileType = AugerCastPile;
  E.Problem.DesignControl = 2;
  E.Switches.CurrentLength = 12.0f * 3.2808f;
  ASSERT_EQ(Run(), StatusOk);

  const Lines shaft = {"",
                       "      DIAMETER OF STEM          =    0.900  M",
                       "      DIAMETER OF BASE          =    1.800  M",
                       "      END OF STEM TO BASE       =    0.856  M",
                       "      ANGLE OF BELL             =   30.000  DEG.",
                       "      IGNORED TOP PORTION       =    1.000  M",
                       "      IGNORED BOTTOM PORTION    =    0.000  M",
                       "      AREA OF ONE PERCENT STEEL =    0.006  SQ. M",
                       "      ELASTIC MODULUS, Ec       = 2.500E+07 KN/SQ M",
                       "      VOLUME OF UNDERREAM       =    1.179  CU. M"};
  const Lines pileTitle = {"", "", "", "     CFA PILE INFORMATION", "", "     --------------------"};
  const Lines length = {"      SHAFT LENGTH              =   12.000  M"};
  // A CFA pile's title goes to the report only.
  EXPECT_EQ(ConsoleLines(), Concat({kCaseOneHeader, shaft}));
  // The console lines lack the CFA title that the report has between the header and the shaft
  // block.
  EXPECT_EQ(Channel(OutputReport, "report.txt"), Concat({kCaseOneHeader, pileTitle, shaft, length}));
  // In the runtime file two blanks precede the stem and base lines here, where the English run's
  // file has one of its own plus the block's.
  EXPECT_EQ(Channel(RuntimeFile, "runtime.txt"), Concat({kCaseOneHeader,
                                                         {"", "", "      DIAMETER OF STEM          =    0.900  M",
                                                          "      DIAMETER OF BASE          =    1.800  M"},
                                                         length}));

  // The rest of the case reads the same feet as an English run would.
  const CaseGeometry& g = gSeen.at(0).geometry;
  // The values passed on stay in feet; only the printed block is in metres.
  EXPECT_FLOAT_EQ(g.ShaftDiameter, 0.9f * 3.2808f);
  EXPECT_FLOAT_EQ(g.BaseDiameter, 2.0f * 0.9f * 3.2808f);
  EXPECT_FLOAT_EQ(g.IgnoredTopLength, 3.2808f);
  EXPECT_NEAR(g.BellHeight, 0.8555287f * 3.2808f, 1e-5f);
  EXPECT_NEAR(g.BaseArea, 3.142f / 4.0f * (2.0f * 0.9f * 3.2808f) * (2.0f * 0.9f * 3.2808f), 1e-4f);
  // Stored in cubic yards: the 1.179 cu m printed, divided by 0.7646429.
  EXPECT_NEAR(gSeen.at(0).values.BellVolume, 1.1787705f / 0.7646429f, 1e-5f);
}

// Each line list is the tail of its file, from just after the group pass's two-line header.
struct GroupLayoutCase {
  const char* units;
  // Ends at the pile modulus line; no base-area line is printed here.
  Lines report;   // group-pass lines of the report after its header
  Lines runtime;  // group-pass lines of the runtime file after its header
};

TEST_F(CaseLoopTest, PileGroupPassLayoutInEnglishAndSi) {
  // SI block: 4 piles of 0.9 m on 3.6 x 3.6 m gives area 12.96, net 4 x 3.142 / 4 x 0.81 = 2.545,
  // perimeter 14.4 and steel 0.01 x 2.545 = 0.025.
  const GroupLayoutCase cases[] = {
      {"EN",
       {"", "", "", "     PILE GROUP INFORMATION", "", "     ----------------------", "",
        "      NUMBER OF PILES           =        9", "      TOTAL AREA OF PILE GROUP  =   80.000  SQ. FT.",
        "      NET PILE AREA             =   28.278  SQ. FT.", "      PERIMETER OF PILE GROUP   =   36.000  FT.",
        "      IGNORED TOP PORTION       =    0.000  FT.", "      IGNORED BOTTOM PORTION    =    0.000  FT.",
        "      AREA OF ONE PERCENT STEEL =   40.720  SQ. IN.", "      PILE ELASTIC MODULUS, Ec  = 4.000E+06 LB/SQ IN"},
       {"", "", "     AREA OF BASE              =   80.000  SQ FT."}},
      {"SI",
       {"", "", "", "     PILE GROUP INFORMATION", "", "     ----------------------", "",
        "      NUMBER OF PILES           =        4", "      TOTAL AREA OF PILE GROUP  =   12.960  SQ. M.",
        "      NET PILE AREA             =    2.545  SQ. M.", "      PERIMETER OF PILE GROUP   =   14.400  M",
        "      IGNORED TOP PORTION       =    0.000  M", "      IGNORED BOTTOM PORTION    =    0.000  M",
        "      AREA OF ONE PERCENT STEEL =    0.025  SQ. M.", "      PILE ELASTIC MODULUS, Ec  = 4.000E+06 KN/SQ. M."},
       {"", "", "     AREA OF BASE              =   12.960  SQ. M."}},
  };
  for (const GroupLayoutCase& c : cases) {
    SCOPED_TRACE(c.units);
    SetUp();
    E.UnitsCode.Assign(c.units);
    E.Switches.GroupSwitch = 1;
    E.Run.GroupLayoutCode = 0;
    // Each unit code gets a block whose figures are easy to check by hand.
    if (std::string(c.units) == "EN") {
      E.Problem.MinimumDiameter = 2.0f;
      E.Case.GroupPileTotal = 9;
      E.Run.GroupBlockLength = 10.0f;
      E.Run.GroupBlockWidth = 8.0f;
    } else {
      E.Problem.MinimumDiameter = 0.9f * 3.2808f;
      E.Case.GroupPileTotal = 4;
      E.Run.GroupBlockLength = 3.6f * 3.2808f;
      E.Run.GroupBlockWidth = 3.6f * 3.2808f;
    }
    E.Problem.MaximumDiameter = E.Problem.MinimumDiameter;
    ASSERT_EQ(Run(), StatusOk);
    ASSERT_EQ(gSeen.size(), 2u);

    // The group pass is case 2 and names itself PILE GROUP, with the trailing space, in place of
    // the variation lines.
    const Lines groupHeader = {"", "", "", "     - CASE ANALYZED      :     2", "       PILE GROUP "};
    const Lines report = Channel(OutputReport, "report.txt");
    const Lines groupPass = Concat({groupHeader, c.report});
    ASSERT_GE(report.size(), groupPass.size());
    // Compared from the end, because the single-pile case's lines come first in the report.
    EXPECT_EQ(Lines(report.end() - static_cast<long>(groupPass.size()), report.end()), groupPass);
    // The single-pile case's header line reads SINGLE PILE, padded to the variation lines' width.
    EXPECT_EQ(Lines(report.begin(), report.begin() + 5),
              Lines({"", "", "", "     - CASE ANALYZED      :     1", "       SINGLE PILE        "}));

    const Lines runtime = Channel(RuntimeFile, "runtime.txt");
    const Lines runtimePass = Concat({groupHeader, c.runtime});
    ASSERT_GE(runtime.size(), runtimePass.size());
    EXPECT_EQ(Lines(runtime.end() - static_cast<long>(runtimePass.size()), runtime.end()), runtimePass);

    // The console sees the ordinary header of both cases and nothing of the
    // group pass beyond it.
    const Lines console = ConsoleLines();
    // The console still counts the group pass as length variation 2, diameter 1.
    EXPECT_EQ(Lines(console.end() - 6, console.end()),
              Lines({"", "", "", "     - CASE ANALYZED      :     2", "       VARIATION LENGTH   :     2",
                     "       VARIATION DIAMETER :     1"}));
  }
}

// The final depth equals the initial depth, so one case runs.
TEST_F(CaseLoopTest, DowndragCaseHeaderAndDepthLine) {
  E.Switches.DowndragSwitch = 1;
  E.Switches.DowndragDepth = 10.0f;
  E.Run.FinalDowndragDepth = 10.0f;
  E.Run.DowndragIncrement = 3.0f;
  ASSERT_EQ(Run(), StatusOk);
  const Lines report = Channel(OutputReport, "report.txt");
  // A downdrag run's header names the depth variation in place of length and diameter.
  EXPECT_EQ(Lines(report.begin(), report.begin() + 5),
            Lines({"", "", "", "     - CASE ANALYZED      :     1", "       VARIATION DG. DEPTH:     1"}));
  // The downdrag depth line is the last line of the case in both files.
  EXPECT_EQ(report.back(), "      DOWNDRAG DEPTH            =   10.000  FT.");
  const Lines runtime = Channel(RuntimeFile, "runtime.txt");
  EXPECT_EQ(runtime.back(), "      DOWNDRAG DEPTH            =   10.000  FT.");
}

// deepestType goes into KSOIL of the deepest layer, layer 3.
struct RockNoteCase {
  const char* name;
  float deepestType;
  int32_t rockStepSeen;
  float strengthPsi;
  bool note;
};

// The note prints only when the deepest layer is clay shale, a rock step was seen and the last
// strength is below 1000 psi. At exactly 1000 psi it does not.
TEST_F(CaseLoopTest, ClosingRockNote) {
  const RockNoteCase cases[] = {
      {"clay shale below weak rock", SoilType::ClayShale, 1, 999.0f, true},
      {"strength of 1000 psi", SoilType::ClayShale, 1, 1000.0f, false},
      {"no rock step in the run", SoilType::ClayShale, 0, 0.0f, false},
      {"deepest layer sand", SoilType::Sand, 1, 500.0f, false},
  };
  // The note is the last eight lines of the report when it is printed.
  const Lines note = {"",
                      "",
                      "ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)",
                      "------------------------------------------------------------",
                      "IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS",
                      "CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS",
                      "GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY",
                      "IN END BEARING."};
  for (const RockNoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Three layers, strong rock at layer 2, so only layer 3's type varies from row to row.
    E.BoundaryCount = 3;
    E.Layer.KSOIL(2) = SoilType::StrongRock;
    E.Layer.KSOIL(3) = c.deepestType;
    E.Case.RockStepSeen = c.rockStepSeen;
    E.Case.LastRockStrengthPsi = c.strengthPsi;
    ASSERT_EQ(Run(), StatusOk);
    const Lines report = Channel(OutputReport, "report.txt");
    ASSERT_GE(report.size(), note.size());
    const Lines tail(report.end() - static_cast<long>(note.size()), report.end());
    // True when the note printed, false when the report ends otherwise.
    EXPECT_EQ(tail == note, c.note);
  }
}

}  // namespace
}  // namespace tarvik

// Echo of the shaft or CFA pile and the run's options, and the set-up of the
// computation (moduli, number of diameters, refused diameter ranges).
#include <gtest/gtest.h>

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

// Banner that closes the echo on both channels once set-up succeeds; the refusal test treats its
// absence as proof that the computation never started.
const Lines kComputationResults = {"", "", "", "", "     COMPUTATION RESULTS", "     -------------------"};
const Lines kShaftHeading = {"", "", "     INPUT DRILLED SHAFT INFORMATION", "     ------------------------------"};

// Fixture that drives WriteShaftEchoAndSetUp against the shared engine block E, capturing the
// console in memory and the report in a file in a temporary directory.
class ShaftEchoTest : public ::testing::Test {
 protected:
  // Resets the common block and the channels, so every field a test leaves unset reads as after
  // reset (for example the zero base ratio and bell angle echoed in the SI case); looped tests
  // call it again for each case.
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    // Only the first console stream is captured; the second is passed as null.
    SetConsoleStreams(&console_, nullptr);
    // The report goes to a real file, so its lines can be checked only after Report closes the
    // channel.
    OpenChannel(OutputReport, dir_.Path("report.txt"));
    E.UnitsCode.Assign("EN");
    // Pi and the two chart indices are fixed here for every test; LengthStepIndex 1 puts each run
    // at the first length step of its series.
    E.Run.Pi = 3.142f;
    E.Chart.LengthStepIndex = 1;
    E.Chart.DiameterIndex = 1;
  }
  void TearDown() override {
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
  }
  // Closes the report channel before reading so the whole echo is in the file; call it once per
  // run, after Run, since the channel stays closed until the next SetUp.
  Lines Report() {
    CloseChannel(OutputReport);
    return SplitLines(dir_.Read("report.txt"));
  }
  Lines ConsoleLines() const { return SplitLines(console_.str()); }
  // Status starts as StatusOk, so any other value returned was set by WriteShaftEchoAndSetUp.
  int32_t Run() {
    int32_t status = StatusOk;
    WriteShaftEchoAndSetUp(status);
    return status;
  }

  test::TempDir dir_;
  std::ostringstream console_;
};

// English units with no switches set: the shaft block is echoed the same on console and report,
// followed directly by the computation banner.
TEST_F(ShaftEchoTest, EnglishDrilledShaftWithoutOptionsEchoesTheShaftToConsoleAndReport) {
  E.Problem.MinimumDiameter = 3.0f;
  E.Problem.MaximumDiameter = 4.0f;
  E.Problem.BaseDiameterRatio = 2.0f;
  E.Problem.BellAngle = 30.0f;
  E.Geometry.IgnoredTopLength = 5.0f;
  E.Geometry.IgnoredBottomLength = 1.5f;
  E.Geometry.ConcreteModulus = 4000000.0f;
  ASSERT_EQ(Run(), StatusOk);

  const Lines expected =
      Concat({kShaftHeading,
              {"", "      MINIMUM SHAFT DIAMETER    =    3.000  FT.", "      MAXIMUM SHAFT DIAMETER    =    4.000  FT.",
               "      RATIO BASE/SHAFT DIAMETER =    2.000  FT.", "      ANGLE OF BELL             =   30.000  DEG.",
               "      IGNORED TOP PORTION       =    5.000  FT.", "      IGNORED BOTTOM PORTION    =    1.500  FT.",
               "      ELASTIC MODULUS, Ec       = 4.000E+06 LB/SQ IN", "", ""},
              kComputationResults});
  EXPECT_EQ(ConsoleLines(), expected);
  EXPECT_EQ(Report(), expected);
  // Ec in tsf for the analysis; the load-transfer analysis keeps it as read.
  EXPECT_FLOAT_EQ(E.Geometry.ConcreteModulus, 288000.0f);
  EXPECT_FLOAT_EQ(E.Transfer.TransferModulus, 4000000.0f);
  // Three diameters, 3.0, 3.5 and 4.0 ft, at the 0.5-ft step used when no chart increment applies;
  // with no length or downdrag series the series count equals the diameter count.
  EXPECT_EQ(E.Chart.DiameterCount, 3);
  EXPECT_EQ(E.Chart.SeriesCount, 3);
  // The series starts at CurrentLength, which is still zero after reset here; the SI and CFA cases
  // show it taking 50 and 60.
  EXPECT_FLOAT_EQ(E.Case.SeriesStartLength, 0.0f);
}

// Lengths are stored in feet and divided back to metres for printing, so 0.9 x 3.2808 ft echoes as
// 0.900 M.
TEST_F(ShaftEchoTest, SiDrilledShaftWithRectangularGroupPrintsMetresAndTheLayoutToTheReportOnly) {
  E.UnitsCode.Assign("SI");
  E.Switches.GroupSwitch = 1;
  E.Problem.MinimumDiameter = 0.9f * 3.2808f;  // 0.9 m as converted by the input stage
  E.Problem.MaximumDiameter = E.Problem.MinimumDiameter;
  E.Geometry.IgnoredTopLength = 1.0f * 3.2808f;
  E.Geometry.ConcreteModulus = 25000000.0f;  // kPa
  E.Run.GroupLayoutCode = 0;
  E.Run.GroupPileCount = 3;
  E.Run.GroupPileCountTransverse = 2;
  E.Run.GroupSpacing = 2.7f * 3.2808f;
  E.Run.GroupSpacingTransverse = 2.7f * 3.2808f;
  E.Run.GroupSpacingRatio = 3.0f;
  E.Run.GroupBlockLength = 6.3f * 3.2808f;
  E.Run.GroupBlockWidth = 3.6f * 3.2808f;
  E.Switches.CurrentLength = 50.0f;
  // GroupLayoutCode 0 selects the rectangular layout.
  ASSERT_EQ(Run(), StatusOk);

  const Lines shaft = {"",
                       "      MINIMUM SHAFT DIAMETER    =    0.900  M",
                       "      MAXIMUM SHAFT DIAMETER    =    0.900  M",
                       "      RATIO BASE/SHAFT DIAMETER =    0.000  M",
                       "      ANGLE OF BELL             =    0.000  DEG.",
                       "      IGNORED TOP PORTION       =    1.000  M",
                       "      IGNORED BOTTOM PORTION    =    0.000  M",
                       "      ELASTIC MODULUS, Ec       = 2.500E+07 KN/SQ M",
                       "",
                       ""};
  const Lines groupHeading = {"", "", "     PILE GROUP ANALYSIS FOR INITIAL DIAMETER",
                              "     ---------------------------------------"};
  const Lines layout = {"",
                        "      GROUP LAYOUT             = RECTANGULAR",
                        "      NUMBER PILES LONG., N1   =        3",
                        "      NUMBER PILES TRANS., N2  =        2",
                        "      SINGLE PILE DIAMETER     =    0.900  M",
                        "      PILE SPACING LONG., S1   =    2.700  M.",
                        "      PILE SPACING TRANS., S2  =    2.700  M.",
                        "      S/B RATIO                =    3.000",
                        "      EQUIV. LENGTH LONG., B1  =    6.300  M",
                        "      EQUIV. LENGTH TRANS., B2 =    3.600  M"};
  // The console gets only the group heading; the layout details below it go to the report alone.
  EXPECT_EQ(ConsoleLines(), Concat({kShaftHeading, shaft, groupHeading, kComputationResults}));
  EXPECT_EQ(Report(), Concat({kShaftHeading, shaft, groupHeading, layout, kComputationResults}));
  // Rectangular total is the product of the two counts: 3 x 2 = 6.
  EXPECT_EQ(E.Case.GroupPileTotal, 6);
  // The SI modulus in kPa is scaled by 0.0104425 to tsf, as the English psi value is scaled by
  // 0.072 (4,000,000 x 0.072 = 288,000).
  EXPECT_FLOAT_EQ(E.Geometry.ConcreteModulus, 25000000.0f * 0.0104425f);
  // Equal minimum and maximum give a single diameter.
  EXPECT_EQ(E.Chart.DiameterCount, 1);
  EXPECT_FLOAT_EQ(E.Case.SeriesStartLength, 50.0f);
}

// Auger-cast pile with length variation, design charts and downdrag all on, checking which block
// reaches which channel.
TEST_F(ShaftEchoTest, CfaPileSendsLengthAndChartBlocksToTheReportOnlyAndDowndragToBoth) {
  E.Switches.PileType = AugerCastPile;
  E.Switches.VaryLengthSwitch = 1;
  E.Switches.DesignChartSwitch = 1;
  E.Switches.DowndragSwitch = 1;
  E.Problem.MinimumDiameter = 2.0f;
  E.Problem.MaximumDiameter = 3.0f;
  E.Geometry.ConcreteModulus = 3600000.0f;
  E.Switches.CurrentLength = 60.0f;
  E.Run.MinimumLength = 40.0f;
  E.Run.LengthIncrement = 10.0f;
  E.Run.DiameterIncrement = 0.5f;
  E.Chart.DefinedSettlementCount = 2;
  E.Chart.DefinedSettlements(1) = 0.25f;
  E.Chart.DefinedSettlements(2) = 1.0f;
  E.Run.InitialDowndragDepth = 10.0f;
  E.Run.FinalDowndragDepth = 20.0f;
  E.Run.DowndragIncrement = 5.0f;
  ASSERT_EQ(Run(), StatusOk);

  // The CFA block has no base ratio or bell angle lines, unlike the drilled-shaft echo.
  const Lines pile = {"",
                      "      MINIMUM CFA PILE DIAMETER =    2.000  FT.",
                      "      MAXIMUM CFA PILE DIAMETER =    3.000  FT.",
                      "      IGNORED TOP PORTION       =    0.000  FT.",
                      "      IGNORED BOTTOM PORTION    =    0.000  FT.",
                      "      ELASTIC MODULUS, Ec       = 3.600E+06 LB/SQ IN",
                      "",
                      ""};
  const Lines vary = {"",
                      "",
                      "     VARY PILE LENGTH FOR INITIAL DIAMETER",
                      "     --------------------------------------",
                      "",
                      "      MAXIMUM PILE LENGTH       =   60.000  FT.",
                      "      MINIMUM PILE LENGTH       =   40.000  FT.",
                      "      PILE LENGTH INCREMENT     =   10.000  FT.",
                      "",
                      ""};
  // Settlements are printed with four decimals in the units they were given, inches here.
  const Lines chart = {"",
                       "",
                       "     COMPUTATION OF LRFD CHARTS",
                       "     --------------------------",
                       "",
                       "      MAXIMUM PILE LENGTH       =   60.000  FT.",
                       "      MINIMUM PILE LENGTH       =   40.000  FT.",
                       "      PILE LENGTH INCREMENT     =   10.000  FT.",
                       "      DIAMETER INCREMENT        =    0.500  FT.",
                       "",
                       "",
                       "",
                       "         POINT    SETTLEMENT VALUES, IN",
                       "           1        0.2500",
                       "           2        1.0000"};
  const Lines downdrag = {"",
                          "",
                          "     DOWN DRAG ANALYSIS FOR INITIAL DIAMETER",
                          "     ---------------------------------------",
                          "",
                          "      INITIAL DOWNDRAG DEPTH   =   10.000  FT.",
                          "      FINAL DOWNDRAG DEPTH     =   20.000  FT.",
                          "      DOWNDRAG DEPTH INCREMENT =    5.000  FT.",
                          "",
                          ""};
  const Lines pileHeading = {"", "", "     INPUT CFA PILE INFORMATION", "     ------------------------------"};
  // The console sees only the pile and downdrag blocks, under the drilled-shaft heading.
  EXPECT_EQ(ConsoleLines(), Concat({kShaftHeading, pile, downdrag, kComputationResults}));
  // The report holds every block in order: heading, pile, length variation, chart, downdrag,
  // banner.
  EXPECT_EQ(Report(), Concat({pileHeading, pile, vary, chart, downdrag, kComputationResults}));
  // With length variation on, the series starts at CurrentLength, the maximum length echoed as 60
  // ft.
  EXPECT_FLOAT_EQ(E.Case.SeriesStartLength, 60.0f);
}

// A lowercase units code still selects SI, and for a drilled shaft the chart block reaches the
// console too, labelled SHAFT rather than PILE.
TEST_F(ShaftEchoTest, DrilledShaftChartBlockInSiGoesToBothChannelsWithSettlementsAsStored) {
  E.UnitsCode.Assign("si");
  E.Switches.DesignChartSwitch = 1;
  E.Problem.MinimumDiameter = 3.0f * 3.2808f;
  E.Problem.MaximumDiameter = 3.0f * 3.2808f;
  E.Switches.CurrentLength = 20.0f * 3.2808f;
  E.Run.MinimumLength = 10.0f * 3.2808f;
  E.Run.LengthIncrement = 1.0f * 3.2808f;
  E.Run.DiameterIncrement = 0.15f * 3.2808f;
  E.Chart.DefinedSettlementCount = 1;
  E.Chart.DefinedSettlements(1) = 0.0254f;  // m, as in the file
  ASSERT_EQ(Run(), StatusOk);

  const Lines chart = {"",
                       "",
                       "     COMPUTATION OF LRFD CHARTS",
                       "     --------------------------",
                       "",
                       "      MAXIMUM SHAFT LENGTH      =   20.000  M",
                       "      MINIMUM SHAFT LENGTH      =   10.000  M",
                       "      SHAFT LENGTH INCREMENT    =    1.000  M",
                       "      DIAMETER INCREMENT        =    0.150  M",
                       "",
                       "",
                       "",
                       "         POINT    SETTLEMENT VALUES, M",
                       "           1        0.0254"};
  // Both channels are checked the same way, slicing out the chart block that follows the heading
  // and the ten-line shaft block.
  const Lines console = ConsoleLines();
  const Lines report = Report();
  for (const Lines* channel : {&console, &report}) {
    // The exact size proves nothing but heading, shaft block, chart block and banner was written.
    ASSERT_EQ(channel->size(), kShaftHeading.size() + 10 + chart.size() + kComputationResults.size());
    const Lines got(channel->begin() + static_cast<long>(kShaftHeading.size() + 10),
                    channel->begin() + static_cast<long>(kShaftHeading.size() + 10 + chart.size()));
    EXPECT_EQ(got, chart);
  }
}

// One group layout code with the report lines it should produce.
struct GroupLayoutCase {
  int32_t layout;
  Lines expected;  // report lines after the group heading
};

// Circular (code 1) and general (code 7) layouts print the pile count with three decimals rather
// than as an integer.
TEST_F(ShaftEchoTest, CircularAndGeneralGroupLayoutsPrintTheTotalAsANumber) {
  const GroupLayoutCase cases[] = {
      {1,
       {"", "      GROUP LAYOUT             = CIRCULAR", "      NUMBER TOTAL PILES       =   12.000",
        "     SINGLE PILE DIAMETER     =    2.500  FT.", "      RADIUS TO PILE CENTER    =    6.000  FT.",
        "      S/B RATIO                =    2.500", "      EQUIV. DIAM. PILE GROUP  =   14.500  FT."}},
      {7,
       {"", "      GROUP LAYOUT             = GENERAL", "      NUMBER TOTAL PILES       =   12.000",
        "     SINGLE PILE DIAMETER     =    2.500  FT.", "      MINIMUM PILE SPACING, S  =    6.250  FT.",
        "      S/B RATIO                =    2.500"}},
  };
  for (const GroupLayoutCase& c : cases) {
    SCOPED_TRACE(c.layout);
    // Re-running SetUp gives each case a reset block and a freshly opened report file.
    SetUp();
    E.Switches.GroupSwitch = 1;
    E.Problem.MinimumDiameter = 2.5f;
    E.Problem.MaximumDiameter = 2.5f;
    E.Run.GroupLayoutCode = c.layout;
    E.Run.GroupPileCount = 12;
    E.Run.GroupSpacing = 6.0f;
    E.Run.GroupBlockLength = 14.5f;
    E.Run.GroupMinimumSpacing = 6.25f;
    E.Run.GroupSpacingRatio = 2.5f;
    ASSERT_EQ(Run(), StatusOk);
    const Lines report = Report();
    // The layout starts after the heading, the ten shaft lines and the four-line group heading.
    const std::size_t start = kShaftHeading.size() + 10 + 4;
    ASSERT_GE(report.size(), start + c.expected.size());
    EXPECT_EQ(
        Lines(report.begin() + static_cast<long>(start), report.begin() + static_cast<long>(start + c.expected.size())),
        c.expected);
    // For these layouts the total is GroupPileCount itself, 12, with no transverse count involved.
    EXPECT_EQ(E.Case.GroupPileTotal, 12);
  }
}

// Pile type 2 is neither drilled shaft nor CFA: the set-up runs, but no input block is echoed even
// with length variation switched on.
TEST_F(ShaftEchoTest, OtherPileTypeWritesOnlyTheConsoleHeadingBeforeTheComputation) {
  E.Switches.PileType = 2;
  E.Switches.VaryLengthSwitch = 1;
  E.Problem.MinimumDiameter = 3.0f;
  E.Problem.MaximumDiameter = 3.0f;
  ASSERT_EQ(Run(), StatusOk);
  EXPECT_EQ(ConsoleLines(), Concat({kShaftHeading, kComputationResults}));
  // The report gets no heading at all, only the computation banner.
  EXPECT_EQ(Report(), kComputationResults);
}

// Rock moduli are converted like the concrete modulus, but only for the layers the profile holds.
TEST_F(ShaftEchoTest, RockModuliOfTheProfileBecomeTsf) {
  // Three boundaries bound layers 2 and 3, so elements 2 and 3 are converted and 1 and 4 are left
  // alone.
  E.BoundaryCount = 3;
  for (int i = 1; i <= 4; ++i) {
    E.Layer.RockModulusTop(i) = 1000.0f;
    E.Layer.RockModulusBottom(i) = 2000.0f;
  }
  E.Problem.MinimumDiameter = 3.0f;
  E.Problem.MaximumDiameter = 3.0f;
  ASSERT_EQ(Run(), StatusOk);
  EXPECT_FLOAT_EQ(E.Layer.RockModulusTop(1), 1000.0f);  // element 1 is no layer
  // 1000 x 0.072 = 72 tsf.
  EXPECT_FLOAT_EQ(E.Layer.RockModulusTop(2), 72.0f);
  // 2000 x 0.072 = 144 tsf.
  EXPECT_FLOAT_EQ(E.Layer.RockModulusBottom(3), 144.0f);
  EXPECT_FLOAT_EQ(E.Layer.RockModulusTop(4), 1000.0f);  // beyond the profile
}

// Diameter range, chart switch and chart increment, with the diameter count the set-up must store.
struct DiameterCountCase {
  const char* name;
  float minimum, maximum;
  int32_t chart;
  float increment;
  int32_t expected;
};

// Counts follow the diameter loop: start at the minimum and add the step while within 0.02 ft of
// the maximum; 2.0 to 4.0 by 0.3 runs 2.0 through 3.8, seven diameters, since 4.1 is beyond 4.02.
TEST_F(ShaftEchoTest, NumberOfDiametersIsTheNumberTheLoopRuns) {
  const DiameterCountCase cases[] = {
      {"2 to 4 ft every 0.5 ft", 2.0f, 4.0f, 0, 0.0f, 5},
      {"charts by 0.5 ft", 2.0f, 4.0f, 1, 0.5f, 5},
      {"charts by 0.3 ft", 2.0f, 4.0f, 1, 0.3f, 7},
      {"one diameter", 3.0f, 3.0f, 0, 0.0f, 1},
      // The loop admits a diameter up to 0.02 ft beyond the maximum: 3.0,
      // 3.5, 4.0 and 4.5 ft are run, where the whole part of 2 x 1.49 + 1
      // would have counted 3.
      {"3.0 to 4.49 ft", 3.0f, 4.49f, 0, 0.0f, 4},
      {"charts 3.0 to 4.49 ft", 3.0f, 4.49f, 1, 0.5f, 4},
      {"just beyond the tolerance", 3.0f, 3.48f, 0, 0.0f, 1},
      {"20 chart diameters", 2.0f, 11.51f, 2, 0.5f, 20},
  };
  // The last case reaches exactly the 20-diameter chart limit: 2.0 + 19 x 0.5 = 11.5 lies within
  // 11.51, and 12.0 does not; chart switch 2 uses the chart increment as well.
  for (const DiameterCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    E.Problem.MinimumDiameter = c.minimum;
    E.Problem.MaximumDiameter = c.maximum;
    E.Switches.DesignChartSwitch = c.chart;
    E.Run.DiameterIncrement = c.increment;
    ASSERT_EQ(Run(), StatusOk);
    // The series count is checked with the diameter count because no other series is active in
    // these cases.
    EXPECT_EQ(E.Chart.DiameterCount, c.expected);
    EXPECT_EQ(E.Chart.SeriesCount, c.expected);
  }
}

// A range the set-up must refuse, with one line its message must contain.
struct RefusalCase {
  const char* name;
  float minimum, maximum;
  int32_t chart;
  float increment;
  const char* message;  // a line of the message
};

// 2 to 12 ft by 0.5 gives 21 chart diameters, over 20; 1 to 501 ft by the default 0.5 gives 1001,
// over the 1000-per-step limit; a negative or float-lost step would never reach the maximum.
TEST_F(ShaftEchoTest, DiameterRangeTheLoopCannotRunIsRefusedNamingTheLimit) {
  const RefusalCase cases[] = {
      // The messages name the record that sets the step, the range and the
      // limit, as the input reader's refusals do.
      {"21 chart diameters", 2.0f, 12.0f, 1, 0.5f,
       "     INPUT REFUSED: RECORD 7B: DIAMETER INCREMENT = 0.5 FT GIVES MORE THAN 20 DIAMETERS FROM 2 FT TO 12 FT, "
       "BEYOND THE LIMIT OF 20 DIAMETERS OF THE LRFD DESIGN CHARTS"},
      {"1001 diameters", 1.0f, 501.0f, 0, 0.0f,
       "     INPUT REFUSED: RECORD 4: MAXIMUM SHAFT DIAMETER = 501 FT GIVES MORE THAN 1000 DIAMETERS FROM 1 FT BY "
       "0.5 FT, BEYOND THE LIMIT OF 1000 DIAMETERS PER LENGTH STEP"},
      {"negative chart increment", 2.0f, 3.0f, 1, -0.5f,
       "     INPUT REFUSED: RECORD 7B: DIAMETER INCREMENT = -0.5 FT DOES NOT INCREASE THE SHAFT DIAMETER FROM 2 FT TO "
       "3 FT: THE SERIES OF DIAMETERS WOULD NOT END"},
      // 0.5 ft added to 2^25 ft leaves the float where it is.
      {"increment lost in float", 33554432.0f, 33554440.0f, 0, 0.0f,
       "     INPUT REFUSED: RECORD 4: MINIMUM SHAFT DIAMETER = 3.35544e+07 FT DOES NOT INCREASE BY A STEP OF 0.5 FT "
       "(UP TO 3.35544e+07 FT): THE SERIES OF DIAMETERS WOULD NOT END"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    E.Problem.MinimumDiameter = c.minimum;
    E.Problem.MaximumDiameter = c.maximum;
    E.Switches.DesignChartSwitch = c.chart;
    E.Run.DiameterIncrement = c.increment;
    E.Geometry.ConcreteModulus = 4000000.0f;
    // A refusal is reported through the status, not by stopping the test.
    EXPECT_EQ(Run(), StatusInputRefused);
    const Lines console = ConsoleLines();
    const Lines report = Report();
    for (const Lines* channel : {&console, &report}) {
      // The refusal message reaches both the console and the report.
      EXPECT_NE(std::find(channel->begin(), channel->end(), c.message), channel->end());
      // No computation banner follows a refusal.
      EXPECT_EQ(std::find(channel->begin(), channel->end(), "     COMPUTATION RESULTS"), channel->end());
    }
    // The modulus stays in psi as read, unconverted after the refusal.
    EXPECT_FLOAT_EQ(E.Geometry.ConcreteModulus, 4000000.0f);
  }
}

// CountPlotSeriesSteps counts the steps from the current series position to its end, without
// writing to any channel.
TEST(CaseSeriesCount, PlotStepCountIsTheStepsLeftInTheSeries) {
  ResetEngineCommon();
  E.UnitsCode.Assign("EN");
  E.Chart.DiameterCount = 3;
  E.Chart.LengthStepIndex = 1;
  EXPECT_EQ(CountPlotSeriesSteps(), 3);  // diameters only

  E.Switches.VaryLengthSwitch = 1;
  E.Run.MinimumLength = 40.0f;
  E.Run.LengthIncrement = 10.0f;
  E.Switches.CurrentLength = 60.0f;
  EXPECT_EQ(CountPlotSeriesSteps(), 3);  // 60, 50, 40
  E.Switches.CurrentLength = 50.0f;
  E.Chart.LengthStepIndex = 2;
  // From step 2 at 50 ft down to 40 ft leaves two steps, 50 and 40.
  EXPECT_EQ(CountPlotSeriesSteps(), 2);
  E.Run.MinimumLength = 40.03f;  // 40 lies beyond the 0.02-ft tolerance
  // Only 50 ft remains, since 40 ft falls below 40.03 minus the 0.02-ft tolerance.
  EXPECT_EQ(CountPlotSeriesSteps(), 1);
  // Never more than the 100-step limit leaves.
  E.Run.MinimumLength = 0.0f;
  E.Run.LengthIncrement = 0.1f;
  E.Chart.LengthStepIndex = 95;
  // 50 ft down to 0 by 0.1 would be 501 steps, but at step 95 of 100 only 6 steps remain, 95
  // through 100.
  EXPECT_EQ(CountPlotSeriesSteps(), 6);

  // With length variation off, the downdrag series counts from DowndragDepth to FinalDowndragDepth
  // by DowndragIncrement.
  E.Switches.VaryLengthSwitch = 0;
  E.Switches.DowndragSwitch = 1;
  E.Chart.LengthStepIndex = 1;
  E.Switches.DowndragDepth = 10.0f;
  E.Run.FinalDowndragDepth = 20.0f;
  E.Run.DowndragIncrement = 5.0f;
  EXPECT_EQ(CountPlotSeriesSteps(), 3);  // 10, 15, 20
}

}  // namespace
}  // namespace tarvik

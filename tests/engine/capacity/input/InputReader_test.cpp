// The input data file: records, defaults, free-form rules, echo lines and the
// refusal of inputs the engine cannot carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/InputFiles.h"

namespace tarvik {
namespace {

using testing::InputReaderTest;

// The control record with some of its 16 items replaced (1-based positions).
std::string Control(std::initializer_list<std::pair<int, const char*>> items) {
  // The sixteen default items of record 3: design control 1 (total load given), load direction 1,
  // uplift reduction factor 0.7, print interval 1, large-base switch 1, then zeros. The zeros
  // include the LRFD switch (item 6), length range (7), design chart (8), additional t-z (11),
  // pile type (12), downdrag (14) and group (15).
  std::vector<std::string> v = {"1", "1", "0.7", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  // Positions are 1-based, so {{8, "1"}} replaces the eighth item, the design-chart switch. A
  // later pair for the same position overwrites an earlier one.
  for (const auto& [position, value] : items) v[static_cast<std::size_t>(position - 1)] = value;
  std::string text;
  // Joined with single spaces and no leading space, e.g. Control({{1, "2"}}) gives "2 1 0.7 1 1 0
  // ..." with sixteen items.
  for (const std::string& s : v) text += (text.empty() ? "" : " ") + s;
  return text;
}

// One sand layer 50 ft deep: record L1 (type 1, bottom 50); top and bottom records of nine values
// (unit weights 120 and 125, friction angles 34 and 36, blow counts 20 and 30, limits 0, LRFD
// factors 1); method code 2; and its two method values.
const std::vector<std::string> kSandLayer = {"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};

// An input file assembled from its records; every part has a plain default.
struct InputFile {
  // The title and units code occupy the file's first two lines; units "1" is English.
  std::string title = "TEST SHAFT";
  std::string units = "1";
  // Record 3 with every default item.
  std::string control = Control({});
  // Record 4: minimum and maximum diameter 3 ft, base ratio 0, bell angle 0, ignored top 5 ft,
  // ignored bottom 0, concrete modulus 3,600,000 psi.
  std::string geometry = "3 3 0 0 5 0 3600000";
  std::vector<std::string> group;  // record 5
  // Record 6: one layer, water table 10 ft, 200 tons as load in load mode or as proposed depth in
  // depth mode, and side and base factors of safety 2 and 3.
  std::string profile = "1 10 200 2 3";
  std::vector<std::string> ranges;  // records 7a, 7b with settlements, 7c
  std::vector<std::string> layers = kSandLayer;
  std::vector<std::string> tail;  // record 8

  // Orders the records as the reader takes them: the group record comes before record 6 and the
  // range records after it, then the layers and record 8. Empty parts add no lines.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = {title, units, control, geometry};
    lines.insert(lines.end(), group.begin(), group.end());
    lines.push_back(profile);
    lines.insert(lines.end(), ranges.begin(), ranges.end());
    lines.insert(lines.end(), layers.begin(), layers.end());
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  }
};

// The minimal English file for one 3 ft shaft in one sand layer under 200 tons.
const std::vector<std::string> kSampleFile = {"SAMPLE SHAFT IN SAND",
                                              "1",
                                              "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0",
                                              "3 3 0 0 5 0 3600000",
                                              "1 10 200 2 3",
                                              "1 50",
                                              "0 120 34 0 20 0 0 1 1",
                                              "0 125 36 0 30 0 0 1 1",
                                              "2",
                                              "0 0"};

// Resizes to exactly width: longer text is cut and shorter text is padded with spaces on the
// right.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// --- The minimal file: stored values and every echo line -----------------------

TEST_F(InputReaderTest, MinimalSandFileStoresEveryValue) {
  // ASSERT so that a refused read stops the test before it checks fields that were never set.
  ASSERT_EQ(ReadInput(kSampleFile), StatusOk);

  // The title is stored padded to 72 characters.
  EXPECT_EQ(E.Title.Full(), Padded("SAMPLE SHAFT IN SAND", 72));
  EXPECT_EQ(E.Transfer.UnitSystem, 1);
  // Units code 1 is stored as the text "EN".
  EXPECT_EQ(E.UnitsCode.Full(), "EN");
  EXPECT_EQ(E.Problem.DesignControl, 1);
  EXPECT_EQ(E.Problem.LoadDirection, 1);
  EXPECT_FLOAT_EQ(E.Problem.UpliftReductionFactor, 0.7f);
  EXPECT_FLOAT_EQ(E.Run.PrintInterval, 1.0f);
  EXPECT_EQ(E.Switches.LargeBaseSwitch, 1);
  EXPECT_EQ(E.Run.LrfdSwitch, 0);
  // Pile-type item 0 is stored as BoredPile.
  EXPECT_EQ(E.Switches.PileType, BoredPile);

  EXPECT_FLOAT_EQ(E.Problem.MinimumDiameter, 3.0f);
  EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, 3.0f);
  EXPECT_FLOAT_EQ(E.Problem.BaseDiameterRatio, 0.0f);
  EXPECT_FLOAT_EQ(E.Geometry.IgnoredTopLength, 5.0f);
  EXPECT_FLOAT_EQ(E.Geometry.IgnoredBottomLength, 0.0f);
  EXPECT_FLOAT_EQ(E.Geometry.ConcreteModulus, 3600000.0f);

  // One layer gives a boundary count of 2 because the first layer sits at index 2 of the layer
  // arrays, as every (2) below shows.
  EXPECT_EQ(E.LayerCount, 1);
  EXPECT_EQ(E.RockLayerCount, 1);
  EXPECT_EQ(E.Transfer.LayerCount, 1);
  EXPECT_EQ(E.BoundaryCount, 2);
  // The last four values of record 6 land in the water-table depth, the total load and the side
  // and base factors of safety.
  EXPECT_FLOAT_EQ(E.Problem.WaterTableDepth, 10.0f);
  EXPECT_FLOAT_EQ(E.Problem.TotalLoadOrDepth, 200.0f);
  EXPECT_FLOAT_EQ(E.Problem.SideSafetyFactor, 2.0f);
  EXPECT_FLOAT_EQ(E.Problem.BaseSafetyFactor, 3.0f);
  // In load mode the current length starts at 0; the SI depth-mode test below sees it set to the
  // proposed depth.
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 0.0f);

  const LayerTable& L = E.Layer;
  // KSOIL holds the type code as a float: 1 for sand.
  EXPECT_FLOAT_EQ(L.KSOIL(2), 1.0f);
  EXPECT_FLOAT_EQ(L.XTOP(2), 0.0f);
  EXPECT_FLOAT_EQ(L.XBOT(2), 50.0f);
  EXPECT_FLOAT_EQ(L.BottomDepthCopy(2), 50.0f);
  EXPECT_FLOAT_EQ(L.UnitWeightTop(2), 120.0f);
  EXPECT_FLOAT_EQ(L.UnitWeightBottom(2), 125.0f);
  // The design friction angles are the angles read from the records: 34 at the top and 36 at the
  // bottom.
  EXPECT_FLOAT_EQ(L.FrictionAngleTop(2), 34.0f);
  EXPECT_FLOAT_EQ(L.DesignFrictionAngleBottom(2), 36.0f);
  EXPECT_FLOAT_EQ(L.BlowCountTop(2), 20.0f);
  EXPECT_FLOAT_EQ(L.BlowCountBottom(2), 30.0f);
  // A limit of 0 in the file means no limit: it is stored as 1e10 with that end's no-limit flag
  // set, and the tip limits of 0 become 1e10 too.
  EXPECT_FLOAT_EQ(L.MaxLoadTransferTop(2), 1e10f);
  EXPECT_FLOAT_EQ(L.MaxLoadTransferBottom(2), 1e10f);
  EXPECT_EQ(L.NoLimitTop(2), 1);
  EXPECT_EQ(L.NoLimitBottom(2), 1);
  EXPECT_FLOAT_EQ(L.MaxTipResistanceTop(2), 1e10f);
  EXPECT_FLOAT_EQ(L.MaxTipResistanceBottom(2), 1e10f);
  // Method code 2 from the method record; its values 0 and 0 go to the side coefficients.
  EXPECT_FLOAT_EQ(L.SandMethod(2), 2.0f);
  EXPECT_FLOAT_EQ(L.SideCoefficientTop(2), 0.0f);
  // One transfer step per layer, spanning its top and bottom, with the layer's type code at each
  // end.
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(2), 0.0f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(2), 50.0f);
  EXPECT_EQ(E.Transfer.FirstStepTypeCode(2), 1);
  EXPECT_EQ(E.Transfer.LastStepTypeCode(2), 1);
  // The reader leaves the layer index one past the last boundary.
  EXPECT_EQ(E.Step.CurrentLayer, 3);
}

TEST_F(InputReaderTest, MinimalSandFileWritesTheEchoLinesToEachChannel) {
  ASSERT_EQ(ReadInput(kSampleFile), StatusOk);

  // The title line is indented five spaces and carries the full 72-character padded title.
  const std::string title = "     " + Padded("SAMPLE SHAFT IN SAND", 72);
  // This note goes to the curves report and the load-distribution file only.
  const std::vector<std::string> note = {
      "", "", "     NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.", "", ""};
  // Each scalar comes after two blank lines and is underlined by dashes as long as its label with
  // "=", 12 for "TOTAL LOAD =". The load takes ten columns with one decimal ("     200.0") and the
  // layer count five.
  const std::vector<std::string> scalars = {
      "", "", "     TOTAL LOAD =     200.0 TONS",       "     ------------",
      "", "", "     NUMBER OF LAYERS =    1",           "     ------------------",
      "", "", "     WATER TABLE DEPTH =      10.0 FT.", "     -------------------",
      "", ""};

  std::vector<std::string> report = {title};
  report.insert(report.end(), scalars.begin(), scalars.end());
  // The report and the console receive the same lines.
  EXPECT_EQ(Lines(OutputReport), report);
  EXPECT_EQ(Lines(Console), report);

  std::vector<std::string> curves = {"", title};
  curves.insert(curves.end(), note.begin(), note.end());
  // The curves report starts with a blank line before the title.
  EXPECT_EQ(Lines(CurvesReport), curves);
  EXPECT_EQ(Lines(LoadDistributionFile), note);
  // Nothing calls for a warning or a note, so the runtime file stays empty.
  EXPECT_TRUE(Lines(RuntimeFile).empty());
}

TEST_F(InputReaderTest, SiUpliftAndProposedDepthEchoes) {
  InputFile file;
  file.units = "2";
  // Design control 2 (proposed depth given), load direction 2 (uplift) and an uplift reduction
  // factor of 0.65.
  file.control = Control({{1, "2"}, {2, "2"}, {3, "0.65"}});
  // SI geometry: 0.9 m shafts, a 1.5 m ignored top and the concrete modulus in kN/sq m.
  file.geometry = "0.9 0.9 0 0 1.5 0 27800000";
  // In depth mode the third value, 12, is the proposed depth in metres; the water table lies at 3
  // m.
  file.profile = "1 3 12 2 3";
  file.layers = {"1 15", "0 19 34 0 20 0 0 1 1", "0 20 36 0 30 0 0 1 1", "2", "0 0"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);

  const std::vector<std::string> depth = {"", "", "     PROPOSED DEPTH =      12.0 M", "     ----------------"};
  // The uplift factor prints with three decimals and goes to the report only, never to the
  // console.
  const std::vector<std::string> uplift = {"     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.650",
                                           "     ----------------------------------------------"};
  const std::vector<std::string> water = {"     WATER TABLE DEPTH =       3.0 M", "     -------------------"};
  std::vector<std::string> report = Lines(OutputReport);
  std::vector<std::string> console = Lines(Console);
  // True when block occurs as a contiguous run of lines anywhere in lines.
  auto contains = [](const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
  };
  EXPECT_TRUE(contains(report, depth));
  EXPECT_TRUE(contains(console, depth));
  EXPECT_TRUE(contains(report, uplift));
  EXPECT_FALSE(contains(console, {uplift[0]}));
  EXPECT_TRUE(contains(report, water));
  EXPECT_TRUE(contains(console, water));
  // In depth mode the current length starts at the proposed depth.
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 12.0f);

  // Load mode in SI prints kN.
  TearDown();
  SetUp();
  // Back to load mode with the SI file, so the third value, 2000, is a load and prints in KN.
  file.control = Control({});
  file.profile = "1 3 2000 2 3";
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_TRUE(contains(Lines(OutputReport), {"", "", "     TOTAL LOAD =    2000.0 KN", "     ------------"}));
}

TEST_F(InputReaderTest, OnlyUnitSystemTwoIsSi) {
  // Units codes 0, 1 and 3 all give an English run; only 2 gives SI.
  for (const char* units : {"0", "1", "3", "2"}) {
    SCOPED_TRACE(units);
    // TearDown first closes the fixture already set up for the test, so each code is read from a
    // clean state.
    TearDown();
    SetUp();
    InputFile file;
    file.units = units;
    ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
    EXPECT_EQ(E.UnitsCode.Full(), std::string(units) == "2" ? "SI" : "EN");
    EXPECT_EQ(IsSiRun(), std::string(units) == "2");
  }
}

// --- Every layer type -----------------------------------------------------------

struct FieldCheck {
  // The member expression as text, shown when a check fails.
  const char* field;
  // Reads the member after the file has been read.
  float (*value)();
  float expected;
};
// Expands to two initializers: the expression's text, and a captureless lambda that reads that
// member of E.Layer as float and so converts to FieldCheck's function pointer.
#define FIELD(expr) #expr, []() -> float { return static_cast<float>(E.Layer.expr); }

struct LayerCase {
  const char* name;
  std::vector<std::string> records;  // L1 and the records of the type
  // The type code expected at both ends of the layer's transfer step. For a user-defined layer it
  // is the bottom record's model, 1 or 2, not 12.
  int typeCode;
  std::vector<FieldCheck> checks;
};

const std::vector<LayerCase>& LayerCases() {
  // Built once, on the first call. The top records hold numbers from 11 and the bottom records
  // from 21, so each check shows which item landed in which array; fractions mark the method
  // values and LRFD factors.
  static const std::vector<LayerCase> cases = {
      {"sand, beta method",
       {"1 40", "11 12 13 14 15 16 17 18 19", "21 22 23 24 25 26 27 28 29", "2", "0.31 0.32"},
       1,
       {{FIELD(NcTop(2)), 11},
        {FIELD(UnitWeightTop(2)), 12},
        {FIELD(FrictionAngleTop(2)), 13},
        {FIELD(UndrainedStrengthTop(2)), 14},
        {FIELD(BlowCountTop(2)), 15},
        {FIELD(MaxLoadTransferTop(2)), 16},
        {FIELD(MaxTipResistanceTop(2)), 17},
        {FIELD(NcBottom(2)), 21},
        {FIELD(UnitWeightBottom(2)), 22},
        {FIELD(FrictionAngleBottom(2)), 23},
        {FIELD(UndrainedStrengthBottom(2)), 24},
        {FIELD(BlowCountBottom(2)), 25},
        {FIELD(MaxLoadTransferBottom(2)), 26},
        {FIELD(MaxTipResistanceBottom(2)), 27},
        {FIELD(LrfdSideFactor(2)), 28},
        {FIELD(LrfdTipFactor(2)), 29},
        {FIELD(DesignFrictionAngleTop(2)), 13},
        {FIELD(DesignFrictionAngleBottom(2)), 23},
        {FIELD(SandMethod(2)), 2},
        {FIELD(MethodValueTop(2)), 0.31f},
        {FIELD(MethodValueBottom(2)), 0.32f},
        {FIELD(SideCoefficientTop(2)), 0.31f},
        {FIELD(SideCoefficientBottom(2)), 0.32f},
        {FIELD(NoLimitTop(2)), 0},
        {FIELD(NoLimitBottom(2)), 0}}},
      {"sand, Ko method",
       {"1 40", "11 12 13 14 15 16 17 18 19", "21 22 23 24 25 26 27 28 29", "1", "0.41 0.42"},
       1,
       {{FIELD(SandMethod(2)), 1},
        {FIELD(MethodValueTop(2)), 0.41f},
        {FIELD(MethodValueBottom(2)), 0.42f},
        {FIELD(SideCoefficientTop(2)), 0},
        {FIELD(SideCoefficientBottom(2)), 0},
        {FIELD(OcrTop(2)), 0}}},
      {"sand, GEC10 method",
       {"1 40", "11 12 13 14 15 16 17 18 19", "21 22 23 24 25 26 27 28 29", "3", "0.6 2.5 1.1 0.7 3.5 1.2"},
       1,
       {{FIELD(SandMethod(2)), 3},
        {FIELD(MethodValueTop(2)), 0.6f},
        {FIELD(OcrTop(2)), 2.5f},
        {FIELD(KOverKoTop(2)), 1.1f},
        {FIELD(MethodValueBottom(2)), 0.7f},
        {FIELD(OcrBottom(2)), 3.5f},
        {FIELD(KOverKoBottom(2)), 1.2f},
        {FIELD(PreconsolidationExponentTop(2)), 0.6f},
        {FIELD(PreconsolidationExponentBottom(2)), 0.7f},
        {FIELD(SideCoefficientTop(2)), 0}}},
      {"clay, FHWA 1999",
       {"2 40", "11 12 13 14 15 16 17 18 19 20", "21 22 23 24 25 26 27 28 29 30", "1", "0.51 0.52"},
       2,
       {{FIELD(NcTop(2)), 11},
        {FIELD(UnitWeightTop(2)), 12},
        {FIELD(FrictionAngleTop(2)), 13},
        {FIELD(UndrainedStrengthTop(2)), 14},
        {FIELD(BlowCountTop(2)), 15},
        {FIELD(TestTypeTop(2)), 16},
        {FIELD(MaxLoadTransferTop(2)), 17},
        {FIELD(MaxTipResistanceTop(2)), 18},
        {FIELD(NcBottom(2)), 21},
        {FIELD(UnitWeightBottom(2)), 22},
        {FIELD(FrictionAngleBottom(2)), 23},
        {FIELD(UndrainedStrengthBottom(2)), 24},
        {FIELD(BlowCountBottom(2)), 25},
        {FIELD(TestTypeBottom(2)), 26},
        {FIELD(MaxLoadTransferBottom(2)), 27},
        {FIELD(MaxTipResistanceBottom(2)), 28},
        {FIELD(LrfdSideFactor(2)), 29},
        {FIELD(LrfdTipFactor(2)), 30},
        {FIELD(ClayMethod(2)), 1},
        {FIELD(MethodValueTop(2)), 0.51f},
        {FIELD(MethodValueBottom(2)), 0.52f},
        {FIELD(SideCoefficientTop(2)), 0.51f},
        {FIELD(SideCoefficientBottom(2)), 0.52f},
        {FIELD(NcShownTop(2)), 11},
        {FIELD(NcShownBottom(2)), 21},
        {FIELD(DesignFrictionAngleTop(2)), 0}}},
      {"clay, GEC10 zeroes alpha",
       {"2 40", "11 12 13 14 15 3 17 18 19 20", "21 22 23 24 25 2 27 28 29 30", "2", "0.5 0.6"},
       2,
       {{FIELD(ClayMethod(2)), 2},
        {FIELD(TestTypeTop(2)), 3},
        {FIELD(TestTypeBottom(2)), 2},
        {FIELD(MethodValueTop(2)), 0},
        {FIELD(MethodValueBottom(2)), 0},
        {FIELD(SideCoefficientTop(2)), 0},
        {FIELD(SideCoefficientBottom(2)), 0}}},
      {"clay shale",
       {"3 40", "11 12 13 14 15 16 17 18 19", "21 22 23 24 25 26 27 28 29", "0.61 0.62"},
       3,
       {{FIELD(NcTop(2)), 11},
        {FIELD(UnitWeightTop(2)), 12},
        {FIELD(FrictionAngleTop(2)), 13},
        {FIELD(UndrainedStrengthTop(2)), 14},
        {FIELD(BlowCountTop(2)), 15},
        {FIELD(MaxLoadTransferTop(2)), 16},
        {FIELD(MaxTipResistanceTop(2)), 17},
        {FIELD(NcBottom(2)), 21},
        {FIELD(MaxTipResistanceBottom(2)), 27},
        {FIELD(LrfdSideFactor(2)), 28},
        {FIELD(LrfdTipFactor(2)), 29},
        {FIELD(MethodValueTop(2)), 0.61f},
        {FIELD(MethodValueBottom(2)), 0.62f},
        {FIELD(SideCoefficientTop(2)), 0.61f},
        {FIELD(SideCoefficientBottom(2)), 0.62f},
        {FIELD(NcShownTop(2)), 11},
        {FIELD(NcShownBottom(2)), 21}}},
      {"strong rock",
       {"4 40", "11 12 13 14 15 16 17 18 19 20 0.61 0.62", "21 22 23 24 25 26 27 28 29 30 0.71 0.72"},
       4,
       {{FIELD(RockStrengthTop(2)), 11},
        {FIELD(ConcreteStrengthTop(2)), 12},
        {FIELD(DiscontinuitySpacingTop(2)), 13},
        {FIELD(DiscontinuityThicknessTop(2)), 14},
        {FIELD(SocketDiameterTop(2)), 15},
        {FIELD(RockModulusTop(2)), 16},
        {FIELD(RqdTop(2)), 17},
        {FIELD(UnitWeightTop(2)), 18},
        {FIELD(MaxLoadTransferTop(2)), 19},
        {FIELD(MaxTipResistanceTop(2)), 20},
        {FIELD(RockStrengthBottom(2)), 21},
        {FIELD(ConcreteStrengthBottom(2)), 22},
        {FIELD(DiscontinuitySpacingBottom(2)), 23},
        {FIELD(DiscontinuityThicknessBottom(2)), 24},
        {FIELD(SocketDiameterBottom(2)), 25},
        {FIELD(RockModulusBottom(2)), 26},
        {FIELD(RqdBottom(2)), 27},
        {FIELD(UnitWeightBottom(2)), 28},
        {FIELD(MaxLoadTransferBottom(2)), 29},
        {FIELD(MaxTipResistanceBottom(2)), 30},
        {FIELD(LrfdSideFactor(2)), 0.71f},
        {FIELD(LrfdTipFactor(2)), 0.72f}}},
      {"strong rock, side and base",
       {"7 40", "11 12 13 14 15 16 17 18 19 20 0.61 0.62", "21 22 23 24 25 26 27 28 29 30 0.71 0.72"},
       7,
       {{FIELD(RockStrengthTop(2)), 11},
        {FIELD(DiscontinuitySpacingBottom(2)), 23},
        {FIELD(MaxTipResistanceBottom(2)), 30},
        {FIELD(LrfdTipFactor(2)), 0.72f}}},
      {"weak rock",
       {"6 40", "11 3 13 14 15 16 17 18 19 20 0.61 0.62", "21 4 23 24 25 26 27 28 29 30 0.71 0.72"},
       6,
       {{FIELD(RockStrengthTop(2)), 11},
        {FIELD(WeakRockCodeTop(2)), 3},
        {FIELD(SlumpTop(2)), 13},
        {FIELD(InterfaceFrictionAngleTop(2)), 14},
        {FIELD(SocketDiameterTop(2)), 15},
        {FIELD(RockModulusTop(2)), 16},
        {FIELD(RqdTop(2)), 17},
        {FIELD(UnitWeightTop(2)), 18},
        {FIELD(MaxLoadTransferTop(2)), 19},
        {FIELD(MaxTipResistanceTop(2)), 20},
        {FIELD(RockStrengthBottom(2)), 21},
        {FIELD(WeakRockCodeBottom(2)), 4},
        {FIELD(SlumpBottom(2)), 23},
        {FIELD(InterfaceFrictionAngleBottom(2)), 24},
        {FIELD(SocketDiameterBottom(2)), 25},
        {FIELD(RockModulusBottom(2)), 26},
        {FIELD(RqdBottom(2)), 27},
        {FIELD(UnitWeightBottom(2)), 28},
        {FIELD(MaxLoadTransferBottom(2)), 29},
        {FIELD(MaxTipResistanceBottom(2)), 30},
        {FIELD(LrfdSideFactor(2)), 0.71f},
        {FIELD(LrfdTipFactor(2)), 0.72f}}},
      {"decomposed rock",
       {"5 40", "11 12 0.13 14 15 1.6 0.17 18 19 0.61 0.62", "21 22 0.23 24 25 0.26 0.27 28 29 0.71 0.72"},
       5,
       {{FIELD(UnitWeightTop(2)), 11},          {FIELD(BlowCountTop(2)), 12},
        {FIELD(PoissonRatioTop(2)), 0.13f},     {FIELD(RockModulusTop(2)), 14},
        {FIELD(SocketDiameterTop(2)), 15},      {FIELD(KOverKoFactorTop(2)), 1.6f},
        {FIELD(DeltaOverPhiTop(2)), 0.17f},     {FIELD(MaxLoadTransferTop(2)), 18},
        {FIELD(MaxTipResistanceTop(2)), 19},    {FIELD(UnitWeightBottom(2)), 21},
        {FIELD(BlowCountBottom(2)), 22},        {FIELD(PoissonRatioBottom(2)), 0.23f},
        {FIELD(RockModulusBottom(2)), 24},      {FIELD(SocketDiameterBottom(2)), 25},
        {FIELD(KOverKoFactorBottom(2)), 0.26f}, {FIELD(DeltaOverPhiBottom(2)), 0.27f},
        {FIELD(MaxLoadTransferBottom(2)), 28},  {FIELD(MaxTipResistanceBottom(2)), 29},
        {FIELD(LrfdSideFactor(2)), 0.71f},      {FIELD(LrfdTipFactor(2)), 0.72f}}},
      {"gravelly sand",
       {"8 40", "11 12 1.3 14 15 0.61 0.62", "21 22 2.3 24 25 0.71 0.72"},
       8,
       {{FIELD(UnitWeightTop(2)), 11},
        {FIELD(BlowCountTop(2)), 12},
        {FIELD(MethodValueTop(2)), 1.3f},
        {FIELD(MaxLoadTransferTop(2)), 14},
        {FIELD(MaxTipResistanceTop(2)), 15},
        {FIELD(UnitWeightBottom(2)), 21},
        {FIELD(BlowCountBottom(2)), 22},
        {FIELD(MethodValueBottom(2)), 2.3f},
        {FIELD(MaxLoadTransferBottom(2)), 24},
        {FIELD(MaxTipResistanceBottom(2)), 25},
        {FIELD(LrfdSideFactor(2)), 0.71f},
        {FIELD(LrfdTipFactor(2)), 0.72f},
        {FIELD(SideCoefficientTop(2)), 0},
        {FIELD(SandMethod(2)), 0}}},
      {"gravel",
       {"9 40", "11 12 1.3 14 15 0.61 0.62", "21 22 2.3 24 25 0.71 0.72"},
       9,
       {{FIELD(MethodValueTop(2)), 1.3f}, {FIELD(MethodValueBottom(2)), 2.3f}, {FIELD(LrfdTipFactor(2)), 0.72f}}},
      {"CFA sand",
       {"10 40", "11 12 13 14 1.5 16 17 18 0.61 0.62", "21 22 23 24 2.5 26 27 28 0.71 0.72", "3"},
       10,
       {{FIELD(UnitWeightTop(2)), 11},
        {FIELD(BlowCountTop(2)), 12},
        {FIELD(CfaSoilKindTop(2)), 13},
        {FIELD(ConeResistanceTop(2)), 14},
        {FIELD(MethodValueTop(2)), 1.5f},
        {FIELD(FrictionAngleTop(2)), 16},
        {FIELD(MaxLoadTransferTop(2)), 17},
        {FIELD(MaxTipResistanceTop(2)), 18},
        {FIELD(UnitWeightBottom(2)), 21},
        {FIELD(BlowCountBottom(2)), 22},
        {FIELD(CfaSoilKindBottom(2)), 23},
        {FIELD(ConeResistanceBottom(2)), 24},
        {FIELD(MethodValueBottom(2)), 2.5f},
        {FIELD(FrictionAngleBottom(2)), 26},
        {FIELD(MaxLoadTransferBottom(2)), 27},
        {FIELD(MaxTipResistanceBottom(2)), 28},
        {FIELD(LrfdSideFactor(2)), 0.71f},
        {FIELD(LrfdTipFactor(2)), 0.72f},
        {FIELD(SideCoefficientTop(2)), 1.5f},
        {FIELD(SideCoefficientBottom(2)), 2.5f},
        {FIELD(CfaMethod(2)), 3},
        {FIELD(CfaClayMethod(2)), 0}}},
      {"CFA clay",
       {"11 40", "11 12 13 14 15 0.16 17 18 0.61 0.62", "21 22 23 24 25 0.26 27 28 0.71 0.72", "2"},
       11,
       {{FIELD(UnitWeightTop(2)), 11},
        {FIELD(UndrainedStrengthTop(2)), 12},
        {FIELD(NcTop(2)), 13},
        {FIELD(ConeResistanceTop(2)), 14},
        {FIELD(BlowCountTop(2)), 15},
        {FIELD(MethodValueTop(2)), 0.16f},
        {FIELD(MaxLoadTransferTop(2)), 17},
        {FIELD(MaxTipResistanceTop(2)), 18},
        {FIELD(UnitWeightBottom(2)), 21},
        {FIELD(UndrainedStrengthBottom(2)), 22},
        {FIELD(NcBottom(2)), 23},
        {FIELD(ConeResistanceBottom(2)), 24},
        {FIELD(BlowCountBottom(2)), 25},
        {FIELD(MethodValueBottom(2)), 0.26f},
        {FIELD(MaxLoadTransferBottom(2)), 27},
        {FIELD(MaxTipResistanceBottom(2)), 28},
        {FIELD(LrfdSideFactor(2)), 0.71f},
        {FIELD(LrfdTipFactor(2)), 0.72f},
        {FIELD(SideCoefficientTop(2)), 0.16f},
        {FIELD(SideCoefficientBottom(2)), 0.26f},
        {FIELD(CfaClayMethod(2)), 2},
        {FIELD(CfaMethod(2)), 0}}},
      {"user-defined, bottom model stands",
       {"12 40", "11 12 13 1 15 16 0.61 0.62", "21 22 23 2 25 26 0.71 0.72"},
       2,
       {{FIELD(UnitWeightTop(2)), 11},
        {FIELD(UnitSideFrictionTop(2)), 12},
        {FIELD(UnitEndBearingTop(2)), 13},
        {FIELD(MaxLoadTransferTop(2)), 15},
        {FIELD(MaxTipResistanceTop(2)), 16},
        {FIELD(UnitWeightBottom(2)), 21},
        {FIELD(UnitSideFrictionBottom(2)), 22},
        {FIELD(UnitEndBearingBottom(2)), 23},
        {FIELD(MaxLoadTransferBottom(2)), 25},
        {FIELD(MaxTipResistanceBottom(2)), 26},
        {FIELD(UserDefinedModel(2)), 2},
        {FIELD(LrfdSideFactor(2)), 0.71f},
        {FIELD(LrfdTipFactor(2)), 0.72f}}},
      {"user-defined, sand model",
       {"12 40", "11 12 13 2 15 16 0.61 0.62", "21 22 23 1 25 26 0.71 0.72"},
       1,
       {{FIELD(UserDefinedModel(2)), 1}}},
  };
  // Returns a reference to the static vector, which stays valid for the rest of the run.
  return cases;
}

// Each layer type reads exactly its records: a t-z depth record follows the
// layer, so one item too many or too few shows up there. The water table lies
// at the layer's bottom, so that the unit weights may be any numbers.
TEST_F(InputReaderTest, EveryLayerTypeReadsItsRecordsIntoItsArrays) {
  for (const LayerCase& c : LayerCases()) {
    SCOPED_TRACE(c.name);
    // Each layer type is read by a fresh fixture.
    TearDown();
    SetUp();
    InputFile file;
    // Item 11 is set, so record 8 follows the layer: a type that takes one item too many or too
    // few would read "1" or "77.5" as its own value and leave record 8 wrong.
    file.control = Control({{11, "1"}});
    // The least concrete modulus, which keeps the weak rock's stiffness ratio
    // Ec/Em, with its moduli of 16 and 26 psi, printable.
    file.geometry = "3 3 0 0 5 0 100000";
    // The water table at 40 ft is the layer's bottom, so the layer lies above it and the
    // water-weight rule never applies.
    file.profile = "1 40 200 2 3";
    file.layers = c.records;
    // Record 8: one additional t-z depth, 77.5 ft.
    file.tail = {"1", "77.5"};
    ASSERT_EQ(ReadInput(file.Lines()), StatusOk);

    // Every listed field must hold its expected value; the field's text names it in a failure.
    for (const FieldCheck& check : c.checks) EXPECT_FLOAT_EQ(check.value(), check.expected) << check.field;
    // Record 8 read whole shows that the layer took exactly its own items.
    EXPECT_EQ(E.TzDepths.TzDepthCount, 1);
    EXPECT_FLOAT_EQ(E.TzDepths.Depths(1), 77.5f);
    EXPECT_FLOAT_EQ(E.Layer.XTOP(2), 0.0f);
    EXPECT_FLOAT_EQ(E.Layer.XBOT(2), 40.0f);
    EXPECT_FLOAT_EQ(E.Layer.BottomDepthCopy(2), 40.0f);
    EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(2), 0.0f);
    EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(2), 40.0f);
    // Rock, gravel and CFA types keep their own code here; user-defined layers take their model.
    EXPECT_EQ(E.Transfer.FirstStepTypeCode(2), c.typeCode);
    EXPECT_EQ(E.Transfer.LastStepTypeCode(2), c.typeCode);
  }
}

// A type code that is no type is refused as soon as record L1 is read: the
// line after it holds a text that would be the fatal file error if the layer
// were read any further.
TEST_F(InputReaderTest, SoilTypeThatIsNoTypeIsRefusedAtItsRecordL1) {
  struct Case {
    const char* code;
    int layer;
    std::string message;
  };
  // The refusal names every type with its meaning; codes 4 and 7 both read STRONG ROCK.
  const std::string types =
      " IS NOT ONE OF THE TYPES 1 (SAND), 2 (CLAY), 3 (CLAY SHALE), 4 (STRONG ROCK), 5 (DECOMPOSED ROCK), 6 (WEAK "
      "ROCK), 7 (STRONG ROCK), 8 (GRAVELLY SAND), 9 (GRAVEL), 10 (CFA SAND), 11 (CFA CLAY), 12 (USER-DEFINED)";
  // Zero, 13, negatives and non-integers are all refused. Each code is echoed as read, 1e10 as
  // 1e+10, while 12.000001 and 0.9999999 keep their digits and are not taken for 12 or 1.
  const Case cases[] = {
      {"0", 1, "LAYER 1: SOIL TYPE = 0" + types},
      {"13", 1, "LAYER 1: SOIL TYPE = 13" + types},
      {"-3", 1, "LAYER 1: SOIL TYPE = -3" + types},
      {"1.5", 1, "LAYER 1: SOIL TYPE = 1.5" + types},
      {"1e10", 1, "LAYER 1: SOIL TYPE = 1e+10" + types},
      {"13", 2, "LAYER 2: SOIL TYPE = 13" + types},
      {"12.000001", 2, "LAYER 2: SOIL TYPE = 12.000001" + types},
      {"0.9999999", 2, "LAYER 2: SOIL TYPE = 0.9999999" + types},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " at layer " + std::to_string(c.layer));
    TearDown();
    SetUp();
    InputFile file;
    // Two layers are declared, so the reader reaches the second L1 when the first is a valid sand
    // layer.
    file.profile = "2 10 200 2 3";
    // Layer-1 cases put the bad code first; layer-2 cases place it after kSandLayer.
    file.layers = c.layer == 1 ? std::vector<std::string>{} : kSandLayer;
    // The bad L1 with a bottom of 60, then a line holding "soft", which would be the fatal file
    // error if the reader went on to this layer's records.
    file.layers.insert(file.layers.end(), {std::string(c.code) + " 60", "soft clay 0 115 0 1000 8 3 0 0 1 1"});
    // A refusal is returned as a status, not thrown, so the text line after it is never read.
    EXPECT_EQ(ReadInput(file.Lines()), StatusInputRefused);
    const std::vector<std::string> report = Lines(OutputReport);
    // The report holds the refusal exactly once, after the "     INPUT REFUSED: " prefix.
    EXPECT_EQ(std::count(report.begin(), report.end(), std::string("     INPUT REFUSED: ") + c.message), 1);
  }
}

// A layer's top is the bottom of the layer above, or the ground surface for
// the first layer: a bottom not below it is refused as soon as its record L1
// is read, naming both layers (or the surface) and both depths. The line
// after it holds a text that would be the fatal file error if the layer were
// read any further.
TEST_F(InputReaderTest, LayerBottomNotBelowItsTopIsRefusedAtItsRecordL1) {
  struct Case {
    const char* what;
    std::vector<const char*> bottoms;
    const char* units;
    const char* message;  // null: the layers are read
  };
  // Equal bottoms are refused as well as shallower ones, and SI depths are named in metres;
  // bottoms 0.001 ft apart are still read.
  const Case cases[] = {
      {"a first layer of depth 0",
       {"0"},
       "1",
       "LAYER 1: DEPTH OF THE LAYER BOTTOM = 0 FT IS NOT BELOW ITS TOP, THE GROUND SURFACE AT 0 FT"},
      {"bottoms 10, 30, 20, 60",
       {"10", "30", "20", "60"},
       "1",
       "LAYER 3: DEPTH OF THE LAYER BOTTOM = 20 FT IS NOT BELOW ITS TOP, THE BOTTOM OF LAYER 2 AT 30 FT"},
      {"bottoms 50, 30",
       {"50", "30"},
       "1",
       "LAYER 2: DEPTH OF THE LAYER BOTTOM = 30 FT IS NOT BELOW ITS TOP, THE BOTTOM OF LAYER 1 AT 50 FT"},
      {"equal bottoms",
       {"20", "20.0"},
       "1",
       "LAYER 2: DEPTH OF THE LAYER BOTTOM = 20 FT IS NOT BELOW ITS TOP, THE BOTTOM OF LAYER 1 AT 20 FT"},
      {"SI bottoms 6.1, 6.09",
       {"6.1", "6.09"},
       "2",
       "LAYER 2: DEPTH OF THE LAYER BOTTOM = 6.09 M IS NOT BELOW ITS TOP, THE BOTTOM OF LAYER 1 AT 6.1 M"},
      {"bottoms a thousandth of a foot apart", {"0.001", "20", "20.001"}, "1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    InputFile file;
    file.units = c.units;
    if (std::string(c.units) == "2") file.geometry = "0.9 0.9 0 0 1.5 0 27800000";
    // The layer count follows the number of bottoms, and the water table at 1000 ft lies below
    // every layer, so no unit weight is checked against water.
    file.profile = std::to_string(c.bottoms.size()) + " 1000 200 2 3";
    file.layers = {};
    for (const char* bottom : c.bottoms) {
      // Each layer is a complete method-1 clay, so only its bottom depth can be refused.
      file.layers.insert(file.layers.end(), {std::string("2 ") + bottom, "0 115 0 1000 8 1 0 0 1 1",
                                             "0 115 0 1000 8 1 0 0 1 1", "1", "0 0"});
    }
    // Only a refused case appends the "soft clay" line; in the read case it would be a fatal file
    // error.
    if (c.message != nullptr) file.layers.push_back("soft clay 0 115 0 1000 8 3 0 0 1 1");
    // A null message expects the file to be read; otherwise it expects the named refusal.
    ExpectReadOrRefused(file.Lines(), c.message);
  }
}

TEST_F(InputReaderTest, FortyNineLayersFillTheLayerStore) {
  InputFile file;
  // 49 layers is the most the store takes; 50 is refused among the refusal cases below.
  file.profile = "49 10 200 2 3";
  file.layers.clear();
  // Each user-defined layer is 2 ft thick with its bottom at n x 2, and reads two eight-value
  // records.
  for (int n = 1; n <= 49; ++n)
    file.layers.insert(file.layers.end(),
                       {"12 " + std::to_string(n * 2), "120 200 0 1 0 0 1 1", "120 200 0 1 0 0 1 1"});
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  // 49 layers occupy indices 2 to 50.
  EXPECT_EQ(E.BoundaryCount, 50);
  // The last layer spans 96 to 98 ft.
  EXPECT_FLOAT_EQ(E.Layer.XBOT(50), 98.0f);
  EXPECT_FLOAT_EQ(E.Layer.XTOP(50), 96.0f);
}

// --- No-limit rule --------------------------------------------------------------

TEST_F(InputReaderTest, NoLimitRuleByMagnitudeWithEnglishAndSiThresholds) {
  struct Case {
    const char* units;
    const char* transferTop;
    const char* transferBottom;
    const char* tipTop;
    const char* tipBottom;
    float expectTransferTop, expectTransferBottom, expectTipTop, expectTipBottom;
    int flagTop, flagBottom;
  };
  // English: magnitudes of 1e-11 and below mean no limit and become 1e10, while 1e-9 stays a
  // limit. SI: 4e-12 means no limit and becomes 478802624, while 1e-11 stays a limit. A negative
  // tip limit of -4000 is kept as read. The flags follow the load transfer only: in the first row
  // the bottom tip becomes 1e10, yet the bottom flag is 0.
  const Case cases[] = {
      {"1", "0", "5000", "-4000", "0", 1e10f, 5000.0f, -4000.0f, 1e10f, 1, 0},
      {"1", "-1e-11", "1e-9", "1e-11", "-1e-9", 1e10f, 1e-9f, 1e10f, -1e-9f, 1, 0},
      {"2", "0", "4e-12", "1e-11", "-4e-12", 478802624.0f, 478802624.0f, 1e-11f, 478802624.0f, 1, 1},
      {"2", "1e-11", "200", "0", "300", 1e-11f, 200.0f, 478802624.0f, 300.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " " + c.transferTop + " " + c.transferBottom);
    TearDown();
    SetUp();
    InputFile file;
    file.units = c.units;
    // The two limits go in at items 6 and 7 of each sand record.
    file.layers = {"1 30", std::string("0 120 34 0 20 ") + c.transferTop + " " + c.tipTop + " 1 1",
                   std::string("0 125 36 0 30 ") + c.transferBottom + " " + c.tipBottom + " 1 1", "2", "0 0"};
    ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
    EXPECT_FLOAT_EQ(E.Layer.MaxLoadTransferTop(2), c.expectTransferTop);
    EXPECT_FLOAT_EQ(E.Layer.MaxLoadTransferBottom(2), c.expectTransferBottom);
    EXPECT_FLOAT_EQ(E.Layer.MaxTipResistanceTop(2), c.expectTipTop);
    EXPECT_FLOAT_EQ(E.Layer.MaxTipResistanceBottom(2), c.expectTipBottom);
    EXPECT_EQ(E.Layer.NoLimitTop(2), c.flagTop);
    EXPECT_EQ(E.Layer.NoLimitBottom(2), c.flagBottom);
  }
}

// --- Run defaults ----------------------------------------------------------------

TEST(RunDefaultsTest, EveryDefaultIsSetBeforeTheInputIsRead) {
  // Reset first, then set the words and array entries a previous run could leave, so the checks
  // show that SetRunDefaults clears them.
  ResetEngineCommon();
  // Words a weak-rock case may have left set must start from 0.
  E.Step.WeakRockSideAbove = 5.0f;
  E.Step.WeakRockModulusSum = 7.0f;
  E.Step.WeakRockStepCount = 3;
  E.Step.LdWarningIssued = 1;
  E.Step.EcEmWarningIssued = 1;
  E.Step.DiameterWarningIssued = 1;
  // Entries at indices 4, 7 and 50 show that the transfer arrays are cleared along their whole
  // length, up to the index a 49-layer run fills.
  E.Transfer.FirstStepDepth(4) = 9.0f;
  E.Transfer.LastStepTypeCode(7) = 2;
  E.Transfer.LastStepUnitBase(50) = 1.0f;
  SetRunDefaults();

  EXPECT_EQ(E.TipLayerIndex, 1);
  EXPECT_EQ(E.Problem.LoadDirection, 1);
  EXPECT_FLOAT_EQ(E.Problem.UpliftReductionFactor, 0.7f);
  EXPECT_EQ(E.Switches.LargeBaseSwitch, 1);
  EXPECT_FLOAT_EQ(E.Geometry.DiameterRatio, 1.0f);
  EXPECT_FLOAT_EQ(E.Step.WeakRockSideAbove, 0.0f);
  EXPECT_FLOAT_EQ(E.Step.WeakRockModulusSum, 0.0f);
  EXPECT_EQ(E.Step.WeakRockStepCount, 0);
  EXPECT_EQ(E.Step.LdWarningIssued + E.Step.EcEmWarningIssued + E.Step.DiameterWarningIssued, 0);
  EXPECT_EQ(
      E.Switches.VaryLengthSwitch + E.Switches.DesignChartSwitch + E.Switches.DowndragSwitch + E.Switches.GroupSwitch,
      0);
  EXPECT_EQ(E.Chart.LengthStepIndex, 1);
  EXPECT_EQ(E.Chart.DiameterIndex, 1);
  EXPECT_EQ(E.Switches.GroupPass, 1);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(4), 0.0f);
  EXPECT_EQ(E.Transfer.LastStepTypeCode(7), 0);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepUnitBase(50), 0.0f);
  EXPECT_FLOAT_EQ(E.Run.PrintInterval, 1.0f);
  EXPECT_EQ(E.Run.LrfdSwitch, 0);
  EXPECT_EQ(E.Run.AdditionalTzSwitch, 0);
}

// --- Free-form rules: slash and empty values ------------------------------------

TEST_F(InputReaderTest, SlashAndEmptyValuesKeepTheRunDefaults) {
  InputFile file;
  // A slash ends the record after two items, so the remaining items keep the run defaults.
  file.control = "1 1 /";
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Problem.UpliftReductionFactor, 0.7f);
  EXPECT_FLOAT_EQ(E.Run.PrintInterval, 1.0f);
  EXPECT_EQ(E.Switches.LargeBaseSwitch, 1);
  EXPECT_EQ(E.Run.LrfdSwitch, 0);
  EXPECT_EQ(E.Switches.VaryLengthSwitch, 0);
  EXPECT_EQ(E.Switches.GroupSwitch, 0);
  EXPECT_EQ(E.Run.AdditionalTzSwitch, 0);

  TearDown();
  SetUp();
  // Commas separate like spaces, and an empty field between two commas keeps its default: items 3
  // and 5 stay 0.7 and 1, item 4 takes 2.5 and item 6 takes 1. Sixteen items in all.
  file.control = "2,2,,2.5,,1 0 0 0 0 0 0 0 0 0 0";
  // Item 1 is 2 (depth mode), so 60 is the proposed depth.
  file.profile = "1 10 60 2 3";
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.Problem.LoadDirection, 2);
  EXPECT_FLOAT_EQ(E.Problem.UpliftReductionFactor, 0.7f);
  EXPECT_FLOAT_EQ(E.Run.PrintInterval, 2.5f);
  EXPECT_EQ(E.Switches.LargeBaseSwitch, 1);
  EXPECT_EQ(E.Run.LrfdSwitch, 1);
}

TEST_F(InputReaderTest, SlashInLayerRecordsLeavesZeroAndTheTopLrfdFactorsStand) {
  InputFile file;
  // The bottom record stops after its third item. Its blow count is 0, not a default; its
  // load-transfer limit becomes no limit; its LRFD factors go unread, so the top record's 0.6 and
  // 0.55 stand. The method values stop after 0.3.
  file.layers = {"1 30", "0 120 34 0 20 900 800 0.6 0.55", "0 125 36 /", "2", "0.3 /"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Layer.FrictionAngleBottom(2), 36.0f);
  EXPECT_FLOAT_EQ(E.Layer.BlowCountBottom(2), 0.0f);
  EXPECT_FLOAT_EQ(E.Layer.MaxLoadTransferTop(2), 900.0f);
  EXPECT_FLOAT_EQ(E.Layer.MaxLoadTransferBottom(2), 1e10f);
  EXPECT_EQ(E.Layer.NoLimitBottom(2), 1);
  EXPECT_FLOAT_EQ(E.Layer.LrfdSideFactor(2), 0.6f);
  EXPECT_FLOAT_EQ(E.Layer.LrfdTipFactor(2), 0.55f);
  EXPECT_FLOAT_EQ(E.Layer.MethodValueTop(2), 0.3f);
  EXPECT_FLOAT_EQ(E.Layer.SideCoefficientBottom(2), 0.0f);
}

// Numbers a record leaves on its line are passed over with a note naming the
// line, on the console, in the runtime file and in the report, before any
// refusal they explain: sand records written in clay's ten-value layout, and
// the empty line after the chart record left out, so that the layer's record
// L1 is skipped in its place. A comment after the values is no number.
TEST_F(InputReaderTest, NumbersLeftUnreadOnALineAreNotedBeforeWhatTheyExplain) {
  const std::string sandTop =
      "     NOTE: LINE 7 HOLDS 1 NUMBER MORE THAN THE TOP RECORD OF LAYER 1 TAKES; IT WAS NOT READ.";
  const std::string skipped =
      "     NOTE: LINE 7 HOLDS 2 NUMBERS, BUT NO SETTLEMENTS ARE DEFINED: THE LINE IS SKIPPED (LEAVE IT EMPTY).";
  struct Case {
    const char* what;
    std::vector<std::string> ranges;
    std::vector<std::string> layers;
    const char* control;
    int32_t status;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"sand in clay's layout",
       {},
       {"1 50", "0 120 34 0 20 0 0 0 0.55 0.5", "0 125 36 0 30 0 0 0 0.55 0.5   ! 10 values", "2", "0 0"},
       "1 1 0.7 1 1 1 0 0 0 0 0 0 0 0 0 0",
       StatusOk,
       {sandTop, "     NOTE: LINE 8 HOLDS 1 NUMBER MORE THAN THE BOTTOM RECORD OF LAYER 1 TAKES; IT WAS NOT READ."}},
      {"the line after the chart record left out",
       {"40 10 0.5 0"},
       kSandLayer,
       "2 1 0.7 1 1 0 0 1 0 0 0 0 0 0 0 0",
       StatusInputRefused,
       {skipped, "     NOTE: LINE 8 HOLDS 7 NUMBERS MORE THAN RECORD L1 OF LAYER 1 TAKES; THEY WERE NOT READ.",
        "     INPUT REFUSED: LAYER 1: SOIL TYPE = 0 IS NOT ONE OF THE TYPES 1 (SAND), 2 (CLAY), 3 (CLAY SHALE), 4 "
        "(STRONG ROCK), 5 (DECOMPOSED ROCK), 6 (WEAK ROCK), 7 (STRONG ROCK), 8 (GRAVELLY SAND), 9 (GRAVEL), 10 (CFA "
        "SAND), 11 (CFA CLAY), 12 (USER-DEFINED)"}},
      {"more numbers on the skipped line than a 32-bit count holds",
       {"40 10 0.5 0", "2000000000*0 2000000000*0"},
       kSandLayer,
       "2 1 0.7 1 1 0 0 1 0 0 0 0 0 0 0 0",
       StatusOk,
       {"     NOTE: LINE 7 HOLDS 4000000000 NUMBERS, BUT NO SETTLEMENTS ARE DEFINED: THE LINE IS SKIPPED (LEAVE IT "
        "EMPTY)."}},
      {"a comment after the values",
       {},
       {"1 50   ! sand, 50 ft", "0 120 34 0 20 0 0 1 1 top", "0 125 36 0 30 0 0 1 1", "2 'Ko method'", "0 0"},
       "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0",
       StatusOk,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    InputFile file;
    file.control = c.control;
    file.profile = "1 10 60 2 3";
    file.ranges = c.ranges;
    file.layers = c.layers;
    // The read must end with the expected status before the notes are checked.
    ASSERT_EQ(ReadInput(file.Lines()), c.status);
    // Console, runtime file and report, each filtered down to its note and refusal lines.
    for (int channel : {static_cast<int>(Console), static_cast<int>(RuntimeFile), static_cast<int>(OutputReport)}) {
      std::vector<std::string> written;
      for (const std::string& line : Lines(channel))
        if (line.find("NOTE: LINE") != std::string::npos || line.find("INPUT REFUSED") != std::string::npos)
          written.push_back(line);
      // The refusal goes to the console and the report only.
      std::vector<std::string> expected = c.notes;
      // The refusal is the last expected line, so it is dropped for the runtime file only.
      if (channel == RuntimeFile && c.status != StatusOk) expected.pop_back();
      EXPECT_EQ(written, expected) << "channel " << channel;
    }
  }
}

TEST_F(InputReaderTest, TitleIsCutOrPaddedTo72Characters) {
  InputFile file;
  // 76 characters, so the last four must be cut.
  file.title = std::string(72, 'A') + "TAIL";
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.Title.Full(), std::string(72, 'A'));
  // The console's first line is the title after five spaces.
  EXPECT_EQ(Lines(Console).at(0), "     " + std::string(72, 'A'));
}

// --- Optional records and their defaults -----------------------------------------

TEST_F(InputReaderTest, LengthRangeDefaultsAndTheRaiseToSixDiameters) {
  struct Case {
    const char* units;
    const char* record;
    const char* geometry;
    float minimumLength, increment;
  };
  const Case cases[] = {
      // 6 x 3 + 5 + 0 = 23 is above the given 10.
      {"1", "10 4", "3 3 0 0 5 0 3600000", 23.0f, 4.0f},
      // A zero minimum is 0.7 x the record-6 value (200 tons: 140); zero increment 3 ft.
      {"1", "0 0", "3 3 0 0 5 0 3600000", 140.0f, 3.0f},
      // SI: zero increment 1 m; 6 x 0.9 + 1.5 + 0.5 = 7.4 is above 5.
      {"2", "5 0", "0.9 0.9 0 0 1.5 0.5 27800000", 6.0f * 0.9f + 1.5f + 0.5f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    TearDown();
    SetUp();
    InputFile file;
    file.units = c.units;
    // Item 7 is set, so record 7a (minimum length and length increment) follows record 6.
    file.control = Control({{7, "1"}});
    file.geometry = c.geometry;
    file.ranges = {c.record};
    ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
    EXPECT_FLOAT_EQ(E.Run.MinimumLength, c.minimumLength);
    EXPECT_FLOAT_EQ(E.Run.LengthIncrement, c.increment);
    EXPECT_FLOAT_EQ(E.Run.DiameterIncrement, 0.0f);
    EXPECT_FLOAT_EQ(E.Layer.XBOT(2), 50.0f);  // the layers follow at once
  }
}

TEST_F(InputReaderTest, ChartRangeDefaultsSettlementsAndItsPrecedenceOverTheLengthRange) {
  // Chart record alone, with three settlements.
  InputFile file;
  // Depth mode with the chart switch, so record 7b and its settlement line follow record 6.
  file.control = Control({{1, "2"}, {8, "1"}});
  file.profile = "1 10 60 2 3";
  // Minimum length 40, length increment 10, diameter increment 0.3, and three settlements on the
  // next line.
  file.ranges = {"40 10 0.3 3", "0.25 0.5 1.0"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Run.MinimumLength, 40.0f);
  EXPECT_FLOAT_EQ(E.Run.LengthIncrement, 10.0f);
  EXPECT_FLOAT_EQ(E.Run.DiameterIncrement, 0.3f);
  EXPECT_EQ(E.Chart.DefinedSettlementCount, 3);
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(1), 0.25f);
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(3), 1.0f);
  // Slots past the count stay 0.
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(4), 0.0f);
  // In depth mode the current length is the proposed depth, 60.
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 60.0f);

  // Both records: the chart record's values after its own defaults (0.3 x 60
  // = 18, raised to 6 x 3 + 5 = 23); NSETT 0 consumes the settlement line.
  TearDown();
  SetUp();
  // Both switches: record 7a, then record 7b, whose values take precedence.
  file.control = Control({{1, "2"}, {7, "1"}, {8, "1"}});
  // 7a is "50 5". 7b is all zeros, so its defaults apply: length increment 3 ft and diameter
  // increment 0.5 ft. The settlement line is still read although the count is 0.
  file.ranges = {"50 5", "0 0 0 0", "9.9 9.9 9.9"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Run.MinimumLength, 23.0f);
  EXPECT_FLOAT_EQ(E.Run.LengthIncrement, 3.0f);
  EXPECT_FLOAT_EQ(E.Run.DiameterIncrement, 0.5f);
  // Nothing from the consumed line is stored.
  EXPECT_EQ(E.Chart.DefinedSettlementCount, 0);
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(1), 0.0f);
  // The layer after the consumed line is read in its right place.
  EXPECT_FLOAT_EQ(E.Layer.XBOT(2), 50.0f);

  // SI defaults: 1 m and 0.15 m; a negative count also consumes its line.
  TearDown();
  SetUp();
  file.units = "2";
  file.geometry = "0.9 0.9 0 0 1.5 0 27800000";
  file.control = Control({{1, "2"}, {8, "1"}});
  file.profile = "1 3 20 2 3";
  // SI: zero increments become 1 m and 0.15 m, and the count -2 still consumes the next line
  // without storing its 0.01.
  file.ranges = {"12 0 0 -2", "0.01"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Run.LengthIncrement, 1.0f);
  EXPECT_FLOAT_EQ(E.Run.DiameterIncrement, 0.15f);
  EXPECT_FLOAT_EQ(E.Run.MinimumLength, 12.0f);
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(1), 0.0f);
  EXPECT_FLOAT_EQ(E.Layer.XBOT(2), 50.0f);
}

// The settlement record is one statement: its values may run over several
// lines, and what is left on its last line is skipped.
TEST_F(InputReaderTest, SettlementRecordRunsOverLinesAsOneStatement) {
  InputFile file;
  file.control = Control({{8, "1"}});
  // Four settlements over two lines; the 9.9 left on the second line is skipped.
  file.ranges = {"40 10 0.5 4", "0.1 0.2", "0.3 0.4 9.9"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.Chart.DefinedSettlementCount, 4);
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(2), 0.2f);
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(4), 0.4f);
  // Only four are stored, so the fifth slot stays 0.
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(5), 0.0f);
  // The layer begins on the line after the settlements.
  EXPECT_FLOAT_EQ(E.Layer.KSOIL(2), 1.0f);
  EXPECT_FLOAT_EQ(E.Layer.XBOT(2), 50.0f);
}

TEST_F(InputReaderTest, DowndragRangeDefaultsAndOneDiameter) {
  InputFile file;
  // Item 14 is set, so record 7c (initial depth, final depth, increment) follows record 6.
  file.control = Control({{14, "1"}});
  // Diameters from 3 to 5 ft; a downdrag run keeps only the minimum.
  file.geometry = "3 5 0 0 0 0 3600000";
  // Initial 20, final 10, increment 0: the final depth is raised to the initial 20 and the
  // increment defaults to 3 ft.
  file.ranges = {"20 10 0"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Run.InitialDowndragDepth, 20.0f);
  EXPECT_FLOAT_EQ(E.Run.FinalDowndragDepth, 20.0f);
  EXPECT_FLOAT_EQ(E.Run.DowndragIncrement, 3.0f);
  // The downdrag depth starts at the initial depth.
  EXPECT_FLOAT_EQ(E.Switches.DowndragDepth, 20.0f);
  EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, 3.0f);

  TearDown();
  SetUp();
  file.units = "2";
  file.geometry = "0.9 1.2 0 0 0 0 27800000";
  // SI: the final 6 m stays, being below the initial 2 m, and an increment of 0 defaults to 1 m.
  file.ranges = {"2 6 0"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_FLOAT_EQ(E.Run.FinalDowndragDepth, 6.0f);
  EXPECT_FLOAT_EQ(E.Run.DowndragIncrement, 1.0f);
  EXPECT_FLOAT_EQ(E.Switches.DowndragDepth, 2.0f);
  // The maximum diameter again falls to the minimum, 0.9 m.
  EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, 0.9f);
}

TEST_F(InputReaderTest, GroupRecordOneDiameterAndAllSandToDepth) {
  InputFile file;
  // Item 15 is set, so record 5 follows record 4.
  file.control = Control({{15, "1"}});
  file.geometry = "3 5 0 0 0 0 3600000";
  // Layout 0, then N1 3, N2 2, spacings 9 and 8.5, a 21 x 12 block, minimum spacing 9 and ratio 3,
  // checked in that order below; the second item is not checked.
  file.group = {"0 7 3 2 9 8.5 21 12 9 3"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.Run.GroupLayoutCode, 0);
  EXPECT_EQ(E.Run.GroupPileCount, 3);
  EXPECT_EQ(E.Run.GroupPileCountTransverse, 2);
  EXPECT_FLOAT_EQ(E.Run.GroupSpacing, 9.0f);
  EXPECT_FLOAT_EQ(E.Run.GroupSpacingTransverse, 8.5f);
  EXPECT_FLOAT_EQ(E.Run.GroupBlockLength, 21.0f);
  EXPECT_FLOAT_EQ(E.Run.GroupBlockWidth, 12.0f);
  EXPECT_FLOAT_EQ(E.Run.GroupMinimumSpacing, 9.0f);
  EXPECT_FLOAT_EQ(E.Run.GroupSpacingRatio, 3.0f);
  // As in a downdrag run, a group run keeps only the minimum diameter.
  EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, 3.0f);

  // AllSandToDepth: the first non-sand layer above the depth decides 0, the
  // first sand layer reaching the depth decides 1. In load mode the depth is 0.
  const std::vector<std::string> sand = {"0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
  const std::vector<std::string> clay = {"0 115 0 1000 8 3 0 0 1 1", "0 118 0 1400 9 3 0 0 1 1", "1", "0 0"};
  struct Case {
    const char* mode;
    const char* depth;
    std::vector<const char*> layers;  // "1 20" or "2 40" style L1 records
    int expected;
  };
  // Depth mode: 40 is reached by the sand to 45, giving 1; at 50 the clay to 60 gives 0; 80 with
  // only sand gives 1; clay on top gives 0. In load mode the depth is 0, so the first layer alone
  // decides.
  const Case cases[] = {
      {"2", "40", {"1 20", "1 45", "2 60"}, 1}, {"2", "50", {"1 20", "1 45", "2 60"}, 0},
      {"2", "80", {"1 20", "1 45"}, 1},         {"2", "10", {"2 20", "1 45"}, 0},
      {"1", "200", {"1 20", "2 45"}, 1},        {"1", "200", {"2 20", "1 45"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.depth + " " + c.layers[0]);
    TearDown();
    SetUp();
    file.control = Control({{1, c.mode}, {15, "1"}});
    // The third value of record 6 is the depth in depth mode and the load in load mode.
    file.profile = std::to_string(c.layers.size()) + " 10 " + c.depth + " 2 3";
    file.layers.clear();
    for (const char* l1 : c.layers) {
      file.layers.push_back(l1);
      // The first character of L1 picks the sand or the clay records.
      const auto& records = l1[0] == '1' ? sand : clay;
      file.layers.insert(file.layers.end(), records.begin(), records.end());
    }
    ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
    EXPECT_EQ(E.Run.AllSandToDepth, c.expected);
  }
}

TEST_F(InputReaderTest, AdditionalTzDepthsUpToTheStore) {
  InputFile file;
  file.control = Control({{11, "1"}});
  // A count of 0 on record 8 stores no depth.
  file.tail = {"0"};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.TzDepths.TzDepthCount, 0);

  TearDown();
  SetUp();
  // As many depths as the store holds, one per line.
  file.tail = {std::to_string(kTzDepthSlots)};
  // Each line also holds 99, yet the depths run 1.5, 2.5 and so on, so each depth is read from its
  // own line and the rest of that line is skipped.
  for (int k = 1; k <= kTzDepthSlots; ++k) file.tail.push_back(std::to_string(k) + ".5 99");
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.TzDepths.TzDepthCount, kTzDepthSlots);
  EXPECT_FLOAT_EQ(E.TzDepths.Depths(1), 1.5f);
  EXPECT_FLOAT_EQ(E.TzDepths.Depths(kTzDepthSlots), kTzDepthSlots + 0.5f);

  // Switch 0 reads no record 8.
  TearDown();
  SetUp();
  // Switch 0: no record 8 is read, and the file ends after the layers.
  file.control = Control({{11, "0"}});
  file.tail = {};
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_EQ(E.TzDepths.TzDepthCount, 0);
}

TEST_F(InputReaderTest, DepthWarningWhenTheProposedDepthPassesTheLastLayer) {
  const std::vector<std::string> warning = {"",
                                            "",
                                            "     *********************WARNING**********************",
                                            "     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
                                            "     THAN THE TIP OF DRILLED SHAFTS",
                                            "",
                                            ""};
  InputFile file;
  file.control = Control({{1, "2"}});
  // Depth mode with a proposed depth of 60 ft, below the last layer bottom at 50 ft.
  file.profile = "1 10 60 2 3";
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  // The warning is all that the runtime file receives.
  EXPECT_EQ(Lines(RuntimeFile), warning);
  const std::vector<std::string> report = Lines(OutputReport);
  ASSERT_GE(report.size(), warning.size());
  // The same seven lines end the report.
  EXPECT_TRUE(std::equal(warning.begin(), warning.end(), report.end() - static_cast<long>(warning.size())));

  TearDown();
  SetUp();
  // A proposed depth equal to the last bottom draws no warning.
  file.profile = "1 10 50 2 3";
  ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
  EXPECT_TRUE(Lines(RuntimeFile).empty());
}

TEST_F(InputReaderTest, NonPositivePrintIntervalIsTakenAsOneWithANote) {
  // Zero and negative intervals are both replaced by 1, with a note.
  for (const char* interval : {"0", "-2"}) {
    SCOPED_TRACE(interval);
    TearDown();
    SetUp();
    InputFile file;
    file.control = Control({{4, interval}});
    ASSERT_EQ(ReadInput(file.Lines()), StatusOk);
    EXPECT_FLOAT_EQ(E.Run.PrintInterval, 1.0f);
    const std::vector<std::string> runtime = Lines(RuntimeFile);
    // The runtime file holds the note as its middle line of three.
    ASSERT_EQ(runtime.size(), 3u);
    EXPECT_EQ(runtime[1], std::string("     NOTE: THE PRINT INTERVAL OF RECORD 3 (") + interval +
                              ") IS NOT POSITIVE; THE DEFAULT OF 1.0 IS USED");
  }
}

// --- Refusals -------------------------------------------------------------------

struct RefusalCase {
  const char* name;
  InputFile file;
  std::vector<const char*> words;  // the message names the record, the value and the limit
};

// Applies one change to a default file through a captureless lambda, so each case reads as its
// difference from the plain file.
InputFile With(void (*change)(InputFile&)) {
  InputFile file;
  change(file);
  return file;
}

const std::vector<RefusalCase>& RefusalCases() {
  // Each case's words are checked as substrings of the single refusal line on the console and in
  // the report.
  static const std::vector<RefusalCase> cases = {
      {"layer count above 49",
       With([](InputFile& f) {
         // 50 layers, one more than the store holds; no layer records follow, since the refusal
         // comes at record 6.
         f.profile = "50 10 200 2 3";
         f.layers = {};
       }),
       {"RECORD 6: NUMBER OF LAYERS = 50 IS BEYOND THE LIMIT OF 49"}},
      {"negative layer count",
       With([](InputFile& f) {
         f.profile = "-1 10 200 2 3";
         f.layers = {};
       }),
       {"RECORD 6: NUMBER OF LAYERS = -1 MUST NOT BE LESS THAN 0"}},
      {"more than 10 settlements",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         // Eleven settlements requested, one beyond the limit of 10.
         f.ranges = {"40 10 0.5 11"};
         f.layers = {};
       }),
       {"RECORD 7B: NUMBER OF DEFINED SETTLEMENTS = 11 IS BEYOND THE LIMIT OF 10"}},
      {"a settlement just above the smallest diameter, 3 ft",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         f.geometry = "3 4 0 0 5 0 3600000";
         // The smallest diameter, 3 ft, is 36 in: 36.0001 is refused, while 36 is read among the
         // accepted cases.
         f.ranges = {"40 10 0.5 2", "0.5 36.0001"};
       }),
       {"RECORD 7B: DEFINED SETTLEMENT 2 = 36.0001 IN IS BEYOND THE LIMIT OF 36 IN (THE SMALLEST SHAFT DIAMETER)"}},
      {"a settlement above the smallest diameter in the sixth digit (2.33333 ft, 27.999958 in)",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         // 2.33333 ft is 27.999958 in, and the limit is printed to that precision.
         f.geometry = "2.33333 3 0 0 5 0 3600000";
         f.ranges = {"40 10 0.5 1", "28.0001"};
       }),
       {"RECORD 7B: DEFINED SETTLEMENT 1 = 28.0001 IN IS BEYOND THE LIMIT OF 27.999958 IN (THE SMALLEST SHAFT "
        "DIAMETER)"}},
      {"the concrete modulus typed as an SI settlement",
       With([](InputFile& f) {
         f.units = "2";
         f.control = Control({{8, "1"}});
         f.geometry = "0.9 1.2 0 0 1.5 0 27800000";
         // The third settlement, 25000000, is refused against the 0.9 m smallest diameter.
         f.ranges = {"12 3 0.15 3", "0.005 0.01 25000000"};
         f.layers = {"1 15.2", "0 18.9 34 0 20 0 0 1 1", "0 19.6 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"RECORD 7B: DEFINED SETTLEMENT 3 = 2.5e+07 M IS BEYOND THE LIMIT OF 0.9 M (THE SMALLEST SHAFT DIAMETER)"}},
      {"a negative settlement",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         f.ranges = {"40 10 0.5 1", "-0.01"};
       }),
       {"RECORD 7B: DEFINED SETTLEMENT 1 = -0.01 IN MUST NOT BE LESS THAN 0"}},
      {"more additional t-z depths than the store",
       With([](InputFile& f) {
         f.control = Control({{11, "1"}});
         // 101 additional depths, one beyond the store of 100.
         f.tail = {"101"};
       }),
       {"RECORD 8: NUMBER OF ADDITIONAL T-Z DEPTHS = 101 IS BEYOND THE LIMIT OF 100"}},
      {"zero minimum diameter",
       With([](InputFile& f) { f.geometry = "0 3 0 0 5 0 3600000"; }),
       {"RECORD 4", "MINIMUM SHAFT DIAMETER = 0", "GREATER THAN 0"}},
      {"negative minimum diameter",
       With([](InputFile& f) { f.geometry = "-2 3 0 0 5 0 3600000"; }),
       {"RECORD 4", "MINIMUM SHAFT DIAMETER = -2", "GREATER THAN 0"}},
      {"negative ignored top",
       With([](InputFile& f) { f.geometry = "3 3 0 0 -1 0 3600000"; }),
       {"RECORD 4", "IGNORED TOP LENGTH = -1", "LESS THAN 0"}},
      {"ignored top beyond the deepest profile (its first row would overflow)",
       With([](InputFile& f) { f.geometry = "3 3 0 0 1e20 0 3600000"; }),
       {"RECORD 4", "IGNORED TOP LENGTH = 1e+20 FT", "LIMIT OF 500 FT"}},
      {"SI ignored top beyond the deepest profile",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 152.5 0 27800000";
       }),
       {"RECORD 4", "IGNORED TOP LENGTH = 152.5 M", "LIMIT OF 152.4"}},
      {"negative ignored bottom",
       With([](InputFile& f) { f.geometry = "3 3 0 0 5 -0.5 3600000"; }),
       {"RECORD 4", "IGNORED BOTTOM LENGTH = -0.5", "LESS THAN 0"}},
      {"zero concrete modulus",
       With([](InputFile& f) { f.geometry = "3 3 0 0 5 0 0"; }),
       {"RECORD 4: ELASTIC MODULUS OF CONCRETE = 0 LB/SQ IN MUST NOT BE LESS THAN 100000 LB/SQ IN"}},
      {"negative concrete modulus",
       With([](InputFile& f) { f.geometry = "3 3 0 0 5 0 -3600000"; }),
       {"RECORD 4: ELASTIC MODULUS OF CONCRETE = -3.6e+06 LB/SQ IN MUST NOT BE LESS THAN 100000 LB/SQ IN"}},
      {"bell angle 0",
       With([](InputFile& f) { f.geometry = "3 3 2 0 5 0 3600000"; }),
       {"RECORD 4", "BELL ANGLE = 0", "BETWEEN 0 AND 90"}},
      {"bell angle 90",
       With([](InputFile& f) { f.geometry = "3 3 1.5 90 5 0 3600000"; }),
       {"RECORD 4", "BELL ANGLE = 90", "BETWEEN 0 AND 90"}},
      {"negative bell angle",
       With([](InputFile& f) { f.geometry = "3 3 3 -30 5 0 3600000"; }),
       {"RECORD 4", "BELL ANGLE = -30"}},
      {"negative base ratio",
       With([](InputFile& f) { f.geometry = "3 3 -0.5 30 5 0 3600000"; }),
       {"RECORD 4", "DIAMETER RATIO = -0.5", "LESS THAN 0"}},
      {"zero side factor of safety",
       With([](InputFile& f) { f.profile = "1 10 200 0 3"; }),
       {"RECORD 6", "SIDE RESISTANCE = 0", "GREATER THAN 0"}},
      {"negative base factor of safety, LRFD switch 2",
       With([](InputFile& f) {
         // With LRFD switch 2 the factors of safety are still checked, unlike switch 1 among the
         // accepted cases.
         f.control = Control({{6, "2"}});
         f.profile = "1 10 200 2 -1";
       }),
       {"RECORD 6", "BASE RESISTANCE = -1", "GREATER THAN 0"}},
      {"rectangular group without transverse piles",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // Rectangular layout 0 with N2 = 0 transverse piles.
         f.group = {"0 0 3 0 9 9 21 12 9 3"};
       }),
       {"RECORD 5", "N1 = 3", "N2 = 0"}},
      {"rectangular group without block width",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // Block width B2 = 0.
         f.group = {"0 0 3 2 9 9 21 0 9 3"};
       }),
       {"RECORD 5", "B1 X B2 = 21 X 0", "GREATER THAN 0"}},
      {"circular group without equivalent diameter",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // Circular layout 1 with B1 = 0.
         f.group = {"1 0 8 0 6 0 0 5 0 3"};
       }),
       {"RECORD 5", "B1 = 0", "GREATER THAN 0"}},
      {"general group without piles",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // General layout 2 with 0 piles.
         f.group = {"2 0 0 0 0 0 20 20 9 3"};
       }),
       {"RECORD 5", "NUMBER OF PILES = 0"}},
      {"group switch 2 without a group record",
       With([](InputFile& f) {
         // Group switch 2 with no record 5 is refused at record 3, naming a pile count of 0.
         f.control = Control({{15, "2"}});
       }),
       {"RECORD 3", "GROUP SWITCH = 2", "NUMBER OF PILES = 0"}},
      {"strong rock without spacing at the top",
       With([](InputFile& f) {
         f.profile = "2 10 200 2 3";
         f.layers = kSandLayer;
         // A second-layer strong rock whose top record has spacing 0 at item 3; its bottom has 2.
         f.layers.insert(f.layers.end(), {"4 60", "1440000 576000 0 0.01 4 2000000 80 150 0 0 1 1",
                                          "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1"});
       }),
       {"LAYER 2", "DISCONTINUITIES AT THE TOP = 0", "GREATER THAN 0"}},
      {"strong rock, side and base, negative spacing at the bottom",
       With([](InputFile& f) {
         // Side-and-base strong rock (type 7) with spacing -1 at the bottom.
         f.layers = {"7 60", "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1",
                     "1440000 576000 -1 0.01 4 2000000 80 150 0 0 1 1"};
       }),
       {"LAYER 1", "DISCONTINUITIES AT THE BOTTOM = -1"}},
      {"strong-rock socket far wider than any profile (its base area would overflow)",
       With([](InputFile& f) {
         // A socket of 1e20 ft at the top (item 5), far beyond the 500 ft profile.
         f.layers = {"4 60", "1440000 576000 2 0.01 1e20 2000000 80 150 0 0 1 1",
                     "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1"};
       }),
       {"LAYER 1 (STRONG ROCK)", "SOCKET AT THE TOP = 1e+20 FT", "LIMIT OF 500 FT"}},
      {"strong-rock socket beyond the limit once scaled by the largest diameter",
       With([](InputFile& f) {
         // Diameters 3 to 6 ft: the socket is scaled by 6 / 3 = 2.
         f.geometry = "3 6 0 0 5 0 3600000";
         // 251 scaled by 2 is 502 ft; 250 at this scale is accepted below.
         f.layers = {"7 60", "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1",
                     "1440000 576000 2 0.01 251 2000000 80 150 0 0 1 1"};
       }),
       {"SOCKET AT THE BOTTOM = 251 FT", "LIMIT OF 250 FT"}},
      {"SI strong-rock socket beyond the limit",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         // A socket of 9e37 m, refused against a limit named in metres.
         f.layers = {"4 20", "69000 27600 0.6 0.003 9e37 13800000 80 23.6 0 0 1 1",
                     "69000 27600 0.6 0.003 1.2 13800000 80 23.6 0 0 1 1"};
       }),
       {"SOCKET AT THE TOP = 9e+37 M", "LIMIT OF 152.40186 M"}},
      {"weak rock with an intact modulus of 0 at the top",
       With([](InputFile& f) {
         // Weak rock (type 6) with an intact modulus of 0 at the top (item 6).
         f.layers = {"6 60", "72000 1 7 30 3 0 70 140 0 0 1 1", "86400 1 7 30 3 120000 75 140 0 0 1 1"};
       }),
       {"LAYER 1 (WEAK ROCK)", "INTACT ROCK AT THE TOP = 0", "GREATER THAN 0"}},
      {"weak rock with a negative intact modulus at the bottom",
       With([](InputFile& f) {
         f.profile = "2 10 200 2 3";
         f.layers = kSandLayer;
         // A modulus of -5 at the bottom of a second-layer weak rock.
         f.layers.insert(f.layers.end(),
                         {"6 60", "72000 1 7 30 3 100000 70 140 0 0 1 1", "86400 1 7 30 3 -5 75 140 0 0 1 1"});
       }),
       {"LAYER 2 (WEAK ROCK)", "AT THE BOTTOM = -5"}},
      {"decomposed rock with a Poisson ratio of 0.5",
       With([](InputFile& f) {
         // A Poisson ratio of 0.5 at the top is refused: it must stay below 0.5.
         f.layers = {"5 60", "135 60 0.5 15000 3 0 0 0 0 1 1", "140 100 0.3 25000 3 0 0 0 0 1 1"};
       }),
       {"LAYER 1 (DECOMPOSED ROCK)", "POISSON RATIO AT THE TOP = 0.5", "LESS THAN 0.5"}},
      {"decomposed rock with a negative Poisson ratio",
       With([](InputFile& f) {
         // A Poisson ratio of -0.1 at the bottom.
         f.layers = {"5 60", "135 60 0.3 15000 3 0 0 0 0 1 1", "140 100 -0.1 25000 3 0 0 0 0 1 1"};
       }),
       {"POISSON RATIO AT THE BOTTOM = -0.1"}},
      {"layer bottom beyond 500 ft",
       With([](InputFile& f) {
         // A layer bottom of 501 ft.
         f.layers = {"1 501", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"501.0 FT", "LIMIT OF 500 FT"}},
      {"ignored bottom takes the profile beyond 500 ft",
       With([](InputFile& f) {
         f.geometry = "3 3 0 0 5 11 3600000";
         // 490 ft plus an 11 ft ignored bottom is 501 ft.
         f.layers = {"1 490", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"501.0 FT", "LIMIT OF 500 FT"}},
      {"bell of the largest diameter takes the profile beyond 500 ft",
       With([](InputFile& f) {
         // Diameters 3 to 5 ft: for 5 ft the bell is 0.5 + (10 - 5)/(2 tan 45) = 3 ft.
         f.geometry = "3 5 2 45 0 0 3600000";
         // 497.1 + 3 = 500.1 ft; 496.9 is accepted below.
         f.layers = {"1 497.1", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"500.1 FT", "LIMIT OF 500 FT"}},
      {"pile-group print interval too small for the printed rows",
       With([](InputFile& f) {
         // An interval of 0.05 with a group gives more printed rows than the limit of 504.
         f.control = Control({{4, "0.05"}, {15, "1"}});
         f.group = {"0 0 3 2 9 9 21 12 9 3"};
       }),
       {"RECORD 3", "PRINT INTERVAL = 0.05", "LIMIT OF 504"}},
      {"SI profile beyond 500 ft",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         // 152.5 m is 500.3 ft, named in feet as in the English refusal.
         f.layers = {"1 152.5", "0 19 34 0 20 0 0 1 1", "0 20 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"500.3 FT", "LIMIT OF 500 FT"}},
      // Values the analysis turns into whole numbers of rows or codes.
      {"base ratio 1e10 (a bell far wider than any profile)",
       With([](InputFile& f) { f.geometry = "3 3 1e10 30 5 0 3600000"; }),
       {"RECORD 4", "DIAMETER RATIO = 1e+10", "BASE DIAMETER OF 3e+10 FT", "LIMIT OF 500 FT"}},
      {"layer bottom -2147483649",
       With([](InputFile& f) {
         // -2147483649 is read as a float, -2.1474836e+09, and refused as negative.
         f.layers = {"1 -2147483649", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"LAYER 1", "LAYER BOTTOM = -2.1474836e+09 FT", "LESS THAN 0"}},
      {"negative layer bottom below a first layer",
       With([](InputFile& f) {
         f.profile = "2 10 200 2 3";
         f.layers = kSandLayer;
         // A second L1 with a bottom of -1.
         f.layers.insert(f.layers.end(), {"1 -1"});
       }),
       {"LAYER 2", "LAYER BOTTOM = -1 FT", "LESS THAN 0"}},
      {"minimum diameter 3.4e38",
       With([](InputFile& f) { f.geometry = "3.4e38 3 0 0 5 0 3600000"; }),
       {"RECORD 4", "MINIMUM SHAFT DIAMETER = 3.4e+38 FT", "LIMIT OF 500 FT"}},
      {"minimum diameter 3e9",
       With([](InputFile& f) { f.geometry = "3e9 3 0 0 5 0 3600000"; }),
       {"RECORD 4", "MINIMUM SHAFT DIAMETER = 3e+09 FT", "LIMIT OF 500 FT"}},
      {"SI minimum diameter 1e10",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "1e10 0.9 0 0 1.5 0 27800000";
       }),
       {"RECORD 4", "MINIMUM SHAFT DIAMETER = 1e+10 M", "LIMIT OF 152.4"}},
      {"maximum diameter 3e9",
       With([](InputFile& f) { f.geometry = "3 3e9 0 0 5 0 3600000"; }),
       {"RECORD 4", "MAXIMUM SHAFT DIAMETER = 3e+09 FT", "LIMIT OF 500 FT"}},
      {"print interval 1e-6 ft in depth mode",
       With([](InputFile& f) {
         f.control = Control({{1, "2"}, {4, "1e-6"}});
         // 1e-6 ft over a 40 ft proposed depth needs far more than 5000 rows.
         f.profile = "1 10 40 2 3";
       }),
       {"RECORD 3", "PRINT INTERVAL = 1e-06", "LIMIT OF 5000"}},
      {"print interval giving 5001 rows of a 50 ft profile",
       With([](InputFile& f) {
         // 0.01 ft over the 50 ft profile gives 5001 rows; 0.0101 is accepted below.
         f.control = Control({{4, "0.01"}});
       }),
       {"RECORD 3", "PRINT INTERVAL = 0.01", "LIMIT OF 5000"}},
      // Found by fuzzing the series ranges, the pile-group record and rock layers.
      {"negative strong-rock socket diameter at the top",
       With([](InputFile& f) {
         // A socket of -1e38 at the top.
         f.layers = {"4 60", "1440000 576000 2 0.01 -1e38 2000000 80 150 0 0 1 1",
                     "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1"};
       }),
       {"LAYER 1 (STRONG ROCK)", "SOCKET AT THE TOP = -1e+38 FT", "LESS THAN 0"}},
      {"negative weak-rock socket diameter at the bottom, SI",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         // An SI weak-rock socket of -0.5 m at the bottom.
         f.layers = {"6 18", "3450 1 175 30 0.9 690000 70 22 0 0 1 1", "4140 1 175 30 -0.5 830000 75 22 0 0 1 1"};
       }),
       {"LAYER 1 (WEAK ROCK)", "SOCKET AT THE BOTTOM = -0.5 M", "LESS THAN 0"}},
      {"negative decomposed-rock socket diameter",
       With([](InputFile& f) {
         f.profile = "2 10 200 2 3";
         f.layers = kSandLayer;
         // A decomposed-rock socket of -1 at the top (item 5).
         f.layers.insert(f.layers.end(),
                         {"5 60", "135 60 0.3 15000 -1 0 0 0 0 1 1", "140 100 0.3 25000 3 0 0 0 0 1 1"});
       }),
       {"LAYER 2 (DECOMPOSED ROCK)", "SOCKET AT THE TOP = -1 FT", "LESS THAN 0"}},
      {"rectangular group block longer than the deepest profile",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // A block length B1 of 1e20 ft.
         f.group = {"0 0 3 2 9 9 1e20 12 9 3"};
       }),
       {"RECORD 5", "BLOCK SIZE B1 = 1e+20 FT", "LIMIT OF 500 FT"}},
      // sqrt(4 x 450^2 / 3.142) = 507.74 ft: the shortest length's first row
      // lies below the ignored top of 5 ft, int(2 x 507.74) + 2 + 5 = 1022 ft.
      {"rectangular group block whose equivalent diameter passes the deepest profile",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // A 450 x 450 ft block: each side is within 500 ft, but the depth its base needs is not.
         f.group = {"0 0 3 2 9 9 450 450 9 3"};
       }),
       {"RECORD 5", "B1 X B2 = 450 X 450 FT", "EQUIVALENT DIAMETER OF 507.7", "NEEDS A PROFILE OF 1022.0 FT",
        "LIMIT OF 500 FT"}},
      // 20 x 20 piles of 4 ft at 12 ft: B1 = B2 = 19 x 12 + 4 = 232 ft, Deq =
      // 232 sqrt(4 / 3.142) = 261.77 ft, int(523.53) + 2 = 525 ft. It ran with
      // empty group tables.
      {"a group whose block's base needs more than the deepest profile",
       With([](InputFile& f) {
         // Depth mode with the group switch.
         f.control = Control({{1, "2"}, {15, "1"}});
         f.geometry = "4 4 0 0 0 0 3600000";
         f.group = {"0 0 20 20 12 12 232 232 12 3"};
         f.profile = "1 10 60 2 3";
         f.layers = {"1 100", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"RECORD 5: BLOCK SIZE B1 X B2 = 232 X 232 FT GIVES AN EQUIVALENT DIAMETER OF 261.7",
        " FT, WHICH NEEDS A PROFILE OF 525.0 FT FOR ITS BASE (TWO EQUIVALENT DIAMETERS BELOW ITS SHORTEST LENGTH), "
        "BEYOND THE LIMIT OF 500 FT, THE DEEPEST PROFILE THE ENGINE TAKES"}},
      // 30 x 30 piles of 1.2 m at 3.6 m: B = 105.6 m = 346.45 ft, Deq = 390.91
      // ft (119.15 m), int(781.84) + 2 = 783 ft. It ran with empty group tables,
      // where its English twin was refused for the block's area.
      {"the SI group likewise, the profile in feet as the profile's refusal gives it",
       With([](InputFile& f) {
         // The same check in SI, with lengths in metres and the profile reported in feet.
         f.units = "2";
         f.control = Control({{1, "2"}, {15, "1"}});
         f.geometry = "1.2 1.2 0 0 0 0 27800000";
         f.group = {"0 0 30 30 3.6 3.6 105.6 105.6 3.6 3"};
         f.profile = "1 3 20 2 3";
         f.layers = {"1 30", "0 19 34 0 20 0 0 1 1", "0 20 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"RECORD 5: BLOCK SIZE B1 X B2 = 105.6 X 105.6 M GIVES AN EQUIVALENT DIAMETER OF 119.1",
        " M, WHICH NEEDS A PROFILE OF 783.0 FT FOR ITS BASE", "BEYOND THE LIMIT OF 500 FT"}},
      // Piles of 3 ft with 6 ft bells at 30 degrees (toe 0.25 ft, cone 3 / (2
      // tan 30) = 2.598 ft: 2.848 ft), ignored top 5 ft and bottom 10 ft: the
      // shortest length's first row is round(10 + 2.848 + 5) + 1 = 19 ft, its
      // base rows begin int(12.848) = 12 ft below and run int(2 x 240) = 480
      // rows, to 19 + 12 + 480 + 1 = 512 ft; in load mode the profile is that
      // layer bottom plus the ignored bottom and the bell: 524.8 ft.
      {"a circular group whose base with its piles' ignored lengths and bells needs more than the deepest profile",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         f.geometry = "3 3 2 30 5 10 3600000";
         // Circular layout with B1 = 240 ft.
         f.group = {"1 0 8 0 9 0 240 0 0 3"};
       }),
       {"RECORD 5: EQUIVALENT DIAMETER OF THE GROUP B1 = 240 FT NEEDS A PROFILE OF 524.8 FT FOR ITS BASE (TWO "
        "EQUIVALENT DIAMETERS BELOW ITS SHORTEST LENGTH), BEYOND THE LIMIT OF 500 FT, THE DEEPEST PROFILE THE ENGINE "
        "TAKES"}},
      {"circular group with an equivalent diameter of 3e9 ft",
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // A circular B1 of 3e9 ft.
         f.group = {"1 0 8 0 6 0 3e9 0 0 3"};
       }),
       {"RECORD 5", "GROUP B1 = 3e+09 FT", "LIMIT OF 500 FT"}},
      {"SI general-layout group block wider than the deepest profile",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         f.control = Control({{15, "1"}});
         // General layout with B2 = 153 m, above 152.4.
         f.group = {"2 0 12 0 0 0 6 153 2.7 3"};
       }),
       {"RECORD 5", "BLOCK SIZE B2 = 153 M", "LIMIT OF 152.4"}},
      {"design-chart length increment of -5 ft",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         // A length increment of -5 ft; the empty line is the settlement line of a count of 0.
         f.ranges = {"40 -5 0.5 0", ""};
       }),
       {"RECORD 7B", "LENGTH INCREMENT = -5 FT", "GREATER THAN 0"}},
      {"varied-length increment too small to shorten the proposed depth",
       With([](InputFile& f) {
         f.control = Control({{1, "2"}, {7, "1"}});
         f.profile = "1 10 40 2 3";
         // 40 - 1e-6 rounds back to 40 in single precision, so the series would never shorten.
         f.ranges = {"20 1e-6"};
       }),
       {"RECORD 7A", "LENGTH INCREMENT = 1e-06 FT", "DOES NOT SHORTEN A LENGTH OF 40 FT"}},
      {"negative downdrag increment",
       With([](InputFile& f) {
         f.control = Control({{14, "1"}});
         // An increment of -5.
         f.ranges = {"5 15 -5"};
       }),
       {"RECORD 7C", "DOWNDRAG DEPTH INCREMENT = -5 FT", "GREATER THAN 0"}},
      {"downdrag increment too small to deepen the final depth",
       With([](InputFile& f) {
         f.control = Control({{14, "1"}});
         // 1e6 + 0.01 rounds back to 1e6 in single precision, so the series would never deepen.
         f.ranges = {"0 1e6 0.01"};
       }),
       {"RECORD 7C", "INCREMENT = 0.01 FT", "DOES NOT DEEPEN A DOWNDRAG DEPTH OF 1e+06 FT"}},
      {"CFA soil kind -3e9 at the bottom",
       With([](InputFile& f) {
         // CFA sand (type 10) with a soil kind of -3e9 at the bottom, beyond a magnitude of 1e9.
         f.layers = {"10 50", "120 20 1 0 0 0 0 0 1 1", "125 30 -3e9 0 0 0 0 0 1 1", "1"};
       }),
       {"LAYER 1 (CFA SAND)", "SOIL KIND AT THE BOTTOM = -3e+09", "LIMIT OF 1e+09"}},
      // Values no soil, rock or loading can have: each would come out as
      // negative side or base resistance. The whole message is expected.
      {"uplift reduction factor below 0",
       With([](InputFile& f) {
         // An uplift run (item 2 = 2) with an uplift reduction factor of -1.
         f.control = Control({{2, "2"}, {3, "-1"}});
       }),
       {"RECORD 3: UPLIFT REDUCTION FACTOR = -1 MUST NOT BE LESS THAN 0"}},
      {"uplift reduction factor above 1",
       With([](InputFile& f) {
         // An uplift reduction factor of 1.5.
         f.control = Control({{3, "1.5"}});
       }),
       {"RECORD 3: UPLIFT REDUCTION FACTOR = 1.5 MUST NOT BE GREATER THAN 1"}},
      {"water table above the ground",
       With([](InputFile& f) { f.profile = "1 -1000 200 2 3"; }),
       {"RECORD 6: WATER TABLE DEPTH = -1000 FT MUST NOT BE LESS THAN 0"}},
      {"sand blow count below 0",
       With([](InputFile& f) {
         // A blow count of -50 at the bottom.
         f.layers = {"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 -50 0 0 1 1", "2", "0 0"};
       }),
       {"LAYER 1 (SAND): BLOWS PER FOOT AT THE BOTTOM = -50 MUST NOT BE LESS THAN 0"}},
      {"SI sand unit weight below 0, in the file's unit",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         // An SI unit weight of -1 at the top, named in kN/cu m as the file gives it.
         f.layers = {"1 15", "0 -1 34 0 20 0 0 1 1", "0 20 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"LAYER 1 (SAND): UNIT WEIGHT AT THE TOP = -1 KN/CU M MUST NOT BE LESS THAN 0"}},
      {"SI maximum load transfer below 0 (0 and magnitudes below the threshold stand for no limit)",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         // The top's -4e-12 lies within the no-limit magnitude and passes; the bottom's -200 is
         // refused.
         f.layers = {"2 15", "0 19 0 50 8 3 -4e-12 0 1 1", "0 19 0 75 10 3 -200 0 1 1", "1", "0 0"};
       }),
       {"LAYER 1 (CLAY): MAXIMUM LOAD TRANSFER AT THE BOTTOM = -200 KN/SQ M MUST NOT BE LESS THAN 0"}},
      {"coefficient of the sand method record below 0 (GEC10 K/Ko)",
       With([](InputFile& f) {
         // The GEC10 values are M, OCR and K/Ko for the top, then the same for the bottom, so the
         // -1 is K/Ko at the top.
         f.layers = {"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "3", "0.6 0 -1 0.6 0 1"};
       }),
       {"LAYER 1 (SAND): K/KO AT THE TOP = -1 MUST NOT BE LESS THAN 0"}},
      {"friction angle whose tangent the analysis would turn negative (above 89.99 degrees)",
       With([](InputFile& f) {
         // 89.995 degrees, just beyond 89.99.
         f.layers = {"1 50", "0 120 89.995 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"LAYER 1 (SAND): INTERNAL FRICTION ANGLE AT THE TOP = 89.995 DEG MUST NOT BE GREATER THAN 89.99 DEG"}},
      {"strong-rock RQD below 0",
       With([](InputFile& f) {
         // An RQD of -5 at the top (item 7).
         f.layers = {"4 60", "1440000 576000 2 0.01 4 2000000 -5 150 0 0 1 1",
                     "1440000 576000 2 0.01 4 2000000 85 150 0 0 1 1"};
       }),
       {"LAYER 1 (STRONG ROCK): ROCK QUALITY DESIGNATION (RQD) AT THE TOP = -5 PERCENT MUST NOT BE LESS THAN 0"}},
      {"decomposed-rock delta/phi factor above 1",
       With([](InputFile& f) {
         // A delta/phi factor of 1.5 at the top (item 7).
         f.layers = {"5 60", "135 60 0.3 15000 3 0 1.5 0 0 1 1", "140 100 0.3 25000 3 0 0 0 0 1 1"};
       }),
       {"LAYER 1 (DECOMPOSED ROCK): DELTA/PHI FACTOR AT THE TOP = 1.5 MUST NOT BE GREATER THAN 1"}},
      {"user-defined unit end bearing below 0",
       With([](InputFile& f) {
         // A unit end bearing of -30000 at the top (item 3).
         f.layers = {"12 60", "120 1000 -30000 1 0 0 1 1", "125 2000 40000 1 0 0 1 1"};
       }),
       {"LAYER 1 (USER-DEFINED): UNIT END BEARING AT THE TOP = -30000 LB/SQ FT MUST NOT BE LESS THAN 0"}},
      {"LRFD resistance factor for the tip below 0: one value for the layer, no end named",
       With([](InputFile& f) {
         // A tip factor of -1 in the bottom record, named without an end because the layer has one
         // factor.
         f.layers = {"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 -1", "2", "0 0"};
       }),
       {"LAYER 1 (SAND): LRFD RESISTANCE FACTOR FOR TIP = -1 MUST NOT BE LESS THAN 0"}},
      // Layers below the water table no heavier than water: the effective
      // stress read by the layer, or by one below it, would fall with depth.
      {"sand as heavy as water below the water table",
       With([](InputFile& f) {
         // With the water table at 10 ft, the bottom of this 50 ft sand lies under water, and
         // 62.4, equal to water, is refused.
         f.layers = {"1 50", "0 120 34 0 20 0 0 1 1", "0 62.4 36 0 30 0 0 1 1", "2", "0 0"};
       }),
       {"LAYER 1 (SAND) LIES BELOW THE WATER TABLE: UNIT WEIGHT AT THE BOTTOM = 62.4 LB/CU FT MUST BE GREATER THAN THAT OF WATER, 62.4 LB/CU FT"}},
      {"SI clay without unit weight below the water table, above sand",
       With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         f.profile = "2 3 2000 2 3";
         // The clay from 0 to 6 m reaches below the 3 m water table with unit weights of 0 and has
         // sand below it; the refusal names its top value.
         f.layers = {"2 6",  "0 0 0 50 8 3 0 0 1 1", "0 0 0 75 10 3 0 0 1 1", "1", "0 0",
                     "1 25", "0 19 0 0 20 0 0 1 1",  "0 20 0 0 35 0 0 1 1",   "2", "0 0"};
       }),
       {"LAYER 1 (CLAY) LIES BELOW THE WATER TABLE: UNIT WEIGHT AT THE TOP = 0 KN/CU M MUST BE GREATER THAN THAT OF WATER, 9.802228 KN/CU M"}},
      // A ratio whose base diameter is beyond any number is named by its own
      // limit.
      {"base ratio 3e38 (a base diameter beyond the largest float)",
       With([](InputFile& f) { f.geometry = "3 3 3e38 30 5 0 3600000"; }),
       {"RECORD 4: BASE/SHAFT DIAMETER RATIO = 3e+38 IS BEYOND THE LIMIT OF 166.66667 (A BASE DIAMETER OF 500 FT AT THE LARGEST SHAFT DIAMETER OF 3 FT)"}},
  };
  return cases;
}

TEST_F(InputReaderTest, RefusesInputBeyondTheLimitsWithOneMessage) {
  for (const RefusalCase& c : RefusalCases()) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Every case must be refused, neither read nor ended by a file error.
    EXPECT_EQ(ReadInput(c.file.Lines()), StatusInputRefused);
    for (int channel : {Console, OutputReport}) {
      const std::vector<std::string> refusals = Refusals(channel);
      // Exactly one refusal per channel, so the reader stops at the first value it refuses.
      EXPECT_EQ(refusals.size(), 1u) << "channel " << channel;
      // Every word must appear in the refusal line.
      for (const std::string& line : refusals)
        for (const char* word : c.words) EXPECT_NE(line.find(word), std::string::npos) << line << " / " << word;
    }
  }
}

TEST_F(InputReaderTest, AcceptsTheEdgesOfTheLimits) {
  const std::vector<std::pair<const char*, InputFile>> cases = {
      {"ratio exactly 1 is no bell, any angle", With([](InputFile& f) { f.geometry = "3 3 1 0 5 0 3600000"; })},
      {"ratio below 1 is no bell, an angle of 90", With([](InputFile& f) { f.geometry = "3 3 0.8 90 5 0 3600000"; })},
      {"bell angle just inside", With([](InputFile& f) { f.geometry = "3 3 2 89.5 5 0 3600000"; })},
      {"LRFD run needs no factors of safety", With([](InputFile& f) {
         // LRFD switch 1 with factors of safety of 0 is read.
         f.control = Control({{6, "1"}});
         f.profile = "1 10 200 0 0";
       })},
      {"circular group needs no B2", With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         // A circular group with B2 = 0.
         f.group = {"1 0 8 0 6 0 15 0 0 3"};
       })},
      {"ten settlements", With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         // Exactly ten settlements, the limit.
         f.ranges = {"40 10 0.5 10", "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0"};
       })},
      {"profile of exactly 500 ft", With([](InputFile& f) {
         // A layer bottom of exactly 500 ft.
         f.layers = {"1 500", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"bell of the largest diameter within 500 ft", With([](InputFile& f) {
         f.geometry = "3 5 2 45 0 0 3600000";
         // 496.9 ft plus the 3 ft bell is 499.9 ft.
         f.layers = {"1 496.9", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"SI profile within 500 ft", With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 1.5 0 27800000";
         // 152.3 m, just under 500 ft.
         f.layers = {"1 152.3", "0 19 34 0 20 0 0 1 1", "0 20 36 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"ignored top of 500 ft", With([](InputFile& f) { f.geometry = "3 3 0 0 500 0 3600000"; })},
      {"strong-rock socket at the limit once scaled by the largest diameter", With([](InputFile& f) {
         f.geometry = "3 6 0 0 5 0 3600000";
         // 250 x 2 = 500 ft, the limit itself.
         f.layers = {"4 60", "1440000 576000 2 0.01 250 2000000 80 150 0 0 1 1",
                     "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1"};
       })},
      {"print interval giving 5000 rows of a 50 ft profile", With([](InputFile& f) {
         // 0.0101 ft keeps the 50 ft profile within 5000 rows.
         f.control = Control({{4, "0.0101"}});
       })},
      {"shaft diameters up to 500 ft", With([](InputFile& f) { f.geometry = "250 500 0 0 0 0 3600000"; })},
      {"a base diameter of 500 ft", With([](InputFile& f) { f.geometry = "250 250 2 89.99 0 0 3600000"; })},
      // 3 x 166.66667 comes to 500.00002 in single precision: the limit
      // itself, as the refusal would show it.
      {"a bell ratio naming the limit", With([](InputFile& f) { f.geometry = "3 3 166.66667 45 0 0 3600000"; })},
      {"SI shaft diameters up to 152.4 m", With([](InputFile& f) {
         f.units = "2";
         // SI diameters up to 152.4 m.
         f.geometry = "76.2 152.4 0 0 0 0 27800000";
       })},
      {"settlements of 0 and of the smallest diameter", With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         f.geometry = "3 4 0 0 5 0 3600000";
         // Settlements of 0 and 36 in for a 3 ft smallest diameter.
         f.ranges = {"40 10 0.5 2", "0 36"};
       })},
      {"a settlement of the smallest diameter that is no whole number of inches (2.3 ft, 27.6 in)",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         f.geometry = "2.3 3 0 0 5 0 3600000";
         // 27.6 in is exactly 2.3 x 12 in.
         f.ranges = {"40 10 0.5 1", "27.6"};
       })},
      {"a settlement equal to the smallest diameter to six digits (28 in for 2.33333 ft, 27.999958 in)",
       With([](InputFile& f) {
         f.control = Control({{8, "1"}});
         f.geometry = "2.33333 3 0 0 5 0 3600000";
         // 28 in matches 27.999958 in to six digits and is read.
         f.ranges = {"40 10 0.5 1", "28"};
       })},
      {"an SI settlement of the smallest diameter", With([](InputFile& f) {
         f.units = "2";
         f.control = Control({{8, "1"}});
         f.geometry = "0.9 1.2 0 0 1.5 0 27800000";
         // 0.9 m equals the smallest diameter.
         f.ranges = {"12 3 0.15 1", "0.9"};
         f.layers = {"1 15.2", "0 18.9 34 0 20 0 0 1 1", "0 19.6 36 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"decomposed rock with Poisson ratios 0 and just below 0.5", With([](InputFile& f) {
         // Poisson ratios of 0 at the top and 0.4999 at the bottom.
         f.layers = {"5 60", "135 60 0 15000 3 0 0 0 0 1 1", "140 100 0.4999 25000 3 0 0 0 0 1 1"};
       })},
      {"rock sockets of 0 take the shaft's base", With([](InputFile& f) {
         f.profile = "3 10 200 2 3";
         // Strong, weak and decomposed rock, each with a socket of 0 at both ends.
         f.layers = {"4 20",
                     "1440000 576000 2 0.01 0 2000000 80 150 0 0 1 1",
                     "1440000 576000 2 0.01 0 2000000 80 150 0 0 1 1",
                     "6 40",
                     "72000 1 7 30 0 100000 70 140 0 0 1 1",
                     "86400 1 7 30 0 120000 75 140 0 0 1 1",
                     "5 60",
                     "135 60 0.3 15000 0 0 0 0 0 1 1",
                     "140 100 0.3 25000 0 0 0 0 0 1 1"};
       })},
      // 67.39 m = 221.09 ft, Deq = 221.09 sqrt(4 / 3.142) = 249.46 ft: int(498.92) + 2 = 500 ft.
      {"SI square group block whose base needs the deepest profile, 500 ft", With([](InputFile& f) {
         f.units = "2";
         f.geometry = "0.9 0.9 0 0 0 0 27800000";
         f.control = Control({{15, "1"}});
         // Layout 0 with a 67.39 x 67.39 m block.
         f.group = {"0 0 3 2 2.7 2.7 67.39 67.39 2.7 3"};
       })},
      {"a sand's NC at one end only: sand reads no Nc", With([](InputFile& f) {
         // An Nc of 7 in the sand's top record (item 1), which sand does not check.
         f.layers = {"1 50", "7 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"length increment of 0 takes the default, small ones still shorten", With([](InputFile& f) {
         f.control = Control({{7, "1"}, {8, "1"}});
         // 7a "20 0": a zero increment takes the default. The chart record "30 0.001 0.5 0" keeps
         // a small increment, and "" is its settlement line.
         f.ranges = {"20 0", "30 0.001 0.5 0", ""};
       })},
      {"downdrag from a depth to itself by a small increment", With([](InputFile& f) {
         f.control = Control({{14, "1"}});
         // Initial and final depth both 10 ft, with an increment of 0.001.
         f.ranges = {"10 10 0.001"};
       })},
      {"0 still means not given: sand above the water table without unit weight, friction angle, Nc, beta "
       "and limits",
       With([](InputFile& f) {
         f.profile = "1 50 200 2 3";
         // The water table at the layer's 50 ft bottom, so the zeros above it are not checked
         // against water.
         f.layers = {"1 50", "0 0 0 0 20 0 0 1 1", "0 0 0 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"the edges: uplift factor 1, friction angle 89.99, delta/phi factor 1", With([](InputFile& f) {
         f.control = Control({{2, "2"}, {3, "1"}});
         f.profile = "2 10 200 2 3";
         // Uplift factor 1, a friction angle of 89.99 at the sand's top, and delta/phi 1 at both
         // ends of the decomposed rock; the sand's LRFD factors are 0.
         f.layers = {"1 20", "0 120 89.99 0 20 0 0 0 0",       "0 125 36 0 30 0 0 0 0",          "2", "0 0",
                     "5 60", "135 60 0.3 15000 3 0 1 0 0 1 1", "140 100 0.3 25000 3 0 1 0 0 1 1"};
       })},
      {"a layer heavier than water where it lies below the water table", With([](InputFile& f) {
         f.profile = "1 10 200 2 3";
         // The 10 ft water table falls inside the 0 to 20 ft sand: the top weight of 50, lighter
         // than water, lies above it and the bottom 120 below it.
         f.layers = {"1 20", "0 50 34 0 20 0 0 1 1", "0 120 36 0 30 0 0 1 1", "2", "0 0"};
       })},
      {"a strong rock below the water table without unit weight, no layer below it", With([](InputFile& f) {
         f.profile = "2 10 200 2 3";
         f.layers = kSandLayer;
         // Strong rock with a unit weight of 0 (item 8) below the 10 ft water table, with no layer
         // under it.
         f.layers.insert(f.layers.end(), {"4 60", "1440000 576000 2 0.01 4 2000000 80 0 0 0 1 1",
                                          "1440000 576000 2 0.01 4 2000000 80 0 0 0 1 1"});
       })},
      {"strong rock with spacing", With([](InputFile& f) {
         f.layers = {"4 60", "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1",
                     "1440000 576000 2 0.01 4 2000000 80 150 0 0 1 1"};
       })},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    EXPECT_EQ(ReadInput(file.Lines()), StatusOk);
  }
  // Checked after the loop, so it reads the last case's layer, the strong rock with a spacing of
  // 2.
  EXPECT_FLOAT_EQ(E.Layer.DiscontinuitySpacingTop(2), 2.0f);
}

// --- Limits of physical sense, of the stores and of single precision ----------

// The value just inside each limit is read, the value just beyond it refused
// with the whole message: a bell angle from 0 to 90 degrees, a proposed depth
// within the 500 ft of the profile, no negative load, spacing or depth,
// factors of safety of 1 or more, LRFD resistance factors of 1 or less,
// diameters and sockets no wider than the profile, a 32-bit count of piles,
// SI lengths whose feet stay a number. No limit comes from a field of the
// report: every field of a value without a physical bound widens to hold it.
struct LimitCase {
  // Names the limit in failure traces.
  const char* what;
  // A file just within the limit, expected to be read.
  InputFile inside;
  // The same file just past the limit, expected to be refused.
  InputFile beyond;
  // The whole refusal line expected on the console and in the report.
  const char* message;
};

// The plain file with the given layers.
InputFile WithLayers(std::vector<std::string> layers) {
  InputFile file;
  file.layers = std::move(layers);
  return file;
}

// Turns a file into an SI one: units 2, with the default English geometry and sand layer swapped
// for SI ones, while a geometry or layers set by the case are kept.
InputFile Si(InputFile file) {
  file.units = "2";
  // Compared against a default InputFile, so only an unchanged English geometry is replaced.
  if (file.geometry == InputFile().geometry) file.geometry = "0.9 0.9 0 0 1.5 0 27800000";
  if (file.layers == kSandLayer) file.layers = {"1 15", "0 19 34 0 20 0 0 1 1", "0 20 36 0 30 0 0 1 1", "2", "0 0"};
  return file;
}

// The group switch on (item 15) with the given record 5.
InputFile Group(const char* record) {
  InputFile file;
  file.control = Control({{15, "1"}});
  file.group = {record};
  return file;
}

InputFile Unignored(InputFile file) {
  // Ignored top and bottom both 0.
  file.geometry = "3 3 0 0 0 0 3600000";
  return file;
}

InputFile Slender(InputFile file) {
  // Shafts 0.0005 ft wide, so a very large number of piles fits in a small block.
  file.geometry = "0.0005 0.0005 0 0 5 0 3600000";
  return file;
}

InputFile Geometry(const char* record) {
  InputFile file;
  file.geometry = record;
  return file;
}

// Depth-mode cases pass {{1, "2"}} as the control items.
InputFile Profile(const char* record, std::initializer_list<std::pair<int, const char*>> control = {}) {
  InputFile file;
  file.control = Control(control);
  file.profile = record;
  return file;
}

// The profile defaults to load mode with 200 tons.
InputFile Ranges(std::initializer_list<std::pair<int, const char*>> control, std::vector<std::string> ranges,
                 const char* profile = "1 10 200 2 3") {
  InputFile file;
  file.control = Control(control);
  file.ranges = std::move(ranges);
  file.profile = profile;
  return file;
}

InputFile Lrfd(InputFile file) {
  // Replaces the whole control record, so only item 6 differs from the defaults.
  file.control = Control({{6, "1"}});
  return file;
}

// A sand layer with a chosen top record and the default bottom, method and method values.
std::vector<std::string> SandTop(const char* top) { return {"1 50", top, "0 125 36 0 30 0 0 1 1", "2", "0 0"}; }

// Weak rock to 60 ft with a chosen top record; the bottom record has a modulus of 120000.
std::vector<std::string> WeakRock(const char* top) { return {"6 60", top, "86400 1 7 30 3 120000 75 140 0 0 1 1"}; }

// A weak rock under a shaft of Ec = 1e6 psi.
InputFile UnderEc1e6(std::vector<std::string> layers) {
  // A concrete modulus of 1e6 psi, so the Ec/Em limit comes out in round numbers.
  InputFile file = WithLayers(std::move(layers));
  file.geometry = "3 3 0 0 5 0 1000000";
  return file;
}

const std::vector<LimitCase>& LimitCases() {
  // Built once, on the first call; each case differs between inside and beyond by a single value.
  static const std::vector<LimitCase> cases = {
      {"a bell angle without a bell, from 0 to 90 degrees", Geometry("3 3 0 90 5 0 3600000"),
       Geometry("3 3 0 90.01 5 0 3600000"), "RECORD 4: BELL ANGLE = 90.01 MUST LIE BETWEEN 0 AND 90 DEGREES"},
      // Real concrete and grout: 1.5e6 psi (10 GPa) and more.
      {"a concrete modulus of at least 100,000 psi", Geometry("3 3 0 0 5 0 100000"), Geometry("3 3 0 0 5 0 99999"),
       "RECORD 4: ELASTIC MODULUS OF CONCRETE = 99999 LB/SQ IN MUST NOT BE LESS THAN 100000 LB/SQ IN"},
      // 100,000 psi x 0.072 tsf per psi / 0.0104425 tsf per kPa = 689,490 kPa.
      {"an SI concrete modulus of at least 100,000 psi by the engine's factors",
       Si(Geometry("0.9 0.9 0 0 1.5 0 689490")), Si(Geometry("0.9 0.9 0 0 1.5 0 689489")),
       "RECORD 4: ELASTIC MODULUS OF CONCRETE = 689489 KN/SQ M MUST NOT BE LESS THAN 689490 KN/SQ M"},
      // The widest shaft the engine takes, in English runs as in SI runs.
      {"an English stem diameter within the profile", Geometry("500 500 0 0 5 0 3600000"),
       Geometry("500.01 500.01 0 0 5 0 3600000"),
       "RECORD 4: MINIMUM SHAFT DIAMETER = 500.01 FT IS BEYOND THE LIMIT OF 500 FT"},
      {"an English bell of twice the shaft diameter", Geometry("250 250 2 89.99 0 0 3600000"),
       Geometry("250.01 250.01 2 89.99 0 0 3600000"),
       "RECORD 4: BASE/SHAFT DIAMETER RATIO = 2 GIVES A BASE DIAMETER OF 500.02 FT AT THE LARGEST SHAFT DIAMETER, "
       "BEYOND THE LIMIT OF 500 FT"},
      // Piles 0.0005 ft wide, so that so many fit in their block.
      {"a rectangular group of N1 x N2 piles, a 32-bit count", Slender(Group("0 0 46341 46340 9 9 30 30 9 3")),
       Slender(Group("0 0 46341 46341 9 9 30 30 9 3")),
       "RECORD 5: NUMBER OF PILES N1 X N2 = 46341 X 46341 IS BEYOND THE LIMIT OF 2147483647"},
      // 36 piles of 3.142 / 4 x 3^2 = 7.0695 sq ft cover 254.502 sq ft.
      {"the piles of a general group within their block", Group("2 0 35 0 0 0 21 12 9 3"),
       Group("2 0 36 0 0 0 21 12 9 3"),
       "RECORD 5: AREA OF THE PILE STEMS = 254.502 SQ FT (36 PILES OF 3 FT) IS BEYOND THE LIMIT OF 252 SQ FT, THE "
       "AREA OF THE BLOCK"},
      // 1.03719e38 m is 3.40281e38 ft, within single precision.
      {"an SI pile spacing whose feet stay a number", Si(Group("0 0 3 2 1.03719e38 3.6 9 6 3.6 3")),
       Si(Group("0 0 3 2 1.0372e38 3.6 9 6 3.6 3")),
       "RECORD 5: PILE SPACING S1 = 1.0372e+38 M IS BEYOND THE LIMIT OF 1.03719e+38 M"},
      {"a pile spacing below 0", Group("0 0 3 2 9 0 21 12 9 3"), Group("0 0 3 2 9 -0.01 21 12 9 3"),
       "RECORD 5: PILE SPACING S2 = -0.01 FT MUST NOT BE LESS THAN 0"},
      {"an SI water table depth whose feet stay a number", Si(Profile("1 1.03719e38 200 2 3")),
       Si(Profile("1 1.0372e38 200 2 3")),
       "RECORD 6: WATER TABLE DEPTH = 1.0372e+38 M IS BEYOND THE LIMIT OF 1.03719e+38 M"},
      // A row of three 3 ft piles with 6 ft bells at 9 ft, in a block of 26.9 x
      // 3 ft (80.7 sq ft) drawn around the stems: the bells (3 x 28.278 =
      // 84.834 sq ft) do not touch, and the stems (3 x 7.0695 = 21.2085 sq
      // ft) stand in the block. In a block of 7 x 3 ft (21 sq ft) the stems
      // overlap.
      {"the piles' stems, not their bells, within their block", With([](InputFile& f) {
         // A 6 ft bell (ratio 2) at 45 degrees; three piles in one row at 9 ft in a 26.9 x 3 ft
         // block.
         f.control = Control({{15, "1"}});
         f.geometry = "3 3 2 45 0 0 3600000";
         f.group = {"0 0 3 1 9 0 26.9 3 0 3"};
       }),
       With([](InputFile& f) {
         f.control = Control({{15, "1"}});
         f.geometry = "3 3 2 45 0 0 3600000";
         // The same row in a 7 x 3 ft block, smaller than the stems' 21.2085 sq ft.
         f.group = {"0 0 3 1 9 0 7 3 0 3"};
       }),
       "RECORD 5: AREA OF THE PILE STEMS = 21.2085 SQ FT (3 PILES OF 3 FT) IS BEYOND THE LIMIT OF 21 SQ FT, THE AREA "
       "OF THE BLOCK"},
      // The block's base is averaged over int(2 Deq) rows below the tip of its
      // shortest length, the first row (1 ft) with nothing ignored: int(2 x
      // 249.4) + 2 = 500 ft, int(2 x 249.5) + 2 = 501 ft.
      {"a circular block whose base fits the deepest profile", Unignored(Group("1 0 8 0 9 0 249.4 0 0 3")),
       Unignored(Group("1 0 8 0 9 0 249.5 0 0 3")),
       "RECORD 5: EQUIVALENT DIAMETER OF THE GROUP B1 = 249.5 FT NEEDS A PROFILE OF 501.0 FT FOR ITS BASE (TWO "
       "EQUIVALENT DIAMETERS BELOW ITS SHORTEST LENGTH), BEYOND THE LIMIT OF 500 FT, THE DEEPEST PROFILE THE ENGINE "
       "TAKES"},
      {"a total load below 0", Profile("1 10 0 2 3"), Profile("1 10 -0.01 2 3"),
       "RECORD 6: TOTAL LOAD = -0.01 TONS MUST NOT BE LESS THAN 0"},
      {"a proposed depth within the profile", Profile("1 10 500 2 3", {{1, "2"}}),
       Profile("1 10 500.1 2 3", {{1, "2"}}),
       "RECORD 6: PROPOSED DEPTH = 500.1 FT IS BEYOND THE LIMIT OF 500 FT, THE DEEPEST PROFILE THE ENGINE TAKES"},
      {"a proposed depth below the ground", Profile("1 10 0.01 2 3", {{1, "2"}}), Profile("1 10 0 2 3", {{1, "2"}}),
       "RECORD 6: PROPOSED DEPTH = 0 FT MUST BE GREATER THAN 0"},
      {"a proposed depth within the profile, in metres", Si(Profile("1 3 152.40186 2 3", {{1, "2"}})),
       Si(Profile("1 3 152.40187 2 3", {{1, "2"}})),
       "RECORD 6: PROPOSED DEPTH = 152.40187 M IS BEYOND THE LIMIT OF 152.40186 M, THE DEEPEST PROFILE THE ENGINE "
       "TAKES"},
      {"a factor of safety below 1", Profile("1 10 200 2 1"), Profile("1 10 200 2 0.99"),
       "RECORD 6: FACTOR OF SAFETY FOR BASE RESISTANCE = 0.99 MUST NOT BE LESS THAN 1"},
      {"an SI minimum length of 0 taken as 0.7 times a load", Si(Ranges({{7, "1"}}, {"0 1"}, "1 3 1.4817e38 2 3")),
       Si(Ranges({{7, "1"}}, {"0 1"}, "1 3 1.4818e38 2 3")),
       "RECORD 7A: MINIMUM LENGTH = 1.03726e+38 M (0.7 X THE THIRD VALUE OF RECORD 6, FOR A MINIMUM LENGTH OF 0) IS "
       "BEYOND THE LIMIT OF 1.03719e+38 M"},
      // A series runs down to its minimum length (here six diameters, 0.006
      // ft), and what follows it runs at its last length: only a shaft of a
      // hundredth of an inch lets a length reach 0. A length within
      // kSeriesEndToleranceFeet (0.02 ft) of 0 is 0: 1.02 ft less 1 ft is 0,
      // 1.03 ft less 1 ft a length.
      {"a length stepped down to 0", With([](InputFile& f) {
         // Depth mode with the length series.
         f.control = Control({{1, "2"}, {7, "1"}});
         // Shafts 0.001 ft wide, so six diameters stay far below 1 ft.
         f.geometry = "0.001 0.001 0 0 0 0 3600000";
         // 1.03 ft less one 1 ft increment leaves 0.03 ft, outside the 0.02 ft tolerance, so it is
         // a length.
         f.profile = "1 10 1.03 2 3";
         // Minimum length 0.001 and a 1 ft increment.
         f.ranges = {"0.001 1"};
       }),
       With([](InputFile& f) {
         f.control = Control({{1, "2"}, {7, "1"}});
         f.geometry = "0.001 0.001 0 0 0 0 3600000";
         // 1.02 ft less 1 ft lies within the tolerance, counts as 0 and is refused.
         f.profile = "1 10 1.02 2 3";
         f.ranges = {"0.001 1"};
       }),
       "RECORD 7A: SHAFT LENGTH = 0 FT (THE PROPOSED DEPTH OF 1.02 FT LESS 1 LENGTH INCREMENT OF 1 FT) MUST BE "
       "GREATER THAN 0"},
      {"an initial downdrag depth above the ground", Ranges({{14, "1"}}, {"0 15 3"}),
       Ranges({{14, "1"}}, {"-0.5 15 3"}), "RECORD 7C: INITIAL DOWNDRAG DEPTH = -0.5 FT MUST NOT BE LESS THAN 0"},
      {"a gravel's blow count", WithLayers({"9 60", "130 1000 0 0 0 1 1", "135 40 0 0 0 1 1"}),
       WithLayers({"9 60", "130 1000.1 0 0 0 1 1", "135 40 0 0 0 1 1"}),
       "LAYER 1 (GRAVEL): BLOWS PER FOOT AT THE TOP = 1000.1 IS BEYOND THE LIMIT OF 1000"},
      {"an SI strength whose psf stays finite", Si(WithLayers(SandTop("0 20 34 0 20 1.62931e37 0 1 1"))),
       Si(WithLayers(SandTop("0 20 34 0 20 1.62932e37 0 1 1"))),
       "LAYER 1 (SAND): MAXIMUM LOAD TRANSFER AT THE TOP = 1.62932e+37 KN/SQ M IS BEYOND THE LIMIT OF 1.62931e+37 KN/SQ "
       "M"},
      // The bottom record's factor stands for the layer.
      {"an LRFD resistance factor of at most 1",
       Lrfd(WithLayers({"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 0"})),
       Lrfd(WithLayers({"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1.01 1", "2", "0 0"})),
       "LAYER 1 (SAND): LRFD RESISTANCE FACTOR FOR SIDE = 1.01 MUST NOT BE GREATER THAN 1 IN AN LRFD RUN"},
      // No drilled shaft is wider than about 4 m (13 ft); a weak- or
      // decomposed-rock base takes its socket, as wide as the widest shaft
      // the engine takes.
      {"a weak-rock socket no wider than the widest shaft",
       WithLayers(WeakRock("72000 1 7 30 500 100000 70 140 0 0 1 1")),
       WithLayers(WeakRock("72000 1 7 30 500.01 100000 70 140 0 0 1 1")),
       "LAYER 1 (WEAK ROCK): DIAMETER OF SOCKET AT THE TOP = 500.01 FT IS BEYOND THE LIMIT OF 500 FT (500 FT AT THE "
       "LARGEST SHAFT DIAMETER OF THE RUN)"},
      {"a decomposed-rock socket no wider than the widest shaft",
       WithLayers({"5 70", "135 60 0.3 15000 500 0 0 0 0 1 1", "140 100 0.3 25000 3 0 0 0 0 1 1"}),
       WithLayers({"5 70", "135 60 0.3 15000 500.01 0 0 0 0 1 1", "140 100 0.3 25000 3 0 0 0 0 1 1"}),
       "LAYER 1 (DECOMPOSED ROCK): DIAMETER OF SOCKET AT THE TOP = 500.01 FT IS BEYOND THE LIMIT OF 500 FT (500 FT "
       "AT THE LARGEST SHAFT DIAMETER OF THE RUN)"},
      // Ec / (0.05 EL) = 1e6 / (0.05 x 20) = 1e6.
      {"a weak-rock modulus whose Ec/Em is at most 1e6", UnderEc1e6(WeakRock("72000 1 7 30 3 20 70 140 0 0 1 1")),
       UnderEc1e6(WeakRock("72000 1 7 30 3 19.999 70 140 0 0 1 1")),
       "LAYER 1 (WEAK ROCK): ELASTIC MODULUS OF THE INTACT ROCK AT THE TOP = 19.999 LB/SQ IN GIVES AN Ec/Em OF UP TO "
       "1000049.94 (Ec = 1e+06 LB/SQ IN), BEYOND THE LIMIT OF 1e+06"},
  };
  return cases;
}

TEST_F(InputReaderTest, ReadsValuesJustInsideTheirLimitsAndRefusesThemJustBeyond) {
  for (const LimitCase& c : LimitCases()) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // Inside the limit: read with status OK.
    EXPECT_EQ(ReadInput(c.inside.Lines()), StatusOk);
    TearDown();
    SetUp();
    // Beyond the limit: refused with exactly the expected line on both the console and the report.
    EXPECT_EQ(ReadInput(c.beyond.Lines()), StatusInputRefused);
    for (int channel : {Console, OutputReport})
      EXPECT_EQ(Refusals(channel), std::vector<std::string>{c.message}) << "channel " << channel;
  }
}

// Values that only a field of the report bounded before, each beyond that
// field's largest value: the fields widen to hold them and the file is read.
TEST_F(InputReaderTest, ReadsValuesBeyondTheFieldsThatPrintThem) {
  const std::vector<std::pair<const char*, InputFile>> cases = {
      {"a base/shaft ratio beyond F9.3 under a shaft of 0.0005 ft", Geometry("0.0005 0.0005 100000 89.99 5 0 3600000")},
      {"an English stem diameter beyond the most efficient shaft's F5.2", Geometry("100 120 0 0 5 0 3600000")},
      {"a circular group's number of piles beyond F9.3", Slender(Group("1 0 100000 0 6 0 15 0 0 3"))},
      {"a pile spacing beyond F9.3", Group("0 0 3 2 100000 9 21 12 9 3")},
      {"S/B beyond F9.3", Group("2 0 12 0 0 0 20 20 9 100000")},
      {"a water table depth beyond F10.1", Profile("1 1e30 200 2 3")},
      {"an SI total load beyond F10.1", Si(Profile("1 3 1e30 2 3"))},
      {"a factor of safety beyond F5.2", Profile("1 10 200 100 3")},
      {"a minimum length beyond F9.3", Ranges({{1, "2"}, {7, "1"}}, {"100000 10"}, "1 10 40 2 3")},
      {"a length increment beyond F9.3", Ranges({{1, "2"}, {7, "1"}}, {"20 100000"}, "1 10 40 2 3")},
      {"a diameter increment beyond F9.3", Ranges({{8, "1"}}, {"40 10 100000 0", ""})},
      {"downdrag depths and increment beyond F9.3", Ranges({{14, "1"}}, {"5 1e30 1e25"})},
  };
  for (const auto& [what, file] : cases) {
    SCOPED_TRACE(what);
    TearDown();
    SetUp();
    EXPECT_EQ(ReadInput(file.Lines()), StatusOk);
    // No refusal may reach the console.
    EXPECT_TRUE(Refusals(Console).empty());
  }
}

// --- Codes outside their set ---------------------------------------------------

// A code the engine would run as another method, or as none, is refused with
// the codes it takes and their meaning; each code of the set is read. A null
// message: the file is read without refusal. The codes whose reference says
// "any other value" are read too.
struct CodeCase {
  const char* what;
  InputFile file;
  const char* message;
};

// The profile of 40 ft keeps a depth-mode proposed depth inside the 50 ft layer; tail carries
// record 8 when item 11 is 1.
InputFile WithControl(std::initializer_list<std::pair<int, const char*>> items, std::vector<std::string> tail = {}) {
  InputFile file;
  file.control = Control(items);
  file.profile = "1 10 40 2 3";
  file.tail = std::move(tail);
  return file;
}

// Sand with a given method code; GEC10 and codes outside the set are given six method values, the
// others two.
InputFile SandMethod(const char* method, const char* values = "0.5 0.5") {
  return WithLayers({"1 50", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", method, values});
}

// Clay with a method code and test types at item 6 of each record.
InputFile Clay(const char* method, const char* testTop = "3", const char* testBottom = "3") {
  return WithLayers({"2 50", std::string("0 120 0 1000 0 ") + testTop + " 0 0 1 1",
                     std::string("0 120 0 3000 0 ") + testBottom + " 0 0 1 1", method, "0 0"});
}

// CFA sand with the method after its records and soil kinds at item 3.
InputFile CfaSand(const char* method, const char* kindTop = "1", const char* kindBottom = "1") {
  return WithLayers({"10 50", std::string("120 20 ") + kindTop + " 0 0 0 0 0 1 1",
                     std::string("125 30 ") + kindBottom + " 0 0 0 0 0 1 1", method});
}

// CFA clay with only its method varied.
InputFile CfaClay(const char* method) {
  return WithLayers({"11 50", "120 1500 9 30000 8 0.6 0 0 1 1", "122 2500 9 50000 14 0.5 0 0 1 1", method});
}

const std::vector<CodeCase>& CodeCases() {
  // Refused codes first, then every code of each set, then codes whose reference allows any value.
  static const std::vector<CodeCase> cases = {
      {"design control 0", WithControl({{1, "0"}}),
       "RECORD 3: DESIGN CONTROL = 0 IS NOT ONE OF THE CODES 1 (TOTAL LOAD GIVEN), 2 (PROPOSED DEPTH GIVEN)"},
      {"design control left 0 by a slash", With([](InputFile& f) { f.control = "/"; }),
       "RECORD 3: DESIGN CONTROL = 0 IS NOT ONE OF THE CODES 1 (TOTAL LOAD GIVEN), 2 (PROPOSED DEPTH GIVEN)"},
      {"design control 3", WithControl({{1, "3"}}),
       "RECORD 3: DESIGN CONTROL = 3 IS NOT ONE OF THE CODES 1 (TOTAL LOAD GIVEN), 2 (PROPOSED DEPTH GIVEN)"},
      {"load direction 3", WithControl({{2, "3"}}),
       "RECORD 3: LOAD DIRECTION = 3 IS NOT ONE OF THE CODES 1 (COMPRESSION), 2 (UPLIFT)"},
      {"additional t-z switch 2", WithControl({{11, "2"}}, {"1", "20"}),
       "RECORD 3: ADDITIONAL T-Z SWITCH = 2 IS NOT ONE OF THE CODES 0 (NO RECORD 8), 1 (RECORD 8 FOLLOWS)"},
      {"pile type -1", WithControl({{12, "-1"}}),
       "RECORD 3: PILE TYPE = -1 IS NOT ONE OF THE CODES 0 (DRILLED SHAFT), 1 (CFA PILE)"},
      {"sand method 0", SandMethod("0"),
       "LAYER 1 (SAND): SIDE FRICTION METHOD = 0 IS NOT ONE OF THE METHODS 1 (KO), 2 (BETA), 3 (FHWA GEC10)"},
      {"sand method 2.5", SandMethod("2.5", "0.5 1 1 0.5 1 1"),
       "LAYER 1 (SAND): SIDE FRICTION METHOD = 2.5 IS NOT ONE OF THE METHODS 1 (KO), 2 (BETA), 3 (FHWA GEC10)"},
      {"sand method 4", SandMethod("4", "0.5 1 1 0.5 1 1"),
       "LAYER 1 (SAND): SIDE FRICTION METHOD = 4 IS NOT ONE OF THE METHODS 1 (KO), 2 (BETA), 3 (FHWA GEC10)"},
      {"sand method -1", SandMethod("-1"),
       "LAYER 1 (SAND): SIDE FRICTION METHOD = -1 IS NOT ONE OF THE METHODS 1 (KO), 2 (BETA), 3 (FHWA GEC10)"},
      {"clay method 3", Clay("3"),
       "LAYER 1 (CLAY): SIDE FRICTION METHOD = 3 IS NOT ONE OF THE METHODS 1 (FHWA 1999), 2 (FHWA GEC10)"},
      {"GEC10 clay, test 0 at the top", Clay("2", "0", "3"),
       "LAYER 1 (CLAY): TYPE OF TEST AT THE TOP = 0 IS NOT ONE OF THE TESTS 1 (CIUC), 2 (UC), 3 (UU)"},
      {"GEC10 clay, test 4 at the bottom", Clay("2", "1", "4"),
       "LAYER 1 (CLAY): TYPE OF TEST AT THE BOTTOM = 4 IS NOT ONE OF THE TESTS 1 (CIUC), 2 (UC), 3 (UU)"},
      {"CFA sand method 4", CfaSand("4"),
       "LAYER 1 (CFA SAND): CFA METHOD = 4 IS NOT ONE OF THE METHODS 1 (COLEMAN AND ARCEMENT), 2 (EUROPEAN LPC), 3 "
       "(FHWA O'NEILL AND REESE)"},
      {"CFA clay method 0", CfaClay("0"),
       "LAYER 1 (CFA CLAY): CFA METHOD = 0 IS NOT ONE OF THE METHODS 1 (COLEMAN AND ARCEMENT), 2 (EUROPEAN LPC), 3 "
       "(FHWA O'NEILL AND REESE)"},
      {"CFA sand by Coleman and Arcement, soil kind 3 at the top", CfaSand("1", "3", "2"),
       "LAYER 1 (CFA SAND): SOIL KIND AT THE TOP = 3 IS NOT ONE OF THE SOIL KINDS 1 (SAND), 2 (SILT)"},
      {"CFA sand by Coleman and Arcement, soil kind 1.5 at the bottom", CfaSand("1", "1", "1.5"),
       "LAYER 1 (CFA SAND): SOIL KIND AT THE BOTTOM = 1.5 IS NOT ONE OF THE SOIL KINDS 1 (SAND), 2 (SILT)"},
      // The codes of each set.
      {"design control 1, load direction 1", WithControl({{1, "1"}, {2, "1"}}), nullptr},
      {"design control 2, load direction 2", WithControl({{1, "2"}, {2, "2"}}), nullptr},
      {"additional t-z switch 0, pile type 0", WithControl({{11, "0"}, {12, "0"}}), nullptr},
      {"additional t-z switch 1, pile type 1", WithControl({{11, "1"}, {12, "1"}}, {"1", "20"}), nullptr},
      {"sand method 1", SandMethod("1"), nullptr},
      {"sand method 2.0", SandMethod("2.0"), nullptr},
      {"sand method 3", SandMethod("3", "0.5 1 1 0.5 1 1"), nullptr},
      {"clay method 1 takes any test", Clay("1", "0", "7"), nullptr},
      {"GEC10 clay, tests 1 and 2", Clay("2", "1", "2"), nullptr},
      {"GEC10 clay, test 3", Clay("2", "3", "3"), nullptr},
      {"CFA sand method 1, soil kinds 1 and 2", CfaSand("1", "1", "2"), nullptr},
      {"CFA sand method 2", CfaSand("2", "3", "0"), nullptr},
      {"CFA sand method 3 reads no soil kind", CfaSand("3", "3", "-7"), nullptr},
      {"CFA clay method 1", CfaClay("1"), nullptr},
      {"CFA clay method 2", CfaClay("2"), nullptr},
      {"CFA clay method 3", CfaClay("3"), nullptr},
      // Codes whose reference names "any other value".
      {"large-base switch 2, LRFD switch 2", WithControl({{5, "2"}, {6, "2"}}), nullptr},
      {"units 3", With([](InputFile& f) { f.units = "3"; }), nullptr},
      {"general group layout 5", Group("5 0 6 0 0 0 21 12 9 3"), nullptr},
      {"weak-rock code 5", WithLayers(WeakRock("72000 5 7 30 3 100000 70 140 0 0 1 1")), nullptr},
      {"user-defined model 3", WithLayers({"12 60", "120 1000 30000 3 0 0 1 1", "125 2000 40000 3 0 0 1 1"}), nullptr},
  };
  return cases;
}

TEST_F(InputReaderTest, CodesOutsideTheirSetAreRefusedAndTheCodesInItAreRead) {
  for (const CodeCase& c : CodeCases()) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // A null message expects a read; otherwise exactly this refusal.
    ExpectReadOrRefused(c.file.Lines(), c.message);
  }
}

// A file that ends early, or a value of the wrong kind, is the fatal file
// error; its message names the line of the file (blank lines counted, CRLF
// line ends as LF), the record being read, and the file once.
TEST_F(InputReaderTest, FileThatEndsEarlyOrHoldsANonNumberIsTheFatalFileErrorAtItsLine) {
  // Builds the first five lines (title, units, the given record 3, record 4 and record 6) followed
  // by the rest.
  const auto file = [](const char* control, std::vector<std::string> tail) {
    std::vector<std::string> lines = {"TITLE", "1", control, "3 3 0 0 5 0 3600000", "1 10 200 2 3"};
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };
  // Appends a carriage return to every line, as CRLF files have; the expected line numbers and
  // texts stay the same.
  const auto crlf = [](std::vector<std::string> lines) {
    for (std::string& line : lines) line += "\r";
    return lines;
  };
  const char* plain = "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0";
  // The chart switch (item 8) is on, so a settlement line must follow the chart record.
  const char* charts = "1 1 0.7 1 1 0 0 1 0 0 0 0 0 0 0 0";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;  // before " (channel 5, file ..."
  };
  const Case cases[] = {
      {"no title", {}, "the file ends before line 1: end of file while reading the title (record 1)"},
      {"no integer where record 2 reads one",
       {"TITLE", "", "1.5"},
       "line 3: value \"1.5\" is not an integer (item 1 of record 2)"},
      {"a text in the sand's top record", file(plain, {"1 50", "0 120 34 0 soft 0 0 1 1"}),
       "line 7: value \"soft\" is not a number (item 5 of the top record of layer 1)"},
      {"the same with CRLF line ends", crlf(file(plain, {"1 50", "0 120 34 0 soft 0 0 1 1"})),
       "line 7: value \"soft\" is not a number (item 5 of the top record of layer 1)"},
      {"a text on the second line of a record", file(plain, {"1 50", "0 120 34 0", "soft 0 0 1 1"}),
       "line 8: value \"soft\" is not a number (item 5 of the top record of layer 1)"},
      {"the file ends in the layer", file(plain, {"1 50", "0 120 34 0 20 0 0 1 1", ""}),
       "the file ends before line 9: end of file while reading value 1 of 9 of the bottom record of layer 1"},
      {"a text among the method values, after a blank line",
       file(plain, {"1 50", "", "0 120 34 0 20 0 0 1 1", "0 125 36 0 30 0 0 1 1", "2", "0 X"}),
       "line 11: value \"X\" is not a number (item 2 of the method values of layer 1)"},
      {"the settlement line missing", file(charts, {"40 10 0.5 0"}),
       "the file ends before line 7: end of file while reading the settlement record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    try {
      ReadInput(c.lines);
      // Reaching this line means no exception was thrown.
      ADD_FAILURE() << "no fatal file error";
    } catch (const FatalFileError& error) {
      // The message ends with the channel number and the path of the input file in the fixture's
      // directory.
      const std::string expected =
          std::string(c.message) + " (channel 5, file \"" + (dir_ / "input.dat").string() + "\")";
      EXPECT_EQ(error.what(), expected);
    }
  }
}

TEST_F(InputReaderTest, SampleFilesUnderExamplesAreReadWithoutRefusal) {
  // The examples directory of the source tree, from the build's TARVIK_SOURCE_DIR.
  const std::filesystem::path examples = std::filesystem::path(TARVIK_SOURCE_DIR) / "examples";
  std::vector<float> typesSeen;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    // Only .dat files are input files.
    if (entry.path().extension() != ".dat") continue;
    SCOPED_TRACE(entry.path().filename().string());
    TearDown();
    SetUp();
    // Read in binary so the file's own line ends, CRLF included, reach the reader unchanged.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_EQ(ReadInput(text.str()), StatusOk);
    ++files;
    // Layers occupy indices 2 to BoundaryCount.
    for (int i = 2; i <= E.BoundaryCount; ++i) typesSeen.push_back(E.Layer.KSOIL(i));
    EXPECT_TRUE(Lines(RuntimeFile).empty());  // no depth warning, no note
  }
  // At least twelve sample files.
  EXPECT_GE(files, 12);
  // Every type from 1 to 12 must appear in at least one sample.
  for (int type = 1; type <= 12; ++type) {
    EXPECT_NE(std::find(typesSeen.begin(), typesSeen.end(), static_cast<float>(type)), typesSeen.end())
        << "no sample with layer type " << type;
  }
}

}  // namespace
}  // namespace tarvik

// Length table: base averaging, the capacity columns, the stop rules of both
// modes, the reduced table, the group reduction factors and the end of the
// table, from one-foot rows set up directly.
#include "capacity/LengthTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "capacity/Phases.h"
#include "capacity/input/LimitedLineFormats.h"
#include "storage/RecordFormat.h"
#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

using test::CapacityCase;

class LengthTableTest : public CapacityCase {
 public:
  void SetUp() override {
    CapacityCase::SetUp();
    Layer(SoilType::Sand, 100.0f);
  }

 protected:
  // One-foot rows 1 to `last`: QS = 10 r, QB = `base`, volume 0.3 r, LRFD
  // side 0.4 QS, all taking part in the base averaging.
  static void Rows(int last, float base = 0.0f) {
    for (int r = 1; r <= last; ++r) {
      E.Depth.Depth(r) = static_cast<float>(r);
      E.Depth.SideResistance(r) = 10.0f * static_cast<float>(r);
      E.Depth.LrfdSide(r) = 4.0f * static_cast<float>(r);
      E.Depth.BaseResistance(r) = base;
      E.Depth.Volume(r) = 0.3f * static_cast<float>(r);
      E.Depth.WeightFlag(r) = 1.0f;
      E.Depth.UnitSide(r) = 0.1f;
    }
  }
  static void Table(int first, int last) {
    E.Case.FirstTableRow = first;
    E.Case.LastTableRow = last;
  }
  static void DepthMode(float length) {
    E.Problem.DesignControl = 2;
    E.Switches.CurrentLength = length;
  }
  // Lines of a text that hold a row printed with the given length.
  static int RowsAt(const std::string& text, const std::string& lengthField) {
    return Count("\n" + text, "\n" + lengthField + "   ");
  }
  int32_t status_ = StatusOk;
};

// Base of a tip at row 10 with n = 6: rows 11 to 16 (QB 10, 20, ..., 60)
// weighted 0, 0.2, 0.4, 0.6, 0.533, 0.467; a row out of the averaging gives
// the QB of the row above it; a window of one row takes its own QB; a shaft
// under 1 ft takes the row below the tip.
struct AveragingCase {
  const char* name;
  float diameter;
  int rows;      // twice the base diameter, whole feet
  int flagOff1;  // rows whose weight flag is 0 (0: none)
  int flagOff2;
  double expected;
};
class BaseAveragingTest : public LengthTableTest, public ::testing::WithParamInterface<AveragingCase> {};

TEST_P(BaseAveragingTest, AveragesBelowTheTip) {
  const AveragingCase& c = GetParam();
  Shaft(c.diameter);
  E.Case.TwiceBaseDiameterRows = c.rows;
  Rows(30);
  for (int k = 11; k <= 16; ++k) E.Depth.BaseResistance(k) = 10.0f * static_cast<float>(k - 10);
  if (c.flagOff1 > 0) E.Depth.WeightFlag(c.flagOff1) = 0.0f;
  if (c.flagOff2 > 0) E.Depth.WeightFlag(c.flagOff2) = 0.0f;
  DepthMode(10.0f);
  Table(10, 10);
  LengthTableAndStop(status_);
  EXPECT_NEAR(E.Rows.QB(1), c.expected, 1e-3) << c.name;
  EXPECT_NEAR(E.Transfer.TipReferenceLoad, c.expected, 1e-3);
}

constexpr double w4 = 0.8 - 0.4 * 4.0 / 6.0;
constexpr double w5 = 0.8 - 0.4 * 5.0 / 6.0;
constexpr double kWeights = 0.2 + 0.4 + 0.6 + w4 + w5;

INSTANTIATE_TEST_SUITE_P(
    Windows, BaseAveragingTest,
    ::testing::Values(
        AveragingCase{"n = 6", 3.0f, 6, 0, 0, (0.2 * 20 + 0.4 * 30 + 0.6 * 40 + w4 * 50 + w5 * 60) / kWeights},
        AveragingCase{"row 13 out", 3.0f, 6, 13, 0, (0.2 * 20 + 0.4 * 20 + 0.6 * 40 + w4 * 50 + w5 * 60) / kWeights},
        AveragingCase{"first row out: no substitution", 3.0f, 6, 11, 13,
                      (0.2 * 20 + 0.4 * 30 + 0.6 * 40 + w4 * 50 + w5 * 60) / kWeights},
        AveragingCase{"n = 1", 3.0f, 1, 0, 0, 10.0}, AveragingCase{"D below 1 ft", 0.8f, 1, 0, 0, 10.0}),
    [](const ::testing::TestParamInfo<AveragingCase>& info) { return "Case" + std::to_string(info.index); });

// The window starts below the ignored bottom and the bell: with 2 ft ignored
// and a 1.5 ft bell the tip at row 10 averages rows 14 and 15 (n = 2, weights
// 0 and 1.2 x 0.5), so QB is that of row 15.
TEST_F(LengthTableTest, AveragingWindowStartsBelowTheIgnoredBottomAndTheBell) {
  E.Case.TwiceBaseDiameterRows = 2;
  E.Geometry.IgnoredBottomLength = 2.0f;
  E.Geometry.BellHeight = 1.5f;
  Rows(30);
  for (int k = 1; k <= 30; ++k) E.Depth.BaseResistance(k) = 10.0f * static_cast<float>(k);
  EXPECT_NEAR(lengthtable::AveragedBaseResistance(10), 150.0, 1e-4);
}

// QU and columns 6 to 8 of one row (QS 100, QB 60, FSs 2, FSb 3).
struct CapacityRowCase {
  const char* what;
  lengthtable::RowInputs in;
  lengthtable::RowRules rules;
  float ratioVolume;
  double qb, qu, column6, column7, column8;
};

constexpr lengthtable::RowInputs kRowInputs{20.0f, 10.0f, 100.0f, 60.0f, 55.0f, 0.5f, 2};
// The same row under downdrag: 30 tons of its QS come from the drag D.
constexpr lengthtable::RowInputs kRowInputsWithDrag{20.0f, 10.0f, 100.0f, 60.0f, 55.0f, 0.5f, 2, -30.0f};
constexpr lengthtable::RowRules kSafety{false, false, 5.0f, 3.0f, 2.0f, 3.0f};
constexpr lengthtable::RowRules kLrfd{true, false, 5.0f, 3.0f, 2.0f, 3.0f};
constexpr lengthtable::RowRules kUpliftLrfd{true, true, 5.0f, 3.0f, 2.0f, 1.0f};
constexpr lengthtable::RowRules kUpliftAtWater{false, true, 20.0f, 3.0f, 2.0f, 1.0f};
// WT of 10 cu yd with 15 ft of a 3 ft shaft below the water table.
constexpr double kBuoyantWeight = 2.025 * 10.0 - 3.0 * 3.0 * 0.02450448 * 15.0;

const CapacityRowCase kCapacityRowCases[] = {
    {"QBD = QS + QB / FSb, QDN = QS / FSs + QB / FSb, QU / V", kRowInputs, kSafety, 4.0f, 60.0, 160.0,
     100.0 + 60.0 / 3.0, 100.0 / 2.0 + 60.0 / 3.0, 160.0 / 4.0},
    {"a row without volume has a ratio of 0", kRowInputs, kSafety, 0.0f, 60.0, 160.0, 120.0, 70.0, 0.0},
    {"downdrag: the drag is a load, taken whole: QDN = (QS - D) / FSs + QB / FSb + D", kRowInputsWithDrag, kSafety,
     4.0f, 60.0, 160.0, 100.0 + 60.0 / 3.0, (100.0 + 30.0) / 2.0 + 60.0 / 3.0 - 30.0, 160.0 / 4.0},
    {"LRFD: LRFD QS, LRFD QB = 0.5 QB and their sum", kRowInputs, kLrfd, 4.0f, 60.0, 160.0, 55.0, 0.5 * 60.0,
     55.0 + 0.5 * 60.0},
    {"uplift, LRFD: WT takes the place of QB and of LRFD QB", kRowInputs, kUpliftLrfd, 4.0f, kBuoyantWeight,
     kBuoyantWeight + 100.0, 55.0, kBuoyantWeight, kBuoyantWeight + 55.0},
    {"uplift with the base at the water table: no buoyancy", kRowInputs, kUpliftAtWater, 4.0f, 2.025 * 10.0,
     2.025 * 10.0 + 100.0, 100.0 + 2.025 * 10.0, 50.0 + 2.025 * 10.0, (2.025 * 10.0 + 100.0) / 4.0},
};

TEST(LengthTableStepTest, CapacityRowColumns) {
  for (const CapacityRowCase& c : kCapacityRowCases) {
    const lengthtable::RowValues v = lengthtable::CapacityRow(c.in, c.rules, c.ratioVolume);
    EXPECT_NEAR(v.qb, c.qb, 1e-4) << c.what;
    EXPECT_NEAR(v.qu, c.qu, 1e-4) << c.what;
    EXPECT_NEAR(v.column6, c.column6, 1e-4) << c.what;
    EXPECT_NEAR(v.column7, c.column7, 1e-4) << c.what;
    EXPECT_NEAR(v.column8, c.column8, 1e-4) << c.what;
  }
}

// The stop test of depth mode (proposed length 40 ft) and of a design
// control that names neither mode.
struct StopCase {
  const char* what;
  int designControl;
  float length;
  bool rockBelow;
  bool stops, notesBase;
};

const StopCase kStopCases[] = {
    {"above the proposed length: goes on", 2, 39.0f, true, false, false},
    {"at the proposed length: stops", 2, 40.0f, false, true, false},
    {"at the proposed length above rock: stops and notes the base", 2, 40.0f, true, true, true},
    {"below the proposed length: stops without a note", 2, 41.0f, true, true, false},
    {"neither mode: never stops", 3, 41.0f, true, false, false},
};

TEST(LengthTableStepTest, DepthModeStopTest) {
  for (const StopCase& c : kStopCases) {
    lengthtable::RowValues v;
    v.length = c.length;
    v.column7 = 1e6f;
    const lengthtable::StopTest test = lengthtable::TestStop(v, {c.designControl, false, 0.0f, 40.0f}, c.rockBelow);
    EXPECT_EQ(test.stops, c.stops) << c.what;
    EXPECT_EQ(test.notesBase, c.notesBase) << c.what;
  }
}

// A depth-mode stop below the proposed length after a base noted above rock
// hands over the proposed length with the noted QS and QB and drops the row;
// a tip in soil takes the lower bound line, a tip in rock keeps its line.
TEST_F(LengthTableTest, StoppedCaseWithANotedBase) {
  const int rock = Layer(SoilType::WeakRock, 150.0f);
  DepthMode(40.0f);
  for (const int tip : {2, rock}) {
    E.Transfer.RowCount = 41;
    E.Transfer.BoundLine = Trend;
    lengthtable::RowValues v;
    v.length = 41.0f;
    v.qs = 410.0f;
    v.tip = tip;
    EXPECT_FALSE(lengthtable::StopTheCase(v, {true, 77.0f, 388.0f}, false));
    EXPECT_EQ(E.TipLayerIndex, tip);
    EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(tip), 41.0f);
    EXPECT_FLOAT_EQ(E.Transfer.TransferLength, 40.0f);
    EXPECT_FLOAT_EQ(E.TipProfile.ProfileCumulativeSide(tip), 388.0f);
    EXPECT_FLOAT_EQ(E.Transfer.TipReferenceLoad, 77.0f);
    EXPECT_FLOAT_EQ(E.TipProfile.TipRowBaseResistance, 77.0f);
    EXPECT_EQ(E.Transfer.RowCount, 40);
    EXPECT_EQ(E.Transfer.BoundLine, tip == 2 ? LowerBound : Trend) << tip;
  }
}

// A row that goes on: the profile point of its layer lies at the base depth,
// the length less the ignored bottom (2 ft) and the bell (1.5 ft); the first
// boundary (a base above every layer) has none.
TEST_F(LengthTableTest, RunningTipLayerAtTheBaseDepth) {
  E.Geometry.IgnoredBottomLength = 2.0f;
  E.Geometry.BellHeight = 1.5f;
  lengthtable::RowValues v;
  v.length = 20.0f;
  v.qs = 200.0f;
  v.tip = 2;
  lengthtable::KeepRunningTipLayer(v);
  EXPECT_EQ(E.TipLayerIndex, 2);
  EXPECT_EQ(E.TipProfile.ProfileLayerCount, 2);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(2), 20.0f - 2.0f - 1.5f);
  EXPECT_EQ(E.TipProfile.ProfileLayerType(2), 1);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileCumulativeSide(2), 200.0f);
  v.tip = 1;
  lengthtable::KeepRunningTipLayer(v);
  EXPECT_EQ(E.TipLayerIndex, 1);
  EXPECT_EQ(E.TipProfile.ProfileLayerCount, 2);
}

// Load mode: a row whose QDN equals the load does not stop the case; the next
// one does, and hands over its length, QS and QB.
TEST_F(LengthTableTest, LoadModeStopsStrictlyAboveTheLoad) {
  Rows(30);
  Table(1, 20);
  E.Problem.TotalLoadOrDepth = 50.0f;  // QDN = 10 r / 2
  LengthTableAndStop(status_);
  EXPECT_EQ(status_, StatusOk);
  EXPECT_EQ(E.Transfer.RowCount, 11);
  EXPECT_FLOAT_EQ(E.Transfer.TransferLength, 11.0f);
  EXPECT_FLOAT_EQ(E.Switches.FoundSideResistance, 110.0f);
  EXPECT_EQ(E.Case.LoadReached, 1);
  EXPECT_EQ(E.TipLayerIndex, 2);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(2), 11.0f);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileCumulativeSide(2), 110.0f);
  const std::string report = Report();
  EXPECT_NE(report.find("\n     11.0     3.30   110.00     0.00   110.00   110.00    55.00     33.33\n"),
            std::string::npos);
  EXPECT_EQ(RowsAt(report, "     10.0"), 1);  // no reduced table after a stop at the load
  EXPECT_EQ(RowsAt(report, "     12.0"), 0);
  EXPECT_EQ(RowsAt(Console(), "     11.0"), 1);
  // The side-resistance profile in psi and inches.
  EXPECT_EQ(E.SideProfile.ProfilePointCount, 11);
  EXPECT_NEAR(E.SideProfile.ProfileSideResistance(11), 0.1 * 13.888889, 1e-4);
  EXPECT_FLOAT_EQ(E.SideProfile.ProfileDepth(11), 132.0f);
}

// In load mode the handed-over length is the found length, whatever the
// current length holds (0 here).
TEST_F(LengthTableTest, LoadModeHandsOverTheFoundLength) {
  Rows(30);
  Table(1, 20);
  E.Problem.TotalLoadOrDepth = 50.0f;
  E.Switches.CurrentLength = 0.0f;
  LengthTableAndStop(status_);
  EXPECT_FLOAT_EQ(E.Transfer.TransferLength, 11.0f);
}

// LRFD runs stop on LRFD QB + LRFD QS (here 4 r), not on QDN (5 r).
TEST_F(LengthTableTest, LrfdLoadModeStopsOnLrfdCapacity) {
  E.Run.LrfdSwitch = 1;
  Rows(30);
  Table(1, 20);
  E.Problem.TotalLoadOrDepth = 40.0f;
  LengthTableAndStop(status_);
  EXPECT_EQ(E.Transfer.RowCount, 11);
  EXPECT_FLOAT_EQ(E.Rows.Column6(11), 44.0f);
  EXPECT_FLOAT_EQ(E.Rows.Column8(11), 44.0f);
}

// Depth mode with a proposed depth of 40 ft: the case stops at the 40 ft row;
// the report shows only the table reduced to the print interval.
TEST_F(LengthTableTest, DepthModeStopsAtTheProposedDepth) {
  Rows(50);
  Table(1, 45);
  DepthMode(40.0f);
  E.Run.PrintInterval = 5.0f;
  E.Step.WeakRockStepCount = 3;
  E.Step.WeakRockSideAbove = 7.0f;
  LengthTableAndStop(status_);
  EXPECT_EQ(status_, StatusOk);
  EXPECT_EQ(E.Transfer.RowCount, 40);
  EXPECT_FLOAT_EQ(E.Transfer.TransferLength, 40.0f);
  EXPECT_EQ(E.Transfer.BoundLine, LowerBound);
  EXPECT_EQ(E.Step.WeakRockStepCount, 0);
  EXPECT_FLOAT_EQ(E.Step.WeakRockSideAbove, 7.0f);
  const std::string report = Report();
  for (const char* length : {"      5.0", "     10.0", "     35.0", "     40.0"})
    EXPECT_EQ(RowsAt(report, length), 1) << length;
  EXPECT_EQ(RowsAt(report, "     11.0"), 0);
  EXPECT_EQ(RowsAt(report, "     45.0"), 0);
  EXPECT_EQ(RowsAt(Console(), "     11.0"), 1);
}

// Rows to 43 ft without reaching the load, after an earlier case reached it:
// the full table, the reduced rows at 5, 10, ..., 40 ft (45 ft lies beyond
// the last row), and the "NEED ANOTHER SOIL LAYER" warning on channels 4 and
// 6; the run goes on.
TEST_F(LengthTableTest, LaterCaseShortOfTheLoadWarnsAndGoesOn) {
  Rows(50);
  Table(1, 43);
  E.Run.PrintInterval = 5.0f;
  E.Case.LoadReached = 1;
  LengthTableAndStop(status_);
  EXPECT_EQ(status_, StatusOk);
  const std::string report = Report();
  EXPECT_EQ(RowsAt(report, "     40.0"), 2);
  EXPECT_EQ(RowsAt(report, "     43.0"), 1);
  EXPECT_EQ(RowsAt(report, "     45.0"), 0);
  const std::string need = "\n   *********** NEED ANOTHER SOIL LAYER ************\n";
  EXPECT_EQ(Count(report, need), 1);
  EXPECT_EQ(Count(Runtime(), need), 1);
  EXPECT_EQ(Count(Console(), need), 0);
}

// The load never reached in the run: status 7 and the message on channels
// 0, 4 and 6.
TEST_F(LengthTableTest, LoadNeverReachedEndsTheRun) {
  Rows(30);
  Table(1, 20);
  E.Problem.TotalLoadOrDepth = 1000.0f;
  LengthTableAndStop(status_);
  EXPECT_EQ(status_, StatusNeedAnotherLayer);
  const std::string need = "   *********** NEED ANOTHER SOIL LAYER ************";
  EXPECT_EQ(Count(Report(), need), 1);
  EXPECT_EQ(Count(Runtime(), need), 1);
  EXPECT_EQ(Count(Console(), need), 1);
}

// Uplift: the QB column holds the shaft weight 2.025 V, less
// D^2 x 0.02450448 per foot below the water table; the factor of safety on
// the base becomes 1.
TEST_F(LengthTableTest, UpliftShaftWeight) {
  E.Problem.LoadDirection = Uplift;
  E.Problem.WaterTableDepth = 10.0f;
  Rows(40, 25.0f);
  Table(1, 30);
  DepthMode(20.0f);
  LengthTableAndStop(status_);
  EXPECT_NEAR(E.Rows.QB(5), 2.025 * 1.5, 1e-4);
  EXPECT_NEAR(E.Rows.QB(20), 2.025 * 6.0 - 9.0 * 0.02450448 * 10.0, 1e-4);
  EXPECT_FLOAT_EQ(E.Problem.BaseSafetyFactor, 1.0f);
  EXPECT_NEAR(E.Rows.Column7(20), 200.0 / 2.0 + E.Rows.QB(20), 1e-3);
}

// Reduced table before the first stored row (4 ft): interpolated from a row
// of zeros at length 0.
TEST_F(LengthTableTest, ReducedTableBeforeTheFirstRow) {
  Rows(20);
  Table(4, 12);
  DepthMode(10.0f);
  LengthTableAndStop(status_);
  // Half of the 4 ft row (QS 40, V 1.2, QU/VOLUME 33.33).
  EXPECT_NE(Report().find("\n      2.0     0.60    20.00     0.00    20.00    20.00    10.00     16.67\n"),
            std::string::npos);
}

// QU/VOLUME of a first row without volume prints 0; later rows divide.
TEST_F(LengthTableTest, RatioOfARowWithoutVolume) {
  Rows(20);
  E.Depth.Volume(1) = 0.0f;
  Table(1, 5);
  DepthMode(3.0f);
  LengthTableAndStop(status_);
  EXPECT_FLOAT_EQ(E.Rows.Column8(1), 0.0f);
  EXPECT_NEAR(E.Rows.Column8(2), 20.0 / 0.6, 1e-3);
}

// Every column of a row widens to hold its value: a value that leaves a
// blank before it in its field prints as the fixed row does; one that fills
// its field, or is wider, takes its own columns and one blank before them,
// and the columns after it move to the right by as many columns. Each column
// of the English and the SI row, with the others at values that fit.
TEST(LengthTableRowFormat, EachColumnWidensWithOneBlankBeforeItsValue) {
  struct Row {
    const char* what;
    std::string_view row;
    const char* fixed;  // the row's fields without widening
    int decimals[8];
  };
  const Row rows[] = {
      {"English",
       lineformat::kLengthTableRowEnglish,
       "(TR1,F8.1,TR1,F8.2,F9.2,F9.2,F9.2,2F9.2,TR1,F9.2)",
       {1, 2, 2, 2, 2, 2, 2, 2}},
      {"SI",
       lineformat::kLengthTableRowSi,
       "(TR1,F8.1,TR1,F8.1,F9.1,F9.1,F9.1,2F9.1,TR1,F9.2)",
       {1, 1, 1, 1, 1, 1, 1, 2}},
  };
  // Where each field begins and its width: TR1, F8.1, TR1, F8.x, five F9.x,
  // TR1, F9.2.
  const int starts[8] = {1, 10, 18, 27, 36, 45, 54, 64};
  const int widths[8] = {8, 8, 9, 9, 9, 9, 9, 9};
  // Values of w - 1, w and more than w characters with one decimal or two:
  // just inside a field (a blank before), filling it, and beyond it; each
  // exact in single precision.
  auto inside = [](int width, int decimals) {
    return decimals == 1 ? (width == 8 ? 12345.5f : 123456.5f) : (width == 8 ? 1234.5f : 12345.5f);
  };
  auto fills = [](int width, int decimals) {
    return decimals == 1 ? (width == 8 ? 123456.5f : 1234567.5f) : (width == 8 ? 12345.5f : 123456.5f);
  };
  auto beyond = [](int width, int decimals) {
    return decimals == 1 ? (width == 8 ? -1234567.5f : 12345678.0f) : (width == 8 ? -123456.5f : 1234567.5f);
  };
  for (const Row& r : rows) {
    const RecordFormat row(r.row);
    const RecordFormat fixed(r.fixed);
    for (int column = 0; column < 8; ++column) {
      SCOPED_TRACE(std::string(r.what) + ", column " + std::to_string(column + 1));
      std::vector<FormatValue> values = {30.0f, 4.5f, 250.0f, 600.0f, 850.0f, 130.0f, 300.0f, 33.33f};
      const int width = widths[column];
      const int decimals = r.decimals[column];
      values[static_cast<std::size_t>(column)] = inside(width, decimals);
      EXPECT_EQ(row.Apply(values), fixed.Apply(values));
      for (float wide : {fills(width, decimals), beyond(width, decimals)}) {
        values[static_cast<std::size_t>(column)] = wide;
        const std::string line = fixed.Apply(values).front();
        const std::string expected = line.substr(0, static_cast<std::size_t>(starts[column])) + " " +
                                     FixedPointText(wide, decimals) +
                                     line.substr(static_cast<std::size_t>(starts[column] + width));
        EXPECT_EQ(row.Apply(values), std::vector<std::string>{expected}) << wide;
      }
    }
  }
}

// A row whose columns overflow prints every number whole, each after a
// blank, on the console (every row) and in the table at the print interval:
// the first row carries QS 10 and QB 4999990 tons on 0.3 cu yd, QU 5000000,
// QBD = 10 + 4999990 / 3, QDN = 10 / 2 + 4999990 / 3 and QU/VOLUME 5000000 /
// 0.3, every column but the length and the volume beyond its field.
TEST_F(LengthTableTest, EveryColumnWidensToHoldItsValue) {
  Rows(20, 4999990.0f);
  Table(1, 10);
  DepthMode(5.0f);
  E.Run.PrintInterval = 1.0f;
  LengthTableAndStop(status_);
  ASSERT_EQ(status_, StatusOk);
  const double expected[8] = {
      1.0, 0.3, 10.0, 4999990.0, 5000000.0, 10.0 + 4999990.0 / 3.0, 5.0 + 4999990.0 / 3.0, 5000000.0 / 0.3};
  for (const std::string& text : {Console(), Report()}) {
    EXPECT_EQ(Count(text, "*"), 0);
    std::istringstream lines(text);
    std::string first;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("      1.0   ", 0) == 0) first = line;
    std::istringstream numbers(first);
    std::vector<double> printed;
    for (double x = 0.0; numbers >> x;) printed.push_back(x);
    ASSERT_EQ(printed.size(), 8u) << first;
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(printed[static_cast<std::size_t>(k)], expected[k], 1.0) << first;
  }
}

// SI rows: lengths in m, volumes in cu m, forces in kN, QU/VOLUME in kN/cu m.
TEST_F(LengthTableTest, SiRows) {
  E.UnitsCode.Assign("SI");
  Rows(30);
  Table(1, 20);
  E.Problem.TotalLoadOrDepth = 50.0f;
  LengthTableAndStop(status_);
  EXPECT_NE(Console().find("\n      3.4      2.5    978.6      0.0    978.6    978.6    489.3    387.84\n"),
            std::string::npos);
}

// SI, load mode, a later case short of the load after an earlier case
// reached it: the reduced table at 2, 4 and 6 m ends at the last row's length
// (6.10 m), not at the current length, which holds no shaft length in load
// mode. At 2 m (6.5616 ft): QS = 65.616 t = 583.8 kN, V = 1.9685 cu yd =
// 1.5 cu m, QDN = 291.9 kN, QU/VOLUME = 33.33 t/cu yd = 387.84 kN/cu m.
TEST_F(LengthTableTest, SiReducedTableAfterTheLoadWasReached) {
  E.UnitsCode.Assign("SI");
  Rows(30);
  Table(1, 20);
  E.Run.PrintInterval = 2.0f;
  E.Case.LoadReached = 1;
  E.Switches.CurrentLength = 0.0f;
  LengthTableAndStop(status_);
  EXPECT_EQ(status_, StatusOk);
  const std::string report = Report();
  EXPECT_EQ(Count(report, "\n      2.0      1.5    583.8      0.0    583.8    583.8    291.9    387.84\n"), 1);
  EXPECT_EQ(RowsAt(report, "      4.0"), 2);  // and the full table's 13 ft row
  EXPECT_EQ(RowsAt(report, "      6.0"), 1);
  EXPECT_EQ(RowsAt(report, "      8.0"), 0);
}

// The case's warnings are copied into the report as 80-character lines.
TEST_F(LengthTableTest, CopiesTheCaseWarnings) {
  static const RecordFormat kWarning("('CASE WARNING')");
  WriteRecord(ScratchWarningWrite, kWarning);
  Rows(30);
  Table(1, 20);
  E.Problem.TotalLoadOrDepth = 50.0f;
  LengthTableAndStop(status_);
  EXPECT_NE(Report().find("\n" + std::string(80, ' ') + "\nCASE WARNING" + std::string(68, ' ') + "\n"),
            std::string::npos);
}

// The legend and the two header lines by load direction, LRFD and units.
struct HeadingCase {
  LoadDirectionCode direction;
  int lrfd;
  const char* units;
  const char* legendLine;
  const char* header;
};
class HeadingTest : public LengthTableTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, LegendAndHeaderOfTheVariant) {
  const HeadingCase& c = GetParam();
  E.Problem.LoadDirection = c.direction;
  E.Run.LrfdSwitch = c.lrfd;
  E.UnitsCode.Assign(c.units);
  WritePredictedResultsHeading();
  const std::string report = Report();
  EXPECT_NE(report.find(c.legendLine), std::string::npos);
  EXPECT_NE(report.find(c.header), std::string::npos) << report;
  EXPECT_NE(Console().find(c.header), std::string::npos);
}

constexpr const char* kLrfdLegend =
    "\n\n     PREDICTED RESULTS\n     -----------------\n\n     QS      = ULTIMATE SIDE RESISTANCE;\n";
constexpr const char* kSafetyLegend =
    "\n\n\n     PREDICTED RESULTS\n     -----------------\n\n     QS     = ULTIMATE SIDE RESISTANCE;\n";

INSTANTIATE_TEST_SUITE_P(
    Variants, HeadingTest,
    ::testing::Values(HeadingCase{Compression, 1, "EN", kLrfdLegend,
                                  "\n     LENGTH  VOLUME     QS      QB      QU     LRFD QS  LRFD QB   LRFD QU\n"
                                  "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)\n"},
                      HeadingCase{Compression, 1, "SI", kLrfdLegend,
                                  "\n     LENGTH  VOLUME    QS     QB        QU      LRFD QS  LRFD QB   LRFD QU\n"
                                  "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) \n"},
                      HeadingCase{Compression, 0, "EN", kSafetyLegend,
                                  "\n     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME\n"
                                  "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)\n"},
                      HeadingCase{Compression, 0, "SI", kSafetyLegend,
                                  "\n     LENGTH  VOLUME    QS     QB        QU       QBD     QDN     QU/VOLUME\n"
                                  "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) \n"},
                      HeadingCase{Uplift, 1, "EN", kLrfdLegend,
                                  "\n     LENGTH  VOLUME     QS      WT      QU     LRFD QS      WT   LRFD QU\n"
                                  "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)\n"},
                      HeadingCase{Uplift, 1, "SI", kLrfdLegend,
                                  "\n     LENGTH  VOLUME    QS     WT        QU      LRFD QS  LRFD QB   LRFD QU\n"
                                  "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) \n"},
                      HeadingCase{Uplift, 0, "EN", kSafetyLegend,
                                  "\n     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME\n"
                                  "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)\n"},
                      HeadingCase{Uplift, 0, "SI", kSafetyLegend,
                                  "\n     LENGTH  VOLUME    QS     WT        QU       QBD     QDN     QU/VOLUME\n"
                                  "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) \n"}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return "Case" + std::to_string(info.index); });

// Group pass: FS, FB, FU = group value / (N x single-pile value), at most 1
// and 0 when the single pile has none, for every printed row but the last;
// FA from S/B when the profile is sand.
struct GroupCase {
  int layout;
  int n1;
  int n2;
  float spacingRatio;
  const char* fa;
};
class GroupFactorTest : public LengthTableTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupFactorTest, FactorsOfThePrintedRows) {
  const GroupCase& c = GetParam();
  E.Switches.GroupSwitch = 1;
  E.Switches.GroupPass = PileGroup;
  E.Case.GroupPileTotal = 9;
  E.Run.AllSandToDepth = 1;
  E.Run.GroupLayoutCode = c.layout;
  E.Run.GroupPileCount = c.n1;
  E.Run.GroupPileCountTransverse = c.n2;
  E.Run.GroupSpacingRatio = c.spacingRatio;
  // The single pile's printed rows at 5 and 10 ft.
  E.Rows.PrintedRowCount = 2;
  E.Rows.PrintedQS(1) = 5.0f;
  E.Rows.PrintedQB(1) = 0.0f;
  E.Rows.PrintedQU(1) = 20.0f;
  E.Rows.PrintedQS(2) = 1000.0f;
  E.Rows.PrintedQB(2) = 1000.0f;
  E.Rows.PrintedQU(2) = 1000.0f;
  Rows(30, 30.0f);
  Table(1, 20);
  DepthMode(10.0f);
  E.Run.PrintInterval = 5.0f;
  LengthTableAndStop(status_);
  // At 5 ft: QS 50, QB 30, QU 80.
  const std::string report = Report();
  EXPECT_NE(report.find("     FA     = FACTOR FOR BEARING RESISTANCE, AASHTO FOR COHESIONLESS SOIL (SAND).\n"),
            std::string::npos);
  EXPECT_NE(report.find("\n     LENGTH   FS       FB       FU       FA\n      (FT) \n"), std::string::npos);
  EXPECT_NE(report.find(std::string("\n      5.0     1.00     0.00     0.44") + c.fa + "\n"), std::string::npos);
  EXPECT_EQ(RowsAt(report, "     10.0"), 1);              // the last printed row has no factor row
  EXPECT_NEAR(E.Rows.FactorFU(2), 130.0 / 9000.0, 1e-4);  // at 10 ft: QU 100 + 30
}

INSTANTIATE_TEST_SUITE_P(SpacingRatio, GroupFactorTest,
                         ::testing::Values(GroupCase{0, 1, 4, 2.5f, "     0.95"}, GroupCase{0, 3, 1, 3.0f, "     1.00"},
                                           GroupCase{0, 3, 3, 2.0f, "     0.67"}, GroupCase{0, 3, 3, 2.6f, "     0.70"},
                                           GroupCase{1, 9, 0, 3.0f, "     0.80"}, GroupCase{2, 9, 0, 3.5f, "     0.90"},
                                           GroupCase{0, 3, 3, 4.0f, "     1.00"}));

// Without a sand profile: the legend without FA and rows of three factors.
TEST_F(LengthTableTest, GroupFactorsWithoutSandProfile) {
  E.Switches.GroupSwitch = 1;
  E.Switches.GroupPass = PileGroup;
  E.Case.GroupPileTotal = 9;
  E.Rows.PrintedRowCount = 1;
  E.Rows.PrintedQS(1) = 10.0f;
  E.Rows.PrintedQB(1) = 10.0f;
  E.Rows.PrintedQU(1) = 10.0f;
  Rows(30, 30.0f);
  Table(1, 20);
  DepthMode(10.0f);
  E.Run.PrintInterval = 5.0f;
  LengthTableAndStop(status_);
  const std::string report = Report();
  EXPECT_NE(report.find("     FU     = FACTOR FOR TOTAL RESISTANCE, BLOCK FAILURE.\n"), std::string::npos);
  EXPECT_EQ(report.find("FA     ="), std::string::npos);
  // FS = 50 / 90, FB = 30 / 90, FU = 80 / 90.
  EXPECT_NE(report.find("\n      5.0     0.56     0.33     0.89\n"), std::string::npos);
}

// Load mode: the single pile stops at the load and prints no reduced table,
// yet the group pass, which never carries the load, forms its factors from
// the single pile's one-foot rows up to its stop, at the same lengths as the
// depth mode's. Single pile: QS 10 r, QB 30, QDN = 5 r + 10 above 67.5 tons
// from 12 ft. Group: QS 3 r, QB 60, QDN 1.5 r + 20 at most 50 tons. Printed
// every 5 ft to 20 ft: factors at 5 and 10 ft, none at 15 ft (beyond 12 ft),
// the last row (20 ft) has none in any mode.
TEST_F(LengthTableTest, LoadModeGroupFactorsFromTheSinglePileUpToItsStop) {
  E.Switches.GroupSwitch = 1;
  E.Case.GroupPileTotal = 9;
  E.Problem.TotalLoadOrDepth = 67.5f;
  E.Run.PrintInterval = 5.0f;
  Table(1, 20);
  Rows(30, 30.0f);
  E.Switches.GroupPass = SinglePile;
  LengthTableAndStop(status_);
  ASSERT_EQ(E.Transfer.TransferLength, 12.0f);
  EXPECT_EQ(RowsAt(Report(), "     12.0"), 1);  // the stop row; no reduced table

  for (int r = 1; r <= 30; ++r) {
    E.Depth.SideResistance(r) = 3.0f * static_cast<float>(r);
    E.Depth.BaseResistance(r) = 60.0f;
  }
  E.Switches.GroupPass = PileGroup;
  LengthTableAndStop(status_);
  EXPECT_EQ(status_, StatusOk);
  const std::string report = Report();
  // 5 ft: FS = 15 / (9 x 50), FB = 60 / (9 x 30), FU = 75 / (9 x 80); 10 ft:
  // FU = 90 / (9 x 130).
  EXPECT_NE(report.find("\n      5.0     0.03     0.22     0.10\n     10.0     0.03     0.22     0.08\n\n"
                        "     NO FACTORS FROM 15.0 FT ON: THE SINGLE PILE CARRIES THE LOAD AT 12.0 FT, WHERE ITS TABLE "
                        "STOPS.\n"),
            std::string::npos)
      << report;
  EXPECT_NEAR(E.Rows.FactorFS(1), 15.0 / 450.0, 1e-6);
  EXPECT_NEAR(E.Rows.FactorFB(2), 60.0 / 270.0, 1e-6);
}

}  // namespace
}  // namespace tarvik

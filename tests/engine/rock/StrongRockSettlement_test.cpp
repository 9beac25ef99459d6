// Strong-rock load-settlement: the tables (rock-mass modulus ratio,
// influence factor, side load-transfer ratio) against their published points,
// hand-filled profiles whose curve points follow from the elastic socket
// formulas, the climb through a soil layer on the flat part of its curve, the
// bounded repetition of the climb, and the routine the case hand-over calls.
#include "rock/StrongRockSettlement.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "rock/RockMethods.h"
#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

using test::CapacityCase;

struct TableCase {
  const char* what;
  double value;
  double expected;
};

TEST(StrongRockTables, ReadThePublishedPoints) {
  const TableCase cases[] = {
      {"Em/Ei at RQD 100", StrongRockMassModulusRatio(100.0f), 1.0},
      {"Em/Ei at RQD 95", StrongRockMassModulusRatio(95.0f), 0.85},
      {"Em/Ei between 70 and 80", StrongRockMassModulusRatio(75.0f), 0.20 + (0.47 - 0.20) * 0.5},
      {"Em/Ei below RQD 0 reads 0", StrongRockMassModulusRatio(-10.0f), 0.10},
      {"Em/Ei above RQD 100 reads 100", StrongRockMassModulusRatio(120.0f), 1.0},
      {"I at L/D 20, Ec/Em 10", StrongRockInfluenceFactor(20.0f, 10.0f), 0.365},
      {"I beyond L/D 20, Ec/Em 50", StrongRockInfluenceFactor(25.0f, 50.0f), 0.20},
      {"I beyond L/D 20, Ec/Em 100", StrongRockInfluenceFactor(30.0f, 100.0f), 0.155},
      {"I beyond L/D 20, Ec/Em 5000", StrongRockInfluenceFactor(30.0f, 5000.0f), 0.085},
      {"I below Ec/Em 10 takes the 10 curve", StrongRockInfluenceFactor(4.5f, 5.0f), 0.395 + (0.385 - 0.395) * 0.5},
      {"I between the 10 and 50 curves", StrongRockInfluenceFactor(2.0f, 30.0f), 0.44 + 20.0 / 40.0 * (0.35 - 0.44)},
      {"I between the 100 and 5000 curves", StrongRockInfluenceFactor(3.0f, 200.0f),
       0.2975 + 100.0 / 4900.0 * (0.28 - 0.2975)},
      {"I above Ec/Em 5000", StrongRockInfluenceFactor(0.0f, 1e6f), 1.1},
      {"sand lower curve beyond 0.020", StrongRockSideTransferRatio(0.025f, 1, false), 0.90},
      {"sand upper curve at 0.001", StrongRockSideTransferRatio(0.001f, 1, true), 0.45},
      {"gravel reads the sand curves", StrongRockSideTransferRatio(0.001f, 8, true), 0.45},
      {"clay lower curve between points", StrongRockSideTransferRatio(0.0015f, 2, false), 0.29 + (0.52 - 0.29) * 0.5},
      {"clay upper curve beyond 0.020", StrongRockSideTransferRatio(0.025f, 3, true), 0.92},
      {"a rock code reads the clay curves", StrongRockSideTransferRatio(0.025f, 12, false), 0.75},
  };
  for (const TableCase& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-5) << c.what;
}

constexpr double kEc = 259200.0;  // tsf: 3.6e6 psi x 0.072

// Base settlement level over Db at point i = 1..15.
double Level(int i) { return i <= 12 ? 0.00018 * std::pow(1.5, i - 1) : (i == 13 ? 0.025 : (i == 14 ? 0.05 : 0.1)); }

// Tip in the first layer (T = 2): no climb and no side above, so top and tip
// carry P and m. EL 20000 tsf at RQD 50 (ratio 0.14): Em = 2800 tsf;
// L/D = 30 / 4 = 7.5 and Ec/Em = 92.57 between the 50 and 100 curves.
TEST(StrongRockCurve, TipInTheFirstLayerFollowsTheElasticSocket) {
  const std::array<RockProfileEntry, 2> profile{
      {{0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {30.0f, 4, 100.0f, 20000.0f, 20000.0f, 50.0f, 50.0f}}};
  const StrongRockInputs in{profile, 400.0f, 4.0f, 4.0f, static_cast<float>(kEc)};
  const StrongRockResult r = StrongRockCurve(in);
  ASSERT_EQ(r.status, StrongRockStatus::Computed);

  const double em = 20000.0 * 0.14;
  const double i50 = 0.24 + (0.23 - 0.24) * 0.75;
  const double i100 = 0.21 + (0.19 - 0.21) * 0.75;
  const double influence = i50 + (kEc / em - 50.0) / 50.0 * (i100 - i50);
  EXPECT_NEAR(r.massModulusTsf, em, 1e-2);
  EXPECT_NEAR(r.influenceFactor, influence, 1e-6);
  EXPECT_NEAR(r.rockLoadTons, 500.0, 1e-4);
  EXPECT_NEAR(r.loadAboveTons, 0.0, 0.0);

  const double yield = influence * 500.0 / (em * 16.0);  // between levels 7 and 8
  for (int i : {1, 7, 8, 15}) {
    const double s = std::min(yield, Level(i));
    const double p = em * 16.0 * s / influence;
    const double m = s * 4.0 + p * 30.0 / (0.7854 * kEc * 16.0);
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EXPECT_NEAR(r.curve.topLoad[k], p, 1e-4 * p) << i;
    EXPECT_NEAR(r.curve.topMovement[k], m, 1e-4 * m) << i;
    EXPECT_NEAR(r.curve.tipLoad[k], p, 1e-4 * p) << i;
    EXPECT_NEAR(r.curve.tipMovement[k], m, 1e-4 * m) << i;
  }
  // Once s reaches the yield value the later levels repeat the same point.
  EXPECT_EQ(r.curve.topLoad[8], r.curve.topLoad[14]);
}

// Sand (0 to 20 ft, 50 tons) over a soft rock (20 to 30 ft) with a 4 ft
// socket under a 3 ft shaft. At levels 14 and 15 the base movement over D is
// beyond 0.020, where the sand curves are flat (0.90 lower, 1.0 upper): the
// climb's load is P + f Qs at once and its movement m Db / D plus the
// shortening of the sand layer under that load. The top columns hold the full
// side above (the lower-bound head moves more than 0.017 ft) at movement m,
// the tip columns the upper-bound climb.
TEST(StrongRockCurve, ClimbThroughASandLayerOnTheFlatOfItsCurve) {
  const std::array<RockProfileEntry, 3> profile{{{0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                                                 {20.0f, 1, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                                                 {30.0f, 4, 150.0f, 500.0f, 500.0f, 50.0f, 50.0f}}};
  const StrongRockInputs in{profile, 400.0f, 4.0f, 3.0f, static_cast<float>(kEc)};
  const StrongRockResult r = StrongRockCurve(in);
  ASSERT_EQ(r.status, StrongRockStatus::Computed);

  const double em = 500.0 * 0.14;
  const double i100 = 0.34 + (0.255 - 0.34) * 0.25;  // L/D = 2.5
  const double i5000 = 0.33 + (0.23 - 0.33) * 0.25;
  const double influence = i100 + (kEc / em - 100.0) / 4900.0 * (i5000 - i100);
  EXPECT_NEAR(r.rockLengthFeet, 10.0, 1e-6);
  EXPECT_NEAR(r.influenceFactor, influence, 1e-5);
  EXPECT_NEAR(r.loadAboveTons, 50.0, 1e-6);
  EXPECT_NEAR(r.rockLoadTons, 500.0, 1e-4);

  const double yield = influence * 500.0 / (em * 16.0);
  for (int i : {14, 15}) {
    const double s = std::min(yield, Level(i));
    const double p = em * 16.0 * s / influence;
    const double m = s * 4.0 + p * 30.0 / (0.7854 * kEc * 16.0);
    ASSERT_GT(m / 3.0, 0.020) << i;
    const double shortening = 20.0 / (0.7854 * kEc * 9.0);
    const double tipLoad = p + 1.0 * 50.0;
    const double tipMovement = 4.0 * m / 3.0 + tipLoad * shortening;
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EXPECT_NEAR(r.curve.topLoad[k], p + 50.0, 1e-4 * (p + 50.0)) << i;
    EXPECT_NEAR(r.curve.topMovement[k], m, 1e-4 * m) << i;
    EXPECT_NEAR(r.curve.tipLoad[k], tipLoad, 1e-4 * tipLoad) << i;
    EXPECT_NEAR(r.curve.tipMovement[k], tipMovement, 1e-4 * tipMovement) << i;
  }
}

// The rock length and averages cover the unbroken run of rock layers (codes
// 4 to 7) that ends at the tip layer; a soil layer above it (gravelly sand 8,
// clay 2) is climbed, not averaged. A base on the rock's top (rock length 0)
// bears on the tip layer's top modulus and RQD at L/D = 0, where every
// influence curve reads 1.1.
struct RockRunCase {
  const char* what;
  std::array<RockProfileEntry, 4> profile;  // entries 1..T as elements 0..T-1
  int tip;
  double rockLength;
  double massModulus;
  double loadAbove;
};

TEST(StrongRockCurve, RockLengthIsTheRunOfRockAboveTheTip) {
  const RockProfileEntry surface{0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  const RockProfileEntry gravel{20.0f, 8, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  const RockProfileEntry rockTip{30.0f, 4, 150.0f, 30000.0f, 30000.0f, 100.0f, 100.0f};
  const RockRunCase cases[] = {
      {"rock under gravelly sand", {surface, gravel, rockTip, {}}, 3, 10.0, 30000.0, 50.0},
      {"rock, clay, rock: the lower rock alone",
       {surface,
        {10.0f, 4, 20.0f, 90000.0f, 90000.0f, 100.0f, 100.0f},
        {20.0f, 2, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        rockTip},
       4,
       10.0,
       30000.0,
       50.0},
      {"two rock layers in a run under sand",
       {surface,
        {10.0f, 1, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {20.0f, 7, 50.0f, 10000.0f, 10000.0f, 100.0f, 100.0f},
        rockTip},
       4,
       20.0,
       20000.0,
       20.0},
      {"base on the rock's top: the top values",
       {surface, gravel, {20.0f, 4, 50.0f, 30000.0f, 60000.0f, 95.0f, 100.0f}, {}},
       3,
       0.0,
       30000.0 * 0.85,
       50.0},
  };
  for (const RockRunCase& c : cases) {
    const std::span<const RockProfileEntry> profile(c.profile.data(), static_cast<std::size_t>(c.tip));
    const StrongRockResult r = StrongRockCurve({profile, 400.0f, 4.0f, 4.0f, static_cast<float>(kEc)});
    ASSERT_EQ(r.status, StrongRockStatus::Computed) << c.what;
    EXPECT_NEAR(r.rockLengthFeet, c.rockLength, 1e-6) << c.what;
    EXPECT_NEAR(r.massModulusTsf, c.massModulus, 1e-6 * c.massModulus) << c.what;
    EXPECT_NEAR(r.loadAboveTons, c.loadAbove, 1e-6) << c.what;
    if (c.rockLength == 0.0) {
      EXPECT_NEAR(r.influenceFactor, 1.1, 1e-6) << c.what;
    }
  }
}

// A layer whose top-load repetition never settles (it alternates between two
// neighbouring values) is left after 100 repetitions with the last values.
TEST(StrongRockClimb, StopsAfterOneHundredRepetitions) {
  const std::array<RockProfileEntry, 2> profile{
      {{0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {10.0f, 2, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f}}};
  const StrongRockClimbResult r = StrongRockClimb(profile, 2, 0.49f, 3.87982257e-10f, 1.0f, 1.0f, 3478.0f, false);
  EXPECT_EQ(r.longestRepetitions, 100);
  EXPECT_TRUE(std::isfinite(r.headLoadTons));
  EXPECT_TRUE(std::isfinite(r.headMovementFeet));
  // The clay's lower-bound curve lies between 0.75 and 0.89 beyond a movement
  // ratio of 0.007: the head load lies between 0.49 + 8 x (0 + 0.75) / 2 and
  // 0.49 + 8 x 0.89 / 2.
  EXPECT_GT(r.headLoadTons, 0.49f + 8.0f * 0.75f / 2.0f - 1e-3f);
  EXPECT_LT(r.headLoadTons, 0.49f + 8.0f * 0.89f / 2.0f + 1e-3f);
}

// The routine of the case hand-over: profile depths to the layer bottoms,
// the base diameter, the trend columns in printed units, the heading; a
// socket of 0 takes the shaft diameter; a rock-mass modulus of 0 skips the
// curve with a note and leaves zeros in all four trend columns.
class StrongRockRoutine : public CapacityCase {
 protected:
  void SetUpProfile(float modulus, float socket) {
    const int sand = Layer(SoilType::Sand, 20.0f);
    const int rock = Layer(SoilType::StrongRock, 40.0f, 150.0f);
    Both(E.Layer.RockModulusTop, E.Layer.RockModulusBottom, rock, modulus);
    Both(E.Layer.RqdTop, E.Layer.RqdBottom, rock, 100.0f);
    E.Layer.SocketDiameterTop(rock) = socket;
    E.Geometry.ConcreteModulus = static_cast<float>(kEc);
    E.TipLayerIndex = rock;
    TipLayerProfile& p = E.TipProfile;
    p.ProfileLayerDepth(sand) = 23.0f;  // as the depth loop left it
    p.ProfileLayerType(sand) = 1;
    p.ProfileCumulativeSide(sand) = 40.0f;
    p.ProfileLayerDepth(rock) = 30.0f;
    p.ProfileLayerType(rock) = 4;
    p.ProfileCumulativeSide(rock) = 140.0f;
    p.TipRowBaseResistance = 300.0f;
    for (int i = 1; i <= kCurvePoints; ++i)
      for (int c = 0; c < 12; ++c) E.Curves.At(i, c) = -7.0f;
  }
  static float TrendValue(int point, int tip, int movement) {
    return E.Curves.At(point, ResultCurves::Column(tip, Trend, movement));
  }
};

TEST_F(StrongRockRoutine, StoresTheCurveInPrintedUnits) {
  SetUpProfile(20000.0f, 0.0f);
  StrongRockLoadSettlement();
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(2), 20.0f);
  EXPECT_FLOAT_EQ(E.Geometry.BaseDiameter, 3.0f);  // socket 0: the shaft diameter

  const std::array<RockProfileEntry, 3> profile{{{0.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                                                 {20.0f, 1, 40.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                                                 {30.0f, 4, 140.0f, 20000.0f, 20000.0f, 100.0f, 100.0f}}};
  const StrongRockResult r = StrongRockCurve({profile, 300.0f, 3.0f, 3.0f, static_cast<float>(kEc)});
  for (int i = 1; i <= kCurvePoints; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 0), r.curve.topLoad[k]) << i;
    EXPECT_FLOAT_EQ(TrendValue(i, 0, 1), 12.0f * r.curve.topMovement[k]) << i;
    EXPECT_FLOAT_EQ(TrendValue(i, 1, 0), r.curve.tipLoad[k]) << i;
    EXPECT_FLOAT_EQ(TrendValue(i, 1, 1), 12.0f * r.curve.tipMovement[k]) << i;
    EXPECT_FLOAT_EQ(E.Curves.At(i, ResultCurves::Column(0, UpperBound, 0)), -7.0f);
  }
  EXPECT_EQ(Count(Report(), "       LOAD SETTLEMENT RELATIONSHIP      "), 1);

  Restart();
  E.UnitsCode.Assign("SI");
  SetUpProfile(20000.0f, 0.0f);
  StrongRockLoadSettlement();
  EXPECT_NEAR(TrendValue(15, 0, 0), r.curve.topLoad[14] * 8.896, 1e-3);
  EXPECT_NEAR(TrendValue(15, 1, 1), r.curve.tipMovement[14] * 0.3048037, 1e-7);
}

TEST_F(StrongRockRoutine, NoRockModulusSkipsTheCurveWithANote) {
  SetUpProfile(0.0f, 3.5f);
  StrongRockLoadSettlement();
  EXPECT_FLOAT_EQ(E.Geometry.BaseDiameter, 3.5f);
  for (int i = 1; i <= kCurvePoints; ++i)
    for (int tip : {0, 1})
      for (int movement : {0, 1}) EXPECT_EQ(TrendValue(i, tip, movement), 0.0f);
  const std::string note = "NOTE: THE ROCK LENGTH OR ITS AVERAGE ROCK-MASS MODULUS IS NOT";
  EXPECT_EQ(Count(Report(), note), 1);
  EXPECT_EQ(Count(Runtime(), note), 1);
  EXPECT_EQ(Count(Report(), "LOAD SETTLEMENT RELATIONSHIP"), 1);
}

}  // namespace
}  // namespace tarvik

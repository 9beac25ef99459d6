// The rules of one step of the depth loop on hand-built step values: side
// factor, rock side terms, warnings of the step values, side value, unit side
// resistance, the limited base, the row and its stores. Expected values are
// worked from the formulas (psf to tsf by 0.0005, degrees to radians by
// 0.017455053, pi = 3.142).
#include "capacity/DepthStep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "storage/EngineCommon.h"

namespace tarvik {
namespace {

constexpr double kToRadians = 0.017455053;
constexpr double kMetre = 1.0 / 0.3048;  // ft

// Kind sets only the layer code, the sand method and the estimated flag, leaving the three other
// method fields at 0, so the layer is read as neither FHWA clay nor a CFA layer.
StepLayerKind Kind(float code, float sandMethod = 0.0f, bool estimated = false) {
  return StepLayerKind{code, sandMethod, 0.0f, 0.0f, 0.0f, estimated};
}
// The only difference from Kind(SoilType::Clay) is the third field at 1, and the side-factor cases
// show that this field decides whether a negative alpha pair is taken.
StepLayerKind FhwaClay() { return StepLayerKind{SoilType::Clay, 0.0f, 1.0f, 0.0f, 0.0f, false}; }
// CFA sand carries its method in the fourth field and CFA clay in the fifth; in the cases below, 1
// selects the chart (sand) or Coleman and Arcement (clay) and 2 selects LPC.
StepLayerKind CfaSand(float method) { return StepLayerKind{SoilType::CfaSand, 0.0f, 0.0f, method, 0.0f, false}; }
StepLayerKind CfaClay(float method) { return StepLayerKind{SoilType::CfaClay, 0.0f, 0.0f, 0.0f, method, false}; }

// The tolerance is absolute near zero and relative for large values: expected 0 allows 1e-6, and
// expected 1800 allows about 1.8e-3.
double Near(double expected) { return 1e-6 * (1.0 + std::fabs(expected)); }

// ---- side factor -------------------------------------------------------------

struct SideFactorCase {
  const char* what;
  StepLayerKind kind;
  SideFactorInputs in;  // previous, given top/bottom/at step, z, absolute depth, N, cu, chart, qc
  double expected;
};

// A pair counts as given when either end is more than 1e-5 from 0, and then its value at the step
// is used directly; otherwise the previous step's factor is kept. Negative pairs count only for
// FHWA clay. Worked estimates: beta at 16 ft, N 10 gives (1.5 - 0.135 sqrt(16)) x 10 / 15 = 0.96 x
// 0.667 = 0.64. At 144 ft, 1.5 - 0.135 x 12 = -0.12, which is raised to 0.25. The 10 m cases use
// depth in metres, so gravel gives exp(-0.085 x 10).
const SideFactorCase kSideFactorCases[] = {
    {"Ko pair given: its value at the step",
     Kind(SoilType::Sand, 1.0f),
     {0.3f, 0.5f, 1.0f, 0.75f, 5.0f, 5.0f, 20.0f, 0.0f, 0.0f, 0.0f},
     0.75},
    {"pair given at one end only: its value at the step, from the 0 at the other end",
     Kind(SoilType::Sand, 1.0f),
     {0.3f, 0.0f, 1.0f, 0.5f, 5.0f, 5.0f, 20.0f, 0.0f, 0.0f, 0.0f},
     0.5},
    {"negative alpha of FHWA clay at one end only: its value at the step",
     FhwaClay(),
     {0.3f, -0.2f, 0.0f, -0.1f, 5.0f, 5.0f, 0.0f, 1000.0f, 0.0f, 0.0f},
     -0.1},
    {"pair at both ends within 1e-5 of 0: the previous step's",
     Kind(SoilType::Sand, 1.0f),
     {0.3f, 1e-6f, 0.0f, 5e-7f, 5.0f, 5.0f, 20.0f, 0.0f, 0.0f, 0.0f},
     0.3},
    {"negative alpha of FHWA clay is given",
     FhwaClay(),
     {0.3f, -0.2f, -0.3f, -0.25f, 5.0f, 5.0f, 0.0f, 1000.0f, 0.0f, 0.0f},
     -0.25},
    {"negative pair of another layer is not given",
     Kind(SoilType::Clay),
     {0.3f, -0.2f, -0.3f, -0.25f, 5.0f, 5.0f, 0.0f, 1000.0f, 0.0f, 0.0f},
     0.3},
    {"sand beta estimated at 16 ft, N 10: (1.5 - 0.135 x 4) x 10 / 15",
     Kind(SoilType::Sand, 2.0f, true),
     {0.0f, 0.0f, 0.0f, 0.0f, 16.0f, 16.5f, 10.0f, 0.0f, 0.0f, 0.0f},
     0.64},
    {"sand beta estimated at 144 ft: held to 0.25",
     Kind(SoilType::Sand, 2.0f, true),
     {0.0f, 0.0f, 0.0f, 0.0f, 144.0f, 144.0f, 20.0f, 0.0f, 0.0f, 0.0f},
     0.25},
    {"estimated Ko of sand by Ko: the previous held to 1.2",
     Kind(SoilType::Sand, 1.0f, true),
     {2.0f, 0.0f, 0.0f, 0.0f, 16.0f, 16.0f, 10.0f, 0.0f, 0.0f, 0.0f},
     1.2},
    {"gravelly sand estimated at 10 m: 2 - 0.15 x 10^0.75",
     Kind(SoilType::GravellySand, 2.0f, true),
     {0.0f, 0.0f, 0.0f, 0.0f, static_cast<float>(10.0 * kMetre), 0.0f, 10.0f, 0.0f, 0.0f, 0.0f},
     2.0 - 0.15 * std::pow(10.0, 0.75)},
    {"gravel estimated at 10 m: 3.4 exp(-0.85)",
     Kind(SoilType::Gravel, 2.0f, true),
     {0.0f, 0.0f, 0.0f, 0.0f, static_cast<float>(10.0 * kMetre), 0.0f, 10.0f, 0.0f, 0.0f, 0.0f},
     3.4 * std::exp(-0.85)},
    {"CFA clay by Coleman and Arcement, cu 1044 psf",
     CfaClay(1.0f),
     {0.25f, 0.25f, 0.25f, 0.25f, 10.0f, 10.0f, 0.0f, 1044.0f, 0.0f, 0.0f},
     1.09},
    {"CFA sand chart 1 at 5 ft", CfaSand(1.0f), {0.25f, 0.25f, 0.25f, 0.25f, 5.0f, 5.0f, 0.0f, 0.0f, 1.0f, 0.0f}, 3.0},
    {"CFA sand chart 3: no chart, the factor stays",
     CfaSand(1.0f),
     {0.25f, 0.25f, 0.25f, 0.25f, 5.0f, 5.0f, 0.0f, 0.0f, 3.0f, 0.0f},
     0.25},
    {"CFA sand by LPC, qc 208850 psf: 1566.4 / qc",
     CfaSand(2.0f),
     {0.25f, 0.25f, 0.25f, 0.25f, 10.0f, 10.0f, 0.0f, 0.0f, 0.0f, 208850.0f},
     1566.4 / 208850.0},
    {"CFA sand by LPC without cone resistance: 0",
     CfaSand(2.0f),
     {0.25f, 0.25f, 0.25f, 0.25f, 10.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f},
     0.0},
    {"CFA clay by LPC, qc 104425 psf: 2548 / qc",
     CfaClay(2.0f),
     {0.25f, 0.25f, 0.25f, 0.25f, 10.0f, 10.0f, 0.0f, 0.0f, 0.0f, 104425.0f},
     2548.0 / 104425.0},
};

// Each failure prints the case label, so one failing rule does not hide the rest of the table.
TEST(SideFactor, GivenEstimatedOrFromTheCfaCharts) {
  for (const SideFactorCase& c : kSideFactorCases)
    EXPECT_NEAR(SideFactor(c.kind, c.in), c.expected, Near(c.expected)) << c.what;
}

// ---- rock side terms -----------------------------------------------------------

struct RockCase {
  const char* what;
  float code;
  float rockPsf;
  float concretePsf;
  bool compression;
  double strength;
  double cohesion;
  double factor;
};

// The strength is the lower of rock and concrete. Above 40320 psf (280 psi x 144), the cohesion is
// the square root of the strength in psi, scaled back by 144, with K 2.5; at or below it, the
// cohesion is the strength itself with K 0.15. Strong rock above 144000 psf (1000 psi) loses its
// side only in compression.
const RockCase kRockCases[] = {
    {"above 280 psi: 144 sqrt(q / 144) with K 2.5", SoilType::StrongRockSideAndBase, 100000.0f, 500000.0f, true,
     100000.0, 144.0 * std::sqrt(100000.0 / 144.0), 2.5},
    {"at or below 280 psi: q with K 0.15", SoilType::StrongRock, 40320.0f, 500000.0f, true, 40320.0, 40320.0, 0.15},
    {"weaker concrete governs", SoilType::WeakRock, 200000.0f, 30000.0f, true, 30000.0, 30000.0, 0.15},
    {"strong rock above 1000 psi in compression: base only", SoilType::StrongRock, 150000.0f, 500000.0f, true, 150000.0,
     0.0, 2.5},
    {"strong rock above 1000 psi in uplift keeps its side", SoilType::StrongRock, 150000.0f, 500000.0f, false, 150000.0,
     144.0 * std::sqrt(150000.0 / 144.0), 2.5},
};

TEST(StrongRockSideTerms, LowerStrengthGivesCohesionFactorAndSocket) {
  for (const RockCase& c : kRockCases) {
    // The socket perimeter is the product of 1.5, pi 3.142 and 4.0 in every case, whatever the
    // layer or strength.
    const RockSideTerms t =
        StrongRockSideTerms(Kind(c.code), c.rockPsf, c.concretePsf, c.compression, 1.5f, 3.142f, 4.0f);
    EXPECT_NEAR(t.strengthPsf, c.strength, Near(c.strength)) << c.what;
    EXPECT_NEAR(t.cohesionPsf, c.cohesion, Near(c.cohesion)) << c.what;
    EXPECT_NEAR(t.sideFactor, c.factor, Near(c.factor)) << c.what;
    EXPECT_NEAR(t.socketPerimeterFeet, 1.5 * 3.142 * 4.0, 1e-5) << c.what;
  }
}

// ---- warnings of the step values -------------------------------------------------

TEST(WarningsOfStepValues, SandStrengthAndUnitWeight) {
  struct WarningCase {
    const char* what;
    float code;
    float blowCount;
    float phiRadians;
    float unitWeight;
    bool sandStrengthMissing;
    bool unitWeightMissing;
  };
  // Sand strength is flagged only for sand with both N and phi at 0. Unit weight is flagged for
  // clay and decomposed rock at 40 pcf but not at 50 pcf, and never for weak rock or gravel.
  const WarningCase cases[] = {
      {"sand without N or phi", SoilType::Sand, 0.0f, 0.0f, 120.0f, true, false},
      {"sand with N", SoilType::Sand, 10.0f, 0.0f, 120.0f, false, false},
      {"sand with phi", SoilType::Sand, 0.0f, 0.5f, 120.0f, false, false},
      {"clay without N or phi is no sand", SoilType::Clay, 0.0f, 0.0f, 120.0f, false, false},
      {"clay at 40 pcf", SoilType::Clay, 0.0f, 0.0f, 40.0f, false, true},
      {"clay at 50 pcf", SoilType::Clay, 0.0f, 0.0f, 50.0f, false, false},
      {"decomposed rock at 40 pcf", SoilType::DecomposedRock, 0.0f, 0.0f, 40.0f, false, true},
      {"weak rock at 40 pcf", SoilType::WeakRock, 0.0f, 0.0f, 40.0f, false, false},
      {"gravel at 40 pcf", SoilType::Gravel, 0.0f, 0.0f, 40.0f, false, false},
  };
  for (const WarningCase& c : cases) {
    const StepValueWarnings w = WarningsOfStepValues(Kind(c.code), c.blowCount, c.phiRadians, c.unitWeight);
    EXPECT_EQ(w.sandStrengthMissing, c.sandStrengthMissing) << c.what;
    EXPECT_EQ(w.unitWeightMissing, c.unitWeightMissing) << c.what;
  }
}

// ---- side value ----------------------------------------------------------------

struct SideValueCase {
  const char* what;
  StepLayerKind kind;
  SideValueInputs in;  // c, sigma'v, delta, phi, K, qc, N, cu, rock side
  double side;
  double phiRadians;
  bool clayFromBlowCount;
};

// Thirty degrees in radians, stored as a float the way SideValueInputs holds angles.
const float kDelta30 = static_cast<float>(30.0 * kToRadians);

// Worked sides: the CFA chart gives 600 x 3 = 1800. LPC gives qc alone because delta 0 makes the
// tan term vanish. Weak rock returns the rock side field and ignores c = 3000. Sand without phi
// reads the chart at 1440 / 144 = 10 psi. GEC10 sand at 2115.7 psf is one atmosphere, so N needs
// no stress correction. Clay without cu takes 200 x 10 = 2000 and sets the warning, while clay
// shale takes 37.73585 x 10 with no warning.
const SideValueCase kSideValueCases[] = {
    {"sand: sigma'v tan(delta)",
     Kind(SoilType::Sand, 1.0f),
     {0.0f, 1200.0f, kDelta30, kDelta30, 0.8f, 0.0f, 20.0f, 0.0f, 0.0f},
     1200.0 * std::tan(30.0 * kToRadians),
     30.0 * kToRadians,
     false},
    {"clay: cu", FhwaClay(), {1000.0f, 1200.0f, 0.0f, 0.0f, 0.55f, 0.0f, 0.0f, 1000.0f, 0.0f}, 1000.0, 0.0, false},
    {"CFA sand by chart: sigma'v K",
     CfaSand(1.0f),
     {0.0f, 600.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f},
     1800.0,
     0.0,
     false},
    {"LPC: qc + sigma'v tan(delta)",
     CfaClay(2.0f),
     {0.0f, 600.0f, 0.0f, 0.0f, 0.02f, 104425.0f, 0.0f, 0.0f, 0.0f},
     104425.0,
     0.0,
     false},
    {"weak rock: the routine's side",
     Kind(SoilType::WeakRock),
     {3000.0f, 600.0f, 0.0f, 0.0f, 0.15f, 0.0f, 0.0f, 0.0f, 5000.0f},
     5000.0,
     0.0,
     false},
    // The chart at 10 psi and N 12 reads 36.2 degrees.
    {"sand without phi: the chart's angle",
     Kind(SoilType::Sand, 1.0f),
     {0.0f, 1440.0f, 0.0f, 0.0f, 0.8f, 0.0f, 12.0f, 0.0f, 0.0f},
     1440.0 * std::tan(36.2 * kToRadians),
     36.2 * kToRadians,
     false},
    // 27.5 + 9.2 log10(10) at one atmosphere.
    {"GEC10 sand without phi: the closed form's angle",
     Kind(SoilType::Sand, 3.0f),
     {0.0f, 2115.7f, 0.0f, 0.0f, 0.25f, 0.0f, 10.0f, 0.0f, 0.0f},
     2115.7 * std::tan(36.7 * kToRadians),
     36.7 * kToRadians,
     false},
    {"clay without cu: 200 N and the warning",
     FhwaClay(),
     {0.0f, 1200.0f, 0.0f, 0.0f, 0.55f, 0.0f, 10.0f, 0.0f, 0.0f},
     2000.0,
     0.0,
     true},
    {"clay shale without cu: 37.73585 N",
     Kind(SoilType::ClayShale),
     {0.0f, 1200.0f, 0.0f, 0.0f, 0.5f, 0.0f, 10.0f, 0.0f, 0.0f},
     377.3585,
     0.0,
     false},
};

TEST(SideValueOfStep, ByLayerKindWithAnglesAndSidesFromTheBlowCount) {
  for (const SideValueCase& c : kSideValueCases) {
    const SideValue v = SideValueOfStep(c.kind, c.in);
    // The tolerance is looser than Near, since the angles read from the chart are rounded to a
    // tenth of a degree.
    EXPECT_NEAR(v.sidePsf, c.side, 1e-4 * (1.0 + c.side)) << c.what;
    EXPECT_NEAR(v.frictionAngleRadians, c.phiRadians, 1e-5) << c.what;
    EXPECT_EQ(v.clayFromBlowCount, c.clayFromBlowCount) << c.what;
  }
}

// ---- unit side resistance --------------------------------------------------------

// Inputs of a step with no cap, no uplift and no downdrag.
UnitSideInputs Plain(float side, float k, float sigma = 1200.0f) {
  // The braces value-initialise every field not set below, so uplift, downdrag, water table, bell
  // ratio and user side all start off or at 0.
  UnitSideInputs in{};
  in.sidePsf = side;
  in.sideFactor = k;
  in.effectiveStressPsf = sigma;
  in.blowCount = 20.0f;
  in.kOverKoAtStep = 1.0f;
  in.ocrAtStep = 1.0f;
  in.unitWeightPcf = 120.0f;
  // 5e6 tsf is 1e10 psf, high enough that the cap never bites unless a case lowers it.
  in.maxLoadTransferTsf = 5e6f;
  // The 0.7 reduction matters only in the cases that switch uplift on.
  in.upliftReductionFactor = 0.7f;
  in.pi = 3.142f;
  return in;
}

struct UnitSideCase {
  const char* what;
  StepLayerKind kind;
  UnitSideInputs in;
  bool takesPart;
  double f;  // tsf
};

UnitSideInputs Capped() {
  UnitSideInputs in = Plain(1000.0f, 0.8f);
  in.maxLoadTransferTsf = 0.3f;
  return in;
}
UnitSideInputs AboveDowndrag() {
  UnitSideInputs in = Plain(1000.0f, 0.8f);
  in.negativeSide = true;
  return in;
}
UnitSideInputs UpliftWithBell() {
  UnitSideInputs in = Plain(1000.0f, 0.8f);
  in.uplift = true;
  in.baseDiameterRatio = 1.5f;
  return in;
}
UnitSideInputs Beta(float sigma, bool belowWater) {
  UnitSideInputs in = Plain(0.0f, 1.2f, sigma);
  in.belowWaterTable = belowWater;
  return in;
}
UnitSideInputs BetaInUpliftWithBell() {
  UnitSideInputs in = Beta(1920.0f, false);
  in.uplift = true;
  in.baseDiameterRatio = 1.5f;
  return in;
}
UnitSideInputs UserSide() {
  UnitSideInputs in = Plain(0.0f, 0.25f);
  in.userSideTsf = 0.75f;
  return in;
}

// Worked values: Ko sand gives 0.8 x 0.0005 x 1000 = 0.4. A bell in uplift gives 0.4 x 0.7 x 1.5 =
// 0.42. Beta sand gives 1.2 x 0.0005 x (1920 - 60) = 1.116. Below water the stress becomes 1891.2,
// and in uplift only 0.7 scales K. At 4000 psf, beta gives 2.364, which is held to 2.1 for sand
// and gravelly sand but not for gravel. The user layer, decomposed rock and CFA chart cases ignore
// the factor: 4000 / 2000 = 2.0 and 1800 / 2000 = 0.9.
const UnitSideCase kUnitSideCases[] = {
    {"sand by Ko: K side / 2000", Kind(SoilType::Sand, 1.0f), Plain(1000.0f, 0.8f), true, 0.8 * 0.0005 * 1000.0},
    {"no factor: no part in QS", Kind(SoilType::Sand, 1.0f), Plain(1000.0f, 0.0f), false, 0.0},
    {"negative alpha of FHWA clay takes part", FhwaClay(), Plain(1000.0f, -0.2f), true, -0.2 * 0.0005 * 1000.0},
    {"capped by the maximum load transfer", Kind(SoilType::Clay), Capped(), true, 0.3},
    {"above the downdrag depth: negative", Kind(SoilType::Clay), AboveDowndrag(), true, -0.8 * 0.0005 * 1000.0},
    {"uplift with a bell: side x 0.7 x 1.5", Kind(SoilType::Clay), UpliftWithBell(), true,
     0.8 * 0.0005 * 1000.0 * 0.7 * 1.5},
    {"beta sand: K (sigma'v - 60) / 2000", Kind(SoilType::Sand, 2.0f), Beta(1920.0f, false), true,
     1.2 * 0.0005 * 1860.0},
    {"beta sand below the water table: + 31.2", Kind(SoilType::Sand, 2.0f), Beta(1920.0f, true), true,
     1.2 * 0.0005 * 1891.2},
    {"beta sand in uplift: K x 0.7 x (sigma'v - 60) / 2000, no bell factor", Kind(SoilType::Sand, 2.0f),
     BetaInUpliftWithBell(), true, 1.2 * 0.7 * 0.0005 * 1860.0},
    {"beta sand capped at 2.1 tsf", Kind(SoilType::Sand, 2.0f), Beta(4000.0f, false), true, 2.1},
    {"gravel is not capped", Kind(SoilType::Gravel, 2.0f), Beta(4000.0f, false), true, 1.2 * 0.0005 * 3940.0},
    {"gravelly sand capped at 2.1 tsf", Kind(SoilType::GravellySand, 2.0f), Beta(4000.0f, false), true, 2.1},
    {"user-defined layer: its own", Kind(SoilType::UserDefinedLayer), UserSide(), true, 0.75},
    {"decomposed rock: side / 2000", Kind(SoilType::DecomposedRock), Plain(4000.0f, 0.15f), true, 2.0},
    {"CFA sand by chart: side / 2000", CfaSand(1.0f), Plain(1800.0f, 3.0f), true, 0.9},
};

TEST(UnitSideOfStep, ByMethodWithCapUpliftAndDowndrag) {
  for (const UnitSideCase& c : kUnitSideCases) {
    const UnitSide u = UnitSideOfStep(c.kind, c.in);
    EXPECT_EQ(u.takesPart, c.takesPart) << c.what;
    EXPECT_NEAR(u.unitSideTsf, c.f, Near(c.f)) << c.what;
  }
}

// GEC10 sand: f = (K/Ko) 0.0005 side min(Kp, Ko), Ko = (1 - sin phi)
// OCR^sin(phi), Kp = tan^2(pi/4 + phi/2); OCR 994.37897 N^m / sigma'v from
// the exponent, 1 without effective stress, at least 1.
TEST(UnitSideOfStep, Gec10SandFromOcrAndFrictionAngle) {
  struct Gec10Case {
    const char* what;
    bool exponentGiven;
    float exponent;
    float ocrAtStep;
    float sigma;
    double ocr;
  };
  // The OCR pair is used when no exponent is given and is raised to at least 1. With exponent 0.5
  // and N 20, OCR = 994.37897 x 4.472 / 1200, about 3.706. With zero effective stress the OCR
  // falls back to 1 rather than dividing by 0.
  const Gec10Case cases[] = {
      {"OCR pair 2", false, 0.0f, 2.0f, 1200.0f, 2.0},
      {"OCR pair below 1: 1", false, 0.0f, 0.5f, 1200.0f, 1.0},
      {"from N 20 and m 0.5", true, 0.5f, 0.0f, 1200.0f, 994.37897 * std::sqrt(20.0) / 1200.0},
      {"from N without effective stress: 1", true, 0.5f, 0.0f, 0.0f, 1.0},
  };
  const double phi = 32.0 * kToRadians;
  for (const Gec10Case& c : cases) {
    UnitSideInputs in = Plain(1000.0f, 0.25f, c.sigma);
    in.frictionAngleRadians = static_cast<float>(phi);
    in.preconsolidationExponentGiven = c.exponentGiven;
    in.preconsolidationExponent = c.exponent;
    in.ocrAtStep = c.ocrAtStep;
    in.kOverKoAtStep = 0.9f;
    const UnitSide u = UnitSideOfStep(Kind(SoilType::Sand, 3.0f), in);
    const double ko = (1.0 - std::sin(phi)) * std::pow(c.ocr, std::sin(phi));
    // Kp uses pi as 3.142 to match in.pi set by Plain.
    const double kp = std::pow(std::tan(3.142 / 4.0 + phi / 2.0), 2.0);
    // Ko governs min(Kp, Ko) in these cases: at 32 degrees Kp is about 3.25, while Ko at OCR 3.7
    // is below 1.
    const double f = 0.9 * 0.0005 * 1000.0 * std::min(kp, ko);
    EXPECT_TRUE(u.gec10) << c.what;
    EXPECT_NEAR(u.ocr, c.ocr, 1e-5 * c.ocr) << c.what;
    // The K/Ko of the step is handed back as given, not recomputed.
    EXPECT_FLOAT_EQ(u.kOverKo, 0.9f) << c.what;
    EXPECT_NEAR(u.unitSideTsf, f, 1e-5 * f) << c.what;
  }
}

TEST(UnitSideOfStep, BetaPathHandsBackTheMidStepStress) {
  // On the beta path, the mid-step stress is the stress plus 31.2 below water, less 60: 1920 +
  // 31.2 - 60 = 1891.2. The Ko method of sand does not take this path.
  const UnitSide u = UnitSideOfStep(Kind(SoilType::Sand, 2.0f), Beta(1920.0f, true));
  EXPECT_TRUE(u.betaPath);
  EXPECT_FALSE(u.gec10);
  EXPECT_NEAR(u.midStepStressPsf, 1920.0 + 31.2 - 60.0, 1e-3);
  EXPECT_FALSE(UnitSideOfStep(Kind(SoilType::Sand, 1.0f), Plain(1000.0f, 0.8f)).betaPath);
}

// ---- base, row and stores ------------------------------------------------------------

TEST(LimitedBaseTons, EndBearingLimitAndUplift) {
  struct BaseCase {
    const char* what;
    float base;
    float limitTsf;
    bool uplift;
    double expected;
  };
  // The base area converts a limit in tsf to tons: 10 tsf x 7.0695 = 70.695.
  const float area = 7.0695f;
  // 84.834 / 7.0695 is a unit base of 12 tsf. A 10 tsf limit cuts it, while a base of exactly 10
  // tsf stays. A negative limit sets the base to its magnitude even when the base is lower (10
  // tons becomes 106.04), and uplift drops the base whatever the limit.
  const BaseCase cases[] = {
      {"no limit (1e10 psf)", 84.834f, 5e6f, false, 84.834},
      {"unit base above the limit: cut to it", 84.834f, 10.0f, false, 10.0 * area},
      {"unit base on the limit stays", 70.695f, 10.0f, false, 70.695},
      {"negative limit imposes its magnitude", 84.834f, -15.0f, false, 15.0 * area},
      {"negative limit below the base imposes it too", 10.0f, -15.0f, false, 15.0 * area},
      {"uplift: no base", 84.834f, 5e6f, true, 0.0},
  };
  for (const BaseCase& c : cases)
    EXPECT_NEAR(LimitedBaseTons(c.base, c.limitTsf, area, c.uplift), c.expected, Near(c.expected)) << c.what;
}

TEST(RowVolumeCubicYards, ShaftWithBellOrGroupBlock) {
  // For a shaft, the volume is (depth - 2.0) x 0.2618 plus 1.5 for the bell: (12 - 2) x 0.2618 +
  // 1.5.
  const ShaftVolume shaft{false, 0.0f, 2.0f, 0.2618f, 1.5f};
  EXPECT_NEAR(RowVolumeCubicYards(12, shaft), 10.0 * 0.2618 + 1.5, 1e-5);
  // For a group block, the whole depth times the 252 block area is turned from cubic feet to cubic
  // yards by 27, and the 2.0 and the bell term are not used.
  const ShaftVolume block{true, 252.0f, 2.0f, 0.2618f, 1.5f};
  EXPECT_NEAR(RowVolumeCubicYards(10, block), 10.0 * 252.0 / 27.0, 1e-4);
}

TEST(StoreOneFootRow, WritesTheRowAndTheSideProfile) {
  // The stores live in the shared E, so they are reset first, leaving this test to read only what
  // it writes.
  ResetEngineCommon();
  // The unit base is stored as base over area, 84.834 / 7.0695 = 12, and the row index doubles as
  // the depth in feet.
  const OneFootRow row = RowOfStep(10, 0.2f, 15.0f, 8.25f, -4.5f, 84.834f, 7.0695f, 2.6f, false);
  StoreOneFootRow(10, row);
  EXPECT_FLOAT_EQ(E.Depth.UnitSide(10), 0.2f);
  EXPECT_FLOAT_EQ(E.Depth.SideResistance(10), 15.0f);
  EXPECT_FLOAT_EQ(E.Depth.LrfdSide(10), 8.25f);
  EXPECT_FLOAT_EQ(E.Depth.DragSide(10), -4.5f);
  EXPECT_FLOAT_EQ(E.Depth.BaseResistance(10), 84.834f);
  EXPECT_NEAR(E.Depth.UnitBase(10), 84.834 / 7.0695, 1e-5);
  EXPECT_FLOAT_EQ(E.Depth.Depth(10), 10.0f);
  EXPECT_FLOAT_EQ(E.Depth.Volume(10), 2.6f);
  EXPECT_FLOAT_EQ(E.Depth.WeightFlag(10), 1.0f);
  EXPECT_FLOAT_EQ(E.SideProfile.RowSideResistance(10), 0.2f);
  // A true final argument turns the weight flag from 1 to 0.
  EXPECT_FLOAT_EQ(RowOfStep(11, 0.2f, 15.0f, 8.25f, 0.0f, 84.834f, 7.0695f, 2.6f, true).weightFlag, 0.0f);
  // A row past kFootRows throws StoreIndexError instead of writing outside the store.
  EXPECT_THROW(StoreOneFootRow(kFootRows + 1, row), StoreIndexError);
}

TEST(StoreLayerSummaries, FirstAndLastStepOfTheLayer) {
  ResetEngineCommon();
  // With the first flag only, the step depth, type code, side and unit base go to the first-step
  // fields (10, 1, 0.3, 12); the last-step and profile fields keep their reset 0.
  StoreLayerSummaries(3, {12.0f, 1, 40.0f, 10.0f, 0.3f, 12.0f}, true, false);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(3), 10.0f);
  EXPECT_EQ(E.Transfer.FirstStepTypeCode(3), 1);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepSideResistance(3), 0.3f);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepUnitBase(3), 12.0f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(3), 0.0f);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(3), 0.0f);

  // With the last flag only, the layer depth, type and cumulative side (22, 2, 90) fill the tip
  // profile, and the step values fill the last-step fields.
  StoreLayerSummaries(3, {22.0f, 2, 90.0f, 20.0f, 0.5f, 14.0f}, false, true);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(3), 22.0f);
  EXPECT_EQ(E.TipProfile.ProfileLayerType(3), 2);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileCumulativeSide(3), 90.0f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(3), 20.0f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepSideResistance(3), 0.5f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepUnitBase(3), 14.0f);
  EXPECT_EQ(E.Transfer.LastStepTypeCode(3), 2);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(3), 10.0f);  // the first step's stays
}

}  // namespace
}  // namespace tarvik

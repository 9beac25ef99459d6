// Depth step loop: the one-foot rows of small profiles, with the expected
// unit side resistance worked out from the side-resistance rules (psf to tsf
// by 0.0005, pi = 3.142) and the effective stress of uniform layers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capacity/Phases.h"
#include "rock/RockMethods.h"
#include "support/CapacityCaseSupport.h"

namespace tarvik {
namespace {

using test::CapacityCase;

constexpr double kToRadians = 0.017455053;
constexpr double kPerimeter3 = 3.142 * 3.0;   // perimeter of a 3 ft shaft
constexpr double kArea3 = 3.142 / 4.0 * 9.0;  // base area of a 3 ft shaft

class DepthStepLoopTest : public CapacityCase {
 protected:
  // A sand layer from 0 to `bottom` with a constant friction angle and blow
  // count, Ko method with the given Ko.
  static int KoSand(float bottom, float phi, float ko, float blows = 20.0f) {
    const int i = Layer(SoilType::Sand, bottom);
    E.Layer.SandMethod(i) = 1.0f;
    Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, i, phi);
    Both(E.Layer.InterfaceFrictionAngleTop, E.Layer.InterfaceFrictionAngleBottom, i, phi);
    Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, ko);
    Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, blows);
    return i;
  }
  static double KoSide(double ko, double stress, double phi) {
    return ko * 0.0005 * stress * std::tan(phi * kToRadians);
  }
};

// Sand by the Ko method: f = Ko x 0.0005 x sigma'v tan(delta), QS the running
// sum of f over the perimeter, the granular base at N = 20 (0.6 N = 12 tsf),
// the row's depth and volume, and the per-layer hand-over entries.
TEST_F(DepthStepLoopTest, SandByKoMethodFillsRowsAndHandOver) {
  const int i = KoSand(20.0f, 30.0f, 0.8f);
  DepthStepLoop();

  const auto& T = E.Depth;
  EXPECT_NEAR(T.UnitSide(10), KoSide(0.8, 1200.0, 30.0), 1e-5);
  double qs = 0.0;
  for (int z = 1; z <= 10; ++z) qs += kPerimeter3 * KoSide(0.8, 120.0 * z, 30.0);
  EXPECT_NEAR(T.SideResistance(10), qs, 1e-3);
  EXPECT_NEAR(T.UnitBase(10), 12.0, 1e-4);
  EXPECT_NEAR(T.BaseResistance(10), 12.0 * kArea3, 1e-3);
  EXPECT_FLOAT_EQ(T.Depth(10), 10.0f);
  EXPECT_NEAR(T.Volume(10), 10.0 * kArea3 / 27.0, 1e-4);
  EXPECT_EQ(T.WeightFlag(10), 1.0f);
  EXPECT_NEAR(E.SideProfile.RowSideResistance(10), T.UnitSide(10), 1e-7);

  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(i), 1.0f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(i), 20.0f);
  EXPECT_EQ(E.Transfer.FirstStepTypeCode(i), 1);
  EXPECT_EQ(E.Transfer.LastStepTypeCode(i), 1);
  EXPECT_NEAR(E.Transfer.LastStepSideResistance(i), KoSide(0.8, 2400.0, 30.0), 1e-5);
  EXPECT_NEAR(E.Transfer.LastStepUnitBase(i), 12.0, 1e-4);
  EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(i), 20.0f);
  EXPECT_NEAR(E.TipProfile.ProfileCumulativeSide(i), T.SideResistance(20), 1e-4);
  EXPECT_EQ(E.Step.CurrentLayer, E.BoundaryCount + 1);

  // Load mode: rows 1 to (20 - 6 - 0 - 1).
  EXPECT_EQ(E.Case.FirstTableRow, 1);
  EXPECT_EQ(E.Case.LastTableRow, 13);
}

// Sand by the beta method with beta estimated foot by foot: at z = 16 ft with
// N = 10, K = (1.5 - 0.135 x 4) x 10/15 = 0.64; the stress moves to the middle
// of the step (- gamma/2, + 31.2 below the water table).
struct BetaCase {
  float waterTable;
  double stressAtStep;  // sigma'v at 16 ft, psf
};
class BetaSandTest : public DepthStepLoopTest, public ::testing::WithParamInterface<BetaCase> {};

TEST_P(BetaSandTest, EstimatedBetaAtMidStepStress) {
  E.Problem.WaterTableDepth = GetParam().waterTable;
  const int i = Layer(SoilType::Sand, 30.0f);
  E.Layer.SandMethod(i) = 2.0f;
  E.Layer.MethodValueEstimated(i) = 1;
  Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 10.0f);
  Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, i, 34.0f);
  DepthStepLoop();

  double stress = GetParam().stressAtStep - 60.0;
  if (GetParam().waterTable < 16.0f) stress += 31.2;
  EXPECT_NEAR(E.Depth.UnitSide(16), 0.64 * stress * 0.0005, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(WaterTable, BetaSandTest,
                         ::testing::Values(BetaCase{1000.0f, 1920.0},
                                           // 10 ft at 120 pcf, 6 ft at 57.6 pcf
                                           BetaCase{10.0f, 1200.0 + 6.0 * 57.6}));

// GEC10 sand with OCR given: f = (K/Ko) x 0.0005 x S x min(Kp, Ko), with
// Ko = (1 - sin phi) OCR^sin(phi) and Kp = tan^2(pi/4 + phi/2).
TEST_F(DepthStepLoopTest, SandByGec10Method) {
  const int i = Layer(SoilType::Sand, 20.0f);
  E.Layer.SandMethod(i) = 3.0f;
  Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, i, 32.0f);
  Both(E.Layer.InterfaceFrictionAngleTop, E.Layer.InterfaceFrictionAngleBottom, i, 32.0f);
  Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 0.25f);
  Both(E.Layer.OcrTop, E.Layer.OcrBottom, i, 2.0f);
  Both(E.Layer.KOverKoTop, E.Layer.KOverKoBottom, i, 1.0f);
  Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 20.0f);
  DepthStepLoop();

  const double phi = 32.0 * kToRadians;
  const double ko = (1.0 - std::sin(phi)) * std::pow(2.0, std::sin(phi));
  const double kp = std::pow(std::tan(3.142 / 4.0 + phi / 2.0), 2.0);
  const double side = 1200.0 * std::tan(phi);
  EXPECT_NEAR(E.Depth.UnitSide(10), 0.0005 * side * std::min(kp, ko), 1e-5);
}

// GEC10 sand with a preconsolidation exponent at a step without effective
// stress (a 62.4 pcf soil below the water table): OCR is 1, not 1/0.
TEST_F(DepthStepLoopTest, Gec10OcrWithoutEffectiveStressIsOne) {
  E.Problem.WaterTableDepth = 0.0f;
  const int i = Layer(SoilType::Sand, 10.0f, 62.4f);
  E.Layer.SandMethod(i) = 3.0f;
  Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, i, 32.0f);
  Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 0.25f);
  Both(E.Layer.PreconsolidationExponentTop, E.Layer.PreconsolidationExponentBottom, i, 0.5f);
  Both(E.Layer.KOverKoTop, E.Layer.KOverKoBottom, i, 1.0f);
  Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 10.0f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Layer.StepOcr(i), 1.0f);
  EXPECT_FLOAT_EQ(E.Depth.UnitSide(5), 0.0f);
}

// GEC10 sand whose exponent m runs from 0.6 at the top to 0 at the bottom
// (5 ft): the step at 5 ft, where m is 0, still takes part, with the
// preconsolidation stress 994.37897 N^0 psf: OCR = 994.37897 / 600 at 600
// psf, f = (K/Ko) 0.0005 sigma' tan(phi) min(Kp, Ko).
TEST_F(DepthStepLoopTest, Gec10StepWhereTheExponentReachesZeroTakesPart) {
  const int i = Layer(SoilType::Sand, 5.0f);
  E.Layer.SandMethod(i) = 3.0f;
  Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, i, 34.0f);
  Both(E.Layer.InterfaceFrictionAngleTop, E.Layer.InterfaceFrictionAngleBottom, i, 34.0f);
  E.Layer.MethodValueTop(i) = 0.6f;
  E.Layer.MethodValueBottom(i) = 0.0f;
  E.Layer.PreconsolidationExponentTop(i) = 0.6f;
  E.Layer.PreconsolidationExponentBottom(i) = 0.0f;
  Both(E.Layer.KOverKoTop, E.Layer.KOverKoBottom, i, 1.0f);
  Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 20.0f);
  DepthStepLoop();

  const double phi = 34.0 * kToRadians;
  const double ocr = 994.37897 / 600.0;
  const double ko = (1.0 - std::sin(phi)) * std::pow(ocr, std::sin(phi));
  const double kp = std::pow(std::tan(3.142 / 4.0 + phi / 2.0), 2.0);
  const double f = 0.0005 * 600.0 * std::tan(phi) * std::min(kp, ko);
  EXPECT_NEAR(E.Depth.UnitSide(5), f, 1e-5);
  EXPECT_NEAR(E.Depth.SideResistance(5) - E.Depth.SideResistance(4), kPerimeter3 * f, 1e-4);
}

// Clay, clay shale and CFA layers: one step of each, f in tsf.
struct SideCase {
  const char* name;
  float ksoil;
  int row;
  double expected;  // unit side resistance at the row, tsf
  void (*setUp)(int layer);
};
class LayerSideTest : public DepthStepLoopTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(LayerSideTest, UnitSideResistance) {
  const SideCase& c = GetParam();
  const int i = Layer(c.ksoil, 30.0f);
  c.setUp(i);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitSide(c.row), c.expected, 1e-4) << c.name;
}

void Alpha(int i, float alpha) { CapacityCase::Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, alpha); }

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerSideTest,
    ::testing::Values(
        SideCase{"clay with cu 1000 psf, alpha 0.55", SoilType::Clay, 10, 0.55 * 0.0005 * 1000.0,
                 [](int i) {
                   E.Layer.ClayMethod(i) = 1.0f;
                   Alpha(i, 0.55f);
                   CapacityCase::Both(E.Layer.UndrainedStrengthTop, E.Layer.UndrainedStrengthBottom, i, 1000.0f);
                 }},
        SideCase{"clay without cu: 200 N psf", SoilType::Clay, 10, 0.55 * 0.0005 * 200.0 * 10.0,
                 [](int i) {
                   E.Layer.ClayMethod(i) = 1.0f;
                   Alpha(i, 0.55f);
                   CapacityCase::Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 10.0f);
                 }},
        SideCase{"clay shale without cu: 37.73585 N psf", SoilType::ClayShale, 10, 0.5 * 0.0005 * 37.73585 * 10.0,
                 [](int i) {
                   Alpha(i, 0.5f);
                   CapacityCase::Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 10.0f);
                 }},
        // Chart 1 gives 3.0 at 5 ft: f = 3.0 x 0.0005 x 600, the factor once.
        SideCase{"CFA sand, Coleman and Arcement chart 1", SoilType::CfaSand, 5, 3.0 * 0.0005 * 600.0,
                 [](int i) {
                   E.Layer.CfaMethod(i) = 1.0f;
                   CapacityCase::Both(E.Layer.CfaSoilKindTop, E.Layer.CfaSoilKindBottom, i, 1.0f);
                   Alpha(i, 0.25f);
                 }},
        SideCase{"CFA sand, Coleman and Arcement chart 2", SoilType::CfaSand, 5,
                 (2.2 + (5.0 - 3.281) * (1.4 - 2.2) / 3.281) * 0.0005 * 600.0,
                 [](int i) {
                   E.Layer.CfaMethod(i) = 1.0f;
                   CapacityCase::Both(E.Layer.CfaSoilKindTop, E.Layer.CfaSoilKindBottom, i, 2.0f);
                   Alpha(i, 0.25f);
                 }},
        SideCase{"CFA sand, LPC, qc 208850 psf", SoilType::CfaSand, 10, 1566.4 * 0.0005,
                 [](int i) {
                   E.Layer.CfaMethod(i) = 2.0f;
                   CapacityCase::Both(E.Layer.ConeResistanceTop, E.Layer.ConeResistanceBottom, i, 208850.0f);
                   Alpha(i, 0.25f);
                 }},
        SideCase{"CFA sand, LPC, no cone resistance", SoilType::CfaSand, 10, 0.0,
                 [](int i) {
                   E.Layer.CfaMethod(i) = 2.0f;
                   Alpha(i, 0.25f);
                 }},
        SideCase{"CFA clay, Coleman and Arcement, cu 1044 psf", SoilType::CfaClay, 10, 1.09 * 0.0005 * 1044.0,
                 [](int i) {
                   E.Layer.CfaClayMethod(i) = 1.0f;
                   CapacityCase::Both(E.Layer.UndrainedStrengthTop, E.Layer.UndrainedStrengthBottom, i, 1044.0f);
                   Alpha(i, 0.25f);
                 }},
        SideCase{"CFA clay, LPC, qc 104425 psf", SoilType::CfaClay, 10, 2548.0 * 0.0005,
                 [](int i) {
                   E.Layer.CfaClayMethod(i) = 2.0f;
                   CapacityCase::Both(E.Layer.ConeResistanceTop, E.Layer.ConeResistanceBottom, i, 104425.0f);
                   Alpha(i, 0.25f);
                 }},
        SideCase{"CFA clay, LPC, no cone resistance", SoilType::CfaClay, 10, 0.0,
                 [](int i) {
                   E.Layer.CfaClayMethod(i) = 2.0f;
                   Alpha(i, 0.25f);
                 }}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return "Case" + std::to_string(info.index); });

// A clay layer without cu warns once per case in the case's warning file.
TEST_F(DepthStepLoopTest, ClaySideFromBlowCountWarnsOncePerCase) {
  const int i = Layer(SoilType::Clay, 20.0f);
  E.Layer.ClayMethod(i) = 1.0f;
  Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 0.55f);
  Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 10.0f);
  DepthStepLoop();
  CloseChannel(ScratchWarningWrite);
  const std::string warnings = Read("case.cas");
  EXPECT_EQ(Count(warnings, "THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE"), 1);
}

// CFA bases by the LPC method: 0.375 qc (sand) and 0.15 qc (clay), in tsf.
TEST_F(DepthStepLoopTest, CfaConeBases) {
  const int sand = Layer(SoilType::CfaSand, 10.0f);
  E.Layer.CfaMethod(sand) = 2.0f;
  Both(E.Layer.ConeResistanceTop, E.Layer.ConeResistanceBottom, sand, 100000.0f);
  const int clay = Layer(SoilType::CfaClay, 20.0f);
  E.Layer.CfaClayMethod(clay) = 2.0f;
  Both(E.Layer.ConeResistanceTop, E.Layer.ConeResistanceBottom, clay, 40000.0f);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitBase(5), 0.375 * 0.0005 * 100000.0, 1e-3);
  EXPECT_NEAR(E.Depth.UnitBase(15), 0.15 * 0.0005 * 40000.0, 1e-3);
}

// A user-defined layer: its unit values in tsf, capped by the maximum load
// transfer; a negative end-bearing limit imposes its magnitude.
TEST_F(DepthStepLoopTest, UserDefinedLayer) {
  const int i = Layer(SoilType::UserDefinedLayer, 10.0f);
  E.Layer.UserDefinedModel(i) = 2;
  Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 0.25f);
  Both(E.Layer.UnitSideFrictionTop, E.Layer.UnitSideFrictionBottom, i, 2000.0f);
  Both(E.Layer.UnitEndBearingTop, E.Layer.UnitEndBearingBottom, i, 40000.0f);
  Both(E.Layer.MaxLoadTransferTop, E.Layer.MaxLoadTransferBottom, i, 1500.0f);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitSide(5), 0.75, 1e-6);
  EXPECT_NEAR(E.Depth.UnitBase(5), 20.0, 1e-4);
  EXPECT_EQ(E.Transfer.LastStepTypeCode(i), 2);
  EXPECT_EQ(E.TipProfile.ProfileLayerType(i), 2);

  Restart();
  const int j = Layer(SoilType::UserDefinedLayer, 10.0f);
  Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, j, 0.25f);
  Both(E.Layer.UnitEndBearingTop, E.Layer.UnitEndBearingBottom, j, 40000.0f);
  Both(E.Layer.MaxTipResistanceTop, E.Layer.MaxTipResistanceBottom, j, -30000.0f);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitBase(5), 15.0, 1e-4);
}

// Strong rock (code 4) in compression: below 144000 psf the side takes
// 144 sqrt(q/144) x 2.5 x 0.0005 tsf over the socket and there is no base;
// above it there is no side and the base is 3 qu Ksp Ab / 2000.
TEST_F(DepthStepLoopTest, StrongRockSideOrBase) {
  for (const float q : {100000.0f, 150000.0f}) {
    Restart();
    const int i = Layer(SoilType::StrongRock, 20.0f, 150.0f);
    Both(E.Layer.RockStrengthTop, E.Layer.RockStrengthBottom, i, q);
    Both(E.Layer.ConcreteStrengthTop, E.Layer.ConcreteStrengthBottom, i, 500000.0f);
    Both(E.Layer.SocketDiameterTop, E.Layer.SocketDiameterBottom, i, 4.0f);
    Both(E.Layer.DiscontinuitySpacingTop, E.Layer.DiscontinuitySpacingBottom, i, 2.0f);
    Both(E.Layer.DiscontinuityThicknessTop, E.Layer.DiscontinuityThicknessBottom, i, 0.01f);
    DepthStepLoop();
    const double socket = 3.142 * 4.0;
    if (q < 144000.0f) {
      const double f = 144.0 * std::sqrt(q / 144.0) * 2.5 * 0.0005;
      EXPECT_NEAR(E.Depth.UnitSide(10), f, 1e-4);
      EXPECT_NEAR(E.Depth.SideResistance(10), 10.0 * socket * f, 1e-2);
      EXPECT_FLOAT_EQ(E.Depth.BaseResistance(10), 0.0f);
    } else {
      EXPECT_FLOAT_EQ(E.Depth.UnitSide(10), 0.0f);
      const double base =
          3.0 * q * (3.0 + 2.0 / 4.0) / (10.0 * std::sqrt(1.0 + 300.0 * 0.01 / 2.0)) * 0.7854 * 16.0 / 2000.0;
      EXPECT_NEAR(E.Depth.BaseResistance(10), base, base * 1e-4);
    }
    // Strong-rock rows take no part in the base averaging, nor any row of the
    // case below them.
    EXPECT_EQ(E.Depth.WeightFlag(10), 0.0f);
    EXPECT_EQ(E.Case.StrongRockBaseSeen, 1);
    EXPECT_NEAR(E.Case.LastRockStrengthPsi, q / 144.0f, 1e-2f);
  }
}

// Uplift: side values reduced by the uplift factor, no base.
TEST_F(DepthStepLoopTest, UpliftReducesSideAndDropsBase) {
  E.Problem.LoadDirection = Uplift;
  KoSand(20.0f, 30.0f, 0.8f);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitSide(10), 0.7 * KoSide(0.8, 1200.0, 30.0), 1e-5);
  EXPECT_FLOAT_EQ(E.Depth.BaseResistance(10), 0.0f);
}

// Downdrag to 5 ft: the unit side resistance there is negative and reduces
// QS, which is carried on negative (no floor at 1e-10). The drag D, the side
// of those steps, is kept per row, and enters LRFD QS whole: with RFS 0.5,
// LRFD QS = 0.5 (QS - D) + D.
TEST_F(DepthStepLoopTest, DowndragReducesSideResistance) {
  E.Switches.DowndragSwitch = 1;
  E.Switches.DowndragDepth = 5.0f;
  const int i = KoSand(20.0f, 30.0f, 0.8f);
  E.Layer.LrfdSideFactor(i) = 0.5f;
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitSide(5), -KoSide(0.8, 600.0, 30.0), 1e-5);
  EXPECT_NEAR(E.Depth.UnitSide(6), KoSide(0.8, 720.0, 30.0), 1e-5);
  double drag = 0.0;
  for (int z = 1; z <= 5; ++z) drag -= kPerimeter3 * KoSide(0.8, 120.0 * z, 30.0);
  const double qs = drag + kPerimeter3 * KoSide(0.8, 720.0, 30.0);
  EXPECT_NEAR(E.Depth.SideResistance(6), qs, 1e-3);
  EXPECT_LT(E.Depth.SideResistance(6), 0.0f);
  EXPECT_NEAR(E.Depth.DragSide(3), E.Depth.SideResistance(3), 1e-6);
  EXPECT_NEAR(E.Depth.DragSide(6), drag, 1e-3);
  EXPECT_NEAR(E.Depth.DragSide(20), drag, 1e-3);
  EXPECT_NEAR(E.Depth.LrfdSide(6), 0.5 * (qs - drag) + drag, 1e-3);
}

// LRFD: the running side resistance times the layer's side factor.
TEST_F(DepthStepLoopTest, LrfdSideResistance) {
  const int i = KoSand(20.0f, 30.0f, 0.8f);
  E.Layer.LrfdSideFactor(i) = 0.55f;
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.LrfdSide(12), 0.55 * E.Depth.SideResistance(12), 1e-3);
}

// A bell 2 ft high: the step at z lies in row z + 2, whose volume is the
// stem above the bell plus the bell.
TEST_F(DepthStepLoopTest, BellShiftsRowsAndAddsVolume) {
  E.Geometry.BellHeight = 2.0f;
  E.Geometry.BaseDiameter = 6.0f;
  E.Geometry.BaseArea = 3.142f / 4.0f * 36.0f;
  E.Case.BellVolume = 1.5f;
  E.Case.TwiceBaseDiameterRows = 12;
  KoSand(30.0f, 30.0f, 0.8f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Depth.Depth(12), 12.0f);
  EXPECT_NEAR(E.Depth.UnitSide(12), KoSide(0.8, 1200.0, 30.0), 1e-5);
  EXPECT_NEAR(E.Depth.Volume(12), 10.0 * kArea3 / 27.0 + 1.5, 1e-4);
  EXPECT_FLOAT_EQ(E.Depth.Depth(2), 0.0f);  // no step reaches row 2
  EXPECT_EQ(E.Case.FirstTableRow, 3);
  // Load mode: 30 - 12 - 2 - 1.
  EXPECT_EQ(E.Case.LastTableRow, 15);
}

// Pile-group pass: the block perimeter and the block volume.
TEST_F(DepthStepLoopTest, GroupPassUsesTheBlock) {
  E.Switches.GroupSwitch = 1;
  E.Switches.GroupPass = PileGroup;
  E.Switches.GroupBlock(1) = 252.0f;
  E.Switches.GroupBlock(3) = 66.0f;
  KoSand(20.0f, 30.0f, 0.8f);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.SideResistance(1), 66.0 * KoSide(0.8, 120.0, 30.0), 1e-4);
  EXPECT_NEAR(E.Depth.Volume(10), 10.0 * 252.0 / 27.0, 1e-3);
}

// Layer bottoms are rounded to whole feet (10.4 to 10, 10.5 to 11) while the
// next layer's top keeps the value read; the layer below is walked from the
// rounded bottom, so its values run from the top value at 10 ft to the bottom
// value at 20 ft: a maximum load transfer of 1800 psf at the top and 800 psf
// at the bottom caps the step at 15 ft at 1300 psf (0.65 tsf; from 10.4 ft
// it would be 1800 - 1000 x 5 / 9.6 = 1279.2 psf) and the step at 20 ft at
// 800 psf.
TEST_F(DepthStepLoopTest, RoundedBottomsAndInterpolationFromTheRoundedTop) {
  const int upper = KoSand(10.4f, 45.0f, 1.0f);
  const int lower = KoSand(20.0f, 45.0f, 1.0f);
  E.Layer.MaxLoadTransferTop(lower) = 1800.0f;
  E.Layer.MaxLoadTransferBottom(lower) = 800.0f;
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Layer.XBOT(upper), 10.0f);
  EXPECT_FLOAT_EQ(E.Layer.XTOP(lower), 10.4f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(upper), 10.0f);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(lower), 11.0f);
  EXPECT_NEAR(E.Depth.UnitSide(15), 0.65, 1e-6);
  EXPECT_NEAR(E.Depth.UnitSide(20), 0.4, 1e-6);

  Restart();
  const int half = KoSand(10.5f, 40.0f, 1.0f);
  KoSand(20.0f, 40.0f, 1.0f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(half), 11.0f);
}

// A step that lies past the layer's rounded bottom (an ignored top of 3.5 ft
// puts the steps of a layer to 10 ft at 4.5 to 10.5 ft) reads the bottom
// values: a maximum load transfer from "no limit" at the top to 1000 psf at
// the bottom caps it at 0.5 tsf, not at a huge negative value.
TEST_F(DepthStepLoopTest, StepPastTheRoundedBottomReadsTheBottomValue) {
  E.Geometry.IgnoredTopLength = 3.5f;
  const int i = KoSand(10.0f, 45.0f, 1.0f);
  E.Layer.MaxLoadTransferBottom(i) = 1000.0f;
  KoSand(30.0f, 45.0f, 1.0f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(i), 10.5f);
  EXPECT_NEAR(E.Transfer.LastStepSideResistance(i), 0.5, 1e-6);
}

// A layer top at a fraction of a foot of 0.5 or more (6 m = 19.685 ft) is
// walked from 20 ft: the step at z = 21 ft takes the effective stress at 21
// ft, 19.685 ft of the upper layer (110 pcf) and 1.315 ft of the lower one
// (130 pcf), not the stress at 20 ft; its Ko (0.5 at the top, 1.0 at the
// bottom, 60 ft) is read 1 ft below the walked top, over 40 ft.
TEST_F(DepthStepLoopTest, StepBelowAFractionalLayerTopTakesItsOwnDepth) {
  const int upper = KoSand(19.685f, 30.0f, 0.8f);
  E.Layer.UnitWeightTop(upper) = 110.0f;
  E.Layer.UnitWeightBottom(upper) = 110.0f;
  const int lower = KoSand(60.0f, 30.0f, 0.5f);
  E.Layer.MethodValueBottom(lower) = 1.0f;
  E.Layer.UnitWeightTop(lower) = 130.0f;
  E.Layer.UnitWeightBottom(lower) = 130.0f;
  DepthStepLoop();
  const double stress21 = 19.685 * 110.0 + (21.0 - 19.685) * 130.0;
  const double ko21 = 0.5 + 0.5 * 1.0 / 40.0;
  EXPECT_NEAR(E.Depth.UnitSide(21), KoSide(ko21, stress21, 30.0), 1e-5);
  EXPECT_FLOAT_EQ(E.Step.StepAbsoluteDepth, 60.0f);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(lower), 21.0f);
}

// An ignored top of 5 ft in a 10 ft layer: steps at 6 to 10 ft.
TEST_F(DepthStepLoopTest, IgnoredTopPortion) {
  E.Geometry.IgnoredTopLength = 5.0f;
  const int i = KoSand(10.0f, 30.0f, 0.8f);
  KoSand(30.0f, 30.0f, 0.8f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(i), 6.0f);
  EXPECT_FLOAT_EQ(E.Depth.Depth(5), 0.0f);
  EXPECT_NEAR(E.Depth.UnitSide(6), KoSide(0.8, 720.0, 30.0), 1e-5);
  EXPECT_NEAR(E.Depth.SideResistance(6), kPerimeter3 * KoSide(0.8, 720.0, 30.0), 1e-4);
  EXPECT_FLOAT_EQ(E.Switches.IgnoredTopInches, 60.0f);
  EXPECT_EQ(E.Case.FirstTableRow, 6);
}

// Messages: a sand step with neither N nor friction angle, a unit weight
// below 50 pcf, and a profile too short for the base averaging.
TEST_F(DepthStepLoopTest, FailureMessages) {
  const int i = Layer(SoilType::Sand, 6.0f, 40.0f);
  E.Layer.SandMethod(i) = 1.0f;
  Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 0.5f);
  DepthStepLoop();
  const std::string runtime = Runtime();
  EXPECT_EQ(Count(runtime, "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS"), 6);
  EXPECT_EQ(Count(runtime, "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM"), 6);
  // 6 - 6 - 0 - 1 < 0.
  EXPECT_EQ(E.Case.LastTableRow, -1);
  EXPECT_NE(runtime.find("       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR\n"
                         "       COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER"),
            std::string::npos);
}

// The beta path: the stress moved to the middle of the step (- gamma/2, water
// table deep), f = K x 0.0005 x sigma', capped at 2.1 tsf for beta sand and
// gravelly sand only. Gravels (SandMethod 2, as the gravel echo sets it) and
// CFA sand by O'Neill and Reese estimate K foot by foot when flagged.
struct BetaPathCase {
  const char* name;
  float ksoil;
  double (*factor)(double z);  // K at the step depth z
  bool capped;
};
class BetaPathTest : public DepthStepLoopTest, public ::testing::WithParamInterface<BetaPathCase> {};

TEST_P(BetaPathTest, UnitSideAlongTheLayer) {
  const BetaPathCase& c = GetParam();
  const int i = Layer(c.ksoil, 45.0f, 140.0f);
  if (c.ksoil == SoilType::CfaSand) {
    E.Layer.CfaMethod(i) = 3.0f;
  } else {
    E.Layer.SandMethod(i) = 2.0f;
  }
  Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, i, 10.0f);
  Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, i, 34.0f);
  if (c.ksoil == SoilType::Sand) {
    Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 1.2f);
  } else {
    E.Layer.MethodValueEstimated(i) = 1;
  }
  DepthStepLoop();
  for (const int z : {1, 5, 16, 25, 40}) {
    double f = c.factor(z) * (140.0 * z - 70.0) * 0.0005;
    if (c.capped && f > 2.1) f = 2.1;
    EXPECT_NEAR(E.Depth.UnitSide(z), f, 1e-4 * (1.0 + f)) << c.name << " at " << z << " ft";
  }
  // Granular base at N = 10: 0.6 N = 6 tsf.
  EXPECT_NEAR(E.Depth.UnitBase(16), 6.0, 1e-4) << c.name;
}

double Clamped(double k, double low, double high) { return k < low ? low : (k > high ? high : k); }

INSTANTIATE_TEST_SUITE_P(
    Layers, BetaPathTest,
    ::testing::Values(
        BetaPathCase{"sand, beta 1.2 given", SoilType::Sand, [](double) { return 1.2; }, true},
        BetaPathCase{"gravelly sand, estimated", SoilType::GravellySand,
                     [](double z) { return Clamped(2.0 - 0.15 * std::pow(0.3048 * z, 0.75), 0.25, 1.8); }, true},
        BetaPathCase{"gravel, estimated", SoilType::Gravel,
                     [](double z) { return Clamped(3.4 * std::exp(-0.025908 * z), 0.25, 3.0); }, false},
        BetaPathCase{"CFA sand by O'Neill and Reese, estimated", SoilType::CfaSand,
                     [](double z) { return Clamped((1.5 - 0.135 * std::sqrt(z)) * 10.0 / 15.0, 0.25, 1.2); }, false}),
    [](const ::testing::TestParamInfo<BetaPathCase>& info) { return "Case" + std::to_string(info.index); });

// Strong rock with side and base (code 7): the side stays above 144000 psf,
// soft rock (q <= 40320 psf) takes K = 0.15 on q itself, the base is kept,
// the side acts over the socket, and the base-averaging rows become
// 2 sqrt(socket base area x 1.2732366) truncated.
TEST_F(DepthStepLoopTest, StrongRockSideAndBase) {
  for (const float q : {30000.0f, 150000.0f}) {
    Restart();
    const int i = Layer(SoilType::StrongRockSideAndBase, 20.0f, 150.0f);
    Both(E.Layer.RockStrengthTop, E.Layer.RockStrengthBottom, i, q);
    Both(E.Layer.ConcreteStrengthTop, E.Layer.ConcreteStrengthBottom, i, 500000.0f);
    Both(E.Layer.SocketDiameterTop, E.Layer.SocketDiameterBottom, i, 4.3f);
    Both(E.Layer.DiscontinuitySpacingTop, E.Layer.DiscontinuitySpacingBottom, i, 2.0f);
    Both(E.Layer.DiscontinuityThicknessTop, E.Layer.DiscontinuityThicknessBottom, i, 0.01f);
    DepthStepLoop();
    const double f = q > 40320.0f ? 2.5 * 0.0005 * 144.0 * std::sqrt(q / 144.0) : 0.15 * 0.0005 * q;
    EXPECT_NEAR(E.Depth.UnitSide(10), f, 1e-4 * f) << q;
    EXPECT_NEAR(E.Depth.SideResistance(10), 10.0 * 3.142 * 4.3 * f, 1e-4 * 10.0 * 3.142 * 4.3 * f) << q;
    const double base = 0.0011781 * q * 4.3 * 4.3 * (3.0 + 2.0 / 4.3) * 0.1 / std::sqrt(1.0 + 300.0 * 0.01 / 2.0);
    EXPECT_NEAR(E.Depth.BaseResistance(10), base, base * 1e-4) << q;
    EXPECT_NEAR(E.Depth.UnitBase(10), base / (0.7854 * 4.3 * 4.3), 1e-3) << q;
    EXPECT_EQ(E.Case.TwiceBaseDiameterRows, 8);
    // Load mode: 20 - 8 - 0 - 1.
    EXPECT_EQ(E.Case.LastTableRow, 11);
  }
}

// Weak rock (code 6): in load mode the shaft length seen by the rock method
// is the layer's mid-depth plus the ignored top; the routine is given the
// step's absolute depth and leaves StepDepthInLayer as it was; the step's unit
// side resistance is the routine's (psf to tsf) and its QB the base the
// routine returned; the side resistance down to the case's first weak-rock
// step is kept for the rest of the case.
int WeakRock(float bottom) {
  const int rock = CapacityCase::Layer(SoilType::WeakRock, bottom, 140.0f);
  LayerTable& L = E.Layer;
  L.WeakRockCodeTop(rock) = 5;
  CapacityCase::Both(L.MethodValueTop, L.MethodValueBottom, rock, 0.25f);
  CapacityCase::Both(L.SlumpTop, L.SlumpBottom, rock, 6.89f);
  CapacityCase::Both(L.InterfaceFrictionAngleTop, L.InterfaceFrictionAngleBottom, rock, 30.0f);
  CapacityCase::Both(L.RockStrengthTop, L.RockStrengthBottom, rock, 20830.0f);
  CapacityCase::Both(L.RockModulusTop, L.RockModulusBottom, rock, 2000.0f);
  CapacityCase::Both(L.RqdTop, L.RqdBottom, rock, 70.0f);
  CapacityCase::Both(L.SocketDiameterTop, L.SocketDiameterBottom, rock, 3.0f);
  E.Geometry.ConcreteModulus = 259200.0f;
  return rock;
}

TEST_F(DepthStepLoopTest, WeakRockCallPoint) {
  E.Geometry.IgnoredTopLength = 2.0f;
  const int sand = KoSand(10.0f, 30.0f, 0.8f);
  const int rock = WeakRock(20.0f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 17.0f);
  EXPECT_FLOAT_EQ(E.Step.StepDepthInLayer, 10.0f);
  const float firstCase = E.Depth.SideResistance(11);
  EXPECT_GT(firstCase, 0.0f);
  EXPECT_FLOAT_EQ(E.Step.WeakRockSideAbove, firstCase);
  EXPECT_EQ(E.TipProfile.ProfileLayerType(rock), 6);
  EXPECT_EQ(E.Step.WeakRockStepCount, 10);

  // The step at 15 ft as the routine gives it alone, at the absolute depth.
  const float unitSide = E.Depth.UnitSide(15);
  const float base = E.Depth.BaseResistance(15);
  E.Step.WeakRockModulusSum = 0.0f;
  E.Step.WeakRockStepCount = 0;
  E.Step.CurrentLayer = rock;
  WeakRockResistance(15.0f, E.Switches.CurrentLength);
  EXPECT_FLOAT_EQ(unitSide, 0.0005f * E.Step.StepSideResistance);
  EXPECT_FLOAT_EQ(base, E.Step.StepBaseResistance);
  EXPECT_GT(base, 0.0f);

  // A later case with more side resistance above, set up as every case is
  // (the side above cleared): it notes its own.
  E.Layer.MethodValueTop(sand) = 1.6f;
  E.Layer.MethodValueBottom(sand) = 1.6f;
  E.Case.StepAccumulator1 = 0.0f;
  E.Case.StepAccumulator2 = 0.0f;
  E.Step.CurrentLayer = 1;
  E.Step.WeakRockSideAbove = 0.0f;
  DepthStepLoop();
  EXPECT_GT(E.Depth.SideResistance(11), firstCase);
  EXPECT_FLOAT_EQ(E.Step.WeakRockSideAbove, E.Depth.SideResistance(11));

  // Depth mode: the length is left as the case set it.
  Restart();
  E.Problem.DesignControl = 2;
  E.Switches.CurrentLength = 40.0f;
  KoSand(10.0f, 30.0f, 0.8f);
  WeakRock(20.0f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 40.0f);
}

// Decomposed rock (code 5): a step takes its own effective stress, also
// below 2 Ds + L (L = 10 ft, the layer's mid-depth, in load mode): at 18 ft
// under 110 to 130 pcf over 20 ft, the one-foot slices at the unit weight of
// their lower depths, 110 + k for k = 1..18, 110 x 18 + 18 x 19 / 2 =
// 2151 psf; its QB is
// the routine's base 0.0008426949 Db^2 sv (423.13998 N / sv)^0.8 and its
// side tan(phi) K0 (K/Ko) sv over the socket's perimeter.
TEST_F(DepthStepLoopTest, DecomposedRockCallPoint) {
  const int rock = Layer(SoilType::DecomposedRock, 20.0f);
  LayerTable& L = E.Layer;
  L.UnitWeightTop(rock) = 110.0f;
  L.UnitWeightBottom(rock) = 130.0f;
  Both(L.MethodValueTop, L.MethodValueBottom, rock, 0.25f);
  Both(L.BlowCountTop, L.BlowCountBottom, rock, 30.0f);
  Both(L.PoissonRatioTop, L.PoissonRatioBottom, rock, 0.3f);
  Both(L.SocketDiameterTop, L.SocketDiameterBottom, rock, 3.0f);
  Both(L.KOverKoFactorTop, L.KOverKoFactorBottom, rock, 0.75f);
  Both(L.DeltaOverPhiTop, L.DeltaOverPhiBottom, rock, 1.0f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 10.0f);

  const double sv = 110.0 * 18.0 + 18.0 * 19.0 / 2.0;
  const double phi = std::atan(std::pow(30.0 / (12.2 + 0.009594933 * sv), 0.34));
  const double k0 = (1.0 - std::sin(phi)) * std::pow(423.13998 * 30.0 / sv, std::sin(phi));
  const double unitSide = 0.0005 * std::tan(phi) * k0 * 0.75 * sv;
  const double base = 0.0008426949 * 9.0 * sv * std::pow(423.13998 * 30.0 / sv, 0.8);
  EXPECT_NEAR(E.Depth.UnitSide(18), unitSide, 1e-5 * unitSide);
  EXPECT_NEAR(E.Depth.SideResistance(18) - E.Depth.SideResistance(17), 3.142 * 3.0 * unitSide, 1e-4 * unitSide);
  EXPECT_NEAR(E.Depth.BaseResistance(18), base, 1e-5 * base);
  EXPECT_NEAR(E.Depth.UnitBase(18), base / kArea3, 1e-5 * base);
}

// GEC10 clay: alpha comes from the CIUC-equivalent strength s of the entered
// UU or UC strength, and the side is alpha x s. So a layer entered with UU
// (or UC) strengths and the same layer entered as CIUC (test type 1) with the
// strengths the estimate derived give the same rows: unit side, QS and QB at
// every foot, and the same capacity table.
TEST_F(DepthStepLoopTest, Gec10ClaySideUsesTheCiucEquivalentStrength) {
  struct Entered {
    const char* what;
    float testType;
  };
  for (const Entered& entered : {Entered{"UU", 3.0f}, Entered{"UC", 2.0f}}) {
    auto clay = [](float test, float top, float bottom) {
      const int i = Layer(SoilType::Clay, 30.0f);
      E.Layer.ClayMethod(i) = 2.0f;
      Both(E.Layer.TestTypeTop, E.Layer.TestTypeBottom, i, test);
      E.Layer.UndrainedStrengthTop(i) = top;
      E.Layer.UndrainedStrengthBottom(i) = bottom;
      EstimateSoilParameters();
      DepthStepLoop();
      int32_t status = StatusOk;
      LengthTableAndStop(status);
      return i;
    };
    Restart();
    const int i = clay(entered.testType, 1000.0f, 2500.0f);
    const float ciucTop = E.Layer.CiucStrengthTop(i);
    const float ciucBottom = E.Layer.CiucStrengthBottom(i);
    ASSERT_NE(ciucTop, 1000.0f) << entered.what;
    const DepthResultTable rows = E.Depth;
    const std::string table = Report();

    Restart();
    clay(1.0f, ciucTop, ciucBottom);
    for (int row = 1; row <= 30; ++row) {
      EXPECT_FLOAT_EQ(E.Depth.UnitSide(row), rows.UnitSide(row)) << entered.what << " row " << row;
      EXPECT_FLOAT_EQ(E.Depth.SideResistance(row), rows.SideResistance(row)) << entered.what << " row " << row;
      EXPECT_FLOAT_EQ(E.Depth.BaseResistance(row), rows.BaseResistance(row)) << entered.what << " row " << row;
    }
    EXPECT_EQ(Report(), table) << entered.what;
  }
}

// The side resistance carried to the next step is floored at 1e-10, except in
// a profile with an FHWA 1999 clay layer and in a downdrag run.
TEST_F(DepthStepLoopTest, CarriedSideResistanceFloor) {
  enum Variant { Plain, WithFhwaClay, Downdrag };
  for (const Variant v : {Plain, WithFhwaClay, Downdrag}) {
    Restart();
    const int bare = Layer(SoilType::Sand, 5.0f);  // no Ko, not estimated: no side
    E.Layer.SandMethod(bare) = 1.0f;
    Both(E.Layer.FrictionAngleTop, E.Layer.FrictionAngleBottom, bare, 30.0f);
    Both(E.Layer.BlowCountTop, E.Layer.BlowCountBottom, bare, 20.0f);
    KoSand(10.0f, 30.0f, 0.8f);
    if (v == WithFhwaClay) {
      const int clay = Layer(SoilType::Clay, 20.0f);
      E.Layer.ClayMethod(clay) = 1.0f;
      Alpha(clay, 0.55f);
      Both(E.Layer.UndrainedStrengthTop, E.Layer.UndrainedStrengthBottom, clay, 1000.0f);
    }
    if (v == Downdrag) {
      E.Switches.DowndragSwitch = 1;
      E.Switches.DowndragDepth = 0.5f;
    }
    DepthStepLoop();
    EXPECT_FLOAT_EQ(E.Depth.UnitSide(3), 0.0f) << v;
    EXPECT_FLOAT_EQ(E.Depth.SideResistance(1), 0.0f) << v;
    EXPECT_FLOAT_EQ(E.Depth.SideResistance(5), v == Plain ? 1e-10f : 0.0f) << v;
  }
}

// The ignored bottom length is rounded to whole feet in place and shifts the
// rows; the last table row counts from the deepest layer bottom in load mode
// and from the last row walked in depth mode.
TEST_F(DepthStepLoopTest, IgnoredBottomShiftsRows) {
  for (const int mode : {1, 2}) {
    for (const float ignored : {2.4f, 2.5f}) {
      Restart();
      E.Problem.DesignControl = mode;
      E.Switches.CurrentLength = 20.0f;
      E.Geometry.IgnoredBottomLength = ignored;
      const int i = KoSand(20.0f, 30.0f, 0.8f);
      DepthStepLoop();
      const int shift = ignored < 2.5f ? 2 : 3;
      EXPECT_FLOAT_EQ(E.Geometry.IgnoredBottomLength, static_cast<float>(shift));
      EXPECT_NEAR(E.Depth.UnitSide(10 + shift), KoSide(0.8, 1200.0, 30.0), 1e-5);
      EXPECT_FLOAT_EQ(E.Depth.Depth(10 + shift), 10.0f + shift);
      EXPECT_NEAR(E.Depth.Volume(10 + shift), (10.0 + shift) * kArea3 / 27.0, 1e-4);
      EXPECT_FLOAT_EQ(E.TipProfile.ProfileLayerDepth(i), 20.0f + shift);
      EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(i), 20.0f);
      EXPECT_FLOAT_EQ(E.Case.ReachDepth, 6.0f + shift + 20.0f);
      EXPECT_EQ(E.Case.FirstTableRow, shift + 1);
      const int deepest = mode == 1 ? 20 : 20 + shift;
      EXPECT_EQ(E.Case.LastTableRow, deepest - 6 - shift - 1) << mode << " " << ignored;
    }
  }
}

// Properties are interpolated between the layer's ends at s / t; a layer of
// no thickness (top at its rounded bottom) takes its top values, never 0/0.
TEST_F(DepthStepLoopTest, InterpolatesBetweenTheLayerEnds) {
  const int i = KoSand(10.0f, 30.0f, 0.5f);
  E.Layer.MethodValueBottom(i) = 1.0f;
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitSide(4), KoSide(0.7, 480.0, 30.0), 1e-5);

  Restart();
  KoSand(10.0f, 30.0f, 0.8f);
  const int thin = KoSand(11.0f, 30.0f, 0.8f);
  E.Layer.XTOP(thin) = 11.0f;
  E.Layer.MethodValueBottom(thin) = 1.0f;
  KoSand(30.0f, 30.0f, 0.8f);
  DepthStepLoop();
  EXPECT_FLOAT_EQ(E.Layer.StepSideFactor(thin), 0.8f);
  EXPECT_TRUE(std::isfinite(E.Depth.UnitSide(11)));
}

// Uplift with a bell: the side value is also multiplied by the base-to-shaft
// diameter ratio when it exceeds 1.
TEST_F(DepthStepLoopTest, UpliftWithBellRatio) {
  E.Problem.LoadDirection = Uplift;
  E.Problem.BaseDiameterRatio = 1.5f;
  KoSand(20.0f, 30.0f, 0.8f);
  DepthStepLoop();
  EXPECT_NEAR(E.Depth.UnitSide(10), 0.7 * 1.5 * KoSide(0.8, 1200.0, 30.0), 1e-5);
  EXPECT_FLOAT_EQ(E.Depth.UnitBase(10), 0.0f);
}

// The unit-weight error is for soils (codes below 4) and decomposed rock, not
// for weak rock.
TEST_F(DepthStepLoopTest, UnitWeightErrorByLayerType) {
  for (const float code : {SoilType::DecomposedRock, SoilType::WeakRock}) {
    Restart();
    const int i = Layer(code, 4.0f, 40.0f);
    Both(E.Layer.MethodValueTop, E.Layer.MethodValueBottom, i, 0.25f);
    DepthStepLoop();
    EXPECT_EQ(Count(Runtime(), "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM"),
              code == SoilType::DecomposedRock ? 4 : 0);
  }
}

// A row beyond the per-foot stores is an engine fault (the input reader
// refuses such profiles), never a write past the end.
TEST_F(DepthStepLoopTest, RowsBeyondTheStoresAreRefused) {
  KoSand(505.0f, 30.0f, 0.8f);
  EXPECT_THROW(DepthStepLoop(), StoreIndexError);
}

// The legend and header of the capacity table precede the rows.
TEST_F(DepthStepLoopTest, WritesTheTableHeadingFirst) {
  KoSand(20.0f, 30.0f, 0.8f);
  DepthStepLoop();
  const std::string report = Report();
  EXPECT_NE(report.find("     PREDICTED RESULTS\n     -----------------\n"), std::string::npos);
  EXPECT_NE(report.find("     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME\n"
                        "      (FT)   (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)\n"),
            std::string::npos);
  EXPECT_NE(Console().find("PREDICTED RESULTS"), std::string::npos);
}

}  // namespace
}  // namespace tarvik

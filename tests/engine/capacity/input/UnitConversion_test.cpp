// Conversion of the input to internal units: the every-run adjustments and,
// in SI runs, the in-place conversion of each converted field exactly once.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "support/InputFiles.h"

namespace tarvik {
namespace {

// The reader's channels and input files, with the conversion run after it.
class UnitConversionTest : public testing::InputReaderTest {};

std::unique_ptr<EngineCommon> Snapshot() {
  auto copy = std::make_unique<EngineCommon>();
  std::memcpy(static_cast<void*>(copy.get()), static_cast<const void*>(&E), sizeof E);
  return copy;
}

bool SameAsEngine(const EngineCommon& expected) {
  return std::memcmp(static_cast<const void*>(&expected), static_cast<const void*>(&E), sizeof E) == 0;
}

// An SI file that sets every field the conversion touches, and several it
// must leave alone: mode 2, length range, charts, downdrag, a rectangular
// group, six layers and two additional t-z depths. Its cases take lengths of
// 10, 8.5, 5.5 and 2.5 m (the last two at the downdrag depths 1.5 and 2 m).
const std::vector<std::string> kFullSiFile = {
    "SI RUN WITH EVERY OPTION",
    "2",
    "2 1 0.7 0.5 1 0 1 1 0 0 1 0 0 1 1 0",
    "0.9 1.2 2 30 1.5 0.6 27800000",
    "0 0 3 2 2.7 2.5 6.3 3.6 2.7 3",
    "6 3 10 2 3",
    "6 2",
    "7 1.5 0.3 2",
    "0.01 0.025",
    "1 2 0.5",
    "2 3",
    "0 18 0 100 8 3 50 500 0.45 0.4",
    "0 18.5 0 120 9 3 60 600 0.45 0.4",
    "1",
    "0 0",
    "1 6",
    "0 19 34 0 20 0 0 1 1",
    "0 20 36 0 30 0 -400 1 1",
    "2",
    "0 0",
    "10 9",
    "18 15 1 9000 0 33 70 700 1 1",
    "19 25 1 12000 0 35 80 800 1 1",
    "3",
    "12 12",
    "19 50 2000 1 0 0 1 1",
    "20 60 2500 2 0 0 1 1",
    "6 15",
    "3000 1 0.175 30 1 500000 70 22 0 0 1 1",
    "3500 1 0.175 30 1 600000 75 22 0 0 1 1",
    "4 20",
    "60000 27000 0.6 0.003 1.2 40000000 80 24 0 0 1 1",
    "60000 27000 0.6 0.003 1.2 40000000 80 24 0 0 1 1",
    "2",
    "5",
    "8.5",
};

TEST_F(UnitConversionTest, SiRunConvertsEveryConvertedFieldOnceAndNothingElse) {
  ASSERT_EQ(ReadInput(kFullSiFile), StatusOk);
  const auto before = Snapshot();
  ConvertInputToInternalUnits();

  // The conversion as the internal units define it, applied to the copy.
  const float m = 3.2808f, kN = 0.1124f, kPa = 20.885f, gamma = 6.3659f;
  EngineCommon& x = *before;
  x.Problem.WaterTableDepth *= m;
  x.Switches.CurrentLength *= m;
  x.Run.MinimumLength *= m;
  x.Run.LengthIncrement *= m;
  x.Run.DiameterIncrement *= m;
  x.Run.InitialDowndragDepth *= m;
  x.Switches.DowndragDepth *= m;
  x.Run.FinalDowndragDepth *= m;
  x.Run.DowndragIncrement *= m;
  x.Problem.MinimumDiameter *= m;
  x.Problem.MaximumDiameter *= m;
  x.Geometry.IgnoredBottomLength *= m;
  x.Geometry.IgnoredTopLength *= m;
  x.Run.GroupSpacing *= m;
  x.Run.GroupSpacingTransverse *= m;
  x.Run.GroupBlockLength *= m;
  x.Run.GroupBlockWidth *= m;
  x.Run.GroupMinimumSpacing *= m;
  x.Problem.TotalLoadOrDepth *= kN;
  for (int i = 2; i <= 7; ++i) {
    LayerTable& L = x.Layer;
    L.UnitWeightTop(i) *= gamma;
    L.UnitWeightBottom(i) *= gamma;
    for (LayerReal* stress :
         {&L.UndrainedStrengthTop, &L.UndrainedStrengthBottom, &L.MaxLoadTransferTop, &L.MaxLoadTransferBottom,
          &L.MaxTipResistanceTop, &L.MaxTipResistanceBottom, &L.UnitSideFrictionTop, &L.UnitSideFrictionBottom,
          &L.UnitEndBearingTop, &L.UnitEndBearingBottom, &L.ConeResistanceTop, &L.ConeResistanceBottom})
      (*stress)(i) *= kPa;
    L.XBOT(i) *= m;
    L.XTOP(i) *= m;
    L.BottomDepthCopy(i) *= m;
    x.Transfer.FirstStepDepth(i) = L.XTOP(i);
    x.Transfer.LastStepDepth(i) = L.XBOT(i);
  }
  x.TzDepths.Depths(1) *= m;
  x.TzDepths.Depths(2) *= m;
  EXPECT_TRUE(SameAsEngine(x));

  // The same, field by field, against the numbers of the file.
  EXPECT_FLOAT_EQ(E.Problem.WaterTableDepth, 9.8424f);
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 32.808f);
  EXPECT_FLOAT_EQ(E.Problem.TotalLoadOrDepth, 1.124f);
  EXPECT_FLOAT_EQ(E.Problem.MinimumDiameter, 0.9f * m);
  EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, 0.9f * m);  // one diameter in group runs
  EXPECT_FLOAT_EQ(E.Geometry.IgnoredTopLength, 1.5f * m);
  EXPECT_FLOAT_EQ(E.Geometry.IgnoredBottomLength, 0.6f * m);
  // Record 7b's 7 m is raised to 6 x 0.9 + 1.5 + 0.6 m before the conversion.
  EXPECT_FLOAT_EQ(E.Run.MinimumLength, (6.0f * 0.9f + 1.5f + 0.6f) * m);
  EXPECT_FLOAT_EQ(E.Run.LengthIncrement, 1.5f * m);
  EXPECT_FLOAT_EQ(E.Run.DiameterIncrement, 0.3f * m);
  EXPECT_FLOAT_EQ(E.Run.InitialDowndragDepth, 1.0f * m);
  EXPECT_FLOAT_EQ(E.Switches.DowndragDepth, 1.0f * m);
  EXPECT_FLOAT_EQ(E.Run.FinalDowndragDepth, 2.0f * m);
  EXPECT_FLOAT_EQ(E.Run.DowndragIncrement, 0.5f * m);
  EXPECT_FLOAT_EQ(E.Run.GroupSpacing, 2.7f * m);
  EXPECT_FLOAT_EQ(E.Run.GroupSpacingTransverse, 2.5f * m);
  EXPECT_FLOAT_EQ(E.Run.GroupBlockLength, 6.3f * m);
  EXPECT_FLOAT_EQ(E.Run.GroupBlockWidth, 3.6f * m);
  EXPECT_FLOAT_EQ(E.Run.GroupMinimumSpacing, 2.7f * m);
  EXPECT_FLOAT_EQ(E.Run.GroupSpacingRatio, 3.0f);
  EXPECT_FLOAT_EQ(E.Layer.UndrainedStrengthTop(2), 2088.5f);
  EXPECT_FLOAT_EQ(E.Layer.UnitWeightTop(2), 114.5862f);
  EXPECT_FLOAT_EQ(E.Layer.MaxLoadTransferTop(2), 50.0f * kPa);
  EXPECT_FLOAT_EQ(E.Layer.MaxTipResistanceBottom(2), 600.0f * kPa);
  EXPECT_NEAR(E.Layer.MaxLoadTransferTop(3), 1e10f, 1e10f * 1e-4f);  // no limit
  EXPECT_EQ(E.Layer.NoLimitTop(3), 1);
  EXPECT_FLOAT_EQ(E.Layer.MaxTipResistanceBottom(3), -400.0f * kPa);
  EXPECT_FLOAT_EQ(E.Layer.ConeResistanceBottom(4), 12000.0f * kPa);
  EXPECT_FLOAT_EQ(E.Layer.UnitSideFrictionTop(5), 50.0f * kPa);
  EXPECT_FLOAT_EQ(E.Layer.UnitEndBearingBottom(5), 2500.0f * kPa);
  EXPECT_FLOAT_EQ(E.Layer.XTOP(4), 6.0f * m);
  EXPECT_FLOAT_EQ(E.Layer.XBOT(7), 20.0f * m);
  EXPECT_FLOAT_EQ(E.Layer.BottomDepthCopy(7), 20.0f * m);
  EXPECT_FLOAT_EQ(E.Transfer.FirstStepDepth(4), 6.0f * m);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(7), 20.0f * m);
  EXPECT_EQ(E.Transfer.FirstStepTypeCode(5), 2);  // user-defined, clay model
  EXPECT_EQ(E.Transfer.LastStepTypeCode(7), 4);
  EXPECT_FLOAT_EQ(E.TzDepths.Depths(2), 8.5f * m);

  // Left in the file's units: settlements, slump, moduli, rock strengths and
  // lengths, angles.
  EXPECT_FLOAT_EQ(E.Chart.DefinedSettlements(2), 0.025f);
  EXPECT_FLOAT_EQ(E.Layer.SlumpTop(6), 0.175f);
  EXPECT_FLOAT_EQ(E.Geometry.ConcreteModulus, 27800000.0f);
  EXPECT_FLOAT_EQ(E.Layer.RockModulusTop(6), 500000.0f);
  EXPECT_FLOAT_EQ(E.Layer.RockStrengthTop(7), 60000.0f);
  EXPECT_FLOAT_EQ(E.Layer.DiscontinuitySpacingTop(7), 0.6f);
  EXPECT_FLOAT_EQ(E.Layer.SocketDiameterBottom(7), 1.2f);
  EXPECT_FLOAT_EQ(E.Problem.BellAngle, 30.0f);
  EXPECT_FLOAT_EQ(E.Layer.FrictionAngleBottom(3), 36.0f);
}

TEST_F(UnitConversionTest, SiLoadModeConvertsTheTotalLoad) {
  ASSERT_EQ(ReadInput({"SI LOAD", "2", "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0", "0.9 0.9 0 0 1.5 0 27800000",
                       "1 3 1000 2 3", "1 15", "0 18 34 0 20 0 0 1 1", "0 19 36 0 30 0 0 1 1", "2", "0 0"}),
            StatusOk);
  ConvertInputToInternalUnits();
  EXPECT_FLOAT_EQ(E.Problem.TotalLoadOrDepth, 112.4f);
  EXPECT_FLOAT_EQ(E.Switches.CurrentLength, 0.0f);
}

TEST_F(UnitConversionTest, EnglishRunKeepsEveryValueApartFromTheEveryRunAdjustments) {
  // Base ratio exactly 1 and a maximum diameter below the minimum.
  ASSERT_EQ(ReadInput({"ENGLISH", "1", "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0", "4 3 1 0 5 0 3600000", "1 10 200 2 3",
                       "1 50", "0 120 34 100 20 900 800 1 1", "0 125 36 100 30 900 800 1 1", "2", "0 0"}),
            StatusOk);
  auto expected = Snapshot();
  ConvertInputToInternalUnits();
  EXPECT_FLOAT_EQ(E.Problem.BaseDiameterRatio, 0.0f);
  EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, 4.0f);
  expected->Problem.BaseDiameterRatio = 0.0f;
  expected->Problem.MaximumDiameter = 4.0f;
  EXPECT_TRUE(SameAsEngine(*expected));
}

TEST_F(UnitConversionTest, EveryRunAdjustmentsInBothUnitSystems) {
  struct Case {
    const char* units;
    const char* geometry;
    float ratio, maximum;  // in the file's length unit
  };
  const Case cases[] = {
      {"1", "3 4 1 0 5 0 3600000", 0.0f, 4.0f},         {"2", "0.9 1.2 1 0 1.5 0 27800000", 0.0f, 1.2f},
      {"1", "3 4 1.5 30 5 0 3600000", 1.5f, 4.0f},      {"1", "3 3 0.999 30 5 0 3600000", 0.999f, 3.0f},
      {"2", "1.2 0.9 2 30 1.5 0 27800000", 2.0f, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.geometry);
    TearDown();
    SetUp();
    const float toFeet = std::string(c.units) == "2" ? 3.2808f : 1.0f;
    // The water table at the layer's bottom: its unit weights, in kN/m3, stand
    // in the English runs too.
    ASSERT_EQ(ReadAndConvert({"ADJUST", c.units, "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0", c.geometry, "1 30 200 2 3",
                              "1 30", "0 18 34 0 20 0 0 1 1", "0 19 36 0 30 0 0 1 1", "2", "0 0"}),
              StatusOk);
    EXPECT_FLOAT_EQ(E.Problem.BaseDiameterRatio, c.ratio);
    EXPECT_FLOAT_EQ(E.Problem.MaximumDiameter, c.maximum * toFeet);
  }
}

// Every layer array is converted whatever the layer's type; entries beyond
// the profile are not touched; the units code is read without regard to case.
TEST_F(UnitConversionTest, ConversionCoversEveryLayerOfTheProfileOnly) {
  ResetEngineCommon();
  E.UnitsCode.Assign("si");
  E.BoundaryCount = 2;
  E.Layer.KSOIL(2) = SoilType::Sand;
  E.Layer.ConeResistanceTop(2) = 10.0f;
  E.Layer.UnitSideFrictionBottom(2) = 10.0f;
  E.Layer.XBOT(2) = 10.0f;
  E.Layer.ConeResistanceTop(3) = 10.0f;
  E.Layer.XBOT(3) = 10.0f;
  E.TzDepths.TzDepthCount = 1;
  E.TzDepths.Depths(1) = 2.0f;
  E.TzDepths.Depths(2) = 2.0f;
  ConvertInputToInternalUnits();
  EXPECT_FLOAT_EQ(E.Layer.ConeResistanceTop(2), 208.85f);
  EXPECT_FLOAT_EQ(E.Layer.UnitSideFrictionBottom(2), 208.85f);
  EXPECT_FLOAT_EQ(E.Layer.XBOT(2), 32.808f);
  EXPECT_FLOAT_EQ(E.Transfer.LastStepDepth(2), 32.808f);
  EXPECT_EQ(E.Transfer.FirstStepTypeCode(2), 1);
  EXPECT_FLOAT_EQ(E.Layer.ConeResistanceTop(3), 10.0f);
  EXPECT_FLOAT_EQ(E.Layer.XBOT(3), 10.0f);
  EXPECT_FLOAT_EQ(E.TzDepths.Depths(1), 6.5616f);
  EXPECT_FLOAT_EQ(E.TzDepths.Depths(2), 2.0f);
}

}  // namespace
}  // namespace tarvik

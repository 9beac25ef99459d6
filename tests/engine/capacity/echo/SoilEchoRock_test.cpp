// The "SOIL INFORMATION" section for rock layers: strong rock (both codes),
// decomposed rock with its defaults and modulus estimate, weak rock, and the
// one-time conversion of an SI run's rock strengths and lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/SoilEchoSupport.h"

namespace tarvik::test {
namespace {

// Fixture run once per units code, with helpers shared by the two strong-rock layers.
class SoilEchoRockTest : public SoilEchoFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // Rock strengths and lengths stay in the file's units until the echo.
  void StrongRock(int i, float top) {
    auto& Ly = E.Layer;
    Ly.SocketDiameterTop(i) = 1.2f;
    Ly.SocketDiameterBottom(i) = 1.5f;
    Ly.DiscontinuitySpacingTop(i) = 0.3f;
    Ly.DiscontinuitySpacingBottom(i) = 0.5f;
    Ly.DiscontinuityThicknessTop(i) = 0.01f;
    Ly.DiscontinuityThicknessBottom(i) = 0.02f;
    Ly.RockStrengthTop(i) = 5000.0f + top;
    Ly.RockStrengthBottom(i) = 6000.0f;
    Ly.ConcreteStrengthTop(i) = 25000.0f;
    Ly.ConcreteStrengthBottom(i) = 30000.0f;
    Ly.RockModulusTop(i) = 2.0e6f;
    Ly.RockModulusBottom(i) = 2.5e6f;
    Ly.RqdTop(i) = 80.0f;
    Ly.RqdBottom(i) = 90.0f;
    Weights(i, 150.0f, 155.0f);
    MaxLoadTransfer(i, 0.0f, 7000.0f);  // not printed for strong rock
    Ly.MaxTipResistanceTop(i) = Str(90000.0f);
    Ly.LrfdSideFactor(i) = 0.55f;
    Ly.LrfdTipFactor(i) = 0.5f;
  }
  // top selects the top or bottom values set by StrongRock; rock strength and depth differ per
  // layer and are passed in. The values match what went in, in either unit system, because
  // conversion happens only after the echo.
  std::vector<std::string> StrongRockBlock(bool top, std::string_view rockStrength, std::string_view depth) const {
    return {
        V(L("DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET,M"), top ? " 1.200E+00" : " 1.500E+00"),
        V(L("SPACING OF DISCONTINUITIES,FT", "SPACING OF DISCONTINUITIES,M"), top ? " 3.000E-01" : " 5.000E-01"),
        V(L("THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT", "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M"),
          top ? " 1.000E-02" : " 2.000E-02"),
        V(L("UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT", "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M"),
          rockStrength),
        V(L("UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT", "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M"),
          top ? " 2.500E+04" : " 3.000E+04"),
        V(L("ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.", "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M"),
          top ? " 2.000E+06" : " 2.500E+06"),
        V("ROCK QUALITY DESIGNATION (RQD) %", top ? " 8.000E+01" : " 9.000E+01"),
        V(L("SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M"), top ? " 1.500E+02" : " 1.550E+02"),
        V(L("DEPTH, FT", "DEPTH, M"), depth),
        "",
        ""};
  }
};

TEST_P(SoilEchoRockTest, RockProfile) {
  UseUnits(GetParam());
  E.Run.LrfdSwitch = 1;
  E.Run.EstimateFlag = 0;  // only the decomposed-rock estimates set it
  auto& Ly = E.Layer;

  int i = AddLayer(SoilType::StrongRock, 0.0f, 10.0f);
  StrongRock(i, 0.0f);

  // Decomposed rock: modulus and factors missing at the top, given below.
  i = AddLayer(SoilType::DecomposedRock, 10.0f, 20.0f);
  // A zero modulus at the top is replaced in the echo by an estimate from the top blow count of
  // 10; the bottom's 5000 is printed as given.
  Ly.RockModulusTop(i) = 0.0f;
  Ly.RockModulusBottom(i) = 5000.0f;
  Ly.BlowCountTop(i) = 10.0f;
  Ly.BlowCountBottom(i) = 40.0f;
  Ly.PoissonRatioTop(i) = 0.3f;
  Ly.PoissonRatioBottom(i) = 0.35f;
  // Below 0.001 the K/Ko factor is expected to take the 0.75 default with a mark; a negative
  // delta/phi takes 1.0, and 0.001 at the bottom is kept.
  Ly.KOverKoFactorTop(i) = 0.0005f;
  Ly.KOverKoFactorBottom(i) = 0.9f;
  Ly.DeltaOverPhiTop(i) = -1.0f;
  Ly.DeltaOverPhiBottom(i) = 0.001f;
  Ly.SocketDiameterTop(i) = 0.9f;  // read, not printed, still converted in SI runs
  Weights(i, 125.0f, 130.0f);
  MaxLoadTransfer(i, 0.0f, 4000.0f);
  Ly.LrfdSideFactor(i) = 0.6f;
  Ly.LrfdTipFactor(i) = 0.45f;

  // Weak rock: slump and interface angle stay in the file's units.
  i = AddLayer(SoilType::WeakRock, 20.0f, 30.0f);
  Ly.SocketDiameterTop(i) = 1.0f;
  Ly.SocketDiameterBottom(i) = 1.1f;
  Ly.SlumpTop(i) = 6.0f;
  Ly.SlumpBottom(i) = 7.0f;
  Ly.InterfaceFrictionAngleTop(i) = 30.0f;
  Ly.InterfaceFrictionAngleBottom(i) = 32.0f;
  Ly.RockStrengthTop(i) = 2000.0f;
  Ly.RockStrengthBottom(i) = 2500.0f;
  Ly.RockModulusTop(i) = 5.0e5f;
  Ly.RockModulusBottom(i) = 6.0e5f;
  Ly.RqdTop(i) = 50.0f;
  Ly.RqdBottom(i) = 60.0f;
  Ly.WeakRockCodeTop(i) = 1;
  Weights(i, 140.0f, 142.0f);
  // Weak rock prints no maximum-load line, so this 3000 appears in neither block.
  MaxLoadTransfer(i, 3000.0f, 3000.0f);
  Ly.LrfdSideFactor(i) = 0.5f;
  Ly.LrfdTipFactor(i) = 0.55f;

  // Strong rock with side and base resistance: the strong-rock block.
  i = AddLayer(SoilType::StrongRockSideAndBase, 30.0f, 40.0f);
  // This soil type is expected to echo under the plain "STRONG ROCK" header with the same block.
  StrongRock(i, 1000.0f);

  LayerTable expectedAfter = E.Layer;
  const std::vector<std::string> report = Run();

  const std::string_view uw = L("SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M");
  const std::string_view depth = L("DEPTH, FT", "DEPTH, M");
  const std::string_view maxLoad =
      L("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M");
  const std::string_view modulus = L("ELASTIC MODULUS OF GRAVEL, LB/SQ IN", "ELASTIC MODULUS OF GRAVEL, KN/SQ M");
  const std::string blows = "BLOWS PER FOOT FROM STANDARD PENETRATION TEST";

  std::vector<std::string> x = Heading();
  Append(x, Header("    LAYER NO  1----STRONG ROCK"));
  Append(x, StrongRockBlock(true, " 5.000E+03", " 0.000E+00"));
  Append(x, AtTheBottom());
  Append(x, StrongRockBlock(false, " 6.000E+03", " 1.000E+01"));
  Append(x, Lrfd(" 5.500E-01", " 5.000E-01"));

  // 323.4 x 10^0.82 = 2136.7 lb/sq in; 2228.6 x 10^0.82 = 14724 kN/sq m.
  Append(x, Header("    LAYER NO  2----DECOMPOSED ROCK"));
  // Only the top modulus differs between unit systems, being an estimate rather than an input.
  Append(x, {V(modulus, Si() ? " 1.472E+04" : " 2.137E+03", kMark), V("POISSON RATIO OF GRAVEL", " 3.000E-01"),
             V(blows, " 1.000E+01"), V(uw, " 1.250E+02"), V("K/Ko FACTOR", " 7.500E-01", kMark),
             V("DELTA/PHI FACTOR", " 1.000E+00", kMark), NoLimit(maxLoad), V(depth, " 1.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(modulus, " 5.000E+03", kNoMark), V("POISSON RATIO OF GRAVEL", " 3.500E-01"), V(blows, " 4.000E+01"),
             V(uw, " 1.300E+02"), V("K/Ko FACTOR", " 9.000E-01", kNoMark), V("DELTA/PHI FACTOR", " 1.000E-03", kNoMark),
             V(maxLoad, " 4.000E+03"), V(depth, " 2.000E+01"), "", ""});
  Append(x, Lrfd(" 6.000E-01", " 4.500E-01"));

  const std::string_view socket = L("DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET, M");
  const std::string_view slump = L("SLUMP OF CONCRETE, IN", "SLUMP OF CONCRETE, M");
  const std::string_view rock =
      L("UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT", "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M");
  const std::string_view intact =
      L("ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.", "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M");
  Append(x, Header("    LAYER NO  3----WEAK ROCK"));
  Append(x, {V(socket, " 1.000E+00"), V(slump, " 6.000E+00"), V("ANGLE OF INTERFACE FRICTION, DEG.", " 3.000E+01"),
             V(rock, " 2.000E+03"), V(intact, " 5.000E+05"), V("ROCK QUALITY DESIGNATION (RQD) %", " 5.000E+01"),
             V(uw, " 1.400E+02"), V(depth, " 2.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(socket, " 1.100E+00"), V(slump, " 7.000E+00"), V("ANGLE OF INTERFACE FRICTION, DEG.", " 3.200E+01"),
             V(rock, " 2.500E+03"), V(intact, " 6.000E+05"), V("ROCK QUALITY DESIGNATION (RQD) %", " 6.000E+01"),
             V(uw, " 1.420E+02"), V(depth, " 3.000E+01"), "", ""});
  Append(x, Lrfd(" 5.000E-01", " 5.500E-01"));

  Append(x, Header("    LAYER NO  4----STRONG ROCK"));
  Append(x, StrongRockBlock(true, " 6.000E+03", " 3.000E+01"));
  Append(x, AtTheBottom());
  Append(x, StrongRockBlock(false, " 6.000E+03", " 4.000E+01"));
  Append(x, Lrfd(" 5.500E-01", " 5.000E-01"));
  // The closing note appears because the decomposed-rock estimates set the estimate flag.
  Append(x, ClosingNote());

  ExpectLines(report, x);

  // Stored for the decomposed-rock methods: the factor defaults, not the
  // printed modulus estimate.
  EXPECT_EQ(E.Run.EstimateFlag, 1);
  // Index 3 is the decomposed-rock layer; its defaults are stored, while its top modulus stays 0
  // because the estimate is only printed.
  EXPECT_EQ(E.Layer.KOverKoFactorTop(3), 0.75f);
  EXPECT_EQ(E.Layer.DeltaOverPhiTop(3), 1.0f);
  EXPECT_EQ(E.Layer.DeltaOverPhiBottom(3), 0.001f);
  EXPECT_EQ(E.Layer.RockModulusTop(3), 0.0f);
  expectedAfter.KOverKoFactorTop(3) = 0.75f;
  expectedAfter.DeltaOverPhiTop(3) = 1.0f;
  if (Si()) {
    // The rock strengths and lengths are now in psf and ft, once.
    for (int k = 2; k <= E.BoundaryCount; ++k) {
      for (LayerReal* a : {&expectedAfter.RockStrengthTop, &expectedAfter.RockStrengthBottom,
                           &expectedAfter.ConcreteStrengthTop, &expectedAfter.ConcreteStrengthBottom})
        (*a)(k) *= 20.885f;
      for (LayerReal* a : {&expectedAfter.DiscontinuitySpacingTop, &expectedAfter.DiscontinuitySpacingBottom,
                           &expectedAfter.DiscontinuityThicknessTop, &expectedAfter.DiscontinuityThicknessBottom,
                           &expectedAfter.SocketDiameterTop, &expectedAfter.SocketDiameterBottom})
        (*a)(k) *= 3.2808f;
    }
    // 1.2 m x 3.2808 = 3.93696 ft and 5000 kPa x 20.885 = 104425 psf, each applied once.
    EXPECT_FLOAT_EQ(E.Layer.SocketDiameterTop(2), 3.93696f);
    EXPECT_FLOAT_EQ(E.Layer.RockStrengthTop(2), 104425.0f);
    EXPECT_FLOAT_EQ(E.Layer.SocketDiameterTop(3), 0.9f * 3.2808f);
  }
  // Everything else, slump, interface angle and moduli included, as before.
  ExpectLayerTablesWithinOneUlp(E.Layer, expectedAfter);
}

INSTANTIATE_TEST_SUITE_P(Units, SoilEchoRockTest, ::testing::Values("EN", "SI"));

// The K/Ko and delta/phi defaults replace values below 0.001 only; the
// modulus estimate is printed from the blow count of the same end.
TEST_F(SoilEchoFixture, DecomposedRockDefaultsAndModulusEstimate) {
  struct Case {
    float given, stored;
    bool marked;
  };
  // given, stored and marked: 0.0005 and -2 fall below 0.001 and become 0.75 with a mark; 0.001
  // and 0.5 are kept unmarked.
  const Case factors[] = {{0.0005f, 0.75f, true}, {0.001f, 0.001f, false}, {-2.0f, 0.75f, true}, {0.5f, 0.5f, false}};
  for (const Case& c : factors) {
    SetUp();
    const int i = AddLayer(SoilType::DecomposedRock, 0.0f, 10.0f);
    E.Layer.KOverKoFactorBottom(i) = c.given;
    // The other three factors are 1.0, so only the bottom K/Ko can trigger the default.
    E.Layer.KOverKoFactorTop(i) = 1.0f;
    E.Layer.DeltaOverPhiTop(i) = 1.0f;
    E.Layer.DeltaOverPhiBottom(i) = 1.0f;
    E.Layer.RockModulusTop(i) = 100.0f;
    // The top modulus of 100 prints unmarked; the bottom is estimated from a zero blow count,
    // giving 0 with a mark while 0 stays stored.
    E.Layer.RockModulusBottom(i) = 0.0f;
    E.Layer.BlowCountBottom(i) = 0.0f;  // an estimate of zero, marked
    const std::vector<std::string> report = Run();
    SCOPED_TRACE(::testing::Message() << "K/Ko " << c.given);
    EXPECT_EQ(E.Layer.KOverKoFactorBottom(i), c.stored);
    const auto at = [&](const std::string& line) { return std::find(report.begin(), report.end(), line); };
    EXPECT_NE(at(V("ELASTIC MODULUS OF GRAVEL, LB/SQ IN", " 0.000E+00", kMark)), report.end());
    EXPECT_NE(at(V("ELASTIC MODULUS OF GRAVEL, LB/SQ IN", " 1.000E+02", kNoMark)), report.end());
    EXPECT_EQ(E.Layer.RockModulusBottom(i), 0.0f);
    EXPECT_EQ(E.Run.EstimateFlag, 1);
    // Every case flags the modulus estimate, so the report always ends with the estimate note and
    // one empty line.
    EXPECT_EQ(report.back(), "");
    EXPECT_EQ(report[report.size() - 2], "     (*) ESTIMATED BY THE PROGRAM BASED ON OTHER PARAMETERS");
    // Note slot 4 holds "(*)" only when the bottom K/Ko was replaced, three spaces otherwise.
    EXPECT_EQ(E.Notes.DecomposedRock(4).Full(), c.marked ? "(*)" : "   ");
    TearDown();
  }
}

}  // namespace
}  // namespace tarvik::test

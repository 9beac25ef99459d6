// The "SOIL INFORMATION" section for gravelly sand and gravel, CFA sand and
// CFA clay by method, and user-defined layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/SoilEchoSupport.h"
#include "support/WholeRun.h"

namespace tarvik::test {
namespace {

// Pads "SOIL TYPE" with spaces to 50 characters before appending "= " and the kind, so the equals
// sign always lands in column 51 whatever the kind is.
std::string SoilTypeLine(std::string_view kind) {
  std::string line = "SOIL TYPE";
  line.resize(50, ' ');
  return T(line + "= " + std::string(kind));
}
// The value arrives already formatted (the threshold test passes eight-wide "%8.2f" text such as "
// 60.00"), and end is " AT TOP" or " AT BOTTOM".
std::string Blows(std::string_view value, std::string_view end) {
  return T("             BLOWS PER FOOT IS = " + std::string(value) + std::string(end));
}
// Expected lines of the high blow-count warning: a title, a rule of 59 dashes, both blow counts,
// the 30 TSF limit and the loading-test advice, then two empty lines.
std::vector<std::string> HighBlowCountWarning(std::string_view top, std::string_view bottom) {
  return {T("                     WARNING MESSAGE                "),
          T(std::string(59, '-')),
          Blows(top, " AT TOP"),
          Blows(bottom, " AT BOTTOM"),
          T("UNIT TIP RESISTANCE IS LIMITED TO 30 TSF IF SPT-N IS OVER 50"),
          T("LOADING TEST IS RECOMMENDED FOR USING HIGHER VALUE."),
          "",
          ""};
}
// The low blow-count warning opens with an empty line and, unlike the high one, has no empty lines
// after its last sentence.
std::vector<std::string> LowBlowCountWarning(std::string_view top, std::string_view bottom) {
  return {"",
          T("*****************WARNING*********************"),
          Blows(top, " AT TOP"),
          Blows(bottom, " AT BOTTOM"),
          T("Blow counts should be greater than 25 for this criterion."),
          T("Select other soil criteria and do not use this output data.")};
}

// Each TEST_P below runs once per units code listed in INSTANTIATE_TEST_SUITE_P ("EN" and "SI").
class SoilEchoOtherTest : public SoilEchoFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoilEchoOtherTest, GravelCfaAndUserDefinedProfile) {
  UseUnits(GetParam());
  // With LRFD on, LRFD lines are expected only after layers 1 and 7, the two layers given side and
  // tip factors.
  E.Run.LrfdSwitch = 1;
  E.Notes.GravelBeta.Assign("     ");
  auto& Ly = E.Layer;

  // Gravelly sand with N above 50 at the top and at most 25 at the bottom.
  int i = AddLayer(SoilType::GravellySand, 0.0f, 10.0f);
  // Method 1 is what goes in; the run rewrites it to 2, and the check at the end reads index 2,
  // the index this first layer gets.
  Ly.SandMethod(i) = 1.0f;
  Ly.MethodValueTop(i) = 1.5f;
  Ly.MethodValueBottom(i) = 1.2f;
  Mark(i, NoteBetaTop);  // the gravel beta lines never show a mark
  // N = 60 at the top is over 50 and N = 20 at the bottom is 25 or less, so both warnings are
  // expected, the high one first.
  Ly.BlowCountTop(i) = 60.0f;
  Ly.BlowCountBottom(i) = 20.0f;
  Weights(i, 120.0f, 125.0f);
  // A zero maximum at the top is expected as a no-limit line, while the bottom prints its 3000.
  MaxLoadTransfer(i, 0.0f, 3000.0f);
  Ly.LrfdSideFactor(i) = 0.5f;
  Ly.LrfdTipFactor(i) = 0.45f;

  // CFA sand, Coleman and Arcement: sand at the top, silt at the bottom.
  i = AddLayer(SoilType::CfaSand, 10.0f, 20.0f);
  Ly.CfaMethod(i) = 1.0f;
  Ly.CfaClayMethod(i) = 3.0f;  // the CFA clay method does not apply
  // Coleman and Arcement does not print this coefficient: layer 2's expected block has no beta
  // line.
  Ly.SideCoefficientTop(i) = 0.9f;
  // Kind 1 is expected as "SAND" and kind 2 as "SILT" in the soil-type lines.
  Ly.CfaSoilKindTop(i) = 1.0f;
  Ly.CfaSoilKindBottom(i) = 2.0f;
  Ly.BlowCountTop(i) = 15.0f;
  Ly.BlowCountBottom(i) = 20.0f;
  Weights(i, 118.0f, 119.0f);
  MaxLoadTransfer(i, 2000.0f, 2100.0f);

  // CFA sand, method 3: beta after the header and after "AT THE BOTTOM".
  i = AddLayer(SoilType::CfaSand, 20.0f, 30.0f);
  // Method 3 selects the FHWA O'Neill and Reese header, and its blocks end with one empty line
  // rather than two.
  Ly.CfaMethod(i) = 3.0f;
  Ly.SideCoefficientTop(i) = 0.8f;
  Ly.SideCoefficientBottom(i) = 0.5f;
  Mark(i, NoteBetaTop);
  Mark(i, NoteBetaBottom);
  Ly.BlowCountTop(i) = 25.0f;
  Ly.BlowCountBottom(i) = 28.0f;
  Weights(i, 120.0f, 121.0f);
  // Both maxima zero, so both ends expect a no-limit line.
  MaxLoadTransfer(i, 0.0f, 0.0f);

  // CFA clay, Coleman and Arcement (its method kept apart from CFA sand's).
  i = AddLayer(SoilType::CfaClay, 30.0f, 40.0f);
  Ly.CfaClayMethod(i) = 1.0f;
  // A CFA sand method of 3 on a clay layer does not change the clay header, which follows
  // CfaClayMethod alone.
  Ly.CfaMethod(i) = 3.0f;
  Ly.UndrainedStrengthTop(i) = Str(1500.0f);
  Ly.UndrainedStrengthBottom(i) = Str(1800.0f);
  // This blow count is not printed for Coleman and Arcement clay: layer 4's block has no blows
  // line.
  Ly.BlowCountTop(i) = 9.0f;
  Weights(i, 115.0f, 116.0f);
  MaxLoadTransfer(i, 2500.0f, 2600.0f);

  // CFA clay, European LPC: cone resistance held in psf.
  i = AddLayer(SoilType::CfaClay, 40.0f, 50.0f);
  // Method 2 is LPC, whose blocks show qc in place of undrained strength.
  Ly.CfaClayMethod(i) = 2.0f;
  Ly.ConeResistanceTop(i) = Str(2000.0f);
  Ly.ConeResistanceBottom(i) = Str(2500.0f);
  Weights(i, 117.0f, 118.0f);
  MaxLoadTransfer(i, 2700.0f, 2800.0f);

  // CFA clay, method 3: alpha and Nc after the header and at the bottom.
  i = AddLayer(SoilType::CfaClay, 50.0f, 60.0f);
  Ly.CfaClayMethod(i) = 3.0f;
  Ly.SideCoefficientTop(i) = 0.55f;
  Ly.SideCoefficientBottom(i) = 0.5f;
  // Only alpha is marked below; the Nc lines are expected without a mark at either end.
  Ly.NcShownTop(i) = 9.0f;
  Ly.NcShownBottom(i) = 8.0f;
  Mark(i, NoteAlphaTop);
  Mark(i, NoteAlphaBottom);
  Ly.UndrainedStrengthTop(i) = Str(1000.0f);
  Ly.UndrainedStrengthBottom(i) = Str(1200.0f);
  Ly.BlowCountTop(i) = 10.0f;
  Ly.BlowCountBottom(i) = 12.0f;
  Weights(i, 116.0f, 117.0f);
  MaxLoadTransfer(i, 2900.0f, 3000.0f);

  // User-defined layer, clay model, no limit at the top only.
  i = AddLayer(SoilType::UserDefinedLayer, 60.0f, 70.0f);
  // Model 2 is expected to print the "CLAY MODEL" header.
  Ly.UserDefinedModel(i) = 2;
  Ly.UnitSideFrictionTop(i) = Str(2000.0f);
  Ly.UnitSideFrictionBottom(i) = Str(2500.0f);
  Ly.UnitEndBearingTop(i) = Str(40000.0f);
  Ly.UnitEndBearingBottom(i) = Str(45000.0f);
  Weights(i, 120.0f, 122.0f);
  // For a user-defined layer a zero top maximum drops the line entirely (the top block has no
  // maximum-load line), unlike the no-limit line other soils print.
  MaxLoadTransfer(i, 0.0f, 5000.0f);
  Ly.LrfdSideFactor(i) = 0.4f;
  Ly.LrfdTipFactor(i) = 0.35f;

  // Snapshot taken before the run, so the table afterwards can be checked field by field against
  // it.
  LayerTable expectedAfter = E.Layer;
  const std::vector<std::string> report = Run();

  const std::string_view uw = L("SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M");
  const std::string_view depth = L("DEPTH, FT", "DEPTH, M");
  const std::string_view maxLoad =
      L("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M");
  const std::string_view cu = L("UNDRAINED SHEAR STRENGTH, LB/SQ FT", "UNDRAINED SHEAR STRENGTH, KN/SQ M");
  const std::string_view qc = L("QC, FROM CONE PENETRATION DATA LB/SQ FT", "QC, FROM CONE PENETRATION DATA KN/SQ M");
  const std::string blows = "BLOWS PER FOOT FROM STANDARD PENETRATION TEST";
  const std::string beta = "SKIN FRICTION COEFFICIENT- BETA";
  const std::string alpha = "STRENGTH REDUCTION FACTOR-ALPHA";
  const std::string nc = "END BEARING COEFFICIENT-Nc";
  const std::string betaProcedure = T("SIDE FRICTION PROCEDURE, BETA METHOD");

  // The expected report is built in print order, layer by layer, top block, "AT THE BOTTOM",
  // bottom block.
  std::vector<std::string> x = Heading();
  Append(x, Header("    LAYER NO  1----GRAVELLEY SAND"));
  Append(x, {betaProcedure, V(beta, " 1.500E+00", kNoMark), V(blows, " 6.000E+01"), V(uw, " 1.200E+02"),
             NoLimit(maxLoad), V(depth, " 0.000E+00"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {betaProcedure, V(beta, " 1.200E+00", kNoMark), V(blows, " 2.000E+01"), V(uw, " 1.250E+02"),
             V(maxLoad, " 3.000E+03"), V(depth, " 1.000E+01"), "", ""});
  Append(x, Lrfd(" 5.000E-01", " 4.500E-01"));
  // Both warnings come after the LRFD lines, using the eight-wide counts of 60 and 20.
  Append(x, HighBlowCountWarning("   60.00", "   20.00"));
  Append(x, LowBlowCountWarning("   60.00", "   20.00"));

  Append(x, Header("     LAYER NO  2----SAND FOR CFA PILES USING COLEMAN AND ARCEMENT METHOD"));
  // For Coleman and Arcement sand the blow count precedes the soil-type line, and there is no beta
  // line.
  Append(x, {V(blows, " 1.500E+01"), SoilTypeLine("SAND"), V(uw, " 1.180E+02"), V(maxLoad, " 2.000E+03"),
             V(depth, " 1.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(blows, " 2.000E+01"), SoilTypeLine("SILT"), V(uw, " 1.190E+02"), V(maxLoad, " 2.100E+03"),
             V(depth, " 2.000E+01"), "", ""});

  Append(x, Header("     LAYER NO  3----SAND FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD"));
  // Beta is marked at both ends here because both notes were set; the block ends with one empty
  // line.
  Append(x, {V(beta, " 8.000E-01", kMark), V(blows, " 2.500E+01"), V(uw, " 1.200E+02"), NoLimit(maxLoad),
             V(depth, " 2.000E+01"), ""});
  Append(x, AtTheBottom());
  Append(x, {V(beta, " 5.000E-01", kMark), V(blows, " 2.800E+01"), V(uw, " 1.210E+02"), NoLimit(maxLoad),
             V(depth, " 3.000E+01"), ""});

  Append(x, Header("     LAYER NO  4----CLAY FOR CFA PILES USING COLEMAN AND ARCEMENT METHOD"));
  Append(x, {V(cu, " 1.500E+03"), V(uw, " 1.150E+02"), V(maxLoad, " 2.500E+03"), V(depth, " 3.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(cu, " 1.800E+03"), V(uw, " 1.160E+02"), V(maxLoad, " 2.600E+03"), V(depth, " 4.000E+01"), "", ""});

  Append(x, Header("     LAYER NO  5----CLAY FOR CFA PILES USING EUROPEAN LPC METHOD"));
  Append(x, {V(qc, " 2.000E+03"), V(uw, " 1.170E+02"), V(maxLoad, " 2.700E+03"), V(depth, " 4.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(qc, " 2.500E+03"), V(uw, " 1.180E+02"), V(maxLoad, " 2.800E+03"), V(depth, " 5.000E+01"), "", ""});

  Append(x, Header("     LAYER NO  6----CLAY FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD"));
  Append(x, {V(alpha, " 5.500E-01", kMark), V(nc, " 9.000E+00", kNoMark), V(cu, " 1.000E+03"), V(blows, " 1.000E+01"),
             V(uw, " 1.160E+02"), V(maxLoad, " 2.900E+03"), V(depth, " 5.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(alpha, " 5.000E-01", kMark), V(nc, " 8.000E+00", kNoMark), V(cu, " 1.200E+03"), V(blows, " 1.200E+01"),
             V(uw, " 1.170E+02"), V(maxLoad, " 3.000E+03"), V(depth, " 6.000E+01"), "", ""});

  const std::string_view side = L("UNIT SIDE FRICTION, LB/SQ FT", "UNIT SIDE FRICTION, KN/SQ M");
  const std::string_view end = L("UNIT END BEARING, LB/SQ FT", "UNIT END BEARING, KN/SQ M");
  Append(x, Header("     LAYER NO  7----USER DEFINED LAYER USING CLAY MODEL FOR TZ AND QW CURVES"));
  // The top block carries no maximum-load line; the bottom one does, before depth.
  Append(x, {V(uw, " 1.200E+02"), V(side, " 2.000E+03"), V(end, " 4.000E+04"), V(depth, " 6.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(uw, " 1.220E+02"), V(side, " 2.500E+03"), V(end, " 4.500E+04"), V(maxLoad, " 5.000E+03"),
             V(depth, " 7.000E+01"), "", ""});
  Append(x, Lrfd(" 4.000E-01", " 3.500E-01"));
  // No estimate flagged in this run: no closing note.

  ExpectLines(report, x);

  // The gravel now takes the beta method; every other stored value, the
  // cone resistance and the user-defined resistances included, is as before.
  EXPECT_EQ(E.Layer.SandMethod(2), 2.0f);
  expectedAfter.SandMethod(2) = 2.0f;
  // A one-ulp tolerance absorbs float rounding while still catching any stored field the echo
  // altered.
  ExpectLayerTablesWithinOneUlp(E.Layer, expectedAfter);
  if (Si()) {
    // Index 8 is the seventh, user-defined layer; in SI runs it must hold 2000 x 20.885 = 41770,
    // within 0.01.
    EXPECT_NEAR(E.Layer.UnitSideFrictionTop(8), 2000.0f * 20.885f, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Units, SoilEchoOtherTest, ::testing::Values("EN", "SI"));

// Gravel blow-count warnings: above 50 at either end, and 25 or less.
TEST_F(SoilEchoFixture, GravelBlowCountWarningThresholds) {
  // high and low are whether each warning is expected for the given top and bottom N.
  struct Case {
    float top, bottom;
    bool high, low;
  };
  // High needs either end strictly over 50 (50.01 warns, 50 does not); low needs either end at 25
  // or less (25 warns, 25.5 does not). For 20/60 both are expected.
  const Case cases[] = {{30.0f, 25.0f, false, true},
                        {30.0f, 25.5f, false, false},
                        {50.0f, 50.0f, false, false},
                        {50.01f, 50.0f, true, false},
                        {20.0f, 60.0f, true, true}};
  for (const Case& c : cases) {
    // SetUp and TearDown wrap each case, so every case starts from a fresh fixture with a single
    // gravel layer.
    SetUp();
    const int i = AddLayer(SoilType::Gravel, 0.0f, 10.0f);
    E.Layer.BlowCountTop(i) = c.top;
    E.Layer.BlowCountBottom(i) = c.bottom;
    const std::vector<std::string> report = Run();
    SCOPED_TRACE(::testing::Message() << "N " << c.top << "/" << c.bottom);
    // The gravel block ends with the bottom depth and two blank lines.
    const auto depthLine = std::find(report.begin(), report.end(), V("DEPTH, FT", " 1.000E+01"));
    ASSERT_NE(depthLine, report.end());
    // Skipping the depth line and its two empty lines leaves the tail; comparing the whole tail
    // means nothing else may follow the warnings.
    std::vector<std::string> warnings(depthLine + 3, report.end());
    std::vector<std::string> expected;
    char top[16], bottom[16];
    // "%8.2f" matches the report's width, e.g. 50.01 becomes "   50.01".
    std::snprintf(top, sizeof top, "%8.2f", static_cast<double>(c.top));
    std::snprintf(bottom, sizeof bottom, "%8.2f", static_cast<double>(c.bottom));
    if (c.high) Append(expected, HighBlowCountWarning(top, bottom));
    if (c.low) Append(expected, LowBlowCountWarning(top, bottom));
    ExpectLines(warnings, expected);
    TearDown();
  }
}

// CFA sand, European LPC: no coefficient lines, the cone resistance (held in
// psf, printed in kPa in SI runs and left unchanged), two blank lines.
TEST_F(SoilEchoFixture, CfaSandLpcConeResistanceBlock) {
  UseUnits("SI");
  const int i = AddLayer(SoilType::CfaSand, 0.0f, 5.0f);
  E.Layer.CfaMethod(i) = 2.0f;
  // Only the coefficient is ignored; the blow count set below is not printed by LPC either.
  E.Layer.SideCoefficientTop(i) = 0.7f;  // not printed by this method
  E.Layer.ConeResistanceTop(i) = 100000.0f;
  E.Layer.ConeResistanceBottom(i) = 200000.0f;
  E.Layer.BlowCountTop(i) = 12.0f;
  Weights(i, 18.0f, 19.0f);
  // A zero bottom maximum is expected as a no-limit line; the top prints 80.
  MaxLoadTransfer(i, 80.0f, 0.0f);
  std::vector<std::string> x = Heading();
  Append(x, Header("     LAYER NO  1----SAND FOR CFA PILES USING EUROPEAN LPC METHOD"));
  // 100000 psf x 0.047881253 = 4788 kPa; 200000 psf = 9576 kPa.
  Append(x, {V("QC, FROM CONE PENETRATION DATA KN/SQ M", " 4.788E+03"), V("SOIL UNIT WEIGHT, KN/CU M", " 1.800E+01"),
             V("MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M", " 8.000E+01"), V("DEPTH, M", " 0.000E+00"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V("QC, FROM CONE PENETRATION DATA KN/SQ M", " 9.576E+03"), V("SOIL UNIT WEIGHT, KN/CU M", " 1.900E+01"),
             NoLimit("MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M"), V("DEPTH, M", " 5.000E+00"), "", ""});
  ExpectLines(Run(), x);
  // Only the echo is converted: the stored cone resistance stays at 100000 psf.
  EXPECT_EQ(E.Layer.ConeResistanceTop(i), 100000.0f);
}

// A CFA sand method other than 1, 2 and 3: beta after the header only, the
// blow-count block with one blank line after it.
TEST_F(SoilEchoFixture, CfaSandFhwaMethodOtherThanThree) {
  const int i = AddLayer(SoilType::CfaSand, 0.0f, 5.0f);
  // Any method other than 1, 2 and 3 prints the FHWA header but, unlike method 3, shows beta at
  // the top only.
  E.Layer.CfaMethod(i) = 4.0f;
  E.Layer.SideCoefficientTop(i) = 0.7f;
  E.Layer.SideCoefficientBottom(i) = 0.6f;
  // The friction angles are set but appear in neither expected block.
  E.Layer.FrictionAngleTop(i) = 33.0f;
  E.Layer.DesignFrictionAngleTop(i) = 33.0f;
  E.Layer.BlowCountTop(i) = 12.0f;
  E.Layer.BlowCountBottom(i) = 14.0f;
  // No Weights call is made, so the unit weight is expected as zero at both ends.
  MaxLoadTransfer(i, 1000.0f, 1100.0f);
  std::vector<std::string> x = Heading();
  Append(x, Header("     LAYER NO  1----SAND FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD"));
  Append(x, {V("SKIN FRICTION COEFFICIENT- BETA", " 7.000E-01", kNoMark),
             V("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 1.200E+01"),
             V("SOIL UNIT WEIGHT, LB/CU FT", " 0.000E+00"), V("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", " 1.000E+03"),
             V("DEPTH, FT", " 0.000E+00"), ""});
  Append(x, AtTheBottom());
  Append(x, {V("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 1.400E+01"),
             V("SOIL UNIT WEIGHT, LB/CU FT", " 0.000E+00"), V("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", " 1.100E+03"),
             V("DEPTH, FT", " 5.000E+00"), ""});
  ExpectLines(Run(), x);
}

// A CFA clay layer read from the input file shows the Nc it was given, at the
// top and at the bottom, with method 3, the one that prints alpha and Nc. A
// given 0 stays 0 without a mark: CFA clay has no Nc estimate.
class CfaClayNcEchoTest : public tarvik::testing::WholeRun<> {};

TEST_F(CfaClayNcEchoTest, EchoShowsTheNcOfTheInput) {
  // The English and SI inputs differ in their units line and values; the NCTOP, NCBOT and METHOD
  // placeholders are filled per case.
  const std::string english =
      "CFA CLAY\n1\n1 1 0.7 1 1 0 0 0 0 0 0 1 0 0 0 0\n1.5 1.5 0 0 3 0 4000000\n1 8 40 2 3\n11 60\n"
      "120 1500 NCTOP 30000 8 0.6 0 0 0.45 0.4\n122 2500 NCBOT 50000 14 0.5 0 0 0.45 0.4\nMETHOD\n";
  const std::string si =
      "CFA CLAY\n2\n1 1 0.7 1 1 0 0 0 0 0 0 1 0 0 0 0\n0.45 0.45 0 0 0.9 0 27600000\n1 2.4 360 2 3\n11 18\n"
      "18.9 72 NCTOP 1440 8 0.6 0 0 0.45 0.4\n19.2 120 NCBOT 2400 14 0.5 0 0 0.45 0.4\nMETHOD\n";
  struct Case {
    const char* name;
    const std::string* input;
    const char* method;
    const char* top;
    const char* bottom;
    std::vector<const char*> shown;
  };
  const std::vector<Case> cases = {
      {"English, method 3", &english, "3", "9", "11", {"9.000E+00", "1.100E+01"}},
      {"SI, method 3", &si, "3", "9", "11", {"9.000E+00", "1.100E+01"}},
      {"English, method 3, Nc given as 0", &english, "3", "0", "0", {"0.000E+00", "0.000E+00"}},
  };
  // Replaces the first occurrence of key only; each placeholder appears exactly once in both
  // inputs, so find must succeed.
  auto replace = [](std::string text, const std::string& key, const char* value) {
    text.replace(text.find(key), key.size(), value);
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input =
        replace(replace(replace(*c.input, "NCTOP", c.top), "NCBOT", c.bottom), "METHOD", c.method);
    // A negative result aborts this case before any output file is read.
    ASSERT_GE(Run(input), 0);
    std::vector<std::string> shown;
    for (const std::string& line : Lines(".out")) {
      // rfind with position 0 is a starts-with test, picking every Nc line of the output whichever
      // end it belongs to.
      if (line.rfind("       END BEARING COEFFICIENT-Nc ", 0) == 0) shown.push_back(line);
    }
    std::vector<std::string> expected;
    for (const char* value : c.shown) {
      // The expected line is the label padded to its equals sign, the value, and five trailing
      // spaces.
      expected.push_back("       END BEARING COEFFICIENT-Nc                        = " + std::string(value) + "     ");
    }
    // Comparing whole vectors checks the count too: exactly one top and one bottom Nc line.
    EXPECT_EQ(shown, expected);
  }
}

}  // namespace
}  // namespace tarvik::test

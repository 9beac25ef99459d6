// The "SOIL INFORMATION" section for sand, clay and clay-shale layers, and the
// frame shared by every layer type: heading, headers, method lines, warning,
// closing note and the unit conversion for printing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SoilEchoSupport.h"

namespace tarvik::test {
namespace {

// Parameterised on the unit code, "EN" or "SI", by the instantiation after the test below. One
// profile and one list of expected lines serve both unit systems, and the expected lines choose
// per run wherever the two runs differ.
class SoilEchoSoilsTest : public SoilEchoFixture, public ::testing::WithParamInterface<const char*> {};

// Sand (beta), clay (FHWA 1999), clay (GEC10), clay shale and sand (GEC10
// with M), in an LRFD run with estimates.
TEST_P(SoilEchoSoilsTest, SandClayAndClayShaleProfile) {
  // The unit code is set before any layer is added, because the expected labels and the marks on
  // the GEC10 clay lines differ between the two runs.
  UseUnits(GetParam());
  // With the LRFD switch set, each layer's block ends with its two resistance-factor lines.
  // Without it no line of the section contains "LRFD", as the last test of this file shows for
  // every type code.
  E.Run.LrfdSwitch = 1;
  // The estimate flag is what adds the closing note after the last layer; the NoLayers test shows
  // the note appears even when there is no layer at all.
  E.Run.EstimateFlag = 1;
  // Ly refers to E.Layer itself, not a copy, so every setter below writes into the table the echo
  // reads, and the copy taken before Run() holds all of them.
  auto& Ly = E.Layer;

  // Sand, beta method, beta estimated, no friction angle, no limit at the top.
  int i = AddLayer(SoilType::Sand, 0.0f, 20.0f);
  // Method code 2 prints the beta procedure line. The beta it prints comes from SideCoefficientTop
  // and SideCoefficientBottom, as the expected 1.200E+00 and 8.963E-01 show.
  Ly.SandMethod(i) = 2.0f;
  Ly.SideCoefficientTop(i) = 1.2f;
  Ly.SideCoefficientBottom(i) = 0.8963f;
  // These two notes put the estimate mark on the top and bottom beta lines only; this layer's
  // blow-count, weight and depth lines stay unmarked.
  Mark(i, NoteBetaTop);
  Mark(i, NoteBetaBottom);
  Ly.BlowCountTop(i) = 30.0f;
  Ly.BlowCountBottom(i) = 30.0f;
  Weights(i, 120.0f, 125.0f);
  // A top limit of 0 is expected as the no-limit line rather than 0.000E+00, while the bottom 5000
  // prints as 5.000E+03. A negative limit still prints as a number, as the column test below shows
  // with -0.5.
  MaxLoadTransfer(i, 0.0f, 5000.0f);
  // The LRFD factors belong to the layer, not to an end, so they print once, after the bottom
  // block.
  Ly.LrfdSideFactor(i) = 0.55f;
  Ly.LrfdTipFactor(i) = 0.5f;

  // Clay, FHWA 1999, alpha and Nc estimated.
  i = AddLayer(SoilType::Clay, 20.0f, 35.0f);
  // Code 1 gives the header "CLAY USING FHWA 1999", and for this method alpha is printed from
  // SideCoefficientTop and SideCoefficientBottom, 0.55 and 0.511.
  Ly.ClayMethod(i) = 1.0f;
  Ly.SideCoefficientTop(i) = 0.55f;
  Ly.SideCoefficientBottom(i) = 0.511f;
  Ly.MethodValueTop(i) = 0.3f;  // not what this method prints
  // The Nc lines print NcShownTop and NcShownBottom, 6.0 and 9.0, each marked through its own note
  // below.
  Ly.NcShownTop(i) = 6.0f;
  Ly.NcShownBottom(i) = 9.0f;
  Mark(i, NoteAlphaTop);
  Mark(i, NoteAlphaBottom);
  Mark(i, NoteNcTop);
  Mark(i, NoteNcBottom);
  // The strength lines expect 1.000E+02 and 2.000E+02 in both unit runs.
  Ly.UndrainedStrengthTop(i) = Str(100.0f);
  Ly.UndrainedStrengthBottom(i) = Str(200.0f);
  // FHWA 1999 clay prints a blow-count line at each end, unlike the GEC10 clay of the next layer.
  Ly.BlowCountTop(i) = 8.0f;
  Ly.BlowCountBottom(i) = 10.0f;
  Weights(i, 115.0f, 118.0f);
  MaxLoadTransfer(i, 3000.0f, 3500.0f);
  Ly.LrfdSideFactor(i) = 0.45f;
  Ly.LrfdTipFactor(i) = 0.4f;

  // Clay, GEC10: UU test at the top, CIUC at the bottom.
  i = AddLayer(SoilType::Clay, 35.0f, 50.0f);
  // Code 2 is GEC10. Its alpha is printed from MethodValueTop and MethodValueBottom (0.739 and
  // 0.5), not from the side coefficient, whose 0 set below would otherwise show as 0.000E+00.
  Ly.ClayMethod(i) = 2.0f;
  Ly.MethodValueTop(i) = 0.739f;
  Ly.MethodValueBottom(i) = 0.5f;
  Ly.SideCoefficientTop(i) = 0.0f;
  // No Nc note is set for this layer, so the top Nc line expects the no-mark form in both runs;
  // the bottom Nc and alpha lines differ by unit run in the expected block.
  Ly.NcShownTop(i) = 9.0f;
  Ly.NcShownBottom(i) = 8.5f;
  Mark(i, NoteAlphaTop);
  Mark(i, NoteAlphaBottom);
  Ly.UndrainedStrengthTop(i) = Str(120.0f);
  Ly.UndrainedStrengthBottom(i) = Str(150.0f);
  // Test codes 3 and 1 print as UU and CIUC; the GEC10 test below shows code 2 printing as UC and
  // code 0 as UU.
  Ly.TestTypeTop(i) = 3.0f;
  Ly.TestTypeBottom(i) = 1.0f;
  // The CIUC strength follows the test-type line in each GEC10 block. At the top it is marked in
  // the English run only; at the bottom it is unmarked in both runs.
  Ly.CiucStrengthTop(i) = Str(98.5f);
  Ly.CiucStrengthBottom(i) = Str(150.0f);
  Ly.BlowCountTop(i) = 12.0f;  // a GEC10 clay block has no blow-count line
  Weights(i, 110.0f, 112.0f);
  MaxLoadTransfer(i, 2500.0f, 2600.0f);
  Ly.LrfdSideFactor(i) = 0.35f;
  Ly.LrfdTipFactor(i) = 0.3f;

  // Clay shale strong enough for the warning, given alpha and Nc.
  i = AddLayer(SoilType::ClayShale, 50.0f, 60.0f);
  // Clay shale has no method code. Alpha and Nc print from SideCoefficient and NcShown, and with
  // no note set all four lines expect the no-mark form.
  Ly.SideCoefficientTop(i) = 0.4f;
  Ly.SideCoefficientBottom(i) = 0.42f;
  Ly.NcShownTop(i) = 7.0f;
  Ly.NcShownBottom(i) = 6.5f;
  // A top strength this high brings the six-line warning after the layer's LRFD lines in both unit
  // runs; the threshold test further down shows that only the top strength decides.
  Ly.UndrainedStrengthTop(i) = Str(6000.0f);
  Ly.UndrainedStrengthBottom(i) = Str(8000.0f);
  Ly.BlowCountTop(i) = 40.0f;
  Ly.BlowCountBottom(i) = 50.0f;
  Weights(i, 130.0f, 132.0f);
  MaxLoadTransfer(i, 8000.0f, 9000.0f);
  Ly.LrfdSideFactor(i) = 0.6f;
  Ly.LrfdTipFactor(i) = 0.65f;

  // Sand, GEC10 with M at the top only; OCR and friction angle estimated.
  i = AddLayer(SoilType::Sand, 60.0f, 75.0f);
  // Code 3 is the GEC10 sand method. After its procedure line it prints M, OCR, K/Ko and
  // friction-angle lines, then the lines common to all sand blocks.
  Ly.SandMethod(i) = 3.0f;
  Ly.PreconsolidationExponentTop(i) = 0.3f;
  // The M line appears at both ends once either end's exponent is positive, so this 0 still prints
  // as 0.000E+00 in the bottom block.
  Ly.PreconsolidationExponentBottom(i) = 0.0f;
  // The M lines read the preconsolidation exponents, not these method values: the bottom prints 0
  // although its method value is 0.25.
  Ly.MethodValueTop(i) = 0.3f;
  Ly.MethodValueBottom(i) = 0.25f;
  Ly.OcrTop(i) = 9.52f;
  Ly.OcrBottom(i) = 4.0f;
  // K/Ko has no note and prints unmarked at both ends, while OCR and friction angle carry the
  // marks set below.
  Ly.KOverKoTop(i) = 1.0f;
  Ly.KOverKoBottom(i) = 0.8f;
  Ly.DesignFrictionAngleTop(i) = 36.0f;
  Ly.DesignFrictionAngleBottom(i) = 38.0f;
  Mark(i, NoteOcrTop);
  Mark(i, NoteOcrBottom);
  Mark(i, NoteFrictionAngleTop);
  Mark(i, NoteFrictionAngleBottom);
  Ly.BlowCountTop(i) = 16.0f;
  Ly.BlowCountBottom(i) = 20.0f;
  Weights(i, 125.0f, 128.0f);
  MaxLoadTransfer(i, 4000.0f, 4500.0f);
  Ly.LrfdSideFactor(i) = 0.55f;
  Ly.LrfdTipFactor(i) = 0.5f;

  // Copied before the echo so the end of the test can require every stored value to be unchanged
  // within one ULP, however the values are converted for printing.
  const LayerTable before = E.Layer;
  // Run() returns the section's report lines; what reached the console is read separately at the
  // end.
  const std::vector<std::string> report = Run();

  // Each label with a unit is given as an English and an SI text; the five labels after these
  // carry no unit and serve both runs.
  const std::string_view unitWeight = L("SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M");
  const std::string_view maxLoad =
      L("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M");
  const std::string_view depth = L("DEPTH, FT", "DEPTH, M");
  const std::string_view cu = L("UNDRAINED SHEAR STRENGTH, LB/SQ FT", "UNDRAINED SHEAR STRENGTH, KN/SQ M");
  const std::string_view ciuc = L("CIUC STRENGTH, LB/SQ FT", "CIUC STRENGTH, KN/SQ M");
  const std::string blows = "BLOWS PER FOOT FROM STANDARD PENETRATION TEST";
  const std::string beta = "SKIN FRICTION COEFFICIENT- BETA";
  const std::string alpha = "STRENGTH REDUCTION FACTOR-ALPHA";
  const std::string nc = "END BEARING COEFFICIENT-Nc";
  const std::string phi = "INTERNAL FRICTION ANGLE, DEG.";
  // Four text lines and two blank lines, appended as one block after the clay shale's LRFD lines.
  const std::string warning[] = {T("..........WARNING.........."),
                                 T("THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH"),
                                 T("FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE"),
                                 T("GEOMATERIAL IS RECOMMENDED."),
                                 "",
                                 ""};

  // The expected report starts from the section heading. Each layer then adds its header, top
  // block, bottom separator, bottom block and LRFD lines, in that order.
  std::vector<std::string> x = Heading();
  // Layer 1: sand, beta method.
  Append(x, Header("     LAYER NO  1----SAND"));
  // A sand block leads with its procedure line and the method's coefficient and closes with one
  // blank line; the clay blocks below close with two.
  Append(x, {T("SIDE FRICTION PROCEDURE, BETA METHOD"), V(beta, " 1.200E+00", kMark), V(blows, " 3.000E+01"),
             V(unitWeight, " 1.200E+02"), NoLimit(maxLoad), V(depth, " 0.000E+00"), ""});
  // AtTheBottom separates each layer's top block from its bottom block.
  Append(x, AtTheBottom());
  Append(x, {T("SIDE FRICTION PROCEDURE, BETA METHOD"), V(beta, " 8.963E-01", kMark), V(blows, " 3.000E+01"),
             V(unitWeight, " 1.250E+02"), V(maxLoad, " 5.000E+03"), V(depth, " 2.000E+01"), ""});
  // Lrfd takes the side factor first and the tip factor second, matching LrfdSideFactor 0.55 and
  // LrfdTipFactor 0.5.
  Append(x, Lrfd(" 5.500E-01", " 5.000E-01"));
  // Layer 2: clay, FHWA 1999.
  Append(x, Header("     LAYER NO  2----CLAY USING FHWA 1999"));
  // A clay block has no procedure line: alpha and Nc come first, then strength, blow count, unit
  // weight, load limit and depth.
  Append(x, {V(alpha, " 5.500E-01", kMark), V(nc, " 6.000E+00", kMark), V(cu, " 1.000E+02"), V(blows, " 8.000E+00"),
             V(unitWeight, " 1.150E+02"), V(maxLoad, " 3.000E+03"), V(depth, " 2.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(alpha, " 5.110E-01", kMark), V(nc, " 9.000E+00", kMark), V(cu, " 2.000E+02"), V(blows, " 1.000E+01"),
             V(unitWeight, " 1.180E+02"), V(maxLoad, " 3.500E+03"), V(depth, " 3.500E+01"), "", ""});
  Append(x, Lrfd(" 4.500E-01", " 4.000E-01"));
  // Layer 3: clay, GEC10. SI runs mark neither the CIUC strength nor the
  // bottom alpha and Nc.
  Append(x, Header("     LAYER NO  3----CLAY USING FHWA GEC10 METHOD"));
  // In the GEC10 block the test type and CIUC strength take the place that the blow count has in
  // the FHWA 1999 block.
  Append(x, {V(alpha, " 7.390E-01", kMark), V(nc, " 9.000E+00", kNoMark), V(cu, " 1.200E+02"),
             "       TYPE OF TEST                                      = UU ", V(ciuc, " 9.850E+01", Si() ? "" : kMark),
             V(unitWeight, " 1.100E+02"), V(maxLoad, " 2.500E+03"), V(depth, " 3.500E+01"), "", ""});
  Append(x, AtTheBottom());
  // At the bottom, alpha carries the mark in the English run only, and the Nc line expects kNoMark
  // in the English run and an empty marker in the SI run.
  Append(x, {V(alpha, " 5.000E-01", Si() ? "" : kMark), V(nc, " 8.500E+00", Si() ? "" : kNoMark), V(cu, " 1.500E+02"),
             "       TYPE OF TEST                                      = CIUC ", V(ciuc, " 1.500E+02"),
             V(unitWeight, " 1.120E+02"), V(maxLoad, " 2.600E+03"), V(depth, " 5.000E+01"), "", ""});
  Append(x, Lrfd(" 3.500E-01", " 3.000E-01"));
  // Layer 4: clay shale with the strength warning after its LRFD lines.
  Append(x, Header("     LAYER NO  4----CLAY SHALE"));
  // Both clay-shale blocks expect kNoMark on alpha and Nc, since no note was set for this layer.
  Append(x, {V(alpha, " 4.000E-01", kNoMark), V(nc, " 7.000E+00", kNoMark), V(cu, " 6.000E+03"), V(blows, " 4.000E+01"),
             V(unitWeight, " 1.300E+02"), V(maxLoad, " 8.000E+03"), V(depth, " 5.000E+01"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V(alpha, " 4.200E-01", kNoMark), V(nc, " 6.500E+00", kNoMark), V(cu, " 8.000E+03"), V(blows, " 5.000E+01"),
             V(unitWeight, " 1.320E+02"), V(maxLoad, " 9.000E+03"), V(depth, " 6.000E+01"), "", ""});
  Append(x, Lrfd(" 6.000E-01", " 6.500E-01"));
  // The warning follows the LRFD lines and comes before the next layer's header.
  Append(x, {std::begin(warning), std::end(warning)});
  // Layer 5: sand, GEC10 with M (the bottom M of 0 is shown too).
  Append(x, Header("     LAYER NO  5----SAND"));
  // The GEC10 sand top block runs: procedure, M, OCR (marked), K/Ko (never marked), friction angle
  // (marked), then the common lines.
  Append(x, {T("SIDE FRICTION PROCEDURE, FHWA GEC10 METHOD"), V("PRECONSOLIDATION STRESS EXPONENT - M", " 3.000E-01"),
             V("OVER CONSOLIDATION RATIO - OCR", " 9.520E+00", kMark), V("FACTOR K/KO", " 1.000E+00"),
             V(phi, " 3.600E+01", kMark), V(blows, " 1.600E+01"), V(unitWeight, " 1.250E+02"), V(maxLoad, " 4.000E+03"),
             V(depth, " 6.000E+01"), ""});
  Append(x, AtTheBottom());
  Append(x, {T("SIDE FRICTION PROCEDURE, FHWA GEC10 METHOD"), V("PRECONSOLIDATION STRESS EXPONENT - M", " 0.000E+00"),
             V("OVER CONSOLIDATION RATIO - OCR", " 4.000E+00", kMark), V("FACTOR K/KO", " 8.000E-01"),
             V(phi, " 3.800E+01", kMark), V(blows, " 2.000E+01"), V(unitWeight, " 1.280E+02"), V(maxLoad, " 4.500E+03"),
             V(depth, " 7.500E+01"), ""});
  Append(x, Lrfd(" 5.500E-01", " 5.000E-01"));
  // The closing note ends the section because the estimate flag is set.
  Append(x, ClosingNote());

  // Compares the whole report line by line, so a missing or extra blank line anywhere fails.
  ExpectLines(report, x);
  // Only the heading goes to the console.
  ExpectLines(ConsoleLines(), Heading());
  // Checks the table field by field against the copy taken before Run(), allowing one unit in the
  // last place.
  ExpectLayerTablesWithinOneUlp(E.Layer, before);
  // The echo leaves the layer index one past the last boundary, as the input reader also does: the
  // minimal input file gives a boundary count of 2 and an index of 3.
  EXPECT_EQ(E.Step.CurrentLayer, E.BoundaryCount + 1);
}

// Runs the profile test once per unit code, "EN" and "SI".
INSTANTIATE_TEST_SUITE_P(Units, SoilEchoSoilsTest, ::testing::Values("EN", "SI"));

// ---------------------------------------------------------------- edge cases

class SoilEchoFrameTest : public SoilEchoFixture {};

// The column layout, written out in full once.
TEST_F(SoilEchoFrameTest, SandLayerColumnsAndNoClosingNoteWithoutEstimates) {
  // Method code 1 prints the Ko procedure and takes Ko from MethodValueTop and MethodValueBottom,
  // 0.5 and 0.45.
  const int i = AddLayer(SoilType::Sand, 0.0f, 10.0f);
  E.Layer.SandMethod(i) = 1.0f;
  E.Layer.MethodValueTop(i) = 0.5f;
  E.Layer.MethodValueBottom(i) = 0.45f;
  E.Layer.DesignFrictionAngleTop(i) = 34.0f;
  E.Layer.DesignFrictionAngleBottom(i) = 35.0f;
  E.Layer.BlowCountTop(i) = 20.0f;
  E.Layer.BlowCountBottom(i) = 25.0f;
  // 2116.8 prints as 2.117E+03: four significant digits, rounded.
  Weights(i, 2116.8f, 118.0f);
  // A negative limit prints as a number, its minus sign taking the place of the space after "="
  // (=-5.000E-01), not as the no-limit line.
  MaxLoadTransfer(i, 3000.0f, -0.5f);
  // Written out literally to pin the columns: a seven-space indent, each label padded to one
  // width, then "=" and a ten-character value. The friction-angle lines end with five spaces where
  // a mark would stand; the other lines do not.
  const std::vector<std::string> expected = {
      "",
      "",
      "     SOIL INFORMATION",
      "     ---------------",
      "",
      "     LAYER NO  1----SAND",
      "",
      "       AT THE TOP",
      "",
      "       SIDE FRICTION PROCEDURE: Ko METHOD",
      "       LATERAL EARTH-PRESSURE COEFFICIENT - Ko           = 5.000E-01",
      "       INTERNAL FRICTION ANGLE, DEG.                     = 3.400E+01     ",
      "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 2.000E+01",
      "       SOIL UNIT WEIGHT, LB/CU FT                        = 2.117E+03",
      "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          = 3.000E+03",
      "       DEPTH, FT                                         = 0.000E+00",
      "",
      "       AT THE BOTTOM",
      "",
      "       SIDE FRICTION PROCEDURE: Ko METHOD",
      "       LATERAL EARTH-PRESSURE COEFFICIENT - Ko           = 4.500E-01",
      "       INTERNAL FRICTION ANGLE, DEG.                     = 3.500E+01     ",
      "       BLOWS PER FOOT FROM STANDARD PENETRATION TEST     = 2.500E+01",
      "       SOIL UNIT WEIGHT, LB/CU FT                        = 1.180E+02",
      "       MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT          =-5.000E-01",
      "       DEPTH, FT                                         = 1.000E+01",
      ""};
  // The expected lines end with the bottom block's blank line: without the estimate flag there is
  // no closing note, and without the LRFD switch no factor lines.
  ExpectLines(Run(), expected);
}

// Sand method lines and the friction-angle line by method and by the angles.
TEST_F(SoilEchoFrameTest, SandMethodGroupsAndFrictionAngleLine) {
  // Each case fixes the sand method, the M exponents and the friction angles; top and bottom hold
  // the lines expected between an end's heading and its blow-count line.
  struct Case {
    float method, mTop, mBottom, phiTop, phiBottom;
    std::vector<std::string> top, bottom;  // lines after "AT THE TOP"/"AT THE BOTTOM" up to the blow count
  };
  const std::string gec10 = T("SIDE FRICTION PROCEDURE, FHWA GEC10 METHOD");
  const std::string phi = "INTERNAL FRICTION ANGLE, DEG.";
  const std::string m = "PRECONSOLIDATION STRESS EXPONENT - M";
  const std::string ocr = "OVER CONSOLIDATION RATIO - OCR";
  const std::string kko = "FACTOR K/KO";
  const std::string betaProc = T("SIDE FRICTION PROCEDURE, BETA METHOD");
  const std::string beta = "SKIN FRICTION COEFFICIENT- BETA";
  // Five cases cover the M line, the friction-angle line and a method code that matches no method.
  // The beta cases leave phi at 0 or below to find when the line is dropped.
  const Case cases[] = {
      // GEC10 without M at either end: no M line, even with method values.
      {3.0f,
       0.0f,
       0.0f,
       30.0f,
       31.0f,
       {gec10, V(ocr, " 2.000E+00", kNoMark), V(kko, " 1.100E+00"), V(phi, " 3.000E+01", kNoMark)},
       {gec10, V(ocr, " 3.000E+00", kNoMark), V(kko, " 1.200E+00"), V(phi, " 3.100E+01", kNoMark)}},
      // M of 0 at the top and positive at the bottom: the M line at both ends.
      {3.0f,
       0.0f,
       0.2f,
       30.0f,
       31.0f,
       {gec10, V(m, " 0.000E+00"), V(ocr, " 2.000E+00", kNoMark), V(kko, " 1.100E+00"), V(phi, " 3.000E+01", kNoMark)},
       {gec10, V(m, " 2.000E-01"), V(ocr, " 3.000E+00", kNoMark), V(kko, " 1.200E+00"), V(phi, " 3.100E+01", kNoMark)}},
      // Beta method without friction angles: no friction-angle line.
      {2.0f,
       0.0f,
       0.0f,
       0.0f,
       -1.0f,
       {betaProc, V(beta, " 7.000E-01", kNoMark)},
       {betaProc, V(beta, " 6.000E-01", kNoMark)}},
      // Beta method with an angle at the bottom only: the line at both ends.
      {2.0f,
       0.0f,
       0.0f,
       0.0f,
       32.0f,
       {betaProc, V(beta, " 7.000E-01", kNoMark), V(phi, " 0.000E+00", kNoMark)},
       {betaProc, V(beta, " 6.000E-01", kNoMark), V(phi, " 3.200E+01", kNoMark)}},
      // A method code that matches none: no method lines.
      {2.5f, 0.0f, 0.0f, 30.0f, 31.0f, {V(phi, " 3.000E+01", kNoMark)}, {V(phi, " 3.100E+01", kNoMark)}},
  };
  // Each case starts a fresh fixture with SetUp and ends it with TearDown, so no layer or output
  // carries over to the next case.
  for (const Case& c : cases) {
    SetUp();
    const int i = AddLayer(SoilType::Sand, 0.0f, 10.0f);
    auto& Ly = E.Layer;
    Ly.SandMethod(i) = c.method;
    Ly.PreconsolidationExponentTop(i) = c.mTop;
    Ly.PreconsolidationExponentBottom(i) = c.mBottom;
    // The method values are equal at both ends and nonzero, so the first case shows that they
    // alone never bring the M line.
    Ly.MethodValueTop(i) = 0.25f;
    Ly.MethodValueBottom(i) = 0.25f;
    Ly.OcrTop(i) = 2.0f;
    Ly.OcrBottom(i) = 3.0f;
    Ly.KOverKoTop(i) = 1.1f;
    Ly.KOverKoBottom(i) = 1.2f;
    // The beta cases print these, 0.7 and 0.6; the GEC10 cases print OCR and K/Ko instead and
    // ignore them.
    Ly.SideCoefficientTop(i) = 0.7f;
    Ly.SideCoefficientBottom(i) = 0.6f;
    // The friction-angle line appears at both ends when either end's angle is positive: 0 and -1
    // give no line, 0 and 32 give it, with 0.000E+00 at the top.
    Ly.DesignFrictionAngleTop(i) = c.phiTop;
    Ly.DesignFrictionAngleBottom(i) = c.phiBottom;
    Ly.BlowCountTop(i) = 11.0f;
    Ly.BlowCountBottom(i) = 12.0f;
    Weights(i, 120.0f, 120.0f);
    MaxLoadTransfer(i, 1000.0f, 1000.0f);
    const std::vector<std::string> report = Run();
    std::vector<std::string> x = Heading();
    Append(x, Header("     LAYER NO  1----SAND"));
    Append(x, c.top);
    // The lines from the blow count to the blank line are the same in every case, so only c.top
    // and c.bottom vary.
    Append(x, {V("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 1.100E+01"),
               V("SOIL UNIT WEIGHT, LB/CU FT", " 1.200E+02"),
               V("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", " 1.000E+03"), V("DEPTH, FT", " 0.000E+00"), ""});
    Append(x, AtTheBottom());
    Append(x, c.bottom);
    Append(x, {V("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 1.200E+01"),
               V("SOIL UNIT WEIGHT, LB/CU FT", " 1.200E+02"),
               V("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT", " 1.000E+03"), V("DEPTH, FT", " 1.000E+01"), ""});
    // Names the case in any failure, since one test runs all the cases.
    SCOPED_TRACE(::testing::Message() << "method " << c.method << " M " << c.mTop << "/" << c.mBottom << " phi "
                                      << c.phiTop << "/" << c.phiBottom);
    ExpectLines(report, x);
    TearDown();
  }
}

// The warning depends on the top strength in psf only: 5292 psf is just below
// the ratio 2.5, 5293 psf reaches it, whatever the bottom and the units.
TEST_F(SoilEchoFrameTest, ClayStrengthWarningThreshold) {
  // Strengths are given in psf because the test stores them directly in either unit system; the
  // units only change how the report prints them.
  struct Case {
    const char* units;
    float type, clayMethod, cuTopPsf, cuBottomPsf;
    bool warned;
  };
  // Each pair straddles 5292 and 5293 psf at the top. Bottom strengths of 20000, 100 and 0 show
  // that the bottom never decides, and sand or type code 0 never warn, even at 9000.
  const Case cases[] = {
      {"EN", SoilType::Clay, 1.0f, 5292.0f, 20000.0f, false},
      {"EN", SoilType::Clay, 1.0f, 5293.0f, 100.0f, true},
      {"EN", SoilType::ClayShale, 0.0f, 5292.0f, 5292.0f, false},
      {"EN", SoilType::ClayShale, 0.0f, 5293.0f, 5293.0f, true},
      {"EN", SoilType::Clay, 2.0f, 5293.0f, 0.0f, true},
      {"EN", SoilType::Clay, 1.0f, 5000.0f, 10000.0f, false},
      {"SI", SoilType::Clay, 1.0f, 5292.0f, 5292.0f, false},
      {"SI", SoilType::Clay, 1.0f, 5293.0f, 5293.0f, true},
      {"EN", SoilType::Sand, 1.0f, 9000.0f, 9000.0f, false},
      {"EN", 0.0f, 0.0f, 9000.0f, 9000.0f, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // The SI rows store the same psf values and get the same verdicts, so the threshold does not
    // move with the unit system.
    UseUnits(c.units);
    const int i = AddLayer(c.type, 0.0f, 10.0f);
    E.Layer.ClayMethod(i) = c.clayMethod;
    E.Layer.UndrainedStrengthTop(i) = c.cuTopPsf;  // stored psf in either unit system
    E.Layer.UndrainedStrengthBottom(i) = c.cuBottomPsf;
    // LRFD is on so that a warning has the factor lines before it to be placed against.
    E.Run.LrfdSwitch = 1;
    const std::vector<std::string> report = Run();
    // The last ten lines: the side and tip factor lines, two more lines, then the six warning
    // lines.
    const std::vector<std::string> tail(report.end() - 10, report.end());
    const std::vector<std::string> warning = {T("..........WARNING.........."),
                                              T("THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH"),
                                              T("FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE"),
                                              T("GEOMATERIAL IS RECOMMENDED."),
                                              "",
                                              ""};
    SCOPED_TRACE(::testing::Message() << c.units << " type " << c.type << " cu " << c.cuTopPsf);
    if (c.warned) {
      // After the LRFD lines and their blank lines, closing the layer.
      EXPECT_EQ(std::vector<std::string>(tail.begin() + 4, tail.end()), warning);
      // No tip factor was set, so it prints as 0.000E+00.
      EXPECT_EQ(tail[1], V("LRFD RESISTANCE FACTOR (TIP RESISTANCE)", " 0.000E+00"));
    } else {
      // Without a warning, no line anywhere in the report may contain the word.
      for (const std::string& line : report) EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
    }
    TearDown();
  }
}

// GEC10 clay test types: code 2 reads "UC", code 0 "UU"; an English run marks
// the CIUC strength derived from them, an SI run prints it in kPa unmarked.
TEST_F(SoilEchoFrameTest, Gec10ClayTestTypesAndCiucStrength) {
  // The same layer is read in each unit system, each with a fresh fixture.
  for (const char* units : {"EN", "SI"}) {
    SetUp();
    UseUnits(units);
    const int i = AddLayer(SoilType::Clay, 0.0f, 10.0f);
    E.Layer.ClayMethod(i) = 2.0f;
    // Codes 2 and 0 print as UC and UU. An input file cannot carry 0 for a GEC10 clay, since the
    // reader refuses it, but the echo still prints it.
    E.Layer.TestTypeTop(i) = 2.0f;
    E.Layer.TestTypeBottom(i) = 0.0f;
    E.Layer.CiucStrengthTop(i) = 2000.0f;  // psf in both unit systems
    E.Layer.CiucStrengthBottom(i) = 3000.0f;
    const std::vector<std::string> report = Run();
    SCOPED_TRACE(units);
    const std::string_view ciuc = L("CIUC STRENGTH, LB/SQ FT", "CIUC STRENGTH, KN/SQ M");
    // 2000 psf x 0.047881253 = 95.76 kPa; 3000 psf = 143.6 kPa.
    const std::vector<std::string> expected = {"       TYPE OF TEST                                      = UC ",
                                               V(ciuc, Si() ? " 9.576E+01" : " 2.000E+03", Si() ? "" : kMark),
                                               "       TYPE OF TEST                                      = UU ",
                                               V(ciuc, Si() ? " 1.436E+02" : " 3.000E+03", Si() ? "" : kMark)};
    // Only the test-type and CIUC lines are kept, so the comparison ignores the rest of the block.
    std::vector<std::string> found;
    for (const std::string& line : report)
      if (line.find("TYPE OF TEST") != std::string::npos || line.find("CIUC") != std::string::npos)
        found.push_back(line);
    ExpectLines(found, expected);
    // The SI run prints 95.76 kPa but leaves the stored 2000 psf as it was.
    EXPECT_EQ(E.Layer.CiucStrengthTop(i), 2000.0f);
    TearDown();
  }
}

// Type code 0: no header and no method lines, clay-shale blocks; type code
// 13: nothing at all. Neither stops the section.
TEST_F(SoilEchoFrameTest, TypeCodesOutsideTheTable) {
  // An SI run, so every label expected below carries metric units.
  UseUnits("SI");
  // Type code 0 prints clay-shale value lines without a layer header and without alpha or Nc
  // lines, although SideCoefficientTop and NcShownTop are set.
  int i = AddLayer(0.0f, 0.0f, 5.0f);
  E.Layer.SideCoefficientTop(i) = 0.5f;
  E.Layer.NcShownTop(i) = 9.0f;
  E.Layer.UndrainedStrengthTop(i) = Str(50.0f);
  E.Layer.UndrainedStrengthBottom(i) = Str(60.0f);
  E.Layer.BlowCountTop(i) = 3.0f;
  E.Layer.BlowCountBottom(i) = 4.0f;
  Weights(i, 17.0f, 18.0f);
  // A bottom limit of 0 is expected as the no-limit line, the top 40 as a number.
  MaxLoadTransfer(i, 40.0f, 0.0f);
  // Type code 13 prints nothing, not even the unit weight set here, and the section goes on to the
  // next layer.
  i = AddLayer(13.0f, 5.0f, 8.0f);
  E.Layer.UnitWeightTop(i) = 100.0f;
  // The clay after them is numbered 3: layers that print nothing still count.
  i = AddLayer(SoilType::Clay, 8.0f, 9.0f);
  E.Layer.ClayMethod(i) = 1.0f;
  // Copied to check that the echo leaves the table unchanged even for type codes it does not know.
  const LayerTable before = E.Layer;
  const std::vector<std::string> report = Run();

  std::vector<std::string> x = Heading();
  Append(x, {V("UNDRAINED SHEAR STRENGTH, KN/SQ M", " 5.000E+01"),
             V("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 3.000E+00"),
             V("SOIL UNIT WEIGHT, KN/CU M", " 1.700E+01"), V("MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M", " 4.000E+01"),
             V("DEPTH, M", " 0.000E+00"), "", ""});
  Append(x, AtTheBottom());
  Append(x, {V("UNDRAINED SHEAR STRENGTH, KN/SQ M", " 6.000E+01"),
             V("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", " 4.000E+00"),
             V("SOIL UNIT WEIGHT, KN/CU M", " 1.800E+01"), NoLimit("MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M"),
             V("DEPTH, M", " 5.000E+00"), "", ""});
  // The clay layer after them is numbered 3.
  Append(x, Header("     LAYER NO  3----CLAY USING FHWA 1999"));
  // Guards the prefix taken below, which would otherwise read past the end of a short report.
  ASSERT_GE(report.size(), x.size());
  // Compares only the lines up to the clay header; the rest of the clay block is not checked here.
  ExpectLines(std::vector<std::string>(report.begin(), report.begin() + static_cast<long>(x.size())), x);
  ExpectLayerTablesWithinOneUlp(E.Layer, before);
}

// Header lines by type and method: indent, number columns and texts.
TEST_F(SoilEchoFrameTest, HeaderLinesByTypeAndMethod) {
  // The model matters only for the user-defined type; the method feeds whichever CFA method field
  // matches the type.
  struct Case {
    float type, method;
    int32_t model;
    const char* header;
  };
  // Rock, gravel and gravelly-sand headers have four leading spaces, the others five. Both
  // strong-rock codes print STRONG ROCK, and CFA sand code 4 and CFA clay code 0 both give the
  // FHWA ONEIL AND REESE (1999) header.
  const Case cases[] = {
      {SoilType::StrongRock, 0.0f, 0, "    LAYER NO 12----STRONG ROCK"},
      {SoilType::DecomposedRock, 0.0f, 0, "    LAYER NO 12----DECOMPOSED ROCK"},
      {SoilType::WeakRock, 0.0f, 0, "    LAYER NO 12----WEAK ROCK"},
      {SoilType::StrongRockSideAndBase, 0.0f, 0, "    LAYER NO 12----STRONG ROCK"},
      {SoilType::GravellySand, 0.0f, 0, "    LAYER NO 12----GRAVELLEY SAND"},
      {SoilType::Gravel, 0.0f, 0, "    LAYER NO 12----GRAVEL"},
      {SoilType::CfaSand, 1.0f, 0, "     LAYER NO 12----SAND FOR CFA PILES USING COLEMAN AND ARCEMENT METHOD"},
      {SoilType::CfaSand, 2.0f, 0, "     LAYER NO 12----SAND FOR CFA PILES USING EUROPEAN LPC METHOD"},
      {SoilType::CfaSand, 4.0f, 0, "     LAYER NO 12----SAND FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD"},
      {SoilType::CfaClay, 1.0f, 0, "     LAYER NO 12----CLAY FOR CFA PILES USING COLEMAN AND ARCEMENT METHOD"},
      {SoilType::CfaClay, 2.0f, 0, "     LAYER NO 12----CLAY FOR CFA PILES USING EUROPEAN LPC METHOD"},
      {SoilType::CfaClay, 0.0f, 0, "     LAYER NO 12----CLAY FOR CFA PILES USING FHWA ONEIL AND REESE (1999) METHOD"},
      {SoilType::UserDefinedLayer, 0.0f, 1,
       "     LAYER NO 12----USER DEFINED LAYER USING SAND MODEL FOR TZ AND QW CURVES"},
      {SoilType::UserDefinedLayer, 0.0f, 2,
       "     LAYER NO 12----USER DEFINED LAYER USING CLAY MODEL FOR TZ AND QW CURVES"},
  };
  for (const Case& c : cases) {
    SetUp();
    // Eleven type-13 layers print nothing, so the tested layer is number 12 and its header comes
    // straight after the heading, showing the two-digit layer field.
    for (int n = 1; n < 12; ++n) AddLayer(13.0f, 0.0f, 1.0f);  // layers that print nothing
    const int i = AddLayer(c.type, 1.0f, 2.0f);
    // The CFA field that does not belong to the case's type gets 3, so only the matching field
    // carries the case's code.
    E.Layer.CfaMethod(i) = c.type == SoilType::CfaSand ? c.method : 3.0f;
    E.Layer.CfaClayMethod(i) = c.type == SoilType::CfaClay ? c.method : 3.0f;
    E.Layer.UserDefinedModel(i) = c.model;
    const std::vector<std::string> report = Run();
    // The first nine lines are compared below, so the report must hold more than eight.
    ASSERT_GT(report.size(), 8u);
    std::vector<std::string> x = Heading();
    Append(x, Header(c.header));
    // The heading plus the tested header block make up exactly the first nine lines.
    ExpectLines(std::vector<std::string>(report.begin(), report.begin() + 9), x);
    TearDown();
  }
}

// Without layers: the heading, and the closing note when a value was estimated.
TEST_F(SoilEchoFrameTest, NoLayers) {
  // No layers and no estimate flag: only the heading, with no closing note.
  ExpectLines(Run(), Heading());
  TearDown();
  SetUp();
  // The estimate flag alone adds the closing note, with no layer that estimated a value.
  E.Run.EstimateFlag = 1;
  std::vector<std::string> x = Heading();
  Append(x, ClosingNote());
  ExpectLines(Run(), x);
}

// A run without LRFD prints no factor lines, for any layer type.
TEST_F(SoilEchoFrameTest, NoLrfdLinesWithoutLrfd) {
  // Every code from 0 to 13, including the two outside the type table, is stacked as one-foot
  // layers.
  for (int type = 0; type <= 13; ++type) {
    const int i = AddLayer(static_cast<float>(type), static_cast<float>(type), static_cast<float>(type + 1));
    // A nonzero factor, so the missing LRFD lines come from the switch left at 0, not from empty
    // factors.
    E.Layer.LrfdSideFactor(i) = 0.5f;
    E.Layer.BlowCountTop(i) = 30.0f;
    E.Layer.BlowCountBottom(i) = 30.0f;
  }
  for (const std::string& line : Run()) EXPECT_EQ(line.find("LRFD"), std::string::npos) << line;
}

}  // namespace
}  // namespace tarvik::test

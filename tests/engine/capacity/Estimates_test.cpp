// Estimates of missing soil parameters: the values, the "  (*)" marks, the
// closing-note flag, the per-layer flags for the depth loop, the end-of-stage
// settings and the factors-of-safety echo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "capacity/Phases.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "support/LayerProfile.h"
#include "support/TempDir.h"

namespace tarvik {
namespace {

using test::AddLayer;

// A value the stage must leave in a layer array.
struct Expected {
  // Pointer to the LayerTable array to check; the test applies it to E.Layer and calls the result
  // with the layer index.
  LayerReal LayerTable::*field;
  // Layer index as AddLayer returns it: in these profiles the first layer added is 2 and the next
  // one is 3.
  int layer;
  // Value the array must hold after EstimateSoilParameters; many are worked out with the reference
  // helpers below rather than written as literals.
  double value;
  // Passed to EXPECT_NEAR; 0.0 demands an exact match.
  double tolerance;
};

// One scenario: a profile to build, the values to check, the note cells that must read "  (*)" and
// the closing-note flag expected afterwards.
struct EstimateCase {
  // Label streamed into every failure message of the case.
  const char* what;
  // Builds the layers and problem settings on top of the state SetUp has just reset.
  std::function<void()> profile;
  std::vector<Expected> values;
  // Every other cell in layers 2 to E.BoundaryCount, columns 1 to kEstimateColumns, must be five
  // blanks.
  std::set<std::pair<int, int>> marks;  // (layer, note column) marked "  (*)"
  // Expected E.Run.EstimateFlag after the stage; the test presets it to 1, so a 0 shows the stage
  // cleared it.
  int estimateFlag;
};

using LT = LayerTable;

// A sand layer (Ko method) with everything given: nothing to estimate.
int GivenSand(float bottom, float unitWeight = 120.0f) {
  // Stacks a layer down to bottom; the stress comments below take sigma' as unitWeight times
  // depth, e.g. 120 pcf to 2 ft gives 240 psf.
  const int i = AddLayer(SoilType::Sand, bottom, unitWeight);
  // Method 1 (Ko) with friction angles, method values and Nc given at both ends, so the stage has
  // nothing to fill in.
  E.Layer.SandMethod(i) = 1.0f;
  E.Layer.FrictionAngleTop(i) = 32.0f;
  E.Layer.FrictionAngleBottom(i) = 32.0f;
  E.Layer.MethodValueTop(i) = 0.8f;
  E.Layer.MethodValueBottom(i) = 0.8f;
  E.Layer.NcTop(i) = 9.0f;
  E.Layer.NcBottom(i) = 9.0f;
  return i;
}

// Sand layer with blow counts only: method 2 is the beta method and 3 is GEC10 in the cases. Nc 9
// is given so no Nc note appears, while the method value and friction angle are left empty.
int Sand(float method, float bottom, float nTop, float nBottom) {
  const int i = AddLayer(SoilType::Sand, bottom);
  E.Layer.SandMethod(i) = method;
  E.Layer.BlowCountTop(i) = nTop;
  E.Layer.BlowCountBottom(i) = nBottom;
  E.Layer.NcTop(i) = 9.0f;
  E.Layer.NcBottom(i) = 9.0f;
  return i;
}

// Clay-like layer of soil type ksoil; method 1 is FHWA 1999 and 2 is GEC10 in the cases, while the
// shale case passes 0. Alpha and Nc are left empty.
int Clay(float ksoil, float method, float bottom, float cuTop, float cuBottom) {
  const int i = AddLayer(ksoil, bottom);
  E.Layer.ClayMethod(i) = method;
  E.Layer.UndrainedStrengthTop(i) = cuTop;
  E.Layer.UndrainedStrengthBottom(i) = cuBottom;
  return i;
}

// Reference beta: z 9 and N 5 give 1.5 - 0.135 * 3 = 1.095, times 5/15 = 0.365; z 20 and N 30 give
// 1.5 - 0.6037 = 0.8963. N 0 or N 15 and above leave b unscaled, and the result is clamped to
// 0.25..1.2.
double SandBeta(double z, double n) {
  double b = 1.5 - 0.135 * std::sqrt(z);
  if (n > 0.0 && n < 15.0) b *= n / 15.0;
  return std::min(1.2, std::max(0.25, b));
}

// Reference friction angle, with stress floored at 240: N 16 at 240 psf gives 27.5 + 9.2 *
// log10(16 * 2.969), about 42.9 degrees.
double ClosedFormAngle(double n, double stress) {
  return 27.5 + 9.2 * std::log10(n * std::sqrt(2115.7 / std::max(240.0, stress)));
}

// s from cu by the UU (3) or UC (2) correction, then alpha = min(1, 359.72/s + 0.3).
double Gec10Strength(double cu, double test, double sigma) {
  // sigma below 240 counts as 240, so a top at the surface uses 240.
  const double ratio = cu / std::max(240.0, sigma);
  // UU: cu 1000 at 240 gives ratio 4.167, divisor 0.499 * 0.6198 + 0.911 = 1.2203, s = 819.5.
  if (test == 3.0) return cu / (0.499 * std::log10(ratio) + 0.911);
  // UC: the same cu gives divisor 0.513 * 0.6198 + 0.893 = 1.2110, s = 825.8.
  if (test == 2.0) return cu / (0.513 * std::log10(ratio) + 0.893);
  // Any other test code leaves s = cu; for cu 1000 that gives alpha 0.3597 + 0.3 = 0.65972.
  return cu;
}
// Alpha reaches its limit of 1 once s is at or below 359.72 / 0.7, about 513.9.
double Gec10Alpha(double s) { return std::min(1.0, 359.72 / s + 0.3); }

// Built once as a function-local static; each case is run on freshly reset state, so the order of
// entries carries no dependence.
const std::vector<EstimateCase>& Cases() {
  static const std::vector<EstimateCase> cases = {
      {"sand beta method, 0 to 20 ft, N 30: 1.2 (limited) and 0.8963",
       [] { Sand(2.0f, 20.0f, 30.0f, 30.0f); },
       {{&LT::SideCoefficientTop, 2, 1.2, 1e-6},
        {&LT::SideCoefficientBottom, 2, 0.8963, 5e-5},
        {&LT::MethodValueTop, 2, 1.2, 1e-6},
        {&LT::MethodValueBottom, 2, 0.8963, 5e-5}},
       {{2, NoteBetaTop}, {2, NoteBetaBottom}},
       1},
      {"sand beta, N 5 at the top of a layer from 9 ft: 0.365",
       [] {
         // Puts the top of the next layer at 9 ft, the z used in SandBeta(9.0, 5.0).
         GivenSand(9.0f);
         // At the top, 1.095 scaled by 5/15 gives 0.365. At the bottom, N 40 is not scaled and z
         // 200 drives beta below the floor.
         Sand(2.0f, 200.0f, 5.0f, 40.0f);
       },
       {{&LT::SideCoefficientTop, 3, 0.365, 5e-4},
        {&LT::SideCoefficientBottom, 3, 0.25, 1e-6},  // z 200 ft: 1.5 - 1.909 < 0.25
        {&LT::MethodValueTop, 3, SandBeta(9.0, 5.0), 1e-5},
        {&LT::MethodValueBottom, 3, 0.25, 1e-6}},
       {{3, NoteBetaTop}, {3, NoteBetaBottom}},
       1},
      {"sand beta given: kept, unmarked",
       [] {
         // Beta written into both the side-coefficient and the method-value arrays counts as
         // given, so nothing is marked and the flag drops to 0.
         const int i = Sand(2.0f, 20.0f, 30.0f, 30.0f);
         E.Layer.SideCoefficientTop(i) = E.Layer.MethodValueTop(i) = 0.7f;
         E.Layer.SideCoefficientBottom(i) = E.Layer.MethodValueBottom(i) = 0.6f;
       },
       {{&LT::SideCoefficientTop, 2, 0.7, 1e-6}, {&LT::MethodValueBottom, 2, 0.6, 1e-6}},
       {},
       0},
      {"clay FHWA 1999 without alpha and Nc, 0 to 30 ft, cu 2000 and 4000",
       [] { Clay(SoilType::Clay, 1.0f, 30.0f, 2000.0f, 4000.0f); },
       {{&LT::SideCoefficientTop, 2, 0.55, 1e-6},
        {&LT::SideCoefficientBottom, 2, 0.5110, 5e-5},
        {&LT::MethodValueTop, 2, 0.55, 1e-6},
        {&LT::MethodValueBottom, 2, 0.5110, 5e-5},
        {&LT::NcShownTop, 2, 6.0, 1e-6},
        {&LT::NcShownBottom, 2, 9.0, 1e-6},
        {&LT::NcTop, 2, 6.0, 1e-6},
        {&LT::NcBottom, 2, 9.0, 1e-6}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}, {2, NoteNcTop}, {2, NoteNcBottom}},
       1},
      {"clay alpha at cu 6000: 0.4; Nc given: kept",
       [] {
         // Nc written into both the Nc and the shown-Nc arrays counts as given; only the two alpha
         // cells get marked.
         const int i = Clay(SoilType::Clay, 1.0f, 30.0f, 6000.0f, 6000.0f);
         E.Layer.NcTop(i) = E.Layer.NcShownTop(i) = 7.5f;
         E.Layer.NcBottom(i) = E.Layer.NcShownBottom(i) = 8.5f;
       },
       {{&LT::SideCoefficientTop, 2, 0.4, 1e-6}, {&LT::NcShownTop, 2, 7.5, 1e-6}, {&LT::NcBottom, 2, 8.5, 1e-6}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}},
       1},
      {"clay shale, 0 to 30 ft: Nc 6 and 7",
       [] { Clay(SoilType::ClayShale, 0.0f, 30.0f, 2000.0f, 2000.0f); },
       {{&LT::NcShownTop, 2, 6.0, 1e-6},
        {&LT::NcShownBottom, 2, 7.0, 1e-6},
        {&LT::NcTop, 2, 6.0, 1e-6},
        {&LT::NcBottom, 2, 7.0, 1e-6}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}, {2, NoteNcTop}, {2, NoteNcBottom}},
       1},
      {"clay FHWA 1999 with a negative alpha: left as given",
       [] {
         // With a negative alpha at the top, neither end is estimated: the bottom stays 0, nothing
         // is marked and the flag is cleared.
         const int i = Clay(SoilType::Clay, 1.0f, 30.0f, 2000.0f, 2000.0f);
         E.Layer.SideCoefficientTop(i) = E.Layer.MethodValueTop(i) = -0.5f;
         E.Layer.NcTop(i) = E.Layer.NcShownTop(i) = 9.0f;
         E.Layer.NcBottom(i) = E.Layer.NcShownBottom(i) = 9.0f;
       },
       {{&LT::MethodValueTop, 2, -0.5, 0.0}, {&LT::MethodValueBottom, 2, 0.0, 0.0}},
       {},
       0},
      {"GEC10 sand with M 0.3, N 16 at a top where sigma' is 240 psf: OCR 9.52",
       [] {
         GivenSand(2.0f, 120.0f);  // sigma' 240 psf at 2 ft
         // Layer 3 runs from 2 to 10 ft, so its bottom stress is 1200 psf. The top OCR is
         // 994.37897 * 16^0.3 / 240 = 2284.5 / 240 = 9.52.
         const int i = Sand(3.0f, 10.0f, 16.0f, 16.0f);
         // M is stored both as the preconsolidation exponent and as the method value, at both
         // ends.
         E.Layer.PreconsolidationExponentTop(i) = E.Layer.MethodValueTop(i) = 0.3f;
         E.Layer.PreconsolidationExponentBottom(i) = E.Layer.MethodValueBottom(i) = 0.3f;
         E.Layer.OcrTop(i) = 4.0f;  // replaced whatever the file gave
         E.Problem.WaterTableDepth = 100.0f;
       },
       {{&LT::OcrTop, 3, 9.52, 5e-3},
        {&LT::OcrBottom, 3, 994.37897 * std::pow(16.0, 0.3) / 1200.0, 1e-4},
        {&LT::DesignFrictionAngleTop, 3, ClosedFormAngle(16.0, 240.0), 1e-4},
        {&LT::DesignFrictionAngleBottom, 3, ClosedFormAngle(16.0, 1200.0), 1e-4},
        {&LT::InterfaceFrictionAngleTop, 3, ClosedFormAngle(16.0, 240.0), 1e-4},
        {&LT::InterfaceFrictionAngleBottom, 3, ClosedFormAngle(16.0, 1200.0), 1e-4},
        {&LT::MethodValueTop, 3, 0.3, 1e-6}},
       {{3, NoteOcrTop}, {3, NoteOcrBottom}, {3, NoteFrictionAngleTop}, {3, NoteFrictionAngleBottom}},
       1},
      {"GEC10 sand: sigma' below 120 psf counts as 120, an OCR below 1 becomes 1",
       [] {
         // Only one layer, so its top is at the surface; sigma' 0 is raised to 120 and N 1 makes
         // 1^M equal 1, so the top OCR is 994.37897 / 120 = 8.29. The bottom, at 1200 psf, gives
         // 0.83 and is raised to 1.
         const int i = Sand(3.0f, 10.0f, 1.0f, 1.0f);
         E.Layer.PreconsolidationExponentTop(i) = E.Layer.MethodValueTop(i) = 0.1f;
         // Friction angles are given, so only the two OCR cells are marked.
         E.Layer.FrictionAngleTop(i) = 30.0f;
         E.Layer.FrictionAngleBottom(i) = 30.0f;
         E.Problem.WaterTableDepth = 100.0f;
       },
       {{&LT::OcrTop, 2, 994.37897 / 120.0, 1e-4}, {&LT::OcrBottom, 2, 1.0, 0.0}},
       {{2, NoteOcrTop}, {2, NoteOcrBottom}},
       1},
      {"GEC10 sand without M and OCR 0: both OCR 1, marked; M comes to 0.25",
       [] {
         // With no M and OCR 0 given, both OCR ends come out as 1 and marked, and M becomes 0.25
         // at both ends.
         const int i = Sand(3.0f, 10.0f, 20.0f, 20.0f);
         // The given design angles must survive unchanged and be copied to the interface angle.
         E.Layer.FrictionAngleTop(i) = 34.0f;
         E.Layer.FrictionAngleBottom(i) = 34.0f;
         E.Layer.DesignFrictionAngleTop(i) = 34.0f;
         E.Layer.DesignFrictionAngleBottom(i) = 34.0f;
       },
       {{&LT::OcrTop, 2, 1.0, 0.0},
        {&LT::OcrBottom, 2, 1.0, 0.0},
        {&LT::DesignFrictionAngleTop, 2, 34.0, 0.0},
        {&LT::InterfaceFrictionAngleBottom, 2, 34.0, 0.0},
        {&LT::MethodValueTop, 2, 0.25, 0.0},
        {&LT::MethodValueBottom, 2, 0.25, 0.0}},
       {{2, NoteOcrTop}, {2, NoteOcrBottom}},
       1},
      {"GEC10 sand with OCR 2 given and no M: kept, unmarked",
       [] {
         // A given OCR pair is kept and left unmarked even with M missing, and the flag is
         // cleared.
         const int i = Sand(3.0f, 10.0f, 20.0f, 20.0f);
         E.Layer.OcrTop(i) = 2.0f;
         E.Layer.OcrBottom(i) = 2.0f;
         E.Layer.FrictionAngleTop(i) = 34.0f;
         E.Layer.FrictionAngleBottom(i) = 34.0f;
       },
       {{&LT::OcrTop, 2, 2.0, 0.0}, {&LT::OcrBottom, 2, 2.0, 0.0}},
       {},
       0},
      {"Ko sand without friction angle: from the chart; N 0 at the bottom gives 0",
       [] {
         // N 20 at the top and N 0 at the bottom: the top is estimated at sigma' 0, while the
         // bottom gets 0 but is still marked.
         const int i = Sand(1.0f, 10.0f, 20.0f, 0.0f);
         E.Layer.MethodValueTop(i) = 0.8f;
         E.Layer.MethodValueBottom(i) = 0.8f;
         E.Problem.WaterTableDepth = 100.0f;
       },
       {{&LT::DesignFrictionAngleTop, 2, 45.0, 1e-5},  // sigma' 0 at the surface
        {&LT::DesignFrictionAngleBottom, 2, 0.0, 0.0},
        {&LT::InterfaceFrictionAngleTop, 2, 45.0, 1e-5}},
       {{2, NoteFrictionAngleTop}, {2, NoteFrictionAngleBottom}},
       1},
      {"friction angle given at the top only: no estimate, the bottom stays 0",
       [] {
         // With only the top angle given, the interface angle copies 32, the bottom stays 0, no
         // cell is marked and the flag drops to 0.
         const int i = Sand(1.0f, 10.0f, 20.0f, 20.0f);
         E.Layer.FrictionAngleTop(i) = E.Layer.DesignFrictionAngleTop(i) = 32.0f;
         E.Layer.MethodValueTop(i) = 0.8f;
         E.Layer.MethodValueBottom(i) = 0.8f;
       },
       {{&LT::DesignFrictionAngleTop, 2, 32.0, 0.0},
        {&LT::DesignFrictionAngleBottom, 2, 0.0, 0.0},
        {&LT::InterfaceFrictionAngleTop, 2, 32.0, 0.0}},
       {},
       0},
      {"neither blow count nor friction angle: nothing estimated",
       [] {
         // With zero blow counts at both ends, there is nothing to estimate the friction angle
         // from.
         const int i = Sand(3.0f, 10.0f, 0.0f, 0.0f);
         E.Layer.OcrTop(i) = 1.0f;
         E.Layer.OcrBottom(i) = 1.0f;
         E.Layer.MethodValueTop(i) = 0.5f;  // M given
       },
       {{&LT::DesignFrictionAngleTop, 2, 0.0, 0.0}, {&LT::DesignFrictionAngleBottom, 2, 0.0, 0.0}},
       {},
       0},
      {"GEC10 clay, UU test, cu 1000 at the top (sigma 240): alpha 0.7390",
       [] {
         // UU at the top (819.5, alpha 0.7390) and test code 1 at the bottom (s = cu = 1000). The
         // shown Nc top is 5 + 0.003 * 819.5, about 7.46.
         const int i = Clay(SoilType::Clay, 2.0f, 10.0f, 1000.0f, 1000.0f);
         E.Layer.TestTypeTop(i) = 3.0f;
         E.Layer.TestTypeBottom(i) = 1.0f;
         E.Problem.MinimumDiameter = 3.0f;
       },
       {{&LT::CiucStrengthTop, 2, 819.5, 0.05},
        {&LT::MethodValueTop, 2, 0.7390, 5e-5},
        {&LT::CiucStrengthBottom, 2, 1000.0, 0.0},
        {&LT::MethodValueBottom, 2, 0.65972, 1e-5},
        {&LT::NcShownTop, 2, 5.0 + 0.003 * Gec10Strength(1000.0, 3.0, 240.0), 1e-4},
        {&LT::NcShownBottom, 2, 8.0, 1e-6},
        // Not by depth: the base takes Nc from the CIUC strength at each
        // foot, the rule of the Nc shown.
        {&LT::NcTop, 2, 0.0, 0.0},
        {&LT::NcBottom, 2, 0.0, 0.0}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}, {2, NoteNcTop}, {2, NoteNcBottom}},
       1},
      {"GEC10 clay, UC test: s 825.8, alpha 0.7356",
       [] {
         // UC at the top gives s 825.8 and alpha 0.3 + 359.72 / 825.8 = 0.7356.
         const int i = Clay(SoilType::Clay, 2.0f, 10.0f, 1000.0f, 1000.0f);
         E.Layer.TestTypeTop(i) = 2.0f;
         E.Layer.TestTypeBottom(i) = 1.0f;
         E.Layer.NcShownTop(i) = 7.0f;  // Nc given: not estimated, still the flag
       },
       {{&LT::CiucStrengthTop, 2, 825.8, 0.05},
        {&LT::MethodValueTop, 2, 0.7356, 5e-5},
        {&LT::NcShownTop, 2, 7.0, 0.0},
        {&LT::NcShownBottom, 2, 0.0, 0.0}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}},
       1},
      {"GEC10 clay below another layer: its top uses the stress at that layer's bottom",
       [] {
         // Layer 3 spans 10 to 20 ft. Its bottom expectation takes sigma' 2400 psf, another 1200
         // psf over the layer's 10 ft.
         GivenSand(10.0f, 120.0f);  // sigma' 1200 psf at 10 ft
         const int i = Clay(SoilType::Clay, 2.0f, 20.0f, 2400.0f, 2400.0f);
         E.Layer.TestTypeTop(i) = 3.0f;
         E.Layer.TestTypeBottom(i) = 3.0f;
         E.Problem.WaterTableDepth = 100.0f;
       },
       {{&LT::CiucStrengthTop, 3, Gec10Strength(2400.0, 3.0, 1200.0), 0.05},
        {&LT::MethodValueTop, 3, Gec10Alpha(Gec10Strength(2400.0, 3.0, 1200.0)), 1e-5},
        {&LT::CiucStrengthBottom, 3, Gec10Strength(2400.0, 3.0, 2400.0), 0.05},
        {&LT::MethodValueBottom, 3, Gec10Alpha(Gec10Strength(2400.0, 3.0, 2400.0)), 1e-5}},
       {{3, NoteAlphaTop}, {3, NoteAlphaBottom}, {3, NoteNcTop}, {3, NoteNcBottom}},
       1},
      {"GEC10 clay without cu: alpha 0 and CIUC 0, unmarked",
       [] {
         // A zero and a negative cu give alpha and CIUC 0 with no alpha marks. Nc shown is still
         // set to 6.5 at both ends and marked, which keeps the flag at 1.
         const int i = Clay(SoilType::Clay, 2.0f, 10.0f, 0.0f, -50.0f);
         E.Layer.TestTypeTop(i) = 3.0f;
         E.Layer.TestTypeBottom(i) = 2.0f;
       },
       {{&LT::MethodValueTop, 2, 0.0, 0.0},
        {&LT::CiucStrengthTop, 2, 0.0, 0.0},
        {&LT::MethodValueBottom, 2, 0.0, 0.0},
        {&LT::CiucStrengthBottom, 2, 0.0, 0.0},
        {&LT::NcShownTop, 2, 6.5, 0.0},
        {&LT::NcShownBottom, 2, 6.5, 0.0}},
       {{2, NoteNcTop}, {2, NoteNcBottom}},
       1},
      {"GEC10 clay, UC correction undefined (divisor below 0): s = cu",
       [] {
         // cu 2 at 240 psf gives ratio 0.00833 and log10 -2.079, so the UC divisor is 0.893 -
         // 1.067 = -0.174. The stage then keeps s = 2, and 359.72 / 2 + 0.3 is clamped to 1.
         const int i = Clay(SoilType::Clay, 2.0f, 10.0f, 2.0f, 2.0f);
         E.Layer.TestTypeTop(i) = 2.0f;
         E.Layer.TestTypeBottom(i) = 1.0f;
       },
       {{&LT::CiucStrengthTop, 2, 2.0, 0.0}, {&LT::MethodValueTop, 2, 1.0, 0.0}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}, {2, NoteNcTop}, {2, NoteNcBottom}},
       1},
      {"CFA sand, O'Neill and Reese, beta missing; no friction-angle estimate",
       [] {
         // Method 3 yields the same beta as the plain beta-method sand for N 30 over 0 to 20 ft
         // (1.2 and 0.8963). The friction angles stay 0 and the method value becomes 0.25.
         const int i = AddLayer(SoilType::CfaSand, 20.0f);
         E.Layer.CfaMethod(i) = 3.0f;
         E.Layer.BlowCountTop(i) = 30.0f;
         E.Layer.BlowCountBottom(i) = 30.0f;
       },
       {{&LT::SideCoefficientTop, 2, 1.2, 1e-6},
        {&LT::SideCoefficientBottom, 2, 0.8963, 5e-5},
        {&LT::DesignFrictionAngleTop, 2, 0.0, 0.0},
        {&LT::DesignFrictionAngleBottom, 2, 0.0, 0.0},
        {&LT::MethodValueTop, 2, 0.25, 0.0}},
       {{2, NoteBetaTop}, {2, NoteBetaBottom}},
       1},
      {"CFA sand, Coleman and Arcement: no beta estimate",
       [] {
         // With method 1, the side coefficient stays 0, nothing is marked and the flag is cleared.
         const int i = AddLayer(SoilType::CfaSand, 20.0f);
         E.Layer.CfaMethod(i) = 1.0f;
         E.Layer.BlowCountTop(i) = 30.0f;
       },
       {{&LT::SideCoefficientTop, 2, 0.0, 0.0}},
       {},
       0},
      {"CFA clay, O'Neill and Reese, alpha missing: marked and flagged",
       [] {
         // Matches the FHWA 1999 clay alpha for cu 2000 and 4000 over 0 to 20 ft. Nc is given, so
         // only the alpha cells are marked.
         const int i = AddLayer(SoilType::CfaClay, 20.0f);
         E.Layer.CfaClayMethod(i) = 3.0f;
         E.Layer.UndrainedStrengthTop(i) = 2000.0f;
         E.Layer.UndrainedStrengthBottom(i) = 4000.0f;
         E.Layer.NcTop(i) = 9.0f;
         E.Layer.NcBottom(i) = 9.0f;
       },
       {{&LT::SideCoefficientTop, 2, 0.55, 1e-6},
        {&LT::MethodValueTop, 2, 0.55, 1e-6},
        {&LT::SideCoefficientBottom, 2, 0.5110, 5e-5},
        {&LT::MethodValueBottom, 2, 0.5110, 5e-5}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}},
       1},
      {"CFA clay, Coleman and Arcement: marked but no closing note",
       [] {
         // The alpha cells are marked, yet the expected flag is 0: this method does not call for
         // the closing note.
         const int i = AddLayer(SoilType::CfaClay, 20.0f);
         E.Layer.CfaClayMethod(i) = 1.0f;
         E.Layer.UndrainedStrengthTop(i) = 2000.0f;
         E.Layer.UndrainedStrengthBottom(i) = 2000.0f;
       },
       {{&LT::SideCoefficientTop, 2, 0.55, 1e-6}},
       {{2, NoteAlphaTop}, {2, NoteAlphaBottom}},
       0},
      {"gravelly sand and gravel: beta by depth, unmarked",
       [] {
         // Gravel from 0 to 10 ft gives 3.4 * exp(-0.25908) at its bottom. The last gravel layer
         // reaches 100 ft, where the exponent is ten times larger.
         AddLayer(SoilType::Gravel, 10.0f);
         // Gravelly sand from 10 to 20 ft: its 10 and 20 ft ends enter the formula as 3.048 and
         // 6.096. None of these gravel values is marked, and the GravelBeta note must still come
         // out blank.
         AddLayer(SoilType::GravellySand, 20.0f);
         AddLayer(SoilType::Gravel, 100.0f);
       },
       {{&LT::MethodValueTop, 2, 3.0, 0.0},  // 3.4 at the surface, limited to 3
        {&LT::MethodValueBottom, 2, 3.4 * std::exp(-0.25908), 1e-5},
        {&LT::MethodValueTop, 3, 2.0 - 0.15 * std::pow(3.048, 0.75), 1e-5},
        {&LT::MethodValueBottom, 3, 2.0 - 0.15 * std::pow(6.096, 0.75), 1e-5},
        {&LT::MethodValueBottom, 4, 3.4 * std::exp(-2.5908), 1e-5}},  // 0.2549 at 100 ft
       {},
       0},
      {"rock and user-defined layers: a missing method value becomes 0.25",
       [] {
         // Strong rock from 0 to 10 ft, then a user-defined layer from 10 to 20 ft.
         AddLayer(SoilType::StrongRock, 10.0f);
         AddLayer(SoilType::UserDefinedLayer, 20.0f);
       },
       {{&LT::MethodValueTop, 2, 0.25, 0.0}, {&LT::MethodValueBottom, 3, 0.25, 0.0}},
       {},
       0},
  };
  return cases;
}

// Every test shares the global engine state E, so SetUp resets it and the output channels, and
// routes the first console stream into console_.
class EstimatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    SetConsoleStreams(&console_, nullptr);
    // Defaults the profiles rely on: minimum diameter 3 and a water table at 100 ft, below every
    // layer bottom used here.
    E.Problem.MinimumDiameter = 3.0f;
    E.Problem.WaterTableDepth = 100.0f;
    E.Run.LrfdSwitch = 1;  // no echo unless a test asks for it
  }
  // Channels are reset and the console streams detached so no later test writes into this
  // fixture's console_.
  void TearDown() override {
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
  }
  std::ostringstream console_;
};

// All cases run inside one test, so SetUp is called again for each case to start every profile
// from a reset engine.
TEST_F(EstimatesTest, ValuesMarksAndClosingFlag) {
  for (const EstimateCase& c : Cases()) {
    SetUp();
    c.profile();
    // Leftovers in the note cells must not survive the stage.
    for (int i = 2; i <= E.BoundaryCount; ++i)
      for (int column = 1; column <= kEstimateColumns; ++column) E.Notes.Cell(i, column).Assign("XXXXX");
    // Preset junk so the expected blank proves the stage clears this note itself.
    E.Notes.GravelBeta.Assign("XXXXX");
    // Preset to 1 so a case expecting 0 shows the stage resets the flag.
    E.Run.EstimateFlag = 1;

    EstimateSoilParameters();

    for (const Expected& v : c.values) {
      // Reads the array chosen by the member pointer at the case's layer.
      const float got = (E.Layer.*v.field)(v.layer);
      // Checked on its own so a NaN or an infinity gets a plain failure line before the tolerance
      // check.
      EXPECT_TRUE(std::isfinite(got)) << c.what;
      EXPECT_NEAR(got, v.value, v.tolerance) << c.what << " (layer " << v.layer << ")";
    }
    // Checks every note cell, not only the listed ones, so a stray mark anywhere fails the case.
    for (int i = 2; i <= E.BoundaryCount; ++i) {
      for (int column = 1; column <= kEstimateColumns; ++column) {
        const bool marked = c.marks.count({i, column}) > 0;
        EXPECT_EQ(E.Notes.Cell(i, column).Full(), marked ? "  (*)" : "     ")
            << c.what << " (layer " << i << ", note column " << column << ")";
      }
    }
    EXPECT_EQ(E.Notes.GravelBeta.Full(), "     ") << c.what;
    EXPECT_EQ(E.Run.EstimateFlag, c.estimateFlag) << c.what;
  }
}

// Seven layers stacked at 10 ft steps (0-10, 10-20, ... 60-70 ft), each testing how the
// method-value and Nc estimate flags are set.
TEST_F(EstimatesTest, FlagsForTheDepthLoop) {
  const int sandGiven = GivenSand(10.0f);
  const int sandMissing = Sand(2.0f, 20.0f, 10.0f, 10.0f);
  const int clayNegative = Clay(SoilType::Clay, 1.0f, 30.0f, 2000.0f, 2000.0f);
  // A negative method value at one end keeps the method value from being estimated, but Nc is
  // still missing and gets estimated.
  E.Layer.MethodValueBottom(clayNegative) = -1.0f;
  const int shaleNoNc = Clay(SoilType::ClayShale, 0.0f, 40.0f, 2000.0f, 2000.0f);
  // Rock layer from 40 to 50 ft whose Nc pair is set directly below.
  const int rock = AddLayer(SoilType::StrongRock, 50.0f);
  E.Layer.NcTop(rock) = 0.0f;
  E.Layer.NcBottom(rock) = 1e-5f;  // not below 1e-5: given
  // GEC10 clay with no Nc: flagged as estimated, yet its Nc pair must stay 0.
  const int gec10NoNc = Clay(SoilType::Clay, 2.0f, 60.0f, 2000.0f, 2000.0f);
  // GEC10 clay with a given Nc pair: not flagged, and the pair is kept.
  const int gec10Nc = Clay(SoilType::Clay, 2.0f, 70.0f, 2000.0f, 2000.0f);
  E.Layer.NcTop(gec10Nc) = 7.0f;
  E.Layer.NcBottom(gec10Nc) = 8.0f;

  EstimateSoilParameters();

  // The sand with given values has nothing estimated, while the sand with no method value gets
  // method value 1 but Nc 0 (its Nc 9 is given).
  EXPECT_EQ(E.Layer.MethodValueEstimated(sandGiven), 0);
  EXPECT_EQ(E.Layer.MethodValueEstimated(sandMissing), 1);
  EXPECT_EQ(E.Layer.MethodValueEstimated(clayNegative), 0);
  EXPECT_EQ(E.Layer.MethodValueEstimated(shaleNoNc), 1);
  EXPECT_EQ(E.Layer.NcEstimated(sandGiven), 0);
  EXPECT_EQ(E.Layer.NcEstimated(sandMissing), 0);
  EXPECT_EQ(E.Layer.NcEstimated(clayNegative), 1);
  EXPECT_EQ(E.Layer.NcEstimated(shaleNoNc), 1);
  // The rock pair with 0 at the top and 1e-5 at the bottom counts as given.
  EXPECT_EQ(E.Layer.NcEstimated(rock), 0);
  // Clay shale from 30 to 40 ft, Dmin 3: by depth, at most 7.
  EXPECT_FLOAT_EQ(E.Layer.NcTop(shaleNoNc), 7.0f);
  // The bottom of the 30 to 40 ft shale also reaches the limit of 7.
  EXPECT_FLOAT_EQ(E.Layer.NcBottom(shaleNoNc), 7.0f);
  // FHWA 1999 clay from 20 to 30 ft: by depth, at most 9.
  EXPECT_FLOAT_EQ(E.Layer.NcTop(clayNegative), 9.0f);
  // GEC10 clay keeps its pair, 0 or given: its base takes Nc from the CIUC
  // strength when the pair is 0.
  EXPECT_EQ(E.Layer.NcEstimated(gec10NoNc), 1);
  EXPECT_FLOAT_EQ(E.Layer.NcTop(gec10NoNc), 0.0f);
  EXPECT_FLOAT_EQ(E.Layer.NcBottom(gec10NoNc), 0.0f);
  EXPECT_EQ(E.Layer.NcEstimated(gec10Nc), 0);
  EXPECT_FLOAT_EQ(E.Layer.NcTop(gec10Nc), 7.0f);
  EXPECT_FLOAT_EQ(E.Layer.NcBottom(gec10Nc), 8.0f);
}

// Settings the stage makes when it finishes, whatever the profile.
TEST_F(EstimatesTest, EndOfStageSettings) {
  GivenSand(10.0f);
  // Nonzero values at index 1 that the stage must zero.
  E.Layer.XBOT(1) = 7.0f;
  E.Layer.BottomDepthCopy(1) = 7.0f;
  E.Problem.MinimumDiameter = 2.5f;
  // The stage must replace this with the minimum diameter.
  E.Geometry.ShaftDiameter = 9.0f;

  EstimateSoilParameters();

  EXPECT_EQ(E.Layer.XBOT(1), 0.0f);
  EXPECT_EQ(E.Layer.BottomDepthCopy(1), 0.0f);
  EXPECT_EQ(E.Geometry.ShaftDiameter, 2.5f);
}

// With LrfdSwitch 0, the side and base factors are echoed with two decimals, each underlined by an
// exact run of dashes; the same text must reach the report file and the console.
TEST_F(EstimatesTest, FactorsOfSafetyEchoOnConsoleAndReport) {
  test::TempDir dir;
  // The report goes to a temporary file that is closed before it is read back.
  OpenChannel(OutputReport, dir.Path("report.txt"));
  E.Run.LrfdSwitch = 0;
  E.Problem.SideSafetyFactor = 2.0f;
  E.Problem.BaseSafetyFactor = 2.5f;

  EstimateSoilParameters();
  CloseChannel(OutputReport);

  // A blank line, then each factor line followed by a line of five spaces and 55 or 54 dashes.
  const std::string expected =
      "\n"
      "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.00\n"
      "     " +
      std::string(55, '-') +
      "\n"
      "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 2.50\n"
      "     " +
      std::string(54, '-') + "\n";
  EXPECT_EQ(dir.Read("report.txt"), expected);
  EXPECT_EQ(console_.str(), expected);
}

// The same factors with LrfdSwitch 1 must write nothing to either the report or the console.
TEST_F(EstimatesTest, NoFactorsOfSafetyInLrfdRuns) {
  test::TempDir dir;
  OpenChannel(OutputReport, dir.Path("report.txt"));
  E.Run.LrfdSwitch = 1;
  E.Problem.SideSafetyFactor = 2.0f;
  E.Problem.BaseSafetyFactor = 2.5f;

  EstimateSoilParameters();
  CloseChannel(OutputReport);

  EXPECT_EQ(dir.Read("report.txt"), "");
  EXPECT_EQ(console_.str(), "");
}

}  // namespace
}  // namespace tarvik

// The stored single-precision factors between the internal English units and
// SI units, the unit weight of water, and the reading of a code held in a
// real.
#pragma once

#include <cstdint>

namespace tarvik {

// SI input to internal units.
constexpr float kFeetPerMetre = 3.2808f;
constexpr float kTonsPerKilonewton = 0.1124f;
constexpr float kPsfPerKilopascal = 20.885f;
constexpr float kPcfPerKilonewtonPerCubicMetre = 6.3659f;

// Internal units to SI for printing.
constexpr float kMetresPerFoot = 0.3048037f;
constexpr float kKilopascalsPerPsf = 0.047881253f;
constexpr float kKilonewtonsPerCubicMetrePerPcf = 0.15708698f;
constexpr float kKilonewtonsPerTon = 8.896797f;
constexpr float kCubicMetresPerCubicYard = 0.7646429f;

// Unit weight of water: what a submerged layer loses of its total unit weight.
constexpr float kWaterUnitWeightPcf = 62.4f;

// Internal units to the load-transfer analysis's inches, pounds and psi.
constexpr float kInchesPerFoot = 12.0f;
constexpr float kPoundsPerTon = 2000.0f;
constexpr float kPsiPerTsf = 13.888889f;

// Between the internal English units themselves.
constexpr float kTsfPerPsf = 0.0005f;  // one ton (2000 lb) per square foot
constexpr float kTonsPerPound = 0.0005f;
constexpr float kPsfPerTsf = 2000.0f;
constexpr float kPsfPerPsi = 144.0f;          // square inches per square foot
constexpr float kFeetPerInch = 0.083333336f;  // 1 / 12
constexpr float kCubicFeetPerCubicYard = 27.0f;
constexpr float kTsfPerPsi = 0.072f;  // moduli given in psi, used in tsf

// Circle factors of the load-transfer and rock methods (pi to four places;
// the capacity analysis uses the run's own pi of 3.142).
constexpr float kPerimeterPerDiameter = 3.1416f;
constexpr float kCircleAreaPerDiameterSquared = 0.7854f;
// The run's own pi, which the capacity analysis takes for its circles.
constexpr float kCapacityPi = 3.142f;

// One atmosphere: 2115.7 psf in the friction angle from the blow count and the
// weak-rock socket method, 2116.8 psf in the FHWA clay criteria (alpha and its
// echo). Both stand because each method states its own; the last digits of
// the reports follow them.
constexpr float kPsfPerAtmosphere = 2115.7f;
constexpr float kAtmospheresPerPsf = 0.0004726568f;               // 1 / 2115.7
constexpr float kAtmospheresPerPsfClayCriteria = 0.00047241116f;  // 1 / 2116.8

// Angles. The capacity analysis turns degrees into radians with 0.017455053
// and back with 57.29; the weak-rock socket method uses 0.017453333. Each
// stays with its method, as the reports' last digits depend on it.
constexpr float kRadiansPerDegree = 0.017455053f;
constexpr float kDegreesPerRadian = 57.29f;
constexpr float kRadiansPerDegreeSocket = 0.017453333f;

// SI factors other than the stored conversions above. The exact metre per
// foot and metre per inch serve comparisons and listings stated in exact
// units; kMetresPerFoot (0.3048037) is the stored print factor. Both forms
// stand where the reports' last digits depend on them.
constexpr float kMetresPerFootExact = 0.3048f;
constexpr float kMetresPerInch = 0.0254f;
// Inches per metre: 39.37 in the design-chart lengths and the defined
// settlements, 39.37008 (1 / 0.0254) in the concrete slump of a weak-rock socket.
constexpr float kInchesPerMetre = 39.37f;
constexpr float kInchesPerMetreExact = 39.37008f;
constexpr float kPoundsPerKilonewton = 224.82014f;
// Printed SI values of the load-transfer listings and the design charts:
// metres per inch as 1 / 39.37 and kilonewtons per pound as 8.896 / 2000.
constexpr float kMetresPerInchPrinted = 0.025400052f;
constexpr float kKilonewtonsPerPound = 0.0044480003f;
// The load-transfer listings print the rows of the load distribution with
// 0.0044479999 kN/lb and 6.8947601 kPa/psi, its plot data with 0.0044483985
// kN/lb, and the curves with 6.895 kPa/psi: three forms of the same factors,
// each of which the last digits of its listing depend on.
constexpr float kKilopascalsPerPsi = 6.895f;
constexpr float kKilopascalsPerPsiRows = 6.8947601f;
constexpr float kKilonewtonsPerPoundRows = 0.0044479999f;
constexpr float kKilonewtonsPerPoundPlot = 0.0044483985f;
constexpr float kPsiPerKilopascal = 0.14505367f;
constexpr float kTsfPerKilopascal = 0.0104425f;  // moduli given in kPa, used in tsf
constexpr float kKilopascalsPerTsf = 95.764328f;
constexpr float kKnPerCubicMetrePerTonPerCubicYard = 11.635232f;
constexpr float kSquareMetresPerSquareFoot = 0.0929053f;
// Square feet per square metre: 10.76391 in the unit base resistance of the
// plot rows, 10.763649 in the case set-up's SI areas; each keeps the digits
// of its output.
constexpr float kSquareFeetPerSquareMetre = 10.76391f;
constexpr float kSquareFeetPerSquareMetreCaseSetUp = 10.763649f;
// Tons to kilonewtons in the rock methods' printed curves (8.896, where the
// capacity table prints with kKilonewtonsPerTon, 8.896797).
constexpr float kRockCurveKilonewtonsPerTon = 8.896f;

// Millimetres per foot: the settlement of the weak-rock socket base enters
// its base formula in millimetres.
constexpr float kMillimetresPerFoot = 304.8f;

// Weight of a drilled shaft in uplift: concrete of 150 pcf weighs 2.025 tons
// per cubic yard; below the water table the shaft loses the water it displaces,
// 62.4 pcf x 0.7854 D^2 / 2000 = 0.02450448 D^2 tons per foot of length (D in ft).
constexpr float kConcreteTonsPerCubicYard = 2.025f;
constexpr float kBuoyancyTonsPerFootPerSquareFoot = 0.02450448f;

// A code held in a real, truncated toward zero as a whole number. Values that
// no 32-bit integer holds (or not-a-number) give 0, which matches no code.
inline int32_t TruncatedCode(float value) {
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0;
  return static_cast<int32_t>(value);
}

// The curve model of a layer in the load-transfer analysis: its soil type
// code, or for a user-defined layer (type 12) the sand model (1) when its model
// code is 1 and the clay model (2) for any other code, as its echo says.
inline int32_t LoadTransferTypeCode(float soilType, int32_t userModel) {
  if (soilType == 12.0f) return userModel == 1 ? 1 : 2;
  return TruncatedCode(soilType);
}

}  // namespace tarvik

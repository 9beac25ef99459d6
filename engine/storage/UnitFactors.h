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

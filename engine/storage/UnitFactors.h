// The stored single-precision factors between the internal English units and
// SI units, and the reading of a code held in a real.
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

// A code held in a real, truncated toward zero as a whole number. Values that
// no 32-bit integer holds (or not-a-number) give 0, which matches no code.
inline int32_t TruncatedCode(float value) {
  if (!(value > -2147483648.0f && value < 2147483648.0f)) return 0;
  return static_cast<int32_t>(value);
}

}  // namespace tarvik

// The load-settlement curve of a shaft tipped in rock, as the rock methods
// hand it to the case hand-over: 15 points of head load and movement and of
// tip load and movement, stored in the trend columns of ResultCurves.
#pragma once

#include <array>

#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

// Loads in tons and movements in feet while a method computes; in the units
// of the printed curve (tons and inches, or kN and metres) once converted.
struct RockCurve {
  std::array<float, kCurvePoints> topLoad{};
  std::array<float, kCurvePoints> topMovement{};
  std::array<float, kCurvePoints> tipLoad{};
  std::array<float, kCurvePoints> tipMovement{};
};

// Converts a curve in tons and feet to the printed units: movements x 12
// (inches) in English runs; movements x 0.3048037 (metres) and loads x 8.896
// (kN) in SI runs. Only points whose top movement is greater than 0 are
// converted; the others keep their values. Reads nothing from E.
void ConvertRockCurveForPrint(RockCurve& curve, bool si);

// Stores the curve in the trend columns of ResultCurves, its 15 points
// (writes E.Curves). A curve with a value that is not finite (extreme inputs
// overflow the closed forms) is not stored: a note goes to the report and the
// runtime file and the trend columns hold zeros, so no NaN is ever printed.
void StoreTrendCurve(const RockCurve& curve);

// Writes ProfileLayerDepth(I) := XBOT(I) for I = 1 .. tipLayer - 1 (E.TipProfile).
void SetProfileDepthsToLayerBottoms(int tipLayer);

// Writes the heading "LOAD SETTLEMENT RELATIONSHIP" to the report (channel 6).
void WriteLoadSettlementHeading();

}  // namespace tarvik

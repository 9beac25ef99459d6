// Placeholder load-settlement curves of a tip in rock until the rock methods
// are in: the trend curve is all zero.
#include "rock/RockMethods.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {
void ZeroTrendCurve() {
  for (int point = 1; point <= kCurvePoints; ++point)
    for (int tip = 0; tip <= 1; ++tip)
      for (int movement = 0; movement <= 1; ++movement) E.Curves.At(point, ResultCurves::Column(tip, 1, movement)) = 0.0f;
}
}  // namespace

void StrongRockLoadSettlement() { ZeroTrendCurve(); }
void WeakRockLoadSettlement() { ZeroTrendCurve(); }
void DecomposedRockLoadSettlement() { ZeroTrendCurve(); }

}  // namespace tarvik

/*
 * Builds the ten-point normalized side and tip curves. A family and a bound line pick one set of
 * movement fractions and one row of load ratios, and ScaledCurve multiplies the fractions by a
 * diameter and the ratios by a maximum load, with the origin as point 1. Side families come from
 * layer type codes through SideFamilyFor. Tip curves scale by the larger of the base and shaft
 * diameters. A bound line outside 1..3 throws before any table row is read.
 */
#include "loadtransfer/CurveFamilies.h"

#include <stdexcept>
#include <string>

namespace tarvik {

namespace {

// Movement fractions of the diameter at points 2 to 10 (point 1 is 0).
constexpr float kSideFractionsA[9] = {0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.02f};
// Same as family A up to 0.016; only the last point differs (0.1 against 0.02).
constexpr float kSideFractionsB[9] = {0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.1f};
// Shared by C and D; it departs from B's set at the fifth value (0.008 against 0.006).
constexpr float kSideFractionsCD[9] = {0.001f, 0.002f, 0.003f, 0.005f, 0.008f, 0.012f, 0.016f, 0.022f, 0.1f};
constexpr float kTipFractions[9] = {0.005f, 0.01f, 0.015f, 0.025f, 0.03f, 0.04f, 0.05f, 0.07f, 0.1f};

// Load ratios at points 2 to 10, by bound line (trend, upper, lower).
constexpr float kSideRatiosA[3][9] = {{0.51f, 0.72f, 0.90f, 0.925f, 0.945f, 0.955f, 0.925f, 0.90f, 0.835f},
                                      {0.74f, 0.92f, 0.97f, 1.01f, 1.02f, 1.02f, 1.0f, 0.96f, 0.92f},
                                      {0.29f, 0.52f, 0.70f, 0.84f, 0.87f, 0.89f, 0.85f, 0.80f, 0.75f}};
constexpr float kSideRatiosB[3][9] = {{0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f},
                                      {0.45f, 0.76f, 0.90f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                                      {0.22f, 0.40f, 0.54f, 0.74f, 0.82f, 0.90f, 0.93f, 0.92f, 0.90f}};
constexpr float kSideRatiosC[3][9] = {{0.15f, 0.25f, 0.34f, 0.52f, 0.67f, 0.81f, 0.88f, 0.97f, 0.999f},
                                      {0.32f, 0.43f, 0.52f, 0.67f, 0.80f, 0.90f, 0.95f, 1.0f, 1.0f},
                                      {0.06f, 0.15f, 0.22f, 0.33f, 0.49f, 0.65f, 0.75f, 0.88f, 1.0f}};
constexpr float kSideRatiosD[3][9] = {{0.23f, 0.36f, 0.44f, 0.58f, 0.70f, 0.82f, 0.90f, 0.999f, 0.999f},
                                      {0.30f, 0.45f, 0.55f, 0.74f, 0.86f, 0.92f, 0.97f, 1.0f, 1.0f},
                                      {0.15f, 0.29f, 0.36f, 0.46f, 0.57f, 0.70f, 0.82f, 0.96f, 0.99f}};
// In the trend row the load passes the reference load at point 8 and ends at 1.46 times it.
constexpr float kTipRatiosGranular[3][9] = {{0.175f, 0.345f, 0.485f, 0.64f, 0.73f, 0.88f, 1.015f, 1.195f, 1.46f},
                                            {0.25f, 0.48f, 0.67f, 0.76f, 0.84f, 0.96f, 1.08f, 1.28f, 1.61f},
                                            {0.10f, 0.21f, 0.30f, 0.52f, 0.62f, 0.80f, 0.95f, 1.11f, 1.32f}};
constexpr float kTipRatiosCohesive[3][9] = {{0.395f, 0.56f, 0.70f, 0.865f, 0.90f, 0.95f, 0.97f, 0.98f, 0.991f},
                                            {0.59f, 0.75f, 0.86f, 0.96f, 0.98f, 0.995f, 0.995f, 0.994f, 0.992f},
                                            {0.20f, 0.37f, 0.54f, 0.77f, 0.82f, 0.90f, 0.94f, 0.97f, 0.99f}};

int BoundLineRow(int32_t boundLine) {
  if (boundLine < 1 || boundLine > 3)
    throw std::logic_error("bound line " + std::to_string(boundLine) + " is not 1, 2 or 3");
  return boundLine - 1;
}

// Example: family A fractions with a 36 in diameter give point 10 at 36 × 0.02 = 0.72 in. A trend
// ratio of 0.835 with a 10 psi maximum gives 8.35 psi.
CurvePoints ScaledCurve(const float (&fractions)[9], const float (&ratios)[9], float diameter, float maximum) {
  CurvePoints curve{};
  curve.movement[0] = 0.0f;
  curve.load[0] = 0.0f;
  // Array index i holds point i + 1, so it reads fractions[i - 1] and ratios[i - 1].
  for (int i = 1; i < 10; ++i) {
    curve.movement[i] = diameter * fractions[i - 1];
    curve.load[i] = maximum * ratios[i - 1];
  }
  return curve;
}

}  // namespace

// Every code other than 1, 7 and 8 falls to A, including negative or unlisted codes.
SideFamily SideFamilyFor(int32_t typeCode) {
  switch (typeCode) {
    case 1:
      return SideFamily::B;
    case 7:
      return SideFamily::C;
    case 8:
      return SideFamily::D;
    default:
      return SideFamily::A;
  }
}

CurvePoints SideCurvePoints(SideFamily family, float fmaxPsi, float dsInches, int32_t boundLine) {
  // The row is resolved before the switch, so a bad bound line throws whatever the family.
  const int row = BoundLineRow(boundLine);
  switch (family) {
    case SideFamily::A:
      return ScaledCurve(kSideFractionsA, kSideRatiosA[row], dsInches, fmaxPsi);
    case SideFamily::B:
      return ScaledCurve(kSideFractionsB, kSideRatiosB[row], dsInches, fmaxPsi);
    case SideFamily::C:
      return ScaledCurve(kSideFractionsCD, kSideRatiosC[row], dsInches, fmaxPsi);
    case SideFamily::D:
      return ScaledCurve(kSideFractionsCD, kSideRatiosD[row], dsInches, fmaxPsi);
  }
  // Reached only for a family value outside the four enumerators.
  throw std::logic_error("unknown side-curve family");
}

CurvePoints TipCurvePoints(TipFamily family, float qbPounds, float dsInches, float dbInches, int32_t boundLine) {
  const int row = BoundLineRow(boundLine);
  // Example: db 48 in and ds 36 in give dt 48, so point 10 sits at 48 × 0.1 = 4.8 in.
  const float dt = dbInches > dsInches ? dbInches : dsInches;
  // Any family other than Granular takes the cohesive ratios.
  const float(&ratios)[9] = family == TipFamily::Granular ? kTipRatiosGranular[row] : kTipRatiosCohesive[row];
  return ScaledCurve(kTipFractions, ratios, dt, qbPounds);
}

}  // namespace tarvik

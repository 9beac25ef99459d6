/*
 * Solves a shaft's load-transfer march: the tip movements to assume, readings of the tip curve and
 * the side t-z curves, the axial stiffness at a depth, and the walk from the tip to the head.
 * PlanSegments fixes each segment's middle depth, curve bracket and stiffness once, BracketAt
 * checking the curves' point counts so later readings skip the check. SolveSegment iterates one
 * segment from its bottom load and movement; MarchToHead chains the segments and keeps every row,
 * while MarchAllToHead walks many tip movements together and keeps only the head. Curve and
 * stiffness indices are 1-based; plans and rows are 0-based, with element s - 1 for segment s.
 */
#include "loadtransfer/TzMarch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tarvik {

namespace {

// The first twelve assumed tip movements (inches), the same for any diameter; AssumedTipMovements
// adds three that follow Ds.
constexpr float kFixedTipMovements[12] = {0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f,
                                          0.025f,   0.05f,    0.075f,  0.1f,   0.25f,   0.5f};

// The straight line through (x0, y0) and (x1, y1) at x.
float Line(float x0, float y0, float x1, float y1, float x) { return y0 + (x - x0) * (y1 - y0) / (x1 - x0); }

}  // namespace

// Movements 13 to 15 are 1%, 2.5% and 5% of Ds, each lifted when too small. Ds = 24: 0.24 is under
// 0.5, so 0.625; 0.6 is under 0.625, so 0.78125; 1.2 stands.
std::array<float, kAssumedTipMovements> AssumedTipMovements(float dsInches) {
  std::array<float, kAssumedTipMovements> w{};
  for (int m = 0; m < 12; ++m) w[static_cast<std::size_t>(m)] = kFixedTipMovements[m];
  float w13 = 0.01f * dsInches;
  if (w13 < 0.5f) w13 = 0.625f;
  float w14 = 0.025f * dsInches;
  if (w14 < w13) w14 = 1.25f * w13;
  float w15 = 0.05f * dsInches;
  if (w15 < w14) w15 = 1.25f * w14;
  w[12] = w13;
  w[13] = w14;
  w[14] = w15;
  return w;
}

// Linear on the first segment whose end movement is at or above the movement, so a movement below
// point 1's extends the first segment. With fewer than two points the loop is skipped and the
// proportional rule applies.
float TipLoadAt(const TipCurve& tip, float movementInches) {
  const int points = tip.PointCount;
  for (int j = 2; j <= points; ++j) {
    if (movementInches <= tip.Movement(j))
      return Line(tip.Movement(j - 1), tip.Load(j - 1), tip.Movement(j), tip.Load(j), movementInches);
  }
  // Beyond the last point the tip load grows in proportion to the movement.
  return tip.Load(points) * movementInches / tip.Movement(points);
}

namespace {

// The movement and load columns of side curve k (contiguous in the table).
struct CurveColumns {
  const float* movement;
  const float* load;
  int points;
};

// Throws logic_error for a count outside 2 .. kTzCurvePoints. The two pointers rely on a curve's
// points being contiguous in each column.
CurveColumns ColumnsOf(const TzCurveTable& curves, int k) {
  const int points = curves.PointCount(k);
  if (points < 2 || points > kTzCurvePoints)
    throw std::logic_error("side curve " + std::to_string(k) + " has " + std::to_string(points) + " points");
  return {&curves.Movement(1, k), &curves.Load(1, k), points};
}

// Where a movement lies on a curve's movements: beyond the last point, on
// point i, or on the segment that ends at point i (0-based; the first segment
// for a negative movement).
struct CurvePlace {
  enum class Kind { Beyond, OnPoint, OnSegment } kind;
  int i;
};

// Equality is tested before less-than, so a movement on a point reads that point's load exactly.
// Movements {0, 0.1, 0.2}: w = 0.05 gives OnSegment 1, w = -0.1 gives index 0 raised to 1 (first
// segment extended), w = 0.2 gives Beyond.
CurvePlace PlaceOn(const float* movement, int points, float w) {
  if (w >= movement[points - 1]) return {CurvePlace::Kind::Beyond, points - 1};
  for (int i = 0; i < points; ++i) {
    if (w == movement[i]) return {CurvePlace::Kind::OnPoint, i};
    if (w < movement[i]) return {CurvePlace::Kind::OnSegment, i > 0 ? i : 1};
  }
  return {CurvePlace::Kind::Beyond, points - 1};  // not a number: nothing lies beyond it
}

// Beyond and OnPoint both read the stored load at i, so past the last point the load stays flat.
float LoadAt(const CurveColumns& c, const CurvePlace& p, float w) {
  if (p.kind != CurvePlace::Kind::OnSegment) return c.load[p.i];
  const int j = p.i;
  return Line(c.movement[j - 1], c.load[j - 1], c.movement[j], c.load[j], w);
}

// Equal counts and equal movements let one CurvePlace serve both curves; a NaN movement compares
// unequal and makes them differ.
bool SameMovements(const TzCurveTable& curves, int a, int b) {
  const CurveColumns ca = ColumnsOf(curves, a);
  const CurveColumns cb = ColumnsOf(curves, b);
  if (ca.points != cb.points) return false;
  for (int i = 0; i < ca.points; ++i)
    if (!(ca.movement[i] == cb.movement[i])) return false;
  return true;
}

}  // namespace

float SideCurveAt(const TzCurveTable& curves, int k, float movementInches) {
  const CurveColumns c = ColumnsOf(curves, k);
  return LoadAt(c, PlaceOn(c.movement, c.points, movementInches), movementInches);
}

namespace {

// Assumes curve depths ascend. AboveFirst carries the depth and curve 1's depth as rise and span;
// Single is a depth on a curve or at or below the last; Between carries the rise from the lower
// curve and the span to the next. Curves at 12 and 36 with depth 18 give Between 1 and 2, rise 6,
// span 24. The j == count test keeps the loop from reading curve count + 1.
CurveBracket WalkToBracket(const TzCurveTable& curves, float depthInches) {
  const int count = curves.CurveCount;
  const float first = curves.CurveDepth(1);
  if (depthInches < first) return {CurveBracket::Kind::AboveFirst, 1, 1, depthInches, first, true};
  for (int j = 1; j <= count; ++j) {
    const float cd = curves.CurveDepth(j);
    if (depthInches == cd || j == count) return {CurveBracket::Kind::Single, j, j, 0.0f, 0.0f, true};
    const float next = curves.CurveDepth(j + 1);
    if (depthInches < next)
      return {CurveBracket::Kind::Between, j, j + 1, depthInches - cd, next - cd, SameMovements(curves, j, j + 1)};
  }
  return {CurveBracket::Kind::Single, count, count, 0.0f, 0.0f, true};
}

// Columns of a curve whose point count BracketAt has checked.
CurveColumns CheckedColumnsOf(const TzCurveTable& curves, int k) {
  // Indexes the flat storage directly at (k - 1) x kTzCurvePoints, the layout ColumnsOf reaches
  // through Movement(1, k).
  const std::size_t at = static_cast<std::size_t>(k - 1) * kTzCurvePoints;
  return {curves.Movement.v + at, curves.Load.v + at, curves.PointCount.v[k - 1]};
}

}  // namespace

CurveBracket BracketAt(const TzCurveTable& curves, float depthInches) {
  const CurveBracket b = WalkToBracket(curves, depthInches);
  // The curves' point counts are checked once here, not at every reading.
  ColumnsOf(curves, b.lower);
  ColumnsOf(curves, b.upper);
  return b;
}

// AboveFirst scales curve 1 from zero at the surface: at half of curve 1's depth, half its
// transfer. Between reads both curves at one movement and interpolates by depth.
float UnitTransferAt(const TzCurveTable& curves, const CurveBracket& bracket, float movementInches) {
  const CurveColumns lowerCurve = CheckedColumnsOf(curves, bracket.lower);
  const CurvePlace place = PlaceOn(lowerCurve.movement, lowerCurve.points, movementInches);
  const float lower = LoadAt(lowerCurve, place, movementInches);
  switch (bracket.kind) {
    case CurveBracket::Kind::AboveFirst:
      return lower * bracket.depthRise / bracket.span;
    case CurveBracket::Kind::Single:
      return lower;
    case CurveBracket::Kind::Between: {
      // Curves of one family on one diameter share their movements, and so
      // the place of the movement on them.
      const CurveColumns upperCurve = CheckedColumnsOf(curves, bracket.upper);
      const CurvePlace upperPlace =
          bracket.sameMovements ? place : PlaceOn(upperCurve.movement, upperCurve.points, movementInches);
      const float upper = LoadAt(upperCurve, upperPlace, movementInches);
      return lower + bracket.depthRise * (upper - lower) / bracket.span;
    }
  }
  // Reached only for a kind outside the three listed.
  return lower;
}

// Takes the first point from 2 on whose depth is at or below the given depth; a depth beyond the
// last point extends the last stretch. Depths 0, 360, 480 and depth 400 interpolate between points
// 2 and 3.
float StiffnessAt(const AxialStiffnessTable& table, float depthInches) {
  int j = kStiffnessPoints;
  for (int i = 2; i <= kStiffnessPoints; ++i) {
    if (depthInches <= table.Depth(i)) {
      j = i;
      break;
    }
  }
  // A stretch of no length (no excluded bottom) takes its end value.
  if (table.Depth(j) == table.Depth(j - 1)) return table.Stiffness(j);
  return Line(table.Depth(j - 1), table.Stiffness(j - 1), table.Depth(j), table.Stiffness(j), depthInches);
}

void PlanSegments(const TzCurveTable& curves, const AxialStiffnessTable& stiffness, float tipDepth, int segments,
                  float ignoredTopInches, std::span<SegmentPlan> plan) {
  // Throws logic_error when the count is below 1 or larger than the plan store.
  if (segments < 1 || static_cast<std::size_t>(segments) > plan.size())
    throw std::logic_error("segment count " + std::to_string(segments) + " outside the segment store");
  // Equal heights numbered from the tip up: tip 480 in and 10 segments give h = 48 and middles
  // 456, 408, ..., 24. A segment whose middle lies above ignoredTopInches carries no transfer.
  const float h = tipDepth / static_cast<float>(segments);
  float mid = tipDepth - h / 2.0f;
  for (int s = 1; s <= segments; ++s) {
    SegmentPlan& p = plan[static_cast<std::size_t>(s - 1)];
    p.midDepth = mid;
    p.bracket = BracketAt(curves, mid);
    p.stiffness = StiffnessAt(stiffness, mid);
    p.carriesTransfer = !(mid < ignoredTopInches);
    mid = mid - h;
  }
}

SegmentSolution SolveSegment(const TzCurveTable& curves, const SegmentPlan& segment, const ShaftPlan& shaft,
                             float bottomLoad, float bottomMovement) {
  const float h = shaft.segmentHeight;
  const float ea = segment.stiffness;
  const float pb = bottomLoad;
  const float sb = bottomMovement;
  SegmentSolution r{};
  float w = sb;  // the movement of the segment's bottom is the first estimate
  float t = 0.0f;
  float dP = 0.0f;
  float wNew = w;
  // Fixed-point iteration on the middle's movement: each pass reads the transfer at the estimate
  // and recomputes the movement from it. It stops within the tolerance or at kMaxSegmentEstimates,
  // leaving converged false in the second case.
  for (int estimate = 1;; ++estimate) {
    t = segment.carriesTransfer ? UnitTransferAt(curves, segment.bracket, w) : 0.0f;
    dP = t * h * shaft.perimeter;
    // Bottom movement plus the shortening of the lower half of the segment
    // under the mean load of that half.
    wNew = sb + ((pb + dP / 2.0f) + pb) / 2.0f * (h / 2.0f) / ea;
    r.estimates = estimate;
    r.converged = std::fabs(wNew - w) <= shaft.tolerance;
    if (r.converged || estimate >= kMaxSegmentEstimates) break;
    w = wNew;
  }
  // The transfer is the one read at the last estimate. The whole segment shortens under its middle
  // load (half the increment) to give the top movement, and the top load adds the full increment.
  r.transfer = t;
  r.increment = dP;
  r.midLoad = pb + dP / 2.0f;
  r.shortening = r.midLoad * h / ea;
  r.midMovement = wNew;
  r.topLoad = pb + dP;
  r.topMovement = sb + r.shortening;
  return r;
}

// Throws when the count exceeds either store. The returned solution is the top segment's, so its
// top load and movement are the head's.
SegmentSolution MarchToHead(const TzCurveTable& curves, const ShaftPlan& shaft, std::span<const SegmentPlan> plan,
                            float tipLoad, float tipMovement, std::span<SegmentSolution> rows) {
  const int n = shaft.segmentCount;
  if (n < 1 || static_cast<std::size_t>(n) > plan.size() || static_cast<std::size_t>(n) > rows.size())
    throw std::logic_error("segment count " + std::to_string(n) + " outside the segment store");
  float load = tipLoad;
  float movement = tipMovement;
  SegmentSolution top{};
  for (int s = 1; s <= n; ++s) {
    const auto i = static_cast<std::size_t>(s - 1);
    top = SolveSegment(curves, plan[i], shaft, load, movement);
    rows[i] = top;
    load = top.topLoad;
    movement = top.topMovement;
  }
  return top;
}

// Solves segment by segment across all movements. Each heads[m] equals what MarchToHead returns
// for that tip load and movement, since the same SolveSegment calls are made in the same order per
// movement.
void MarchAllToHead(const TzCurveTable& curves, const ShaftPlan& shaft, std::span<const SegmentPlan> plan,
                    std::span<const float> tipLoads, std::span<const float> tipMovements,
                    std::span<SegmentSolution> heads) {
  const int n = shaft.segmentCount;
  const std::size_t count = heads.size();
  if (n < 1 || static_cast<std::size_t>(n) > plan.size() || tipLoads.size() != count || tipMovements.size() != count ||
      count > kAssumedTipMovements)
    throw std::logic_error("march of " + std::to_string(count) + " tip movements over " + std::to_string(n) +
                           " segments outside the stores");
  // Below the top segment a walk carries only the load and movement at the
  // top of its last segment; the top segment's whole solution is kept.
  std::array<float, kAssumedTipMovements> load{};
  std::array<float, kAssumedTipMovements> movement{};
  for (std::size_t m = 0; m < count; ++m) {
    load[m] = tipLoads[m];
    movement[m] = tipMovements[m];
  }
  for (int s = 1; s < n; ++s) {
    const SegmentPlan& segment = plan[static_cast<std::size_t>(s - 1)];
    for (std::size_t m = 0; m < count; ++m) {
      const SegmentSolution below = SolveSegment(curves, segment, shaft, load[m], movement[m]);
      load[m] = below.topLoad;
      movement[m] = below.topMovement;
    }
  }
  const SegmentPlan& top = plan[static_cast<std::size_t>(n - 1)];
  for (std::size_t m = 0; m < count; ++m) heads[m] = SolveSegment(curves, top, shaft, load[m], movement[m]);
}

// Tip movement at top movement v on a computed curve; 0 for an empty curve or v below the first
// point. Top {0.1, 0.2, 0.4} and tip {0.01, 0.03, 0.05} at v = 0.3: j = 3, giving 0.03 + 0.1 x
// 0.02 / 0.2 = 0.04.
float InterpolateLoadSettlement(std::span<const float> topMovements, std::span<const float> tipMovements, float v) {
  const std::size_t c = topMovements.size() < tipMovements.size() ? topMovements.size() : tipMovements.size();
  if (c == 0 || v < topMovements[0]) return 0.0f;
  const auto tm = [&](std::size_t j) { return topMovements[j - 1]; };
  const auto tw = [&](std::size_t j) { return tipMovements[j - 1]; };
  // At v = 0.5 in that example the last segment gives 0.05 + 0.1 x 0.02 / 0.2 = 0.06; a flat or
  // single-point end returns the last tip movement.
  if (v > tm(c)) {
    // Beyond the computed curve its last segment is extended.
    if (c < 2 || tm(c) == tm(c - 1)) return tw(c);
    return tw(c) + (v - tm(c)) * (tw(c) - tw(c - 1)) / (tm(c) - tm(c - 1));
  }
  std::size_t j = 2;
  while (j <= c && !(tm(j) >= v)) ++j;
  if (j > c) return tw(c);  // a single point, or not a number
  if (v == tm(c)) return tw(j);
  if (v == tm(j)) {
    // On a repeated top movement equal to v the mean of the two tip movements is taken.
    if (j < c && tm(j + 1) == tm(j)) return (tw(j) + tw(j + 1)) / 2.0f;
    return tw(j);
  }
  return Line(tm(j - 1), tw(j - 1), tm(j), tw(j), v);
}

// False when the tip load or any of the head's loads and movements is NaN or infinite.
bool MarchFinite(float tipLoad, const SegmentSolution& head) {
  return std::isfinite(tipLoad) && std::isfinite(head.topLoad) && std::isfinite(head.topMovement) &&
         std::isfinite(head.midLoad) && std::isfinite(head.midMovement);
}

}  // namespace tarvik

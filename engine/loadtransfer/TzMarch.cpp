#include "loadtransfer/TzMarch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tarvik {

namespace {

constexpr float kFixedTipMovements[12] = {0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f,
                                          0.025f,   0.05f,    0.075f,  0.1f,   0.25f,   0.5f};

// The straight line through (x0, y0) and (x1, y1) at x.
float Line(float x0, float y0, float x1, float y1, float x) { return y0 + (x - x0) * (y1 - y0) / (x1 - x0); }

}  // namespace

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

float TipLoadAt(const TipCurve& tip, float movementInches) {
  const int points = tip.PointCount;
  for (int j = 2; j <= points; ++j) {
    if (movementInches <= tip.Movement(j))
      return Line(tip.Movement(j - 1), tip.Load(j - 1), tip.Movement(j), tip.Load(j), movementInches);
  }
  // Beyond the last point the tip load grows in proportion to the movement.
  return tip.Load(points) * movementInches / tip.Movement(points);
}

float SideCurveAt(const TzCurveTable& curves, int k, float movementInches) {
  const int points = curves.PointCount(k);
  if (movementInches >= curves.Movement(points, k)) return curves.Load(points, k);
  for (int i = 1; i <= points; ++i) {
    const float m = curves.Movement(i, k);
    if (movementInches == m) return curves.Load(i, k);
    if (movementInches < m) {
      // A negative movement extends the first segment.
      const int j = i > 1 ? i : 2;
      return Line(curves.Movement(j - 1, k), curves.Load(j - 1, k), curves.Movement(j, k), curves.Load(j, k),
                  movementInches);
    }
  }
  return curves.Load(points, k);  // not a number: nothing lies beyond it
}

CurveBracket BracketAt(const TzCurveTable& curves, float depthInches) {
  const int count = curves.CurveCount;
  const float first = curves.CurveDepth(1);
  if (depthInches < first) return {CurveBracket::Kind::AboveFirst, 1, 1, depthInches, first};
  for (int j = 1; j <= count; ++j) {
    const float cd = curves.CurveDepth(j);
    if (depthInches == cd || j == count) return {CurveBracket::Kind::Single, j, j, 0.0f, 0.0f};
    const float next = curves.CurveDepth(j + 1);
    if (depthInches < next) return {CurveBracket::Kind::Between, j, j + 1, depthInches - cd, next - cd};
  }
  return {CurveBracket::Kind::Single, count, count, 0.0f, 0.0f};
}

float UnitTransferAt(const TzCurveTable& curves, const CurveBracket& bracket, float movementInches) {
  const float lower = SideCurveAt(curves, bracket.lower, movementInches);
  switch (bracket.kind) {
    case CurveBracket::Kind::AboveFirst:
      return lower * bracket.depthRise / bracket.span;
    case CurveBracket::Kind::Single:
      return lower;
    case CurveBracket::Kind::Between: {
      const float upper = SideCurveAt(curves, bracket.upper, movementInches);
      return lower + bracket.depthRise * (upper - lower) / bracket.span;
    }
  }
  return lower;
}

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
  if (segments < 1 || static_cast<std::size_t>(segments) > plan.size())
    throw std::logic_error("segment count " + std::to_string(segments) + " outside the segment store");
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
  for (int estimate = 1;; ++estimate) {
    t = segment.carriesTransfer ? UnitTransferAt(curves, segment.bracket, w) : 0.0f;
    dP = t * h * shaft.perimeter;
    // Bottom movement plus the shortening of the lower half of the segment
    // under the mean load of that half.
    wNew = sb + ((pb + dP / 2.0f) + pb) / 2.0f * (h / 2.0f) / ea;
    r.estimates = estimate;
    if (std::fabs(wNew - w) <= shaft.tolerance || estimate >= kMaxSegmentEstimates) break;
    w = wNew;
  }
  r.transfer = t;
  r.increment = dP;
  r.midLoad = pb + dP / 2.0f;
  r.shortening = r.midLoad * h / ea;
  r.midMovement = wNew;
  r.topLoad = pb + dP;
  r.topMovement = sb + r.shortening;
  return r;
}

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

float InterpolateLoadSettlement(std::span<const float> topMovements, std::span<const float> tipMovements, float v) {
  const std::size_t c = topMovements.size() < tipMovements.size() ? topMovements.size() : tipMovements.size();
  if (c == 0 || v < topMovements[0]) return 0.0f;
  const auto tm = [&](std::size_t j) { return topMovements[j - 1]; };
  const auto tw = [&](std::size_t j) { return tipMovements[j - 1]; };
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
    if (j < c && tm(j + 1) == tm(j)) return (tw(j) + tw(j + 1)) / 2.0f;
    return tw(j);
  }
  return Line(tm(j - 1), tw(j - 1), tm(j), tw(j), v);
}

}  // namespace tarvik

namespace tarvik {

bool MarchFinite(float tipLoad, const SegmentSolution& head) {
  return std::isfinite(tipLoad) && std::isfinite(head.topLoad) && std::isfinite(head.topMovement) &&
         std::isfinite(head.midLoad) && std::isfinite(head.midMovement);
}

}  // namespace tarvik

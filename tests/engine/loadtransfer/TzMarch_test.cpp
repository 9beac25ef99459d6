// The t-z march: assumed tip movements, curve reading, the choice of curves by
// depth, the axial stiffness, the segment solution against its fixed point,
// and the reading of a computed load-settlement curve.
#include "loadtransfer/TzMarch.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "support/UniformShaft.h"

namespace tarvik {
namespace {

TEST(TzMarch, AssumedTipMovementsGrowWithTheDiameter) {
  const struct {
    float ds;
    float w13, w14, w15;
  } cases[] = {
      {24.0f, 0.625f, 0.78125f, 1.2f},       // 0.24 < 0.5 gives 0.625; 0.6 < 0.625 gives 1.25 x 0.625
      {60.0f, 0.6f, 1.5f, 3.0f},             // 0.01, 0.025, 0.05 Ds
      {50.0f, 0.5f, 1.25f, 2.5f},            // the 13th equals the 12th
      {8.0f, 0.625f, 0.78125f, 0.9765625f},  // every one from the one before
  };
  for (const auto& c : cases) {
    const auto w = AssumedTipMovements(c.ds);
    EXPECT_FLOAT_EQ(w[0], 0.00001f);
    EXPECT_FLOAT_EQ(w[11], 0.5f);
    EXPECT_FLOAT_EQ(w[12], c.w13) << "Ds " << c.ds;
    EXPECT_FLOAT_EQ(w[13], c.w14) << "Ds " << c.ds;
    EXPECT_FLOAT_EQ(w[14], c.w15) << "Ds " << c.ds;
  }
}

// A tip curve of 8-inch shaft without bell: it ends at 0.8 inch.
TipCurve EightInchTip() {
  TipCurve t{};
  t.PointCount = 10;
  const float fractions[] = {0.0f, 0.005f, 0.01f, 0.015f, 0.025f, 0.03f, 0.04f, 0.05f, 0.07f, 0.1f};
  for (int i = 1; i <= 10; ++i) {
    t.Movement(i) = 8.0f * fractions[i - 1];
    t.Load(i) = 1000.0f * static_cast<float>(i - 1);
  }
  return t;
}

TEST(TzMarch, TipLoadOnAndBeyondTheCurve) {
  const TipCurve t = EightInchTip();
  EXPECT_FLOAT_EQ(TipLoadAt(t, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(TipLoadAt(t, 0.04f), 1000.0f);
  EXPECT_NEAR(TipLoadAt(t, 0.06f), 1500.0f, 1e-3f);
  EXPECT_FLOAT_EQ(TipLoadAt(t, 0.8f), 9000.0f);
  // Beyond the last point the load grows in proportion to the movement.
  EXPECT_NEAR(TipLoadAt(t, 0.9765625f), 9000.0f * 0.9765625f / 0.8f, 1e-2f);
}

// Two curves: a linear one (100 psi per inch up to 1 inch) at 6 in and a
// linear one of 200 psi per inch at 18 in.
TzCurveTable LinearCurves() {
  TzCurveTable c{};
  c.CurveCount = 2;
  const float depth[] = {6.0f, 18.0f};
  const float slope[] = {100.0f, 200.0f};
  for (int k = 1; k <= 2; ++k) {
    c.CurveNumber(k) = k;
    c.PointCount(k) = 10;
    c.CurveDepth(k) = depth[k - 1];
    for (int i = 1; i <= 10; ++i) {
      const float m = 0.1f * static_cast<float>(i - 1) / 0.9f;
      c.Movement(i, k) = m;
      c.Load(i, k) = slope[k - 1] * m;
    }
  }
  return c;
}

TEST(TzMarch, SideCurveReading) {
  const TzCurveTable c = LinearCurves();
  EXPECT_NEAR(SideCurveAt(c, 1, 0.05f), 5.0f, 1e-4f);
  EXPECT_FLOAT_EQ(SideCurveAt(c, 1, c.Movement(4, 1)), c.Load(4, 1));
  EXPECT_NEAR(SideCurveAt(c, 1, 5.0f), 100.0f, 1e-3f);   // the last load beyond the last point
  EXPECT_NEAR(SideCurveAt(c, 2, -0.01f), -2.0f, 1e-4f);  // first segment extended
}

TEST(TzMarch, CurvesChosenByDepth) {
  const TzCurveTable c = LinearCurves();
  const float w = 0.05f;
  const struct {
    const char* what;
    float depth;
    float transfer;
  } cases[] = {
      {"above the first curve from zero at the surface", 3.0f, 5.0f * 3.0f / 6.0f},
      {"on a curve depth that curve alone", 6.0f, 5.0f},
      {"between the curves", 12.0f, 7.5f},
      {"on the last curve", 18.0f, 10.0f},
      {"below the last curve the last alone", 30.0f, 10.0f},
  };
  for (const auto& k : cases) EXPECT_NEAR(UnitTransferAt(c, BracketAt(c, k.depth), w), k.transfer, 1e-4f) << k.what;
}

TEST(TzMarch, StiffnessAlongTheShaft) {
  AxialStiffnessTable t{};
  t.Depth(1) = 0.0f;
  t.Depth(2) = 100.0f;
  t.Depth(3) = 120.0f;
  t.Stiffness(1) = 1.0e9f;
  t.Stiffness(2) = 1.0e9f;
  t.Stiffness(3) = 2.0e9f;
  EXPECT_FLOAT_EQ(StiffnessAt(t, 50.0f), 1.0e9f);
  EXPECT_FLOAT_EQ(StiffnessAt(t, 110.0f), 1.5e9f);
  // Without an excluded bottom the second and third points coincide.
  t.Depth(2) = 120.0f;
  t.Stiffness(3) = 1.0e9f;
  EXPECT_FLOAT_EQ(StiffnessAt(t, 119.0f), 1.0e9f);
}

// With linear curves the segment's movement solves a linear fixed point:
// w = Sb + (Pb + t(w) h p / 4) h / (2 EA) with t(w) = a w, so
// w* = (Sb + Pb h / (2 EA)) / (1 - a h^2 p / (8 EA)); the solution stops within
// the tolerance of it.
TEST(TzMarch, SegmentSolutionReachesTheFixedPoint) {
  const TzCurveTable c = LinearCurves();
  const float h = 12.0f;
  const float p = 3.1416f * 2.0f;
  const float ea = 1.0e6f;
  const ShaftPlan shaft{2, h, p, 1e-5f};
  const std::array<SegmentPlan, 2> plan = test::UniformShaftPlan(c, ea, 0.0f);
  EXPECT_FLOAT_EQ(plan[0].midDepth, 18.0f);  // on curve 2 (200 psi/in)
  EXPECT_FLOAT_EQ(plan[1].midDepth, 6.0f);   // on curve 1 (100 psi/in)

  std::array<SegmentSolution, 2> rows{};
  const float pt = 50.0f;
  const float wt = 0.01f;
  const SegmentSolution head = MarchToHead(c, shaft, plan, pt, wt, rows);

  const double slope[] = {200.0, 100.0};
  double pb = pt;
  double sb = wt;
  for (int s = 0; s < 2; ++s) {
    const double a = slope[s];
    const double w = (sb + pb * h / (2.0 * ea)) / (1.0 - a * h * h * p / (8.0 * ea));
    const double dp = a * w * h * p;
    const double pm = pb + dp / 2.0;
    EXPECT_NEAR(rows[s].midMovement, w, 2e-5) << "segment " << s + 1;
    EXPECT_NEAR(rows[s].increment, dp, 1e-4 * dp + 0.05) << "segment " << s + 1;
    EXPECT_NEAR(rows[s].midLoad, rows[s].topLoad - rows[s].increment / 2.0f, 1e-3);
    EXPECT_NEAR(rows[s].shortening, pm * h / ea, 1e-4) << "segment " << s + 1;
    EXPECT_LT(rows[s].estimates, kMaxSegmentEstimates);
    EXPECT_TRUE(rows[s].converged) << "segment " << s + 1;
    pb = rows[s].topLoad;
    sb = rows[s].topMovement;
  }
  EXPECT_FLOAT_EQ(head.topLoad, rows[1].topLoad);
  EXPECT_FLOAT_EQ(head.topMovement, rows[1].topMovement);
}

// With a linear curve (t = a w) and no load from below the substitution is
// w' = Sb + k w with k = a h^2 p / (8 EA). For k = 1 (a = 100 psi/in, h = 12 in,
// p = 1 in, EA = 1800 lb) every estimate moves by Sb and never settles: after
// the 100th estimate w = 100 Sb the solution goes on with it, w' = 101 Sb,
// t = a w, dP = t h p, Pm = dP / 2, dW = Pm h / EA, and says it did not
// converge.
TEST(TzMarch, SubstitutionStopsAfterItsHundredthEstimate) {
  const TzCurveTable c = LinearCurves();
  const std::array<SegmentPlan, 2> plan = test::UniformShaftPlan(c, 1800.0f, 0.0f);
  const float sb = 0.0002f;
  const SegmentSolution s = SolveSegment(c, plan[1], ShaftPlan{2, 12.0f, 1.0f, 1e-5f}, 0.0f, sb);
  const double w = 100.0 * sb;
  const double dp = 100.0 * w * 12.0 * 1.0;
  EXPECT_EQ(s.estimates, kMaxSegmentEstimates);
  EXPECT_FALSE(s.converged);
  EXPECT_NEAR(s.transfer, 100.0 * w, 1e-4);
  EXPECT_NEAR(s.midMovement, 101.0 * sb, 1e-7);
  EXPECT_NEAR(s.increment, dp, 1e-3);
  EXPECT_NEAR(s.midLoad, dp / 2.0, 1e-3);
  EXPECT_NEAR(s.shortening, dp / 2.0 * 12.0 / 1800.0, 1e-6);
  EXPECT_NEAR(s.topLoad, dp, 1e-3);
  EXPECT_NEAR(s.topMovement, sb + dp / 2.0 * 12.0 / 1800.0, 1e-6);
}

// Walking several tip movements side by side gives each the solution of its
// own walk.
TEST(TzMarch, SideBySideWalksMatchSingleWalks) {
  const TzCurveTable c = LinearCurves();
  const std::array<SegmentPlan, 2> plan = test::UniformShaftPlan(c, 1.0e6f, 3.0f);
  const std::array<float, 3> loads = {0.0f, 50.0f, 400.0f};
  const std::array<float, 3> movements = {0.00001f, 0.01f, 0.9f};
  // A shaft of one segment (the top one only) and of two.
  for (int segments : {1, 2}) {
    const ShaftPlan shaft{segments, 12.0f, 6.2832f, 1e-5f};
    std::array<SegmentSolution, 3> heads{};
    MarchAllToHead(c, shaft, plan, loads, movements, heads);
    for (std::size_t m = 0; m < 3; ++m) {
      std::array<SegmentSolution, 2> rows{};
      const SegmentSolution single = MarchToHead(c, shaft, plan, loads[m], movements[m], rows);
      EXPECT_EQ(heads[m].topLoad, single.topLoad) << segments << " segments, " << m;
      EXPECT_EQ(heads[m].topMovement, single.topMovement) << segments << " segments, " << m;
      EXPECT_EQ(heads[m].midLoad, single.midLoad) << segments << " segments, " << m;
      EXPECT_EQ(heads[m].midMovement, single.midMovement) << segments << " segments, " << m;
      EXPECT_EQ(heads[m].estimates, single.estimates) << segments << " segments, " << m;
      EXPECT_EQ(heads[m].converged, single.converged) << segments << " segments, " << m;
    }
  }
}

// Within the ignored top a segment carries no transfer: only the shortening
// under the load from below.
TEST(TzMarch, IgnoredTopCarriesNoTransfer) {
  const TzCurveTable c = LinearCurves();
  const std::array<SegmentPlan, 2> plan = test::UniformShaftPlan(c, 1.0e4f, 12.0f);
  EXPECT_TRUE(plan[0].carriesTransfer);
  EXPECT_FALSE(plan[1].carriesTransfer);
  const SegmentSolution s = SolveSegment(c, plan[1], ShaftPlan{2, 12.0f, 6.0f, 1e-5f}, 100.0f, 0.2f);
  EXPECT_EQ(s.increment, 0.0f);
  EXPECT_FLOAT_EQ(s.topLoad, 100.0f);
  EXPECT_FLOAT_EQ(s.topMovement, 0.2f + 100.0f * 12.0f / 1.0e4f);
  EXPECT_FLOAT_EQ(s.midMovement, 0.2f + 100.0f * 6.0f / 1.0e4f);
}

TEST(TzMarch, InterpolateLoadSettlement) {
  const std::vector<float> top = {0.1f, 0.2f, 0.2f, 0.5f};
  const std::vector<float> tip = {0.01f, 0.02f, 0.03f, 0.09f};
  const struct {
    const char* what;
    float v;
    float expected;
  } cases[] = {
      {"below the first head movement", 0.05f, 0.0f},
      {"on the first head movement", 0.1f, 0.01f},
      {"between points", 0.35f, 0.06f},
      {"on a repeated head movement: the mean", 0.2f, 0.025f},
      {"on the last head movement", 0.5f, 0.09f},
      {"beyond the last: the last segment extended", 0.6f, 0.09f + 0.1f * 0.06f / 0.3f},
  };
  for (const auto& c : cases) EXPECT_NEAR(InterpolateLoadSettlement(top, tip, c.v), c.expected, 1e-6f) << c.what;
  EXPECT_EQ(InterpolateLoadSettlement({}, {}, 1.0f), 0.0f);
}

// A shaft far softer than the soil makes the substitution of a segment run
// away: the march reports it instead of handing on infinite values.
TEST(TzMarch, RunawaySubstitutionIsReportedNotFinite) {
  const TzCurveTable c = LinearCurves();
  const std::array<SegmentPlan, 2> plan = test::UniformShaftPlan(c, 1.0f, 0.0f);
  std::array<SegmentSolution, 2> rows{};
  const SegmentSolution head = MarchToHead(c, ShaftPlan{2, 12.0f, 6.0f, 1e-5f}, plan, -1.0e30f, -0.01f, rows);
  // The substitution stops after its 100th estimate and says so.
  EXPECT_EQ(rows[0].estimates, kMaxSegmentEstimates);
  EXPECT_FALSE(rows[0].converged);
  EXPECT_FALSE(MarchFinite(-1.0e30f, head));
  EXPECT_FALSE(MarchFinite(std::numeric_limits<float>::infinity(), SegmentSolution{}));
  EXPECT_TRUE(MarchFinite(0.0f, SegmentSolution{}));
}

}  // namespace
}  // namespace tarvik

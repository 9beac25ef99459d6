// Base resistance of a drilled shaft at the current one-foot step of the
// depth loop, for a cohesive, a strong-rock and a granular base. Each routine
// reads the step (CurrentLayer, StepDepthInLayer), the layer's input pairs and
// step values, and the case geometry, and returns the base resistance in tons
// (unit base resistance in tsf times the base area).
#include <algorithm>
#include <cmath>

#include "correlations/BearingFactors.h"
#include "correlations/Correlations.h"
#include "storage/EngineCommon.h"
#include "storage/LayerValue.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// The current step: layer I, depth d below its top, thickness T and depth z
// below the surface. The layer's top is the bottom of the layer above as the
// depth loop rounds it (StepLayerTop, which the loop sets with d), as the
// loop's own d counts from there.
struct StepPosition {
  int layer;
  float depthInLayer;
  float thickness;
  float depth;
};

StepPosition CurrentStep() {
  StepPosition p;
  p.layer = E.Step.CurrentLayer;
  p.depthInLayer = E.Step.StepDepthInLayer;
  const float layerTop = E.Step.StepLayerTop;
  p.thickness = E.Layer.XBOT(p.layer) - layerTop;
  p.depth = layerTop + p.depthInLayer;
  return p;
}

// Linear value of a top/bottom pair at the step; a depth past the layer
// continues the line. A layer of no thickness has no interior: it takes its
// top value.
float LayerValue(const StepPosition& p, const LayerReal& top, const LayerReal& bottom) {
  return LayerValueAtDepth(top(p.layer), bottom(p.layer), p.depthInLayer, p.thickness, BeyondLayer::Extrapolated);
}

// Rock values at the step, held to at least the top value where rounding
// puts them below both end values.
float RockLayerValue(const StepPosition& p, const LayerReal& top, const LayerReal& bottom) {
  return TopValueIfBelowBothEnds(LayerValue(p, top, bottom), top(p.layer), bottom(p.layer));
}

// Reduction of the base resistance of a large cohesive base (Db > 6.25 ft),
// cu in tsf.
float LargeCohesiveBaseFactor(float depth, float undrainedStrength) {
  const float db = E.Geometry.BaseDiameter;
  if (!(db > 6.25f)) return 1.0f;
  const float a = std::min(0.015f, 0.0071f + 0.0021f * depth / db);
  const float b = std::min(1.5f, std::max(0.5f, 0.45f * std::sqrt(2.0f * undrainedStrength)));
  return std::min(1.0f, 2.5f / (kInchesPerFoot * db * a + 2.5f * b));
}

}  // namespace

float CohesiveTipResistance() {
  const StepPosition p = CurrentStep();
  const int i = p.layer;
  const float ksoil = E.Layer.KSOIL(i);

  // Nc: by depth over the run's smallest diameter when the input left it
  // out, else the input pair. A usable value replaces the step's Nc.
  float nc;
  if (E.Layer.NcEstimated(i) != 0) {
    nc = NcByDepth(p.depth, E.Problem.MinimumDiameter, 9.0f);
    if (ksoil == SoilType::ClayShale) nc = std::min(7.0f, nc);
  } else {
    nc = LayerValue(p, E.Layer.NcTop, E.Layer.NcBottom);
  }
  if (nc > 1e-9f) E.Layer.StepNc(i) = nc;
  nc = E.Layer.StepNc(i);

  // Undrained strength in tsf; without one, a tenth of the blow count.
  float cu;
  if (E.Layer.UndrainedStrengthTop(i) > 1e-5f || E.Layer.UndrainedStrengthBottom(i) > 1e-5f) {
    cu = kTsfPerPsf * LayerValue(p, E.Layer.UndrainedStrengthTop, E.Layer.UndrainedStrengthBottom);
  } else {
    cu = 0.1f * LayerValue(p, E.Layer.BlowCountTop, E.Layer.BlowCountBottom);
  }

  const float fr = LargeCohesiveBaseFactor(p.depth, cu);
  const float area = E.Geometry.BaseArea;
  const float q = nc * cu;
  if (ksoil == SoilType::ClayShale) return fr * area * q;

  // Other cohesive bases but GEC10 clay: the unit base held to 40 tsf.
  if (!(ksoil == SoilType::Clay && E.Layer.ClayMethod(i) == 2.0f)) return fr * area * std::min(40.0f, q);

  // GEC10 clay: Nc from the CIUC-equivalent strength, reduced for a base
  // shallower than three base diameters; no 40 tsf limit.
  const float su = LayerValue(p, E.Layer.CiucStrengthTop, E.Layer.CiucStrengthBottom);
  if (E.Layer.NcTop(i) > 1e-5f && E.Layer.NcBottom(i) > 1e-5f) {
    nc = LayerValue(p, E.Layer.NcTop, E.Layer.NcBottom);
  } else {
    nc = NcByStrength(su);
  }
  nc = ShallowBaseNcByDepth(nc, p.depth, E.Geometry.BaseDiameter);
  E.Layer.StepNc(i) = nc;
  return fr * area * kTsfPerPsf * su * nc;
}

float RockTipResistance() {
  const StepPosition p = CurrentStep();
  const int i = p.layer;

  // Socket diameter scaled with the case's diameter; the fall-back compares
  // the scaled value with the unscaled ends and takes the unscaled top.
  float bs = LayerValue(p, E.Layer.SocketDiameterTop, E.Layer.SocketDiameterBottom) * E.Geometry.DiameterRatio;
  bs = TopValueIfBelowBothEnds(bs, E.Layer.SocketDiameterTop(i), E.Layer.SocketDiameterBottom(i));
  // No socket diameter given: the base is the case's base.
  if (bs < 0.001f) bs = E.Geometry.BaseDiameter;

  const float spacing = RockLayerValue(p, E.Layer.DiscontinuitySpacingTop, E.Layer.DiscontinuitySpacingBottom);
  const float qu = RockLayerValue(p, E.Layer.RockStrengthTop, E.Layer.RockStrengthBottom);
  const float thickness = RockLayerValue(p, E.Layer.DiscontinuityThicknessTop, E.Layer.DiscontinuityThicknessBottom);

  // 3 qu Ksp (0.7854 Bs^2) / 2000 with Ksp = (3 + s/Bs) / (10 sqrt(1 + 300 td/s)).
  E.Geometry.BaseArea = kCircleAreaPerDiameterSquared * bs * bs;
  return 0.0011781f * qu * bs * bs * (3.0f + spacing / bs) * 0.1f / std::sqrt(1.0f + 300.0f * thickness / spacing);
}

float GranularTipResistance() {
  const StepPosition p = CurrentStep();
  const int i = p.layer;
  const float n = E.Layer.StepBlowCount(i);
  const float area = E.Geometry.BaseArea;
  const float db = E.Geometry.BaseDiameter;
  const bool reduce = E.Switches.LargeBaseSwitch == 1;

  float q;
  bool fixedMinimum = false;
  if (n != 0.0f) {
    const float qb = n >= 50.0f ? 30.0f : std::min(30.0f, 0.6f * n);
    q = qb * area;
  } else {
    // No blow count: from the friction angle of the step, degrees.
    const float phi = E.Layer.StepFrictionAngle(i);
    if (phi <= 30.0f) {
      q = 1e-5f;
      fixedMinimum = true;
    } else {
      float qb;
      if (phi <= 36.0f) {
        qb = 2.667f * phi - 80.01f;
      } else if (phi <= 41.0f) {
        qb = 2.8f * phi - 84.8f;
      } else {
        qb = 30.0f;
      }
      q = qb * area;
    }
  }

  if (!fixedMinimum && db > 4.17f && reduce) q = q * 50.0f / (kInchesPerFoot * db);
  if (reduce && 10.0f * db > p.depth) q = q * p.depth / (10.0f * db);
  return q;
}

}  // namespace tarvik

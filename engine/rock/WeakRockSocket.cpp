// Formulas of the weak-rock socket model shared by the depth step and the
// load-settlement curve.
#include "rock/WeakRockSocket.h"

#include <cmath>

#include "rock/RockCharts.h"
#include "rock/RockTables.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

constexpr float kFluidConcretePcf = 150.0f;
constexpr float kPerTan30 = 1.732046f;
// The socket's perimeter per diameter in millimetres per foot, 3.1416 x 304.8,
// as one factor of the base bracket B.
constexpr float kPerimeterMillimetresPerDiameterFoot = 957.55963f;
// Depth below which the fluid-concrete pressure is read at this depth (ft).
constexpr float kDeepestPressureDepthFeet = 40.0f;
// Circle area over Ds^2 in tons per psf, 0.7854 / 2000 written as one factor.
// The head load of the weak-rock curve forms 0.0005 (0.7854 Ds^2 qb + side)
// instead; each form keeps the last digits of its output, so both stand.
constexpr float kSocketAreaTonsPerPsfPerDiameterSquared = 0.0003927f;

// Em / Ei against RQD for closed and open joints.
constexpr RockTable<4> kClosedJoints{{20.0f, 50.0f, 70.0f, 100.0f}, {0.05f, 0.15f, 0.70f, 1.0f}};
constexpr RockTable<4> kOpenJoints{{20.0f, 50.0f, 70.0f, 100.0f}, {0.05f, 0.10f, 0.30f, 0.60f}};
// Jointing factor phi against Em / Ei.
constexpr RockTable<6> kJointing{{0.02f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f}, {0.3f, 0.45f, 0.55f, 0.70f, 0.80f, 1.0f}};

float CapFactor(int code, float normalStress, float rockStrength, float massModulus) {
  if (code == 1 || code == 3) {
    float n = normalStress / rockStrength;
    if (!(n < 1.0f)) n = 1.0f;
    if (!(n > 0.0f)) n = 0.0f;
    return n;
  }
  if (code == 2 || code == 4) return 0.0f;
  return SideCapFactorN(kPsfPerTsf * massModulus / normalStress, kAtmospheresPerPsf * rockStrength);
}

}  // namespace

WeakRockSocketInputs WeakRockSocketInputsFromLayer(const WeakRockLayerValues& layer, float averageModulusTsf,
                                                   float socketTopFeet, float lengthFeet, float socketDepthFeet,
                                                   float concreteModulusTsf) {
  const float midSocket = (socketTopFeet + lengthFeet) / 2.0f;
  return {layer.code,
          layer.slumpInches,
          layer.rockStrengthPsf,
          layer.interfaceAngleDegrees,
          layer.rqdPercent,
          averageModulusTsf,
          midSocket < kDeepestPressureDepthFeet ? midSocket : kDeepestPressureDepthFeet,
          socketDepthFeet,
          layer.socketDiameterFeet,
          concreteModulusTsf};
}

WeakRockSocketTerms WeakRockSocket(const WeakRockSocketInputs& in) {
  WeakRockSocketTerms t{};
  const float qu = in.rockStrengthPsf;
  const float m = ConcretePressureFactorM(in.slumpInches, in.pressureDepthFeet);
  t.normalStressPsf = m * kFluidConcretePcf * in.pressureDepthFeet;
  t.adhesionFactor = AdhesionFactorAlpha(kAtmospheresPerPsf * t.normalStressPsf, qu);
  const bool halfStrength = in.code == 1 || in.code == 3;
  t.workingAdhesionPsf =
      halfStrength ? 0.5f * qu
                   : t.adhesionFactor * qu * std::tan(in.interfaceAngleDegrees * kRadiansPerDegreeSocket) * kPerTan30;
  const bool closedJoints = in.code == 1 || in.code == 2;
  t.modulusRatio = TableValue(closedJoints ? kClosedJoints : kOpenJoints, in.rqdPercent);
  t.jointingFactor = TableValue(kJointing, t.modulusRatio);
  t.massModulusTsf = t.modulusRatio * in.intactModulusTsf;
  t.maxUnitSidePsf = t.jointingFactor * t.workingAdhesionPsf;
  t.capFactor = CapFactor(in.code, t.normalStressPsf, qu, t.massModulusTsf);

  t.slenderness = in.socketDepthFeet / in.socketDiameterFeet;
  const float s = std::sqrt(t.slenderness);
  t.stiffnessRatio = in.concreteModulusTsf / t.massModulusTsf;
  const float lg = std::log10(t.stiffnessRatio);
  t.omega = 1.14f * s - 0.05f * (s - 1.0f) * lg - 0.44f;
  t.gamma = 0.37f * s - 0.15f * (s - 1.0f) * lg + 0.13f;
  t.socketDepthFeet = in.socketDepthFeet;
  t.socketDiameterFeet = in.socketDiameterFeet;
  t.rockStrengthPsf = qu;
  return t;
}

WeakRockSocketResponse WeakRockSocketAt(const WeakRockSocketTerms& t, float settlementFeet, bool sideAtFmax) {
  WeakRockSocketResponse r{};
  r.gammaNotPositive = !(t.gamma > 0.0f);
  const float fmax = t.maxUnitSidePsf;
  const float zc = t.socketDepthFeet;
  const float em = t.massModulusTsf;

  // Side: nothing to mobilize without a positive fmax (K is not formed: it
  // would be infinite and K x fmax not a number).
  if (fmax > 0.0f) {
    if (sideAtFmax) {
      r.unitSidePsf = fmax;
    } else {
      const float n = t.capFactor;
      float k = n;
      if (!r.gammaNotPositive) {
        k = kPsfPerTsf * settlementFeet * em * t.omega / (kPerimeterPerDiameter * zc * fmax * t.gamma);
        if (k > n) k = n + (1.0f - n) * (k - n) / (1.0f - 2.0f * n + k);
        if (!(k > 0.0f)) k = 0.0f;
      }
      r.unitSidePsf = k * fmax;
    }
  }

  // Base.
  const float ld = t.slenderness;
  float qb1 = 0.0f;
  if (!r.gammaNotPositive) {
    const float s = std::sqrt(ld);
    const float bracket = 200.0f * (1.0f + ld) * (s - t.omega) / (kPerimeterMillimetresPerDiameterFoot * t.gamma * zc);
    if (bracket < 0.0f) {
      r.bracketNegative = true;
    } else {
      qb1 = 1.2831839f * ld * em * std::pow(bracket, 0.67f) / (1.0f + ld);
    }
  }
  float qb = 20.88f * std::pow(kMillimetresPerFoot * settlementFeet, 0.67f) * qb1;
  const float limit = 2.5f * t.rockStrengthPsf;
  if (qb > limit) qb = limit;
  r.unitBasePsf = qb;
  return r;
}

float WeakRockSocketBaseTons(float socketDiameterFeet, float unitBasePsf) {
  const float ds = socketDiameterFeet;
  return ds * ds * kSocketAreaTonsPerPsfPerDiameterSquared * unitBasePsf;
}

}  // namespace tarvik

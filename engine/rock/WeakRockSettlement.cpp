// Weak-rock load-settlement: the fifteen socket settlements, the head loads
// and the head movements with the shortening of the shaft above the socket;
// the routine called by the case hand-over reads the tip's values from E.
#include "rock/WeakRockSettlement.h"

#include <cmath>

#include "rock/RockMethods.h"
#include "rock/WeakRockSocket.h"
#include "rock/WeakRockWarnings.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Factors of the shortening P Lup / (A Ec) of the shaft above the socket in
// the printed head movement, each written as one number (a product of the
// named factors could differ in its last digit):
// the area A = 0.7854 Ds^2 with Ec in psf, 0.7854 x 2000 (psf per tsf);
constexpr float kCircleAreaPerDiameterSquaredPsfPerTsf = 1570.7999f;
// P in pounds and Lup in inches, 2000 x 12;
constexpr float kPoundInchesPerTonFoot = 24000.0f;
// P in pounds and Lup in metres, 2000 x 0.3048.
constexpr float kPoundMetresPerTonFoot = 609.60004f;

}  // namespace

float WeakRockSettlementLevel(int level) {
  if (level <= 12) return 0.00009f * std::pow(1.5f, static_cast<float>(level - 1));
  return level == 13 ? 0.0125f : (level == 14 ? 0.025f : 0.05f);
}

WeakRockCurveResult WeakRockCurve(const WeakRockCurveInputs& in) {
  WeakRockCurveResult r{};
  r.modulusSum = in.modulusSum;
  r.stepCount = in.stepCount;
  const WeakRockLayerValues& v = in.tip;
  const float ds = v.socketDiameterFeet;
  const float zc = in.socketDepthFeet;
  const float upperLength = in.lengthFeet - zc;
  const float foundSide = kPoundsPerTon * in.foundSideTons;

  for (int i = 0; i < kCurvePoints; ++i) {
    const float w = WeakRockSettlementLevel(i + 1) * ds;
    r.curve.topMovement[i] = w;
    r.modulusSum = r.modulusSum + v.intactModulusTsf;
    r.stepCount = r.stepCount + 1;
    const float averageModulus = r.modulusSum / static_cast<float>(r.stepCount);
    const WeakRockSocketTerms t = WeakRockSocket(
        WeakRockSocketInputsFromLayer(v, averageModulus, upperLength, in.lengthFeet, zc, in.concreteModulusTsf));
    const WeakRockSocketResponse at = WeakRockSocketAt(t, w, false);
    if (at.gammaNotPositive) {
      r.gammaNotPositive = true;
      r.gamma = t.gamma;
    }
    if (at.bracketNegative) {
      r.bracketNegative = true;
      r.slenderness = t.slenderness;
    }
    r.lastUnitSidePsf = at.unitSidePsf;
    r.lastBaseTons = WeakRockSocketBaseTons(ds, at.unitBasePsf);
    const float sideAbove = kPoundsPerTon * in.sideAboveTons + kPerimeterPerDiameter * ds * zc * at.unitSidePsf;
    const float side = foundSide < sideAbove ? foundSide : sideAbove;
    // Written apart from WeakRockSocketBaseTons, whose one factor 0.0003927
    // gives other last digits.
    r.curve.topLoad[i] = kTonsPerPound * (kCircleAreaPerDiameterSquared * (ds * ds) * at.unitBasePsf + side);
  }
  return r;
}

void ConvertWeakRockCurveForPrint(RockCurve& curve, float upperLengthFeet, float socketDiameterFeet,
                                  float concreteModulusTsf, bool si) {
  const float axial =
      kCircleAreaPerDiameterSquaredPsfPerTsf * (socketDiameterFeet * socketDiameterFeet) * concreteModulusTsf;
  for (int i = 0; i < kCurvePoints; ++i) {
    const float w = curve.topMovement[i];
    if (!(w > 0.0f)) continue;
    const float p = curve.topLoad[i];
    if (si) {
      curve.topMovement[i] = kMetresPerFoot * w + p * upperLengthFeet * kPoundMetresPerTonFoot / axial;
      curve.topLoad[i] = p * kRockCurveKilonewtonsPerTon;
    } else {
      curve.topMovement[i] = kInchesPerFoot * w + p * upperLengthFeet * kPoundInchesPerTonFoot / axial;
    }
  }
}

void WeakRockLoadSettlement(float lengthFeet) {
  const int tip = E.TipLayerIndex;
  StepState& s = E.Step;
  SetProfileDepthsToLayerBottoms(tip);

  const WeakRockSocketPlace place = FindWeakRockSocket(lengthFeet, tip);
  const float socketDepth = WeakRockSocketDepth(place, lengthFeet);
  s.CurrentLayer = tip;
  const WeakRockCurveInputs in{ReadWeakRockLayer(tip, lengthFeet - E.Layer.XBOT(tip - 1)),
                               lengthFeet,
                               socketDepth,
                               E.Geometry.ConcreteModulus,
                               E.Switches.FoundSideResistance,
                               s.WeakRockSideAbove,
                               s.WeakRockModulusSum,
                               s.WeakRockStepCount};
  WeakRockCurveResult r = WeakRockCurve(in);
  s.WeakRockModulusSum = r.modulusSum;
  s.WeakRockStepCount = r.stepCount;
  s.StepSideResistance = r.lastUnitSidePsf;
  s.StepBaseResistance = r.lastBaseTons;

  WriteLoadSettlementHeading();
  for (int channel : {static_cast<int>(OutputReport), static_cast<int>(RuntimeFile)}) {
    if (r.gammaNotPositive) WriteRecord(channel, SocketGammaWarning(), r.gamma);
    if (r.bracketNegative) WriteRecord(channel, SocketBaseBracketWarning(), r.slenderness);
  }
  ConvertWeakRockCurveForPrint(r.curve, lengthFeet - socketDepth, in.tip.socketDiameterFeet, E.Geometry.ConcreteModulus,
                               IsSiRun());
  StoreTrendCurve(r.curve);
}

}  // namespace tarvik

// Unit side and base resistance of a one-foot step in a weak-rock layer: the
// socket from the rock top down to the step, its running average intact
// modulus, the warnings on its proportions, and the socket's response at a
// settlement of 5 % of its diameter.
#include <cstdint>

#include "rock/RockMethods.h"
#include "rock/WeakRockLayer.h"
#include "rock/WeakRockSocket.h"
#include "rock/WeakRockWarnings.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {

constexpr int32_t kGammaWarningBit = 1;
constexpr int32_t kBracketWarningBit = 2;

// The once-per-clear warning of a socket term, one bit of the step state.
void WriteSocketTermWarning(const RecordFormat& format, float value, int32_t bit) {
  int32_t& bits = E.Step.SocketTermWarningsIssued;
  int32_t issued = (bits & bit) != 0 ? 1 : 0;
  WriteSocketWarning(format, value, issued);
  if (issued != 0) bits = bits | bit;
}

void WriteStepWarnings(const WeakRockSocketTerms& t, const WeakRockSocketResponse& r, float socketLength) {
  StepState& s = E.Step;
  const float ds = t.socketDiameterFeet;
  const float d = E.Geometry.ShaftDiameter;
  if (socketLength / ds <= 2.0f) WriteSocketWarning(SocketSlendernessWarning(), socketLength / ds, s.LdWarningIssued);
  if ((socketLength + 2.0f * d) / ds > 20.0f)
    WriteSocketWarning(SocketSlendernessWarning(), (socketLength + 2.0f * d) / ds, s.LdWarningIssued);
  if (t.stiffnessRatio < 10.0f || t.stiffnessRatio > 500.0f)
    WriteSocketWarning(StiffnessRatioWarning(), t.stiffnessRatio, s.EcEmWarningIssued);
  if (ds < 1.64f || ds > 5.0f) WriteSocketWarning(SocketDiameterWarning(), ds, s.DiameterWarningIssued);
  if (r.gammaNotPositive) WriteSocketTermWarning(SocketGammaWarning(), t.gamma, kGammaWarningBit);
  if (r.bracketNegative) WriteSocketTermWarning(SocketBaseBracketWarning(), t.slenderness, kBracketWarningBit);
}

}  // namespace

void ClearWeakRockCaseWords() {
  StepState& s = E.Step;
  s.WeakRockModulusSum = 0.0f;
  s.WeakRockStepCount = 0;
  s.LdWarningIssued = 0;
  s.EcEmWarningIssued = 0;
  s.DiameterWarningIssued = 0;
}

void WeakRockResistance(float depthFeet, float lengthFeet) {
  StepState& s = E.Step;
  const int layer = s.CurrentLayer;

  const WeakRockSocketPlace place = FindWeakRockSocket(depthFeet, layer);
  const float socketLength = lengthFeet - place.rockTopFeet;
  const float socketDepth = WeakRockSocketDepth(place, depthFeet);
  const WeakRockLayerValues v = ReadWeakRockLayer(layer, depthFeet - E.Layer.XBOT(layer - 1));

  // The running average of the intact modulus since the last clear (the
  // fallback warnings are cleared with it).
  if (s.WeakRockStepCount == 0) s.SocketTermWarningsIssued = 0;
  s.WeakRockModulusSum = s.WeakRockModulusSum + v.intactModulusTsf;
  s.WeakRockStepCount = s.WeakRockStepCount + 1;
  const float averageModulus = s.WeakRockModulusSum / static_cast<float>(s.WeakRockStepCount);

  const WeakRockSocketTerms terms = WeakRockSocket(WeakRockSocketInputsFromLayer(
      v, averageModulus, place.rockTopFeet, lengthFeet, socketDepth, E.Geometry.ConcreteModulus));
  const bool sideAtFmax = v.code == 2 || v.code == 4;
  const WeakRockSocketResponse r = WeakRockSocketAt(terms, 0.05f * v.socketDiameterFeet, sideAtFmax);
  WriteStepWarnings(terms, r, socketLength);

  s.StepSideResistance = r.unitSidePsf;
  s.StepBaseResistance = WeakRockSocketBaseTons(v.socketDiameterFeet, r.unitBasePsf);
}

}  // namespace tarvik

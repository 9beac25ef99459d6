#include "loadtransfer/PassSetUp.h"

#include <algorithm>
#include <cmath>

#include "loadtransfer/CurveFamilies.h"
#include "loadtransfer/DepthProfile.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Shaft area (sq in) as 9.4248 (0.7854 x 12) x Ds (in) x D (ft), where the
// base area squares Db in inches with 0.7854: two forms of the circle's area
// that can differ in the last digit, each kept where it stands.
constexpr float kShaftAreaFactor = 9.4248f;
constexpr float kConvergenceTolerance = 1e-5f;  // inches
constexpr float kFirstCurveBelowTop = 12.01f;   // inches, every layer but the first
constexpr float kCurveAboveBottom = 0.01f;      // inches
constexpr float kThinLayerBottom = 0.1f;        // inches
// Within this distance (inches) of the deepest layer's bottom an additional
// curve keeps the value of strength curve 1.
constexpr float kDeepestBottomBand = 0.011f;

// Side curve k of a family from its fmax, Ds and the bound line.
void StoreSideCurve(int k, SideFamily family) {
  TzCurveTable& c = E.LoadTransfer.Curves;
  const CurvePoints p = SideCurvePoints(family, c.MaxTransfer(k), E.LoadTransfer.ShaftDiameter, E.Transfer.BoundLine);
  for (int i = 1; i <= kTzCurvePoints; ++i) {
    c.Movement(i, k) = p.movement[i - 1];
    c.Load(i, k) = p.load[i - 1];
  }
}

// The tip curve of a family from QB, Ds, Db and the bound line.
void StoreTipCurve(TipFamily family) {
  TipCurve& tip = E.LoadTransfer.Tip;
  const LoadTransferWork& w = E.LoadTransfer;
  const CurvePoints p =
      TipCurvePoints(family, w.TipReferenceLoad, w.ShaftDiameter, w.BaseDiameter, E.Transfer.BoundLine);
  tip.PointCount = kTzCurvePoints;
  for (int i = 1; i <= kTzCurvePoints; ++i) {
    tip.Movement(i) = p.movement[i - 1];
    tip.Load(i) = p.load[i - 1];
  }
}

}  // namespace

float CorrectedLayerBottom(float topInches, float bottomInches) {
  // A layer of one step has its top and bottom at one depth; single precision
  // cannot tell a bottom 1e-12 inch below its top apart, so a bottom at or
  // above the top is moved.
  if (bottomInches <= topInches) return topInches + kThinLayerBottom;
  return bottomInches;
}

LayerCurveDepths CurveDepthsOfLayer(float topInches, float bottomInches, bool firstLayer) {
  const float top = topInches;
  const float bottom = bottomInches;
  const float mid = (top + bottom) / 2.0f;
  LayerCurveDepths d{};
  d.depth[0] = firstLayer ? top : top + kFirstCurveBelowTop;
  d.depth[1] = (mid + top) / 2.0f;
  d.depth[2] = mid;
  d.depth[3] = (mid + bottom - kCurveAboveBottom) / 2.0f;
  d.depth[4] = bottom - kCurveAboveBottom;
  return d;
}

bool SideProfileAscending(const SideResistanceProfile& profile) {
  for (int j = 2; j <= profile.ProfilePointCount; ++j)
    if (!(profile.ProfileDepth(j) >= profile.ProfileDepth(j - 1))) return false;
  return true;
}

float SideProfileAt(const SideResistanceProfile& profile, float depthInches, bool ascending) {
  const int count = profile.ProfilePointCount;
  if (count < 1) return 0.0f;
  int start = 1;
  if (ascending) {
    // The first deeper point by halving: the walk below then stops at once.
    const float* first = &profile.ProfileDepth(1);
    const float* end = first + count;
    start = 1 + static_cast<int>(std::upper_bound(first, end, depthInches) - first);
  }
  for (int j = start; j <= count; ++j) {
    const float x1 = profile.ProfileDepth(j);
    if (!(x1 > depthInches)) continue;
    const float x0 = j > 1 ? profile.ProfileDepth(j - 1) : 0.0f;
    const float y0 = j > 1 ? profile.ProfileSideResistance(j - 1) : 0.0f;
    const float y1 = profile.ProfileSideResistance(j);
    if (x1 == x0) return y1;
    return y0 + (depthInches - x0) * (y1 - y0) / (x1 - x0);
  }
  return profile.ProfileSideResistance(count);
}

bool CurveWithinDowndrag(float curveDepthInches, float downdragDepthFeet, bool si) {
  // Two forms of one comparison: in metres (0.3048 and 0.0254) in SI runs, in
  // inches in English runs. Each product rounds on its own, so a curve on the
  // downdrag depth can fall on either side in the two forms; both stand.
  if (si) return downdragDepthFeet * kMetresPerFootExact >= curveDepthInches * kMetresPerInch;
  return downdragDepthFeet * kInchesPerFoot >= curveDepthInches;
}

void SetUpPassLayers() {
  LoadTransferWork& w = E.LoadTransfer;
  const LoadTransferInput& in = E.Transfer;
  w.UnitSystem = in.UnitSystem;
  const bool si = LoadTransferInSi();
  w.LengthLabel.Assign(si ? " M." : "FT.");
  w.MovementLabel.Assign(si ? " M." : "IN.");
  w.ForceLabel.Assign(si ? "KN." : "TON");
  w.StressLabel.Assign(si ? "KPA" : "PSI");
  w.SegmentCount = in.RowCount;

  w.ShaftDiameter = in.TransferDiameter * kInchesPerFoot;
  w.BaseDiameter = in.TransferBaseDiameter * kInchesPerFoot;
  for (int k = 1; k <= in.LayerCount; ++k) {
    const int element = k + 1;
    const float top = in.FirstStepDepth(element) * kInchesPerFoot;
    w.LayerType(k) = in.FirstStepTypeCode(element);
    w.LayerTop(k) = top;
    w.LayerBottom(k) = CorrectedLayerBottom(top, in.LastStepDepth(element) * kInchesPerFoot);
  }
  BuildDepthProfile();
  w.SideProfileAscending = SideProfileAscending(E.SideProfile) ? 1 : 0;
  w.TipReferenceLoad = in.TipReferenceLoad * kPoundsPerTon;
}

void SetCurveDepths() {
  LoadTransferWork& w = E.LoadTransfer;
  TzCurveTable& c = w.Curves;
  const int layers = E.Transfer.LayerCount;
  c.CurveCount = 5 * layers;
  for (int k = 1; k <= layers; ++k) {
    const LayerCurveDepths d = CurveDepthsOfLayer(w.LayerTop(k), w.LayerBottom(k), k == 1);
    for (int i = 0; i < 5; ++i) {
      const int curve = 5 * k - 4 + i;
      c.CurveNumber(curve) = curve;
      c.PointCount(curve) = kTzCurvePoints;
      c.CurveDepth(curve) = d.depth[i];
      c.CurveType(curve) = w.LayerType(k);
    }
  }
}

void SetShaftProperties() {
  LoadTransferWork& w = E.LoadTransfer;
  const LoadTransferInput& in = E.Transfer;
  const float ec = LoadTransferInSi() ? in.TransferModulus * kPsiPerKilopascal : in.TransferModulus;
  const float ds = w.ShaftDiameter;
  const float db = w.BaseDiameter;
  const float shaftArea = kShaftAreaFactor * ds * in.TransferDiameter;
  const float baseArea = kCircleAreaPerDiameterSquared * (db * db);  // the other form: see kShaftAreaFactor
  const float length = in.TransferLength;

  AxialStiffnessTable& s = w.Stiffness;
  s.Depth(1) = 0.0f;
  s.Depth(2) = (length - in.ExcludedBottomLength) * kInchesPerFoot;
  s.Depth(3) = length * kInchesPerFoot;
  s.Stiffness(1) = ec * shaftArea;
  s.Stiffness(2) = ec * shaftArea;
  s.Stiffness(3) = ec * baseArea;
  if (OnGroupPass()) {
    // The piles of the group act together: their base area along the shaft.
    const float groupStiffness = ec * E.Switches.GroupBlock(2) * kPsfPerPsi;
    for (int i = 1; i <= kStiffnessPoints; ++i) s.Stiffness(i) = groupStiffness;
  }
  w.TipDepth = length * kInchesPerFoot;
  w.Tolerance = kConvergenceTolerance;
  w.EffectiveBaseArea = db > ds ? baseArea : shaftArea;
  if (OnGroupPass()) w.EffectiveBaseArea = E.Switches.GroupBlock(1) * kPsfPerPsi;
}

bool PassStopsAfterLookup(RunStatusCode lookup, float depthInches, int32_t& runStatus) {
  if (lookup != StatusOk) {
    WriteBeyondProfileWarning(lookup, depthInches);
    runStatus = lookup;
  }
  return runStatus > 0;
}

bool PassCurveKeepsStrengthCurve1(int k, int curveCount) { return !(k < curveCount); }

bool AdditionalCurveKeepsStrengthCurve1(float depthInches, float deepestBottomInches) {
  return !(std::fabs(depthInches - deepestBottomInches) >= kDeepestBottomBand);
}

CurveMaxTransfer MaxTransferOfCurve(const DepthProfile& depthProfile, const SideResistanceProfile& sideProfile,
                                    bool sideProfileAscending, float depthInches, bool keepsStrengthCurve1) {
  const StrengthCurve1Lookup strengthCurve1 = LookupStrengthCurve1(depthProfile, depthInches);
  if (strengthCurve1.status != StatusOk || keepsStrengthCurve1) return {strengthCurve1.psi, strengthCurve1.status};
  return {SideProfileAt(sideProfile, depthInches, sideProfileAscending), StatusOk};
}

bool BuildSideCurve(int k, bool keepsStrengthCurve1, int32_t& runStatus) {
  TzCurveTable& c = E.LoadTransfer.Curves;
  const float depth = c.CurveDepth(k);
  const bool ascending = E.LoadTransfer.SideProfileAscending == 1;
  const CurveMaxTransfer fmax =
      MaxTransferOfCurve(E.LoadTransfer.Profile, E.SideProfile, ascending, depth, keepsStrengthCurve1);
  if (PassStopsAfterLookup(fmax.status, depth, runStatus)) return false;
  c.MaxTransfer(k) = fmax.psi;
  StoreSideCurve(k, SideFamilyFor(c.CurveType(k)));
  return true;
}

void FlattenCurveForDowndrag(int k) {
  TzCurveTable& c = E.LoadTransfer.Curves;
  if (!CurveWithinDowndrag(c.CurveDepth(k), E.Switches.DowndragDepth, LoadTransferInSi())) return;
  const float full = c.Load(kTzCurvePoints, k);
  for (int i = 1; i <= kTzCurvePoints; ++i) c.Load(i, k) = full;
}

bool BuildTipCurve(int32_t& runStatus) {
  // The family follows the deepest layer of the profile: sand (1) granular at
  // once; every other type first checks the tip depth against the profile,
  // then takes the cohesive curve, or the granular one for gravel (8 and up).
  const int32_t type = E.Transfer.FirstStepTypeCode(E.Transfer.LayerCount + 1);
  if (type == 1) {
    StoreTipCurve(TipFamily::Granular);
    return true;
  }
  const DepthProfile& profile = E.LoadTransfer.Profile;
  const float tipDepth = E.LoadTransfer.TipDepth;
  if (PassStopsAfterLookup(LookupStrengthCurve(profile, tipDepth), tipDepth, runStatus)) return false;
  if (PassStopsAfterLookup(LookupMaxLoadTransfer(profile, tipDepth), tipDepth, runStatus)) return false;
  StoreTipCurve(type >= 8 ? TipFamily::Granular : TipFamily::Cohesive);
  return true;
}

}  // namespace tarvik

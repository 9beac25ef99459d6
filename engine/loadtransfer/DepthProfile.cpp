/*
 * Builds the layer depth profile (two points per layer) and answers depth lookups in it.
 * FirstDeeperProfilePoint finds the point that closes the segment below a depth, and ProfileLineAt
 * reads that segment's straight line. StrengthCurve1At and DepthWithinProfile decide whether a
 * depth at or past the deepest point is accepted, and the Lookup functions turn that answer into a
 * run-status code. BuildDepthProfile must run first, since it sets PointCount and the Ascending
 * flag the search depends on.
 */
#include "loadtransfer/DepthProfile.h"

#include <algorithm>

#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// A curve depth may lie this far (inches) below the deepest point and still
// read the extended last segment.
constexpr float kStrengthCurve1Tolerance = 0.1f;

}  // namespace

// Point numbers start at 2 because each returned point j closes the segment from j-1 to j, so a
// depth above point 1 still yields 2 and extends the first segment.
int FirstDeeperProfilePoint(const DepthProfile& profile, float depthInches) {
  const int points = profile.PointCount;
  if (profile.Ascending == 1 && points >= 2) {
    // Depths in order: the first deeper point by halving (the same point the
    // walk from the top finds).
    const float* first = &profile.Depth(2);
    const float* end = first + (points - 1);
    // upper_bound finds the first depth strictly greater, so a depth equal to a point moves past
    // it: with depths 0, 12, 12, 24 and a depth of 12, the search lands on Depth(4) and returns 4.
    const float* deeper = std::upper_bound(first, end, depthInches);
    // The offset from Depth(2), plus 2, is the point number; reaching the end means no deeper
    // point.
    return deeper == end ? 0 : 2 + static_cast<int>(deeper - first);
  }
  for (int j = 2; j <= points; ++j)
    if (profile.Depth(j) > depthInches) return j;
  return 0;
}

float ProfileLineAt(const DepthProfile& profile, int j, float depthInches) {
  const float x0 = profile.Depth(j - 1);
  const float x1 = profile.Depth(j);
  const float y0 = profile.StrengthCurve1(j - 1);
  const float y1 = profile.StrengthCurve1(j);
  if (x1 == x0) return (y0 + y1) / 2.0f;
  // Example: points (12 in, 100 psi) and (24 in, 160 psi) at 18 in give 100 + 6 * 60 / 12 = 130
  // psi; depths outside the two points extrapolate the same line.
  return y0 + (depthInches - x0) * (y1 - y0) / (x1 - x0);
}

StrengthCurve1Value StrengthCurve1At(const DepthProfile& profile, float depthInches) {
  int j = FirstDeeperProfilePoint(profile, depthInches);
  if (j == 0) {
    const int last = profile.PointCount;
    // Written as a negated test so a depth that is not a number is refused too. With a deepest
    // point at 240 in, 240.05 reads the extended last segment and 240.1 is refused.
    if (!(depthInches - profile.Depth(last) < kStrengthCurve1Tolerance)) return {0.0f, false};
    j = last;
  }
  return {ProfileLineAt(profile, j, depthInches), true};
}

bool DepthWithinProfile(const DepthProfile& profile, float depthInches) {
  if (FirstDeeperProfilePoint(profile, depthInches) != 0) return true;
  // With no deeper point, only the deepest depth itself or a shallower one passes: 240 is
  // accepted, 240.01 is not.
  return depthInches <= profile.Depth(profile.PointCount);
}

void BuildDepthProfile() {
  DepthProfile& profile = E.LoadTransfer.Profile;
  const LoadTransferInput& in = E.Transfer;
  const int layers = in.LayerCount;
  // Layer k fills points 2k-1 and 2k, so the profile always holds an even number of points.
  profile.PointCount = 2 * layers;
  for (int k = 1; k <= layers; ++k) {
    const int element = k + 1;
    // Step depths come in feet and resistances in tsf; both are scaled here to the inches and psi
    // the lookups use.
    profile.Depth(2 * k - 1) = in.FirstStepDepth(element) * kInchesPerFoot;
    profile.Depth(2 * k) = in.LastStepDepth(element) * kInchesPerFoot;
    profile.StrengthCurve1(2 * k - 1) = in.FirstStepSideResistance(element) * kPsiPerTsf;
    profile.StrengthCurve1(2 * k) = in.LastStepSideResistance(element) * kPsiPerTsf;
  }
  // Any drop between neighbours, or a depth that is not a number, clears the flag and sends
  // searches to the linear walk.
  profile.Ascending = 1;
  for (int j = 2; j <= profile.PointCount; ++j)
    if (!(profile.Depth(j) >= profile.Depth(j - 1))) profile.Ascending = 0;
}

StrengthCurve1Lookup LookupStrengthCurve1(const DepthProfile& profile, float depthInches) {
  const StrengthCurve1Value value = StrengthCurve1At(profile, depthInches);
  if (value.accepted) return {value.psi, StatusOk};
  return {0.0f, StatusBeyondStrengthCurve1};
}

RunStatusCode LookupStrengthCurve(const DepthProfile& profile, float depthInches) {
  return DepthWithinProfile(profile, depthInches) ? StatusOk : StatusBeyondStrengthCurve;
}

RunStatusCode LookupMaxLoadTransfer(const DepthProfile& profile, float depthInches) {
  return DepthWithinProfile(profile, depthInches) ? StatusOk : StatusBeyondMaxLoadTransfer;
}

void WriteBeyondProfileWarning(RunStatusCode status, float depthInches) {
  static const RecordFormat kBeyondStrengthCurve1(
      "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E10.3,"
      "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1')");
  static const RecordFormat kBeyondStrengthCurve(
      "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,"
      "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE')");
  static const RecordFormat kBeyondMaxLoadTransfer(
      "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,"
      "'IS BEYOND THE EXTENT OF/',5X,'THE INPUT MAX. LOAD TRANSFER')");
  switch (status) {
    case StatusBeyondStrengthCurve1:
      WriteRecord(OutputReport, kBeyondStrengthCurve1, depthInches);
      break;
    case StatusBeyondStrengthCurve:
      WriteRecord(OutputReport, kBeyondStrengthCurve, depthInches);
      WriteRecord(RuntimeFile, kBeyondStrengthCurve, depthInches);
      break;
    case StatusBeyondMaxLoadTransfer:
      WriteRecord(OutputReport, kBeyondMaxLoadTransfer, depthInches);
      break;
    default:
      break;
  }
}

}  // namespace tarvik

// The depth profile of the shaft's layers for a load-transfer pass: two points
// per layer, the depth of its first and last one-foot step (inches) with the
// unit side resistance there (psi), called strength curve 1. Lookups in it
// give the maximum load transfer of a t-z curve and check that the tip lies
// within the profile; a depth beyond the profile is reported in the report and
// through the run status (codes 2, 4 and 5).
#pragma once

#include <cstdint>

#include "storage/LoadTransferWork.h"

namespace tarvik {

// First point j (from 2 on) deeper than the depth (inches), or 0 when no point
// lies deeper or the depth is not a number.
int FirstDeeperProfilePoint(const DepthProfile& profile, float depthInches);

// Strength curve 1 (psi) on the straight line through points j-1 and j at the
// depth (inches). A segment of no height gives the mean of its two values.
float ProfileLineAt(const DepthProfile& profile, int j, float depthInches);

struct StrengthCurve1Value {
  float psi;      // 0 when not accepted
  bool accepted;  // false beyond the profile
};

// Strength curve 1 at a depth (inches). A depth above the first point extends
// the first segment; beyond the deepest point the last segment is extended for
// less than 0.1 inch, deeper depths are not accepted.
StrengthCurve1Value StrengthCurve1At(const DepthProfile& profile, float depthInches);

// True when a point of the profile lies deeper than the depth or the depth
// equals the deepest point (no tolerance below it).
bool DepthWithinProfile(const DepthProfile& profile, float depthInches);

// Builds E.LoadTransfer.Profile from the per-layer summaries of
// E.Transfer (layer k of the shaft is element k + 1; LayerCount layers).
void BuildDepthProfile();

// Lookups in E.LoadTransfer.Profile. On a depth beyond the profile each writes
// its warning to the report (the strength-curve check also to the runtime
// file) and stores its code in the run status: 2, 4 and 5 in this order.
// A lookup never reads the status.
float LookupStrengthCurve1(float depthInches, int32_t& runStatus);
void LookupStrengthCurve(float depthInches, int32_t& runStatus);
void LookupMaxLoadTransfer(float depthInches, int32_t& runStatus);

}  // namespace tarvik

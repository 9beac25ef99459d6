// The depth profile of the shaft's layers for a load-transfer pass: two points
// per layer, the depth of its first and last one-foot step (inches) with the
// unit side resistance there (psi), called strength curve 1. Lookups in it
// give the maximum load transfer of a t-z curve and check that the tip lies
// within the profile; a depth beyond the profile gives the lookup's run-status
// code (2, 4 or 5), which the pass turns into its warning and its stop.
#pragma once

#include <cstdint>

#include "storage/EngineCommon.h"
#include "storage/LoadTransferWork.h"

namespace tarvik {

// First point j (from 2 on) deeper than the depth (inches), or 0 when no point
// lies deeper or the depth is not a number. A profile marked Ascending (its
// depths never decrease) is searched by halving, any other by a walk from
// point 2; on an ascending profile both find the same point.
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

// The three lookups of a load-transfer pass. Each returns StatusOk for a depth
// (inches) within the profile and its own run-status code for a depth beyond
// it: 2 for strength curve 1 (with its value, 0 beyond), 4 for the strength
// curve check and 5 for the maximum-load-transfer check of the tip depth (the
// last two accept the same depths). They write nothing and leave the run
// status to the caller.
struct StrengthCurve1Lookup {
  float psi;             // 0 unless StatusOk
  RunStatusCode status;  // StatusOk or StatusBeyondStrengthCurve1
};
StrengthCurve1Lookup LookupStrengthCurve1(const DepthProfile& profile, float depthInches);
RunStatusCode LookupStrengthCurve(const DepthProfile& profile, float depthInches);
RunStatusCode LookupMaxLoadTransfer(const DepthProfile& profile, float depthInches);

// The warning of a lookup that found its depth (inches, printed as it is)
// beyond the profile, by the lookup's status: to the report, and for code 4
// also to the runtime file. Any other status writes nothing.
void WriteBeyondProfileWarning(RunStatusCode status, float depthInches);

}  // namespace tarvik

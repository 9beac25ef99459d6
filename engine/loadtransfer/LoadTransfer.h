// The load-transfer analysis of a case whose tip lies in soil: one pass per
// bound line (trend, upper, lower) builds the side t-z curves at five depths
// per layer and the tip q-w curve, solves the load-settlement relationship of
// the head by the t-z method and writes its listings, result table and plot
// data; the passes at additional depths build and list t-z curves only.
#pragma once

#include <cstdint>

namespace tarvik {

// One pass for E.Transfer.BoundLine. Reads LoadTransferInput,
// SideResistanceProfile, the case switches and counters; writes
// E.LoadTransfer, the bound line's ResultCurves columns and, on the trend
// pass of a design-chart run, the chart values; E.Transfer is only read.
// The pass returns at once when it stops by the rule of
// PassStopsAfterLookup (a depth beyond the layer profile, status 2, 4 or 5, or
// a status an earlier pass left).
void ComputeLoadTransferCurves(int32_t& runStatus);

// One pass of t-z curves at the additional depths of TzDepthList, for
// E.Transfer.BoundLine. A lower-bound pass that goes through takes
// E.Transfer's base diameter and tip reference load to inches and pounds and
// back, as the passes that follow read them (the round trip can change their
// last digit). The pass stops by the rule of PassStopsAfterLookup (a depth
// beyond the profile stores status 2).
void ComputeAdditionalTzCurves(int32_t& runStatus);

}  // namespace tarvik

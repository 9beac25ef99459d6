// The series of cases that the case loop walks: the diameter step, the
// counts of diameters and of the steps of the current series, both counted
// with the loop's own float stepping and tests so that a count always equals
// the number of cases the loop runs.
#pragma once

#include <cstdint>

namespace tarvik {

// Most diameters one length step may analyze; a wider diameter range is
// refused when the computation is set up (design-chart runs are bounded by
// the 20 chart diameters instead).
constexpr int32_t kMaxDiameterCases = 1000;

// Amount added to the diameter from one case to the next: the chart diameter
// increment in design-chart runs, else 0.5 ft.
float DiameterStep();

struct DiameterSeries {
  int32_t count;  // diameters run in one length step; limit + 1 when beyond the limit
  bool advances;  // false when a step leaves the diameter where it was
};

// Counts the diameters of one length step from the minimum diameter, stepping
// and testing as the case loop does (including the SI print round trip of the
// shaft block), and stops counting once the count passes the limit.
DiameterSeries CountDiameterCases(int32_t limit);

// The plot-file step count of the current case: the number of diameters, or
// with a varied length the length steps left from the current length, or with
// downdrag the downdrag steps left from the current depth, counted with the
// loop's tests and within its 100-step limit.
int32_t CountPlotSeriesSteps();

// Test seam: replaces the depth step loop, the length table and the hand-over
// of every case (nullptr restores them). The replacement sees the case as set up and may set
// the run status.
using CaseStepsReplacement = void (*)(int32_t& runStatus);
void SetCaseStepsForTesting(CaseStepsReplacement steps);

}  // namespace tarvik

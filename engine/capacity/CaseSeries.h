// The series of cases that the case loop walks: the diameter step, the
// counts of diameters and of the steps of the current series, both counted
// with the loop's own float stepping and tests so that a count always equals
// the number of cases the loop runs.
#pragma once

#include <cstdint>

#include "storage/EngineCommon.h"

namespace tarvik {

// Most diameters one length step may analyze; a wider diameter range is
// refused when the computation is set up (design-chart runs are bounded by
// the 20 chart diameters instead).
constexpr int32_t kMaxDiameterCases = 1000;

// Feet a series admits beyond its end: a length down to the minimum length
// less this, a downdrag depth up to the final depth plus this, a diameter up
// to the maximum diameter plus this.
constexpr float kSeriesEndToleranceFeet = 0.02f;

// What the shaft lengths of a depth-mode run's cases depend on, in feet.
struct LengthSteps {
  float longestFeet;    // the proposed depth, the first case's length
  float incrementFeet;  // the length increment of records 7A and 7B
  float minimumFeet;    // the minimum length of the series
  bool varyLength;      // record 7A is read
  bool designChart;     // record 7B is read
  bool downdrag;        // record 7C is read
  float initialDowndragFeet;
  float finalDowndragFeet;
  float downdragIncrementFeet;
  bool group;  // a pile-group run
};

// The case that takes a length: one of the length series, or one that
// follows it.
enum class LengthCase { Series, Downdrag, PileGroup };

struct ShortestLength {
  float feet;          // the shortest length a case takes
  int32_t increments;  // increments from the longest length to it
  LengthCase takenBy;
};

// The shortest shaft length the cases of a depth-mode run take, stepping the
// lengths as the case loop does (diameters aside): each step to a next case
// takes the length one increment down with record 7A and again with record
// 7B, and the step is a new length while the length stays above the minimum
// less kSeriesEndToleranceFeet; once below it, the step is the next downdrag
// depth (up to the final depth plus the tolerance) or, after a first case
// alone, the group pass, each at the length so stepped; the cases end there,
// or after kMaxSeriesSteps steps. Reads nothing from E.
ShortestLength ShortestCaseLength(const LengthSteps& steps);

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

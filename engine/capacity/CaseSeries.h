// The sequence of cases of a run: which diameter, length, downdrag depth and
// pass each case takes, and in which order. StepToNextCase is its one model:
// the case loop steps with it from case to case, and every count and check
// that depends on the cases of a run (the diameters of a length step, the
// largest diameter, the shortest length, the steps of the plot file's series)
// walks it, so that each counts the cases the loop runs, with the loop's own
// float stepping and tests.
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

// What the sequence of cases depends on, lengths in feet.
struct CaseSeriesPlan {
  float minimumDiameter;  // the first case's diameter, to which each new step returns
  float maximumDiameter;  // the diameters run up to it plus kSeriesEndToleranceFeet
  float diameterStep;     // the chart diameter increment in design-chart runs, else 0.5 ft
  bool siShaftBlock;      // an SI run: each case's shaft block turns its diameter to metres and back in place
  bool varyLength;        // record 7A is read
  bool designChart;       // record 7B is read
  bool downdrag;          // record 7C is read
  bool group;             // a pile-group run
  float lengthIncrement;  // of records 7A and 7B
  float minimumLength;    // the lengths run down to it less kSeriesEndToleranceFeet
  float finalDowndragDepth;
  float downdragIncrement;
};

// The plan of the run from record 4, records 7A to 7C and the control
// switches (reads E.Problem, E.Run and E.Switches). toFeet takes the lengths as held to feet: the file's unit to
// feet while the input is checked (before the SI input is converted), 1 from
// the computation on; si is an SI run.
CaseSeriesPlan CaseSeriesPlanOfRun(float toFeet, bool si);

// Where a case stands in the sequence: the values the case loop keeps in E
// from one case to the next (lengths in feet).
struct CasePlace {
  float diameter;           // E.Geometry.ShaftDiameter: the case's D (on the group pass the block's)
  float diameterRatio;      // E.Geometry.DiameterRatio: D over the minimum diameter
  float length;             // E.Switches.CurrentLength: the shaft length in depth mode
  float downdragDepth;      // E.Switches.DowndragDepth
  int32_t groupPass;        // E.Switches.GroupPass: SinglePile, PileGroup, beyond once the run ends
  int32_t diameterIndex;    // E.Chart.DiameterIndex: from 1 in each length, downdrag or group step
  int32_t stepIndex;        // E.Chart.LengthStepIndex: the length, downdrag or group step, from 1
  int32_t lengthStepsDown;  // length increments taken off the first case's length (walks only; not in E)
};

// The first case: the minimum diameter, the given length and downdrag depth
// (ft), the single pile, both indices 1.
CasePlace FirstCasePlace(const CaseSeriesPlan& plan, float lengthFeet, float downdragFeet);

// The case the loop is at, read from E, and written back to E.
CasePlace CurrentCasePlace();
void SetCurrentCasePlace(const CasePlace& place);

// How a step reached the next case.
enum class CaseStep { Diameter, Length, Downdrag, PileGroup, End };

// Steps from a case to the next, in place. The diameter is the innermost
// series: it grows by the plan's step while it stays below the maximum plus
// kSeriesEndToleranceFeet (never on the group pass, whose equivalent diameter
// is no member of the series). Then, from the minimum diameter: a length one
// increment down while it stays above the minimum length less the tolerance
// (record 7A, then record 7B: once the series has run out, each step takes
// the length down again); the next downdrag depth while it stays below the
// final depth plus the tolerance; after a first step alone, the group pass.
// A downdrag series that has run out keeps its last depth: the group pass
// after it runs at the series' depth. End when no case follows; the place is
// then as the loop leaves E. Counts no limit (CaseLimitReached).
CaseStep StepToNextCase(const CaseSeriesPlan& plan, CasePlace& place);

// The limits that end the run before a case is written: more than 100
// length or downdrag steps, more than 20 diameters in design-chart runs.
bool CaseLimitReached(const CaseSeriesPlan& plan, const CasePlace& place);

// The plan with its diameters aside: each step goes on to the next length,
// downdrag depth or group pass.
CaseSeriesPlan WithoutDiameterSeries(CaseSeriesPlan plan);

// What the case does to its place before the loop steps on: an SI shaft
// block turns the diameter to metres and back (kMetresPerFoot, then
// kFeetPerMetre, each product rounded), as the loop's following step finds
// it. English runs: the diameter as it is.
float DiameterAfterCase(const CaseSeriesPlan& plan, float diameterFeet);

struct DiameterSeries {
  int32_t count;      // diameters run in one length step; limit + 1 when beyond the limit
  bool advances;      // false when a step leaves the diameter where it was
  float largestFeet;  // the diameter of the last case counted within the limit, as its case takes it
};

// The diameters of one length step, walked from the minimum diameter; the
// walk stops once the count passes the limit or a step does not advance.
DiameterSeries WalkDiameterCases(const CaseSeriesPlan& plan, int32_t limit);

struct ShortestLength {
  float feet;          // the shortest length a case takes
  int32_t increments;  // increments from the longest length to it
};

// The shortest shaft length the cases of a depth-mode run take, walking the
// cases from the longest length (the proposed depth) and the initial
// downdrag depth, in feet, up to the end of the run or its step limit. Once
// the length series has run out, the downdrag depths and the group pass
// run at its last length. Reads nothing from E.
ShortestLength ShortestCaseLength(const CaseSeriesPlan& plan, float longestFeet, float initialDowndragFeet);

// The plot-file step count of the current case: the number of diameters; or
// with a varied length, the length steps from the current case on; or with
// downdrag, the downdrag steps from the current case on (this one included),
// walked from the case's place within the run's 100-step limit. Reads E.
int32_t CountPlotSeriesSteps();

// True when the current case is the last diameter of its length, downdrag
// or group step: the next step of the sequence is no diameter. Reads E.
bool LastDiameterOfItsStep();

// Test seam: replaces the depth step loop, the length table and the hand-over
// of every case (nullptr restores them). The replacement sees the case as set up and may set
// the run status.
using CaseStepsReplacement = void (*)(int32_t& runStatus);
void SetCaseStepsForTesting(CaseStepsReplacement steps);

}  // namespace tarvik

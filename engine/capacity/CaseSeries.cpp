// The sequence of cases of a run (CaseSeries.h): the step from one case to
// the next, and the walks of it that count the cases.
#include "capacity/CaseSeries.h"

#include <limits>

#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Each end test pads its end by this 0.02 ft, so a float sum that lands a hair past the end still
// runs its case. For example, a length of 19.9999 against a minimum length of 20 runs, because it
// is above 19.98.
constexpr float kTolerance = kSeriesEndToleranceFeet;

// A new length, downdrag or group step starts again from the minimum
// diameter, whose ratio to the minimum diameter is 1 (the ratio scales the
// rock socket diameters).
void ReturnToFirstDiameter(const CaseSeriesPlan& plan, CasePlace& place) {
  place.diameterIndex = 1;
  place.diameter = plan.minimumDiameter;
  place.diameterRatio = 1.0f;
}

// One increment down the length series; true when that length is run. A
// series that has run out keeps its last length, at which the downdrag
// depths and a group pass after it run.
bool NextLength(const CaseSeriesPlan& plan, CasePlace& place) {
  // The diameter is reset before the end test. A failed length step therefore still leaves the
  // place at the minimum diameter for the downdrag or group step that StepToNextCase tries next.
  ReturnToFirstDiameter(plan, place);
  const float next = place.length - plan.lengthIncrement;
  // Take a length of 50, an increment of 10 and a minimum of 20. The steps run 40, 30 and 20 (20 >
  // 19.98). Then 10 fails and the length stays at 20. The negated test also fails a NaN length.
  if (!(next > plan.minimumLength - kTolerance)) return false;
  place.length = next;
  // lengthStepsDown counts length steps only. stepIndex is shared by length, downdrag and group
  // steps, and CaseLimitReached bounds it.
  place.lengthStepsDown = place.lengthStepsDown + 1;
  place.stepIndex = place.stepIndex + 1;
  return true;
}

// The next downdrag depth; true when it is run. A series that has run out
// keeps its last depth, at which a group pass after it runs.
bool NextDowndragDepth(const CaseSeriesPlan& plan, CasePlace& place) {
  ReturnToFirstDiameter(plan, place);
  const float next = place.downdragDepth + plan.downdragIncrement;
  // Take a depth of 0, an increment of 5 and a final depth of 10. The steps run 5 and 10 (10.02 >
  // 10), then 15 fails.
  if (!(plan.finalDowndragDepth + kTolerance > next)) return false;
  place.downdragDepth = next;
  place.stepIndex = place.stepIndex + 1;
  return true;
}

// The group pass follows a first step alone; after it the run ends.
bool NextGroupPass(const CaseSeriesPlan& plan, CasePlace& place) {
  ReturnToFirstDiameter(plan, place);
  // groupPass grows even when the pass is refused, so a step after the group pass leaves it beyond
  // PileGroup.
  place.groupPass = place.groupPass + 1;
  const int32_t before = place.stepIndex;
  place.stepIndex = before + 1;
  // The result is true only when stepIndex was still 1, meaning no length or downdrag step came
  // first. The call after the group pass finds 2 and ends the run.
  return before == 1;
}

}  // namespace

// Every length is multiplied by toFeet, except the non-chart diameter step of 0.5, which is
// already in feet.
CaseSeriesPlan CaseSeriesPlanOfRun(float toFeet, bool si) {
  const CaseSwitches& s = E.Switches;
  const AnalysisValues& r = E.Run;
  const bool chart = s.DesignChartSwitch > 0;
  return {.minimumDiameter = E.Problem.MinimumDiameter * toFeet,
          .maximumDiameter = E.Problem.MaximumDiameter * toFeet,
          .diameterStep = chart ? r.DiameterIncrement * toFeet : 0.5f,
          .siShaftBlock = si,
          .varyLength = s.VaryLengthSwitch > 0,
          .designChart = chart,
          .downdrag = s.DowndragSwitch > 0,
          .group = s.GroupSwitch > 0,
          .lengthIncrement = r.LengthIncrement * toFeet,
          .minimumLength = r.MinimumLength * toFeet,
          .finalDowndragDepth = r.FinalDowndragDepth * toFeet,
          .downdragIncrement = r.DowndragIncrement * toFeet};
}

CasePlace FirstCasePlace(const CaseSeriesPlan& plan, float lengthFeet, float downdragFeet) {
  return {.diameter = plan.minimumDiameter,
          .diameterRatio = 1.0f,
          .length = lengthFeet,
          .downdragDepth = downdragFeet,
          .groupPass = SinglePile,
          .diameterIndex = 1,
          .stepIndex = 1,
          .lengthStepsDown = 0};
}

// lengthStepsDown is not kept in E, so walks from the current case count it from 0.
CasePlace CurrentCasePlace() {
  return {.diameter = E.Geometry.ShaftDiameter,
          .diameterRatio = E.Geometry.DiameterRatio,
          .length = E.Switches.CurrentLength,
          .downdragDepth = E.Switches.DowndragDepth,
          .groupPass = E.Switches.GroupPass,
          .diameterIndex = E.Chart.DiameterIndex,
          .stepIndex = E.Chart.LengthStepIndex,
          .lengthStepsDown = 0};
}

// lengthStepsDown is not written back.
void SetCurrentCasePlace(const CasePlace& place) {
  E.Geometry.ShaftDiameter = place.diameter;
  E.Geometry.DiameterRatio = place.diameterRatio;
  E.Switches.CurrentLength = place.length;
  E.Switches.DowndragDepth = place.downdragDepth;
  E.Switches.GroupPass = place.groupPass;
  E.Chart.DiameterIndex = place.diameterIndex;
  E.Chart.LengthStepIndex = place.stepIndex;
}

CaseStep StepToNextCase(const CaseSeriesPlan& plan, CasePlace& place) {
  const bool groupPass = plan.group && place.groupPass == PileGroup;
  // Take a minimum of 3, a maximum of 4.2 and a step of 0.5. The diameters run 3.5 (ratio 1.1667,
  // index 2) and 4 (index 3). Then 4.5 exceeds 4.22 and falls through to the outer series, whose
  // helpers reset the diameter. If nothing follows, the place keeps 4.5.
  if (!groupPass && plan.maximumDiameter > place.diameter) {
    place.diameter = place.diameter + plan.diameterStep;
    place.diameterRatio = place.diameter / plan.minimumDiameter;
    if (plan.maximumDiameter + kTolerance > place.diameter) {
      place.diameterIndex = place.diameterIndex + 1;
      return CaseStep::Diameter;
    }
  }
  // The order of these tests sets the nesting: lengths first, then downdrag depths, then the group
  // pass.
  if (plan.varyLength && NextLength(plan, place)) return CaseStep::Length;
  if (plan.designChart && NextLength(plan, place)) return CaseStep::Length;
  if (plan.downdrag && NextDowndragDepth(plan, place)) return CaseStep::Downdrag;
  if (plan.group && NextGroupPass(plan, place)) return CaseStep::PileGroup;
  return CaseStep::End;
}

bool CaseLimitReached(const CaseSeriesPlan& plan, const CasePlace& place) {
  // Each limit is tested after a step, so the case that passes a limit is never run. Group-only
  // runs meet no limit here.
  const bool steps = place.stepIndex > kMaxSeriesSteps;
  if (plan.varyLength && steps) return true;
  if (plan.designChart && (steps || place.diameterIndex > kChartDiameterSlots)) return true;
  if (plan.downdrag && steps) return true;
  return false;
}

CaseSeriesPlan WithoutDiameterSeries(CaseSeriesPlan plan) {
  // With the lowest float as the maximum, the test "maximum > diameter" fails for every diameter,
  // so each step goes straight to the outer series.
  plan.maximumDiameter = std::numeric_limits<float>::lowest();
  return plan;
}

float DiameterAfterCase(const CaseSeriesPlan& plan, float diameterFeet) {
  if (!plan.siShaftBlock) return diameterFeet;
  // Each product is rounded to float, so the diameter can change in its last bits. The walks apply
  // this where the case loop does, so their stepping matches.
  const float metres = diameterFeet * kMetresPerFoot;
  return metres * kFeetPerMetre;
}

DiameterSeries WalkDiameterCases(const CaseSeriesPlan& plan, int32_t limit) {
  CasePlace place = FirstCasePlace(plan, 0.0f, 0.0f);
  place.diameter = DiameterAfterCase(plan, place.diameter);
  // The minimum diameter is the first counted case. The loop stops with a count of at most limit +
  // 1.
  DiameterSeries series{1, true, place.diameter};
  while (series.count <= limit) {
    const float before = place.diameter;
    if (StepToNextCase(plan, place) != CaseStep::Diameter) break;
    // A zero or negative step would count the same diameter up to the limit; instead the walk
    // stops and reports it through advances. For example, a minimum of 3, a maximum of 4 and a
    // step of 0.5 give a count of 3 and a largest diameter of 4.
    if (!(place.diameter > before)) {
      series.advances = false;
      break;
    }
    series.count = series.count + 1;
    place.diameter = DiameterAfterCase(plan, place.diameter);
    if (series.count <= limit) series.largestFeet = place.diameter;
  }
  return series;
}

ShortestLength ShortestCaseLength(const CaseSeriesPlan& plan, float longestFeet, float initialDowndragFeet) {
  // With the diameters aside, every step is a length, downdrag or group step.
  const CaseSeriesPlan lengths = WithoutDiameterSeries(plan);
  CasePlace place = FirstCasePlace(lengths, longestFeet, initialDowndragFeet);
  ShortestLength shortest{place.length, 0};
  for (;;) {
    const CaseStep step = StepToNextCase(lengths, place);
    if (step == CaseStep::End || CaseLimitReached(lengths, place)) return shortest;
    // The strict comparison keeps the first case at the shortest length, so the downdrag depths
    // and group pass run at that length do not change its increments. For example, 50 down to 20
    // by 10 gives 20 ft after 3 increments.
    if (place.length < shortest.feet) shortest = {place.length, place.lengthStepsDown};
  }
}

int32_t CountPlotSeriesSteps() {
  const CaseSwitches& s = E.Switches;
  // Without a varied length or downdrag, the count is the diameter count already held in E.Chart.
  if (!(s.VaryLengthSwitch > 0) && !(s.DowndragSwitch > 0)) return E.Chart.DiameterCount;
  const CaseStep counted = s.DowndragSwitch > 0 ? CaseStep::Downdrag : CaseStep::Length;
  // A toFeet of 1 holds because the values in E are already in feet from the computation on.
  const CaseSeriesPlan plan = WithoutDiameterSeries(CaseSeriesPlanOfRun(1.0f, IsSiRun()));
  CasePlace place = CurrentCasePlace();
  // The current case counts as the first step, and each later step of the counted kind adds one.
  int32_t count = 1;
  for (;;) {
    const CaseStep step = StepToNextCase(plan, place);
    if (step == CaseStep::End || CaseLimitReached(plan, place)) return count;
    if (step == counted) count = count + 1;
  }
}

bool LastDiameterOfItsStep() {
  // The place is a copy, so the trial step leaves E untouched.
  CasePlace place = CurrentCasePlace();
  return StepToNextCase(CaseSeriesPlanOfRun(1.0f, IsSiRun()), place) != CaseStep::Diameter;
}

}  // namespace tarvik

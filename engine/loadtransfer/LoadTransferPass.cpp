// One pass of the load-transfer analysis of a case whose tip lies in soil, for
// the current bound line: set-up, side and tip curves, the load-settlement
// solution over the fifteen assumed tip movements, listings and result table,
// and on the trend pass of a design-chart run the solution at the defined
// settlements.
#include <array>

#include "loadtransfer/DefinedSettlements.h"
#include "loadtransfer/LoadTransfer.h"
#include "loadtransfer/PassListings.h"
#include "loadtransfer/PassSetUp.h"
#include "loadtransfer/TzMarch.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// The shaft of the pass: its segments, their height and the perimeter that
// carries the side transfer (the block's on the group pass).
ShaftPlan PassShaft() {
  const LoadTransferWork& w = E.LoadTransfer;
  const int n = w.SegmentCount;
  const float perimeter =
      OnGroupPass() ? E.Switches.GroupBlock(3) * kInchesPerFoot : kPerimeterPerDiameter * w.ShaftDiameter;
  return {n, w.TipDepth / static_cast<float>(n), perimeter, w.Tolerance};
}

// The segments of the case's shaft: planned on its trend pass (or when the
// plan belongs to another case) and found by the upper and lower passes.
std::span<const SegmentPlan> PassSegmentPlan(const ShaftPlan& shaft) {
  LoadTransferWork& w = E.LoadTransfer;
  const std::span<SegmentPlan> plan(w.Plan.v, kSegmentSlots);
  const int32_t caseNumber = E.Case.CaseNumber;
  if (E.Transfer.BoundLine == Trend || caseNumber < 1 || w.PlanCase != caseNumber) {
    PlanSegments(w.Curves, w.Stiffness, w.TipDepth, shaft.segmentCount, E.Switches.IgnoredTopInches, plan);
    w.PlanCase = caseNumber;
  }
  return plan;
}

void StoreComputedPoint(int m, float tipLoad, const SegmentSolution& head) {
  ComputedSettlementCurve& c = E.LoadTransfer.Computed;
  c.TipLoad(m) = tipLoad;
  c.TopLoad(m) = head.topLoad;
  c.TopMovement(m) = head.topMovement;
}

// Only the heads are wanted: the fifteen walks go side by side.
bool SolveHeads(const ShaftPlan& shaft, std::span<const SegmentPlan> plan,
                const std::array<float, kAssumedTipMovements>& movements,
                const std::array<float, kAssumedTipMovements>& tipLoads) {
  std::array<SegmentSolution, kAssumedTipMovements> heads;
  MarchAllToHead(E.LoadTransfer.Curves, shaft, plan, tipLoads, movements, heads);
  for (int m = 1; m <= kAssumedTipMovements; ++m) {
    const float tipLoad = tipLoads[static_cast<std::size_t>(m - 1)];
    const SegmentSolution& head = heads[static_cast<std::size_t>(m - 1)];
    if (!MarchFinite(tipLoad, head)) {
      WriteNoFiniteSolutionNote(m);
      return false;
    }
    StoreComputedPoint(m, tipLoad, head);
  }
  return true;
}

// Each walk in turn, its load distribution listed.
bool SolveListingLoadDistribution(const ShaftPlan& shaft, std::span<const SegmentPlan> plan,
                                  const std::array<float, kAssumedTipMovements>& movements,
                                  const std::array<float, kAssumedTipMovements>& tipLoads) {
  const LoadTransferWork& w = E.LoadTransfer;
  std::array<SegmentSolution, kFootRows> rows;
  const std::span<SegmentSolution> solved(rows.data(), static_cast<std::size_t>(shaft.segmentCount));
  for (int m = 1; m <= kAssumedTipMovements; ++m) {
    const float tipMovement = movements[static_cast<std::size_t>(m - 1)];
    const float tipLoad = tipLoads[static_cast<std::size_t>(m - 1)];
    const SegmentSolution head = MarchToHead(w.Curves, shaft, plan, tipLoad, tipMovement, solved);
    if (!MarchFinite(tipLoad, head)) {
      WriteNoFiniteSolutionNote(m);
      return false;
    }
    WriteLoadDistribution(tipMovement, tipLoad, w.TipDepth, shaft.segmentHeight, solved);
    StoreComputedPoint(m, tipLoad, head);
  }
  WriteLoadDistributionEnd();
  return true;
}

// The load-settlement curve of the head over the fifteen assumed tip
// movements, with the load distribution of each where the pass lists it.
// False when a march found no finite solution (noted in the report and the
// runtime file). A segment left unconverged after its 100th estimate
// (SolveSegment) is used as it stands.
bool SolveLoadSettlementCurve() {
  LoadTransferWork& w = E.LoadTransfer;
  const std::array<float, kAssumedTipMovements> movements = AssumedTipMovements(w.ShaftDiameter);
  w.TipMovements.Count = kAssumedTipMovements;
  E.Curves.PointCount = kAssumedTipMovements;
  const ShaftPlan shaft = PassShaft();
  const std::span<const SegmentPlan> plan = PassSegmentPlan(shaft);
  std::array<float, kAssumedTipMovements> tipLoads{};
  for (int m = 1; m <= kAssumedTipMovements; ++m) {
    const float tipMovement = movements[static_cast<std::size_t>(m - 1)];
    w.TipMovements.Movement(m) = tipMovement;
    tipLoads[static_cast<std::size_t>(m - 1)] = TipLoadAt(w.Tip, tipMovement);
  }
  if (!LoadDistributionListed()) return SolveHeads(shaft, plan, movements, tipLoads);
  return SolveListingLoadDistribution(shaft, plan, movements, tipLoads);
}

// A bound line without a solution holds no curve.
void ClearBoundLineCurve() {
  const int32_t line = E.Transfer.BoundLine;
  for (int m = 1; m <= kAssumedTipMovements; ++m)
    for (int tip = 0; tip <= 1; ++tip)
      for (int movement = 0; movement <= 1; ++movement)
        E.Curves.At(m, ResultCurves::Column(tip, line, movement)) = 0.0f;
  E.Curves.PointCount = kAssumedTipMovements;
}

}  // namespace

void ComputeLoadTransferCurves(int32_t& runStatus) {
  OpenChannel(DiameterVariationList, E.Files.DiameterListFileName.Trimmed());
  SetUpPassLayers();
  SetCurveDepths();
  SetShaftProperties();
  WriteDiameterBlock();
  WritePassHeadings();

  const int curves = E.LoadTransfer.Curves.CurveCount;
  for (int k = 1; k <= curves; ++k)
    if (!BuildSideCurve(k, PassCurveKeepsStrengthCurve1(k, curves), runStatus)) return;
  WriteCurveListingHeading();
  for (int k = 1; k <= curves; ++k) {
    WriteCurveListing(k);
    if (E.Switches.DowndragSwitch > 0) FlattenCurveForDowndrag(k);
  }
  if (!BuildTipCurve(runStatus)) return;
  WriteTipCurveListing();

  if (SolveLoadSettlementCurve()) {
    WriteResultTable();
    if (E.Transfer.BoundLine == Trend && E.Switches.DesignChartSwitch > 0) HandOverDefinedSettlements();
  } else {
    ClearBoundLineCurve();
  }
  CloseChannel(DiameterVariationList);
}

}  // namespace tarvik

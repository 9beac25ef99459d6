#include "loadtransfer/DefinedSettlements.h"

#include <array>
#include <stdexcept>
#include <string>

#include "loadtransfer/PassListings.h"
#include "loadtransfer/TzMarch.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

constexpr float kNoTipMovement = 1e-10f;  // inches

void WriteBanner() {
  static const RecordFormat kBanner(
      "(1X,'PROGRAM ZELPAN FOR COMPUTING LOAD VS. SETTLEMENT',/,1X,'FOR AN AXIALLY LOADED PILE',/,/,/)");
  WriteRecord(Console, kBanner);
}

void WriteNoFiniteSettlementNote(int settlement) {
  static const RecordFormat kNote(
      "(/,' NOTE: THE T-Z SOLUTION HAS NO FINITE VALUE AT DEFINED SETTLEMENT',I3,'; ITS LOADS ARE TAKEN AS 0.')");
  WriteRecord(OutputReport, kNote, settlement);
  WriteRecord(RuntimeFile, kNote, settlement);
}

// The short result table, in the printed units of the pass's result table.
void WriteDefinedSettlementTable(int count) {
  static const RecordFormat kTitle("(/,/,8X,'RESULT FOR DEFINED SETTLEMENTS ')");
  static const RecordFormat kRow("(E17.4,E16.4,E16.4,E16.4)");
  const LoadTransferWork& w = E.LoadTransfer;
  WriteRecord(OutputReport, kTitle);
  WriteResultTableHeading();
  for (int i = 1; i <= count; ++i) {
    const PrintedSettlementPoint p = PrintedResultPoint(w, i);
    WriteRecord(OutputReport, kRow, p.topLoad, p.topMovement, p.tipLoad, p.tipMovement);
  }
}

// The tip movements (inches) at which the trend pass's computed curve reaches
// defined settlements 1 .. count. The settlements are given as printed (inches, or
// metres in an SI run), so the curve is read as the result table prints it,
// and an SI movement comes back to inches with 39.37. That round trip through
// the printed metres (1 / 39.37 there, 39.37 back) is not exact in single
// precision and decides the last digits of the chart, so the reading stays
// in the printed units, here and nowhere else.
std::array<float, kMaxSettlements> TipMovementsAtSettlements(int count) {
  const LoadTransferWork& w = E.LoadTransfer;
  // Every tip movement is read on the computed curve before the list takes
  // the first of them: the curve's tip movements are that list.
  const int points = w.TipMovements.Count;
  std::array<float, kAssumedTipMovements> top{};
  std::array<float, kAssumedTipMovements> tip{};
  for (int m = 1; m <= points; ++m) {
    const PrintedSettlementPoint p = PrintedResultPoint(w, m);
    top[static_cast<std::size_t>(m - 1)] = p.topMovement;
    tip[static_cast<std::size_t>(m - 1)] = p.tipMovement;
  }
  const auto n = static_cast<std::size_t>(points);
  std::array<float, kMaxSettlements> movements{};
  for (int i = 1; i <= count; ++i) {
    float movement = InterpolateLoadSettlement(std::span<const float>(top.data(), n),
                                               std::span<const float>(tip.data(), n), E.Chart.DefinedSettlements(i));
    if (LoadTransferInSi()) movement = movement * kInchesPerMetre;
    movements[static_cast<std::size_t>(i - 1)] = movement;
  }
  return movements;
}

// The chart asks for the shaft as built: the shaft's own perimeter, and
// transfer along the whole length, the ignored top included.
ShaftPlan ChartShaft(const LoadTransferWork& w) {
  const int n = w.SegmentCount;
  return {n, w.TipDepth / static_cast<float>(n), kPerimeterPerDiameter * w.ShaftDiameter, w.Tolerance};
}

// The trend pass's plan of the segments, each carrying transfer.
std::array<SegmentPlan, kFootRows> ChartSegmentPlan(const LoadTransferWork& w) {
  std::array<SegmentPlan, kFootRows> plan;
  for (int s = 1; s <= w.SegmentCount; ++s) {
    plan[static_cast<std::size_t>(s - 1)] = w.Plan(s);
    plan[static_cast<std::size_t>(s - 1)].carriesTransfer = true;
  }
  return plan;
}

// Tip loads (pounds) at the tip movements of the list: none at a movement of
// 1e-10 inch or less, else the q-w curve's.
std::array<float, kMaxSettlements> ChartTipLoads(const LoadTransferWork& w) {
  std::array<float, kMaxSettlements> tipLoads{};
  for (int i = 1; i <= w.TipMovements.Count; ++i) {
    const float tipMovement = w.TipMovements.Movement(i);
    tipLoads[static_cast<std::size_t>(i - 1)] = tipMovement <= kNoTipMovement ? 0.0f : TipLoadAt(w.Tip, tipMovement);
  }
  return tipLoads;
}

// Settlement i's solution: its echo on the solver channel (the case's line
// before the first), its point of the computed curve, and its chart value,
// the mean load of the top segment (a solution that is not finite is noted
// and carries no load).
void StoreSettlementSolution(int i, float tipLoad, SegmentSolution head, const ShaftPlan& shaft) {
  static const RecordFormat kTopSegment("(3X,E10.3,3X,E10.3,3X,E10.3)");
  LoadTransferWork& w = E.LoadTransfer;
  ChartData& chart = E.Chart;
  const int32_t diameter = chart.DiameterIndex;
  const int32_t lengthStep = chart.LengthStepIndex;
  const int n = shaft.segmentCount;
  w.Computed.TipLoad(i) = tipLoad;
  if (i == 1) {
    WriteFreeForm(SolverEchoFile, w.TipMovements.Count, n, w.ShaftDiameter, w.TipDepth, diameter, lengthStep);
    chart.ChartLengths(lengthStep) = w.TipDepth;
    chart.ChartDiameters(diameter) = w.ShaftDiameter;
  }
  WriteFreeForm(SolverEchoFile, diameter, w.ShaftDiameter, w.TipMovements.Movement(i), w.EffectiveBaseArea);
  // A segment left unconverged after its 100th estimate is used as it
  // stands; only a solution that is not finite is set aside.
  if (!MarchFinite(tipLoad, head)) {
    WriteNoFiniteSettlementNote(i);
    head = SegmentSolution{};
    w.Computed.TipLoad(i) = 0.0f;
  }
  w.Computed.TopLoad(i) = head.topLoad;
  w.Computed.TopMovement(i) = head.topMovement;
  const float midDepth = w.TipDepth - (static_cast<float>(n) - 0.5f) * shaft.segmentHeight;
  WriteRecord(SolverEchoFile, kTopSegment, midDepth, head.midLoad, head.midMovement);
  chart.ChartTable(i, diameter, lengthStep) = head.midLoad;
}

}  // namespace

void HandOverDefinedSettlements() {
  ChartData& chart = E.Chart;
  chart.ChartDiameters(chart.DiameterIndex) = E.LoadTransfer.ShaftDiameter;
  const int count = chart.DefinedSettlementCount;
  if (count < 1) return;
  if (count > kMaxSettlements)
    throw std::logic_error("defined settlements " + std::to_string(count) + " beyond " +
                           std::to_string(kMaxSettlements));
  const std::array<float, kMaxSettlements> movements = TipMovementsAtSettlements(count);
  SolveDefinedSettlements(std::span<const float>(movements.data(), static_cast<std::size_t>(count)));
}

void SolveDefinedSettlements(std::span<const float> tipMovements) {
  LoadTransferWork& w = E.LoadTransfer;
  const int count = static_cast<int>(tipMovements.size());
  if (count > kMaxSettlements)
    throw std::logic_error("defined settlements " + std::to_string(count) + " beyond " +
                           std::to_string(kMaxSettlements));
  WriteBanner();

  w.TipMovements.Count = count;
  for (int i = 1; i <= count; ++i) w.TipMovements.Movement(i) = tipMovements[static_cast<std::size_t>(i - 1)];
  E.Curves.PointCount = count;

  const ShaftPlan shaft = ChartShaft(w);
  const std::array<SegmentPlan, kFootRows> plan = ChartSegmentPlan(w);
  const std::array<float, kMaxSettlements> tipLoads = ChartTipLoads(w);
  const auto c = static_cast<std::size_t>(count);
  std::array<SegmentSolution, kMaxSettlements> heads;
  MarchAllToHead(w.Curves, shaft, plan, std::span<const float>(tipLoads.data(), c), tipMovements,
                 std::span<SegmentSolution>(heads.data(), c));
  for (int i = 1; i <= count; ++i)
    StoreSettlementSolution(i, tipLoads[static_cast<std::size_t>(i - 1)], heads[static_cast<std::size_t>(i - 1)],
                            shaft);
  WriteDefinedSettlementTable(count);
}

}  // namespace tarvik

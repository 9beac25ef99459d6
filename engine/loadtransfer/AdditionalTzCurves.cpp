// t-z curves at depths of the user's choice, one per listed depth with the
// curve family of the layer that holds it, listed in the report (and in the
// t-z plot data on the trend pass). No tip curve and no settlement.
#include <stdexcept>
#include <string>

#include "loadtransfer/LoadTransfer.h"
#include "loadtransfer/PassListings.h"
#include "loadtransfer/PassSetUp.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// Type code of the layer that holds a depth (inches): the first layer above
// the top, the last below the bottom, else the first layer whose bottom is at
// or below the depth.
int32_t TypeOfLayerHolding(float depthInches) {
  const LoadTransferWork& w = E.LoadTransfer;
  const int layers = E.Transfer.LayerCount;
  if (depthInches <= w.LayerTop(1)) return w.LayerType(1);
  if (depthInches >= w.LayerBottom(layers)) return w.LayerType(layers);
  for (int k = 1; k <= layers; ++k)
    if (w.LayerBottom(k) >= depthInches) return w.LayerType(k);
  return w.LayerType(layers);
}

void SetAdditionalCurveDepths() {
  TzCurveTable& c = E.LoadTransfer.Curves;
  const int count = E.TzDepths.TzDepthCount;
  if (count > kTzCurveSlots)
    throw std::logic_error("additional t-z depths " + std::to_string(count) + " beyond " +
                           std::to_string(kTzCurveSlots));
  c.CurveCount = count;
  for (int k = 1; k <= count; ++k) {
    const float depth = E.TzDepths.Depths(k) * kInchesPerFoot;
    c.CurveNumber(k) = k;
    c.PointCount(k) = kTzCurvePoints;
    c.CurveDepth(k) = depth;
    c.CurveType(k) = TypeOfLayerHolding(depth);
  }
}

void WriteAdditionalCurveListing() {
  const LoadTransferWork& w = E.LoadTransfer;
  const bool si = LoadTransferInSi();
  const bool plot = E.Transfer.BoundLine == Trend;
  const ListingFactors& f = ListingFactorsFor(si);
  WriteRecord(OutputReport, PassHeading());
  WriteRecord(OutputReport, CurveListingHeading(), si ? " M." : "FT.", w.StressLabel.Full(), w.MovementLabel.Full());
  const TzCurveTable& c = w.Curves;
  for (int k = 1; k <= c.CurveCount; ++k) {
    const float depth = c.CurveDepth(k) * f.depth;
    WriteRecord(OutputReport, CurveLine(), c.CurveNumber(k), c.PointCount(k), depth);
    if (plot) WriteRecord(TzCurvePlotData, CurveLine(), c.CurveNumber(k), c.PointCount(k), depth);
    for (int i = 1; i <= c.PointCount(k); ++i) {
      const float load = c.Load(i, k) * f.sideLoad;
      const float movement = c.Movement(i, k) * f.movement;
      WriteRecord(OutputReport, CurvePointLine(), load, movement);
      if (plot) WriteFreeForm(TzCurvePlotData, load, movement);
    }
  }
}

// The hand-over's base diameter (ft) and tip reference load (tons) as the
// passes of a case read them after its additional t-z curves: taken to inches
// and pounds and back (x 12 x 0.083333336 and x 2000 x 0.0005). The round trip
// is not exact in single precision, and the tip curves and base areas of the
// passes that follow are built from its result, so the additional curves end
// with it, once, after a lower-bound pass that went through.
void KeepHandOverRoundTrip(LoadTransferInput& in) {
  in.TransferBaseDiameter = (in.TransferBaseDiameter * kInchesPerFoot) * kFeetPerInch;
  in.TipReferenceLoad = (in.TipReferenceLoad * kPoundsPerTon) * kTonsPerPound;
}

}  // namespace

void ComputeAdditionalTzCurves(int32_t& runStatus) {
  SetUpPassLayers();
  if (E.Transfer.BoundLine == Trend) WriteFreeForm(TzCurvePlotData, E.TzDepths.TzDepthCount);
  SetAdditionalCurveDepths();
  const TzCurveTable& c = E.LoadTransfer.Curves;
  const float deepestBottom = E.LoadTransfer.LayerBottom(E.Transfer.LayerCount);
  for (int k = 1; k <= c.CurveCount; ++k)
    if (!BuildSideCurve(k, AdditionalCurveKeepsStrengthCurve1(c.CurveDepth(k), deepestBottom), runStatus)) return;
  WriteAdditionalCurveListing();
  if (E.Transfer.BoundLine == LowerBound) KeepHandOverRoundTrip(E.Transfer);
}

}  // namespace tarvik

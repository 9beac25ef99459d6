/*
 * Writes the per-pass listings of a load-transfer run (report, scratch report, plot data and
 * load-distribution file), each scaled by the English or SI factor set that LoadTransferInSi
 * selects. Most writers first check the chart's length-step and diameter indices. As a result,
 * curve and load-distribution listings appear only for the first diameter of the first length
 * step, and plot data only on the trend pass. WriteResultTable both prints the result rows and
 * stores the printed values in the bound line's ResultCurves columns.
 */
#include "loadtransfer/PassListings.h"

#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// The SI listings print forces and unit transfers with three forms of the
// same factors (curves and results, load-distribution rows, plot data), and
// metres with 0.0254 or 1 / 39.37: the last digits of each listing depend on
// its form, so all stand (UnitFactors.h).
constexpr ListingFactors kEnglishFactors{.depth = kFeetPerInch,
                                         .currentLength = 1.0f,
                                         .sideLoad = 1.0f,
                                         .movement = 1.0f,
                                         .tipLoad = kTonsPerPound,
                                         .rowForce = kTonsPerPound,
                                         .rowTransfer = 1.0f,
                                         .rowMovement = 1.0f,
                                         .plotLoad = kTonsPerPound,
                                         .plotMovement = 1.0f,
                                         .resultLoad = kTonsPerPound,
                                         .resultMovement = 1.0f};
// The English set leaves side transfers and movements in psi and inches and only takes forces to
// tons and depths to feet; the SI set converts every quantity.
constexpr ListingFactors kSiFactors{.depth = kMetresPerInch,
                                    .currentLength = kMetresPerFootExact,
                                    .sideLoad = kKilopascalsPerPsi,
                                    .movement = kMetresPerInch,
                                    .tipLoad = kKilonewtonsPerPound,
                                    .rowForce = kKilonewtonsPerPoundRows,
                                    .rowTransfer = kKilopascalsPerPsiRows,
                                    .rowMovement = kMetresPerInch,
                                    .plotLoad = kKilonewtonsPerPoundPlot,
                                    .plotMovement = kMetresPerInch,
                                    .resultLoad = kKilonewtonsPerPound,
                                    .resultMovement = kMetresPerInchPrinted};

const ListingFactors& Factors() { return ListingFactorsFor(LoadTransferInSi()); }
bool TrendPass() { return E.Transfer.BoundLine == Trend; }
bool FirstLengthStep() { return E.Chart.LengthStepIndex == 1; }
bool FirstDiameterOfFirstStep() { return FirstLengthStep() && E.Chart.DiameterIndex == 1; }

std::string Label(const FixedText<3>& label) { return label.Full(); }

// The record that starts and ends the load-distribution blocks.
const RecordFormat& PageRecord() {
  static const RecordFormat f("('1')");
  return f;
}

}  // namespace

// Any bound line other than upper or lower gets the trend heading.
const RecordFormat& PassHeading() {
  static const RecordFormat kTrend("(/,/,8X,'RESULT FROM TREND (AVERAGED) LINE')");
  static const RecordFormat kUpper("(/,/,8X,'RESULT FROM UPPER-BOUND LINE')");
  static const RecordFormat kLower("(/,/,8X,'RESULT FROM LOWER-BOUND LINE')");
  switch (E.Transfer.BoundLine) {
    case UpperBound:
      return kUpper;
    case LowerBound:
      return kLower;
    default:
      return kTrend;
  }
}

// The three A3 fields take the unit labels the caller passes: the depth unit, the stress label and
// the movement label.
const RecordFormat& CurveListingHeading() {
  static const RecordFormat f(
      "(/,/,8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT',/,11X,'NO.',6X,'POINTS',"
      "8X,A3,14X,A3,13X,A3,/)");
  return f;
}

const RecordFormat& CurveLine() {
  static const RecordFormat f("(8X,I5,I11,E16.4)");
  return f;
}

// The 40-column indent puts each point under the load-transfer and movement headings, below its
// curve line.
const RecordFormat& CurvePointLine() {
  static const RecordFormat f("(40X,E17.4,E16.4)");
  return f;
}

const ListingFactors& ListingFactorsFor(bool si) { return si ? kSiFactors : kEnglishFactors; }

// Runs only on the trend pass of the first length step, once per chart diameter.
void WriteDiameterBlock() {
  static const RecordFormat kVariation("(/,/,/,8X,'VARIATION DIAMETER       =',I10)");
  static const RecordFormat kDiameterEnglish("(8X,'SHAFT DIAMETER           =',F10.4,2X,'FT')");
  static const RecordFormat kDiameterSi("(8X,'SHAFT DIAMETER           =',F10.4,2X,'M')");
  static const RecordFormat kLengthEnglish("(8X,'SHAFT LENGTH             =',F10.4,2X,'FT')");
  static const RecordFormat kLengthSi("(8X,'SHAFT LENGTH             =',F10.4,2X,'M')");
  static const RecordFormat kTipPlot("(I5,F10.2,I5)");
  if (!(TrendPass() && FirstLengthStep())) return;
  const int32_t index = E.Chart.DiameterIndex;
  const ListingFactors& f = Factors();
  const float diameter = E.LoadTransfer.ShaftDiameter * f.depth;
  const float length = E.Switches.CurrentLength * f.currentLength;
  const RecordFormat& diameterLine = LoadTransferInSi() ? kDiameterSi : kDiameterEnglish;
  const RecordFormat& lengthLine = LoadTransferInSi() ? kLengthSi : kLengthEnglish;
  WriteRecord(CurvesReportScratch, kVariation, index);
  // Each pass reopens the diameter listing at its start: it keeps the last.
  WriteFreeForm(DiameterVariationList, index);
  WriteRecord(CurvesReportScratch, diameterLine, diameter);
  WriteRecord(CurvesReportScratch, lengthLine, length);
  // Writes the diameter index, the scaled diameter and kTzCurvePoints as the header record of this
  // diameter's tip plot data.
  WriteRecord(TipCurvePlotData, kTipPlot, index, diameter, kTzCurvePoints);
  // The main curves report receives the diameter and length only for the first diameter; the
  // scratch report receives them for every diameter.
  if (index == 1) {
    WriteRecord(CurvesReport, diameterLine, diameter);
    WriteRecord(CurvesReport, lengthLine, length);
  }
}

// Every diameter of the first length step heads the scratch report, but only the first diameter
// heads the main report and the load-distribution file.
void WritePassHeadings() {
  if (!FirstLengthStep()) return;
  if (E.Chart.DiameterIndex == 1) {
    WriteRecord(CurvesReport, PassHeading());
    WriteRecord(LoadDistributionFile, PassHeading());
  }
  WriteRecord(CurvesReportScratch, PassHeading());
}

void WriteCurveListingHeading() {
  const RecordFormat& kHeading = CurveListingHeading();
  if (!FirstDiameterOfFirstStep()) return;
  const LoadTransferWork& w = E.LoadTransfer;
  // The main report prints curve depths under a fixed " M." or "FT." unit, while the
  // load-distribution file uses the pass's length label.
  const std::string unit = LoadTransferInSi() ? " M." : "FT.";
  WriteRecord(CurvesReport, kHeading, unit, Label(w.StressLabel), Label(w.MovementLabel));
  WriteRecord(LoadDistributionFile, kHeading, Label(w.LengthLabel), Label(w.StressLabel), Label(w.MovementLabel));
}

// Each curve goes to the report and the load-distribution file, and also to the t-z plot data on
// the trend pass; its depth is scaled by the depth factor and its points by the side-load and
// movement factors.
void WriteCurveListing(int k) {
  static const RecordFormat kCurvePlot("(I5,I5,F10.2)");
  const RecordFormat& kCurve = CurveLine();
  const RecordFormat& kPoint = CurvePointLine();
  if (!FirstDiameterOfFirstStep()) return;
  const bool plot = TrendPass();
  const TzCurveTable& c = E.LoadTransfer.Curves;
  const ListingFactors& f = Factors();
  const float depth = c.CurveDepth(k) * f.depth;
  WriteRecord(CurvesReport, kCurve, c.CurveNumber(k), c.PointCount(k), depth);
  if (plot) WriteRecord(TzCurvePlotData, kCurvePlot, c.CurveNumber(k), c.PointCount(k), depth);
  WriteRecord(LoadDistributionFile, kCurve, c.CurveNumber(k), c.PointCount(k), depth);
  for (int i = 1; i <= c.PointCount(k); ++i) {
    const float load = c.Load(i, k) * f.sideLoad;
    const float movement = c.Movement(i, k) * f.movement;
    WriteRecord(CurvesReport, kPoint, load, movement);
    if (plot) WriteFreeForm(TzCurvePlotData, load, movement);
    WriteRecord(LoadDistributionFile, kPoint, load, movement);
  }
}

// The tip curve is written to the scratch report for each diameter of the first length step, to
// the load-distribution file only for the first diameter, and to the plot data only on the trend
// pass.
void WriteTipCurveListing() {
  static const RecordFormat kHeading("(/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)");
  static const RecordFormat kPoint("(E18.4,E19.4)");
  if (!FirstLengthStep()) return;
  const bool detailed = E.Chart.DiameterIndex == 1;
  const bool plot = TrendPass();
  const LoadTransferWork& w = E.LoadTransfer;
  const ListingFactors& f = Factors();
  WriteRecord(CurvesReportScratch, kHeading, Label(w.ForceLabel), Label(w.MovementLabel));
  if (detailed) WriteRecord(LoadDistributionFile, kHeading, Label(w.ForceLabel), Label(w.MovementLabel));
  for (int i = 1; i <= w.Tip.PointCount; ++i) {
    const float load = w.Tip.Load(i) * f.tipLoad;
    const float movement = w.Tip.Movement(i) * f.movement;
    WriteRecord(CurvesReportScratch, kPoint, load, movement);
    if (plot) WriteFreeForm(TipCurvePlotData, load, movement);
    if (detailed) WriteRecord(LoadDistributionFile, kPoint, load, movement);
  }
}

// The pass takes the segment-by-segment march only when this holds, so WriteLoadDistribution's own
// check always passes when the pass calls it.
bool LoadDistributionListed() { return FirstDiameterOfFirstStep(); }

// The rows run from the tip upward, one per segment. Each segment prints a row at its bottom with
// the load and movement there (the tip values for the first segment, the previous segment's top
// otherwise) and a mid-height row with its transfer, increment, mean load, shortening and mean
// movement.
void WriteLoadDistribution(float tipMovement, float tipLoad, float tipDepth, float segmentHeight,
                           std::span<const SegmentSolution> rows) {
  static const RecordFormat kTipHeading("(/,/,/,8X,'ASSUMED TIP MOVEMENT',8X,'TIP   LOAD')");
  static const RecordFormat kTipUnits("(17X,A3,20X,A3)");
  static const RecordFormat kTipValues("(E23.4,E23.4)");
  static const RecordFormat kRowHeading(
      "(/,/,/,5X,'DEPTH   LOAD',5X,'LOAD',6X,'TOTAL',6X,'AVG',5X,'COMP',7X,'TOTAL     AVG',/,11X,"
      "'TRANSFER   INCR',6X,'LOAD',7X,'LOAD',4X,'OF INCR    MVMNT     MVMNT')");
  static const RecordFormat kRowUnits("(6X,A3,3X,A3,8X,A3,7X,A3,8X,A3,5X,A3,8X,A3,7X,A3)");
  static const RecordFormat kBottomRow("(3X,F7.2,9X,10X,E10.3,20X,E10.3)");
  static const RecordFormat kMiddleRow("(3X,F7.2,F9.2+,E10.3,10X,E10.3,E10.3,10X,E10.3)");
  static const RecordFormat kPlotRow("(2X,E13.6,2X,E13.6,2X,E13.6)");
  if (!FirstDiameterOfFirstStep()) return;
  const bool plot = TrendPass();
  const LoadTransferWork& w = E.LoadTransfer;
  const ListingFactors& f = Factors();
  const std::string length = Label(w.LengthLabel);
  const std::string stress = Label(w.StressLabel);
  const std::string force = Label(w.ForceLabel);
  const std::string movement = Label(w.MovementLabel);

  WriteRecord(LoadDistributionFile, PageRecord());
  WriteRecord(LoadDistributionFile, kTipHeading);
  WriteRecord(LoadDistributionFile, kTipUnits, movement, force);
  WriteRecord(LoadDistributionFile, kTipValues, tipMovement * f.movement, tipLoad * f.tipLoad);
  WriteRecord(LoadDistributionFile, kRowHeading);
  WriteRecord(LoadDistributionFile, kRowUnits, length, stress, force, force, force, movement, movement, movement);

  const int n = static_cast<int>(rows.size());
  float bottomLoad = tipLoad;
  float bottomMovement = tipMovement;
  for (int s = 1; s <= n; ++s) {
    const SegmentSolution& r = rows[static_cast<std::size_t>(s - 1)];
    // Example: with a tip at 240 in and 12 in segments, segment 1 has its bottom at 240 and its
    // middle at 234, and segment 2 has its bottom at 228.
    const float bottomDepth = tipDepth - static_cast<float>(s - 1) * segmentHeight;
    const float midDepth = bottomDepth - segmentHeight / 2.0f;
    WriteRecord(LoadDistributionFile, kBottomRow, bottomDepth * f.depth, bottomLoad * f.rowForce,
                bottomMovement * f.rowMovement);
    WriteRecord(LoadDistributionFile, kMiddleRow, midDepth * f.depth, r.transfer * f.rowTransfer,
                r.increment * f.rowForce, r.midLoad * f.rowForce, r.shortening * f.rowMovement,
                r.midMovement * f.rowMovement);
    // Only the last segment prints its top as an extra row; its depth is tipDepth - n *
    // segmentHeight, which is 0 when the height is the tip depth divided by n.
    if (s == n) {
      const float topDepth = tipDepth - static_cast<float>(n) * segmentHeight;
      WriteRecord(LoadDistributionFile, kBottomRow, topDepth * f.depth, r.topLoad * f.rowForce,
                  r.topMovement * f.rowMovement);
    }
    // On the trend pass each segment's mid-depth, mean load and mean movement also go to the
    // load-settlement plot data, using the plot factors.
    if (plot)
      WriteRecord(LoadSettlementPlotData, kPlotRow, midDepth * f.depth, r.midLoad * f.plotLoad,
                  r.midMovement * f.plotMovement);
    bottomLoad = r.topLoad;
    bottomMovement = r.topMovement;
  }
}

void WriteLoadDistributionEnd() {
  if (FirstDiameterOfFirstStep()) WriteRecord(LoadDistributionFile, PageRecord());
}

// The note goes to both the report and the runtime file, naming the point by its 1-based movement
// number and the line by the current bound line.
void WriteNoFiniteSolutionNote(int m) {
  static const RecordFormat kNote(
      "(/,' NOTE: THE T-Z SOLUTION HAS NO FINITE VALUE AT ASSUMED TIP MOVEMENT',I3,' OF THE ',A,' LINE;',/,"
      "'       NO LOAD-SETTLEMENT CURVE IS COMPUTED FOR THIS LINE.')");
  const char* line = E.Transfer.BoundLine == UpperBound   ? "UPPER-BOUND"
                     : E.Transfer.BoundLine == LowerBound ? "LOWER-BOUND"
                                                          : "TREND";
  WriteRecord(OutputReport, kNote, m, line);
  WriteRecord(RuntimeFile, kNote, m, line);
}

// Every load and movement here, the tip movement included, uses the result factors; in SI the
// movement factor is kMetresPerInchPrinted rather than the listing movement factor.
PrintedSettlementPoint PrintedResultPoint(const LoadTransferWork& w, int m) {
  const ListingFactors& f = ListingFactorsFor(LoadTransferInSi());
  return {w.Computed.TopLoad(m) * f.resultLoad, w.Computed.TopMovement(m) * f.resultMovement,
          w.Computed.TipLoad(m) * f.resultLoad, w.TipMovements.Movement(m) * f.resultMovement};
}

void WriteResultTableHeading() {
  static const RecordFormat kHeading("(/,8X,'TOP  LOAD     TOP MOVEMENT       TIP LOAD  ',4X,'TIP  MOVEMENT')");
  static const RecordFormat kUnits("(11X,A3,13X,A3,14X,A3,12X,A3)");
  const LoadTransferWork& w = E.LoadTransfer;
  WriteRecord(OutputReport, kHeading);
  WriteRecord(OutputReport, kUnits, Label(w.ForceLabel), Label(w.MovementLabel), Label(w.ForceLabel),
              Label(w.MovementLabel));
}

// The stored columns hold the printed, unit-converted values rather than inches and pounds.
// Column(0, line, …) holds the top load and movement and Column(1, line, …) holds the tip load and
// movement.
void WriteResultTable() {
  static const RecordFormat kRow("(1P,E17.4,E16.4,E16.4,E16.4)");
  const LoadTransferWork& w = E.LoadTransfer;
  const int32_t line = E.Transfer.BoundLine;
  WriteRecord(OutputReport, PassHeading());
  WriteResultTableHeading();
  ResultCurves& r = E.Curves;
  for (int m = 1; m <= kAssumedTipMovements; ++m) {
    const PrintedSettlementPoint p = PrintedResultPoint(w, m);
    WriteRecord(OutputReport, kRow, p.topLoad, p.topMovement, p.tipLoad, p.tipMovement);
    r.At(m, ResultCurves::Column(0, line, 0)) = p.topLoad;
    r.At(m, ResultCurves::Column(0, line, 1)) = p.topMovement;
    r.At(m, ResultCurves::Column(1, line, 0)) = p.tipLoad;
    r.At(m, ResultCurves::Column(1, line, 1)) = p.tipMovement;
  }
  E.Curves.PointCount = kAssumedTipMovements;
}

}  // namespace tarvik

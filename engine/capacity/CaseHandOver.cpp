// Hand-over at the end of a case: the load-transfer analysis of the found
// length, the most efficient shaft of the run, and the case's plot records
// (capacity rows, group factors, load-settlement curves).
#include "capacity/CaseHandOver.h"

#include <cmath>
#include <string>

#include "capacity/BellGeometry.h"
#include "capacity/CaseSeries.h"
#include "capacity/LengthTable.h"
#include "capacity/Phases.h"
#include "capacity/input/LimitedLineFormats.h"
#include "loadtransfer/LoadTransfer.h"
#include "rock/RockCurve.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// A case without capacity rows, or with no length handed over, has no shaft
// for the load-transfer analysis.
bool CaseHasShaft() {
  const LoadTransferInput& in = E.Transfer;
  return in.RowCount >= 1 && in.TransferLength > 0.0f && in.LayerCount >= 1;
}

void WriteNoShaftNote() {
  static const RecordFormat kNote(
      "(/,' NOTE: THIS CASE HANDS NO SHAFT LENGTH OVER; NO LOAD-SETTLEMENT CURVE IS COMPUTED FOR IT.')");
  WriteRecord(OutputReport, kNote);
  WriteRecord(RuntimeFile, kNote);
}

void ClearResultCurves() {
  for (int point = 1; point <= kCurvePoints; ++point)
    for (int column = 0; column < 12; ++column) E.Curves.At(point, column) = 0.0f;
}

// t-z curves at the user's depths, in the first case of the run when its tip
// lies in soil, for the three bound lines. The status is tested by the passes
// that follow.
void AdditionalTzCurves(int32_t& runStatus) {
  static const RecordFormat kHeading("(/,/,/,TR5,'ADDITIONAL TZ CURVES',/,TR5,'--------------------')");
  WriteRecord(OutputReport, kHeading);
  WriteRecord(OutputReport, CurvesDataNote());
  for (int32_t line : {Trend, UpperBound, LowerBound}) {
    E.Transfer.BoundLine = line;
    ComputeAdditionalTzCurves(runStatus);
  }
  E.Transfer.BoundLine = Trend;
}

// The three t-z passes of a tip in soil; false when one ended the analysis.
bool SoilTipPasses(int32_t& runStatus) {
  static const RecordFormat kQwHeading("(/,/,TR8,'QW CURVE DATA',/,TR8,'-------------')");
  static const RecordFormat kTzHeading("(/,/,TR8,'TZ CURVE DATA',/,TR8,'-------------',/,/)");
  E.Transfer.BoundLine = Trend;
  if (!CaseHasShaft()) {
    WriteNoShaftNote();
    ClearResultCurves();
    return true;
  }
  // The curve data of the first case: its headings and the count of its
  // t-z curves on the plot data.
  if (E.Case.CaseNumber == 1) {
    WriteRecord(CurvesReportScratch, kQwHeading);
    WriteRecord(CurvesReport, kTzHeading);
    WriteFreeForm(TzCurvePlotData, 5 * E.Transfer.LayerCount);
  }
  for (int32_t line : {Trend, UpperBound, LowerBound}) {
    E.Transfer.BoundLine = line;
    ComputeLoadTransferCurves(runStatus);
    if (runStatus > 0) return false;
  }
  return true;
}

// A rock tip for which no rock layer is counted down to the tip gets no
// routine: its curve is zero, never the curve an earlier case left.
void WriteNoRockCountedNote() {
  static const RecordFormat kNote(
      "(/,TR5,'NOTE: NO ROCK LAYER IS COUNTED DOWN TO THE TIP:',/,TR5,"
      "'      NO LOAD-SETTLEMENT CURVE IS COMPUTED FOR THIS CASE;',/,TR5,"
      "'      ITS POINTS ARE SET TO ZERO. THE CAPACITY ROWS STAND.')");
  WriteRecord(OutputReport, kNote);
  WriteRecord(RuntimeFile, kNote);
}

// The load-settlement routine of the tip layer's rock type, given the count
// of rock layers from layer 2 through the tip layer (the tip layer counts
// itself, so a rock tip always runs its routine).
void RockTipCurve(float code) {
  E.Transfer.BoundLine = Trend;
  if (!CaseHasShaft()) {
    WriteNoShaftNote();
    ClearResultCurves();
    return;
  }
  const int32_t rockLayers = E.Case.RockLayersKept;
  const bool strongRock = code == SoilType::StrongRock || code == SoilType::StrongRockSideAndBase;
  const bool decomposedRock = code == SoilType::DecomposedRock;
  if (!decomposedRock && rockLayers <= 0) {
    WriteLoadSettlementHeading();
    WriteNoRockCountedNote();
    ClearResultCurves();
    ClearWeakRockCaseWords();
    return;
  }
  // The curve of the found length (the row handed over), not CurrentLength:
  // in load mode the depth loop's weak- and decomposed-rock steps leave a
  // layer's mid-depth there.
  const float foundLength = E.Transfer.TransferLength;
  if (strongRock) StrongRockLoadSettlement();
  if (decomposedRock) DecomposedRockLoadSettlement(foundLength);
  ClearWeakRockCaseWords();
  if (code == SoilType::WeakRock) WeakRockLoadSettlement(foundLength);
}

// QU/VOLUME and the other best-case values of the stopping row, in internal
// units (SI rows are stored as printed). LRFD runs choose by QU/VOLUME as
// well: their column 8, LRFD QU, is a force and would always name the
// largest shaft of the series.
BestCase CaseValuesForBest() {
  const LengthTable& R = E.Rows;
  const int row = E.Transfer.RowCount;
  BestCase c{R.QuPerVolume(row),      E.Geometry.ShaftDiameter,
             E.Geometry.BaseDiameter, E.Transfer.TransferLength,
             R.Volume(row),           R.QU(row)};
  if (IsSiRun()) {
    c.ratio = c.ratio / kKnPerCubicMetrePerTonPerCubicYard;
    c.volume = c.volume / kCubicMetresPerCubicYard;
    c.ultimateLoad = c.ultimateLoad / kKilonewtonsPerTon;
  }
  return c;
}

void WriteMostEfficientShaft(const BestCase& best) {
  static const RecordFormat kEnglish(lineformat::kMostEfficientShaftEnglish);
  static const RecordFormat kSi(lineformat::kMostEfficientShaftSi);
  for (int channel : {static_cast<int>(Console), static_cast<int>(OutputReport)}) {
    if (IsSiRun()) {
      WriteRecord(channel, kSi, best.shaftDiameter * kMetresPerFoot, best.baseDiameter * kMetresPerFoot,
                  best.length * kMetresPerFoot, best.volume * kCubicMetresPerCubicYard,
                  best.ultimateLoad * kKilonewtonsPerTon, best.ratio * kKnPerCubicMetrePerTonPerCubicYard);
    } else {
      WriteRecord(channel, kEnglish, best.shaftDiameter, best.baseDiameter, best.length, best.volume, best.ultimateLoad,
                  best.ratio);
    }
  }
}

// Keeps the case when its ratio beats the run's best, and prints the best
// case after the last diameter of a series (never on the group pass).
void UpdateMostEfficientShaft(BestCase& best) {
  if (E.Transfer.RowCount >= 1) {
    const BestCase candidate = CaseValuesForBest();
    if (candidate.ratio > best.ratio) best = candidate;
  }
  if (OnGroupPass()) return;
  if (LastDiameterOfItsStep()) WriteMostEfficientShaft(best);
}

bool CapacityBlockWritten() {
  return !(E.Switches.CurrentLength < E.Case.SeriesStartLength) || E.Switches.VaryLengthSwitch > 0;
}

// The capacity rows of the case on the plot output file, and on the group pass
// the group reduction factors of its rows.
void WriteCapacityBlock() {
  static const RecordFormat kFirst(
      "('   0.0  0.0  0.0  0.0  0.0 0.0  0.0  0.0  0.0  ',/,TR1,E13.6,'   0.0   0.0  0.0 0.0  0.0  0.0 0.0  0.0  ')");
  static const RecordFormat kRow("(5(TR1,E13.6))");
  static const RecordFormat kGroupFirstSand("('   0.0  0.0  0.0  0.0  0.0',/,TR1,E13.6,'   0.0   0.0  0.0  0.0')");
  static const RecordFormat kGroupFirst("('   0.0  0.0  0.0  0.0',/,TR1,E13.6,'   0.0   0.0  0.0')");
  const LengthTable& R = E.Rows;
  const int rows = E.Transfer.RowCount;
  const bool si = IsSiRun();
  const bool lrfd = E.Run.LrfdSwitch == 1;
  const int firstRow = E.Case.FirstTableRow;
  const float baseArea = E.Geometry.BaseArea;

  // The first record names the case's first stored length; a case that
  // stored no row names none (0), as a run's first case does, never a row an
  // earlier case left in the store.
  const float firstLength = rows >= 1 ? R.Length(1) : 0.0f;
  WriteFreeForm(PlotOutputFile, E.Chart.SeriesCount, rows + 2, E.Transfer.BoundLine);
  WriteRecord(PlotOutputFile, kFirst, firstLength);
  const bool downdrag = E.Switches.DowndragSwitch > 0;
  for (int i = 1; i <= rows; ++i) {
    // The side's share of QDN: under downdrag the drag D is a load, taken
    // whole, (QS - D) / FSside + D, so that the sixth and seventh columns
    // add up to QDN (the length table forms QDN itself in its own order).
    const float drag = downdrag ? E.Depth.DragSide(firstRow + i - 1) : 0.0f;
    const float sixth = lrfd       ? R.Column6(i)
                        : downdrag ? (R.QS(i) - drag) / E.Problem.SideSafetyFactor + drag
                                   : R.QS(i) / E.Problem.SideSafetyFactor;
    const float seventh = lrfd ? R.Column7(i) : R.QB(i) / E.Problem.BaseSafetyFactor;
    const float eighth = lrfd ? R.Column8(i) : R.Column7(i);
    float unitSide = E.SideProfile.RowSideResistance(firstRow + i - 1);
    float unitBase = R.QB(i) / baseArea;
    if (si) {
      unitSide = unitSide * kKilopascalsPerTsf;
      unitBase = unitBase * kSquareFeetPerSquareMetre;
    }
    WriteRecord(PlotOutputFile, kRow, R.Length(i), R.QS(i), R.QB(i), R.QU(i), sixth, seventh, eighth, unitSide,
                unitBase);
  }
  if (!OnGroupPass()) return;

  const bool sandProfile = E.Run.AllSandToDepth != 0;
  WriteFreeForm(PlotOutputFile, E.Chart.SeriesCount, rows + 2, E.Run.AllSandToDepth);
  WriteRecord(PlotOutputFile, sandProfile ? kGroupFirstSand : kGroupFirst, firstLength);
  const float fa = SandGroupFactor();
  for (int i = 1; i <= rows; ++i) {
    const float fs = GroupFactor(R.GroupQS(i), R.SingleQS(i));
    const float fb = GroupFactor(R.GroupQB(i), R.SingleQB(i));
    const float fu = GroupFactor(R.GroupQU(i), R.SingleQU(i));
    if (sandProfile) {
      WriteRecord(PlotOutputFile, kRow, R.Length(i), fs, fb, fu, fa);
    } else {
      WriteRecord(PlotOutputFile, kRow, R.Length(i), fs, fb, fu);
    }
  }
}

// Whether a strong-rock socket's diameter is the base's: the socket given
// as 0 is the base, and its diameter, formed back from its area (0.7854 Bs^2),
// differs from the base's only in the last digits of a float.
bool SameDiameter(float socket, float base) { return std::fabs(socket - base) <= 1e-5f * base; }

// What the deepest length of a depth-mode note is for: on the group pass the
// pile group (its block is one wide shaft that no input names); otherwise the
// case's shaft, with what sets the rows below its base, since twice the base
// diameter must lie below the base: a strong-rock socket of a diameter other
// than the base's (its base area, from the last strong-rock step walked,
// gave the rows), else the bell's base when the shaft has a bell. A straight
// shaft on its own base names neither.
std::string DeepestLengthSubject(bool si) {
  static const RecordFormat kShaft("('A ',A,1X,A,' SHAFT')");
  static const RecordFormat kBelledShaft("('A ',A,1X,A,' SHAFT WITH A ',A,1X,A,' BASE')");
  static const RecordFormat kSocketedShaft("('A ',A,1X,A,' SHAFT ON A ',A,1X,A,' SOCKET')");
  if (OnGroupPass()) return "THE PILE GROUP";
  const float toPrinted = si ? kMetresPerFoot : 1.0f;
  const char* unit = si ? "M" : "FT";
  const float shaft = E.Geometry.ShaftDiameter;
  const float base = 0.5f * E.Case.TwiceBaseDiameter;
  const std::string stem = FixedPointText(shaft * toPrinted, 2);
  if (E.Case.StrongRockBaseSeen != 0) {
    // The strong-rock base area is 0.7854 Bs^2.
    const float socket = std::sqrt(E.Geometry.BaseArea / kCircleAreaPerDiameterSquared);
    if (!SameDiameter(socket, base))
      return kSocketedShaft.Apply({stem, unit, FixedPointText(socket * toPrinted, 2), unit}).front();
  }
  if (!RatioMakesBell(E.Problem.BaseDiameterRatio)) return kShaft.Apply({stem, unit}).front();
  return kBelledShaft.Apply({stem, unit, FixedPointText(base * toPrinted, 2), unit}).front();
}

// A proposed depth beyond the deepest row of the table: the case was computed
// for that row's length instead, and the note, which the user files with the
// report, says so, naming the shaft (in a series the note of the last
// diameter follows the most efficient shaft). A table without rows has its
// own note (no shaft handed over) and no length to name.
void WriteDepthModeNote() {
  static const RecordFormat kNote(
      "(/,/,' NOTE: Please add at least 2-diameter depth to the ',/,"
      "'       soil profile for program to compute the tip',/,"
      "'       resistance at the proposed shaft length.')");
  static const RecordFormat kReached(
      "('       THE RESULTS ARE FOR ',A,1X,A,', THE DEEPEST LENGTH THE PROFILE ALLOWS ',A,'.')");
  const bool si = IsSiRun();
  const float proposed = E.Switches.CurrentLength * (si ? kMetresPerFoot : 1.0f);
  const int rows = E.Transfer.RowCount;
  const float last = rows >= 1 ? E.Rows.Length(rows) : 0.0f;
  if (!(proposed > last)) return;
  const std::string reached = FixedPointText(last, 2);
  const std::string subject = rows >= 1 ? DeepestLengthSubject(si) : std::string();
  for (int channel : {static_cast<int>(Console), static_cast<int>(OutputReport), static_cast<int>(RuntimeFile)}) {
    WriteRecord(channel, kNote);
    if (rows >= 1) WriteRecord(channel, kReached, reached, si ? "M" : "FT", subject);
  }
}

void WriteCurveRecord(int point, int32_t line) {
  static const RecordFormat kPoint("(4(TR1,E13.6))");
  ResultCurves& r = E.Curves;
  WriteRecord(PlotOutputFile, kPoint, r.At(point, ResultCurves::Column(0, line, 0)),
              r.At(point, ResultCurves::Column(0, line, 1)), r.At(point, ResultCurves::Column(1, line, 0)),
              r.At(point, ResultCurves::Column(1, line, 1)));
}

// The load-settlement records: the three curves after a tip in soil; the
// trend curve, with its table in the report, after a tip in rock.
void WriteLoadSettlementBlock() {
  static const RecordFormat kRockHeadingEnglish(
      "(/,TR22,'TOP  LOAD     TOP MOVEMENT     ',/,TR22,'   TONS             IN.       ')");
  static const RecordFormat kRockHeadingSi(
      "(/,TR22,'TOP  LOAD     TOP MOVEMENT        ',/,TR22,'   kN              M             ')");
  static const RecordFormat kRockRow("(TR13,1P,2(E17.4))");
  if (E.Transfer.BoundLine > Trend) {
    if (!CapacityBlockWritten()) return;
    for (int32_t line : {Trend, UpperBound, LowerBound})
      for (int point = 1; point <= kCurvePoints; ++point) WriteCurveRecord(point, line);
    return;
  }
  WriteRecord(OutputReport, IsSiRun() ? kRockHeadingSi : kRockHeadingEnglish);
  for (int point = 1; point <= kCurvePoints; ++point) {
    WriteCurveRecord(point, Trend);
    ResultCurves& r = E.Curves;
    WriteRecord(OutputReport, kRockRow, r.At(point, ResultCurves::Column(0, Trend, 0)),
                r.At(point, ResultCurves::Column(0, Trend, 1)));
  }
}

}  // namespace

void HandOverCase(int32_t& runStatus, BestCase& best) {
  static const RecordFormat kSettlementHeading(
      "(/,/,/,TR5,'AXIAL LOAD VS SETTLEMENT CURVES',/,TR5,'-------------------------------')");
  const int tipLayer = E.TipLayerIndex;
  const float tipCode = tipLayer >= 1 && tipLayer <= kLayerSlots ? E.Layer.KSOIL(tipLayer) : 0.0f;
  const bool rockTip = SoilType::IsRock(tipCode);
  const bool firstCase = E.Case.CaseNumber == 1;

  if (!rockTip && E.Run.AdditionalTzSwitch == 1 && firstCase && CaseHasShaft()) AdditionalTzCurves(runStatus);
  WriteRecord(OutputReport, kSettlementHeading);
  const bool curveWritten = CaseHasShaft();
  if (rockTip) {
    RockTipCurve(tipCode);
  } else if (!SoilTipPasses(runStatus)) {
    return;
  }

  UpdateMostEfficientShaft(best);
  const bool capacityBlock = CapacityBlockWritten();
  if (capacityBlock) WriteCapacityBlock();
  if (E.Problem.DesignControl == 2) WriteDepthModeNote();
  if (curveWritten) WriteLoadSettlementBlock();
}

}  // namespace tarvik

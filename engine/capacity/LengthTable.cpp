// Capacity table of one case: turns the one-foot rows of the depth step loop
// into side, base and total resistance per trial length with the allowable
// loads (factors of safety) or the LRFD values, stops at the length that
// carries the given load or at the proposed depth, prints the table or the
// table reduced to the print interval, works out the pile-group reduction
// factors, and copies the case's warnings into the report. It also completes
// what the load-transfer analysis reads for the found length.
//
// Internal units: ft, cu yd, tons; the stored and printed rows are in the
// run's printed units. Reads the case's one-foot rows in E.Depth, the layers,
// the case geometry and the run's options; writes the stored rows E.Rows, the
// side-resistance profile E.SideProfile, the tip-layer profile E.TipProfile
// and E.TipLayerIndex, and the hand-over values of E.Transfer, E.Switches and
// E.Case (the steps in LengthTable.h name theirs).
#include "capacity/LengthTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "capacity/Phases.h"
#include "capacity/input/LimitedLineFormats.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

using namespace lengthtable;

namespace {

const RecordFormat& LegendLrfd() {
  static const RecordFormat f(
      "(/,/,TR5,'PREDICTED RESULTS',/,TR5,'-----------------',/,/,TR5,"
      "'QS      = ULTIMATE SIDE RESISTANCE;',/,TR5,'QB      = ULTIMATE BASE RESISTANCE;',"
      "/,TR5,'WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);',"
      "/,TR5,'QU      = TOTAL ULTIMATE RESISTANCE;',/,TR5,'LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR',"
      "/,TR5,'          TO THE ULTIMATE SIDE RESISTANCE;',/,TR5,'LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR',"
      "/,TR5,'          TO THE ULTIMATE BASE RESISTANCE',/,TR5,'LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR.')");
  return f;
}

const RecordFormat& LegendSafety() {
  static const RecordFormat f(
      "(/,/,/,TR5,'PREDICTED RESULTS',/,TR5,'-----------------',/,/,"
      "TR5,'QS     = ULTIMATE SIDE RESISTANCE;',/,TR5,'QB     = ULTIMATE BASE RESISTANCE;',"
      "/,TR5,'WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);',"
      "/,TR5,'QU     = TOTAL ULTIMATE RESISTANCE;',/,TR5,'QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY',"
      "/,TR5,'         APPLIED TO THE ULTIMATE BASE RESISTANCE;',/,TR5,"
      "'QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY',/,TR5,"
      "'         APPLIED TO THE ULTIMATE SIDE RESISTANCE AND',/,TR5,"
      "'         THE ULTIMATE BASE RESISTANCE.')");
  return f;
}

const RecordFormat& HeaderCompressionLrfdEnglish() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR5,'QS',TR6,'QB',TR6,'QU',TR5,'LRFD QS',"
      "TR2,'LRFD QB',TR3,'LRFD QU',/,TR5,' (FT) ',TR2,'(CU.YDS)',TR1,"
      "'(TONS)',TR3,'(TONS)',TR2,'(TONS)',TR3,'(TONS)',TR3,'(TONS)',"
      "TR4,'(TONS)')");
  return f;
}

const RecordFormat& HeaderCompressionLrfdSi() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR4,'QS',TR5,'QB',TR8,'QU',TR6,'LRFD QS',"
      "TR2,'LRFD QB',TR3,'LRFD QU',/,TR6,'( M ) ',TR1,'(CU.M ) ',TR1,"
      "'( KN )',TR3,'( KN )',TR2,'( KN )',TR3,'( KN )',TR3,'( KN )',"
      "TR2,'( KN ) ')");
  return f;
}

const RecordFormat& HeaderCompressionSafetyEnglish() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR5,'QS',TR6,'QB',TR6,'QU',TR7,'QBD',"
      "TR6,'QDN',TR6,'QU/VOLUME',/,TR5,' (FT) ',TR2,'(CU.YDS)',TR1,'(TONS)',"
      "TR3,'(TONS)',TR2,'(TONS)',TR3,'(TONS)',TR3,'(TONS)',TR2,'(TONS/CU.YDS)')");
  return f;
}

const RecordFormat& HeaderCompressionSafetySi() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR4,'QS',TR5,'QB',TR8,'QU',TR7,'QBD',"
      "TR5,'QDN',TR5,'QU/VOLUME',/,TR6,'( M ) ',TR1,'(CU.M ) ',TR1,'( KN )',"
      "TR3,'( KN )',TR2,'( KN )',TR3,'( KN )',TR3,'( KN )',TR2,'( KN /CU.M) ')");
  return f;
}

const RecordFormat& HeaderUpliftLrfdEnglish() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR5,'QS',TR6,'WT',TR6,'QU',TR5,'LRFD QS',"
      "TR6,'WT',TR3,'LRFD QU',/,TR5,' (FT) ',TR2,'(CU.YDS)',TR1,'(TONS)',"
      "TR3,'(TONS)',TR2,'(TONS)',TR3,'(TONS)',TR3,'(TONS)',TR4,'(TONS)')");
  return f;
}

const RecordFormat& HeaderUpliftLrfdSi() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR4,'QS',TR5,'WT',TR8,'QU',TR6,'LRFD QS',"
      "TR2,'LRFD QB',TR3,'LRFD QU',/,TR6,'( M ) ',TR1,'(CU.M ) ',TR1,"
      "'( KN )',TR3,'( KN )',TR2,'( KN )',TR3,'( KN )',TR3,'( KN )',"
      "TR2,'( KN ) ')");
  return f;
}

const RecordFormat& HeaderUpliftSafetyEnglish() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR5,'QS',TR6,'WT',TR6,'QU',TR7,'QBD',"
      "TR6,'QDN',TR6,'QU/VOLUME',/,TR5,' (FT) ',TR2,'(CU.YDS)',TR1,'(TONS)',"
      "TR3,'(TONS)',TR2,'(TONS)',TR3,'(TONS)',TR3,'(TONS)',TR2,'(TONS/CU.YDS)')");
  return f;
}

const RecordFormat& HeaderUpliftSafetySi() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR2,'VOLUME',TR4,'QS',TR5,'WT',TR8,'QU',TR7,'QBD',"
      "TR5,'QDN',TR5,'QU/VOLUME',/,TR6,'( M ) ',TR1,'(CU.M ) ',TR1,'( KN )',"
      "TR3,'( KN )',TR2,'( KN )',TR3,'( KN )',TR3,'( KN )',TR2,'( KN ) ')");
  return f;
}

const RecordFormat& RowEnglish() {
  static const RecordFormat f(lineformat::kLengthTableRowEnglish);
  return f;
}

const RecordFormat& RowSi() {
  static const RecordFormat f(lineformat::kLengthTableRowSi);
  return f;
}

const RecordFormat& GroupLegendSand() {
  static const RecordFormat f(
      "(/,/,/,TR5,'GROUP REDUCTION FACTORS',/,TR5,'-----------------------',"
      "/,/,TR5,'FS     = FACTOR FOR SIDE RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FB     = FACTOR FOR BEARING RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FU     = FACTOR FOR TOTAL RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FA     = FACTOR FOR BEARING RESISTANCE, AASHTO FOR COHESIONLESS SOIL (SAND).')");
  return f;
}

const RecordFormat& GroupHeaderSandEnglish() {
  static const RecordFormat f("(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',TR7,'FA',/,TR5,' (FT) ')");
  return f;
}

const RecordFormat& GroupHeaderSandSi() {
  static const RecordFormat f("(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',TR7,'FA',/,TR5,'  (M) ')");
  return f;
}

const RecordFormat& GroupLegend() {
  static const RecordFormat f(
      "(/,/,/,TR5,'GROUP REDUCTION FACTORS',/,TR5,'-----------------------',"
      "/,/,TR5,'FS     = FACTOR FOR SIDE RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FB     = FACTOR FOR BEARING RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FU     = FACTOR FOR TOTAL RESISTANCE, BLOCK FAILURE.')");
  return f;
}

const RecordFormat& GroupHeaderEnglish() {
  static const RecordFormat f("(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',/,TR5,' (FT) ')");
  return f;
}

const RecordFormat& GroupHeaderSi() {
  static const RecordFormat f("(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',/,TR5,'  (M) ')");
  return f;
}

const RecordFormat& NeedAnotherLayer() {
  static const RecordFormat f("(/,'   *********** NEED ANOTHER SOIL LAYER ************')");
  return f;
}

void WriteRow(int channel, const PrintedRow& row) {
  WriteRecord(channel, IsSiRun() ? RowSi() : RowEnglish(), row.length, row.volume, row.qs, row.qb, row.qu, row.column6,
              row.column7, row.column8);
}

// The layer that holds a base at depth L: the first layer whose bottom is
// deeper. A base at or below the deepest bottom lies in the deepest layer.
int TipLayerOf(float length) {
  for (int i = 2; i <= E.BoundaryCount; ++i)
    if (E.Layer.XBOT(i) > length) return i;
  return E.BoundaryCount >= 2 ? E.BoundaryCount : 1;
}

// Whether the layer below the tip layer is rock (types 4 to 7).
bool RockBelow(int tipLayer) {
  const int below = tipLayer + 1;
  return below <= E.BoundaryCount && SoilType::IsRock(E.Layer.KSOIL(below));
}

// The stored row's values as a printed row.
PrintedRow StoredRow(int i) {
  const LengthTable& R = E.Rows;
  return {R.Length(i), R.Volume(i), R.QS(i), R.QB(i), R.QU(i), R.Column6(i), R.Column7(i), R.Column8(i)};
}

PrintedRow Between(const PrintedRow& a, const PrintedRow& b, float fraction) {
  auto at = [fraction](float va, float vb) { return va + (vb - va) * fraction; };
  return {at(a.length, b.length), at(a.volume, b.volume),   at(a.qs, b.qs),           at(a.qb, b.qb),
          at(a.qu, b.qu),         at(a.column6, b.column6), at(a.column7, b.column7), at(a.column8, b.column8)};
}

// The row of the reduced table at printed length x, interpolated between the
// first `count` stored rows; none beyond the last stored row.
std::optional<PrintedRow> ReducedRowAt(float x, int count) {
  int above = 0;
  for (int i = 1; i <= count; ++i) {
    if (E.Rows.Length(i) >= x) {
      above = i;
      break;
    }
  }
  if (above == 0) return std::nullopt;
  const PrintedRow upper = StoredRow(above);
  // Before the first stored row the row before it is a row of zeros at
  // length 0.
  const PrintedRow lower = above > 1 ? StoredRow(above - 1) : PrintedRow{};
  const float span = upper.length - lower.length;
  float fraction = span > 0.0f ? (x - lower.length) / span : 1.0f;
  if (fraction < 0.0f) fraction = 0.0f;
  if (fraction > 1.0f) fraction = 1.0f;
  PrintedRow row = Between(lower, upper, fraction);
  row.length = x;
  if (x < upper.length && above == 1 && row.qs < 1e-5f && E.Switches.DowndragSwitch <= 0) {
    // Above the first stored row with no side resistance the base alone
    // carries the load.
    if (row.qu > 0.0f) {
      const float share = row.qb / row.qu;
      row.column6 = row.column6 * share;
      row.column7 = row.column7 * share;
    }
    row.qs = 0.0f;
    row.qu = row.qb;
  }
  return row;
}

// The single pile's values of a pile-group run at the print interval, from
// which the group pass forms its factors.
void KeepSinglePileRow(int kept, float x, const PrintedRow& row) {
  LengthTable& R = E.Rows;
  R.PrintedLength(kept) = x;
  R.PrintedQS(kept) = row.qs;
  R.PrintedQB(kept) = row.qb;
  R.PrintedQU(kept) = row.qu;
}

// The rows of the reduced table at every print interval within the stored
// rows, below the ignored top and bottom and above the base depth of the
// first row, printed on channel 6 when `print` is set; the single pass keeps
// them, the group pass forms its factors from the single pile's row at the
// same length. Returns the count of rows. In SI runs the rows also end at the
// handed-over length in load mode, else at the current length. On the single
// pass it keeps where the single pile's table ends (its last stored row) and
// whether the load stopped it there (stoppedByLoad).
int ReducedRows(bool singlePass, bool groupPass, bool print, bool stoppedByLoad) {
  const bool si = IsSiRun();
  const CaseGeometry& G = E.Geometry;
  const int count = E.Transfer.RowCount;
  const float interval = E.Run.PrintInterval;
  LengthTable& R = E.Rows;
  int printed = 0;
  if (singlePass) {
    R.SingleLastLength = count >= 1 ? R.Length(count) : 0.0f;
    R.SingleStoppedByLoad = stoppedByLoad ? 1 : 0;
    R.PrintedRowCount = 0;
  }
  if (!(count >= 1 && interval > 0.0f)) return printed;
  const float toPrinted = si ? kMetresPerFoot : 1.0f;
  const float lastLength = E.Rows.Length(count);
  const int steps = static_cast<int>(lastLength / interval + 1.0f);
  const float transferLength = E.Transfer.TransferLength * toPrinted;
  // In load mode the current length holds no shaft length: the limit is the
  // case's hand-over length (its stop, or its last stored row), as the
  // English table's.
  const bool loadMode = E.Problem.DesignControl == 1;
  const float siLimit = (loadMode ? E.Transfer.TransferLength : E.Switches.CurrentLength) * kMetresPerFoot;
  const float skipBelow = (G.IgnoredBottomLength + G.IgnoredTopLength) * toPrinted;
  const float printAbove = (G.IgnoredBottomLength + G.BellHeight + G.IgnoredTopLength) * toPrinted;
  for (int k = 1; k <= steps; ++k) {
    const float x = static_cast<float>(k) * interval;
    if (x > transferLength) continue;
    if (si && x > siLimit) continue;
    if (x < skipBelow) continue;
    const std::optional<PrintedRow> row = ReducedRowAt(x, count);
    if (!row) continue;
    if (!(x > printAbove)) continue;
    if (print) WriteRow(OutputReport, *row);
    ++printed;
    if (singlePass) {
      KeepSinglePileRow(printed, x, *row);
    } else if (groupPass) {
      R.FactorFS(printed) = GroupFactor(row->qs, R.PrintedQS(printed));
      R.FactorFB(printed) = GroupFactor(row->qb, R.PrintedQB(printed));
      R.FactorFU(printed) = GroupFactor(row->qu, R.PrintedQU(printed));
      R.PrintedLength(printed) = x;
    }
  }
  if (singlePass) R.PrintedRowCount = printed;
  return printed;
}

// The single pile stopped by the load prints no reduced table: its values at
// the print interval, from the one-foot rows it walked up to the length that
// carries the load, are kept all the same.
void KeepSinglePileRowsAtTheLoad() { ReducedRows(true, false, false, true); }

// Below the single pile's last row the group has rows of its own, but no
// single pile to compare them with: no factor, and one line that says why.
void WriteRowsWithoutFactor(float firstLength) {
  static const RecordFormat kStoppedByLoad(
      "(/,TR5,'NO FACTORS FROM ',A,1X,A,' ON: THE SINGLE PILE CARRIES THE LOAD AT ',A,1X,A,"
      "', WHERE ITS TABLE STOPS.')");
  static const RecordFormat kTableEnds(
      "(/,TR5,'NO FACTORS FROM ',A,1X,A,' ON: THE TABLE OF THE SINGLE PILE ENDS AT ',A,1X,A,'.')");
  const LengthTable& R = E.Rows;
  const char* unit = IsSiRun() ? "M" : "FT";
  WriteRecord(OutputReport, R.SingleStoppedByLoad == 1 ? kStoppedByLoad : kTableEnds, FixedPointText(firstLength, 1),
              unit, FixedPointText(R.SingleLastLength, 1), unit);
}

// The group reduction factors of the printed rows but the last, with FA when
// the profile is sand to the length; only where the single pile has a row.
void WriteGroupFactorTable(int printed) {
  const bool si = IsSiRun();
  const bool sandProfile = E.Run.AllSandToDepth != 0;
  if (sandProfile) {
    WriteRecord(OutputReport, GroupLegendSand());
    WriteRecord(OutputReport, si ? GroupHeaderSandSi() : GroupHeaderSandEnglish());
  } else {
    WriteRecord(OutputReport, GroupLegend());
    WriteRecord(OutputReport, si ? GroupHeaderSi() : GroupHeaderEnglish());
  }
  const float fa = SandGroupFactor();
  const LengthTable& R = E.Rows;
  const int withFactors = std::min(printed - 1, static_cast<int>(R.PrintedRowCount));
  for (int i = 1; i <= withFactors; ++i) {
    if (sandProfile) {
      WriteRecord(OutputReport, RowEnglish(), R.PrintedLength(i), R.FactorFS(i), R.FactorFB(i), R.FactorFU(i), fa);
    } else {
      WriteRecord(OutputReport, RowEnglish(), R.PrintedLength(i), R.FactorFS(i), R.FactorFB(i), R.FactorFU(i));
    }
  }
  if (withFactors < printed - 1) WriteRowsWithoutFactor(R.PrintedLength(withFactors + 1));
}

// The capacity table reduced to the print interval (channel 6), in printed
// units, with the single-pile values kept or the group factors formed. It
// follows a depth-mode stop or a table whose rows ran out.
void WriteReducedTable() {
  const bool singlePass = OnSinglePilePassOfGroup();
  const bool groupPass = OnGroupPass();
  const int printed = ReducedRows(singlePass, groupPass, true, false);
  if (groupPass) WriteGroupFactorTable(printed);
}

// The count of rock layers (profile type 4 and above) from layer 2 through
// the tip layer the case hands over, so that a tip in rock always counts its
// own layer, even when the case stops on its first row in rock.
void KeepRockLayerCount() {
  int rockLayers = 0;
  for (int i = 2; i <= E.TipLayerIndex; ++i)
    if (E.TipProfile.ProfileLayerType(i) >= 4) ++rockLayers;
  E.Case.RockLayersKept = rockLayers;
}

// End of the table: the per-case warnings copied into the report.
void CopyCaseWarnings() {
  CloseChannel(ScratchWarningWrite);
  CopyLines80(ScratchWarningRead, E.Files.CaseScratchFileName.Trimmed(), OutputReport);
}

// The profile point of the tip layer: its depth (ft), the hand-over type code
// and the cumulative QS (tons).
void SetTipLayerPoint(int tip, float depth, float qs) {
  TipLayerProfile& P = E.TipProfile;
  P.ProfileLayerCount = tip;
  P.ProfileLayerDepth(tip) = depth;
  P.ProfileLayerType(tip) = LayerTransferTypeCode(tip);
  P.ProfileCumulativeSide(tip) = qs;
}

// What the depth step loop left for row r.
RowInputs ReadRowInputs(int r) {
  const DepthResultTable& T = E.Depth;
  RowInputs in;
  in.qbAveraged = AveragedBaseResistance(r);
  in.qs = T.SideResistance(r);
  in.length = T.Depth(r);
  if (in.length < 1e-4f) in.length = static_cast<float>(r);
  in.volume = T.Volume(r);
  in.tip = TipLayerOf(in.length);
  in.lrfdTipFactor = E.Layer.LrfdTipFactor(in.tip);
  in.lrfdQs = T.LrfdSide(r);
  in.drag = T.DragSide(r);
  return in;
}

// The case's rules for the row values.
RowRules RowRulesOfCase() {
  return {E.Run.LrfdSwitch == 1,    E.Problem.LoadDirection == Uplift, E.Problem.WaterTableDepth,
          E.Geometry.ShaftDiameter, E.Problem.SideSafetyFactor,        E.Problem.BaseSafetyFactor};
}

// Point r of the side-resistance profile that the load-transfer analysis
// reads: unit side resistance in psi at the row's length in inches.
void StoreSideProfilePoint(int r, float length) {
  if (r > kProfilePoints) ThrowStoreIndexError("side-resistance profile", r, kProfilePoints);
  E.SideProfile.ProfileSideResistance(r) = E.Depth.UnitSide(r) * kPsiPerTsf;
  E.SideProfile.ProfileDepth(r) = length * kInchesPerFoot;
  E.SideProfile.ProfilePointCount = r;
}

// The row's QB and QS as the hand-over reads them for the case's tip.
void KeepRowForHandOver(const RowValues& v) {
  E.Transfer.TipReferenceLoad = v.qb;
  E.TipProfile.TipRowBaseResistance = v.qb;
  E.Switches.FoundSideResistance = v.qs;
  E.Transfer.TransferLength = v.length;
}

// The row printed on the console (and the report in load mode) and stored in
// printed units, with the single pile's or the group's QS, QB, QU on a group
// run.
void WriteAndStoreRow(const PrintedRow& row, bool loadMode) {
  WriteRow(Console, row);
  if (loadMode) WriteRow(OutputReport, row);
  LengthTable& R = E.Rows;
  const int stored = ++E.Transfer.RowCount;
  R.Length(stored) = row.length;
  R.Volume(stored) = row.volume;
  R.QS(stored) = row.qs;
  R.QB(stored) = row.qb;
  R.QU(stored) = row.qu;
  R.Column6(stored) = row.column6;
  R.Column7(stored) = row.column7;
  R.Column8(stored) = row.column8;
  if (OnSinglePilePassOfGroup()) {
    R.SingleQS(stored) = row.qs;
    R.SingleQB(stored) = row.qb;
    R.SingleQU(stored) = row.qu;
  } else if (OnGroupPass()) {
    R.GroupQS(stored) = row.qs;
    R.GroupQB(stored) = row.qb;
    R.GroupQU(stored) = row.qu;
  }
}

// The end of a table whose rows ran out without a stop, or of a depth-mode
// stop: the reduced table, the hand-over length, the case's warnings and, in
// load mode without a stop, "NEED ANOTHER SOIL LAYER".
void EndTable(bool stopped, int32_t& runStatus) {
  const bool loadMode = E.Problem.DesignControl == 1;
  if (!stopped) KeepRockLayerCount();
  WriteReducedTable();

  // In depth mode the shaft is never longer than the proposed length; in load
  // mode the length is the one found.
  if (!loadMode && E.Transfer.TransferLength > E.Switches.CurrentLength)
    E.Transfer.TransferLength = E.Switches.CurrentLength;
  CopyCaseWarnings();

  if (loadMode && !stopped) {
    if (E.Case.LoadReached == 0) {
      WriteRecord(Console, NeedAnotherLayer());
      WriteRecord(RuntimeFile, NeedAnotherLayer());
      WriteRecord(OutputReport, NeedAnotherLayer());
      runStatus = StatusNeedAnotherLayer;
      return;
    }
    // An earlier case reached the load: this one is reported and goes on.
    WriteRecord(RuntimeFile, NeedAnotherLayer());
    WriteRecord(OutputReport, NeedAnotherLayer());
  }
}

}  // namespace

namespace lengthtable {

float AveragedBaseResistance(int r) {
  const DepthResultTable& T = E.Depth;
  const int i0 = static_cast<int>(E.Geometry.IgnoredBottomLength + E.Geometry.BellHeight);
  if (E.Geometry.ShaftDiameter < 1.0f) return T.BaseResistance(r + i0 + 1);
  const int n = E.Case.TwiceBaseDiameterRows;
  const int b = r + i0;
  // Rows from the case's first strong-rock base down carry weight flag 0.
  const bool substitute = T.WeightFlag(b + 1) == 1.0f;
  float lastKept = T.BaseResistance(b + 1);
  float weightSum = 0.0f;
  float weightedSum = 0.0f;
  for (int k = b + 1; k <= b + n; ++k) {
    const float x = static_cast<float>(k - (b + 1)) / static_cast<float>(n);
    const float w = x <= 0.5f ? 1.2f * x : 0.8f - 0.4f * x;
    float q = T.BaseResistance(k);
    if (substitute) {
      if (T.WeightFlag(k) == 1.0f) {
        lastKept = q;
      } else {
        q = lastKept;
      }
    }
    weightedSum = weightedSum + w * q;
    weightSum = weightSum + w;
  }
  // A window of one row has no weight: its own QB stands.
  if (!(weightSum > 0.0f)) return T.BaseResistance(b + 1);
  return weightedSum / weightSum;
}

float UpliftShaftWeight(float volume, float length, float waterTableDepth, float shaftDiameter) {
  const float D = shaftDiameter;
  if (length > waterTableDepth)
    return kConcreteTonsPerCubicYard * volume - D * D * kBuoyancyTonsPerFootPerSquareFoot * (length - waterTableDepth);
  return kConcreteTonsPerCubicYard * volume;
}

RowValues CapacityRow(const RowInputs& in, const RowRules& rules, float ratioVolume) {
  RowValues v;
  v.length = in.length;
  v.volume = in.volume;
  v.tip = in.tip;
  v.qs = in.qs;
  v.qb = in.qbAveraged;
  v.lrfdQb = in.lrfdTipFactor * v.qb;
  v.lrfdQs = in.lrfdQs;
  // Uplift: the weight of the shaft (buoyant below the water table) takes the
  // place of the base resistance.
  if (rules.uplift) {
    const float weight = UpliftShaftWeight(in.volume, in.length, rules.waterTableDepth, rules.shaftDiameter);
    v.lrfdQb = weight;
    v.qb = weight;
  }
  v.qu = v.qb + v.qs;
  v.quPerVolume = ratioVolume > 0.0f ? v.qu / ratioVolume : 0.0f;
  if (rules.lrfd) {
    v.column6 = v.lrfdQs;
    v.column7 = v.lrfdQb;
    v.column8 = v.lrfdQb + v.lrfdQs;
  } else {
    v.column6 = v.qs + v.qb / rules.baseSafetyFactor;
    // The drag D is a load, taken whole. The plot output's allowable side
    // (CaseHandOver.cpp) writes the side's share, (QS - D) / FSside + D, in
    // its own order: adding the base before D keeps QDN's digits.
    v.column7 = (v.qs - in.drag) / rules.sideSafetyFactor + v.qb / rules.baseSafetyFactor + in.drag;
    v.column8 = v.quPerVolume;
  }
  return v;
}

PrintedRow PrintedUnits(const RowValues& v, bool si, bool lrfd) {
  if (!si) return {v.length, v.volume, v.qs, v.qb, v.qu, v.column6, v.column7, v.column8};
  return {v.length * kMetresPerFoot,      v.volume * kCubicMetresPerCubicYard,
          v.qs * kKilonewtonsPerTon,      v.qb * kKilonewtonsPerTon,
          v.qu * kKilonewtonsPerTon,      v.column6 * kKilonewtonsPerTon,
          v.column7 * kKilonewtonsPerTon, lrfd ? v.column8 * kKilonewtonsPerTon : PrintedQuPerVolume(v.column8, si)};
}

float PrintedQuPerVolume(float quPerVolume, bool si) {
  return si ? quPerVolume * kKnPerCubicMetrePerTonPerCubicYard : quPerVolume;
}

StopTest TestStop(const RowValues& v, const StopRule& rule, bool rockBelow) {
  StopTest test;
  if (rule.designControl == 1) {
    const float allowable = rule.lrfd ? v.lrfdQb + v.lrfdQs : v.column7;
    test.stops = allowable > rule.load;
  } else if (rule.designControl == 2) {
    test.notesBase = v.length == rule.proposedLength && rockBelow;
    test.stops = v.length >= rule.proposedLength;
  }
  return test;
}

bool StopTheCase(const RowValues& v, const NotedBase& noted, bool loadMode) {
  E.TipLayerIndex = v.tip;
  SetTipLayerPoint(v.tip, v.length, v.qs);
  E.Transfer.TransferLength = v.length;
  KeepRockLayerCount();
  if (loadMode) {
    CopyCaseWarnings();
    E.Case.LoadReached = 1;
    return true;
  }
  if (noted.noted && v.length > E.Switches.CurrentLength) {
    E.Transfer.TransferLength = E.Switches.CurrentLength;
    E.TipProfile.ProfileCumulativeSide(v.tip) = noted.qs;
    E.Transfer.TipReferenceLoad = noted.qb;
    E.TipProfile.TipRowBaseResistance = noted.qb;
    --E.Transfer.RowCount;
  }
  if (!SoilType::IsRock(static_cast<float>(LayerTransferTypeCode(v.tip)))) E.Transfer.BoundLine = LowerBound;
  ClearWeakRockCaseWords();
  return false;
}

void KeepRunningTipLayer(const RowValues& v) {
  E.TipLayerIndex = v.tip;
  if (v.tip >= 2) SetTipLayerPoint(v.tip, v.length - E.Geometry.IgnoredBottomLength - E.Geometry.BellHeight, v.qs);
}

}  // namespace lengthtable

// AASHTO factor on the bearing resistance of a group in cohesionless soil,
// from the spacing ratio S/B.
float SandGroupFactor() {
  const float sb = E.Run.GroupSpacingRatio;
  const bool singleRow =
      E.Run.GroupLayoutCode == 0 && (E.Run.GroupPileCount == 1 || E.Run.GroupPileCountTransverse == 1);
  if (singleRow) {
    if (sb <= 2.0f) return 0.9f;
    if (sb >= 3.0f) return 1.0f;
    return 0.1f * sb + 0.7f;
  }
  if (sb <= 2.5f) return 0.67f;
  if (sb == 3.0f) return 0.8f;
  if (sb >= 4.0f) return 1.0f;
  if (sb < 3.0f) return 0.26f * sb + 0.02f;
  return 0.2f * sb + 0.2f;
}

// Group value over N times the single pile's, at most 1; 0 when the single
// pile carries nothing.
float GroupFactor(float group, float single) {
  if (single == 0.0f) return 0.0f;
  const float factor = group / (static_cast<float>(E.Case.GroupPileTotal) * single);
  return factor > 1.0f ? 1.0f : factor;
}

void WritePredictedResultsHeading() {
  const bool lrfd = E.Run.LrfdSwitch == 1;
  const bool si = IsSiRun();
  const RecordFormat& legend = lrfd ? LegendLrfd() : LegendSafety();
  const RecordFormat* header;
  if (E.Problem.LoadDirection == Uplift) {
    if (lrfd) {
      header = si ? &HeaderUpliftLrfdSi() : &HeaderUpliftLrfdEnglish();
    } else {
      header = si ? &HeaderUpliftSafetySi() : &HeaderUpliftSafetyEnglish();
    }
  } else if (lrfd) {
    header = si ? &HeaderCompressionLrfdSi() : &HeaderCompressionLrfdEnglish();
  } else {
    header = si ? &HeaderCompressionSafetySi() : &HeaderCompressionSafetyEnglish();
  }
  WriteRecord(Console, legend);
  WriteRecord(OutputReport, legend);
  WriteRecord(Console, *header);
  WriteRecord(OutputReport, *header);
}

// The rows of the table from the case's first to its last row: each row's
// values are printed and stored, then tested for the stop; a stop ends the
// table there (in load mode at once, with the found length), else the rows
// run out.
void LengthTableAndStop(int32_t& runStatus) {
  const bool si = IsSiRun();
  const bool lrfd = E.Run.LrfdSwitch == 1;
  const bool uplift = E.Problem.LoadDirection == Uplift;
  const bool loadMode = E.Problem.DesignControl == 1;
  const StopRule rule{E.Problem.DesignControl, lrfd, E.Problem.TotalLoadOrDepth, E.Switches.CurrentLength};

  E.Transfer.RowCount = 0;
  float ratioVolume = 0.0f;  // volume behind QU/VOLUME: the last one above 0.01 cu yd
  NotedBase noted;
  bool stopped = false;
  for (int r = E.Case.FirstTableRow; r <= E.Case.LastTableRow; ++r) {
    E.Step.RowIndex = r;
    const RowInputs in = ReadRowInputs(r);
    if (in.volume > 0.01f) ratioVolume = in.volume;
    StoreSideProfilePoint(r, in.length);
    // In uplift the shaft weight stands for QB with a factor of safety of 1,
    // kept for the rest of the case.
    if (uplift) E.Problem.BaseSafetyFactor = 1.0f;
    const RowValues v = CapacityRow(in, RowRulesOfCase(), ratioVolume);
    KeepRowForHandOver(v);
    WriteAndStoreRow(PrintedUnits(v, si, lrfd), loadMode);
    E.Rows.QuPerVolume(E.Transfer.RowCount) = PrintedQuPerVolume(v.quPerVolume, si);

    const StopTest test = TestStop(v, rule, RockBelow(E.TipLayerIndex));
    if (test.notesBase) noted = {true, v.qb, v.qs};
    stopped = test.stops;
    if (!stopped) {
      KeepRunningTipLayer(v);
      continue;
    }
    if (StopTheCase(v, noted, loadMode)) {
      if (OnSinglePilePassOfGroup()) KeepSinglePileRowsAtTheLoad();
      return;
    }
    break;
  }
  EndTable(stopped, runStatus);
}

}  // namespace tarvik

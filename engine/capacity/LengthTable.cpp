// Capacity table of one case: turns the one-foot rows of the depth step loop
// into side, base and total resistance per trial length with the allowable
// loads (factors of safety) or the LRFD values, stops at the length that
// carries the given load or at the proposed depth, prints the table or the
// table reduced to the print interval, works out the pile-group reduction
// factors, and copies the case's warnings into the report. It also completes
// what the load-transfer analysis reads for the found length.
#include <cstdint>

#include "capacity/LengthTable.h"
#include "capacity/Phases.h"
#include "rock/RockMethods.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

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
  static const RecordFormat f(
      "(TR1,F8.1,TR1,F8.2,F9.2,F9.2,F9.2,2F9.2,TR1,F9.2)");
  return f;
}

const RecordFormat& RowSi() {
  static const RecordFormat f(
      "(TR1,F8.1,TR1,F8.1,F9.1,F9.1,F9.1,2F9.1,TR1,F9.2)");
  return f;
}

const RecordFormat& GroupLegendSand() {
  static const RecordFormat f(
      "(/,/,/,TR5,'GROUP REDUCTION FACTORS',/,TR5,'-----------------------',"
      "/,/,TR5,'FS     = FACTOR FOR SIDE RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FB     = FACTOR FOR BEARING RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FU     = FACTOR FOR TOTAL RESISTANCE, BLOCK FAILURE;',"
      "/,TR5,'FA     = FACTOR FOR BEARING RESISTANCE,',' AASHTO FOR COHESIONLESS SOIL (SAND).')");
  return f;
}

const RecordFormat& GroupHeaderSandEnglish() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',TR7,'FA',/,TR5,' (FT) ')");
  return f;
}

const RecordFormat& GroupHeaderSandSi() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',TR7,'FA',/,TR5,'  (M) ')");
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
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',/,TR5,' (FT) ')");
  return f;
}

const RecordFormat& GroupHeaderSi() {
  static const RecordFormat f(
      "(/,TR5,'LENGTH',TR3,'FS',TR7,'FB',TR7,'FU',/,TR5,'  (M) ')");
  return f;
}

const RecordFormat& NeedAnotherLayer() {
  static const RecordFormat f(
      "(/,'   *********** NEED ANOTHER SOIL LAYER ************')");
  return f;
}

// One row of the capacity table in printed units: length, volume, QS, QB
// (WT in uplift), QU and columns 6, 7 and 8 (LRFD QS, LRFD QB, LRFD QU, or
// QBD, QDN, QU/VOLUME).
struct PrintedRow {
  float length, volume, qs, qb, qu, column6, column7, column8;
};

void WriteRow(int channel, const PrintedRow& row) {
  WriteRecord(channel, IsSiRun() ? RowSi() : RowEnglish(), row.length, row.volume, row.qs, row.qb, row.qu,
              row.column6, row.column7, row.column8);
}

// Type code handed over for a layer: KSOIL, or the curve model of a
// user-defined layer.
int32_t HandOverTypeCode(int layer) {
  return LoadTransferTypeCode(E.Layer.KSOIL(layer), E.Layer.UserDefinedModel(layer));
}

// The layer that holds a base at depth L: the first layer whose bottom is
// deeper. A base at or below the deepest bottom lies in the deepest layer.
int TipLayerOf(float length) {
  for (int i = 2; i <= E.BoundaryCount; ++i)
    if (E.Layer.XBOT(i) > length) return i;
  return E.BoundaryCount >= 2 ? E.BoundaryCount : 1;
}

// QB of a base whose tip is at row r: the weighted mean of the n rows below
// the tip, n being twice the base diameter in whole feet. The weight rises as
// 1.2 x to the middle of the window and falls as 0.8 - 0.4 x after it.
// Below the first strong-rock base of the run a row contributes the QB of the
// last row above it that takes part in the averaging.
float AveragedBaseResistance(int r) {
  const DepthResultTable& T = E.Depth;
  const int i0 = static_cast<int>(E.Geometry.IgnoredBottomLength + E.Geometry.BellHeight);
  if (E.Geometry.ShaftDiameter < 1.0f) return T.BaseResistance(r + i0 + 1);
  const int n = E.Case.TwiceBaseDiameterRows;
  const int b = r + i0;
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

// The stored row's values as a printed row.
PrintedRow StoredRow(int i) {
  const LengthTable& R = E.Rows;
  return {R.Length(i), R.Volume(i), R.QS(i), R.QB(i), R.QU(i), R.Column6(i), R.Column7(i), R.Column8(i)};
}

PrintedRow Between(const PrintedRow& a, const PrintedRow& b, float fraction) {
  auto at = [fraction](float va, float vb) { return va + (vb - va) * fraction; };
  return {at(a.length, b.length), at(a.volume, b.volume), at(a.qs, b.qs),
          at(a.qb, b.qb),         at(a.qu, b.qu),         at(a.column6, b.column6),
          at(a.column7, b.column7), at(a.column8, b.column8)};
}

// The capacity table reduced to the print interval (channel 6), in printed
// units, with the single-pile values kept or the group factors formed. It
// follows a depth-mode stop or a table whose rows ran out. In SI runs the rows
// also end at the handed-over length in load mode, else at the current length.
void WriteReducedTable() {
  const bool si = IsSiRun();
  const CaseGeometry& G = E.Geometry;
  const int count = E.Transfer.RowCount;
  const float interval = E.Run.PrintInterval;
  const bool singlePass = E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == SinglePile;
  const bool groupPass = E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == PileGroup;
  int printed = 0;
  if (count >= 1 && interval > 0.0f) {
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
      int above = 0;
      for (int i = 1; i <= count; ++i) {
        if (E.Rows.Length(i) >= x) {
          above = i;
          break;
        }
      }
      if (above == 0) continue;  // beyond the last stored row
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
      if (!(x > printAbove)) continue;
      WriteRow(OutputReport, row);
      ++printed;
      LengthTable& R = E.Rows;
      if (singlePass) {
        R.PrintedLength(printed) = x;
        R.PrintedQS(printed) = row.qs;
        R.PrintedQB(printed) = row.qb;
        R.PrintedQU(printed) = row.qu;
      } else if (groupPass) {
        R.FactorFS(printed) = GroupFactor(row.qs, R.PrintedQS(printed));
        R.FactorFB(printed) = GroupFactor(row.qb, R.PrintedQB(printed));
        R.FactorFU(printed) = GroupFactor(row.qu, R.PrintedQU(printed));
        R.PrintedLength(printed) = x;
      }
    }
  }
  if (singlePass) E.Rows.PrintedRowCount = printed;

  if (!groupPass) return;
  // Group reduction factors of the printed rows.
  const bool sandProfile = E.Run.AllSandToDepth != 0;
  if (sandProfile) {
    WriteRecord(OutputReport, GroupLegendSand());
    WriteRecord(OutputReport, si ? GroupHeaderSandSi() : GroupHeaderSandEnglish());
  } else {
    WriteRecord(OutputReport, GroupLegend());
    WriteRecord(OutputReport, si ? GroupHeaderSi() : GroupHeaderEnglish());
  }
  const float fa = SandGroupFactor();
  for (int i = 1; i <= printed - 1; ++i) {
    const LengthTable& R = E.Rows;
    if (sandProfile) {
      WriteRecord(OutputReport, RowEnglish(), R.PrintedLength(i), R.FactorFS(i), R.FactorFB(i), R.FactorFU(i), fa);
    } else {
      WriteRecord(OutputReport, RowEnglish(), R.PrintedLength(i), R.FactorFS(i), R.FactorFB(i), R.FactorFU(i));
    }
  }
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

}  // namespace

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

void LengthTableAndStop(int32_t& runStatus) {
  const bool si = IsSiRun();
  const bool lrfd = E.Run.LrfdSwitch == 1;
  const bool uplift = E.Problem.LoadDirection == Uplift;
  const bool loadMode = E.Problem.DesignControl == 1;
  const bool depthMode = E.Problem.DesignControl == 2;
  const bool singlePass = E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == SinglePile;
  const bool groupPass = E.Switches.GroupSwitch > 0 && E.Switches.GroupPass == PileGroup;
  const CaseGeometry& G = E.Geometry;
  const DepthResultTable& T = E.Depth;
  LengthTable& R = E.Rows;
  TipLayerProfile& P = E.TipProfile;
  const float D = G.ShaftDiameter;

  E.Transfer.RowCount = 0;
  float ratioVolume = 0.0f;  // volume behind QU/VOLUME: the last one above 0.01 cu yd
  bool stopped = false;
  bool noted = false;
  float notedQb = 0.0f;
  float notedQs = 0.0f;

  for (int r = E.Case.FirstTableRow; r <= E.Case.LastTableRow; ++r) {
    E.Step.RowIndex = r;

    // Base resistance averaged below the tip; side resistance, length and
    // volume of the row; the layer that holds the tip.
    float qb = AveragedBaseResistance(r);
    const float qs = T.SideResistance(r);
    float length = T.Depth(r);
    if (length < 1e-4f) length = static_cast<float>(r);
    const float volume = T.Volume(r);
    if (volume > 0.01f) ratioVolume = volume;
    const int tip = TipLayerOf(length);

    float lrfdQb = E.Layer.LrfdTipFactor(tip) * qb;
    const float lrfdQs = T.LrfdSide(r);
    if (r > kProfilePoints) ThrowStoreIndexError("side-resistance profile", r, kProfilePoints);
    E.SideProfile.ProfileSideResistance(r) = T.UnitSide(r) * kPsiPerTsf;
    E.SideProfile.ProfileDepth(r) = length * kInchesPerFoot;
    E.SideProfile.ProfilePointCount = r;

    // Uplift: the weight of the shaft (buoyant below the water table) takes
    // the place of the base resistance.
    if (uplift) {
      const float water = E.Problem.WaterTableDepth;
      float weight = 2.025f * volume;
      if (length > water) weight = 2.025f * volume - D * D * 0.02450448f * (length - water);
      E.Problem.BaseSafetyFactor = 1.0f;
      lrfdQb = weight;
      qb = weight;
    }

    const float qu = qb + qs;
    float column6;
    float column7;
    float column8;
    if (lrfd) {
      column6 = lrfdQs;
      column7 = lrfdQb;
      column8 = lrfdQb + lrfdQs;
    } else {
      column6 = qs + qb / E.Problem.BaseSafetyFactor;
      column7 = qs / E.Problem.SideSafetyFactor + qb / E.Problem.BaseSafetyFactor;
      // A first row without volume has no ratio.
      column8 = ratioVolume > 0.0f ? qu / ratioVolume : 0.0f;
    }
    E.Transfer.TipReferenceLoad = qb;
    P.TipRowBaseResistance = qb;
    E.Switches.FoundSideResistance = qs;

    PrintedRow row{length, volume, qs, qb, qu, column6, column7, column8};
    if (si) {
      row = {length * kMetresPerFoot,
             volume * kCubicMetresPerCubicYard,
             qs * kKilonewtonsPerTon,
             qb * kKilonewtonsPerTon,
             qu * kKilonewtonsPerTon,
             column6 * kKilonewtonsPerTon,
             column7 * kKilonewtonsPerTon,
             column8 * (lrfd ? kKilonewtonsPerTon : kKnPerCubicMetrePerTonPerCubicYard)};
    }
    WriteRow(Console, row);
    if (loadMode) WriteRow(OutputReport, row);
    E.Transfer.TransferLength = length;

    // Store the row in printed units.
    const int stored = ++E.Transfer.RowCount;
    R.Length(stored) = row.length;
    R.Volume(stored) = row.volume;
    R.QS(stored) = row.qs;
    R.QB(stored) = row.qb;
    R.QU(stored) = row.qu;
    R.Column6(stored) = row.column6;
    R.Column7(stored) = row.column7;
    R.Column8(stored) = row.column8;
    if (singlePass) {
      R.SingleQS(stored) = row.qs;
      R.SingleQB(stored) = row.qb;
      R.SingleQU(stored) = row.qu;
    } else if (groupPass) {
      R.GroupQS(stored) = row.qs;
      R.GroupQB(stored) = row.qb;
      R.GroupQU(stored) = row.qu;
    }

    // Stop tests.
    const float allowable = lrfd ? lrfdQb + lrfdQs : column7;
    if (loadMode) {
      stopped = allowable > E.Problem.TotalLoadOrDepth;
    } else if (depthMode) {
      if (length == E.Switches.CurrentLength) {
        // A base just above rock: its values are kept for the found length.
        const int below = E.TipLayerIndex + 1;
        if (below <= E.BoundaryCount && E.Layer.KSOIL(below) >= SoilType::StrongRock &&
            E.Layer.KSOIL(below) <= SoilType::StrongRockSideAndBase) {
          noted = true;
          notedQb = qb;
          notedQs = qs;
        }
      }
      stopped = length >= E.Switches.CurrentLength;
    }

    if (!stopped) {
      E.TipLayerIndex = tip;
      if (tip >= 2) {
        P.ProfileLayerCount = tip;
        P.ProfileLayerDepth(tip) = length - G.IgnoredBottomLength - G.BellHeight;
        P.ProfileLayerType(tip) = HandOverTypeCode(tip);
        P.ProfileCumulativeSide(tip) = qs;
      }
      continue;
    }

    // The case stops at this row.
    E.TipLayerIndex = tip;
    P.ProfileLayerCount = tip;
    P.ProfileLayerDepth(tip) = length;
    P.ProfileLayerType(tip) = HandOverTypeCode(tip);
    P.ProfileCumulativeSide(tip) = qs;
    E.Transfer.TransferLength = length;
    KeepRockLayerCount();
    if (loadMode) {
      // The found length goes to the load-transfer analysis as it is.
      CopyCaseWarnings();
      E.Case.LoadReached = 1;
      return;
    }
    if (noted && length > E.Switches.CurrentLength) {
      E.Transfer.TransferLength = E.Switches.CurrentLength;
      P.ProfileCumulativeSide(tip) = notedQs;
      E.Transfer.TipReferenceLoad = notedQb;
      P.TipRowBaseResistance = notedQb;
      --E.Transfer.RowCount;
    }
    if (HandOverTypeCode(tip) < 4 || HandOverTypeCode(tip) > 7) E.Transfer.BoundLine = LowerBound;
    ClearWeakRockCaseWords();
    break;
  }

  if (!stopped) KeepRockLayerCount();
  WriteReducedTable();

  // End of the table. In depth mode the shaft is never longer than the
  // proposed length; in load mode the length is the one found.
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

}  // namespace tarvik

// The input data file (channel 5): title, units, control switches, shaft,
// optional pile group, profile, optional length / chart / downdrag ranges, the
// layers with the records of their types, and the optional depths of the
// additional t-z curves. Every value is stored in the file's units; the SI
// conversion follows as its own phase.
//
// The reader also refuses what the rest of the run cannot carry: counts beyond
// the fixed stores, and values that would divide by zero, loop without end or
// walk the one-foot rows past their store, values that no soil, rock or
// loading can have, which would come out as negative resistance, and values
// that the report of a run that goes through would print as asterisks, beyond
// the fields that print them or the columns they drive. A refusal writes one
// message naming the record, the value and the limit to the console and the
// report, and ends the run with StatusInputRefused. This file reads the
// records but the layers and checks each record alone; the layers are read in
// InputLayerRecords.cpp, the records checked against each other in
// InputRecordChecks.cpp, and the limits of the layer values have a file of
// their own (LayerValueLimits.cpp).
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "capacity/BellGeometry.h"
#include "capacity/Phases.h"
#include "capacity/input/InputReading.h"
#include "capacity/input/InputRecordChecks.h"
#include "capacity/input/InputRefusal.h"
#include "capacity/input/LayerValueLimits.h"
#include "capacity/input/LimitedLineFormats.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace inputreader {

using namespace inputrefusal;

namespace {

// --- Numbers the records leave unread ---------------------------------------

// A number the user meant as input that a record does not take is passed over
// by the free-form rules: the note names the line, so that a record written
// in another record's layout, or a line left out, shows where the file went
// wrong, before any later refusal or read error it explains. Console,
// runtime file and report.
template <typename... Args>
void WriteInputNote(const RecordFormat& note, const Args&... values) {
  for (int channel : {static_cast<int>(Console), static_cast<int>(RuntimeFile), static_cast<int>(OutputReport)})
    WriteRecord(channel, note, values...);
}

std::string CountOfNumbers(int64_t count) { return std::to_string(count) + (count == 1 ? " NUMBER" : " NUMBERS"); }

}  // namespace

void NoteUnreadNumbers(const StatementEnd& end, std::string_view record) {
  static const RecordFormat kOne("(/,TR5,'NOTE: LINE ',A,' HOLDS 1 NUMBER MORE THAN ',A,' TAKES; IT WAS NOT READ.',/)");
  static const RecordFormat kMore(
      "(/,TR5,'NOTE: LINE ',A,' HOLDS ',A,' NUMBERS MORE THAN ',A,' TAKES; THEY WERE NOT READ.',/)");
  if (end.unreadNumbers <= 0) return;
  std::string recordName(record);
  for (char& c : recordName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::string line = std::to_string(end.line);
  if (end.unreadNumbers == 1) {
    WriteInputNote(kOne, line, recordName);
  } else {
    WriteInputNote(kMore, line, std::to_string(end.unreadNumbers), recordName);
  }
}

namespace {

// --- Record 1 and its echo -------------------------------------------------

void ReadTitle() {
  if (!ReadText(InputDataFile, E.Title)) FailAtEndOfFile(InputDataFile, "the title (record 1)");
  static const RecordFormat kTitleLine("(TR5,A72)");
  const std::string title = E.Title.Full();
  WriteRecord(OutputReport, kTitleLine, title);
  WriteFreeForm(CurvesReport);
  WriteRecord(CurvesReport, kTitleLine, title);
  WriteRecord(LoadDistributionFile, CurvesDataNote());
  WriteRecord(CurvesReport, CurvesDataNote());
  WriteRecord(Console, kTitleLine, title);
}

// --- Records 3 to 7c --------------------------------------------------------

// The codes of the control record that have no "any other value": each
// other value would run as one of them, or as none, with a report that says
// otherwise.
constexpr CodeMeaning kDesignControls[] = {{1, "TOTAL LOAD GIVEN"}, {2, "PROPOSED DEPTH GIVEN"}};
constexpr CodeMeaning kLoadDirections[] = {{1, "COMPRESSION"}, {2, "UPLIFT"}};
constexpr CodeMeaning kAdditionalTzSwitches[] = {{0, "NO RECORD 8"}, {1, "RECORD 8 FOLLOWS"}};
constexpr CodeMeaning kPileTypes[] = {{0, "DRILLED SHAFT"}, {1, "CFA PILE"}};

bool ReadControlRecord(int32_t& runStatus) {
  int32_t unusedInteger9 = 0;
  float unusedReal10 = 0.0f;
  int32_t unusedInteger13 = 0;
  int32_t unusedInteger16 = 0;
  ReadInputRecord("record 3", E.Problem.DesignControl, E.Problem.LoadDirection, E.Problem.UpliftReductionFactor,
                  E.Run.PrintInterval, E.Switches.LargeBaseSwitch, E.Run.LrfdSwitch, E.Switches.VaryLengthSwitch,
                  E.Switches.DesignChartSwitch, unusedInteger9, unusedReal10, E.Run.AdditionalTzSwitch,
                  E.Switches.PileType, unusedInteger13, E.Switches.DowndragSwitch, E.Switches.GroupSwitch,
                  unusedInteger16);

  // A print interval of zero or less would make the reduced table endless.
  if (!(E.Run.PrintInterval > 0.0f)) {
    static const RecordFormat kIntervalNote(
        "(/,TR5,'NOTE: THE PRINT INTERVAL OF RECORD 3 (',A,') IS NOT POSITIVE; THE DEFAULT OF 1.0 IS USED',/)");
    WriteRecord(RuntimeFile, kIntervalNote, NumberText(E.Run.PrintInterval));
    E.Run.PrintInterval = 1.0f;
  }

  if (!CodeInSet("RECORD 3: DESIGN CONTROL", E.Problem.DesignControl, "CODES", kDesignControls, runStatus) ||
      !CodeInSet("RECORD 3: LOAD DIRECTION", E.Problem.LoadDirection, "CODES", kLoadDirections, runStatus))
    return false;

  // The uplift reduction factor scales the side resistance down: below 0 it
  // would turn it into a push, above 1 it would be no reduction.
  const float uplift = E.Problem.UpliftReductionFactor;
  const std::string_view upliftNamed = "RECORD 3: UPLIFT REDUCTION FACTOR";
  if (!WithinBound(upliftNamed, uplift, Bound::NotLessThan, 0.0f, "", runStatus) ||
      !WithinBound(upliftNamed, uplift, Bound::NotGreaterThan, 1.0f, "", runStatus))
    return false;
  return CodeInSet("RECORD 3: ADDITIONAL T-Z SWITCH", E.Run.AdditionalTzSwitch, "CODES", kAdditionalTzSwitches,
                   runStatus) &&
         CodeInSet("RECORD 3: PILE TYPE", E.Switches.PileType, "CODES", kPileTypes, runStatus);
}

// The least elastic modulus of a shaft's concrete or grout, psi and kPa (the
// load-settlement analysis divides by the shaft's stiffness E x A): real
// concrete and grout are about 1.5e6 psi (10 GPa) and stiffer, so 100,000
// psi (689 MPa) is a generous bound below any of them. A shaft far softer
// (1.5 to 1000 psi) makes the load-transfer solution of a pile in clay under
// downdrag run away, with load transfers beyond any soil's strength. The SI
// bound is the English one by the factors that take both to tsf at the
// case set-up, so that a modulus passes in kPa exactly when its tsf would
// pass in psi: 689,490 kPa.
constexpr float kLeastConcreteModulusPsi = 1.0e5f;
constexpr float kLeastConcreteModulusKpa = kLeastConcreteModulusPsi * kTsfPerPsi / kTsfPerKilopascal;

bool ReadPileGeometryRecord(int32_t& runStatus) {
  ReadInputRecord("record 4", E.Problem.MinimumDiameter, E.Problem.MaximumDiameter, E.Problem.BaseDiameterRatio,
                  E.Problem.BellAngle, E.Geometry.IgnoredTopLength, E.Geometry.IgnoredBottomLength,
                  E.Geometry.ConcreteModulus);

  const ProblemData& p = E.Problem;
  if (!WithinBound("RECORD 4: MINIMUM SHAFT DIAMETER", p.MinimumDiameter, Bound::GreaterThan, 0.0f, "", runStatus) ||
      !WithinBound("RECORD 4: IGNORED TOP LENGTH", E.Geometry.IgnoredTopLength, Bound::NotLessThan, 0.0f, "",
                   runStatus))
    return false;
  // The ignored top sets the first one-foot row of the length table: beyond
  // the deepest profile the engine takes, no row of the shaft is left.
  if (!(E.Geometry.IgnoredTopLength <= DeepestProfileInInput())) {
    RefuseBeyondLimit(runStatus,
                      "RECORD 4: IGNORED TOP LENGTH = " + NumberText(E.Geometry.IgnoredTopLength) + LengthUnit(),
                      NumberText(DeepestProfileInInput()) + LengthUnit());
    return false;
  }
  // A shaft diameter becomes one-foot rows of the depth loop: one wider than
  // the deepest profile the engine takes leaves no row.
  if (!WithinWidestDiameter(p.MinimumDiameter)) {
    RefuseBeyondLimit(runStatus, "RECORD 4: MINIMUM SHAFT DIAMETER = " + NumberText(p.MinimumDiameter) + LengthUnit(),
                      NumberText(DeepestProfileInInput()) + LengthUnit());
    return false;
  }
  if (!WithinBound("RECORD 4: IGNORED BOTTOM LENGTH", E.Geometry.IgnoredBottomLength, Bound::NotLessThan, 0.0f, "",
                   runStatus) ||
      !WithinBound("RECORD 4: ELASTIC MODULUS OF CONCRETE", E.Geometry.ConcreteModulus, Bound::NotLessThan,
                   SiRunChosen() ? kLeastConcreteModulusKpa : kLeastConcreteModulusPsi, ModulusUnit(), runStatus) ||
      !WithinBound("RECORD 4: BASE/SHAFT DIAMETER RATIO", p.BaseDiameterRatio, Bound::NotLessThan, 0.0f, "", runStatus))
    return false;
  // A ratio of exactly 1 is a straight shaft; any other ratio of 1 or more is
  // a bell, whose cone height divides by the tangent of the bell angle.
  if (RatioMakesBell(p.BaseDiameterRatio) && !(p.BellAngle > 0.0f && p.BellAngle < 90.0f)) {
    Refuse(runStatus, "RECORD 4: BELL ANGLE = " + NumberText(p.BellAngle) +
                          " MUST LIE BETWEEN 0 AND 90 DEGREES (EXCLUSIVE) FOR A BELL");
    return false;
  }
  // Without a bell the angle is not used, but the echo prints it: an angle
  // from the vertical lies from 0 to 90 degrees all the same.
  if (!(p.BellAngle >= 0.0f && p.BellAngle <= 90.0f)) {
    Refuse(runStatus, "RECORD 4: BELL ANGLE = " + NumberText(p.BellAngle) + " MUST LIE BETWEEN 0 AND 90 DEGREES");
    return false;
  }
  return true;
}

void ReadGroupLayoutRecord() {
  int32_t unusedInteger2 = 0;
  AnalysisValues& r = E.Run;
  ReadInputRecord("record 5", r.GroupLayoutCode, unusedInteger2, r.GroupPileCount, r.GroupPileCountTransverse,
                  r.GroupSpacing, r.GroupSpacingTransverse, r.GroupBlockLength, r.GroupBlockWidth,
                  r.GroupMinimumSpacing, r.GroupSpacingRatio);
  E.Problem.MaximumDiameter = E.Problem.MinimumDiameter;
}

// The total load (load mode) is a magnitude, its direction given by record 3.
// The proposed depth (depth mode), the first case's shaft length, is a depth
// below the ground within the deepest profile the engine takes.
bool LoadOrDepthAccepted(int32_t& runStatus) {
  const float value = E.Problem.TotalLoadOrDepth;
  if (E.Problem.DesignControl == 1) {
    const std::string unit = SiRunChosen() ? " KN" : " TONS";
    return WithinBound("RECORD 6: TOTAL LOAD", value, Bound::NotLessThan, 0.0f, unit, runStatus);
  }
  if (E.Problem.DesignControl != 2) return true;
  if (!WithinBound("RECORD 6: PROPOSED DEPTH", value, Bound::GreaterThan, 0.0f, LengthUnit(), runStatus)) return false;
  if (!(value <= DeepestProfileInInput())) {
    RefuseBeyondLimit(runStatus, "RECORD 6: PROPOSED DEPTH = " + NumberText(value) + LengthUnit(),
                      NumberText(DeepestProfileInInput()) + LengthUnit() + ", THE DEEPEST PROFILE THE ENGINE TAKES");
    return false;
  }
  return true;
}

bool ReadProfileRecord(int32_t& runStatus) {
  ReadInputRecord("record 6", E.BoundaryCount, E.Problem.WaterTableDepth, E.Problem.TotalLoadOrDepth,
                  E.Problem.SideSafetyFactor, E.Problem.BaseSafetyFactor);
  if (!WithinZeroAndLimit("RECORD 6: NUMBER OF LAYERS", E.BoundaryCount, kMaxLayers, runStatus)) return false;
  // The water table is a depth below the ground: one above it would take
  // the shaft's weight in uplift, and the soil, as submerged above the ground.
  // A deep one, 999 say, stands for none; in feet it stays a number.
  if (!WithinZeroAndLimit("RECORD 6: WATER TABLE DEPTH", E.Problem.WaterTableDepth, LargestConvertibleLength(),
                          LengthUnit(), runStatus))
    return false;
  if (!LoadOrDepthAccepted(runStatus)) return false;
  if (E.Run.LrfdSwitch != 1) {
    const std::string_view sideNamed = "RECORD 6: FACTOR OF SAFETY FOR SIDE RESISTANCE";
    const std::string_view baseNamed = "RECORD 6: FACTOR OF SAFETY FOR BASE RESISTANCE";
    if (!WithinBound(sideNamed, E.Problem.SideSafetyFactor, Bound::GreaterThan, 0.0f, "", runStatus) ||
        !WithinBound(baseNamed, E.Problem.BaseSafetyFactor, Bound::GreaterThan, 0.0f, "", runStatus))
      return false;
    // A factor of safety divides the resistances into allowable loads no
    // greater than them (QBD, QDN): below 1 it would make them greater.
    for (const auto& [named, factor] :
         {std::pair{sideNamed, E.Problem.SideSafetyFactor}, std::pair{baseNamed, E.Problem.BaseSafetyFactor}}) {
      if (!WithinBound(named, factor, Bound::NotLessThan, 1.0f, "", runStatus)) return false;
    }
  }
  return true;
}

// The shortest length must leave six diameters of shaft below the ignored
// top and above the ignored bottom.
void RaiseMinimumLength() {
  const float shortest =
      6.0f * E.Problem.MinimumDiameter + E.Geometry.IgnoredTopLength + E.Geometry.IgnoredBottomLength;
  if (shortest > E.Run.MinimumLength) E.Run.MinimumLength = shortest;
}

float DefaultLengthIncrement() { return SiRunChosen() ? 1.0f : 3.0f; }

bool ReadLengthRangeRecord(int32_t& runStatus) {
  ReadInputRecord("record 7A", E.Run.MinimumLength, E.Run.LengthIncrement);
  const bool defaulted = E.Run.MinimumLength == 0.0f;
  if (defaulted) E.Run.MinimumLength = 0.7f * E.Problem.TotalLoadOrDepth;
  if (E.Run.LengthIncrement == 0.0f) E.Run.LengthIncrement = DefaultLengthIncrement();
  RaiseMinimumLength();
  return MinimumLengthConvertible("RECORD 7A", defaulted, "0.7", runStatus);
}

bool ReadChartRangeRecords(int32_t& runStatus) {
  ReadInputRecord("record 7B", E.Run.MinimumLength, E.Run.LengthIncrement, E.Run.DiameterIncrement,
                  E.Chart.DefinedSettlementCount);
  const bool defaulted = E.Run.MinimumLength == 0.0f;
  if (defaulted) E.Run.MinimumLength = 0.3f * E.Problem.TotalLoadOrDepth;
  if (E.Run.LengthIncrement == 0.0f) E.Run.LengthIncrement = DefaultLengthIncrement();
  if (E.Run.DiameterIncrement == 0.0f) E.Run.DiameterIncrement = SiRunChosen() ? 0.15f : 0.5f;

  const int32_t count = E.Chart.DefinedSettlementCount;
  if (!WithinBound("RECORD 7B: NUMBER OF DEFINED SETTLEMENTS", count, Bound::Limit, kMaxSettlements, runStatus))
    return false;
  // The settlement record: one statement of NSETT values. With nothing to
  // store, its line is still consumed.
  if (count > 0) {
    ReadItem items[kMaxSettlements];
    for (int k = 1; k <= count; ++k) items[k - 1] = ReadItem::Of(E.Chart.DefinedSettlements(k));
    const std::string_view record = "the settlement record";
    NoteUnreadNumbers(
        ReadFreeFormItems(InputDataFile, std::span<ReadItem>(items, static_cast<std::size_t>(count)), record), record);
    if (!DefinedSettlementsWithinLimit(runStatus)) return false;
  } else {
    // The line is skipped whole: numbers on it suggest that it is missing
    // and the next record is being skipped in its place.
    static const RecordFormat kSkipped(
        "(/,TR5,'NOTE: LINE ',A,' HOLDS ',A,', BUT NO SETTLEMENTS ARE DEFINED: THE LINE IS SKIPPED',"
        "' (LEAVE IT EMPTY).',/)");
    std::string skipped;
    if (!ReadWholeLine(InputDataFile, skipped)) FailAtEndOfFile(InputDataFile, "the settlement record");
    const int64_t numbers = NumbersBeforeText(skipped);
    if (numbers > 0) WriteInputNote(kSkipped, std::to_string(LinesRead(InputDataFile)), CountOfNumbers(numbers));
  }

  RaiseMinimumLength();
  return MinimumLengthConvertible("RECORD 7B", defaulted, "0.3", runStatus);
}

void ReadDowndragRangeRecord() {
  AnalysisValues& r = E.Run;
  ReadInputRecord("record 7C", r.InitialDowndragDepth, r.FinalDowndragDepth, r.DowndragIncrement);
  if (r.InitialDowndragDepth > r.FinalDowndragDepth) r.FinalDowndragDepth = r.InitialDowndragDepth;
  if (r.DowndragIncrement == 0.0f) r.DowndragIncrement = DefaultLengthIncrement();
  E.Switches.DowndragDepth = r.InitialDowndragDepth;
  E.Problem.MaximumDiameter = E.Problem.MinimumDiameter;
}

// --- Echo of the profile scalars ---------------------------------------------

void WriteBoth(const RecordFormat& format, float value) {
  WriteRecord(Console, format, value);
  WriteRecord(OutputReport, format, value);
}

void EchoProfileScalars() {
  static const RecordFormat kTotalLoadEn(lineformat::kTotalLoadEchoEnglish);
  static const RecordFormat kTotalLoadSi(lineformat::kTotalLoadEchoSi);
  static const RecordFormat kProposedDepthEn("(/,/,TR5,'PROPOSED DEPTH =',F10.1,' FT',/,TR5,'----------------',/,/)");
  static const RecordFormat kProposedDepthSi("(/,/,TR5,'PROPOSED DEPTH =',F10.1,' M',/,TR5,'----------------',/,/)");
  static const RecordFormat kUplift(
      "(TR5,'REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =',F6.3,/,"
      "TR5,'----------------------------------------------',/,/)");
  static const RecordFormat kLayers("(TR5,'NUMBER OF LAYERS =',I5,/,TR5,'------------------',/,/)");
  static const RecordFormat kWaterTableEn(lineformat::kWaterTableEchoEnglish);
  static const RecordFormat kWaterTableSi(lineformat::kWaterTableEchoSi);

  const bool si = IsSiRun();
  if (E.Problem.DesignControl == 1) {
    WriteBoth(si ? kTotalLoadSi : kTotalLoadEn, E.Problem.TotalLoadOrDepth);
  } else if (E.Problem.DesignControl == 2) {
    WriteBoth(si ? kProposedDepthSi : kProposedDepthEn, E.Switches.CurrentLength);
  }
  if (E.Problem.LoadDirection == Uplift) {
    WriteRecord(OutputReport, kUplift, E.Problem.UpliftReductionFactor);
  }
  WriteRecord(Console, kLayers, E.LayerCount);
  WriteRecord(OutputReport, kLayers, E.LayerCount);
  E.BoundaryCount = E.LayerCount + 1;
  WriteBoth(si ? kWaterTableSi : kWaterTableEn, E.Problem.WaterTableDepth);
}

// --- After the layers ------------------------------------------------------------

// Group runs: is the profile sand from the surface down to the length?
void CheckAllSandToDepth() {
  E.Run.AllSandToDepth = 1;
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    if (E.Layer.KSOIL(i) != SoilType::Sand) {
      E.Run.AllSandToDepth = 0;
      return;
    }
    if (!(E.Layer.XBOT(i) < E.Switches.CurrentLength)) {
      E.Run.AllSandToDepth = 1;
      return;
    }
  }
}

bool ReadAdditionalTzDepths(int32_t& runStatus) {
  ReadInputRecord("record 8", E.TzDepths.TzDepthCount);
  const int32_t count = E.TzDepths.TzDepthCount;
  if (!WithinBound("RECORD 8: NUMBER OF ADDITIONAL T-Z DEPTHS", count, Bound::Limit, kTzDepthSlots, runStatus))
    return false;
  for (int k = 1; k <= count; ++k) ReadInputRecord("depth " + std::to_string(k) + " of record 8", E.TzDepths.Depths(k));
  return true;
}

void WriteDepthWarning() {
  if (!(E.Switches.CurrentLength > E.Layer.XBOT(E.BoundaryCount))) return;
  static const RecordFormat kDepthWarning(
      "(/,/,TR5,'*********************WARNING**********************',/,"
      "TR5,'PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER',/,"
      "TR5,'THAN THE TIP OF DRILLED SHAFTS',/,/)");
  WriteRecord(RuntimeFile, kDepthWarning);
  WriteRecord(OutputReport, kDepthWarning);
}

}  // namespace

}  // namespace inputreader

using namespace inputreader;

const RecordFormat& CurvesDataNote() {
  static const RecordFormat kNote(
      "(/,/,TR5,'NOTE: TZ AND QW CURVES DATA ARE AVAILABLE ONLY FOR SAND AND CLAY LAYERS.',/,/)");
  return kNote;
}

void ReadInputDataFile(int32_t& runStatus) {
  ReadTitle();

  ReadInputRecord("record 2", E.Transfer.UnitSystem);
  E.UnitsCode.Assign(E.Transfer.UnitSystem == SI ? "SI" : "EN");

  if (!ReadControlRecord(runStatus)) return;
  if (!ReadPileGeometryRecord(runStatus)) return;

  if (E.Switches.GroupSwitch == 1) ReadGroupLayoutRecord();
  if (E.Switches.GroupSwitch > 0 && !CheckGroupLayout(runStatus)) return;

  if (!ReadProfileRecord(runStatus)) return;

  if (E.Switches.VaryLengthSwitch > 0 && !ReadLengthRangeRecord(runStatus)) return;
  if (E.Switches.DesignChartSwitch > 0 && !ReadChartRangeRecords(runStatus)) return;
  if (E.Switches.DowndragSwitch > 0) ReadDowndragRangeRecord();
  if (!SeriesIncrementsStep(runStatus) || !SeriesLengthsConvertible(runStatus) || !SeriesLengthsAboveZero(runStatus))
    return;

  E.LayerCount = E.BoundaryCount;
  E.RockLayerCount = E.BoundaryCount;
  E.Transfer.LayerCount = E.BoundaryCount;
  if (E.Problem.DesignControl == 2) E.Switches.CurrentLength = E.Problem.TotalLoadOrDepth;

  EchoProfileScalars();

  if (!ReadLayers(runStatus)) return;
  if (!CheckLargestDiameters(runStatus)) return;
  if (E.Switches.GroupSwitch > 0 && !GroupPilesFitTheBlock(runStatus)) return;
  if (!CheckProfileDepth(runStatus)) return;
  if (E.Switches.GroupSwitch > 0 && !GroupBlockFitsTheDeepestProfile(runStatus)) return;
  if (!CheckSocketDiameters(runStatus)) return;
  if (!SubmergedLayersHeavierThanWater(runStatus)) return;

  if (E.Switches.GroupSwitch > 0) CheckAllSandToDepth();

  if (E.Run.AdditionalTzSwitch == 1 && !ReadAdditionalTzDepths(runStatus)) return;

  WriteDepthWarning();
  if (E.Switches.GroupSwitch > 0) NoteGroupBlockBelowTheProfile();
}

}  // namespace tarvik
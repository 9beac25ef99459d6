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
// the fields that print them or the columns they drive (the limits of the
// layer values have a file of their own). A refusal writes one message
// naming the record, the value and the limit to the console and the report,
// and ends the run with StatusInputRefused.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "capacity/BellGeometry.h"
#include "capacity/InputRefusal.h"
#include "capacity/LayerValueLimits.h"
#include "capacity/Phases.h"
#include "capacity/PrintedFieldLimits.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik {
namespace {

using namespace inputrefusal;

// The value that a maximum load transfer or tip resistance below the
// threshold stands for: no limit. In an SI run the value is in kPa and becomes
// 1e10 psf after the conversion to internal units.
constexpr float kNoLimitThresholdEnglish = 1e-10f;
constexpr float kNoLimitThresholdSi = 4.7880263e-12f;
constexpr float kNoLimitValueEnglish = 1e10f;
constexpr float kNoLimitValueSi = 478802624.0f;

// Most rows a printed table of the run may have: the print interval must not
// split the deepest profile into more.
constexpr int kMaxPrintedRows = 5000;

// Largest magnitude of the CFA soil kind, a code held in a real: the analysis
// takes its whole part as an integer.
constexpr float kMaxCodeMagnitude = 1e9f;

// A value the analysis divides by, or takes the logarithm of.
std::string MustBeAboveZero(float value) { return value > 0.0f ? "" : " MUST BE GREATER THAN 0"; }

// The widest shaft, bell or strong-rock socket a run may take, in feet: the
// deepest profile the engine takes, and in English runs the most efficient
// shaft's F5.2 fields of the stem and base diameters (its SI fields, F5.1 in
// metres, hold the profile's 152.4 m).
float WidestDiameterFeet() { return SiRunChosen() ? kDeepestProfileFeet : kLargestInF5Point2; }

// Refuses a value of a record beyond the limit (in the value's unit) with
// "<named> = <value><unit> IS BEYOND THE LIMIT OF <limit><unit>"; named holds
// the record and the quantity. Returns false after the refusal.
bool WithinLimit(std::string_view named, float value, float limit, std::string_view unit, int32_t& runStatus) {
  if (value <= limit) return true;
  Refuse(runStatus, std::string(named) + " = " + NumberText(value) + std::string(unit) + " IS BEYOND THE LIMIT OF " +
                        NumberText(limit) + std::string(unit));
  return false;
}

// Refuses a distance or a ratio of distances below 0, or beyond the limit.
bool WithinZeroAndLimit(std::string_view named, float value, float limit, std::string_view unit, int32_t& runStatus) {
  if (!(value >= 0.0f)) {
    Refuse(runStatus, std::string(named) + " = " + NumberText(value) + std::string(unit) + " MUST NOT BE LESS THAN 0");
    return false;
  }
  return WithinLimit(named, value, limit, unit, runStatus);
}

// The name a read error gives a record of layer i (boundary index): "the top
// record of layer 2".
std::string LayerRecordName(std::string_view record, int i) {
  return std::string(record) + " of layer " + std::to_string(i - 1);
}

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

std::string CountOfNumbers(int count) { return std::to_string(count) + (count == 1 ? " NUMBER" : " NUMBERS"); }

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

// Reads one record of the input data file into the values, and notes the
// numbers left on its last line.
template <typename... Args>
void ReadInputRecord(std::string_view record, Args&... args) {
  NoteUnreadNumbers(ReadFreeFormRecord(InputDataFile, record, args...), record);
}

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

  // The uplift reduction factor scales the side resistance down: below 0 it
  // would turn it into a push, above 1 it would be no reduction.
  const float uplift = E.Problem.UpliftReductionFactor;
  if (!(uplift >= 0.0f && uplift <= 1.0f)) {
    Refuse(runStatus, "RECORD 3: UPLIFT REDUCTION FACTOR = " + NumberText(uplift) +
                          (uplift > 1.0f ? " MUST NOT BE GREATER THAN 1" : " MUST NOT BE LESS THAN 0"));
    return false;
  }
  return true;
}

bool ReadPileGeometryRecord(int32_t& runStatus) {
  ReadInputRecord("record 4", E.Problem.MinimumDiameter, E.Problem.MaximumDiameter, E.Problem.BaseDiameterRatio,
                  E.Problem.BellAngle, E.Geometry.IgnoredTopLength, E.Geometry.IgnoredBottomLength,
                  E.Geometry.ConcreteModulus);

  const ProblemData& p = E.Problem;
  if (!(p.MinimumDiameter > 0.0f)) {
    Refuse(runStatus,
           "RECORD 4: MINIMUM SHAFT DIAMETER = " + NumberText(p.MinimumDiameter) + " MUST BE GREATER THAN 0");
    return false;
  }
  if (!(E.Geometry.IgnoredTopLength >= 0.0f)) {
    Refuse(runStatus,
           "RECORD 4: IGNORED TOP LENGTH = " + NumberText(E.Geometry.IgnoredTopLength) + " MUST NOT BE LESS THAN 0");
    return false;
  }
  // The ignored top sets the first one-foot row of the length table: beyond
  // the deepest profile the engine takes, no row of the shaft is left.
  const float toFeet = InputToFeet();
  if (!(E.Geometry.IgnoredTopLength * toFeet <= kDeepestProfileFeet)) {
    Refuse(runStatus, "RECORD 4: IGNORED TOP LENGTH = " + NumberText(E.Geometry.IgnoredTopLength) + LengthUnit() +
                          " IS BEYOND THE LIMIT OF " + NumberText(kDeepestProfileFeet / toFeet) + LengthUnit());
    return false;
  }
  // A shaft diameter becomes one-foot rows of the depth loop: one wider than
  // the deepest profile the engine takes leaves no row (and an English report
  // prints it in F5.2).
  if (!(p.MinimumDiameter * toFeet <= WidestDiameterFeet())) {
    Refuse(runStatus, "RECORD 4: MINIMUM SHAFT DIAMETER = " + NumberText(p.MinimumDiameter) + LengthUnit() +
                          " IS BEYOND THE LIMIT OF " + NumberText(WidestDiameterFeet() / toFeet) + LengthUnit());
    return false;
  }
  if (!(E.Geometry.IgnoredBottomLength >= 0.0f)) {
    Refuse(runStatus, "RECORD 4: IGNORED BOTTOM LENGTH = " + NumberText(E.Geometry.IgnoredBottomLength) +
                          " MUST NOT BE LESS THAN 0");
    return false;
  }
  // The load-settlement analysis divides by the shaft's stiffness E x A.
  if (!(E.Geometry.ConcreteModulus > 0.0f)) {
    Refuse(runStatus, "RECORD 4: ELASTIC MODULUS OF CONCRETE = " + NumberText(E.Geometry.ConcreteModulus) +
                          " MUST BE GREATER THAN 0");
    return false;
  }
  if (!(p.BaseDiameterRatio >= 0.0f)) {
    Refuse(runStatus,
           "RECORD 4: BASE/SHAFT DIAMETER RATIO = " + NumberText(p.BaseDiameterRatio) + " MUST NOT BE LESS THAN 0");
    return false;
  }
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

// The group pass takes the block as one shaft of the equivalent diameter
// (B1 for the circular layout, the diameter of the block's area otherwise),
// and averages its base over two of those diameters below the tip: the block
// and its diameter are bounded by the deepest profile, as the shaft
// diameters are.
bool GroupBlockWithinProfile(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  const float toFeet = InputToFeet();
  const std::string unit = LengthUnit();
  const std::string limit = " IS BEYOND THE LIMIT OF " + NumberText(kDeepestProfileFeet / toFeet) + unit;
  const bool circular = r.GroupLayoutCode == 1;
  const float sides[2] = {r.GroupBlockLength, r.GroupBlockWidth};
  const char* names[2] = {circular ? "EQUIVALENT DIAMETER OF THE GROUP B1" : "BLOCK SIZE B1", "BLOCK SIZE B2"};
  for (int k = 0; k < (circular ? 1 : 2); ++k) {
    if (!(sides[k] * toFeet <= kDeepestProfileFeet)) {
      Refuse(runStatus, std::string("RECORD 5: ") + names[k] + " = " + NumberText(sides[k]) + unit + limit);
      return false;
    }
  }
  if (!circular) {
    const float diameter = std::sqrt(4.0f * r.GroupBlockLength * r.GroupBlockWidth * (1.0f / kCapacityPi));
    if (!(diameter * toFeet <= kDeepestProfileFeet)) {
      Refuse(runStatus, "RECORD 5: BLOCK SIZE B1 X B2 = " + NumberText(r.GroupBlockLength) + " X " +
                            NumberText(r.GroupBlockWidth) + unit + " GIVES AN EQUIVALENT DIAMETER OF " +
                            NumberText(diameter) + unit + limit);
      return false;
    }
  }
  // The block's area, the group's base, prints in F9.3 as its total area (sq
  // ft, or sq m in SI runs), the circle of B1 or the rectangle B1 x B2.
  const float b1Feet = r.GroupBlockLength * toFeet;
  const float areaSquareFeet =
      circular ? kCapacityPi / 4.0f * (b1Feet * b1Feet) : b1Feet * (r.GroupBlockWidth * toFeet);
  const float area = SiRunChosen() ? areaSquareFeet * kSquareMetresPerSquareFoot : areaSquareFeet;
  if (!(area <= kLargestInF9Point3)) {
    const std::string areaUnit = SiRunChosen() ? " SQ M" : " SQ FT";
    const std::string sides =
        circular ? "EQUIVALENT DIAMETER OF THE GROUP B1 = " + NumberText(r.GroupBlockLength)
                 : "BLOCK SIZE B1 X B2 = " + NumberText(r.GroupBlockLength) + " X " + NumberText(r.GroupBlockWidth);
    Refuse(runStatus, "RECORD 5: " + sides + unit + " GIVES A BLOCK AREA OF " + NumberText(area) + areaUnit +
                          ", BEYOND THE LIMIT OF " + NumberText(kLargestInF9Point3) + areaUnit);
    return false;
  }
  return true;
}

// The pile counts, spacings and S/B of the group record print in the echo: N1
// and N2 in I9, and their product in I9 again; a total number of piles, the
// spacings and S/B in F9.3. A spacing is a distance and S/B a ratio of
// distances: neither lies below 0. Only the items the layout prints are
// checked.
bool GroupEchoPrintable(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  const std::string unit = LengthUnit();
  if (r.GroupLayoutCode == 0) {
    const int64_t piles = static_cast<int64_t>(r.GroupPileCount) * r.GroupPileCountTransverse;
    if (piles > kLargestInI9) {
      Refuse(runStatus, "RECORD 5: NUMBER OF PILES N1 X N2 = " + std::to_string(r.GroupPileCount) + " X " +
                            std::to_string(r.GroupPileCountTransverse) + " IS BEYOND THE LIMIT OF " +
                            std::to_string(kLargestInI9));
      return false;
    }
  } else {
    const auto largest = static_cast<int32_t>(kLargestInF9Point3);
    if (r.GroupPileCount > largest) {
      Refuse(runStatus, "RECORD 5: NUMBER OF PILES = " + std::to_string(r.GroupPileCount) + " IS BEYOND THE LIMIT OF " +
                            std::to_string(largest));
      return false;
    }
  }
  const float limit = kLargestInF9Point3;
  if (r.GroupLayoutCode == 0) {
    if (!WithinZeroAndLimit("RECORD 5: PILE SPACING S1", r.GroupSpacing, limit, unit, runStatus) ||
        !WithinZeroAndLimit("RECORD 5: PILE SPACING S2", r.GroupSpacingTransverse, limit, unit, runStatus))
      return false;
  } else if (r.GroupLayoutCode == 1) {
    if (!WithinZeroAndLimit("RECORD 5: RADIUS TO THE PILE CENTRES S1", r.GroupSpacing, limit, unit, runStatus))
      return false;
  } else if (!WithinZeroAndLimit("RECORD 5: MINIMUM PILE SPACING S", r.GroupMinimumSpacing, limit, unit, runStatus)) {
    return false;
  }
  return WithinZeroAndLimit("RECORD 5: SPACING RATIO S/B", r.GroupSpacingRatio, limit, "", runStatus);
}

// A group pass needs piles and a block to spread them over.
bool CheckGroupLayout(int32_t& runStatus) {
  const AnalysisValues& r = E.Run;
  if (E.Switches.GroupSwitch != 1) {
    // The group record is read only with switch 1: the group pass would run
    // without piles.
    Refuse(runStatus, "RECORD 3: GROUP SWITCH = " + std::to_string(E.Switches.GroupSwitch) +
                          " ASKS FOR A PILE GROUP WITHOUT THE GROUP RECORD (READ ONLY WITH 1):" +
                          " NUMBER OF PILES = 0 MUST BE GREATER THAN 0");
    return false;
  }
  if (r.GroupLayoutCode == 0) {
    if (r.GroupPileCount <= 0 || r.GroupPileCountTransverse <= 0) {
      Refuse(runStatus, "RECORD 5: NUMBER OF PILES N1 = " + std::to_string(r.GroupPileCount) +
                            ", N2 = " + std::to_string(r.GroupPileCountTransverse) +
                            " - BOTH MUST BE GREATER THAN 0 IN A PILE GROUP RUN");
      return false;
    }
  } else if (r.GroupPileCount <= 0) {
    Refuse(runStatus, "RECORD 5: NUMBER OF PILES = " + std::to_string(r.GroupPileCount) +
                          " MUST BE GREATER THAN 0 IN A PILE GROUP RUN");
    return false;
  }
  if (r.GroupLayoutCode == 1) {
    if (!(r.GroupBlockLength > 0.0f)) {
      Refuse(runStatus, "RECORD 5: EQUIVALENT DIAMETER OF THE GROUP B1 = " + NumberText(r.GroupBlockLength) +
                            " MUST BE GREATER THAN 0 IN A PILE GROUP RUN");
      return false;
    }
  } else if (!(r.GroupBlockLength * r.GroupBlockWidth > 0.0f)) {
    Refuse(runStatus, "RECORD 5: BLOCK SIZE B1 X B2 = " + NumberText(r.GroupBlockLength) + " X " +
                          NumberText(r.GroupBlockWidth) + " MUST BE GREATER THAN 0 IN A PILE GROUP RUN");
    return false;
  }
  return GroupBlockWithinProfile(runStatus) && GroupEchoPrintable(runStatus);
}

// The total load (load mode) is a magnitude, its direction given by record 3,
// and its echo prints it in F10.1. The proposed depth (depth mode) is a depth
// below the ground within the deepest profile the engine takes.
bool LoadOrDepthAccepted(int32_t& runStatus) {
  const float value = E.Problem.TotalLoadOrDepth;
  if (E.Problem.DesignControl == 1) {
    const std::string unit = SiRunChosen() ? " KN" : " TONS";
    return WithinZeroAndLimit("RECORD 6: TOTAL LOAD", value, kLargestInF10Point1, unit, runStatus);
  }
  if (E.Problem.DesignControl != 2) return true;
  const float toFeet = InputToFeet();
  const std::string named = "RECORD 6: PROPOSED DEPTH = " + NumberText(value) + LengthUnit();
  if (!(value >= 0.0f)) {
    Refuse(runStatus, named + " MUST NOT BE LESS THAN 0");
    return false;
  }
  if (!(value * toFeet <= kDeepestProfileFeet)) {
    Refuse(runStatus, named + " IS BEYOND THE LIMIT OF " + NumberText(kDeepestProfileFeet / toFeet) + LengthUnit());
    return false;
  }
  return true;
}

bool ReadProfileRecord(int32_t& runStatus) {
  ReadInputRecord("record 6", E.BoundaryCount, E.Problem.WaterTableDepth, E.Problem.TotalLoadOrDepth,
                  E.Problem.SideSafetyFactor, E.Problem.BaseSafetyFactor);
  if (E.BoundaryCount < 0 || E.BoundaryCount > kMaxLayers) {
    Refuse(runStatus, "RECORD 6: NUMBER OF LAYERS = " + std::to_string(E.BoundaryCount) +
                          " MUST LIE BETWEEN 0 AND THE LIMIT OF " + std::to_string(kMaxLayers));
    return false;
  }
  // The water table is a depth below the ground: one above it would take
  // the shaft's weight in uplift, and the soil, as submerged above the ground.
  if (!(E.Problem.WaterTableDepth >= 0.0f)) {
    Refuse(runStatus, "RECORD 6: WATER TABLE DEPTH = " + NumberText(E.Problem.WaterTableDepth) + LengthUnit() +
                          " MUST NOT BE LESS THAN 0");
    return false;
  }
  // The echo prints the depth in F10.1; a deep one, 999 say, stands for none.
  if (!WithinLimit("RECORD 6: WATER TABLE DEPTH", E.Problem.WaterTableDepth, kLargestInF10Point1, LengthUnit(),
                   runStatus))
    return false;
  if (!LoadOrDepthAccepted(runStatus)) return false;
  if (E.Run.LrfdSwitch != 1) {
    if (!(E.Problem.SideSafetyFactor > 0.0f)) {
      Refuse(runStatus, "RECORD 6: FACTOR OF SAFETY FOR SIDE RESISTANCE = " + NumberText(E.Problem.SideSafetyFactor) +
                            " MUST BE GREATER THAN 0");
      return false;
    }
    if (!(E.Problem.BaseSafetyFactor > 0.0f)) {
      Refuse(runStatus, "RECORD 6: FACTOR OF SAFETY FOR BASE RESISTANCE = " + NumberText(E.Problem.BaseSafetyFactor) +
                            " MUST BE GREATER THAN 0");
      return false;
    }
    // A factor of safety divides the resistances into allowable loads no
    // greater than them (QBD, QDN): below 1 it would make them greater, and
    // the columns of the allowable loads would overflow where the resistances
    // fit theirs. The echo prints the factors in F5.2.
    for (const auto& [named, factor] :
         {std::pair{"RECORD 6: FACTOR OF SAFETY FOR SIDE RESISTANCE", E.Problem.SideSafetyFactor},
          std::pair{"RECORD 6: FACTOR OF SAFETY FOR BASE RESISTANCE", E.Problem.BaseSafetyFactor}}) {
      if (!(factor >= 1.0f)) {
        Refuse(runStatus, std::string(named) + " = " + NumberText(factor) + " MUST NOT BE LESS THAN 1");
        return false;
      }
      if (!WithinLimit(named, factor, kLargestInF5Point2, "", runStatus)) return false;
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

// The echo prints the minimum length of the series in F9.3. A minimum length
// of 0 takes a share of the third value of record 6, a load in load mode,
// which may lie beyond it.
bool MinimumLengthPrintable(std::string_view record, bool defaulted, std::string_view share, int32_t& runStatus) {
  const float value = E.Run.MinimumLength;
  if (value <= kLargestInF9Point3) return true;
  const std::string unit = LengthUnit();
  Refuse(
      runStatus,
      std::string(record) + ": MINIMUM LENGTH = " + NumberText(value) + unit +
          (defaulted ? " (" + std::string(share) + " X THE THIRD VALUE OF RECORD 6, FOR A MINIMUM LENGTH OF 0)" : "") +
          " IS BEYOND THE LIMIT OF " + NumberText(kLargestInF9Point3) + unit);
  return false;
}

bool ReadLengthRangeRecord(int32_t& runStatus) {
  ReadInputRecord("record 7A", E.Run.MinimumLength, E.Run.LengthIncrement);
  const bool defaulted = E.Run.MinimumLength == 0.0f;
  if (defaulted) E.Run.MinimumLength = 0.7f * E.Problem.TotalLoadOrDepth;
  if (E.Run.LengthIncrement == 0.0f) E.Run.LengthIncrement = DefaultLengthIncrement();
  RaiseMinimumLength();
  return MinimumLengthPrintable("RECORD 7A", defaulted, "0.7", runStatus);
}

// A defined settlement is a head movement in the file's unit (inches, or
// metres in SI runs). Below 0 the chart would carry no load; a movement as
// large as the shaft's diameter is far past any failure, and beyond it the
// solution extends the computed curve in proportion to loads that no field
// can print (a value typed one record too late, such as the concrete
// modulus, would give a chart of asterisks).
bool DefinedSettlementsWithinLimit(int32_t& runStatus) {
  const bool si = SiRunChosen();
  const float limit = si ? E.Problem.MinimumDiameter : E.Problem.MinimumDiameter * kInchesPerFoot;
  // A settlement typed equal to the diameter in inches (27.6 for 2.3 ft, 28
  // for 2.33333 ft) may come out above the product in the last digits: equal
  // to six significant digits is equal.
  const std::string unit = si ? " M" : " IN";
  for (int k = 1; k <= E.Chart.DefinedSettlementCount; ++k) {
    const float settlement = E.Chart.DefinedSettlements(k);
    const std::string named = "RECORD 7B: DEFINED SETTLEMENT " + std::to_string(k) + " = ";
    if (!(settlement >= 0.0f)) {
      Refuse(runStatus, named + NumberText(settlement) + unit + " MUST NOT BE LESS THAN 0");
      return false;
    }
    if (settlement > limit && !EqualToSixDigits(settlement, limit)) {
      Refuse(runStatus, named + NumberText(settlement) + unit + " IS BEYOND THE LIMIT OF " + NumberText(limit) + unit +
                            " (THE SMALLEST SHAFT DIAMETER)");
      return false;
    }
  }
  return true;
}

bool ReadChartRangeRecords(int32_t& runStatus) {
  ReadInputRecord("record 7B", E.Run.MinimumLength, E.Run.LengthIncrement, E.Run.DiameterIncrement,
                  E.Chart.DefinedSettlementCount);
  const bool defaulted = E.Run.MinimumLength == 0.0f;
  if (defaulted) E.Run.MinimumLength = 0.3f * E.Problem.TotalLoadOrDepth;
  if (E.Run.LengthIncrement == 0.0f) E.Run.LengthIncrement = DefaultLengthIncrement();
  if (E.Run.DiameterIncrement == 0.0f) E.Run.DiameterIncrement = SiRunChosen() ? 0.15f : 0.5f;

  const int32_t count = E.Chart.DefinedSettlementCount;
  if (count > kMaxSettlements) {
    Refuse(runStatus, "RECORD 7B: NUMBER OF DEFINED SETTLEMENTS = " + std::to_string(count) +
                          " IS ABOVE THE LIMIT OF " + std::to_string(kMaxSettlements));
    return false;
  }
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
    const int numbers = NumbersBeforeText(skipped);
    if (numbers > 0) WriteInputNote(kSkipped, std::to_string(LinesRead(InputDataFile)), CountOfNumbers(numbers));
  }

  RaiseMinimumLength();
  return MinimumLengthPrintable("RECORD 7B", defaulted, "0.3", runStatus);
}

// The length series runs down from the longest length by its increment, the
// downdrag series up from the initial depth: an increment that does not move
// the series toward its end would repeat one case, or walk away from the end,
// up to the step limit. A float step moves every value of the series when it
// moves its value of largest magnitude.
bool SeriesIncrementsStep(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const std::string unit = LengthUnit();
  const AnalysisValues& r = E.Run;
  if (E.Switches.VaryLengthSwitch > 0 || E.Switches.DesignChartSwitch > 0) {
    const std::string record = E.Switches.DesignChartSwitch > 0 ? "RECORD 7B" : "RECORD 7A";
    const std::string increment = record + ": LENGTH INCREMENT = " + NumberText(r.LengthIncrement) + unit;
    if (!(r.LengthIncrement > 0.0f)) {
      Refuse(runStatus, increment + " MUST BE GREATER THAN 0 (THE LENGTHS RUN DOWN TO THE MINIMUM LENGTH)");
      return false;
    }
    // The longest length: the proposed depth, or in load mode the deepest
    // length the depth loop can find.
    const float longest = E.Problem.DesignControl == 2 ? E.Problem.TotalLoadOrDepth
                                                       : kDeepestProfileFeet / toFeet + E.Geometry.IgnoredTopLength;
    // A longest length at or below the minimum is the only case of the series.
    const float step = r.LengthIncrement * toFeet;
    if (longest > r.MinimumLength && !(longest * toFeet - step < longest * toFeet)) {
      Refuse(runStatus, increment + " DOES NOT SHORTEN A LENGTH OF " + NumberText(longest) + unit);
      return false;
    }
  }
  if (E.Switches.DowndragSwitch > 0) {
    const std::string increment = "RECORD 7C: DOWNDRAG DEPTH INCREMENT = " + NumberText(r.DowndragIncrement) + unit;
    if (!(r.DowndragIncrement > 0.0f)) {
      Refuse(runStatus, increment + " MUST BE GREATER THAN 0 (THE DEPTHS RUN DOWN TO THE FINAL DEPTH)");
      return false;
    }
    const float step = r.DowndragIncrement * toFeet;
    for (const float depth : {r.InitialDowndragDepth, r.FinalDowndragDepth}) {
      if (!(depth * toFeet + step > depth * toFeet)) {
        Refuse(runStatus, increment + " DOES NOT DEEPEN A DOWNDRAG DEPTH OF " + NumberText(depth) + unit);
        return false;
      }
    }
  }
  return true;
}

// The increments of the series and the downdrag depths print in F9.3 in the
// echo of the options. A downdrag depth is a depth below the ground.
bool SeriesEchoPrintable(int32_t& runStatus) {
  const std::string unit = LengthUnit();
  const float limit = kLargestInF9Point3;
  const AnalysisValues& r = E.Run;
  if (E.Switches.VaryLengthSwitch > 0 || E.Switches.DesignChartSwitch > 0) {
    const std::string record = E.Switches.DesignChartSwitch > 0 ? "RECORD 7B" : "RECORD 7A";
    if (!WithinLimit(record + ": LENGTH INCREMENT", r.LengthIncrement, limit, unit, runStatus)) return false;
  }
  if (E.Switches.DesignChartSwitch > 0 &&
      !WithinLimit("RECORD 7B: DIAMETER INCREMENT", r.DiameterIncrement, limit, unit, runStatus))
    return false;
  if (E.Switches.DowndragSwitch > 0) {
    return WithinZeroAndLimit("RECORD 7C: INITIAL DOWNDRAG DEPTH", r.InitialDowndragDepth, limit, unit, runStatus) &&
           WithinZeroAndLimit("RECORD 7C: FINAL DOWNDRAG DEPTH", r.FinalDowndragDepth, limit, unit, runStatus) &&
           WithinLimit("RECORD 7C: DOWNDRAG DEPTH INCREMENT", r.DowndragIncrement, limit, unit, runStatus);
  }
  return true;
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
  static const RecordFormat kTotalLoadEn("(/,/,TR5,'TOTAL LOAD =',F10.1,' TONS',/,TR5,'------------',/,/)");
  static const RecordFormat kTotalLoadSi("(/,/,TR5,'TOTAL LOAD =',F10.1,' KN',/,TR5,'------------',/,/)");
  static const RecordFormat kProposedDepthEn("(/,/,TR5,'PROPOSED DEPTH =',F10.1,' FT',/,TR5,'----------------',/,/)");
  static const RecordFormat kProposedDepthSi("(/,/,TR5,'PROPOSED DEPTH =',F10.1,' M',/,TR5,'----------------',/,/)");
  static const RecordFormat kUplift(
      "(TR5,'REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =',F6.3,/,"
      "TR5,'----------------------------------------------',/,/)");
  static const RecordFormat kLayers("(TR5,'NUMBER OF LAYERS =',I5,/,TR5,'------------------',/,/)");
  static const RecordFormat kWaterTableEn("(TR5,'WATER TABLE DEPTH =',F10.1,' FT.',/,TR5,'-------------------',/,/)");
  static const RecordFormat kWaterTableSi("(TR5,'WATER TABLE DEPTH =',F10.1,' M',/,TR5,'-------------------',/,/)");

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

// --- Layer records -------------------------------------------------------------

// The top and bottom records of sand and of clay shale, the same nine items:
// NC GAMMA PHI CU BLOWS TRANLM TIPLM RFS RFT.
void ReadSandOrClayShaleEnds(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.NcTop(i), L.UnitWeightTop(i), L.FrictionAngleTop(i),
                  L.UndrainedStrengthTop(i), L.BlowCountTop(i), L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i),
                  L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.NcBottom(i), L.UnitWeightBottom(i),
                  L.FrictionAngleBottom(i), L.UndrainedStrengthBottom(i), L.BlowCountBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
}

void ReadSandLayer(int i) {
  LayerTable& L = E.Layer;
  ReadSandOrClayShaleEnds(i);
  L.DesignFrictionAngleTop(i) = L.FrictionAngleTop(i);
  L.DesignFrictionAngleBottom(i) = L.FrictionAngleBottom(i);
  ReadInputRecord(LayerRecordName("the method record", i), L.SandMethod(i));
  if (!(L.SandMethod(i) > 2.0f)) {
    // Ko (method 1) or beta (method 2) at the top and at the bottom.
    ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.MethodValueBottom(i));
    if (L.SandMethod(i) == 2.0f) {
      L.SideCoefficientTop(i) = L.MethodValueTop(i);
      L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
    }
  } else {
    // GEC10: preconsolidation exponent M, OCR and K/Ko at both ends.
    ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.OcrTop(i), L.KOverKoTop(i),
                    L.MethodValueBottom(i), L.OcrBottom(i), L.KOverKoBottom(i));
    L.PreconsolidationExponentTop(i) = L.MethodValueTop(i);
    L.PreconsolidationExponentBottom(i) = L.MethodValueBottom(i);
  }
}

void ReadClayLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.NcTop(i), L.UnitWeightTop(i), L.FrictionAngleTop(i),
                  L.UndrainedStrengthTop(i), L.BlowCountTop(i), L.TestTypeTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.NcBottom(i), L.UnitWeightBottom(i),
                  L.FrictionAngleBottom(i), L.UndrainedStrengthBottom(i), L.BlowCountBottom(i), L.TestTypeBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the method record", i), L.ClayMethod(i));
  ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.MethodValueBottom(i));
  // GEC10 always estimates alpha from the strength.
  if (L.ClayMethod(i) == 2.0f) {
    L.MethodValueTop(i) = 0.0f;
    L.MethodValueBottom(i) = 0.0f;
  }
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  L.NcShownTop(i) = L.NcTop(i);
  L.NcShownBottom(i) = L.NcBottom(i);
}

void ReadClayShaleLayer(int i) {
  LayerTable& L = E.Layer;
  ReadSandOrClayShaleEnds(i);
  ReadInputRecord(LayerRecordName("the method values", i), L.MethodValueTop(i), L.MethodValueBottom(i));
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  L.NcShownTop(i) = L.NcTop(i);
  L.NcShownBottom(i) = L.NcBottom(i);
}

// Strong rock (base only, or side and base): the socket's side resistance and
// the base settlement divide by the discontinuity spacing.
bool ReadStrongRockLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.RockStrengthTop(i), L.ConcreteStrengthTop(i),
                  L.DiscontinuitySpacingTop(i), L.DiscontinuityThicknessTop(i), L.SocketDiameterTop(i),
                  L.RockModulusTop(i), L.RqdTop(i), L.UnitWeightTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.RockStrengthBottom(i), L.ConcreteStrengthBottom(i),
                  L.DiscontinuitySpacingBottom(i), L.DiscontinuityThicknessBottom(i), L.SocketDiameterBottom(i),
                  L.RockModulusBottom(i), L.RqdBottom(i), L.UnitWeightBottom(i), L.MaxLoadTransferBottom(i),
                  L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  return LayerEndsWithinLimit(i, "SPACING OF DISCONTINUITIES", L.DiscontinuitySpacingTop(i),
                              L.DiscontinuitySpacingBottom(i), "", MustBeAboveZero, runStatus);
}

// The socket's warnings print the stiffness ratio Ec/Em in F9.2, Em being the
// mass modulus: the intact modulus times at least 0.05 (its ratio at the
// least RQD). Both moduli are in the file's unit; the rule refuses an intact
// modulus so small beside the concrete's that the ratio would overflow.
std::string StiffnessRatioPrintable(float intactModulus) {
  constexpr float kLeastMassModulusRatio = 0.05f;
  const float concrete = E.Geometry.ConcreteModulus;
  const float ratio = concrete / (kLeastMassModulusRatio * intactModulus);
  if (ratio <= kLargestInF9Point2) return "";
  return " GIVES AN Ec/Em OF UP TO " + NumberText(ratio) + " (Ec = " + NumberText(concrete) + ModulusUnit() +
         "), BEYOND THE LIMIT OF " + NumberText(kLargestInF9Point2);
}

// Weak rock: every step of the socket divides by the intact modulus and
// takes its logarithm.
bool ReadWeakRockLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.RockStrengthTop(i), L.WeakRockCodeTop(i), L.SlumpTop(i),
                  L.InterfaceFrictionAngleTop(i), L.SocketDiameterTop(i), L.RockModulusTop(i), L.RqdTop(i),
                  L.UnitWeightTop(i), L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i), L.LrfdSideFactor(i),
                  L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.RockStrengthBottom(i), L.WeakRockCodeBottom(i),
                  L.SlumpBottom(i), L.InterfaceFrictionAngleBottom(i), L.SocketDiameterBottom(i),
                  L.RockModulusBottom(i), L.RqdBottom(i), L.UnitWeightBottom(i), L.MaxLoadTransferBottom(i),
                  L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  return LayerEndsWithinLimit(i, "ELASTIC MODULUS OF THE INTACT ROCK", L.RockModulusTop(i), L.RockModulusBottom(i), "",
                              MustBeAboveZero, runStatus) &&
         LayerEndsWithinLimit(i, "ELASTIC MODULUS OF THE INTACT ROCK", L.RockModulusTop(i), L.RockModulusBottom(i),
                              ModulusUnit(), StiffnessRatioPrintable, runStatus);
}

// Decomposed rock: the load-settlement divides by 1 - nu and 0.5 is the
// bound of an elastic material.
bool ReadDecomposedRockLayer(int i, int32_t& runStatus) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.BlowCountTop(i), L.PoissonRatioTop(i),
                  L.RockModulusTop(i), L.SocketDiameterTop(i), L.KOverKoFactorTop(i), L.DeltaOverPhiTop(i),
                  L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.BlowCountBottom(i),
                  L.PoissonRatioBottom(i), L.RockModulusBottom(i), L.SocketDiameterBottom(i), L.KOverKoFactorBottom(i),
                  L.DeltaOverPhiBottom(i), L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i),
                  L.LrfdTipFactor(i));
  const LimitRule elastic = [](float nu) -> std::string {
    return nu >= 0.0f && nu < 0.5f ? "" : " MUST BE AT LEAST 0 AND LESS THAN 0.5";
  };
  return LayerEndsWithinLimit(i, "POISSON RATIO", L.PoissonRatioTop(i), L.PoissonRatioBottom(i), "", elastic,
                              runStatus);
}

void ReadGravelLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.BlowCountTop(i), L.MethodValueTop(i),
                  L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.BlowCountBottom(i),
                  L.MethodValueBottom(i), L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i),
                  L.LrfdTipFactor(i));
}

void ReadCfaSandLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.BlowCountTop(i), L.CfaSoilKindTop(i),
                  L.ConeResistanceTop(i), L.MethodValueTop(i), L.FrictionAngleTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.BlowCountBottom(i),
                  L.CfaSoilKindBottom(i), L.ConeResistanceBottom(i), L.MethodValueBottom(i), L.FrictionAngleBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  ReadInputRecord(LayerRecordName("the method record", i), L.CfaMethod(i));
}

void ReadCfaClayLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.UndrainedStrengthTop(i), L.NcTop(i),
                  L.ConeResistanceTop(i), L.BlowCountTop(i), L.MethodValueTop(i), L.MaxLoadTransferTop(i),
                  L.MaxTipResistanceTop(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.UndrainedStrengthBottom(i),
                  L.NcBottom(i), L.ConeResistanceBottom(i), L.BlowCountBottom(i), L.MethodValueBottom(i),
                  L.MaxLoadTransferBottom(i), L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  L.SideCoefficientTop(i) = L.MethodValueTop(i);
  L.SideCoefficientBottom(i) = L.MethodValueBottom(i);
  // The echo shows the Nc the layer was given; nothing estimates it for CFA
  // clay.
  L.NcShownTop(i) = L.NcTop(i);
  L.NcShownBottom(i) = L.NcBottom(i);
  ReadInputRecord(LayerRecordName("the method record", i), L.CfaClayMethod(i));
}

void ReadUserDefinedLayer(int i) {
  LayerTable& L = E.Layer;
  ReadInputRecord(LayerRecordName("the top record", i), L.UnitWeightTop(i), L.UnitSideFrictionTop(i),
                  L.UnitEndBearingTop(i), L.UserDefinedModel(i), L.MaxLoadTransferTop(i), L.MaxTipResistanceTop(i),
                  L.LrfdSideFactor(i), L.LrfdTipFactor(i));
  ReadInputRecord(LayerRecordName("the bottom record", i), L.UnitWeightBottom(i), L.UnitSideFrictionBottom(i),
                  L.UnitEndBearingBottom(i), L.UserDefinedModel(i), L.MaxLoadTransferBottom(i),
                  L.MaxTipResistanceBottom(i), L.LrfdSideFactor(i), L.LrfdTipFactor(i));
}

// The t-z type code of a layer: its soil type, or for a user-defined layer the
// curve model it asks for.

void ApplyNoLimitRule(int i) {
  LayerTable& L = E.Layer;
  const bool si = SiRunChosen();
  const float threshold = si ? kNoLimitThresholdSi : kNoLimitThresholdEnglish;
  const float noLimit = si ? kNoLimitValueSi : kNoLimitValueEnglish;
  L.NoLimitTop(i) = 0;
  L.NoLimitBottom(i) = 0;
  if (std::fabs(L.MaxLoadTransferTop(i)) < threshold) {
    L.MaxLoadTransferTop(i) = noLimit;
    L.NoLimitTop(i) = 1;
  }
  if (std::fabs(L.MaxLoadTransferBottom(i)) < threshold) {
    L.MaxLoadTransferBottom(i) = noLimit;
    L.NoLimitBottom(i) = 1;
  }
  if (std::fabs(L.MaxTipResistanceTop(i)) < threshold) L.MaxTipResistanceTop(i) = noLimit;
  if (std::fabs(L.MaxTipResistanceBottom(i)) < threshold) L.MaxTipResistanceBottom(i) = noLimit;
}

// Record L1: the depth loop takes the bottom depth and the whole part of the
// type code as integers.
bool LayerRecordAccepted(int i, int32_t& runStatus) {
  const LayerTable& L = E.Layer;
  const std::string layer = "LAYER " + std::to_string(i - 1);
  // A code of no type would read no further record of the layer and give it
  // no resistance: the rest of the file would then be misread as layers.
  if (!SoilType::IsType(L.KSOIL(i))) {
    Refuse(runStatus, layer + ": SOIL TYPE = " + NumberText(L.KSOIL(i)) + " IS NOT ONE OF THE TYPES 1 TO 12");
    return false;
  }
  if (!(L.XBOT(i) >= 0.0f)) {
    Refuse(runStatus, layer + ": DEPTH OF THE LAYER BOTTOM = " + NumberText(L.XBOT(i)) + LengthUnit() +
                          " MUST NOT BE LESS THAN 0");
    return false;
  }
  return true;
}

// The CFA sand chart is chosen by the whole part of the soil kind.
bool CfaSoilKindAccepted(int i, int32_t& runStatus) {
  const LimitRule code = [](float kind) -> std::string {
    return std::fabs(kind) < kMaxCodeMagnitude
               ? ""
               : " IS BEYOND THE LIMIT OF " + NumberText(kMaxCodeMagnitude) + " IN MAGNITUDE";
  };
  return LayerEndsWithinLimit(i, "SOIL KIND", E.Layer.CfaSoilKindTop(i), E.Layer.CfaSoilKindBottom(i), "", code,
                              runStatus);
}

bool ReadLayers(int32_t& runStatus) {
  LayerTable& L = E.Layer;
  int i = 2;
  for (; i <= E.BoundaryCount; ++i) {
    E.Step.CurrentLayer = i;
    ReadInputRecord(LayerRecordName("record L1", i), L.KSOIL(i), L.XBOT(i));
    if (!LayerRecordAccepted(i, runStatus)) return false;
    L.XTOP(i) = i > 2 ? L.XBOT(i - 1) : 0.0f;
    L.BottomDepthCopy(i) = L.XBOT(i);

    const float type = L.KSOIL(i);
    if (type == SoilType::Sand) {
      ReadSandLayer(i);
    } else if (type == SoilType::Clay) {
      ReadClayLayer(i);
    } else if (type == SoilType::ClayShale) {
      ReadClayShaleLayer(i);
    } else if (type == SoilType::StrongRock || type == SoilType::StrongRockSideAndBase) {
      if (!ReadStrongRockLayer(i, runStatus)) return false;
    } else if (type == SoilType::DecomposedRock) {
      if (!ReadDecomposedRockLayer(i, runStatus)) return false;
    } else if (type == SoilType::WeakRock) {
      if (!ReadWeakRockLayer(i, runStatus)) return false;
    } else if (type == SoilType::GravellySand || type == SoilType::Gravel) {
      ReadGravelLayer(i);
    } else if (type == SoilType::CfaSand) {
      ReadCfaSandLayer(i);
      if (!CfaSoilKindAccepted(i, runStatus)) return false;
    } else if (type == SoilType::CfaClay) {
      ReadCfaClayLayer(i);
    } else if (type == SoilType::UserDefinedLayer) {
      ReadUserDefinedLayer(i);
    }

    E.Transfer.FirstStepDepth(i) = L.XTOP(i);
    E.Transfer.LastStepDepth(i) = L.XBOT(i);
    E.Transfer.FirstStepTypeCode(i) = LayerTransferTypeCode(i);
    E.Transfer.LastStepTypeCode(i) = LayerTransferTypeCode(i);

    ApplyNoLimitRule(i);
    if (!LayerValuesWithinLimits(i, runStatus)) return false;
  }
  E.Step.CurrentLayer = i;
  return true;
}

// --- Depth of the profile against the one-foot rows ----------------------------

// The largest diameter the case loop reaches, in feet: it steps from the
// minimum diameter by the chart increment (design-chart runs, at most 20
// diameters) or by 0.5 ft while the next diameter stays below the maximum
// plus 0.02 ft.
float LargestCaseDiameterFeet(float toFeet) {
  const float minimum = E.Problem.MinimumDiameter * toFeet;
  float maximum = E.Problem.MaximumDiameter * toFeet;
  if (minimum > maximum) maximum = minimum;
  const bool chart = E.Switches.DesignChartSwitch > 0;
  const float increment = chart ? E.Run.DiameterIncrement * toFeet : 0.5f;
  float d = minimum;
  int index = 1;
  while (maximum > d) {
    const float next = d + increment;
    if (!(maximum + 0.02f > next) || !(next > d)) break;
    if (chart && index + 1 > kChartDiameterSlots) break;
    d = next;
    if (++index > 100000) return maximum + 0.02f;
  }
  return d;
}

// Deepest layer bottom plus ignored bottom plus the bell height of the
// largest case diameter: the base depth of the deepest one-foot row, in feet.
float DeepestRowFeet(float toFeet) {
  float deepest = 0.0f;
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    if (E.Layer.XBOT(i) > deepest) deepest = E.Layer.XBOT(i);
  }
  float bellHeight = 0.0f;
  const float ratio = E.Problem.BaseDiameterRatio;
  if (RatioMakesBell(ratio)) bellHeight = BellOf(LargestCaseDiameterFeet(toFeet), ratio, E.Problem.BellAngle).height;
  return deepest * toFeet + E.Geometry.IgnoredBottomLength * toFeet + bellHeight;
}

// The largest shaft diameter of the run and its base (the bell's diameter)
// become one-foot rows of the depth loop, as the minimum diameter does.
bool CheckLargestDiameters(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const std::string unit = LengthUnit();
  const float widest = WidestDiameterFeet();
  if (!(E.Problem.MaximumDiameter * toFeet <= widest)) {
    Refuse(runStatus, "RECORD 4: MAXIMUM SHAFT DIAMETER = " + NumberText(E.Problem.MaximumDiameter) + unit +
                          " IS BEYOND THE LIMIT OF " + NumberText(widest / toFeet) + unit);
    return false;
  }
  const float largest = LargestCaseDiameterFeet(toFeet);
  // The series may step up to 0.02 ft past the maximum diameter: an English
  // report prints that diameter in F5.2 as well, to two decimals.
  if (!SiRunChosen() && !(largest < widest + kHalfLastPlaceOfF5Point2)) {
    Refuse(runStatus, "RECORD 4: MAXIMUM SHAFT DIAMETER = " + NumberText(E.Problem.MaximumDiameter) + unit +
                          " GIVES A LARGEST SHAFT DIAMETER OF " + NumberText(largest) + unit +
                          ", BEYOND THE LIMIT OF " + NumberText(widest) + unit);
    return false;
  }
  const float ratio = E.Problem.BaseDiameterRatio;
  if (RatioMakesBell(ratio) && !(ratio * largest <= widest)) {
    const std::string limit = NumberText(widest / toFeet) + unit;
    const float base = ratio * largest / toFeet;
    // A ratio near the largest float gives a base diameter beyond any
    // number: the message names the largest ratio the limit allows instead.
    if (std::isfinite(base)) {
      Refuse(runStatus, "RECORD 4: BASE/SHAFT DIAMETER RATIO = " + NumberText(ratio) + " GIVES A BASE DIAMETER OF " +
                            NumberText(base) + unit + " AT THE LARGEST SHAFT DIAMETER, BEYOND THE LIMIT OF " + limit);
    } else {
      Refuse(runStatus, "RECORD 4: BASE/SHAFT DIAMETER RATIO = " + NumberText(ratio) + " IS BEYOND THE LIMIT OF " +
                            NumberText(widest / largest) + " (A BASE DIAMETER OF " + limit +
                            " AT THE LARGEST SHAFT DIAMETER OF " + NumberText(largest / toFeet) + unit + ")");
    }
    return false;
  }
  // The echo prints the ratio in F9.3; under a shaft a thousandth of a foot
  // wide a bell within its limit may take a ratio beyond that.
  return WithinLimit("RECORD 4: BASE/SHAFT DIAMETER RATIO", ratio, kLargestInF9Point3, "", runStatus);
}

bool CheckProfileDepth(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const float deepest = DeepestRowFeet(toFeet);
  if (!(deepest <= kDeepestProfileFeet)) {
    char text[48];
    if (std::isfinite(deepest))
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(deepest));
    else
      std::snprintf(text, sizeof text, "%s", "INFINITE");
    Refuse(runStatus, std::string("LAYER RECORDS: DEEPEST LAYER BOTTOM + IGNORED BOTTOM + BELL HEIGHT = ") + text +
                          " FT IS BEYOND THE LIMIT OF " + NumberText(kDeepestProfileFeet) + " FT");
    return false;
  }
  // A print interval that splits the deepest profile into more rows than a
  // table may hold would print without end.
  {
    const float rows = deepest / toFeet / E.Run.PrintInterval + 1.0f;
    if (!(rows <= static_cast<float>(kMaxPrintedRows))) {
      Refuse(runStatus, "RECORD 3: PRINT INTERVAL = " + NumberText(E.Run.PrintInterval) +
                            " GIVES MORE THAN THE LIMIT OF " + std::to_string(kMaxPrintedRows) +
                            " PRINTED ROWS PER TABLE");
      return false;
    }
  }
  // A pile-group run keeps every printed row of the reduced table for its
  // group factors: the print interval must leave them within the store.
  if (E.Switches.GroupSwitch > 0) {
    const float rows = deepest / toFeet / E.Run.PrintInterval + 1.0f;
    if (!(rows <= static_cast<float>(kFootRows))) {
      Refuse(runStatus, "RECORD 3: PRINT INTERVAL = " + NumberText(E.Run.PrintInterval) +
                            " GIVES MORE THAN THE LIMIT OF " + std::to_string(kFootRows) +
                            " PRINTED ROWS IN A PILE-GROUP RUN");
      return false;
    }
  }
  return true;
}

// No rock socket has a negative diameter. A strong-rock base takes the socket
// as its base: the socket diameter, scaled by the case diameter over the
// minimum diameter, gives the base area and the rows of two base diameters
// below the tip. A socket wider than the deepest profile the engine takes is
// no socket, and its area would overflow; an English report prints a
// strong-rock base in F5.2 (at most 99.99 ft).
bool CheckSocketDiameters(int32_t& runStatus) {
  const float toFeet = InputToFeet();
  const float scale = LargestCaseDiameterFeet(toFeet) / (E.Problem.MinimumDiameter * toFeet);
  const std::string unit = LengthUnit();
  // A socket diameter of 0 takes the shaft's base; a negative one is no
  // socket at all.
  const LimitRule notNegative = [](float d) -> std::string { return d >= 0.0f ? "" : " MUST NOT BE LESS THAN 0"; };
  // The scaled socket, in feet, at most widestFeet.
  const auto within = [&](float widestFeet) -> LimitRule {
    return [&, widestFeet](float d) -> std::string {
      if (d * toFeet * scale <= widestFeet) return "";
      const float limit = widestFeet / scale / toFeet;
      return " IS BEYOND THE LIMIT OF " + NumberText(limit) + unit + " (" + NumberText(widestFeet) +
             " FT AT THE LARGEST SHAFT DIAMETER OF THE RUN)";
    };
  };
  // A strong-rock socket is the base the most efficient shaft may print; a
  // weak-rock socket prints in feet in the socket's warning (F9.2): no socket
  // is wider than the deepest profile.
  const LimitRule strongRockSocket = within(WidestDiameterFeet());
  const LimitRule weakRockSocket = within(kDeepestProfileFeet);
  for (int i = 2; i <= E.BoundaryCount; ++i) {
    const float type = E.Layer.KSOIL(i);
    const bool strongRock = type == SoilType::StrongRock || type == SoilType::StrongRockSideAndBase;
    const bool weakRock = type == SoilType::WeakRock;
    if (!strongRock && !weakRock && type != SoilType::DecomposedRock) continue;
    const float top = E.Layer.SocketDiameterTop(i);
    const float bottom = E.Layer.SocketDiameterBottom(i);
    if (!LayerEndsWithinLimit(i, "DIAMETER OF SOCKET", top, bottom, unit, notNegative, runStatus)) return false;
    if (strongRock && !LayerEndsWithinLimit(i, "DIAMETER OF SOCKET", top, bottom, unit, strongRockSocket, runStatus))
      return false;
    if (weakRock && !LayerEndsWithinLimit(i, "DIAMETER OF SOCKET", top, bottom, unit, weakRockSocket, runStatus))
      return false;
  }
  return true;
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
  if (count > kTzDepthSlots) {
    Refuse(runStatus, "RECORD 8: NUMBER OF ADDITIONAL T-Z DEPTHS = " + std::to_string(count) +
                          " IS ABOVE THE LIMIT OF " + std::to_string(kTzDepthSlots));
    return false;
  }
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
  if (!SeriesIncrementsStep(runStatus) || !SeriesEchoPrintable(runStatus)) return;

  E.LayerCount = E.BoundaryCount;
  E.RockLayerCount = E.BoundaryCount;
  E.Transfer.LayerCount = E.BoundaryCount;
  if (E.Problem.DesignControl == 2) E.Switches.CurrentLength = E.Problem.TotalLoadOrDepth;

  EchoProfileScalars();

  if (!ReadLayers(runStatus)) return;
  if (!CheckLargestDiameters(runStatus)) return;
  if (!CheckProfileDepth(runStatus)) return;
  if (!CheckSocketDiameters(runStatus)) return;
  if (!ImposedTipResistancesPrintable(LargestCaseDiameterFeet(InputToFeet()), runStatus)) return;
  if (!SubmergedLayersHeavierThanWater(runStatus)) return;

  if (E.Switches.GroupSwitch > 0) CheckAllSandToDepth();

  if (E.Run.AdditionalTzSwitch == 1 && !ReadAdditionalTzDepths(runStatus)) return;

  WriteDepthWarning();
}

}  // namespace tarvik

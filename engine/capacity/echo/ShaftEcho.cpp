// Echo of the drilled shaft or CFA pile and of the run's options (varied
// length, LRFD design charts, downdrag, pile group), then the set-up of the
// computation: the "COMPUTATION RESULTS" heading, the moduli in tsf, the
// number of diameters and the starting length of the case series.
#include <cstdint>
#include <cstdio>
#include <string>

#include "capacity/CaseSeries.h"
#include "capacity/Phases.h"
#include "capacity/input/InputRefusal.h"
#include "capacity/input/LimitedLineFormats.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

// A length as printed: metres in SI runs, feet otherwise.
float PrintedLength(float feet, bool si) { return si ? feet * kMetresPerFoot : feet; }

// Writes one statement to the console and then to the report.
template <typename... Args>
void WriteConsoleAndReport(const RecordFormat& format, const Args&... values) {
  WriteRecord(Console, format, values...);
  WriteRecord(OutputReport, format, values...);
}

// Writes one statement to the report, and first to the console when asked.
template <typename... Args>
void WriteEcho(bool toConsole, const RecordFormat& format, const Args&... values) {
  if (toConsole) WriteRecord(Console, format, values...);
  WriteRecord(OutputReport, format, values...);
}

const RecordFormat& ShaftHeading() {
  static const RecordFormat f("(/,/,TR5,'INPUT DRILLED SHAFT INFORMATION',/,TR5,'------------------------------')");
  return f;
}

// Shaft or pile geometry block.
void WriteGeometryBlock(bool si) {
  const ProblemData& p = E.Problem;
  const CaseGeometry& g = E.Geometry;
  const float dmin = PrintedLength(p.MinimumDiameter, si);
  const float dmax = PrintedLength(p.MaximumDiameter, si);
  const float top = PrintedLength(g.IgnoredTopLength, si);
  const float bottom = PrintedLength(g.IgnoredBottomLength, si);
  if (E.Switches.PileType == BoredPile) {
    static const RecordFormat kEnglish(lineformat::kShaftGeometryEnglish);
    static const RecordFormat kSi(lineformat::kShaftGeometrySi);
    WriteConsoleAndReport(si ? kSi : kEnglish, dmin, dmax, p.BaseDiameterRatio, p.BellAngle, top, bottom,
                          g.ConcreteModulus);
  } else {
    static const RecordFormat kEnglish(lineformat::kPileGeometryEnglish);
    static const RecordFormat kSi(lineformat::kPileGeometrySi);
    WriteConsoleAndReport(si ? kSi : kEnglish, dmin, dmax, top, bottom, g.ConcreteModulus);
  }
}

void WriteVaryLengthBlock(bool bored, bool si) {
  static const RecordFormat kShaftEnglish(lineformat::kVaryShaftLengthEnglish);
  static const RecordFormat kShaftSi(lineformat::kVaryShaftLengthSi);
  static const RecordFormat kPileEnglish(lineformat::kVaryPileLengthEnglish);
  static const RecordFormat kPileSi(lineformat::kVaryPileLengthSi);
  const RecordFormat& f = bored ? (si ? kShaftSi : kShaftEnglish) : (si ? kPileSi : kPileEnglish);
  // A CFA pile's varied-length block goes to the report only.
  WriteEcho(bored, f, PrintedLength(E.Switches.CurrentLength, si), PrintedLength(E.Run.MinimumLength, si),
            PrintedLength(E.Run.LengthIncrement, si));
}

void WriteDesignChartBlock(bool bored, bool si) {
  static const RecordFormat kShaftEnglish(lineformat::kShaftChartRangeEnglish);
  static const RecordFormat kShaftSi(lineformat::kShaftChartRangeSi);
  static const RecordFormat kPileEnglish(lineformat::kPileChartRangeEnglish);
  static const RecordFormat kPileSi(lineformat::kPileChartRangeSi);
  static const RecordFormat kPointsEnglish("(/,TR6,'   POINT    SETTLEMENT VALUES, IN')");
  static const RecordFormat kPointsSi("(/,TR6,'   POINT    SETTLEMENT VALUES, M')");
  static const RecordFormat kPoint("(TR7,I5,TR5,F9.4)");

  const RecordFormat& f = bored ? (si ? kShaftSi : kShaftEnglish) : (si ? kPileSi : kPileEnglish);
  // A CFA pile's chart block, settlements included, goes to the report only.
  WriteEcho(bored, f, PrintedLength(E.Switches.CurrentLength, si), PrintedLength(E.Run.MinimumLength, si),
            PrintedLength(E.Run.LengthIncrement, si), PrintedLength(E.Run.DiameterIncrement, si));
  WriteEcho(bored, si ? kPointsSi : kPointsEnglish);
  // The settlements stay in the file's unit: printed as stored.
  const int32_t count = E.Chart.DefinedSettlementCount;
  for (int32_t i = 1; i <= count && i <= kMaxSettlements; ++i)
    WriteEcho(bored, kPoint, i, E.Chart.DefinedSettlements(i));
}

void WriteDowndragBlock(bool si) {
  static const RecordFormat kEnglish(lineformat::kDowndragRangeEnglish);
  static const RecordFormat kSi(lineformat::kDowndragRangeSi);
  WriteConsoleAndReport(si ? kSi : kEnglish, PrintedLength(E.Run.InitialDowndragDepth, si),
                        PrintedLength(E.Run.FinalDowndragDepth, si), PrintedLength(E.Run.DowndragIncrement, si));
}

void WriteGroupBlock(bool si) {
  static const RecordFormat kHeading(
      "(/,/,TR5,'PILE GROUP ANALYSIS FOR INITIAL DIAMETER',/,TR5,'---------------------------------------')");
  static const RecordFormat kRectangularEnglish(lineformat::kRectangularGroupEnglish);
  static const RecordFormat kRectangularSi(lineformat::kRectangularGroupSi);
  static const RecordFormat kCircularEnglish(lineformat::kCircularGroupEnglish);
  static const RecordFormat kCircularSi(lineformat::kCircularGroupSi);
  static const RecordFormat kGeneralEnglish(lineformat::kGeneralGroupEnglish);
  static const RecordFormat kGeneralSi(lineformat::kGeneralGroupSi);

  WriteConsoleAndReport(kHeading);
  // The layout lines go to the report only.
  const AnalysisValues& r = E.Run;
  const float pile = PrintedLength(E.Problem.MinimumDiameter, si);
  const float ratio = r.GroupSpacingRatio;  // printed as held
  if (r.GroupLayoutCode == 0) {
    WriteRecord(OutputReport, si ? kRectangularSi : kRectangularEnglish, r.GroupPileCount, r.GroupPileCountTransverse,
                pile, PrintedLength(r.GroupSpacing, si), PrintedLength(r.GroupSpacingTransverse, si), ratio,
                PrintedLength(r.GroupBlockLength, si), PrintedLength(r.GroupBlockWidth, si));
  } else if (r.GroupLayoutCode == 1) {
    WriteRecord(OutputReport, si ? kCircularSi : kCircularEnglish, static_cast<float>(r.GroupPileCount), pile,
                PrintedLength(r.GroupSpacing, si), ratio, PrintedLength(r.GroupBlockLength, si));
  } else {
    WriteRecord(OutputReport, si ? kGeneralSi : kGeneralEnglish, static_cast<float>(r.GroupPileCount), pile,
                PrintedLength(r.GroupMinimumSpacing, si), ratio);
  }
}

// Refuses a diameter range whose series of cases the engine cannot run: an
// increment that does not advance the diameter (the loop would not end), more
// diameters than the design-chart stores hold, or more than the engine's
// bound on the cases of one length step. The message names the record that
// sets the step (the chart's diameter increment, else record 4's diameters
// stepped by 0.5 ft) and the range as the input gives it. Returns false when
// refused.
bool DiameterRangeAccepted(int32_t& runStatus) {
  const bool charts = E.Switches.DesignChartSwitch > 0;
  const int32_t limit = charts ? kChartDiameterSlots : kMaxDiameterCases;
  const bool si = IsSiRun();
  const CaseSeriesPlan plan = CaseSeriesPlanOfRun(1.0f, si);
  const DiameterSeries series = WalkDiameterCases(plan, limit);
  if (series.advances && series.count <= limit) {
    E.Chart.DiameterCount = series.count;
    E.Chart.SeriesCount = series.count;
    return true;
  }
  // The values of the range as the input gives them (metres in SI runs), to
  // the six digits of the echo's converted values.
  auto text = [si](float feet) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%g%s", static_cast<double>(PrintedLength(feet, si)), si ? " M" : " FT");
    return std::string(buffer);
  };
  const std::string from = text(E.Problem.MinimumDiameter);
  const std::string to = text(E.Problem.MaximumDiameter);
  const std::string by = text(plan.diameterStep);
  if (!series.advances) {
    // Without design charts the step is 0.5 ft: only a diameter too large for
    // a float to step stays where it is.
    const std::string stays = charts ? "RECORD 7B: DIAMETER INCREMENT = " + by +
                                           " DOES NOT INCREASE THE SHAFT DIAMETER FROM " + from + " TO " + to
                                     : "RECORD 4: MINIMUM SHAFT DIAMETER = " + from +
                                           " DOES NOT INCREASE BY A STEP OF " + by + " (UP TO " + to + ")";
    inputrefusal::Refuse(runStatus, stays + ": THE SERIES OF DIAMETERS WOULD NOT END");
  } else if (charts) {
    inputrefusal::RefuseBeyondLimit(runStatus,
                                    "RECORD 7B: DIAMETER INCREMENT = " + by + " GIVES MORE THAN " +
                                        std::to_string(limit) + " DIAMETERS FROM " + from + " TO " + to,
                                    std::to_string(limit) + " DIAMETERS OF THE LRFD DESIGN CHARTS",
                                    inputrefusal::LimitFollows::DerivedValue);
  } else {
    inputrefusal::RefuseBeyondLimit(runStatus,
                                    "RECORD 4: MAXIMUM SHAFT DIAMETER = " + to + " GIVES MORE THAN " +
                                        std::to_string(limit) + " DIAMETERS FROM " + from + " BY " + by,
                                    std::to_string(limit) + " DIAMETERS PER LENGTH STEP",
                                    inputrefusal::LimitFollows::DerivedValue);
  }
  return false;
}

}  // namespace

void WriteShaftEchoAndSetUp(int32_t& runStatus) {
  static const RecordFormat kPileHeading(
      "(/,/,TR5,'INPUT CFA PILE INFORMATION',/,TR5,'------------------------------')");
  static const RecordFormat kComputationResults("(/,/,/,/,TR5,'COMPUTATION RESULTS',/,TR5,'-------------------')");

  const bool si = IsSiRun();
  const CaseSwitches& s = E.Switches;
  if (s.GroupSwitch > 0) E.Case.GroupPileTotal = GroupPileTotal();

  // The console always gets the drilled-shaft heading.
  WriteRecord(Console, ShaftHeading());
  if (s.PileType == BoredPile || s.PileType == AugerCastPile) {
    const bool bored = s.PileType == BoredPile;
    WriteRecord(OutputReport, bored ? ShaftHeading() : kPileHeading);
    WriteGeometryBlock(si);
    if (s.VaryLengthSwitch == 1) WriteVaryLengthBlock(bored, si);
    if (s.DesignChartSwitch == 1) WriteDesignChartBlock(bored, si);
    if (s.DowndragSwitch == 1) WriteDowndragBlock(si);
    if (s.GroupSwitch == 1) WriteGroupBlock(si);
  }

  // The number of diameters, counted as the case loop steps them; a range the
  // loop cannot run is refused before the computation starts.
  if (!DiameterRangeAccepted(runStatus)) return;

  WriteConsoleAndReport(kComputationResults);

  // The moduli to tsf; the load-transfer analysis keeps the modulus as read.
  E.Transfer.TransferModulus = E.Geometry.ConcreteModulus;
  const float toTsf = si ? kTsfPerKilopascal : kTsfPerPsi;
  E.Geometry.ConcreteModulus = E.Geometry.ConcreteModulus * toTsf;
  for (int32_t i = 2; i <= E.BoundaryCount && i <= kLayerSlots; ++i) {
    E.Layer.RockModulusTop(i) = E.Layer.RockModulusTop(i) * toTsf;
    E.Layer.RockModulusBottom(i) = E.Layer.RockModulusBottom(i) * toTsf;
  }

  // A length, chart, downdrag or group series starts at the current length
  // and runs down to the minimum length; otherwise the starting length is 0.
  const bool series =
      s.VaryLengthSwitch >= 1 || s.DesignChartSwitch >= 1 || s.DowndragSwitch >= 1 || s.GroupSwitch >= 1;
  E.Case.SeriesStartLength = series ? s.CurrentLength : 0.0f;
}

}  // namespace tarvik

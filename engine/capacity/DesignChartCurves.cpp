// Design-chart curves after the last case of a design-chart run: for every
// defined settlement the head load of each diameter and length of the series
// (the mean load of the top one-foot segment of the solution at that
// settlement), as numbers on the plot output file and as tables in the report,
// lengths down and up to seven diameters across.
#include <algorithm>

#include "capacity/CaseHandOver.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"
#include "storage/UnitFactors.h"

namespace tarvik {

namespace {

constexpr int kDiametersPerBlock = 7;

void WriteChartPlotRecords() {
  static const RecordFormat kDiameter("(F10.4)");
  const ChartData& c = E.Chart;
  const int settlements = c.DefinedSettlementCount;
  const int diameters = c.DiameterCount;
  const int lengths = c.LengthStepIndex;
  // The plot file gives SI diameters with 0.0254 m per inch, the report's
  // tables with 1 / 39.37 (kMetresPerInchPrinted); each keeps its digits.
  const float diameterFactor = IsSiRun() ? kMetresPerInch : 1.0f;
  WriteFreeForm(PlotOutputFile, settlements, diameters, lengths);
  for (int s = 1; s <= settlements; ++s) {
    WriteFreeForm(PlotOutputFile, c.DefinedSettlements(s));
    for (int d = 1; d <= diameters; ++d) {
      WriteRecord(PlotOutputFile, kDiameter, c.ChartDiameters(d) * diameterFactor);
      for (int l = 1; l <= lengths; ++l) WriteFreeForm(PlotOutputFile, c.ChartLengths(l), c.ChartTable(s, d, l));
    }
  }
}

// One table block: diameters first .. last, rows from the shortest length.
void WriteChartBlock(int settlement, int first, int last) {
  static const RecordFormat kTitleEnglish("(/,TR3,'LENGTH',TR10,'DIAMETER, FT')");
  static const RecordFormat kDiametersEnglish("(TR3,' (FT) ',7F9.2+)");
  static const RecordFormat kLoadEnglish("(TR3,'      ',TR10,'TOP LOAD, TONS')");
  static const RecordFormat kTitleSi("(/,TR3,'LENGTH',TR10,'DIAMETER, M')");
  static const RecordFormat kDiametersSi("(TR3,'  (M) ',7F9.2+)");
  static const RecordFormat kLoadSi("(TR3,'      ',TR10,'TOP LOAD, KN')");
  static const RecordFormat kRow("(8F9.2+)");
  const ChartData& c = E.Chart;
  const bool si = IsSiRun();
  float values[kDiametersPerBlock + 1];
  const int count = last - first + 1;
  // Diameters (inches) as x (1 / 39.37) in metres and / 12 in feet, where the
  // lengths below take / 39.37 and x (1 / 12): the divided and the multiplied
  // forms can differ in the last digit, and each column keeps its own.
  for (int d = first; d <= last; ++d)
    values[d - first] = si ? c.ChartDiameters(d) * kMetresPerInchPrinted : c.ChartDiameters(d) / kInchesPerFoot;
  WriteRecord(OutputReport, si ? kTitleSi : kTitleEnglish);
  WriteLines(OutputReport, FormatValues(std::span<const float>(values, static_cast<std::size_t>(count))).Span(),
             si ? kDiametersSi : kDiametersEnglish);
  WriteRecord(OutputReport, si ? kLoadSi : kLoadEnglish);
  FlushChannel(OutputReport);
  for (int l = c.LengthStepIndex; l >= 1; --l) {
    // Lengths (inches) as / 39.37 and x (1 / 12): the other forms of the
    // diameters' factors above, kept for the same reason.
    values[0] = si ? c.ChartLengths(l) / kInchesPerMetre : c.ChartLengths(l) * kFeetPerInch;
    // Loads (pounds) divided by 224.82014 and 2000, where the load-transfer
    // listings multiply by 0.0044480003 and 0.0005: the last digits of the
    // chart follow the division.
    for (int d = first; d <= last; ++d) {
      const float load = c.ChartTable(settlement, d, l);
      values[d - first + 1] = si ? load / kPoundsPerKilonewton : load / kPoundsPerTon;
    }
    WriteLines(OutputReport, FormatValues(std::span<const float>(values, static_cast<std::size_t>(count + 1))).Span(),
               kRow);
    FlushChannel(OutputReport);
  }
}

void WriteChartTables() {
  static const RecordFormat kHeading("(/,/,/,TR5,'DESIGN CHART CURVES',/,TR5,'-------------------')");
  static const RecordFormat kSettlementEnglish("(/,/,TR5,'- SETTLEMENT, ',F9.3,' IN')");
  static const RecordFormat kSettlementSi("(/,/,TR5,'- SETTLEMENT, ',F9.4,' M')");
  const ChartData& c = E.Chart;
  WriteRecord(OutputReport, kHeading);
  const int diameters = c.DiameterCount;
  for (int s = 1; s <= c.DefinedSettlementCount; ++s) {
    WriteRecord(OutputReport, IsSiRun() ? kSettlementSi : kSettlementEnglish, c.DefinedSettlements(s));
    FlushChannel(OutputReport);
    for (int first = 1; first <= diameters; first += kDiametersPerBlock)
      WriteChartBlock(s, first, std::min(diameters, first + kDiametersPerBlock - 1));
  }
}

}  // namespace

void WriteDesignChartCurves() {
  WriteChartPlotRecords();
  WriteChartTables();
}

}  // namespace tarvik

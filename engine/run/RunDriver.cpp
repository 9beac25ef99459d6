#include "run/RunDriver.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "capacity/Phases.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"

namespace tarvik {

namespace {

ClockSource gClockSource = nullptr;

AnalysisClock SystemClock() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Name of a channel's file as "names.dat" gives it, without trailing blanks.
// A name that "names.dat" left empty (the file ended early) cannot be opened.
std::string NameFor(const FixedText<255>& field, int channel, int namesLine) {
  std::string name = field.Trimmed();
  if (name.empty())
    throw FatalFileError("no file name given on line " + std::to_string(namesLine) + " of names.dat", channel, "");
  return name;
}

// Lines 1 to 6 of "names.dat": any failure, the end of the file included, is
// the fatal file error.
void ReadNamesHead() {
  RunFileNames& f = E.Files;
  auto required = [](auto& field, int line) {
    if (!ReadText(NamesFile, field))
      throw FatalFileError("names.dat ends at line " + std::to_string(line) + " (at least six lines are needed)",
                           NamesFile, "names.dat");
  };
  required(f.VersionText, 1);
  required(f.Reserved2, 2);
  required(f.Reserved3, 3);
  std::string line4;
  ReadFreeForm(NamesFile, line4);
  f.Reserved4.Assign(line4);
  {
    FixedText<255> line5{};
    required(line5, 5);
    f.Reserved5.Assign(line5.Full());
  }
  FixedText<255> line6{};
  required(line6, 6);
  f.PreparedBy.Assign(line6.Full());
}

// The longest file name a line of "names.dat" (or an answer of the console
// fallback) may give: the length of the name fields.
constexpr std::size_t kMaxFileNameLength = 255;

// A file name longer than its field would be cut silently, and the run would
// write another file than the one named: the fatal file error.
void RefuseLongFileName(const std::string& line, int channel, const std::string& source, const std::string& where) {
  const std::size_t end = line.find_last_not_of(' ');
  const std::size_t length = end == std::string::npos ? 0 : end + 1;
  if (length > kMaxFileNameLength)
    throw FatalFileError(where + " gives a file name of " + std::to_string(length) +
                             " characters, longer than the limit of " + std::to_string(kMaxFileNameLength),
                         channel, source);
}

// What the read of lines 7 to 20 found: the line whose read failed (the later
// lines are then left unread), and the first line beyond the end of the file;
// 0 for none.
struct NamesTail {
  int failedLine = 0;
  int endedAtLine = 0;
};

// Lines 7 to 20: the end of the file is no failure (the names not read stay
// empty).
NamesTail ReadNamesTail() {
  RunFileNames& f = E.Files;
  FixedText<255>* fields[] = {&f.InputFileName,
                              &f.InputFileName,
                              &f.ReportFileName,
                              &f.PlotFileName,
                              &f.RuntimeFileName,
                              &f.CurvesReportFileName,
                              &f.CurvesScratchFileName,
                              &f.TzPlotFileName,
                              &f.TipPlotFileName,
                              &f.SettlementPlotFileName,
                              &f.SolverEchoFileName,
                              &f.CaseScratchFileName,
                              &f.LoadDistributionFileName,
                              &f.DiameterListFileName};
  int line = 7;
  for (FixedText<255>* field : fields) {
    std::string text;
    try {
      if (!ReadWholeLine(NamesFile, text)) return {0, line};
    } catch (const LineTooLongError&) {
      throw;
    } catch (const FatalFileError&) {
      return {line, 0};
    }
    // Line 7 is replaced by line 8 and names nothing the run uses.
    if (line > 7) RefuseLongFileName(text, NamesFile, "names.dat", "line " + std::to_string(line) + " of names.dat");
    field->Assign(text);
    ++line;
  }
  return {};
}

// Every name the run needs, in the order of the lines: a "names.dat" that
// ended early, or a blank name, is the fatal file error naming the first line
// without a name.
void RequireEveryName(const NamesTail& tail) {
  if (tail.endedAtLine != 0)
    throw FatalFileError("names.dat ends before line " + std::to_string(tail.endedAtLine) +
                             ": no file name is given on lines " + std::to_string(tail.endedAtLine) + " to 20",
                         NamesFile, "names.dat");
  const RunFileNames& f = E.Files;
  const FixedText<255>* fields[] = {&f.InputFileName,       &f.ReportFileName,       &f.PlotFileName,
                                    &f.RuntimeFileName,     &f.CurvesReportFileName, &f.CurvesScratchFileName,
                                    &f.TzPlotFileName,      &f.TipPlotFileName,      &f.SettlementPlotFileName,
                                    &f.SolverEchoFileName,  &f.CaseScratchFileName,  &f.LoadDistributionFileName,
                                    &f.DiameterListFileName};
  int line = 8;
  for (const FixedText<255>* field : fields) {
    if (field->Trimmed().empty())
      throw FatalFileError("no file name given on line " + std::to_string(line) + " of names.dat", NamesFile,
                           "names.dat");
    ++line;
  }
}

// The fatal file error of a console fallback whose answers ran out: it names
// the line of "names.dat" that could not be read.
[[noreturn]] void NamesLineUnreadable(int failedLine) {
  throw FatalFileError("line " + std::to_string(failedLine) + " of names.dat could not be read", NamesFile,
                       "names.dat");
}

void AskOnConsole(const RecordFormat& prompt, FixedText<255>& answer, int failedLine) {
  static const RecordFormat kEnter("(' ENTER >')");
  WriteRecord(Console, prompt);
  WriteRecord(Console, kEnter);
  std::string text;
  if (!ReadWholeLine(Console, text)) NamesLineUnreadable(failedLine);
  RefuseLongFileName(text, Console, "standard input", "the answer");
  answer.Assign(text);
}

// When a line of "names.dat" could not be read, the driver asks on the
// console for the three essential names, reading the answers from standard
// input; when standard input ends first, the run ends with the fatal file
// error naming the line of "names.dat" that could not be read.
void ConsoleFallback(int failedLine) {
  static const RecordFormat kInput("(/,TR7,'ENTER THE NAME FOR THE INPUT FILE')");
  static const RecordFormat kOutput("(/,TR7,'ENTER A NAME FOR THE OUTPUT FILE:')");
  static const RecordFormat kPlot("(/,/,TR7,'ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.')");
  AskOnConsole(kInput, E.Files.InputFileName, failedLine);
  AskOnConsole(kOutput, E.Files.ReportFileName, failedLine);
  AskOnConsole(kPlot, E.Files.PlotFileName, failedLine);
}

// After the console fallback, the names that "names.dat" did not give are
// taken beside the report, named after it.
void NameUnreadFilesAfterTheReport() {
  RunFileNames& f = E.Files;
  const std::string base = f.ReportFileName.Trimmed();
  const struct {
    FixedText<255>* field;
    const char* extension;
  } derived[] = {{&f.RuntimeFileName, ".run"},          {&f.CurvesReportFileName, ".tz"},
                 {&f.CurvesScratchFileName, ".tzs"},    {&f.TzPlotFileName, ".tzp"},
                 {&f.TipPlotFileName, ".qwp"},          {&f.SettlementPlotFileName, ".lsp"},
                 {&f.SolverEchoFileName, ".slv"},       {&f.CaseScratchFileName, ".cas"},
                 {&f.LoadDistributionFileName, ".ldt"}, {&f.DiameterListFileName, ".dia"}};
  for (const auto& name : derived)
    if (name.field->Trimmed().empty()) name.field->Assign(base + name.extension);
}

// Opens a channel whose data is appended at the end of the run; it starts
// empty in every run so that no earlier run's data is appended.
void OpenEmpty(int channel, const FixedText<255>& field, int namesLine) {
  std::string name = NameFor(field, channel, namesLine);
  MakeFileEmpty(channel, name);
  OpenChannel(channel, name);
}

void WriteReportHeader(int channel) {
  static const RecordFormat kHeader(
      "(TR5,73('='),/,/,TR20,'  TARVIK Version ',A12,/,/,/,"
      "TR20,'VERTICALLY LOADED DRILLED SHAFT ANALYSIS',/,/,/,TR5,73('='),/,/,/,"
      "TR5,'This model was prepared by:',/,TR5,A,/,/,/)");
  WriteRecord(channel, kHeader, E.Files.VersionText.Full(), E.Files.PreparedBy.Trimmed());
}

void WriteFileNameBlock() {
  static const RecordFormat kPath("(TR5,'Path to file locations      : ',A,A)");
  static const RecordFormat kInput("(TR5,'Name of input data file     : ',A,A)");
  static const RecordFormat kOutput("(TR5,'Name of output file         : ',A,A)");
  static const RecordFormat kPlot("(TR5,'Name of plot output file    : ',A,A)");
  static const RecordFormat kRuntime("(TR5,'Name of runtime file        : ',A,A,/,/)");
  SplitPath input = SplitFileName(E.Files.InputFileName.Trimmed());
  WriteRecord(OutputReport, kPath, input.Drive, input.Directory);
  WriteRecord(OutputReport, kInput, input.Name, input.Extension);
  SplitPath report = SplitFileName(E.Files.ReportFileName.Trimmed());
  WriteRecord(OutputReport, kOutput, report.Name, report.Extension);
  SplitPath plot = SplitFileName(E.Files.PlotFileName.Trimmed());
  WriteRecord(OutputReport, kPlot, plot.Name, plot.Extension);
  SplitPath runtime = SplitFileName(E.Files.RuntimeFileName.Trimmed());
  WriteRecord(OutputReport, kRuntime, runtime.Name, runtime.Extension);
}

}  // namespace

void SetAnalysisClockSource(ClockSource source) { gClockSource = source; }

SplitPath SplitFileName(std::string_view fileName) {
  SplitPath parts;
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(fileName), ec);
  if (ec || fileName.empty()) return parts;
  absolute = absolute.lexically_normal();
  std::string directory = absolute.parent_path().string();
  if (directory.empty() || directory.back() != '/') directory += '/';
  parts.Directory = directory.substr(0, 256);
  parts.Name = absolute.stem().string().substr(0, 256);
  parts.Extension = absolute.extension().string().substr(0, 5);
  return parts;
}

void WriteAnalysisDateTime() {
  static const RecordFormat kFrame("(TR5,73('-'),/,TR26,'Time and Date of Analysis',/,TR5,73('-'),/)");
  static const RecordFormat kDate("(TR15,'Date:  ',A,TR1,I2.2,', ',I4,TR5,'Time:  ',I2.2,':',I2.2,':',I2.2)");
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  const AnalysisClock now = gClockSource ? gClockSource() : SystemClock();
  WriteRecord(OutputReport, kFrame);
  WriteRecord(CurvesReport, kFrame);
  if (now.Month >= 1 && now.Month <= 12) {
    for (int channel : {int(OutputReport), int(CurvesReport)})
      WriteRecord(channel, kDate, kMonths[now.Month - 1], now.Day, now.Year, now.Hour, now.Minute, now.Second);
  }
  WriteFreeForm(OutputReport);
  WriteFreeForm(CurvesReport);
}

void RunDriver(int32_t& runStatus) {
  static const RecordFormat kBanner(
      "(' VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM TARVIK',/,TR1,'VERSION 7',/,/)");
  runStatus = StatusOk;
  WriteRecord(Console, kBanner);

  OpenChannelForReading(NamesFile, "names.dat");
  ReadNamesHead();
  const NamesTail tail = ReadNamesTail();
  const int failedLine = tail.failedLine;
  const RunFileNames& f = E.Files;
  if (failedLine == 0) {
    RequireEveryName(tail);
    CloseChannel(NamesFile);
    OpenChannel(SolverEchoFile, NameFor(f.SolverEchoFileName, SolverEchoFile, 17));
  } else {
    // "names.dat" stays open on channel 2 until the plot output replaces it;
    // the solver echo channel is not opened.
    ConsoleFallback(failedLine);
    NameUnreadFilesAfterTheReport();
  }

  OpenChannelForReading(InputDataFile, NameFor(f.InputFileName, InputDataFile, 8));
  OpenChannel(OutputReport, NameFor(f.ReportFileName, OutputReport, 9));
  OpenChannel(PlotOutputFile, NameFor(f.PlotFileName, PlotOutputFile, 10));
  OpenChannel(RuntimeFile, NameFor(f.RuntimeFileName, RuntimeFile, 11));
  OpenChannel(CurvesReport, NameFor(f.CurvesReportFileName, CurvesReport, 12));
  OpenChannel(LoadDistributionFile, NameFor(f.LoadDistributionFileName, LoadDistributionFile, 19));
  OpenEmpty(CurvesReportScratch, f.CurvesScratchFileName, 13);
  OpenEmpty(TzCurvePlotData, f.TzPlotFileName, 14);
  OpenEmpty(TipCurvePlotData, f.TipPlotFileName, 15);
  OpenEmpty(LoadSettlementPlotData, f.SettlementPlotFileName, 16);
  // The diameter listing is opened by each load-transfer pass; it too must
  // start empty so that only this run's listing is appended.
  MakeFileEmpty(DiameterVariationList, NameFor(f.DiameterListFileName, DiameterVariationList, 20));

  WriteReportHeader(OutputReport);
  WriteReportHeader(CurvesReport);
  WriteFileNameBlock();
  WriteAnalysisDateTime();

  RunAxialAnalysis(runStatus);

  CloseChannel(CurvesReportScratch);
  CloseChannel(TzCurvePlotData);
  CloseChannel(TipCurvePlotData);
  CloseChannel(LoadSettlementPlotData);
  // A load-transfer pass that ended on a depth beyond the profile leaves the
  // diameter listing open; it is closed here and merged as it stands.
  CloseChannel(DiameterVariationList);
  CopyLines80(CurvesReportScratch, E.Files.CurvesScratchFileName.Trimmed(), CurvesReport);
  CopyLines80(TzCurvePlotData, E.Files.TzPlotFileName.Trimmed(), PlotOutputFile);
  CopyLines80(DiameterVariationList, E.Files.DiameterListFileName.Trimmed(), PlotOutputFile);
  CopyLines80(TipCurvePlotData, E.Files.TipPlotFileName.Trimmed(), PlotOutputFile);
  CopyLines80(LoadSettlementPlotData, E.Files.SettlementPlotFileName.Trimmed(), PlotOutputFile);

  for (int channel :
       {InputDataFile, OutputReport, PlotOutputFile, RuntimeFile, SolverEchoFile, CurvesReport, LoadDistributionFile})
    CloseChannel(channel);
}

}  // namespace tarvik

/*
 * Tests for RunOneAnalysis, the driver that reads "names.dat" in the current run directory, opens
 * its channels, runs the analysis and writes the report, plot and load-transfer files. The fixture
 * installs a fixed analysis clock and string-backed console streams, so dates and console text can
 * be matched exactly. Several tests swap in clocks that do extra work, because the clock is read
 * while every channel is open. The tests check the header, the name-file errors, the open order,
 * the end-of-run merging of data files and channel closing, re-entry, repeated runs in one
 * process, and the exported shared library.
 */
#include "run/RunDriver.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "storage/EngineCommon.h"
#include "support/RunDirectory.h"
#include "support/TextLines.h"

namespace tarvik {
namespace {

using testing::RunDirectory;

// Fields are year, month, day, hour, minute, second, as the expected date line of the header test
// shows; a constant clock makes the date and time lines reproducible.
AnalysisClock FixedClock() { return {2026, 3, 5, 9, 4, 7}; }

// Every TEST_F here shares one set of global hooks (clock and console), which this fixture sets
// before each test and clears after it.
class RunDriverTest : public ::testing::Test {
 protected:
  // Set before any run so the banner, prompts and error messages land in console_ and answers come
  // from consoleInput_.
  void SetUp() override {
    SetAnalysisClockSource(&FixedClock);
    SetConsoleStreams(&console_, &consoleInput_);
  }
  // Reset to nullptr so later tests, including the plain TEST cases below, never write through
  // streams owned by a destroyed fixture.
  void TearDown() override {
    SetAnalysisClockSource(nullptr);
    SetConsoleStreams(nullptr, nullptr);
  }
  // The input goes in "<stem>.dat" and "names.dat" names the stem's output files, so the default
  // "sample" yields sample.out, sample.plt, sample.run and sample.tz.
  void WriteSampleRun(const std::string& stem = "sample") {
    dir_.Write(stem + ".dat", testing::kSampleSandInput);
    dir_.Write("names.dat", RunDirectory::NamesFor(stem + ".dat", stem));
  }

  // Test cases that build their own RunDirectory run there instead, so the run reads the names.dat
  // of the most recently made directory.
  RunDirectory dir_;
  std::ostringstream console_;
  std::istringstream consoleInput_;
};

// Five spaces then 73 copies of c, 78 characters in all: the rules framing the report's blocks.
std::string Rule(char c) { return std::string(5, ' ') + std::string(73, c); }

TEST_F(RunDriverTest, ReportBeginsWithHeaderFileNamesAndDateBlock) {
  WriteSampleRun();
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();

  // Sixteen lines: title block, preparer block and three trailing blanks.
  const std::vector<std::string> header = {Rule('='),
                                           "",
                                           std::string(20, ' ') + "  TARVIK Version 7.0" + std::string(9, ' '),
                                           "",
                                           "",
                                           std::string(20, ' ') + "VERTICALLY LOADED DRILLED SHAFT ANALYSIS",
                                           "",
                                           "",
                                           Rule('='),
                                           "",
                                           "",
                                           "     This model was prepared by:",
                                           "     A. Engineer",
                                           "",
                                           "",
                                           ""};
  const std::vector<std::string> dateBlock = {Rule('-'),
                                              std::string(26, ' ') + "Time and Date of Analysis",
                                              Rule('-'),
                                              "",
                                              std::string(15, ' ') + "Date:  March 05, 2026     Time:  09:04:07",
                                              ""};
  // The report prints the directory lexically normalized and ending in a slash.
  const std::string directory = dir_.Path().lexically_normal().string() + "/";
  const std::vector<std::string> fileNames = {"     Path to file locations      : " + directory,
                                              "     Name of input data file     : sample.dat",
                                              "     Name of output file         : sample.out",
                                              "     Name of plot output file    : sample.plt",
                                              "     Name of runtime file        : sample.run",
                                              "",
                                              ""};

  // The report runs header, file names, date block; the .tz file has the same header but no
  // file-name block.
  std::vector<std::string> report = dir_.Lines("sample.out");
  std::vector<std::string> expected = header;
  expected.insert(expected.end(), fileNames.begin(), fileNames.end());
  expected.insert(expected.end(), dateBlock.begin(), dateBlock.end());
  ASSERT_GE(report.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(report[i], expected[i]) << "report line " << i + 1;

  std::vector<std::string> curves = dir_.Lines("sample.tz");
  expected = header;
  expected.insert(expected.end(), dateBlock.begin(), dateBlock.end());
  ASSERT_GE(curves.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(curves[i], expected[i]) << "load-transfer report line " << i + 1;

  const std::string banner = console_.str();
  // rfind with position 0 only matches at the start, so this is a prefix check on the console.
  EXPECT_EQ(banner.rfind(" VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM TARVIK\n VERSION 7\n\n\n", 0), 0u)
      << banner;
}

// The header is 16 lines, so in the .tz file indexes 16 to 18 are rule, title, rule, and index 20
// normally holds the "Date:" line; with month 13 it stays empty.
TEST_F(RunDriverTest, MonthOutsideTheYearWritesNoDateLine) {
  SetAnalysisClockSource([]() { return AnalysisClock{2026, 13, 1, 0, 0, 0}; });
  WriteSampleRun();
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  std::vector<std::string> curves = dir_.Lines("sample.tz");
  ASSERT_GE(curves.size(), 21u);
  EXPECT_EQ(curves[18], Rule('-'));
  EXPECT_EQ(curves[19], "");
  EXPECT_EQ(curves[20], "");
}

TEST_F(RunDriverTest, BlankFourthLineShiftsTheLaterLines) {
  dir_.Write("s.dat", testing::kSampleSandInput);
  // Line 4 is read free-form: a blank line 4 takes its value from line 5, so
  // every later name sits one line further down.
  std::string names = RunDirectory::NamesFor("s.dat", "s");
  names.replace(names.find("'TARVIK'\n"), 9, "\n'TARVIK'\n");
  dir_.Write("names.dat", names);
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  EXPECT_EQ(E.Files.PreparedBy.Trimmed(), "A. Engineer");
  EXPECT_EQ(E.Files.DiameterListFileName.Trimmed(), "s.dia");
  EXPECT_TRUE(dir_.Exists("s.out"));
}

TEST_F(RunDriverTest, WindowsLineEndsAreRead) {
  dir_.Write("w.dat", testing::kSampleSandInput);
  std::string names = RunDirectory::NamesFor("w.dat", "w");
  std::string crlf;
  // Each '\n' becomes "\r\n"; the run must still take "w.out" as the report name with no trailing
  // carriage return.
  for (char c : names) crlf += (c == '\n') ? std::string("\r\n") : std::string(1, c);
  dir_.Write("names.dat", crlf);
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  EXPECT_TRUE(dir_.Exists("w.out"));
  EXPECT_EQ(E.Files.ReportFileName.Trimmed(), "w.out");
}

TEST_F(RunDriverTest, FileErrorsEndTheRunWithTheFileErrorStatus) {
  struct Case {
    const char* what;
    std::string names;      // empty: no names.dat at all
    const char* mentioned;  // text the console message must hold
  };
  const std::string full = RunDirectory::NamesFor("in.dat", "in");
  std::string sameFile = full;  // the t-z plot data named like the plot output
  // The t-z plot data name becomes the plot output name, so two channels would open one file.
  sameFile.replace(sameFile.find("in.tzp"), 6, "in.plt");
  // The first n lines of the full "names.dat".
  auto firstLines = [&full](int n) {
    std::size_t end = 0;
    for (int k = 0; k < n; ++k) end = full.find('\n', end) + 1;
    return full.substr(0, end);
  };
  std::string blankNames = full;  // lines 12 and 17 left blank
  blankNames.replace(blankNames.find("in.slv"), 6, "");
  blankNames.replace(blankNames.find("in.tz\n"), 5, "  ");
  // 252 'r' plus ".out" is 256 characters, one over the 255 limit named in the message.
  std::string longName = full;  // a report name of 256 characters on line 9
  longName.replace(longName.find("in.out"), 6, std::string(252, 'r') + ".out");
  const Case cases[] = {
      {"no names.dat", "", "names.dat"},
      {"five lines", "7.0\nr\nr\n'X'\nr\n", "names.dat"},
      {"names end before the solver echo name", full.substr(0, full.find("in.slv")), "ends before line 17"},
      {"six lines", firstLines(6), "names.dat ends before line 7"},
      {"eight lines", firstLines(8), "names.dat ends before line 9"},
      {"nine lines", firstLines(9), "names.dat ends before line 10"},
      {"blank names on lines 12 and 17", blankNames, "no file name given on line 12 of names.dat"},
      {"a name longer than its field", longName,
       "line 9 of names.dat gives a file name of 256 characters, longer than the limit of 255"},
      {"missing input file", RunDirectory::NamesFor("absent.dat", "in"), "absent.dat"},
      {"two channels on one file", sameFile, "in.plt"},
  };
  // Each case gets a fresh directory and a cleared console so messages of earlier cases cannot
  // satisfy the checks.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunDirectory dir;
    dir.Write("in.dat", testing::kSampleSandInput);
    if (!c.names.empty()) dir.Write("names.dat", c.names);
    console_.str("");
    EXPECT_EQ(RunOneAnalysis(), StatusFileError);
    EXPECT_NE(console_.str().find("FATAL FILE ERROR"), std::string::npos) << console_.str();
    EXPECT_NE(console_.str().find(c.mentioned), std::string::npos) << console_.str();
    // An end of "names.dat" is no read failure: the console is not asked.
    EXPECT_EQ(console_.str().find("ENTER"), std::string::npos) << console_.str();
    // A failed open of the input must not create the file.
    EXPECT_FALSE(dir.Exists("absent.dat"));
    if (c.names.empty()) {
      EXPECT_FALSE(dir.Exists("names.dat"));
    }
    // Slot 0 is not checked; every other slot must be closed after a failed run.
    for (int channel = 1; channel < kChannelSlots; ++channel) {
      EXPECT_FALSE(IsChannelOpen(channel)) << "channel " << channel;
    }
  }
}

TEST_F(RunDriverTest, OpensTheChannelsInTheirOrder) {
  // Channel and "names.dat" line of each open, in the order of the opens.
  const std::pair<int, int> opens[] = {{5, 8},  {6, 9},   {2, 10},  {4, 11},  {9, 12}, {8, 19},
                                       {7, 13}, {19, 14}, {17, 15}, {20, 16}, {18, 20}};
  for (std::size_t first = 0; first < std::size(opens); ++first) {
    // The names from this open on lie in a directory that does not exist:
    // the run ends at the first of them.
    std::vector<std::string> lines = test::SplitLines(RunDirectory::NamesFor("in.dat", "in"));
    // Lines in the table are numbered from 1, so index second - 1.
    for (std::size_t k = first; k < std::size(opens); ++k)
      lines[static_cast<std::size_t>(opens[k].second - 1)] =
          "absent/" + lines[static_cast<std::size_t>(opens[k].second - 1)];
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    RunDirectory dir;
    dir.Write("in.dat", testing::kSampleSandInput);
    dir.Write("names.dat", text);
    console_.str("");
    EXPECT_EQ(RunOneAnalysis(), StatusFileError);
    EXPECT_NE(console_.str().find("(channel " + std::to_string(opens[first].first) + ", file \"absent/"),
              std::string::npos)
        << "open " << first + 1 << ": " << console_.str();
  }
}

// Stale .tzp, .dia and .tzs files must not reach the .plt and .tz outputs, so each run starts
// these appended files empty.
TEST_F(RunDriverTest, AppendedDataFilesStartEmptyInEveryRun) {
  WriteSampleRun();
  dir_.Write("sample.tzp", "LEFT BY AN EARLIER RUN\n");
  dir_.Write("sample.dia", "LEFT BY AN EARLIER RUN\n");
  dir_.Write("sample.tzs", "LEFT BY AN EARLIER RUN\n");
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  EXPECT_EQ(dir_.Read("sample.plt").find("EARLIER"), std::string::npos);
  EXPECT_EQ(dir_.Read("sample.tz").find("EARLIER"), std::string::npos);
}

// The sample run, then a chart run with extra t-z depths, then the sample again under another
// stem: the third run's files must match the first's.
TEST_F(RunDriverTest, SecondRunInOneProcessWritesWhatAFirstRunWrites) {
  WriteSampleRun("first");
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  const std::string firstReport = dir_.Read("first.out");
  const std::string firstPlot = dir_.Read("first.plt");
  const std::string firstCurves = dir_.Read("first.tz");

  // A design-chart run with additional t-z depths in between leaves nothing
  // behind for the next run.
  {
    RunDirectory chart;
    // Binary mode keeps the example's bytes, line ends included, as they are in the source tree.
    std::ifstream in(std::string(TARVIK_SOURCE_DIR) + "/examples/sand-gec10-chart.dat", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    chart.Write("chart.dat", text.str());
    chart.Write("names.dat", RunDirectory::NamesFor("chart.dat", "chart"));
    ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  }

  RunDirectory other;
  other.Write("second.dat", testing::kSampleSandInput);
  other.Write("names.dat", RunDirectory::NamesFor("second.dat", "second"));
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  std::string secondReport = other.Read("second.out");
  // Only the directory line differs.
  const std::string firstDir = dir_.Path().lexically_normal().string();
  const std::string otherDir = other.Path().lexically_normal().string();
  // The directory line is the one place the two reports differ by more than the stem, so it is
  // rewritten first.
  secondReport.replace(secondReport.find(otherDir), otherDir.size(), firstDir);
  std::string expected = firstReport;
  // Each of "first.dat", "first.out", "first.plt" and "first.run" is 9 characters, the length
  // replaced.
  expected.replace(expected.find("first.dat"), 9, "second.dat");
  expected.replace(expected.find("first.out"), 9, "second.out");
  expected.replace(expected.find("first.plt"), 9, "second.plt");
  expected.replace(expected.find("first.run"), 9, "second.run");
  EXPECT_EQ(secondReport, expected);
  EXPECT_EQ(other.Read("second.plt"), firstPlot);
  EXPECT_EQ(other.Read("second.tz"), firstCurves);
  // The later runs must not have written into the first run's directory.
  EXPECT_EQ(dir_.Read("first.out"), firstReport) << "the second run wrote into the first run's files";
}

TEST_F(RunDriverTest, ConsoleFallbackAsksForTheNamesAndGoesOnWithTheAnswers) {
  const std::string prompts =
      "\n       ENTER THE NAME FOR THE INPUT FILE\n ENTER >\n"
      "\n       ENTER A NAME FOR THE OUTPUT FILE:\n ENTER >\n"
      "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n";
  const std::string banner = " VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM TARVIK\n VERSION 7\n\n\n";
  const struct {
    const char* what;
    const char* answers;
    std::string promptsShown;
    int32_t status;
  } cases[] = {
      {"three answers", "a.dat\na.out\na.plt\n", prompts, StatusOk},
      {"standard input ends at once", "", prompts.substr(0, prompts.find(" ENTER >\n") + 9), StatusFileError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunDirectory dir;
    dir.Write("a.dat", testing::kSampleSandInput);
    dir.Write("names.dat", RunDirectory::NamesFor("in.dat", "in"));
    console_.str("");
    // clear() drops the end-of-file state left by the previous case before new answers are
    // supplied.
    consoleInput_.clear();
    consoleInput_.str(c.answers);
    SetReadFailure(NamesFile, 10);  // the plot output's name cannot be read
    const int32_t status = RunOneAnalysis();
    // The forced failure is switched off at once so no later run sees it.
    SetReadFailure(-1, 0);
    EXPECT_EQ(status, c.status);
    const std::string console = console_.str();
    EXPECT_EQ(console.rfind(banner + c.promptsShown, 0), 0u) << console;
    EXPECT_EQ(consoleInput_.peek(), std::char_traits<char>::eof()) << "every answer is read";
    EXPECT_FALSE(dir.Exists("in.slv")) << "the solver echo channel is not opened";
    if (c.status == StatusFileError) {
      EXPECT_NE(console.find("FATAL FILE ERROR: line 10 of names.dat"), std::string::npos) << console;
      for (const char* never : {"in.out", "in.plt", "a.out", "a.plt"}) EXPECT_FALSE(dir.Exists(never)) << never;
    } else {
      // The answered names serve; the names not read are taken beside the report.
      EXPECT_TRUE(dir.Exists("a.out"));
      EXPECT_TRUE(dir.Exists("a.plt"));
      // The run-time file is named from the answered report name plus ".run".
      EXPECT_TRUE(dir.Exists("a.out.run"));
      EXPECT_FALSE(dir.Exists("in.out"));
      EXPECT_NE(dir.Read("a.out").find("Name of input data file     : a.dat"), std::string::npos);
    }
    for (int channel = 1; channel < kChannelSlots; ++channel)
      EXPECT_FALSE(IsChannelOpen(channel)) << "channel " << channel;
  }
}

// The clock is read after every channel of the run is open and before the
// analysis starts: these clocks stand in for the analysis' writes to the
// auxiliary files.
void WriteAuxiliaryData(bool leaveDiameterListOpen) {
  // 79 's' then '|' fills 80 columns; the rest must be cut when the scratch is merged into the .tz
  // file.
  WriteRawLine(CurvesReportScratch, std::string(79, 's') + "|cut after column 80");
  WriteRawLine(TzCurvePlotData, "TZ");
  // The diameter list is opened here by its names.dat name, and the integer 1 written free-form
  // appears as "            1", 13 columns wide.
  OpenChannel(DiameterVariationList, E.Files.DiameterListFileName.Trimmed());
  WriteFreeForm(DiameterVariationList, 1);
  if (!leaveDiameterListOpen) CloseChannel(DiameterVariationList);
  WriteRawLine(TipCurvePlotData, "TIP");
  WriteRawLine(LoadSettlementPlotData, "LS");
  // Both scratch channels are left open so the end of the run must close them.
  OpenChannel(ScratchWarningWrite, E.Files.CaseScratchFileName.Trimmed());
  WriteRawLine(ScratchWarningWrite, "case warning");
  OpenChannel(ScratchWarningRead, E.Files.CaseScratchFileName.Trimmed() + ".read");
}
AnalysisClock ClockWritingAuxiliaryData() {
  WriteAuxiliaryData(false);
  return FixedClock();
}
AnalysisClock ClockLeavingTheDiameterListOpen() {
  WriteAuxiliaryData(true);
  return FixedClock();
}

// Plot lines are compared padded to 80 columns; text must be at most 80 characters.
std::string Padded80(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

// A run that stops with StatusNeedAnotherLayer (the load is never carried
// within the profile) makes no load-transfer pass, so the auxiliary files
// hold only what the clocks above wrote.
TEST_F(RunDriverTest, EndOfRunAppendsTheDataFilesInOrderAndClosesEveryChannel) {
  const struct {
    const char* what;
    ClockSource clock;
    std::vector<std::string> plotTail;
  } cases[] = {
      {"diameter listing closed",
       &ClockWritingAuxiliaryData,
       {Padded80("TZ"), Padded80("            1"), Padded80("TIP"), Padded80("LS")}},
      // A listing still open after its last write (a load-transfer pass that
      // ended on a depth beyond the profile) is closed and merged as well.
      {"diameter listing left open",
       &ClockLeavingTheDiameterListOpen,
       {Padded80("TZ"), Padded80("            1"), Padded80("TIP"), Padded80("LS")}},
  };
  std::string input = testing::kSampleSandInput;
  // Raising the load from 150 to 90000 tons keeps it from being carried within the profile, so the
  // run ends with StatusNeedAnotherLayer.
  input.replace(input.find("1 10 150 2 3"), 12, "1 10 90000 2 3");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunDirectory dir;
    dir.Write("deep.dat", input);
    dir.Write("names.dat", RunDirectory::NamesFor("deep.dat", "deep"));
    SetAnalysisClockSource(c.clock);
    ASSERT_EQ(RunOneAnalysis(), StatusNeedAnotherLayer) << console_.str();
    const std::vector<std::string> plot = dir.Lines("deep.plt");
    ASSERT_GE(plot.size(), c.plotTail.size());
    EXPECT_EQ(std::vector<std::string>(plot.end() - static_cast<long>(c.plotTail.size()), plot.end()), c.plotTail);
    const std::vector<std::string> curves = dir.Lines("deep.tz");
    ASSERT_FALSE(curves.empty());
    // The .tz file ends with the scratch line cut after column 80.
    EXPECT_EQ(curves.back(), std::string(79, 's') + "|");
    // The diameter listing keeps its own contents after being merged into the plot file.
    EXPECT_EQ(dir.Read("deep.dia"), "            1\n");
    for (int channel = 1; channel < kChannelSlots; ++channel)
      EXPECT_FALSE(IsChannelOpen(channel)) << "channel " << channel;
  }
}

TEST_F(RunDriverTest, AFatalFileErrorAfterTheOpensClosesEveryChannel) {
  dir_.Write("bad.dat", "TITLE\n1\nx\n");  // the control record holds no number
  dir_.Write("names.dat", RunDirectory::NamesFor("bad.dat", "bad"));
  // This clock runs during the failing run, so those channels are open when the input error ends
  // it.
  SetAnalysisClockSource(&ClockLeavingTheDiameterListOpen);  // 15, 16 and 18 open as well
  EXPECT_EQ(RunOneAnalysis(), StatusFileError);
  EXPECT_NE(console_.str().find("bad.dat"), std::string::npos) << console_.str();
  for (int channel = 1; channel < kChannelSlots; ++channel)
    EXPECT_FALSE(IsChannelOpen(channel)) << "channel " << channel;
}

// A clock source is a plain function with no captures, so the nested call's status is passed out
// through this global.
int32_t gNestedStatus = 0;
AnalysisClock ClockThatCallsAgain() {
  // A second entry while the outer run is still reading its clock.
  gNestedStatus = _ITARVIK();
  return FixedClock();
}

TEST_F(RunDriverTest, CallDuringARunReturnsBusyAndTouchesNothing) {
  WriteSampleRun();
  SetAnalysisClockSource(&ClockThatCallsAgain);
  gNestedStatus = 0;
  EXPECT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  // The nested call reports StatusBusy while the outer run still finishes with StatusOk.
  EXPECT_EQ(gNestedStatus, StatusBusy);
}

TEST(SplitFileNameTest, RelativeNameIsMadeAbsolute) {
  RunDirectory dir;
  // A relative name is resolved against the current directory, here the RunDirectory just made.
  SplitPath parts = SplitFileName("data/shaft.input");
  EXPECT_EQ(parts.Drive, "");
  EXPECT_EQ(parts.Directory, (dir.Path() / "data").lexically_normal().string() + "/");
  EXPECT_EQ(parts.Name, "shaft");
  EXPECT_EQ(parts.Extension, ".inpu");  // the extension keeps at most five characters
  // An empty name gives an empty Name part.
  EXPECT_EQ(SplitFileName("").Name, "");
}

// The shared library exports exactly one symbol, the entry point.
TEST(SharedLibraryTest, ExportsOnlyTheEntryPoint) {
  // "nm -D --defined-only" lists only the dynamic symbols the library defines, one per line as
  // address, type and name.
  const std::string command = std::string("nm -D --defined-only ") + TARVIK_DLL_PATH;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> symbols;
  char line[1024];
  while (fgets(line, sizeof line, pipe)) {
    std::istringstream fields(line);
    std::string address, type, name;
    fields >> address >> type >> name;
    if (name.empty()) name = type;  // symbols without an address column
    symbols.push_back(name);
  }
  // A nonzero pclose status means nm itself failed, so the symbol list cannot be trusted.
  ASSERT_EQ(pclose(pipe), 0);
  EXPECT_EQ(symbols, std::vector<std::string>{"_ITARVIK"});
}

// A run through the real shared library, as a host calls it.
TEST(SharedLibraryTest, RunsTheSampleThroughTheEntryPoint) {
  RunDirectory dir;
  dir.Write("sample.dat", testing::kSampleSandInput);
  dir.Write("names.dat", RunDirectory::NamesFor("sample.dat", "sample"));
  // RTLD_NOW resolves every symbol at load, so an unresolved reference fails here rather than
  // mid-run.
  void* handle = dlopen(TARVIK_DLL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto entry = reinterpret_cast<int32_t (*)()>(dlsym(handle, "_ITARVIK"));
  ASSERT_NE(entry, nullptr);
  // Two calls through one loaded library must both return 0, so a run must leave nothing that
  // blocks the next.
  EXPECT_EQ(entry(), 0);
  EXPECT_EQ(entry(), 0);
  dlclose(handle);
  // The report is written into the current RunDirectory and carries the date block.
  EXPECT_NE(dir.Read("sample.out").find("Time and Date of Analysis"), std::string::npos);
}

}  // namespace
}  // namespace tarvik

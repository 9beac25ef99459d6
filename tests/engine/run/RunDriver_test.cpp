#include <dlfcn.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "run/RunDriver.h"
#include "storage/EngineCommon.h"
#include "support/RunDirectory.h"

namespace tarvik {
namespace {

using testing::RunDirectory;

AnalysisClock FixedClock() { return {2026, 3, 5, 9, 4, 7}; }

class RunDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAnalysisClockSource(&FixedClock);
    SetConsoleStreams(&console_, &consoleInput_);
  }
  void TearDown() override {
    SetAnalysisClockSource(nullptr);
    SetConsoleStreams(nullptr, nullptr);
  }
  void WriteSampleRun(const std::string& stem = "sample") {
    dir_.Write(stem + ".dat", testing::kSampleSandInput);
    dir_.Write("names.dat", RunDirectory::NamesFor(stem + ".dat", stem));
  }

  RunDirectory dir_;
  std::ostringstream console_;
  std::istringstream consoleInput_;
};

std::string Rule(char c) { return std::string(5, ' ') + std::string(73, c); }

TEST_F(RunDriverTest, ReportBeginsWithHeaderFileNamesAndDateBlock) {
  WriteSampleRun();
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();

  const std::vector<std::string> header = {
      Rule('='),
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
  const std::vector<std::string> dateBlock = {
      Rule('-'), std::string(26, ' ') + "Time and Date of Analysis", Rule('-'), "",
      std::string(15, ' ') + "Date:  March 05, 2026     Time:  09:04:07", ""};
  const std::string directory = dir_.Path().lexically_normal().string() + "/";
  const std::vector<std::string> fileNames = {
      "     Path to file locations      : " + directory,
      "     Name of input data file     : sample.dat",
      "     Name of output file         : sample.out",
      "     Name of plot output file    : sample.plt",
      "     Name of runtime file        : sample.run",
      "",
      ""};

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
  EXPECT_EQ(banner.rfind(" VERTICALLY LOADED DRILLED SHAFT ANALYSIS PROGRAM TARVIK\n VERSION 7\n\n\n", 0), 0u)
      << banner;
}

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
  for (char c : names) crlf += (c == '\n') ? std::string("\r\n") : std::string(1, c);
  dir_.Write("names.dat", crlf);
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  EXPECT_TRUE(dir_.Exists("w.out"));
  EXPECT_EQ(E.Files.ReportFileName.Trimmed(), "w.out");
}

TEST_F(RunDriverTest, FileErrorsEndTheRunWithTheFileErrorStatus) {
  struct Case {
    const char* what;
    std::string names;       // empty: no names.dat at all
    const char* mentioned;   // text the console message must hold
  };
  const std::string full = RunDirectory::NamesFor("in.dat", "in");
  std::string sameFile = full;  // the t-z plot data named like the plot output
  sameFile.replace(sameFile.find("in.tzp"), 6, "in.plt");
  const Case cases[] = {
      {"no names.dat", "", "names.dat"},
      {"five lines", "7.0\nr\nr\n'X'\nr\n", "names.dat"},
      {"names end before the solver echo name", full.substr(0, full.find("in.slv")), "17"},
      {"missing input file", RunDirectory::NamesFor("absent.dat", "in"), "absent.dat"},
      {"two channels on one file", sameFile, "in.plt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunDirectory dir;
    dir.Write("in.dat", testing::kSampleSandInput);
    if (!c.names.empty()) dir.Write("names.dat", c.names);
    console_.str("");
    EXPECT_EQ(RunOneAnalysis(), StatusFileError);
    EXPECT_NE(console_.str().find("FATAL FILE ERROR"), std::string::npos) << console_.str();
    EXPECT_NE(console_.str().find(c.mentioned), std::string::npos) << console_.str();
    EXPECT_FALSE(dir.Exists("absent.dat"));
    if (c.names.empty()) {
      EXPECT_FALSE(dir.Exists("names.dat"));
    }
    for (int channel = 1; channel < kChannelSlots; ++channel) {
      EXPECT_FALSE(IsChannelOpen(channel)) << "channel " << channel;
    }
  }
}

TEST_F(RunDriverTest, AppendedDataFilesStartEmptyInEveryRun) {
  WriteSampleRun();
  dir_.Write("sample.tzp", "LEFT BY AN EARLIER RUN\n");
  dir_.Write("sample.dia", "LEFT BY AN EARLIER RUN\n");
  dir_.Write("sample.tzs", "LEFT BY AN EARLIER RUN\n");
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  EXPECT_EQ(dir_.Read("sample.plt").find("EARLIER"), std::string::npos);
  EXPECT_EQ(dir_.Read("sample.tz").find("EARLIER"), std::string::npos);
}

TEST_F(RunDriverTest, SecondRunInOneProcessWritesWhatAFirstRunWrites) {
  WriteSampleRun("first");
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  const std::string firstReport = dir_.Read("first.out");

  RunDirectory other;
  other.Write("second.dat", testing::kSampleSandInput);
  other.Write("names.dat", RunDirectory::NamesFor("second.dat", "second"));
  ASSERT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  std::string secondReport = other.Read("second.out");
  // Only the directory line differs.
  const std::string firstDir = dir_.Path().lexically_normal().string();
  const std::string otherDir = other.Path().lexically_normal().string();
  secondReport.replace(secondReport.find(otherDir), otherDir.size(), firstDir);
  std::string expected = firstReport;
  expected.replace(expected.find("first.dat"), 9, "second.dat");
  expected.replace(expected.find("first.out"), 9, "second.out");
  expected.replace(expected.find("first.plt"), 9, "second.plt");
  expected.replace(expected.find("first.run"), 9, "second.run");
  EXPECT_EQ(secondReport, expected);
  EXPECT_EQ(dir_.Read("first.out"), firstReport) << "the second run wrote into the first run's files";
}

int32_t gNestedStatus = 0;
AnalysisClock ClockThatCallsAgain() {
  gNestedStatus = _ITARVIK();
  return FixedClock();
}

TEST_F(RunDriverTest, CallDuringARunReturnsBusyAndTouchesNothing) {
  WriteSampleRun();
  SetAnalysisClockSource(&ClockThatCallsAgain);
  gNestedStatus = 0;
  EXPECT_EQ(RunOneAnalysis(), StatusOk) << console_.str();
  EXPECT_EQ(gNestedStatus, StatusBusy);
}

TEST(SplitFileNameTest, RelativeNameIsMadeAbsolute) {
  RunDirectory dir;
  SplitPath parts = SplitFileName("data/shaft.input");
  EXPECT_EQ(parts.Drive, "");
  EXPECT_EQ(parts.Directory, (dir.Path() / "data").lexically_normal().string() + "/");
  EXPECT_EQ(parts.Name, "shaft");
  EXPECT_EQ(parts.Extension, ".inpu");  // the extension keeps at most five characters
  EXPECT_EQ(SplitFileName("").Name, "");
}

// The shared library exports exactly one symbol, the entry point.
TEST(SharedLibraryTest, ExportsOnlyTheEntryPoint) {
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
  ASSERT_EQ(pclose(pipe), 0);
  EXPECT_EQ(symbols, std::vector<std::string>{"_ITARVIK"});
}

// A run through the real shared library, as a host calls it.
TEST(SharedLibraryTest, RunsTheSampleThroughTheEntryPoint) {
  RunDirectory dir;
  dir.Write("sample.dat", testing::kSampleSandInput);
  dir.Write("names.dat", RunDirectory::NamesFor("sample.dat", "sample"));
  void* handle = dlopen(TARVIK_DLL_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto entry = reinterpret_cast<int32_t (*)()>(dlsym(handle, "_ITARVIK"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(), 0);
  EXPECT_EQ(entry(), 0);
  dlclose(handle);
  EXPECT_NE(dir.Read("sample.out").find("Time and Date of Analysis"), std::string::npos);
}

}  // namespace
}  // namespace tarvik

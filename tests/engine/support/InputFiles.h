// Test support for the input reader: a temporary directory with the reader's
// channels bound to files in it, and helpers to write an input data file, run
// the reader on it and read back what each channel received.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "capacity/Phases.h"
#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "support/TextLines.h"

namespace tarvik::testing {

using test::JoinLines;
using test::SplitLines;

class InputReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngineCommon();
    ResetChannels();
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-input-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    console_.str("");
    console_.clear();
    SetConsoleStreams(&console_, &consoleIn_);
    for (int channel : {RuntimeFile, OutputReport, LoadDistributionFile, CurvesReport}) {
      const std::string name = (dir_ / ("channel" + std::to_string(channel) + ".txt")).string();
      files_[channel] = name;
      OpenChannel(channel, name);
    }
  }

  void TearDown() override {
    ResetChannels();
    SetConsoleStreams(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Writes the input data file, binds it to channel 5, sets the run defaults
  // and reads it. Returns the run status the reader left.
  int32_t ReadInput(const std::string& text) {
    const std::string name = (dir_ / "input.dat").string();
    {
      std::ofstream out(name, std::ios::binary);
      out << text;
    }
    OpenChannel(InputDataFile, name);
    SetRunDefaults();
    int32_t status = 0;
    ReadInputDataFile(status);
    return status;
  }
  int32_t ReadInput(const std::vector<std::string>& lines) { return ReadInput(JoinLines(lines)); }

  // Reads the input and converts it to internal units, as the main routine does.
  int32_t ReadAndConvert(const std::vector<std::string>& lines) {
    const int32_t status = ReadInput(lines);
    if (status == StatusOk) ConvertInputToInternalUnits();
    return status;
  }

  // Every line written so far on the channel (0: the console).
  std::vector<std::string> Lines(int channel) {
    if (channel == Console) return SplitLines(console_.str());
    FlushChannel(channel);
    std::ifstream in(files_.at(channel), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SplitLines(text.str());
  }

  // The refusal messages written on the channel, without their lead-in.
  std::vector<std::string> Refusals(int channel) {
    std::vector<std::string> refusals;
    for (const std::string& line : Lines(channel))
      if (line.rfind(kRefusalLeadIn, 0) == 0) refusals.push_back(line.substr(kRefusalLeadIn.size()));
    return refusals;
  }

  // Reads the input and expects it read (a null message) or refused with
  // exactly that one message in the report.
  void ExpectReadOrRefused(const std::vector<std::string>& lines, const char* message) {
    const int32_t status = ReadInput(lines);
    if (message == nullptr) {
      EXPECT_EQ(status, StatusOk);
      EXPECT_TRUE(Refusals(OutputReport).empty());
    } else {
      EXPECT_EQ(status, StatusInputRefused);
      EXPECT_EQ(Refusals(OutputReport), std::vector<std::string>{message});
    }
  }
  static constexpr std::string_view kRefusalLeadIn = "     INPUT REFUSED: ";

  std::filesystem::path dir_;
  std::map<int, std::string> files_;
  std::ostringstream console_;
  std::istringstream consoleIn_;
};

}  // namespace tarvik::testing

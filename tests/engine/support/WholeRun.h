// Base of the tests that run whole analyses through the entry point: a
// temporary run directory, the console captured, and the run of one input
// file named "case.dat" with the standard "names.dat".
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "support/RunDirectory.h"

namespace tarvik::testing {

template <typename Base = ::testing::Test>
class WholeRun : public Base {
 protected:
  void SetUp() override { SetConsoleStreams(&console_, &consoleInput_); }
  void TearDown() override { SetConsoleStreams(nullptr, nullptr); }

  // Runs the input as "case.dat"; returns the run status.
  int Run(const std::string& input) {
    dir_.Write("case.dat", input);
    dir_.Write("names.dat", RunDirectory::NamesFor("case.dat", "case"));
    return RunOneAnalysis();
  }
  // Lines of one output file of the run, by its extension (".out", ".plt", ...).
  std::vector<std::string> Lines(const std::string& extension) const { return dir_.Lines("case" + extension); }

  RunDirectory dir_;
  std::ostringstream console_;
  std::istringstream consoleInput_;
};

}  // namespace tarvik::testing

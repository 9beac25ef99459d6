#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunDirectory.h"

namespace tarvik {
namespace {

using testing::RunDirectory;

struct HostResult {
  int exitCode;
  std::string output;
};

HostResult RunHost(const std::string& arguments) {
  const std::string command = std::string(TARVIK_HOST_PATH) + " " + arguments + " 2>/dev/null";
  HostResult result{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(HostProgramTest, WritesNamesBesideTheInputAndRunsThere) {
  RunDirectory dir;
  std::filesystem::create_directory(dir.Path() / "job");
  dir.Write("job/pier.dat", testing::kSampleSandInput);

  HostResult result = RunHost((dir.Path() / "job" / "pier.dat").string());
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("run status 0"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("pier.out"), std::string::npos) << result.output;

  std::vector<std::string> names = dir.Lines("job/names.dat");
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names[7], "pier.dat");
  EXPECT_EQ(names[8], "pier.out");
  EXPECT_EQ(names[19], "pier.dia");
  EXPECT_TRUE(dir.Exists("job/pier.out"));
}

TEST(HostProgramTest, WithoutArgumentUsesTheNamesOfTheCurrentDirectory) {
  RunDirectory dir;  // current directory for the host too
  dir.Write("a.dat", testing::kSampleSandInput);
  dir.Write("names.dat", RunDirectory::NamesFor("a.dat", "a"));
  HostResult result = RunHost("");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_TRUE(dir.Exists("a.out"));
}

TEST(HostProgramTest, ExitCodeIsNonZeroWhenTheRunFails) {
  RunDirectory dir;  // no names.dat here
  HostResult result = RunHost("");
  EXPECT_EQ(result.exitCode, 101) << result.output;
  EXPECT_NE(result.output.find("fatal file error"), std::string::npos) << result.output;
  EXPECT_EQ(RunHost((dir.Path() / "missing.dat").string()).exitCode, 66);
}

}  // namespace
}  // namespace tarvik

/*
 * Runs the host program as a separate process and checks its exit code, its printed output and the
 * files it leaves behind. Each test prepares a RunDirectory, which also becomes the host's current
 * directory, so relative arguments and runs without an argument resolve inside it. RunHost is the
 * only way the tests start the program. An environment prefix such as "env -u USER" or
 * "TARVIK_LIBRARY=..." changes how one run behaves.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/RunDirectory.h"

namespace tarvik {
namespace {

using testing::RunDirectory;

struct HostResult {
  int exitCode;
  std::string output;
};

// The environment text goes before the program path so the shell applies it to the host alone.
// Standard error is merged into the captured text when asked for, and discarded otherwise.
HostResult RunHost(const std::string& arguments, const std::string& environment = "", bool withStandardError = false) {
  const std::string command = environment + " " + std::string(TARVIK_HOST_PATH) + " " + arguments +
                              (withStandardError ? " 2>&1" : " 2>/dev/null");
  // exitCode stays -1 if popen fails, so a failed launch never matches an expected code.
  HostResult result{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  int status = pclose(pipe);
  // pclose gives a wait status. A host killed by a signal is not WIFEXITED, so it also reports -1
  // rather than a code.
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

  // names.dat holds 20 lines taken from the input stem: index 7 is the input, 8 the report and 19
  // the ".dia" file.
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
  // Without names.dat the engine's run fails with 101. A named input that does not exist is
  // rejected earlier, with 66.
  EXPECT_EQ(result.exitCode, 101) << result.output;
  EXPECT_NE(result.output.find("fatal file error"), std::string::npos) << result.output;
  EXPECT_EQ(RunHost((dir.Path() / "missing.dat").string()).exitCode, 66);
}

// Every way INPUT or the engine library can fail ends with a message and a
// documented exit code, never with an abort.
TEST(HostProgramTest, FileSystemFailuresEndWithAMessageAndTheirExitCode) {
  RunDirectory dir;
  std::filesystem::create_directory(dir.Path() / "folder");
  // The link named "loop" points at itself, so resolving "loop/in.dat" never ends.
  std::filesystem::create_directory_symlink("loop", dir.Path() / "loop");
  std::filesystem::create_directory(dir.Path() / "busy");
  // A directory named names.dat makes writing that file fail, which gives exit code 73.
  std::filesystem::create_directory(dir.Path() / "busy" / "names.dat");  // names.dat cannot be written
  dir.Write("busy/in.dat", testing::kSampleSandInput);
  dir.Write("ok.dat", testing::kSampleSandInput);
  std::string longPath = dir.Path().string();
  while (longPath.size() < 5000) longPath += "/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
  const struct {
    const char* what;
    std::string arguments;
    std::string environment;
    int exitCode;
    const char* message;
  } cases[] = {
      {"two arguments", "a b", "", 64, "usage: tarvik"},
      {"missing input", "missing.dat", "", 66, "input file not found: missing.dat"},
      {"a directory", "folder", "", 66, "the input is not a regular file: folder"},
      {"a symbolic link loop", "loop/in.dat", "", 66, "cannot reach the input file loop/in.dat"},
      {"a path too long", longPath + "/in.dat", "", 66, "cannot reach the input file"},
      {"names.dat not writable", "busy/in.dat", "", 73, "cannot write names.dat"},
      {"no engine library", "ok.dat", "TARVIK_LIBRARY=/nonexistent/lib.so", 120, "cannot load the engine library"},
      {"a library without the entry point", "ok.dat", "TARVIK_LIBRARY=libc.so.6", 121, "no entry point _ITARVIK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Standard error is captured here so the expected message is found whichever stream carries
    // it.
    const HostResult result = RunHost(c.arguments, c.environment, true);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
    EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
  }
}

// Without USER the report names "tarvik" as the preparer.
TEST(HostProgramTest, PreparerFallsBackToTarvikWithoutUser) {
  RunDirectory dir;
  dir.Write("p.dat", testing::kSampleSandInput);
  ASSERT_EQ(RunHost("p.dat", "env -u USER").exitCode, 0);
  // Index 5 of names.dat holds the preparer's name.
  EXPECT_EQ(dir.Lines("names.dat").at(5), "tarvik");
}

}  // namespace
}  // namespace tarvik

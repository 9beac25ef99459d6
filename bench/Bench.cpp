// Whole runs of the named inputs (BenchInputs.cpp) through the entry point,
// in a private directory, with the console written to a file as standard
// error would take it. For each input:
//   Run/<name>   one run; counters: the bytes the run writes (every output
//                file and the console) and the lines of the report;
//   Copy/<name>  merely copying those bytes, file by file, in 1 MiB pieces.
// The summary after the table gives the ratio of the two times per input.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchInputs.h"
#include "run/ChannelTable.h"
#include "run/EntryPoint.h"

namespace {

using tarvik::bench::NamedInput;

const char* const kOutputExtensions[] = {".out", ".plt", ".run", ".tz",  ".tzs", ".tzp",
                                         ".qwp", ".lsp", ".slv", ".cas", ".ldt", ".dia"};

// A private directory holding the run's files of one input.
class RunDirectory {
 public:
  explicit RunDirectory(const NamedInput& input) {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/tarvik-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a run directory");
    path_ = pattern;
    std::string names = "7.0\nbench\n\n'TARVIK'\n\nbench\nin.dat\nin.dat\n";
    for (const char* extension : kOutputExtensions) names += std::string("in") + extension + "\n";
    Write("names.dat", names);
    Write("in.dat", input.text());
  }
  ~RunDirectory() {
    DIR* dir = opendir(path_.c_str());
    if (dir) {
      while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") unlink((path_ + "/" + name).c_str());
      }
      closedir(dir);
    }
    rmdir(path_.c_str());
  }
  RunDirectory(const RunDirectory&) = delete;
  RunDirectory& operator=(const RunDirectory&) = delete;

  // One run in the directory; returns the run status.
  int32_t Run() {
    const int previous = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous < 0 || chdir(path_.c_str()) != 0) throw std::runtime_error("cannot enter " + path_);
    int32_t status = 0;
    {
      std::ofstream console("console.txt", std::ios::binary | std::ios::trunc);
      tarvik::SetConsoleStreams(&console, nullptr);
      status = _ITARVIK();
      tarvik::SetConsoleStreams(nullptr, nullptr);
    }
    if (fchdir(previous) != 0) throw std::runtime_error("cannot leave " + path_);
    close(previous);
    return status;
  }

  // The files a run wrote: the output files and the console.
  std::vector<std::string> Outputs() const {
    std::vector<std::string> files;
    for (const char* extension : kOutputExtensions) files.push_back(path_ + "/in" + extension);
    files.push_back(path_ + "/console.txt");
    return files;
  }

  long Bytes() const {
    long total = 0;
    for (const std::string& file : Outputs()) {
      struct stat st {};
      if (stat(file.c_str(), &st) == 0) total += static_cast<long>(st.st_size);
    }
    return total;
  }

  long ReportLines() const {
    std::ifstream in(path_ + "/in.out", std::ios::binary);
    long lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  // Copies every output file to "<file>.copy" as cp does; returns the bytes.
  long CopyOutputs() const {
    static std::vector<char> buffer(1 << 20);
    long total = 0;
    for (const std::string& file : Outputs()) {
      const int from = open(file.c_str(), O_RDONLY | O_CLOEXEC);
      if (from < 0) continue;
      const int to = open((file + ".copy").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (to < 0) throw std::runtime_error("cannot create a copy of " + file);
      for (ssize_t n; (n = read(from, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t done = 0; done < n;) {
          const ssize_t w = write(to, buffer.data() + done, static_cast<std::size_t>(n - done));
          if (w < 0) throw std::runtime_error("cannot copy " + file);
          done += w;
        }
        total += n;
      }
      close(from);
      close(to);
    }
    return total;
  }

 private:
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + name);
  }

  std::string path_;
};

void RunInput(benchmark::State& state, const NamedInput* input) {
  RunDirectory dir(*input);
  int32_t status = 0;
  for (auto _ : state) status = dir.Run();
  const long bytes = dir.Bytes();
  state.counters["status"] = status;
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.counters["report_lines"] = static_cast<double>(dir.ReportLines());
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  if (status < 0) state.SkipWithError(("run status " + std::to_string(status)).c_str());
}

void CopyOutput(benchmark::State& state, const NamedInput* input) {
  RunDirectory dir(*input);
  dir.Run();
  long bytes = 0;
  for (auto _ : state) bytes = dir.CopyOutputs();
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}

// The console table, then per input the run time over the copy time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // One figure per benchmark: the run itself, or the mean of repetitions.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean") continue;
      const std::string name = run.run_name.function_name;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const auto bytes = run.counters.find("output_bytes");
      if (name.rfind("Run/", 0) == 0) {
        times_[name.substr(4)].run = seconds;
        if (bytes != run.counters.end()) times_[name.substr(4)].bytes = bytes->second.value;
      } else if (name.rfind("Copy/", 0) == 0) {
        times_[name.substr(5)].copy = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-24s %14s %12s %12s %10s\n", "input", "output bytes", "run (ms)", "copy (ms)", "run/copy");
    for (const auto& [name, t] : times_) {
      if (t.run <= 0.0 || t.copy <= 0.0) continue;
      std::printf("%-24s %14.0f %12.2f %12.3f %10.1f\n", name.c_str(), t.bytes, t.run * 1e3, t.copy * 1e3,
                  t.run / t.copy);
    }
  }

 private:
  struct Times {
    double run = 0.0, copy = 0.0, bytes = 0.0;
  };
  std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const NamedInput& input : tarvik::bench::BenchInputs()) {
    benchmark::RegisterBenchmark((std::string("Run/") + input.name).c_str(), RunInput, &input)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("Copy/") + input.name).c_str(), CopyOutput, &input)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

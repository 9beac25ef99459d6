// libFuzzer target: the fuzzed bytes are the input data file of one run.
//
// Each input is written as "in.dat" beside a complete "names.dat" in a private
// temporary directory, and the engine's entry point runs on it in this
// process. Besides the sanitizers' own findings, the target checks the
// promises of a run:
//   - the status is one the engine documents for such a run: 0, 2, 4, 5, 7,
//     -1 (fatal file error) or -2 (input refused); never -4 (internal error);
//   - no output file and no console line holds "nan" or "inf" as a word
//     (unless the input itself holds that word, e.g. in the echoed title);
//   - with TARVIK_FUZZ_OVERFLOWED_FIELDS set in the environment, a run that
//     goes through (status 0, 2, 4, 5 or 7: every status but a refusal or a
//     failure) fills no numeric field with asterisks (a value too wide for
//     its field, or not finite), in any output file or on the console, on
//     any line, those of estimated values marked (*) too: the record formats
//     count such fields. A field whose value no physical bound keeps within
//     it widens to hold the value (Fw.d+, Iw+), so this check finds a field
//     that was left fixed; CI turns it on.
// A broken promise prints what was found and stops the fuzzer with a trap, so
// that libFuzzer keeps the input as a crash artifact.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "run/ChannelTable.h"
#include "run/EntryPoint.h"
#include "storage/EngineCommon.h"
#include "storage/RecordFormat.h"

namespace {

const char* const kOutputExtensions[] = {".out", ".plt", ".run", ".tz",  ".tzs", ".tzp",
                                         ".qwp", ".lsp", ".slv", ".cas", ".ldt", ".dia"};

// Removes what an earlier input left, so that each run is judged on its own.
void EmptyRunDirectory() {
  DIR* dir = opendir(".");
  if (!dir) return;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") unlink(name.c_str());
  }
  closedir(dir);
}

// The private run directory, created once; the working directory while a
// run goes on (the engine reads "names.dat" there), the fuzzer's own
// working directory otherwise.
class RunDirectory {
 public:
  RunDirectory() {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/tarvik-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("tarvik fuzz: cannot make the run directory");
      __builtin_trap();
    }
    path_ = pattern;
  }
  ~RunDirectory() {
    if (chdir(path_.c_str()) == 0) EmptyRunDirectory();
    if (chdir("/") == 0) rmdir(path_.c_str());
  }
  void Enter() {
    previous_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous_ < 0 || chdir(path_.c_str()) != 0) {
      std::perror("tarvik fuzz: cannot enter the run directory");
      __builtin_trap();
    }
  }
  void Leave() {
    if (fchdir(previous_) != 0) {
      std::perror("tarvik fuzz: cannot return from the run directory");
      __builtin_trap();
    }
    close(previous_);
  }

 private:
  std::string path_;
  int previous_ = -1;
};

void WriteFile(const std::string& name, std::string_view content) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) {
    std::fprintf(stderr, "tarvik fuzz: cannot write %s\n", name.c_str());
    __builtin_trap();
  }
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether the text holds the word (any case) with no letter or digit on
// either side.
bool HoldsWord(std::string_view text, std::string_view word) {
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(text[at + k])) == word[k];
    if (!same) continue;
    const bool before = at > 0 && IsWordCharacter(text[at - 1]);
    const bool after = at + word.size() < text.size() && IsWordCharacter(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// Whether the text holds the word as a part of anything (any case).
bool HoldsPart(std::string_view text, std::string_view word) {
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    bool same = true;
    for (std::size_t k = 0; k < word.size() && same; ++k)
      same = std::tolower(static_cast<unsigned char>(text[at + k])) == word[k];
    if (same) return true;
  }
  return false;
}

[[noreturn]] void Broken(const std::string& promise, const std::string& console) {
  std::fprintf(stderr, "tarvik fuzz: %s\n--- console (last 2000 characters)\n%s\n", promise.c_str(),
               console.substr(console.size() > 2000 ? console.size() - 2000 : 0).c_str());
  __builtin_trap();
}

// What a run left: its status, the numeric fields it filled with asterisks,
// the console and every output file.
struct RunResult {
  int32_t status = 0;
  uint64_t overflowedFields = 0;
  std::string console;
  std::string files[std::size(kOutputExtensions)];
};

// One run on the input, in the run directory (the working directory while
// the run goes on).
RunResult RunOn(std::string_view input) {
  EmptyRunDirectory();
  std::string names = "7.0\nfuzz\n\n'TARVIK'\n\nfuzz\nin.dat\nin.dat\n";
  for (const char* extension : kOutputExtensions) names += std::string("in") + extension + "\n";
  WriteFile("names.dat", names);
  WriteFile("in.dat", input);
  std::ostringstream out;
  std::istringstream noAnswers;
  tarvik::SetConsoleStreams(&out, &noAnswers);
  RunResult result;
  const uint64_t overflowedBefore = tarvik::OverflowedFieldCount();
  result.status = _ITARVIK();
  result.overflowedFields = tarvik::OverflowedFieldCount() - overflowedBefore;
  tarvik::SetConsoleStreams(nullptr, nullptr);
  result.console = out.str();
  for (std::size_t k = 0; k < std::size(kOutputExtensions); ++k)
    result.files[k] = ReadFile(std::string("in") + kOutputExtensions[k]);
  return result;
}

// The lines of a text that hold two asterisks or more once the literal texts
// of asterisks a run may print are taken out (the warning and error banners,
// the estimate mark, the note of a load never reached): the lines of
// overflowed fields, shown with the finding.
std::vector<std::string> AsteriskLines(std::string_view text) {
  static const char* const kLiterals[] = {"*********************WARNING**********************",
                                          "*****************WARNING*********************",
                                          "*********************ERROR**********************",
                                          "*********** NEED ANOTHER SOIL LAYER ************",
                                          "**** WARNING ****",
                                          "(*)"};
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(begin, end - begin));
    std::string rest = line;
    for (const char* literal : kLiterals)
      for (std::size_t at = rest.find(literal); at != std::string::npos; at = rest.find(literal))
        rest.erase(at, std::string_view(literal).size());
    if (rest.find("**") != std::string::npos) lines.push_back(line);
    begin = end + 1;
  }
  return lines;
}

// Whether a run of this status went through: it wrote its results (a status
// 2, 4 or 5 ends a load-transfer pass, 7 a load never reached, after their
// tables), unlike a refused input or a failure.
bool WentThrough(int32_t status) {
  return status == tarvik::StatusOk || status == tarvik::StatusBeyondStrengthCurve1 ||
         status == tarvik::StatusBeyondStrengthCurve || status == tarvik::StatusBeyondMaxLoadTransfer ||
         status == tarvik::StatusNeedAnotherLayer;
}

// A run that went through fills no field with asterisks (when the campaign
// asks).
void CheckNoOverflowedField(const RunResult& run) {
  static const bool kChecked = std::getenv("TARVIK_FUZZ_OVERFLOWED_FIELDS") != nullptr;
  if (!kChecked || !WentThrough(run.status) || run.overflowedFields == 0) return;
  std::vector<std::string> found = AsteriskLines(run.console);
  for (const std::string& file : run.files) {
    const std::vector<std::string> lines = AsteriskLines(file);
    found.insert(found.end(), lines.begin(), lines.end());
  }
  std::string shown;
  for (const std::string& line : found)
    if (shown.size() < 2000) shown += line + "\n";
  Broken("a run of status " + std::to_string(run.status) + " fills " + std::to_string(run.overflowedFields) +
             " numeric field(s) with asterisks:\n" + shown,
         run.console);
}

// Checks the promises of the run that just ended.
void CheckRun(std::string_view input, const RunResult& run) {
  const int32_t status = run.status;
  const std::string& console = run.console;
  switch (status) {
    case tarvik::StatusOk:
    case 2:
    case 4:
    case 5:
    case 7:
    case tarvik::StatusFileError:
    case tarvik::StatusInputRefused:
      break;
    default:
      Broken("run status " + std::to_string(status) + " is none of 0, 2, 4, 5, 7, -1, -2", console);
  }

  CheckNoOverflowedField(run);

  for (const char* word : {"nan", "inf"}) {
    if (HoldsPart(input, word)) continue;
    if (HoldsWord(console, word)) Broken(std::string("the console holds \"") + word + "\"", console);
    for (std::size_t k = 0; k < std::size(kOutputExtensions); ++k) {
      if (HoldsWord(run.files[k], word))
        Broken(std::string("in") + kOutputExtensions[k] + " holds \"" + word + "\" (status " + std::to_string(status) +
                   ")",
               console);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static RunDirectory directory;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  directory.Enter();
  const RunResult run = RunOn(input);
  directory.Leave();
  CheckRun(input, run);
  return 0;
}

// tarvik: the host program of the analysis engine.
//
//   tarvik INPUT   writes "names.dat" beside INPUT, naming the run's output
//                  files after INPUT's stem, runs the engine in INPUT's
//                  directory and reports the run status.
//   tarvik         runs the engine with the "names.dat" already in the
//                  current directory.
//
// The engine is loaded from the shared library TARVIK2026_DLL and called
// through its one entry point _ITARVIK.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Extensions of the files a run writes, by "names.dat" line 9 to 20.
struct OutputFile {
  int line;
  const char* extension;
  const char* content;
};
const OutputFile kOutputs[] = {
    {9, ".out", "report"},
    {10, ".plt", "plot output"},
    {11, ".run", "runtime file (warnings)"},
    {12, ".tz", "load-transfer report"},
    {13, ".tzs", "load-transfer scratch (appended to the load-transfer report)"},
    {14, ".tzp", "t-z plot data (appended to the plot output)"},
    {15, ".qwp", "tip-curve plot data (appended to the plot output)"},
    {16, ".lsp", "load-settlement plot data (appended to the plot output)"},
    {17, ".slv", "solver echo"},
    {18, ".cas", "per-case scratch file"},
    {19, ".ldt", "detailed load-transfer tables"},
    {20, ".dia", "diameter listing (appended to the plot output)"},
};

std::string StatusInWords(int32_t status) {
  switch (status) {
    case 0: return "the run went through";
    case 2: return "a t-z curve depth lies below the deepest point of the layer profile";
    case 4: return "the tip depth lies below the deepest point of the layer profile";
    case 5: return "the tip depth lies beyond the maximum-load-transfer curve";
    case 7: return "the given load is never reached within the soil profile: need another soil layer";
    case -1: return "fatal file error (see the message above)";
    case -2: return "the input was refused (see the message above and in the report)";
    case -3: return "another run is in progress in this process";
    case -4: return "internal error of the engine (see the message above)";
    default: return "unknown status";
  }
}

// Exit code for a run status: 0 for a complete run, the status itself for the
// analysis' positive codes, 100 + |status| for the engine's negative endings.
int ExitCodeFor(int32_t status) {
  if (status == 0) return 0;
  if (status > 0 && status < 100) return status;
  if (status < 0 && status > -100) return 100 - status;
  return 125;
}

fs::path LibraryPath() {
  if (const char* fromEnvironment = std::getenv("TARVIK_LIBRARY")) return fromEnvironment;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate : {self.parent_path() / TARVIK_DEFAULT_LIBRARY,
                                      self.parent_path().parent_path() / "engine" / TARVIK_DEFAULT_LIBRARY,
                                      self.parent_path().parent_path() / "lib" / TARVIK_DEFAULT_LIBRARY}) {
      if (fs::exists(candidate)) return candidate;
    }
  }
  return TARVIK_DEFAULT_LIBRARY;
}

bool WriteNamesFile(const fs::path& directory, const std::string& inputName, const std::string& stem) {
  std::ofstream names(directory / "names.dat", std::ios::trunc);
  if (!names) return false;
  const char* user = std::getenv("USER");
  names << "7.0\n";                                   // 1 version
  names << "tarvik host\n";                           // 2 reserved
  names << "\n";                                      // 3 reserved
  names << "'TARVIK'\n";                              // 4 reserved, read free-form
  names << "\n";                                      // 5 reserved
  names << (user && *user ? user : "tarvik") << "\n"; // 6 prepared by
  names << inputName << "\n";                         // 7 (replaced by line 8)
  names << inputName << "\n";                         // 8 input data file
  for (const OutputFile& output : kOutputs) names << stem << output.extension << "\n";
  return static_cast<bool>(names);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::cerr << "usage: tarvik [INPUT]\n"
                 "  INPUT  input data file; names.dat and the output files are written beside it\n"
                 "  with no INPUT, the names.dat of the current directory is used\n";
    return argc > 2 ? 64 : 0;
  }

  fs::path runDirectory = fs::current_path();
  std::string stem;
  if (argc == 2) {
    fs::path input = fs::absolute(argv[1]);
    if (!fs::is_regular_file(input)) {
      std::cerr << "tarvik: input file not found: " << argv[1] << "\n";
      return 66;
    }
    runDirectory = input.parent_path();
    stem = input.stem().string();
    if (!WriteNamesFile(runDirectory, input.filename().string(), stem)) {
      std::cerr << "tarvik: cannot write names.dat in " << runDirectory << "\n";
      return 73;
    }
  }

  const fs::path library = LibraryPath();
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "tarvik: cannot load the engine library " << library << ": " << dlerror() << "\n";
    return 120;
  }
  using EntryPoint = int32_t (*)();
  auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "_ITARVIK"));
  if (!entry) {
    std::cerr << "tarvik: the engine library has no entry point _ITARVIK\n";
    dlclose(handle);
    return 121;
  }

  std::error_code ec;
  fs::current_path(runDirectory, ec);
  if (ec) {
    std::cerr << "tarvik: cannot enter " << runDirectory << ": " << ec.message() << "\n";
    dlclose(handle);
    return 73;
  }
  const int32_t status = entry();
  dlclose(handle);

  std::cout << "run status " << status << ": " << StatusInWords(status) << "\n";
  if (!stem.empty()) std::cout << "report: " << (runDirectory / (stem + ".out")).string() << "\n";
  return ExitCodeFor(status);
}

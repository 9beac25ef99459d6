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

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
    case 0:
      return "the run went through";
    case 2:
      return "a t-z curve depth lies below the deepest point of the layer profile";
    case 4:
      return "the tip depth lies below the deepest point of the layer profile";
    case 5:
      return "the tip depth lies beyond the maximum-load-transfer curve";
    case 7:
      return "the given load is never reached within the soil profile: need another soil layer";
    case -1:
      return "fatal file error (see the message above)";
    case -2:
      return "the input was refused (see the message above and in the report)";
    case -3:
      return "another run is in progress in this process";
    case -4:
      return "internal error of the engine (see the message above)";
    default:
      return "unknown status";
  }
}

// Exit code for a run status: 0 for a complete run, the status itself for the
// analysis' positive codes, 100 + |status| for the engine's negative endings,
// 125 for a status the engine does not document.
int ExitCodeFor(int32_t status) {
  if (status == 0) return 0;
  if (status == 2 || status == 4 || status == 5 || status == 7) return status;
  if (status <= -1 && status >= -4) return 100 - status;
  return 125;
}

// Exit codes of the host's own endings (the values of BSD's sysexits).
constexpr int kExitUsage = 64;         // wrong arguments
constexpr int kExitNoInput = 66;       // INPUT missing, no regular file, or not reachable
constexpr int kExitSoftware = 70;      // an unforeseen failure of the host itself
constexpr int kExitCannotCreate = 73;  // names.dat cannot be written, the directory not entered
constexpr int kExitNoLibrary = 120;    // the engine library cannot be loaded
constexpr int kExitNoEntry = 121;      // the library has no entry point _ITARVIK

fs::path LibraryPath() {
  if (const char* fromEnvironment = std::getenv("TARVIK_LIBRARY")) return fromEnvironment;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate : {self.parent_path() / TARVIK_DEFAULT_LIBRARY,
                                      self.parent_path().parent_path() / "engine" / TARVIK_DEFAULT_LIBRARY,
                                      self.parent_path().parent_path() / "lib" / TARVIK_DEFAULT_LIBRARY}) {
      if (fs::exists(candidate, ec)) return candidate;
    }
  }
  return TARVIK_DEFAULT_LIBRARY;
}

// The name of the preparer: the login name, or "tarvik" when USER is unset or
// empty (only its first line: names.dat holds one name per line).
std::string PreparerName() {
  const char* user = std::getenv("USER");
  std::string name = user ? user : "";
  name = name.substr(0, name.find_first_of("\r\n"));
  return name.empty() ? "tarvik" : name;
}

// Writes names.dat; returns the reason of a failure, empty on success.
std::string WriteNamesFile(const fs::path& directory, const std::string& inputName, const std::string& stem) {
  std::ofstream names(directory / "names.dat", std::ios::trunc);
  if (!names) return std::strerror(errno);
  names << "7.0\n";                 // 1 version
  names << "tarvik host\n";         // 2 reserved
  names << "\n";                    // 3 reserved
  names << "'TARVIK'\n";            // 4 reserved, read free-form
  names << "\n";                    // 5 reserved
  names << PreparerName() << "\n";  // 6 prepared by
  names << inputName << "\n";       // 7 (replaced by line 8)
  names << inputName << "\n";       // 8 input data file
  for (const OutputFile& output : kOutputs) names << stem << output.extension << "\n";
  names.close();
  if (!names) return std::strerror(errno);
  return std::string();
}

// Checks INPUT and finds the run directory and the stem of the output names;
// returns 0, or the exit code after a message.
int LocateInput(const char* argument, fs::path& runDirectory, std::string& stem, std::string& fileName) {
  std::error_code ec;
  const fs::path input = fs::absolute(argument, ec);
  if (ec) {
    std::cerr << "tarvik: cannot locate the input file " << argument << ": " << ec.message() << "\n";
    return kExitNoInput;
  }
  const fs::file_status status = fs::status(input, ec);
  if (status.type() == fs::file_type::not_found) {
    std::cerr << "tarvik: input file not found: " << argument << "\n";
    return kExitNoInput;
  }
  if (ec) {
    std::cerr << "tarvik: cannot reach the input file " << argument << ": " << ec.message() << "\n";
    return kExitNoInput;
  }
  if (status.type() != fs::file_type::regular) {
    std::cerr << "tarvik: the input is not a regular file: " << argument << "\n";
    return kExitNoInput;
  }
  fileName = input.filename().string();
  if (fileName.find_first_of("\r\n") != std::string::npos) {
    std::cerr << "tarvik: the input file's name holds a line end and cannot be written to names.dat\n";
    return kExitNoInput;
  }
  runDirectory = input.parent_path();
  stem = input.stem().string();
  return 0;
}

int Run(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::cerr << "usage: tarvik [INPUT]\n"
                 "  INPUT  input data file; names.dat and the output files are written beside it\n"
                 "  with no INPUT, the names.dat of the current directory is used\n";
    return argc > 2 ? kExitUsage : 0;
  }

  fs::path runDirectory;
  std::string stem;
  if (argc == 2) {
    std::string fileName;
    if (const int code = LocateInput(argv[1], runDirectory, stem, fileName)) return code;
    const std::string reason = WriteNamesFile(runDirectory, fileName, stem);
    if (!reason.empty()) {
      std::cerr << "tarvik: cannot write names.dat in " << runDirectory << ": " << reason << "\n";
      return kExitCannotCreate;
    }
  }

  const fs::path library = LibraryPath();
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "tarvik: cannot load the engine library " << library << ": " << dlerror() << "\n";
    return kExitNoLibrary;
  }
  using EntryPoint = int32_t (*)();
  auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "_ITARVIK"));
  if (!entry) {
    std::cerr << "tarvik: the engine library has no entry point _ITARVIK\n";
    dlclose(handle);
    return kExitNoEntry;
  }

  if (!runDirectory.empty()) {
    std::error_code ec;
    fs::current_path(runDirectory, ec);
    if (ec) {
      std::cerr << "tarvik: cannot enter " << runDirectory << ": " << ec.message() << "\n";
      dlclose(handle);
      return kExitCannotCreate;
    }
  }
  const int32_t status = entry();
  dlclose(handle);

  std::cout << "run status " << status << ": " << StatusInWords(status) << "\n";
  if (!stem.empty()) std::cout << "report: " << (runDirectory / (stem + ".out")).string() << "\n";
  return ExitCodeFor(status);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "tarvik: " << error.what() << "\n";
    return kExitSoftware;
  }
}

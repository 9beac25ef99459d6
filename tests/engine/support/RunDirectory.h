// A temporary run directory for end-to-end runs: writes "names.dat" and the
// input file, makes the directory current for the run, and reads back the
// files the run wrote.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TextLines.h"

namespace tarvik::testing {

class RunDirectory {
 public:
  RunDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-run-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    path_ = mkdtemp(buffer.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~RunDirectory() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  RunDirectory(const RunDirectory&) = delete;
  RunDirectory& operator=(const RunDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << content;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::vector<std::string> Lines(const std::string& name) const { return test::SplitLines(Read(name)); }

  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  // The standard 20-line "names.dat" naming the files <stem>.<ext>.
  static std::string NamesFor(const std::string& input, const std::string& stem) {
    std::string names = "7.0\nreserved\n\n'TARVIK'\n\nA. Engineer\n" + input + "\n" + input + "\n";
    for (const char* ext :
         {".out", ".plt", ".run", ".tz", ".tzs", ".tzp", ".qwp", ".lsp", ".slv", ".cas", ".ldt", ".dia"})
      names += stem + ext + "\n";
    return names;
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The minimal English input: one 3 ft shaft in one sand layer under 150 tons,
// beta method with beta to be estimated.
inline const char* kSampleSandInput =
    "SAMPLE SHAFT IN SAND\n"
    "1\n"
    "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0\n"
    "3 3 0 0 5 0 3600000\n"
    "1 10 150 2 3\n"
    "1 50\n"
    "0 120 34 0 20 0 0 1 1\n"
    "0 125 36 0 30 0 0 1 1\n"
    "2\n"
    "0 0\n";

}  // namespace tarvik::testing

// The run driver: "names.dat", the run's channels, the report header, the
// file-name and date blocks, the main analysis, the end-of-run copies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvik {

// Local date and time of the "Time and Date of Analysis" block.
struct AnalysisClock {
  int32_t Year, Month, Day, Hour, Minute, Second;
};

// Replaces the clock (tests); nullptr restores the system's local time.
using ClockSource = AnalysisClock (*)();
void SetAnalysisClockSource(ClockSource source);

// One analysis run. The fatal file error leaves it as FatalFileError.
void RunDriver(int32_t& runStatus);

void WriteAnalysisDateTime();

// Pieces of a file name made absolute against the working directory: drive
// (empty on this platform), directory with its closing separator, name, and
// extension with its dot cut to five characters. Empty pieces when the name
// cannot be made absolute.
struct SplitPath {
  std::string Drive, Directory, Name, Extension;
};
SplitPath SplitFileName(std::string_view fileName);

}  // namespace tarvik

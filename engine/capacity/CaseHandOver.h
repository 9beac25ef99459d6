// End of a case: the load-transfer analysis of the found length (t-z passes
// for a tip in soil, the load-settlement routine of the tip layer's rock type
// for a tip in rock), the most efficient shaft of the run, and the case's
// records in the plot output file.
#pragma once

#include <cstdint>
#include <string>

namespace tarvik {

// The case of the run with the greatest ratio of column 8 of the capacity
// table (QU/VOLUME, or LRFD QU in LRFD runs), in internal units: ft, cu yd,
// tons. Zero when the case loop starts.
struct BestCase {
  float ratio;
  float shaftDiameter;
  float baseDiameter;
  float length;
  float volume;
  float ultimateLoad;
};

// The volume of concrete and QU/VOLUME as the most efficient shaft prints
// them: to two decimals, right-justified in the 7 columns of an F7.2 field
// for a value that fits them (the same characters as F7.2), in as many more
// as a larger value takes. value is in the printed unit (cu yd, tons/cu yd,
// or cu m, kN/cu m in SI runs).
std::string MostEfficientShaftWideText(float value);

// Runs after the length table of the case; a positive run status from a t-z
// pass returns at once with nothing more of the case written.
void HandOverCase(int32_t& runStatus, BestCase& best);

// The design-chart curves after the last case of a design-chart run: the
// chart block of the plot output file and the report's tables.
void WriteDesignChartCurves();

}  // namespace tarvik

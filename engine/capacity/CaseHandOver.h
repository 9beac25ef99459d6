// End of a case: the load-transfer analysis of the found length (t-z passes
// for a tip in soil, the load-settlement routine of the tip layer's rock type
// for a tip in rock), the most efficient shaft of the run, and the case's
// records in the plot output file.
#pragma once

#include <cstdint>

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

// Runs after the length table of the case; a positive run status from a t-z
// pass returns at once with nothing more of the case written.
void HandOverCase(int32_t& runStatus, BestCase& best);

// The design-chart curves after the last case of a design-chart run: the
// chart block of the plot output file and the report's tables.
void WriteDesignChartCurves();

}  // namespace tarvik

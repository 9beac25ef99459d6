// The exported entry point and the run it starts.
#pragma once

#include <cstdint>

#define TARVIK_EXPORT __attribute__((visibility("default")))

namespace tarvik {

// Runs one analysis and returns its run status: 0, a positive code of the
// analysis (2, 4, 5, 7), or a negative ending of our own (StatusFileError,
// StatusInputRefused, StatusBusy, StatusInternalError).
int32_t RunOneAnalysis();

}  // namespace tarvik

extern "C" TARVIK_EXPORT int32_t _ITARVIK();

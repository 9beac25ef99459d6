// The largest values that the report's fixed fields print, for the limits of
// the input values those fields show or drive: a value beyond its field would
// print as asterisks in a run that goes through. Each limit is written with
// six significant digits at most, so that a refusal message shows it as the
// value is compared with it, and each lies within its field as a float.
#pragma once

#include <cstdint>

namespace tarvik {

// F5.2 prints up to 99.99: the factors of safety, and in English runs the stem
// and base diameters of the most efficient shaft (ft).
constexpr float kLargestInF5Point2 = 99.99f;
// A computed value up to half a unit of the last place beyond it still prints
// as 99.99.
constexpr float kHalfLastPlaceOfF5Point2 = 0.005f;

// F8.2 prints up to 99999.99: the blow counts of a gravel's warnings.
constexpr float kLargestInF8Point2 = 99999.9f;

// F9.3 prints up to 99999.999: the lengths, spacings, ratios and areas of the
// shaft, option and pile-group echo.
constexpr float kLargestInF9Point3 = 99999.9f;

// F9.2 prints up to 999999.99: the stiffness ratio in a weak-rock socket's
// warning, the forces of the English length table (tons), and the last
// column of any length table (QU/VOLUME, or LRFD QU).
constexpr float kLargestInF9Point2 = 999999.0f;

// F9.1 prints up to 9999999.9: the other forces of the SI length table (kN).
constexpr float kLargestInF9Point1 = 9.99999e6f;

// F10.1 prints up to 99999999.9: the total load and the water table depth.
constexpr float kLargestInF10Point1 = 9.99999e7f;

// I9 prints up to 999999999: the numbers of piles of a rectangular group.
constexpr int64_t kLargestInI9 = 999999999;

}  // namespace tarvik

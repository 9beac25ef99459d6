// The largest values that the report's fixed fields print, for the limits of
// the input values those fields show or drive: a value beyond its field would
// print as asterisks in a run that goes through.
//
// Each limit is read from the formats of the lines it guards (kept in
// LimitedLineFormats.h, where their writers take them too), so that a
// field's width is written once. A limit is written with six significant
// digits at most, so that a refusal message shows it as the value is
// compared with it, and it lies within its field as a float.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "capacity/input/LimitedLineFormats.h"
#include "rock/WeakRockWarnings.h"

namespace tarvik {

namespace printedfield {

// One data field of a format: its letter (I, F, E or A), its width w, its
// decimals d (F and E; -1 for I and A), and whether it widens to hold its
// value (Fw.d+), so that it bounds nothing.
struct Field {
  char kind = 0;
  int width = 0;
  int decimals = -1;
  bool widens = false;
};

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The whole number written at `at`, moving `at` past its digits; 0 when none.
constexpr int NumberAt(std::string_view format, std::size_t& at) {
  int value = 0;
  while (at < format.size() && IsDigit(format[at])) value = value * 10 + (format[at++] - '0');
  return value;
}

// Calls visit(field) for each data field of a format, in the order the values
// of a statement fill them (a field with a repeat count, 2F9.2, once per
// value), until visit returns true. Literals, position items and record ends
// are passed over. Only fields that print their value as it is are read: a
// fixed-point field under a scale factor other than 0, or a field in a
// repeated group, throws std::invalid_argument (a compile error where the
// limit is a constant), and so does an item no format holds.
template <typename Visit>
constexpr void ForEachField(std::string_view format, Visit visit) {
  constexpr int kDeepestGroup = 16;
  bool repeated[kDeepestGroup] = {};
  int open = 0;
  int openRepeated = 0;
  int scale = 0;
  std::size_t at = 0;
  auto openGroup = [&](bool isRepeated) {
    if (open >= kDeepestGroup) throw std::invalid_argument("groups nested too deep");
    repeated[open++] = isRepeated;
    if (isRepeated) ++openRepeated;
  };
  while (at < format.size()) {
    const char c = format[at];
    if (c == '\'' || c == '"') {  // a literal, in which a doubled quote stands for one
      ++at;
      while (at < format.size() && !(format[at] == c && !(at + 1 < format.size() && format[at + 1] == c)))
        at += format[at] == c ? 2 : 1;
      ++at;
      continue;
    }
    if (c == ',' || c == '/' || c == ' ') {
      ++at;
      continue;
    }
    if (c == '(') {
      openGroup(false);
      ++at;
      continue;
    }
    if (c == ')') {
      if (open > 0 && repeated[--open]) --openRepeated;
      ++at;
      continue;
    }
    // An item, after its count or scale factor when it has one.
    int count = 1;
    if (c == '-' || c == '+' || IsDigit(c)) {
      const bool negative = c == '-';
      if (!IsDigit(c)) ++at;
      count = negative ? -NumberAt(format, at) : NumberAt(format, at);
    }
    const char item = at < format.size() ? Upper(format[at]) : '\0';
    ++at;
    if (item == 'P') {
      scale = count;
    } else if (item == '(') {
      openGroup(count > 1);
    } else if (item == 'T') {  // Tn, TRn, TLn
      if (at < format.size() && (Upper(format[at]) == 'R' || Upper(format[at]) == 'L')) ++at;
      NumberAt(format, at);
    } else if (item == 'I' || item == 'F' || item == 'E' || item == 'A') {
      Field field{item, NumberAt(format, at), -1};
      if (at < format.size() && format[at] == '.') {
        ++at;
        const int digits = NumberAt(format, at);
        if (item == 'F' || item == 'E') field.decimals = digits;
      }
      if (item == 'F' && at < format.size() && format[at] == '+') {
        ++at;
        field.widens = true;
      }
      if (openRepeated > 0) throw std::invalid_argument("a field in a repeated group");
      if (item == 'F' && scale != 0) throw std::invalid_argument("a scaled fixed-point field");
      for (int k = 0; k < count; ++k)
        if (visit(field)) return;
    } else if (item != 'X' && item != '/') {
      throw std::invalid_argument("an item no format holds");
    }
  }
}

// The n-th data field of a format, counted from 1.
constexpr Field NthField(std::string_view format, int n) {
  Field found;
  int seen = 0;
  ForEachField(format, [&](const Field& f) {
    if (++seen < n) return false;
    found = f;
    return true;
  });
  if (found.kind == 0) throw std::out_of_range("the format has no such field");
  return found;
}

constexpr int64_t PowerOfTen(int exponent) {
  int64_t p = 1;
  for (int k = 0; k < exponent; ++k) p *= 10;
  return p;
}

// The largest value a fixed-point field Fw.d prints, kept to six significant
// digits: w - d - 1 digits before the point (one column holds the point), d
// after it. F9.2 gives 999999, F9.3 99999.9, F5.2 99.99. A field that widens
// to hold its value has no largest value: asking for one throws.
constexpr float LargestFixed(const Field& f) {
  if (f.kind != 'F') throw std::invalid_argument("not a fixed-point field");
  if (f.widens) throw std::invalid_argument("a field that widens to hold its value");
  const int whole = f.width - f.decimals - 1;
  if (whole < 1) throw std::invalid_argument("a field without whole digits");
  const int digits = std::min(whole + f.decimals, 6);
  const float kept = static_cast<float>(PowerOfTen(digits) - 1);
  const int shift = whole - digits;  // the power of ten of the last digit kept
  if (shift >= 0) return kept * static_cast<float>(PowerOfTen(shift));
  return kept / static_cast<float>(PowerOfTen(-shift));
}

// The largest whole number an integer field Iw prints.
constexpr int64_t LargestInteger(const Field& f) {
  if (f.kind != 'I') throw std::invalid_argument("not an integer field");
  return PowerOfTen(f.width) - 1;
}

// Half a unit of the last place of a fixed-point field: a value that much
// beyond the field's largest still prints as it.
constexpr float HalfLastPlace(const Field& f) {
  if (f.kind != 'F') throw std::invalid_argument("not a fixed-point field");
  return 0.5f / static_cast<float>(PowerOfTen(f.decimals));
}

// The largest value every fixed-point field of the formats prints (a field
// that widens prints any).
constexpr float LargestInEveryFixedField(std::initializer_list<std::string_view> formats) {
  float largest = 3.0e38f;
  for (std::string_view format : formats)
    ForEachField(format, [&](const Field& f) {
      if (f.kind == 'F' && !f.widens) largest = std::min(largest, LargestFixed(f));
      return false;
    });
  return largest;
}

// The largest whole number every integer field of the formats prints.
constexpr int64_t LargestInEveryIntegerField(std::initializer_list<std::string_view> formats) {
  int64_t largest = INT64_MAX;
  for (std::string_view format : formats)
    ForEachField(format, [&](const Field& f) {
      if (f.kind == 'I') largest = std::min(largest, LargestInteger(f));
      return false;
    });
  return largest;
}

// The largest value the n-th field of a format prints (a fixed-point field).
constexpr float LargestInField(std::string_view format, int n) { return LargestFixed(NthField(format, n)); }

}  // namespace printedfield

// The factors of safety, as their echo prints them.
constexpr float kLargestSafetyFactor = printedfield::LargestInEveryFixedField({lineformat::kSafetyFactorsEcho});

// The stem and base diameters of the most efficient shaft in English runs,
// ft (its SI fields hold more than the deepest profile), and half a unit of
// their last place: a computed diameter that much beyond still prints.
constexpr float kWidestPrintedDiameterFeet =
    std::min(printedfield::LargestInField(lineformat::kMostEfficientShaftEnglish, 1),
             printedfield::LargestInField(lineformat::kMostEfficientShaftEnglish, 2));
constexpr float kHalfLastPlaceOfPrintedDiameter =
    printedfield::HalfLastPlace(printedfield::NthField(lineformat::kMostEfficientShaftEnglish, 1));

// The blow counts of a gravel, as its warnings print them.
constexpr float kLargestPrintedGravelBlowCount = printedfield::LargestInEveryFixedField(
    {lineformat::kGravelHighBlowCountWarning, lineformat::kGravelLowBlowCountWarning});

// The lengths, spacings, ratios and areas of the shaft, option and pile-group
// echo, and the block area of the group pass's shaft block.
constexpr float kLargestEchoedValue = printedfield::LargestInEveryFixedField({
    lineformat::kShaftGeometryEnglish,  lineformat::kShaftGeometrySi,        lineformat::kPileGeometryEnglish,
    lineformat::kPileGeometrySi,        lineformat::kVaryShaftLengthEnglish, lineformat::kVaryShaftLengthSi,
    lineformat::kVaryPileLengthEnglish, lineformat::kVaryPileLengthSi,       lineformat::kShaftChartRangeEnglish,
    lineformat::kShaftChartRangeSi,     lineformat::kPileChartRangeEnglish,  lineformat::kPileChartRangeSi,
    lineformat::kDowndragRangeEnglish,  lineformat::kDowndragRangeSi,        lineformat::kRectangularGroupEnglish,
    lineformat::kRectangularGroupSi,    lineformat::kCircularGroupEnglish,   lineformat::kCircularGroupSi,
    lineformat::kGeneralGroupEnglish,   lineformat::kGeneralGroupSi,         lineformat::kGroupShaftBlockEnglish,
    lineformat::kGroupShaftBlockSi,     lineformat::kGroupBaseAreaEnglish,   lineformat::kGroupBaseAreaSi,
});

// The numbers of piles of a rectangular group, and their product.
constexpr int64_t kLargestPrintedPileCount = printedfield::LargestInEveryIntegerField({
    lineformat::kRectangularGroupEnglish,
    lineformat::kRectangularGroupSi,
    lineformat::kGroupShaftBlockEnglish,
    lineformat::kGroupShaftBlockSi,
});

// The total load and the water table depth, as the profile echo prints them.
constexpr float kLargestEchoedLoadOrDepth = printedfield::LargestInEveryFixedField({
    lineformat::kTotalLoadEchoEnglish,
    lineformat::kTotalLoadEchoSi,
    lineformat::kWaterTableEchoEnglish,
    lineformat::kWaterTableEchoSi,
});

// The stiffness ratio Ec/Em, as a weak-rock socket's warning prints it.
constexpr float kLargestPrintedStiffnessRatio = printedfield::LargestInEveryFixedField({kStiffnessRatioWarningFormat});

}  // namespace tarvik

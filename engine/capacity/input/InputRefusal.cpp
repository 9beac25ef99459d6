// The refusal of an input value: the message on the console and in the
// report, the refused status, and the words of the refusal messages.
#include "capacity/input/InputRefusal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "run/ChannelTable.h"
#include "storage/EngineCommon.h"
#include "storage/UnitFactors.h"

namespace tarvik::inputrefusal {

// Every refusal message shows its value and bound through this text. For 36.0000381, six digits
// give "36", which reads back as 36 and not the value, so the loop goes on and seven digits give
// "36.00004".
std::string NumberText(float value) {
  char text[32];
  // The fewest significant digits from six on that read back as the same
  // float; nine always do (a NaN, which never compares equal, keeps them).
  // Fewer digits would give the same text as six, or an exponent ("5e+02").
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
}

// The two numbers are compared as their printed text, so 500 and 500.0004 both print "500" and
// agree.
bool EqualToSixDigits(float a, float b) {
  char first[32];
  char second[32];
  std::snprintf(first, sizeof first, "%.6g", static_cast<double>(a));
  std::snprintf(second, sizeof second, "%.6g", static_cast<double>(b));
  return std::strcmp(first, second) == 0;
}

// "%.5e" rounds to the nearest six significant digits. The result is kept only when that rounding
// did not go above the limit.
float LimitOfSixDigits(float limit) {
  // NaN fails "limit > 0", and so do 0, negatives and infinities; all of these come back
  // unchanged.
  if (!(limit > 0.0f) || !std::isfinite(limit)) return limit;
  char text[48];
  std::snprintf(text, sizeof text, "%.5e", static_cast<double>(limit));
  float shown = std::strtof(text, nullptr);
  if (!(shown > limit)) return shown;
  // Rounded up: one unit less in the sixth digit. The mantissa's digits
  // without the point, and the exponent after the "e".
  const std::string written = text;
  const std::size_t e = written.find('e');
  std::string digits = written.substr(0, e);
  digits.erase(digits.find('.'), 1);
  // For 74074074, the text "7.40741e+07" reads 74074100, above the limit. The digits 740741 less 1
  // give 740740 and the exponent 7 - 5 gives 2, so "740740e2" is 74074000. Near a power of ten,
  // 99999.97 prints "1.00000e+05" and becomes "99999e0".
  const long sixDigits = std::strtol(digits.c_str(), nullptr, 10) - 1;
  const int exponent = static_cast<int>(std::strtol(written.c_str() + e + 1, nullptr, 10)) - 5;
  std::snprintf(text, sizeof text, "%lde%d", sixDigits, exponent);
  return std::strtof(text, nullptr);
}

// The format is built once and shared by every refusal. Console and report get the same text
// before the status is set.
void Refuse(int32_t& runStatus, const std::string& message) {
  static const RecordFormat kRefusal("(/,TR5,'INPUT REFUSED: ',A,/)");
  WriteRecord(Console, kRefusal, message);
  WriteRecord(OutputReport, kRefusal, message);
  runStatus = StatusInputRefused;
}

// Each set of words starts with a blank, so it follows the value or its unit word directly.
std::string BoundBroken(Bound kind, std::string_view bound) {
  const char* words = "";
  switch (kind) {
    case Bound::Limit:
      words = " IS BEYOND THE LIMIT OF ";
      break;
    case Bound::NotGreaterThan:
      words = " MUST NOT BE GREATER THAN ";
      break;
    case Bound::NotLessThan:
      words = " MUST NOT BE LESS THAN ";
      break;
    case Bound::AtLeast:
      words = " MUST BE AT LEAST ";
      break;
    case Bound::GreaterThan:
      words = " MUST BE GREATER THAN ";
      break;
  }
  return words + std::string(bound);
}

// A bound of 0 drops its unit, giving "MUST NOT BE LESS THAN 0" rather than "0 FT".
std::string BoundText(float bound, std::string_view unit) {
  return bound == 0.0f ? std::string("0") : NumberText(bound) + std::string(unit);
}

std::string BoundWords(float value, Bound kind, float bound, std::string_view unit) {
  return KeepsBound(value, kind, bound) ? std::string() : BoundBroken(kind, BoundText(bound, unit));
}

// Value gives " IS BEYOND THE LIMIT OF x". DerivedValue gives the comma form, which follows a
// computed quantity the message already names.
std::string BeyondTheLimit(std::string_view limit, LimitFollows follows) {
  if (follows == LimitFollows::Value) return BoundBroken(Bound::Limit, limit);
  return ", BEYOND THE LIMIT OF " + std::string(limit);
}

void RefuseBound(int32_t& runStatus, std::string_view subject, Bound kind, std::string_view bound) {
  Refuse(runStatus, std::string(subject) + BoundBroken(kind, bound));
}

void RefuseBeyondLimit(int32_t& runStatus, std::string_view subject, std::string_view limit, LimitFollows follows) {
  Refuse(runStatus, std::string(subject) + BeyondTheLimit(limit, follows));
}

// For a value of -1 ft against NotLessThan 0, the message reads "<named> = -1 FT MUST NOT BE LESS
// THAN 0", since the bound 0 carries no unit.
bool WithinBound(std::string_view named, float value, Bound kind, float bound, std::string_view unit,
                 int32_t& runStatus) {
  const std::string words = BoundWords(value, kind, bound, unit);
  if (words.empty()) return true;
  Refuse(runStatus, std::string(named) + " = " + NumberText(value) + std::string(unit) + words);
  return false;
}

// The count and its bound are shown as whole numbers with no unit word, and are compared without
// rounding through a float.
bool WithinBound(std::string_view named, int64_t value, Bound kind, int64_t bound, int32_t& runStatus) {
  if (KeepsBound(value, kind, bound)) return true;
  RefuseBound(runStatus, std::string(named) + " = " + std::to_string(value), kind, std::to_string(bound));
  return false;
}

bool WithinLimit(std::string_view named, float value, float limit, std::string_view unit, int32_t& runStatus) {
  return WithinBound(named, value, Bound::Limit, limit, unit, runStatus);
}

// The floor is tested first, and && stops at the first refusal. A negative value therefore gets
// one message, the "less than 0" one, and is never compared with the limit.
bool WithinZeroAndLimit(std::string_view named, float value, float limit, std::string_view unit, int32_t& runStatus) {
  return WithinBound(named, value, Bound::NotLessThan, 0.0f, unit, runStatus) &&
         WithinLimit(named, value, limit, unit, runStatus);
}

bool WithinZeroAndLimit(std::string_view named, int64_t value, int64_t limit, int32_t& runStatus) {
  return WithinBound(named, value, Bound::NotLessThan, 0, runStatus) &&
         WithinBound(named, value, Bound::Limit, limit, runStatus);
}

// The unit is moved into the closure, so the rule owns its word. The kind and the bound are
// copied.
LimitRule BoundRule(Bound kind, float bound, std::string unit) {
  return [kind, bound, unit = std::move(unit)](float value) { return BoundWords(value, kind, bound, unit); };
}

// The whole code is converted to float and compared exactly. A NaN or a fraction matches no entry,
// and an empty set matches nothing.
bool IsOneOf(float code, std::span<const CodeMeaning> codes) {
  for (const CodeMeaning& c : codes)
    if (code == static_cast<float>(c.code)) return true;
  return false;
}

// The first entry follows a blank and the rest follow commas: " IS NOT ONE OF THE TYPES 1 (SAND),
// 2 (CLAY)".
std::string NotOneOf(std::string_view kind, std::span<const CodeMeaning> codes) {
  std::string words = " IS NOT ONE OF THE " + std::string(kind);
  const char* separator = " ";
  for (const CodeMeaning& c : codes) {
    words += separator + std::to_string(c.code) + " (" + std::string(c.meaning) + ")";
    separator = ", ";
  }
  return words;
}

LimitRule CodeSetRule(std::string_view kind, std::span<const CodeMeaning> codes) {
  return [kind, codes](float code) { return IsOneOf(code, codes) ? std::string() : NotOneOf(kind, codes); };
}

// An integer code is compared directly and shown by to_string, with no float conversion.
bool CodeInSet(std::string_view named, int32_t code, std::string_view kind, std::span<const CodeMeaning> codes,
               int32_t& runStatus) {
  for (const CodeMeaning& c : codes)
    if (code == c.code) return true;
  Refuse(runStatus, std::string(named) + " = " + std::to_string(code) + NotOneOf(kind, codes));
  return false;
}

// A code held in a real is shown with NumberText, so 2.5 appears as "2.5" in the refusal.
bool CodeInSet(std::string_view named, float code, std::string_view kind, std::span<const CodeMeaning> codes,
               int32_t& runStatus) {
  if (IsOneOf(code, codes)) return true;
  Refuse(runStatus, std::string(named) + " = " + NumberText(code) + NotOneOf(kind, codes));
  return false;
}

namespace {

// The entries run from code 1 to 12 in order. TypeName and SoilTypes both read this one table.
constexpr CodeMeaning kSoilTypes[] = {
    {1, "SAND"},      {2, "CLAY"},          {3, "CLAY SHALE"},    {4, "STRONG ROCK"}, {5, "DECOMPOSED ROCK"},
    {6, "WEAK ROCK"}, {7, "STRONG ROCK"},   {8, "GRAVELLY SAND"}, {9, "GRAVEL"},      {10, "CFA SAND"},
    {11, "CFA CLAY"}, {12, "USER-DEFINED"},
};

}  // namespace

std::span<const CodeMeaning> SoilTypes() { return kSoilTypes; }

bool SiRunChosen() { return E.Transfer.UnitSystem == SI; }

// The factor multiplies a length of the file into feet; lengths in English runs are already feet.
float InputToFeet() { return SiRunChosen() ? kFeetPerMetre : 1.0f; }

std::string LengthUnit() { return SiRunChosen() ? " M" : " FT"; }

// The engine's depth limit in feet is divided by the factor, so an English run compares with the
// feet value itself.
float DeepestProfileInInput() { return kDeepestProfileFeet / InputToFeet(); }

// The largest float divided by the feet factor keeps length times factor finite. Rounding down to
// six digits lets the message show a limit that is itself accepted.
float LargestConvertibleLength() {
  const float largest = std::numeric_limits<float>::max();
  return SiRunChosen() ? LimitOfSixDigits(largest / kFeetPerMetre) : largest;
}

std::string ModulusUnit() { return SiRunChosen() ? " KN/SQ M" : " LB/SQ IN"; }

namespace {

// The layer type as the messages name it. Record L1 refuses a code of no
// type before any message names the layer, so only the codes 1 to 12 come
// here.
std::string TypeName(float type) {
  // Only codes of kSoilTypes are named. Any other code throws rather than naming a type.
  for (const CodeMeaning& c : kSoilTypes)
    if (type == static_cast<float>(c.code)) return std::string(c.meaning);
  throw std::logic_error("a layer message names a soil type code of no type");
}

// Refuses the value when it breaks the rule; end is empty, " AT THE TOP" or
// " AT THE BOTTOM".
bool ValueWithinLimit(int layer, std::string_view quantity, std::string_view end, float value, std::string_view unit,
                      const LimitRule& rule, int32_t& runStatus) {
  // The rule returns its closing words, and an empty string means the value passes.
  const std::string limit = rule(value);
  if (limit.empty()) return true;
  Refuse(runStatus, LayerName(layer) + ": " + std::string(quantity) + std::string(end) + " = " + NumberText(value) +
                        std::string(unit) + limit);
  return false;
}

}  // namespace

// The boundary index is one above the layer's number in the file: boundary 2 of type 2 is "LAYER 1
// (CLAY)".
std::string LayerName(int layer) {
  return "LAYER " + std::to_string(layer - 1) + " (" + TypeName(E.Layer.KSOIL(layer)) + ")";
}

// The top is checked first. When it is refused, && skips the bottom, so one message at most is
// written.
bool LayerEndsWithinLimit(int layer, std::string_view quantity, float top, float bottom, std::string_view unit,
                          const LimitRule& rule, int32_t& runStatus) {
  return ValueWithinLimit(layer, quantity, " AT THE TOP", top, unit, rule, runStatus) &&
         ValueWithinLimit(layer, quantity, " AT THE BOTTOM", bottom, unit, rule, runStatus);
}

// With an empty end, the message reads "LAYER n (TYPE): <quantity> = <value>...".
bool LayerValueWithinLimit(int layer, std::string_view quantity, float value, std::string_view unit,
                           const LimitRule& rule, int32_t& runStatus) {
  return ValueWithinLimit(layer, quantity, "", value, unit, rule, runStatus);
}

}  // namespace tarvik::inputrefusal

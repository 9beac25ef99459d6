/*
 * Answers the header's text checks by trying the NumText conversion and throwing away the
 * converted value. It splits a dotted text by cutting off the part up to each of the next three
 * dots in turn.
 */
#include "TypeCheck.h"

#include <cstdint>

#include "NumText.h"

namespace korvane {

bool IsIntegerText(const std::u16string& S) {
  std::int32_t value = 0;
  return TryStrToInt(S, value);
}

bool IsFloatText(const std::u16string& S) {
  double value = 0.0;
  return TryStrToFloat(S, value);
}

std::u16string DottedField(int Part, const std::u16string& S) {
  std::u16string rest = S;
  for (int step = 1; step <= 3; ++step) {
    const std::size_t dot = rest.find(u'.');
    const std::u16string field = dot == std::u16string::npos ? std::u16string() : rest.substr(0, dot);
    if (Part == step) return field;
    if (dot != std::u16string::npos) rest.erase(0, dot + 1);
  }
  return rest;
}

}  // namespace korvane

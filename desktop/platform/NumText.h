// Number <-> text conversions of the desktop components' run-time layer.
//
// All texts are 16-bit strings. The decimal separator comes from a
// FormatSettings record; the process-wide record is initialised from the
// environment's numeric locale (LC_ALL, LC_NUMERIC, LANG) without touching
// the process's global C or C++ locale.
#pragma once

#include <cstdint>
#include <string>

namespace korvane {

struct FormatSettings {
  char16_t DecimalSeparator = u'.';
};

// Decimal separator of the environment's numeric locale ('.' when the
// locale is unknown or unusable).
FormatSettings FormatSettingsFromEnvironment();

// The process-wide settings used when no settings are passed. Read from the
// environment on first use; may be changed (tests switch separators here).
FormatSettings& DefaultFormatSettings();

// Text to 32-bit integer: an optional sign, then decimal digits, or "$"
// followed by hexadecimal digits (at most 7FFFFFFF; never wraps to a
// negative). No blanks. Raises EConvertError for anything else.
std::int32_t StrToInt(const std::u16string& text);
bool TryStrToInt(const std::u16string& text, std::int32_t& value);

// Text to double: optional blanks around, an optional sign, digits with at
// most one decimal separator (at least one digit), an optional exponent
// "E"/"e" [sign] digits. No "inf", "nan" or hexadecimal floats. A value
// beyond the double range raises EConvertError; underflow yields the nearest
// representable value (possibly 0).
double StrToFloat(const std::u16string& text, const FormatSettings& settings = DefaultFormatSettings());
bool TryStrToFloat(const std::u16string& text, double& value, const FormatSettings& settings = DefaultFormatSettings());

// General number format with `precision` significant digits (1..18):
// fixed notation when -5 <= decimal exponent < precision, else mantissa,
// "E" and exponent ("-" for negative exponents, never "+", no leading
// zeros). Trailing zeros of the fraction are dropped. Zero is "0".
// Non-finite values are "INF", "-INF" and "NAN" (never read back by
// StrToFloat).
std::u16string FloatToStrG(double value, int precision, const FormatSettings& settings = DefaultFormatSettings());

// Shortest general-format text (precision >= minPrecision) that StrToFloat
// reads back to exactly `value`. Non-finite values as FloatToStrG.
std::u16string FloatToStrShortest(double value, int minPrecision = 1,
                                  const FormatSettings& settings = DefaultFormatSettings());

// Upper-case hexadecimal digits, zero-padded to at least `digits`;
// negative values give the 16 digits of their two's complement.
std::u16string IntToHex(std::int64_t value, int digits);

// Decimal digits with a leading "-" for negatives.
std::u16string IntToStr(std::int64_t value);

// Lower-cases ASCII letters only; every other character is kept.
std::u16string LowerCase(const std::u16string& text);

}  // namespace korvane

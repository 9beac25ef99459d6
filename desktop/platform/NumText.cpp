/*
 * Converts between 16-bit number texts and int32, double and int64 values. Float parsing checks
 * the grammar by hand and rewrites the text as ASCII with '.', so strtod_l under a fixed C locale
 * does the rounding. Formatting takes the rounded digits and exponent from std::to_chars
 * scientific output and lays them out in fixed or exponent form with the settings' separator.
 * FloatToStrShortest tries FloatToStrG at increasing precision and keeps the first text that
 * TryStrToFloat reads back exactly. Process-wide settings are read from the environment once, on
 * first use of DefaultFormatSettings.
 */
#include "NumText.h"

#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "Exceptions.h"

namespace korvane {

namespace {

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

[[noreturn]] void RaiseNotInteger(const std::u16string& text) {
  throw EConvertError(u"'" + text + u"' is not a valid integer value");
}

[[noreturn]] void RaiseNotFloat(const std::u16string& text) {
  throw EConvertError(u"'" + text + u"' is not a valid floating point value");
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// "C" locale handle for strtod_l: the conversion must not depend on the
// global locale, whatever the program set.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

FormatSettings FormatSettingsFromEnvironment() {
  FormatSettings fs;
  // newlocale with "" resolves LC_ALL / LC_NUMERIC / LANG without calling
  // setlocale, so the process's global locale stays as it is.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (loc != static_cast<locale_t>(nullptr)) {
    const char* radix = nl_langinfo_l(RADIXCHAR, loc);
    if (radix != nullptr && radix[0] != '\0') {
      std::u16string r = FromUtf8(radix);
      // Only a separator that decodes to a single 16-bit unit is taken; otherwise the default '.'
      // stays.
      if (r.size() == 1) fs.DecimalSeparator = r[0];
    }
    freelocale(loc);
  }
  return fs;
}

FormatSettings& DefaultFormatSettings() {
  // Initialised once; later edits through the returned reference affect every call that uses the
  // default argument.
  static FormatSettings settings = FormatSettingsFromEnvironment();
  return settings;
}

bool TryStrToInt(const std::u16string& text, std::int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  const bool hex = i < text.size() && text[i] == u'$';
  if (hex) ++i;
  if (i >= text.size()) return false;
  // A leading '-' allows one more decimal magnitude, so "-2147483648" fits. Hex is capped at
  // 7FFFFFFF for either sign, so "-$10" gives -16 and "$80000000" fails.
  const std::int64_t limit = hex ? 0x7FFFFFFF : (negative ? 2147483648LL : 2147483647LL);
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    int d = hex ? HexDigit(text[i]) : (text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : -1);
    if (d < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + d;
    // Checking after each digit keeps magnitude far below int64 overflow however long the text is.
    if (magnitude > limit) return false;
  }
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

std::int32_t StrToInt(const std::u16string& text) {
  std::int32_t v = 0;
  if (!TryStrToInt(text, v)) RaiseNotInteger(text);
  return v;
}

bool TryStrToFloat(const std::u16string& text, double& value, const FormatSettings& settings) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == u' ' || text[b] == u'\t')) ++b;
  while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t')) --e;
  // Validate the grammar and build an ASCII copy with '.' as separator.
  std::string ascii;
  // Example: " -1,5e3 " with ',' as separator becomes "-1.5e3"; trailing text such as the x in
  // "1.5x" leaves i short of e and fails below.
  size_t i = b;
  if (i < e && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
  int digits = 0;
  while (i < e && text[i] >= u'0' && text[i] <= u'9') {
    ascii += static_cast<char>(text[i++]);
    ++digits;
  }
  if (i < e && text[i] == settings.DecimalSeparator) {
    ascii += '.';
    ++i;
    while (i < e && text[i] >= u'0' && text[i] <= u'9') {
      ascii += static_cast<char>(text[i++]);
      ++digits;
    }
  }
  // Digits before and after the separator count together, so ".5" and "5." are accepted but "."
  // and "-" are not.
  if (digits == 0) return false;
  if (i < e && (text[i] == u'e' || text[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < e && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
    int expDigits = 0;
    while (i < e && text[i] >= u'0' && text[i] <= u'9') {
      ascii += static_cast<char>(text[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  if (i != e) return false;
  errno = 0;
  char* end = nullptr;
  double v = strtod_l(ascii.c_str(), &end, CLocale());
  if (end != ascii.c_str() + ascii.size()) return false;
  // strtod_l gives an infinity on overflow; underflow gives a finite value and is accepted.
  if (std::isinf(v)) return false;  // beyond the double range
  value = v;
  return true;
}

double StrToFloat(const std::u16string& text, const FormatSettings& settings) {
  double v = 0;
  if (!TryStrToFloat(text, v, settings)) RaiseNotFloat(text);
  return v;
}

std::u16string FloatToStrG(double value, int precision, const FormatSettings& settings) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value > 0 ? u"INF" : u"-INF";
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (value == 0) return u"0";
  // Scientific form with `precision` digits gives the rounded digits and
  // the decimal exponent independently of any locale.
  char buf[64];
  // Example: 1234.5 at precision 15 gives "1.23450000000000e+03", so the exponent is 3 and the
  // digits are "12345" once trailing zeros are dropped.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  std::string s(buf, res.ptr);
  const size_t ePos = s.find('e');
  const int exponent = std::atoi(s.c_str() + ePos + 1);
  std::string mantissa = s.substr(0, ePos);
  const bool negative = mantissa[0] == '-';
  std::string digits;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::u16string out;
  if (negative) out += u'-';
  // Continuing 1234.5: intLen 4 splits the digits into "1234" and "5". 0.00012 has exponent -4 and
  // becomes "0.", three zeros and "12". 1e20 at precision 15 takes the else branch as "1E20".
  if (exponent >= -5 && exponent < precision) {
    if (exponent < 0) {
      out += u'0';
      out += settings.DecimalSeparator;
      out.append(static_cast<size_t>(-exponent - 1), u'0');
      out += Ascii(digits);
    } else {
      const size_t intLen = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= intLen) {
        out += Ascii(digits);
        out.append(intLen - digits.size(), u'0');
      } else {
        out += Ascii(digits.substr(0, intLen));
        out += settings.DecimalSeparator;
        out += Ascii(digits.substr(intLen));
      }
    }
  } else {
    out += static_cast<char16_t>(digits[0]);
    if (digits.size() > 1) {
      out += settings.DecimalSeparator;
      out += Ascii(digits.substr(1));
    }
    out += u'E';
    out += IntToStr(exponent);
  }
  return out;
}

std::u16string FloatToStrShortest(double value, int minPrecision, const FormatSettings& settings) {
  if (!std::isfinite(value)) return FloatToStrG(value, 1, settings);
  if (minPrecision < 1) minPrecision = 1;
  // Example: 0.1 already reads back at p = 1 as "0.1".
  for (int p = minPrecision; p < 17; ++p) {
    std::u16string text = FloatToStrG(value, p, settings);
    double back = 0;
    if (TryStrToFloat(text, back, settings) && back == value) return text;
  }
  return FloatToStrG(value, 17, settings);  // 17 digits always read back
}

std::u16string IntToHex(std::int64_t value, int digits) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  // Working on the unsigned bit pattern makes negatives come out as 16 digits; padding never
  // truncates, so IntToHex(255, 4) is "00FF" and IntToHex(-1, 4) is sixteen Fs.
  std::uint64_t u = static_cast<std::uint64_t>(value);
  std::u16string out;
  do {
    out.insert(out.begin(), kDigits[u & 0xF]);
    u >>= 4;
  } while (u != 0);
  if (static_cast<int>(out.size()) < digits) out.insert(out.begin(), static_cast<size_t>(digits) - out.size(), u'0');
  return out;
}

std::u16string IntToStr(std::int64_t value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return Ascii(std::string(buf, res.ptr));
}

std::u16string LowerCase(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return out;
}

}  // namespace korvane

/*
 * Checks the NumText conversions: strict integer and float parsing, and general and shortest float
 * formatting with a chosen decimal separator. It also covers hex and integer text, ASCII-only
 * lowercasing, and reading the separator from the environment.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Exceptions.h"
#include "NumText.h"

using namespace korvane;

namespace {

const FormatSettings kPoint{u'.'};
const FormatSettings kComma{u','};

std::string U8(const std::u16string& s) { return ToUtf8(s); }

TEST(StrToInt, AcceptsDecimalAndDollarHex) {
  struct Case {
    const char16_t* text;
    std::int32_t value;
  } cases[] = {
      {u"42", 42},
      {u"-7", -7},
      {u"+7", 7},
      {u"$1F", 31},
      {u"$ff", 255},
      {u"-$10", -16},
      {u"2147483647", 2147483647},
      {u"-2147483648", INT32_MIN},
      {u"$7FFFFFFF", 2147483647},
      {u"007", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << U8(c.text);
}

TEST(StrToInt, RejectsEverythingElseWithoutWrapping) {
  // "$80000000" and "$FFFFFFFF" would wrap to negatives in a 32-bit read.
  const char16_t* bad[] = {u"",  u"4.2", u"99999999999", u"2147483648", u"$80000000", u"$FFFFFFFF", u"$",
                           u"-", u"$G1", u" 1",          u"1 ",         u"0x10",      u"1e3"};
  // Surrounding spaces, a 0x prefix, an exponent and a decimal point are all rejected. A failed
  // TryStrToInt must leave its output untouched, so v stays 123.
  for (const char16_t* text : bad) {
    EXPECT_THROW(StrToInt(text), EConvertError) << U8(text);
    std::int32_t v = 123;
    EXPECT_FALSE(TryStrToInt(text, v)) << U8(text);
    EXPECT_EQ(v, 123);
  }
}

// Surrounding spaces are allowed but inner ones are not, and only the given separator counts.
// Words such as inf or nan are rejected. Overflow like 1e400 is an error, while underflow reads as
// 0.
TEST(StrToFloat, GrammarWithTheGivenSeparator) {
  struct Case {
    const char16_t* text;
    const FormatSettings* fs;
    double value;
  } good[] = {
      {u"4.2", &kPoint, 4.2},
      {u"4,2", &kComma, 4.2},
      {u"-0.5", &kPoint, -0.5},
      {u".5", &kPoint, 0.5},
      {u"5.", &kPoint, 5.0},
      {u"2e-3", &kPoint, 0.002},
      {u"1E5", &kPoint, 1e5},
      {u"+3", &kPoint, 3.0},
      {u" 7 ", &kPoint, 7.0},
      {u"1e-400", &kPoint, 0.0},  // underflow is silent
      {u"1.7976931348623157e308", &kPoint, std::numeric_limits<double>::max()},
  };
  for (const Case& c : good) EXPECT_EQ(StrToFloat(c.text, *c.fs), c.value) << U8(c.text);

  struct Bad {
    const char16_t* text;
    const FormatSettings* fs;
  } bad[] = {
      {u"4,2", &kPoint}, {u"4.2", &kComma},      {u"", &kPoint},      {u".", &kPoint},     {u"e5", &kPoint},
      {u"1e", &kPoint},  {u"1e+", &kPoint},      {u"inf", &kPoint},   {u"-INF", &kPoint},  {u"nan", &kPoint},
      {u"NAN", &kPoint}, {u"infinity", &kPoint}, {u"0x1p3", &kPoint}, {u"1e400", &kPoint}, {u"1.2.3", &kPoint},
      {u"--1", &kPoint}, {u"1 2", &kPoint},
  };
  for (const Bad& b : bad) EXPECT_THROW(StrToFloat(b.text, *b.fs), EConvertError) << U8(b.text);
}

// precision counts significant digits. The text switches to exponent form when the integer part
// needs more digits than that, or below 1e-5: 0.00001 stays plain and 0.000001 becomes 1E-6. The
// exponent has no plus sign or leading zeros, and -0 prints as 0. Rounding 99999999.5 to eight
// digits carries over into 1E8.
TEST(FloatToStrG, GeneralFormat) {
  struct Case {
    double value;
    int precision;
    const char16_t* text;
  } cases[] = {
      {0.0, 8, u"0"},
      {-0.0, 8, u"0"},
      {6.0, 8, u"6"},
      {1.0 / 3.0, 8, u"0.33333333"},
      {-2.5, 8, u"-2.5"},
      {12345678.0, 8, u"12345678"},
      {123456789.0, 8, u"1.2345679E8"},
      {1.1897314953572317e+100, 8, u"1.1897315E100"},
      {0.00001, 8, u"0.00001"},
      {0.000001, 8, u"1E-6"},
      {-1.5e-7, 8, u"-1.5E-7"},
      {99999999.5, 8, u"1E8"},
      {0.1, 18, u"0.100000000000000006"},
      {1e20, 18, u"1E20"},
      {std::numeric_limits<double>::infinity(), 8, u"INF"},
      {-std::numeric_limits<double>::infinity(), 18, u"-INF"},
      {std::numeric_limits<double>::quiet_NaN(), 8, u"NAN"},
  };
  for (const Case& c : cases) EXPECT_EQ(U8(FloatToStrG(c.value, c.precision, kPoint)), U8(c.text)) << c.value;
  EXPECT_EQ(U8(FloatToStrG(-2.5, 8, kComma)), "-2,5");
}

TEST(FloatToStrG, EighteenDigitsReadBackExactly) {
  // A fixed seed makes the 20000 random bit patterns the same on every run. Infinities and NaNs
  // are skipped. Each finite value must read back bit for bit from its 18-digit text under both
  // separators, with no plus sign in the text.
  std::mt19937_64 rng(12345);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    double v;
    std::uint64_t b = bits(rng);
    std::memcpy(&v, &b, sizeof v);
    if (!std::isfinite(v)) continue;
    for (const FormatSettings* fs : {&kPoint, &kComma}) {
      const std::u16string text = FloatToStrG(v, 18, *fs);
      ASSERT_EQ(text.find(u'+'), std::u16string::npos) << U8(text);
      ASSERT_EQ(StrToFloat(text, *fs), v) << U8(text);
    }
  }
}

// The digit argument is not a cap: 123456789 keeps all nine digits, and the large value prints
// with the seventeen digits it needs to read back.
TEST(FloatToStrShortest, ShortestTextThatReadsBack) {
  EXPECT_EQ(U8(FloatToStrShortest(123456789.0, 8, kPoint)), "123456789");
  EXPECT_EQ(U8(FloatToStrShortest(1.1897314953572317e+100, 8, kPoint)), "1.1897314953572317E100");
  EXPECT_EQ(U8(FloatToStrShortest(0.1, 1, kPoint)), "0.1");
  EXPECT_EQ(U8(FloatToStrShortest(-std::numeric_limits<double>::infinity(), 1, kPoint)), "-INF");
}

// IntToHex pads to at least the given number of digits and uses more when needed. Negative values
// print as their 64-bit two's complement.
TEST(IntToHex, MinimumDigitsAndTwosComplement) {
  EXPECT_EQ(U8(IntToHex(255, 4)), "00FF");
  EXPECT_EQ(U8(IntToHex(65536, 4)), "10000");
  EXPECT_EQ(U8(IntToHex(0, 4)), "0000");
  EXPECT_EQ(U8(IntToHex(-1, 4)), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(U8(IntToStr(INT64_MIN)), "-9223372036854775808");
}

TEST(LowerCase, AsciiOnly) { EXPECT_EQ(LowerCase(u"PiSIN\u00C4\u0130Z"), u"pisin\u00C4\u0130z"); }

// Reading the environment must not change the process's LC_NUMERIC, and an unknown locale falls
// back to '.'. LC_ALL is restored afterwards so later tests see the original value.
TEST(FormatSettings, ReadFromEnvironmentWithoutTouchingGlobalLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* old = std::getenv("LC_ALL");
  const std::string saved = old ? old : "";
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(FormatSettingsFromEnvironment().DecimalSeparator, u'.');
  setenv("LC_ALL", "no_SUCH_locale.x", 1);
  EXPECT_EQ(FormatSettingsFromEnvironment().DecimalSeparator, u'.');
  if (old)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

}  // namespace

// Fixed-layout formats: field editing, literals, positions, record ends, the
// scale factor, stopping at a field without value and reversion.
#include "storage/RecordFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace tarvik {
namespace {

using Lines = std::vector<std::string>;

struct FormatCase {
  const char* format;
  std::vector<FormatValue> values;
  Lines expected;
};

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(RecordFormat, WritesTheLayoutsOfTheReportLines) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<FormatCase> cases = {
      // Values too wide, infinite or not a number fill the field with asterisks.
      {"(I5)", {123456}, {"*****"}},
      {"(I5)", {-12345}, {"*****"}},
      {"(I5)", {-1234}, {"-1234"}},
      {"(F9.3)", {1234567.0f}, {"*********"}},
      {"(F8.2)", {inf}, {"********"}},
      {"(F8.2)", {-inf}, {"********"}},
      {"(E10.3)", {nan}, {"**********"}},
      // Fixed point: sign, leading zero only when there is room.
      {"(F9.3)", {-0.5f}, {"   -0.500"}},
      {"(F5.3)", {0.5f}, {"0.500"}},
      {"(F4.3)", {0.5f}, {".500"}},
      {"(F5.3)", {-0.5f}, {"-.500"}},
      {"(F4.3)", {-0.5f}, {"****"}},
      {"(F5.0)", {3.0f}, {"   3."}},
      {"(F6.1)", {-0.0f}, {"   0.0"}},
      {"(F6.1)", {-0.01f}, {"  -0.0"}},
      // Rounding of the exact float value, halves away from zero.
      {"(F4.1)", {0.25f}, {" 0.3"}},
      {"(F4.1)", {-0.25f}, {"-0.3"}},
      {"(F3.0)", {2.5f}, {" 3."}},
      {"(F12.10)", {0.1f}, {"0.1000000015"}},
      {"(F6.2)", {1.005f}, {"  1.00"}},  // 1.00499999523...
      {"(F10.1)", {16777217.0f}, {"16777216.0"}},
      // Exact halves of float values round away from zero (half to even
      // would give 0.062 and 123456.789062); the printed digits are those of
      // the float itself (1e12f is 999999995904).
      {"(F8.3)", {0.0625f}, {"   0.063"}},
      {"(F13.6)", {123456.789f}, {"123456.789063"}},
      {"(F16.2)", {1.0e12f}, {" 999999995904.00"}},
      // Integers with minimum digits.
      {"(I2.2)", {7}, {"07"}},
      {"(I4)", {2026}, {"2026"}},
      {"(I5.3)", {-7}, {" -007"}},
      {"(I3.0)", {0}, {"   "}},
      // Exponent fields with scale factor 0 and 1.
      {"(E10.3)", {1234.0f}, {" 0.123E+04"}},
      {"(E10.3)", {-1234.0f}, {"-0.123E+04"}},
      {"(E9.3)", {1234.0f}, {"0.123E+04"}},
      {"(E8.3)", {1234.0f}, {".123E+04"}},
      {"(E9.3)", {-1234.0f}, {"-.123E+04"}},
      {"(E10.3)", {9999.6f}, {" 0.100E+05"}},
      {"(E10.3)", {0.0f}, {" 0.000E+00"}},
      {"(E10.3)", {1.0e-30f}, {" 0.100E-29"}},
      {"(1P,E10.3)", {1234.0f}, {" 1.234E+03"}},
      {"(1P,E10.3)", {0.0f}, {" 0.000E+00"}},
      {"(1PE10.3)", {-0.000123456f}, {"-1.235E-04"}},
      {"(1P,E8.3)", {1234.0f}, {"********"}},
      // Exponent fields: exact halves away from zero, and a carry into the
      // next power of ten (9.9995f is 9.99950027..., 1e-20f is 9.99999968e-21).
      {"(1P,E10.3)", {0.15625f}, {" 1.563E-01"}},
      {"(1P,E10.3)", {-0.15625f}, {"-1.563E-01"}},
      {"(E10.3)", {0.0390625f}, {" 0.391E-01"}},
      {"(1P,E10.3)", {9.9995f}, {" 1.000E+01"}},
      {"(1P,E12.4)", {3.0e30f}, {"  3.0000E+30"}},
      {"(E10.3)", {1.0e-20f}, {" 0.100E-19"}},
      // The scale factor multiplies later fixed-point fields and stays until changed.
      {"(1P,E10.3,F9.3)", {2.0f, 2.0f}, {" 2.000E+00   20.000"}},
      {"(1P,E10.3,0P,E10.3,F6.1)", {1234.0f, 1234.0f, 2.0f}, {" 1.234E+03 0.123E+04   2.0"}},
      // Texts.
      {"(A8)", {"abc"}, {"     abc"}},
      {"(A2)", {"abc"}, {"ab"}},
      {"('[',A,']')", {"a b "}, {"[a b ]"}},
      // Literals, repeated literals, positions and record ends.
      {"(TR5,73('='))", {}, {Blanks(5) + std::string(73, '=')}},
      {"('IT''S',I3)", {5}, {"IT'S  5"}},
      {"(3X,'a',TR2,'b',T2,'c')", {}, {" c a  b"}},
      {"('ab',TR5)", {}, {"ab"}},
      {"(TR5,'Name of runtime file        : ',A,A,/,/)",
       {"run", ".txt"},
       {"     Name of runtime file        : run.txt", "", ""}},
      {"(/,' X')", {}, {"", " X"}},
      {"(2(I2,2(I1)))", {1, 2, 3, 4, 5, 6}, {" 123 456"}},
      // A statement stops at the first field without a value, after the
      // literals before it; without values only the leading literals are written.
      {"(TR2,'A=',I3,' B=',I3,'C')", {1}, {"  A=  1 B="}},
      {"(' X',I3,'Y')", {}, {" X"}},
      {"(I3,/,/,I3)", {1}, {"  1", "", ""}},
      // Reversion: a new line, then the last top-level group with its repeat
      // count, or the whole format when it has none; the scale factor stays.
      {"(' H',2(I3),'|')", {1, 2, 3, 4, 5}, {" H  1  2|", "  3  4|", "  5"}},
      {"(F6.1,1PE10.3,F6.1)", {1.5f, 1.5f, 1.5f, 1.5f}, {"   1.5 1.500E+00  15.0", "  15.0"}},
  };
  for (const FormatCase& c : cases) {
    RecordFormat format(c.format);
    EXPECT_EQ(format.Apply(std::span<const FormatValue>(c.values)), c.expected) << c.format;
  }
}

TEST(RecordFormat, RevertsToTheGroupForMoreValuesThanFields) {
  // Ten values through "(5(TR1,E13.6))" give two lines of five fields.
  RecordFormat groups("(5(TR1,E13.6))");
  std::vector<FormatValue> values;
  std::string first, second;
  for (int k = 1; k <= 9; ++k) {
    values.emplace_back(static_cast<float>(k));
    (k <= 5 ? first : second) += "  0." + std::to_string(k) + "00000E+01";
  }
  values.emplace_back(10.0f);
  second += "  0.100000E+02";
  EXPECT_EQ(groups.Apply(std::span<const FormatValue>(values)), (Lines{first, second}));

  // Fourteen values through a format without a group: two lines, each with
  // its leading literal.
  RecordFormat noGroup("(TR3,'  (M) ',7F9.2)");
  values.clear();
  std::string line1 = "     (M) ", line2 = "     (M) ";
  for (int k = 1; k <= 14; ++k) {
    values.emplace_back(static_cast<float>(k));
    std::string field = std::to_string(k) + ".00";
    (k <= 7 ? line1 : line2) += Blanks(9 - static_cast<int>(field.size())) + field;
  }
  EXPECT_EQ(noGroup.Apply(std::span<const FormatValue>(values)), (Lines{line1, line2}));
}

TEST(RecordFormat, CountsTheFieldsItFillsWithAsterisks) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    const char* format;
    std::vector<FormatValue> values;
    uint64_t overflowed;
  } cases[] = {
      {"values that fit", "(I5,F9.3,E10.3)", {12345, 99999.99f, 1e38f}, 0},
      {"a literal of asterisks is no field", "('*** WARNING ***',I2)", {7}, 0},
      {"one integer and one fixed field too wide", "(I2,F5.2,F5.2)", {100, 99.99f, 100.0f}, 2},
      {"an infinite value", "(E10.3)", {inf}, 1},
  };
  for (const auto& c : cases) {
    const uint64_t before = OverflowedFieldCount();
    RecordFormat(c.format).Apply(std::span<const FormatValue>(c.values));
    EXPECT_EQ(OverflowedFieldCount() - before, c.overflowed) << c.what;
  }
}

// A field that widens (Fw.d+, Iw+) prints every value that leaves a blank
// before it in w columns as Fw.d (Iw) does; a value that fills the w columns,
// or is wider, takes its own columns and one blank before them, moving the
// rest of the line, so that it never touches what stands before it. A value
// that is not finite still fills w columns with asterisks, and only those
// count as overflowed.
TEST(RecordFormat, AFieldThatWidensKeepsOneBlankBeforeItsValue) {
  const float inf = std::numeric_limits<float>::infinity();
  for (float inside : {0.0f, 0.004f, -0.5f, 36.5f, 999.99f, 999.994f, -99.99f})
    EXPECT_EQ(RecordFormat("('=',F7.2+,' CU')").Apply({inside}), RecordFormat("('=',F7.2,' CU')").Apply({inside}))
        << inside;
  for (int32_t inside : {0, 99, -9})
    EXPECT_EQ(RecordFormat("('N=',I3+)").Apply({inside}), RecordFormat("('N=',I3)").Apply({inside})) << inside;
  const struct {
    const char* what;
    const char* format;
    FormatValue value;
    const char* line;
    uint64_t overflowed;
  } cases[] = {
      {"fills F7.2", "('=',F7.2+,' CU')", 9999.99f, "= 9999.99 CU", 0},
      {"fills F7.2 with its sign", "('=',F7.2+,' CU')", -999.99f, "= -999.99 CU", 0},
      {"rounds beyond F7.2", "('=',F7.2+,' CU')", 9999.996f, "= 10000.00 CU", 0},
      {"beyond F7.2", "('=',F7.2+,' CU')", 10666.32f, "= 10666.32 CU", 0},
      {"far beyond F7.2", "('=',F7.2+,' CU')", 1e9f, "= 1000000000.00 CU", 0},
      {"a fraction that fills F3.1 keeps its zero", "('=',F3.1+)", 0.5f, "= 0.5", 0},
      {"not finite", "('=',F7.2+,' CU')", inf, "=******* CU", 1},
      {"fills I3", "('N=',I3+,'.')", 123, "N= 123.", 0},
      {"beyond I3 with its sign", "('N=',I3+,'.')", -12345, "N= -12345.", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = OverflowedFieldCount();
    EXPECT_EQ(RecordFormat(c.format).Apply({c.value}), Lines{c.line});
    EXPECT_EQ(OverflowedFieldCount() - before, c.overflowed);
  }
  // Only the field that widens: its neighbours keep their asterisks.
  EXPECT_EQ(RecordFormat("(F5.1,F5.1+,F5.1)").Apply({1000.0f, 1000.0f, 1000.0f}), Lines{"***** 1000.0*****"});
  EXPECT_THROW(RecordFormat{"(E10.3+)"}, std::invalid_argument);
  EXPECT_THROW(RecordFormat{"(A5+)"}, std::invalid_argument);
}

TEST(FreeFormRecord, ChoosesTheFormAfterRoundingToSevenDigits) {
  // Just below 0.1, rounding to seven digits reaches 0.1: the fixed form.
  EXPECT_EQ(format_detail::EditFreeFormReal(0.09999999996), Blanks(2) + "0.1000000" + Blanks(4));
  // Just below 1e7, rounding to seven digits reaches 1e7: the exponent form.
  EXPECT_EQ(format_detail::EditFreeFormReal(9999999.6), Blanks(2) + "9.9999996E+06");
  EXPECT_EQ(format_detail::EditFreeFormReal(9999999.4), Blanks(3) + "9999999." + Blanks(4));
}

TEST(RecordFormat, EditsExponentsBeyondTwoDigitsWithoutTheLetter) {
  EXPECT_EQ(format_detail::EditExponent(1.0e120, 10, 3, 0), " 0.100+121");
  EXPECT_EQ(format_detail::EditExponent(-2.5e-150, 10, 3, 1), "-2.500-150");
  EXPECT_EQ(format_detail::EditExponent(1.0e-99, 10, 3, 0), " 0.100E-98");
  EXPECT_EQ(format_detail::EditExponent(1.0e99, 10, 3, 0), " 0.100+100");
}

TEST(RecordFormat, RefusesMalformedFormatsAndMismatchedValues) {
  for (const char* bad : {"I5", "(I5", "(Q5)", "(F9)", "('abc)", "(I5))", "(0I5)"})
    EXPECT_THROW(RecordFormat{bad}, std::invalid_argument) << bad;
  RecordFormat integer("(I5)");
  EXPECT_THROW(integer.Apply({1.0f}), std::invalid_argument);
  RecordFormat real("(F5.1)");
  EXPECT_THROW(real.Apply({1}), std::invalid_argument);
  RecordFormat literalOnly("('x')");
  EXPECT_THROW(literalOnly.Apply({1}), std::invalid_argument);
}

TEST(FreeFormRecord, WritesIntegersInTwelveAndRealsInFifteenColumns) {
  const struct {
    std::vector<FormatValue> values;
    std::string expected;
  } cases[] = {
      {{5, 0.25f}, Blanks(12) + "5" + Blanks(2) + "0.2500000" + Blanks(4)},
      {{2.5f}, " " + Blanks(3) + "2.500000" + Blanks(4)},
      {{1.0e10f}, " " + Blanks(2) + "1.0000000E+10"},
      {{0.0f}, " " + Blanks(2) + "0.0000000E+00"},
      {{-1.5e-3f}, " " + Blanks(1) + "-1.5000000E-03"},
      {{9999999.0f}, " " + Blanks(3) + "9999999." + Blanks(4)},
      {{1.0e7f}, " " + Blanks(2) + "1.0000000E+07"},
      {{0.1f}, " " + Blanks(2) + "0.1000000" + Blanks(4)},
      // Just below 0.1f: seven digits give 0.09999999, so the exponent form
      // with eight digits of the exact value.
      {{0.099999994f}, " " + Blanks(2) + "9.9999994E-02"},
      {{-123.4567f}, " " + Blanks(2) + "-123.4567" + Blanks(4)},
      // The float nearest 99999.996 is 99999.9921875: seven digits, two decimals.
      {{99999.996f}, " " + Blanks(3) + "99999.99" + Blanks(4)},
      {{-7}, " " + Blanks(10) + "-7"},
      {{std::numeric_limits<float>::infinity()}, " " + std::string(15, '*')},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FreeFormRecord(std::span<const FormatValue>(c.values)), c.expected);
}

}  // namespace
}  // namespace tarvik

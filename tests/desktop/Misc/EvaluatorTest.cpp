/*
 * Checks the expression evaluator through tables of cases: the values of valid texts, the reason
 * inside each refused text's EAssignError, the library exceptions that pass through without that
 * wrapping, inputs of hundreds of thousands of chained operators, and the locale's decimal
 * separator. ReasonOf removes the fixed message prefix, so the tables list only the reason.
 * IsFunctionName is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Exceptions.h"
#include "Misc.h"
#include "NumText.h"

namespace {

constexpr double kPi = 3.141592653589793;

std::string U8(const std::u16string& s) { return korvane::ToUtf8(s); }

// Reason of the EAssignError raised for `text`, or "" when none is raised.
std::u16string ReasonOf(const std::u16string& text) {
  // Only EAssignError is caught, so any other exception escapes and fails the test. A message
  // without the expected prefix yields "<bad prefix>", which equals no listed reason.
  try {
    EvaluateExpression(text);
  } catch (const EAssignError& e) {
    const std::u16string prefix = u"Entry could not be evaluated:\r";
    if (e.Message().compare(0, prefix.size(), prefix) != 0) return u"<bad prefix>";
    return e.Message().substr(prefix.size());
  }
  return u"";
}

// Several rows pin down evaluation order. "2^3^2" is 64, so ^ groups from the left: (2^3)^2 rather
// than 2^9. "-2^2" is 4, so the minus binds before the power. "7.9%3.9" is 1, so % truncates both
// operands to 7%3. With rounding it would be 8%4 = 0. "round2.5" is 2 and "round3.5" is 4, so
// halves round to even.
TEST(EvaluateExpression, Values) {
  struct Case {
    const char16_t* text;
    double value;
  } cases[] = {
      {u"2+3*4", 14},
      {u"2^3^2", 64},
      {u"7%3", 1},
      {u"-7%3", -1},
      {u"7.9%3.9", 1},
      {u"10/4", 2.5},
      {u"4-(2-5)", 7},
      {u"-(2+3)", -5},
      {u"2*-3", -6},
      {u"2e-3", 0.002},
      {u"2E-3*1000", 2},
      {u"sin-0.5", std::sin(-0.5)},
      {u"PI", kPi},
      {u"Pi", kPi},
      {u"-pi", -kPi},
      {u"e", std::exp(1.0)},
      {u"-e", -std::exp(1.0)},
      {u"$FF", 255},
      {u"$7fffffff", 2147483647},
      {u"3!", 6},
      {u"-3!", -6},
      {u"3!!", 720},
      {u"1&0", 0},
      {u"1&2", 1},
      {u"0|0", 0},
      {u"0|3", 1},
      {u"2=2", 1},
      {u"1+1=2", 1},
      {u"2=3", 0},
      {u"1|abc", 1},  // right side not evaluated
      {u" 1 +\t2 ", 3},
      {u"--5", 5},
      {u"5---3", 2},
      {u"(2)(3)", 23},
      {u"-2^2", 4},
      {u"2^-1", 0.5},
      {u"cosec2", 1 / std::sin(2.0)},
      {u"cosh0", 1},
      {u"cos0", 1},
      {u"SQRT16", 4},
      {u"sqrt(16)+1", 5},
      {u"abs-2", 2},
      {u"frac-2.75", -0.75},
      {u"int-2.75", -2},
      {u"round2.5", 2},
      {u"round3.5", 4},
      {u"ceil-0.5", 0},
      {u"floor-0.5", -1},
      {u"log100", 2},
      {u"ln1", 0},
      {u"arctan1", kPi / 4},
      {u"tanh0", 0},
      {u"sec0", 1},
      {u"csc(pi/2)", 1},
      {u"arccos-1", kPi},
      {u"arcsinh0", 0},
      {u"arccosh1", 0},
      {u"sinsin0", 0},
      {u"abs(-3)!", 6},
      {u"((1+2)*(3+4))", 21},
      {u"0.1+0.2", 0.1 + 0.2},  // intermediates keep every bit
      {u"(1/3)*3", (1.0 / 3.0) * 3.0},
      {u"arctanh1", INFINITY},  // a single term is returned as it stands
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place. Equal infinities also compare equal,
  // which the arctanh1 row relies on.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(EvaluateExpression(c.text), c.value) << U8(c.text);
}

// Each text must raise EAssignError with exactly the listed reason. A text that evaluates without
// error yields "", which matches none of these reasons.
TEST(EvaluateExpression, ErrorReasons) {
  const std::u16string blank = u"entry cannot be blank";
  const std::u16string parens = u"() (parentheses) do not match";
  const std::u16string expr = u"invalid expression";
  const std::u16string chars = u"invalid character(s) in expression";
  const std::u16string hex = u"invalid use of $ (hex function)";
  const std::u16string fact = u"! (factoral) applicable to integers only";
  struct Case {
    const char16_t* text;
    const std::u16string* reason;
  } cases[] = {
      {u"", &blank},
      {u"()", &blank},
      {u"2*()", &blank},
      {u"1+2)", &parens},
      {u")", &parens},
      {u"(1))", &parens},
      {u"5+", &expr},
      {u"   ", &expr},
      {u"\t", &expr},
      {u"+5", &chars},
      {u"(1+2", &chars},
      {u"abc", &chars},
      {u"2*sin(-0.5)", &chars},
      {u"e-1", &chars},
      {u"sin", &chars},
      {u"!", &chars},
      {u"$", &chars},
      {u"2*$", &chars},
      {u"sin!", &chars},
      {u"1,5", &chars},
      {u"inf", &chars},
      {u"nan", &chars},
      {u"0x10", &chars},
      {u"1e400", &chars},
      {u"arctanh1+1", &chars},  // the infinite intermediate is not read back
      {u"-$FF", &chars},
      {u"2**3", &chars},
      {u"$G1", &hex},
      {u"$80000000", &hex},
      {u"$FFFFFFFF", &hex},
      {u"2.5!", &fact},
      {u"pi!", &fact},
  };
  for (const Case& c : cases) EXPECT_EQ(U8(ReasonOf(c.text)), U8(*c.reason)) << U8(c.text);
}

TEST(EvaluateExpression, PlatformErrorsPassThrough) {
  EXPECT_THROW(EvaluateExpression(u"sqrt(-1)"), korvane::EInvalidOp);
  EXPECT_THROW(EvaluateExpression(u"1/0"), korvane::EZeroDivide);
  EXPECT_THROW(EvaluateExpression(u"0/0"), korvane::EInvalidOp);
  EXPECT_THROW(EvaluateExpression(u"1e308*10"), korvane::EOverflow);
  EXPECT_THROW(EvaluateExpression(u"5%0"), korvane::EDivByZero);
  EXPECT_THROW(EvaluateExpression(u"5%0.5"), korvane::EDivByZero);
  EXPECT_THROW(EvaluateExpression(u"1e300%2"), korvane::EInvalidOp);
  EXPECT_THROW(EvaluateExpression(u"(-8)^(1/3)"), EInvalidArgument);
  EXPECT_THROW(EvaluateExpression(u"ln0"), korvane::EZeroDivide);
  EXPECT_THROW(EvaluateExpression(u"round1e300"), korvane::EInvalidOp);
  EXPECT_THROW(EvaluateExpression(u"171!"), korvane::EOverflow);
  EXPECT_THROW(EvaluateExpression(u"(arctanh1)!"), EAssignError);  // "INF" is no number
}

// Each of these texts is hundreds of thousands of operators long, or nested 2000 levels deep.
// Recursing once per level would risk exhausting the stack, so these cases would crash rather than
// pass.
TEST(EvaluateExpression, LongChainsDoNotRecurse) {
  std::u16string sins;
  for (int i = 0; i < 200000; ++i) sins += u"sin";
  EXPECT_EQ(EvaluateTerm(sins + u"0"), 0.0);
  EXPECT_EQ(EvaluateExpression(u"1" + std::u16string(200000, u'!')), 1.0);
  std::u16string nested = std::u16string(2000, u'(') + u"1+1" + std::u16string(2000, u')');
  EXPECT_EQ(EvaluateExpression(nested), 2.0);
}

// The format settings are shared by every test. The saved copy is written back at the end, and the
// checks use EXPECT rather than ASSERT, so that final line runs even when a check fails.
TEST(EvaluateExpression, UsesTheLocaleDecimalSeparator) {
  korvane::FormatSettings& fs = korvane::DefaultFormatSettings();
  const korvane::FormatSettings saved = fs;
  fs.DecimalSeparator = u',';
  EXPECT_DOUBLE_EQ(EvaluateExpression(u"1,5*2"), 3.0);
  EXPECT_DOUBLE_EQ(EvaluateExpression(u"(1/4)+0,25"), 0.5);  // intermediate "0,25"
  EXPECT_EQ(U8(ReasonOf(u"1.5")), "invalid character(s) in expression");
  fs = saved;
}

// Names match in any case, and "!" and "$" count as functions. The constants pi and e, prefixes
// such as "si", and longer texts such as "sine" or "sin1" do not.
TEST(IsFunctionName, KeywordsAndSymbols) {
  for (const char16_t* name : {u"arctanh", u"COSEC", u"csc", u"Sqrt", u"!", u"$", u"floor"})
    EXPECT_TRUE(IsFunctionName(name)) << U8(name);
  for (const char16_t* name : {u"", u"si", u"sine", u"pi", u"e", u"exp", u"sin1"})
    EXPECT_FALSE(IsFunctionName(name)) << U8(name);
}

}  // namespace

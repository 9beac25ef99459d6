/*
 * Checks the Misc math routines against exact values or the standard library, their conventions at
 * domain edges, and which exception each failure raises. Most cases use EXPECT_DOUBLE_EQ, so they
 * only need to agree to a few units in the last place. Denormal results and the sign of a zero are
 * checked exactly with EXPECT_EQ and signbit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Exceptions.h"
#include "Misc.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The table fixes this routine's own conventions where they differ from the standard functions.
// Sign(0) is 1 and ArcTan2(0,0) is π/2. ArcCosh below 1 gives 0, and ArcTanh at or beyond ±1
// saturates to ±infinity. Factorial(-4) is -24, the factorial of the magnitude with the sign kept.
// IntPower with INT32_MIN still gives 1 for bases 1 and -1 because the exponent is even.
TEST(MathRoutines, ValuesOfTheTable) {
  struct Case {
    const char* name;
    double got, want;
  } cases[] = {
      {"Sign(0)", MathSign(0), 1.0},
      {"Sign(-3)", MathSign(-3), -1.0},
      {"ArcTan2(-1,-1)", MathArcTan2(-1, -1), 3.926990816987241},
      {"ArcTan2(1,1)", MathArcTan2(1, 1), kPi / 4},
      {"ArcTan2(-2,0)", MathArcTan2(-2, 0), -kPi / 2},
      {"ArcTan2(0,0)", MathArcTan2(0, 0), kPi / 2},
      {"ArcCos(1)", MathArcCos(1), 0.0},
      {"ArcCos(-1)", MathArcCos(-1), kPi},
      {"ArcCos(0.5)", MathArcCos(0.5), std::acos(0.5)},
      {"ArcSin(-1)", MathArcSin(-1), -kPi / 2},
      {"ArcSin(0.5)", MathArcSin(0.5), std::asin(0.5)},
      {"Tan(1)", MathTan(1), std::tan(1.0)},
      {"Cotan(1)", MathCotan(1), 1 / std::tan(1.0)},
      {"Secant(1)", MathSecant(1), 1 / std::cos(1.0)},
      {"Cosecant(1)", MathCosecant(1), 1 / std::sin(1.0)},
      {"LnXP1(1)", MathLnXP1(1), std::log(2.0)},
      {"Log10(1000)", MathLog10(1000), 3.0},
      {"ArcCosh(1)", MathArcCosh(1), 0.0},
      {"ArcCosh(0.5)", MathArcCosh(0.5), 0.0},
      {"ArcCosh(2)", MathArcCosh(2), std::acosh(2.0)},
      {"ArcCosh(1e12)", MathArcCosh(1e12), std::acosh(1e12)},
      {"ArcSinh(-2)", MathArcSinh(-2), std::asinh(-2.0)},
      {"ArcSinh(1e11)", MathArcSinh(1e11), std::asinh(1e11)},
      {"ArcSinh(0)", MathArcSinh(0), 0.0},
      {"ArcTanh(-0.5)", MathArcTanh(-0.5), std::atanh(-0.5)},
      {"ArcTanh(1)", MathArcTanh(1), kInf},
      {"ArcTanh(-1)", MathArcTanh(-1), -kInf},
      {"ArcTanh(-2)", MathArcTanh(-2), -kInf},
      {"Cosh(1)", MathCosh(1), std::cosh(1.0)},
      {"Sinh(-1)", MathSinh(-1), std::sinh(-1.0)},
      {"CoshSinhCore(0,0.25)", MathCoshSinhCore(0, 0.25), 1.0},
      {"Tanh(0.5)", MathTanh(0.5), std::tanh(0.5)},
      {"Tanh(-400)", MathTanh(-400), -1.0},
      {"Tanh(400)", MathTanh(400), 1.0},
      {"Tanh(6000)", MathTanh(6000), 1.0},
      {"Tanh(-6000)", MathTanh(-6000), -1.0},
      {"Factorial(0)", MathFactorial(0), 1.0},
      {"Factorial(1)", MathFactorial(1), 1.0},
      {"Factorial(5)", MathFactorial(5), 120.0},
      {"Factorial(-4)", MathFactorial(-4), -24.0},
      {"Factorial(170)", MathFactorial(170), std::tgamma(171.0)},
      {"IntPower(3,5)", MathIntPower(3, 5), 243.0},
      {"IntPower(2,-3)", MathIntPower(2, -3), 0.125},
      {"IntPower(-2,3)", MathIntPower(-2, 3), -8.0},
      {"IntPower(1,INT_MIN)", MathIntPower(1, INT32_MIN), 1.0},
      {"IntPower(-1,INT_MIN)", MathIntPower(-1, INT32_MIN), 1.0},
      {"Power(0,0)", MathPower(0, 0), 1.0},
      {"Power(-2,3)", MathPower(-2, 3), -8.0},
      {"Power(2,-2)", MathPower(2, -2), 0.25},
      {"Power(2,0.5)", MathPower(2, 0.5), std::sqrt(2.0)},
      {"Power(4,0.5)", MathPower(4, 0.5), 2.0},
      {"Power(1,3e9)", MathPower(1, 3e9), 1.0},
      {"Power(2,-3e9)", MathPower(2, -3e9), 0.0},  // whole, below 32 bits: logarithm path
      {"Power(2,INT_MIN)", MathPower(2, -2147483648.0), 0.0},
      {"Power(10,-400)", MathPower(10, -400), 0.0},  // underflow is silent
  };
  // The name is streamed so that a failure shows which case broke.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.name;
  // 2^-1074 is the smallest denormal, so Power must reach it exactly rather than flush to zero or
  // land one step off.
  EXPECT_EQ(MathPower(2, -1074), std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(MathIntPower(-10, -401), 0.0);
  // (-10)^-401 underflows, but the odd exponent must keep a negative sign on the zero, which
  // equality alone cannot tell from +0.
  EXPECT_TRUE(std::signbit(MathIntPower(-10, -401)));
}

// MathCeil and MathFloor round to a whole number and keep only its low 32 bits as a signed value.
// For example, ceil(2147483647.5) is 2^31 and wraps to INT32_MIN, and 2^32+5 yields 5. NaN,
// infinities and values too large to convert, such as 1e19, raise EInvalidOp instead of wrapping.
TEST(MathRoutines, CeilAndFloorKeepTheLow32Bits) {
  struct Case {
    double x;
    std::int32_t ceil, floor;
  } cases[] = {
      {-0.5, 0, -1},
      {2.0, 2, 2},
      {2.5, 3, 2},
      {-2.5, -2, -3},
      {2147483647.5, INT32_MIN, 2147483647},     // +1 wraps
      {-2147483648.5, -2147483648, 2147483647},  // -1 wraps
      {4294967296.0 + 5, 5, 5},
      {-4294967296.0 - 5, -5, -5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MathCeil(c.x), c.ceil) << c.x;
    EXPECT_EQ(MathFloor(c.x), c.floor) << c.x;
  }
  for (double bad : {kNaN, kInf, 1e19}) {
    EXPECT_THROW(MathCeil(bad), korvane::EInvalidOp);
    EXPECT_THROW(MathFloor(bad), korvane::EInvalidOp);
  }
}

// A non-integer argument raises EAssignError with the evaluator's message. 170! is the largest
// factorial that fits in a double, so 171 and any larger magnitude, positive or negative, raise
// EOverflow. NaN raises EInvalidOp.
TEST(MathRoutines, FactorialFailures) {
  try {
    MathFactorial(2.5);
    FAIL() << "no exception";
  } catch (const EAssignError& e) {
    EXPECT_EQ(e.Message(), u"Entry could not be evaluated:\r! (factoral) applicable to integers only");
  }
  // Non-finite arguments and overflow raise instead of looping.
  EXPECT_THROW(MathFactorial(kInf), korvane::EOverflow);
  EXPECT_THROW(MathFactorial(-kInf), korvane::EOverflow);
  EXPECT_THROW(MathFactorial(kNaN), korvane::EInvalidOp);
  EXPECT_THROW(MathFactorial(171), korvane::EOverflow);
  EXPECT_THROW(MathFactorial(1e300), korvane::EOverflow);
  EXPECT_THROW(MathFactorial(-1e18), korvane::EOverflow);
}

// A negative base needs a whole exponent that fits in 32 bits, so -8 to the 1/3 and -2 to ±3e9
// raise EInvalidArgument, while 2 to -3e9 in the table succeeds. Zero to a negative power counts
// as a division by zero.
TEST(MathRoutines, DomainErrorsRaise) {
  EXPECT_THROW(MathPower(-8, 1.0 / 3.0), EInvalidArgument);
  EXPECT_THROW(MathPower(-2, 3e9), EInvalidArgument);  // whole, beyond 32 bits
  EXPECT_THROW(MathPower(-2, -3e9), EInvalidArgument);
  EXPECT_THROW(MathPower(0, -1), korvane::EZeroDivide);
  EXPECT_THROW(MathPower(10, 400), korvane::EOverflow);
  EXPECT_THROW(MathArcCos(2), korvane::EInvalidOp);
  EXPECT_THROW(MathLog10(0), korvane::EZeroDivide);
  EXPECT_THROW(MathLog10(-1), korvane::EInvalidOp);
  EXPECT_THROW(MathCotan(0), korvane::EZeroDivide);
  EXPECT_THROW(MathCosh(710), korvane::EOverflow);
  try {
    RaiseInvalidArgument();
  } catch (const korvane::EMathError& e) {  // a math error of the platform
    EXPECT_NE(dynamic_cast<const EInvalidArgument*>(&e), nullptr);
    EXPECT_TRUE(e.Message().empty());
  }
}

}  // namespace

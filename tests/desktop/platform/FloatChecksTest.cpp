/*
 * Checks the guarded arithmetic, conversion and modulus helpers. Invalid results, a nonzero finite
 * value divided by zero, and overflow from finite operands raise. Underflow and arithmetic on
 * operands that are already infinite pass silently.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "Exceptions.h"
#include "FloatChecks.h"

using namespace korvane;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

TEST(CheckedArithmetic, RaisesInvalidZeroDivideAndOverflow) {
  EXPECT_THROW(CheckedDiv(1, 0), EZeroDivide);
  EXPECT_THROW(CheckedDiv(-1, 0), EZeroDivide);
  // 0/0 is invalid rather than a division by zero.
  EXPECT_THROW(CheckedDiv(0, 0), EInvalidOp);
  EXPECT_THROW(CheckedMul(kMax, 2), EOverflow);
  EXPECT_THROW(CheckedAdd(kMax, kMax), EOverflow);
  EXPECT_THROW(CheckedSub(-kMax, kMax), EOverflow);
  EXPECT_THROW(CheckedDiv(kMax, 0.5), EOverflow);
  EXPECT_THROW(CheckedSub(kInf, kInf), EInvalidOp);
  EXPECT_THROW(CheckedMul(0, kInf), EInvalidOp);
  EXPECT_THROW(CheckedSqrt(-1), EInvalidOp);
  EXPECT_THROW(CheckedLn(-1), EInvalidOp);
  EXPECT_THROW(CheckedLn(0), EZeroDivide);
  EXPECT_THROW(CheckedExp(710), EOverflow);
  EXPECT_THROW(CheckedSin(kInf), EInvalidOp);
}

TEST(CheckedArithmetic, UnderflowAndInfiniteOperandsAreSilent) {
  EXPECT_EQ(CheckedMul(1e-300, 1e-300), 0.0);
  EXPECT_EQ(CheckedExp(-1000), 0.0);
  EXPECT_EQ(CheckedAdd(kInf, 1), kInf);
  // An infinite dividend divided by zero gives infinity without raising EZeroDivide.
  EXPECT_EQ(CheckedDiv(kInf, 0), kInf);
  EXPECT_DOUBLE_EQ(CheckedDiv(1, 4), 0.25);
}

// Trunc drops the fraction. Round goes to the nearest integer and breaks ties toward the even one,
// so 2.5 gives 2 and 3.5 gives 4. Both accept -2^63 exactly, but raise EInvalidOp for 2^63, for
// non-finite values and for anything outside the signed 64-bit range.
TEST(Conversions, TruncAndRoundHalfEven) {
  struct Case {
    double x;
    std::int64_t trunc, round;
  } cases[] = {
      {2.5, 2, 2},  {3.5, 3, 4}, {-2.5, -2, -2}, {-3.5, -3, -4},    {0.5, 0, 0},
      {-0.5, 0, 0}, {1.4, 1, 1}, {-1.6, -1, -2}, {2.5000001, 2, 3}, {-9223372036854775808.0, INT64_MIN, INT64_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
    EXPECT_EQ(Round(c.x), c.round) << c.x;
  }
  for (double bad : {kNaN, kInf, -kInf, 9223372036854775808.0, -1e19}) {
    EXPECT_THROW(Trunc(bad), EInvalidOp) << bad;
    EXPECT_THROW(Round(bad), EInvalidOp) << bad;
  }
}

TEST(Conversions, IntAndFrac) {
  EXPECT_EQ(Int(-2.75), -2.0);
  EXPECT_EQ(Frac(-2.75), -0.75);
  EXPECT_EQ(Frac(3.0), 0.0);
}

TEST(IntMod, SignOfDividendAndZeroDivisorRaises) {
  EXPECT_EQ(IntMod(7, 3), 1);
  EXPECT_EQ(IntMod(-7, 3), -1);
  EXPECT_EQ(IntMod(7, -3), 1);
  // INT64_MIN modulo -1 must return 0 rather than overflow.
  EXPECT_EQ(IntMod(INT64_MIN, -1), 0);
  EXPECT_THROW(IntMod(5, 0), EDivByZero);
}

}  // namespace

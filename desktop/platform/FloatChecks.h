// Checked floating-point and integer arithmetic.
//
// The components rely on invalid operations, divisions by zero and
// overflows raising exceptions rather than producing infinities or NaNs;
// underflow and inexact results are silent. The checks are explicit (no
// hardware traps):
//   * a NaN result from non-NaN operands raises EInvalidOp;
//   * an infinite result from finite operands raises EOverflow, or
//     EZeroDivide when it comes from a division by zero (or ln 0).
// Operations on values that are already infinite follow IEEE rules and do
// not raise unless the operation itself is invalid (inf - inf, 0 * inf).
#pragma once

#include <cstdint>

namespace korvane {

double CheckedAdd(double a, double b);
double CheckedSub(double a, double b);
double CheckedMul(double a, double b);
double CheckedDiv(double a, double b);

double CheckedSqrt(double x);
double CheckedLn(double x);
double CheckedExp(double x);
double CheckedSin(double x);
double CheckedCos(double x);
double CheckedArcTan(double x);

// Applies the rules above to a result computed elsewhere from one or two
// operands (pass the same value twice for a one-operand function).
double CheckResult(double result, double a, double b);

// Integer part (toward zero) and fraction, both as doubles with the sign of x.
double Int(double x);
double Frac(double x);

// Double -> 64-bit integer, toward zero / to nearest with halves to the even
// neighbour. NaN, infinities and values outside the int64 range raise
// EInvalidOp.
std::int64_t Trunc(double x);
std::int64_t Round(double x);

// Integer remainder, sign of the dividend; a zero divisor raises EDivByZero.
// INT64_MIN % -1 is 0.
std::int64_t IntMod(std::int64_t a, std::int64_t b);

}  // namespace korvane

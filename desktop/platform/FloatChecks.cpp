/*
 * Wraps double arithmetic and math functions so that NaN or infinite results raise the exception
 * families. Most checks go through CheckResult, which compares the result with its operands.
 * Conversions to int64 and the integer remainder add their own range and zero checks.
 */
#include "FloatChecks.h"

#include <cmath>
#include <limits>

#include "Exceptions.h"

namespace korvane {

namespace {

[[noreturn]] void RaiseInvalidOp() { throw EInvalidOp(u"Invalid floating point operation"); }
[[noreturn]] void RaiseZeroDivide() { throw EZeroDivide(u"Floating point division by zero"); }
[[noreturn]] void RaiseOverflow() { throw EOverflow(u"Floating point overflow"); }

}  // namespace

double CheckResult(double result, double a, double b) {
  if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) RaiseOverflow();
  return result;
}

double CheckedAdd(double a, double b) { return CheckResult(a + b, a, b); }
double CheckedSub(double a, double b) { return CheckResult(a - b, a, b); }
double CheckedMul(double a, double b) { return CheckResult(a * b, a, b); }

double CheckedDiv(double a, double b) {
  // Checked before dividing because a finite a over zero yields an infinity that CheckResult would
  // report as EOverflow; an infinite a over zero falls through and returns the infinity.
  if (b == 0 && !std::isnan(a)) {
    if (a == 0) RaiseInvalidOp();  // 0/0
    if (std::isfinite(a)) RaiseZeroDivide();
  }
  return CheckResult(a / b, a, b);
}

double CheckedSqrt(double x) {
  if (x < 0) RaiseInvalidOp();
  return std::sqrt(x);
}

double CheckedLn(double x) {
  if (x < 0) RaiseInvalidOp();
  if (x == 0) RaiseZeroDivide();
  return std::log(x);
}

double CheckedExp(double x) { return CheckResult(std::exp(x), x, x); }
// The sine of an infinity is NaN from a non-NaN operand, so it raises EInvalidOp.
double CheckedSin(double x) { return CheckResult(std::sin(x), x, x); }
double CheckedCos(double x) { return CheckResult(std::cos(x), x, x); }
double CheckedArcTan(double x) { return std::atan(x); }

double Int(double x) { return std::trunc(x); }

double Frac(double x) {
  if (std::isinf(x)) RaiseInvalidOp();
  return x - std::trunc(x);
}

namespace {
// 2^63: doubles in [-2^63, 2^63) convert to int64 exactly.
constexpr double kTwo63 = 9223372036854775808.0;

std::int64_t ToInt64(double integral) {
  // 2^63 itself is rejected because it exceeds INT64_MAX, while -2^63 is exactly INT64_MIN.
  if (!(integral >= -kTwo63 && integral < kTwo63)) RaiseInvalidOp();  // NaN fails too
  return static_cast<std::int64_t>(integral);
}
}  // namespace

std::int64_t Trunc(double x) { return ToInt64(std::trunc(x)); }

std::int64_t Round(double x) {
  if (std::isnan(x)) RaiseInvalidOp();
  double r = std::round(x);  // halves away from zero
  // Example: 2.5 rounds to 3, which is odd, so r becomes 2; -2.5 gives -3, then -2.
  if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(r, 2.0) != 0) r -= std::copysign(1.0, x);
  return ToInt64(r);
}

std::int64_t IntMod(std::int64_t a, std::int64_t b) {
  if (b == 0) throw EDivByZero(u"Division by zero");
  if (b == -1) return 0;  // avoids the INT64_MIN / -1 overflow
  return a % b;
}

}  // namespace korvane

#include <cmath>
#include <cstdint>
#include <limits>

#include "FloatChecks.h"
#include "Misc.h"

using korvane::CheckedAdd;
using korvane::CheckedCos;
using korvane::CheckedDiv;
using korvane::CheckedExp;
using korvane::CheckedLn;
using korvane::CheckedMul;
using korvane::CheckedSin;
using korvane::CheckedSqrt;
using korvane::CheckedSub;

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kLn2 = 0.6931471805599453;

// Low 32 bits of the truncated value, as the two's complement integer.
std::uint32_t TruncLow32(double x) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(korvane::Trunc(x))); }
}  // namespace

void RaiseAssignError(const std::u16string& reason) { throw EAssignError(kEvaluateErrorPrefix + reason); }

double MathSign(double x) { return x < 0 ? -1.0 : 1.0; }

double MathArcTan2(double y, double x) {
  if (x > 0) return std::atan(CheckedDiv(y, x));
  if (x < 0) return CheckedAdd(std::atan(CheckedDiv(y, x)), kPi);
  return MathSign(y) * kHalfPi;
}

double MathTan(double x) { return CheckedDiv(CheckedSin(x), CheckedCos(x)); }

double MathLnXP1(double x) { return CheckedLn(CheckedAdd(x, 1.0)); }

std::int32_t MathCeil(double x) {
  std::uint32_t r = TruncLow32(x);
  if (korvane::Frac(x) > 0) r += 1u;  // unsigned: wraps without overflow
  return static_cast<std::int32_t>(r);
}

std::int32_t MathFloor(double x) {
  std::uint32_t r = TruncLow32(x);
  if (korvane::Frac(x) < 0) r -= 1u;
  return static_cast<std::int32_t>(r);
}

double MathArcCos(double x) { return MathArcTan2(CheckedSqrt(CheckedSub(1.0, CheckedMul(x, x))), x); }

double MathArcSin(double x) { return MathArcTan2(x, CheckedSqrt(CheckedSub(1.0, CheckedMul(x, x)))); }

double MathCotan(double x) { return CheckedDiv(CheckedCos(x), CheckedSin(x)); }

double MathArcCosh(double x) {
  if (x <= 1) return 0.0;
  if (x > 1e10) return CheckedAdd(kLn2, CheckedLn(x));
  return CheckedLn(CheckedAdd(x, CheckedSqrt(CheckedMul(CheckedSub(x, 1.0), CheckedAdd(x, 1.0)))));
}

double MathArcSinh(double x) {
  if (x == 0) return 0.0;
  const double a = std::fabs(x);
  double r;
  if (a > 1e10) {
    r = CheckedAdd(kLn2, CheckedLn(a));
  } else {
    const double a2 = CheckedMul(a, a);
    r = MathLnXP1(CheckedAdd(a, CheckedDiv(a2, CheckedAdd(CheckedSqrt(CheckedAdd(a2, 1.0)), 1.0))));
  }
  return std::copysign(r, x);
}

double MathArcTanh(double x) {
  if (x == 0) return 0.0;
  const double a = std::fabs(x);
  double r;
  if (a >= 1) {
    r = std::numeric_limits<double>::infinity();
  } else {
    r = CheckedMul(0.5, MathLnXP1(CheckedDiv(CheckedMul(2.0, a), CheckedSub(1.0, a))));
  }
  return std::copysign(r, x);
}

double MathCoshSinhCore(double x, double c) {
  const double h = CheckedDiv(CheckedExp(x), 2.0);
  return CheckedAdd(h, CheckedDiv(c, h));
}

double MathCosh(double x) { return MathCoshSinhCore(x, 0.25); }

double MathSinh(double x) { return MathCoshSinhCore(x, -0.25); }

double MathTanh(double x) {
  if (x > 5678.22249441322) return 1.0;
  if (x < -5678.22249441322) return -1.0;
  // Beyond 354 the square of exp(x) leaves the double range while the
  // result is already 1 to double precision.
  if (x > 354.0) return 1.0;
  const double e = CheckedExp(x);
  const double e2 = CheckedMul(e, e);
  return CheckedDiv(CheckedSub(e2, 1.0), CheckedAdd(e2, 1.0));
}

double MathLog10(double x) { return CheckedMul(CheckedLn(x), 0.434294481903252); }

double MathSecant(double x) { return CheckedDiv(1.0, CheckedCos(x)); }

double MathCosecant(double x) { return CheckedDiv(1.0, CheckedSin(x)); }

double MathFactorial(double x) {
  if (std::isnan(x)) throw korvane::EInvalidOp(u"Invalid floating point operation");
  if (std::isinf(x)) throw korvane::EOverflow(u"Floating point overflow");
  if (x != korvane::Int(x)) RaiseAssignError(kReasonFactorial);
  double r = std::fabs(x);
  if (r == 0) {
    r = 1.0;
  } else {
    // For huge values d - 1 == d, but the product overflows (and raises)
    // within a few steps, so the loop always ends.
    for (double d = r - 1.0; d > 0; d -= 1.0) r = CheckedMul(r, d);
  }
  return x >= 0 ? r : -r;
}

void RaiseInvalidArgument() { throw EInvalidArgument(u""); }

namespace {
// x to the power m by repeated squaring, without checks.
double PowerBySquaring(double x, std::uint32_t m) {
  double r = 1.0;
  while (m > 0) {
    while ((m & 1u) == 0) {
      m >>= 1;
      x *= x;
    }
    m -= 1;
    r *= x;
  }
  return r;
}
}  // namespace

double MathIntPower(double x, std::int32_t n) {
  // Magnitude of n as an unsigned value (also for INT32_MIN).
  const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
  const double r = PowerBySquaring(x, m);
  if (n >= 0) return korvane::CheckResult(r, x, x);  // overflow raises
  if (std::isinf(r) && std::isfinite(x)) {
    // x^|n| left the double range, so x^n lies below it: an underflow,
    // which is silent. Powers of 1/x give the (possibly subnormal) value.
    return PowerBySquaring(CheckedDiv(1.0, x), m);
  }
  return CheckedDiv(1.0, r);
}

double MathPower(double base, double exponent) {
  if (exponent == 0) return 1.0;
  // Whole exponents that fit a 32-bit integer take the repeated-squaring
  // path; every other exponent (fractional, or whole beyond that range)
  // goes through the logarithm.
  if (!std::isinf(exponent) && korvane::Frac(exponent) == 0 && exponent < 2147483647.0 && exponent >= -2147483648.0) {
    return MathIntPower(base, static_cast<std::int32_t>(korvane::Trunc(exponent)));
  }
  if (base < 0) RaiseInvalidArgument();
  return CheckedExp(CheckedMul(exponent, CheckedLn(base)));
}

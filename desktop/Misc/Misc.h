// Math routines and the arithmetic expression evaluator used by the
// numeric entry field.
//
// All values are doubles. Invalid operations, divisions by zero and
// overflows raise korvane::EInvalidOp / EZeroDivide / EOverflow (and
// korvane::EDivByZero for an integer remainder by zero); the evaluator's
// own errors are EAssignError.
#pragma once

#include <cstdint>
#include <string>

#include "Exceptions.h"

// An entry that cannot be evaluated. The message is
// "Entry could not be evaluated:", a carriage return and the reason.
class EAssignError : public korvane::Exception {
 public:
  using korvane::Exception::Exception;
};

// An argument outside a routine's domain (negative base of a fractional
// power); raised with an empty message.
class EInvalidArgument : public korvane::EMathError {
 public:
  using korvane::EMathError::EMathError;
};

// Message prefix and reasons of EAssignError.
inline constexpr char16_t kEvaluateErrorPrefix[] = u"Entry could not be evaluated:\r";
inline constexpr char16_t kReasonBlank[] = u"entry cannot be blank";
inline constexpr char16_t kReasonParentheses[] = u"() (parentheses) do not match";
inline constexpr char16_t kReasonExpression[] = u"invalid expression";
inline constexpr char16_t kReasonCharacters[] = u"invalid character(s) in expression";
inline constexpr char16_t kReasonHex[] = u"invalid use of $ (hex function)";
inline constexpr char16_t kReasonFactorial[] = u"! (factoral) applicable to integers only";

// Raises EAssignError with the prefix and the given reason.
[[noreturn]] void RaiseAssignError(const std::u16string& reason);

// ---- Math routines ----------------------------------------------------------

double MathSign(double x);
double MathArcTan2(double y, double x);
double MathTan(double x);
double MathLnXP1(double x);
// Integer part (low 32 bits of the 64-bit truncation) plus 1 when the
// fraction is above 0 / minus 1 when it is below 0; wraps at the 32-bit
// limits. NaN or values outside the 64-bit range raise EInvalidOp.
std::int32_t MathCeil(double x);
std::int32_t MathFloor(double x);
double MathArcCos(double x);
double MathArcSin(double x);
double MathCotan(double x);
double MathArcCosh(double x);
double MathArcSinh(double x);
double MathArcTanh(double x);
double MathCoshSinhCore(double x, double c);
double MathCosh(double x);
double MathSinh(double x);
double MathTanh(double x);
double MathLog10(double x);
double MathSecant(double x);
double MathCosecant(double x);
// Factorial of a whole number, negative ones giving the negated factorial
// of their magnitude. Fractions raise EAssignError; NaN raises EInvalidOp,
// infinities EOverflow; the product raises EOverflow as soon as it overflows.
double MathFactorial(double x);
[[noreturn]] void RaiseInvalidArgument();
double MathIntPower(double x, std::int32_t n);
double MathPower(double base, double exponent);

// ---- Expression evaluator ---------------------------------------------------

// The text, ASCII lower-cased, is one of the 25 function keywords or "!" / "$".
bool IsFunctionName(const std::u16string& text);
// Value of one term (no binary operators).
double EvaluateTerm(const std::u16string& text);
// Value of a whole expression.
double EvaluateExpression(const std::u16string& text);

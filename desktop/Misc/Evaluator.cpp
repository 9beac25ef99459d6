#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FloatChecks.h"
#include "Misc.h"
#include "NumText.h"

namespace {

constexpr char16_t kBinaryMinus = u'\u203A';  // marks a binary minus in the text

constexpr double kPi = 3.141592653589793;

// Function keywords in the order they are tried as prefixes of a term: a
// longer keyword always comes before a shorter one that begins it.
enum class Fn {
  ArcTanh,
  ArcTan,
  Cotan,
  Tanh,
  Tan,
  ArcCosh,
  ArcCos,
  Cosh,
  Cosec,
  Cos,
  Sec,
  ArcSinh,
  ArcSin,
  Sinh,
  Sin,
  Csc,
  Abs,
  Frac,
  Int,
  Ln,
  Round,
  Ceil,
  Floor,
  Log,
  Sqrt,
  Factorial,  // postfix "!"
};

struct Keyword {
  const char16_t* name;
  Fn fn;
};

constexpr Keyword kPrefixKeywords[] = {
    {u"arctanh", Fn::ArcTanh}, {u"arctan", Fn::ArcTan},   {u"cotan", Fn::Cotan},   {u"tanh", Fn::Tanh},
    {u"tan", Fn::Tan},         {u"arccosh", Fn::ArcCosh}, {u"arccos", Fn::ArcCos}, {u"cosh", Fn::Cosh},
    {u"cosec", Fn::Cosec},     {u"cos", Fn::Cos},         {u"sec", Fn::Sec},       {u"arcsinh", Fn::ArcSinh},
    {u"arcsin", Fn::ArcSin},   {u"sinh", Fn::Sinh},       {u"sin", Fn::Sin},       {u"csc", Fn::Csc},
    {u"abs", Fn::Abs},         {u"frac", Fn::Frac},       {u"int", Fn::Int},       {u"ln", Fn::Ln},
    {u"round", Fn::Round},     {u"ceil", Fn::Ceil},       {u"floor", Fn::Floor},   {u"log", Fn::Log},
    {u"sqrt", Fn::Sqrt},
};

double Apply(Fn fn, double x) {
  switch (fn) {
    case Fn::ArcTanh:
      return MathArcTanh(x);
    case Fn::ArcTan:
      return korvane::CheckedArcTan(x);
    case Fn::Cotan:
      return MathCotan(x);
    case Fn::Tanh:
      return MathTanh(x);
    case Fn::Tan:
      return MathTan(x);
    case Fn::ArcCosh:
      return MathArcCosh(x);
    case Fn::ArcCos:
      return MathArcCos(x);
    case Fn::Cosh:
      return MathCosh(x);
    case Fn::Cosec:
      return MathCosecant(x);
    case Fn::Cos:
      return korvane::CheckedCos(x);
    case Fn::Sec:
      return MathSecant(x);
    case Fn::ArcSinh:
      return MathArcSinh(x);
    case Fn::ArcSin:
      return MathArcSin(x);
    case Fn::Sinh:
      return MathSinh(x);
    case Fn::Sin:
      return korvane::CheckedSin(x);
    case Fn::Csc:
      return MathCosecant(x);
    case Fn::Abs:
      return std::fabs(x);
    case Fn::Frac:
      return korvane::Frac(x);
    case Fn::Int:
      return korvane::Int(x);
    case Fn::Ln:
      return korvane::CheckedLn(x);
    case Fn::Round:
      return static_cast<double>(korvane::Round(x));
    case Fn::Ceil:
      return static_cast<double>(MathCeil(x));
    case Fn::Floor:
      return static_cast<double>(MathFloor(x));
    case Fn::Log:
      return MathLog10(x);
    case Fn::Sqrt:
      return korvane::CheckedSqrt(x);
    case Fn::Factorial:
      return MathFactorial(x);
  }
  return x;
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Intermediate values are written with 18 significant digits so that they
// read back to the same double; non-finite values are written as words
// that no later conversion accepts.
std::u16string ValueText(double value) { return korvane::FloatToStrG(value, 18); }

std::u16string Flag(bool b) { return b ? u"1" : u"0"; }

bool IsOperator(char16_t c) {
  switch (c) {
    case u'^':
    case u'*':
    case u'/':
    case u'%':
    case u'&':
    case u'+':
    case u'=':
    case u'|':
    case kBinaryMinus:
      return true;
    default:
      return false;
  }
}

// Characters after which a minus sign is unary (in the scratch copy, where
// classified minus signs are already "~" or the binary marker).
bool UnaryMinusFollows(char16_t c) {
  switch (c) {
    case u'%':
    case u'&':
    case u'*':
    case u'+':
    case u'/':
    case u'=':
    case u'E':
    case u'^':
    case u'e':
    case u'|':
    case u'~':
    case kBinaryMinus:
      return true;
    default:
      return false;
  }
}

// Deletes "--" until none is left: every run of minus signs keeps one sign
// when its length is odd and none when it is even.
std::u16string DeleteDoubleMinus(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != u'-') {
      out += text[i++];
      continue;
    }
    size_t run = 0;
    while (i < text.size() && text[i] == u'-') ++i, ++run;
    if (run % 2 == 1) out += u'-';
  }
  return out;
}

// Longest function keyword; a longer text is never a function name.
constexpr size_t kLongestKeyword = 7;

}  // namespace

bool IsFunctionName(const std::u16string& text) {
  const std::u16string lower = korvane::LowerCase(text);
  for (const Keyword& k : kPrefixKeywords)
    if (lower == k.name) return true;
  return lower == u"!" || lower == u"$";
}

double EvaluateTerm(const std::u16string& text) {
  const std::u16string t = korvane::LowerCase(DeleteDoubleMinus(text));

  // Prefix keywords and postfix factorials are peeled off in a loop (not
  // by recursion) and applied afterwards, innermost first, so that long
  // chains such as sinsinsin...1 or 3!!!... cannot exhaust the stack.
  std::vector<Fn> pending;
  std::u16string_view rest = t;  // the part not yet peeled off
  double value = 0;
  for (;;) {
    if (rest == u"pi") {
      value = kPi;
      break;
    }
    if (rest == u"-pi") {
      value = -kPi;
      break;
    }
    if (rest == u"e") {
      value = std::exp(1.0);
      break;
    }
    if (rest == u"-e") {
      value = -std::exp(1.0);
      break;
    }
    bool peeled = false;
    for (const Keyword& k : kPrefixKeywords) {
      if (StartsWith(rest, k.name)) {
        pending.push_back(k.fn);
        rest.remove_prefix(std::char_traits<char16_t>::length(k.name));
        peeled = true;
        break;
      }
    }
    if (peeled) continue;
    if (!rest.empty() && rest.back() == u'!') {
      pending.push_back(Fn::Factorial);
      rest.remove_suffix(1);
      continue;
    }
    if (rest.size() > 1 && rest.front() == u'$') {
      std::int32_t v = 0;
      if (!korvane::TryStrToInt(std::u16string(rest), v)) RaiseAssignError(kReasonHex);
      value = v;
      break;
    }
    // Plain number; an empty term (a lone keyword, "!", "$" or the empty
    // side of an operator) is no number either.
    if (!korvane::TryStrToFloat(std::u16string(rest), value)) RaiseAssignError(kReasonCharacters);
    break;
  }
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) value = Apply(*it, value);
  return value;
}

double EvaluateExpression(const std::u16string& input) {
  if (input.empty()) RaiseAssignError(kReasonBlank);

  std::u16string text;
  text.reserve(input.size());
  for (char16_t c : input)
    if (c != u' ' && c != u'\t') text += c;

  // Parenthesised groups, innermost first; a group never holds another
  // group, so the nested call goes one level deep only.
  for (size_t close = text.find(u')'); close != std::u16string::npos; close = text.find(u')')) {
    const size_t open = close == 0 ? std::u16string::npos : text.rfind(u'(', close - 1);
    if (open == std::u16string::npos) RaiseAssignError(kReasonParentheses);
    const double inner = EvaluateExpression(text.substr(open + 1, close - open - 1));
    text = text.substr(0, open) + ValueText(inner) + text.substr(close + 1);
  }

  // Classify minus signs, left to right, on a scratch copy.
  std::u16string scratch = text;
  for (size_t i = 0; i < scratch.size(); ++i) {
    if (scratch[i] != u'-') continue;
    const bool unary =
        i == 0 || (i <= kLongestKeyword && IsFunctionName(scratch.substr(0, i))) || UnaryMinusFollows(scratch[i - 1]);
    if (unary) {
      scratch[i] = u'~';
    } else {
      scratch[i] = kBinaryMinus;
      text[i] = kBinaryMinus;
    }
  }

  // Split into terms and operators; a trailing operator leaves no final term.
  std::vector<std::u16string> terms;
  std::vector<char16_t> ops;
  for (size_t start = 0; start < text.size();) {
    size_t p = start;
    while (p < text.size() && !IsOperator(text[p])) ++p;
    terms.push_back(text.substr(start, p - start));
    if (p == text.size()) break;
    ops.push_back(text[p]);
    start = p + 1;
  }
  if (terms.size() != ops.size() + 1) RaiseAssignError(kReasonExpression);

  // Four left-to-right passes by precedence; each pass rebuilds the lists,
  // folding every operator of the pass into the term on its left.
  auto reduce = [&](auto isPassOp, auto compute) {
    std::vector<std::u16string> keptTerms{std::move(terms[0])};
    std::vector<char16_t> keptOps;
    for (size_t i = 0; i < ops.size(); ++i) {
      if (isPassOp(ops[i])) {
        keptTerms.back() = compute(ops[i], keptTerms.back(), terms[i + 1]);
      } else {
        keptOps.push_back(ops[i]);
        keptTerms.push_back(std::move(terms[i + 1]));
      }
    }
    terms = std::move(keptTerms);
    ops = std::move(keptOps);
  };

  reduce([](char16_t op) { return op == u'^'; },
         [](char16_t, const std::u16string& l, const std::u16string& r) {
           const double a = EvaluateTerm(l);
           return ValueText(MathPower(a, EvaluateTerm(r)));
         });
  reduce([](char16_t op) { return op == u'*' || op == u'/' || op == u'%' || op == u'&'; },
         [](char16_t op, const std::u16string& l, const std::u16string& r) {
           const double a = EvaluateTerm(l);
           const double b = EvaluateTerm(r);
           switch (op) {
             case u'*':
               return ValueText(korvane::CheckedMul(a, b));
             case u'/':
               return ValueText(korvane::CheckedDiv(a, b));
             case u'%':
               return korvane::IntToStr(korvane::IntMod(korvane::Trunc(a), korvane::Trunc(b)));
             default:
               return Flag(a != 0 && b != 0);
           }
         });
  reduce([](char16_t op) { return op == u'+' || op == kBinaryMinus || op == u'|'; },
         [](char16_t op, const std::u16string& l, const std::u16string& r) {
           const double a = EvaluateTerm(l);
           if (op == u'|') return a != 0 ? Flag(true) : Flag(EvaluateTerm(r) != 0);
           const double b = EvaluateTerm(r);
           return ValueText(op == u'+' ? korvane::CheckedAdd(a, b) : korvane::CheckedSub(a, b));
         });
  reduce([](char16_t op) { return op == u'='; },
         [](char16_t, const std::u16string& l, const std::u16string& r) {
           const double a = EvaluateTerm(l);
           return Flag(a == EvaluateTerm(r));
         });

  return EvaluateTerm(terms[0]);
}

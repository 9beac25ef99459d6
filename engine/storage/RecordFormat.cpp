// Fixed-layout line formats and the free-form record layout.
//
// A format text is parsed once into a tree of items. Applying it walks the
// tree, matching the data fields (I, F, E, A) with the values of one write
// statement in order. Numbers are edited from the exact decimal value of the
// single-precision number (every float has a finite decimal expansion), so the
// printed digits never depend on a double-precision detour or on the locale.
#include "RecordFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace tarvik {

// ---------------------------------------------------------------------------
// Format tree

struct RecordFormat::Node {
  enum class Kind {
    Group,      // repeat x children
    Literal,    // text
    Position,   // TRn / nX (relative right), TLn (relative left), Tn (absolute)
    RecordEnd,  // "/"
    Scale,      // kP
    Integer,    // Iw, Iw.m
    Fixed,      // Fw.d
    Exponent,   // Ew.d
    Text        // Aw, A
  };
  enum class Move { Right, Left, Absolute };

  Kind kind = Kind::Group;
  int repeat = 1;
  int width = 0;        // field width; 0 for a bare A
  int digits = -1;      // d of F/E, m of Iw.m (-1 when absent)
  int scale = 0;        // k of kP
  int columns = 0;      // n of a position item
  bool widens = false;  // Fw.d+, Iw+: a value that fills w columns or more takes the columns it needs
  Move move = Move::Right;
  std::string text;  // literal text
  std::vector<std::unique_ptr<Node>> children;

  bool IsDataField() const {
    return kind == Kind::Integer || kind == Kind::Fixed || kind == Kind::Exponent || kind == Kind::Text;
  }
  bool HasDataField() const {
    if (IsDataField()) return true;
    for (const auto& child : children)
      if (child->HasDataField()) return true;
    return false;
  }
};

namespace {

using Node = RecordFormat::Node;

class FormatParser {
 public:
  explicit FormatParser(std::string_view text) : s_(text) {}

  std::unique_ptr<Node> ParseAll() {
    SkipBlanks();
    Expect('(');
    auto root = std::make_unique<Node>();
    root->kind = Node::Kind::Group;
    ParseList(*root);
    Expect(')');
    SkipBlanks();
    if (p_ != s_.size()) Fail("text after the closing parenthesis");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::invalid_argument("format \"" + std::string(s_) + "\": " + why + " at position " +
                                std::to_string(p_ + 1));
  }
  void SkipBlanks() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;
  }
  char Peek() {
    SkipBlanks();
    return p_ < s_.size() ? s_[p_] : '\0';
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++p_;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

  int Number() {
    SkipBlanks();
    if (p_ >= s_.size() || !IsDigit(s_[p_])) Fail("expected a number");
    int v = 0;
    while (p_ < s_.size() && IsDigit(s_[p_])) {
      v = v * 10 + (s_[p_] - '0');
      if (v > 100000) Fail("number too large");
      ++p_;
    }
    return v;
  }
  bool NextIsDigit() { return IsDigit(Peek()); }

  std::string QuotedText() {
    char quote = s_[p_++];
    std::string out;
    for (;;) {
      if (p_ >= s_.size()) Fail("unterminated literal");
      char c = s_[p_++];
      if (c == quote) {
        if (p_ < s_.size() && s_[p_] == quote) {  // doubled quote: one quote character
          out.push_back(quote);
          ++p_;
          continue;
        }
        return out;
      }
      out.push_back(c);
    }
  }

  // Items separated by commas; "/" and a scale factor need no comma after them.
  void ParseList(Node& group) {
    for (;;) {
      char c = Peek();
      if (c == ')') return;
      if (c == '\0') Fail("missing ')'");
      if (c == ',') {
        ++p_;
        continue;
      }
      ParseItem(group);
    }
  }

  void Add(Node& group, std::unique_ptr<Node> node) { group.children.push_back(std::move(node)); }

  std::unique_ptr<Node> Make(Node::Kind kind) {
    auto n = std::make_unique<Node>();
    n->kind = kind;
    return n;
  }

  void ParseItem(Node& group) {
    char c = Peek();
    if (c == '\'' || c == '"') {
      auto n = Make(Node::Kind::Literal);
      n->text = QuotedText();
      Add(group, std::move(n));
      return;
    }
    if (c == '/') {
      ++p_;
      Add(group, Make(Node::Kind::RecordEnd));
      return;
    }
    if (c == '(') {
      ++p_;
      auto n = Make(Node::Kind::Group);
      ParseList(*n);
      Expect(')');
      Add(group, std::move(n));
      return;
    }
    bool negative = false;
    if (c == '-' || c == '+') {  // only a scale factor may be signed
      negative = c == '-';
      ++p_;
      int k = Number();
      if (Upper(Peek()) != 'P') Fail("expected 'P' after a signed number");
      ++p_;
      auto n = Make(Node::Kind::Scale);
      n->scale = negative ? -k : k;
      Add(group, std::move(n));
      return;
    }
    int count = -1;
    if (IsDigit(c)) count = Number();
    c = Upper(Peek());
    if (count >= 0 && ParseCountedItem(group, count, c)) return;
    ParseEditItem(group, c, count > 0 ? count : 1);
  }

  // An item after a count n: n(...) a repeated group, nP a scale factor, nX a
  // skip, n/ record ends. False when the count repeats an edit field instead.
  bool ParseCountedItem(Node& group, int count, char c) {
    if (c == '(') {
      ++p_;
      auto n = Make(Node::Kind::Group);
      n->repeat = count;
      ParseList(*n);
      Expect(')');
      Add(group, std::move(n));
      return true;
    }
    if (c == 'P') {
      ++p_;
      auto n = Make(Node::Kind::Scale);
      n->scale = count;
      Add(group, std::move(n));
      return true;
    }
    if (c == 'X') {
      ++p_;
      auto n = Make(Node::Kind::Position);
      n->columns = count;
      n->move = Node::Move::Right;
      Add(group, std::move(n));
      return true;
    }
    if (c == '/') {
      ++p_;
      for (int i = 0; i < count; ++i) Add(group, Make(Node::Kind::RecordEnd));
      return true;
    }
    if (c == '\'' || c == '"') Fail("a literal cannot take a repeat count; write n('c')");
    if (count == 0) Fail("repeat count 0");
    return false;
  }

  // An edit field or a position item (X, Tn, TRn, TLn, Iw.m, Fw.d, Ew.d, Aw),
  // an edit field repeated `repeat` times.
  void ParseEditItem(Node& group, char c, int repeat) {
    switch (c) {
      case 'X': {  // a bare X moves one column
        ++p_;
        auto n = Make(Node::Kind::Position);
        n->columns = 1;
        Add(group, std::move(n));
        return;
      }
      case 'T': {
        ++p_;
        auto n = Make(Node::Kind::Position);
        char m = Upper(Peek());
        if (m == 'R') {
          ++p_;
          n->move = Node::Move::Right;
        } else if (m == 'L') {
          ++p_;
          n->move = Node::Move::Left;
        } else {
          n->move = Node::Move::Absolute;
        }
        n->columns = Number();
        if (n->move == Node::Move::Absolute && n->columns < 1) Fail("T needs a column of 1 or more");
        Add(group, std::move(n));
        return;
      }
      case 'I': {
        ++p_;
        auto n = Make(Node::Kind::Integer);
        n->repeat = repeat;
        n->width = Number();
        if (Peek() == '.') {
          ++p_;
          n->digits = Number();
          if (n->digits > n->width) Fail("minimum digits wider than the field");
        }
        if (n->width < 1) Fail("field width 0");
        if (p_ < s_.size() && s_[p_] == '+') {
          ++p_;
          n->widens = true;
        }
        Add(group, std::move(n));
        return;
      }
      case 'F':
      case 'E': {
        ++p_;
        auto n = Make(c == 'F' ? Node::Kind::Fixed : Node::Kind::Exponent);
        n->repeat = repeat;
        n->width = Number();
        Expect('.');
        n->digits = Number();
        if (n->width < 1) Fail("field width 0");
        if (c == 'F' && p_ < s_.size() && s_[p_] == '+') {
          ++p_;
          n->widens = true;
        }
        Add(group, std::move(n));
        return;
      }
      case 'A': {
        ++p_;
        auto n = Make(Node::Kind::Text);
        n->repeat = repeat;
        n->width = NextIsDigit() ? Number() : 0;
        if (NextIsDigit()) Fail("bad text width");
        Add(group, std::move(n));
        return;
      }
      default:
        Fail(std::string("unknown format item '") + (c ? std::string(1, c) : std::string("end")) + "'");
    }
  }

  std::string_view s_;
  std::size_t p_ = 0;
};

// ---------------------------------------------------------------------------
// Exact decimal value of a binary floating-point number.

// value = 0.D1 D2 D3 ... x 10^point (digits without leading zeros; empty for 0)
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;
};

Decimal ExactDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  double a = std::fabs(value);
  if (a == 0.0) return d;
  // A double m x 2^e (0.5 <= m < 1, 53 mantissa bits) has its lowest bit at
  // 2^(e-53), so 53 - e decimals hold its whole expansion and the fixed output
  // is exact (at most 1074 decimals, for the smallest subnormal).
  int e = 0;
  std::frexp(a, &e);
  // A value that a float holds has only 24 significant bits: 24 - e decimals
  // hold it, far fewer digits to produce.
  const bool isFloat = static_cast<double>(static_cast<float>(a)) == a;
  int decimals = (isFloat ? 24 : 53) - e;
  if (decimals < 0) decimals = 0;
  if (decimals > 1100) decimals = 1100;
  static thread_local char buf[1500];
  auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, decimals);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t dot = s.find('.');
  std::string_view intPart = s.substr(0, dot);
  std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  std::string all;
  all.reserve(intPart.size() + fracPart.size());
  all.append(intPart);
  all.append(fracPart);
  int point = static_cast<int>(intPart.size());
  std::size_t first = all.find_first_not_of('0');
  std::size_t last = all.find_last_not_of('0');
  d.digits = all.substr(first, last - first + 1);
  d.point = point - static_cast<int>(first);
  return d;
}

// Rounds to `keep` significant digits, half away from zero (the first dropped
// digit decides). A carry past the first digit raises the point. keep may be
// zero or negative: the result is then either 0 or one unit at that place.
void RoundDigits(Decimal& d, int keep) {
  if (static_cast<int>(d.digits.size()) <= keep) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  std::size_t last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.point = 0;
}

char DigitAt(const Decimal& d, int index) {  // index 0 is the first digit after "0."
  if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

// The digits of a value rounded to `decimals` places: the integer part (may
// be empty) and the fraction part of exactly `decimals` digits.
void FixedDigits(Decimal d, int decimals, std::string& intPart, std::string& fracPart, bool& isZero) {
  RoundDigits(d, d.point + decimals);
  isZero = d.digits.empty();
  intPart.clear();
  fracPart.clear();
  if (!isZero)
    for (int i = 0; i < d.point; ++i) intPart.push_back(DigitAt(d, i));
  for (int i = 0; i < decimals; ++i) fracPart.push_back(isZero ? '0' : DigitAt(d, d.point + i));
}

}  // namespace

// ---------------------------------------------------------------------------
// Field editing. Each field is appended to the line being built, so that a
// statement costs no allocation once the buffers have grown.

namespace {

// Fields filled with asterisks by this thread; see OverflowedFieldCount.
thread_local uint64_t gOverflowedFields = 0;

void AppendStars(std::string& out, int width) {
  ++gOverflowedFields;
  out.append(static_cast<std::size_t>(width), '*');
}

void AppendRightJustified(std::string& out, std::string_view s, int width) {
  if (static_cast<int>(s.size()) < width) out.append(static_cast<std::size_t>(width) - s.size(), ' ');
  out.append(s);
}

void AppendInteger(std::string& out, int64_t value, int width, int minDigits, bool widens = false) {
  const uint64_t magnitude = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1u : static_cast<uint64_t>(value);
  char buf[24];
  std::size_t digits = 0;
  // Iw.m with a zero value writes m zeros; Iw.0 with a zero value writes no
  // digits (the field is blank).
  if (magnitude != 0 || minDigits < 0)
    digits = static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, magnitude).ptr - buf);
  const std::size_t zeros = minDigits > static_cast<int>(digits) ? static_cast<std::size_t>(minDigits) - digits : 0;
  const std::size_t length = (value < 0 ? 1 : 0) + zeros + digits;
  if (static_cast<int>(length) >= width) [[unlikely]] {
    // Iw+: as Fw.d+, a value that fills w columns or more takes its own and
    // one blank before them.
    if (widens) {
      width = static_cast<int>(length) + 1;
    } else if (static_cast<int>(length) > width) {
      return AppendStars(out, width);
    }
  }
  out.append(static_cast<std::size_t>(width) - length, ' ');
  if (value < 0) out.push_back('-');
  out.append(zeros, '0');
  out.append(buf, digits);
}

// The digits of a float-held value times 10^(decimals + scale), rounded to a
// whole number with halves away from zero (no digits for zero). The product
// is exact: a float has at most 24 significant bits and 10^n for n <= 12
// needs at most 28 bits besides its power of two, so the double holds it
// without rounding, and the floor and the fraction are exact too. Returns
// false when the value does not qualify; the exact-decimal path then decides.
bool RoundedDigitsOfFloat(double value, int decimals, int scale, char (&buf)[24], std::size_t& count) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  const int shift = decimals + scale;
  if (shift < 0 || shift > 12 || decimals < 0 || decimals > 12) return false;
  const double a = std::fabs(value);
  if (static_cast<double>(static_cast<float>(a)) != a) return false;
  const double x = a * kPowers[shift];
  if (!(x < 1e15)) return false;
  double whole = std::floor(x);
  if (x - whole >= 0.5) whole += 1.0;
  const auto n = static_cast<uint64_t>(whole);
  count = n == 0 ? 0 : static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, n).ptr - buf);
  return true;
}

// A value of a field that widens, which leaves no blank before it in the
// field's columns: one blank, the value and the zero before its point.
void AppendWidenedFixed(std::string& out, bool minus, std::string_view intPart, std::string_view leadingFraction,
                        std::string_view fraction) {
  out.push_back(' ');
  if (minus) out.push_back('-');
  if (intPart.empty()) out.push_back('0');
  out.append(intPart);
  out.push_back('.');
  out.append(leadingFraction);
  out.append(fraction);
}

// Fw.d from the integer and fraction digits: a minus sign for a negative
// value (a negative zero is no negative value), a zero before the point when
// the value has no integer digits and the field has room for it. A value too
// wide for the field fills it with asterisks. In a field that widens, a value
// that leaves no blank before it in w columns (one that fills them, or is
// wider) takes its own columns and one blank more, with the zero before the
// point; a value that leaves a blank prints as in Fw.d.
void AppendFixedParts(std::string& out, bool minus, std::string_view intPart, std::string_view leadingFraction,
                      std::string_view fraction, int width, bool widens) {
  std::size_t length = (minus ? 1 : 0) + intPart.size() + 1 + leadingFraction.size() + fraction.size();
  const bool zero = intPart.empty() && static_cast<int>(length) + 1 <= width;
  if (zero) ++length;
  if (static_cast<int>(length) >= width) [[unlikely]] {
    if (widens) return AppendWidenedFixed(out, minus, intPart, leadingFraction, fraction);
    if (static_cast<int>(length) > width) return AppendStars(out, width);
  }
  out.append(static_cast<std::size_t>(width) - length, ' ');
  if (minus) out.push_back('-');
  if (zero) out.push_back('0');
  out.append(intPart);
  out.push_back('.');
  out.append(leadingFraction);
  out.append(fraction);
}

void AppendFixed(std::string& out, double value, int width, int decimals, int scale, bool widens = false) {
  if (!std::isfinite(value)) return AppendStars(out, width);
  const bool minus = value < 0;
  char buf[24];
  std::size_t count = 0;
  if (RoundedDigitsOfFloat(value, decimals, scale, buf, count)) {
    const std::string_view digits(buf, count);
    const auto d = static_cast<std::size_t>(decimals);
    if (count > d) {
      AppendFixedParts(out, minus, digits.substr(0, count - d), {}, digits.substr(count - d), width, widens);
    } else {
      const std::string zeros(d - count, '0');
      AppendFixedParts(out, minus, {}, zeros, digits, width, widens);
    }
    return;
  }
  Decimal d = ExactDecimal(value);
  if (!d.digits.empty()) d.point += scale;  // the scale factor multiplies by 10^k
  std::string intPart, fracPart;
  bool isZero = false;
  FixedDigits(d, decimals, intPart, fracPart, isZero);
  AppendFixedParts(out, minus, intPart, {}, fracPart, width, widens);
}

// The first `significant` digits of a float-held, nonzero value rounded with
// halves away from zero, and the place of the decimal point:
// |value| = 0.D1 D2 ... x 10^point. The value is M x 2^q with M below 2^24; it
// is scaled by 10^(significant - point) as an exact ratio of 128-bit integers,
// whose quotient and remainder give the digits and the rounding. Returns false
// when the value does not qualify; the exact-decimal path then decides.
bool SignificantDigitsOfFloat(double value, int significant, char (&buf)[24], int& point) {
  const double a = std::fabs(value);
  if (significant < 1 || significant > 17 || !(a >= 1e-8 && a < 1e12)) return false;
  if (static_cast<double>(static_cast<float>(a)) != a) return false;
  using Wide = unsigned __int128;
  int e = 0;
  const double m = std::frexp(a, &e);  // a = m x 2^e, 0.5 <= m < 1
  const auto mantissa = static_cast<uint64_t>(std::ldexp(m, 24));
  const int q = e - 24;
  auto power10 = [](int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
  };
  const Wide low = power10(significant - 1);
  const Wide high = low * 10;
  // 10^(point-1) <= a < 10^point; a first guess from the binary exponent
  // (log10 2 = 0.30103), set right by the quotient's digit count below.
  point = static_cast<int>(std::floor(static_cast<double>(e) * 0.30102999566398120)) + 1;
  Wide quotient = 0;
  Wide remainder = 0;
  Wide denominator = 1;
  for (int attempt = 0;; ++attempt) {
    if (attempt == 4) return false;
    const int shift = significant - point;
    Wide numerator = mantissa;
    denominator = 1;
    if (q >= 0)
      numerator <<= q;
    else
      denominator <<= -q;
    if (shift >= 0)
      numerator *= power10(shift);
    else
      denominator *= power10(-shift);
    if (numerator <= UINT64_MAX && denominator <= UINT64_MAX) {  // the common case, in 64 bits
      const auto n = static_cast<uint64_t>(numerator);
      const auto d = static_cast<uint64_t>(denominator);
      quotient = n / d;
      remainder = n % d;
    } else {
      quotient = numerator / denominator;
      remainder = numerator % denominator;
    }
    if (quotient < low) {
      --point;
    } else if (quotient >= high) {
      ++point;
    } else {
      break;
    }
  }
  if (remainder * 2 >= denominator) ++quotient;
  if (quotient == high) {  // 9.99..95 rounds up to the next power of ten
    quotient = low;
    ++point;
  }
  std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(quotient));
  return true;
}

void AppendExponent(std::string& out, double value, int width, int decimals, int scale) {
  if (!std::isfinite(value)) return AppendStars(out, width);
  // Significant digits: d + k for k <= 0, d + 1 for 0 < k < d + 2.
  if (scale <= -decimals || scale >= decimals + 2) return AppendStars(out, width);
  const int significant = scale <= 0 ? decimals + scale : decimals + 1;
  char buf[24];
  std::string_view digits;
  int point = 0;
  Decimal d;
  if (value == 0.0) {
    digits = {};
  } else if (SignificantDigitsOfFloat(value, significant, buf, point)) {
    digits = std::string_view(buf, static_cast<std::size_t>(significant));
  } else {
    d = ExactDecimal(value);
    RoundDigits(d, significant);
    digits = d.digits;
    point = d.point;
  }
  auto digitAt = [&digits](int i) {
    return i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
  };
  const int exponent = digits.empty() ? 0 : point - scale;
  const int absExp = exponent < 0 ? -exponent : exponent;
  if (absExp > 999) return AppendStars(out, width);
  const bool minus = value < 0;
  // Mantissa: ".", -k zeros and the digits for k <= 0 (a zero may precede the
  // point when the field has room); k digits, "." and the rest for k > 0.
  const bool optionalZero = scale <= 0;
  const std::size_t mantissaLength = static_cast<std::size_t>(scale <= 0 ? 1 - scale + significant : significant + 1);
  const std::size_t exponentLength = 4;  // E+dd, or +ddd
  std::size_t length = (minus ? 1 : 0) + mantissaLength + exponentLength;
  const bool zero = optionalZero && static_cast<int>(length) + 1 <= width;
  if (zero) ++length;
  if (static_cast<int>(length) > width) return AppendStars(out, width);
  out.append(static_cast<std::size_t>(width) - length, ' ');
  std::string& field = out;
  const std::size_t start = field.size();
  field.resize(start + length);
  char* p = field.data() + start;
  if (minus) *p++ = '-';
  if (zero) *p++ = '0';
  if (scale <= 0) {
    *p++ = '.';
    for (int i = 0; i < -scale; ++i) *p++ = '0';
    for (int i = 0; i < significant; ++i) *p++ = digitAt(i);
  } else {
    for (int i = 0; i < scale; ++i) *p++ = digitAt(i);
    *p++ = '.';
    for (int i = scale; i < significant; ++i) *p++ = digitAt(i);
  }
  const char sign = exponent < 0 ? '-' : '+';
  if (absExp <= 99) {
    *p++ = 'E';
    *p++ = sign;
  } else {
    *p++ = sign;
    *p++ = static_cast<char>('0' + absExp / 100);
  }
  *p++ = static_cast<char>('0' + absExp / 10 % 10);
  *p++ = static_cast<char>('0' + absExp % 10);
}

void AppendText(std::string& out, std::string_view text, int width) {
  if (width <= 0) {
    out.append(text);
  } else if (static_cast<int>(text.size()) >= width) {
    out.append(text.substr(0, static_cast<std::size_t>(width)));
  } else {
    AppendRightJustified(out, text, width);
  }
}

// Free-form real: the general form with 7 significant digits in 15 columns.
void AppendFreeFormReal(std::string& out, double value) {
  if (!std::isfinite(value)) return AppendStars(out, 15);
  bool nonzero = value != 0.0;
  int point = 0;
  char buf[24];
  if (nonzero && !SignificantDigitsOfFloat(value, 7, buf, point)) {
    Decimal r = ExactDecimal(value);
    RoundDigits(r, 7);
    nonzero = !r.digits.empty();
    point = r.point;
  }
  // 0.1 <= |x| < 1e7 after rounding to 7 digits: 0.D1..D7 x 10^point, point 0..7.
  if (nonzero && point >= 0 && point <= 7) {
    AppendFixed(out, value, 11, 7 - point, 0);
    out.append(4, ' ');
    return;
  }
  AppendExponent(out, value, 15, 7, 1);
}

}  // namespace

std::string FixedPointText(float value, int decimals) {
  constexpr int kWidth = 40;
  std::string s;
  AppendFixed(s, static_cast<double>(value), kWidth, decimals, 0);
  return s.erase(0, s.find_first_not_of(' '));
}

namespace format_detail {

std::string EditInteger(int64_t value, int width, int minDigits) {
  std::string s;
  AppendInteger(s, value, width, minDigits);
  return s;
}

std::string EditFixed(double value, int width, int decimals, int scale) {
  std::string s;
  AppendFixed(s, value, width, decimals, scale);
  return s;
}

std::string EditExponent(double value, int width, int decimals, int scale) {
  std::string s;
  AppendExponent(s, value, width, decimals, scale);
  return s;
}

std::string EditText(std::string_view text, int width) {
  std::string s;
  AppendText(s, text, width);
  return s;
}

std::string EditFreeFormReal(double value) {
  std::string s;
  AppendFreeFormReal(s, value);
  return s;
}

}  // namespace format_detail

// ---------------------------------------------------------------------------
// Applying a format to a write statement

namespace {

// Walks the format for one statement. Each finished line goes to `out`
// followed by a line end; `ends`, when given, receives the end of each line.
class FormatWalker {
 public:
  FormatWalker(const std::string& formatText, std::span<const FormatValue> values, std::string& out,
               std::vector<std::size_t>* ends)
      : formatText_(formatText), values_(values), out_(out), ends_(ends) {}

  // Returns false when the walk stopped at a data field without a value.
  bool WalkList(const std::vector<std::unique_ptr<Node>>& items, std::size_t from) {
    for (std::size_t i = from; i < items.size(); ++i)
      if (!WalkNode(*items[i])) return false;
    return true;
  }

  bool WalkNode(const Node& n) {
    switch (n.kind) {
      case Node::Kind::Group:
        for (int r = 0; r < n.repeat; ++r)
          if (!WalkList(n.children, 0)) return false;
        return true;
      case Node::Kind::Literal:
        Put(n.text);
        return true;
      case Node::Kind::Position:
        if (n.move == Node::Move::Right)
          pos_ += n.columns;
        else if (n.move == Node::Move::Left)
          pos_ = pos_ > n.columns ? pos_ - n.columns : 0;
        else
          pos_ = n.columns - 1;
        return true;
      case Node::Kind::RecordEnd:
        EndLine();
        return true;
      case Node::Kind::Scale:
        scale_ = n.scale;
        return true;
      default:
        for (int r = 0; r < n.repeat; ++r) {
          if (next_ >= values_.size()) return false;
          PutField(n, values_[next_++]);
        }
        return true;
    }
  }

  void EndLine() {
    out_.append(line_);
    out_.push_back('\n');
    if (ends_) ends_->push_back(out_.size());
    line_.clear();
    pos_ = 0;
  }

  bool ValuesLeft() const { return next_ < values_.size(); }
  void Finish() { EndLine(); }

 private:
  [[noreturn]] void Mismatch(const char* field, const FormatValue& v) const {
    const char* kind = v.kind == FormatValue::Kind::Integer ? "an integer"
                       : v.kind == FormatValue::Kind::Real  ? "a real"
                                                            : "a text";
    throw std::invalid_argument("format \"" + formatText_ + "\": value " + std::to_string(next_) + " is " + kind +
                                ", the field is " + field);
  }

  void Edit(const Node& n, const FormatValue& v, std::string& out) const {
    switch (n.kind) {
      case Node::Kind::Integer:
        if (v.kind != FormatValue::Kind::Integer) Mismatch("an integer field", v);
        return AppendInteger(out, v.integer, n.width, n.digits, n.widens);
      case Node::Kind::Fixed:
        if (v.kind != FormatValue::Kind::Real) Mismatch("a fixed-point field", v);
        return AppendFixed(out, static_cast<double>(v.real), n.width, n.digits, scale_, n.widens);
      case Node::Kind::Exponent:
        if (v.kind != FormatValue::Kind::Real) Mismatch("an exponent field", v);
        return AppendExponent(out, static_cast<double>(v.real), n.width, n.digits, scale_);
      default:
        if (v.kind != FormatValue::Kind::Text) Mismatch("a text field", v);
        return AppendText(out, v.text, n.width);
    }
  }

  // A field at the end of the line is edited in place; elsewhere it is placed
  // like a literal.
  void PutField(const Node& n, const FormatValue& v) {
    if (static_cast<std::size_t>(pos_) == line_.size()) {
      Edit(n, v, line_);
      pos_ = static_cast<int>(line_.size());
      return;
    }
    field_.clear();
    Edit(n, v, field_);
    Put(field_);
  }

  // Places characters at the current position; columns passed over become
  // blanks only when something is placed after them.
  void Put(std::string_view s) {
    if (s.empty()) return;
    std::size_t at = static_cast<std::size_t>(pos_);
    if (line_.size() == at) {
      line_.append(s);
    } else {
      if (line_.size() < at + s.size()) line_.resize(std::max(line_.size(), at + s.size()), ' ');
      line_.replace(at, s.size(), s);
    }
    pos_ += static_cast<int>(s.size());
  }

  const std::string& formatText_;
  std::span<const FormatValue> values_;
  std::string& out_;
  std::vector<std::size_t>* ends_;
  std::size_t next_ = 0;
  int scale_ = 0;
  int pos_ = 0;
  std::string line_;
  std::string field_;
};

}  // namespace

RecordFormat::RecordFormat(std::string_view format) : text_(format) { root_ = FormatParser(text_).ParseAll(); }

RecordFormat::~RecordFormat() = default;

void RecordFormat::Walk(std::span<const FormatValue> values, std::string& out, std::vector<std::size_t>* ends) const {
  FormatWalker walker(text_, values, out, ends);
  const auto& items = root_->children;
  if (!walker.WalkList(items, 0) || !walker.ValuesLeft()) return walker.Finish();
  if (!root_->HasDataField()) throw std::invalid_argument("format \"" + text_ + "\" has no field for the values given");
  // Reversion: a new line, then the last top-level group with its repeat
  // count, or the whole format when it has no group.
  std::size_t resume = 0;
  for (std::size_t i = items.size(); i-- > 0;) {
    if (items[i]->kind == Node::Kind::Group) {
      resume = i;
      break;
    }
  }
  bool resumedPartHasField = false;
  for (std::size_t i = resume; i < items.size(); ++i)
    if (items[i]->HasDataField()) resumedPartHasField = true;
  if (!resumedPartHasField)
    throw std::invalid_argument("format \"" + text_ + "\" repeats a part without fields for the values left");
  while (walker.ValuesLeft()) {
    walker.EndLine();
    if (!walker.WalkList(items, resume)) break;
  }
  walker.Finish();
}

void RecordFormat::AppendLines(std::span<const FormatValue> values, std::string& out) const {
  Walk(values, out, nullptr);
}

std::vector<std::string> RecordFormat::Apply(std::span<const FormatValue> values) const {
  std::string text;
  std::vector<std::size_t> ends;
  Walk(values, text, &ends);
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (std::size_t end : ends) {
    lines.emplace_back(text, begin, end - 1 - begin);
    begin = end;
  }
  return lines;
}

void AppendFreeFormRecord(std::span<const FormatValue> values, std::string& out) {
  if (values.empty()) return;
  out.push_back(' ');
  for (const FormatValue& v : values) {
    switch (v.kind) {
      case FormatValue::Kind::Integer:
        AppendInteger(out, v.integer, 12, -1);
        break;
      case FormatValue::Kind::Real:
        AppendFreeFormReal(out, static_cast<double>(v.real));
        break;
      case FormatValue::Kind::Text:
        out.append(v.text);
        break;
    }
  }
}

uint64_t OverflowedFieldCount() { return gOverflowedFields; }

std::string FreeFormRecord(std::span<const FormatValue> values) {
  std::string out;
  AppendFreeFormRecord(values, out);
  return out;
}

}  // namespace tarvik

// List-directed reading of free-form records.
//
// Values are separated by blanks, by a comma with or without blanks around
// it, or by a line end. Two commas with nothing between them (or a comma
// before the first value) give an empty value that leaves its item as it was.
// r*c stands for r copies of c, r* for r empty values, and a slash ends the
// statement. Numbers are converted with std::from_chars, whatever the locale.
#include "FreeFormReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvik {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A token as a message quotes it: at most kQuotedCharacters characters, each
// byte outside printable ASCII shown as "?", and the length of a longer one.
constexpr std::size_t kQuotedCharacters = 40;
std::string Quoted(std::string_view token) {
  std::string text = "\"";
  for (char c : token.substr(0, kQuotedCharacters)) text.push_back(c >= ' ' && c <= '~' ? c : '?');
  text.push_back('"');
  if (token.size() > kQuotedCharacters) text += "... (" + std::to_string(token.size()) + " characters)";
  return text;
}

// An optionally signed whole number that fits 32 bits.
bool ParseInteger(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  int64_t v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return false;
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

// An optionally signed number with or without a decimal point and with or
// without an exponent (E or D, optionally signed integer). Texts such as
// "inf" or "nan" are no numbers.
bool ParseReal(std::string_view s, float& out) {
  std::string text;
  text.reserve(s.size());
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') text.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) {
    text.push_back(s[i++]);
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    text.push_back(s[i++]);
    while (i < s.size() && IsDigit(s[i])) {
      text.push_back(s[i++]);
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return false;
  if (i < s.size()) {
    char e = s[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    text.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) text.push_back(s[i++]);
    int expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
      text.push_back(s[i++]);
      ++expDigits;
    }
    if (expDigits == 0 || i != s.size()) return false;
  }
  float v = 0.0f;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    // A value too small for single precision reads as zero; one too large is
    // no value of the item's kind.
    if (res.ec == std::errc::result_out_of_range && res.ptr == text.data() + text.size()) {
      double wide = 0.0;
      auto r2 = std::from_chars(text.data(), text.data() + text.size(), wide);
      if (r2.ec == std::errc() && std::fabs(wide) < 1.0) {
        out = text[0] == '-' ? -0.0f : 0.0f;
        return true;
      }
    }
    return false;
  }
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// A repeat count r of r*c or r*: a whole number of at least 1 written with
// digits alone, counted however large (a count beyond 64 bits stays at the
// largest 64-bit count); 0 for a text that is none.
int64_t ParseRepeatCount(std::string_view s) {
  if (s.empty()) return 0;
  int64_t count = 0;
  for (char c : s) {
    if (!IsDigit(c)) return 0;
    const int digit = c - '0';
    count = count > (INT64_MAX - digit) / 10 ? INT64_MAX : count * 10 + digit;
  }
  return count;
}

// The sum of two counts of numbers, at most the largest 64-bit count.
int64_t AddCounts(int64_t a, int64_t b) { return a > INT64_MAX - b ? INT64_MAX : a + b; }

// How many numbers an unquoted value token stands for: 1 for a number, r for
// r*c with c a number, however large r, 0 for r* (empty values); std::nullopt
// for a token that is no number.
std::optional<int64_t> NumbersInToken(std::string_view token) {
  float value = 0.0f;
  const std::size_t star = token.find('*');
  if (star != std::string_view::npos && star > 0) {
    const int64_t repeat = ParseRepeatCount(token.substr(0, star));
    if (repeat >= 1) {
      const std::string_view rest = token.substr(star + 1);
      if (rest.empty()) return 0;
      if (!ParseReal(rest, value)) return std::nullopt;
      return repeat;
    }
  }
  if (ParseReal(token, value)) return 1;
  return std::nullopt;
}

// One value token of the statement.
struct Token {
  enum class Kind { Value, Empty, Slash } kind;
  std::string text;
  bool quoted = false;
  int64_t repeat = 1;  // -1 for a bad repeat count
};

class StatementReader {
 public:
  explicit StatementReader(const std::function<std::optional<std::string>()>& nextLine) : nextLine_(nextLine) {}

  // The numbers on the rest of the line in use, when the statement leaves it.
  int64_t NumbersLeftOnLine() const { return haveLine_ ? NumbersBeforeText(std::string_view(line_).substr(pos_)) : 0; }

  // The next token; std::nullopt at the end of the file.
  std::optional<Token> Next(std::string& error) {
    for (;;) {
      if (!haveLine_) {
        std::optional<std::string> line = nextLine_();
        if (!line) return std::nullopt;
        line_ = std::move(*line);
        if (!line_.empty() && line_.back() == '\n') line_.pop_back();
        if (!line_.empty() && line_.back() == '\r') line_.pop_back();
        pos_ = 0;
        haveLine_ = true;
      }
      while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) {  // a line end separates like a blank
        haveLine_ = false;
        continue;
      }
      char c = line_[pos_];
      if (c == ',') {
        ++pos_;
        bool empty = atStart_ || afterComma_;
        atStart_ = false;
        afterComma_ = true;
        if (empty) return Token{Token::Kind::Empty, {}, false, 1};
        continue;
      }
      if (c == '/') {
        ++pos_;
        return Token{Token::Kind::Slash, {}, false, 1};
      }
      atStart_ = false;
      afterComma_ = false;
      return ReadValue(error);
    }
  }

 private:
  std::optional<Token> ReadValue(std::string& error) {
    Token t{Token::Kind::Value, {}, false, 1};
    // A repeat count r* in front of the value.
    std::size_t p = pos_;
    while (p < line_.size() && IsDigit(line_[p])) ++p;
    if (p > pos_ && p < line_.size() && line_[p] == '*') {
      const int64_t r = ParseRepeatCount(std::string_view(line_).substr(pos_, p - pos_));
      if (r < 1) {
        error = Quoted(std::string_view(line_).substr(pos_, p - pos_ + 1));
        return Token{Token::Kind::Value, error, false, -1};
      }
      t.repeat = r;
      pos_ = p + 1;
      if (pos_ >= line_.size() || IsBlank(line_[pos_]) || line_[pos_] == ',' || line_[pos_] == '/') {
        t.kind = Token::Kind::Empty;  // r* : r empty values
        SkipSeparatorAfterValue();
        return t;
      }
    }
    char c = line_[pos_];
    if (c == '\'' || c == '"') {
      char quote = c;
      ++pos_;
      t.quoted = true;
      for (;;) {
        // Up to the next quote; an unclosed text ends with its line.
        std::size_t end = line_.find(quote, pos_);
        if (end == std::string::npos) end = line_.size();
        t.text.append(line_, pos_, end - pos_);
        pos_ = end;
        if (pos_ >= line_.size()) break;
        ++pos_;
        if (pos_ < line_.size() && line_[pos_] == quote) {  // a doubled quote is one quote character
          t.text.push_back(quote);
          ++pos_;
          continue;
        }
        break;
      }
    } else {
      std::size_t end = pos_;
      while (end < line_.size() && !IsBlank(line_[end]) && line_[end] != ',' && line_[end] != '/') ++end;
      t.text.assign(line_, pos_, end - pos_);
      pos_ = end;
    }
    SkipSeparatorAfterValue();
    return t;
  }

  // Blanks and at most one comma after a value belong to its separator.
  void SkipSeparatorAfterValue() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
    if (pos_ < line_.size() && line_[pos_] == ',') {
      ++pos_;
      afterComma_ = true;
    }
    atStart_ = false;
  }

  const std::function<std::optional<std::string>()>& nextLine_;
  std::string line_;
  std::size_t pos_ = 0;
  bool haveLine_ = false;
  bool atStart_ = true;
  bool afterComma_ = false;
};

const char* KindName(ReadItem::Kind kind) {
  switch (kind) {
    case ReadItem::Kind::Integer:
      return "an integer";
    case ReadItem::Kind::Real:
      return "a number";
    default:
      return "a text";
  }
}

}  // namespace

FreeFormStatement ReadFreeFormStatement(const std::function<std::optional<std::string>()>& nextLine,
                                        std::span<ReadItem> items) {
  StatementReader reader(nextLine);
  std::size_t next = 0;
  while (next < items.size()) {
    std::string error;
    std::optional<Token> token = reader.Next(error);
    if (!token)
      return {FreeFormError{
          FreeFormError::Kind::EndOfFile,
          "end of file while reading value " + std::to_string(next + 1) + " of " + std::to_string(items.size()),
          next + 1}};
    if (token->repeat < 0) return {FreeFormError{FreeFormError::Kind::BadValue, "bad repeat count " + error, next + 1}};
    // The slash ends the record: what follows it on its line is no part of it.
    if (token->kind == Token::Kind::Slash) return {std::nullopt, 0};
    int64_t taken = 0;
    for (; taken < token->repeat && next < items.size(); ++taken, ++next) {
      if (token->kind == Token::Kind::Empty) continue;
      ReadItem& item = items[next];
      bool ok = false;
      switch (item.kind) {
        case ReadItem::Kind::Integer:
          ok = !token->quoted && ParseInteger(token->text, *static_cast<int32_t*>(item.target));
          break;
        case ReadItem::Kind::Real:
          ok = !token->quoted && ParseReal(token->text, *static_cast<float*>(item.target));
          break;
        case ReadItem::Kind::Text:
          *static_cast<std::string*>(item.target) = token->text;
          ok = true;
          break;
      }
      if (!ok)
        return {FreeFormError{FreeFormError::Kind::BadValue,
                              "value " + Quoted(token->text) + " is not " + KindName(item.kind), next + 1}};
    }
    // Copies of r*c beyond the list are numbers left unread as well.
    if (next == items.size()) {
      float value = 0.0f;
      const bool numbers = token->kind == Token::Kind::Value && !token->quoted && ParseReal(token->text, value);
      const int64_t left = numbers ? token->repeat - taken : 0;
      return {std::nullopt, AddCounts(left, reader.NumbersLeftOnLine())};
    }
  }
  return {std::nullopt, reader.NumbersLeftOnLine()};
}

int64_t NumbersBeforeText(std::string_view line) {
  int64_t count = 0;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const char c = line[pos];
    if (c == '/') break;  // the slash ends the record
    if (IsBlank(c) || c == ',') {
      ++pos;
      continue;
    }
    if (c == '\'' || c == '"') break;  // a quoted text
    std::size_t end = pos;
    while (end < line.size() && !IsBlank(line[end]) && line[end] != ',' && line[end] != '/') ++end;
    const std::optional<int64_t> found = NumbersInToken(line.substr(pos, end - pos));
    if (!found) break;
    count = AddCounts(count, *found);
    pos = end;
  }
  return count;
}

}  // namespace tarvik

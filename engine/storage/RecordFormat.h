// Fixed-layout line formats. A format is written the way the report layouts
// are quoted, e.g. "(TR5,'NUMBER OF LAYERS =',I5,/)", parsed once (keep the
// RecordFormat in a static) and applied to the values of one write statement.
//
// A value too wide for its field fills the field with asterisks, but in a
// field that widens, written Fw.d+ or Iw+: that field prints every value that
// leaves a blank before it in w columns as Fw.d (Iw) does, and a value that
// fills the w columns, or is wider, in its own columns and one blank before
// it, moving what follows it on the line to the right, so that two numbers
// never touch (a value that is not finite still fills w columns with
// asterisks).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FixedStore.h"

namespace tarvik {

// One value of a write statement: an integer, a single-precision real or a
// text. Arrays are passed as spans and expand to their elements.
struct FormatValue {
  enum class Kind { Integer, Real, Text };
  Kind kind = Kind::Integer;
  int32_t integer = 0;
  float real = 0.0f;
  std::string_view text;

  FormatValue() = default;
  FormatValue(int32_t v) : kind(Kind::Integer), integer(v) {}
  FormatValue(float v) : kind(Kind::Real), real(v) {}
  FormatValue(std::string_view v) : kind(Kind::Text), text(v) {}
  FormatValue(const char* v) : kind(Kind::Text), text(v) {}
  FormatValue(const std::string& v) : kind(Kind::Text), text(v) {}
  // Doubles would silently widen the engine's arithmetic: not accepted.
  FormatValue(double) = delete;
};

class RecordFormat {
 public:
  // Parses the format text; a malformed format is a programming error and
  // throws std::invalid_argument naming the position.
  explicit RecordFormat(std::string_view format);
  ~RecordFormat();
  RecordFormat(const RecordFormat&) = delete;
  RecordFormat& operator=(const RecordFormat&) = delete;

  // Applies the format to the values of one write statement and returns the
  // lines it writes (at least one).
  std::vector<std::string> Apply(std::span<const FormatValue> values) const;
  std::vector<std::string> Apply(std::initializer_list<FormatValue> values) const {
    return Apply(std::span<const FormatValue>(values.begin(), values.size()));
  }
  // The same lines appended to `out`, each followed by "\n".
  void AppendLines(std::span<const FormatValue> values, std::string& out) const;

  const std::string& Text() const { return text_; }

  // One parsed item of the format (defined in the .cpp).
  struct Node;

 private:
  void Walk(std::span<const FormatValue> values, std::string& out, std::vector<std::size_t>* ends) const;

  std::string text_;
  std::unique_ptr<Node> root_;
};

// A number as a fixed-point field of the given decimals shows it, without the
// field's leading blanks: 18.0 with 2 decimals gives "18.00". For a number set
// within a text that a format writes in an A field. A value too wide for 40
// columns gives asterisks, as any field does.
std::string FixedPointText(float value, int decimals);

// Editing of single fields, exposed for the tests. Reals come as double so that every float value is carried
// exactly; k is the scale factor in force.
namespace format_detail {
std::string EditInteger(int64_t value, int width, int minDigits);  // minDigits < 0: Iw
std::string EditFixed(double value, int width, int decimals, int scale);
std::string EditExponent(double value, int width, int decimals, int scale);
std::string EditText(std::string_view text, int width);  // width 0: A
std::string EditFreeFormReal(double value);
}  // namespace format_detail

// How many numeric fields this thread has filled with asterisks since it
// started: values too wide for their field, or not finite. Only edited
// fields count, never a literal of asterisks. The input limits keep a run
// that goes through from printing any where one input drives the value; the
// fuzz target can compare the count before and after a run.
uint64_t OverflowedFieldCount();

// One free-form record: a blank, then each integer in 12 columns and each
// real in the general 15-column form (see FreeFormWriter in the .cpp).
std::string FreeFormRecord(std::span<const FormatValue> values);
// The same record appended to `out` (nothing for no values; no line end).
void AppendFreeFormRecord(std::span<const FormatValue> values, std::string& out);

// Collects the values of a write statement, expanding spans of reals or
// integers into their elements. Up to 16 values are kept without allocation.
class FormatValues {
 public:
  template <typename... Args>
  explicit FormatValues(const Args&... args) {
    (Add(args), ...);
  }
  FormatValues(const FormatValues&) = delete;
  FormatValues& operator=(const FormatValues&) = delete;
  std::span<const FormatValue> Span() const {
    if (!spill_.empty()) return spill_;
    return std::span<const FormatValue>(inline_.data(), count_);
  }

 private:
  void Push(FormatValue v) {
    if (spill_.empty() && count_ < inline_.size()) {
      inline_[count_++] = v;
      return;
    }
    if (spill_.empty()) spill_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(count_));
    spill_.push_back(v);
  }
  void Add(int32_t v) { Push(FormatValue(v)); }
  void Add(float v) { Push(FormatValue(v)); }
  void Add(std::string_view v) { Push(FormatValue(v)); }
  void Add(const char* v) { Push(FormatValue(v)); }
  void Add(const std::string& v) { Push(FormatValue(std::string_view(v))); }
  void Add(std::span<const float> v) {
    for (float x : v) Push(FormatValue(x));
  }
  void Add(std::span<const int32_t> v) {
    for (int32_t x : v) Push(FormatValue(x));
  }
  void Add(double) = delete;
  std::array<FormatValue, 16> inline_{};
  std::size_t count_ = 0;
  std::vector<FormatValue> spill_;
};

}  // namespace tarvik

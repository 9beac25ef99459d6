// List-directed reading of free-form numeric records (the input data file and
// line 4 of "names.dat").
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvik {

// One item of a read statement.
struct ReadItem {
  enum class Kind { Integer, Real, Text };
  Kind kind;
  void* target;  // int32_t*, float* or std::string*
  static ReadItem Of(int32_t& v) { return {Kind::Integer, &v}; }
  static ReadItem Of(float& v) { return {Kind::Real, &v}; }
  static ReadItem Of(std::string& v) { return {Kind::Text, &v}; }
};

// Why a read statement failed: what went wrong ("value "soft" is not a
// number", "end of file while reading value 3 of 9") and at which item
// (counted from 1) of the statement's list.
struct FreeFormError {
  enum class Kind { EndOfFile, BadValue } kind;
  std::string detail;
  std::size_t item = 0;
};

// What a read statement came to: its error, if any, and the count of numbers
// left unread on the last line it used (NumbersBeforeText of what follows
// the last value it took; copies of an r*c beyond the list count too). A
// statement ended by a slash leaves none: the slash ends the record, and
// what follows it on its line is the writer's own text.
struct FreeFormStatement {
  std::optional<FreeFormError> error;
  int64_t unreadNumbers = 0;
};

// Reads one statement: starts at the next line given by nextLine (which
// returns std::nullopt at the end of the file), takes values across as many
// lines as the items need, honours empty values, r*c, r*, "/" and D
// exponents, and skips what is left on the last line used, counting the
// numbers in it. The error is set when the file ends before the list is full
// or a value does not fit its item.
FreeFormStatement ReadFreeFormStatement(const std::function<std::optional<std::string>()>& nextLine,
                                        std::span<ReadItem> items);

// The numbers a line holds as free-form values up to its first text: the
// values, separated by blanks, commas and line ends, that read as numbers
// (r*c counts r however large, r* none), before the first value that is no
// number (a word or a quoted text) or the first slash, where a comment
// begins.
int64_t NumbersBeforeText(std::string_view line);

}  // namespace tarvik

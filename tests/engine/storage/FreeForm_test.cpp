// List-directed reads: separators, empty values, repeat counts, the slash,
// D exponents, line ends of either kind and the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "storage/FreeFormReader.h"

namespace tarvik {
namespace {

// A file given as its lines; each statement starts on the next line.
class LineSource {
 public:
  explicit LineSource(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {}
  std::optional<FreeFormError> Read(std::vector<ReadItem> items) { return Statement(std::move(items)).error; }
  FreeFormStatement Statement(std::vector<ReadItem> items) {
    std::function<std::optional<std::string>()> next = [this]() -> std::optional<std::string> {
      if (lines_.empty()) return std::nullopt;
      std::string line = lines_.front();
      lines_.pop_front();
      return line;
    };
    return ReadFreeFormStatement(next, items);
  }
  std::size_t LinesLeft() const { return lines_.size(); }

 private:
  std::deque<std::string> lines_;
};

TEST(FreeFormReader, TakesValuesAcrossLinesAndPassesOverTheRestOfTheLastLine) {
  LineSource file({"1.5  2", "3 4", "", "   ", "9"});
  float a = 0, b = 0, c = 0;
  ASSERT_FALSE(file.Read({ReadItem::Of(a), ReadItem::Of(b), ReadItem::Of(c)}));
  EXPECT_EQ(a, 1.5f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 3.0f);
  // The 4 is passed over; blank lines are passed over too.
  int32_t n = 0;
  ASSERT_FALSE(file.Read({ReadItem::Of(n)}));
  EXPECT_EQ(n, 9);
}

TEST(FreeFormReader, EmptyValuesRepeatCountsAndSlashKeepOrFillItems) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<float> before;
    std::vector<float> after;
  };
  const std::vector<Case> cases = {
      {{"10,,3"}, {1, 2, 7}, {10, 2, 3}},
      {{"10 , , 3"}, {1, 2, 7}, {10, 2, 3}},
      {{",5"}, {1, 2}, {1, 5}},
      {{"1,", ",3"}, {7, 8, 9}, {1, 8, 3}},  // commas with only a line end between
      {{"1,", "2 3"}, {7, 8, 9}, {1, 2, 3}},
      {{"3*2.5 2*"}, {9, 9, 9, 9, 9}, {2.5f, 2.5f, 2.5f, 9, 9}},
      {{"2*,4"}, {9, 9, 9}, {9, 9, 4}},
      {{"1 2 / 5", "6"}, {7, 8, 9, 10}, {1, 2, 9, 10}},
      {{"1,2/"}, {7, 8, 9}, {1, 2, 9}},
      {{"1.5D2 -2.5d-1 1E3 +4. .5 -7", "2e+1"}, {0, 0, 0, 0, 0, 0, 0}, {150, -0.25f, 1000, 4, 0.5f, -7, 20}},
      {{"1 2\r", "3\r"}, {0, 0, 0}, {1, 2, 3}},
      {{"\t1\t2"}, {0, 0}, {1, 2}},
      {{"1e-50"}, {5}, {0}},
  };
  for (const Case& c : cases) {
    LineSource file(c.lines);
    std::vector<float> v = c.before;
    std::vector<ReadItem> items;
    for (float& x : v) items.push_back(ReadItem::Of(x));
    auto error = file.Read(items);
    EXPECT_FALSE(error) << c.lines[0] << ": " << error->detail;
    EXPECT_EQ(v, c.after) << c.lines[0];
  }
}

// What a statement passes over on its last line is counted in numbers: values
// after the list is full and copies of r*c beyond it count, r however large;
// empty values do not, and a text, quoted or not, ends the count (a comment),
// as does a slash, which ends the record: what follows it is the writer's.
TEST(FreeFormReader, CountsTheNumbersLeftUnreadOnTheLastLine) {
  struct Case {
    std::vector<std::string> lines;
    int items;
    int64_t unread;
  };
  const Case cases[] = {
      {{"1 2"}, 2, 0},
      {{"1 2 3"}, 2, 1},
      {{"1", "2 3 4.5e1"}, 2, 2},  // only the last line used counts
      {{"1 2 3 4", "5"}, 1, 3},
      {{"1 2 ! top of the layer at 10 ft"}, 2, 0},
      {{"1 2 3 'at 10 ft' 20"}, 2, 1},
      {{"1 2 \"20\""}, 2, 0},
      {{"1 2 , , 3"}, 2, 1},
      {{"1 / 7 8"}, 3, 0},
      {{"1 2 / 3"}, 2, 0},
      {{"1 10 150 2 3 / 2 layers of sand below"}, 5, 0},
      {{"1 2 3 4 / 5"}, 2, 2},
      {{"100000000*0"}, 1, 99999999},
      {{"1 10 150 2 3 3000000000*0"}, 5, 3000000000},
      {{"3000000000*0"}, 5, 3000000000 - 5},
      {{"1 99999999999999999999*0 2"}, 1, INT64_MAX},  // beyond 64 bits: the largest count
      {{"4*1.5"}, 3, 1},
      {{"1 3* 2*5 x*2 2"}, 1, 2},
      {{"1 2,3,4"}, 2, 2},
  };
  for (const Case& c : cases) {
    LineSource file(c.lines);
    std::vector<float> v(static_cast<std::size_t>(c.items), 0.0f);
    std::vector<ReadItem> items;
    for (float& x : v) items.push_back(ReadItem::Of(x));
    const FreeFormStatement statement = file.Statement(items);
    EXPECT_FALSE(statement.error) << c.lines.back();
    EXPECT_EQ(statement.unreadNumbers, c.unread) << c.lines.back();
  }
  EXPECT_EQ(NumbersBeforeText("0.5 1.0 0.25"), 3);
  EXPECT_EQ(NumbersBeforeText(""), 0);
  EXPECT_EQ(NumbersBeforeText("2 50\r"), 2);
  EXPECT_EQ(NumbersBeforeText("2147483647*1 2147483647*0"), int64_t{2} * 2147483647);
}

TEST(FreeFormReader, IntegerItemsTakeWholeNumbersOnly) {
  LineSource good({"-2147483648 +17 2*0"});
  int32_t a = 1, b = 1, c = 1, d = 1;
  ASSERT_FALSE(good.Read({ReadItem::Of(a), ReadItem::Of(b), ReadItem::Of(c), ReadItem::Of(d)}));
  EXPECT_EQ(a, INT32_MIN);
  EXPECT_EQ(b, 17);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 0);
  for (const char* bad : {"1.5", "2147483648", "1e3", "x", "'7'", "-"}) {
    LineSource file({bad});
    int32_t n = 0;
    auto error = file.Read({ReadItem::Of(n)});
    ASSERT_TRUE(error) << bad;
    EXPECT_EQ(error->kind, FreeFormError::Kind::BadValue) << bad;
  }
}

TEST(FreeFormReader, RefusesTextsThatAreNoNumbers) {
  for (const char* bad : {"inf", "nan", "infinity", "1.5x", "1.5e", "e5", ".", "+", "1e40", "0x10", "1.5+3"}) {
    LineSource file({bad});
    float x = 0;
    auto error = file.Read({ReadItem::Of(x)});
    ASSERT_TRUE(error) << bad;
    EXPECT_EQ(error->kind, FreeFormError::Kind::BadValue) << bad;
    EXPECT_NE(error->detail.find(bad), std::string::npos) << error->detail;
  }
}

// A bad token is quoted by its first 40 characters, each byte outside
// printable ASCII as "?", with the length of a longer token.
TEST(FreeFormReader, QuotesAShortPrintablePrefixOfABadToken) {
  const std::string longToken = std::string(39, '7') + "x" + std::string(999960, '9');
  const struct {
    std::string what;
    std::string line;
    std::string quoted;
  } cases[] = {
      {"a token of a million characters", longToken, "\"" + std::string(39, '7') + "x\"... (1000000 characters)"},
      {"binary bytes", std::string("1\x01\x7f\xff", 4), "\"1???\""},
      {"exactly 40 characters", std::string(40, 'y'), "\"" + std::string(40, 'y') + "\""},
      {"a bad repeat count", "0*5", "\"0*\""},
  };
  for (const auto& c : cases) {
    LineSource file({c.line});
    float x = 0;
    auto error = file.Read({ReadItem::Of(x)});
    ASSERT_TRUE(error) << c.what;
    EXPECT_NE(error->detail.find(c.quoted), std::string::npos) << c.what << ": " << error->detail;
    EXPECT_LT(error->detail.size(), 120u) << c.what;
  }
}

TEST(FreeFormReader, EndOfFileBeforeTheListIsFullIsAnError) {
  LineSource file({"1", ""});
  float a = 0, b = 0;
  auto error = file.Read({ReadItem::Of(a), ReadItem::Of(b)});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, FreeFormError::Kind::EndOfFile);
  LineSource empty({});
  error = empty.Read({ReadItem::Of(a)});
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, FreeFormError::Kind::EndOfFile);
}

TEST(FreeFormReader, TextItemsInQuotesOrUpToASeparator) {
  const struct {
    const char* line;
    const char* text;
  } cases[] = {
      {"'it''s here', 5", "it's here"}, {"\"quoted text\" rest", "quoted text"},
      {"plain/rest", "plain"},          {"plain,rest", "plain"},
      {"  2026.1\r", "2026.1"},         {"''", ""},
  };
  for (const auto& c : cases) {
    LineSource file({c.line});
    std::string text = "old";
    ASSERT_FALSE(file.Read({ReadItem::Of(text)})) << c.line;
    EXPECT_EQ(text, c.text) << c.line;
  }
}

}  // namespace
}  // namespace tarvik

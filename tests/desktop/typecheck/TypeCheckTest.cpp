/*
 * Table-driven tests of three text classifiers. The first accepts integers in decimal or
 * $-prefixed hex within signed 32-bit range, the second accepts decimals under the current
 * separator, and DottedField extracts one dot-separated field.
 */
#include <gtest/gtest.h>

#include "Exceptions.h"
#include "NumText.h"
#include "TypeCheck.h"

namespace korvane {
namespace {

TEST(TypeCheck, IntegerTexts) {
  struct Case {
    const char16_t* text;
    bool accepted;
  };
  // Both 2147483648 and $80000000 are one past the signed 32-bit maximum and are rejected, so hex
  // is not read as unsigned; a bare $ and an empty text are rejected too.
  const Case cases[] = {
      {u"42", true},         {u"-7", true},   {u"$1F", true},  {u"2147483647", true},   {u"-2147483648", true},
      {u"$7FFFFFFF", true},  {u"4.2", false}, {u"", false},    {u"99999999999", false}, {u"2147483648", false},
      {u"$80000000", false}, {u"$", false},   {u"$G1", false}, {u"1e3", false},         {u"12a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    EXPECT_EQ(IsIntegerText(c.text), c.accepted);
  }
}

// Decimal checks follow the locale's separator, like the evaluator's terms.
class FloatTextTest : public ::testing::Test {
 protected:
  // DefaultFormatSettings is shared global state; saving it here and restoring it in TearDown
  // keeps the separator changes from leaking into other tests.
  void SetUp() override { fSaved = DefaultFormatSettings(); }
  void TearDown() override { DefaultFormatSettings() = fSaved; }
  FormatSettings fSaved;
};

TEST_F(FloatTextTest, DecimalTextsUnderBothSeparators) {
  struct Case {
    const char16_t* text;
    bool withPoint;
    bool withComma;
  };
  // Overflow such as 1e999, the words inf and nan, and the hex forms are all rejected whichever
  // separator is set.
  const Case cases[] = {
      {u"4.2", true, false},    {u"4,2", false, true},  {u"-7", true, true},      {u"2e-3", true, true},
      {u"1.5E10", true, false}, {u"", false, false},    {u"abc", false, false},   {u"1.2.3", false, false},
      {u"inf", false, false},   {u"nan", false, false}, {u"0x1p3", false, false}, {u"1e999", false, false},
      {u"$FF", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    DefaultFormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(IsFloatText(c.text), c.withPoint);
    DefaultFormatSettings().DecimalSeparator = u',';
    EXPECT_EQ(IsFloatText(c.text), c.withComma);
  }
}

TEST(TypeCheck, DottedFields) {
  struct Case {
    const char16_t* text;
    int part;
    const char16_t* field;
  };
  // Parts 1 to 3 return the text before the matching dot, or empty when that dot is missing
  // ("1.2.3" part 3). Any other part returns what follows the third dot, or the last dot when
  // there are fewer, or the whole text when there are none: "1.2.3.4.5" part 4 gives "4.5" and
  // "10.20" gives "20".
  const Case cases[] = {
      {u"1.2.3.4", 1, u"1"}, {u"1.2.3.4", 2, u"2"},  {u"1.2.3.4", 3, u"3"}, {u"1.2.3.4", 4, u"4"},
      {u"1.2.3.4", 0, u"4"}, {u"1.2.3.4", -1, u"4"}, {u"1.2.3", 1, u"1"},   {u"1.2.3", 2, u"2"},
      {u"1.2.3", 3, u""},    {u"1.2.3", 4, u"3"},    {u"abc", 1, u""},      {u"abc", 3, u""},
      {u"abc", 9, u"abc"},   {u"", 4, u""},          {u"..", 2, u""},       {u"1.2.3.4.5", 4, u"4.5"},
      {u"10.20", 2, u""},    {u"10.20", 4, u"20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text) + " part " + std::to_string(c.part));
    EXPECT_EQ(DottedField(c.part, c.text), c.field);
  }
}

}  // namespace
}  // namespace korvane

// The limits of printed fields are read from the formats they guard: the
// field a limit reads, past literals, position items, repeat counts and scale
// factors, and the largest value it prints with six significant digits.
#include "capacity/input/PrintedFieldLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/RecordFormat.h"
#include "support/InputFiles.h"

namespace tarvik {
namespace {

using testing::InputReaderTest;

struct FieldCase {
  const char* what;
  std::string_view format;
  int field;
  float largest;  // 10^(w - d - 1) - 10^-d, cut to six significant digits
};

TEST(PrintedFieldLimits, EachLimitIsTheLargestValueItsFieldPrints) {
  const FieldCase cases[] = {
      {"F9.2, the second of the length table's 2F9.2", lineformat::kLengthTableRowEnglish, 7, 999999.0f},
      {"F9.1, the second of an SI row's 2F9.1", lineformat::kLengthTableRowSi, 7, 9999990.0f},
      {"F5.2, the most efficient shaft's stem", lineformat::kMostEfficientShaftEnglish, 1, 99.99f},
      {"F9.3 after an integer field", lineformat::kGroupShaftBlockEnglish, 2, 99999.9f},
      {"F8.2 after a repeated literal 59('-')", lineformat::kGravelHighBlowCountWarning, 1, 99999.9f},
      {"F10.1 of the profile echo", lineformat::kTotalLoadEchoSi, 1, 99999900.0f},
      {"F9.3 after 1P,E10.3 and 0P", "(TR6,1P,E10.3,TR1,'X',0P,F9.3,TR2,'Y')", 2, 99999.9f},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    const printedfield::Field field = printedfield::NthField(c.format, c.field);
    const float largest = printedfield::LargestFixed(field);
    EXPECT_EQ(largest, c.largest);
    // It prints in its field; ten times it does not.
    const std::string printed = format_detail::EditFixed(largest, field.width, field.decimals, 0);
    EXPECT_EQ(printed.find('*'), std::string::npos) << printed;
    EXPECT_NE(format_detail::EditFixed(10.0f * largest, field.width, field.decimals, 0).find('*'), std::string::npos);
  }
  EXPECT_EQ(kLargestPrintedPileCount, 999999999);
  EXPECT_EQ(kHalfLastPlaceOfPrintedDiameter, 0.005f);
  EXPECT_THROW(printedfield::NthField("(5(TR1,E13.6))", 1), std::invalid_argument);
  EXPECT_THROW(printedfield::NthField("(1P,F9.3)", 1), std::invalid_argument);
}

// A field that widens to hold its value (Fw.d+) bounds nothing: the length
// table's last column and the most efficient shaft's volume and QU/VOLUME.
// Asking for its largest value throws; a limit over every field of a format
// passes it over.
TEST(PrintedFieldLimits, AFieldThatWidensBoundsNothing) {
  const printedfield::Field last = printedfield::NthField(lineformat::kLengthTableRowSi, 8);
  EXPECT_TRUE(last.widens);
  EXPECT_EQ(last.width, 9);
  EXPECT_EQ(last.decimals, 2);
  EXPECT_THROW(printedfield::LargestFixed(last), std::invalid_argument);
  EXPECT_FALSE(printedfield::NthField(lineformat::kLengthTableRowSi, 7).widens);
  for (int field : {4, 6}) EXPECT_TRUE(printedfield::NthField(lineformat::kMostEfficientShaftEnglish, field).widens);
  EXPECT_EQ(printedfield::LargestInEveryFixedField({"(F9.2+,F5.2)"}), 99.99f);
}

// The input reader writes the profile echo from the formats the limits of
// the total load and the water table read: the largest values within the
// limits print in full, in their place among the echo lines.
TEST_F(InputReaderTest, ProfileEchoPrintsTheLargestLoadAndWaterTableTheLimitsAccept) {
  struct Case {
    const char* units;
    std::string_view load;
    std::string_view water;
  };
  for (const Case& c : {Case{"1", lineformat::kTotalLoadEchoEnglish, lineformat::kWaterTableEchoEnglish},
                        Case{"2", lineformat::kTotalLoadEchoSi, lineformat::kWaterTableEchoSi}}) {
    SCOPED_TRACE(c.units);
    TearDown();
    SetUp();
    const std::vector<std::string> file = {"ECHO", c.units, "1 1 0.7 1 1 0 0 0 0 0 0 0 0 0 0 0", "3 3 0 0 5 0 3600000",
                                           "0 9.99999e7 9.99999e7 2 3"};
    ASSERT_EQ(ReadInput(file), StatusOk);
    std::vector<std::string> expected = RecordFormat(c.load).Apply({9.99999e7f});
    const std::vector<std::string> water = RecordFormat(c.water).Apply({9.99999e7f});
    const std::vector<std::string> layers =
        RecordFormat("(TR5,'NUMBER OF LAYERS =',I5,/,TR5,'------------------',/,/)").Apply({int32_t{0}});
    expected.insert(expected.end(), layers.begin(), layers.end());
    expected.insert(expected.end(), water.begin(), water.end());
    for (const std::string& line : expected) EXPECT_EQ(line.find('*'), std::string::npos) << line;
    const std::vector<std::string> console = Lines(Console);
    ASSERT_GE(console.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(console.begin() + 1,
                                       console.begin() + 1 + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
  }
}

}  // namespace
}  // namespace tarvik

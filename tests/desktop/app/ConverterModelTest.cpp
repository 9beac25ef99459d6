/*
 * Drives TConverterModel over the built-in catalogue with typed keystrokes. It checks the start
 * state, conversions of typed expressions across units and categories, and how rejected entries
 * are reported through the recorded dialogs.
 */
#include <gtest/gtest.h>

#include "ConverterModel.h"
#include "Dialogs.h"

namespace korvane {
namespace {

class ConverterModelTest : public ::testing::Test {
 protected:
  // Clears the entry and types the text, as a user would.
  void Type(const std::u16string& text) {
    // Entering the field, selecting all and then pressing backspace empties it, so each call
    // replaces the whole entry instead of appending to it.
    fModel.EnterValue();
    fModel.ValueEdit().SelectAll();
    fModel.TypeChar(u'\b');
    for (char16_t c : text) fModel.TypeChar(c);
  }
  void Enter(const std::u16string& text) {
    Type(text);
    fModel.TypeChar(u'\r');
  }
  std::u16string Row(const std::u16string& symbol) const {
    for (const auto& row : fModel.Rows()) {
      if (row.symbol == symbol) return row.value;
    }
    return u"<none>";
  }

  // Declared before the model, so the dialog recorder is installed before the model is built and
  // is destroyed after it, since members are constructed in declaration order.
  ScopedDialogRecorder fDialogs;
  struct BuiltIn : TCategories {
    BuiltIn() { BuildBuiltInCategories(*this); }
  } fCatalogue;
  // Initialised after fCatalogue, which it takes by reference, so the catalogue is already built.
  TConverterModel fModel{fCatalogue};
};

TEST_F(ConverterModelTest, StartsOnTheFirstCategoryInItsBaseUnit) {
  EXPECT_EQ(fModel.CategoryNames().size(), 6u);
  EXPECT_EQ(fModel.CategoryIndex(), 0);
  EXPECT_EQ(fModel.UnitNames()[2], u"m - meters");
  EXPECT_EQ(fModel.ActiveUnitIndex(), 2);
  EXPECT_EQ(fModel.ValueEdit().Text(), u"1");
  EXPECT_EQ(fModel.ValueLabel().Caption(), u"Value (m)");
  EXPECT_EQ(fModel.Rows().size(), 12u);
  EXPECT_EQ(Row(u"mm"), u"1000");
  EXPECT_EQ(Row(u"km"), u"0.001");
}

TEST_F(ConverterModelTest, TypedExpressionsConvertAcrossUnitsAndCategories) {
  Enter(u"2*3");
  EXPECT_EQ(fModel.ValueEdit().Text(), u"6");
  EXPECT_EQ(Row(u"cm"), u"600");

  fModel.SelectActiveUnit(5);  // ft
  EXPECT_EQ(fModel.ValueLabel().Caption(), u"Value (ft)");
  EXPECT_EQ(Row(u"in"), u"72");

  fModel.SelectCategory(3);  // Temperature: the value carries over, in C
  EXPECT_EQ(fModel.ValueLabel().Caption(), u"Value (C)");
  // 6 C is 6 × 1.8 + 32 = 42.8 F.
  EXPECT_EQ(Row(u"F"), u"42.8");
  Enter(u"100");
  EXPECT_EQ(Row(u"F"), u"212");
  EXPECT_EQ(Row(u"K"), u"373.15");

  // After Enter the whole entry is selected: an operator extends it.
  for (char16_t c : std::u16string(u"+5\r")) fModel.TypeChar(c);
  EXPECT_EQ(fModel.ValueEdit().Text(), u"105");
  EXPECT_EQ(Row(u"F"), u"221");

  // Leaving the field validates and converts too.
  Type(u"-40");
  fModel.LeaveValue();
  EXPECT_FALSE(fModel.ValueHasFocus());
  EXPECT_EQ(Row(u"F"), u"-40");
  EXPECT_TRUE(fDialogs.Recorder.Shown.empty());
}

TEST_F(ConverterModelTest, RejectedEntriesShowTheMessageAndKeepTheLastValue) {
  Enter(u"abc");
  ASSERT_EQ(fDialogs.Recorder.Shown.size(), 1u);
  EXPECT_EQ(fDialogs.Recorder.Shown[0].message, u"Entry could not be evaluated:\rinvalid character(s) in expression");
  EXPECT_EQ(fModel.ValueEdit().Text(), u"abc");
  // The rows still show the starting 1 m, so a rejected entry leaves the last good value in place.
  EXPECT_EQ(Row(u"mm"), u"1000");

  fModel.LeaveValue();  // still invalid: the field keeps the focus
  EXPECT_TRUE(fModel.ValueHasFocus());
  EXPECT_EQ(fDialogs.Recorder.Shown.size(), 2u);

  // Out-of-range indices raise EListError and leave both selections as they were.
  EXPECT_THROW(fModel.SelectCategory(6), EListError);
  EXPECT_THROW(fModel.SelectActiveUnit(12), EListError);
  EXPECT_EQ(fModel.CategoryIndex(), 0);
  EXPECT_EQ(fModel.ActiveUnitIndex(), 2);
}

}  // namespace
}  // namespace korvane

/*
 * Unit tests of TCategory and TCategories. They cover adding and removing units and categories,
 * duplicate checks, how SetBaseUnit rescales factors, and how removal keeps the base, active and
 * selected indices on their units. They also cover conversion by factors and the formula path for
 * a category captioned Temperature. Failing calls must raise before anything changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Units.h"

namespace korvane {
namespace {

// mm, cm, m with factors in millimetres; base still mm.
void AddMetricLengths(TCategory& c) {
  // Factors are given in millimetres, so mm, the first unit, is the base with factor 1.
  c.AddUnit(u"mm", u"millimeters", 1);
  c.AddUnit(u"cm", u"centimeters", 10);
  c.AddUnit(u"m", u"meters", 1000);
}

TEST(TCategory, AddUnitMarksUserCreatedAndMakesTheFirstUnitTheBase) {
  TCategory c;
  EXPECT_EQ(c.NumEntry(), 1.0);
  c.AddUnit(u"nm", u"nanometers", 1e-9);
  // The first unit becomes the base, so its given 1e-9 is stored as 1.0.
  EXPECT_EQ(c.GetUnit(0).Conversion(), 1.0);
  EXPECT_EQ(c.BaseUnit(), 0);
  c.AddUnit(u"zero", u"", 0.0);  // a factor of 0 is stored as given
  EXPECT_TRUE(c.GetUnit(0).UserCreated());
  EXPECT_FALSE(c.GetUnit(1).Hidden());

  try {
    c.AddUnit(u"nm", u"again", 2);
    FAIL() << "duplicate symbol accepted";
  } catch (const eNameError& e) {
    EXPECT_EQ(e.Message(), u"nm already exists. A unit's symbol must be unique.");
  }
  // The rejected duplicate is not added, and the symbol check is case-sensitive, so NM goes in.
  EXPECT_EQ(c.UnitsCount(), 2);
  EXPECT_NO_THROW(c.AddUnit(u"NM", u"case counts", 2));
}

TEST(TCategory, SettingTheBaseRescalesEveryFactor) {
  TCategory c;
  AddMetricLengths(c);
  // Every factor is divided by the new base's factor: mm 1 / 1000 = 0.001, cm 10 / 1000 = 0.01, m
  // 1000 / 1000 = 1.
  c.SetBaseUnit(2);
  EXPECT_EQ(c.BaseUnit(), 2);
  EXPECT_DOUBLE_EQ(c.GetUnit(0).Conversion(), 0.001);
  EXPECT_DOUBLE_EQ(c.GetUnit(1).Conversion(), 0.01);
  EXPECT_EQ(c.GetUnit(2).Conversion(), 1.0);

  c.SetBaseUnit(-1);  // only the index changes
  EXPECT_EQ(c.BaseUnit(), -1);
  EXPECT_EQ(c.GetUnit(2).Conversion(), 1.0);
  EXPECT_THROW(c.SetBaseUnit(3), EListError);
}

TEST(TCategory, UnusableBaseFactorsRaiseBeforeAnythingChanges) {
  struct Case {
    const char* what;
    double baseFactor;
    double otherFactor;
  };
  // The last case's factors are usable alone, but rescaling gives 1e300 / 1e-300, which overflows
  // double.
  const Case cases[] = {
      {"zero", 0.0, 5.0},
      {"infinite", std::numeric_limits<double>::infinity(), 5.0},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), 5.0},
      {"rescale overflows", 1e-300, 1e300},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TCategory c;
    c.AddUnit(u"a", u"", 1);
    c.AddUnit(u"b", u"", k.otherFactor);
    c.AddUnit(u"x", u"", 0);
    c.GetUnit(2).SetConversion(k.baseFactor);
    EXPECT_ANY_THROW(c.SetBaseUnit(2));
    // The base index and both other factors must be as they were before the call.
    EXPECT_EQ(c.BaseUnit(), 0);
    EXPECT_EQ(c.GetUnit(0).Conversion(), 1.0);
    EXPECT_EQ(c.GetUnit(1).Conversion(), k.otherFactor);
  }
}

TEST(TCategory, RemoveUnitKeepsTheIndicesOnTheirUnits) {
  struct Case {
    const char* what;
    int remove, base, active, selected;         // before
    int baseAfter, activeAfter, selectedAfter;  // after
  };
  // Three units: a, b, c.
  const Case cases[] = {
      {"active last unit moves to new last", 2, 0, 2, 2, 0, 1, 1},
      {"indices above the removed one move down", 0, 2, 2, 1, 1, 1, 0},
      {"removing the base marks no base", 1, 1, 0, 0, -1, 0, 0},
      {"active in the middle stays on its index", 1, 0, 1, 2, 0, 1, 1},
  };
  // Trace of the second case: removing a with base c (2), active c (2) and selected b (1) shifts
  // every index above 0 down one, giving 1, 1 and 0. A removed active or selected unit moves to
  // the new last index if it was last, and otherwise keeps its index; a removed base becomes -1.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TCategory c;
    for (const char16_t* s : {u"a", u"b", u"c"}) c.AddUnit(s, u"", 1);
    c.SetBaseUnit(k.base);
    c.SetActiveUnit(k.active);
    c.SetSelectedUnit(k.selected);
    c.RemoveUnit(k.remove);
    EXPECT_EQ(c.UnitsCount(), 2);
    EXPECT_EQ(c.BaseUnit(), k.baseAfter);
    EXPECT_EQ(c.ActiveUnit(), k.activeAfter);
    EXPECT_EQ(c.SelectedUnit(), k.selectedAfter);
  }

  TCategory single;
  single.AddUnit(u"only", u"", 1);
  single.RemoveUnit(0);  // last of one: the active index stays 0
  EXPECT_EQ(single.ActiveUnit(), 0);
  EXPECT_EQ(single.BaseUnit(), -1);
}

TEST(TCategory, RemoveUnitChecksTheIndexFirst) {
  TCategory c;
  AddMetricLengths(c);
  c.SetActiveUnit(2);
  for (int bad : {-1, 3}) {
    // Bad indices raise before any index or unit changes.
    EXPECT_THROW(c.RemoveUnit(bad), EListError);
    EXPECT_EQ(c.UnitsCount(), 3);
    EXPECT_EQ(c.BaseUnit(), 0);
    EXPECT_EQ(c.ActiveUnit(), 2);
  }
  EXPECT_THROW(c.GetUnit(3), EListError);
}

TEST(TCategory, ClearUserUnitsKeepsOnlyTheOthers) {
  TCategory c;
  AddMetricLengths(c);
  c.GetUnit(1).SetUserCreated(false);
  // Only units still flagged user-created are removed; cm's flag was cleared, so it alone remains.
  c.ClearUserUnits();
  ASSERT_EQ(c.UnitsCount(), 1);
  EXPECT_EQ(c.GetUnit(0).Caption(), u"cm");
}

TEST(TCategory, SetActiveAndSelectedByExactSymbol) {
  TCategory c;
  AddMetricLengths(c);
  c.GetUnit(1).SetHidden(true);
  EXPECT_EQ(c.VisibleUnitsCount(), 2);
  // Symbols match exactly and case-sensitively; a miss returns false and keeps the current index.
  // Hidden units such as cm still match.
  EXPECT_TRUE(c.SetActiveUnit(u"m"));
  EXPECT_EQ(c.ActiveUnit(), 2);
  EXPECT_FALSE(c.SetActiveUnit(u"M"));
  EXPECT_EQ(c.ActiveUnit(), 2);
  EXPECT_TRUE(c.SetSelectedUnit(u"cm"));
  EXPECT_EQ(c.SelectedUnit(), 1);
  EXPECT_FALSE(c.SetSelectedUnit(u""));
  EXPECT_EQ(c.SelectedUnit(), 1);
}

TEST(TCategory, ConvertByFactors) {
  TCategory c;
  AddMetricLengths(c);
  c.SetBaseUnit(2);
  c.SetActiveUnit(u"m");
  c.SetNumEntry(2.5);
  // With base m the factors are mm 0.001, cm 0.01 and m 1, so 2.5 m gives 2.5 × 1 / 0.001 = 2500
  // mm.
  EXPECT_DOUBLE_EQ(c.Convert(0), 2500);
  EXPECT_DOUBLE_EQ(c.Convert(1), 250);
  c.SetSelectedUnit(u"cm");
  EXPECT_DOUBLE_EQ(c.ConvertToSelected(), 250);
  EXPECT_EQ(c.NumEntry(), 2.5);
  EXPECT_THROW(c.Convert(3), EListError);
  c.SetActiveUnit(7);  // unchecked write; the conversion checks it
  EXPECT_THROW(c.Convert(0), EListError);

  // A target of factor 0 raises instead of giving infinity.
  c.SetActiveUnit(0);
  c.AddUnit(u"void", u"", 0.0);
  c.SetSelectedUnit(u"void");
  EXPECT_THROW(c.Convert(3), EZeroDivide);
  EXPECT_THROW(c.ConvertToSelected(), EZeroDivide);
  c.SetNumEntry(0.0);
  // Even 0 entered over a factor of 0 raises rather than giving NaN.
  EXPECT_THROW(c.Convert(3), EZeroDivide);
}

TEST(TCategory, TemperatureFormulas) {
  TCategory t;
  t.SetCaption(u"Temperature");
  // The first letter of each symbol picks a formula, and one unit has an empty symbol; all factors
  // are 1.
  for (const char16_t* s : {u"C", u"F", u"K", u"R", u"X", u"Celsius2", u"c"}) t.AddUnit(s, u"", 1);
  t.AddUnit(u"", u"empty symbol", 1);
  struct Case {
    const char16_t* from;
    const char16_t* to;
    double x, expected;
  };
  // Only the first letters C, F, K and R select a formula, case-sensitively; an unmatched or empty
  // symbol on either side gives 1.0 here, not the entered 50.
  const Case cases[] = {
      {u"C", u"F", 100, 212},   {u"C", u"K", 0, 273.15},       {u"C", u"R", 0, 491.67},  {u"F", u"C", 212, 100},
      {u"F", u"K", 32, 273.15}, {u"F", u"R", 0, 459.67},       {u"K", u"C", 0, -273.15}, {u"K", u"F", 0, -459.67},
      {u"K", u"R", 10, 18},     {u"R", u"C", 491.67, 0},       {u"R", u"F", 459.67, 0},  {u"R", u"K", 18, 10},
      {u"C", u"C", 37, 37},     {u"Celsius2", u"F", 100, 212},  // first letter decides
      {u"X", u"C", 50, 1.0},    {u"C", u"c", 50, 1.0},         {u"", u"F", 50, 1.0},     {u"K", u"", 50, 1.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(ToUtf8(std::u16string(k.from) + u" -> " + k.to));
    ASSERT_TRUE(t.SetActiveUnit(k.from));
    ASSERT_TRUE(t.SetSelectedUnit(k.to));
    t.SetNumEntry(k.x);
    // Every case's target symbol exists, so the scan below stops on its index.
    int target = 0;
    while (t.GetUnit(target).Caption() != k.to) ++target;
    EXPECT_NEAR(t.Convert(target), k.expected, 1e-9);
    EXPECT_NEAR(t.ConvertToSelected(), k.expected, 1e-9);
  }
  // The same symbols outside "Temperature" go by factor.
  t.SetCaption(u"temperature");
  t.SetActiveUnit(u"C");
  t.SetNumEntry(100);
  EXPECT_EQ(t.Convert(1), 100);
}

TEST(TCategories, CategoryBookkeeping) {
  TCategories cats;
  TCategory& length = cats.AddCategory(u"Length");
  EXPECT_TRUE(length.UserCreated());
  cats.AddCategory(u"Time").AddUnit(u"s", u"seconds", 1);
  cats.AddCategory(u"Mass");
  try {
    cats.AddCategory(u"Time");
    FAIL() << "duplicate category accepted";
  } catch (const eNameError& e) {
    EXPECT_EQ(e.Message(), u"Time already exists.");
  }
  EXPECT_EQ(cats.CategoriesCount(), 3);
  // InCategory gives the index of the category holding the symbol, matched case-sensitively.
  EXPECT_EQ(cats.InCategory(u"s"), 1);
  EXPECT_EQ(cats.InCategory(u"S"), -1);
  EXPECT_TRUE(cats.Modified());

  for (int bad : {-1, 3, 5}) {
    SCOPED_TRACE(bad);
    try {
      cats.GetCategories(bad);
      FAIL() << "no exception";
    } catch (const Exception& e) {
      // The message gives the bad index and the range from 0 to the category count, here 3.
      EXPECT_EQ(e.Message(), FromUtf8(std::to_string(bad)) + u" Out of Range 0-3");
    }
    EXPECT_THROW(cats.RemoveCategory(bad), Exception);
    EXPECT_EQ(cats.CategoriesCount(), 3);
  }

  cats.GetCategories(1).GetUnit(0).SetUserCreated(false);
  // Clearing one unit's user-created flag is enough to make Modified report false.
  EXPECT_FALSE(cats.Modified());
  cats.GetCategories(2).SetUserCreated(false);
  // Only categories flagged user-created are removed, whatever their units' flags: Time goes
  // although its unit's flag was cleared, and Mass stays.
  cats.ClearUserCategories();
  ASSERT_EQ(cats.CategoriesCount(), 1);
  EXPECT_EQ(cats.GetCategories(0).Caption(), u"Mass");
  cats.RemoveCategory(0);
  EXPECT_EQ(cats.CategoriesCount(), 0);
}

}  // namespace
}  // namespace korvane

/*
 * Checks the six built-in categories that BuildBuiltInCategories adds: their order, units, base
 * indices, names and stored factors, a few conversions between them, and the lifetime of the
 * global UnitCategories catalogue. Stored factors are the given ones divided by the base unit's
 * given factor, so the base reads 1.0.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "Units.h"

namespace korvane {
namespace {

// Linear scan by exact caption; returns -1 when no unit has the symbol, which the factor test
// asserts against before using the index.
int UnitIndex(const TCategory& c, const std::u16string& symbol) {
  for (int i = 0; i < c.UnitsCount(); ++i) {
    if (c.GetUnit(i).Caption() == symbol) return i;
  }
  return -1;
}

TEST(BuiltInUnits, SixCategoriesWithTheirBaseActiveAndSelectedUnits) {
  TCategories cats;
  BuildBuiltInCategories(cats);
  struct Expected {
    const char16_t* caption;
    int units;
    const char16_t* base;
    int baseIndex;
  };
  const Expected expected[] = {
      {u"Length", 12, u"m", 2},     {u"Time", 13, u"s", 2},   {u"Force", 11, u"N", 0},
      {u"Temperature", 4, u"C", 0}, {u"Angle", 7, u"deg", 4}, {u"Computer Bits", 10, u"B", 5},
  };
  ASSERT_EQ(cats.CategoriesCount(), 6);
  for (int i = 0; i < 6; ++i) {
    const TCategory& c = cats.GetCategories(i);
    const Expected& e = expected[i];
    SCOPED_TRACE(ToUtf8(e.caption));
    EXPECT_EQ(c.Caption(), e.caption);
    EXPECT_EQ(c.UnitsCount(), e.units);
    EXPECT_EQ(c.BaseUnit(), e.baseIndex);
    // Active and selected units start on the base unit, and the entered number starts at 1.
    EXPECT_EQ(c.ActiveUnit(), e.baseIndex);
    EXPECT_EQ(c.SelectedUnit(), e.baseIndex);
    EXPECT_EQ(c.GetUnit(e.baseIndex).Caption(), e.base);
    EXPECT_EQ(c.GetUnit(e.baseIndex).Conversion(), 1.0);
    EXPECT_EQ(c.NumEntry(), 1.0);
    // Every built-in category and unit carries the user-created flag.
    EXPECT_TRUE(c.UserCreated());
    for (int u = 0; u < c.UnitsCount(); ++u) EXPECT_TRUE(c.GetUnit(u).UserCreated());
  }
  // Symbols found in no category give -1.
  EXPECT_EQ(cats.InCategory(u"PH rev"), -1);
  EXPECT_EQ(cats.InCategory(u"PH s"), -1);
  // Modified is true here, with every category and unit still flagged user-created.
  EXPECT_TRUE(cats.Modified());
  EXPECT_TRUE(cats.Caption().empty());
  EXPECT_FALSE(cats.LastUsed());
}

TEST(BuiltInUnits, StoredFactorsAreTheGivenOnesOverTheBase) {
  TCategories cats;
  BuildBuiltInCategories(cats);
  struct Factor {
    int category;
    const char16_t* symbol;
    double stored;
  };
  const Factor factors[] = {
      {0, u"mm", 0.001},
      {0, u"in", 0.0254},
      {0, u"au", 149597890000},
      {1, u"ns", 1e-09},
      {1, u"eon", 3.15576e+16},
      {2, u"amu", 1.6284334591e-26},
      {2, u"kip", 4448.2672593667785},
      {3, u"K", 1},
      {4, u"rad", 57.29577951308232},
      {4, u"sec", 0.0002777777777777778},
      {4, u"rev", 360},
      {5, u"b", 0.125},
      {5, u"TB", 1099511627776},
  };
  // EXPECT_DOUBLE_EQ allows a few ulps of difference, so the two exact checks below pin the
  // division itself.
  for (const Factor& f : factors) {
    SCOPED_TRACE(ToUtf8(f.symbol));
    const TCategory& c = cats.GetCategories(f.category);
    const int index = UnitIndex(c, f.symbol);
    ASSERT_GE(index, 0);
    EXPECT_DOUBLE_EQ(c.GetUnit(index).Conversion(), f.stored);
  }
  // Exactly the double division by the base's given factor.
  EXPECT_EQ(cats.GetCategories(0).GetUnit(UnitIndex(cats.GetCategories(0), u"in")).Conversion(), 25.4 / 1000);
  // Each stored factor is the given one divided by the base's given factor in double arithmetic;
  // for inches in Length that is 25.4 / 1000 = 0.0254.
  EXPECT_EQ(cats.GetCategories(4).GetUnit(0).Conversion(), 0.15915494309189535 / 0.002777777777777778);
}

TEST(BuiltInUnits, EveryUnitInOrderWithItsNameAndStoredFactor) {
  TCategories cats;
  BuildBuiltInCategories(cats);
  struct Row {
    const char16_t* symbol;
    const char16_t* name;
    double stored;
  };
  // One table per category in build order, pinning each unit's position, symbol, long name and
  // exact stored factor.
  const std::initializer_list<Row> tables[] = {
      {{u"mm", u"millimeters", 0.001},
       {u"cm", u"centimeters", 0.01},
       {u"m", u"meters", 1},
       {u"km", u"kilometers", 1000},
       {u"in", u"inches", 0.0254},
       {u"ft", u"feet", 0.3048},
       {u"yd", u"yards", 0.9144},
       {u"f", u"fathoms", 1.8288},
       {u"mi", u"miles, statute", 1609.344},
       {u"nmi", u"nautical miles, U.S.", 1852},
       {u"league", u"leagues, statute", 4828.032},
       {u"au", u"astronomical units", 149597890000}},
      {{u"ns", u"nanoseconds", 1e-09},
       {u"ms", u"milliseconds", 0.001},
       {u"s", u"seconds", 1},
       {u"mn", u"minutes", 60},
       {u"hr", u"hours", 3600},
       {u"day", u"days", 86400},
       {u"wk", u"weeks", 604800},
       {u"mth", u"months", 2629800},
       {u"yr", u"years", 31557600},
       {u"dec", u"decades", 315576000},
       {u"cen", u"centuries", 3155760000},
       {u"mnm", u"millenia", 31557600000},
       {u"eon", u"eons", 3.15576e+16}},
      {{u"N", u"newtons", 1},
       {u"kN", u"kilonewtons", 1000},
       {u"amu", u"atomic mass units", 1.6284334591e-26},
       {u"mg", u"milligrams", 9.80665e-06},
       {u"g", u"grams force", 0.00980665},
       {u"kg", u"kilograms force", 9.80665},
       {u"tn", u"metric tons", 9806.65},
       {u"oz", u"ounces force", 0.27801670371042364},
       {u"lb", u"pounds force", 4.448267259366778},
       {u"kip", u"kilopounds", 4448.2672593667785},
       {u"ton", u"U.S. Tons force, short", 8896.534518733557}},
      {{u"C", u"Celsius", 1}, {u"F", u"Fahrenheit", 1}, {u"K", u"Kelvin", 1}, {u"R", u"Rankine", 1}},
      {{u"rad", u"radians", 57.29577951308232},
       {u"sec", u"seconds", 0.0002777777777777778},
       {u"min", u"minutes", 0.016666666666666666},
       {u"gr", u"grades", 0.9},
       {u"deg", u"degrees", 1},
       {u"quad", u"quadrants", 90},
       {u"rev", u"revolutions", 360}},
      {{u"b", u"bits", 0.125},
       {u"Kb", u"kilobits", 128},
       {u"Mb", u"megabits", 131072},
       {u"Gb", u"gigabits", 134217728},
       {u"Tb", u"terabits", 137438953472},
       {u"B", u"bytes", 1},
       {u"KB", u"kilobytes", 1024},
       {u"MB", u"megabytes", 1048576},
       {u"GB", u"gigabytes", 1073741824},
       {u"TB", u"terabytes", 1099511627776}},
  };
  ASSERT_EQ(cats.CategoriesCount(), 6);
  for (int c = 0; c < 6; ++c) {
    const TCategory& category = cats.GetCategories(c);
    // The count is asserted first, so the row walk below never indexes past the category.
    ASSERT_EQ(category.UnitsCount(), static_cast<int>(tables[c].size()));
    int u = 0;
    for (const Row& row : tables[c]) {
      SCOPED_TRACE(ToUtf8(row.symbol));
      const TUnit& unit = category.GetUnit(u++);
      EXPECT_EQ(unit.Caption(), row.symbol);
      EXPECT_EQ(unit.Definition(), row.name);
      // Temperature units all store 1; a category captioned Temperature converts by the symbol
      // formulas instead.
      EXPECT_EQ(unit.Conversion(), row.stored);
      EXPECT_FALSE(unit.Hidden());
    }
  }
}

TEST(BuiltInUnits, ConversionsBetweenBuiltInUnits) {
  TCategories cats;
  BuildBuiltInCategories(cats);
  TCategory& length = cats.GetCategories(0);
  ASSERT_TRUE(length.SetActiveUnit(u"ft"));
  ASSERT_TRUE(length.SetSelectedUnit(u"in"));
  // NumEntry still holds its initial 1, so one foot converts to 12 inches by 0.3048 / 0.0254.
  EXPECT_DOUBLE_EQ(length.ConvertToSelected(), 12);
  EXPECT_DOUBLE_EQ(length.Convert(UnitIndex(length, u"in")), 12);

  TCategory& temperature = cats.GetCategories(3);
  temperature.SetNumEntry(-40);
  ASSERT_TRUE(temperature.SetSelectedUnit(u"F"));
  // Category 3 is captioned Temperature, so the formula applies; -40 reads the same on both
  // scales.
  EXPECT_DOUBLE_EQ(temperature.ConvertToSelected(), -40);
}

TEST(BuiltInUnits, GlobalCatalogueIsBuiltOnceAndFreed) {
  // The global must start null, so this test relies on no earlier test leaving a catalogue behind.
  ASSERT_EQ(UnitCategories, nullptr);
  {
    TUnitCategoriesScope scope;
    ASSERT_NE(UnitCategories, nullptr);
    TCategories* first = UnitCategories;
    // A second create while one exists keeps the same pointer rather than building another.
    CreateUnitCategories();  // never rebuilt
    EXPECT_EQ(UnitCategories, first);
    EXPECT_EQ(UnitCategories->CategoriesCount(), 6);
  }
  // Leaving the scope frees the catalogue and resets the global to null.
  EXPECT_EQ(UnitCategories, nullptr);
}

}  // namespace
}  // namespace korvane

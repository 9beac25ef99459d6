// The program's built-in catalogue of six categories.
#include <initializer_list>

#include "Units.h"

namespace korvane {

// This stays null until CreateUnitCategories builds the catalogue, and FreeUnitCategories deletes
// it.
TCategories* UnitCategories = nullptr;

namespace {

// One row of a built-in unit table: symbol, long name and size.
struct UnitRow {
  const char16_t* symbol;
  const char16_t* name;
  double factor;  // size of one unit in the category's given reference
};

// Adds a category with its units, makes unit baseIndex the base, active and
// selected unit, and drops a leading place-holder unit when asked.
void AddBuiltInCategory(TCategories& categories, const char16_t* caption, int baseIndex,
                        std::initializer_list<UnitRow> units, bool dropPlaceHolder = false) {
  // AddCategory raises eNameError for a caption that already exists and marks the new category as
  // user-created.
  TCategory& category = categories.AddCategory(caption);
  // AddUnit raises eNameError for a repeated symbol, so a place-holder needs a symbol of its own,
  // such as "PH s". AddUnit also marks every unit as user-created, the built-in ones included.
  for (const UnitRow& row : units) category.AddUnit(row.symbol, row.name, row.factor);
  // SetBaseUnit divides every factor by the base's factor. For Length, base 2 is m (1000), so mm
  // becomes 0.001 and km becomes 1000.
  category.SetBaseUnit(baseIndex);
  category.SetActiveUnit(baseIndex);
  category.SetSelectedUnit(baseIndex);
  // RemoveUnit lowers the base, active and selected indices above 0 by one, so Time's base "s"
  // moves from index 3 to 2.
  if (dropPlaceHolder) category.RemoveUnit(0);
}

}  // namespace

void BuildBuiltInCategories(TCategories& categories) {
  // The Length factors are given in millimetres and are then rescaled to metres.
  AddBuiltInCategory(categories, u"Length", 2,
                     {
                         {u"mm", u"millimeters", 1},
                         {u"cm", u"centimeters", 10},
                         {u"m", u"meters", 1000},
                         {u"km", u"kilometers", 1000000},
                         {u"in", u"inches", 25.4},
                         {u"ft", u"feet", 304.8},
                         {u"yd", u"yards", 914.4},
                         {u"f", u"fathoms", 1828.8},
                         {u"mi", u"miles, statute", 1609344},
                         {u"nmi", u"nautical miles, U.S.", 1852000},
                         {u"league", u"leagues, statute", 4828032},
                         {u"au", u"astronomical units", 149597890000000},
                     });

  // The first unit of a category always gets the factor 1.0, so a
  // place-holder goes first to keep the real first unit's factor; it is
  // removed once the base is set.
  AddBuiltInCategory(categories, u"Time", 3,
                     {
                         {u"PH s", u"seconds", 1},
                         {u"ns", u"nanoseconds", 1e-09},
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
                         {u"eon", u"eons", 3.15576e+16},
                     },
                     true);

  // Newtons already come first with factor 1, so no place-holder is needed and the base is index
  // 0.
  AddBuiltInCategory(categories, u"Force", 0,
                     {
                         {u"N", u"newtons", 1},
                         {u"kN", u"kilonewtons", 1000},
                         {u"amu", u"atomic mass units", 1.6284334591e-26},
                         {u"mg", u"milligrams", 9.80665e-06},
                         {u"g", u"grams force", 0.00980665},
                         {u"kg", u"kilograms force", 9.80665},
                         {u"tn", u"metric tons", 9806.65},
                         {u"oz", u"ounces force", 0.27801670371042364},
                         {u"lb", u"pounds force", 4.448267259366778},
                         {u"kip", u"kilopounds", 4448.2672593667785},
                         {u"ton", u"U.S. Tons force, short", 8896.534518733557},
                     });

  // Temperatures convert by formula; the factors stay 1.
  AddBuiltInCategory(categories, u"Temperature", 0,
                     {
                         {u"C", u"Celsius", 1},
                         {u"F", u"Fahrenheit", 1},
                         {u"K", u"Kelvin", 1},
                         {u"R", u"Rankine", 1},
                     });

  // The factors are given in revolutions. Base 5 is degrees, so after rescaling rev becomes 360
  // and rad about 57.2958. Dropping the place-holder moves the base to index 4.
  AddBuiltInCategory(categories, u"Angle", 5,
                     {
                         {u"PH rev", u"place holder", 1},
                         {u"rad", u"radians", 0.15915494309189535},
                         {u"sec", u"seconds", 7.716049382716049e-07},
                         {u"min", u"minutes", 4.6296296296296294e-05},
                         {u"gr", u"grades", 0.0025},
                         {u"deg", u"degrees", 0.002777777777777778},
                         {u"quad", u"quadrants", 0.25},
                         {u"rev", u"revolutions", 1},
                     },
                     true);

  // Base 5 is bytes (8 bits), so after rescaling a bit becomes 0.125 and KB becomes 1024.
  AddBuiltInCategory(categories, u"Computer Bits", 5,
                     {
                         {u"b", u"bits", 1},
                         {u"Kb", u"kilobits", 1024},
                         {u"Mb", u"megabits", 1048576},
                         {u"Gb", u"gigabits", 1073741824},
                         {u"Tb", u"terabits", 1099511627776},
                         {u"B", u"bytes", 8},
                         {u"KB", u"kilobytes", 8192},
                         {u"MB", u"megabytes", 8388608},
                         {u"GB", u"gigabytes", 8589934592},
                         {u"TB", u"terabytes", 8796093022208},
                     });
}

// Calling this again does nothing while a catalogue exists.
void CreateUnitCategories() {
  if (UnitCategories != nullptr) return;
  // If building throws, the unique_ptr frees the partly built catalogue and UnitCategories stays
  // null.
  auto categories = std::make_unique<TCategories>();
  BuildBuiltInCategories(*categories);
  // From here on the global pointer owns the catalogue.
  UnitCategories = categories.release();
}

void FreeUnitCategories() {
  // Deleting null does nothing, and resetting the pointer lets CreateUnitCategories build a new
  // catalogue later.
  delete UnitCategories;
  UnitCategories = nullptr;
}

}  // namespace korvane

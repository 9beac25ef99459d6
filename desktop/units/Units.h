// Units-of-measure catalogue: units grouped into categories, conversion
// between the units of a category (by factors, and by formula for
// temperatures), user-added units and categories, and saving and loading
// of the whole catalogue.
//
// Every factor of a category is the size of one unit expressed in the
// category's base unit, whose own factor is 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Exceptions.h"
#include "ObjectList.h"
#include "TaggedStream.h"

namespace korvane {

// A duplicate unit symbol or category name.
class eNameError : public Exception {
  using Exception::Exception;
};

class TUnit {
 public:
  TUnit() = default;
  TUnit(std::u16string caption, std::u16string definition, double conversion);
  static std::unique_ptr<TUnit> CreateFromReader(TReader& Reader);

  void Read(TReader& Reader);
  void Write(TWriter& Writer) const;

  const std::u16string& Caption() const { return fCaption; }
  void SetCaption(const std::u16string& value) { fCaption = value; }
  const std::u16string& Definition() const { return fDefinition; }
  void SetDefinition(const std::u16string& value) { fDefinition = value; }
  double Conversion() const { return fConversion; }
  void SetConversion(double value) { fConversion = value; }
  bool UserCreated() const { return fUserCreated; }
  void SetUserCreated(bool value) { fUserCreated = value; }
  bool Hidden() const { return fHidden; }
  void SetHidden(bool value) { fHidden = value; }

 private:
  std::u16string fCaption;
  std::u16string fDefinition;
  double fConversion = 0.0;
  bool fUserCreated = false;
  bool fHidden = false;
};

class TCategory {
 public:
  // Create: no units, NumEntry 1.0, every index 0, not user-created.
  TCategory() = default;
  static std::unique_ptr<TCategory> CreateFromReader(TReader& Reader);

  // Raises EListError for an index outside the list.
  TUnit& GetUnit(int iUnit) const { return FUnits.Get(iUnit); }
  TUnit& Units(int iUnit) const { return GetUnit(iUnit); }
  int UnitsCount() const { return FUnits.Count(); }
  int VisibleUnitsCount() const;

  // Appends a user-created unit. A duplicate symbol raises eNameError. The
  // first unit of a category becomes its base unit with factor 1.0.
  TUnit& AddUnit(const std::u16string& Caption, const std::u16string& Definition, double Conversion);
  // Removes the unit, keeping the base, active and selected indices on their
  // units. The index is checked (EListError) before anything changes.
  void RemoveUnit(int Index);
  void ClearUserUnits();

  int BaseUnit() const { return FBaseUnit; }
  // Makes unit iUnit the base: every other factor is divided by its factor
  // and its own becomes 1.0. -1 only marks the category as having no base.
  // A base factor of 0 or not finite, or a rescaled factor that overflows,
  // raises before any factor changes.
  void SetBaseUnit(int iUnit);

  // NumEntry converted from the active unit into unit targetIndex /
  // into the selected unit. NumEntry itself is not changed.
  double Convert(int targetIndex) const;
  double ConvertToSelected() const;

  // The first unit whose symbol equals sUnit exactly becomes the active
  // (selected) unit; false, and no change, when there is none.
  bool SetActiveUnit(const std::u16string& sUnit);
  bool SetSelectedUnit(const std::u16string& sUnit);

  // Plain index properties; not checked here (conversions check them).
  int ActiveUnit() const { return FActiveUnit; }
  void SetActiveUnit(int value) { FActiveUnit = value; }
  int SelectedUnit() const { return FSelectedUnit; }
  void SetSelectedUnit(int value) { FSelectedUnit = value; }

  const std::u16string& Caption() const { return FCaption; }
  void SetCaption(const std::u16string& value) { FCaption = value; }
  double NumEntry() const { return FNumEntry; }
  void SetNumEntry(double value) { FNumEntry = value; }
  bool UserCreated() const { return FUserCreated; }
  void SetUserCreated(bool value) { FUserCreated = value; }

  // Replaces the category's content with what the reader holds (factors and
  // indices as stored). On a reader error the category is left unchanged.
  void Read(TReader& Reader);
  void Write(TWriter& Writer) const;

 private:
  int FindUnit(const std::u16string& sUnit) const;
  double ConvertTemperature(int targetIndex) const;

  std::u16string FCaption;
  TObjectList<TUnit> FUnits;
  int FBaseUnit = 0;
  int FSelectedUnit = 0;
  bool FUserCreated = false;
  int FActiveUnit = 0;
  double FNumEntry = 1.0;
};

class TCategories {
 public:
  TCategories() = default;

  // Raises EListError "<Index> Out of Range 0-<CategoriesCount>" for an
  // index outside the list.
  TCategory& GetCategories(int Index) const;
  TCategory& Categories(int Index) const { return GetCategories(Index); }
  int CategoriesCount() const { return FCategories.Count(); }

  // Appends a user-created category; a duplicate name raises eNameError.
  TCategory& AddCategory(const std::u16string& Caption);
  // The index is checked as by GetCategories before anything changes.
  void RemoveCategory(int Index);
  void ClearUserCategories();
  // True when any unit of any category is user-created.
  bool Modified() const;
  // Index of the first category holding a unit with that exact symbol, or -1.
  int InCategory(const std::u16string& sUnit) const;

  // Loads the catalogue file into a new catalogue and replaces this one only
  // when the whole file has been read: a missing, locked or corrupt file
  // raises (EFOpenError, EReadError) and leaves the catalogue unchanged.
  void Read(const std::u16string& FileName);
  // Writes the catalogue file through a temporary file in the same directory
  // that is renamed over the target, so a failure never destroys the
  // previous file.
  void Write(const std::u16string& FileName) const;

  bool LastUsed() const { return fLastUsed; }
  void SetLastUsed(bool value) { fLastUsed = value; }
  const std::u16string& Caption() const { return FCaption; }
  void SetCaption(const std::u16string& value) { FCaption = value; }

 private:
  bool fLastUsed = false;
  std::u16string FCaption;
  TObjectList<TCategory> FCategories;
};

// The program's catalogue of units: built once at start-up, before any
// window is shown, and freed at exit. Null outside that span.
extern TCategories* UnitCategories;

// Fills an empty catalogue with the six built-in categories.
void BuildBuiltInCategories(TCategories& categories);

// Builds UnitCategories (when not built yet) / frees it.
void CreateUnitCategories();
void FreeUnitCategories();

// Holds UnitCategories for the lifetime of the program's main function.
class TUnitCategoriesScope {
 public:
  TUnitCategoriesScope() { CreateUnitCategories(); }
  ~TUnitCategoriesScope() { FreeUnitCategories(); }
  TUnitCategoriesScope(const TUnitCategoriesScope&) = delete;
  TUnitCategoriesScope& operator=(const TUnitCategoriesScope&) = delete;
};

}  // namespace korvane

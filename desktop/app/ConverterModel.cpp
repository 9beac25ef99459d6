/*
 * Keeps the converter's state: the chosen category, the last accepted entry value and one
 * formatted row per unit of that category. Each change of category, active unit or accepted value
 * is followed by Recompute, and category and unit changes also by UpdateLabel, so Rows and the
 * units text always match the current state. A value reaches fAccepted only through
 * AcceptValueIfValid, after the entry field reports a successful validation.
 */
#include "ConverterModel.h"

namespace korvane {

TConverterModel::TConverterModel(TCategories& catalogue)
    : fCatalogue(catalogue), fForm(nullptr), fLabel(&fForm), fValue(&fForm) {
  // With an empty catalogue fAccepted keeps its default of 1.0.
  if (fCatalogue.CategoriesCount() > 0) fAccepted = fCatalogue.GetCategories(0).NumEntry();
  fValue.SetCaption(u"Value");
  fValue.SetUnits(3);  // the units text is the unit symbol as it stands
  fValue.SetEditLabel(&fLabel);
  SelectCategory(0);
}

TCategory& TConverterModel::Category() const { return fCatalogue.GetCategories(fCategory); }

std::vector<std::u16string> TConverterModel::CategoryNames() const {
  std::vector<std::u16string> names;
  for (int i = 0; i < fCatalogue.CategoriesCount(); ++i) {
    names.push_back(fCatalogue.GetCategories(i).Caption());
  }
  return names;
}

std::vector<std::u16string> TConverterModel::UnitNames() const {
  std::vector<std::u16string> names;
  const TCategory& category = Category();
  for (int i = 0; i < category.UnitsCount(); ++i) {
    const TUnit& unit = category.GetUnit(i);
    names.push_back(unit.Caption() + u" - " + unit.Definition());
  }
  return names;
}

int TConverterModel::ActiveUnitIndex() const { return Category().ActiveUnit(); }

void TConverterModel::SelectCategory(int index) {
  // The category is fetched before fCategory changes, so a rejected index leaves the model on its
  // old category.
  TCategory& next = fCatalogue.GetCategories(index);
  // The accepted value carries over into the new category, in its active
  // unit.
  fCategory = index;
  next.SetNumEntry(fAccepted);
  fValue.SetNumber(fAccepted);
  UpdateLabel();
  Recompute();
}

void TConverterModel::SelectActiveUnit(int index) {
  TCategory& category = Category();
  category.GetUnit(index);  // checks the index
  category.SetActiveUnit(index);
  UpdateLabel();
  Recompute();
}

void TConverterModel::TypeChar(char16_t key) {
  fValue.TypeChar(key);
  // The entry field handles Enter first, so LastValidationOK already reflects this entry when it
  // is checked.
  if (key == 13) AcceptValueIfValid();
}

void TConverterModel::EnterValue() { fForm.SetActiveControl(&fValue); }

void TConverterModel::LeaveValue() {
  if (!ValueHasFocus()) return;
  // If the form raises while the focus changes, the value is not accepted and the error passes to
  // the caller.
  fForm.SetActiveControl(nullptr);
  AcceptValueIfValid();
}

void TConverterModel::AcceptValueIfValid() {
  if (!fValue.LastValidationOK()) return;
  fAccepted = fValue.Number();
  // Storing the value in the category as well lets SelectCategory carry it into the next category.
  Category().SetNumEntry(fAccepted);
  Recompute();
}

void TConverterModel::UpdateLabel() {
  const TCategory& category = Category();
  const int active = category.ActiveUnit();
  // An active unit outside the category's range, such as -1 for none, gives an empty units text.
  const bool valid = active >= 0 && active < category.UnitsCount();
  fValue.SetUnitsString(valid ? category.GetUnit(active).Caption() : std::u16string());
}

void TConverterModel::Recompute() {
  const TCategory& category = Category();
  std::vector<TConversionRow> rows;
  for (int i = 0; i < category.UnitsCount(); ++i) {
    const TUnit& unit = category.GetUnit(i);
    rows.push_back({unit.Caption(), unit.Definition(), FormatEntryNumber(category.Convert(i), false)});
  }
  // Rows are built aside and moved in at the end, so a Convert or format error leaves the previous
  // rows shown.
  fRows = std::move(rows);
}

}  // namespace korvane

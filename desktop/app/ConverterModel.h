// The converter window's component model: a numeric entry field with its
// label on a form, the chosen category of the units catalogue and its
// active unit, and the entry converted into every unit of the category.
//
// Everything the window shows and does lives here; the window layer only
// mirrors this model and forwards the user's actions to it.
#pragma once

#include <string>
#include <vector>

#include "Controls.h"
#include "DataEdit.h"
#include "Units.h"

namespace korvane {

// One line of the result list.
struct TConversionRow {
  std::u16string symbol;
  std::u16string definition;
  std::u16string value;  // the converted value as the entry field formats it
};

// The entry field with access to whether its last validation succeeded.
class TValueEdit : public TDataEdit {
 public:
  using TDataEdit::TDataEdit;
  bool LastValidationOK() const { return OK; }
};

class TConverterModel {
 public:
  // The catalogue (not owned) must outlive the model.
  explicit TConverterModel(TCategories& catalogue);

  TForm& Form() { return fForm; }
  TValueEdit& ValueEdit() { return fValue; }
  const TLabel& ValueLabel() const { return fLabel; }

  std::vector<std::u16string> CategoryNames() const;
  // "symbol - long name" of each unit of the chosen category.
  std::vector<std::u16string> UnitNames() const;
  int CategoryIndex() const { return fCategory; }
  int ActiveUnitIndex() const;
  const std::vector<TConversionRow>& Rows() const { return fRows; }

  // Chooses a category / the unit the entry is expressed in; the last
  // accepted value is converted again. Indices are checked.
  void SelectCategory(int index);
  void SelectActiveUnit(int index);

  // The user types one character into the entry field (13 is Enter, which
  // validates the entry and converts it when it is accepted).
  void TypeChar(char16_t key);
  // The entry field takes / loses the focus; losing it validates the entry.
  void EnterValue();
  void LeaveValue();
  bool ValueHasFocus() const { return fForm.ActiveControl() == &fValue; }

 private:
  TCategory& Category() const;
  void AcceptValueIfValid();
  void UpdateLabel();
  void Recompute();

  TCategories& fCatalogue;
  TForm fForm;
  TLabel fLabel;
  TValueEdit fValue;
  int fCategory = 0;
  double fAccepted = 1.0;  // the last value the entry field accepted
  std::vector<TConversionRow> fRows;
};

}  // namespace korvane

// TDataEdit: a single-line edit control for one number.
//
// The user may type an arithmetic expression; when the field is left, on
// Enter, or when the owner asks (CloseQuery / Evaluate) the text is
// evaluated, checked against IntegerOnly, MinVal and MaxVal, and either
// rewritten as the formatted value or answered with an information message
// box and the focus put back. The field drives an optional label showing
// its caption and a units text.
#pragma once

#include <cstdint>
#include <string>

#include "Controls.h"
#include "Exceptions.h"

// Validation failures (raised with an empty message, caught by the field).
class EIntError : public korvane::Exception {
 public:
  EIntError() : korvane::Exception(u"") {}
};
class EMinError : public korvane::Exception {
 public:
  EMinError() : korvane::Exception(u"") {}
};
class EMaxError : public korvane::Exception {
 public:
  EMaxError() : korvane::Exception(u"") {}
};

// Default limits of a new field.
inline constexpr double kDataEditDefaultMax = 1.1897314953572317e+100;
inline constexpr double kDataEditDefaultMin = -1.1897314953572317e+100;

// "$" and at least 4 upper-case hexadecimal digits of the value rounded
// (halves to even) to a 64-bit integer, or the general format with 8
// significant digits.
std::u16string FormatEntryNumber(double value, bool hex);

class TDataEdit : public korvane::TCustomEdit {
 public:
  explicit TDataEdit(korvane::TComponent* owner);
  ~TDataEdit() override;

  bool IntegerOnly() const { return fIntegerOnly; }
  void SetIntegerOnly(bool value);

  const std::u16string& Caption() const { return fCaption; }
  void SetCaption(const std::u16string& value);

  korvane::TLabel* EditLabel() const { return fEditLabel; }
  void SetEditLabel(korvane::TLabel* value);

  bool Hex() const { return fHex; }
  void SetHex(bool value) { fHex = value; }

  double MaxVal() const { return fMaxVal; }
  void SetMaxVal(double value);
  double MinVal() const { return fMinVal; }
  void SetMinVal(double value);

  // Reading evaluates the current text (evaluator errors reach the caller).
  double Number() const;
  void SetNumber(double value);

  const std::u16string& UnitsString() const { return fUnitsString; }
  void SetUnitsString(const std::u16string& value);

  std::int32_t Units() const { return fUnits; }
  void SetUnits(std::int32_t value);

  void SetEnabled(bool value) override;

  // Runs the validation; returns whether it succeeded.
  bool CloseQuery();
  // Runs the validation.
  void Evaluate();

  // Raises EIntError when the value has a fraction.
  static void CheckIntegerValue(double value);

  // UnitsString with its force and length tokens replaced for Units.
  std::u16string BuildUnitsText() const;
  void UpdateEditLabel();

  // Leaving the field validates it.
  void DoExit() override;

 protected:
  void KeyPress(char16_t& key) override;
  void Notification(korvane::TComponent* component, korvane::TOperation operation) override;

  bool OK = false;

 private:
  void Validate();
  void PutFocusBack();
  // Writes Number; newLimit is a limit being stored by its writer, which
  // counts as a limit for EntryText although not stored yet.
  void WriteNumber(double value, double newLimit);
  // Text written for a value: FormatEntryNumber, unless the field is
  // integer-only or the value is a limit (MinVal, MaxVal or newLimit) and
  // that text would not read back to the value exactly; then the shortest
  // text that does.
  std::u16string EntryText(double value, double newLimit) const;

  std::u16string fCaption;
  bool fIntegerOnly = false;
  korvane::TLabel* fEditLabel = nullptr;
  bool fHex = false;
  double fMinVal = 0;
  double fMaxVal = 0;
  std::u16string fUnitsString;
  std::int32_t fUnits = 1;
};

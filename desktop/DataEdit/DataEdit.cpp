/*
 * Implements a number entry field whose text may be an expression, read through
 * EvaluateExpression. Validate evaluates it, checks it against IntegerOnly, MinVal and MaxVal, and
 * then either rewrites the text through EntryText or shows a message and puts the focus back. The
 * limit setters keep the limits ordered and the current number inside them, except while Reading()
 * is true, when values are stored unchecked. Every setter that affects the label calls
 * UpdateEditLabel, which joins the caption with the units text.
 */
#include "DataEdit.h"

#include "Dialogs.h"
#include "FloatChecks.h"
#include "Misc.h"
#include "NumText.h"

namespace {

// Bounds that an integer-only field's limits are clamped to.
constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;

// Limits x to [lo, hi] in this order: first raised to lo, then lowered to
// hi. Well defined even when lo > hi (limits read from a form resource
// are stored unchecked), where hi wins.
double Limit(double x, double lo, double hi) {
  if (x < lo) x = lo;
  if (x > hi) x = hi;
  return x;
}

// The next search starts after the inserted word, so a word that contains the token is not scanned
// again.
void ReplaceAll(std::u16string& text, const std::u16string& token, const std::u16string& word) {
  for (size_t p = text.find(token); p != std::u16string::npos; p = text.find(token, p + word.size()))
    text.replace(p, token.size(), word);
}

struct UnitWord {
  const char16_t* token;
  const char16_t* word1;  // Units 1
  const char16_t* word2;  // Units 2
};

// Force tokens in the order they are looked for; the plain "F" is the fallback.
constexpr UnitWord kForceTokens[] = {
    {u"F6", u"slug", u"Mg"}, {u"F5", u"sec", u"sec"}, {u"F4", u"lb-sec2/in", u"Mg"},
    {u"F2", u"tons", u"kN"}, {u"F1", u"kips", u"kN"},
};
constexpr UnitWord kForceDefault = {u"F", u"lbs", u"kN"};

constexpr UnitWord kLengthTokens[] = {
    {u"L2", u"ft", u"m"},
    {u"L1", u"in", u"mm"},
    {u"L3", u"rad", u"rad"},
};
constexpr UnitWord kLengthDefault = {u"L", u"in", u"m"};

// Only the first token of the table found in the text is replaced. For "L2/L1", only "L2" becomes
// a word and "L1" stays as typed; the fallback applies only when no listed token occurs.
template <size_t N>
void ReplaceFirstKind(std::u16string& text, const UnitWord (&tokens)[N], const UnitWord& fallback, int units) {
  for (const UnitWord& t : tokens) {
    if (text.find(t.token) != std::u16string::npos) {
      ReplaceAll(text, t.token, units == 1 ? t.word1 : t.word2);
      return;
    }
  }
  ReplaceAll(text, fallback.token, units == 1 ? fallback.word1 : fallback.word2);
}

// Needs an exact match; an evaluator error counts as not reading back.
bool ReadsBackTo(const std::u16string& text, double value) {
  try {
    return EvaluateExpression(text) == value;
  } catch (const korvane::Exception&) {
    return false;
  }
}

}  // namespace

std::u16string FormatEntryNumber(double value, bool hex) {
  if (hex) return u"$" + korvane::IntToHex(korvane::Round(value), 4);
  return korvane::FloatToStrG(value, 8);
}

// The text is set before the limits because both limit setters evaluate Number(), and empty text
// raises an error.
TDataEdit::TDataEdit(korvane::TComponent* owner) : korvane::TCustomEdit(owner) {
  SetText(u"0");
  fIntegerOnly = false;
  SetMinVal(kDataEditDefaultMin);
  SetMaxVal(kDataEditDefaultMax);
  fUnits = 1;
}

TDataEdit::~TDataEdit() = default;

// Re-running both setters clamps the stored limits into the 32-bit integer range.
void TDataEdit::SetIntegerOnly(bool value) {
  fIntegerOnly = value;
  if (value && !Reading()) {
    SetMaxVal(fMaxVal);
    SetMinVal(fMinVal);
  }
}

void TDataEdit::SetCaption(const std::u16string& value) {
  fCaption = value;
  UpdateEditLabel();
}

void TDataEdit::SetEditLabel(korvane::TLabel* value) {
  fEditLabel = value;
  if (value != nullptr) {
    value->SetFocusControl(this);  // also links the two for destruction notices
    FreeNotification(value);
  }
  UpdateEditLabel();
}

// If the current number exceeds the new maximum, it is written before fMaxVal is stored, so
// newLimit lets EntryText treat it as a limit.
void TDataEdit::SetMaxVal(double value) {
  if (!Reading()) {
    if (value < fMinVal) value = fMinVal;
    if (fIntegerOnly) value = Limit(value, kInt32Min, kInt32Max);
    if (value < Number()) WriteNumber(value, value);
  }
  fMaxVal = value;
}

// fMinVal is stored before SetNumber so that WriteNumber clamps to the new minimum. For example,
// min 5 with text "2" writes "5".
void TDataEdit::SetMinVal(double value) {
  if (!Reading()) {
    if (value > fMaxVal) value = fMaxVal;
    if (fIntegerOnly) value = Limit(value, kInt32Min, kInt32Max);
    fMinVal = value;
    if (value > Number()) SetNumber(value);
  }
  fMinVal = value;
}

double TDataEdit::Number() const { return EvaluateExpression(Text()); }

void TDataEdit::SetNumber(double value) { WriteNumber(value, fMaxVal); }

void TDataEdit::WriteNumber(double value, double newLimit) {
  if (!Reading()) value = Limit(value, fMinVal, fMaxVal);
  SetText(EntryText(value, newLimit));
}

// For example, a limit of 0.123456789 formats to 8 digits as 0.12345679, which does not equal it,
// so the shortest exact text is written instead.
std::u16string TDataEdit::EntryText(double value, double newLimit) const {
  std::u16string text = FormatEntryNumber(value, fHex);
  if ((fIntegerOnly || value == fMinVal || value == fMaxVal || value == newLimit) && !ReadsBackTo(text, value))
    text = korvane::FloatToStrShortest(value, 1);
  return text;
}

void TDataEdit::SetUnitsString(const std::u16string& value) {
  fUnitsString = value;
  UpdateEditLabel();
}

// Clamps to 1..3. Units 3 leaves the tokens in UnitsString as typed.
void TDataEdit::SetUnits(std::int32_t value) {
  if (value <= 0) {
    fUnits = 1;
  } else if (value > 3) {
    fUnits = 3;
  } else {
    fUnits = value;
  }
  UpdateEditLabel();
}

void TDataEdit::SetEnabled(bool value) {
  korvane::TCustomEdit::SetEnabled(value);
  UpdateEditLabel();
}

bool TDataEdit::CloseQuery() {
  Validate();
  return OK;
}

void TDataEdit::Evaluate() { Validate(); }

void TDataEdit::CheckIntegerValue(double value) {
  if (value != korvane::Int(value)) throw EIntError();
}

// Force tokens are replaced before length tokens. With Units 1, "F/L2" becomes "lbs/L2" and then
// "lbs/ft".
std::u16string TDataEdit::BuildUnitsText() const {
  std::u16string text = fUnitsString;
  if (fUnits == 3) return text;
  ReplaceFirstKind(text, kForceTokens, kForceDefault, fUnits);
  ReplaceFirstKind(text, kLengthTokens, kLengthDefault, fUnits);
  return text;
}

void TDataEdit::UpdateEditLabel() {
  if (fEditLabel == nullptr) return;
  fEditLabel->SetEnabled(Enabled());
  if (fUnitsString.empty())
    fEditLabel->SetCaption(fCaption);
  else
    fEditLabel->SetCaption(fCaption + u" (" + BuildUnitsText() + u")");
}

void TDataEdit::DoExit() { Validate(); }

// OK is cleared first so that every failing path leaves it false. A value out of range also resets
// the text to the limit it broke. On success, the text is normalised to the formatted value.
void TDataEdit::Validate() {
  OK = false;
  korvane::TCustomEdit::DoExit();

  std::u16string message;
  double value = 0;
  try {
    value = Number();
    if (fIntegerOnly) CheckIntegerValue(value);
    if (value < fMinVal) throw EMinError();
    if (value > fMaxVal) throw EMaxError();
  } catch (const EAssignError& e) {
    message = fIntegerOnly ? u"Entry must be a valid integer." : e.Message();
  } catch (const EIntError&) {
    message = u"Entry must be an integer.";
  } catch (const EMinError&) {
    SetNumber(fMinVal);
    message = u"Entry must be greater than or equal to " + FormatEntryNumber(fMinVal, fHex);
  } catch (const EMaxError&) {
    SetNumber(fMaxVal);
    message = u"Entry must be less than or equal to " + FormatEntryNumber(fMaxVal, fHex);
  }
  if (message.empty()) {
    SetText(EntryText(value, fMaxVal));
    OK = true;
    return;
  }
  korvane::MessageDlg(message, korvane::TMsgDlgType::mtInformation, korvane::mbOK);
  PutFocusBack();
}

// The focus returns only when the owner is a form and the field is visible.
void TDataEdit::PutFocusBack() {
  auto* form = dynamic_cast<korvane::TForm*>(Owner());
  if (form != nullptr && Visible()) form->SetActiveControl(this);
}

// Enter validates and then selects the whole text. When the whole text is selected, an operator
// key moves the caret to the end, so typing "*" over a selected "12" gives "12*" instead of
// replacing it. Enter itself is swallowed.
void TDataEdit::KeyPress(char16_t& key) {
  if (key == 13) {
    Validate();
    SelectAll();
  }
  const bool wholeSelected = SelStart() == 0 && SelLength() == static_cast<int>(Text().size());
  if (wholeSelected) {
    switch (key) {
      case u'+':
      case u'-':
      case u'/':
      case u'*':
      case u'^':
      case u'=':
      case u'%':
      case u'!':
        SetSelStart(static_cast<int>(Text().size()));
        break;
      default:
        break;
    }
  }
  if (key == 13)
    key = 0;
  else
    korvane::TCustomEdit::KeyPress(key);
}

// Clears the label pointer when the label is removed, so UpdateEditLabel never touches a freed
// label.
void TDataEdit::Notification(korvane::TComponent* component, korvane::TOperation operation) {
  korvane::TCustomEdit::Notification(component, operation);
  if (operation == korvane::TOperation::opRemove && component == fEditLabel) fEditLabel = nullptr;
}

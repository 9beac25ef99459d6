/*
 * Maintains the headless control model. Components link to an owner and to mutual notification
 * partners through plain pointer lists, and the TComponent destructor walks those lists so each
 * linked component hears opRemove and drops its pointer. TCustomEdit keeps its text and a
 * selection that every edit resets or clamps into range; each typed key passes through KeyPress
 * before it is applied and triggers Change after. TLabel and TForm hold pointers to other controls
 * and clear them through FreeNotification and their Notification overrides.
 */
#include "Controls.h"

#include <algorithm>

namespace korvane {

namespace {
void Erase(std::vector<TComponent*>& list, TComponent* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

// ---- TComponent -------------------------------------------------------------

TComponent::TComponent(TComponent* owner) : fOwner(owner) {
  // Registering here lets the owner's destructor null this component's fOwner, and lets this
  // destructor remove itself from the owner's list.
  if (fOwner != nullptr) fOwner->fComponents.push_back(this);
}

TComponent::~TComponent() {
  // Partners first: each drops its reference to this component.
  const std::vector<TComponent*> partners = fFreeNotifies;
  fFreeNotifies.clear();
  for (TComponent* other : partners) {
    Erase(other->fFreeNotifies, this);
    // This object's derived parts are already destroyed here, so partners should use the pointer
    // only to compare identity.
    other->Notification(this, TOperation::opRemove);
  }
  // Components of this owner lose their owner.
  for (TComponent* child : fComponents) child->fOwner = nullptr;
  fComponents.clear();
  // Owned components are not destroyed here; the owner only loses its entry and hears opRemove, as
  // partners do.
  if (fOwner != nullptr) {
    Erase(fOwner->fComponents, this);
    fOwner->Notification(this, TOperation::opRemove);
  }
}

void TComponent::FreeNotification(TComponent* other) {
  // Both directions are added, each only if absent, so repeated calls leave one entry per side.
  if (other == nullptr || other == this) return;
  if (std::find(fFreeNotifies.begin(), fFreeNotifies.end(), other) == fFreeNotifies.end())
    fFreeNotifies.push_back(other);
  if (std::find(other->fFreeNotifies.begin(), other->fFreeNotifies.end(), this) == other->fFreeNotifies.end())
    other->fFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (other == nullptr) return;
  Erase(fFreeNotifies, other);
  Erase(other->fFreeNotifies, this);
}

void TComponent::Notification(TComponent*, TOperation) {}

// ---- TCustomEdit ------------------------------------------------------------

void TCustomEdit::SetText(const std::u16string& text) {
  // The selection is reset even when the text is unchanged, but Change fires only on a real
  // difference.
  const bool changed = text != fText;
  fText = text;
  fSelStart = 0;
  fSelLength = 0;
  if (changed) Change();
}

void TCustomEdit::SetSelStart(int start) {
  fSelStart = std::clamp(start, 0, static_cast<int>(fText.size()));
  fSelLength = 0;
}

void TCustomEdit::SetSelLength(int length) {
  // The upper bound is what remains after SelStart, so SelStart + SelLength stays within the text:
  // with "abcdef" and SelStart 2, SetSelLength(10) gives 4.
  fSelLength = std::clamp(length, 0, static_cast<int>(fText.size()) - fSelStart);
}

void TCustomEdit::SelectAll() {
  fSelStart = 0;
  fSelLength = static_cast<int>(fText.size());
}

std::u16string TCustomEdit::SelText() const {
  return fText.substr(static_cast<size_t>(fSelStart), static_cast<size_t>(fSelLength));
}

void TCustomEdit::TypeChar(char16_t key) {
  KeyPress(key);
  if (key == 0) return;
  std::u16string text = fText;
  size_t start = static_cast<size_t>(fSelStart);
  size_t length = static_cast<size_t>(fSelLength);
  if (key == 8) {  // backspace
    // With no selection, backspace widens to the unit before the caret; at caret 0 nothing is
    // erased and Change does not fire.
    if (length == 0 && start > 0) {
      --start;
      length = 1;
    }
    text.erase(start, length);
  } else if (key < 32) {
    return;
  } else {
    // Example: text "abc", SelStart 1, SelLength 1, key 'X' gives "aXc" with the caret at 2.
    text.replace(start, length, 1, key);
    ++start;
  }
  const bool changed = text != fText;
  fText = text;
  fSelStart = static_cast<int>(start);
  fSelLength = 0;
  if (changed) Change();
}

void TCustomEdit::TypeText(const std::u16string& text) {
  // Each 16-bit unit goes through KeyPress separately, so a surrogate pair reaches the handler as
  // two keys.
  for (char16_t c : text) TypeChar(c);
}

void TCustomEdit::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TCustomEdit::DoExit() {
  if (OnExit) OnExit(this);
}

void TCustomEdit::KeyPress(char16_t& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

// ---- TLabel -----------------------------------------------------------------

void TLabel::SetFocusControl(TControl* control) {
  fFocusControl = control;
  if (control != nullptr) FreeNotification(control);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
  TControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == fFocusControl) fFocusControl = nullptr;
}

// ---- TForm ------------------------------------------------------------------

void TForm::SetActiveControl(TControl* control) {
  if (fExiting != nullptr) {
    // Only the exiting control may ask to keep the focus; other requests
    // made during an exit handling are ignored.
    if (control == fExiting) fKeepFocus = true;
    return;
  }
  if (control == fActiveControl) return;
  TControl* previous = fActiveControl;
  if (previous != nullptr) {
    fExiting = previous;
    fKeepFocus = false;
    // The catch resets fExiting, so an exception from OnExit does not leave the form ignoring
    // every later request.
    try {
      previous->DoExit();
    } catch (...) {
      fExiting = nullptr;
      throw;
    }
    fExiting = nullptr;
    // The exit handling may have destroyed the control (the notification
    // then cleared fActiveControl) or asked to keep the focus.
    if (fKeepFocus && fActiveControl == previous) {
      fKeepFocus = false;
      return;
    }
    fKeepFocus = false;
  }
  fActiveControl = control;
  if (control != nullptr) {
    // Registered before DoEnter, so destroying the control even inside OnEnter clears
    // fActiveControl.
    FreeNotification(control);
    control->DoEnter();
  }
}

void TForm::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == fActiveControl) fActiveControl = nullptr;
  if (component == fExiting) fExiting = nullptr;
}

}  // namespace korvane

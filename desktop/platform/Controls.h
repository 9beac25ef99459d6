// In-memory model of the window controls the desktop components build on:
// components with an owner and free notification, a single-line edit
// control, a label and a form with its active control.
//
// The model is headless: the program's window layer mirrors it, tests drive
// it directly (typing characters, moving the focus).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvane {

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char16_t& key)>;

enum class TOperation { opInsert, opRemove };

// Base of every component. Links between components are plain pointers;
// FreeNotification makes two components tell each other when one of them
// is destroyed, so that neither keeps a dangling reference.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Owner (not owning: the owner only learns of its components for lookup).
  TComponent* Owner() const { return fOwner; }

  // The component-reading state: set while properties are read from a
  // form resource, when writers store values without limiting them.
  bool Reading() const { return fReading; }
  void SetReading(bool reading) { fReading = reading; }

  // Registers mutual destruction notices between this and `other`.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

 protected:
  // Called on this component when `component` (registered through
  // FreeNotification, or owned) is destroyed; clears references to it.
  virtual void Notification(TComponent* component, TOperation operation);

 private:
  void Unlink(TComponent* other);

  TComponent* fOwner;
  bool fReading = false;
  std::vector<TComponent*> fComponents;    // owned components
  std::vector<TComponent*> fFreeNotifies;  // mutual notification partners
};

// A visual control: enabled and visible states.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner) : TComponent(owner) {}

  bool Enabled() const { return fEnabled; }
  virtual void SetEnabled(bool enabled) { fEnabled = enabled; }
  bool Visible() const { return fVisible; }
  virtual void SetVisible(bool visible) { fVisible = visible; }

  // Focus handling, run by the form when the focus moves.
  virtual void DoEnter() {}
  virtual void DoExit() {}

 private:
  bool fEnabled = true;
  bool fVisible = true;
};

// Single-line edit control: text, selection (in 16-bit units), events.
class TCustomEdit : public TControl {
 public:
  explicit TCustomEdit(TComponent* owner) : TControl(owner) {}

  const std::u16string& Text() const { return fText; }
  // Replaces the text, puts the caret at its start and fires OnChange
  // when the text differs.
  void SetText(const std::u16string& text);

  int SelStart() const { return fSelStart; }
  // Moves the caret (clamped to the text); the selection becomes empty.
  void SetSelStart(int start);
  int SelLength() const { return fSelLength; }
  // Extends the selection from SelStart (clamped to the text).
  void SetSelLength(int length);
  void SelectAll();
  std::u16string SelText() const;

  // Types one character as the keyboard would: KeyPress may change or
  // swallow it (0); what is left replaces the selection. Backspace (8)
  // deletes the selection or the character before the caret; Enter (13)
  // and other control characters insert nothing.
  void TypeChar(char16_t key);
  void TypeText(const std::u16string& text);

  TNotifyEvent OnChange;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyPressEvent OnKeyPress;

  // Fire OnEnter / OnExit.
  void DoEnter() override;
  void DoExit() override;

 protected:
  // Key-press handling; fires OnKeyPress. Setting key to 0 swallows it.
  virtual void KeyPress(char16_t& key);
  virtual void Change();

 private:
  std::u16string fText;
  int fSelStart = 0;
  int fSelLength = 0;
};

// Label: caption, enabled state and the control it gives the focus to.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner) : TControl(owner) {}

  const std::u16string& Caption() const { return fCaption; }
  void SetCaption(const std::u16string& caption) { fCaption = caption; }
  TControl* FocusControl() const { return fFocusControl; }
  void SetFocusControl(TControl* control);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::u16string fCaption;
  TControl* fFocusControl = nullptr;
};

// Form: owns nothing, knows its active (focused) control.
//
// Moving the focus runs the old control's exit handling first; the move is
// then made unless that handling asked to keep the focus on its own control.
// A focus request made while a control's exit handling runs is not acted on,
// except that control's own request to keep the focus, so two controls that
// both refuse to let go cannot bounce the focus between them.
class TForm : public TComponent {
 public:
  explicit TForm(TComponent* owner = nullptr) : TComponent(owner) {}

  TControl* ActiveControl() const { return fActiveControl; }
  void SetActiveControl(TControl* control);

  // The control whose exit handling is running, if any.
  TControl* ExitingControl() const { return fExiting; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TControl* fActiveControl = nullptr;
  TControl* fExiting = nullptr;
  bool fKeepFocus = false;
};

}  // namespace korvane

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Controls.h"
#include "Dialogs.h"

using namespace korvane;

namespace {

TEST(CustomEdit, TypingReplacesSelectionAndFiresEvents) {
  TCustomEdit edit(nullptr);
  int changes = 0;
  std::u16string pressed;
  edit.OnChange = [&](TObject*) { ++changes; };
  edit.OnKeyPress = [&](TObject*, char16_t& key) {
    pressed += key;
    if (key == u'x') key = 0;  // swallowed
  };
  edit.SetText(u"123");
  EXPECT_EQ(changes, 1);
  edit.SetText(u"123");
  EXPECT_EQ(changes, 1);  // unchanged text fires nothing

  edit.SetSelStart(1);
  edit.SetSelLength(5);  // clamped to the text
  EXPECT_EQ(edit.SelLength(), 2);
  EXPECT_EQ(edit.SelText(), u"23");
  edit.TypeText(u"4x5");
  EXPECT_EQ(edit.Text(), u"145");
  EXPECT_EQ(edit.SelStart(), 3);
  EXPECT_EQ(pressed, u"4x5");
  edit.TypeChar(8);
  edit.TypeChar(13);  // inserts nothing
  EXPECT_EQ(edit.Text(), u"14");
  edit.SelectAll();
  EXPECT_EQ(edit.SelLength(), 2);
}

TEST(Components, DestructionClearsReferences) {
  TForm form;
  auto edit = std::make_unique<TCustomEdit>(&form);
  auto label = std::make_unique<TLabel>(&form);
  label->SetFocusControl(edit.get());
  form.SetActiveControl(edit.get());
  ASSERT_EQ(form.ActiveControl(), edit.get());
  edit.reset();
  EXPECT_EQ(form.ActiveControl(), nullptr);
  EXPECT_EQ(label->FocusControl(), nullptr);

  // A control outliving its owner form keeps no owner.
  auto orphan = std::make_unique<TCustomEdit>(nullptr);
  {
    TForm other;
    auto child = std::make_unique<TCustomEdit>(&other);
    other.SetActiveControl(orphan.get());
    label->SetFocusControl(orphan.get());
    child.reset();
  }
  orphan.reset();  // the form is gone already; nothing dangles
  EXPECT_EQ(label->FocusControl(), nullptr);
}

// An edit whose exit handling asks its form for the focus back.
class StickyEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
  void DoExit() override {
    ++exits;
    TCustomEdit::DoExit();
    if (sticky) static_cast<TForm*>(Owner())->SetActiveControl(this);
    if (requestOther != nullptr) static_cast<TForm*>(Owner())->SetActiveControl(requestOther);
  }
  void DoEnter() override { ++enters; }
  bool sticky = false;
  TControl* requestOther = nullptr;
  int exits = 0, enters = 0;
};

TEST(Form, FocusMovesRunExitHandlingAndCannotBounce) {
  TForm form;
  StickyEdit a(&form), b(&form), c(&form);
  form.SetActiveControl(&a);
  EXPECT_EQ(a.enters, 1);

  // Plain move.
  form.SetActiveControl(&b);
  EXPECT_EQ(form.ActiveControl(), &b);
  EXPECT_EQ(a.exits, 1);

  // b refuses to let go and, while exiting, c would ask for the focus too:
  // the focus stays on b, each exit handling runs once.
  b.sticky = true;
  b.requestOther = &c;
  form.SetActiveControl(&a);
  EXPECT_EQ(form.ActiveControl(), &b);
  EXPECT_EQ(b.exits, 1);
  EXPECT_EQ(a.enters, 1);
  EXPECT_EQ(c.enters, 0);

  // Asking for the control that already has the focus runs nothing.
  form.SetActiveControl(&b);
  EXPECT_EQ(b.exits, 1);

  // Once b lets go the move is made.
  b.sticky = false;
  b.requestOther = nullptr;
  form.SetActiveControl(&c);
  EXPECT_EQ(form.ActiveControl(), &c);
  EXPECT_EQ(c.enters, 1);
}

TEST(Dialogs, RecorderInstallsAndRestores) {
  {
    ScopedDialogRecorder rec;
    rec.Recorder.Answer = mrCancel;
    ShowMessage(u"hello");
    EXPECT_EQ(MessageDlg(u"sure?", TMsgDlgType::mtConfirmation, mbOK | mbCancel), mrCancel);
    ASSERT_EQ(rec.Recorder.Shown.size(), 2u);
    EXPECT_EQ(rec.Recorder.Shown[0].kind, RecordedDialog::Kind::ShowMessage);
    EXPECT_EQ(rec.Recorder.Shown[0].message, u"hello");
    EXPECT_EQ(rec.Recorder.Shown[1].type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(rec.Recorder.Shown[1].buttons, mbOK | mbCancel);
  }
  // Without a service the default answers OK and shows nothing.
  EXPECT_EQ(MessageDlg(u"x", TMsgDlgType::mtError, mbOK), mrOk);
}

}  // namespace

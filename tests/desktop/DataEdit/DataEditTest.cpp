#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "DataEdit.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "Misc.h"

using korvane::TForm;
using korvane::TLabel;

namespace {

std::string U8(const std::u16string& s) { return korvane::ToUtf8(s); }

// Exposes the protected OK flag.
class Field : public TDataEdit {
 public:
  using TDataEdit::TDataEdit;
  bool Ok() const { return OK; }
};

class DataEditTest : public ::testing::Test {
 protected:
  std::u16string LastMessage() const { return rec.Recorder.Shown.empty() ? u"" : rec.Recorder.Shown.back().message; }
  korvane::ScopedDialogRecorder rec;
  TForm form;
};

TEST_F(DataEditTest, NewFieldDefaults) {
  Field f(&form);
  EXPECT_EQ(f.Text(), u"0");
  EXPECT_FALSE(f.Ok());
  EXPECT_FALSE(f.IntegerOnly());
  EXPECT_FALSE(f.Hex());
  EXPECT_EQ(f.MinVal(), -1.1897314953572317e+100);
  EXPECT_EQ(f.MaxVal(), 1.1897314953572317e+100);
  EXPECT_EQ(f.Units(), 1);
  EXPECT_EQ(f.EditLabel(), nullptr);
}

TEST_F(DataEditTest, ValidationRewritesOrAnswers) {
  struct Case {
    bool integerOnly;
    double minVal, maxVal;
    const char16_t* typed;
    const char16_t* text;     // text after the validation
    const char16_t* message;  // "" when no message is shown
  } cases[] = {
      {false, -1e100, 1e100, u"2*3", u"6", u""},
      {false, -1e100, 1e100, u"1/3", u"0.33333333", u""},
      {true, -1e9, 1e9, u"2.5", u"2.5", u"Entry must be an integer."},
      {true, -1e9, 1e9, u"abc", u"abc", u"Entry must be a valid integer."},
      {false, -1e9, 1e9, u"abc", u"abc", u"Entry could not be evaluated:\rinvalid character(s) in expression"},
      {false, 0, 100, u"-5", u"0", u"Entry must be greater than or equal to 0"},
      {false, -1, 10.25, u"20", u"10.25", u"Entry must be less than or equal to 10.25"},
      {true, -100, 100, u"7*3", u"21", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.typed));
    rec.Recorder.Shown.clear();
    Field f(&form);
    f.SetMaxVal(c.maxVal);
    f.SetMinVal(c.minVal);
    f.SetIntegerOnly(c.integerOnly);
    f.SetText(c.typed);
    const bool ok = f.CloseQuery();
    EXPECT_EQ(f.Text(), c.text);
    EXPECT_EQ(ok, c.message[0] == 0);
    EXPECT_EQ(f.Ok(), ok);
    if (c.message[0] == 0) {
      EXPECT_TRUE(rec.Recorder.Shown.empty());
    } else {
      ASSERT_EQ(rec.Recorder.Shown.size(), 1u);
      EXPECT_EQ(U8(LastMessage()), U8(c.message));
      EXPECT_EQ(rec.Recorder.Shown[0].type, korvane::TMsgDlgType::mtInformation);
      EXPECT_EQ(rec.Recorder.Shown[0].buttons, unsigned{korvane::mbOK});
    }
  }
}

TEST_F(DataEditTest, PlatformErrorsPassAndOkStaysFalse) {
  Field f(&form);
  f.SetText(u"1");
  ASSERT_TRUE(f.CloseQuery());
  f.SetText(u"1/0");
  EXPECT_THROW(f.Evaluate(), korvane::EZeroDivide);
  EXPECT_FALSE(f.Ok());
  f.SetText(u"5%0");
  EXPECT_THROW(f.Evaluate(), korvane::EDivByZero);
  EXPECT_TRUE(rec.Recorder.Shown.empty());
  EXPECT_EQ(f.Text(), u"5%0");
}

TEST_F(DataEditTest, ValidationFiresOnExit) {
  Field f(&form);
  int exits = 0;
  f.OnExit = [&](korvane::TObject*) { ++exits; };
  f.Evaluate();
  EXPECT_EQ(exits, 1);
}

TEST_F(DataEditTest, NumberFormatting) {
  Field f(&form);
  f.SetHex(true);
  f.SetNumber(255);
  EXPECT_EQ(f.Text(), u"$00FF");
  EXPECT_EQ(f.Number(), 255);
  f.SetNumber(65536);
  EXPECT_EQ(f.Text(), u"$10000");
  EXPECT_EQ(FormatEntryNumber(2.5, true), u"$0002");
  EXPECT_EQ(FormatEntryNumber(-1, true), u"$FFFFFFFFFFFFFFFF");
  EXPECT_THROW(FormatEntryNumber(1e30, true), korvane::EInvalidOp);
  f.SetHex(false);
  f.SetNumber(1.0 / 3.0);
  EXPECT_EQ(f.Text(), u"0.33333333");
  EXPECT_EQ(FormatEntryNumber(123456789, false), u"1.2345679E8");
}

TEST_F(DataEditTest, WrittenTextReadsBackForIntegersAndLimits) {
  Field f(&form);
  // A value clamped to the default maximum must not print above it.
  f.SetText(u"1e200");
  EXPECT_FALSE(f.CloseQuery());
  EXPECT_EQ(f.Number(), f.MaxVal());
  EXPECT_TRUE(f.CloseQuery());
  EXPECT_EQ(U8(rec.Recorder.Shown.at(0).message), "Entry must be less than or equal to 1.1897315E100");

  // Integer-only values keep every digit.
  f.SetIntegerOnly(true);
  f.SetText(u"123456789");
  EXPECT_TRUE(f.CloseQuery());
  EXPECT_EQ(f.Text(), u"123456789");
  f.SetNumber(2147483647);
  EXPECT_EQ(f.Number(), 2147483647);

  // A hex field whose limit is no whole number keeps the exact limit.
  Field h(&form);
  h.SetHex(true);
  h.SetMinVal(0.5);
  EXPECT_EQ(h.Number(), 0.5);
  EXPECT_TRUE(h.CloseQuery());

  // A new maximum that lowers Number is written so that it reads back.
  Field m(&form);
  m.SetText(u"5");
  m.SetMaxVal(1.23456789);
  EXPECT_EQ(m.Text(), u"1.23456789");
  EXPECT_EQ(m.Number(), 1.23456789);
  const size_t shownBefore = rec.Recorder.Shown.size();
  EXPECT_TRUE(m.CloseQuery());
  EXPECT_EQ(rec.Recorder.Shown.size(), shownBefore);

  // Other values are shown with 8 digits.
  Field g(&form);
  g.SetText(u"123456789");
  EXPECT_TRUE(g.CloseQuery());
  EXPECT_EQ(g.Text(), u"1.2345679E8");
}

TEST_F(DataEditTest, LimitWriters) {
  Field f(&form);
  f.SetMinVal(5);
  EXPECT_EQ(f.Text(), u"5");  // Number raised to the new minimum
  f.SetMaxVal(2);
  EXPECT_EQ(f.MaxVal(), 5);  // below MinVal: MinVal is stored
  f.SetMaxVal(100);
  f.SetMinVal(200);
  EXPECT_EQ(f.MinVal(), 100);  // above MaxVal: MaxVal is stored
  f.SetMinVal(0);
  f.SetText(u"50");
  f.SetMaxVal(20);
  EXPECT_EQ(f.Text(), u"20");  // Number lowered to the new maximum
  f.SetNumber(-3);
  EXPECT_EQ(f.Text(), u"0");

  Field g(&form);
  g.SetIntegerOnly(true);
  EXPECT_EQ(g.MaxVal(), 2147483647.0);
  EXPECT_EQ(g.MinVal(), -2147483648.0);
  g.SetMaxVal(1e12);
  EXPECT_EQ(g.MaxVal(), 2147483647.0);
}

TEST_F(DataEditTest, ReadingFromResourceStoresUnchecked) {
  Field f(&form);
  f.SetReading(true);
  f.SetMaxVal(1);
  f.SetMinVal(10);  // inverted limits, stored as they come
  f.SetNumber(50);
  EXPECT_EQ(f.Text(), u"50");
  f.SetIntegerOnly(true);
  EXPECT_EQ(f.MaxVal(), 1);
  f.SetReading(false);
  EXPECT_EQ(f.MinVal(), 10);
  // Limiting with MinVal above MaxVal: raised to MinVal, then lowered to MaxVal.
  f.SetNumber(50);
  EXPECT_EQ(f.Text(), u"1");
  f.SetNumber(-50);
  EXPECT_EQ(f.Text(), u"1");
  // 1 is below MinVal: the answer names MinVal, the rewrite lands on MaxVal.
  EXPECT_FALSE(f.CloseQuery());
  EXPECT_EQ(f.Text(), u"1");
  EXPECT_EQ(U8(LastMessage()), "Entry must be greater than or equal to 10");
}

TEST_F(DataEditTest, UnitsAndLabel) {
  Field f(&form);
  TLabel label(&form);
  f.SetUnits(7);
  EXPECT_EQ(f.Units(), 3);
  f.SetUnits(-1);
  EXPECT_EQ(f.Units(), 1);
  f.SetUnits(0);
  EXPECT_EQ(f.Units(), 1);

  f.SetEditLabel(&label);
  EXPECT_EQ(label.FocusControl(), &f);
  f.SetCaption(u"Load");
  EXPECT_EQ(label.Caption(), u"Load");
  f.SetUnits(2);
  f.SetUnitsString(u"F/L2");
  EXPECT_EQ(label.Caption(), u"Load (kN/m)");
  f.SetUnits(1);
  f.SetUnitsString(u"F2-L");
  EXPECT_EQ(label.Caption(), u"Load (tons-in)");
  f.SetEnabled(false);
  EXPECT_FALSE(label.Enabled());
  f.SetEnabled(true);
  EXPECT_TRUE(label.Enabled());

  struct Case {
    int units;
    const char16_t* templ;
    const char16_t* text;
  } cases[] = {
      {1, u"F", u"lbs"},
      {2, u"F", u"kN"},
      // Only the first kind found is replaced.
      {1, u"F/F2", u"F/tons"},
      {1, u"F1*F6", u"F1*slug"},
      {2, u"F4*L1", u"Mg*mm"},
      {1, u"F5 L3", u"sec rad"},
      {1, u"L/L2", u"L/ft"},
      {2, u"L^2", u"m^2"},
      {3, u"F/L2", u"F/L2"},
      {1, u"FLF", u"lbsinlbs"},
      {1, u"", u""},
  };
  for (const Case& c : cases) {
    f.SetUnits(c.units);
    f.SetUnitsString(c.templ);
    EXPECT_EQ(U8(f.BuildUnitsText()), U8(c.text)) << U8(c.templ);
  }
  f.SetUnitsString(u"");
  EXPECT_EQ(label.Caption(), u"Load");
}

TEST_F(DataEditTest, LabelAndFieldDetachOnDestruction) {
  auto f = std::make_unique<Field>(&form);
  auto label = std::make_unique<TLabel>(&form);
  f->SetEditLabel(label.get());
  label.reset();
  EXPECT_EQ(f->EditLabel(), nullptr);
  f->SetCaption(u"still fine");  // no label to update

  label = std::make_unique<TLabel>(&form);
  f->SetEditLabel(label.get());
  form.SetActiveControl(f.get());
  f.reset();
  EXPECT_EQ(label->FocusControl(), nullptr);
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST_F(DataEditTest, KeyHandling) {
  Field f(&form);
  std::u16string seen;
  f.OnKeyPress = [&](korvane::TObject*, char16_t& key) { seen += key; };
  f.SetText(u"12");
  f.SelectAll();
  f.TypeChar(u'+');  // appended, not replacing the value
  EXPECT_EQ(f.Text(), u"12+");
  f.TypeText(u"3");
  f.TypeChar(13);  // validates, selects all, swallowed
  EXPECT_EQ(f.Text(), u"15");
  EXPECT_TRUE(f.Ok());
  EXPECT_EQ(f.SelStart(), 0);
  EXPECT_EQ(f.SelLength(), 2);
  EXPECT_EQ(seen, u"+3");
  f.TypeChar(u'*');
  f.TypeChar(u'2');
  f.TypeChar(13);
  EXPECT_EQ(f.Text(), u"30");
  f.TypeChar(u'7');  // other characters replace the selection
  EXPECT_EQ(f.Text(), u"7");

  // An empty text counts as wholly selected.
  f.SetText(u"");
  f.TypeChar(u'-');
  EXPECT_EQ(f.Text(), u"-");

  // Enter on an invalid entry answers and keeps the text.
  f.SetText(u"2*");
  f.TypeChar(13);
  EXPECT_EQ(f.Text(), u"2*");
  EXPECT_EQ(U8(LastMessage()), "Entry could not be evaluated:\rinvalid expression");
  EXPECT_EQ(f.SelLength(), 2);
}

TEST_F(DataEditTest, LeavingAnInvalidFieldKeepsTheFocus) {
  Field a(&form), b(&form), c(&form);
  form.SetActiveControl(&a);
  a.SetText(u"abc");
  b.SetText(u"xyz");
  form.SetActiveControl(&b);
  EXPECT_EQ(form.ActiveControl(), &a);
  EXPECT_EQ(rec.Recorder.Shown.size(), 1u);

  // Both invalid: leaving b would need b's own exit; it never gets the
  // focus, so no message from b and no bouncing.
  form.SetActiveControl(&b);
  EXPECT_EQ(form.ActiveControl(), &a);
  EXPECT_EQ(rec.Recorder.Shown.size(), 2u);

  // Fixed: the focus moves on and the text is rewritten.
  a.SetText(u"4/2");
  form.SetActiveControl(&c);
  EXPECT_EQ(form.ActiveControl(), &c);
  EXPECT_EQ(a.Text(), u"2");

  // An invisible field does not take the focus back.
  c.SetText(u"?");
  c.SetVisible(false);
  form.SetActiveControl(&a);
  EXPECT_EQ(form.ActiveControl(), &a);
}

TEST_F(DataEditTest, ValidationOutsideAFocusMoveTakesTheFocus) {
  Field a(&form), b(&form);
  form.SetActiveControl(&a);
  b.SetText(u"1+");
  EXPECT_FALSE(b.CloseQuery());
  EXPECT_EQ(form.ActiveControl(), &b);

  // Without a form owner nothing takes the focus.
  Field lone(nullptr);
  lone.SetText(u"1+");
  EXPECT_FALSE(lone.CloseQuery());
}

TEST(CheckIntegerValue, RaisesOnFraction) {
  EXPECT_THROW(TDataEdit::CheckIntegerValue(2.5), EIntError);
  EXPECT_THROW(TDataEdit::CheckIntegerValue(-0.1), EIntError);
  EXPECT_NO_THROW(TDataEdit::CheckIntegerValue(-3.0));
}

}  // namespace

/*
 * Builds the FLTK widgets over a TConverterModel and keeps the two in step. User actions, whether
 * choice callbacks or typed characters and focus changes on TValueInput, run through Guard, which
 * calls the model, shows any exception in a message box and then calls Refresh to copy the model's
 * state back into every widget. Text goes to the model as UTF-16 and comes back as UTF-8, and
 * cursor offsets are converted between the two counts. fBusy stops focus events caused by a
 * message box from starting a second action.
 */
#include "ConverterWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>

#include <algorithm>
#include <exception>

#include "Dialogs.h"
#include "Exceptions.h"

namespace korvane {

namespace {

// Menu labels are parsed by FLTK ("/" submenus, "&" shortcuts, "_"
// dividers, "\" escapes); show them literally.
std::string MenuLabel(const std::u16string& text) {
  std::string out;
  for (char c : ToUtf8(text)) {
    // For example "km/h" becomes "km\/h" and "R&D" becomes "R&&D".
    if (c == '/' || c == '\\' || c == '_') out += '\\';
    if (c == '&') out += '&';
    out += c;
  }
  return out;
}

// Offsets: the model counts 16-bit units, FLTK counts UTF-8 bytes.
int Utf8Offset(const std::u16string& text, int units) {
  // The clamp keeps substr within the text. For example, units 1 over "µm" is 2 bytes, because µ
  // takes two bytes in UTF-8.
  units = std::clamp(units, 0, static_cast<int>(text.size()));
  return static_cast<int>(ToUtf8(text.substr(0, static_cast<std::size_t>(units))).size());
}

int Utf16Offset(const std::string& text, int bytes) {
  bytes = std::clamp(bytes, 0, static_cast<int>(text.size()));
  return static_cast<int>(FromUtf8(text.substr(0, static_cast<std::size_t>(bytes))).size());
}

}  // namespace

// The entry field's view: forwards typed characters and focus changes to
// the model's TDataEdit and shows its text and selection.
class TValueInput : public Fl_Input {
 public:
  TValueInput(int x, int y, int w, int h, TConverterWindow& owner) : Fl_Input(x, y, w, h), fOwner(owner) {}

  int handle(int event) override {
    switch (event) {
      case FL_FOCUS: {
        // The base class takes the focus first; only then is the model told.
        const int used = Fl_Input::handle(event);
        fOwner.Guard([this] { fOwner.Model().EnterValue(); });
        return used;
      }
      case FL_UNFOCUS: {
        const int used = Fl_Input::handle(event);
        // Focus moving to a message box of a running action is no leave.
        if (fOwner.Busy()) return used;
        fOwner.Guard([this] { fOwner.Model().LeaveValue(); });
        // A rejected entry keeps the focus.
        if (fOwner.Model().ValueHasFocus()) Fl::add_timeout(0.0, Refocus, this);
        return used;
      }
      case FL_KEYBOARD: {
        const std::u16string typed = TypedCharacters();
        // Editing and navigation keys change the view directly, and the model then copies its text
        // and selection.
        if (typed.empty()) {
          const int used = Fl_Input::handle(event);
          SyncModelFromView();
          return used;
        }
        // Syncing first makes the model's selection match the view before it replaces or inserts.
        // While another action runs, Guard drops these keys. Refresh in Guard then shows the
        // result.
        fOwner.Guard([this, &typed] {
          SyncModelFromView();
          for (char16_t key : typed) fOwner.Model().TypeChar(key);
        });
        // Returning 1 keeps Fl_Input from inserting the characters as well.
        return 1;
      }
      default: {
        const int used = Fl_Input::handle(event);
        if (event == FL_PASTE) SyncModelFromView();
        return used;
      }
    }
  }

  // Shows the model's text and selection.
  void ShowModel() {
    const TValueEdit& edit = fOwner.Model().ValueEdit();
    const std::string text = ToUtf8(edit.Text());
    if (text != value()) value(text.c_str());
    const int start = Utf8Offset(edit.Text(), edit.SelStart());
    const int end = Utf8Offset(edit.Text(), edit.SelStart() + edit.SelLength());
    // FLTK's position(cursor, mark) is used with the cursor at the selection end and the mark at
    // its start.
    position(end, start);
  }

 private:
  // Characters the key press types, as the edit model takes them; empty for
  // editing and navigation keys, which the view handles itself.
  static std::u16string TypedCharacters() {
    // Modified keys stay with the view, so its shortcuts keep working.
    if (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) return {};
    switch (Fl::event_key()) {
      case FL_Enter:
      case FL_KP_Enter:
        return std::u16string(1, u'\r');
      case FL_BackSpace:
        return std::u16string(1, u'\b');
      default:
        break;
    }
    if (Fl::event_length() <= 0) return {};
    const std::u16string text = FromUtf8(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    for (char16_t c : text) {
      // Any control character other than Enter and Backspace, including Delete (0x7F), is left to
      // the view.
      if (c < 0x20 || c == 0x7F) return {};
    }
    return text;
  }

  void SyncModelFromView() {
    TValueEdit& edit = fOwner.Model().ValueEdit();
    const std::string text = value();
    const std::u16string wide = FromUtf8(text);
    if (wide != edit.Text()) edit.SetText(wide);
    const int a = Utf16Offset(text, position());
    const int b = Utf16Offset(text, mark());
    // For example, cursor 2 and mark 5 give start 2 and length 3, whichever way the selection was
    // made.
    edit.SetSelStart(std::min(a, b));
    edit.SetSelLength(std::abs(a - b));
  }

  static void Refocus(void* self) { static_cast<TValueInput*>(self)->take_focus(); }

  TConverterWindow& fOwner;
};

namespace {

TConverterWindow& Owner(void* data) { return *static_cast<TConverterWindow*>(data); }

void OnClose(Fl_Widget*, void* data) { Owner(data).Close(); }

void OnCategory(Fl_Widget* widget, void* data) {
  const int index = static_cast<Fl_Choice*>(widget)->value();
  Owner(data).Guard([&] { Owner(data).Model().SelectCategory(index); });
}

void OnUnit(Fl_Widget* widget, void* data) {
  const int index = static_cast<Fl_Choice*>(widget)->value();
  Owner(data).Guard([&] { Owner(data).Model().SelectActiveUnit(index); });
}

}  // namespace

TConverterWindow::TConverterWindow(TConverterModel& model) : fModel(model) {
  fWindow = std::make_unique<Fl_Double_Window>(540, 430, kTitle);
  fWindow->callback(OnClose, this);

  // Widgets created between the window's constructor and end() become children of the window.
  fCategory = new Fl_Choice(110, 15, 220, 25, "Category");
  fCategory->callback(OnCategory, this);
  fUnit = new Fl_Choice(110, 50, 300, 25, "Unit");
  fUnit->callback(OnUnit, this);
  fLabel = new Fl_Box(10, 85, 95, 25);
  fLabel->align(FL_ALIGN_RIGHT | FL_ALIGN_INSIDE);
  fInput = new TValueInput(110, 85, 300, 25, *this);
  // The input never fires a callback; all its changes reach the model through handle.
  fInput->when(FL_WHEN_NEVER);
  fResults = new Fl_Browser(10, 125, 520, 295);
  // A format character of 0 shows row text literally instead of reading '@' codes.
  fResults->format_char(0);
  // The trailing 0 ends the width list; the tab column character splits each row into symbol,
  // definition and value.
  static const int kColumns[] = {80, 240, 190, 0};
  fResults->column_widths(kColumns);
  fResults->column_char('\t');
  fWindow->end();
  // The result list takes up any change in the window's size.
  fWindow->resizable(fResults);

  FillCategoryChoice();
  Refresh();
}

TConverterWindow::~TConverterWindow() { Fl::remove_timeout(nullptr, fInput); }

void TConverterWindow::Show() {
  fWindow->show();
  fInput->take_focus();
}

bool TConverterWindow::Shown() const { return fWindow->shown() && fWindow->visible(); }

unsigned long TConverterWindow::WindowId() const {
  return fWindow->shown() ? static_cast<unsigned long>(fl_xid(fWindow.get())) : 0;
}

void TConverterWindow::Close() { fWindow->hide(); }

void TConverterWindow::Guard(const std::function<void()>& action) {
  // A message box opened by an action moves the focus; the focus events
  // that causes must not start another action.
  if (fBusy) return;
  struct BusyScope {
    bool& busy;
    explicit BusyScope(bool& b) : busy(b) { busy = true; }
    ~BusyScope() { busy = false; }
  } busy(fBusy);
  try {
    action();
  } catch (const Exception& e) {
    ShowMessage(e.Message());
  } catch (const std::exception& e) {
    ShowMessage(FromUtf8(e.what()));
  } catch (...) {
    ShowMessage(u"Unexpected error");
  }
  // Refresh also runs after an error, so the widgets show whatever state the model reached.
  Refresh();
}

void TConverterWindow::FillCategoryChoice() {
  fCategory->clear();
  for (const auto& name : fModel.CategoryNames()) fCategory->add(MenuLabel(name).c_str());
}

void TConverterWindow::FillUnitChoice() {
  fUnit->clear();
  for (const auto& name : fModel.UnitNames()) fUnit->add(MenuLabel(name).c_str());
  // Refresh rebuilds this list only when the model's category differs from the one recorded here.
  fUnitChoiceCategory = fModel.CategoryIndex();
}

void TConverterWindow::Refresh() {
  fCategory->value(fModel.CategoryIndex());
  if (fUnitChoiceCategory != fModel.CategoryIndex()) FillUnitChoice();
  fUnit->value(fModel.ActiveUnitIndex());

  const TLabel& label = fModel.ValueLabel();
  fLabel->copy_label(ToUtf8(label.Caption()).c_str());
  if (label.Enabled()) {
    fLabel->activate();
  } else {
    fLabel->deactivate();
  }

  fInput->ShowModel();

  fResults->clear();
  for (const auto& row : fModel.Rows()) {
    fResults->add(ToUtf8(row.symbol + u"\t" + row.definition + u"\t" + row.value).c_str());
  }
  fWindow->redraw();
}

}  // namespace korvane

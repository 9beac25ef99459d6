// FLTK window over TConverterModel. It mirrors the model's state into its
// widgets and forwards every user action to the model; each callback
// catches errors and shows them in a message box.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ConverterModel.h"

class Fl_Double_Window;
class Fl_Choice;
class Fl_Box;
class Fl_Browser;

namespace korvane {

class TValueInput;

class TConverterWindow {
 public:
  static constexpr const char* kTitle = "Korvane units converter";

  explicit TConverterWindow(TConverterModel& model);
  ~TConverterWindow();
  TConverterWindow(const TConverterWindow&) = delete;
  TConverterWindow& operator=(const TConverterWindow&) = delete;

  void Show();
  bool Shown() const;
  // X window id once shown (0 before).
  unsigned long WindowId() const;
  // What the window's close box does: hides the window, ending the loop.
  void Close();

  // Runs an action of the user, shows any error, then mirrors the model.
  void Guard(const std::function<void()>& action);
  void Refresh();
  bool Busy() const { return fBusy; }

  TConverterModel& Model() { return fModel; }

 private:
  void FillCategoryChoice();
  void FillUnitChoice();

  TConverterModel& fModel;
  std::unique_ptr<Fl_Double_Window> fWindow;
  Fl_Choice* fCategory = nullptr;
  Fl_Choice* fUnit = nullptr;
  Fl_Box* fLabel = nullptr;
  TValueInput* fInput = nullptr;
  Fl_Browser* fResults = nullptr;
  int fUnitChoiceCategory = -1;  // the category the unit choice lists
  bool fBusy = false;            // an action (and its message box) is running
};

}  // namespace korvane

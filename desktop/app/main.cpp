// korvane_desktop: converts a typed value or expression between the units
// of a category of the built-in catalogue.
//
// Options:
//   --close-after-ms=N  once the window is shown, print its X window id on
//                       standard output and close it after N milliseconds
//                       the way its close box does (used by the smoke test).
#include <FL/Fl.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "ConverterModel.h"
#include "ConverterWindow.h"
#include "Dialogs.h"
#include "FltkDialogs.h"
#include "Units.h"

namespace {

void CloseWindow(void* window) { static_cast<korvane::TConverterWindow*>(window)->Close(); }

// Restores the built-in dialog recorder when the program's service goes.
class DialogServiceScope {
 public:
  explicit DialogServiceScope(korvane::DialogService* service) : fPrevious(korvane::SetDialogService(service)) {}
  ~DialogServiceScope() { korvane::SetDialogService(fPrevious); }
  DialogServiceScope(const DialogServiceScope&) = delete;
  DialogServiceScope& operator=(const DialogServiceScope&) = delete;

 private:
  korvane::DialogService* fPrevious;
};

}  // namespace

int main(int argc, char** argv) {
  long closeAfterMs = -1;
  const char* const kCloseOption = "--close-after-ms=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kCloseOption, std::strlen(kCloseOption)) == 0) {
      closeAfterMs = std::strtol(argv[i] + std::strlen(kCloseOption), nullptr, 10);
    } else {
      std::fprintf(stderr, "korvane_desktop: unknown option %s\n", argv[i]);
      return 2;
    }
  }

  try {
    // The catalogue exists before any window and is freed once the window
    // has closed and the model is gone.
    korvane::TUnitCategoriesScope catalogue;
    korvane::TFltkDialogService dialogs;
    DialogServiceScope dialogScope(&dialogs);

    korvane::TConverterModel model(*korvane::UnitCategories);
    korvane::TConverterWindow window(model);
    window.Show();

    if (closeAfterMs >= 0) {
      for (int i = 0; i < 400 && !window.Shown(); ++i) Fl::wait(0.05);
      if (!window.Shown()) {
        std::fprintf(stderr, "korvane_desktop: the window was not shown\n");
        return 1;
      }
      std::printf("window shown: 0x%lx\n", window.WindowId());
      std::fflush(stdout);
      Fl::add_timeout(static_cast<double>(closeAfterMs) / 1000.0, CloseWindow, &window);
    }
    Fl::run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvane_desktop: %s\n", e.what());
    return 1;
  }
  return 0;
}

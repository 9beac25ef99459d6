/*
 * Routes the free ShowMessage and MessageDlg functions to the DialogService pointer installed
 * last, or to a built-in silent service while none is. RecordingDialogService appends each call to
 * Shown and answers MessageDlg with Answer.
 */
#include "Dialogs.h"

namespace korvane {

void RecordingDialogService::ShowMessage(const std::u16string& message) {
  Shown.push_back({RecordedDialog::Kind::ShowMessage, message, TMsgDlgType::mtCustom, mbOK});
}

int RecordingDialogService::MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons) {
  Shown.push_back({RecordedDialog::Kind::MessageDlg, message, type, buttons});
  return Answer;
}

namespace {
// Used while no service is installed: shows nothing, answers OK.
class SilentDialogService : public DialogService {
 public:
  void ShowMessage(const std::u16string&) override {}
  int MessageDlg(const std::u16string&, TMsgDlgType, unsigned) override { return mrOk; }
};

SilentDialogService& Silent() {
  // The function-local static is built on first use, so the fallback exists however early a dialog
  // is requested.
  static SilentDialogService silent;
  return silent;
}

DialogService* gService = nullptr;
}  // namespace

DialogService* SetDialogService(DialogService* service) {
  DialogService* previous = gService;
  gService = service;
  // Returning the previous pointer lets a caller such as ScopedDialogRecorder restore it, so
  // installs can nest.
  return previous;
}

DialogService& CurrentDialogService() { return gService != nullptr ? *gService : Silent(); }

void ShowMessage(const std::u16string& message) { CurrentDialogService().ShowMessage(message); }

int MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons) {
  return CurrentDialogService().MessageDlg(message, type, buttons);
}

}  // namespace korvane

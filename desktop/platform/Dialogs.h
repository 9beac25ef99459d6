// Modal message dialogs, behind a replaceable service.
//
// Components call ShowMessage / MessageDlg; the program installs a service
// that shows real windows, tests install RecordingDialogService. With no
// service installed the calls are discarded and MessageDlg returns mrOk
// (the process never blocks on a missing window layer).
#pragma once

#include <string>
#include <vector>

namespace korvane {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Button set as bit flags.
enum TMsgDlgButtons : unsigned {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
};

// Modal results.
enum TModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Simple message box, centred, with an OK button.
  virtual void ShowMessage(const std::u16string& message) = 0;
  // Message dialog of the given type and buttons; returns the modal result.
  virtual int MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons) = 0;
};

// One recorded dialog.
struct RecordedDialog {
  enum class Kind { ShowMessage, MessageDlg };
  Kind kind;
  std::u16string message;
  TMsgDlgType type;  // mtCustom for ShowMessage
  unsigned buttons;  // mbOK for ShowMessage
};

// Records every dialog and answers MessageDlg with `Answer`.
class RecordingDialogService : public DialogService {
 public:
  void ShowMessage(const std::u16string& message) override;
  int MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons) override;

  std::vector<RecordedDialog> Shown;
  int Answer = mrOk;
};

// Installs `service` (not owned) for the process; nullptr restores the
// silent default. Returns the previously installed service.
DialogService* SetDialogService(DialogService* service);
DialogService& CurrentDialogService();

// Installs a recorder for the lifetime of the guard (tests).
class ScopedDialogRecorder {
 public:
  ScopedDialogRecorder() : fPrevious(SetDialogService(&Recorder)) {}
  ~ScopedDialogRecorder() { SetDialogService(fPrevious); }
  ScopedDialogRecorder(const ScopedDialogRecorder&) = delete;
  ScopedDialogRecorder& operator=(const ScopedDialogRecorder&) = delete;
  RecordingDialogService Recorder;

 private:
  DialogService* fPrevious;
};

void ShowMessage(const std::u16string& message);
int MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons);

}  // namespace korvane

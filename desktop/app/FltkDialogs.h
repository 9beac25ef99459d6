// Dialog service showing the components' messages in FLTK modal boxes.
#pragma once

#include "Dialogs.h"

namespace korvane {

class TFltkDialogService : public DialogService {
 public:
  void ShowMessage(const std::u16string& message) override;
  int MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons) override;
};

}  // namespace korvane

/*
 * Shows component messages in FLTK's modal boxes after turning carriage returns into FLTK line
 * breaks. A dialog with both Yes and No, or both OK and Cancel, becomes a two-button choice. Any
 * other set of buttons gets a plain message box that reports OK.
 */
#include "FltkDialogs.h"

#include <FL/fl_ask.H>

#include "Exceptions.h"

namespace korvane {

namespace {

// Message texts use a carriage return as line break; FLTK wants "\n".
std::string DisplayText(const std::u16string& message) {
  std::u16string text = message;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      // For example, "a\r\nb" and "a\rb" both become "a\nb".
      if (i + 1 < text.size() && text[i + 1] == u'\n') {
        text.erase(i, 1);
      } else {
        text[i] = u'\n';
      }
    }
  }
  return ToUtf8(text);
}

}  // namespace

void TFltkDialogService::ShowMessage(const std::u16string& message) {
  fl_message_title("Korvane");
  // Passing the text through "%s" keeps any '%' in it literal.
  fl_message("%s", DisplayText(message).c_str());
}

int TFltkDialogService::MessageDlg(const std::u16string& message, TMsgDlgType type, unsigned buttons) {
  const std::string text = DisplayText(message);
  fl_message_title(type == TMsgDlgType::mtError ? "Error" : "Korvane");
  if ((buttons & mbYes) && (buttons & mbNo)) {
    // Only the second button, Yes or OK, returns 1; any other result, including closing the box,
    // counts as No or Cancel.
    return fl_choice("%s", "No", "Yes", nullptr, text.c_str()) == 1 ? mrYes : mrNo;
  }
  if ((buttons & mbOK) && (buttons & mbCancel)) {
    return fl_choice("%s", "Cancel", "OK", nullptr, text.c_str()) == 1 ? mrOk : mrCancel;
  }
  fl_message("%s", text.c_str());
  return mrOk;
}

}  // namespace korvane

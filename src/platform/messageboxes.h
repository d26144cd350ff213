// The seam for modal message boxes: what is asked, with which buttons, and the
// answer. The program's is QtMessageBoxes; tests script theirs.
#pragma once

#include <string>

namespace zembrak {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Critical };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    std::string text;          // the program's own fixed text
    std::string informative;   // optional detail (why an open failed, which path)
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    bool yesIsDefault = true;  // only for Yes/No boxes
};

// Modal message boxes, captioned "Zembrak". Returns the button the user chose.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const MessageRequest& request) = 0;
};

} // namespace zembrak

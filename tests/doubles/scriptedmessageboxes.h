#pragma once

#include "platform/messageboxes.h"

#include <deque>
#include <vector>

namespace zembrak::test {

// Message box double: keeps every request and answers from a script
// (Yes for a Yes/No box and Ok otherwise once the script runs out).
class ScriptedMessageBoxes : public MessageBoxes {
public:
    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;

    MessageAnswer show(const MessageRequest& request) override
    {
        shown.push_back(request);
        if (!answers.empty()) {
            const auto a = answers.front();
            answers.pop_front();
            return a;
        }
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

} // namespace zembrak::test

// Message box double: keeps every request and answers from a script
// (Yes for a Yes/No box and Ok otherwise once the script runs out).
#pragma once

#include "platform/messageboxes.h"

#include <deque>
#include <functional>
#include <vector>

namespace zembrak::test {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    std::vector<MessageRequest> shown;
    std::deque<MessageAnswer> answers;
    // Runs while the box is "up", as the user's events would in its loop.
    std::function<void()> whileShown;

    MessageAnswer show(const MessageRequest& request) override
    {
        shown.push_back(request);
        if (whileShown)
            whileShown();
        if (!answers.empty()) {
            const auto a = answers.front();
            answers.pop_front();
            return a;
        }
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

} // namespace zembrak::test

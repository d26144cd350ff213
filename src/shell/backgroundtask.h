#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QWidget;

namespace zembrak {

// How long work runs before a dialog says the window is busy: shorter work
// passes unnoticed, longer work is seen to be under way.
inline constexpr std::chrono::milliseconds kBusyDialogDelay{400};

namespace detail {
void runInBackground(QWidget* parent, const QString& label, const std::function<void()>& work,
                     std::chrono::milliseconds dialogDelay);
} // namespace detail

// Runs `work` on a thread of its own and returns its result when it has
// finished (an exception it throws is thrown here), while the calling GUI
// thread goes on answering events: timers, painting, MIDI input.
//
// User input waits until the work is done or, once it has run for
// `dialogDelay`, until a window-modal busy dialog over `parent` (labelled
// `label`, with no button) blocks that window and leaves the others usable.
// Events may still close or even destroy `parent` meanwhile: the caller
// checks it is still there before touching it again, and `work` must not
// use it.
template <typename Work>
std::invoke_result_t<Work&> runInBackground(QWidget* parent, const QString& label, Work&& work,
                                            std::chrono::milliseconds dialogDelay = kBusyDialogDelay)
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        detail::runInBackground(parent, label, [&work] { work(); }, dialogDelay);
    } else {
        std::optional<Result> result;
        detail::runInBackground(parent, label, [&work, &result] { result.emplace(work()); }, dialogDelay);
        return std::move(*result);
    }
}

// Long work the user may want to stop, such as rendering a take to audio:
// run as runInBackground runs it, but its dialog shows `progress` (which the
// work raises from 0 to 1) and has a Cancel button, which sets `cancel` for
// the work to see; the dialog stays until the work has returned.
void runWithProgress(QWidget* parent, const QString& label,
                     const std::function<void(std::atomic<double>& progress, const std::atomic<bool>& cancel)>& work,
                     std::chrono::milliseconds dialogDelay = kBusyDialogDelay);

// Asks all work started by runWithProgress to stop, as its Cancel button
// does: the end of the program calls it before it waits.
void cancelBackgroundWork();

// Returns once no work that runInBackground started is running any more:
// the end of the program waits here, so that a file being written is
// finished rather than cut off.
void waitForBackgroundWork();

} // namespace zembrak

// Temporaries of our own writers left behind by a kill or a power cut: a
// file saved whole is written under a hidden name beside its target first,
// and an audio render can leave gigabytes under one.
#pragma once

#include <cstdint>
#include <string>

namespace zembrak {

inline constexpr std::int64_t kOldTemporaryMs = std::int64_t{24} * 3600 * 1000;

// Removes from folder the temporaries our writers name (".zembrak-" and ten
// letters or digits, ".zembrak-render-" and sixteen hexadecimal digits) that
// were last written more than olderThanMs before nowEpochMs: a writer at work
// (this copy of the program or another) touches its own far more often.
// Nothing else is touched: no other name, no link, no folder, no file of
// another user's. Answers how many went.
int removeOldTemporaries(const std::string& folder, std::int64_t nowEpochMs,
                         std::int64_t olderThanMs = kOldTemporaryMs);

} // namespace zembrak

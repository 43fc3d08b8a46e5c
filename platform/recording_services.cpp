/*
 * Serves queued save-dialog answers and a time of day computed from the scheduler's clock.
 */
#include "platform/recording_services.h"

#include <filesystem>

namespace zk {

namespace {
constexpr int kStartOfDay = 8 * 3600 * 1000;
constexpr int kDay = 24 * 3600 * 1000;
}  // namespace

RecordingServices::RecordingServices(const Scheduler& clock, QSize screen, std::uint32_t seed)
    : clock_(clock), screen_(screen), seed_(seed), random_(seed) {}

std::string withDefaultExtension(const std::string& typed, const std::string& extension) {
    if (extension.empty()) return typed;
    // Without a slash, npos + 1 wraps to 0 and the whole name is taken.
    const std::string lastPart = typed.substr(typed.find_last_of('/') + 1);
    std::error_code error;
    // A dot in a folder's name does not count: "a.b/c" with "pdf" becomes "a.b/c.pdf", unless
    // "a.b/c" is a folder.
    if (lastPart.find('.') != std::string::npos || std::filesystem::is_directory(typed, error)) return typed;
    return typed + "." + extension;
}

std::optional<std::string> RecordingServices::askSaveFileName(const SaveDialogRequest& request) {
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    if (answer) *answer = withDefaultExtension(*answer, request.defaultExtension);
    return answer;
}

int RecordingServices::msecsSinceMidnight() const {
    // Wraps at midnight: 17 hours on the clock give 25 hours, so 01:00.
    return static_cast<int>((kStartOfDay + clock_.nowMs()) % kDay);
}

}  // namespace zk

// Opening web addresses and the lesson's documents, and saving a copy of one.

#include "actions/commands.h"

#include "document/lesson_error.h"
#include "document/message.h"
#include "document/windows1250.h"
#include "pages/player.h"
#include "platform/services.h"

#include <filesystem>
#include <fstream>

namespace zk {

namespace {

constexpr int kSecondMs = 1000;
constexpr int kDayMs = 24 * 3600 * 1000;

// Milliseconds from then to now on the time of day, across midnight.
int msecsSince(int thenMs, int nowMs) { return ((nowMs - thenMs) % kDayMs + kDayMs) % kDayMs; }

// Whether the desktop may open target now. A page that opened an address and
// showed itself again handed thousands of them to the desktop a second: past
// a few a second they are refused, and a run of refusals is said once.
bool mayOpen(Player& player, const std::string& target) {
    const int now = player.services.msecsSinceMidnight();
    if (player.opensThisSecond == 0 || msecsSince(player.opensSecondStartMs, now) >= kSecondMs) {
        player.opensSecondStartMs = now;
        player.opensThisSecond = 0;
    }
    if (player.opensThisSecond < Player::kMostOpensPerSecond) {
        ++player.opensThisSecond;
        return true;
    }
    const bool firstRefusal =
        player.openLastRefusedMs < 0 || msecsSince(player.openLastRefusedMs, now) >= kSecondMs;
    player.openLastRefusedMs = now;
    if (firstRefusal)
        player.services.showError(Message::text(
            "The lesson asks to open \"%1\" and more while it may open %2 documents or addresses a second; "
            "they are not opened.",
            {target, std::to_string(Player::kMostOpensPerSecond)}));
    return false;
}

// The hourglass and the picture overlay set aside while the desktop is asked.
void openOnDesktop(CommandContext& c, const std::string& target) {
    if (!mayOpen(c.player, target)) return;
    c.setOpeningExternal(true);
    c.player.services.openExternal(target);
    c.setOpeningExternal(false);
}

bool hasScheme(const std::string& address) {
    const size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    for (size_t k = 0; k < colon; ++k)
        if (!std::isalnum(static_cast<unsigned char>(address[k])) && address[k] != '+' && address[k] != '.')
            return false;
    // A host with a port ("localhost:8000", "www.example.cz:8080/lekce") is
    // a web address without its scheme.
    const size_t portEnd = std::min(address.find_first_not_of("0123456789", colon + 1), address.size());
    const bool port = portEnd > colon + 1 && (portEnd == address.size() || address[portEnd] == '/' ||
                                               address[portEnd] == '?' || address[portEnd] == '#');
    return !port;
}

// A mail address without the parameters that make mail programs attach
// local files to the message.
std::string withoutAttachments(const std::string& address) {
    const size_t query = address.find('?');
    if (query == std::string::npos) return address;
    std::string result = address.substr(0, query);
    char separator = '?';
    for (const std::string& parameter : splitText("&", address.substr(query + 1))) {
        const std::string name = win1250::lower(parameter.substr(0, parameter.find('=')));
        if (name == "attach" || name == "attachment" || parameter.empty()) continue;
        result += separator + parameter;
        separator = '&';
    }
    return result;
}

// "http://www.zelenoklas.cz@example.com/" goes to example.com: the part
// before "@" only looks like the host.
bool hidesHost(const std::string& address) {
    const size_t start = address.find("//");
    if (start == std::string::npos) return false;
    const size_t end = address.find_first_of("/?#", start + 2);
    return address.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2).find('@') !=
           std::string::npos;
}

// What the desktop would run rather than open: a program, a desktop entry,
// a script.
bool isProgram(const std::filesystem::path& file) {
    std::error_code error;
    const auto permissions = std::filesystem::status(file, error).permissions();
    using std::filesystem::perms;
    if ((permissions & (perms::owner_exec | perms::group_exec | perms::others_exec)) != perms::none) return true;
    if (lowerFileName(file.filename().string()).ends_with(".desktop")) return true;
    std::ifstream in(file, std::ios::binary);
    char start[2] = {};
    in.read(start, 2);
    return in.gcount() == 2 && start[0] == '#' && start[1] == '!';
}

}  // namespace

void cmd::spusti(CommandContext& c) {
    const std::string& argument = c.item(1);
    // An address written with its own scheme keeps it (the old player put
    // "http://" in front of it as well). Only web and mail addresses are
    // opened: other schemes could start any program of the computer.
    std::string address = hasScheme(argument) ? argument : "http://" + argument;
    const std::string scheme = win1250::lower(address.substr(0, address.find(':')));
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        throw LessonError(Message::text("The address \"%1\" is not a web or mail address.", {win1250::toUtf8(address)}));
    if (scheme == "mailto") address = withoutAttachments(address);
    else if (hidesHost(address))
        throw LessonError(Message::text("The address \"%1\" hides its host behind \"@\".", {win1250::toUtf8(address)}));
    openOnDesktop(c, win1250::toUtf8(address));
}

void cmd::spustifile(CommandContext& c) {
    // Only documents of the lesson folder are opened: the old player also
    // started programs, which a lesson may not do on the pupil's computer.
    const std::filesystem::path file = c.player.folder.regularFile(c.item(1));
    if (isProgram(file))
        throw LessonError(Message::text("The file \"%1\" is a program and is not started.", {win1250::toUtf8(c.item(1))}));
    openOnDesktop(c, file.string());
}

void cmd::ulozfile(CommandContext& c) {
    Player& player = c.player;
    const std::string source = player.folder.resolve(c.item(1)).string();
    // Refused before the pupil is asked: a copy of any size took the window
    // for as long as it ran.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(source, error);
    if (!error && size > std::uintmax_t(kCopyFileLimit))
        throw LessonError(Message::text("The file \"%1\" is larger than %2 MB, more than a lesson may have copied.",
                                        {win1250::toUtf8(c.item(1)), std::to_string(kCopyFileLimit >> 20)}));
    if (player.copy && player.copy->running())
        throw LessonError(Message::text("A copy is still being made; the file can be saved once it is done."));
    SaveDialogRequest request;
    request.filters = {"PDF files (*.pdf)", "All files (*)"};
    request.defaultExtension = "pdf";
    request.suggestedName = player.lastSavedName;
    const std::optional<std::string> destination = player.services.askSaveFileName(request);
    if (!destination) return;
    player.lastSavedName = *destination;
    // Made on a thread of its own, the window answering meanwhile; its end
    // is said whatever page is shown then.
    const std::string shownName = win1250::toUtf8(c.item(1));
    BackgroundCopy::Report report;
    report.progress = [&player, shownName](int percent) {
        player.services.showProgress(Message::text("Saving a copy of \"%1\"...", {shownName}), percent);
    };
    report.finished = [&player, source, destination = *destination](bool copied) {
        player.services.endProgress();
        if (copied) player.services.fileCopied(source, destination);
        else player.services.showMessage("Soubor se bohužel nepodařilo zkopírovat.");
    };
    player.copy = BackgroundCopy::start(player.scheduler, source, *destination, std::move(report),
                                        player.afterFirstCopiedBlock);
}

}  // namespace zk

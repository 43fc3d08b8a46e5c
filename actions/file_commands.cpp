// Opening web addresses and the lesson's documents, and saving a copy of one.

#include "actions/commands.h"

#include "document/lesson_error.h"
#include "document/windows1250.h"
#include "pages/player.h"
#include "platform/services.h"

namespace zk {

namespace {

// The hourglass and the picture overlay set aside while the desktop is asked.
template <typename Fn>
void whileOpening(CommandContext& c, Fn open) {
    c.setOpeningExternal(true);
    open();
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

}  // namespace

void cmd::spusti(CommandContext& c) {
    const std::string& argument = c.item(1);
    // An address written with its own scheme keeps it (the old player put
    // "http://" in front of it as well). Only web and mail addresses are
    // opened: other schemes could start any program of the computer.
    std::string address = hasScheme(argument) ? argument : "http://" + argument;
    const std::string scheme = win1250::lower(address.substr(0, address.find(':')));
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        throw LessonError("The address \"" + win1250::toUtf8(address) + "\" is not a web or mail address.");
    whileOpening(c, [&] { c.player.services.openExternal(win1250::toUtf8(address)); });
}

void cmd::spustifile(CommandContext& c) {
    // Only files of the lesson folder are opened.
    const std::string path = c.player.folder.resolve(c.item(1)).string();
    whileOpening(c, [&] { c.player.services.openExternal(path); });
}

void cmd::ulozfile(CommandContext& c) {
    Player& player = c.player;
    const std::string source = player.folder.resolve(c.item(1)).string();
    SaveDialogRequest request;
    request.filters = {"PDF files (*.pdf)", "All files (*)"};
    request.defaultExtension = "pdf";
    request.suggestedName = player.lastSavedName;
    const std::optional<std::string> destination = player.services.askSaveFileName(request);
    if (!destination) return;
    player.lastSavedName = *destination;
    if (!player.services.copyFile(source, *destination))
        player.services.showMessage("Soubor se bohužel nepodařilo zkopírovat.");
}

}  // namespace zk

#include "games/side_file.h"

#include "pages/player.h"
#include "pages/working_line.h"

namespace zk {

const std::vector<std::string>& loadSideFile(Player& player, const WorkingLine& line) {
    player.store->loadMedia(line.value("src"));
    const QByteArray& bytes = player.store->mediaStream;
    player.games.sideFileLines = splitLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    return player.games.sideFileLines;
}

}  // namespace zk

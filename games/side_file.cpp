#include "games/side_file.h"

#include "document/media_store.h"
#include "document/text_helpers.h"
#include "pages/player.h"
#include "pages/working_line.h"

namespace zk {

std::vector<std::string> readSideFile(MediaStore& store, std::string_view name, qint64 sizeLimit) {
    // The old player read a side file whole, however large, and split it all.
    store.loadMedia(name, sizeLimit);
    const QByteArray& bytes = store.mediaStream;
    return splitLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

const std::vector<std::string>& loadSideFile(Player& player, const WorkingLine& line) {
    player.games.sideFileLines = readSideFile(*player.store, line.value("src"));
    return player.games.sideFileLines;
}

}  // namespace zk

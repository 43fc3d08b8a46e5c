#include "actions/action_interpreter.h"

#include "actions/commands.h"
#include "document/lesson_error.h"
#include "pages/main_window.h"
#include "pages/player.h"

#include <algorithm>

namespace zk {

const std::vector<CommandWord>& commandTable() {
    static const std::vector<CommandWord> table = {
        // Display, page switching, texts
        {"ukaz", cmd::ukaz},
        {"ns", cmd::ns},
        {"texton", cmd::texton},
        {"textoff", cmd::textoff},
        // Exercise evaluation and solutions
        {"vyhodnotles", nullptr},
        {"vyhodnotles2", nullptr},
        {"spravneles", nullptr},
        {"spravneluz", nullptr},
        {"spravneluz2", nullptr},
        {"spravneles2", nullptr},
        {"vyhodnotluz", nullptr},
        {"vyhodnotluzspr2", nullptr},
        {"ramecekupuzzle", nullptr},
        {"zkras", nullptr},
        {"vyhodnotkras", nullptr},
        {"vyhodnotpangea", nullptr},
        {"vyhodnotpangea2", nullptr},
        {"vyhodnocenistrednihra", nullptr},
        {"resenistredni", nullptr},
        {"resenistredni2", nullptr},
        {"spravnepropojeni", nullptr},
        {"vyhodnotpram", nullptr},
        // Overlay pages
        {"panelon", cmd::panelon},
        {"paneloff", cmd::paneloff},
        // Games
        {"startpuzzle", nullptr},
        {"startodkr", nullptr},
        {"odkrNE", nullptr},
        // Window
        {"minim", cmd::minim},
        {"kk", cmd::kk},
        {"staytop", cmd::staytop},
        // Team quiz
        {"zacatekotazek", nullptr},
        {"novaotazka", nullptr},
        {"volbaotazkovnik", nullptr},
        // Window, switches and visibility by name
        {"stayontop", cmd::stayontop},
        {"stayontoponstart", cmd::stayontoponstart},
        {"zobrazujsouradnice", cmd::zobrazujsouradnice},
        {"presunujobjekty", cmd::presunujobjekty},
        {"zf", cmd::zf},
        {"onoffobrenab", cmd::onoffobrenab},
        {"onoffobr", cmd::onoffobr},
        {"onoffobrtop", cmd::onoffobrtop},
        {"onoffgif", cmd::onoffgif},
        {"onobrtop", cmd::onobrtop},
        {"studnaplus", cmd::studnaplus},
        {"onstit", cmd::onstit},
        {"leftpopis", cmd::leftpopis},
        {"rightpopis", cmd::rightpopis},
        {"onpopis", cmd::onpopis},
        {"onpopisd", cmd::onpopisd},
        {"onobr", cmd::onobr},
        {"offobr", cmd::offobr},
        // Movies
        {"flashframe", cmd::flashframe},
        {"flashplay", cmd::flashplay},
        {"changeflash", cmd::changeflash},
        // Texts by number
        {"onobrtext", cmd::onobrtext},
        // Movement, layers, tree quiz, held buttons
        {"zapnipresun", cmd::zapnipresun},
        {"zapnipresunluz", cmd::zapnipresunluz},
        {"vrstva", cmd::vrstva},
        {"maxd", cmd::maxd},
        {"vyhodnotkvizstromu", nullptr},
        {"spravnekvizstromu", nullptr},
        {"statistika", cmd::statistika},
        {"abiotprav", cmd::abiotprav},
        {"abiotlev", cmd::abiotlev},
        {"abiotoff", cmd::abiotoff},
        // Other programs and files
        {"spusti", cmd::spusti},
        {"spustifile", cmd::spustifile},
        {"ulozfile", cmd::ulozfile},
    };
    return table;
}

bool isCommandWord(const std::string& word) {
    const auto& table = commandTable();
    return std::any_of(table.begin(), table.end(), [&](const CommandWord& entry) { return word == entry.word; });
}

void actionInterpreter(Player& player, const std::string& eventName, int line) {
    std::string command;
    if (line < 0) command = eventName;
    else if (player.document) command = player.document->attributeValue(line, eventName);
    if (command.empty()) command.assign(1, '-');
    CommandContext context{player, eventName, line, splitText("-", command)};
    // Every word is compared, each time with item 0 as it stands: a command
    // may hand over to a later one by rewriting it.
    for (const CommandWord& entry : commandTable())
        if (entry.run && context.items[0] == entry.word) entry.run(context);
}

}  // namespace zk

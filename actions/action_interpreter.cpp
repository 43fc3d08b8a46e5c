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
        {"ukaz", ukaz},
        {"ns", ns},
        {"texton", texton},
        {"textoff", textoff},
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
        {"panelon", panelon},
        {"paneloff", paneloff},
        // Games
        {"startpuzzle", nullptr},
        {"startodkr", nullptr},
        {"odkrNE", nullptr},
        // Window
        {"minim", minim},
        {"kk", kk},
        {"staytop", staytop},
        // Team quiz
        {"zacatekotazek", nullptr},
        {"novaotazka", nullptr},
        {"volbaotazkovnik", nullptr},
        // Window, switches and visibility by name
        {"stayontop", stayontop},
        {"stayontoponstart", stayontoponstart},
        {"zobrazujsouradnice", zobrazujsouradnice},
        {"presunujobjekty", presunujobjekty},
        {"zf", zf},
        {"onoffobrenab", onoffobrenab},
        {"onoffobr", onoffobr},
        {"onoffobrtop", onoffobrtop},
        {"onoffgif", onoffgif},
        {"onobrtop", onobrtop},
        {"studnaplus", studnaplus},
        {"onstit", onstit},
        {"leftpopis", leftpopis},
        {"rightpopis", rightpopis},
        {"onpopis", onpopis},
        {"onpopisd", onpopisd},
        {"onobr", onobr},
        {"offobr", offobr},
        // Movies
        {"flashframe", flashframe},
        {"flashplay", flashplay},
        {"changeflash", changeflash},
        // Texts by number
        {"onobrtext", onobrtext},
        // Movement, layers, tree quiz, held buttons
        {"zapnipresun", zapnipresun},
        {"zapnipresunluz", zapnipresunluz},
        {"vrstva", vrstva},
        {"maxd", maxd},
        {"vyhodnotkvizstromu", nullptr},
        {"spravnekvizstromu", nullptr},
        {"statistika", statistika},
        {"abiotprav", abiotprav},
        {"abiotlev", abiotlev},
        {"abiotoff", abiotoff},
        // Other programs and files
        {"spusti", spusti},
        {"spustifile", spustifile},
        {"ulozfile", ulozfile},
    };
    return table;
}

bool isCommandWord(const std::string& word) {
    const auto& table = commandTable();
    return std::any_of(table.begin(), table.end(), [&](const CommandWord& entry) { return word == entry.word; });
}

void ActionInterpreter(Player& player, const std::string& eventName, int line) {
    std::string command;
    if (line < 0) command = eventName;
    else if (player.document) command = player.document->AttributeValue(line, eventName);
    if (command.empty()) command.assign(1, '-');
    CommandContext context{player, eventName, line, SplitText("-", command)};
    // Every word is compared, each time with item 0 as it stands: a command
    // may hand over to a later one by rewriting it.
    for (const CommandWord& entry : commandTable())
        if (entry.run && context.items[0] == entry.word) entry.run(context);
}

}  // namespace zk

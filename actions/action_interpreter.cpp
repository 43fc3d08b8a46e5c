/*
 * Runs a command string by splitting it at hyphens and calling the routine of the table row whose
 * word equals item 0. The string comes from an attribute of a document line or is passed in
 * directly. The routine receives a CommandContext, through which it reads its arguments and acts
 * on the player and its window. The same table answers lookups by word, so the words that are
 * recognised and the words that run come from one list. Errors thrown by a routine are not caught
 * here; the deferred and repeated runs wrap their calls in runGuarded.
 */
#include "actions/action_interpreter.h"

#include "actions/commands.h"
#include "document/lesson_error.h"
#include "pages/player.h"

#include <algorithm>

namespace zk {

// The order of the rows matters, because the interpreter goes through them once from top to
// bottom. A routine that rewrites item 0 can hand over to a row further down, but not to one
// already passed: rewriting it to "ukaz", the first row, would run nothing. Keep a word that is
// handed over to below the word that does so.
const std::vector<CommandWord>& commandTable() {
    // Built at the first call and kept until the program ends, so the references and row pointers
    // handed out stay valid.
    static const std::vector<CommandWord> table = {
        // Display, page switching, texts
        {"ukaz", cmd::ukaz},
        {"ns", cmd::ns, CommandArguments::Page, true},
        {"texton", cmd::texton},
        {"textoff", cmd::textoff},
        // Exercise evaluation and solutions
        {"vyhodnotles", cmd::vyhodnotles},
        {"vyhodnotles2", cmd::vyhodnotles2},
        {"spravneles", cmd::spravneles},
        {"spravneluz", cmd::spravneluz},
        {"spravneluz2", cmd::spravneluz2},
        {"spravneles2", cmd::spravneles2},
        {"vyhodnotluz", cmd::vyhodnotluz},
        {"vyhodnotluzspr2", cmd::vyhodnotluzspr2},
        {"ramecekupuzzle", cmd::ramecekupuzzle},
        {"zkras", cmd::zkras, CommandArguments::None, true},
        {"vyhodnotkras", cmd::vyhodnotkras, CommandArguments::None, true},
        {"vyhodnotpangea", cmd::vyhodnotpangea, CommandArguments::None, true},
        {"vyhodnotpangea2", cmd::vyhodnotpangea2, CommandArguments::None, true},
        {"vyhodnocenistrednihra", cmd::vyhodnocenistrednihra},
        {"resenistredni", cmd::resenistredni},
        {"resenistredni2", cmd::resenistredni2},
        {"spravnepropojeni", cmd::spravnepropojeni},
        {"vyhodnotpram", cmd::vyhodnotpram, CommandArguments::None, true},
        // Overlay pages
        {"panelon", cmd::panelon, CommandArguments::Page, true},
        {"paneloff", cmd::paneloff, CommandArguments::Page, true},
        // Games
        {"startpuzzle", cmd::startpuzzle, CommandArguments::None, true},
        {"startodkr", cmd::startodkr, CommandArguments::None, true},
        {"odkrNE", cmd::odkrNE, CommandArguments::None, true},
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
        {"zf", cmd::zf, CommandArguments::PictureFile, true},
        {"onoffobrenab", cmd::onoffobrenab, CommandArguments::Objects, true},
        {"onoffobr", cmd::onoffobr, CommandArguments::Objects, true},
        {"onoffobrtop", cmd::onoffobrtop, CommandArguments::Objects, true},
        {"onoffgif", cmd::onoffgif, CommandArguments::Objects, false},  // alone it hides the whole GIF set
        {"onobrtop", cmd::onobrtop, CommandArguments::Objects, true},
        {"studnaplus", cmd::studnaplus},
        {"onstit", cmd::onstit, CommandArguments::Object, true},
        {"leftpopis", cmd::leftpopis},
        {"rightpopis", cmd::rightpopis},
        {"onpopis", cmd::onpopis, CommandArguments::Object, true},
        {"onpopisd", cmd::onpopisd, CommandArguments::Name1Value, true},
        {"onobr", cmd::onobr, CommandArguments::Objects, true},
        {"offobr", cmd::offobr, CommandArguments::Objects, true},
        // Movies
        {"flashframe", cmd::flashframe, CommandArguments::Object, true},
        {"flashplay", cmd::flashplay, CommandArguments::Object, true},
        {"changeflash", cmd::changeflash, CommandArguments::Object, true},
        // Texts by number
        {"onobrtext", cmd::onobrtext, CommandArguments::Objects, false},  // alone it hides the whole text set
        // Movement, layers, tree quiz, held buttons
        {"zapnipresun", cmd::zapnipresun},
        {"zapnipresunluz", cmd::zapnipresunluz},
        {"vrstva", cmd::vrstva},
        {"maxd", cmd::maxd},
        {"vyhodnotkvizstromu", nullptr},
        {"spravnekvizstromu", nullptr},
        {"statistika", cmd::statistika},
        {"abiotprav", cmd::abiotprav, CommandArguments::Object, true},
        {"abiotlev", cmd::abiotlev, CommandArguments::Object, true},
        {"abiotoff", cmd::abiotoff},
        // Other programs and files
        {"spusti", cmd::spusti, CommandArguments::Address, true},
        {"spustifile", cmd::spustifile, CommandArguments::LessonFile, true},
        {"ulozfile", cmd::ulozfile, CommandArguments::LessonFile, true},
    };
    return table;
}

// Compares case and all, so "NS" does not find the row "ns". The empty word matches no row and
// gives nullptr.
const CommandWord* findCommand(const std::string& word) {
    for (const CommandWord& entry : commandTable())
        if (word == entry.word) return &entry;
    return nullptr;
}

// Also true for a word whose row has no routine, such as "novaotazka": it is known, yet running it
// does nothing.
bool isCommandWord(const std::string& word) { return findCommand(word) != nullptr; }

void actionInterpreter(Player& player, const std::string& eventName, int line) {
    std::string command;
    if (line < 0) command = eventName;
    else if (player.document) command = player.document->attributeValue(line, eventName);
    // Without a document, or with an empty attribute, there is no command. The lone hyphen keeps
    // the text given to splitText from being empty, since items[0] is read below without a check.
    if (command.empty()) command.assign(1, '-');
    // The context holds its own copy of eventName. In a deferred run the parameter refers to
    // player.pendingEvent, which defer and deferAgain write to.
    CommandContext context{player, eventName, line, splitText("-", command)};
    // Every word is compared, each time with item 0 as it stands: a command
    // may hand over to a later one by rewriting it.
    for (const CommandWord& entry : commandTable())
        if (entry.run && context.items[0] == entry.word) entry.run(context);
}

}  // namespace zk

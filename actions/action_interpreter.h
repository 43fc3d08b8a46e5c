#pragma once

#include "actions/command_context.h"

#include <string>
#include <vector>

namespace zk {

class Player;

// One command word and its routine. A word whose routine comes with a later
// part of the program is in the table with none, and does nothing yet.
struct CommandWord {
    const char* word;
    CommandHandler run;
};

// Every command word, in the order the words are tested.
const std::vector<CommandWord>& commandTable();
bool isCommandWord(const std::string& word);

// Runs the command string of the attribute eventName of line, or eventName
// itself as the command string when line is below 0.
void actionInterpreter(Player& player, const std::string& eventName, int line);

// Gives the player the page objects' handlers and the timers' ticks.
void installActions(Player& player);

}  // namespace zk

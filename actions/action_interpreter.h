#pragma once

#include "actions/command_context.h"

#include <string>
#include <vector>

namespace zk {

class Player;
class TagTable;

// What the items after a command word name, for the lesson check.
enum class CommandArguments {
    None,        // nothing the check can look up
    Page,        // item 1, a page name
    Object,      // item 1, an object's name
    Name1Value,  // item 1, an object's name1 value
    Objects,     // every item from 1 on, an object's name each
    PictureFile, // item 1, a picture read through the media store
    LessonFile,  // item 1, a file of the lesson folder handed to the desktop or copied
    Address,     // item 1, a web address; a hyphen ends it
};

// One command word, its routine and its arguments. A word whose routine
// this player does not have yet stands in the table without one and does
// nothing.
struct CommandWord {
    const char* word;
    CommandHandler run;
    CommandArguments arguments = CommandArguments::None;
    bool needsArgument = false;  // without item 1 the command fails or does nothing at all
};

// Every command word, in the order the words are tested.
const std::vector<CommandWord>& commandTable();
// The row of word (compared exactly), or nullptr.
const CommandWord* findCommand(const std::string& word);
bool isCommandWord(const std::string& word);

// Runs the command string of the attribute eventName of line, or eventName
// itself as the command string when line is below 0.
void actionInterpreter(Player& player, const std::string& eventName, int line);

// Gives the player the page objects' handlers, the timers' ticks and the
// tag branches of the layers above the pages.
void installActions(Player& player);

// Adds the tag branches of the exercises and games to tags; the lesson check
// reads a table filled the same way.
void installTagBranches(TagTable& tags);

}  // namespace zk

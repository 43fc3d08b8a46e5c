#pragma once

// What the games keep between their events and across pages, as plain data.

#include <string>
#include <vector>

namespace zk {

struct GameState {
    // The photo games: the photo names of the list file read last, and the
    // one drawn for the page.
    std::vector<std::string> pictureList;
    int chosenPicture = 0;

    // The lines of the side file read last (questions, trees, coordinates).
    std::vector<std::string> sideFileLines;

    // The relation grid's arrangement search: the best score logged in this run.
    int bestRelationScore = 0;

    // The team quiz: the questions with their options, one after the other,
    // how many there are, and the turn shown.
    std::vector<std::string> quizItems;
    int questionCount = 0;
    int optionsPerQuestion = 0;
    int turnNumber = 0;

    // The tree quiz: the variant of the last build (-1 before the first) and
    // the answers counted across pages, with the right ones among them.
    int treeVariant = -1;
    int totalAnswers = 0;
    int correctAnswers = 0;

    // The puzzle clock: the second of the day it started at.
    int clockStart = 0;
};

}  // namespace zk

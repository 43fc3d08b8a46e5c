#pragma once

// The team quiz on the current page. The page provides the question text
// otazka, the option rows volba1 ... volbaN with volbaa1 ... volbaaN (shown
// while a question waits for its answer) and tecka1 ... tecka3, the team
// pictures teamA and teamB (whose turn it is), their growing trees strom1
// and strom2, aktivnipole1 and aktivnipole2 (shown once the turn is
// answered) and the final label konecna. An object the page lacks is
// skipped.

#include <string>

class QWidget;

namespace zk {

class Player;
class WorkingLine;

// "<otazky": the question file its src names read into the player's quiz.
// What is wrong with the file is said; the questions read whole are used.
void buildQuestions(Player& player, WorkingLine& line, QWidget& parent);

// "zacatekotazek" (first: a new contest) and "novaotazka": the next
// question, drawn among those not yet asked. When none is left the contest
// ends, with a team at five as the winner or the questions used up. After
// an end "novaotazka" does nothing until a new contest starts.
void showQuestion(Player& player, bool first);

// "volbaotazkovnik": the option the argument numbers judged against the
// turn's right one, the team's tree grown, and after team B's turn the end
// test. A turn takes one answer; an ended contest none.
void answerQuestion(Player& player, const std::string& argument);

}  // namespace zk

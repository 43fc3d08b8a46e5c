#pragma once

// The question file of the team quiz: a header line "text:N" giving the
// number of options per question, then the questions one after the other,
// each a text line "o:..." followed by N option lines "v:...", every one of
// them continued by the lines up to the next "v:" (or, for an option, the
// next "o:"). After a question's last option a line holding "o:konec" ends
// the file. Prefixes count in either letter case; a text and its
// continuations are joined with nothing between, and then its first two
// characters (the prefix) are cut off.

#include <string>
#include <vector>

namespace zk {

inline constexpr int kDefaultOptionsPerQuestion = 3;
// The option rows are lettered A to H.
inline constexpr int kMostOptionsPerQuestion = 8;
inline constexpr int kMostQuestions = 1000;

struct QuestionFile {
    // Always 1 to kMostOptionsPerQuestion: a header asking for a count
    // outside them is said, and the default kept.
    int optionsPerQuestion = kDefaultOptionsPerQuestion;
    // For each question in file order its text, then its options, the right
    // one still marked by its leading "*".
    std::vector<std::string> items;
    int questionCount = 0;
    // What is wrong with the file, in plain English (UTF-8), each naming it
    // by fileName; empty for a sound file. Whatever was read whole is kept.
    std::vector<std::string> faults;
};

// lines are the file's lines (Windows-1250); fileName (Windows-1250) only
// names the file in the faults.
QuestionFile readQuestionFile(const std::vector<std::string>& lines, const std::string& fileName);

// Question r (from 1) of a file read with optionsPerQuestion options: its
// text, and option i (from 1).
const std::string& questionText(const std::vector<std::string>& items, int optionsPerQuestion, int r);
const std::string& optionText(const std::vector<std::string>& items, int optionsPerQuestion, int r, int i);

}  // namespace zk

#include "games/team_quiz/question_file.h"

#include "document/message.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"

namespace zk {

namespace {

// The first two characters, lower-cased, are the prefix.
bool startsWith(const std::string& line, std::string_view prefix) {
    return win1250::lower(std::string_view(line).substr(0, 2)) == prefix;
}

std::string withoutPrefix(std::string text) { return text.erase(0, std::min<size_t>(2, text.size())); }

}  // namespace

QuestionFile readQuestionFile(const std::vector<std::string>& lines, const std::string& fileName) {
    QuestionFile file;
    const std::string name = win1250::toUtf8(fileName);
    const auto number = [](int n) { return std::to_string(n); };
    if (lines.empty()) {
        file.faults.push_back(Message::text("The question file \"%1\" is empty: it has no header line and no questions.", {name}));
        return file;
    }
    // Only what stands between the first ":" and any second one counts.
    const std::vector<std::string> header = splitText(":", lines[0]);
    if (header.size() < 2) {
        // The old reader took a second piece that was not there.
        file.faults.push_back(Message::counted("The question file \"%1\" has no \":\" in its header line; %n options per "
                                               "question are read.",
                                               "options", kDefaultOptionsPerQuestion, {name}));
    } else {
        file.optionsPerQuestion = parseInteger(header[1]).value_or(kDefaultOptionsPerQuestion);
    }
    const int options = file.optionsPerQuestion;
    // Without options the reader would not move on; past H no letter is left.
    if (options < 1 || options > kMostOptionsPerQuestion) {
        file.faults.push_back(Message::counted("The question file \"%1\" asks for %n options per question; from 1 to %2 "
                                               "can be shown, so no question is read.",
                                               "options", options, {name, number(kMostOptionsPerQuestion)}));
        // The refused count is not kept: the quiz's commands walk the rows
        // it gives (the old player walked 2147483647 of them).
        file.optionsPerQuestion = kDefaultOptionsPerQuestion;
        return file;
    }
    const size_t count = lines.size();
    size_t p = 1;
    // Lines that run out before "o:konec" end the file there (the old reader
    // read on past them); a question cut off by the end is dropped.
    bool ended = false;
    while (p < count) {
        if (file.questionCount == kMostQuestions) {
            file.faults.push_back(Message::text("The question file \"%1\" holds more than %2 questions; the first %2 "
                                                "are used.",
                                                {name, number(kMostQuestions)}));
            return file;
        }
        std::vector<std::string> question;
        std::string text;
        while (p < count && !startsWith(lines[p], "v:")) text += lines[p++];
        question.push_back(withoutPrefix(std::move(text)));
        for (int i = 0; i < options && p < count; ++i) {
            std::string option = lines[p++];
            while (p < count && !startsWith(lines[p], "v:") && !startsWith(lines[p], "o:")) option += lines[p++];
            question.push_back(withoutPrefix(std::move(option)));
        }
        if (question.size() != static_cast<size_t>(options) + 1) break;
        file.items.insert(file.items.end(), question.begin(), question.end());
        ++file.questionCount;
        if (p < count && win1250::lower(lines[p]).find("o:konec") != std::string::npos) {
            ended = true;
            break;
        }
    }
    if (!ended)
        file.faults.push_back(Message::text("The question file \"%1\" ends before a line \"o:konec\"; the questions "
                                            "read whole are used (%2).",
                                            {name, number(file.questionCount)}));
    return file;
}

const std::string& questionText(const std::vector<std::string>& items, int optionsPerQuestion, int r) {
    return items.at(static_cast<size_t>(r - 1) * static_cast<size_t>(optionsPerQuestion + 1));
}

const std::string& optionText(const std::vector<std::string>& items, int optionsPerQuestion, int r, int i) {
    return items.at(static_cast<size_t>(r - 1) * static_cast<size_t>(optionsPerQuestion + 1) + static_cast<size_t>(i));
}

}  // namespace zk

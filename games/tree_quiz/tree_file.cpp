/*
 * Parses the tree list into pairs of name and picture base, and builds picture paths from a base.
 * Reading goes on past a line without a second field, noting its number. A list that is too short
 * still comes back with its trees, so usable() tells whether it will do.
 */
#include "games/tree_quiz/tree_file.h"

#include "document/message.h"
#include "document/text_helpers.h"
#include "document/windows1250.h"

namespace zk {

TreeFile readTreeFile(const std::vector<std::string>& lines, const std::string& fileName) {
    TreeFile file;
    const std::string name = win1250::toUtf8(fileName);
    for (size_t k = 0; k < lines.size(); ++k) {
        // Tested before the line is split: after 600 trees even a blank line brings the fault,
        // while a list ending there does not.
        if (file.trees.size() == static_cast<size_t>(kMostTrees)) {
            file.faults.push_back(Message::text("The tree file \"%1\" holds more than %2 trees; the first %2 are used.",
                                                {name, std::to_string(kMostTrees)}));
            break;
        }
        const std::vector<std::string> fields = splitText(":", lines[k]);
        if (fields.size() < 2) {
            file.linesWithoutField.push_back(static_cast<int>(k) + 1);
            continue;
        }
        file.trees.push_back({fields[0], fields[1]});
    }
    if (!file.usable())
        file.faults.push_back(Message::counted("The tree file \"%1\" names %n trees; the quiz needs %2 at least and shows "
                                               "none.",
                                               "trees", int(file.trees.size()), {name, std::to_string(kFewestTrees)}));
    return file;
}

std::string treeVariantPicture(const Tree& tree, int variant) {
    return "dreviny/mk/" + tree.base + std::to_string(variant) + ".jpg";
}

}  // namespace zk

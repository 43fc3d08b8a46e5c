#include "games/tree_quiz/tree_file.h"

#include "document/text_helpers.h"
#include "document/windows1250.h"

namespace zk {

TreeFile readTreeFile(const std::vector<std::string>& lines, const std::string& fileName) {
    TreeFile file;
    const std::string named = "The tree file \"" + win1250::toUtf8(fileName) + "\"";
    for (size_t k = 0; k < lines.size(); ++k) {
        if (file.trees.size() == static_cast<size_t>(kMostTrees)) {
            file.faults.push_back(named + " holds more than " + std::to_string(kMostTrees) + " trees; the first " +
                                  std::to_string(kMostTrees) + " are used.");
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
        file.faults.push_back(named + " names " + std::to_string(file.trees.size()) + " trees; the quiz needs " +
                              std::to_string(kFewestTrees) + " at least and shows none.");
    return file;
}

std::string treeVariantPicture(const Tree& tree, int variant) {
    return "dreviny/mk/" + tree.base + std::to_string(variant) + ".jpg";
}

}  // namespace zk

#pragma once

// The tree file of the tree quiz: one tree a line, its name and the base
// name of its pictures separated by ":" (further fields are ignored). The
// picture of variant v (1 ... 4) is "dreviny/mk/" + base + v + ".jpg".

#include <string>
#include <vector>

namespace zk {

inline constexpr int kFewestTrees = 3;  // three different trees a build
inline constexpr int kMostTrees = 600;
inline constexpr int kTreeVariants = 4;

struct Tree {
    std::string name;  // Windows-1250
    std::string base;
};

struct TreeFile {
    std::vector<Tree> trees;  // tree 1 first
    // Lines that are no tree: a line without ":" (a blank one included) is
    // passed over, and a line beyond the 600th is not read. Line numbers from 1.
    std::vector<int> linesWithoutField;
    // What keeps the quiz from using the file (UTF-8, naming it), or what of
    // it is left unused; empty for a sound file.
    std::vector<std::string> faults;
    bool usable() const { return trees.size() >= static_cast<size_t>(kFewestTrees); }
};

TreeFile readTreeFile(const std::vector<std::string>& lines, const std::string& fileName);

// The picture of a tree in a variant.
std::string treeVariantPicture(const Tree& tree, int variant);

}  // namespace zk

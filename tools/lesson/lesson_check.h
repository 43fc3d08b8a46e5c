#pragma once

// What in a lesson would fail or do nothing when it is played: a definition
// file the player does not start (empty, not text, without a page) or one
// saved as UTF-8, files named but missing, pictures the decoder refuses,
// pages and objects named but absent, unknown command words, tags that build
// nothing, values cut by a comment and arguments cut by a hyphen, photos
// too large to show and photo games that cannot start, and what the
// exercises and games would stop at or do nothing with: numbers that are
// none, objects and files they need, names they read two ways. The findings
// come back as data; the check verb prints them.

#include <string>
#include <string_view>
#include <vector>

namespace zk {
class LessonDocument;
class MediaStore;
}  // namespace zk

namespace zk::tool {

enum class FindingKind {
    MissingFile,      // a media or side file named but not there, or a name the folder refuses
    MissingPage,      // a page included or switched to that does not exist (or cannot be included)
    MissingObject,    // an object named in a command string that is not on the page
    MissingArgument,  // a command string that names nothing where its command needs a name
    UnknownCommand,   // a command word that is none of the interpreter's
    UnbuiltCommand,   // a command word whose routine this player does not have yet
    UnbuiltTag,       // a markup line that no branch of the page builder builds
    CutValue,         // an attribute value that "//" cut, taking the rest of the line with it
    CutArgument,      // an argument that the hyphen between command items cut in two
    UnstartableLesson,   // a definition file that is empty, is not text or has no page (line -1)
    WrongEncoding,       // a definition file saved as UTF-8: its accented letters show garbled
    UndecodablePicture,  // a picture that is there but that the decoder refuses (cut, damaged)
    BadSideFile,         // a game's side file, or a line of it, that its game cannot read as written
    UnreadableValue,     // a number attribute that is no number, or a list item the exercise cannot read
    MissingGameObject,   // an object a game or exercise needs that is not on the page, or not yet when it is set up
    AmbiguousName,       // an object name that the game reads as more than one of its things
    UnplayableGame,      // a game whose page lacks what it needs to start, or too large a grid for it
    SkippedMovieContent, // a movie played without some of what it holds (actions), or shown as its still
};

struct Finding {
    int line = 0;       // document line index; -1 for the definition file as a whole
    std::string page;   // the line's page as stored (Windows-1250, lower case); empty outside any page
    FindingKind kind = FindingKind::MissingFile;
    std::string what;   // plain English, UTF-8, naming the thing
};

// Every tag the page builder acts on; "</page" and "<vlozstranu" act while

// The definition file's lines as the document reads them, line scrambling
// undone, but with their comments still on: what the author wrote.
std::vector<std::string> definitionFileLines(MediaStore& store);

// Every finding of the lesson, in line order. fileLines are the definition
// file's lines from definitionFileLines. Reads the lesson folder (through the
// store, for side files) but changes nothing.
std::vector<Finding> checkLesson(const LessonDocument& document, MediaStore& store, const std::vector<std::string>& fileLines);

}  // namespace zk::tool

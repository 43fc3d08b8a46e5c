#!/bin/bash
# Checks that the source folders include each other one way only:
#
#   document < movie < platform < JstLabel < pages < exercises < games < actions
#            < tools/lesson, app
#
# A folder may include headers of its own folder and of the folders below it
# (as its CMakeLists.txt links them); games sits on exercises, and exercises
# knows nothing of games. document/ and movie/ draw no widgets, so they
# include no Qt Widgets header either, and their libraries do not link
# Qt6::Widgets.
# Every library folder the top-level CMakeLists.txt adds must have its place
# here. Fails with file:line and the include for each fault.
#
#   scripts/check-layers.sh [ROOT]    ROOT defaults to the project folder
set -euo pipefail
root="${1:-$(dirname "$0")/..}"

# Where Qt keeps its headers, for the names of the Qt Widgets headers.
qt_headers="$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)"

exec python3 - "$root" "$qt_headers" <<'PYTHON'
import glob
import os
import re
import sys

root = os.path.abspath(sys.argv[1])
qt_headers = sys.argv[2]

# Each folder and the folders its files may include, its own among them.
ORDER = ["document", "movie", "platform", "JstLabel", "pages", "exercises", "games",
         "actions", "tools/lesson", "app"]
ALLOWED = {}
for index, folder in enumerate(ORDER):
    ALLOWED[folder] = set(ORDER[:index + 1])
# tools/lesson and app stand side by side: neither includes the other.
ALLOWED["app"].discard("tools/lesson")
# Folders that draw no widgets.
NO_WIDGETS = ("document", "movie")
# Folders that are not libraries of the player: nothing above may include them.
OUTSIDE = {"tests", "bench", "fuzz", "examples", "scripts"}
# Folders that need not exist yet.
OPTIONAL = {"games"}
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".inl")
WIDGET_MODULES = ("QtWidgets", "QtOpenGLWidgets", "QtPrintSupport")

faults = []


def fault(path, line, message):
    faults.append(f"{os.path.relpath(path, root)}:{line}: {message}")


def widget_headers():
    """The header names of the widget modules: QWidget, qlabel.h, ..."""
    bases = [qt_headers] if qt_headers else []
    bases += glob.glob("/usr/include/*/qt6") + ["/usr/include/qt6"]
    for base in bases:
        if not os.path.isdir(os.path.join(base, "QtWidgets")):
            continue
        names, elsewhere = set(), set()
        for module in os.listdir(base):
            folder = os.path.join(base, module)
            if os.path.isdir(folder):
                (names if module in WIDGET_MODULES else elsewhere).update(os.listdir(folder))
        # QtWidgets still carries forwarding headers for classes now in QtGui.
        return names - elsewhere
    # Without the Qt headers at hand, the widget classes a lesson player reaches
    # for first.
    return {"QWidget", "QApplication", "QLabel", "QPushButton", "QAbstractButton",
            "QMainWindow", "QDialog", "QMessageBox", "QFileDialog", "QLineEdit",
            "QTextEdit", "QScrollArea", "QFrame", "QLayout", "QBoxLayout",
            "QVBoxLayout", "QHBoxLayout", "QGridLayout", "QStyle", "QMenu",
            "QToolTip", "QGraphicsView", "QGraphicsScene", "QSizePolicy"}


def folder_of(relative):
    """The layered folder a path inside the project belongs to, or None."""
    for folder in sorted(ALLOWED, key=len, reverse=True):
        if relative == folder or relative.startswith(folder + "/"):
            return folder
    return None


def include_target(including_file, name):
    """The folder an #include "name" reaches, and whether it is a known one."""
    relative = os.path.normpath(name).replace(os.sep, "/")
    if name.startswith("."):
        # A relative include reaches the folder its path resolves to.
        absolute = os.path.normpath(os.path.join(os.path.dirname(including_file), name))
        relative = os.path.relpath(absolute, root).replace(os.sep, "/")
        if relative.startswith("../"):
            return "a folder outside the project", False
    folder = folder_of(relative)
    if folder:
        return folder, True
    first = relative.split("/")[0]
    if "/" in relative and (first in OUTSIDE or os.path.isdir(os.path.join(root, first))):
        return first + "/", False
    return None, True  # a header next to the file, or a library's own


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def check_file(folder, path, widgets):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            shown = f'#include "{name}"' if bracket == '"' else f"#include <{name}>"
            if folder in NO_WIDGETS:
                module = name.split("/")[0]
                if module in WIDGET_MODULES or ("/" not in name and name in widgets):
                    fault(path, number, f"{shown}: {folder}/ includes no Qt Widgets header")
                    continue
            if bracket != '"':
                continue
            target, known = include_target(path, name)
            if target is None:
                continue
            if not known:
                fault(path, number, f"{shown}: {target} is not a library of the player; "
                                    f"{folder}/ may include only {allowed_text(folder)}")
            elif target not in ALLOWED[folder]:
                fault(path, number, f"{shown}: {folder}/ may not include {target}/, which is "
                                    f"not below it; {folder}/ may include only {allowed_text(folder)}")


def allowed_text(folder):
    return ", ".join(f + "/" for f in ORDER if f in ALLOWED[folder])


def check_cmake():
    """document/ and movie/ link no widgets; every library folder added has a place here."""
    for folder in NO_WIDGETS:
        cmake = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.exists(cmake):
            continue
        with open(cmake, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                code = line.split("#")[0]
                if re.search(r"Qt6?::(Widgets|OpenGLWidgets|PrintSupport)\b|\bWidgets\b", code):
                    fault(cmake, number, f"{folder}/ links no Qt Widgets library")
    top = os.path.join(root, "CMakeLists.txt")
    if os.path.exists(top):
        with open(top, encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                match = re.match(r"\s*add_subdirectory\(\s*([^\s)]+)", line.split("#")[0])
                if match:
                    folder = match.group(1).strip('"')
                    if folder not in ALLOWED and folder not in OUTSIDE:
                        fault(top, number, f"add_subdirectory({folder}): {folder}/ has no place in "
                                           "the layers; give it one in scripts/check-layers.sh")


widgets = widget_headers()
checked = 0
for folder in ORDER:
    base = os.path.join(root, folder)
    if not os.path.isdir(base):
        if folder not in OPTIONAL:
            faults.append(f"{folder}/: the folder is missing; the layers in "
                          "scripts/check-layers.sh name it")
        continue
    for directory, subfolders, files in os.walk(base):
        subfolders.sort()
        # A folder nested in this one but with a layer of its own is checked as itself.
        if folder_of(os.path.relpath(directory, root).replace(os.sep, "/")) != folder:
            subfolders[:] = []
            continue
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                check_file(folder, os.path.join(directory, name), widgets)
                checked += 1
check_cmake()

if faults:
    print("\n".join(faults), file=sys.stderr)
    print(f"check-layers: {len(faults)} fault(s); the layers, lowest first: "
          + " < ".join(f + "/" for f in ORDER), file=sys.stderr)
    sys.exit(1)
print(f"check-layers: {checked} files include one way only")
PYTHON

#!/bin/bash
# Adds the player's new messages to translations/zelenoklas_cs.ts and drops
# the ones no longer in the code: every Message::text("...") and
# Message::qtext("...") of the player's source folders. Then translate the
# new entries (type="unfinished") in Qt Linguist or any editor; the build
# compiles the file with lrelease.
#
#   scripts/update-translations.sh
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate 2>/dev/null || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias tr+=text,tr+=qtext,tr+=counted \
  document platform JstLabel pages exercises games actions app -ts translations/zelenoklas_cs.ts 2>&1 \
  | { grep -v "Qualifying with unknown namespace/class" || true; } >&2

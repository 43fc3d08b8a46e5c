#!/bin/bash
# Start-up to page 1 with and without the prefetch, whole processes, paired
# run by run: `zelenoklas-lesson run` of `state` on the demo (wall and CPU
# time, medians), then the player's resident memory once its start-up and
# the decodes ahead are done (8 s after it started: the decodes ahead run
# only on a processor nothing else wants, later on a busy machine).
#
#   bench/startup.sh BUILD [OTHER_BUILD] [RUNS]
#
# With OTHER_BUILD (another build folder, say of an older commit) each run
# times both builds one after the other, so that both see the same machine.
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$1")
[ $# -ge 2 ] && [ -n "$2" ] && builds+=("$2")
runs=${3:-30}
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$UID}
lesson=examples/demo
results=$(mktemp)
trap 'rm -f "$results"' EXIT

for ((run = 0; run < runs; ++run)); do
    for build in "${builds[@]}"; do
        for option in "" --no-prefetch; do
            # shellcheck disable=SC2086
            /usr/bin/time -f "$build ${option:-prefetch} %e %U %S" -a -o "$results" \
                "$build/tools/lesson/zelenoklas-lesson" run "$lesson" $option - <<< state > /dev/null
        done
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "start-up, $runs runs each (medians, ms)"
for build in "${builds[@]}"; do
    for option in prefetch --no-prefetch; do
        wall=$(awk -v b="$build" -v o="$option" '$1 == b && $2 == o { print $3 * 1000 }' "$results" | median)
        cpu=$(awk -v b="$build" -v o="$option" '$1 == b && $2 == o { print ($4 + $5) * 1000 }' "$results" | median)
        echo "$build $option wall $wall cpu $cpu"
    done
done

resident() {  # build, prefetch setting: VmRSS in kB 8 s after start
    ZELENOKLAS_PREFETCH=$2 "$1/app/zelenoklas" "$lesson" > /dev/null 2>&1 &
    local pid=$!
    sleep 8
    awk '/VmRSS/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2> /dev/null || true
}
memoryRuns=$(( runs < 5 ? runs : 5 ))
echo "resident after start-up, $memoryRuns runs each (medians, kB)"
for build in "${builds[@]}"; do
    for setting in on off; do
        rss=$(for ((k = 0; k < memoryRuns; ++k)); do resident "$build" "$setting"; done | median)
        echo "$build prefetch=$setting $rss"
    done
done

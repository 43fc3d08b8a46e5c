#!/bin/bash
# Plays a lesson made of hostile files page by page and prints, per page,
# the player's peak memory, the time the page took and what it said (with
# how many documents and addresses it handed to the desktop, if any; for
# the pages that write, also what they wrote: the search log, the file
# outside the lesson that the log is a hard link to, the copy); then the
# same for lessons whose definition file itself is hostile (`pages` and
# `run`), and for `check` on the lesson of hostile side files.
#
#   bench/hostile_lesson.sh [TOOL]     (default build-bench/tools/lesson/zelenoklas-lesson)
#
# The lesson is written into a temporary folder: its sparse file, its long
# lines and its many scans are made here rather than kept in the sources.
# Each page runs in a process of its own under a memory ceiling of 6 GB and
# a time ceiling of 60 s, so that a player without the limits fails fast
# instead of taking the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build-bench/tools/lesson/zelenoklas-lesson}")
lesson=$(mktemp -d)
trap 'rm -rf "$lesson"' EXIT
mkdir -p "$lesson/media" "$lesson/obr" "$lesson/texty" "$lesson/doc" "$lesson/ven" "$lesson/hry"

python3 - "$lesson" <<'PY'
import struct, sys, zlib
root = sys.argv[1]

def bmp(path, w, h):
    row = (w * 3 + 3) // 4 * 4
    data = bytes(row * h)
    header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    open(path, "wb").write(header + info + data)

def gif(path, w, h):
    # One image of w x h claimed by the screen and the image, coded as a
    # handful of bytes: the decoder must still fill w x h pixels.
    out = b"GIF89a" + struct.pack("<HHBBB", w, h, 0x80, 0, 0) + b"\xff\x00\x00\x00\x00\x00"
    out += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0) + b"\x02\x02\x44\x01\x00\x3b"
    open(path, "wb").write(out)

def jpeg_with_scans(path, scans):
    # A small baseline JPEG from Qt would do; here one of 8 x 8 grey written
    # by hand, its scan repeated.
    import subprocess
    base = subprocess.run(["python3", "-c", "import sys"], capture_output=True)
    soi = b"\xff\xd8"
    dqt = b"\xff\xdb\x00\x43\x00" + bytes([1] * 64)
    sof = b"\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00"
    dht_dc = b"\xff\xc4\x00\x14\x00" + bytes([1] + [0] * 15) + b"\x00"
    dht_ac = b"\xff\xc4\x00\x14\x10" + bytes([1] + [0] * 15) + b"\x00"
    sos = b"\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00" + b"\x00"
    open(path, "wb").write(soi + dqt + sof + dht_dc + dht_ac + sos * scans + b"\xff\xd9")

bmp(f"{root}/obr/male.bmp", 8, 8)
for k in range(6):
    gif(f"{root}/obr/velky{k}.gif", 7000, 7000)
    gif(f"{root}/obr/stredni{k}.gif", 2500, 2500)
jpeg_with_scans(f"{root}/obr/skeny.jpg", 40000)
def sparse(path):
    with open(path, "wb") as f:
        f.truncate(2 * 1024 ** 3)

sparse(f"{root}/texty/ridky.txt")
# The games' side files and a picture, each a sparse 2 GB.
for name in ("otazky", "stromy", "body"):
    sparse(f"{root}/hry/{name}.txt")
sparse(f"{root}/obr/ridky.bmp")
# A picture whose header claims 8 x 8 pixels, padded to 2 GB.
with open(f"{root}/obr/dlouhy.bmp", "wb") as f:
    row = 8 * 3
    header = b"BM" + struct.pack("<IHHI", 54 + row * 8, 0, 0, 54)
    f.write(header + struct.pack("<IiiHHIIiiII", 40, 8, 8, 1, 24, 0, row * 8, 2835, 2835, 0, 0) + bytes(row * 8))
    f.truncate(2 * 1024 ** 3)
open(f"{root}/texty/dlouhy.txt", "wb").write(b"a " * 800_000)
with open(f"{root}/doc/velky.pdf", "wb") as f:
    f.truncate(3 * 1024 ** 3)

pages = []
pages.append('<page pagename="obri">\r\n<img src="obr/male.bmp" velikost="32000,32000">\r\n</page>\r\n')
pages.append('<page pagename="gify">\r\n' + "".join(
    f'<img src="obr/velky{k}.gif" gif="1">\r\n' for k in range(6)) + "</page>\r\n")
for p in range(8):
    pages.append(f'<page pagename="buffer{p}">\r\n' + "".join(
        f'<img src="buffer:obr/velky{k}.gif" velikost="10,10">\r\n' for k in range(6)) + "</page>\r\n")
# Pictures each within every bound, together past what one page may decode.
pages.append('<page pagename="soucet">\r\n' + "".join(
    f'<img src="obr/stredni{k}.gif" velikost="10,10">\r\n' for k in range(6)) + "</page>\r\n")
pages.append('<page pagename="radek">\r\n' + "x" * 1_000_000 + "\r\n</page>\r\n")
pages.append('<page pagename="vklada">\r\n' + '<vlozstranu pagename="radek">\r\n' * 1600 + "</page>\r\n")
pages.append('<page pagename="ridky">\r\n<text src="texty/ridky.txt" velikost="600,400">\r\n</page>\r\n')
pages.append('<page pagename="dlouhy">\r\n<text src="texty/dlouhy.txt" velikost="600,400">\r\n</page>\r\n')
pages.append('<page pagename="skeny">\r\n<img src="obr/skeny.jpg">\r\n</page>\r\n')
# The arrangement search, started as the page is built, on a grid where
# every arrangement reaches the best: it would log every one it draws.
pages.append('<page pagename="hledani">\r\n' + "".join(
    f'<text pozice="0,0" obsah="" name="odp{k}">\r\n<text pozice="0,0" obsah="" name="zd{k}" stredni="1">\r\n'
    for k in range(1, 26)) + '<text pozice="0,0" obsah="" name="vztahyzelene" vztahy="[1\u20131]">\r\n'
    '<spusti prikaz="resenistredni2">\r\n</page>\r\n')
pages.append('<page pagename="kopie">\r\n<text pozice="10,10" velikost="100,20" obsah="kopie" '
             'onclick="ulozfile-doc/velky.pdf">\r\n</page>\r\n')
# A page that opens an address and shows itself again from its own lines.
pages.append('<page pagename="sama">\r\n<spusti prikaz="spusti-www.example.cz">\r\n'
             '<spusti prikaz="ns-sama">\r\n</page>\r\n')
pages.append('<page pagename="otazky">\r\n<otazky src="hry/otazky.txt">\r\n</page>\r\n')
pages.append('<page pagename="stromy">\r\n<kvizstromy src="hry/stromy.txt">\r\n</page>\r\n')
pages.append('<page pagename="body">\r\n<spojovani src="hry/body.txt">\r\n</page>\r\n')
pages.append('<page pagename="ridkybmp">\r\n<img src="obr/ridky.bmp">\r\n</page>\r\n')
pages.append('<page pagename="dlouhybmp">\r\n<img src="obr/dlouhy.bmp">\r\n</page>\r\n')
pages.append("".join(f'<page pagename="p{k}">\r\n</page>\r\n' for k in range(5000)))
open(f"{root}/media/defin1.htm", "w", newline="", encoding="cp1250").write("<page pagename=\"uvod\">\r\n</page>\r\n" + "".join(pages))
PY
# Lessons whose definition file is hostile: a sparse 2 GB, and 3,000,001 short lines.
for name in ridky radky strany; do mkdir -p "$lesson/$name/media"; done
truncate -s 2G "$lesson/ridky/media/defin1.htm"
python3 -c 'import sys; open(sys.argv[1], "w").write("<page pagename=\"a\">\n" + "x\n" * 3_000_000)' \
  "$lesson/radky/media/defin1.htm"
# The side files on their own, for check.
mkdir -p "$lesson/strany/hry"
cp --sparse=always "$lesson"/hry/*.txt "$lesson/strany/hry/"
printf '<page pagename="a">\r\n<otazky src="hry/otazky.txt">\r\n<kvizstromy src="hry/stromy.txt">\r\n<spojovani src="hry/body.txt">\r\n</page>\r\n' \
  > "$lesson/strany/media/defin1.htm"

# Runs the tool under the ceilings (and a file size limit of fsize blocks);
# sets peak (KB), seconds, status and out.
fsize=unlimited
measure() {
  out=$(mktemp)
  set +e
  ( ulimit -v $((6 * 1024 * 1024)); ulimit -f $fsize
    QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/time -f '%M %e' -o "$out.time" \
      "$tool" "$@" >"$out" 2>"$out.err" )
  status=$?
  set -e
  # time says first how a failing run ended; its figures are on its last line.
  read -r peak seconds < <(tail -n 1 "$out.time" 2>/dev/null) || true
  [[ "${peak:-}" =~ ^[0-9]+$ ]] || { peak=0; seconds=">60"; }
}

printf '%-10s %10s %9s  %s\n' page peak_MB seconds said
# hledani: the search for 10 s (of virtual time); spojeni: the same with
# its log a hard link to a file outside the lesson; ulimit: the same with
# a file size limit of 256 KB on the process, as a full disk would stop it.
for case in uvod obri gify buffer0 soucet vklada ridky dlouhy skeny otazky stromy body ridkybmp dlouhybmp \
            hledani spojeni ulimit kopie sama; do
  page=$case
  fsize=unlimited
  rm -f "$lesson/maxbodu.txt" "$lesson/ven/cizi.txt" "$lesson/kopie.pdf"
  case $case in
    hledani) : >"$lesson/maxbodu.txt" ;;
    spojeni) page=hledani; : >"$lesson/ven/cizi.txt"; ln "$lesson/ven/cizi.txt" "$lesson/maxbodu.txt" ;;
    ulimit) page=hledani; : >"$lesson/maxbodu.txt"; fsize=256 ;;
  esac
  # The first state takes the messages of the start; the page's own come after.
  script="state"
  [ "$page" = buffer0 ] && script=$(echo state; printf 'show buffer%d\n' 0 1 2 3 4 5 6 7; echo state)
  [ "$page" != uvod ] && [ "$page" != buffer0 ] && script=$(printf 'state\nshow %s\nstate' "$page")
  [ "$page" = hledani ] && script=$(printf 'state\nshow hledani\nwait 10000\nstate none')
  [ "$page" = kopie ] && script=$(printf 'state\ndialog save %s\nshow kopie\nclick 20 20\nstate none' "$lesson/kopie.pdf")
  # Five seconds of virtual time for the page to show itself again and open.
  [ "$page" = sama ] && script=$(printf 'state\nshow sama\nwait 5000\nstate')
  measure run "$lesson" - <<<"$script"
  if [ "$page" = uvod ]; then
    said=$(grep '^message' "$out" | cut -f2 | cut -c1-60 | paste -sd '|' | cut -c1-160 || true)
  else
    said=$(awk '/^page\t/ { blocks++ } blocks >= 2 && /^message\t/' "$out" | cut -f2 | cut -c1-70 | paste -sd '|' || true)
  fi
  # What was handed to the desktop, when anything was.
  opened=$(grep -c '^open' "$out" || true)
  [ "$opened" -gt 0 ] && said="opened $opened|${said}"
  [ $status -ne 0 ] && said="ended with status $status ${said}"
  size() { [ -e "$1" ] && stat -c %s "$1" || echo none; }
  case $case in
    hledani|ulimit) said="log $(size "$lesson/maxbodu.txt") bytes; ${said:--}" ;;
    spojeni) said="outside file $(size "$lesson/ven/cizi.txt") bytes; ${said:--}" ;;
    kopie) said="copy $(size "$lesson/kopie.pdf") bytes; ${said:--}" ;;
  esac
  printf '%-10s %10s %9s  %s\n' "$case" $((peak / 1024)) "$seconds" "${said:--}"
  rm -f "$out" "$out.time" "$out.err"
done
fsize=unlimited

printf '\n%-16s %10s %9s  %s\n' lesson peak_MB seconds said
for verb in pages run check; do
  for name in ridky radky strany; do
    [ "$verb" = check ] && [ "$name" != strany ] && continue
    [ "$verb" != check ] && [ "$name" = strany ] && continue
    if [ "$verb" = run ]; then measure run "$lesson/$name" - <<<"state"; else measure "$verb" "$lesson/$name" </dev/null; fi
    case "$verb" in
      run) said=$(grep '^message' "$out" | cut -f2 | cut -c1-110 | paste -sd '|' || true) ;;
      check) said=$(cut -f3 "$out" | cut -c1-80 | paste -sd '|' | cut -c1-240 || true) ;;
      *) said=$(head -c 110 "$out.err" | tr '\n' ' ') ;;
    esac
    [ $status -gt 1 ] && said="ended with status $status ${said}"
    printf '%-16s %10s %9s  %s\n' "$verb $name" $((peak / 1024)) "$seconds" "${said:--}"
    rm -f "$out" "$out.time" "$out.err"
  done
done

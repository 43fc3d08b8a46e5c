#!/bin/bash
# Makes every file of the demo lesson under media/, the arrows under
# dolnitok/, the icon under bitm/ and the large pictures under velkeobr/:
# draws the pictures with ImageMagick, writes the three movies and
# the worksheet PDF with small python3 scripts, writes the definition file
# and the side text files in Windows-1250 with CR LF line ends, stores one
# picture block-scrambled and writes the line-scrambled copy of the definition
# file. The output is the same on every run, so the checked-in files can be
# regenerated and compared.
#
#   examples/demo/make-media.sh [ZELENOKLAS-LESSON]
#
# The lesson tool does the scrambling; without the argument it is looked for
# in build*/tools/lesson/ of the source tree.
set -euo pipefail

demo=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$demo/../.." && pwd)
media=$demo/media

tool=${1:-}
if [ -z "$tool" ]; then
  for candidate in "$root"/build*/tools/lesson/zelenoklas-lesson; do
    if [ -x "$candidate" ]; then tool=$candidate; break; fi
  done
fi
if [ -z "$tool" ] || [ ! -x "$tool" ]; then
  echo "make-media.sh: give the path of zelenoklas-lesson, or build it first (cmake --build build)" >&2
  exit 1
fi

# ImageMagick's own convert: another convert may stand earlier in PATH.
convert=/usr/bin/convert
if [ ! -x "$convert" ] || ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
  echo "make-media.sh: needs ImageMagick in /usr/bin (apt-get install imagemagick)" >&2
  exit 1
fi

# The movies and the worksheet are written by python3 with its standard library.
if ! command -v python3 > /dev/null; then
  echo "make-media.sh: needs python3 (apt-get install python3)" >&2
  exit 1
fi

# A face with the Czech letters for the captions; without it the pictures get none.
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -r "$font" ] || font=

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# caption SIZE COLOUR GRAVITY X Y TEXT: appends to "words" what draws TEXT.
words=()
caption() {
  if [ -n "$font" ]; then words+=(-font "$font" -pointsize "$1" -fill "$2" -gravity "$3" -annotate "+$4+$5" "$6" -gravity NorthWest); fi
}

# No dates or other metadata in the files, so that a new run gives the same bytes.
plain=(-strip -define 'png:exclude-chunks=date,time')

# cp1250 FILE: stores standard input (UTF-8) in Windows-1250 with CR LF line ends.
cp1250() {
  iconv -f UTF-8 -t CP1250 | sed 's/$/\r/' > "$1"
}

rm -rf "$media" "$demo/dolnitok" "$demo/bitm" "$demo/velkeobr" "$demo/hry" "$demo/odkr"
mkdir -p "$media/pozadi" "$media/obr/studna" "$media/nav" "$media/texty" "$media/film" "$media/listy" "$demo/dolnitok"

# --- Page backgrounds, 1024x768 -------------------------------------------

# Title page: meadow before a forest under a clear sky. An 8-bit BMP with
# RLE8 compression and flat colours, so that it stays small.
"$convert" -size 1024x768 xc:'#bfe6f5' +antialias \
  -fill '#a9dcf0' -draw 'rectangle 0,300 1023,430' \
  -fill '#2f7a3a' -draw 'polygon 600,470 640,360 680,470' -draw 'polygon 660,470 705,330 750,470' \
  -draw 'polygon 730,470 770,370 810,470' -draw 'polygon 790,470 840,310 890,470' \
  -draw 'polygon 870,470 915,350 960,470' -draw 'polygon 940,470 985,330 1030,470' \
  -fill '#3f8f45' -draw 'rectangle 560,460 1023,520' \
  -fill '#7cc46a' -draw 'ellipse 300,620 560,170 180,360' \
  -fill '#5fae4f' -draw 'rectangle 0,600 1023,767' \
  -fill '#f3e36b' -draw 'circle 120,690 126,690' -draw 'circle 260,650 266,650' -draw 'circle 990,744 996,744' \
  -fill '#ffffff' -draw 'circle 180,720 185,720' -draw 'circle 640,740 645,740' \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/pozadi/uvod.bmp"

# Storeys of the forest, from the tree crowns down to the moss, beside a
# white column for the captions.
"$convert" -size 1024x768 xc:'#dff1fa' \
  -fill '#4e7d2a' -draw 'rectangle 0,560 1023,767' \
  -fill '#8cc63f' -draw 'rectangle 0,420 640,560' \
  -fill '#6d4c2f' -draw 'rectangle 90,150 120,600' -draw 'rectangle 330,130 364,600' -draw 'rectangle 540,160 568,600' \
  -fill '#2e7d32' -draw 'circle 105,150 105,70' -draw 'circle 347,140 347,50' -draw 'circle 554,160 554,85' \
  -draw 'circle 225,180 225,120' -draw 'circle 450,170 450,110' \
  -fill '#5a9e3a' -draw 'ellipse 200,360 70,50 0,360' -draw 'ellipse 450,370 80,45 0,360' -draw 'ellipse 620,350 50,40 0,360' \
  -fill '#c0392b' -draw 'circle 180,470 185,470' -draw 'circle 420,490 425,490' \
  -fill '#f1c40f' -draw 'circle 280,500 285,500' -draw 'circle 560,470 565,470' \
  -fill '#3b6b1f' -draw 'ellipse 160,620 40,12 0,360' -draw 'ellipse 420,640 50,14 0,360' \
  -stroke '#ffffff' -strokewidth 3 -draw 'line 0,260 640,260' -draw 'line 0,420 640,420' -draw 'line 0,560 640,560' \
  -stroke '#1e5a1e' -strokewidth 2 -fill '#ffffff' -draw 'roundrectangle 660,70 1004,690 16,16' \
  -quality 70 "${plain[@]}" "$media/pozadi/patra.jpg"

# Two cards for tree pictures and a column for the text.
"$convert" -size 1024x768 xc:'#eef6e4' \
  -fill '#cfe8b8' -draw 'rectangle 0,0 1023,90' \
  -stroke '#1e5a1e' -strokewidth 3 -fill '#ffffff' \
  -draw 'roundrectangle 60,110 340,520 14,14' -draw 'roundrectangle 380,110 660,520 14,14' \
  -strokewidth 2 -draw 'roundrectangle 700,110 990,650 14,14' \
  -quality 70 "${plain[@]}" "$media/pozadi/stromy.jpg"

# In the forest: tree trunks, crowns against the sky, a path on the ground.
"$convert" -size 1024x768 xc:'#cde9f6' \
  -fill '#7a9a4a' -draw 'rectangle 0,540 1023,767' \
  -fill '#c2a878' -draw 'polygon 420,767 470,540 540,540 640,767' \
  -fill '#5d4030' -draw 'rectangle 60,60 100,560' -draw 'rectangle 250,40 282,550' -draw 'rectangle 760,50 800,560' \
  -draw 'rectangle 920,70 950,555' -draw 'rectangle 100,300 230,312' \
  -fill '#2e6b2e' -draw 'ellipse 80,60 120,70 0,360' -draw 'ellipse 266,40 110,60 0,360' \
  -draw 'ellipse 780,60 130,70 0,360' -draw 'ellipse 935,70 100,60 0,360' \
  -quality 70 "${plain[@]}" "$media/pozadi/zvirata.jpg"

# --- Small pictures ----------------------------------------------------------

# A tree on white, an 8-bit BMP. The definition file names it in lower case
# while the file on disk is Strom.BMP; the page makes the white transparent.
words=(); caption 18 '#1e3c1e' South 0 4 'Strom'
"$convert" -size 140x180 xc:white \
  -fill '#6d4c2f' -draw 'rectangle 62,90 78,150' \
  -fill '#2e7d32' -draw 'circle 70,62 70,14' -draw 'circle 42,84 42,58' -draw 'circle 98,84 98,58' \
  "${words[@]}" -type Palette -colors 32 -compress None "${plain[@]}" "BMP3:$media/obr/Strom.BMP"

# A spruce, JPEG.
words=(); caption 22 '#1e3c1e' South 0 8 'Smrk'
"$convert" -size 200x260 xc:'#f4faf0' \
  -fill '#6d4c2f' -draw 'rectangle 92,190 108,222' \
  -fill '#1f5f2a' -draw 'polygon 100,14 150,90 50,90' -draw 'polygon 100,50 165,140 35,140' \
  -draw 'polygon 100,95 180,195 20,195' \
  "${words[@]}" -quality 80 "${plain[@]}" "$media/obr/smrk.jpg"

# An oak, JPEG; the lesson gets it block-scrambled.
words=(); caption 22 '#1e3c1e' South 0 8 'Dub'
"$convert" -size 200x260 xc:'#f4faf0' \
  -fill '#5d4030' -draw 'polygon 86,222 92,130 108,130 116,222' \
  -fill '#3e7d28' -draw 'circle 100,80 100,30' -draw 'circle 58,110 58,72' -draw 'circle 142,110 142,72' \
  -draw 'circle 78,140 78,110' -draw 'circle 124,140 124,110' \
  -fill '#a0522d' -draw 'circle 70,150 74,150' -draw 'circle 132,160 136,160' \
  "${words[@]}" -quality 80 "${plain[@]}" "$work/dub.jpg"

# The sun, PNG with alpha: a glow that fades out around the disc.
words=(); caption 18 '#8a4b00' Center 0 0 'Slunce'
"$convert" -size 150x150 radial-gradient:'rgba(255,200,40,0.85)-rgba(255,200,40,0)' \
  -fill '#ffd21f' -stroke '#f39c12' -strokewidth 3 -draw 'circle 75,75 75,30' -stroke none \
  "${words[@]}" -colors 64 "${plain[@]}" "PNG32:$media/obr/slunce.png"

# A toadstool, PNG with alpha, transparent around it.
words=(); caption 14 '#3b2a1a' South 0 2 'Houba'
"$convert" -size 110x120 xc:none \
  -fill '#f5ecd7' -stroke '#b8a888' -draw 'roundrectangle 42,50 68,98 8,8' -stroke none \
  -fill '#c62828' -draw 'ellipse 55,52 48,36 180,360' \
  -fill '#ffffff' -draw 'circle 38,36 42,36' -draw 'circle 62,26 66,26' -draw 'circle 76,44 79,44' \
  "${words[@]}" "${plain[@]}" "PNG32:$media/obr/houba.png"

# A bird beating its wings: an animated GIF of three frames, transparent
# around the bird.
bird=(-fill '#355c7d' -draw 'ellipse 32,28 14,8 0,360' -fill '#f39c12' -draw 'polygon 46,26 54,28 46,31'
      -fill '#ffffff' -draw 'circle 41,25 42,25')
"$convert" -size 64x48 xc:none +antialias "${bird[@]}" -fill '#355c7d' -draw 'polygon 24,24 34,24 20,2' "$work/ptak1.gif"
"$convert" -size 64x48 xc:none +antialias "${bird[@]}" -fill '#355c7d' -draw 'polygon 24,26 36,26 8,22' "$work/ptak2.gif"
"$convert" -size 64x48 xc:none +antialias "${bird[@]}" -fill '#355c7d' -draw 'polygon 24,30 36,30 18,46' "$work/ptak3.gif"
"$convert" -dispose Background -delay 18 "$work/ptak1.gif" "$work/ptak2.gif" "$work/ptak3.gif" "$work/ptak2.gif" \
  -loop 0 "${plain[@]}" "$media/obr/ptak.gif"

# A house for the way back to the title page, GIF with a transparent ground.
"$convert" -size 40x40 xc:none +antialias \
  -fill '#c0392b' -draw 'polygon 20,3 38,19 2,19' \
  -fill '#f5ecd7' -draw 'rectangle 7,19 33,37' \
  -fill '#6d4c2f' -draw 'rectangle 16,25 24,37' \
  "${plain[@]}" "$media/nav/domu.gif"

# The ground of the navigation bar: white at three quarters, a green rule on top.
"$convert" -size 1024x60 xc:'rgba(255,255,255,0.75)' \
  -fill '#1e5a1e' -draw 'rectangle 0,0 1023,1' \
  "${plain[@]}" "PNG32:$media/nav/lista.png"

# --- Backgrounds of the pages for lesson authors ------------------------------
# 8-bit BMPs with RLE8 compression and flat colours. The dashed frames, boxes
# and marks stand where the page's lines put objects, so that the page shows
# what an attribute did; their coordinates are those of the lines below.
#
# Every RLE8 BMP here is a multiple of 4 pixels wide: ImageMagick pads each
# row's runs to a multiple of four pixels, and for any other width that
# padding run reaches past the row's end, which the player refuses to read.

# The title band with its green rule, on each of the three.
head=(-fill '#cfe8b8' -draw 'rectangle 0,0 1023,55' -fill '#1e5a1e' -draw 'rectangle 0,56 1023,57')

# Pictures: a chequered band under the transparent pictures.
squares=()
for ((y = 232; y < 492; y += 26)); do
  for ((x = (y / 26 % 2) * 26; x < 1024; x += 52)); do
    squares+=(-draw "rectangle $x,$y $((x + 25)),$((y + 25))")
  done
done
"$convert" -size 1024x768 xc:'#f6f4ea' +antialias "${head[@]}" \
  -fill '#dde8f3' -draw 'rectangle 0,232 1023,491' -fill '#b9cfe6' "${squares[@]}" \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/pozadi/obrazky.bmp"

# Placing: the two centring boxes 200x140, the cross on the "spravne" point
# 600,386 and the outline of the hidden picture at 760,330.
"$convert" -size 1024x768 xc:'#f3f6fa' +antialias "${head[@]}" \
  -fill none -stroke '#5b7fa6' -strokewidth 1 \
  -draw 'stroke-dasharray 6 4 rectangle 30,316 229,455' -draw 'stroke-dasharray 6 4 rectangle 260,316 459,455' \
  -draw 'stroke-dasharray 4 4 rectangle 760,330 879,409' \
  -stroke '#c62828' -strokewidth 2 -draw 'line 600,326 600,446' -draw 'line 520,386 680,386' \
  -draw 'circle 600,386 606,386' \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/pozadi/umisteni.bmp"

# Texts: the boxes of the labels that have a size (align, valign, wrapping,
# the justified paragraph) and the mark of the shifted label's position.
"$convert" -size 1024x768 xc:'#fbfaf5' +antialias "${head[@]}" \
  -fill '#e3ecf6' -stroke '#b0c4de' -strokewidth 1 \
  -draw 'rectangle 30,88 329,111' -draw 'rectangle 30,116 329,139' -draw 'rectangle 30,144 329,167' \
  -draw 'rectangle 30,172 329,195' \
  -draw 'rectangle 30,230 125,289' -draw 'rectangle 134,230 229,289' -draw 'rectangle 238,230 333,289' \
  -draw 'rectangle 540,408 839,461' -draw 'rectangle 540,504 979,693' \
  -stroke '#c62828' -strokewidth 2 -draw 'line 24,604 36,604' -draw 'line 30,598 30,610' \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/pozadi/texty.bmp"

# --- Pictures of the pages for lesson authors ------------------------------

# A leaf on a pale ground, for the frames, the centring and the panel.
words=(); caption 13 '#3b5a1e' SouthEast 6 4 'List'
"$convert" -size 120x80 xc:'#fff6d5' +antialias \
  -fill '#6aa84f' -draw 'ellipse 52,40 38,22 0,360' \
  -stroke '#3b5a1e' -strokewidth 2 -draw 'line 16,44 88,36' -draw 'line 40,42 52,28' -draw 'line 60,39 72,26' \
  -draw 'line 40,42 54,54' -draw 'line 62,39 76,50' -stroke none \
  "${words[@]}" -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/obr/lupen.bmp"

# Twelve numbered squares of 40 pixels, so that a cut-out shows which part it is.
squares=()
colours=('#e57373' '#ffb74d' '#fff176' '#aed581' '#4db6ac' '#4fc3f7' '#7986cb' '#ba68c8' '#f06292' '#a1887f' '#90a4ae' '#dce775')
for n in {1..12}; do
  x=$(((n - 1) % 4 * 40)); y=$(((n - 1) / 4 * 40))
  squares+=(-fill "${colours[n - 1]}" -draw "rectangle $x,$y $((x + 39)),$((y + 39))")
  if [ -n "$font" ]; then
    squares+=(-font "$font" -pointsize 18 -fill "#222222" -gravity NorthWest -annotate "+$((x + (n < 10 ? 14 : 9)))+$((y + 10))" "$n")
  fi
done
"$convert" -size 160x120 xc:white +antialias "${squares[@]}" \
  -type Palette -colors 32 -compress RLE "${plain[@]}" "BMP3:$media/obr/ctverce.bmp"

# The layered scene. Its anchor is the colour map of the storeys, one flat
# colour each, laid over the forest background from 0,100 on: the tree crowns,
# the shrubs, the herbs and the moss, as the background draws them.
"$convert" -size 640x608 xc:'#ff0000' +antialias \
  -fill '#00ff00' -draw 'rectangle 0,160 639,319' \
  -fill '#0000ff' -draw 'rectangle 0,320 639,459' \
  -fill '#ffff00' -draw 'rectangle 0,460 639,607' \
  -type Palette -colors 4 -compress RLE "${plain[@]}" "BMP3:$media/obr/mapapater.bmp"

# Who lives in which storey, each on white and with its top-left corner free
# for an arrow: an owl, a hazel twig, blueberries.
"$convert" -size 60x64 xc:white +antialias \
  -fill '#8d6e63' -draw 'ellipse 34,38 18,24 0,360' -draw 'polygon 18,18 24,8 28,18' -draw 'polygon 40,18 44,8 50,18' \
  -fill '#d7ccc8' -draw 'ellipse 34,44 10,14 0,360' \
  -fill '#ffffff' -draw 'circle 27,26 33,26' -draw 'circle 41,26 47,26' \
  -fill '#212121' -draw 'circle 27,26 29,26' -draw 'circle 41,26 43,26' \
  -fill '#ff9800' -draw 'polygon 32,30 36,30 34,36' \
  -fill '#5d4037' -draw 'rectangle 10,60 58,63' \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/obr/sova.bmp"
"$convert" -size 72x56 xc:white +antialias \
  -stroke '#6d4c2f' -strokewidth 3 -draw 'line 14,50 64,10' -stroke none \
  -fill '#558b2f' -draw 'ellipse 30,26 14,9 0,360' -draw 'ellipse 52,34 13,8 0,360' \
  -fill '#a1662f' -draw 'circle 40,44 46,44' -draw 'circle 52,48 58,48' \
  -fill '#7cb342' -draw 'polygon 34,40 46,38 44,42' -draw 'polygon 46,44 58,42 56,46' \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/obr/liska.bmp"
"$convert" -size 64x52 xc:white +antialias \
  -stroke '#33691e' -strokewidth 2 -draw 'line 20,50 40,6' -stroke none \
  -fill '#689f38' -draw 'ellipse 46,14 9,5 0,360' -draw 'ellipse 26,24 9,5 0,360' -draw 'ellipse 48,30 8,5 0,360' \
  -fill '#3949ab' -draw 'circle 34,38 39,38' -draw 'circle 46,42 51,42' -draw 'circle 40,30 44,30' \
  -fill '#1a237e' -draw 'point 34,36' -draw 'point 46,40' \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/obr/boruvka.bmp"

# The arrows that a layer picture's "sipka" number names: dolnitok/sipN.gif
# in the lesson folder, not under media/. On white, so that "transparent"
# takes the white away around the arrow and the picture alike.
"$convert" -size 14x24 xc:white +antialias \
  -fill '#d32f2f' -draw 'rectangle 4,0 9,14' -draw 'polygon 0,13 13,13 6,23' \
  "${plain[@]}" "$demo/dolnitok/sip1.gif"
"$convert" -size 14x24 xc:white +antialias \
  -fill '#1565c0' -draw 'rectangle 4,9 9,23' -draw 'polygon 0,10 13,10 6,0' \
  "${plain[@]}" "$demo/dolnitok/sip2.gif"

# --- Pictures of the command, dragging and movie pages -------------------------

# Eight fruits of trees and shrubs on a pale ground, 160x110 with the name,
# for the picture browser. The first three also as 80x55 copies with a smaller
# name: the dragging page paints them into its background for the slot
# exercise, and the small cone hands its press over to the large one.
# fruit FILE NAME SMALL DRAWING...: draws the fruit, and its small copy when
# SMALL is "small".
fruit() {
  local file=$1 name=$2 small=$3; shift 3
  "$convert" -size 160x110 xc:'#fdfbf2' +antialias "$@" "$work/$file-shape.png"
  words=(); caption 16 '#3b2a1a' South 0 4 "$name"
  "$convert" "$work/$file-shape.png" +antialias "${words[@]}" \
    -type Palette -colors 32 -compress RLE "${plain[@]}" "BMP3:$media/obr/$file.bmp"
  [ "$small" = small ] || return 0
  words=(); caption 10 '#3b2a1a' South 0 2 "$name"
  "$convert" "$work/$file-shape.png" -filter Point -resize 80x55 +antialias "${words[@]}" \
    -type Palette -colors 32 -compress RLE "${plain[@]}" "BMP3:$media/obr/${file}mala.bmp"
}
fruit siska 'Šiška smrku' small \
  -fill '#6d4c2f' -draw 'rectangle 78,8 82,20' \
  -fill '#8d5a2b' -draw 'ellipse 80,52 20,36 0,360' \
  -fill '#5d3a1a' -draw 'ellipse 74,34 6,4 0,360' -draw 'ellipse 86,44 6,4 0,360' -draw 'ellipse 74,54 6,4 0,360' \
  -draw 'ellipse 86,64 6,4 0,360' -draw 'ellipse 76,74 5,3 0,360'
fruit zalud 'Žalud' small \
  -fill '#6d4c2f' -draw 'rectangle 78,8 81,22' \
  -fill '#c99a3b' -draw 'ellipse 80,58 18,28 0,360' \
  -fill '#7a5230' -draw 'ellipse 80,40 22,14 180,360' -draw 'rectangle 58,38 102,44'
fruit bukvice 'Bukvice' small \
  -fill '#8b6b3d' -draw 'polygon 80,84 56,40 70,20 80,60' -draw 'polygon 80,84 104,40 90,20 80,60' \
  -fill '#6b3f1d' -draw 'polygon 72,78 80,30 88,78' \
  -fill '#8b6b3d' -draw 'line 56,40 48,34' -draw 'line 104,40 112,34' -draw 'line 70,20 66,12' -draw 'line 90,20 94,12'
fruit oriesek 'Lískový oříšek' - \
  -fill '#7cb342' -draw 'polygon 56,36 80,14 104,36 96,48 64,48' \
  -fill '#a0652e' -draw 'circle 80,60 80,32' \
  -fill '#d7b98a' -draw 'ellipse 80,82 14,6 0,360'
fruit siskaborovice 'Šiška borovice' - \
  -fill '#6d4c2f' -draw 'rectangle 78,14 82,26' \
  -fill '#7a5230' -draw 'ellipse 80,54 22,28 0,360' \
  -fill '#4e342e' -draw 'polygon 66,46 80,38 94,46 80,54' -draw 'polygon 64,62 80,54 96,62 80,70' \
  -draw 'polygon 70,76 80,70 90,76 80,80'
fruit jerabiny 'Jeřabiny' - \
  -stroke '#6d4c2f' -strokewidth 2 -draw 'line 80,10 80,34' -draw 'line 80,34 58,50' -draw 'line 80,34 102,50' -stroke none \
  -fill '#e53935' -draw 'circle 58,54 64,54' -draw 'circle 70,64 76,64' -draw 'circle 84,58 90,58' -draw 'circle 98,52 104,52' \
  -draw 'circle 104,66 110,66' -draw 'circle 64,76 70,76' -draw 'circle 80,74 86,74' -draw 'circle 94,72 100,72' -draw 'circle 50,66 56,66'
fruit nazky 'Nažky javoru' - \
  -fill '#c0a062' -draw 'polygon 78,60 30,24 40,14 82,52' -draw 'polygon 82,60 130,24 120,14 78,52' \
  -fill '#8d6e3a' -draw 'circle 74,60 80,60' -draw 'circle 86,60 92,60' \
  -stroke '#6d4c2f' -strokewidth 2 -draw 'line 80,60 80,84' -stroke none
fruit sipky 'Šípky' - \
  -stroke '#558b2f' -strokewidth 2 -draw 'line 40,20 120,30' -draw 'line 70,24 66,40' -draw 'line 100,28 104,44' -stroke none \
  -fill '#d84315' -draw 'ellipse 66,58 11,18 0,360' -draw 'ellipse 104,62 11,18 0,360' \
  -fill '#33691e' -draw 'polygon 58,40 66,46 74,40 66,36' -draw 'polygon 96,44 104,50 112,44 104,40'

# A stone, PNG with alpha: it covers a text and lets clicks through to it.
words=(); caption 16 '#ffffff' Center 0 0 'Kámen'
"$convert" -size 130x70 xc:none \
  -fill '#7f8c8d' -draw 'ellipse 65,38 62,30 0,360' -fill '#95a5a6' -draw 'ellipse 52,30 34,14 0,360' \
  "${words[@]}" "${plain[@]}" "PNG32:$media/obr/kamen.png"

# A butterfly and a bee beating their wings: animated GIFs of three frames,
# transparent around the animal, like the bird.
"$convert" -size 64x48 xc:none +antialias -fill '#ff9800' -draw 'polygon 32,24 8,4 12,28' -draw 'polygon 32,24 56,4 52,28' \
  -draw 'polygon 32,26 14,44 28,30' -draw 'polygon 32,26 50,44 36,30' -fill '#3e2723' -draw 'rectangle 30,10 33,40' "$work/motyl1.gif"
"$convert" -size 64x48 xc:none +antialias -fill '#ff9800' -draw 'polygon 32,24 18,6 20,28' -draw 'polygon 32,24 46,6 44,28' \
  -draw 'polygon 32,26 22,42 29,30' -draw 'polygon 32,26 42,42 35,30' -fill '#3e2723' -draw 'rectangle 30,10 33,40' "$work/motyl2.gif"
"$convert" -size 64x48 xc:none +antialias -fill '#ffb74d' -draw 'polygon 32,24 28,6 29,28' -draw 'polygon 32,24 36,6 35,28' \
  -fill '#3e2723' -draw 'rectangle 30,10 33,40' "$work/motyl3.gif"
"$convert" -dispose Background -delay 15 "$work/motyl1.gif" "$work/motyl2.gif" "$work/motyl3.gif" "$work/motyl2.gif" \
  -loop 0 "${plain[@]}" "$media/obr/motyl.gif"
bee=(-fill '#fbc02d' -draw 'ellipse 32,30 16,10 0,360' -fill '#212121' -draw 'rectangle 26,21 29,39' -draw 'rectangle 36,21 39,39'
     -draw 'circle 49,28 51,28')
"$convert" -size 64x48 xc:none +antialias -fill '#e3f2fd' -draw 'ellipse 26,12 8,10 0,360' -draw 'ellipse 38,12 8,10 0,360' "${bee[@]}" "$work/vcela1.gif"
"$convert" -size 64x48 xc:none +antialias -fill '#e3f2fd' -draw 'ellipse 22,18 12,6 0,360' -draw 'ellipse 42,18 12,6 0,360' "${bee[@]}" "$work/vcela2.gif"
"$convert" -size 64x48 xc:none +antialias -fill '#e3f2fd' -draw 'ellipse 24,24 12,5 0,360' -draw 'ellipse 40,24 12,5 0,360' "${bee[@]}" "$work/vcela3.gif"
"$convert" -dispose Background -delay 8 "$work/vcela1.gif" "$work/vcela2.gif" "$work/vcela3.gif" "$work/vcela2.gif" \
  -loop 0 "${plain[@]}" "$media/obr/vcela.gif"

# Arrows for browsing and for the ends of the scrolling strip, 28x44 on a
# transparent ground.
"$convert" -size 28x44 xc:none +antialias -fill '#ffffff' -draw 'polygon 26,1 26,42 1,21' \
  -fill '#2e7d32' -draw 'polygon 23,6 23,37 5,21' "${plain[@]}" "$media/nav/vlevo.gif"
"$convert" -size 28x44 xc:none +antialias -fill '#ffffff' -draw 'polygon 1,1 1,42 26,21' \
  -fill '#2e7d32' -draw 'polygon 4,6 4,37 22,21' "${plain[@]}" "$media/nav/vpravo.gif"

# The well filling up in ten stages, stud0 (dry) to stud9 (full): a stone
# shaft in the ground, the water rising 12 pixels a stage.
for k in {0..9}; do
  words=(); caption 12 '#1e3c1e' North 0 1 "stud$k"
  water=()
  if ((k > 0)); then water=(-fill '#1e88e5' -draw "rectangle 34,$((146 - 12 * k)) 85,145"); fi
  "$convert" -size 120x150 xc:'#dff1fa' +antialias \
    -fill '#8d6e63' -draw 'rectangle 0,34 119,149' \
    -fill '#9e9e9e' -draw 'rectangle 22,20 97,149' -fill '#3e2723' -draw 'rectangle 34,34 85,145' \
    "${water[@]}" -fill '#757575' -draw 'rectangle 18,18 101,33' \
    "${words[@]}" -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/obr/studna/stud$k.bmp"
done
# The sign that the full well shows, 236x40.
words=(); caption 18 '#ffffff' Center 0 0 'Studna je plná!'
"$convert" -size 236x40 xc:'#1565c0' +antialias "${words[@]}" \
  -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$media/obr/studna/plna.bmp"

# A lake in the forest, shown over the whole window, and its small copy.
trees=()
for ((x = 10; x < 800; x += 46)); do
  h=$((60 + (x * 37) % 50))
  trees+=(-draw "polygon $((x - 22)),330 $x,$((330 - h)) $((x + 22)),330")
done
"$convert" -size 800x560 xc:'#bfe3f5' +antialias \
  -fill '#ffe082' -draw 'circle 660,90 660,50' \
  -fill '#7cb342' -draw 'ellipse 200,330 320,60 180,360' -draw 'ellipse 640,330 300,50 180,360' \
  -fill '#2e6b2e' "${trees[@]}" \
  -fill '#5fae4f' -draw 'rectangle 0,330 799,559' \
  -fill '#4fa3d9' -draw 'ellipse 400,430 260,70 0,360' -fill '#90caf9' -draw 'ellipse 360,410 120,14 0,360' \
  -fill '#6d4c2f' -draw 'rectangle 90,360 100,420' -fill '#2e7d32' -draw 'circle 95,350 95,310' \
  "$work/jezero.png"
# The large one is a PNG whose corners are clear: on the white page over
# the window they show white, as the PNG shows them.
words=(); caption 22 '#1e3c1e' South 0 12 'Lesní jezero (kliknutím zavřete)'
"$convert" "$work/jezero.png" "${words[@]}" \
  \( -size 800x560 xc:none +antialias -fill white -draw 'roundrectangle 0,0 799,559 64,64' \) \
  -compose DstIn -composite "${plain[@]}" "PNG32:$media/obr/jezero.png"
"$convert" "$work/jezero.png" -resize 160x112 -quality 80 "${plain[@]}" "$media/obr/jezeromale.jpg"

# The strip of trees, 1600x140: ten kinds of trees 160 pixels apart. Their
# names are texts of the page that travel with the strip.
strip=(-fill '#8cc63f' -draw 'rectangle 0,100 1599,139' -fill '#c2a878' -draw 'rectangle 0,128 1599,133')
cx() { echo $((80 + 160 * $1)); }
x=$(cx 0); strip+=(-fill '#6d4c2f' -draw "rectangle $((x - 4)),84 $((x + 4)),100" -fill '#1f5f2a'
  -draw "polygon $x,10 $((x + 26)),44 $((x - 26)),44" -draw "polygon $x,30 $((x + 34)),66 $((x - 34)),66"
  -draw "polygon $x,50 $((x + 42)),88 $((x - 42)),88")
x=$(cx 1); strip+=(-fill '#a0522d' -draw "rectangle $((x - 4)),30 $((x + 4)),100" -fill '#2e7d32'
  -draw "ellipse $x,28 34,16 0,360" -draw "ellipse $((x + 18)),42 16,9 0,360")
x=$(cx 2); strip+=(-fill '#6d4c2f' -draw "rectangle $((x - 3)),80 $((x + 3)),100" -fill '#9ccc65'
  -draw "polygon $x,8 $((x + 22)),84 $((x - 22)),84")
x=$(cx 3); strip+=(-fill '#5d4030' -draw "rectangle $((x - 4)),86 $((x + 4)),100" -fill '#1b4d2a'
  -draw "polygon $x,6 $((x + 30)),50 $((x - 30)),50" -draw "polygon $x,34 $((x + 44)),90 $((x - 44)),90")
x=$(cx 4); strip+=(-fill '#8d8d8d' -draw "rectangle $((x - 6)),60 $((x + 6)),100" -fill '#4caf50'
  -draw "circle $x,46 $x,8")
x=$(cx 5); strip+=(-fill '#5d4030' -draw "polygon $((x - 10)),100 $((x - 6)),56 $((x + 6)),56 $((x + 10)),100" -fill '#3e7d28'
  -draw "circle $x,34 $x,10" -draw "circle $((x - 28)),52 $((x - 28)),34" -draw "circle $((x + 28)),52 $((x + 28)),34")
x=$(cx 6); strip+=(-fill '#f5f5f5' -draw "rectangle $((x - 4)),36 $((x + 4)),100" -fill '#212121'
  -draw "rectangle $((x - 4)),52 $x,55" -draw "rectangle $x,70 $((x + 4)),73" -draw "rectangle $((x - 4)),86 $x,89"
  -fill '#9ccc65' -draw "ellipse $x,34 22,28 0,360")
x=$(cx 7); strip+=(-fill '#6d4c2f' -draw "rectangle $((x - 5)),64 $((x + 5)),100" -fill '#43a047'
  -draw "ellipse $x,44 40,34 0,360")
x=$(cx 8); strip+=(-fill '#6d4c2f' -draw "rectangle $((x - 5)),66 $((x + 5)),100" -fill '#66bb6a'
  -draw "ellipse $x,44 48,26 0,360" -fill '#ef6c00' -draw "circle $((x - 20)),40 $((x - 16)),40" -draw "circle $((x + 22)),50 $((x + 26)),50")
x=$(cx 9); strip+=(-fill '#6d4c2f' -draw "rectangle $((x - 3)),60 $((x + 3)),100" -fill '#558b2f'
  -draw "ellipse $x,40 30,28 0,360" -fill '#e53935' -draw "circle $((x - 10)),50 $((x - 6)),50"
  -draw "circle $((x + 8)),56 $((x + 12)),56" -draw "circle $((x + 2)),44 $((x + 6)),44")
"$convert" -size 1600x140 xc:'#dff1fa' +antialias "${strip[@]}" \
  -type Palette -colors 32 -compress RLE "${plain[@]}" "BMP3:$media/obr/pas.bmp"

# The worksheet's icon, GIF: a page with a folded corner and a red band.
words=(); caption 12 '#ffffff' Center 0 8 'PDF'
"$convert" -size 48x60 xc:none +antialias \
  -fill '#ffffff' -stroke '#616161' -draw 'polygon 2,2 34,2 46,14 46,58 2,58' -stroke none \
  -fill '#bdbdbd' -draw 'polygon 34,2 46,14 34,14' -fill '#c62828' -draw 'rectangle 3,30 45,46' \
  "${words[@]}" "${plain[@]}" "$media/nav/pdf.gif"

# --- Backgrounds of the command, dragging and movie pages ----------------------
# Like the ones above: the boxes group what a heading names, the buttons lie
# under the texts that carry the commands, the dashed frames mark where
# objects stand or appear; all coordinates are those of the lines below.

# box X1 Y1 X2 Y2 and button X Y W H: append to "shapes" what draws them.
shapes=()
box() { shapes+=(-fill '#ffffff' -stroke '#b9d3a4' -strokewidth 1 -draw "roundrectangle $1,$2 $3,$4 10,10"); }
button() {
  shapes+=(-fill '#e6f2da' -stroke '#1e5a1e' -strokewidth 1 -draw "roundrectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1)) 6,6")
}
dashed() {
  shapes+=(-fill none -stroke '#5b7fa6' -strokewidth 1 -draw "stroke-dasharray 5 3 rectangle $1,$2 $3,$4")
}
# background FILE [COLOURS]: draws the shapes under the title band.
background() {
  "$convert" -size 1024x768 xc:'#f1f6ec' +antialias "${head[@]}" "${shapes[@]}" \
    -type Palette -colors "${2:-16}" -compress RLE "${plain[@]}" "BMP3:$1"
  shapes=()
}

# Commands: three rows of three boxes.
box 12 64 396 318; box 408 64 708 318; box 720 64 1012 318
box 12 326 396 532; box 408 326 708 532; box 720 326 1012 532
box 12 540 396 700; box 408 540 708 700; box 720 540 1012 700
for y in 94 126 158 190 222 254; do button 256 "$y" 130 24; done
for x in 418 516 614; do dashed "$x" 94 $((x + 85)) 153; button "$x" 160 86 24; done
dashed 784 94 947 207
button 156 358 230 26; dashed 156 486 391 525
for x in 418 516 614; do button "$x" 356 86 24; done
dashed 418 386 697 430
shapes+=(-fill '#fff8e1' -stroke '#e0c068' -strokewidth 1 -draw 'rectangle 418,464 697,485')
button 884 366 118 56
button 418 574 280 26
button 730 572 272 24; button 730 634 180 24
background "$media/pozadi/prikazy.bmp"

# Dragging: the answer slots as frames, the homes of the pictures, the band
# of the strip, the buttons. The three fruits stand in their homes: a picture
# line with "stredni" takes its picture from the background and puts there
# the background's piece at 294,99, which is left blank for that.
box 12 64 504 300; box 516 64 1012 300; box 12 308 1012 540; box 12 548 504 700; box 516 548 1012 700
for y in 100 164 228; do dashed 28 $((y - 2)) 111 $((y + 56)); done
for x in 150 262 374; do shapes+=(-fill '#f3f8ee' -stroke '#2e7d32' -strokewidth 2 -draw "rectangle $x,166 $((x + 99)),265"); done
shapes+=(-stroke none "$media/obr/siskamala.bmp" -geometry +30+100 -composite "$media/obr/zaludmala.bmp" -geometry +30+164 -composite
         "$media/obr/bukvicemala.bmp" -geometry +30+228 -composite)
dashed 528 98 595 166; dashed 528 194 597 250
for x in 614 742 870; do shapes+=(-fill '#f3f8ee' -stroke '#2e7d32' -strokewidth 2 -draw "rectangle $x,96 $((x + 119)),185"); done
button 28 490 160 28; button 836 490 160 28
dashed 38 588 113 647; dashed 538 588 621 646
background "$media/pozadi/pretahovani.bmp" 48

# Movies and files: the stage of each movie dashed, the buttons.
box 12 64 600 420; box 612 64 1012 420; box 12 428 1012 700
dashed 30 100 349 339; dashed 650 100 809 219
for y in 100 132 164 196 228 260; do button 370 "$y" 220 26; done
button 30 466 300 28; button 90 522 240 26; button 90 556 240 26
background "$media/pozadi/film.bmp"

# --- Pictures of the exercise pages --------------------------------------------
# Every animal, plant and food of the exercises is drawn once, as MVG in a
# box of 72x52 pixels (the foods 80x48). A sticker is that drawing on white
# with its name under it, an 8-bit RLE BMP that the pupil drags about; the
# page with two views also shows each of its animals four times larger, with
# a sentence about it, when the pupil clicks it once it is placed right.

# sticker FILE WIDTH HEIGHT NAME DRAWING [BELOW]: the sticker media/obr/cviceni/FILE.bmp,
# with BELOW white rows under the name for the line an evaluation draws there.
# The top-left point is almost white: the layered scene's evaluation draws a
# picture again with the colour of that point transparent, and no other point
# has it, so the sticker stays white.
sticker() {
  words=(); caption 11 '#1e3c1e' South 0 "${6:-0}" "$4"
  "$convert" -size "$2x$3" xc:white +antialias -draw "$5" "${words[@]}" -fill '#f4f4f4' -draw 'point 0,0' \
    -type Palette -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/$1.bmp"
}
# photo FILE NAME SENTENCE DRAWING: the large picture velkeobr/FILE.jpg, 320x300.
photo() {
  words=(); caption 22 '#1e3c1e' South 0 38 "$2"; caption 13 '#3b2a1a' South 0 12 "$3"
  "$convert" -size 320x300 xc:white -draw "translate 16,8 scale 4,4 $4" "${words[@]}" \
    -quality 80 "${plain[@]}" "$demo/velkeobr/$1.jpg"
}

# The layered scene: owl, squirrel, hazel, blueberries, fern, boletus.
sova='translate 12,1 scale 0.78,0.78
  fill #8d6e63 ellipse 34,38 18,24 0,360 polygon 18,18 24,8 28,18 polygon 40,18 44,8 50,18
  fill #d7ccc8 ellipse 34,44 10,14 0,360 fill #ffffff circle 27,26 33,26 circle 41,26 47,26
  fill #212121 circle 27,26 29,26 circle 41,26 43,26 fill #ff9800 polygon 32,30 36,30 34,36
  fill #5d4037 rectangle 10,60 58,63'
veverka='fill #b5541c ellipse 54,22 11,19 0,360 fill #c0622b ellipse 38,36 15,11 0,360
  circle 22,24 22,14 polygon 15,17 17,5 23,15 fill #f5deb3 ellipse 31,40 7,6 0,360
  fill #212121 circle 18,23 19.5,23 fill #8d5a2b ellipse 27,34 4,5 0,360
  fill #6d4c2f rectangle 4,48 68,51'
liska='scale 0.9,0.9 stroke #6d4c2f stroke-width 3 line 14,50 64,10 stroke none
  fill #558b2f ellipse 30,26 14,9 0,360 ellipse 52,34 13,8 0,360
  fill #a1662f circle 40,44 46,44 circle 52,48 58,48
  fill #7cb342 polygon 34,40 46,38 44,42 polygon 46,44 58,42 56,46'
boruvky='translate 4,0 stroke #33691e stroke-width 2 line 20,50 40,6 stroke none
  fill #689f38 ellipse 46,14 9,5 0,360 ellipse 26,24 9,5 0,360 ellipse 48,30 8,5 0,360
  fill #3949ab circle 34,38 39,38 circle 46,42 51,42 circle 40,30 44,30
  fill #1a237e point 34,36 point 46,40'
kapradi='stroke #2e7d32 stroke-width 2 line 36,50 36,4 stroke none fill #43a047
  ellipse 31,10 5,2 0,360 ellipse 41,10 5,2 0,360 ellipse 29,17 7,3 0,360 ellipse 43,17 7,3 0,360
  ellipse 27,25 9,3 0,360 ellipse 45,25 9,3 0,360 ellipse 25,33 11,3 0,360 ellipse 47,33 11,3 0,360
  ellipse 24,41 12,3 0,360 ellipse 48,41 12,3 0,360'
hrib='fill #4e7d2a ellipse 36,49 30,4 0,360
  fill #efe3c8 stroke #b8a888 stroke-width 1 roundrectangle 29,24 43,49 5,5 stroke none
  fill #7b4a21 ellipse 36,26 24,18 180,360 fill #9c6a3a ellipse 30,16 8,3 0,360'
# The two views: woodpecker, blackbird, hare above the ground; ground beetle,
# earthworm, fox below it.
datel='fill #6d4c2f rectangle 12,0 24,51 fill #212121 ellipse 35,30 9,15 0,360
  polygon 29,40 25,51 33,44 circle 36,12 36,5 fill #ffffff ellipse 38,28 4,7 0,360
  circle 39,12 41,12 fill #d32f2f circle 34,7 34,4 rectangle 32,42 38,46
  fill #616161 polygon 42,10 54,12 42,15 fill #212121 circle 39,12 40,12'
kos='stroke #6d4c2f stroke-width 3 line 4,46 68,42 stroke none
  fill #66bb6a ellipse 12,40 7,4 0,360 ellipse 60,38 7,4 0,360
  fill #212121 ellipse 38,30 16,10 0,360 circle 24,22 24,14 polygon 50,26 68,18 66,28
  fill #ff9800 polygon 17,20 8,22 17,25 circle 22,20 23.5,20
  stroke #ff9800 stroke-width 2 line 34,38 32,44 line 42,38 42,44 stroke none'
zajic='fill #7cb342 rectangle 0,49 71,51 fill #a1887f ellipse 40,36 17,12 0,360
  circle 22,28 22,19 ellipse 18,11 3,10 0,360 ellipse 25,10 3,10 0,360
  fill #8d6e63 ellipse 44,45 10,4 0,360 fill #ffffff circle 57,32 57,28
  fill #212121 circle 19,27 20.5,27'
brouk='fill #a1662f ellipse 14,44 12,5 0,360 ellipse 58,46 12,5 0,360 fill #c99a3b ellipse 40,48 14,3 0,360
  stroke #263238 stroke-width 2 line 28,22 16,16 line 28,30 14,32 line 30,38 18,46
  line 44,22 56,16 line 44,30 58,32 line 42,38 54,46
  stroke-width 1 line 33,12 26,2 line 39,12 46,2 stroke none
  fill #37474f ellipse 36,30 10,14 0,360 fill #5e35b1 ellipse 36,31 7,11 0,360
  fill #263238 circle 36,14 36,9 stroke #263238 stroke-width 1 line 36,20 36,43 stroke none'
zizala='fill #8d6e63 circle 14,48 16,48 circle 50,47 52,47 circle 30,14 31.5,14 circle 60,12 61.5,12
  fill none stroke #d4787a stroke-width 7 stroke-linecap round stroke-linejoin round
  polyline 8,32 12,36 16,39 20,41 24,41 28,39 32,36 36,32 40,28 44,25 48,23 52,23 56,25 60,28 64,31
  stroke #b85c60 stroke-width 8 stroke-linecap butt line 23,41 29,39 stroke none'
liskaobecna='fill #ef6c00 polygon 54,30 70,24 68,40 56,40 fill #ffffff polygon 66,25 70,24 69,32
  fill #5d4037 rectangle 28,38 31,50 rectangle 48,38 51,50 fill #ef6c00 ellipse 40,33 16,9 0,360
  polygon 8,30 20,18 30,24 30,36 16,36 polygon 18,21 20,10 25,20 polygon 24,22 28,12 30,24
  fill #ffffff polygon 8,30 16,36 24,34 fill #212121 circle 8,30 9.5,30 circle 20,25 21,25'
# The regions: duck, frog, butterfly, daisy, roe deer (and the boletus).
kachna='fill #4fa3d9 rectangle 0,42 71,51 fill #8d6e63 ellipse 40,36 19,10 0,360
  fill #6d4c41 polygon 44,30 62,28 58,36 fill #2e7d32 circle 24,22 24,14
  fill #ffffff rectangle 20,30 28,32 fill #fbc02d polygon 17,21 6,24 17,26
  fill #212121 circle 22,20 23,20'
zaba='fill #2e7d32 ellipse 36,49 28,3 0,360 fill #43a047 polygon 20,40 8,50 26,46 polygon 52,40 64,50 46,46
  ellipse 36,36 18,11 0,360 circle 28,24 28,18 circle 44,24 44,18 fill #81c784 ellipse 36,41 10,5 0,360
  fill #ffffff circle 28,23 28,19 circle 44,23 44,19 fill #212121 circle 28,23 28,21 circle 44,23 44,21
  stroke #1b5e20 stroke-width 2 line 28,36 44,36 stroke none'
motyl='translate 4,2 fill #ff9800 polygon 32,24 8,4 12,28 polygon 32,24 56,4 52,28
  polygon 32,26 14,44 28,30 polygon 32,26 50,44 36,30 fill #212121 circle 16,12 18,12 circle 48,12 50,12
  fill #3e2723 rectangle 30,10 33,40 stroke #3e2723 stroke-width 1 line 31,10 26,2 line 32,10 38,2 stroke none'
kopretina='stroke #558b2f stroke-width 2 line 36,50 36,24 stroke none
  fill #7cb342 ellipse 30,40 6,3 0,360 ellipse 43,36 6,3 0,360
  fill #ffffff stroke #9e9e9e stroke-width 1 circle 45,18 50,18 circle 42,24 47,24 circle 36,27 41,27
  circle 30,24 35,24 circle 27,18 32,18 circle 30,12 35,12 circle 36,9 41,9 circle 42,12 47,12
  stroke none fill #fbc02d circle 36,18 41,18'
srnka='fill #a1662f ellipse 40,28 16,8 0,360 polygon 22,24 28,22 24,10 18,12 ellipse 20,9 7,5 0,360
  polygon 20,5 18,0 23,4 polygon 24,5 27,0 27,6 fill #212121 circle 13,10 14,10 circle 19,8 20,8
  fill #fff3e0 ellipse 55,28 4,5 0,360
  stroke #8d5a2b stroke-width 3 line 30,34 28,50 line 34,34 36,50 line 48,34 46,50 line 52,34 54,50 stroke none'
# The slots: the hedgehog, the squirrel and the roe deer eat; the foods.
jezek='fill #5d4037 polygon 14,42 16,26 20,30 22,18 27,26 31,14 35,24 40,13 44,24 49,15 52,26 57,19 58,30 63,27 64,42
  rectangle 22,44 25,51 rectangle 46,44 49,51 fill #d7b98a ellipse 16,40 10,7 0,360
  fill #212121 circle 7,41 8.5,41 circle 15,37 16,37'
siska='scale 0.5,0.5 fill #6d4c2f rectangle 78,8 82,20 fill #8d5a2b ellipse 80,52 20,36 0,360
  fill #5d3a1a ellipse 74,34 6,4 0,360 ellipse 86,44 6,4 0,360 ellipse 74,54 6,4 0,360
  ellipse 86,64 6,4 0,360 ellipse 76,74 5,3 0,360'
oriesek='scale 0.5,0.5 fill #7cb342 polygon 56,36 80,14 104,36 96,48 64,48
  fill #a0652e circle 80,60 80,32 fill #d7b98a ellipse 80,82 14,6 0,360'
slimak='fill #bcaaa4 ellipse 40,42 30,5 0,360 ellipse 14,38 6,6 0,360
  stroke #8d6e63 stroke-width 2 line 10,36 6,24 line 14,36 14,24 stroke none
  fill #5d4037 circle 6,24 7.5,24 circle 14,24 15.5,24 fill #d7a15a circle 44,28 44,12
  fill none stroke #8d5a2b stroke-width 2 circle 44,28 44,20 circle 44,28 44,25 stroke none'
jetel='stroke #558b2f stroke-width 2 line 30,47 30,24 line 54,47 56,18 stroke none
  fill #43a047 circle 22,20 22,12 circle 38,20 38,12 circle 30,31 30,23
  fill #ffffff ellipse 22,20 3,1 0,360 ellipse 38,20 3,1 0,360 ellipse 30,31 3,1 0,360
  fill #d81b60 circle 56,14 56,5 fill #f06292 circle 54,11 54,8'
ostruzina='stroke #6d4c2f stroke-width 2 line 6,44 74,18 stroke none
  fill #2e7d32 ellipse 20,30 11,7 0,360 ellipse 36,42 11,6 0,360 ellipse 48,20 9,6 0,360
  fill #311b92 circle 60,28 60,22 circle 68,32 68,26 circle 58,36 58,30 fill #7e57c2 circle 59,26 59,25 circle 67,30 67,29'

mkdir -p "$media/obr/cviceni" "$media/obr/album" "$demo/velkeobr" "$demo/bitm"
sticker sova 72 64 'sova' "$sova"
sticker veverka 72 64 'veverka' "$veverka"
sticker liska 72 64 'líska' "$liska"
sticker boruvky 72 64 'borůvky' "$boruvky"
sticker kapradi 72 64 'kapradí' "$kapradi"
sticker hrib 72 64 'hřib' "$hrib"
sticker hribnalouce 72 72 'hřib' "$hrib" 8
sticker datel 72 64 'datel' "$datel"
sticker kos 72 64 'kos' "$kos"
sticker zajic 72 64 'zajíc' "$zajic"
sticker brouk 72 64 'střevlík' "$brouk"
sticker zizala 72 64 'žížala' "$zizala"
sticker liskaobecna 72 64 'liška' "$liskaobecna"
sticker kachna 72 72 'kachna' "$kachna" 8
sticker zaba 72 72 'žába' "$zaba" 8
sticker motyl 72 72 'motýl' "$motyl" 8
sticker kopretina 72 72 'kopretina' "$kopretina" 8
sticker srnka 72 72 'srna' "$srnka" 8
sticker siska 80 68 'šiška' "translate 8,0 $siska" 8
sticker oriesek 80 68 'oříšek' "translate 8,0 $oriesek" 8
sticker zizalapotrava 80 68 'žížala' "translate 4,-4 $zizala" 8
sticker slimak 80 68 'slimák' "translate 2,0 $slimak" 8
sticker jetel 80 68 'jetel' "translate 6,0 $jetel" 8
sticker ostruzina 80 68 'ostružiník' "$ostruzina" 8
photo datel 'Datel velký' 'Tluče do kmene a hledá v něm hmyz.' "$datel"
photo kos 'Kos černý' 'Hnízdí v keřích a zpívá za soumraku.' "$kos"
photo zajic 'Zajíc polní' 'Okusuje byliny, trávu i kůru.' "$zajic"
photo brouk 'Střevlík' 'Loví hmyz v opadaném listí.' "$brouk"
photo zizala 'Žížala obecná' 'Ryje chodbičky a kypří půdu.' "$zizala"
photo liskaobecna 'Liška obecná' 'Přes den odpočívá v noře.' "$liskaobecna"

# label X Y TEXT: appends to "words" a white tag with TEXT for a storey or a view.
label() {
  words+=(-fill '#ffffff' -stroke '#1e5a1e' -strokewidth 1 -draw "roundrectangle $1,$2 $(($1 + 9 * ${#3} + 16)),$(($2 + 24)) 6,6" -stroke none)
  caption 15 '#1e3c1e' NorthWest $(($1 + 8)) $(($2 + 3)) "$3"
}

# The layered scene, 600x630: the tree crowns (rows 0-239), the shrubs
# (240-399), the herbs (400-519) and the moss (520-629), each storey with its
# name, and under it the colour map of the same storeys, one flat colour each.
words=()
label 6 6 'Stromové patro'; label 6 246 'Keřové patro'; label 6 406 'Bylinné patro'; label 6 526 'Mechové patro'
"$convert" -size 600x630 xc:'#dff1fa' +antialias \
  -fill '#8cc63f' -draw 'rectangle 0,400 599,519' -fill '#4e7d2a' -draw 'rectangle 0,520 599,629' \
  -fill '#6d4c2f' -draw 'rectangle 84,120 108,560' -draw 'rectangle 302,100 330,560' -draw 'rectangle 502,130 524,560' \
  -fill '#2e7d32' -draw 'circle 96,110 96,22' -draw 'circle 316,100 316,10' -draw 'circle 513,120 513,42' \
  -draw 'circle 205,140 205,72' -draw 'circle 420,130 420,66' \
  -fill '#5a9e3a' -draw 'ellipse 190,330 80,55 0,360' -draw 'ellipse 420,340 80,50 0,360' -draw 'ellipse 570,320 50,45 0,360' \
  -fill '#c0392b' -draw 'circle 200,470 205,470' -draw 'circle 430,490 435,490' \
  -fill '#f1c40f' -draw 'circle 290,450 295,450' -draw 'circle 560,470 565,470' \
  -fill '#3b6b1f' -draw 'ellipse 250,590 50,14 0,360' -draw 'ellipse 520,600 60,16 0,360' \
  -stroke '#ffffff' -strokewidth 3 -draw 'line 0,240 599,240' -draw 'line 0,400 599,400' -draw 'line 0,520 599,520' -stroke none \
  "${words[@]}" -type Palette -colors 16 "${plain[@]}" "PNG8:$media/obr/cviceni/patra.png"
"$convert" -size 600x630 xc:'#ff0000' +antialias \
  -fill '#00ff00' -draw 'rectangle 0,240 599,399' -fill '#0000ff' -draw 'rectangle 0,400 599,519' \
  -fill '#ffff00' -draw 'rectangle 0,520 599,629' \
  -type Palette -colors 4 -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/mapapatra.bmp"

# The two views of one scene, 600x630. Above the ground: the tree crowns
# (rows 0-259), the shrubs (260-429), the herbs (430-629). Below it: the
# surface (0-59, where nothing belongs), the fallen leaves (60-199), the soil
# with the roots (200-429) and deep down the den (430-629). Each with its map.
words=()
label 6 6 'Koruny stromů'; label 6 266 'Keře'; label 6 436 'Byliny'
"$convert" -size 600x630 xc:'#dff1fa' +antialias \
  -fill '#8cc63f' -draw 'rectangle 0,430 599,629' \
  -fill '#6d4c2f' -draw 'rectangle 120,130 146,600' -draw 'rectangle 420,110 450,600' \
  -fill '#2e7d32' -draw 'circle 133,120 133,26' -draw 'circle 435,110 435,16' -draw 'circle 280,150 280,80' \
  -fill '#5a9e3a' -draw 'ellipse 260,360 90,60 0,360' -draw 'ellipse 540,350 60,55 0,360' \
  -fill '#7cb342' -draw 'polygon 40,630 50,560 60,630' -draw 'polygon 330,630 342,540 354,630' -draw 'polygon 520,630 530,570 540,630' \
  -fill '#f1c40f' -draw 'circle 240,500 246,500' -draw 'circle 500,520 506,520' \
  -fill '#c0392b' -draw 'circle 380,470 385,470' \
  -stroke '#ffffff' -strokewidth 3 -draw 'line 0,260 599,260' -draw 'line 0,430 599,430' -stroke none \
  "${words[@]}" -type Palette -colors 16 "${plain[@]}" "PNG8:$media/obr/cviceni/nadzemi.png"
words=()
label 6 66 'Hrabanka: opadané listí'; label 6 206 'Půda s kořeny'; label 6 436 'Hluboko v zemi: nora'
"$convert" -size 600x630 xc:'#dff1fa' +antialias \
  -fill '#7cb342' -draw 'rectangle 0,40 599,59' -draw 'polygon 60,40 66,22 72,40' -draw 'polygon 300,40 308,18 316,40' \
  -fill '#8d6e3a' -draw 'rectangle 0,60 599,199' \
  -fill '#c99a3b' -draw 'ellipse 260,100 30,8 0,360' -draw 'ellipse 470,150 34,9 0,360' -draw 'ellipse 560,90 26,7 0,360' \
  -fill '#a1662f' -draw 'ellipse 330,170 28,7 0,360' -draw 'ellipse 40,180 24,6 0,360' \
  -fill '#6d4c2f' -draw 'rectangle 0,200 599,429' \
  -stroke '#d7b98a' -strokewidth 3 -draw 'line 300,200 260,330' -draw 'line 300,200 350,380' -draw 'line 520,200 560,320' \
  -draw 'line 520,200 470,290' -stroke none -fill '#9e9e9e' -draw 'ellipse 160,380 30,14 0,360' -draw 'ellipse 480,400 22,10 0,360' \
  -fill '#4e342e' -draw 'rectangle 0,430 599,629' \
  -fill '#2b1d16' -draw 'ellipse 330,560 150,44 0,360' -draw 'polygon 440,540 556,40 590,40 470,570' \
  -stroke '#f1e4d0' -strokewidth 3 -draw 'line 0,60 599,60' -draw 'line 0,200 599,200' -draw 'line 0,430 599,430' -stroke none \
  "${words[@]}" -type Palette -colors 16 "${plain[@]}" "PNG8:$media/obr/cviceni/podzemi.png"
"$convert" -size 600x630 xc:'#ff0000' +antialias \
  -fill '#00ff00' -draw 'rectangle 0,260 599,429' -fill '#0000ff' -draw 'rectangle 0,430 599,629' \
  -type Palette -colors 4 -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/mapanadzemi.bmp"
"$convert" -size 600x630 xc:'#000000' +antialias \
  -fill '#ff0000' -draw 'rectangle 0,60 599,199' -fill '#00ff00' -draw 'rectangle 0,200 599,429' \
  -fill '#0000ff' -draw 'rectangle 0,430 599,629' \
  -type Palette -colors 4 -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/mapapodzemi.bmp"

# The magnifier that marks a picture placed right in its view (bitm/ in the
# lesson folder, where the player looks for it), the shade over the page and
# the card under the large picture.
"$convert" -size 14x14 xc:none +antialias \
  -fill '#ffffff' -stroke '#1e5a1e' -strokewidth 2 -draw 'circle 5,5 5,1' \
  -draw 'line 8,8 12,12' "${plain[@]}" "$demo/bitm/ikonkaurc.gif"
"$convert" -size 1024x768 xc:'rgba(20,40,20,0.55)' "${plain[@]}" "PNG32:$media/obr/cviceni/stin.png"
words=(); caption 13 '#1e5a1e' South 0 10 'Kliknutím obrázek zavřeš.'
"$convert" -size 360x350 xc:none \
  -fill '#ffffff' -stroke '#1e5a1e' -strokewidth 3 -draw 'roundrectangle 1,1 358,348 14,14' -stroke none \
  "${words[@]}" "${plain[@]}" "PNG32:$media/obr/cviceni/karta.png"

# --- Backgrounds of the exercise pages -----------------------------------------

# The layered scene and the two views: the homes of the pictures and the
# buttons in a column beside the scene.
homes() {
  for y in 200 290 380; do for x in 668 830; do dashed $((x - 2)) $((y - 2)) $((x + 91)) $((y + 65)); done; done
}
box 636 64 1012 700; homes
button 668 600 150 30; button 830 600 166 30
background "$media/pozadi/cvpatra.bmp"
box 636 64 1012 700; homes
button 668 486 150 30; button 830 486 166 30; button 668 600 150 30; button 830 600 166 30
background "$media/pozadi/cvpohledy.bmp"

# The regions: a meadow with a pond and the forest above it, drawn on the
# page where its colour map lies (rows 58-707 of columns 0-639), the column
# of the pictures beside it.
forest='polygon 0,58 639,58 639,230 560,260 480,236 400,262 300,240 200,266 100,244 0,262'
shapes+=(-fill '#8ccf5a' -stroke none -draw 'rectangle 0,58 639,707' -fill '#2e6b2e' -draw "$forest" -fill '#1f4f22')
for ((x = 20; x < 620; x += 56)); do shapes+=(-draw "polygon $((x - 26)),$((200 + x % 3 * 8)) $x,$((84 + x % 5 * 6)) $((x + 26)),$((200 + x % 3 * 8))"); done
shapes+=(-fill '#4fa3d9' -draw 'ellipse 380,540 190,100 0,360' -fill '#90caf9' -draw 'ellipse 330,500 90,12 0,360'
         -fill '#2e7d32' -draw 'ellipse 450,590 20,7 0,360' -draw 'ellipse 290,600 16,6 0,360'
         -fill '#ffffff' -draw 'circle 60,420 64,420' -draw 'circle 150,320 154,320' -draw 'circle 560,330 564,330'
         -fill '#f3e36b' -draw 'circle 100,560 104,560' -draw 'circle 240,380 244,380' -draw 'circle 600,440 604,440'
         -stroke '#6b8e23' -strokewidth 3 -draw 'line 200,500 196,456' -draw 'line 210,506 214,460' -draw 'line 560,520 564,476')
words=()
label 20 70 'Les'; label 480 300 'Louka'; label 330 600 'Rybník'
shapes+=("${words[@]}")
box 652 64 1012 700
for y in 200 290 380; do for x in 680 840; do dashed $((x - 2)) $((y - 2)) $((x + 91)) $((y + 73)); done; done
button 680 600 150 30; button 840 600 160 30
background "$media/pozadi/cvoblasti.bmp" 32
"$convert" -size 640x708 xc:'#00ff00' +antialias -fill '#000000' -draw 'rectangle 0,0 639,57' \
  -fill '#ff0000' -draw "$forest" -fill '#0000ff' -draw 'ellipse 380,540 190,100 0,360' \
  -type Palette -colors 4 -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/mapaoblasti.bmp"

# The answer slots: three animals, each with two slots of 80x68 under it,
# the homes of the six foods, the buttons.
for k in 0 1 2; do
  x=$((12 + 337 * k))
  box "$x" 64 $((x + 326)) 334
  for s in 73 173; do shapes+=(-fill '#f3f8ee' -stroke '#2e7d32' -strokewidth 2 -draw "rectangle $((x + s - 3)),233 $((x + s + 82)),306"); done
done
shapes+=(-stroke none -draw "translate 103,72 scale 2,2 $veverka" -draw "translate 440,72 scale 2,2 $jezek"
         -draw "translate 777,72 scale 2,2 $srnka")
box 12 340 1012 560
for k in 0 1 2 3 4 5; do x=$((85 + 155 * k)); dashed $((x - 3)) 437 $((x + 82)) 510; done
box 12 570 1012 700; button 28 620 150 30; button 194 620 166 30
background "$media/pozadi/cvpotrava.bmp" 48

# The movie: its stage, the button, the boxes of the questions.
# Below, the movie's 150 frames as a strip, 950 pixels long, with the frames
# after which the two questions appear (58 and 112) marked.
box 12 64 1012 372; dashed 39 99 360 340
button 390 100 240 30
box 12 382 1012 600
shapes+=(-stroke none -fill '#d5dccf' -draw 'rectangle 40,440 407,460' -fill '#b9dc9c' -draw 'rectangle 408,440 749,460'
         -fill '#7cb342' -draw 'rectangle 750,440 989,460' -fill '#1e5a1e' -draw 'rectangle 406,432 408,468' -draw 'rectangle 748,432 750,468')
background "$media/pozadi/cvfilm.bmp"

# The hedgehog's movie picture: the hedgehog at night under the moon.
words=(); caption 18 '#f5ecd7' South 0 6 'Ježek v noci'
"$convert" -size 320x240 xc:'#1a2a4a' +antialias \
  -fill '#f5ecd7' -draw 'circle 262,50 262,24' -fill '#1a2a4a' -draw 'circle 252,44 252,20' \
  -fill '#ffffff' -draw 'point 40,30' -draw 'point 90,60' -draw 'point 150,24' -draw 'point 200,80' -draw 'point 120,96' \
  -fill '#2e4a2e' -draw 'rectangle 0,176 319,239' -fill '#3f5f3f' -draw 'ellipse 70,176 90,20 180,360' \
  -antialias -draw "translate 88,74 scale 2,2 ${jezek//#5d4037/#a1887f}" \
  "${words[@]}" -quality 75 "${plain[@]}" "$work/jezek.jpg"

# --- Pictures of the target areas, the columns and the stream album -----------

# plaintext SIZE COLOUR X Y TEXT: appends to "words" what draws TEXT in the
# regular face from its top-left corner X,Y.
regular=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -n "$font" ] && [ -r "$regular" ] || regular=$font
plaintext() {
  if [ -n "$regular" ]; then words+=(-font "$regular" -pointsize "$1" -fill "$2" -gravity NorthWest -annotate "+$3+$4" "$5"); fi
}
# shade DRAWING: the drawing with every colour replaced by that of a shadow.
hex='#[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]'
shade() { echo "${1//$hex/#41604a}"; }

# New animals: a fire salamander, a trout, a kingfisher, a heron, a beaver
# (the stream album) and a bee (the columns), in the same 72x52 box.
mlok='fill #6d8f3a rectangle 0,46 71,51
  fill #212121 ellipse 36,36 20,6 0,360 ellipse 12,33 9,6 0,360 polygon 54,33 71,40 54,40
  polygon 22,38 16,47 21,47 26,40 polygon 46,38 52,47 57,47 50,38
  fill #fbc02d ellipse 12,29 4,2 0,360 ellipse 24,33 4,2 0,360 ellipse 36,38 4,2 0,360 ellipse 46,32 4,2 0,360
  ellipse 58,36 3,1.5 0,360 fill #ffffff point 7,30'
pstruh='fill #8d9e6a ellipse 32,26 24,10 0,360 polygon 52,26 70,14 66,26 70,38
  fill #e0d6c8 ellipse 30,31 20,4 0,360 fill #6d7f4a polygon 26,17 36,9 42,17 polygon 30,35 36,42 40,35
  fill #d32f2f circle 24,22 25.5,22 circle 34,21 35.5,21 circle 44,23 45.5,23 circle 30,27 31.2,27 circle 40,27 41.2,27
  fill #212121 circle 14,24 15.8,24 fill #c97b5a polygon 8,27 16,29 8,30'
lednacek='stroke #6d4c2f stroke-width 3 line 4,46 68,44 stroke none
  fill #1e88e5 ellipse 38,28 14,10 0,360 circle 24,20 24,11 polygon 48,26 66,34 48,34
  fill #4fc3f7 ellipse 40,24 6,3 0,360 fill #ef6c00 ellipse 34,34 10,7 0,360 ellipse 24,24 5,3 0,360
  fill #212121 polygon 16,17 0,21 16,22 circle 22,18 23.5,18 fill #ffffff ellipse 28,26 2,1.5 0,360
  fill #ef6c00 rectangle 31,40 33,45 rectangle 39,40 41,45'
volavka='fill #4fa3d9 rectangle 0,44 71,51
  fill #9e9e9e ellipse 44,22 14,8 0,360 polygon 52,18 70,26 52,28
  stroke #9e9e9e stroke-width 4 line 32,20 24,8 stroke none
  fill #bdbdbd circle 24,7 24,2 fill #212121 polygon 24,3 36,5 24,6
  fill #fbc02d polygon 22,5 6,8 22,10 fill #212121 circle 25,6 26,6
  stroke #616161 stroke-width 2 line 42,29 40,48 line 48,29 50,48 stroke none'
bobr='fill #4fa3d9 rectangle 0,44 71,51 fill #3e2723 ellipse 62,40 9,4 0,360
  fill #795548 ellipse 38,32 20,13 0,360 circle 16,30 16,20 fill #5d4037 circle 17,21 19,21
  fill #ffffff rectangle 7,36 10,40 fill #212121 circle 11,27 12.5,27 circle 5,31 6.5,31
  fill #5d4037 rectangle 26,40 31,46 rectangle 44,40 49,46'
vcela='translate 4,2 fill #e3f2fd stroke #90a4ae stroke-width 1 ellipse 26,12 8,10 0,360 ellipse 38,12 8,10 0,360 stroke none
  fill #fbc02d ellipse 32,30 16,10 0,360 fill #212121 rectangle 26,21 29,39 rectangle 36,21 39,39 circle 49,28 51,28
  stroke #212121 stroke-width 1 line 50,24 56,16 line 52,26 60,20 stroke none'
sticker jezek 72 64 'ježek' "$jezek"
sticker vcela 72 64 'včela' "$vcela"

# Shadows on the clearing. Target N's area is its picture's own size (the
# line's "velikost", 72x64, the frog 72x72) from the line's "spravne" X,Y on;
# its marking, the animal's shadow in a dashed frame, is drawn 10 pixels
# higher, so that it lies in the 190x50 box from X-4,Y-5 that the evaluation
# covers, and a picture laid on its shadow has its centre in the area. The
# four boxes go down the page from left to right; each picture waits in the
# tray at HX,600, with no other box between its home and its own box. Its
# "prepis" W,H reaches from the home up and to the right over its whole box:
# that part of the finished picture (the scene with the animals drawn in) is
# what the evaluation copies onto the background. The background is plain
# sky at 780,120-970,170, the marking's cover. The lines' "prepis" are thus
# X+186-HX,605-Y: 226,405 for the blackbird, 256,305 for the fox, 596,205
# for the hedgehog and 646,125 for the frog.
#         N drawing     X   Y   HX
targets=("1 kos         70  200 30"
         "2 liskaobecna 300 300 230"
         "3 jezek       540 400 130"
         "4 zaba        790 480 330")
clearing=(-fill '#cde9f6' -draw 'rectangle 0,58 1023,767'
  -fill '#ffe082' -draw 'circle 640,112 640,84' -fill '#ffffff' -draw 'ellipse 430,110 44,14 0,360' -draw 'ellipse 470,100 30,12 0,360'
  -fill '#2e6b2e')
for ((x = 180; x < 1060; x += 48)); do clearing+=(-draw "polygon $((x - 30)),336 $x,$((252 + x % 5 * 9)) $((x + 30)),336"); done
clearing+=(-fill '#8ccf5a' -draw 'rectangle 0,330 1023,767' -draw 'ellipse 250,420 300,120 180,360'
  -fill '#7cbf4a' -draw 'ellipse 560,520 260,40 0,360' -draw 'ellipse 160,560 160,26 0,360'
  -fill '#4fa3d9' -draw 'ellipse 830,526 80,14 0,360' -fill '#90caf9' -draw 'ellipse 800,522 30,4 0,360'
  -fill '#5d4030' -draw 'rectangle 18,70 58,560' -draw 'rectangle 58,232 150,242'
  -fill '#2e7d32' -draw 'circle 40,110 40,46' -draw 'circle 96,150 96,104' -draw 'circle 0,190 0,140'
  -fill '#8d6e3a' -draw 'roundrectangle 286,338 400,352 6,6' -fill '#6d4c2f' -draw 'ellipse 400,345 5,7 0,360'
  -fill '#5a9e3a' -draw 'ellipse 640,430 50,30 0,360' -draw 'ellipse 690,438 36,22 0,360'
  -fill '#ffffff' -draw 'circle 120,470 124,470' -draw 'circle 470,400 474,400' -draw 'circle 930,420 934,420'
  -fill '#f3e36b' -draw 'circle 250,500 254,500' -draw 'circle 700,560 704,560' -draw 'circle 980,480 984,480')
box 12 568 1012 700
marks=(); animals=()
for target in "${targets[@]}"; do
  read -r n drawing x y hx <<< "$target"
  h=64; [ "$drawing" = zaba ] && h=72
  marks+=(-stroke none -draw "translate $x,$((y - 10)) $(shade "${!drawing}")"
          -fill none -stroke '#41604a' -strokewidth 1 -draw "stroke-dasharray 5 3 roundrectangle $((x - 3)),$((y - 4)) $((x + 75)),$((y + 44)) 6,6")
  animals+=(-stroke none -draw "translate $x,$((y - 10)) ${!drawing}")
  dashed $((hx - 2)) 598 $((hx + 73)) $((601 + h))
done
"$convert" -size 1024x768 xc:'#f1f6ec' +antialias "${head[@]}" "${clearing[@]}" "${shapes[@]}" "${marks[@]}" \
  -type Palette -colors 64 -compress RLE "${plain[@]}" "BMP3:$media/pozadi/cvstiny.bmp"
"$convert" -size 1024x608 xc:'#f1f6ec' +antialias "${head[@]}" "${clearing[@]}" "${shapes[@]}" "${animals[@]}" \
  -type Palette -colors 64 -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/palouk.bmp"
shapes=()

# The columns: savci, ptáci, hmyz, 230x266 each from 165,139 on, with a
# heading band (the headings are texts of the page); the tray of the nine
# pictures below them. The finished picture is the three columns filled,
# 690x266 (stored 692 wide, a multiple of 4 for RLE8; the last two columns
# are never read): in each slot of 222x72 at the line's "misto" the animal,
# its name and what it is known by (the bee only its name).
box 12 64 1012 412
shapes+=(-fill '#ffffff' -stroke '#1e5a1e' -strokewidth 2 -draw 'rectangle 165,139 854,404'
         -fill '#cfe8b8' -stroke none -draw 'rectangle 166,140 853,168'
         -stroke '#1e5a1e' -strokewidth 2 -draw 'line 395,139 395,404' -draw 'line 625,139 625,404' -stroke none)
box 12 420 1012 548; box 12 556 1012 700
#        N drawing     COLUMN ROW HOME-X NAME           FACT
columns=("1 motyl       2 1 34  Motýl|Šest nohou a čtyři|křídla s šupinkami."
         "2 kos         1 2 144 Kos černý|Peří a zobák, snáší|vejce do hnízda."
         "3 zajic       0 1 254 Zajíc polní|Srst, mláďata saje|mléko od matky."
         "4 vcela       2 2 364 Včela medonosná"
         "5 sova        1 0 474 Sova|Peří a zobák, loví|v noci."
         "6 liskaobecna 0 2 584 Liška obecná|Rezavá srst, mláďata|kojí v noře."
         "7 brouk       2 0 694 Střevlík|Šest nohou a tvrdé|krovky přes křídla."
         "8 datel       1 1 804 Datel|Peří, tluče zobákem|do kmene."
         "9 veverka     0 0 914 Veverka obecná|Huňatý ocas a srst,|mláďata kojí.")
words=(); filled=()
for entry in "${columns[@]}"; do
  read -r n drawing column row hx text <<< "$entry"
  IFS='|' read -r name fact1 fact2 <<< "$text"
  mx=$((230 * column + 4)); my=$((34 + 76 * row)); h=64; [ "$drawing" = motyl ] && h=72
  filled+=(-draw "translate $mx,$((my + 10)) ${!drawing}")
  words+=(-font "$font" -pointsize 14 -fill '#1e3c1e' -gravity NorthWest -annotate "+$((mx + 78))+$((my + 4))" "$name")
  if [ -n "${fact1:-}" ]; then plaintext 11 '#1e3c1e' $((mx + 78)) $((my + 28)) "$fact1"; plaintext 11 '#1e3c1e' $((mx + 78)) $((my + 44)) "$fact2"; fi
  dashed $((hx - 2)) 450 $((hx + 73)) $((453 + h))
done
[ -n "$font" ] || words=()
background "$media/pozadi/cvsloupce.bmp"
"$convert" -size 692x266 xc:'#ffffff' +antialias -fill '#cfe8b8' -draw 'rectangle 1,1 688,29' \
  -stroke '#1e5a1e' -strokewidth 2 -draw 'line 230,0 230,265' -draw 'line 460,0 460,265' -stroke none \
  "${filled[@]}" -antialias "${words[@]}" -type Palette -colors 64 -compress RLE "${plain[@]}" "BMP3:$media/obr/cviceni/sloupce.bmp"

# The stream album: a photo of each section of a forest stream, from its
# spring to the floodplain forest, 320x240 under velkeobr/ named by the
# section's code (pr, ho, st, dt, ll) and the photo's name; their thumbnails
# of 112x84 side by side in one picture, which the page cuts with "posun"; a
# description for each, 320x48 on a transparent ground, for the frame under
# the large photo (the two of the floodplain forest in one picture).
# album FILE SKY GROUND DRAWING: the photo velkeobr/FILE.jpg and its thumbnail.
thumbnails=()
album() {
  "$convert" -size 320x240 xc:"$2" +antialias -fill "$3" -draw 'rectangle 0,150 319,239' \
    -fill '#2e6b2e' -draw 'polygon 0,150 30,70 60,150' -draw 'polygon 250,150 285,60 320,150' \
    -draw "translate 16,16 scale 4,4 $4" -quality 72 "${plain[@]}" "$demo/velkeobr/$1.jpg"
  "$convert" "$demo/velkeobr/$1.jpg" -resize 112x84 "$work/nahled-$1.png"
  thumbnails+=("$work/nahled-$1.png")
}
album prmlok '#d7ecd0' '#6d8f3a' "$mlok"
album hopstruh '#cde9f6' '#4fa3d9' "$pstruh"
album stlednacek '#cde9f6' '#5fa8d3' "$lednacek"
album dtvolavka '#e3f0f7' '#4fa3d9' "$volavka"
album llbobr '#dcefd2' '#4fa3d9' "$bobr"
album llskokan '#dcefd2' '#7cb0c9' "$zaba"
"$convert" "${thumbnails[@]}" +append -quality 80 "${plain[@]}" "$media/obr/album/nahledy.jpg"
# describe FILE NAME SENTENCE [NAME SENTENCE]: the description picture(s), one above the other.
describe() {
  local file=$1; shift
  words=(); local y=0
  while [ $# -gt 0 ]; do
    words+=(-font "$font" -pointsize 15 -fill '#1e5a1e' -gravity NorthWest -annotate "+4+$((y + 2))" "$1")
    plaintext 12 '#1e3c1e' 4 $((y + 26)) "$2"
    y=$((y + 48)); shift 2
  done
  [ -n "$font" ] || words=()
  "$convert" -size "320x$y" xc:none "${words[@]}" "${plain[@]}" "PNG32:$media/obr/album/$file.png"
}
describe pramen 'Mlok skvrnitý' 'Jeho larvy žijí ve studené vodě u pramene.'
describe hornitok 'Pstruh obecný' 'Potřebuje rychlou, čistou vodu s kyslíkem.'
describe strednitok 'Ledňáček říční' 'Střemhlav se vrhá do vody pro malé rybky.'
describe dolnitok 'Volavka popelavá' 'Stojí v mělčině a čeká na ryby a žáby.'
describe luh 'Bobr evropský' 'Kácí stromy u vody a staví z nich hráze.' \
         'Skokan štíhlý' 'Na jaře klade vajíčka do tůní v luhu.'
# The card under the large photo and its description.
words=(); caption 13 '#1e5a1e' South 0 8 'Kliknutím fotografii zavřeš.'
"$convert" -size 360x350 xc:none \
  -fill '#ffffff' -stroke '#1e5a1e' -strokewidth 3 -draw 'roundrectangle 1,1 358,348 14,14' -stroke none \
  "${words[@]}" "${plain[@]}" "PNG32:$media/obr/album/karta.png"

# The album's page: the stream from its spring at the top left down to the
# floodplain forest at the bottom right, wider at each section, under the
# thumbnails; a box for the text and one for the note.
shapes+=(-fill '#e4f1d6' -stroke none -draw 'rectangle 0,58 1023,707' -fill '#4fa3d9')
for segment in "96,122 276,232 6" "276,232 456,342 10" "456,342 636,452 14" "636,452 816,562 18" "816,562 1023,640 24"; do
  read -r from to width <<< "$segment"
  shapes+=(-stroke '#4fa3d9' -strokewidth "$width" -draw "line $from $to")
done
shapes+=(-stroke none -fill '#7cb342' -draw 'ellipse 900,680 110,20 0,360' -fill '#2e6b2e')
for x in 760 800 840 880 920 960 1000; do shapes+=(-draw "polygon $((x - 16)),690 $x,$((640 + x % 3 * 6)) $((x + 16)),690"); done
box 580 68 1012 168; box 12 474 540 600
for at in 40,80 220,190 400,300 580,410 760,520 890,520; do
  shapes+=(-fill '#ffffff' -stroke '#1e5a1e' -strokewidth 1 -draw "rectangle $((${at%,*} - 3)),$((${at#*,} - 3)) $((${at%,*} + 114)),$((${at#*,} + 86))")
done
background "$media/pozadi/cvpotok.bmp" 32

# --- The relation grid ---------------------------------------------------------------
# Twenty-five cards 72x72 (a drawing of the exercises with its name under it,
# in a thin frame), the grid 400x395 of 5x5 cells 80x79 on which the player
# draws the coloured borders (so a BMP), and the page's background. The search
# log maxbodu.txt in the lesson folder starts empty.

smrk='fill #6d4c2f rectangle 33,40 39,51 fill #2e7d32 polygon 36,0 22,18 50,18
  polygon 36,8 16,30 56,30 polygon 36,18 10,44 62,44'
mkdir -p "$media/obr/mrizka"
# card N NAME DRAWING
card() {
  words=(); caption 11 '#1e3c1e' South 0 5 "$2"
  "$convert" -size 72x72 xc:white +antialias -draw "translate 0,3 $3" "${words[@]}" \
    -fill none -stroke '#8aa87a' -strokewidth 1 -draw 'rectangle 0,0 71,71' \
    -type Palette -compress RLE "${plain[@]}" "BMP3:$media/obr/mrizka/karta$1.bmp"
}
card 1 'sova' "$sova"
card 2 'veverka' "$veverka"
card 3 'líska' "$liska"
card 4 'borůvky' "$boruvky"
card 5 'kapradí' "$kapradi"
card 6 'hřib' "$hrib"
card 7 'datel' "$datel"
card 8 'kos' "$kos"
card 9 'zajíc' "$zajic"
card 10 'střevlík' "$brouk"
card 11 'žížala' "$zizala"
card 12 'liška' "$liskaobecna"
card 13 'žába' "$zaba"
card 14 'motýl' "$motyl"
card 15 'kopretina' "$kopretina"
card 16 'srna' "$srnka"
card 17 'ježek' "$jezek"
card 18 'šiška' "translate 8,0 scale 0.8,0.8 $siska"
card 19 'oříšek' "translate 8,0 scale 0.8,0.8 $oriesek"
card 20 'slimák' "$slimak"
card 21 'jetel' "translate 6,0 $jetel"
card 22 'ostružiník' "scale 0.9,0.9 $ostruzina"
card 23 'včela' "$vcela"
card 24 'mlok' "$mlok"
card 25 'smrk' "$smrk"

grid=(-fill none -stroke '#c9dcbc' -strokewidth 1)
for c in 1 2 3 4; do grid+=(-draw "line $((80 * c)),0 $((80 * c)),394"); done
for r in 1 2 3 4; do grid+=(-draw "line 0,$((79 * r)) 399,$((79 * r))"); done
"$convert" -size 400x395 xc:'#fbfdf6' +antialias "${grid[@]}" -stroke '#1e5a1e' -draw 'rectangle 0,0 399,394' \
  -type Palette -colors 8 -compress RLE "${plain[@]}" "BMP3:$media/obr/mrizka/mrizka.bmp"

# The background: the grid's place, the homes of the cards, the buttons and the
# score beside them, the three colours explained below.
box 12 64 832 470; box 840 64 1012 470; box 12 478 1012 700
for r in 0 1 2 3 4; do for c in 0 1 2 3 4; do
  dashed $((438 + 78 * c)) $((70 + 78 * r)) $((513 + 78 * c)) $((145 + 78 * r))
done; done
# A picture with stredni takes its look from the background under its home and
# leaves there the blank piece at 294,99 (white, under the grid): the cards are
# drawn in their homes.
for n in $(seq 1 25); do
  shapes+=(-stroke none "$media/obr/mrizka/karta$n.bmp" -geometry "+$((440 + 78 * ((n - 1) % 5)))+$((72 + 78 * ((n - 1) / 5)))" -composite)
done
button 852 80 148 30; button 852 120 148 30; button 852 160 148 30
shapes+=(-fill '#fff8e1' -stroke '#e0c068' -strokewidth 1 -draw 'rectangle 852,232 999,282')
for at in '580 #90c231' '610 #f7d417' '640 #c1825c'; do
  shapes+=(-fill "${at#* }" -stroke '#41604a' -strokewidth 1 -draw "rectangle 28,${at%% *} 68,$((${at%% *} + 8))")
done
background "$media/pozadi/cvmrizka.bmp" 96

: > "$demo/maxbodu.txt"

# The photo games: the puzzle and the uncover games draw a photo from a list,
# 480x360 under hry/foto/ (the puzzle and the uncover game) or 300x225 under
# odkr/ (the older uncover game), named as the album's photos so that the
# section pages describe them. Their pages share one background with the
# buttons, the clock's plate and the box of the choices.
mkdir -p "$demo/hry/foto" "$demo/odkr" "$media/obr/hry"
# gamephoto FOLDER FILE WIDTH HEIGHT SCALE SKY GROUND DRAWING
gamephoto() {
  local w=$3 h=$4 horizon=$(($4 * 5 / 8))
  "$convert" -size "${w}x${h}" xc:"$6" +antialias -fill "$7" -draw "rectangle 0,$horizon $((w - 1)),$((h - 1))" \
    -fill '#2e6b2e' -draw "polygon 0,$horizon $((w / 10)),$((h / 3)) $((w / 5)),$horizon" \
    -draw "polygon $((w * 3 / 4)),$horizon $((w * 9 / 10)),$((h / 4)) $w,$horizon" \
    -draw "translate $((w / 15)),$((h / 15)) scale $5,$5 $8" -quality 80 "${plain[@]}" "$1/$2.jpg"
}
gamephoto "$demo/hry/foto" prmlok 480 360 6 '#d7ecd0' '#6d8f3a' "$mlok"
gamephoto "$demo/hry/foto" hopstruh 480 360 6 '#cde9f6' '#4fa3d9' "$pstruh"
gamephoto "$demo/hry/foto" stlednacek 480 360 6 '#cde9f6' '#5fa8d3' "$lednacek"
gamephoto "$demo/hry/foto" dtvolavka 480 360 6 '#e3f0f7' '#4fa3d9' "$volavka"
gamephoto "$demo/hry/foto" llbobr 480 360 6 '#dcefd2' '#4fa3d9' "$bobr"
gamephoto "$demo/hry/foto" llskokan 480 360 6 '#dcefd2' '#7cb0c9' "$zaba"
gamephoto "$demo/odkr" llbobr 300 225 3.7 '#dcefd2' '#4fa3d9' "$bobr"
printf '%s\n' prmlok.jpg hopstruh.jpg stlednacek.jpg dtvolavka.jpg llbobr.jpg llskokan.jpg | cp1250 "$demo/hry/potok.txt"
printf '%s\n' stlednacek.jpg | cp1250 "$demo/hry/lednacek.txt"
# The older game passes over the "ne" lines: only the beaver is drawn.
printf '%s\n' ne llbobr.jpg ne ne | cp1250 "$demo/odkr/potok.txt"
# The plates the games hide when they start (obt0 ... obt3) and show (cas1, cas2).
words=(); caption 20 '#1e5a1e' Center 0 0 'Klikni na Začít'
"$convert" -size 300x48 xc:'#fff8e1' -fill none -stroke '#e0c068' -draw 'rectangle 0,0 299,47' -stroke none \
  "${words[@]}" -type Palette "${plain[@]}" "BMP3:$media/obr/hry/zacni.bmp"
"$convert" -size 180x40 xc:'#1e3c1e' -type Palette "${plain[@]}" "BMP3:$media/obr/hry/hodiny.bmp"
"$convert" -size 180x40 xc:'#e6f2da' -fill none -stroke '#1e5a1e' -draw 'rectangle 0,0 179,39' \
  -type Palette "${plain[@]}" "BMP3:$media/obr/hry/pocitadlo.bmp"
box 12 64 540 460; box 556 64 1012 460
button 570 470 130 30; button 710 470 130 30; button 850 470 150 30
background "$media/pozadi/cvhry.bmp" 32
# --- Connecting pairs and the label maps -------------------------------------
# The food chain: a drawing surface 760x600 (a GIF shown without gif="1", so
# that the arrows are drawn into its bitmap) with eight animals and plants at the points of the
# coordinate file retezec.txt, and two pictures of pairs, PNGs of the
# surface's size that are clear but for a note. The maps: the forest map in
# the background, its colour map (one flat colour a region, a GIF), the names
# picture (the background with the names, a PNG), the labels (PNGs with
# alpha), the companion icons and the information pictures (PNGs of the
# window's size, clear but where infop lies). The hiding places: a scene in
# the background, its names picture, and the pictures shown for right labels.

mkdir -p "$media/obr/spoj" "$media/obr/mapa"
# chainpoint X Y NAME DRAWING: appends to "words" a white disc with the
# drawing (72x52) and the name under it, centred on X,Y.
chainpoint() {
  words+=(-fill '#ffffff' -stroke '#5a8f3a' -strokewidth 2 -draw "circle $1,$2 $(($1 + 44)),$2" -stroke none
          -draw "translate $(($1 - 36)),$(($2 - 34)) $4")
  plaintext 14 '#1e3c1e' $(($1 - 4 * ${#3})) $(($2 + 20)) "$3"
}
mys='fill #9e9e9e ellipse 36,36 16,10 0,360 circle 20,30 26,30 fill #f8bbd0 circle 18,24 21,24
  fill #212121 circle 14,32 15.5,32 stroke #9e9e9e stroke-width 2 line 52,38 68,30 stroke none'
kuna='fill #6d4c2f ellipse 36,34 22,8 0,360 polygon 56,32 72,22 70,30 58,38 circle 16,30 24,30
  fill #fff3e0 ellipse 18,36 6,4 0,360 fill #212121 circle 12,28 13.5,28'
words=()
chainpoint 210 545 'Tráva' "$jetel"; chainpoint 560 545 'Žalud' "$oriesek"
chainpoint 60 300 'Zajíc' "$zajic"; chainpoint 380 300 'Myš' "$mys"; chainpoint 680 330 'Veverka' "$veverka"
chainpoint 180 52 'Liška' "$liskaobecna"; chainpoint 430 52 'Sova' "$sova"; chainpoint 680 160 'Kuna' "$kuna"
"$convert" -size 760x600 xc:'#f4f9ec' +antialias -fill '#e3f0d2' -draw 'rectangle 0,430 759,599' "${words[@]}" \
  "${plain[@]}" "$media/obr/spoj/plocha.gif"
# pairnote FILE X Y TEXT: a clear picture of the surface's size with a note.
pairnote() {
  words=(); plaintext 13 '#5d4037' $(($2 + 8)) $(($3 + 5)) "$4"
  "$convert" -size 760x600 xc:none +antialias -fill '#fff8e1' -stroke '#e0c068' -strokewidth 1 \
    -draw "roundrectangle $2,$3 $(($2 + 7 * ${#4} + 16)),$(($3 + 24)) 6,6" -stroke none "${words[@]}" \
    "${plain[@]}" "PNG32:$media/obr/spoj/$1.png"
}
pairnote prop13 4 572 'Zajíc spásá trávu'
pairnote prop46 232 30 'Liška loví myši'
pairnote prop47 482 30 'Sova loví v noci'
cp1250 "$media/texty/retezec.txt" <<'TEXT'
1:Tráva:210,545:
2:Žalud:560,545:
3:Zajíc:60,300:1
4:Myš:380,300:1,2
5:Veverka:680,330:2
6:Liška:180,52:3,4
7:Sova:430,52:4
8:Kuna:680,160:5
TEXT
box 12 64 796 700; box 804 64 1012 700
button 820 470 176 30; button 820 510 176 30
background "$media/pozadi/cvretezec.bmp"

# The forest map, 616x628 from 24,72: a spruce wood, a beech wood, a meadow,
# a clearing, the pond in the middle and a marsh in the clearing. Each name
# has its place (spravne2 of its label) in its region.
region=('rectangle 24,72 331,385' 'rectangle 332,72 639,385' 'rectangle 24,386 331,699'
        'rectangle 332,386 639,699' 'ellipse 332,386 110,70 0,360' 'ellipse 540,610 70,44 0,360')
soft=('#6f9f62' '#a9c97a' '#d9e88f' '#d8c49a' '#7fb8dd' '#8fc1a9')
flat=('#100000' '#200000' '#300000' '#400000' '#500000' '#600000')
names=('Smrčina' 'Bučina' 'Louka' 'Paseka' 'Rybník' 'Mokřad')
spots=('60 110' '380 110' '60 640' '380 470' '292 374' '500 620')
box 660 64 1012 700
mapshapes=()
for k in 0 1 2 3 4 5; do mapshapes+=(-fill "${soft[$k]}" -stroke none -draw "${region[$k]}"); done
mapshapes+=(-fill none -stroke '#41604a' -strokewidth 2 -draw 'rectangle 24,72 639,699')
shapes+=("${mapshapes[@]}")
for k in 0 1 2 3 4 5; do
  read -r x y <<< "${spots[$k]}"; shapes+=(-fill '#ffffff' -stroke '#41604a' -strokewidth 1 -draw "rectangle $x,$y $((x + 95)),$((y + 23))")
done
button 676 636 152 30; button 844 636 152 30
background "$media/pozadi/cvmapa.bmp"
# The map alone, without the boxes, for the page that paints no names into
# them: it lies over the background's map at 24,72 (unfiltered rows pack
# its flat colours best).
"$convert" -size 1024x768 xc:'#f1f6ec' +antialias "${mapshapes[@]}" -crop 616x628+24+72 +repage \
  "${plain[@]}" -define png:compression-level=9 -define png:compression-filter=0 "PNG8:$media/obr/mapa/mapa.png"
words=()
for k in 0 1 2 3 4 5; do read -r x y <<< "${spots[$k]}"; plaintext 15 '#1e3c1e' $((x + 8)) $((y + 3)) "${names[$k]}"; done
"$convert" "$media/pozadi/cvmapa.bmp" +antialias "${words[@]}" "${plain[@]}" "PNG24:$media/obr/mapa/nazvy.png"
colours=(-stroke none)
for k in 0 1 2 3 4 5; do colours+=(-fill "${flat[$k]}" -draw "${region[$k]}"); done
"$convert" -size 1024x768 xc:'#ffffff' +antialias "${colours[@]}" "${plain[@]}" "$media/obr/mapa/barvy.gif"
# maplabel FILE TEXT: a white label 150x28 whose right end points at its place.
maplabel() {
  words=(); plaintext 15 '#1e3c1e' 10 4 "$2"
  "$convert" -size 150x28 xc:none +antialias -fill '#ffffff' -stroke '#1e5a1e' -strokewidth 1 \
    -draw 'polygon 0,0 131,0 149,13 149,14 131,27 0,27' -stroke none "${words[@]}" "${plain[@]}" "PNG32:$media/obr/mapa/$1.png"
}
for k in 0 1 2 3 4 5; do maplabel "stit$((k + 1))" "${names[$k]}"; done
# The companion icon and the information pictures: each lies where infop is.
"$convert" -size 26x26 xc:none +antialias -fill '#1e88e5' -draw 'circle 13,13 13,1' -fill '#ffffff' \
  -draw 'rectangle 11,11 15,20' -draw 'circle 13,7 13,5' "${plain[@]}" "PNG32:$media/obr/mapa/info.png"
"$convert" -size 336x200 xc:none "${plain[@]}" "PNG32:$media/obr/mapa/infop.png"
facts=('Smrčina: husté stíny, šišky a jehličí na zemi.' 'Bučina: hladké šedé kmeny a bukvice.'
       'Louka: tráva, květy a motýli na slunci.' 'Paseka: mladé stromky a maliní po kácení.'
       'Rybník: žáby, kachny a lekníny.' 'Mokřad: mech, ostřice a vlhká půda.')
for k in 0 1 2 3 4 5; do
  words=(); plaintext 20 '#1e5a1e' 688 332 "${names[$k]}"; plaintext 13 '#1e3c1e' 688 368 "${facts[$k]#*: }"
  "$convert" -size 1024x768 xc:none +antialias -fill '#fffdf3' -stroke '#1e5a1e' -strokewidth 2 \
    -draw 'roundrectangle 676,320 1011,519 10,10' -stroke none "${words[@]}" "${plain[@]}" "PNG32:$demo/bitm/mapa$((k + 1)).png"
done
words=(); plaintext 16 '#ffffff' 12 6 'Našel jsi místo na mapě!'
"$convert" -size 240x32 xc:'#2e7d32' +antialias "${words[@]}" -type Palette -compress RLE "${plain[@]}" "BMP3:$media/obr/mapa/naleznete.bmp"

# The hiding places: the crown of a tree, a hole in its trunk, a den under
# the ground and the pond, each with the place its name is painted at.
box 660 64 1012 700
shapes+=(-fill '#dff1fa' -stroke none -draw 'rectangle 24,72 639,460' -fill '#8d6e4a' -draw 'rectangle 24,461 639,699'
         -fill '#6d4c2f' -draw 'rectangle 140,200 190,470' -fill '#2e7d32' -draw 'ellipse 165,170 120,90 0,360'
         -fill '#3e2723' -draw 'ellipse 165,330 16,22 0,360' -fill '#4e342e' -draw 'ellipse 330,600 70,40 0,360'
         -fill '#4fa3d9' -draw 'ellipse 520,470 110,40 0,360' -fill none -stroke '#41604a' -strokewidth 2 -draw 'rectangle 24,72 639,699')
spots2=('300 120' '200 340' '420 620' '420 390')
for k in 0 1 2 3; do
  read -r x y <<< "${spots2[$k]}"; shapes+=(-fill '#ffffff' -stroke '#41604a' -strokewidth 1 -draw "rectangle $x,$y $((x + 95)),$((y + 23))")
done
button 676 636 152 30; button 844 636 152 30
background "$media/pozadi/cvukryty.bmp"
names2=('Veverka' 'Datel' 'Liška' 'Žába')
words=()
for k in 0 1 2 3; do read -r x y <<< "${spots2[$k]}"; plaintext 15 '#1e3c1e' $((x + 8)) $((y + 3)) "${names2[$k]}"; done
# The names alone on a clear ground: a right label's name is painted as it
# shows over the background.
"$convert" -size 1024x768 xc:none +antialias "${words[@]}" "${plain[@]}" "PNG32:$media/obr/mapa/ukryty.png"
for k in 0 1 2 3; do maplabel "zvire$((k + 1))" "${names2[$k]}"; done
# The pictures shown for right labels: the animal in its place; dotek3, shown
# after every right label, is the praise.
"$convert" -size 72x52 xc:none +antialias -draw "$veverka" "${plain[@]}" "PNG32:$media/obr/mapa/dotek1.png"
"$convert" -size 72x52 xc:none +antialias -draw "$datel" "${plain[@]}" "PNG32:$media/obr/mapa/dotek2.png"
"$convert" -size 72x52 xc:none +antialias -draw "$zaba" "${plain[@]}" "PNG32:$media/obr/mapa/dotek4.png"
words=(); plaintext 16 '#ffffff' 14 6 'Správně!'
"$convert" -size 120x32 xc:'#2e7d32' +antialias "${words[@]}" -type Palette -compress RLE "${plain[@]}" "BMP3:$media/obr/mapa/dotek3.bmp"

# --- Movies --------------------------------------------------------------------
# Small Flash movies written byte by byte: two zlib-compressed ones (CWS)
# whose picture is a JPEG (DefineBitsJPEG2), the hedgehog's long enough for
# the button texts that follow its frames, and an uncompressed one (FWS)
# whose picture is a 32-bit lossless bitmap (DefineBitsLossless). Each places
# its picture on the stage as a bitmap-filled rectangle and shows it in every
# frame; the player shows that first picture as the movie's still.

words=(); caption 18 '#3b2a1a' South 0 6 'Veverka obecná'
"$convert" -size 320x240 xc:'#cfe8f7' +antialias \
  -fill '#2e7d32' -draw 'circle 40,40 40,0' -draw 'circle 290,30 290,-10' \
  -stroke '#6d4c2f' -strokewidth 14 -draw 'line 0,200 320,150' -stroke none \
  -fill '#b5541c' -draw 'ellipse 206,92 26,56 0,360' -draw 'ellipse 222,50 18,22 0,360' \
  -fill '#c0622b' -draw 'ellipse 160,140 34,24 0,360' -draw 'circle 130,112 130,92' \
  -draw 'polygon 120,96 126,74 134,94' -fill '#f5deb3' -draw 'ellipse 150,150 16,12 0,360' \
  -fill '#212121' -draw 'circle 124,108 127,108' -fill '#8d5a2b' -draw 'ellipse 142,134 7,10 0,360' \
  "${words[@]}" -quality 75 "${plain[@]}" "$work/veverka.jpg"
words=(); caption 14 '#3b2a1a' South 0 4 'Červenka'
"$convert" -size 160x120 xc:'#e3f2fd' +antialias \
  -stroke '#6d4c2f' -strokewidth 6 -draw 'line 0,96 160,80' -stroke none \
  -fill '#8d6e63' -draw 'ellipse 84,58 30,22 0,360' -draw 'circle 58,40 58,24' -draw 'polygon 106,56 136,50 108,68' \
  -fill '#ef6c00' -draw 'ellipse 66,60 16,16 0,360' -draw 'circle 54,44 54,34' \
  -fill '#212121' -draw 'circle 54,36 56,36' -fill '#5d4037' -draw 'polygon 42,40 32,43 42,46' \
  -draw 'line 80,80 78,90' -draw 'line 92,80 94,90' \
  "${words[@]}" -depth 8 "${plain[@]}" "$work/cervenka.ppm"

python3 - "$work/veverka.jpg" "$media/film/veverka.swf" "$work/cervenka.ppm" "$media/film/cervenka.swf" \
  "$work/jezek.jpg" "$media/film/jezek.swf" <<'PY'
import math, struct, sys, zlib

class Bits:
    """Bit fields as movies store them: most significant bit first."""
    def __init__(self):
        self.out, self.acc, self.count = bytearray(), 0, 0
    def put(self, value, n):
        for i in range(n - 1, -1, -1):
            self.acc = self.acc << 1 | (value >> i & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.acc)
                self.acc, self.count = 0, 0
    def align(self):
        if self.count:
            self.put(0, 8 - self.count)
    def bytes(self):
        self.align()
        return bytes(self.out)

def signed_bits(*values):
    """Bits a signed field needs to hold every value."""
    return max(max(v.bit_length() for v in values) + 1, 1)

def rect(bits, width, height):
    n = signed_bits(width, height)
    bits.put(n, 5)
    for v in (0, width, 0, height):
        bits.put(v & (1 << n) - 1, n)

def tag(code, body=b""):
    if len(body) < 0x3F:
        return struct.pack("<H", code << 6 | len(body)) + body
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body

def shape(shape_id, bitmap_id, width, height):
    """DefineShape: a width x height rectangle filled with the bitmap, one
    twentieth of a pixel to the twip, so the bitmap is drawn 1:1."""
    w, h = width * 20, height * 20
    bits = Bits()
    rect(bits, w, h)
    bits.align()
    bits.put(1, 8)                       # one fill style
    bits.put(0x41, 8)                    # clipped bitmap fill
    bits.put(bitmap_id & 0xFF, 8); bits.put(bitmap_id >> 8, 8)
    scale = 20 << 16                     # 16.16 fixed point
    n = signed_bits(scale)
    bits.put(1, 1); bits.put(n, 5); bits.put(scale, n); bits.put(scale, n)
    bits.put(0, 1)                       # no rotation
    bits.put(0, 5)                       # no translation
    bits.align()                         # the matrix ends on a whole byte
    bits.put(0, 8)                       # no line styles
    bits.put(1, 4); bits.put(0, 4)       # fill and line index bits
    # Move to 0,0 with fill style 1 on the right, then four edges clockwise.
    bits.put(0, 1); bits.put(0b00101, 5); bits.put(1, 5); bits.put(0, 1); bits.put(0, 1); bits.put(1, 1)
    n = signed_bits(w, h)
    for dx, dy in ((w, 0), (0, h), (-w, 0), (0, -h)):
        bits.put(1, 1); bits.put(1, 1); bits.put(n - 2, 4); bits.put(0, 1)
        if dx:
            bits.put(0, 1); bits.put(dx & (1 << n) - 1, n)
        else:
            bits.put(1, 1); bits.put(dy & (1 << n) - 1, n)
    bits.put(0, 6)                       # end of the shape
    return tag(2, struct.pack("<H", shape_id) + bits.bytes())

def matrix(bits, x, y, turn=None):
    """A MATRIX: a move by x, y twips, turned by `turn` degrees if given."""
    if turn is None:
        bits.put(0, 1); bits.put(0, 1)   # no scale, no rotation
    else:
        c, s = (round(math.cos(math.radians(turn)) * 65536), round(math.sin(math.radians(turn)) * 65536))
        n = signed_bits(c, s, 65536)
        bits.put(1, 1); bits.put(n, 5); bits.put(c & (1 << n) - 1, n); bits.put(c & (1 << n) - 1, n)
        bits.put(1, 1); bits.put(n, 5); bits.put(s & (1 << n) - 1, n); bits.put(-s & (1 << n) - 1, n)
    n = signed_bits(x, y)
    bits.put(n, 5); bits.put(x & (1 << n) - 1, n); bits.put(y & (1 << n) - 1, n)
    bits.align()

def place(depth, x, y, shape_id=None, turn=None):
    """PlaceObject2: a new shape at the depth, or the one there moved."""
    bits = Bits()
    matrix(bits, x, y, turn)
    if shape_id is None:
        return tag(26, struct.pack("<BH", 0x05, depth) + bits.bytes())
    return tag(26, struct.pack("<BHH", 0x06, depth, shape_id) + bits.bytes())

def place_glowing(depth, x, y, shape_id, colour, blur):
    """PlaceObject3: a new shape at the depth with a glow round it of
    `colour` (RGBA) blurred by `blur` pixels, in two passes."""
    bits = Bits()
    matrix(bits, x, y)
    glow = bytes(colour) + struct.pack("<iiH", blur << 16, blur << 16, 2 << 8) + bytes([0x20 | 2])
    return tag(70, struct.pack("<BBHH", 0x06, 0x01, depth, shape_id) + bits.bytes() + b"\x01\x02" + glow)

def solid(shape_id, colour, start, outline):
    """DefineShape: one colour inside a closed outline that starts at `start`
    and goes on by (dx, dy) straight edges or (cx, cy, dx, dy) curves, in
    twips around the shape's origin."""
    xs, ys = [start[0]], [start[1]]
    for edge in outline:
        for i in range(0, len(edge), 2):
            xs.append(xs[-1] + edge[i]); ys.append(ys[-1] + edge[i + 1])
    bits = Bits()
    n = signed_bits(min(xs), max(xs), min(ys), max(ys))
    bits.put(n, 5)
    for v in (min(xs), max(xs), min(ys), max(ys)):
        bits.put(v & (1 << n) - 1, n)
    bits.align()
    bits.put(1, 8); bits.put(0x00, 8)   # one solid fill
    for c in colour:
        bits.put(c, 8)
    bits.put(0, 8)                       # no line styles
    bits.put(1, 4); bits.put(0, 4)
    bits.put(0, 1); bits.put(0b00101, 5)  # a move to the start, fill style 1
    n = signed_bits(*start)
    bits.put(n, 5); bits.put(start[0] & (1 << n) - 1, n); bits.put(start[1] & (1 << n) - 1, n)
    bits.put(1, 1)
    for edge in outline:
        n = max(signed_bits(*edge), 2)
        bits.put(1, 1)
        if len(edge) == 2:
            bits.put(1, 1); bits.put(n - 2, 4); bits.put(1, 1)
            bits.put(edge[0] & (1 << n) - 1, n); bits.put(edge[1] & (1 << n) - 1, n)
        else:
            bits.put(0, 1); bits.put(n - 2, 4)
            for v in edge:
                bits.put(v & (1 << n) - 1, n)
    bits.put(0, 6)
    return tag(2, struct.pack("<H", shape_id) + bits.bytes())

def disc(radius):
    """A circle's outline from its leftmost point, eight curves round."""
    points = [(round(-radius * math.cos(math.radians(a))), round(-radius * math.sin(math.radians(a))))
              for a in range(0, 361, 45)]
    far = radius / math.cos(math.radians(22.5))
    edges = []
    for k in range(8):
        (x0, y0), (x1, y1) = points[k], points[k + 1]
        a = math.radians(k * 45 + 22.5)
        cx, cy = round(-far * math.cos(a)), round(-far * math.sin(a))
        edges.append((cx - x0, cy - y0, x1 - cx, y1 - cy))
    return edges

def movie(signature, version, width, height, rate, frames, background, picture_tag, animation=None):
    """The picture as a still background at depth 1; `animation` gives the
    shapes it defines and, for each frame, the tags that move them."""
    header = Bits()
    rect(header, width * 20, height * 20)
    body = header.bytes() + struct.pack("<BBH", 0, rate, frames)
    body += tag(9, bytes(background))                      # SetBackgroundColor
    body += picture_tag
    body += shape(2, 1, width, height)
    body += tag(26, struct.pack("<BHH", 0x06, 1, 2) + b"\x00")  # PlaceObject2 at depth 1
    shapes, frame_tags = animation or (b"", lambda frame: b"")
    body += shapes
    for frame in range(frames):
        body += frame_tags(frame) + tag(1)                 # ShowFrame
    body += tag(0)                                         # End
    length = struct.pack("<I", 8 + len(body))
    if signature == b"CWS":
        body = zlib.compress(body, 9)
    return signature + bytes([version]) + length + body

jpeg_in, jpeg_movie, ppm_in, lossless_movie, hedgehog_in, hedgehog_movie = sys.argv[1:]

with open(jpeg_in, "rb") as f:
    jpeg = f.read()
with open(jpeg_movie, "wb") as f:
    f.write(movie(b"CWS", 8, 320, 240, 12, 48, (207, 232, 247), tag(21, struct.pack("<H", 1) + jpeg)))

with open(hedgehog_in, "rb") as f:
    jpeg = f.read()
with open(hedgehog_movie, "wb") as f:
    # A firefly flies past the hedgehog in the 150 frames, bobbing up and down.
    firefly = solid(3, (220, 255, 120), (-5 * 20, 0), disc(5 * 20))
    # It glows: a Flash 8 filter on its first placement, kept as it moves.
    def flight(frame):
        x, y = (20 + frame * 280 // 149) * 20, round(90 + 18 * math.sin(frame / 6)) * 20
        return place_glowing(2, x, y, 3, (255, 240, 90, 200), 8) if frame == 0 else place(2, x, y)
    f.write(movie(b"CWS", 8, 320, 240, 12, 150, (26, 42, 74), tag(21, struct.pack("<H", 1) + jpeg), (firefly, flight)))

with open(ppm_in, "rb") as f:
    magic, size, depth, rgb = f.read().split(b"\n", 3)
width, height = map(int, size.split())
assert magic == b"P6" and depth == b"255" and len(rgb) == width * height * 3
pixels = b"".join(b"\x00" + rgb[i:i + 3] for i in range(0, len(rgb), 3))
lossless = struct.pack("<HBHH", 1, 5, width, height) + zlib.compress(pixels, 9)
with open(lossless_movie, "wb") as f:
    # A "wait" sign in the corner: a bar that turns once round in the 24 frames.
    bar = solid(3, (239, 108, 0), (-40, -12 * 20), ((80, 0), (0, 24 * 20), (-80, 0), (0, -24 * 20)))
    turning = lambda frame: place(2, (width - 16) * 20, 16 * 20, 3 if frame == 0 else None, frame * 15)
    f.write(movie(b"FWS", 8, width, height, 8, 24, (227, 242, 253), tag(20, lossless), (bar, turning)))
PY

# --- The worksheet ---------------------------------------------------------------
# A one-page PDF written byte by byte: the standard Helvetica faces with the
# Windows-1250 letters that Czech needs mapped to their glyph names.

python3 - "$media/listy/pracovnilist.pdf" <<'PY'
import sys

# Codes of Windows-1250 whose letter differs from the PDF's standard encoding.
czech = {0x8A: "Scaron", 0x8D: "Tcaron", 0x8E: "Zcaron", 0x9A: "scaron", 0x9D: "tcaron", 0x9E: "zcaron",
         0xC8: "Ccaron", 0xCC: "Ecaron", 0xCF: "Dcaron", 0xD2: "Ncaron", 0xD8: "Rcaron", 0xD9: "Uring",
         0xE8: "ccaron", 0xEC: "ecaron", 0xEF: "dcaron", 0xF2: "ncaron", 0xF8: "rcaron", 0xF9: "uring"}

def text(font, size, x, y, words):
    data = words.encode("cp1250").replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)")
    return b"BT /%s %d Tf %d %d Td (" % (font.encode(), size, x, y) + data + b") Tj ET\n"

page = b"0.12 0.35 0.12 rg\n" + text("F2", 24, 56, 770, "Pracovní list: Les") + b"0 0 0 rg\n"
page += text("F1", 12, 56, 740, "Jméno: ______________________    Třída: ________")
page += text("F2", 13, 56, 700, "1. Napiš čtyři patra lesa od nejvyššího:")
for k, y in enumerate((672, 648, 624, 600)):
    page += text("F1", 12, 72, y, "%d. ____________________________" % (k + 1))
page += text("F2", 13, 56, 560, "2. Spoj plod se stromem nebo keřem:")
for y, (a, b) in zip((532, 508, 484, 460), (("šiška", "dub"), ("žalud", "líska"), ("bukvice", "smrk"), ("lískový oříšek", "buk"))):
    page += text("F1", 12, 72, y, a) + text("F1", 12, 300, y, b)
page += text("F2", 13, 56, 420, "3. Nakresli zvíře, které žije v korunách stromů:")
page += b"0.5 w 56 150 483 250 re S\n"
page += text("F1", 10, 56, 120, "Zelenoklas, ukázková lekce Les")

encoding = " ".join("%d /%s" % (code, name) for code, name in sorted(czech.items()))
objects = [
    b"<< /Type /Catalog /Pages 2 0 R >>",
    b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R /F2 5 0 R >> >> /Contents 6 0 R >>",
    b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding 7 0 R >>",
    b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding 7 0 R >>",
    b"<< /Length %d >>\nstream\n" % len(page) + page + b"endstream",
    b"<< /Type /Encoding /BaseEncoding /WinAnsiEncoding /Differences [" + encoding.encode() + b"] >>",
]
out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
offsets = []
for number, body in enumerate(objects, 1):
    offsets.append(len(out))
    out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
with open(sys.argv[1], "wb") as f:
    f.write(out)
PY

# --- Side text files ----------------------------------------------------------

cp1250 "$media/texty/basen.txt" <<'TEXT'
Šumí les a šumí háj,
v korunách si vítr hraje,
mech a kapradí je ráj.
TEXT

cp1250 "$media/texty/odstavce.txt" <<'TEXT'
Les je nejbohatší společenstvo naší krajiny. Stromy v něm tvoří patra a v každém patře žijí jiné rostliny a živočichové, kteří tam hledají potravu i úkryt.

Zarovnaný text rozšiřuje mezery mezi slovy tak, aby zalomené řádky končily přesně u pravého okraje. Poslední řádek odstavce a řádek před tvrdým koncem řádku zůstávají vlevo s obyčejnými mezerami.
TEXT

cp1250 "$media/texty/vrstvy.txt" <<'TEXT'
Kotva lesnipatra je skrytá barevná mapa pater. Stojí na 0,100 a od jejího rohu se počítá pozice každého zástupce: levý okraj je 0 + x - 3, horní okraj 100 + y.

Zástupce z BMP je o 18 px širší než jeho obrázek a obrázek leží 3 px od levého okraje. Bez transparent je to vidět na sově: bílé pole kolem ní.

S transparent zmizí barva levého horního bodu. U lísky a borůvek je tam šipka (sipka 2 a 1), tedy soubory dolnitok/sip2.gif a dolnitok/sip1.gif ve složce lekce, nakreslené přes levý horní roh.

Zástupce z PNG (houba) se kreslí s alfa kanálem.

Číslo druh říká, do kterého patra zástupce patří (1 stromové, 2 keřové, 3 bylinné, 4 mechové), vrstva je jeho počáteční vrstva.
TEXT

# --- The team quiz and the tree quiz ------------------------------------------

# The player reads the growing trees from otazkovnik/ and the trees of the
# naming quiz from dreviny/mk/ in the lesson folder, outside media/.
rm -rf "$demo/otazkovnik" "$demo/dreviny"
mkdir -p "$demo/otazkovnik" "$demo/dreviny/mk" "$media/hry"

# Backgrounds: the contest with the question's card and two beds for the
# growing trees; the naming quiz with three cards, one under each slot.
"$convert" -size 1024x768 xc:'#eef6e4' +antialias \
  -fill '#cfe8b8' -draw 'rectangle 0,0 1023,70' \
  -stroke '#1e5a1e' -strokewidth 2 -fill '#ffffff' \
  -draw 'roundrectangle 20,80 640,160 12,12' -draw 'roundrectangle 20,172 640,420 12,12' \
  -draw 'roundrectangle 676,90 840,420 12,12' -draw 'roundrectangle 848,90 1012,420 12,12' \
  -stroke none -fill '#8b6b3e' -draw 'rectangle 680,392 836,416' -draw 'rectangle 852,392 1008,416' \
  -colors 16 "${plain[@]}" "GIF:$media/pozadi/soutez.gif"
"$convert" -size 1024x768 xc:'#eef6e4' +antialias \
  -fill '#cfe8b8' -draw 'rectangle 0,0 1023,134' \
  -stroke '#1e5a1e' -strokewidth 2 -fill '#ffffff' \
  -draw 'roundrectangle 17,145 278,577 12,12' -draw 'roundrectangle 284,145 545,577 12,12' \
  -draw 'roundrectangle 551,145 812,577 12,12' -draw 'roundrectangle 822,145 1012,470 12,12' \
  -stroke none -fill '#e3f1d4' -draw 'rectangle 30,500 265,566' -draw 'rectangle 297,500 532,566' \
  -draw 'rectangle 564,500 799,566' \
  -colors 16 "${plain[@]}" "GIF:$media/pozadi/kviz.gif"

# Whose turn it is: a badge for each team.
for team in A B; do
  words=()
  caption 18 '#ffffff' Center 0 0 "Hraje tým $team"
  "$convert" -size 150x34 xc:'#1e5a1e' "${words[@]}" -colors 16 "${plain[@]}" "PNG8:$demo/otazkovnik/tym$team.png"
done

# The growing trees, score 0 to 5: an oak with a broad crown and a lime
# with a tall one, larger with every right answer; drawn at 140x280 and
# sampled down to 112x224, which keeps their flat colours.
for score in 0 1 2 3 4 5; do
  trunk=$((20 + 24 * score))
  for tree in dub lipa; do
    if [ $tree = dub ]; then
      crown="ellipse 70,$((270 - trunk)) $((14 + 11 * score)),$((10 + 9 * score)) 0,360"; green='#2e7d32'
    else
      crown="ellipse 70,$((270 - trunk)) $((10 + 8 * score)),$((14 + 12 * score)) 0,360"; green='#6aa84f'
    fi
    "$convert" -size 140x280 xc:'#ffffff' +antialias \
      -fill '#8b6b3e' -draw "rectangle 0,270 139,279" \
      -fill '#6d4c2f' -draw "rectangle $((66 - score)),$((270 - trunk)) $((74 + score)),270" \
      -fill "$green" -draw "$crown" -sample 112x224 \
      -type Palette -colors 16 -compress RLE "${plain[@]}" "BMP3:$demo/otazkovnik/$tree$score.bmp"
  done
done

# The trees of the naming quiz, each in four seasons (the four variants):
# spring, summer, autumn, winter. A broad-leaved tree has a round crown in
# the season's colour, a conifer a pointed one that stays green.
season_ground=('#a5d67a' '#6fae4a' '#c9a25a' '#f2f5f7')
season_sky=('#e3f4fb' '#cfeaf7' '#e9e2d0' '#dfe6ec')
broadleaf_crown=('#9fd36a' '#2e7d32' '#d9822b' '')
for entry in "dub broad 80,70" "buk broad 70,86" "briza broad 46,80" "javor broad 84,62" "smrk conifer 64" "borovice conifer 40"; do
  read -r base kind shape <<< "$entry"
  for variant in 1 2 3 4; do
    k=$((variant - 1))
    draw=(-fill "${season_ground[$k]}" -draw 'rectangle 0,250 199,279')
    if [ "$base" = briza ]; then bark='#f4f4f0'; else bark='#6d4c2f'; fi
    if [ "$kind" = broad ]; then
      draw+=(-fill "$bark" -draw 'rectangle 92,120 108,262')
      if [ -n "${broadleaf_crown[$k]}" ]; then
        draw+=(-fill "${broadleaf_crown[$k]}" -draw "ellipse 100,110 $shape 0,360")
      else
        # Bare in winter, each as it is told apart then: the oak's crooked
        # spreading boughs keep some dry brown leaves, the beech's grey
        # branches sweep up, the maple forks in pairs and keeps its winged seeds.
        case $base in
          dub) draw+=(-stroke "$bark" -strokewidth 5 -draw 'line 100,150 50,118' -draw 'line 100,138 152,108'
                      -strokewidth 3 -draw 'line 50,118 26,84' -draw 'line 50,118 40,150' -draw 'line 152,108 178,80'
                      -draw 'line 152,108 170,140' -draw 'line 100,124 86,70' -draw 'line 86,70 104,44' -stroke none
                      -fill '#8d5a2b' -draw 'circle 28,82 33,82' -draw 'circle 176,78 181,78' -draw 'circle 104,44 109,44'
                      -draw 'circle 42,150 46,150' -draw 'circle 168,140 172,140') ;;
          buk) draw+=(-fill '#9aa3a8' -draw 'rectangle 92,120 108,262' -stroke '#9aa3a8' -strokewidth 3
                      -draw 'line 100,150 72,40' -draw 'line 100,140 128,36' -draw 'line 100,124 100,24'
                      -draw 'line 86,96 70,70' -draw 'line 114,90 132,64' -stroke none) ;;
          javor) draw+=(-stroke "$bark" -strokewidth 3 -draw 'line 100,150 66,112' -draw 'line 100,150 134,112'
                        -draw 'line 66,112 54,70' -draw 'line 66,112 86,76' -draw 'line 134,112 146,70' -draw 'line 134,112 114,76'
                        -draw 'line 100,130 100,60' -stroke none -fill '#c8a24a'
                        -draw 'polygon 54,74 46,92 52,94' -draw 'polygon 54,74 62,92 56,94'
                        -draw 'polygon 146,74 138,92 144,94' -draw 'polygon 146,74 154,92 148,94'
                        -draw 'polygon 100,64 92,82 98,84' -draw 'polygon 100,64 108,82 102,84') ;;
          *) draw+=(-stroke "$bark" -strokewidth 3 -draw 'line 100,150 60,70' -draw 'line 100,140 140,64' -draw 'line 100,120 100,40' -stroke none) ;;
        esac
      fi
    else
      draw+=(-fill "$bark" -draw 'rectangle 94,200 106,262' \
             -fill '#1f5d2a' -draw "polygon 100,20 $((100 - shape)),210 $((100 + shape)),210")
      [ "$variant" = 4 ] && draw+=(-fill '#ffffff' -draw "polygon 100,20 $((100 - shape / 3)),90 $((100 + shape / 3)),90")
    fi
    "$convert" -size 200x280 xc:"${season_sky[$k]}" +antialias "${draw[@]}" -resize 180x252 \
      -quality 50 "${plain[@]}" "$demo/dreviny/mk/$base$variant.jpg"
  done
done

# The question file: a header with the number of options, then each
# question ("o:") with its three options ("v:"), the right one marked "*";
# a line that starts with neither continues the one above it, with nothing
# between them. Prefixes in capitals work too; "o:konec" ends the file.
cp1250 "$media/hry/otazky.txt" <<'TEXT'
Otázky o lese:3
o:Který strom má jehlice, které
 na zimu opadají?
v:Smrk
v:*Modřín
v:Borovice
o:Kolik let může žít dub?
v:Asi dvacet let
v:Asi sto let
v:*Klidně i tisíc let
O:Čím se živí veverka?
V:*Semeny, oříšky a houbami
V:Jen trávou
V:Jen hmyzem
o:Které patro lesa je nejníž?
v:Keřové
v:Bylinné
v:*Mechové
o:Jak poznáme stáří
 pokáceného stromu?
v:*Podle letokruhů
v:Podle barvy listů
v:Podle výšky
o:Kdo v noci loví myši?
v:Srnec
v:*Sova
v:Ježek
o:Z čeho vyroste nový dub?
v:Ze šišky
v:*Ze žaludu
v:Z bukvice
o:Který strom má bílou kůru?
v:*Bříza
v:Buk
v:Jedle
o:Co dělá ježek v zimě?
v:Loví myši
v:*Spí v úkrytu
 z listí
v:Staví hnízdo
o:Proč lesy chráníme?
v:Jen kvůli dřevu
v:Jen kvůli houbám
v:*Dávají vzduch, vodu, domov
 zvířatům i dřevo
o:Který pták bubnuje zobákem do kmene?
v:*Datel
v:Kos
v:Sýkora
o:Jak se jmenuje plod buku?
v:Žalud
v:*Bukvice
v:Šiška
o:Kde roste mech nejraději?
v:Na suchém slunném místě
v:*Na vlhkém stinném místě
v:Jen na skalách
O:KONEC
TEXT

# The tree file: the name shown to the pupil and the base name of the
# pictures, dreviny/mk/ + base + season + .jpg.
cp1250 "$media/hry/stromy.txt" <<'TEXT'
Dub:dub
Buk:buk
Bříza:briza
Javor:javor
Smrk:smrk
Borovice:borovice
TEXT

# --- The scrambled picture -------------------------------------------------

"$tool" scramble --picture "$work/dub.jpg" "$media/obr/dub.jpg"

# --- The definition file ----------------------------------------------------
# Written here in UTF-8, stored in Windows-1250 with CR LF line ends.

cp1250 "$media/defin1.htm" <<'LESSON'
<html>
// Ukázková lekce Zelenoklasu: Les.
// Každá strana leží mezi řádkem page a řádkem /page; první strana se ukáže při spuštění.

<page pagename="Uvod" src="media\pozadi\uvod.bmp">
<text pozice="60,40" namefont="Arial" size="-72" style="bold" color="#1E5A1E" obsah="Les">
<text pozice="64,130" namefont="Arial" size="-26" color="#1E3C1E" obsah="Příliš žluťoučký kůň úpěl ďábelské ódy.">
<textjst pozice="64,190" velikost="440,120" namefont="Tahoma" size="-18" obsah="Les je společenstvo stromů, keřů, bylin, hub a živočichů. Projdi si jeho patra, poznej stromy a podívej se, kdo v lese žije.">
<text pozice="64,282" namefont="Tahoma" size="-13" color="#1E3C1E" obsah="Klávesy učitele: F11 celá obrazovka, F5 znovu načíst lekci, Ctrl+Q konec.">
// Slunce a strom: kliknutím na slunce se ukáže nebo skryje jeho popis.
<img src="media/obr/slunce.png" pozice="830,40" name="slunce" onclick="onoffobr-popisslunce">
<text pozice="700,200" velikost="300,50" namefont="Tahoma" size="-18" align="right" obsah="Slunce dává lesu světlo a teplo." name="popisslunce" visible="no">
<img src="media\obr\strom.bmp" pozice="540,420" transparent="1" name="strom">
// Rozcestník
<text pozice="80,380" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Patra lesa" onclick="ns-patra lesa">
<text pozice="80,430" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Stromy" onclick="ns-stromy">
<text pozice="80,480" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Zvířata" onclick="ns-zvířata">
<text pozice="80,530" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Písmo" onclick="ns-písmo">
// Spojovačka a mapy se štítky
<text pozice="80,584" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Potravní řetězec" onclick="ns-potravní řetězec">
<text pozice="80,610" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Mapa lesa" onclick="ns-mapa lesa">
<text pozice="80,636" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Úkryty zvířat" onclick="ns-úkryty zvířat">
<text pozice="80,662" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Hledej na mapě" onclick="ns-hledej na mapě">
// Ukázky pro autory lekcí
<text pozice="300,340" namefont="Arial" size="-20" style="bold" color="#1E3C1E" obsah="Ukázky pro autory lekcí:">
<text pozice="300,380" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Obrázky" onclick="ns-obrázky">
<text pozice="300,430" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Umístění" onclick="ns-umístění">
<text pozice="300,480" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Texty" onclick="ns-texty">
<text pozice="300,530" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Vrstvy" onclick="ns-vrstvy">
<text pozice="300,580" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Příkazy" onclick="ns-příkazy">
<text pozice="300,630" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Přetahování" onclick="ns-přetahování">
<text pozice="300,680" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Film a soubory" onclick="ns-film a soubory">
// Hry
<text pozice="560,100" namefont="Arial" size="-18" style="bold" color="#1E3C1E" obsah="Hry:">
<text pozice="560,126" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Skládačka" onclick="ns-skládačka">
<text pozice="560,152" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Odkrývačka" onclick="ns-odkrývačka">
<text pozice="560,178" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Stará odkrývačka" onclick="ns-stará odkrývačka">
<text pozice="560,204" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Soutěž týmů" onclick="ns-soutěž">
<text pozice="560,230" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Poznáváme stromy" onclick="ns-poznáváme stromy">
<text pozice="560,256" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Poznáváme stromy 2" onclick="ns-poznáváme stromy 2">
// Cvičení
<text pozice="700,498" namefont="Arial" size="-18" style="bold" color="#1E3C1E" obsah="Cvičení:">
<text pozice="700,524" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Kdo bydlí v patrech" onclick="ns-kdo bydlí v patrech">
<text pozice="700,550" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Nad zemí a pod zemí" onclick="ns-nad zemí a pod zemí">
<text pozice="700,576" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» U rybníka" onclick="ns-u rybníka">
<text pozice="700,602" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Co jedí zvířata" onclick="ns-co jedí zvířata">
<text pozice="700,628" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Ježek v noci" onclick="ns-ježek v noci">
<text pozice="700,654" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Stíny na paloučku" onclick="ns-stíny na paloučku">
<text pozice="700,680" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Třídíme zvířata" onclick="ns-třídíme zvířata">
<text pozice="700,706" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Potok: album fotografií" onclick="ns-potok">
<text pozice="700,732" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Kdo s kým v lese" onclick="ns-kdo s kým v lese">
</page>

// Navigační lišta, kterou si vkládají ostatní strany. Vložené řádky stojí na
// vkládající straně v obráceném pořadí, proto je podklad lišty až poslední.
<page pagename="Navigace">
<text pozice="600,724" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" obsah="Zvířata" onclick="ns-zvířata">
<text pozice="440,724" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" obsah="Stromy" onclick="ns-stromy">
<text pozice="240,724" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" obsah="Patra lesa" onclick="ns-patra lesa">
<text pozice="64,724" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" obsah="Úvod" onclick="ns-uvod">
<img src="buffer:media/nav/domu.gif" pozice="16,716" name="domu" onclick="ns-uvod">
<img src="media/nav/lista.png" pozice="0,708" name="lista">
</page>

<page pagename="Patra lesa" src="media\pozadi\patra.jpg">
<vlozstranu pagename="NAVIGACE"> // jména stran nerozlišují velká a malá písmena
<text pozice="24,12" namefont="Arial" size="-36" style="bold" color="#1E5A1E" obsah="Patra lesa">
// Kliknutím na patro se ukáže nebo skryje jeho popis.
<text pozice="680,90" namefont="Tahoma" size="-24" style="bold" color="#2E7D32" obsah="Stromové patro" onclick="onoffobr-popis1">
<text pozice="680,122" velikost="310,60" namefont="Tahoma" size="-16" obsah="Koruny vysokých stromů: smrk, buk, dub." name="popis1" visible="no">
<text pozice="680,250" namefont="Tahoma" size="-24" style="bold" color="#5A9E3A" obsah="Keřové patro" onclick="onoffobr-popis2">
<text pozice="680,282" velikost="310,60" namefont="Tahoma" size="-16" obsah="Líska, bez a mladé stromky." name="popis2" visible="no">
<text pozice="680,410" namefont="Tahoma" size="-24" style="bold" color="#6B8E23" obsah="Bylinné patro" onclick="onoffobr-popis3">
<text pozice="680,442" velikost="310,60" namefont="Tahoma" size="-16" obsah="Kapradí, borůvky a lesní květiny." name="popis3" visible="no">
<text pozice="680,560" namefont="Tahoma" size="-24" style="bold" color="#4E7D2A" obsah="Mechové patro" onclick="onoffobr-popis4">
<text pozice="680,592" velikost="310,60" namefont="Tahoma" size="-16" obsah="Mechy, lišejníky a houby." name="popis4" visible="no">
<img src="media/obr/houba.png" pozice="250,580" name="houba">
</page>

<page pagename="Stromy" src="media\pozadi\stromy.jpg">
<text pozice="24,20" namefont="Arial" size="-40" style="bold" color="#1E5A1E" obsah="Jehličnaté a listnaté stromy">
<img src="media\obr\smrk.jpg" pozice="100,130" name="smrk" onclick="onoffobr-popissmrk">
<text pozice="76,400" velikost="250,110" namefont="Tahoma" size="-16" align="center" obsah="Smrk má jehlice a šišky. Je to jehličnatý strom." name="popissmrk" visible="no">
// Obrázek dubu je v lekci uložen zakódovaný.
<img src="media/obr/dub.jpg" pozice="420,130" name="dub" onclick="onoffobr-popisdub">
<text pozice="396,400" velikost="250,110" namefont="Tahoma" size="-16" align="center" obsah="Dub má laločnaté listy a žaludy. Je to listnatý strom." name="popisdub" visible="no">
<textjst pozice="720,130" velikost="250,500" namefont="Tahoma" size="-18" obsah="Jehličnaté stromy mají místo listů jehlice, většina z nich je zelená i v zimě. Listnaté stromy mají ploché listy, které na podzim zežloutnou a opadají. Klikni na obrázek stromu.">
<vlozstranu pagename="navigace">
</page>

<page pagename="Zvířata" src="media\pozadi\zvirata.jpg">
<vlozstranu pagename="Navigace">
<text pozice="405,20" namefont="Arial" size="-40" style="bold" color="#1E5A1E" obsah="Zvířata lesa">
<img src="media/obr/ptak.gif" gif="1" pozice="140,264" name="ptak" onclick="onoffobr-popisptak">
<text pozice="120,330" velikost="360,60" namefont="Tahoma" size="-18" obsah="Sýkora koňadra hledá v kůře stromů hmyz." name="popisptak" visible="no">
<img src="buffer:media\obr\slunce.png" pozice="440,90" name="slunce">
</page>

// Ukázky pro autory lekcí: každý objekt má popisek, co ukazuje.

<page pagename="Obrázky" src="media\pozadi\obrazky.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Obrázky: rámečky, průhlednost, PNG a GIF">
<text pozice="850,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Umístění »" onclick="ns-umístění">
// Rámeček: barva a šířka spojené pomlčkou. Barva jako #RRGGBB, nebo číslo BBGGRR desítkově či za $.
<text pozice="30,64" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Rámeček: ramecek = barva-šířka, leží celý uvnitř obrázku">
<img src="buffer:media/obr/lupen.bmp" pozice="30,92" ramecek="#FF0000-1">
<text pozice="30,176" velikost="190,36" namefont="Tahoma" size="-13" obsah="rámeček 1 px, #FF0000 (červená)">
<img src="buffer:media/obr/lupen.bmp" pozice="230,92" ramecek="$FF0000-2">
<text pozice="230,176" velikost="190,36" namefont="Tahoma" size="-13" obsah="rámeček 2 px, $FF0000 (modrá: číslo $BBGGRR)">
<img src="buffer:media/obr/lupen.bmp" pozice="430,92" ramecek="#FF0000-3">
<text pozice="430,176" velikost="190,36" namefont="Tahoma" size="-13" obsah="rámeček 3 px, #FF0000 (červená)">
<img src="buffer:media/obr/lupen.bmp" pozice="630,92" ramecek="32768-4">
<text pozice="630,176" velikost="190,36" namefont="Tahoma" size="-13" obsah="rámeček 4 px, 32768 (zelená: číslo BBGGRR desítkově)">
<img src="buffer:media/obr/lupen.bmp" pozice="830,92" ramecek="#FF8C00-5">
<text pozice="830,176" velikost="190,36" namefont="Tahoma" size="-13" obsah="rámeček 5 px, #FF8C00 (oranžová)">
// Průhlednost: bílá barva stromu podle levého horního bodu, alfa kanál PNG, výřez z PNG.
<text pozice="30,240" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Průhlednost a PNG (pod obrázky je kostkovaný podklad)">
<img src="media\obr\strom.bmp" pozice="30,266">
<text pozice="30,450" velikost="190,36" namefont="Tahoma" size="-13" obsah="BMP bez transparent: bílé pozadí obrázku zůstane">
<img src="media\obr\strom.bmp" pozice="230,266" transparent="1">
<text pozice="230,450" velikost="190,36" namefont="Tahoma" size="-13" obsah="transparent: barva levého horního bodu (bílá) zmizí">
<img src="buffer:media/obr/slunce.png" pozice="430,280">
<text pozice="430,450" velikost="190,36" namefont="Tahoma" size="-13" obsah="PNG s alfa kanálem: záře slunce prosvítá">
<img src="buffer:media/obr/houba.png" pozice="630,296">
<text pozice="630,450" velikost="190,36" namefont="Tahoma" size="-13" obsah="celá houba, PNG 110×120">
<img src="buffer:media/obr/houba.png" pozice="830,330" posun="5,14" velikost="100,40">
<text pozice="830,450" velikost="190,36" namefont="Tahoma" size="-13" obsah="posun 5,14 a velikost 100,40: jen klobouk, alfa zůstane">
// GIF: s gif="1" pohyblivý, jinak první snímek na podkladu 16,16,16.
<text pozice="30,502" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="GIF: pohyblivý s gif=1, jinak jen první snímek">
<img src="buffer:media/obr/ptak.gif" gif="1" pozice="30,532">
<text pozice="110,532" velikost="190,50" namefont="Tahoma" size="-13" obsah="gif=1: pohyblivý GIF, pták mává křídly">
<img src="buffer:media/obr/ptak.gif" pozice="330,532">
<text pozice="410,532" velikost="190,50" namefont="Tahoma" size="-13" obsah="bez gif: první snímek na tmavém podkladu 16,16,16">
<img src="buffer:media/obr/ptak.gif" pozice="630,532" transparent="1">
<text pozice="710,532" velikost="190,50" namefont="Tahoma" size="-13" obsah="bez gif, s transparent: tmavý podklad zmizí">
<textjst pozice="30,610" velikost="960,80" namefont="Tahoma" size="-15" obsah="Obrázek se nikdy nezvětšuje ani nezmenšuje. O formátu rozhoduje přípona jména v src: .bmp, .jpg, .gif nebo .png. Předpona buffer: si soubor podrží v paměti, proto se list, slunce, houba a pták čtou z disku jen jednou, i když je strana ukazuje několikrát.">
</page>

<page pagename="Umístění" src="media\pozadi\umisteni.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Umístění obrázků: velikost, posun, střed">
<text pozice="870,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Texty »" onclick="ns-texty">
// Velikost a posun: ořez nebo bílé doplnění, nikdy zvětšení.
<text pozice="30,64" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Velikost a posun: obrázek se jen ořízne nebo doplní, nikdy nezvětší">
<img src="buffer:media/obr/ctverce.bmp" pozice="30,92" promena="7,42">
<text pozice="30,238" velikost="180,50" namefont="Tahoma" size="-13" obsah="celý obrázek 160×120 (bez velikost); promena 7,42 dá do slotu 7 záznamu řádku 42">
<img src="buffer:media/obr/ctverce.bmp" pozice="230,92" velikost="80,80">
<text pozice="230,238" velikost="120,50" namefont="Tahoma" size="-13" obsah="velikost 80,80: levý horní roh">
<img src="buffer:media/obr/ctverce.bmp" pozice="370,92" posun="40,40" velikost="80,80">
<text pozice="370,238" velikost="120,50" namefont="Tahoma" size="-13" obsah="posun 40,40 a velikost 80,80: výřez od bodu 40,40">
<img src="buffer:media/obr/ctverce.bmp" pozice="510,92" velikost="200,140">
<text pozice="510,238" velikost="200,50" namefont="Tahoma" size="-13" obsah="velikost 200,140: pole větší než obrázek, zbytek je bílý">
<img src="buffer:media/obr/ctverce.bmp" pozice="760,92" posun="40,40">
<text pozice="760,238" velikost="200,50" namefont="Tahoma" size="-13" obsah="posun 40,40 bez velikost: obrázek začíná bodem 40,40, vpravo a dole bílá">
// Vystředění: čárkované rámy 200×140 a křížek na bodě 600,386 jsou v pozadí.
<text pozice="30,290" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Vystředění v rámu, bod spravne a viditelnost">
<img src="buffer:media/obr/lupen.bmp" pozice="30,316" centrovat="200,140">
<text pozice="30,462" velikost="200,36" namefont="Tahoma" size="-13" obsah="centrovat 200,140: uprostřed rámu od pozice 30,316">
<img src="buffer:media/obr/lupen.bmp" pozice="260,316" center="200,140">
<text pozice="260,462" velikost="200,36" namefont="Tahoma" size="-13" obsah="center 200,140: totéž, ale až po zapojení obrázku">
<img src="buffer:media/obr/lupen.bmp" pozice="0,0" velikost="120,80" upravspravne="1" spravne="600,386">
<text pozice="490,462" velikost="240,36" namefont="Tahoma" size="-13" obsah="upravspravne=1: střed na bodě spravne 600,386 (křížek); pozice 0,0 se přepíše">
<img src="buffer:media/obr/lupen.bmp" pozice="760,330" visible="no">
<text pozice="760,416" velikost="120,50" namefont="Tahoma" size="-13" obsah="visible=no: skrytý, v pozadí jen jeho obrys">
<img src="buffer:media/obr/lupen.bmp" pozice="890,330" visible="No">
<text pozice="890,416" velikost="120,50" namefont="Tahoma" size="-13" obsah="visible=No: vidět, skrývá jen přesně no">
// Panel a objekty na něm; vzorový řádek pro obrázek s name2="autovelikost".
<text pozice="30,500" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Panel a vzorový řádek">
<text pozice="30,526" velikost="170,80" namefont="Tahoma" size="-13" name1="zvzor" obsah="vzorový řádek name1=zvzor, velikost 170,80: obrázek s name1=vzor a name2=autovelikost stojí o 810,43 dál »">
<panel pozice="230,524" velikost="440,170" color="#FFF3C4" visible="yes" name="panel1">
<img src="buffer:media/obr/ptak.gif" gif="1" pozice="10,10" parent="panel1">
<img src="buffer:media/obr/lupen.bmp" pozice="300,80" parent="panel1">
<text pozice="90,10" velikost="340,150" namefont="Tahoma" size="-14" parent="panel1" obsah="Panel: pozice 230,524, velikost 440,170, color #FFF3C4 a visible=yes. Pták, list a tento text na něm leží díky parent=panel1; jejich pozice 10,10, 300,80 a 90,10 se počítají od rohu panelu.">
<img src="buffer:media/obr/ctverce.bmp" velikost="0,0" name1="vzor" name2="autovelikost">
<text pozice="690,569" velikost="140,80" namefont="Tahoma" size="-13" align="right" obsah="name2=autovelikost: místo ze vzoru +810,43, velikost ze vzoru se šířkou +3 »">
</page>

<page pagename="Texty" src="media\pozadi\texty.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Texty: písmo, zarovnání, barva a řez">
<text pozice="890,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Vrstvy »" onclick="ns-vrstvy">
// Vodorovné zarovnání rozhoduje první písmeno: r, c, jinak vlevo. Pole jsou v pozadí.
<text pozice="30,64" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Zarovnání align v poli velikost 300,24">
<text pozice="30,88" velikost="300,24" namefont="Tahoma" size="-15" align="left" obsah="align=left: vlevo">
<text pozice="30,116" velikost="300,24" namefont="Tahoma" size="-15" align="c" obsah="align=c: na střed">
<text pozice="30,144" velikost="300,24" namefont="Tahoma" size="-15" align="r" obsah="align=r: vpravo">
<text pozice="30,172" velikost="300,24" namefont="Tahoma" size="-15" align="Right" obsah="align=Right: velké R, proto vlevo">
<text pozice="30,206" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Svislé umístění valign v poli 96,60">
<text pozice="30,230" velikost="96,60" namefont="Tahoma" size="-15" align="c" valign="top" obsah="valign=top">
<text pozice="134,230" velikost="96,60" namefont="Tahoma" size="-15" align="c" valign="m" obsah="valign=m">
<text pozice="238,230" velikost="96,60" namefont="Tahoma" size="-15" align="c" valign="b" obsah="valign=b">
// Výška písma: záporné číslo je výška znaků, kladné výška buňky; size platí po height.
<text pozice="30,304" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Výška písma: záporná jsou znaky, kladná buňka">
<text pozice="30,328" namefont="Tahoma" height="-20" obsah="height=-20: znaky vysoké 20 px">
<text pozice="30,356" namefont="Tahoma" size="20" obsah="size=20: buňka vysoká 20 px, písmo je menší">
<text pozice="30,384" namefont="Tahoma" height="-20" size="12" obsah="height=-20 a size=12: platí size, buňka 12 px">
<text pozice="30,410" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Řez písma style (Arial)">
<text pozice="30,434" namefont="Arial" size="-17" style="b" obsah="style=b: tučně">
<text pozice="200,434" namefont="Arial" size="-17" style="-b-i" obsah="style=-b-i: tučná kurzíva">
<text pozice="30,460" namefont="Arial" size="-17" style="italic underline" obsah="style=italic underline">
<text pozice="240,460" namefont="Arial" size="-17" style="S" obsah="style=S: přeškrtnuté">
<text pozice="30,494" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Barva color">
<text pozice="30,518" namefont="Tahoma" size="-16" color="#C00000" obsah="#C00000: červená">
<text pozice="200,518" namefont="Tahoma" size="-16" color="32768" obsah="32768: zelená (BBGGRR desítkově)">
<text pozice="30,544" namefont="Tahoma" size="-16" color="$FF0000" obsah="$FF0000: modrá (za $ je BBGGRR)">
<text pozice="290,544" namefont="Tahoma" size="-16" color="red" obsah="red: není číslo, tedy černá">
<text pozice="30,578" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Posun a záznam řádku">
<text pozice="30,604" posun="40,6" namefont="Tahoma" size="-15" obsah="posun 40,6: text stojí vpravo dole od značky na pozice">
<text pozice="30,634" namefont="Tahoma" size="-15" promena="7,42" obsah="promena 7,42: slot 7 záznamu řádku dostane 42">
// Písma, znak &, text ze souboru, zalamování, zarovnaný odstavec.
<text pozice="540,64" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Písma namefont, výška -18">
<text pozice="540,88" namefont="Tahoma" size="-18" obsah="Tahoma: Příliš žluťoučký kůň úpěl ďábelské ódy.">
<text pozice="540,114" namefont="Arial" size="-18" obsah="Arial: Příliš žluťoučký kůň úpěl ďábelské ódy.">
<text pozice="540,140" namefont="MS Sans Serif" size="-18" obsah="MS Sans Serif: Příliš žluťoučký kůň úpěl ďábelské ódy.">
<text pozice="540,176" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Znak && v poli text">
<text pozice="540,200" namefont="Tahoma" size="-18" obsah="&Soubor a R&&D">
<textjst pozice="680,200" velikost="300,70" namefont="Tahoma" size="-13" obsah="Vlevo stojí obsah &Soubor a R&&D: v poli text se & neukáže a podtrhne znak za sebou, && ukáže jedno &. Zarovnaný textjst jako tento ukazuje & beze změny.">
<text pozice="540,280" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Text ze souboru src">
<text pozice="540,304" namefont="Tahoma" size="-15" color="#1E3C1E" src="media/texty/basen.txt">
<text pozice="780,304" velikost="200,60" namefont="Tahoma" size="-13" obsah="src=media/texty/basen.txt: tři řádky souboru ve Windows-1250">
<text pozice="540,384" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Zalamování v poli velikost 300,54">
<text pozice="540,408" velikost="300,54" namefont="Tahoma" size="-15" obsah="Dlouhý text se v poli zalomí podle šířky pole. Co se nevejde na jeho výšku, to se ořízne. Proto z této věty, která pokračuje ještě dál a dál, uvidíte jen začátek a její konec zůstane skrytý pod dolním okrajem pole.">
<text pozice="850,408" velikost="140,54" namefont="Tahoma" size="-13" obsah="zalomí se na šířku, dole se ořízne">
<text pozice="540,480" namefont="Arial" size="-17" style="bold" color="#1E3C1E" obsah="Zarovnaný odstavec textjst, text ze souboru">
<textjst pozice="540,504" velikost="440,190" namefont="Tahoma" size="-15" src="media/texty/odstavce.txt">
</page>

<page pagename="Vrstvy" src="media\pozadi\patra.jpg">
<vlozstranu pagename="Navigace">
// Kotva vrstev je skrytá barevná mapa pater; zástupci pater se umisťují od jejího rohu.
<lesnipatra src="media/obr/mapapater.bmp" pozice="0,100" name="mapa">
<text pozice="24,12" namefont="Arial" size="-36" style="bold" color="#1E5A1E" obsah="Vrstvy: zástupci pater">
<text pozice="860,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Příkazy »" onclick="ns-příkazy">
<zastupcepatra src="media/obr/sova.bmp" pozice="300,44" druh="1" vrstva="1" name="sova">
<text pozice="384,168" namefont="Arial" size="-13" style="bold" color="#FFFFFF" obsah="sova: druh 1, vrstva 1, bez transparent">
<zastupcepatra src="media/obr/liska.bmp" pozice="150,190" druh="2" vrstva="1" transparent="1" sipka="2" name="liska">
<text pozice="236,292" namefont="Arial" size="-13" style="bold" color="#1E3C1E" obsah="líska: druh 2, vrstva 1, šipka 2">
<zastupcepatra src="media/obr/boruvka.bmp" pozice="420,350" druh="3" vrstva="2" transparent="1" sipka="1" name="boruvka">
<text pozice="420,506" namefont="Arial" size="-13" style="bold" color="#1E3C1E" obsah="borůvky: druh 3, vrstva 2, šipka 1">
<zastupcepatra src="buffer:media/obr/houba.png" pozice="480,470" druh="4" vrstva="2" name="houba">
<text pozice="300,640" namefont="Arial" size="-13" style="bold" color="#FFFFFF" obsah="houba (PNG): druh 4, vrstva 2">
<text pozice="680,90" namefont="Arial" size="-20" style="bold" color="#1E5A1E" obsah="Jak se zástupci umisťují">
<textjst pozice="680,124" velikost="310,560" namefont="Tahoma" size="-15" src="media/texty/vrstvy.txt">
</page>

// Ukázky příkazů: každé tlačítko je text s příkazem v onclick a jeho podklad je nakreslený v pozadí.

<page pagename="Příkazy" src="media\pozadi\prikazy.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Příkazy: ukázat, skrýt, přepnout">
<text pozice="800,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Přetahování »" onclick="ns-přetahování">
// Ukázat a skrýt podle jména: příkaz najde na této straně každý řádek s name="jméno".
<text pozice="22,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Ukázat, skrýt, dát dopředu">
<img src="buffer:media/obr/ctverce.bmp" pozice="24,96" name="ctverce">
<img src="buffer:media/obr/lupen.bmp" pozice="110,150" name="list">
<text pozice="22,236" velikost="228,80" namefont="Tahoma" size="-12" obsah="Čtverce (name=ctverce) a list (name=list) se překrývají, list je vpředu. onoffobr přepne, onoffobrtop přepne a dá dopředu, onobrtop ukáže a dá dopředu, offobr skryje, onobr ukáže.">
<text pozice="256,94" velikost="130,24" namefont="Tahoma" size="-12" style="bold" align="c" valign="m" color="#1E5A1E" obsah="onoffobr: list" onclick="onoffobr-list">
<text pozice="256,126" velikost="130,24" namefont="Tahoma" size="-12" style="bold" align="c" valign="m" color="#1E5A1E" obsah="onoffobrtop: čtverce" onclick="onoffobrtop-ctverce">
<text pozice="256,158" velikost="130,24" namefont="Tahoma" size="-12" style="bold" align="c" valign="m" color="#1E5A1E" obsah="onobrtop: čtverce" onclick="onobrtop-ctverce">
<text pozice="256,190" velikost="130,24" namefont="Tahoma" size="-12" style="bold" align="c" valign="m" color="#1E5A1E" obsah="onobrtop: list" onclick="onobrtop-list">
<text pozice="256,222" velikost="130,24" namefont="Tahoma" size="-12" style="bold" align="c" valign="m" color="#1E5A1E" obsah="offobr: oba" onclick="offobr-list-ctverce">
<text pozice="256,254" velikost="130,24" namefont="Tahoma" size="-12" style="bold" align="c" valign="m" color="#1E5A1E" obsah="onobr: oba" onclick="onobr-list-ctverce">
// Sada GIF: vidět je nejvýš jeden z obrázků gif1 až gif10.
<text pozice="418,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Sada GIF: onoffgif">
<img src="buffer:media/obr/ptak.gif" gif="1" pozice="429,100" name="gif1">
<img src="media/obr/motyl.gif" gif="1" pozice="527,100" name="gif2" visible="no">
<img src="media/obr/vcela.gif" gif="1" pozice="625,100" name="gif3" visible="no">
<text pozice="418,160" velikost="86,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="pták" onclick="onoffgif-gif1">
<text pozice="516,160" velikost="86,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="motýl" onclick="onoffgif-gif2">
<text pozice="614,160" velikost="86,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="včela" onclick="onoffgif-gif3">
<text pozice="418,196" velikost="280,116" namefont="Tahoma" size="-12" obsah="Tři pohyblivé obrázky GIF se jmény gif1 (pták), gif2 (motýl) a gif3 (včela) stojí v čárkovaných rámečcích. onoffgif-gif2 přepne motýla a skryje všechny ostatní z gif1 až gif10, takže je vidět nejvýš jeden; druhé kliknutí na totéž tlačítko skryje i ten. Na začátku je vidět jen pták.">
// Prohlížeč popisků: šipky listují obrázky stit1 až stit8 dokola, popisky stitek1 až stitek7 se ukážou podle svého name1.
<text pozice="730,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Popisky: leftpopis, rightpopis">
<img src="buffer:media/nav/vlevo.gif" gif="1" pozice="742,128" name="predchozi" onclick="leftpopis">
<img src="media/obr/siska.bmp" pozice="786,96" name="stit1">
<img src="media/obr/zalud.bmp" pozice="786,96" name="stit2" visible="no">
<img src="media/obr/bukvice.bmp" pozice="786,96" name="stit3" visible="no">
<img src="media/obr/oriesek.bmp" pozice="786,96" name="stit4" visible="no">
<img src="media/obr/siskaborovice.bmp" pozice="786,96" name="stit5" visible="no">
<img src="media/obr/jerabiny.bmp" pozice="786,96" name="stit6" visible="no">
<img src="media/obr/nazky.bmp" pozice="786,96" name="stit7" visible="no">
<img src="media/obr/sipky.bmp" pozice="786,96" name="stit8" visible="no">
<img src="buffer:media/nav/vpravo.gif" gif="1" pozice="962,128" name="dalsi" onclick="rightpopis">
<text pozice="730,212" velikost="272,20" namefont="Tahoma" size="-14" style="bold" color="#1E5A1E" name="stitek1" name1="stit1 stit5" obsah="• jehličnatý strom">
<text pozice="730,232" velikost="272,20" namefont="Tahoma" size="-14" style="bold" color="#8A4B00" name="stitek2" name1="stit2 stit3 stit4 stit6 stit7 stit8" obsah="• listnatý strom nebo keř" visible="no">
<text pozice="730,252" velikost="272,20" namefont="Tahoma" size="-14" style="bold" color="#355C7D" name="stitek3" name1="stit1 stit2 stit3 stit4 stit5" obsah="• potrava veverky">
<text pozice="730,274" velikost="272,42" namefont="Tahoma" size="-11" obsah="Šipky ukážou předchozí nebo další z osmi plodů stit1 až stit8, dokola. Popisek stitek1 až stitek3 je vidět, když jeho name1 jmenuje ukázaný obrázek.">
// Studna: počet kliknutí si pamatuje záznam řádku studna, i když se strana opustí.
<text pozice="22,332" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Studna: studnaplus">
<img src="media/obr/studna/stud0.bmp" pozice="24,358" name="stud0">
<img src="media/obr/studna/stud1.bmp" pozice="24,358" name="stud1" visible="no">
<img src="media/obr/studna/stud2.bmp" pozice="24,358" name="stud2" visible="no">
<img src="media/obr/studna/stud3.bmp" pozice="24,358" name="stud3" visible="no">
<img src="media/obr/studna/stud4.bmp" pozice="24,358" name="stud4" visible="no">
<img src="media/obr/studna/stud5.bmp" pozice="24,358" name="stud5" visible="no">
<img src="media/obr/studna/stud6.bmp" pozice="24,358" name="stud6" visible="no">
<img src="media/obr/studna/stud7.bmp" pozice="24,358" name="stud7" visible="no">
<img src="media/obr/studna/stud8.bmp" pozice="24,358" name="stud8" visible="no">
<img src="media/obr/studna/stud9.bmp" pozice="24,358" name="stud9" visible="no">
<img src="media/obr/studna/plna.bmp" pozice="156,486" name="studna" visible="no">
<text pozice="156,358" velikost="230,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="studnaplus: přidat vodu" onclick="studnaplus">
<text pozice="156,390" velikost="232,94" namefont="Tahoma" size="-12" obsah="Obrázky stud0 až stud9 leží na sobě. Kliknutí ukáže další, nejvýš stud9, a s ním nápis studna dole. Počet si pamatuje řádek studna: po návratu na stranu je studna suchá, ale voda přibývá od zapamatovaného počtu.">
// Texty: sada text1 až text10 a změna řezu a barvy textu, nad kterým je myš.
<text pozice="418,332" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Texty: onobrtext, texton, textoff">
<text pozice="418,356" velikost="86,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="smrk" onclick="onobrtext-text1">
<text pozice="516,356" velikost="86,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="dub" onclick="onobrtext-text2">
<text pozice="614,356" velikost="86,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="buk" onclick="onobrtext-text3">
<text pozice="424,390" velikost="268,38" namefont="Tahoma" size="-13" name="text1" visible="no" obsah="Smrk ztepilý: jehlice, šišky visí dolů, kůra je červenohnědá.">
<text pozice="424,390" velikost="268,38" namefont="Tahoma" size="-13" name="text2" visible="no" obsah="Dub letní: laločnaté listy, plody jsou žaludy na dlouhých stopkách.">
<text pozice="424,390" velikost="268,38" namefont="Tahoma" size="-13" name="text3" visible="no" obsah="Buk lesní: hladká šedá kůra, plody jsou trojhranné bukvice.">
<text pozice="418,434" velikost="280,28" namefont="Tahoma" size="-11" obsah="onobrtext-text2 skryje text1 až text10 a ukáže text2: v čárkovaném rámečku je vždy nejvýš jeden popis.">
<text pozice="418,464" velikost="280,22" namefont="Tahoma" size="-14" align="c" valign="m" color="#1E3C1E" obsah="Najeď sem myší" onover="texton-b-u-color#C00000" onout="textoff-b-u-color#1E3C1E">
<text pozice="418,488" velikost="280,42" namefont="Tahoma" size="-11" obsah="Nad textem onover texton-b-u-color#C00000 přidá tučné písmo, podtržení a červenou barvu, mimo něj je onout textoff-b-u-color#1E3C1E vezme zpět.">
// Kámen zakrývá text; onoffobrenab mu vypne myš, takže kliknutí dostane text pod ním.
<text pozice="730,332" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Vypnout myš: onoffobrenab">
<text pozice="772,388" namefont="Tahoma" size="-14" style="bold" color="#1E3C1E" obsah="Střevlík" onclick="onoffobr-popisbrouka">
<img src="media/obr/kamen.png" pozice="740,362" name="kamen">
<text pozice="884,366" velikost="118,56" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="onoffobrenab: kámen" onclick="onoffobrenab-kamen">
<text pozice="730,440" velikost="272,36" namefont="Tahoma" size="-13" color="#1E3C1E" name="popisbrouka" visible="no" obsah="Střevlík se přes den schovává pod kameny a v noci loví.">
<text pozice="730,474" velikost="272,56" namefont="Tahoma" size="-11" obsah="Pod kamenem je text Střevlík, jeho kliknutí ukáže popis. První onoffobrenab kámen skryje, druhé ho ukáže; kámen pak nebere myš a kliknutí na něj dostane text pod ním.">
// Obrázek přes celé okno: zavře se kliknutím.
<text pozice="22,546" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Obrázek přes celé okno: zf">
<img src="media/obr/jezeromale.jpg" pozice="24,572" name="jezero" onclick="zf-media/obr/jezero.png">
<text pozice="196,572" velikost="192,118" namefont="Tahoma" size="-12" obsah="Klikni na obrázek jezera: zf-media/obr/jezero.png ukáže velký obrázek PNG 800×560 s průhlednými rohy uprostřed okna na bílé ploše přes celou stranu. Kliknutím se zase zavře.">
// Okénko: řádky strany Okénko se postaví nad touto stranou.
<text pozice="418,546" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Okénko: panelon, paneloff">
<text pozice="418,574" velikost="280,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="panelon: otevřít okénko o houbách" onclick="panelon-okénko">
<text pozice="418,606" velikost="282,92" namefont="Tahoma" size="-12" obsah="panelon-okénko postaví řádky strany Okénko nad touto stranou a ukáže jejich panel; objekty za řádkem panel leží na něm. Odkaz v okénku ho zavře příkazem paneloff-okénko. Druhé panelon téže strany nic nepřidá.">
// Okno a souřadnice: přepínač staytop s bublinou a zapnutí souřadnic při tažení.
<text pozice="730,546" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Okno a souřadnice">
<text pozice="730,572" velikost="272,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Okno vždy navrchu: přepnout" onclick="staytop" hint="staytop">
<text pozice="730,600" velikost="272,30" namefont="Tahoma" size="-11" obsah="staytop dá okno nad ostatní okna, nebo ho vrátí mezi ně; bublina nad tlačítkem říká [ano] nebo [ne].">
<text pozice="730,634" velikost="180,24" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Ukazovat souřadnice" onclick="zobrazujsouradnice">
<img src="buffer:media/obr/boruvka.bmp" pozice="930,630" transparent="1" presouvani="on" name="boruvky">
<text pozice="730,662" velikost="196,36" namefont="Tahoma" size="-11" obsah="Pak tažení borůvek ukazuje vlevo nahoře s: x,y, až do konce běhu.">
</page>

// Okénko, které si strana Příkazy staví příkazem panelon. Objekty za řádkem
// panel leží na panelu a jejich pozice se počítají od jeho rohu.
<page pagename="Okénko">
<panel pozice="262,150" velikost="500,320" color="#FFF3C4" visible="no" name="okenko">
<text pozice="20,14" namefont="Arial" size="-22" style="bold" color="#1E5A1E" obsah="Houby v lese">
<img src="buffer:media/obr/houba.png" pozice="20,60">
<textjst pozice="150,60" velikost="330,180" namefont="Tahoma" size="-15" obsah="Toto okénko je samostatná strana Okénko: panel s visible=no a za ním text, houba a odkaz. Houby nejsou rostliny ani živočichové. V lese rozkládají spadané listí a dřevo a mnohé žijí ve společenství s kořeny stromů.">
<text pozice="300,270" velikost="180,28" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-okénko">
</page>

// Přetahování: sloty odp1 až odp6 jsou texty s pozice a velikost, jejich rámečky nakreslené v pozadí.
// promena 14,0 při každém sestavení strany vynuluje stav slotu i obrázku, takže po návratu jsou sloty zase volné.

<page pagename="Přetahování" src="media\pozadi\pretahovani.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Přetahování: sloty, pás, náhradník">
<text pozice="770,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Film a soubory »" onclick="ns-film a soubory">
<text pozice="22,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Plody ke stromům: vyhodnotstredni">
<text pozice="150,166" velikost="100,100" namefont="Tahoma" size="-14" style="bold" align="c" valign="b" color="#2E7D32" name="odp1" promena="14,0" obsah="smrk">
<text pozice="262,166" velikost="100,100" namefont="Tahoma" size="-14" style="bold" align="c" valign="b" color="#2E7D32" name="odp2" promena="14,0" obsah="dub">
<text pozice="374,166" velikost="100,100" namefont="Tahoma" size="-14" style="bold" align="c" valign="b" color="#2E7D32" name="odp3" promena="14,0" obsah="buk">
<img src="buffer:media/obr/siskamala.bmp" pozice="30,100" velikost="80,55" presouvani="on" onup="vyhodnotstredni" stredni="1" promena="14,0" name="plod1">
<img src="media/obr/zaludmala.bmp" pozice="30,164" velikost="80,55" presouvani="on" onup="vyhodnotstredni" stredni="2" promena="14,0" name="plod2">
<img src="media/obr/bukvicemala.bmp" pozice="30,228" velikost="80,55" presouvani="on" onup="vyhodnotstredni" stredni="3" promena="14,0" name="plod3">
<text pozice="130,92" velikost="370,72" namefont="Tahoma" size="-12" obsah="Přetáhni plod do rámečku stromu. Obrázek s onup=vyhodnotstredni zapadne 4 a 3 px od rohu prvního volného slotu odp1 až odp6, kam padne jeho střed. Slot si zapíše jeho stredni (šiška 1, žalud 2, bukvice 3), obrázek číslo slotu.">
<text pozice="130,270" velikost="370,28" namefont="Tahoma" size="-11" obsah="Plody jsou nakreslené v pozadí: obrázek se stredni si vyřízne pozadí pod sebou a na jeho místo dá prázdný kousek od bodu 294,99.">
// Sloty, které berou jen některé obrázky: spravne obrázku říká, do kterých slotů patří.
<text pozice="526,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Kdo kde žije: luzn2 a spravne">
<text pozice="614,96" velikost="120,90" namefont="Tahoma" size="-13" style="bold" align="c" valign="b" color="#2E7D32" name="odp4" promena="14,0" obsah="koruna stromu">
<text pozice="742,96" velikost="120,90" namefont="Tahoma" size="-13" style="bold" align="c" valign="b" color="#2E7D32" name="odp5" promena="14,0" obsah="dutina stromu">
<text pozice="870,96" velikost="120,90" namefont="Tahoma" size="-13" style="bold" align="c" valign="b" color="#2E7D32" name="odp6" promena="14,0" obsah="bylinné patro">
<zastupcepresun src="buffer:media/obr/sova.bmp" pozice="530,100" name="sova" name1="1" name2="luzn2" spravne="4,5" presouvani="on">
<text pozice="530,168" namefont="Tahoma" size="-12" obsah="sova">
<zastupcepresun src="buffer:media/obr/boruvka.bmp" pozice="530,196" name="boruvky" name1="2" name2="luzn2" spravne="6" presouvani="on">
<text pozice="530,252" namefont="Tahoma" size="-12" obsah="borůvky">
<text pozice="614,194" velikost="390,104" namefont="Tahoma" size="-12" obsah="Sova (name1=1, spravne=4,5) patří do koruny nebo dutiny stromu, borůvky (name1=2, spravne=6) do bylinného patra. Obrázek s name2=luzn2 zapadne přesně do rohu slotu, kam padne jeho střed, a zapíše si číslo slotu. Slot si číslo obrázku zapíše, jen když ho spravne obrázku uvádí; jinak zůstane volný a vejde se do něj i další obrázek.">
// Posuvný pás: širší než strana; popisky s name1=pruh jedou s ním, šipky leva a prava ukazují, kde pokračuje.
<text pozice="22,314" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Posuvný pás: abiotprav, abiotlev, abiotoff a tažení">
<img src="media/obr/pas.bmp" pozice="28,340" name="pruh" presouvani="onspecialni1">
<text pozice="48,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="smrk">
<text pozice="208,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="borovice">
<text pozice="368,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="modřín">
<text pozice="528,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="jedle">
<text pozice="688,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="buk">
<text pozice="848,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="dub">
<text pozice="1008,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="bříza">
<text pozice="1168,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="lípa">
<text pozice="1328,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="javor">
<text pozice="1488,454" velikost="120,18" namefont="Tahoma" size="-13" style="bold" align="c" color="#1E3C1E" name1="pruh" obsah="jeřáb">
<img src="buffer:media/nav/vlevo.gif" gif="1" pozice="0,388" name1="leva" visible="no">
<img src="buffer:media/nav/vpravo.gif" gif="1" pozice="996,388" name1="prava">
<text pozice="28,490" velikost="160,28" namefont="Tahoma" size="-14" style="bold" align="c" valign="m" color="#1E5A1E" obsah="« doleva (drž)" ondown="abiotlev-pruh" onup="abiotoff">
<text pozice="836,490" velikost="160,28" namefont="Tahoma" size="-14" style="bold" align="c" valign="m" color="#1E5A1E" obsah="(drž) doprava »" ondown="abiotprav-pruh" onup="abiotoff">
<textjst pozice="200,488" velikost="624,48" namefont="Tahoma" size="-12" obsah="Pás stromů je široký 1600 px. Dokud držíš tlačítko, ondown abiotlev-pruh nebo abiotprav-pruh ho posouvá po 15 px každých 50 ms, puštění spustí onup abiotoff. Pás jde i táhnout (presouvani=onspecialni1). Jména stromů mají name1=pruh a jedou s ním; šipky leva a prava na krajích ukazují, kde pás ještě pokračuje.">
// Náhradník převezme stisk: původní obrázek se skryje a táhne se náhradník s name1 z + jméno.
<text pozice="22,554" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Náhradník na stejném místě: zapnipresun">
<img src="buffer:media/obr/liska.bmp" pozice="40,590" name="liska" name1="liska" ondown="zapnipresun">
<img src="buffer:media/obr/liska.bmp" pozice="40,590" name="zliska" name1="zliska" ramecek="#C62828-2" presouvani="on" visible="no">
<text pozice="140,584" velikost="354,110" namefont="Tahoma" size="-12" obsah="Stiskni lísku a táhni: ondown zapnipresun lísku skryje a o 2 px vlevo ukáže náhradníka s name1=zliska (má červený rámeček). Ten převezme stisk, takže se táhne dál bez puštění tlačítka. Náhradník má presouvani=on a visible=no.">
<text pozice="526,554" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Náhradník pod ukazatelem: zapnipresunluz">
<img src="buffer:media/obr/siskamala.bmp" pozice="540,590" name="malasiska" name1="siska" ondown="zapnipresunluz">
<img src="buffer:media/obr/siska.bmp" pozice="540,590" name="velkasiska" name1="zsiska" presouvani="on" visible="no">
<text pozice="640,584" velikost="364,110" namefont="Tahoma" size="-12" obsah="Stiskni malou šišku a táhni: ondown zapnipresunluz ji skryje a ukáže velkou šišku s name1=zsiska vystředěnou pod ukazatelem. Velká šiška převezme stisk a táhne se dál.">
</page>

// Film a soubory: přehrávač ukáže první obrázek filmu a počítá jeho snímky; soubory a stránky otevírá jiný program.

<page pagename="Film a soubory" src="media\pozadi\film.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Film, stránka a soubory">
<text pozice="22,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Film: flashframe, flashplay, changeflash">
<flash pozice="30,100" velikost="320,240" src="media/film/veverka.swf" frame="0" name="film">
<text pozice="370,100" velikost="220,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="flashframe: snímek 0" onclick="flashframe-film-0">
<text pozice="370,132" velikost="220,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="flashframe: snímek 24" onclick="flashframe-film-24">
<text pozice="370,164" velikost="220,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="flashplay: hrát od snímku 0" onclick="flashplay-film-0">
<text pozice="370,196" velikost="220,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="flashplay: hrát od snímku 36" onclick="flashplay-film-36">
<text pozice="370,228" velikost="220,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="changeflash: menší a jinde" onclick="changeflash-film-110-160-160-120">
<text pozice="370,260" velikost="220,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="changeflash: zpět" onclick="changeflash-film-30-100-320-240">
<text pozice="30,346" velikost="320,66" namefont="Tahoma" size="-12" obsah="Řádek flash s pozice 30,100, velikost 320,240, src=media/film/veverka.swf a frame=0 a jménem film: film stojí na prvním snímku.">
<text pozice="370,294" velikost="224,122" namefont="Tahoma" size="-12" obsah="veverka.swf je zabalený film (CWS) se 48 snímky po 12 za sekundu a obrázkem JPEG. Přehrávač film hraje snímek po snímku. flashframe nastaví snímek, flashplay ho nastaví a hraje dál, changeflash film posune a změní mu velikost: film se ukáže celý, v tom poměru stran, jaký má, a uprostřed.">
// Film se zpožděním: skrytý film se ukáže 25 ms po sestavení strany.
<text pozice="622,70" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Film se zpožděním: timer=wait">
<flash pozice="650,100" velikost="160,120" src="media/film/cervenka.swf" visible="no" timer="wait" play="yes" name="film2">
<text pozice="622,230" velikost="380,180" namefont="Tahoma" size="-13" obsah="cervenka.swf je nezabalený film (FWS) se 24 snímky po 8 za sekundu a obrázkem uloženým jako bitmapa (DefineBitsLossless). Jeho řádek má visible=no a timer=wait: film se ukáže 25 ms po sestavení strany. Díky play=yes hraje od začátku: oranžová čárka v rohu se otočí dokola a po třech sekundách film zůstane stát na posledním snímku.">
// Stránka na webu a pracovní list ve složce lekce.
<text pozice="22,434" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Web a soubory: spusti, spustifile, ulozfile">
<text pozice="30,466" velikost="300,28" namefont="Tahoma" size="-14" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Otevřít stránku www.priroda.cz" onclick="spusti-www.priroda.cz">
<textjst pozice="344,466" velikost="656,44" namefont="Tahoma" size="-13" obsah="spusti-www.priroda.cz otevře stránku v prohlížeči. Přehrávač před adresu sám přidá http, dvojtečku a lomítka, proto se píše bez nich; pomlčka by adresu usekla.">
<img src="buffer:media/nav/pdf.gif" gif="1" pozice="30,522" name="pdf" onclick="spustifile-media/listy/pracovnilist.pdf">
<text pozice="90,522" velikost="240,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Otevřít pracovní list (PDF)" onclick="spustifile-media/listy/pracovnilist.pdf">
<text pozice="90,556" velikost="240,26" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Uložit pracovní list jinam…" onclick="ulozfile-media/listy/pracovnilist.pdf">
<textjst pozice="344,520" velikost="656,110" namefont="Tahoma" size="-13" obsah="spustifile-media/listy/pracovnilist.pdf otevře soubor ze složky lekce programem, který k PDF patří (ikona i horní tlačítko). ulozfile-media/listy/pracovnilist.pdf nabídne uložení kopie s filtrem PDF a soubor tam zkopíruje; kdyby kopírování selhalo, ukáže hlášení.">
<text pozice="30,640" velikost="970,40" namefont="Tahoma" size="-13" obsah="Při spusti a spustifile ukáže okno na chvíli přesýpací hodiny; na otevřený program přehrávač nečeká a nepozná, jestli se spustil.">
</page>

// Písmo: česká abeceda v písmech, velikostech a řezech, které lekce používají.

<page pagename="Písmo">
<vlozstranu pagename="Navigace">
<text pozice="24,6" namefont="Arial" size="-28" style="bold" color="#1E5A1E" obsah="Písmo: česká abeceda v písmech lekcí">
// Každé písmo lekcí třikrát: obyčejně, tučně a kurzívou, výška znaků 12 px.
<text pozice="12,45" namefont="Arial" size="-11" color="#5B7F5B" obsah="Tahoma, obyčejně">
<text pozice="172,44" namefont="Tahoma" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,61" namefont="Arial" size="-11" color="#5B7F5B" obsah="Tahoma, tučně">
<text pozice="172,60" namefont="Tahoma" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,77" namefont="Arial" size="-11" color="#5B7F5B" obsah="Tahoma, kurzívou">
<text pozice="172,76" namefont="Tahoma" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,93" namefont="Arial" size="-11" color="#5B7F5B" obsah="MS Sans Serif, obyčejně">
<text pozice="172,92" namefont="MS Sans Serif" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,109" namefont="Arial" size="-11" color="#5B7F5B" obsah="MS Sans Serif, tučně">
<text pozice="172,108" namefont="MS Sans Serif" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,125" namefont="Arial" size="-11" color="#5B7F5B" obsah="MS Sans Serif, kurzívou">
<text pozice="172,124" namefont="MS Sans Serif" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,141" namefont="Arial" size="-11" color="#5B7F5B" obsah="Arial, obyčejně">
<text pozice="172,140" namefont="Arial" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,157" namefont="Arial" size="-11" color="#5B7F5B" obsah="Arial, tučně">
<text pozice="172,156" namefont="Arial" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,173" namefont="Arial" size="-11" color="#5B7F5B" obsah="Arial, kurzívou">
<text pozice="172,172" namefont="Arial" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,189" namefont="Arial" size="-11" color="#5B7F5B" obsah="Times New Roman, obyčejně">
<text pozice="172,188" namefont="Times New Roman" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,205" namefont="Arial" size="-11" color="#5B7F5B" obsah="Times New Roman, tučně">
<text pozice="172,204" namefont="Times New Roman" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,221" namefont="Arial" size="-11" color="#5B7F5B" obsah="Times New Roman, kurzívou">
<text pozice="172,220" namefont="Times New Roman" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,237" namefont="Arial" size="-11" color="#5B7F5B" obsah="Verdana, obyčejně">
<text pozice="172,236" namefont="Verdana" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,253" namefont="Arial" size="-11" color="#5B7F5B" obsah="Verdana, tučně">
<text pozice="172,252" namefont="Verdana" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,269" namefont="Arial" size="-11" color="#5B7F5B" obsah="Verdana, kurzívou">
<text pozice="172,268" namefont="Verdana" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,285" namefont="Arial" size="-11" color="#5B7F5B" obsah="Courier New, obyčejně">
<text pozice="172,284" namefont="Courier New" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,301" namefont="Arial" size="-11" color="#5B7F5B" obsah="Courier New, tučně">
<text pozice="172,300" namefont="Courier New" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,317" namefont="Arial" size="-11" color="#5B7F5B" obsah="Courier New, kurzívou">
<text pozice="172,316" namefont="Courier New" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,333" namefont="Arial" size="-11" color="#5B7F5B" obsah="Comic Sans MS, obyčejně">
<text pozice="172,332" namefont="Comic Sans MS" size="-12" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,349" namefont="Arial" size="-11" color="#5B7F5B" obsah="Comic Sans MS, tučně">
<text pozice="172,348" namefont="Comic Sans MS" size="-12" style="bold" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
<text pozice="12,365" namefont="Arial" size="-11" color="#5B7F5B" obsah="Comic Sans MS, kurzívou">
<text pozice="172,364" namefont="Comic Sans MS" size="-12" style="italic" obsah="aábcčdďeéěfghchiíjklmnňoópqrřsštťuúůvwxyýzž AÁBCČDĎEÉĚFGHCHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ">
// Velikosti 8 až 36 px v Tahomě, obyčejně, tučně a kurzívou.
<text pozice="24,388" namefont="Tahoma" size="-8" obsah="8: Ťuk, ďábel">
<text pozice="24,399" namefont="Tahoma" size="-10" obsah="10: Ťuk, ďábel">
<text pozice="24,412" namefont="Tahoma" size="-12" obsah="12: Ťuk, ďábel">
<text pozice="24,428" namefont="Tahoma" size="-14" obsah="14: Ťuk, ďábel">
<text pozice="24,446" namefont="Tahoma" size="-16" obsah="16: Ťuk, ďábel">
<text pozice="24,466" namefont="Tahoma" size="-20" obsah="20: Ťuk, ďábel">
<text pozice="24,491" namefont="Tahoma" size="-24" obsah="24: Ťuk, ďábel">
<text pozice="24,521" namefont="Tahoma" size="-30" obsah="30: Ťuk, ďábel">
<text pozice="24,558" namefont="Tahoma" size="-36" obsah="36: Ťuk, ďábel">
<text pozice="354,388" namefont="Tahoma" size="-8" style="bold" obsah="8: Ťuk, ďábel">
<text pozice="354,399" namefont="Tahoma" size="-10" style="bold" obsah="10: Ťuk, ďábel">
<text pozice="354,412" namefont="Tahoma" size="-12" style="bold" obsah="12: Ťuk, ďábel">
<text pozice="354,428" namefont="Tahoma" size="-14" style="bold" obsah="14: Ťuk, ďábel">
<text pozice="354,446" namefont="Tahoma" size="-16" style="bold" obsah="16: Ťuk, ďábel">
<text pozice="354,466" namefont="Tahoma" size="-20" style="bold" obsah="20: Ťuk, ďábel">
<text pozice="354,491" namefont="Tahoma" size="-24" style="bold" obsah="24: Ťuk, ďábel">
<text pozice="354,521" namefont="Tahoma" size="-30" style="bold" obsah="30: Ťuk, ďábel">
<text pozice="354,558" namefont="Tahoma" size="-36" style="bold" obsah="36: Ťuk, ďábel">
<text pozice="684,388" namefont="Tahoma" size="-8" style="italic" obsah="8: Ťuk, ďábel">
<text pozice="684,399" namefont="Tahoma" size="-10" style="italic" obsah="10: Ťuk, ďábel">
<text pozice="684,412" namefont="Tahoma" size="-12" style="italic" obsah="12: Ťuk, ďábel">
<text pozice="684,428" namefont="Tahoma" size="-14" style="italic" obsah="14: Ťuk, ďábel">
<text pozice="684,446" namefont="Tahoma" size="-16" style="italic" obsah="16: Ťuk, ďábel">
<text pozice="684,466" namefont="Tahoma" size="-20" style="italic" obsah="20: Ťuk, ďábel">
<text pozice="684,491" namefont="Tahoma" size="-24" style="italic" obsah="24: Ťuk, ďábel">
<text pozice="684,521" namefont="Tahoma" size="-30" style="italic" obsah="30: Ťuk, ďábel">
<text pozice="684,558" namefont="Tahoma" size="-36" style="italic" obsah="36: Ťuk, ďábel">
// Písmena s háčky a kroužky ve všech písmech lekcí, 16 px: obyčejně, tučně, kurzívou.
<text pozice="12,614" namefont="Tahoma" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="156,614" namefont="MS Sans Serif" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="300,614" namefont="Arial" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="444,614" namefont="Times New Roman" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="588,614" namefont="Verdana" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="732,614" namefont="Courier New" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="876,614" namefont="Comic Sans MS" size="-16" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="12,644" namefont="Tahoma" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="156,644" namefont="MS Sans Serif" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="300,644" namefont="Arial" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="444,644" namefont="Times New Roman" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="588,644" namefont="Verdana" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="732,644" namefont="Courier New" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="876,644" namefont="Comic Sans MS" size="-16" style="bold" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="12,674" namefont="Tahoma" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="156,674" namefont="MS Sans Serif" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="300,674" namefont="Arial" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="444,674" namefont="Times New Roman" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="588,674" namefont="Verdana" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="732,674" namefont="Courier New" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
<text pozice="876,674" namefont="Comic Sans MS" size="-16" style="italic" obsah="ďťňůřě ŤĎŇŮŘ">
</page>

// Cvičení pro žáky: obrázky se přetahují na správné místo, Vyhodnotit je označí, Správné řešení přesune špatně umístěné.

<page pagename="Kdo bydlí v patrech" src="media\pozadi\cvpatra.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Kdo bydlí v patrech lesa?">
<text pozice="740,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Nad zemí a pod zemí »" onclick="ns-nad zemí a pod zemí">
// Scéna s patry a její skrytá barevná mapa leží na stejném místě: od jejich rohu se měří pozice i body spravne.
// Obrázek je správně, když jeho levý dolní roh leží v patře bodu spravne; řešení ho tam posune levým dolním rohem.
<patropicture src="media/obr/cviceni/patra.png" pozice="20,70" name="scena">
<lesnipatra src="media/obr/cviceni/mapapatra.bmp" pozice="20,70" name="mapa">
<textjst pozice="652,76" velikost="344,116" namefont="Tahoma" size="-15" obsah="Přetáhni každé zvíře a rostlinu do patra lesa, kde žije nebo roste. Pak klikni na Vyhodnotit: zelená fajfka znamená správně, červený křížek špatně. Správně umístěný obrázek už zůstane na svém místě.">
<zastupcepatra src="media/obr/cviceni/hrib.bmp" pozice="651,130" druh="4" vrstva="1" spravne="380,615" presouvani="on" name="hrib">
<zastupcepatra src="media/obr/cviceni/sova.bmp" pozice="813,130" druh="1" vrstva="1" spravne="40,190" presouvani="on" name="sova">
<zastupcepatra src="media/obr/cviceni/boruvky.bmp" pozice="651,220" druh="3" vrstva="1" spravne="60,505" presouvani="on" name="boruvky">
<zastupcepatra src="media/obr/cviceni/liska.bmp" pozice="813,220" druh="2" vrstva="1" spravne="180,380" presouvani="on" name="liska">
<zastupcepatra src="media/obr/cviceni/veverka.bmp" pozice="651,310" druh="1" vrstva="1" spravne="330,220" presouvani="on" name="veverka">
<zastupcepatra src="media/obr/cviceni/kapradi.bmp" pozice="813,310" druh="3" vrstva="1" spravne="300,505" presouvani="on" name="kapradi">
<textjst pozice="652,470" velikost="344,110" namefont="Tahoma" size="-13" obsah="Patra lesa odshora: stromové patro s korunami stromů, keřové patro, bylinné patro a u země mechové patro, kam patří i houby. O patře rozhoduje místo, kde obrázek stojí levým dolním rohem.">
<text pozice="668,600" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Vyhodnotit" onclick="vyhodnotles">
<text pozice="830,600" velikost="166,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Správné řešení" onclick="spravneles">
<textjst pozice="652,640" velikost="344,56" namefont="Tahoma" size="-12" obsah="Správné řešení během šesti sekund přesune každý špatně umístěný obrázek do jeho patra.">
</page>

// Dva pohledy na jedno místo: nad zemí a pod zemí. Zvíře je správně, když ho žák pustil v pohledu, kam patří (druh),
// a bod 12 px pod jeho levým horním rohem leží v patře bodu spravne na mapě toho pohledu.

<page pagename="Nad zemí a pod zemí" src="media\pozadi\cvpohledy.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Nad zemí a pod zemí">
<text pozice="850,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: U rybníka »" onclick="ns-u rybníka">
<img src="media/obr/cviceni/nadzemi.png" pozice="20,70" name1="vrstva1" name="nadzemi">
<img src="media/obr/cviceni/podzemi.png" pozice="20,70" name1="vrstva2" visible="no" name="podzemi">
// Skryté mapy obou pohledů; scéna (patropicture) a kotva leží tam, kde oba pohledy.
<img src="media/obr/cviceni/mapanadzemi.bmp" pozice="20,70" name1="spravnevrstva1" visible="no" name="mapa1">
<img src="media/obr/cviceni/mapapodzemi.bmp" pozice="20,70" name1="spravnevrstva2" visible="no" name="mapa2">
<patropicture src="buffer:media/obr/cviceni/mapanadzemi.bmp" pozice="20,70" visible="no" name="scena">
<lesnipatra src="buffer:media/obr/cviceni/mapanadzemi.bmp" pozice="20,70" name="kotva">
<textjst pozice="652,76" velikost="344,116" namefont="Tahoma" size="-15" obsah="Vlevo je les nad zemí. Tlačítkem Pohled 2 se podíváš pod zem. Každé zvíře přetáhni do pohledu a patra, kde žije: nejdřív přepni pohled, pak zvíře pusť do obrázku. Nakonec klikni na Vyhodnotit.">
<zastupcepatra src="media/obr/cviceni/datel.bmp" pozice="651,130" druh="1" vrstva="1" spravne="60,40" name1="zdatel" presouvani="on" name="datel">
<zastupcepatra src="media/obr/cviceni/brouk.bmp" pozice="813,130" druh="2" vrstva="1" spravne="120,100" name1="zbrouk" presouvani="on" name="brouk">
<zastupcepatra src="media/obr/cviceni/zizala.bmp" pozice="651,220" druh="2" vrstva="1" spravne="340,260" name1="zzizala" presouvani="on" name="zizala">
<zastupcepatra src="media/obr/cviceni/kos.bmp" pozice="813,220" druh="1" vrstva="1" spravne="300,300" name1="zkos" presouvani="on" name="kos">
<zastupcepatra src="media/obr/cviceni/liskaobecna.bmp" pozice="651,310" druh="2" vrstva="1" spravne="200,500" name1="zliskaobecna" presouvani="on" name="liskaobecna">
<zastupcepatra src="media/obr/cviceni/zajic.bmp" pozice="813,310" druh="1" vrstva="1" spravne="160,480" name1="zzajic" presouvani="on" name="zajic">
<text pozice="652,452" velikost="344,24" namefont="Tahoma" size="-16" style="bold" align="c" color="#1E5A1E" name1="lupa1" name="lupa1" obsah="Teď vidíš: nad zemí">
<text pozice="652,452" velikost="344,24" namefont="Tahoma" size="-16" style="bold" align="c" color="#6D4C2F" name1="lupa2" name="lupa2" visible="no" obsah="Teď vidíš: pod zemí">
<text pozice="668,486" velikost="150,30" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Pohled 1: nad zemí" onclick="vrstva-1">
<text pozice="830,486" velikost="166,30" namefont="Tahoma" size="-13" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Pohled 2: pod zemí" onclick="vrstva-2">
<textjst pozice="652,526" velikost="344,70" namefont="Tahoma" size="-13" obsah="Vyhodnotit orámuje zvíře zeleně, když je správně, jinak červeně. Na správně umístěné zvíře s lupou klikni a uvidíš ho zvětšené.">
<text pozice="668,600" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Vyhodnotit" onclick="vyhodnotles2">
<text pozice="830,600" velikost="166,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Správné řešení" onclick="spravneles2">
<textjst pozice="652,640" velikost="344,56" namefont="Tahoma" size="-12" obsah="Správné řešení přesune každé zvíře do jeho patra a dá ho do pohledu, kam patří.">
// Zvětšený obrázek: stisk správně umístěného zvířete ukáže velkeobr/ + jeho name1 bez z + .jpg v rámečku ramecek2
// nad kartou ramecek1 a stínem mlici. Kliknutí na kterýkoli z nich je zase skryje.
<img src="media/obr/cviceni/stin.png" pozice="0,0" visible="no" name="mlici" onclick="offobr-mlici-ramecek1-ramecek2">
<img src="media/obr/cviceni/karta.png" pozice="237,191" visible="no" name="ramecek1" onclick="offobr-mlici-ramecek1-ramecek2">
<img src="velkeobr/datel.jpg" pozice="257,211" visible="no" name="ramecek2" onclick="offobr-mlici-ramecek1-ramecek2">
</page>

// Oblasti: mapa les, louka, rybník se čte v souřadnicích strany, proto leží na 0,0. Obrázek je správně, když bod 5 px nad,
// pod, vlevo nebo vpravo od jeho středu má barvu některého z bodů spravne; řešení mu dá střed na první z nich.

<page pagename="U rybníka" src="media\pozadi\cvoblasti.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="U rybníka: kdo kde žije?">
<text pozice="800,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Co jedí zvířata »" onclick="ns-co jedí zvířata">
<img src="media/obr/cviceni/mapaoblasti.bmp" pozice="0,0" name1="spravnevrstva1" visible="no" name="mapa">
<lesnipatra src="buffer:media/obr/cviceni/mapaoblasti.bmp" pozice="0,0" name="kotva">
<textjst pozice="668,76" velikost="330,116" namefont="Tahoma" size="-15" obsah="Přetáhni každé zvíře a rostlinu tam, kde žije nebo roste: do lesa, na louku, nebo do rybníka. Pak klikni na Vyhodnotit: zelená čára pod obrázkem znamená správně, červená špatně.">
<zastupcepatra src="media/obr/cviceni/kachna.bmp" pozice="683,200" druh="1" vrstva="1" spravne="300,520" presouvani="on" name="kachna">
<zastupcepatra src="media/obr/cviceni/motyl.bmp" pozice="843,200" druh="1" vrstva="1" spravne="90,330" presouvani="on" name="motyl">
<zastupcepatra src="media/obr/cviceni/hribnalouce.bmp" pozice="683,290" druh="1" vrstva="1" spravne="120,150" presouvani="on" name="hrib">
<zastupcepatra src="media/obr/cviceni/zaba.bmp" pozice="843,290" druh="1" vrstva="1" spravne="460,580" presouvani="on" name="zaba">
<zastupcepatra src="media/obr/cviceni/srnka.bmp" pozice="683,380" druh="1" vrstva="1" spravne="420,140,300,340" presouvani="on" name="srnka">
<zastupcepatra src="media/obr/cviceni/kopretina.bmp" pozice="843,380" druh="1" vrstva="1" spravne="110,560" presouvani="on" name="kopretina">
<textjst pozice="668,470" velikost="330,110" namefont="Tahoma" size="-13" obsah="Rozhoduje místo, kde stojí střed obrázku. Srna se pase na louce a schovává se v lese: správně je obojí.">
<text pozice="680,600" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Vyhodnotit" onclick="vyhodnotluz">
<text pozice="840,600" velikost="160,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Správné řešení" onclick="spravneluz">
<textjst pozice="668,640" velikost="330,56" namefont="Tahoma" size="-12" obsah="Správné řešení během šesti sekund přesune každý špatně umístěný obrázek na správné místo.">
</page>

// Odpovědní místa: texty odp1 až odp6 s pozice a velikost jsou rámečky v pozadí. Jídlo s name1 = číslem obrázku
// a spravne = čísly míst, kam patří, zapadne do místa, kam žák pustí jeho střed. promena 14,0 místa při sestavení strany uvolní.

<page pagename="Co jedí zvířata" src="media\pozadi\cvpotrava.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Co jedí zvířata?">
<text pozice="810,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Ježek v noci »" onclick="ns-ježek v noci">
<text pozice="12,184" velikost="326,26" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E5A1E" obsah="veverka">
<text pozice="349,184" velikost="326,26" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E5A1E" obsah="ježek">
<text pozice="686,184" velikost="326,26" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E5A1E" obsah="srna">
<text pozice="85,236" velikost="80,68" obsah="" promena="14,0" name="odp1">
<text pozice="185,236" velikost="80,68" obsah="" promena="14,0" name="odp2">
<text pozice="422,236" velikost="80,68" obsah="" promena="14,0" name="odp3">
<text pozice="522,236" velikost="80,68" obsah="" promena="14,0" name="odp4">
<text pozice="759,236" velikost="80,68" obsah="" promena="14,0" name="odp5">
<text pozice="859,236" velikost="80,68" obsah="" promena="14,0" name="odp6">
<text pozice="28,352" namefont="Arial" size="-18" style="bold" color="#1E3C1E" obsah="Přetáhni každé jídlo do rámečku pod zvířetem, které ho jí.">
<text pozice="28,380" velikost="960,24" namefont="Tahoma" size="-14" obsah="Každé zvíře má dvě místa. Obrázek zapadne do rámečku, kam pustíš jeho střed.">
<zastupcepresun src="media/obr/cviceni/zizalapotrava.bmp" pozice="85,440" name1="3" spravne="3,4" name2="luzn2" presouvani="on" name="zizala">
<zastupcepresun src="media/obr/cviceni/siska.bmp" pozice="240,440" name1="1" spravne="1,2" name2="luzn2" presouvani="on" name="siska">
<zastupcepresun src="media/obr/cviceni/jetel.bmp" pozice="395,440" name1="5" spravne="5,6" name2="luzn2" presouvani="on" name="jetel">
<zastupcepresun src="media/obr/cviceni/slimak.bmp" pozice="550,440" name1="4" spravne="3,4" name2="luzn2" presouvani="on" name="slimak">
<zastupcepresun src="media/obr/cviceni/ostruzina.bmp" pozice="705,440" name1="6" spravne="5,6" name2="luzn2" presouvani="on" name="ostruzina">
<zastupcepresun src="media/obr/cviceni/oriesek.bmp" pozice="860,440" name1="2" spravne="1,2" name2="luzn2" presouvani="on" name="oriesek">
<text pozice="28,620" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Vyhodnotit" onclick="vyhodnotluzspr2">
<text pozice="194,620" velikost="166,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Správné řešení" onclick="spravneluz2">
<textjst pozice="384,602" velikost="612,84" namefont="Tahoma" size="-14" obsah="Vyhodnotit podtrhne zeleně jídlo, které je u správného zvířete, a červeně to, které je jinde nebo ještě čeká dole. Správné řešení během šesti sekund přesune každé špatně umístěné jídlo na volné místo u zvířete, které ho jí.">
</page>

// Film s tlačítky: s timer=animace1 přehrávač každou půl sekundu ukáže nebo skryje texty s name1=tlacitko podle snímku
// prvního filmu strany. Text se jménem 2 je vidět po snímku 58, se jménem 3 po snímku 112.

<page pagename="Ježek v noci" src="media\pozadi\cvfilm.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Ježek v noci: film s otázkami">
<text pozice="760,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Stíny na paloučku »" onclick="ns-stíny na paloučku">
<flash pozice="40,100" velikost="320,240" src="media/film/jezek.swf" frame="0" timer="animace1" name="jezek">
<text pozice="390,100" velikost="240,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Přehrát film od začátku" onclick="flashplay-jezek-0">
<textjst pozice="650,96" velikost="340,60" namefont="Tahoma" size="-15" obsah="Pusť si film o ježkovi. Během filmu se objeví dvě otázky: klikni na ně a dozvíš se odpověď.">
<text pozice="390,170" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" name1="tlacitko" name="2" visible="no" obsah="» Co ježek v noci hledá?" onclick="onoffobr-jidlo">
<text pozice="414,204" velikost="576,50" namefont="Tahoma" size="-16" color="#1E3C1E" name="jidlo" visible="no" obsah="Hmyz, žížaly, slimáky a spadané ovoce. Za jedinou noc ujde i několik kilometrů.">
<text pozice="390,262" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" name1="tlacitko" name="3" visible="no" obsah="» Kde ježek spí přes den?" onclick="onoffobr-spanek">
<text pozice="414,296" velikost="576,50" namefont="Tahoma" size="-16" color="#1E3C1E" name="spanek" visible="no" obsah="V hromadě listí, pod keřem nebo v dutině. V zimě tam spí zimním spánkem.">
// Pás snímků filmu v pozadí: 950 px na 150 snímků, značky u snímků 58 a 112.
<text pozice="22,392" namefont="Arial" size="-15" style="bold" color="#1E3C1E" obsah="Pro autory lekcí: tlačítka podle snímků filmu (timer=animace1)">
<text pozice="40,418" namefont="Tahoma" size="-12" color="#1E3C1E" obsah="snímek 0">
<text pozice="360,418" velikost="94,16" namefont="Tahoma" size="-12" style="bold" align="c" color="#1E5A1E" obsah="58">
<text pozice="702,418" velikost="94,16" namefont="Tahoma" size="-12" style="bold" align="c" color="#1E5A1E" obsah="112">
<text pozice="890,418" velikost="100,16" namefont="Tahoma" size="-12" align="r" color="#1E3C1E" obsah="snímek 149">
<text pozice="412,466" velikost="330,18" namefont="Tahoma" size="-12" color="#1E3C1E" obsah="vidět je text se jménem 2">
<text pozice="754,466" velikost="236,18" namefont="Tahoma" size="-12" color="#1E3C1E" obsah="vidět jsou texty 2 a 3">
<textjst pozice="40,500" velikost="950,90" namefont="Tahoma" size="-14" obsah="Řádek flash má timer=animace1, a tak přehrávač každou půl sekundu ukáže nebo skryje texty s name1=tlacitko podle snímku prvního filmu strany: text se jménem 2 je vidět po snímku 58, se jménem 3 po snímku 112, jinak je skrytý. Jména 1, 4 a 5 čekají na snímky 402, 358 a 458, tak dlouhý tento film není. jezek.swf má 150 snímků po 12 za sekundu, otázky se tedy objeví asi po 5 a po 9,5 sekundy a zůstanou, dokud film nezačne znovu od začátku. Kolem ježka při tom přelétá světluška; tlačítko Přehrát film od začátku je flashplay-jezek-0.">
</page>

// Cílová místa: stín každého zvířete je jeho cíl. Cíl N je řádek s name1=N: levý horní roh spravne, rozměr velikost
// (stejný jako obrázek). Puštění obrázku spustí jeho onclick vyhodnotpram-N. Leží-li bod o polovinu velikosti cíle
// od levého horního rohu obrázku v cíli, obrázek zmizí, stín zakryje kus pozadí od bodu 780,120 a na pozadí se
// z hotového obrázku obr2 přepíše obdélník prepis, který sahá od domova (pozice) obrázku nahoru a doprava přes stín.
// Jiný obrázek s name2=pramen, který v cíli leží, se vrátí domů. promena 14,0 při sestavení strany cíle uvolní.

<page pagename="Stíny na paloučku" src="media\pozadi\cvstiny.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Stíny na paloučku">
<text pozice="776,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Třídíme zvířata »" onclick="ns-třídíme zvířata">
<img src="media/obr/cviceni/palouk.bmp" pozice="0,0" visible="no" name="obr2">
<textjst pozice="690,72" velikost="320,100" namefont="Tahoma" size="-16" obsah="Na paloučku jsou zatím jen stíny zvířat. Přetáhni každé zvíře z dolního pruhu na jeho stín. Když ho pustíš správně, objeví se na paloučku.">
<img src="media/obr/cviceni/kos.bmp" pozice="30,600" name1="1" name2="pramen" spravne="70,200" velikost="72,64" presouvani="on" onclick="vyhodnotpram-1" prepis="226,405" promena="14,0" name="kos">
<img src="media/obr/cviceni/jezek.bmp" pozice="130,600" name1="3" name2="pramen" spravne="540,400" velikost="72,64" presouvani="on" onclick="vyhodnotpram-3" prepis="596,205" promena="14,0" name="jezek">
<img src="media/obr/cviceni/liskaobecna.bmp" pozice="230,600" name1="2" name2="pramen" spravne="300,300" velikost="72,64" presouvani="on" onclick="vyhodnotpram-2" prepis="256,305" promena="14,0" name="liska">
<img src="media/obr/cviceni/zaba.bmp" pozice="330,600" name1="4" name2="pramen" spravne="790,480" velikost="72,72" presouvani="on" onclick="vyhodnotpram-4" prepis="646,125" promena="14,0" name="zaba">
<textjst pozice="440,578" velikost="560,114" namefont="Tahoma" size="-12" obsah="Pro autory lekcí: cíl zvířete s name1=N má levý horní roh spravne a rozměr velikost jeho řádku. Puštění zvířete spustí onclick vyhodnotpram-N: leží-li střed zvířete v cíli, zvíře zmizí a z hotového obrázku obr2 (palouk s nakreslenými zvířaty) se na pozadí přepíše obdélník prepis. Ten se měří od pozice zvířete nahoru a doprava, proto každý sahá od domova zvířete přes jeho stín. Zvíře puštěné na cizí stín zůstane ležet, dokud tam nepřijde to pravé: to ho pošle domů.">
</page>

// Sloupce: savci, ptáci a hmyz, každý 230×266 od bodu 165,139 (nakreslené v pozadí). Obrázek s onup=vyhodnothorni
// a číselným name1 po puštění zmizí, když jeho střed leží ve sloupci spravne (a, b, c). Pak se na pozadí z hotového
// obrázku obr2 (tři vyplněné sloupce, 690×266 od bodu 165,139) přepíše obdélník od bodu misto o velikosti velikost1
// (bez ní velikost), posunutý o 165,139; s velikost2 ještě druhý od téhož rohu. Jinak obrázek zůstane, kde ho žák pustil.

<page pagename="Třídíme zvířata" src="media\pozadi\cvsloupce.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Třídíme zvířata">
<text pozice="880,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Potok »" onclick="ns-potok">
<img src="media/obr/cviceni/sloupce.bmp" pozice="165,139" visible="no" name="obr2">
<text pozice="28,76" namefont="Arial" size="-18" style="bold" color="#1E3C1E" obsah="Přetáhni každé zvíře do sloupce, kam patří: mezi savce, ptáky, nebo hmyz.">
<text pozice="28,104" velikost="970,24" namefont="Tahoma" size="-14" obsah="Když zvíře pustíš ve správném sloupci, zapíše se tam i s tím, podle čeho ho poznáš. Jinak zůstane ležet, kde jsi ho pustil.">
<text pozice="165,142" velikost="230,26" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E5A1E" obsah="savci">
<text pozice="395,142" velikost="230,26" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E5A1E" obsah="ptáci">
<text pozice="625,142" velikost="230,26" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E5A1E" obsah="hmyz">
<img src="media/obr/cviceni/motyl.bmp" pozice="34,452" velikost="72,72" presouvani="on" onup="vyhodnothorni" name1="1" spravne="c" misto="464,110" velikost1="222,72" promena="14,0" name="motyl">
<img src="media/obr/cviceni/kos.bmp" pozice="144,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="2" spravne="b" misto="234,186" velikost1="222,72" promena="14,0" name="kos">
<img src="media/obr/cviceni/zajic.bmp" pozice="254,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="3" spravne="a" misto="4,110" velikost1="222,72" promena="14,0" name="zajic">
<img src="media/obr/cviceni/vcela.bmp" pozice="364,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="4" spravne="c" misto="464,186" velikost1="222,24" velikost2="80,72" promena="14,0" name="vcela">
<img src="media/obr/cviceni/sova.bmp" pozice="474,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="5" spravne="b" misto="234,34" velikost1="222,72" promena="14,0" name="sova">
<img src="media/obr/cviceni/liskaobecna.bmp" pozice="584,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="6" spravne="a" misto="4,186" velikost1="222,72" promena="14,0" name="liska">
<img src="media/obr/cviceni/brouk.bmp" pozice="694,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="7" spravne="c" misto="464,34" velikost1="222,72" promena="14,0" name="brouk">
<img src="media/obr/cviceni/datel.bmp" pozice="804,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="8" spravne="b" misto="234,110" velikost1="222,72" promena="14,0" name="datel">
<img src="media/obr/cviceni/veverka.bmp" pozice="914,452" velikost="72,64" presouvani="on" onup="vyhodnothorni" name1="9" spravne="a" misto="4,34" velikost1="222,72" promena="14,0" name="veverka">
<textjst pozice="28,568" velikost="968,122" namefont="Tahoma" size="-13" obsah="Pro autory lekcí: obrázek s onup=vyhodnothorni a číselným name1 po puštění zmizí, když jeho střed leží ve sloupci spravne (a, b nebo c; sloupce 230×266 od bodu 165,139). Na pozadí se pak z hotového obrázku obr2 přepíše obdélník od bodu misto o velikosti velikost1 (bez ní velikost), posunutý o 165,139 na stranu: pole se jménem zvířete, obrázkem a větou. Včela má velikost1=222,24 a velikost2=80,72, odkryje se tedy pruh se jménem a pod ním obrázek, dohromady tvar L. Zvíře puštěné jinde zůstane ležet, kde je.">
</page>

// Album potoka: náhledy jsou výřezy jednoho obrázku. Kliknutí spustí maxd-KÓD + dKLÍČ: kód pr, ho, st, dt nebo ll říká, na
// které straně (pramenna2, horni2, stredni2, dolnitok2, luzni2) je řádek s name1=dKLÍČ. Jeho obrázek PNG se ukáže
// v rámečku ramecek3 a fotografie velkeobr/ + KÓD + KLÍČ + .jpg v rámečku ramecek2, nad kartou ramecek1 a stínem mlici.

<page pagename="Potok" src="media\pozadi\cvpotok.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Potok: od pramene do luhu">
<text pozice="790,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Kdo s kým v lese »" onclick="ns-kdo s kým v lese">
<textjst pozice="596,80" velikost="400,80" namefont="Tahoma" size="-15" obsah="Lesní potok teče od pramene přes horní, střední a dolní tok až do lužního lesa. Na každém úseku žije někdo jiný. Klikni na fotografii a uvidíš ji zvětšenou i s popisem. Další kliknutí ji zase zavře.">
<img src="buffer:media/obr/album/nahledy.jpg" pozice="40,80" posun="0,0" velikost="112,84" onclick="maxd-prdmlok" name="nahled1">
<text pozice="162,96" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Pramen">
<img src="buffer:media/obr/album/nahledy.jpg" pozice="220,190" posun="112,0" velikost="112,84" onclick="maxd-hodpstruh" name="nahled2">
<text pozice="342,206" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Horní tok">
<img src="buffer:media/obr/album/nahledy.jpg" pozice="400,300" posun="224,0" velikost="112,84" onclick="maxd-stdlednacek" name="nahled3">
<text pozice="522,316" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Střední tok">
<img src="buffer:media/obr/album/nahledy.jpg" pozice="580,410" posun="336,0" velikost="112,84" onclick="maxd-dtdvolavka" name="nahled4">
<text pozice="702,426" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Dolní tok">
<img src="buffer:media/obr/album/nahledy.jpg" pozice="760,520" posun="448,0" velikost="112,84" onclick="maxd-lldbobr" name="nahled5">
<img src="buffer:media/obr/album/nahledy.jpg" pozice="890,520" posun="560,0" velikost="112,84" onclick="maxd-lldskokan" name="nahled6">
<text pozice="757,612" velikost="250,24" namefont="Tahoma" size="-18" style="bold" align="c" color="#1E5A1E" obsah="Lužní les">
<textjst pozice="28,484" velikost="496,110" namefont="Tahoma" size="-12" obsah="Pro autory lekcí: náhledy jsou výřezy (posun a velikost) jednoho obrázku nahledy.jpg. Kliknutí na pramen spustí maxd-prdmlok. Kód pr patří ke straně pramenna2 (ho k horni2, st k stredni2, dt k dolnitok2, ll k luzni2) a přehrávač na ní najde řádek s name1=dmlok. Jeho obrázek PNG načte do rámečku ramecek3, velký jako obrázek nebo jako velikost, výřez od posun, a fotografii velkeobr/prmlok.jpg do rámečku ramecek2 uprostřed okna. Pak ukáže stín mlici, kartu ramecek1 a oba rámečky. Oba popisy lužního lesa jsou v jednom obrázku luh.png, řádky si je vyříznou posunem 0,0 a 0,48.">
// Zvětšená fotografie: kliknutí na kterýkoli z rámečků je zase skryje.
<img src="media/obr/cviceni/stin.png" pozice="0,0" visible="no" name="mlici" onclick="offobr-mlici-ramecek1-ramecek2-ramecek3">
<img src="media/obr/album/karta.png" pozice="237,221" visible="no" name="ramecek1" onclick="offobr-mlici-ramecek1-ramecek2-ramecek3">
<img src="velkeobr/prmlok.jpg" pozice="257,241" visible="no" name="ramecek2" onclick="offobr-mlici-ramecek1-ramecek2-ramecek3">
<img src="media/obr/album/pramen.png" pozice="257,487" visible="no" name="ramecek3" onclick="offobr-mlici-ramecek1-ramecek2-ramecek3">
</page>

// Vztahová mřížka: 25 obrázků se skládá do mřížky 5×5 (políčka 80×79 od bodu 24,72). Vyhodnotit obarví každou
// hranici dvou sousedních políček podle vztahu obou obrázků (hnědá má přednost před žlutou, žlutá před zelenou)
// a ukáže počet souvisejících dvojic. Obrázek zdN má stredni=N; dvojice [a–b] čísel stredni jsou v seznamech vztahy.

<page pagename="Kdo s kým v lese" src="media\pozadi\cvmrizka.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Kdo s kým v lese">
<text pozice="790,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Skládačka »" onclick="ns-skládačka">
<img src="media/obr/mrizka/mrizka.bmp" pozice="24,72" name="sraf">
// Políčka mřížky po řádcích: obrázek puštěný středem do volného políčka do něj zapadne.
<text pozice="24,72" velikost="80,79" obsah="" visible="no" name="odp1">
<text pozice="104,72" velikost="80,79" obsah="" visible="no" name="odp2">
<text pozice="184,72" velikost="80,79" obsah="" visible="no" name="odp3">
<text pozice="264,72" velikost="80,79" obsah="" visible="no" name="odp4">
<text pozice="344,72" velikost="80,79" obsah="" visible="no" name="odp5">
<text pozice="24,151" velikost="80,79" obsah="" visible="no" name="odp6">
<text pozice="104,151" velikost="80,79" obsah="" visible="no" name="odp7">
<text pozice="184,151" velikost="80,79" obsah="" visible="no" name="odp8">
<text pozice="264,151" velikost="80,79" obsah="" visible="no" name="odp9">
<text pozice="344,151" velikost="80,79" obsah="" visible="no" name="odp10">
<text pozice="24,230" velikost="80,79" obsah="" visible="no" name="odp11">
<text pozice="104,230" velikost="80,79" obsah="" visible="no" name="odp12">
<text pozice="184,230" velikost="80,79" obsah="" visible="no" name="odp13">
<text pozice="264,230" velikost="80,79" obsah="" visible="no" name="odp14">
<text pozice="344,230" velikost="80,79" obsah="" visible="no" name="odp15">
<text pozice="24,309" velikost="80,79" obsah="" visible="no" name="odp16">
<text pozice="104,309" velikost="80,79" obsah="" visible="no" name="odp17">
<text pozice="184,309" velikost="80,79" obsah="" visible="no" name="odp18">
<text pozice="264,309" velikost="80,79" obsah="" visible="no" name="odp19">
<text pozice="344,309" velikost="80,79" obsah="" visible="no" name="odp20">
<text pozice="24,388" velikost="80,79" obsah="" visible="no" name="odp21">
<text pozice="104,388" velikost="80,79" obsah="" visible="no" name="odp22">
<text pozice="184,388" velikost="80,79" obsah="" visible="no" name="odp23">
<text pozice="264,388" velikost="80,79" obsah="" visible="no" name="odp24">
<text pozice="344,388" velikost="80,79" obsah="" visible="no" name="odp25">
// Obrázky na svých místech vpravo od mřížky.
<img src="media/obr/mrizka/karta1.bmp" pozice="440,72" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="1" name="zd1">
<img src="media/obr/mrizka/karta2.bmp" pozice="518,72" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="2" name="zd2">
<img src="media/obr/mrizka/karta3.bmp" pozice="596,72" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="3" name="zd3">
<img src="media/obr/mrizka/karta4.bmp" pozice="674,72" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="4" name="zd4">
<img src="media/obr/mrizka/karta5.bmp" pozice="752,72" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="5" name="zd5">
<img src="media/obr/mrizka/karta6.bmp" pozice="440,150" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="6" name="zd6">
<img src="media/obr/mrizka/karta7.bmp" pozice="518,150" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="7" name="zd7">
<img src="media/obr/mrizka/karta8.bmp" pozice="596,150" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="8" name="zd8">
<img src="media/obr/mrizka/karta9.bmp" pozice="674,150" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="9" name="zd9">
<img src="media/obr/mrizka/karta10.bmp" pozice="752,150" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="10" name="zd10">
<img src="media/obr/mrizka/karta11.bmp" pozice="440,228" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="11" name="zd11">
<img src="media/obr/mrizka/karta12.bmp" pozice="518,228" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="12" name="zd12">
<img src="media/obr/mrizka/karta13.bmp" pozice="596,228" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="13" name="zd13">
<img src="media/obr/mrizka/karta14.bmp" pozice="674,228" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="14" name="zd14">
<img src="media/obr/mrizka/karta15.bmp" pozice="752,228" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="15" name="zd15">
<img src="media/obr/mrizka/karta16.bmp" pozice="440,306" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="16" name="zd16">
<img src="media/obr/mrizka/karta17.bmp" pozice="518,306" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="17" name="zd17">
<img src="media/obr/mrizka/karta18.bmp" pozice="596,306" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="18" name="zd18">
<img src="media/obr/mrizka/karta19.bmp" pozice="674,306" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="19" name="zd19">
<img src="media/obr/mrizka/karta20.bmp" pozice="752,306" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="20" name="zd20">
<img src="media/obr/mrizka/karta21.bmp" pozice="440,384" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="21" name="zd21">
<img src="media/obr/mrizka/karta22.bmp" pozice="518,384" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="22" name="zd22">
<img src="media/obr/mrizka/karta23.bmp" pozice="596,384" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="23" name="zd23">
<img src="media/obr/mrizka/karta24.bmp" pozice="674,384" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="24" name="zd24">
<img src="media/obr/mrizka/karta25.bmp" pozice="752,384" velikost="72,72" presouvani="on" onup="vyhodnotstredni" stredni="25" name="zd25">
// Vztahy: zelená = žije nebo roste na něm či s ním, žlutá = jeden jí druhého (rostlinu, plod, houbu), hnědá = jeden loví druhého.
<text pozice="0,0" velikost="1,1" obsah="" visible="no" vztahy="žije nebo roste spolu: [1–25] [2–25] [7–25] [18–25] [19–3] [8–3] [4–5] [6–25] [24–5] [17–5] [21–15] [22–3] [11–6] [6–5]" name="vztahyzelene">
<text pozice="0,0" velikost="1,1" obsah="" visible="no" vztahy="jí rostlinu, plod nebo houbu: [2–18] [2–19] [9–21] [16–21] [16–22] [8–22] [8–4] [14–15] [23–15] [20–6] [20–21] [23–21] [2–6] [16–4]" name="vztahyzlute">
<text pozice="0,0" velikost="1,1" obsah="" visible="no" vztahy="loví zvíře: [12–9] [17–20] [17–11] [17–10] [8–11] [10–20] [10–11] [7–10] [13–14] [13–20] [1–13] [24–11] [24–20] [12–8]" name="vztahyhnede">
// Uložená řešení po 30 souvisejících dvojicích (druhé je zrcadlem prvního): položka K je číslo obrázku v políčku K.
<text pozice="0,0" velikost="1,1" obsah="" visible="no" vztahy="x-15-14-13-1-23-21-9-20-17-10-16-12-24-5-7-4-8-11-6-25-22-3-19-2-18:x-23-1-13-14-15-10-17-20-9-21-7-5-24-12-16-25-6-11-8-4-18-2-19-3-22" name="reseni">
<text pozice="852,80" velikost="148,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Vyhodnotit" onclick="vyhodnocenistrednihra" name="hodnotit">
<text pozice="852,120" velikost="148,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Správné řešení" onclick="resenistredni" name="vyresit">
<text pozice="852,160" velikost="148,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Hledat nejlepší" onclick="resenistredni2" name="hledat">
<text pozice="856,236" velikost="140,18" namefont="Tahoma" size="-13" color="#1E3C1E" obsah="Souvisejících dvojic:">
<text pozice="856,254" velikost="140,26" namefont="Arial" size="-22" style="bold" color="#1E5A1E" obsah="0" name="skore">
<textjst pozice="852,296" velikost="148,164" namefont="Tahoma" size="-12" obsah="Mezi sousedními políčky je 40 hranic. Kolik z nich obarvíš? Správné řešení jich má 30. Hledat nejlepší zkouší náhodná rozložení, dokud neodejdeš ze strany.">
<textjst pozice="28,488" velikost="968,80" namefont="Tahoma" size="-15" obsah="Přetáhni všech 25 obrázků do mřížky tak, aby vedle sebe (vodorovně nebo svisle) stálo co nejvíc dvojic, které spolu v lese souvisejí. Pak klikni na Vyhodnotit: hranice mezi dvěma souvisejícími obrázky se obarví a vpravo uvidíš, kolik takových dvojic máš.">
<text pozice="80,574" velikost="420,20" namefont="Tahoma" size="-14" color="#1E3C1E" obsah="zelená: žije na něm nebo roste s ním (sova a smrk)">
<text pozice="80,604" velikost="420,20" namefont="Tahoma" size="-14" color="#1E3C1E" obsah="žlutá: jí ho, je to jeho potrava (veverka a šiška)">
<text pozice="80,634" velikost="420,20" namefont="Tahoma" size="-14" color="#1E3C1E" obsah="hnědá: loví ho (ježek a slimák)">
<textjst pozice="520,570" velikost="476,124" namefont="Tahoma" size="-12" obsah="Pro autory lekcí: mřížka sraf je obrázek BMP, přehrávač kreslí hranice přímo do něj. Políčka odp1 až odp25 leží po řádcích nad mřížkou, obrázky zd1 až zd25 mají onup=vyhodnotstredni a číslo stredni. Dvojice [a–b] čísel stredni stojí v textech vztahy řádků vztahyzelene, vztahyzlute a vztahyhnede. Řádek reseni drží uložená rozložení oddělená dvojtečkou. Hledat nejlepší zapisuje rozložení s aspoň 26 dvojicemi do souboru maxbodu.txt ve složce lekce.">
</page>

// Skládačka: fotografie náhodně vybraná ze seznamu hry/potok.txt (složka hry/foto/) se po startpuzzle-SLOUPCExŘÁDKY
// rozstříhá na dílky naskládané do sloupce puzzlevstup. Puštěný dílek skočí na nejbližší volné místo; dílek na svém
// místě zůstane. Poslední dílek zastaví hodiny a kliknutí na fotografii otevře okénko panelon-JMÉNO FOTOGRAFIE.

<page pagename="Skládačka" src="media\pozadi\cvhry.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Skládačka: potok">
<text pozice="790,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Odkrývačka »" onclick="ns-odkrývačka">
<img src="media/obr/hry/zacni.bmp" pozice="634,220" name="obt0">
<img src="media/obr/hry/hodiny.bmp" pozice="820,520" visible="no" name="cas1">
<text pozice="830,528" velikost="160,26" namefont="Tahoma" size="-20" style="bold" color="#FFFFFF" obsah="" visible="no" name="cas">
<img src="media/obr/album/pramen.png" pozice="28,470" visible="no" name="ramecek3">
<puzzle src="hry/potok.txt" pozice="30,80" velikost="486,366" onclick="-" hint="Klikni a dozvíš se víc" name="foto">
<puzzlevstup pozice="560,70" velikost="450,10">
<text pozice="570,470" velikost="130,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít 3 × 3" onclick="startpuzzle-3x3" name="start3">
<text pozice="710,470" velikost="130,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít 5 × 4" onclick="startpuzzle-5x4" name="start5">
<text pozice="850,470" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Jiná fotografie" onclick="ns-skládačka" name="znovu">
<textjst pozice="28,580" velikost="968,110" namefont="Tahoma" size="-13" obsah="Klikni na Začít: fotografie se rozstříhá na dílky a ty se naskládají vpravo. Přetahuj je zpátky na jejich místa; dílek, který sedí, se už nehne. Hodiny běží, dokud není hotovo. Pak klikni na fotografii a dozvíš se, kdo na ní je. Pro autory lekcí: řádek puzzle má src se seznamem fotografií ve složce hry/foto/ a onclick, který hra po složení přepíše na panelon-JMÉNO FOTOGRAFIE; řádek puzzlevstup říká, kde leží sloupec dílků. Obrázky obt0 až obt3 se startem skryjí, cas1 a text cas ukazují čas.">
</page>

// Odkrývačka: fotografie pod tmavým krytem. startodkr-4x3 kryt rozdělí na očíslovaná políčka, každé kliknutí jedno odkryje.
// Správná je vždy volba s name1=volba0 (odkrNE); špatná se přeškrtne červeně. ramecekupuzzle odkryje všechna políčka.

<page pagename="Odkrývačka" src="media\pozadi\cvhry.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Odkrývačka: kdo žije u potoka?">
<text pozice="790,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Stará odkrývačka »" onclick="ns-stará odkrývačka">
<img src="media/obr/hry/zacni.bmp" pozice="634,330" name="obt0">
<img src="media/obr/hry/pocitadlo.bmp" pozice="630,520" visible="no" name="cas2">
<img src="media/obr/hry/hodiny.bmp" pozice="820,520" visible="no" name="cas1">
<text pozice="640,528" velikost="170,26" namefont="Tahoma" size="-16" style="bold" color="#1E5A1E" obsah="Odkryto políček:">
<text pozice="830,528" velikost="160,26" namefont="Tahoma" size="-20" style="bold" color="#FFFFFF" obsah="" visible="no" name="cas">
<img src="media/obr/album/pramen.png" pozice="28,470" visible="no" name="ramecek3">
<odkryvacka src="hry/lednacek.txt" pozice="30,80" velikost="486,366" onclick="-" name="foto">
<text pozice="580,80" namefont="Arial" size="-18" style="bold" color="#1E3C1E" obsah="Kdo je na fotografii?">
<text pozice="600,120" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Volavka popelavá" onclick="odkrNE-tip" name1="volba1" name="v1">
<text pozice="600,160" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Pstruh obecný" onclick="odkrNE-tip" name1="volba2" name="v2">
<text pozice="600,200" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Ledňáček říční" onclick="odkrNE-tip" name1="volba0" name="v0">
<text pozice="600,240" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Bobr evropský" onclick="odkrNE-tip" name1="volba3" name="v3">
<text pozice="570,470" velikost="130,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít" onclick="startodkr-4x3" name="start">
<text pozice="710,470" velikost="130,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Odkrýt vše" onclick="ramecekupuzzle" name="vse">
<text pozice="850,470" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Hrát znovu" onclick="ns-odkrývačka" name="znovu">
<textjst pozice="28,580" velikost="580,110" namefont="Tahoma" size="-13" obsah="Klikni na Začít a pak na políčka krytu: každé kliknutí odkryje jedno. Čím méně políček odkryješ, než poznáš, kdo je na fotografii, tím lépe. Pak klikni na jeho jméno. Pro autory lekcí: správná je volba s name1=volba0, všechny volby mají onclick=odkrNE-cokoli. Když jsou odkrytá všechna políčka, ukáže se popis fotografie ze strany jejího úseku.">
</page>

// Stará odkrývačka: fotografie ze složky odkr/ celá, bez ořezu; řádky "ne" v seznamu se přeskočí. Volby volba1 až
// volba12 stojí nad řádkem odkryvackastara, ten je při stavbě strany skryje; tlačítko Hádat je ukáže.

<page pagename="Stará odkrývačka" src="media\pozadi\cvhry.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Stará odkrývačka">
<text pozice="580,80" namefont="Arial" size="-18" style="bold" color="#1E3C1E" obsah="Kdo je na fotografii?">
<text pozice="600,120" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Skokan zelený" onclick="odkrNE-tip" name1="volba1" name="v1">
<text pozice="600,160" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Bobr evropský" onclick="odkrNE-tip" name1="volba0" name="v0">
<text pozice="600,200" velikost="380,28" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="Mlok skvrnitý" onclick="odkrNE-tip" name1="volba2" name="v2">
<img src="media/obr/hry/pocitadlo.bmp" pozice="630,520" visible="no" name="cas2">
<img src="media/obr/hry/hodiny.bmp" pozice="820,520" visible="no" name="cas1">
<text pozice="640,528" velikost="170,26" namefont="Tahoma" size="-16" style="bold" color="#1E5A1E" obsah="Odkryto políček:">
<text pozice="830,528" velikost="160,26" namefont="Tahoma" size="-20" style="bold" color="#FFFFFF" obsah="" visible="no" name="cas">
<img src="media/obr/album/pramen.png" pozice="28,470" visible="no" name="ramecek3">
<odkryvackastara src="odkr/potok.txt" pozice="123,150" velikost="300,225" onclick="-" name="foto">
<text pozice="570,470" velikost="130,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít" onclick="startodkr-3x3" name="start">
<text pozice="710,470" velikost="130,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Hádat" onclick="onobr-v0-v1-v2" name="hadat">
<text pozice="850,470" velikost="150,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Odkrýt vše" onclick="ramecekupuzzle" name="vse">
<textjst pozice="28,580" velikost="580,110" namefont="Tahoma" size="-13" obsah="Starší podoba odkrývačky: fotografie ze složky odkr/ se ukáže celá, uprostřed rámečku, a seznam smí obsahovat řádky ne, které se přeskočí. Volby s name1 volba1 až volba12 skryje sama stavba strany, když stojí nad řádkem odkryvackastara; tady je ukáže tlačítko Hádat.">
</page>

// Okénka k fotografiím her: kliknutí na složenou nebo uhodnutou fotografii spustí panelon- a jméno fotografie.

<page pagename="prmlok.jpg">
<panel pozice="262,220" velikost="500,220" color="#FFF8E1">
<text pozice="20,16" namefont="Arial" size="-26" style="bold" color="#1E5A1E" obsah="Mlok skvrnitý">
<textjst pozice="20,60" velikost="460,100" namefont="Tahoma" size="-16" obsah="Žije ve vlhkých lesích u pramenů. Larvy se líhnou ve studené vodě.">
<text pozice="330,180" velikost="150,26" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-prmlok.jpg">
</page>

<page pagename="hopstruh.jpg">
<panel pozice="262,220" velikost="500,220" color="#FFF8E1">
<text pozice="20,16" namefont="Arial" size="-26" style="bold" color="#1E5A1E" obsah="Pstruh obecný">
<textjst pozice="20,60" velikost="460,100" namefont="Tahoma" size="-16" obsah="Ryba čisté studené vody horního toku. Loví hmyz a drobné živočichy.">
<text pozice="330,180" velikost="150,26" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-hopstruh.jpg">
</page>

<page pagename="stlednacek.jpg">
<panel pozice="262,220" velikost="500,220" color="#FFF8E1">
<text pozice="20,16" namefont="Arial" size="-26" style="bold" color="#1E5A1E" obsah="Ledňáček říční">
<textjst pozice="20,60" velikost="460,100" namefont="Tahoma" size="-16" obsah="Pestrý pták, který se střemhlav vrhá do vody pro malé rybky.">
<text pozice="330,180" velikost="150,26" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-stlednacek.jpg">
</page>

<page pagename="dtvolavka.jpg">
<panel pozice="262,220" velikost="500,220" color="#FFF8E1">
<text pozice="20,16" namefont="Arial" size="-26" style="bold" color="#1E5A1E" obsah="Volavka popelavá">
<textjst pozice="20,60" velikost="460,100" namefont="Tahoma" size="-16" obsah="Velký pták dolního toku; nehybně stojí v mělké vodě a číhá na ryby.">
<text pozice="330,180" velikost="150,26" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-dtvolavka.jpg">
</page>

<page pagename="llbobr.jpg">
<panel pozice="262,220" velikost="500,220" color="#FFF8E1">
<text pozice="20,16" namefont="Arial" size="-26" style="bold" color="#1E5A1E" obsah="Bobr evropský">
<textjst pozice="20,60" velikost="460,100" namefont="Tahoma" size="-16" obsah="Staví hráze a hrady v lužním lese. Kácí stromy svými silnými zuby.">
<text pozice="330,180" velikost="150,26" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-llbobr.jpg">
</page>

<page pagename="llskokan.jpg">
<panel pozice="262,220" velikost="500,220" color="#FFF8E1">
<text pozice="20,16" namefont="Arial" size="-26" style="bold" color="#1E5A1E" obsah="Skokan zelený">
<textjst pozice="20,60" velikost="460,100" namefont="Tahoma" size="-16" obsah="Žába tůní lužního lesa. Na jaře se ozývá hlasitým kvákáním.">
<text pozice="330,180" velikost="150,26" namefont="Tahoma" size="-16" style="bold underline" align="r" color="#1E5A1E" obsah="× Zavřít okénko" onclick="paneloff-llskokan.jpg">
</page>

// Spojovačka: šipka vede od potravy k tomu, kdo ji jí. Řádek k souboru retezec.txt popisuje bod k:
// číslo:jméno:x,y:body, od kterých k němu šipka patří (souřadnice v obrázku pruh1, na který se kreslí).

<page pagename="Potravní řetězec" src="media\pozadi\cvretezec.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Potravní řetězec">
<text pozice="840,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Mapa lesa »" onclick="ns-mapa lesa">
// Čistý obrázek bez gumové šipky (skrytý) a plocha, na kterou se táhne; správné šipky zůstanou v obou.
<img src="media/obr/spoj/plocha.gif" pozice="24,82" visible="no" name="cista">
<img src="media/obr/spoj/plocha.gif" pozice="24,82" name="pruh1">
// Obrázky dvojic: prop13 se přidá se šipkou 1 -> 3 (tráva -> zajíc), prop46 a prop47 s šipkami od myši.
<img src="media/obr/spoj/prop13.png" pozice="0,0" visible="no" name="prop13">
<img src="media/obr/spoj/prop46.png" pozice="0,0" visible="no" name="prop46">
<img src="media/obr/spoj/prop47.png" pozice="0,0" visible="no" name="prop47">
<spojovani src="media/texty/retezec.txt" namearea1="pruh1" namearea0="cista">
<textjst pozice="820,80" velikost="176,170" namefont="Tahoma" size="-15" obsah="Kdo koho jí? Stiskni myš u potravy a táhni šipku k tomu, kdo ji jí. Správná šipka zůstane zelená, špatná zmizí. Když najedeš na obrázek, ukáže se jeho jméno.">
<text pozice="820,470" velikost="176,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Ukázat řešení" onclick="spravnepropojeni">
<text pozice="820,510" velikost="176,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít znovu" onclick="ns-potravní řetězec">
<textjst pozice="820,560" velikost="176,132" namefont="Tahoma" size="-11" obsah="Pro autory lekcí: spojovani čte body ze souboru src, kreslí na obrázek namearea1 a čistou kopii drží v namearea0. Řešení ukáže všechny správné šipky v obrázku pruh1, šipky žáka světlejší zelenou. Body blíž než dvakrát 91 px (veverka a kuna) dostanou šipku přes prostřední polovinu cesty.">
</page>

// Mapa se jmény: štítek je správně, když barva mapy barev resenigif těsně za jeho pravým okrajem (v půlce
// výšky) je táž jako v bodě spravne. Správný štítek zmizí a jeho jméno se z obrázku nazvy (obdélník
// spravne2) namaluje do pozadí.

<page pagename="Mapa lesa" src="media\pozadi\cvmapa.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Mapa lesa">
<text pozice="830,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Úkryty zvířat »" onclick="ns-úkryty zvířat">
<img src="media/obr/mapa/barvy.gif" pozice="0,0" visible="no" name="resenigif">
<img src="media/obr/mapa/nazvy.png" pozice="0,0" visible="no" name="nazvy">
<img src="media/obr/mapa/stit1.png" pozice="690,84" presouvani="on" onup="vyhodnotpangea-1" spravne="150,250" spravne2="60,110,96,24" name="stit1">
<img src="media/obr/mapa/stit2.png" pozice="690,124" presouvani="on" onup="vyhodnotpangea-2" spravne="540,200" spravne2="380,110,96,24" name="stit2">
<img src="media/obr/mapa/stit3.png" pozice="690,164" presouvani="on" onup="vyhodnotpangea-3" spravne="150,560" spravne2="60,640,96,24" name="stit3">
<img src="media/obr/mapa/stit4.png" pozice="690,204" presouvani="on" onup="vyhodnotpangea-4" spravne="460,540" spravne2="380,470,96,24" name="stit4">
<img src="media/obr/mapa/stit5.png" pozice="690,244" presouvani="on" onup="vyhodnotpangea-5" spravne="332,386" spravne2="292,374,96,24" name="stit5">
<img src="media/obr/mapa/stit6.png" pozice="690,284" presouvani="on" onup="vyhodnotpangea-6" spravne="540,610" spravne2="500,620,96,24" name="stit6">
<textjst pozice="676,340" velikost="320,120" namefont="Tahoma" size="-15" obsah="Přetáhni každé jméno na mapu tak, aby jeho špička ukazovala do místa, které jmenuje. Správné jméno se na mapu napíše.">
<textjst pozice="676,470" velikost="320,150" namefont="Tahoma" size="-11" obsah="Pro autory lekcí: štítky stit1 až stit8 mají onup=vyhodnotpangea-N, spravne x,y (bod oblasti v mapě barev) a spravne2 x,y,šířka,výška (místo jména v obrázku nazvy i v pozadí). Řešení vyhodnotpangea-0 napíše jména štítků 1 až 8.">
<text pozice="676,636" velikost="152,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Ukázat řešení" onclick="vyhodnotpangea-0">
<text pozice="844,636" velikost="152,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít znovu" onclick="ns-mapa lesa">
</page>

// Úkryty: štítek je správně, když jeho střed leží v obdélníku spravne (x,y,šířka,výška, okraje platí).
// Pak zmizí, jeho jméno se namaluje, ukáže se obrázek dotekN a po každém správném štítku i dotek3.

<page pagename="Úkryty zvířat" src="media\pozadi\cvukryty.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Úkryty zvířat">
<text pozice="790,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="další: Hledej na mapě »" onclick="ns-hledej na mapě">
<img src="media/obr/mapa/ukryty.png" pozice="0,0" visible="no" name="nazvy">
<img src="media/obr/mapa/dotek1.png" pozice="190,110" visible="no" name="dotek1">
<img src="media/obr/mapa/dotek2.png" pozice="200,286" visible="no" name="dotek2">
<img src="media/obr/mapa/dotek3.bmp" pozice="30,80" visible="no" name="dotek3">
<img src="media/obr/mapa/dotek4.png" pozice="540,420" visible="no" name="dotek4">
<img src="media/obr/mapa/zvire1.png" pozice="690,84" presouvani="on" onup="vyhodnotpangea2-1" spravne="60,90,220,170" spravne2="300,120,96,24" name="stit1">
<img src="media/obr/mapa/zvire2.png" pozice="690,124" presouvani="on" onup="vyhodnotpangea2-2" spravne="120,290,90,80" spravne2="200,340,96,24" name="stit2">
<img src="media/obr/mapa/zvire3.png" pozice="690,164" presouvani="on" onup="vyhodnotpangea2-3" spravne="250,560,160,80" spravne2="420,620,96,24" name="stit3">
<img src="media/obr/mapa/zvire4.png" pozice="690,204" presouvani="on" onup="vyhodnotpangea2-4" spravne="410,430,220,80" spravne2="420,390,96,24" name="stit4">
<textjst pozice="676,260" velikost="320,120" namefont="Tahoma" size="-15" obsah="Kde se zvíře schová? Přetáhni jeho jméno doprostřed úkrytu: do koruny stromu, do dutiny, do nory, nebo k rybníku.">
<textjst pozice="676,400" velikost="320,150" namefont="Tahoma" size="-11" obsah="Pro autory lekcí: štítky stit1 až stit4 mají onup=vyhodnotpangea2-N, spravne x,y,šířka,výška (obdélník, do kterého patří střed štítku) a spravne2 (místo jména). Po správném štítku se ukáže dotekN a vždy i dotek3, proto je dotek3 pochvala. Řešení vyhodnotpangea2-0 platí pro štítky 1 až 4. Obrázek jmen je tu průhledný: jméno se namaluje, jak ho obrázek ukazuje nad pozadím.">
<text pozice="676,636" velikost="152,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Ukázat řešení" onclick="vyhodnotpangea2-0">
<text pozice="844,636" velikost="152,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít znovu" onclick="ns-úkryty zvířat">
</page>

// Hledání na mapě: štítek se posuzuje podle mapy barev jako na mapě lesa. Špatný dostane červený proužek,
// správný zelený, zamkne se a přes jeho levý konec se položí ikonka otazN; stisk štítku pak dělá totéž co
// stisk ikonky: zkras-N ukáže v infop tu část obrázku bitm/ + spravne2 + .png, která leží za infop.

<page pagename="Hledej na mapě" src="media\pozadi\cvmapa.bmp">
<vlozstranu pagename="Navigace">
<text pozice="24,10" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Hledej na mapě">
<text pozice="880,20" namefont="Tahoma" size="-18" style="bold" color="#1E5A1E" obsah="zpět na Úvod »" onclick="ns-uvod">
<img src="media/obr/mapa/mapa.png" pozice="24,72" name="mapa">
<img src="media/obr/mapa/barvy.gif" pozice="0,0" visible="no" name="resenigif">
<img src="media/obr/mapa/stit1.png" pozice="690,84" presouvani="on" onup="vyhodnotkras-1" spravne="230,250" spravne2="mapa1" name="stit1">
<img src="media/obr/mapa/stit2.png" pozice="690,118" presouvani="on" onup="vyhodnotkras-2" spravne="540,200" spravne2="mapa2" name="stit2">
<img src="media/obr/mapa/stit3.png" pozice="690,152" presouvani="on" onup="vyhodnotkras-3" spravne="230,560" spravne2="mapa3" name="stit3">
<img src="media/obr/mapa/stit4.png" pozice="690,186" presouvani="on" onup="vyhodnotkras-4" spravne="460,540" spravne2="mapa4" name="stit4">
<img src="media/obr/mapa/stit5.png" pozice="690,220" presouvani="on" onup="vyhodnotkras-5" spravne="332,386" spravne2="mapa5" name="stit5">
<img src="media/obr/mapa/stit6.png" pozice="690,254" presouvani="on" onup="vyhodnotkras-6" spravne="540,610" spravne2="mapa6" name="stit6">
<img src="media/obr/mapa/info.png" pozice="0,0" visible="no" ondown="zkras-1" name="otaz1">
<img src="media/obr/mapa/info.png" pozice="0,0" visible="no" ondown="zkras-2" name="otaz2">
<img src="media/obr/mapa/info.png" pozice="0,0" visible="no" ondown="zkras-3" name="otaz3">
<img src="media/obr/mapa/info.png" pozice="0,0" visible="no" ondown="zkras-4" name="otaz4">
<img src="media/obr/mapa/info.png" pozice="0,0" visible="no" ondown="zkras-5" name="otaz5">
<img src="media/obr/mapa/info.png" pozice="0,0" visible="no" ondown="zkras-6" name="otaz6">
<img src="media/obr/mapa/infop.png" pozice="676,320" visible="no" name="infop">
<img src="media/obr/mapa/naleznete.bmp" pozice="676,540" visible="no" name="naleznete">
<textjst pozice="676,290" velikost="320,30" namefont="Tahoma" size="-13" obsah="Najdi místa na mapě. Stiskem nalezeného jména se o něm dozvíš víc.">
<textjst pozice="676,580" velikost="320,50" namefont="Tahoma" size="-11" obsah="Pro autory lekcí: onup=vyhodnotkras-N, spravne x,y v mapě barev, spravne2 jméno obrázku v bitm/, ikonky otaz1 až otaz16 s ondown. Řešení vyhodnotkras-0 přeskočí nalezené.">
<text pozice="676,636" velikost="152,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Ukázat řešení" onclick="vyhodnotkras-0">
<text pozice="844,636" velikost="152,30" namefont="Tahoma" size="-15" style="bold" align="c" valign="m" color="#1E5A1E" obsah="Začít znovu" onclick="ns-hledej na mapě">
</page>

// Hry: soutěž dvou týmů a poznávání stromů.

// Soutěž dvou týmů: otázky ze souboru otazky.txt, stromy rostou ze složky otazkovnik.
<page pagename="Soutěž" src="media\pozadi\soutez.gif">
<vlozstranu pagename="Navigace">
<text pozice="24,14" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Soutěž dvou týmů">
<otazky src="media/hry/otazky.txt">
<text pozice="36,88" velikost="590,64" namefont="Tahoma" size="-20" style="bold" color="#1E3C1E" obsah="Klikněte na Začít soutěž. Týmy odpovídají střídavě, první tým A." name="otazka">
<text pozice="36,186" velikost="24,40" namefont="Tahoma" size="-24" style="bold" color="#1E5A1E" obsah="»" name="volbaa1">
<text pozice="64,186" velikost="540,60" namefont="Tahoma" size="-19" color="#1E3C1E" obsah="" onclick="volbaotazkovnik-1" name="volba1">
<text pozice="610,192" velikost="20,30" namefont="Tahoma" size="-20" color="#5A9E3A" obsah="•" name="tecka1">
<text pozice="36,260" velikost="24,40" namefont="Tahoma" size="-24" style="bold" color="#1E5A1E" obsah="»" name="volbaa2">
<text pozice="64,260" velikost="540,60" namefont="Tahoma" size="-19" color="#1E3C1E" obsah="" onclick="volbaotazkovnik-2" name="volba2">
<text pozice="610,266" velikost="20,30" namefont="Tahoma" size="-20" color="#5A9E3A" obsah="•" name="tecka2">
<text pozice="36,334" velikost="24,40" namefont="Tahoma" size="-24" style="bold" color="#1E5A1E" obsah="»" name="volbaa3">
<text pozice="64,334" velikost="540,60" namefont="Tahoma" size="-19" color="#1E3C1E" obsah="" onclick="volbaotazkovnik-3" name="volba3">
<text pozice="610,340" velikost="20,30" namefont="Tahoma" size="-20" color="#5A9E3A" obsah="•" name="tecka3">
<img src="otazkovnik/tymA.png" pozice="682,40" name="teamA">
<img src="otazkovnik/tymB.png" pozice="854,40" visible="no" name="teamB">
<img src="otazkovnik/dub0.bmp" pozice="702,166" name="strom1">
<img src="otazkovnik/dub0.bmp" pozice="874,166" name="strom2">
<text pozice="676,424" velikost="164,24" namefont="Tahoma" size="-18" style="bold" align="c" color="#1E5A1E" obsah="Tým A">
<text pozice="848,424" velikost="164,24" namefont="Tahoma" size="-18" style="bold" align="c" color="#1E5A1E" obsah="Tým B">
<text pozice="36,436" velikost="600,26" namefont="Tahoma" size="-16" color="#1E3C1E" obsah="Správná odpověď svítí zeleně, špatná je červená a přeškrtnutá." visible="no" name="aktivnipole1">
<text pozice="36,470" velikost="300,30" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" obsah="» Další otázka" onclick="novaotazka" visible="no" name="aktivnipole2">
<text pozice="36,520" velikost="600,50" namefont="Arial" size="-32" style="bold" color="#C0392B" obsah="" name="konecna">
<text pozice="36,620" velikost="300,30" namefont="Tahoma" size="-22" style="bold" color="#1E5A1E" obsah="» Začít soutěž" onclick="zacatekotazek" name="zacni">
<textjst pozice="676,470" velikost="336,200" namefont="Tahoma" size="-14" obsah="Za každou správnou odpověď tomu týmu povyroste strom. Vyhrává tým, který první odpoví správně pětkrát; rozhoduje se vždy až po tahu týmu B. Každý tah bere jen první odpověď: další kliknutí na možnost už nic nezmění. Pro autory lekcí: otázky jsou v souboru otazky.txt, první řádek říká počet možností, správná možnost začíná hvězdičkou a řádek bez o: nebo v: pokračuje předchozím.">
</page>

<page pagename="Poznáváme stromy" src="media\pozadi\kviz.gif">
<vlozstranu pagename="Navigace">
<text pozice="24,14" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Poznáváme stromy">
<text pozice="24,64" velikost="780,64" namefont="Tahoma" size="-16" color="#1E3C1E" obsah="Přetáhni jména pod obrázky stromů a klikni na Vyhodnotit. Při každé návštěvě strany přijdou jiné stromy v dalším ročním období.">
<img src="dreviny/mk/dub1.jpg" pozice="20,160" name="strom1">
<img src="dreviny/mk/dub1.jpg" pozice="288,160" name="strom2">
<img src="dreviny/mk/dub1.jpg" pozice="554,160" name="strom3">
<text pozice="80,620" velikost="150,30" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E3C1E" obsah="?" name="odpoved1">
<text pozice="340,620" velikost="150,30" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E3C1E" obsah="?" name="odpoved2">
<text pozice="600,620" velikost="150,30" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E3C1E" obsah="?" name="odpoved3">
<text pozice="834,156" velikost="172,60" namefont="Tahoma" size="-13" color="#1E3C1E" obsah="" name="statistika">
<text pozice="834,230" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Vyhodnotit" onclick="vyhodnotkvizstromu" name="vyhodnotit">
<text pozice="834,270" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Správně" onclick="spravnekvizstromu" name="spravne">
<text pozice="834,310" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Jiné stromy" onclick="ns-poznáváme stromy" name="jine">
<text pozice="834,350" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Vynulovat" onclick="statistika-0" name="nula">
<text pozice="834,390" velikost="172,56" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Druhá strana" onclick="ns-poznáváme stromy 2" name="jinastrana">
<kvizstromy src="media/hry/stromy.txt">
</page>

<page pagename="Poznáváme stromy 2" src="media\pozadi\kviz.gif">
<vlozstranu pagename="Navigace">
<text pozice="24,14" namefont="Arial" size="-34" style="bold" color="#1E5A1E" obsah="Poznáváme stromy">
<text pozice="24,64" velikost="780,64" namefont="Tahoma" size="-16" color="#1E3C1E" obsah="Druhá strana kvízu: počty správných odpovědí vpravo běží dál přes obě strany, dokud je nevynuluješ.">
<img src="dreviny/mk/dub1.jpg" pozice="20,160" name="strom1">
<img src="dreviny/mk/dub1.jpg" pozice="288,160" name="strom2">
<img src="dreviny/mk/dub1.jpg" pozice="554,160" name="strom3">
<text pozice="80,620" velikost="150,30" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E3C1E" obsah="?" name="odpoved1">
<text pozice="340,620" velikost="150,30" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E3C1E" obsah="?" name="odpoved2">
<text pozice="600,620" velikost="150,30" namefont="Tahoma" size="-20" style="bold" align="c" color="#1E3C1E" obsah="?" name="odpoved3">
<text pozice="834,156" velikost="172,60" namefont="Tahoma" size="-13" color="#1E3C1E" obsah="" name="statistika">
<text pozice="834,230" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Vyhodnotit" onclick="vyhodnotkvizstromu" name="vyhodnotit">
<text pozice="834,270" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Správně" onclick="spravnekvizstromu" name="spravne">
<text pozice="834,310" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Jiné stromy" onclick="ns-poznáváme stromy 2" name="jine">
<text pozice="834,350" velikost="172,28" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» Vynulovat" onclick="statistika-0" name="nula">
<text pozice="834,390" velikost="172,56" namefont="Tahoma" size="-19" style="bold" color="#1E5A1E" obsah="» První strana" onclick="ns-poznáváme stromy" name="jinastrana">
<kvizstromy src="media/hry/stromy.txt">
</page>

// Strany úseků potoka: jen skryté řádky popisů. maxd-prdmlok hledá na straně pramenna2 řádek s name1=dmlok; hry
// s fotografiemi budou k fotografii prmlok.jpg hledat d + jméno bez kódu a přípony, tedy týž řádek: každý slouží obojímu.

<page pagename="pramenna2">
<img src="media/obr/album/pramen.png" name1="dmlok" visible="no">
</page>

<page pagename="horni2">
<img src="media/obr/album/hornitok.png" name1="dpstruh" visible="no">
</page>

<page pagename="stredni2">
<img src="media/obr/album/strednitok.png" name1="dlednacek" visible="no">
</page>

<page pagename="dolnitok2">
<img src="media/obr/album/dolnitok.png" name1="dvolavka" visible="no">
</page>

// Oba popisy lužního lesa jsou v jednom obrázku 320×96; každý řádek si vyřízne svou půlku.
<page pagename="luzni2">
<img src="media/obr/album/luh.png" name1="dbobr" velikost="320,48" posun="0,0" visible="no">
<img src="media/obr/album/luh.png" name1="dskokan" velikost="320,48" posun="0,48" visible="no">
</page>
</html>
LESSON

# --- The line-scrambled copy ------------------------------------------------

"$tool" scramble --lines "$media/defin1.htm" "$media/defin1-lines.htm"

echo "make-media.sh: wrote $(find "$media" "$demo/dolnitok" -type f | wc -l) files," \
  "$(cat $(find "$media" "$demo/dolnitok" -type f) | wc -c) bytes"

#!/bin/bash
# Makes every file of the demo lesson under media/ and the arrows under
# dolnitok/: draws the pictures with ImageMagick, writes the definition file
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

rm -rf "$media" "$demo/dolnitok"
mkdir -p "$media/pozadi" "$media/obr" "$media/nav" "$media/texty" "$demo/dolnitok"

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
  -fill '#f3e36b' -draw 'circle 120,690 126,690' -draw 'circle 260,650 266,650' -draw 'circle 420,700 426,700' \
  -fill '#ffffff' -draw 'circle 180,720 185,720' -draw 'circle 340,690 345,690' \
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
// Slunce a strom: kliknutím na slunce se ukáže nebo skryje jeho popis.
<img src="media/obr/slunce.png" pozice="830,40" name="slunce" onclick="onoffobr-popisslunce">
<text pozice="700,200" velikost="300,50" namefont="Tahoma" size="-18" align="right" obsah="Slunce dává lesu světlo a teplo." name="popisslunce" visible="no">
<img src="media\obr\strom.bmp" pozice="540,420" transparent="1" name="strom">
// Rozcestník
<text pozice="80,380" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Patra lesa" onclick="ns-patra lesa">
<text pozice="80,430" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Stromy" onclick="ns-stromy">
<text pozice="80,480" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Zvířata" onclick="ns-zvířata">
// Ukázky pro autory lekcí
<text pozice="300,340" namefont="Arial" size="-20" style="bold" color="#1E3C1E" obsah="Ukázky pro autory lekcí:">
<text pozice="300,380" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Obrázky" onclick="ns-obrázky">
<text pozice="300,430" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Umístění" onclick="ns-umístění">
<text pozice="300,480" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Texty" onclick="ns-texty">
<text pozice="300,530" namefont="Tahoma" size="-28" style="bold" color="#1E5A1E" obsah="» Vrstvy" onclick="ns-vrstvy">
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
<text pozice="320,20" namefont="Arial" size="-40" style="bold" color="#1E5A1E" obsah="Zvířata lesa">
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
</html>
LESSON

# --- The line-scrambled copy ------------------------------------------------

"$tool" scramble --lines "$media/defin1.htm" "$media/defin1-lines.htm"

echo "make-media.sh: wrote $(find "$media" "$demo/dolnitok" -type f | wc -l) files," \
  "$(cat $(find "$media" "$demo/dolnitok" -type f) | wc -c) bytes"

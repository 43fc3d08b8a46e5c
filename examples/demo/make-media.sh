#!/bin/bash
# Makes every file of the demo lesson under media/: draws the pictures with
# ImageMagick, writes the definition file in Windows-1250 with CR LF line ends,
# stores one picture block-scrambled and writes the line-scrambled copy of the
# definition file. The output is the same on every run, so the checked-in
# files can be regenerated and compared.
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

rm -rf "$media"
mkdir -p "$media/pozadi" "$media/obr" "$media/nav"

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

# --- The scrambled picture -------------------------------------------------

"$tool" scramble --picture "$work/dub.jpg" "$media/obr/dub.jpg"

# --- The definition file ----------------------------------------------------
# Written here in UTF-8, stored in Windows-1250 with CR LF line ends.

iconv -f UTF-8 -t CP1250 <<'LESSON' | sed 's/$/\r/' > "$media/defin1.htm"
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
</html>
LESSON

# --- The line-scrambled copy ------------------------------------------------

"$tool" scramble --lines "$media/defin1.htm" "$media/defin1-lines.htm"

echo "make-media.sh: wrote $(find "$media" -type f | wc -l) files, $(du -sb "$media" | cut -f1) bytes"

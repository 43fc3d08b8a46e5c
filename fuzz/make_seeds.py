#!/usr/bin/env python3
"""Writes the seed corpora in fuzz/corpus/<target>/ from the demo lesson, the
test lessons and a selection of tests/data/images, and builds the movie seeds
field by field. The seeds are checked in; run this only to remake them.

The first byte of a definition seed picks its form on disk (0 as it is,
1 line-scrambled, 2 trailer-scrambled, 3 all three compared); the first byte of a picture seed picks
the extension (low three bits: bmp, jpg, jpeg, gif, png), the scrambling
(8) and a name in capitals (16); see fuzz_entries.h."""

import lzma
import pathlib
import re
import shutil
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
DEMO = ROOT / "examples" / "demo"
IMAGES = ROOT / "tests" / "data" / "images"


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def definitions():
    demo = (DEMO / "media" / "defin1.htm").read_bytes()
    for form in (0, 3):
        write("fuzz_definition", f"demo-{form}", bytes([form]) + demo)
    write("fuzz_definition", "demo-lines", b"\0" + (DEMO / "media" / "defin1-lines.htm").read_bytes())
    for lesson in sorted((ROOT / "tests" / "lessons").iterdir()):
        path = lesson / "media" / "defin1.htm"
        if path.exists():
            write("fuzz_definition", f"lesson-{lesson.name}", b"\0" + path.read_bytes())
    write("fuzz_definition", "inclusion",
          b"\0<page pagename=\"a\">\r\n<img src=\"x.bmp\" pozice=\"1,2\">\r\n</page>\r\n"
          b"<page pagename=\"b\">\r\n<vlozstranu pagename=\"a\">\r\n<vlozstranu pagename=\"b\">\r\n</page>\r\n")
    write("fuzz_definition", "pages-mixed-ends",
          b"\1<page pagename=\"P\">\r<text obsah=\"x\" // note\n</page>\r\n<page>\n</page")


def pictures():
    ext = {"bmp": 0, "jpg": 1, "jpeg": 2, "gif": 3, "png": 4}
    chosen = [
        (DEMO / "media/obr/sova.bmp", "bmp", 0), (DEMO / "media/obr/boruvka.bmp", "bmp", 8),
        (DEMO / "media/obr/dub.jpg", "jpg", 0), (DEMO / "media/obr/ptak.gif", "gif", 16),
        (DEMO / "dolnitok/sip1.gif", "gif", 0), (DEMO / "media/nav/domu.gif", "gif", 8),
        (DEMO / "media/obr/houba.png", "png", 0), (DEMO / "media/nav/lista.png", "png", 24),
    ]
    for name in ["g/pal1.bmp", "g/pal4rle.bmp", "g/pal8rle.bmp", "g/pal8os2.bmp", "g/rgb16-565.bmp", "q/pal8os2sp.bmp",
                 "b/badrle.bmp", "b/shortfile.bmp", "b/pal8badindex.bmp", "q/rgb16-231.bmp", "q/pal4rlecut.bmp"]:
        chosen.append((IMAGES / "bmp" / name, "bmp", 0))
    for name in ["restarts.jpg", "partial_progressive.jpg", "progressive-missing-ac.jpg", "grayscale_square.jpg",
                 "extraneous-data.jpg", "16bit-qtables.jpg", "non-interleaved-mcu.jpg"]:
        chosen.append((IMAGES / "jpeg" / name, "jpeg" if "progressive" in name else "jpg", 0))
    for name in ["interlace.gif", "dispose-restore-previous.gif", "invalid-code.gif", "animation.gif",
                 "local-color-table.gif", "no-eoi.gif", "plain-text.gif", "image-zero-size.gif", "max-codes.gif"]:
        chosen.append((IMAGES / "gif-edge" / name, "gif", 0))
    for name in ["basn3p08.png", "basi0g01.png", "tbbn3p08.png", "tbbn2c16.png", "basn6a16.png",
                 "xc1n0g08.png", "xs1n0g01.png", "xhdn0g08.png", "xcrn0g04.png"]:
        chosen.append((IMAGES / "png" / name, "png", 0))
    for path, kind, flags in chosen:
        if not path.exists():
            continue
        write("fuzz_picture", f"{kind}-{flags}-{path.stem}", bytes([ext[kind] | flags]) + path.read_bytes())


# --- movies -----------------------------------------------------------------

def rect(x_max, y_max):
    bits = max(x_max.bit_length(), y_max.bit_length()) + 1
    fields = [(bits, 5)] + [(v, bits) for v in (0, x_max, 0, y_max)]
    value, count = 0, 0
    for v, n in fields:
        value = value << n | (v & ((1 << n) - 1))
        count += n
    pad = (-count) % 8
    return (value << pad).to_bytes((count + pad) // 8, "big")


def tag(code, body):
    if len(body) < 0x3F:
        return struct.pack("<H", code << 6 | len(body)) + body
    return struct.pack("<HI", code << 6 | 0x3F, len(body)) + body


def movie(tags, packing=b"FWS", version=8):
    body = rect(400 * 20, 300 * 20) + struct.pack("<BBH", 0, 12, 10) + b"".join(tags) + tag(0, b"")
    length = 8 + len(body)
    if packing == b"FWS":
        return b"FWS" + bytes([version]) + struct.pack("<I", length) + body
    if packing == b"CWS":
        return b"CWS" + bytes([version]) + struct.pack("<I", length) + zlib.compress(body)
    alone = lzma.compress(body, format=lzma.FORMAT_ALONE)
    packed = alone[13:]
    return b"ZWS" + bytes([version]) + struct.pack("<II", length, len(packed)) + alone[:5] + packed


def jpeg_parts(jpeg):
    """The tables (DQT, DHT) and the rest, each as its own stream."""
    tables, image, at = b"\xff\xd8", b"\xff\xd8", 2
    while at < len(jpeg):
        marker = jpeg[at + 1]
        if marker == 0xDA:
            image += jpeg[at:]
            break
        length = struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        segment = jpeg[at:at + 2 + length]
        if marker in (0xDB, 0xC4):
            tables += segment
        else:
            image += segment
        at += 2 + length
    return tables + b"\xff\xd9", image


def lossless(format_, width, height, alpha, colours=4):
    if format_ == 3:
        entry = 4 if alpha else 3
        table = bytes(range(colours * entry))
        stride = (width + 3) // 4 * 4
        rows = b"".join(bytes((x + y) % colours for x in range(width)) + b"\0" * (stride - width)
                        for y in range(height))
        head = struct.pack("<HBHHB", 1, 3, width, height, colours - 1)
        return head + zlib.compress(table + rows)
    pixels = b"".join(bytes((255, x * 16 % 256, y * 16 % 256, 128)) for y in range(height) for x in range(width))
    return struct.pack("<HBHH", 1, format_, width, height) + zlib.compress(pixels)


def movies():
    jpeg = (IMAGES / "jpeg" / "grayscale_square.jpg").read_bytes()
    png = (DEMO / "media" / "nav" / "lista.png").read_bytes()
    gif = (DEMO / "dolnitok" / "sip1.gif").read_bytes()
    tables, image = jpeg_parts(jpeg)
    alpha = zlib.compress(bytes(range(256)) * 4)
    seeds = {
        "empty": [],
        "jpeg2": [tag(21, struct.pack("<H", 1) + jpeg)],
        "jpeg2-stray": [tag(21, struct.pack("<H", 1) + b"\xff\xd9\xff\xd8" + jpeg)],
        "bits-tables": [tag(8, tables), tag(6, struct.pack("<H", 1) + image)],
        "jpeg3": [tag(35, struct.pack("<HI", 1, len(jpeg)) + jpeg + alpha)],
        "jpeg4": [tag(90, struct.pack("<HIH", 1, len(jpeg), 0) + jpeg + alpha)],
        "png": [tag(21, struct.pack("<H", 1) + png)],
        "gif": [tag(21, struct.pack("<H", 1) + gif)],
        "lossless3": [tag(20, lossless(3, 5, 3, False))],
        "lossless5": [tag(20, lossless(5, 4, 4, False))],
        "lossless2-3": [tag(36, lossless(3, 6, 2, True))],
        "lossless2-5": [tag(36, lossless(5, 3, 3, True))],
    }
    for name, tags in seeds.items():
        write("fuzz_movie", f"fws-{name}", movie(tags))
    write("fuzz_movie", "cws-lossless3", movie(seeds["lossless3"], b"CWS"))
    write("fuzz_movie", "cws-jpeg3", movie(seeds["jpeg3"], b"CWS"))
    write("fuzz_movie", "zws-lossless5", movie(seeds["lossless5"], b"ZWS", 13))
    write("fuzz_movie", "zws-empty", movie([], b"ZWS", 13))
    for path in sorted((DEMO / "media").glob("**/*.swf")):
        if path.stat().st_size <= 16384:
            write("fuzz_movie", f"demo-{path.stem}", path.read_bytes())


# --- small texts ------------------------------------------------------------

def texts():
    numbers = [b"10,20,30", b"l:1,2p:3,4", b"L:5,6,7P:8", b"l:1,2", b"p:3,4l:1", b"$FF,0x10,-5,+7, 12",
               b"1,2,3,4,5,6,7,8,9,10,11,12", b"2147483647,-2147483648,2147483648", b"$7FFFFFFF,0X1f,$",
               b"-- - 3-4", b"a,b,,c", b"\r\n1\r2\n\n"]
    for k, text in enumerate(numbers):
        write("fuzz_numbers", f"numbers-{k:02}", bytes([k % 6]) + text)
    frames = [b"#FF0000-3", b"255-1", b"$FF00FF-4", b"#00ff00", b"-5", b"#1E5A1E-2", b"0--1", b"#12345-$10",
              b"16777215-2147483647", b"#GG0000-x"]
    for k, text in enumerate(frames):
        write("fuzz_colour_frame", f"frame-{k:02}", bytes([10 + 7 * k, 8 + 5 * k]) + text)
    demo = (DEMO / "media" / "defin1.htm").read_bytes().splitlines()
    seen = {}
    for line in demo:
        found = re.match(rb"\s*(<[a-z/]*)", line)
        if found and found.group(1) not in seen:
            seen[found.group(1)] = line
    lines = list(seen.values()) + [b"<img src=\"a.bmp\" pozice=\"1,2\">", b"  <TEXT OBSAH=\"\xc8esk\xfd\">",
                                   b"<panel color=\"x", b"<a=\"=\"=\"", b"no tag here", b"<>", b"< x=\"\""]
    for k, line in enumerate(lines[:30]):
        write("fuzz_parse_line", f"line-{k:02}", line)


def relations():
    dash = b"\x96"
    def item(a, b):
        return b"[" + a + dash + b + b"]"
    seeds = [
        b"zelen\xe9: " + item(b"1", b"2") + b", " + item(b"7", b"2") + b" " + item(b"12", b"30"),
        item(b"-3", b"5") + item(b"0", b"0") + item(b"2147483647", b"-2147483648") + item(b"2147483648", b"1"),
        b"[[" + item(b"4", b"4") + b"]" + item(b"07", b"1") + item(b"+2", b"3") + b"[-0" + dash + b"1][5" + dash,
        b"reseni-1-2-3-0-25-26-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23:x-25-24-0- 3-03-0x1F:",
        b"a-1-x-2: :b--7-" + item(b"1", b"2") + b":" + item(b"9", b"10"),
    ]
    for k, text in enumerate(seeds):
        write("fuzz_relations", f"relations-{k:02}", text)


def picture_lists():
    seeds = [
        b"3x2\r\nprsmrk.jpg\r\nne\r\nhobuk.jpg\r\n",
        b"ne\r\nne\nne\r",
        b"",
        b"24x24\nllvrba.jpg",
        b"-5x0\r\n\r\n\r\nne",
        b"2147483647x2147483647\n" + "p\u0159\u00edklad.jpg".encode("cp1250"),
        b"x\n" + b"ne\n" * 40 + b"stmost.jpg\n",
    ]
    for k, text in enumerate(seeds):
        write("fuzz_picture_list", f"list-{k:02}", text)


def coordinates():
    seeds = [
        b"1:Tr\xe1va:100,200:\r\n2:Zaj\xedc:300,200:1\r\n3:Li\x9aka:500,260:2\r\n",
        b"1:a:10,10\n2:b\n\n4:d:x,$1F:1,,3,0,4,21,-2\n5:e:0x10,-5:1:extra:fields\n",
        b"1:a:2147483647,-2147483648:\r\n2:b:-2147483648,2147483647:1\r\n3:c:5,5:2,1\r\n",
        b"".join(b"%d:p%d:%d,%d:%d\r\n" % (k, k, 40 * k, 30 * (k % 5), k - 1) for k in range(1, 24)),
        b"1:a:5,5:\r\n2:b:5,5:1\r\n3:c:187,5:2\r\n4:d:7,5:" + b",".join(b"%d" % k for k in range(1, 20)) + b"\r\n",
    ]
    for k, text in enumerate(seeds):
        write("fuzz_coordinates", f"coordinates-{k:02}", text)


def side_files():
    """The quizzes' side files of the test lesson and the demo; the first byte
    picks the form on disk (0 as it is, 1 trailer-scrambled, 2 a "buffer:" name)."""
    quiz = ROOT / "tests" / "lessons" / "quiz" / "hry"
    questions = sorted(quiz.glob("*.txt")) + sorted((DEMO / "media" / "hry").glob("otazky*.txt"))
    tree_files = ("stromy.txt", "stromy2.txt", "malo.txt", "chybi.txt")
    trees = [quiz / name for name in tree_files] + sorted((DEMO / "media" / "hry").glob("stromy*.txt"))
    for k, path in enumerate(p for p in questions if p.name not in tree_files):
        write("fuzz_question_file", f"questions-{k:02}", bytes([k % 3]) + path.read_bytes())
    for k, text in enumerate([b"x:8\no:Q\nv:a\nv:b\nv:c\nv:d\nv:e\nv:f\nv:g\nv:*h\no:konec",
                              b"x:0\no:Q\nv:a\no:konec", b"x\ro:Q\rV:*a\rv\r\rO:KONEC", b"",
                              b"Otazky:2147483647\r\no:Q\r\nv:*a\r\nv:b\r\nv:c\r\no:konec\r\n"]):
        write("fuzz_question_file", f"questions-made-{k:02}", bytes([k % 3]) + text)
    for k, path in enumerate(trees):
        write("fuzz_tree_file", f"trees-{k:02}", bytes([k % 3]) + path.read_bytes())
    for k, text in enumerate([b"a:a\nb:b\nc:c", b"::\n:\n:::\n\n", b"Dub\r\nBuk:buk:x\r\nSmrk:\r\nJavor:javor"]):
        write("fuzz_tree_file", f"trees-made-{k:02}", bytes([k % 3]) + text)


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    definitions()
    pictures()
    movies()
    texts()
    relations()
    picture_lists()
    coordinates()
    side_files()


if __name__ == "__main__":
    main()

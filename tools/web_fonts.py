#!/usr/bin/env python3
"""Cuts Debian's Noto fonts down to the characters the game's texts use, for the browser build.

Writes NotoSans.ttf (Latin, Cyrillic and the rest of what Noto Sans has), NotoSansCJKjp.otf
(Japanese and Chinese characters, full-width punctuation, and the signs Noto Sans lacks such as
the minus sign and the arrows) and NotoSansCJKkr.otf (Hangul) into the folder given, the same faces
the desktop build finds through fontconfig; the page has no other fonts to fall back on, so a
character that none of the three has stops the build. The characters come
from the translations (data/text/*.po) and the scene data (data/), plus printable ASCII and the Latin-1
and Cyrillic letters a player's typing or a number may show. The fonts are made again only when
that set of characters or a source font changed.
"""
import hashlib

from fontTools.ttLib import TTCollection, TTFont
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
NOTO_SANS = pathlib.Path("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")
NOTO_CJK = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
CJK_JP_FACE, CJK_KR_FACE = 0, 1


def text_characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0xA0, 0x180)} | {chr(c) for c in range(0x400, 0x460)}
    data = ROOT / "data"
    sources = sorted(data.rglob("*.po")) + sorted(data.rglob("*.json"))
    for path in sources:
        chars |= set(path.read_text(encoding="utf-8"))
    return {c for c in chars if c.isprintable() or c == " "}


def is_hangul(c):
    code = ord(c)
    return 0xAC00 <= code <= 0xD7A3 or 0x1100 <= code <= 0x11FF or 0x3130 <= code <= 0x318F


def faces_for(chars):
    """The characters each face is cut down to: the first face in the page's order that has it."""
    cjk = TTCollection(str(NOTO_CJK))
    covers = [set(TTFont(str(NOTO_SANS)).getBestCmap()), set(cjk.fonts[CJK_JP_FACE].getBestCmap()),
              set(cjk.fonts[CJK_KR_FACE].getBestCmap())]
    faces = [set(), set(), {" "}]
    for c in chars:
        code = ord(c)
        east_asian = code >= 0x2E80 or 0x3000 <= code <= 0x30FF
        order = ([2] if is_hangul(c) else [1, 2]) if east_asian else [0, 1, 2]
        face = next((f for f in order if code in covers[f]), None)
        if face is None:
            missing = f"U+{code:04X} {c!r}"
            sys.exit(f"web_fonts: no interface font has {missing}; add a font that has it")
        faces[face].add(c)
    return faces


def subset(font, face, chars, out):
    text = "".join(sorted(chars))
    subprocess.run([sys.executable, "-m", "fontTools.subset", str(font), f"--font-number={face}", f"--text={text}",
                    f"--output-file={out}", "--layout-features=*", "--no-hinting",
                    "--desubroutinize"], check=True)


def main():
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    chars = text_characters()
    key = hashlib.sha256("".join(sorted(chars)).encode())
    key.update(pathlib.Path(__file__).read_bytes())
    for font in (NOTO_SANS, NOTO_CJK):
        key.update(str(font.stat().st_mtime_ns).encode())
    stamp = folder / "characters.sha256"
    if stamp.exists() and stamp.read_text() == key.hexdigest():
        return
    latin, japanese, korean = faces_for(chars)
    subset(NOTO_SANS, 0, latin, folder / "NotoSans.ttf")
    subset(NOTO_CJK, CJK_JP_FACE, japanese, folder / "NotoSansCJKjp.otf")
    subset(NOTO_CJK, CJK_KR_FACE, korean, folder / "NotoSansCJKkr.otf")
    stamp.write_text(key.hexdigest())


if __name__ == "__main__":
    main()

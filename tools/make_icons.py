#!/usr/bin/env python3
"""Draws the desktop icons of desktop/icons/ from the game's own zombie icon.

The shapes and colours are those of the "zombie" sprite in src/frontend/Sprites.cpp (a figure's
rounded body and head, an outstretched arm, red eyes), set on a tile of the interface's panel
colour. They are drawn once large with ImageMagick and scaled down to each size the desktop's
icon theme asks for. Run it after changing the sprite and commit the PNGs:

    python3 tools/make_icons.py
"""
import pathlib
import subprocess
import tempfile

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
CANVAS = 1024
UNIT = 330  # pixels per icon unit; the sprite's shapes span about -1..1
CENTRE = (CANVAS / 2 - 40, CANVAS / 2 - 30)  # the arm reaches right, so the figure sits a little left

# Colours of Sprites.cpp (0..1 floats there).
ZOMBIE_SKIN = (0.45, 0.66, 0.32)
ZOMBIE_BODY = (0.42, 0.22, 0.2)
RED = (0.86, 0.16, 0.16)
PANEL = (0.09, 0.12, 0.17)
PANEL_EDGE = (0.22, 0.52, 1.0)


def colour(rgb):
    return "rgb({},{},{})".format(*(round(v * 255) for v in rgb))


def point(x, y):
    return CENTRE[0] + x * UNIT, CENTRE[1] + y * UNIT


def rounded_box(cx, cy, hx, hy, radius):
    x0, y0 = point(cx - hx, cy - hy)
    x1, y1 = point(cx + hx, cy + hy)
    r = radius * UNIT
    return f"roundrectangle {x0:.1f},{y0:.1f} {x1:.1f},{y1:.1f} {r:.1f},{r:.1f}"


def circle(cx, cy, r):
    x, y = point(cx, cy)
    return f"circle {x:.1f},{y:.1f} {x + r * UNIT:.1f},{y:.1f}"


def figure():
    """The zombie sprite: body, head, arm and eyes, in the order Sprites.cpp paints them."""
    ax, ay = point(0.3, 0.2)
    bx, by = point(0.9, 0.15)
    return [
        ("fill", colour(ZOMBIE_BODY), rounded_box(0, 0.5, 0.55, 0.45, 0.35)),
        ("fill", colour(ZOMBIE_SKIN), circle(0, -0.42, 0.34)),
        ("stroke", colour(ZOMBIE_SKIN), f"line {ax:.1f},{ay:.1f} {bx:.1f},{by:.1f}"),
        ("fill", colour(RED), circle(-0.13, -0.45, 0.07)),
        ("fill", colour(RED), circle(0.13, -0.45, 0.07)),
    ]


def draw_master(path):
    margin = CANVAS * 0.04
    tile = f"roundrectangle {margin},{margin} {CANVAS - margin},{CANVAS - margin} 150,150"
    args = ["convert", "-size", f"{CANVAS}x{CANVAS}", "xc:none", "-strokewidth", "24",
            "-fill", colour(PANEL), "-stroke", colour(PANEL_EDGE), "-draw", tile,
            "-stroke", "none"]
    for kind, paint, shape in figure():
        if kind == "stroke":
            args += ["-fill", "none", "-stroke", paint, "-strokewidth", str(0.24 * UNIT),
                     "-draw", shape, "-stroke", "none"]
            # round caps, as the sprite's segment has
            (x0, y0), (x1, y1) = [tuple(map(float, p.split(","))) for p in shape.split()[1:]]
            for x, y in ((x0, y0), (x1, y1)):
                r = 0.12 * UNIT
                args += ["-fill", paint, "-draw", f"circle {x},{y} {x + r},{y}"]
        else:
            args += ["-fill", paint, "-draw", shape]
    subprocess.run(args + [str(path)], check=True)


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "desktop" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        master = pathlib.Path(tmp) / "master.png"
        draw_master(master)
        for size in SIZES:
            subprocess.run(["convert", str(master), "-filter", "Lanczos", "-resize",
                            f"{size}x{size}", "-strip", "-depth", "8", "-define", "png:exclude-chunks=date,time",
                            str(out / f"murkfield-{size}.png")], check=True)


if __name__ == "__main__":
    main()

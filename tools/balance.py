#!/usr/bin/python3
"""The balance table: the bot plays every campaign level with several seeds (headless, release
build) and this writes docs/balance.md, a table of win rate, median length and median end
population per level, and docs/balance.png, a plot of the same.

    tools/balance.py build/release/murkfield [--seeds 3] [--minutes 30] [--jobs 6]

A game ends when the level is won or lost, or after --minutes of game time (then it counts as
neither). Debian's python3-matplotlib draws the plot.
"""
import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STATE = re.compile(r"^t=([\d.]+) healthy=(\d+) .* outcome=(\w+)$")
CALIBRATION_FRAMES = 1200  # the first city start on a store is the graphics calibration (about 40 s)


def play(binary, level, seed, minutes):
    """The last state line of one bot game: (seconds, healthy, outcome)."""
    with tempfile.TemporaryDirectory() as data:
        frames = minutes * 60 * 30 + CALIBRATION_FRAMES
        out = subprocess.run(
            [binary, "--headless", "--data-dir", data, "--scene", "city", "--level", str(level),
             "--bot", str(seed), "--frames", str(frames), "--report", "60"],
            capture_output=True, text=True, check=True).stdout
    last = [m for m in map(STATE.match, out.splitlines()) if m][-1]
    return float(last.group(1)), int(last.group(2)), last.group(3)


def summarise(games):
    ended = [g for g in games if g[2] != "running"]
    return {
        "games": len(games),
        "won": sum(g[2] == "won" for g in games),
        "lost": sum(g[2] == "lost" for g in games),
        "win_rate": sum(g[2] == "won" for g in games) / len(games),
        "median_minutes": statistics.median(g[0] for g in games) / 60,
        "median_ended_minutes": statistics.median(g[0] for g in ended) / 60 if ended else None,
        "median_population": statistics.median(g[1] for g in games),
    }


def write_table(rows, seeds, minutes, path):
    never_won = [lv for lv, r in rows if r["won"] == 0]
    never_lost = [lv for lv, r in rows if r["lost"] == 0]
    with open(path, "w") as out:
        out.write("# Balance: the bot on every campaign level\n\n")
        out.write(f"Made by `make balance` (`tools/balance.py`): the bot (`murkfield --bot SEED`) plays each level "
                  f"with seeds 1..{seeds}, headless, for at most {minutes} minutes of game time. A game still "
                  "running at the limit counts as neither won nor lost. Length is the game time the game "
                  "lasted (the limit for one that did not end); end population is the healthy units at its "
                  "last state line.\n\n")
        out.write(f"Levels the bot never wins: {', '.join(map(str, never_won)) or 'none'}.\n\n")
        out.write(f"Levels the bot never loses: {', '.join(map(str, never_lost)) or 'none'}.\n\n")
        out.write("| level | games | won | lost | win rate | median length (min) | median length of ended games (min) "
                  "| median end population |\n")
        out.write("| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |\n")
        for level, r in rows:
            ended = "-" if r["median_ended_minutes"] is None else f"{r['median_ended_minutes']:.1f}"
            out.write(f"| {level} | {r['games']} | {r['won']} | {r['lost']} | {r['win_rate']:.0%} | "
                      f"{r['median_minutes']:.1f} | {ended} | {r['median_population']:.0f} |\n")


def write_plot(rows, path):
    levels = [lv for lv, _ in rows]
    figure, axes = plt.subplots(3, 1, figsize=(11, 9), sharex=True)
    axes[0].bar(levels, [r["win_rate"] * 100 for _, r in rows], color="#3a7d44")
    axes[0].set_ylabel("win rate (%)")
    axes[0].set_ylim(0, 100)
    axes[1].plot(levels, [r["median_minutes"] for _, r in rows], marker=".", color="#b5651d")
    axes[1].set_ylabel("median length (min)")
    axes[2].plot(levels, [r["median_population"] for _, r in rows], marker=".", color="#2f5d8a")
    axes[2].set_ylabel("median end population")
    axes[2].set_xlabel("campaign level")
    figure.suptitle("The bot on every campaign level")
    figure.tight_layout()
    figure.savefig(path, dpi=100)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--minutes", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--levels", default="1-100", help="a range such as 1-100")
    args = parser.parse_args()
    first, last = map(int, args.levels.split("-"))
    binary = os.path.abspath(args.binary)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {(lv, s): pool.submit(play, binary, lv, s, args.minutes)
                   for lv in range(first, last + 1) for s in range(1, args.seeds + 1)}
        rows = []
        for lv in range(first, last + 1):
            games = [futures[(lv, s)].result() for s in range(1, args.seeds + 1)]
            rows.append((lv, summarise(games)))
            print(f"level {lv}: {rows[-1][1]['won']} won, {rows[-1][1]['lost']} lost of {len(games)}", flush=True)
    os.makedirs(os.path.join(ROOT, "docs"), exist_ok=True)
    write_table(rows, args.seeds, args.minutes, os.path.join(ROOT, "docs", "balance.md"))
    write_plot(rows, os.path.join(ROOT, "docs", "balance.png"))


if __name__ == "__main__":
    main()

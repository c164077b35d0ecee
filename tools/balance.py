#!/usr/bin/python3
"""The balance table: the bot plays every campaign level with several seeds (headless, release
build) and this writes docs/balance.md, a table per level, and docs/balance.png, a plot of it.

    tools/balance.py build/release/murkfield [--seeds 3] [--minutes 60] [--jobs 6]
                     [--campaign-hours 150] [--levels 1-100]

Three kinds of game:
- a returning player: the tutorial and the graphics calibration behind them, the bot starts the
  level straight from the command line (`--scene city --level L --bot SEED`);
- nobody: the same level and store with no input at all (`--seed SEED`), the column for doing
  nothing;
- a new player: a fresh data folder, the bot from the menu (`--bot SEED`): the play-statistics
  form, the calibration, the tutorial, then the campaign in the order the game offers it, with
  the resources it has won, for --campaign-hours of game time; a level it loses it tries again.

A returning player's or nobody's game ends when the level is won or lost, or after --minutes of
game time (then it counts as neither). Debian's python3-matplotlib draws the plot.
"""
import argparse
import concurrent.futures
import os
import re
import sqlite3
import statistics
import subprocess
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STATE = re.compile(r"^t=([\d.]+) healthy=(\d+) .* outcome=(\w+)$")
LEVEL = re.compile(r"^level (\w+)$")
FPS = 30  # the headless frame rate


def campaign_squares():
    """The grid size of each campaign level, from the game's own table."""
    with open(os.path.join(ROOT, "src", "campaign", "LevelParameters.cpp")) as source:
        text = source.read()
    table = text[text.index("kCampaignSquares = {"):]
    table = re.sub(r"//[^\n]*", "", table[:table.index("};")])
    return [int(n) for n in re.findall(r"\b\d+\b", table.split("{", 1)[1])]


def returning_store(binary, folder):
    """A data folder after the first run, with the tutorial and the calibration behind it."""
    subprocess.run([binary, "--headless", "--data-dir", folder, "--frames", "1"],
                   capture_output=True, check=True)
    with sqlite3.connect(os.path.join(folder, "preferences.sqlite3")) as db:
        for key in ("vir_tutorialCompleted", "vir_QualityTested"):
            db.execute("INSERT OR REPLACE INTO preferences VALUES (?, 'int', 1)", (key,))


def play_level(binary, level, seed, minutes, bot):
    """The last state line of one level: (seconds, healthy, outcome)."""
    with tempfile.TemporaryDirectory() as data:
        returning_store(binary, data)
        player = ["--bot" if bot else "--seed", str(seed)]
        out = subprocess.run(
            [binary, "--headless", "--data-dir", data, "--scene", "city", "--level", str(level),
             *player, "--frames", str(minutes * 60 * FPS), "--report", "60"],
            capture_output=True, text=True, check=True).stdout
    last = [m for m in map(STATE.match, out.splitlines()) if m][-1]
    return float(last.group(1)), int(last.group(2)), last.group(3)


def play_campaign(binary, seed, hours):
    """A new player's run from the menu: for each level it reached, its attempts as (seconds,
    outcome) in order; the tutorial level under the key "tutorial"."""
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run(
            [binary, "--headless", "--data-dir", data, "--bot", str(seed),
             "--frames", str(int(hours * 3600 * FPS)), "--report", "60"],
            capture_output=True, text=True, check=True).stdout
    attempts = {}
    level = None
    for line in out.splitlines():
        if m := LEVEL.match(line):
            level = m.group(1)
            attempts.setdefault(level, []).append([0.0, "running"])
        elif (m := STATE.match(line)) and level:
            attempts[level][-1] = [float(m.group(1)), m.group(3)]
    return attempts


def summarise(games):
    ended = [g for g in games if g[2] != "running"]
    return {
        "games": len(games),
        "won": sum(g[2] == "won" for g in games),
        "lost": sum(g[2] == "lost" for g in games),
        "median_minutes": statistics.median(g[0] for g in games) / 60,
        "median_ended_minutes": statistics.median(g[0] for g in ended) / 60 if ended else None,
        "median_population": statistics.median(g[1] for g in games),
    }


def new_player_row(level, campaigns):
    runs = [c[str(level)] for c in campaigns if str(level) in c]
    return {
        "reached": len(runs),
        "won": sum(any(a[1] == "won" for a in r) for r in runs),
        "attempts": statistics.median(len(r) for r in runs) if runs else None,
        "minutes": sum(a[0] for r in runs for a in r) / len(runs) / 60 if runs else None,
    }


def write_table(rows, campaigns, args, path):
    seeds, minutes = args.seeds, args.minutes
    never_won = [lv for lv, r, _, _ in rows if r["won"] == 0]
    nobody_wins = [lv for lv, _, n, _ in rows if n["won"] > 0]
    tutorial_won = sum(any(a[1] == "won" for a in c.get("tutorial", [])) for c in campaigns)
    furthest = [max((int(k) for k in c if k.isdigit()), default=0) for c in campaigns]
    squares = campaign_squares()
    with open(path, "w") as out:
        out.write("# Balance: the bot on every campaign level\n\n")
        out.write(
            f"Made by `make balance` (`tools/balance.py`) with seeds 1..{seeds}, headless. Three kinds "
            "of game:\n\n"
            f"- **returning player**: the tutorial and the graphics calibration behind them, the bot "
            f"(`murkfield --scene city --level L --bot SEED`) plays the level for at most {minutes} "
            "minutes of game time. A game still running at the limit counts as neither won nor lost. "
            "Length is the game time it lasted (the limit for one that did not end); end population "
            "is the healthy units at its last state line.\n"
            f"- **nobody**: the same level and store without any input (`--seed SEED`), for at most "
            f"{minutes} minutes: what the city does on its own.\n"
            f"- **new player**: a fresh data folder and the bot from the menu (`--bot SEED`): the "
            "play-statistics form, the calibration, the tutorial, then the levels in the order the "
            "game offers them (its Next button after a win; another try after a defeat), with the "
            f"resources it has won, for {args.campaign_hours:g} hours of game time per seed. Reached "
            "counts the seeds that got to the level, attempts is the median number of tries there, "
            "minutes the mean game time spent on it.\n\n")
        out.write(f"The new players won the tutorial level in {tutorial_won} of {len(campaigns)} runs "
                  f"and got as far as level {', '.join(map(str, furthest))}. A new player's first Play "
                  "starts the tutorial on the map's level 2 (the first run's selection) and the Next "
                  "button after it leads to level 3, so the new players never meet levels 1 and 2 "
                  "as such.\n\n")
        out.write(f"Levels the returning bot never wins: {', '.join(map(str, never_won)) or 'none'}.\n\n")
        out.write(f"Levels won with no input at all: {', '.join(map(str, nobody_wins)) or 'none'}.\n\n")
        out.write("| level | squares | returning: won | lost | median length (min) | median length of "
                  "ended games (min) | median end population | nobody: won | lost | median end "
                  "population | new player: reached | won | attempts | minutes |\n")
        out.write("| ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: "
                  "| ---: | ---: |\n")

        def number(value, form):
            return "-" if value is None else format(value, form)

        for level, r, n, p in rows:
            out.write(
                f"| {level} | {squares[level - 1]} | {r['won']} | {r['lost']} | "
                f"{r['median_minutes']:.1f} | {number(r['median_ended_minutes'], '.1f')} | "
                f"{r['median_population']:.0f} | {n['won']} | {n['lost']} | "
                f"{n['median_population']:.0f} | {p['reached']} | {p['won']} | "
                f"{number(p['attempts'], '.0f')} | {number(p['minutes'], '.0f')} |\n")


def write_plot(rows, seeds, path):
    levels = [lv for lv, _, _, _ in rows]
    figure, axes = plt.subplots(3, 1, figsize=(11, 9), sharex=True)
    axes[0].bar(levels, [r["won"] / r["games"] * 100 for _, r, _, _ in rows], color="#3a7d44",
                label="returning player (bot)")
    axes[0].plot(levels, [n["won"] / n["games"] * 100 for _, _, n, _ in rows], "x", color="#8a2f2f",
                 label="nobody")
    axes[0].set_ylabel("win rate (%)")
    axes[0].set_ylim(0, 105)
    axes[0].legend(loc="lower left")
    axes[1].plot(levels, [r["median_minutes"] for _, r, _, _ in rows], marker=".", color="#b5651d")
    axes[1].set_ylabel("median length (min)")
    axes[2].bar(levels, [p["reached"] for _, _, _, p in rows], color="#2f5d8a", label="reached")
    axes[2].bar(levels, [p["won"] for _, _, _, p in rows], color="#7fb3e0", label="won", width=0.5)
    axes[2].set_ylabel(f"new players (of {seeds})")
    axes[2].set_xlabel("campaign level")
    axes[2].legend(loc="upper right")
    figure.suptitle("The bot on every campaign level")
    figure.tight_layout()
    figure.savefig(path, dpi=100)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seeds", type=int, default=3)
    parser.add_argument("--minutes", type=int, default=60)
    parser.add_argument("--campaign-hours", type=float, default=150)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--levels", default="1-100", help="a range such as 1-100")
    args = parser.parse_args()
    first, last = map(int, args.levels.split("-"))
    binary = os.path.abspath(args.binary)
    seeds = range(1, args.seeds + 1)
    levels = range(first, last + 1)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        # The long new-player runs first, so that they run beside the short games.
        campaigns = [pool.submit(play_campaign, binary, s, args.campaign_hours) for s in seeds]
        games = {(lv, s, bot): pool.submit(play_level, binary, lv, s, args.minutes, bot)
                 for lv in levels for s in seeds for bot in (True, False)}
        campaigns = [c.result() for c in campaigns]
        rows = []
        for lv in levels:
            bot = summarise([games[(lv, s, True)].result() for s in seeds])
            nobody = summarise([games[(lv, s, False)].result() for s in seeds])
            rows.append((lv, bot, nobody, new_player_row(lv, campaigns)))
            print(f"level {lv}: bot {bot['won']} won, {bot['lost']} lost; nobody {nobody['won']} won; "
                  f"new players {rows[-1][3]['reached']} reached, {rows[-1][3]['won']} won", flush=True)
    os.makedirs(os.path.join(ROOT, "docs"), exist_ok=True)
    write_table(rows, campaigns, args, os.path.join(ROOT, "docs", "balance.md"))
    write_plot(rows, args.seeds, os.path.join(ROOT, "docs", "balance.png"))


if __name__ == "__main__":
    main()

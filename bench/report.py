#!/usr/bin/env python3
"""Turns the records of bench/measure-one.sh (on standard input) into the
tables bench/measure prints: medians over the rounds and pairs, with their
ranges, and the game's CPU per tick as a multiple of the kept-theme floor's.

Each record is one run: MODE ROUND DISPLAY PROGRAM, then the figures that
measure-one.sh prints. MODE is "turn" (the program alone, one run after
another), "pair" (the game and the floor at the same time, each in its own
session; ROUND numbers the pair), "reference" (likewise, the game beside the
straightforward version of it) or "against" (the game beside the game built
from another commit).

Records of bench/first-pictures.sh are read too: "start ROUND DISPLAY PROGRAM MS",
one start timed from exec to its first picture on the screen, and "programs
DISPLAY PROGRAM STARTED FAILED", what the game started."""

import statistics
import sys
from collections import defaultdict

GAME = "letterfall"
FLOOR = "blit_floor_kept_theme"
REFERENCE = "reference"
BLANK = "blank_frame"
FIGURES = ("seconds", "ticks", "pictures", "passes", "cpu", "xvfb", "weston", "wineserver",
           "first", "window", "rss", "pss", "peak")
SERVERS = (("xvfb", "Xvfb"), ("weston", "weston"), ("wineserver", "wineserver"))


def number(text):
    return None if text == "-" else float(text)


def read_runs(lines):
    runs = []
    for line in lines:
        words = line.split()
        if len(words) < 4 + len(FIGURES):
            continue
        label, figures = words[:-len(FIGURES)], words[-len(FIGURES):]
        run = dict(zip(FIGURES, map(number, figures)))
        run.update(mode=label[0], round=label[1], display=label[2], program=" ".join(label[3:]))
        for key in ("cpu", "xvfb", "weston", "wineserver"):
            # CPU milliseconds per tick, from nanoseconds over the run.
            if run[key] is not None:
                run[key] = run[key] / 1e6 / run["ticks"] if run["ticks"] else None
        shares = [run[key] for key, _ in SERVERS if run[key] is not None]
        run["server"] = sum(shares) if shares else None
        run["together"] = run["cpu"] + run["server"] if shares else run["cpu"]
        runs.append(run)
    return runs


def spread(values, digits):
    """The median, and the range in brackets when there is more than one value."""
    values = [v for v in values if v is not None]
    if not values:
        return "-"
    text = f"{statistics.median(values):.{digits}f}"
    if len(values) > 1:
        text += f" [{min(values):.{digits}f}-{max(values):.{digits}f}]"
    return text


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def unshown(run):
    """The share of the run's composed pictures that no paint showed, in per cent."""
    if not run["passes"]:
        return None
    return 100 * max(0, run["passes"] - run["pictures"]) / run["passes"]


def shown(value, digits, width):
    """A figure right-aligned in a column, "-" where it has none."""
    return f"{'-' if value is None else f'{value:.{digits}f}':>{width}}"


def turns_table(runs):
    servers = [(key, name) for key, name in SERVERS if any(r[key] is not None for r in runs)]
    rounds = len({r["round"] for r in runs})
    print(f"In turns: each program alone in its own session, one after another; "
          f"{rounds} round{'s' if rounds > 1 else ''}, medians [ranges]")
    header = f"{'':34} {'ticks/s':>7} {'pics/s':>6} {'pass/s':>6} {'unshown':>7} {'ms/tick':>19}"
    header += "".join(f" {name + ' ms/tick':>19}" for _, name in servers)
    print(header + f" {'first':>6} {'window':>6} {'RSS':>5} {'PSS':>5} {'peak':>5}")
    groups = defaultdict(list)
    for run in runs:
        groups[(run["display"], run["program"])].append(run)
    for (display, program), group in groups.items():
        rate = lambda key: median(r[key] / r["seconds"] for r in group)  # noqa: E731
        mib = lambda key: median(r[key] / 1024 for r in group if r[key] is not None)  # noqa: E731
        share = median(unshown(r) for r in group)
        line = f"{display + ' ' + program:34} {rate('ticks'):7.1f} {rate('pictures'):6.1f}"
        line += f" {rate('passes'):6.1f} {'-' if share is None else f'{share:.0f}%':>7}"
        line += f" {spread([r['cpu'] for r in group], 3):>19}"
        line += "".join(f" {spread([r[key] for r in group], 3):>19}" for key, _ in servers)
        first, window = median(r["first"] for r in group), median(r["window"] for r in group)
        line += f" {shown(first, 0, 6)} {shown(window, 0, 6)}"
        print(line + f" {shown(mib('rss'), 1, 5)} {shown(mib('pss'), 1, 5)} {shown(mib('peak'), 1, 5)}")


def ratios(runs, key, other):
    """The game's figure over the other program's, for each round (or pair) and display."""
    by_round = defaultdict(dict)
    for run in runs:
        by_round[(run["display"], run["round"])][run["program"]] = run
    result = defaultdict(list)
    for (display, _), programs in by_round.items():
        game, floor = programs.get(GAME), programs.get(other)
        if game and floor and game[key] is not None and floor[key]:
            result[display].append(game[key] / floor[key])
    return result


def ratio_table(runs, title, other=FLOOR):
    displays = ratios(runs, "cpu", other)
    kinds = (("cpu", "the program's CPU"), ("server", "the display server's"),
             ("together", "both together"))
    kinds = [(key, text) for key, text in kinds if ratios(runs, key, other)]
    if not kinds:
        return
    print(title)
    print(f"{'':35} {GAME + ' ms/tick':>19} {other + ' ms/tick':>27} {'ratio':>17}")
    for display in displays:
        for key, text in kinds:
            game = [r[key] for r in runs if r["display"] == display and r["program"] == GAME]
            floor = [r[key] for r in runs if r["display"] == display and r["program"] == other]
            print(f"{display + ' ' + text:35} {spread(game, 3):>19} {spread(floor, 3):>27}"
                  f" {spread(ratios(runs, key, other)[display], 2):>17}")


def read_starts(lines):
    """The starts timed to their first picture, and the counts of programs started."""
    starts, programs = [], []
    for line in lines:
        words = line.split()
        if len(words) == 5 and words[0] == "start":
            starts.append(dict(round=words[1], display=words[2], program=words[3],
                               ms=number(words[4])))
        elif len(words) == 5 and words[0] == "programs":
            programs.append(dict(display=words[1], program=words[2], started=int(words[3]),
                                 failed=int(words[4])))
    return starts, programs


def starts_table(starts, programs):
    """Medians of the first pictures, over the blank frame's median on the same display."""
    count = max(sum(1 for s in starts if s["display"] == d and s["program"] == GAME)
                for d in {s["display"] for s in starts})
    print(f"First picture on the screen, ms from exec: {count} starts of each program in turns, "
          "medians [ranges]")
    print(f"{'':34} {'first picture':>19} {'over ' + BLANK:>17}")
    groups = defaultdict(list)
    for start in starts:
        groups[(start["display"], start["program"])].append(start["ms"])
    for (display, program), values in groups.items():
        blank = median(groups.get((display, BLANK), []))
        ours = median(values)
        over = f"{ours / blank:.2f}" if ours is not None and blank else "-"
        print(f"{display + ' ' + program:34} {spread(values, 0):>19} {over:>17}")
    for count in programs:
        print(f"Programs {count['program']} started on {count['display']}: {count['started']} "
              f"(execs that found no program: {count['failed']})")


def main():
    lines = sys.stdin.readlines()
    runs = read_runs(lines)
    starts, programs = read_starts(lines)
    if starts:
        starts_table(starts, programs)
        print()
    turns = [r for r in runs if r["mode"] == "turn"]
    pairs = [r for r in runs if r["mode"] == "pair"]
    against = [r for r in runs if r["mode"] == "against"]
    reference = [r for r in runs if r["mode"] == "reference"]
    if turns:
        turns_table(turns)
        print()
        ratio_table(turns, f"In turns, {GAME} against {FLOOR}, CPU per tick (ratio: the game's "
                    "over the floor's, round by round)")
    if pairs:
        print()
        count = max(sum(r["program"] == GAME for r in pairs if r["display"] == display)
                    for display in {r["display"] for r in pairs})
        ratio_table(pairs, f"In simultaneous pairs ({count} on each display), {GAME} beside {FLOOR}, "
                    "each in its own session, CPU per tick (ratio: pair by pair)")
    if reference:
        print()
        count = sum(r["program"] == GAME for r in reference)
        ratio_table(reference, f"In simultaneous pairs ({count}), {GAME} beside the straightforward "
                    f"version, {REFERENCE}, each in its own session, CPU per tick (ratio: pair by pair)",
                    REFERENCE)
    others = sorted({r["program"] for r in against} - {GAME})
    for other in others:
        print()
        ratio_table(against, f"In simultaneous pairs, {GAME} of this tree beside {other}, "
                    "each in its own session, CPU per tick (ratio: this tree's over the other's, "
                    "pair by pair)", other)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Prints how hard each level is: the share of a fixed grid of coarse launches that wins it, and
that wins it with three stars.

The grid is tools/content/difficulty_grid.json (the same for every level). Each launch of the grid
is played on each level through the game binary, headless, every ninja flung with that launch
(as many launches as the grid's "shots", also in the levels whose ninjas are unlimited), on a
fresh preference file with level 1 already completed. tests/levels/difficulty_test.cpp measures
the same shares and keeps them falling from level to level.

Examples:
    tools/content/difficulty_table.py
    tools/content/difficulty_table.py --binary build/debug/tarvolo --level 4 --level 5 --cells"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from find_winning_shots import ROOT, Player, drag_of, shot_text  # noqa: E402

GRID_FILE = pathlib.Path(__file__).resolve().parent / "difficulty_grid.json"
FINE_GRID_FILE = pathlib.Path(__file__).resolve().parent / "difficulty_fine_grid.json"


def load_grid(path=GRID_FILE):
    try:
        grid = json.loads(path.read_text())
        cells = [(float(a), float(p)) for a in grid["angles"] for p in grid["powers"]]
        shots, frames = int(grid["shots"]), int(grid["framesPerShot"]) * int(grid["shots"]) + int(grid["extraFrames"])
    except (OSError, ValueError, KeyError, TypeError) as e:
        sys.exit(f"{path}: not a launch grid ({e})")
    if not cells or shots < 1:
        sys.exit(f"{path}: the grid has no launches")
    return cells, shots, frames


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=str(ROOT / "build" / "release" / "tarvolo"))
    ap.add_argument("--level", type=int, action="append", help="level number (repeatable; default 1 to 49, all of world 1)")
    ap.add_argument("--world", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--cells", action="store_true", help="also print each launch's result")
    ap.add_argument("--fine", action="store_true",
                    help="play the finer grid (difficulty_fine_grid.json), which orders the levels the coarse one floors")
    args = ap.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"no game binary at {args.binary} (build it, or give --binary)")
    levels = args.level or list(range(1, 50))
    cells, shots, frames = load_grid(FINE_GRID_FILE if args.fine else GRID_FILE)

    with tempfile.TemporaryDirectory(prefix="tarvolo-difficulty-") as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        players = {lv: Player(args.binary, lv, scratch, args.world) for lv in levels}
        runs = {(lv, cell): pool.submit(players[lv].play, [drag_of(*cell)] * shots, frames)
                for lv in levels for cell in cells}
        print(f"{len(cells)} launches, {shots} of each a level, {frames} frames")
        print(f"{'level':>5} {'wins':>6} {'3 stars':>8}")
        for lv in levels:
            results = {cell: runs[(lv, cell)].result() for cell in cells}
            wins = sum(r["won"] for r in results.values())
            three = sum(r["won"] and r["stars"] == 3 for r in results.values())
            print(f"{lv:>5} {wins / len(cells):>6.0%} {three / len(cells):>8.0%}", flush=True)
            if args.cells:
                for (a, p), r in sorted(results.items()):
                    mark = f"won, {r['stars']} stars" if r["won"] else "lost" if r["ninjasUsed"] else "not won"
                    print(f"      angle {a:>5.1f} power {p:.2f} (--shot={shot_text(drag_of(a, p))}@0): "
                          f"{mark}, score {r['score']}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Searches launches that win a level, by playing it headless through the game binary.

Each try runs

    tarvolo --headless --level N --skip-intro --until-decided --shot=DX,DY@0 ... --frames F --prefs <scratch file>

and reads the one-line JSON run summary it prints (fields `won`, `stars`, `score`). A launch is
given as a launch angle (degrees above the +x axis) and a power (1 = the rubber band fully
stretched); the drag that the binary plays is the opposite direction, scaled so that power 1
just reaches the band's limit.

The search is greedy: it tries a grid of launches after the shots already chosen; if one of them
wins and its neighbours on the grid and a finer ring around it win too (a small change of the drag
still wins), it takes that one; otherwise it keeps the launch with the best score that its
neighbours also reach (the most progress on the objective: the fewest enemies or rings left, then
the best score), and searches the next shot after it. Among robust wins it prefers more stars, then
more coins taken. A win without that margin is reported
only when no shot count up to --max-shots gives one with it. Finally it finds the fewest frames in
which the chosen shots win.

Examples:
    tools/content/find_winning_shots.py --binary build/release/tarvolo --level 4 --level 5
    tools/content/find_winning_shots.py --binary build/debug/tarvolo --level 7 --check="-2.028,-0.177 -2.092,-0.464"
    tools/content/find_winning_shots.py --level 31 --prefix="-1.018,-1.763" --angle-min 50 --angle-max 70

Every run gets a fresh preference file in a scratch folder with level 1 already completed (a
first play shows the whole level opening and hides its skip button)."""
import argparse
import concurrent.futures
import json
import math
import os
import pathlib
import sqlite3
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
RADIUS_PULL = 1.5          # the launch area's half size less 0.3 (LongBow's launch area is 3.6 wide)
DRAG_SCALE = 0.7           # the ninja follows the pointer at 0.7 of its distance
FULL_DRAG = RADIUS_PULL / DRAG_SCALE


def drag_of(angle, power):
    """The pointer drag (DX, DY) that launches at `angle` degrees with `power` (0..1]."""
    a = math.radians(angle)
    d = power * FULL_DRAG
    return round(-math.cos(a) * d, 3), round(-math.sin(a) * d, 3)


def shot_text(drag):
    return f"{drag[0] + 0.0:.3f},{drag[1] + 0.0:.3f}"  # no "-0.000"


def frange(lo, hi, step):
    n = int(math.floor((hi - lo) / step + 1e-9))
    return [round(lo + i * step, 6) for i in range(n + 1)]


def make_prefs(folder):
    """A preference store in the game's format with level 1 completed."""
    fd, path = tempfile.mkstemp(suffix=".sqlite", dir=folder)
    os.close(fd)
    os.unlink(path)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID")
    db.execute("INSERT INTO prefs (key, value) VALUES (?, ?)", ("Level.0001.StarsCount", 3))
    db.commit()
    db.close()
    return path


class Player:
    def __init__(self, binary, level, scratch, world=1):
        self.binary = str(binary)
        self.level = level
        self.world = world
        self.scratch = scratch
        self.cache = {}

    def play(self, drags, frames):
        key = (tuple(drags), frames)
        if key in self.cache:
            return self.cache[key]
        prefs = make_prefs(self.scratch)
        # A run ends a second after the level is decided: the frames after it change no outcome.
        cmd = [self.binary, "--headless", "--level", str(self.level), "--world", str(self.world), "--skip-intro",
               "--until-decided", "--frames", str(frames), "--prefs", prefs, "--log", prefs + ".log"]
        cmd += [f"--shot={shot_text(d)}@0" for d in drags]
        try:
            run = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
            line = next((l for l in reversed(run.stdout.splitlines()) if l.startswith("{")), "{}")
            summary = json.loads(line)
        except (subprocess.TimeoutExpired, json.JSONDecodeError) as e:
            print(f"  run failed: {' '.join(cmd)}: {e}", file=sys.stderr)
            summary = {}
        finally:
            for p in (prefs, prefs + ".log", prefs + "-wal", prefs + "-shm"):
                if os.path.exists(p):
                    os.unlink(p)
        result = {"won": bool(summary.get("won", False)), "score": int(summary.get("score", 0) or 0),
                  "stars": int(summary.get("stars", 0) or 0), "ninjasUsed": summary.get("ninjasUsed"),
                  # The objective events still to come (enemies, rings; 1 for the score, the goal line, the scroll).
                  "left": int(summary.get("enemyAmount", 1) or 0), "coins": int(summary.get("coins", 0) or 0)}
        self.cache[key] = result
        return result


def evaluate(player, pool, prefix, candidates, frames):
    futures = {pool.submit(player.play, prefix + [c], frames): c for c in candidates}
    return {futures[f]: f.result() for f in concurrent.futures.as_completed(futures)}


def search_level(player, pool, args):
    angles = frange(args.angle_min, args.angle_max, args.angle_step)
    powers = frange(args.power_min, args.power_max, args.power_step)
    grid = {(a, p): drag_of(a, p) for a in angles for p in powers}
    chosen = list(args.prefix)
    fallback = None  # a win that a small change of the drag loses
    for shot in range(len(chosen), args.max_shots):
        frames = args.frames_per_shot * (len(chosen) + 1) + args.extra_frames
        results = evaluate(player, pool, chosen, list(set(grid.values())), frames)
        by_cell = {cell: results[d] for cell, d in grid.items()}

        def neighbours(cell):
            a, p = cell
            i, j = angles.index(a), powers.index(p)
            out = []
            for di in (-1, 0, 1):
                for dj in (-1, 0, 1):
                    if (di or dj) and 0 <= i + di < len(angles) and 0 <= j + dj < len(powers):
                        out.append((angles[i + di], powers[j + dj]))
            return out

        wins = [c for c, r in by_cell.items() if r["won"]]
        scores = sorted((r["score"] for r in by_cell.values()), reverse=True)
        print(f"level {player.level}, shot {shot + 1}: {len(wins)} of {len(by_cell)} launches win; level score "
              f"best {scores[0]}, top tenth from {scores[len(scores) // 10]}, median {scores[len(scores) // 2]}",
              flush=True)
        if wins:
            def margin(cell):
                return sum(by_cell[n]["won"] for n in neighbours(cell)) / max(1, len(neighbours(cell)))
            wins.sort(key=lambda c: (-margin(c), -by_cell[c]["stars"], -by_cell[c]["coins"], -by_cell[c]["score"]))
            for cell in wins[: args.confirm]:
                a, p = cell
                ring = [drag_of(a + da, min(1.0, p + dp)) for da in (-0.5, 0, 0.5) for dp in (-0.01, 0, 0.01)
                        if da or dp]
                ring_results = evaluate(player, pool, chosen, ring, frames)
                if all(r["won"] for r in ring_results.values()):
                    return chosen + [grid[cell]], by_cell[cell], margin(cell)
            if fallback is None:
                fallback = (chosen + [grid[wins[0]]], by_cell[wins[0]], margin(wins[0]))
            print("  no winning launch keeps winning under a small change; trying one more shot", flush=True)

        # Progress is the objective first (fewer enemies or rings left), then the score.
        def progress(result):
            return (-result["left"], result["score"])

        def robust(cell):
            return min([progress(by_cell[cell])] + [progress(by_cell[n]) for n in neighbours(cell)])

        # The next shot follows a launch that does not end the level, nor does a small change of it.
        def clear_of_wins(cell):
            return not any(by_cell[c]["won"] for c in [cell] + neighbours(cell))
        onward = [c for c in by_cell if clear_of_wins(c)] or [c for c in by_cell if not by_cell[c]["won"]]
        if not onward:
            break
        best = max(onward, key=lambda c: (robust(c), progress(by_cell[c])))
        print(f"  best: angle {best[0]}, power {best[1]} scores {by_cell[best]['score']}, {by_cell[best]['left']} "
              f"objective events left (neighbours at least {robust(best)})", flush=True)
        chosen.append(grid[best])
    if fallback:
        print("  only a win that a small change of the drag loses was found", flush=True)
        return fallback
    return chosen, None, 0.0


def fewest_frames(player, drags, hi):
    """The fewest frames after which the shots have won (a won level stays won)."""
    if not player.play(drags, hi)["won"]:
        return None
    lo = 1
    while lo < hi:
        mid = (lo + hi) // 2
        if player.play(drags, mid)["won"]:
            hi = mid
        else:
            lo = mid + 1
    return hi


def check_shots(player, pool, drags, frames):
    """Plays the given shots, and the last one turned by half a degree and stretched by a
    hundredth of the band either way, as a check that they win with a margin."""
    *prefix, (dx, dy) = drags
    angle = math.degrees(math.atan2(-dy, -dx))
    power = math.hypot(dx, dy) / FULL_DRAG
    ring = [drag_of(angle + da, power + dp) for da in (-0.5, 0, 0.5) for dp in (-0.01, 0, 0.01) if da or dp]
    exact = player.play(drags, frames)
    variations = evaluate(player, pool, prefix, ring, frames)
    won = sum(r["won"] for r in variations.values())
    print(f"level {player.level}: {'WON' if exact['won'] else 'NOT won'}, score {exact['score']}, "
          f"stars {exact['stars']}, coins {exact['coins']}; with the last drag changed slightly: won {won} of {len(ring)}", flush=True)
    return exact["won"]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=str(ROOT / "build" / "release" / "tarvolo"))
    ap.add_argument("--level", type=int, action="append", required=True, help="level number (repeatable)")
    ap.add_argument("--world", type=int, default=1)
    ap.add_argument("--angle-min", type=float, default=-15)
    ap.add_argument("--angle-max", type=float, default=88)
    ap.add_argument("--angle-step", type=float, default=2.5)
    ap.add_argument("--power-min", type=float, default=0.3)
    ap.add_argument("--power-max", type=float, default=1.0)
    ap.add_argument("--power-step", type=float, default=0.05)
    ap.add_argument("--max-shots", type=int, default=3)
    ap.add_argument("--frames-per-shot", type=int, default=480)
    ap.add_argument("--extra-frames", type=int, default=120)
    ap.add_argument("--confirm", type=int, default=8, help="winning launches checked on the fine ring")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    ap.add_argument("--check", metavar="SHOTS",
                    help='play these drags instead of searching, e.g. --check="-1.8,-1.15 -2.1,0.4" (one --level)')
    ap.add_argument("--prefix", metavar="SHOTS", default="",
                    help='start the search after these drags, e.g. --prefix="-1.0,-1.76" (a launch into a station '
                         'whose relay the search then finds)')
    ap.add_argument("--frames", type=int, help="frames for --check (default: --frames-per-shot a shot, plus extra)")
    args = ap.parse_args()
    try:
        args.prefix = [tuple(float(v) for v in text.split(",")) for text in args.prefix.split()]
        if any(len(d) != 2 for d in args.prefix):
            raise ValueError
    except ValueError:
        sys.exit(f"--prefix: '{args.prefix}' is not a list of DX,DY drags")
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"no game binary at {args.binary} (build it, or give --binary)")

    with tempfile.TemporaryDirectory(prefix="tarvolo-shots-") as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        if args.check:
            if len(args.level) != 1:
                sys.exit("--check plays one level")
            try:
                drags = [tuple(float(v) for v in text.split(",")) for text in args.check.split()]
                if not drags or any(len(d) != 2 for d in drags):
                    raise ValueError
            except ValueError:
                sys.exit(f"--check: '{args.check}' is not a list of DX,DY drags")
            frames = args.frames or args.frames_per_shot * len(drags) + args.extra_frames
            ok = check_shots(Player(args.binary, args.level[0], scratch, args.world), pool, drags, frames)
            sys.exit(0 if ok else 1)
        for level in args.level:
            player = Player(args.binary, level, scratch, args.world)
            drags, result, margin = search_level(player, pool, args)
            if not result:
                print(f"level {level}: no win found with {args.max_shots} shots "
                      f"(best tried: {' '.join(shot_text(d) for d in drags)})")
                continue
            limit = args.frames_per_shot * len(drags) + args.extra_frames
            frames = fewest_frames(player, drags, limit)
            print(f"level {level}: WON with {len(drags)} shot(s) "
                  f"{' '.join('--shot=' + shot_text(d) + '@0' for d in drags)} in {frames} frames, "
                  f"score {result['score']}, stars {result['stars']}, coins {result['coins']}, grid neighbours winning {margin:.0%}",
                  flush=True)


if __name__ == "__main__":
    main()

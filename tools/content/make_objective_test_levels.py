#!/usr/bin/env python3
"""Writes the test levels of the touched objectives, tests/assets/levels/
"Level N.json": level scenes the level play scene "Main" opens in the
collectibles tests (through an assets folder that adds them to the game's).

Each is a flat strip of world-1 ground at the launch height (top at
y = -3.5) between two bamboo walls, with out-of-map areas around it and
nothing to knock over, so a launch flies a clean arc. The pieces sit on the
arcs of known launches (tests/collectibles/objectives_test.cpp); the New
Game Plus group holds the same kind of pieces in other places.

  901  GetTheRings       rings 1, 2, 3 along one arc; in New Game Plus 2, 1, 3
  902  ReachTheDistance  the goal line at x = 8 (New Game Plus: 6)
  903  GetTheOrb         the scroll on the arc

Run it after changing a layout; the JSON is what the tests load."""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "assets" / "levels"
GROUND_TOP = -3.5
LEFT_WALL_X = -9.5
CAMERA_LIMIT = {"small": 14, "medium": 25, "large": 35, "xlarge": 40}


def r(v):
    return round(v, 4)


def frame(size):
    end = CAMERA_LIMIT[size] + 9
    width = end + 0.5 + 10.0
    # Pieces of about the ground template's width (6); the first one's
    # collider spans the strip, so the ground is one object to the ninja.
    pieces = max(1, round(width / 6.0))
    w = width / pieces
    objects = []
    for i in range(pieces):
        piece = {"template": "world1/Ground", "name": f"Ground{i + 1}", "position": [r(-10.0 + w * (i + 0.5)), GROUND_TOP],
                 "scale": [r(w / 6.0), 1]}
        if i == 0:
            piece["components"] = [{"type": "BoxCollider2D", "size": [r(width / (w / 6.0)), 4.5],
                                    "offset": [r((width - w) / 2 / (w / 6.0)), -2.25]}]
        else:
            piece["components"] = [{"type": "BoxCollider2D", "enabled": False}]
        objects.append(piece)
    objects += [
        {"template": "world1/Wall", "name": "WallLeft", "position": [LEFT_WALL_X, GROUND_TOP]},
        {"template": "world1/Wall", "name": "WallRight", "position": [end, GROUND_TOP]},
    ]
    for name, x, y, w, h in (("OutOfMapBelow", end / 2, -14, end + 80, 12), ("OutOfMapLeft", -25.25, 26.0, 29.5, 68),
                             ("OutOfMapRight", end + 20.5, 26.0, 39, 68)):
        objects.append({"template": "world1/OutOfMap", "name": name, "position": [r(x), r(y)],
                        "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]}]})
    return objects


def scene(size, mode, amount, normal, new_game_plus):
    objects = frame(size)
    objects.append({"name": "Map", "tag": "Map", "components": [{
        "type": "Map", "levelGameMode": mode, "levelMapSize": size, "enemyAmount": amount,
        "normalGameMode": "Objective", "newGamePlusMode": "NewGamePlus"}]})
    objects.append({"name": "Objective", "children": normal})
    objects.append({"name": "NewGamePlus", "children": new_game_plus})
    return {"version": 1, "objects": objects}


def rings(holder, places):
    """A ring holder with one ring per (number, x, y)."""
    return {"template": "world1/RingsHolder", "name": holder, "children": [
        {"template": "world1/Ring", "name": f"Ring{n}", "position": [r(x), r(y)],
         "components": [{"type": "GetRing", "ringNum": n}]} for n, x, y in places]}


def goal(name, x):
    return {"template": "world1/GoalLine", "name": name, "position": [r(x), GROUND_TOP]}


def scroll(name, x, y):
    return {"template": "world1/Orb", "name": name, "position": [r(x), r(y)]}


# The arc of the launch dragged by (-1.6, -1.6) passes these points.
ARC = [(-2.1, 0.8), (1.3, 2.0), (4.7, 1.7)]

LEVELS = {
    # In turn along the arc. In New Game Plus ring 2 comes first: the first
    # flight buzzes rings 2 and 3 and takes ring 1, a second one takes 2 and 3.
    901: scene("small", "GetTheRings", 3,
               [rings("RingsHolder", [(n, x, y) for n, (x, y) in zip((1, 2, 3), ARC)])],
               [rings("RingsHolderNGP", [(2, *ARC[0]), (1, *ARC[1]), (3, *ARC[2])])]),
    902: scene("small", "ReachTheDistance", 1, [goal("Goal", 8.0)], [goal("GoalNGP", 6.0)]),
    903: scene("small", "GetTheOrb", 1, [scroll("Orb", *ARC[1])], [scroll("NGP Orb", *ARC[2])]),
}

OUT.mkdir(parents=True, exist_ok=True)
for number, level in LEVELS.items():
    path = OUT / f"Level {number}.json"
    path.write_text(json.dumps(level, indent=1) + "\n")
    print(f"wrote {path}")

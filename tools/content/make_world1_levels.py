#!/usr/bin/env python3
"""Writes the scenes of world 1's levels 4 to 10, assets/scenes/"Level N.json".

Every level is a strip of ground at the launch height (top at y = -3.5) from
the left wall (x = -9.5) to the right wall at the camera limit plus 9, with
out-of-map areas left of, right of and below the level, and pits (gaps in the
ground with an out-of-map area inside) where a level has them. On it stand the
structures the ninja knocks over for tricks: towers and pyramids of wooden
boxes, stone steps, posts with planks and boxes on top, bamboo walls to bank
off and bounce pads. Each level is a GetTheScore level with its own target.

The targets set the difficulty: a level's five ninjas must together score its
target (so five flops, 100 points each, lose), three stars need the first
flight alone to score it, and the share of tools/content/difficulty_table.py's
grid of launches that wins falls from level to level.

Run it after changing a layout; the JSON is what ships. Check a changed level
with tools/content/difficulty_table.py and tools/content/find_winning_shots.py
and update the shots in tests/levels/level_wins_test.cpp."""
import json
import pathlib

GROUND_TOP = -3.5
LEFT_WALL_X = -9.5
LEFT_END = -10.0          # the ground starts under the left wall
BOX = 0.9                 # wooden box side
BOX_STEP = 0.915          # box side plus the small gap that lets a stack settle
STONE_W, STONE_H = 1.0, 0.8
STONE_STEP_X, STONE_STEP_Y = 1.02, 0.815
CAMERA_LIMIT = {"small": 14, "medium": 25, "large": 35, "xlarge": 40}
PIECE = 6.0               # the ground template's width


def r(v):
    return round(v, 4)


class Level:
    def __init__(self, number, size, score, pits=()):
        self.number = number
        self.size = size
        self.score = score
        self.end = CAMERA_LIMIT[size] + 9      # x of the right wall
        self.pits = sorted(pits)               # (x0, x1) gaps in the ground
        self.objects = []
        self.counts = {}

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        return f"{base}{self.counts[base]}"

    # ------------------------------------------------------------ ground
    def ground_strip(self, x0, x1):
        """The ground between two pits (or walls), drawn in pieces of about the template's width.
        The first piece's collider spans the whole strip and the others have theirs off: the strip
        is one object to the ninja, so a slide along it is one trick, not one per piece."""
        width = x1 - x0
        pieces = max(1, round(width / PIECE))
        w = width / pieces
        for i in range(pieces):
            piece = {"template": "world1/Ground", "name": self.name("Ground"),
                     "position": [r(x0 + w * (i + 0.5)), GROUND_TOP], "scale": [r(w / PIECE), 1]}
            if i == 0:
                scale = w / PIECE
                piece["components"] = [{"type": "BoxCollider2D", "size": [r(width / scale), 4.5],
                                        "offset": [r((width - w) / 2 / scale), -2.25]}]
            else:
                piece["components"] = [{"type": "BoxCollider2D", "enabled": False}]
            self.objects.append(piece)

    def build_frame(self):
        edges = [LEFT_END]
        for a, b in self.pits:
            edges += [a, b]
        edges.append(self.end + 0.5)
        for a, b in zip(edges[0::2], edges[1::2]):
            self.ground_strip(a, b)
        self.objects.append({"template": "world1/Wall", "name": "WallLeft", "position": [LEFT_WALL_X, GROUND_TOP]})
        self.objects.append({"template": "world1/Wall", "name": "WallRight", "position": [self.end, GROUND_TOP]})
        self.out_of_map("OutOfMapBelow", self.end / 2, -14, self.end + 80, 12)
        self.out_of_map("OutOfMapLeft", -25.25, 26.0, 29.5, 68)
        self.out_of_map("OutOfMapRight", self.end + 20.5, 26.0, 39, 68)
        for i, (a, b) in enumerate(self.pits, 1):
            # Reaches just under the ground top, so a ninja that drops in is caught at once.
            self.out_of_map(f"OutOfMapPit{i}", (a + b) / 2, -6.25, b - a, 4.5)

    def out_of_map(self, name, x, y, w, h):
        self.objects.append({"template": "world1/OutOfMap", "name": name, "position": [r(x), r(y)],
                             "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]}]})

    # ------------------------------------------------------------ structures
    def group(self, base, x, children, y=GROUND_TOP):
        self.objects.append({"name": self.name(base), "position": [r(x), r(y)], "children": children})

    @staticmethod
    def box(x, y):
        """A wooden box whose bottom sits at height y above the group's origin."""
        return {"template": "world1/WoodBox", "name": "WoodBox", "position": [r(x), r(y + BOX / 2 + 0.015)]}

    @staticmethod
    def stone(x, y):
        return {"template": "world1/Stone", "name": "Stone", "position": [r(x), r(y + STONE_H / 2 + 0.015)]}

    def name_children(self, children):
        seen = {}
        for c in children:
            seen[c["name"]] = seen.get(c["name"], 0) + 1
            c["name"] = f"{c['name']}{seen[c['name']]}"
        return children

    def tower(self, x, height, y=GROUND_TOP):
        self.group("BoxTower", x, self.name_children([self.box(0, i * BOX_STEP) for i in range(height)]), y)

    def pyramid(self, x, base, y=GROUND_TOP):
        kids = []
        for row in range(base):
            n = base - row
            for i in range(n):
                kids.append(self.box((i - (n - 1) / 2) * (BOX + 0.05), row * BOX_STEP))
        self.group("BoxPyramid", x, self.name_children(kids), y)

    def stone_steps(self, x, steps, rising_right=True, box_on_top=False):
        kids = []
        for col in range(steps):
            h = col + 1 if rising_right else steps - col
            for row in range(h):
                kids.append(self.stone(col * STONE_STEP_X, row * STONE_STEP_Y))
        if box_on_top:
            col = steps - 1 if rising_right else 0
            kids.append(self.box(col * STONE_STEP_X, steps * STONE_STEP_Y))
        self.group("StoneSteps", x, self.name_children(kids))

    def stone_wall(self, x, height, boxes_on_top=0):
        kids = [self.stone(0, i * STONE_STEP_Y) for i in range(height)]
        kids += [self.box(0, height * STONE_STEP_Y + i * BOX_STEP) for i in range(boxes_on_top)]
        self.group("StoneWall", x, self.name_children(kids))

    def post(self, x, y=GROUND_TOP):
        self.objects.append({"template": "world1/WoodPost", "name": self.name("WoodPost"), "position": [r(x), r(y)]})

    def shelf(self, x, boxes=2, y=GROUND_TOP):
        """Two posts with a plank across and boxes standing on the plank."""
        self.post(x - 1.1, y)
        self.post(x + 1.1, y)
        top = 2.0
        kids = [{"template": "world1/WoodPlank", "name": "WoodPlank", "position": [0, r(top + 0.15 + 0.01)]}]
        kids += [self.box((i - (boxes - 1) / 2) * (BOX + 0.1), top + 0.3 + 0.01) for i in range(boxes)]
        self.group("Shelf", x, self.name_children(kids), y)

    def post_with_box(self, x, boxes=1):
        self.post(x)
        self.group("PostTop", x, self.name_children([self.box(0, 2.0 + i * BOX_STEP) for i in range(boxes)]))

    def bank(self, x, bottom, height):
        """A free-standing bamboo wall to bank off (the wall template is 14 tall)."""
        self.objects.append({"template": "world1/Wall", "name": self.name("BankWall"), "position": [r(x), r(bottom)],
                             "scale": [1, r(height / 14)]})

    def bounce_pad(self, x, y=GROUND_TOP, rotation=0):
        o = {"template": "world1/BouncePad", "name": self.name("BouncePad"), "position": [r(x), r(y)]}
        if rotation:
            o["rotation"] = rotation
        self.objects.append(o)

    # ------------------------------------------------------------ output
    def scene(self):
        objects = list(self.objects)
        objects.append({"name": "Map", "tag": "Map", "components": [{
            "type": "Map", "levelGameMode": "GetTheScore", "levelMapSize": self.size, "enemyAmount": 1,
            "scoreToReach": self.score, "normalGameMode": "Objective", "newGamePlusMode": "NewGamePlus"}]})
        objects.append({"name": "Objective"})
        objects.append({"name": "NewGamePlus"})
        return {"version": 1, "objects": objects}


def level4():
    # A first pit: stone steps lead up to its edge, a box tower stands on the
    # edge, more boxes wait beyond it.
    lv = Level(4, "small", 2000, pits=[(4.0, 7.0)])
    lv.build_frame()
    lv.stone_steps(0.2, 3)
    lv.tower(3.4, 4)
    lv.tower(9.0, 3)
    lv.tower(14.5, 2)
    lv.pyramid(19.5, 3)
    return lv


def level5():
    # A bamboo wall stands in the air: bank off it into the pyramid below.
    lv = Level(5, "small", 2500)
    lv.build_frame()
    lv.pyramid(3.5, 3)
    lv.bank(7.5, -1.5, 6)
    lv.post_with_box(10.5, 1)
    lv.tower(13.5, 4)
    lv.stone_steps(17.5, 3, rising_right=False)
    return lv


def level6():
    # Tall towers of boxes to topple into each other.
    lv = Level(6, "medium", 6800)
    lv.build_frame()
    lv.tower(2.5, 5)
    lv.tower(4.5, 5)
    lv.tower(6.5, 5)
    lv.shelf(11.5, 2)
    lv.stone_steps(16.5, 3, box_on_top=True)
    lv.tower(23.0, 4)
    lv.pyramid(28.5, 4)
    return lv


def level7():
    # A bounce pad in front of a pit throws the ninja on to the shelves.
    lv = Level(7, "medium", 1700, pits=[(5.0, 9.0)])
    lv.build_frame()
    lv.stone_wall(0.5, 2, boxes_on_top=1)
    lv.bounce_pad(3.2)
    lv.shelf(12.0, 3)
    lv.tower(16.0, 4)
    lv.bounce_pad(19.5)
    lv.post_with_box(23.0, 2)
    lv.pyramid(28.5, 3)
    return lv


def level8():
    # Two pits with a stone island between them and a wall to bank off.
    lv = Level(8, "medium", 3700, pits=[(3.0, 6.0), (11.0, 14.0)])
    lv.build_frame()
    lv.tower(1.0, 3)
    lv.stone_steps(7.0, 3, box_on_top=True)
    lv.bank(10.0, 0.5, 5)
    lv.pyramid(17.0, 3)
    lv.stone_wall(21.0, 3, boxes_on_top=2)
    lv.shelf(26.0, 2)
    lv.tower(31.0, 5)
    return lv


def level9():
    # A long level: bounce pads between towers, shelves over a pit.
    lv = Level(9, "large", 3200, pits=[(6.0, 9.0), (24.0, 27.0)])
    lv.build_frame()
    lv.pyramid(2.0, 3)
    lv.bounce_pad(4.6)
    lv.tower(10.5, 5)
    lv.shelf(14.5, 3)
    lv.stone_steps(18.5, 4, box_on_top=True)
    lv.bank(23.0, 1.0, 5)
    lv.tower(29.0, 4)
    lv.bounce_pad(32.0)
    lv.post_with_box(35.0, 2)
    lv.pyramid(40.0, 4)
    return lv


def level10():
    # Everything of the world at once: the grand dojo.
    lv = Level(10, "large", 2200, pits=[(4.5, 7.5), (16.0, 19.0), (30.0, 33.0)])
    lv.build_frame()
    lv.stone_steps(0.0, 3)
    lv.tower(3.4, 4)
    lv.bounce_pad(9.0)
    lv.shelf(12.0, 3)
    lv.bank(15.0, 0.5, 6)
    lv.pyramid(22.0, 4)
    lv.stone_wall(26.0, 3, boxes_on_top=2)
    lv.tower(28.2, 5)
    lv.bounce_pad(35.0)
    lv.post_with_box(37.5, 2)
    lv.pyramid(41.0, 3)
    return lv


LEVELS = [level4, level5, level6, level7, level8, level9, level10]


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes"
    for make in LEVELS:
        lv = make()
        path = out / f"Level {lv.number}.json"
        path.write_text(json.dumps(lv.scene(), indent=1) + "\n")
        print(f"wrote {path}")


if __name__ == "__main__":
    main()

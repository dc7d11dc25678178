#!/usr/bin/env python3
"""Writes the scenes of world 1's levels 4 to 10, assets/scenes/"Level N.json",
with the builder of world1_builder.py (make_world1_machine_levels.py writes
levels 11 to 25).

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
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from world1_builder import Level  # noqa: E402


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

#!/usr/bin/env python3
"""Writes the scenes of the Mountain's levels (world 3, levels 100 on),
assets/scenes/"Level N.json", with the builder of world3_builder.py.

The Mountain brings the pieces of the heights: planets the ninja is pulled to
and stands on until the touch ends, black holes that pull without a surface,
gravity zones that turn its gravity down or up, moving and timed lasers that
kill at a touch, and a deadly zone above the peaks; with them the earlier
pieces (boxes, stones, barrels, stations, portals, pads, buttons and doors,
TNT, enemies) and every objective: the score, the scroll, the enemies, the
rings and the goal line. Each level hangs up to five coins along a good
flight.

The difficulty is set as in world 1: five flops lose, a flop never earns
three stars, and the share of tools/content/difficulty_table.py's grid of
launches that wins falls (or at most stays) from level to level; the first
levels are easy again after world 1's last, and every tenth level (110, 120)
is a harder one, measured against the level before it. Run it after changing
a layout, then re-run make_level_tables.py and make_world_maps.py, check with
difficulty_table.py --world 3 and find_winning_shots.py --world 3 and update
tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from world1_builder import GROUND_TOP, write_levels  # noqa: E402
from world3_builder import MountainLevel  # noqa: E402

# The score each GetTheScore level asks for.
TARGET = {100: 1500, 104: 2400, 106: 2600, 110: 5000}


def level100():
    # The first planet hangs low over a box tower: a gentle launch falls into
    # its pull, rolls round it and drops onto the boxes.
    lv = MountainLevel(100, "small", TARGET[100])
    lv.build_frame()
    lv.pine(-7.5)
    lv.planet(2.5, 0.6)
    lv.tower(2.5, 2)
    lv.pyramid(7.0, 3)
    lv.tower(11.0, 3)
    lv.pine(15.0, size=1.2)
    lv.coins([(-3.2, 0.4), (-1.8, 1.2), (-0.4, 1.5), (1.0, 1.3), (2.5, 2.3)])
    return lv


def level101():
    # The scroll floats above a small planet: a launch into the planet's
    # reach is pulled round to it.
    lv = MountainLevel(101, "small", 0, sky=12)
    lv.build_frame()
    lv.pine(-7.0)
    lv.planet(3.5, 0.5)
    lv.scroll(3.5, 2.3)
    lv.tower(7.5, 3)
    lv.pyramid(11.0, 3)
    lv.coins([(-3.0, 0.5), (-1.6, 1.4), (-0.2, 1.9), (1.3, 2.2), (5.2, 2.0)])
    return lv


def level102():
    # Three rings along one arc; the last hangs in an upward gravity zone,
    # which carries a short flight up through it.
    lv = MountainLevel(102, "small", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.5, 1.0), (1.2, 1.5), (4.0, 0.6)])
    lv.gravity_zone(4.0, -1.3, up=True, width=2.5, height=4.0)
    lv.tower(8.5, 3)
    lv.pyramid(12.0, 3)
    lv.pine(16.0)
    lv.coins([(-3.2, 0.2), (-0.2, 1.5), (2.6, 1.2), (4.0, 2.4), (5.5, 2.6)])
    return lv


def level103():
    # Enemies on a rock ledge beside a TNT crate, and one on the ground
    # under it: the crate's blast throws them off.
    lv = MountainLevel(103, "small", 0, sky=12)
    lv.build_frame()
    top = lv.ledge(6.0, -0.8)
    lv.enemy(5.2, top)
    lv.tnt(6.2, top)
    lv.enemy(7.0, top)
    lv.defeat_enemies()
    lv.tower(10.5, 3)
    lv.pine(14.0)
    lv.coins([(-3.1, 0.4), (-1.6, 1.2), (0.0, 1.5), (1.7, 1.4), (3.4, 0.9)])
    return lv


def level104():
    # A score level of two planets: boxes stand under each, a timed laser
    # blinks between them.
    lv = MountainLevel(104, "medium", TARGET[104], sky=13)
    lv.build_frame()
    lv.planet(2.0, 1.0)
    lv.tower(2.0, 2)
    lv.timed_laser(6.5, GROUND_TOP, reach=4.0, on=1.5, off=1.5)
    lv.planet(11.0, 1.5, kind="big")
    lv.pyramid(11.0, 3)
    lv.tower(16.0, 4)
    lv.stone_wall(19.5, 2, boxes_on_top=2)
    lv.pine(24.0)
    lv.coins([(-3.0, 0.6), (-1.5, 1.5), (0.2, 2.0), (2.0, 3.1), (4.0, 2.6)])
    return lv


def level105():
    # The first goal line lies beyond a wide pit: an upward gravity zone at
    # its near edge lifts a low flight over it.
    lv = MountainLevel(105, "medium", 0, pits=[(4.0, 12.0)], sky=12)
    lv.build_frame()
    lv.gravity_zone(5.5, -1.5, up=True, width=3.0, height=4.0, strength=0.6)
    lv.goal_line(13.5)
    lv.tower(18.0, 3)
    lv.pyramid(22.0, 3)
    lv.pine(2.5)
    lv.coins([(-3.0, 0.3), (-1.0, 0.9), (1.0, 1.0), (5.5, 1.2), (9.0, 2.0)])
    return lv


def level106():
    # A black hole over a pit pulls flights into it: above it, a path of
    # boxes and stones for a strong, flat launch.
    lv = MountainLevel(106, "medium", TARGET[106], pits=[(8.0, 12.0)], sky=12)
    lv.build_frame()
    lv.tower(2.0, 2)
    lv.stone_steps(4.5, 2)
    lv.black_hole(10.0, -0.5)
    lv.tower(14.0, 3)
    lv.pyramid(18.0, 3)
    lv.tnt(21.0)
    lv.pine(25.0)
    lv.coins([(-3.0, 0.2), (-1.2, 0.7), (0.6, 0.9), (2.4, 0.6), (4.2, 0.0)])
    return lv


def level107():
    # The scroll lies on a ledge guarded by a moving laser that sweeps up
    # from the ground in front of it.
    lv = MountainLevel(107, "small", 0, sky=12)
    lv.build_frame()
    lv.moving_laser(3.0, GROUND_TOP, length=4.5, speed=10)
    top = lv.ledge(6.0, 0.0)
    lv.scroll(6.0, top + 0.7)
    lv.tower(10.0, 3)
    lv.pyramid(13.5, 3)
    lv.coins([(-3.1, 0.8), (-1.6, 1.9), (0.0, 2.5), (1.8, 2.7), (3.8, 2.3)])
    return lv


def level108():
    # Enemies stand on two planets: each one falls when the ninja knocks it
    # off its planet or the planet's pull throws the ninja into it.
    lv = MountainLevel(108, "medium", 0, sky=13)
    lv.build_frame()
    lv.planet(3.0, 0.5)
    lv.enemy(3.0, 1.55)
    lv.planet(9.0, 1.0)
    lv.enemy(9.0, 2.05)
    lv.defeat_enemies()
    lv.tower(14.0, 3)
    lv.pine(19.0)
    lv.coins([(-3.0, 0.5), (-1.5, 1.4), (0.0, 1.9), (1.5, 2.0), (3.0, 2.6)])
    return lv


def level109():
    # Rings through a downward-heavy zone and out past a timed laser.
    lv = MountainLevel(109, "medium", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.0, 1.6), (2.5, 2.2), (6.0, 1.0)])
    lv.timed_laser(8.5, GROUND_TOP, reach=3.5, on=1.0, off=2.0)
    lv.tower(12.0, 3)
    lv.pyramid(16.0, 3)
    lv.pine(21.0)
    lv.coins([(-3.0, 0.6), (0.8, 2.2), (4.2, 1.8), (7.0, 0.2), (7.8, -0.8)])
    return lv


def level110():
    # The first harder level: a score level where planets, a black hole and
    # lasers stand between the boxes; only a well-placed flight reaches them.
    lv = MountainLevel(110, "large", TARGET[110], pits=[(6.0, 10.0)], sky=12)
    lv.build_frame()
    lv.timed_laser(2.5, GROUND_TOP, reach=3.0, on=1.2, off=1.2)
    lv.black_hole(8.0, 0.0)
    lv.planet(13.0, 1.0)
    lv.tower(13.0, 2)
    lv.moving_laser(17.0, GROUND_TOP, length=3.0, speed=8)
    lv.pyramid(21.0, 3)
    lv.tnt(23.0)
    lv.planet(27.0, 1.5, kind="big")
    lv.tower(27.0, 3)
    lv.stone_wall(32.0, 2, boxes_on_top=2)
    lv.coins([(-3.0, 0.8), (-1.0, 1.8), (1.0, 2.3), (3.0, 2.3), (5.0, 1.8)])
    return lv


LEVELS = [level100, level101, level102, level103, level104, level105, level106, level107, level108, level109,
          level110]

if __name__ == "__main__":
    write_levels(LEVELS)

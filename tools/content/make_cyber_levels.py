#!/usr/bin/env python3
"""Writes the scenes of Tech City's levels (world code 999), assets/scenes/
"Level NC.json", with the builder of cyber_builder.py.

The neon city is a place of machinery: moving and timed lasers that kill at
a touch, portals, floor buttons that switch lasers off or swing doors open,
moving platforms over the gaps in the deck, barrels and stations, with the
earlier pieces (boxes, stones, TNT, enemies) and every objective: the score,
the scroll, the enemies, the rings and the goal line. Each level hangs up to
five coins along a good flight.

The difficulty is set as in world 1: five flops lose, a flop never earns
three stars, and the share of tools/content/difficulty_table.py's grid of
launches that wins falls (or at most stays) from level to level; the first
levels are easy but not trivial, and every tenth level is a harder one,
measured against the level before it. Run it after changing a layout, then
re-run make_level_tables.py and make_world_maps.py, check with
difficulty_table.py --world 999 and find_winning_shots.py --world 999 and
update tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cyber_builder import CyberLevel  # noqa: E402
from world1_builder import GROUND_TOP, write_levels  # noqa: E402

# The score each GetTheScore level asks for.
TARGET = {"neon_blocks": 1000, "portal_over_the_beam": 2500, "button_kills_the_beam": 2500, "overload": 1800}


def neon_blocks(n):
    # Boxes under the street lamps; a timed laser blinks beyond them and
    # ends a flight that flies too far.
    lv = CyberLevel(n, "small", TARGET["neon_blocks"])
    lv.build_frame()
    lv.lamp(-7.5)
    lv.tower(2.5, 3)
    lv.pyramid(6.0, 3)
    lv.tower(9.0, 3)
    lv.timed_laser(12.0, GROUND_TOP, reach=3.0, on=1.5, off=1.5)
    lv.lamp(15.0)
    lv.coins([(-3.2, 0.4), (-1.8, 1.2), (-0.4, 1.5), (1.0, 1.3), (2.5, 0.3)])
    return lv


def scroll_on_the_girder(n):
    # The scroll lies on a girder guarded by a moving laser that sweeps up
    # from the deck in front of it.
    lv = CyberLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.moving_laser(3.0, GROUND_TOP, length=4.5, speed=10)
    top = lv.ledge(6.0, 0.0)
    lv.scroll(6.0, top + 0.7)
    lv.tower(10.0, 3)
    lv.pyramid(13.5, 3)
    lv.lamp(-7.0)
    lv.coins([(-3.1, 0.8), (-1.6, 1.9), (0.0, 2.5), (1.8, 2.7), (3.8, 2.3)])
    return lv


def rings_past_the_beam(n):
    # Three rings along a long arc; a timed laser blinks beyond the last.
    lv = CyberLevel(n, "medium", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.0, 1.6), (2.5, 2.2), (6.0, 1.0)])
    lv.timed_laser(8.5, GROUND_TOP, reach=3.5, on=1.0, off=2.0)
    lv.tower(12.0, 3)
    lv.pyramid(16.0, 3)
    lv.lamp(21.0)
    lv.coins([(-3.0, 0.6), (0.8, 2.2), (4.2, 1.8), (7.0, 0.2), (7.8, -0.8)])
    return lv


def portal_over_the_beam(n):
    # A portal at the start's foot carries the ninja past a tall timed
    # laser to the boxes beyond; a flight over the beam reaches them too.
    lv = CyberLevel(n, "medium", TARGET["portal_over_the_beam"], sky=13)
    lv.build_frame()
    lv.tower(1.0, 2)
    lv.portal(4.0, -2.5, 12.0, 1.0, exit_direction="right")
    lv.timed_laser(8.0, GROUND_TOP, reach=5.0, on=2.0, off=1.0)
    lv.pyramid(14.0, 3)
    lv.tnt(16.5)
    lv.tower(19.0, 4)
    lv.lamp(24.0)
    lv.coins([(-3.0, 0.3), (-1.3, 0.8), (0.4, 0.8), (2.2, 0.0), (3.5, -1.6)])
    return lv


def enemies_on_the_girder(n):
    # Enemies on a girder beside a TNT crate: the crate's blast throws them off.
    lv = CyberLevel(n, "small", 0, sky=12)
    lv.build_frame()
    top = lv.ledge(6.0, -0.8)
    lv.enemy(5.2, top)
    lv.tnt(6.2, top)
    lv.enemy(7.0, top)
    lv.defeat_enemies()
    lv.tower(10.5, 3)
    lv.lamp(14.0)
    lv.coins([(-3.1, 0.4), (-1.6, 1.2), (0.0, 1.5), (1.7, 1.4), (3.4, 0.9)])
    return lv


def button_kills_the_beam(n):
    # A push pad throws a low flight up over a pulsing laser to the boxes;
    # a floor button before the pad switches the laser off for good.
    lv = CyberLevel(n, "medium", TARGET["button_kills_the_beam"], sky=13)
    lv.build_frame()
    lv.push_pad(2.0, rotation=-30)
    laser = lv.moving_laser(5.0, GROUND_TOP, length=4.0, speed=9, controlled=True)
    lv.floor_button(-0.5, [laser], turns_on=False)
    lv.tower(8.0, 3)
    lv.pyramid(11.5, 3)
    lv.stone_steps(15.0, 3, box_on_top=True)
    lv.tnt(19.5)
    lv.lamp(24.0)
    lv.coins([(-3.2, -0.4), (-1.6, -0.8), (0.0, -1.5), (3.0, 0.8), (5.0, 1.6)])
    return lv


def platform_to_the_line(n):
    # The goal line lies beyond a gap in the deck; a platform shuttles over
    # the gap and carries a ninja that lands on it across.
    lv = CyberLevel(n, "medium", 0, pits=[(4.0, 11.0)], sky=12)
    lv.build_frame()
    lv.moving_platform(5.5, -2.0, 9.5, -2.0, duration=2.0)
    lv.goal_line(12.5)
    lv.tower(17.0, 3)
    lv.pyramid(21.0, 3)
    lv.lamp(2.5)
    lv.coins([(-3.0, 0.3), (-1.0, 0.9), (1.0, 1.0), (5.5, 0.2), (9.0, 0.6)])
    return lv


def door_to_the_enemies(n):
    # Two enemies shelter behind a tall steel door beside a TNT crate: a
    # lob over the door reaches them, and a floor button at the door's foot
    # swings it into them.
    lv = CyberLevel(n, "medium", 0, sky=13)
    lv.build_frame()
    door = lv.hinge_door(7.0)
    lv.floor_button(5.7, [door])
    lv.enemy(8.5)
    lv.tnt(9.5)
    lv.enemy(10.5)
    lv.defeat_enemies()
    lv.tower(14.0, 3)
    lv.lamp(20.0)
    lv.coins([(-3.1, 0.6), (-1.6, 1.6), (0.0, 2.0), (1.6, 2.0), (3.2, 1.5)])
    return lv


def barrel_over_the_gap(n):
    # A goal line beyond a wide gap in the deck: a barrel on a girder fires
    # the ninja over, past a laser sweeping up from the gap's far edge.
    lv = CyberLevel(n, "medium", 0, pits=[(4.5, 13.0)], sky=13)
    lv.build_frame()
    top = lv.ledge(2.5, -1.0)
    lv.barrel(2.5, top + 1.0, heading=50, power=10)
    lv.moving_laser(13.8, GROUND_TOP, length=2.0, speed=6)
    lv.goal_line(14.5)
    lv.tower(19.0, 3)
    lv.pyramid(23.0, 3)
    lv.coins([(-3.2, 0.4), (-1.6, 0.9), (0.0, 0.8), (5.5, 3.0), (9.0, 3.6)])
    return lv


def overload(n):
    # The first harder level: a score level where a blinking and a pulsing
    # laser guard the boxes over a gap in the deck, a portal takes a low
    # flight to the far blocks.
    lv = CyberLevel(n, "large", TARGET["overload"], pits=[(6.0, 10.0)], sky=12)
    lv.build_frame()
    lv.timed_laser(2.5, GROUND_TOP, reach=3.0, on=1.2, off=1.2)
    lv.portal(4.5, -2.5, 24.0, 0.5, exit_direction="right")
    top = lv.ledge(12.5, -1.5)
    lv.tower(12.5, 2, y=top)
    lv.moving_laser(17.0, GROUND_TOP, length=3.0, speed=8)
    lv.pyramid(21.0, 3)
    lv.tnt(23.0)
    lv.tower(27.0, 3)
    lv.stone_wall(32.0, 2, boxes_on_top=2)
    lv.coins([(-3.0, 0.8), (-1.0, 1.8), (1.0, 2.3), (3.0, 2.3), (5.0, 1.8)])
    return lv


# In the order of play: the first is "Level 1C".
LEVELS = [neon_blocks, portal_over_the_beam, scroll_on_the_girder, rings_past_the_beam, enemies_on_the_girder,
          barrel_over_the_gap, platform_to_the_line, button_kills_the_beam, door_to_the_enemies, overload]
FIRST = 1

if __name__ == "__main__":
    write_levels([lambda design=design, n=n: design(n) for n, design in enumerate(LEVELS, FIRST)])

#!/usr/bin/env python3
"""Writes the scenes of world 1's levels 11 to 25, assets/scenes/"Level N.json".

These levels are built around the pieces that carry and launch the ninja:
launch stations to relay from ("Transit"), barrels that fire it on (and into
each other), portals that shortcut a wall, floor buttons that open hinge
doors, power barrels or start sliding platforms, moving platforms to ride and
jump off, chain fences to climb through and push pads. Each level introduces
one piece or mixes several, more densely as the numbers rise, with box
structures to knock over for the score.

The targets set the difficulty as in make_world1_levels.py: five flops lose,
three stars need the first flight alone to reach the target, and the share of
tools/content/difficulty_table.py's grid of launches that wins falls (or at
most stays) from level to level. Run it after changing a layout, then re-run
make_level_tables.py, check with difficulty_table.py and find_winning_shots.py
and update tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from world1_builder import GROUND_TOP, Level, write_levels  # noqa: E402

PAD_THRUST = 300  # a push pad's force: over a wall, not out of the view
# The score each level asks for: above what five flops or one good flight
# score, reached by a few well-placed launches.
TARGET = {11: 5400, 12: 11400, 13: 5400, 14: 2000, 15: 2100, 16: 2700, 17: 6300, 18: 4300,
          19: 4400, 20: 3800, 21: 6900, 22: 3700, 23: 5200, 24: 7000, 25: 4600}


def level11():
    # A first launch station in the air: caught there, the ninja is launched
    # again from it towards a second one and the boxes beyond.
    lv = Level(11, "medium", TARGET[11])
    lv.build_frame()
    lv.station(3.5, 1.0)
    lv.tower(7.0, 3)
    lv.post(13.0)
    lv.station(13.0, 1.5)
    lv.pyramid(20.0, 3)
    lv.tower(25.0, 4)
    lv.tower(27.0, 3)
    return lv


def level12():
    # A barrel on a stone base fires the ninja over a pit.
    lv = Level(12, "medium", TARGET[12], pits=[(5.0, 10.0)])
    lv.build_frame()
    lv.stone_wall(1.5, 1)
    lv.barrel(1.5, -1.8, heading=45, power=12)
    lv.tower(4.2, 3)
    lv.pyramid(14.0, 3)
    lv.shelf(19.5, 2)
    lv.tower(24.0, 5)
    return lv


def level13():
    # A barrel chain: the first barrel fires into the second, which fires on
    # over a pit to the boxes at the far end.
    lv = Level(13, "medium", TARGET[13], pits=[(10.0, 15.0)])
    lv.build_frame()
    lv.barrel(2.0, -1.5, heading=50, power=11)
    lv.barrel(9.0, 1.6, heading=50, power=9)
    lv.tower(5.0, 2)
    lv.pyramid(19.0, 3)
    lv.tower(23.5, 4)
    lv.tower(25.5, 4)
    return lv


def level14():
    # Push pads at the foot of a bamboo wall throw the ninja over it, on to
    # the boxes behind it; more pads and a second wall further on.
    lv = Level(14, "medium", TARGET[14])
    lv.build_frame()
    lv.push_pad(2.0, rotation=-20, thrust=PAD_THRUST)
    lv.push_pad(3.6, rotation=-20, thrust=PAD_THRUST)
    lv.bank(6.0, GROUND_TOP, 5.5)
    lv.tower(9.2, 5)
    lv.tower(10.4, 4)
    lv.pyramid(13.5, 3)
    lv.push_pad(17.0, once=True, thrust=400)
    lv.push_pad(18.6, rotation=-20, thrust=PAD_THRUST)
    lv.bank(20.5, GROUND_TOP, 4.0)
    lv.tower(23.0, 5)
    lv.tower(25.0, 3)
    return lv


def level15():
    # A floor button at the foot of a gate opens its hinge door; behind it
    # stand box towers and a station.
    lv = Level(15, "large", TARGET[15])
    lv.build_frame()
    door = lv.gate(6.0)
    lv.floor_button(4.7, [door])
    lv.tower(8.4, 5)
    lv.tower(10.2, 4)
    lv.station(12.5, -0.5)
    lv.pyramid(20.0, 4)
    lv.stone_steps(26.0, 3, box_on_top=True)
    lv.tower(33.0, 4)
    return lv


def level16():
    # A moving platform shuttles over a wide pit: ride it and jump off (let
    # go) on to the shelves beyond.
    lv = Level(16, "large", TARGET[16], pits=[(2.0, 11.0)])
    lv.build_frame()
    lv.moving_platform(3.5, -2.0, 9.0, -2.0, duration=2.5)
    lv.tower(0.5, 2)
    lv.shelf(15.5, 3)
    lv.tower(21.0, 4)
    lv.pyramid(26.0, 3)
    lv.tower(32.0, 5)
    return lv


def level17():
    # A tall wall blocks the way; a portal in front of it leads past it.
    lv = Level(17, "large", TARGET[17])
    lv.build_frame()
    lv.bank(7.0, GROUND_TOP, 8.5)
    lv.portal(3.0, -2.4, 10.0, 0.5, "right")
    lv.tower(4.5, 2)
    lv.pyramid(13.5, 3)
    lv.tower(18.0, 5)
    lv.shelf(23.0, 2)
    lv.station(28.0, 1.5)
    lv.tower(34.0, 4)
    return lv


def level18():
    # A button raises a sliding platform under a station; the stone steps
    # beside it lead to the far boxes.
    lv = Level(18, "large", TARGET[18], pits=[(8.0, 12.0)])
    lv.build_frame()
    lift = lv.sliding_platform(5.0, -2.0, 5.0, 1.5, duration=2, controlled=True, powered=False)
    lv.floor_button(0.5, [lift])
    lv.tower(2.5, 3)
    lv.station(10.0, 2.5)
    lv.stone_steps(14.0, 3)
    lv.pyramid(21.0, 4)
    lv.tower(27.0, 5)
    lv.tower(32.0, 3)
    return lv


def level19():
    # A chain fence hangs over a pit: climb through it (hold the touch) and
    # drop beyond it.
    lv = Level(19, "large", TARGET[19], pits=[(4.0, 9.0)])
    lv.build_frame()
    lv.chain_fence(6.5, -3.0, width=2.0, height=4.0)
    lv.tower(3.0, 3)
    lv.tower(10.5, 4)
    lv.shelf(15.0, 3)
    lv.push_pad(19.0, rotation=-20, thrust=PAD_THRUST)
    lv.pyramid(24.0, 4)
    lv.tower(31.0, 5)
    return lv


def level20():
    # A button powers the barrel on the post: once pressed, the barrel fires
    # ninjas far over the pits.
    lv = Level(20, "large", TARGET[20], pits=[(8.0, 12.0), (20.0, 24.0)])
    lv.build_frame()
    barrel = lv.barrel(5.0, -0.5, heading=45, power=14, controlled=True, powered=False)
    lv.post(5.0)
    lv.floor_button(1.5, [barrel])
    lv.tower(-1.0, 2)
    lv.pyramid(15.0, 3)
    lv.station(18.0, 2.0)
    lv.tower(27.0, 5)
    lv.shelf(32.0, 2)
    return lv


def level21():
    # Station relay into a barrel chain.
    lv = Level(21, "xlarge", TARGET[21], pits=[(6.0, 10.0), (24.0, 28.0)])
    lv.build_frame()
    lv.station(3.0, 1.5)
    lv.tower(4.5, 3)
    lv.barrel(14.5, 2.2, heading=50, power=8)
    lv.barrel(21.5, 2.5, heading=60, power=9)
    lv.tower(12.5, 3)
    lv.tower(17.5, 4)
    lv.pyramid(31.0, 4)
    lv.tower(36.0, 5)
    lv.tower(38.0, 4)
    return lv


def level22():
    # A button opens the gate in front of the moving platform's pit; the
    # push pads beyond throw the ninja to the far boxes.
    lv = Level(22, "xlarge", TARGET[22], pits=[(4.0, 13.0)])
    lv.build_frame()
    door = lv.gate(2.5)
    lv.floor_button(-1.0, [door])
    lv.moving_platform(5.0, -2.0, 12.0, -2.0, duration=2.5)
    lv.tower(15.0, 4)
    lv.push_pad(18.5, rotation=-20, thrust=PAD_THRUST)
    lv.bank(21.0, GROUND_TOP, 5.0)
    lv.pyramid(25.0, 4)
    lv.station(30.0, 2.0)
    lv.tower(38.0, 5)
    return lv


def level23():
    # Through a fence over a pit, a push pad up to a station, then a portal
    # past the great wall.
    lv = Level(23, "xlarge", TARGET[23], pits=[(3.5, 7.0)])
    lv.build_frame()
    lv.chain_fence(5.25, -3.0, width=2.0, height=4.0)
    lv.tower(8.0, 2)
    lv.push_pad(10.0, rotation=-20, thrust=PAD_THRUST)
    lv.station(13.0, 2.0)
    lv.tower(15.0, 3)
    lv.portal(19.0, -2.4, 26.0, 0.5, "right")
    lv.bank(22.5, GROUND_TOP, 8.5)
    lv.pyramid(29.0, 4)
    lv.tower(35.0, 5)
    lv.tower(37.0, 4)
    return lv


def level24():
    # A button both slides a bridge over the pit and powers the barrel at its
    # end; the barrel fires into a second one.
    lv = Level(24, "xlarge", TARGET[24], pits=[(5.0, 12.0), (26.0, 30.0)])
    lv.build_frame()
    bridge = lv.sliding_platform(4.0, -1.5, 9.5, -1.5, duration=3, controlled=True, powered=False)
    barrel = lv.barrel(13.0, -2.0, heading=45, power=12, controlled=True, powered=False)
    lv.floor_button(0.3, [bridge, barrel])
    lv.tower(1.9, 3)
    lv.barrel(21.0, 0.5, heading=35, power=12)
    lv.tower(16.0, 4)
    lv.pyramid(33.0, 4)
    lv.portal(37.0, -1.0, 44.0, 0.0, "left")
    lv.tower(41.0, 5)
    return lv


def level25():
    # The machine dojo: every piece of the world on one long course.
    lv = Level(25, "xlarge", TARGET[25], pits=[(3.0, 8.0), (16.0, 21.0), (33.0, 36.0)])
    lv.build_frame()
    door = lv.gate(9.5)
    barrel = lv.barrel(13.0, -1.0, heading=45, power=12, controlled=True, powered=False)
    lv.floor_button(1.0, [door, barrel])
    lv.moving_platform(3.8, -2.2, 7.2, -2.2, duration=2)
    lv.tower(11.0, 4)
    lv.chain_fence(18.5, -3.0, width=3.0, height=4.0)
    lv.push_pad(23.0, rotation=-20, thrust=PAD_THRUST)
    lv.station(26.0, 2.0)
    lv.barrel(30.0, -1.0, heading=40, power=12)
    lv.pyramid(39.0, 4)
    lv.portal(42.0, -1.5, 46.5, 1.0, "left")
    lv.tower(44.5, 5)
    return lv


LEVELS = [level11, level12, level13, level14, level15, level16, level17, level18, level19, level20,
          level21, level22, level23, level24, level25]

if __name__ == "__main__":
    write_levels(LEVELS)

#!/usr/bin/env python3
"""Writes the scenes of world 1's levels 26 onwards, assets/scenes/"Level N.json".

These levels bring the other objectives beside the score: take the scroll
(GetTheOrb), defeat the enemies (MonsterDefeat), reach the goal line
(ReachTheDistance) and fly through the rings in order (GetTheRings), with
the pieces of the earlier levels and the new ones: TNT crates, stone slabs,
bubble pipes and fireball launchers. Each level hangs its five coins along
a good flight.

The difficulty is set as in make_world1_machine_levels.py: five flops lose,
a flop never earns three stars, and the share of
tools/content/difficulty_table.py's grid of launches that wins falls (or at
most stays) from level to level: the objective lies on few flights. Run it
after changing a layout, then re-run make_level_tables.py, check with
difficulty_table.py and find_winning_shots.py and update
tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from world1_builder import GROUND_TOP, Level, write_levels  # noqa: E402

# The score each GetTheScore level asks for.
TARGET = {30: 5400, 35: 4700, 39: 4700}
SHIFT40 = 5.6  # level 40's barrel chain stands this far right, so that few arcs from the start reach its first barrel


def level26():
    # The first scroll hangs high over a stone wall: only a steep, strong
    # launch takes it. Boxes and a TNT crate beyond for the score.
    lv = Level(26, "small", 0)
    lv.build_frame()
    lv.stone_wall(3.5, 3)
    lv.scroll(1.6, 3.3)
    lv.coins([(-3.2, 1.1), (-2.3, 2.1), (-1.4, 2.7), (-0.3, 3.3), (3.0, 2.6)])
    lv.tower(7.5, 3)
    lv.tnt(9.5)
    lv.pyramid(13.0, 3)
    return lv


def level27():
    # The first goal line, beyond a wide pit: a barrel high in the air
    # fires the ninja over it, for a steep, strong launch to reach.
    lv = Level(27, "medium", 0, pits=[(5.5, 14.0)])
    lv.build_frame()
    lv.barrel(2.8, 2.8, heading=60, power=10)
    lv.tower(2.5, 2)
    lv.coins([(-2.7, 1.6), (-0.8, 3.05), (5.2, 4.0), (8.2, 4.5), (11.1, 3.9)])
    lv.goal_line(15.5)
    lv.tower(20.0, 4)
    lv.pyramid(25.0, 3)
    return lv


def level28():
    # Three rings along one arc, in turn; a bubble pipe and boxes beyond.
    lv = Level(28, "small", 0)
    lv.build_frame()
    lv.rings([(-1.1, 1.2), (1.6, 1.7), (4.2, 1.2)])
    lv.coins([(-3.1, 0.1), (0.2, 1.6), (2.9, 1.6), (5.6, 0.5), (6.9, -0.5)])
    lv.bubble_pipe(11.0, rate=2.0)
    lv.tower(13.0, 3)
    lv.pyramid(17.0, 3)
    return lv


def level29():
    # The first enemies stand on a stone slab on posts beside a TNT crate:
    # the crate's blast throws them off.
    lv = Level(29, "small", 0)
    lv.build_frame()
    top = lv.post_slab(8.0)
    lv.enemy(7.3, top)
    lv.tnt(8.1, top)
    lv.enemy(8.9, top)
    lv.defeat_enemies()
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (2.9, 1.6)])
    lv.tower(12.0, 3)
    lv.pyramid(15.0, 3)
    return lv


def level30():
    # A score level of explosives: TNT crates among box towers, a bubble
    # pipe and a fireball launcher whose blasts scatter the boxes.
    lv = Level(30, "medium", TARGET[30])
    lv.build_frame()
    lv.tower(1.5, 1)
    lv.tower(3.0, 2)
    lv.tnt(4.2)
    lv.bubble_pipe(6.0, rate=1.5)
    lv.pyramid(9.0, 3)
    lv.tnt(11.0)
    lv.fireball_launcher(13.0, rate=2.5)
    lv.tower(15.0, 4)
    lv.stone_wall(18.0, 2, boxes_on_top=2)
    lv.tnt(19.2)
    lv.coins([(-3.5, -0.5), (-2.2, -0.1), (-0.9, -0.1), (0.4, -0.5), (1.7, -1.3)])
    return lv


def level31():
    # A station high above the start relays the ninja to a slab on posts: an
    # enemy stands at its end, another patrols it. A fireball launcher
    # stands guard at the far end.
    lv = Level(31, "medium", 0)
    lv.build_frame()
    lv.station(1.6, 3.3)
    lv.tower(6.0, 3)
    lv.pyramid(9.5, 3)
    top = lv.post_slab(13.6)
    lv.enemy(14.7, top)
    lv.enemy_moving(12.4, 13.9, top, duration=1.5)
    lv.tnt(17.0)
    lv.fireball_launcher(22.0, rate=2.0)
    lv.defeat_enemies()
    lv.coins([(-3.2, 1.1), (-2.3, 2.1), (-1.4, 2.7), (-0.3, 3.3), (0.6, 3.4)])
    return lv


def level32():
    # Three rings low over the ground, for a flat, strong launch; TNT and
    # boxes beyond, and a fireball launcher firing up through the far end.
    lv = Level(32, "medium", 0)
    lv.build_frame()
    lv.rings([(-1.8, -0.2), (1.0, 0.1), (4.9, -0.8)])
    lv.coins([(-3.6, -0.8), (-0.5, 0.0), (2.5, 0.0), (3.9, -0.3), (6.3, -1.5)])
    lv.tower(9.0, 3)
    lv.tnt(10.5)
    lv.fireball_launcher(13.0, rate=2.0)
    lv.pyramid(17.0, 3)
    lv.stone_steps(21.0, 3, box_on_top=True)
    return lv


def level33():
    # A bamboo wall out of the view blocks the way to the goal line; a
    # portal in front of it leads past, for a flat, strong launch.
    lv = Level(33, "medium", 0)
    lv.build_frame()
    lv.bank(6.0, GROUND_TOP, 14)
    lv.portal(1.3, 0.1, 8.5, 0.5, "right")
    lv.tower(4.0, 3)
    lv.bubble_pipe(11.0, rate=1.5)
    lv.goal_line(15.0)
    lv.pyramid(19.0, 3)
    lv.coins([(-3.6, -0.8), (-2.6, -0.4), (-1.1, 0.0), (10.0, 0.5), (12.5, 0.0)])
    return lv


def level34():
    # Enemies on high perches: one on a stone pillar, one on a slab on
    # posts, with boxes and a bubble pipe between.
    lv = Level(34, "medium", 0)
    lv.build_frame()
    lv.stone_wall(1.5, 7)
    lv.enemy(1.5, GROUND_TOP + 7 * 0.815)
    top = lv.post_slab(8.0)
    lv.enemy(7.3, top)
    lv.tower(11.5, 3)
    lv.bubble_pipe(14.0, rate=1.5)
    lv.pyramid(18.0, 3)
    lv.defeat_enemies()
    lv.coins([(-3.2, 1.1), (-2.3, 2.1), (-1.4, 2.7), (-0.3, 3.3), (0.6, 3.6)])
    return lv


def level35():
    # A score level behind a gate: the floor button before it opens the
    # door to the TNT crates and towers; bubble pipes send bubbles up
    # between them.
    lv = Level(35, "medium", TARGET[35])
    lv.build_frame()
    door = lv.gate(5.0)
    lv.floor_button(3.2, [door])
    lv.tnt(7.0)
    lv.tower(8.2, 4)
    lv.bubble_pipe(10.0, rate=1.5)
    lv.tnt(11.8)
    lv.pyramid(14.0, 3)
    lv.bubble_pipe(17.0, rate=2.0)
    lv.tower(19.5, 5)
    lv.coins([(-3.4, -1.05), (-2.2, -0.95), (-1.0, -1.05), (0.3, -1.4), (1.6, -2.0)])
    return lv


def level36():
    # The scroll hangs over a pit; a barrel low in the air fires the ninja up
    # to it, for a flat, strong launch.
    lv = Level(36, "medium", 0, pits=[(6.5, 14.0)])
    lv.build_frame()
    lv.barrel(4.5, -0.6, heading=30, power=11)
    lv.tower(2.0, 1)
    lv.scroll(12.3, 4.15)
    lv.pyramid(17.0, 3)
    lv.fireball_launcher(20.0, rate=2.0)
    lv.coins([(-2.6, -0.4), (-1.0, 0.0), (6.8, 2.8), (8.6, 4.3), (10.5, 4.8)])
    return lv


def level37():
    # A moving platform shuttles over a pit; ridden to its far end, it
    # drops the ninja on a slab where one enemy stands and another patrols.
    lv = Level(37, "large", 0, pits=[(6.0, 12.0)])
    lv.build_frame()
    lv.moving_platform(6.8, -2.0, 11.2, -2.0, duration=2.5)
    lv.tower(2.0, 2)
    top = lv.post_slab(14.0)
    lv.enemy(14.8, top)
    lv.enemy_moving(12.8, 14.0, top, duration=1.5)
    lv.tnt(18.0)
    lv.tower(20.0, 4)
    lv.pyramid(25.0, 3)
    lv.defeat_enemies()
    lv.coins([(-2.6, -0.2), (0.5, 0.7), (2.3, 0.8), (3.9, 0.6), (5.5, 0.1)])
    return lv


def level38():
    # Push pads throw the ninja over a wall; the goal line waits behind a
    # second wall with a chain fence to climb through.
    lv = Level(38, "large", 0)
    lv.build_frame()
    lv.push_pad(3.0, rotation=-20, thrust=300)
    lv.bank(6.0, GROUND_TOP, 5.5)
    lv.tower(8.5, 3)
    lv.tnt(10.0)
    lv.bank(13.0, GROUND_TOP + 2.5, 12)
    lv.chain_fence(13.0, GROUND_TOP, width=2.0, height=2.4)
    lv.goal_line(15.5)
    lv.pyramid(21.0, 3)
    lv.coins([(-3.6, -0.8), (-2.6, -0.4), (-1.1, 0.0), (0.3, 0.0), (1.6, -0.3)])
    return lv


def level38():
    # A station high over the start: from it the ninja dives through three
    # rings over a wide pit to the boxes beyond.
    lv = Level(38, "large", 0, pits=[(6.0, 17.0)])
    lv.build_frame()
    lv.station(1.6, 3.3)
    lv.tower(4.0, 3)
    lv.rings([(13.1, 3.0), (13.95, 1.15), (14.65, -0.5)])
    lv.pyramid(21.0, 3)
    lv.fireball_launcher(25.0, rate=2.0)
    lv.tower(28.0, 4)
    lv.coins([(-2.7, 1.6), (-1.8, 2.45), (-0.8, 3.05), (0.1, 3.3), (13.5, 2.1)])
    return lv


def level39():
    # A score level of stone: slabs on posts with TNT crates and boxes on
    # them, stone steps and bubble pipes between.
    lv = Level(39, "large", TARGET[39])
    lv.build_frame()
    top = lv.post_slab(3.0)
    lv.tnt(2.4, top)
    lv.box_on(3.6, top)
    lv.stone_steps(6.5, 3)
    lv.bubble_pipe(10.5, rate=1.5)
    top = lv.post_slab(13.5)
    lv.tower(13.0, 2, top)
    lv.tnt(14.2, top)
    lv.pyramid(18.0, 3)
    lv.bubble_pipe(21.5, rate=2.0)
    lv.tower(24.0, 5)
    lv.stone_wall(28.0, 3, boxes_on_top=2)
    lv.coins([(-3.6, -0.8), (-2.6, -0.45), (-1.6, -0.2), (-0.6, 0.0), (0.4, 0.05)])
    return lv


def level40(s=SHIFT40):
    # A barrel chain over a tall wall to the goal line: the low barrel fires
    # the ninja up into the high one, which fires it on over the wall. The
    # first barrel stands far from the start, where few arcs reach it.
    lv = Level(40, "large", 0, pits=[(6.5 + s, 11.0 + s)])
    lv.build_frame()
    lv.barrel(4.5 + s, -0.6, heading=35, power=9)
    lv.tower(2.0, 1)
    lv.barrel(10.3 + s, 2.5, heading=50, power=9)
    lv.bank(14.0 + s, GROUND_TOP, 5.5)
    lv.tower(12.5 + s, 3)
    lv.goal_line(20.0 + s)
    lv.pyramid(26.0 + s, 3)
    lv.fireball_launcher(30.0 + s, rate=2.0)
    lv.coins([(-2.6, -0.4), (-1.0, 0.0), (6.9 + s, 2.2), (8.7 + s, 2.9), (15.7 + s, 4.4)])
    return lv


LEVELS = [level26, level27, level28, level29, level30, level31, level32, level33, level34, level35, level36, level37,
          level38, level39, level40]

if __name__ == "__main__":
    write_levels(LEVELS)

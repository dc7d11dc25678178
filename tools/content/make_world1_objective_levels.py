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
TARGET = {30: 5400}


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
    # fires the ninja over it, for the steepest launch to reach.
    lv = Level(27, "medium", 0, pits=[(5.5, 14.0)])
    lv.build_frame()
    lv.barrel(-1.6, 4.6, heading=60, power=12)
    lv.tower(2.5, 2)
    lv.coins([(-3.8, 1.0), (-2.5, 3.0), (2.4, 6.4), (6.5, 6.8), (10.7, 5.7)])
    lv.goal_line(17.0)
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


LEVELS = [level26, level27, level28, level29, level30, level31]

if __name__ == "__main__":
    write_levels(LEVELS)

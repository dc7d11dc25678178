#!/usr/bin/env python3
"""Writes the scenes of world 1's last levels, 41 to 49, assets/scenes/"Level N.json".

These levels ask for no new piece: they put the barrels, stations, portals,
platforms, buttons and doors, pads, enemies, TNT crates, stone slabs,
bubble pipes and fireball launchers of the earlier levels together in new
ways, with every objective among them, and five coins each along a good
flight. Level 49 closes the world and is its hardest.

The difficulty is set as in make_world1_objective_levels.py: five flops
lose, a flop never earns three stars, and the share of
tools/content/difficulty_table.py's grids of launches that wins falls from
level to level. Run it after changing a layout, then re-run
make_level_tables.py, check with difficulty_table.py and
find_winning_shots.py and update tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from world1_builder import GROUND_TOP, Level, write_levels  # noqa: E402

# The score each GetTheScore level asks for.
TARGET = {45: 7000}
SHIFT43 = 5.25  # level 43's barrel and rings stand this far right, so that few arcs from the start reach the barrel
SHIFT49 = 5.5  # level 49's barrel chain stands this far right, so that few arcs from the start reach its first barrel


def level41():
    # The scroll hangs far over a pit: a barrel high in the air fires the
    # ninja over it, for a steep, strong launch; a fireball launcher fires up
    # from the pit's far edge.
    lv = Level(41, "medium", 0, pits=[(5.5, 14.0)])
    lv.build_frame()
    lv.barrel(2.8, 2.8, heading=60, power=10)
    lv.stone_wall(2.8, 3)
    lv.scroll(11.1, 3.9)
    lv.fireball_launcher(15.0, rate=2.0)
    lv.tower(18.0, 4)
    lv.pyramid(22.0, 3)
    lv.coins([(-2.7, 1.6), (-0.8, 3.05), (5.2, 4.0), (8.2, 4.5), (9.7, 4.35)])
    return lv


def level42():
    # Three enemies: two on a slab on posts beside a TNT crate, one on the
    # ground behind it, where a ninja sliding off the slab lands; a box
    # tower and a TNT crate before the slab, a bubble pipe beyond.
    lv = Level(42, "medium", 0)
    lv.build_frame()
    lv.tower(2.6, 2)
    lv.tnt(5.0)
    top = lv.post_slab(8.3)
    lv.enemy(7.6, top)
    lv.tnt(8.4, top)
    lv.enemy(9.2, top)
    lv.enemy(11.0)
    lv.bubble_pipe(13.5, rate=1.5)
    lv.pyramid(17.0, 3)
    lv.defeat_enemies()
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (2.9, 1.6)])
    return lv


def level43(s=SHIFT43):
    # Three rings in the arc of a barrel low over a pit, for a flat, strong
    # launch into it; TNT and a fireball launcher beyond. The barrel stands
    # far from the start, where few arcs reach it.
    lv = Level(43, "large", 0, pits=[(6.5 + s, 14.0 + s)])
    lv.build_frame()
    lv.barrel(4.5 + s, -0.6, heading=30, power=11)
    lv.tower(2.0, 1)
    lv.rings([(6.8 + s, 2.8), (8.6 + s, 4.3), (10.5 + s, 4.8)])
    lv.tnt(16.0 + s)
    lv.fireball_launcher(18.0 + s, rate=2.0)
    lv.pyramid(22.0 + s, 3)
    lv.coins([(-2.6, -0.4), (-1.0, 0.0), (7.7 + s, 3.6), (9.5 + s, 4.6), (12.3 + s, 4.15)])
    return lv


def level44():
    # A bamboo wall out of the view blocks the way to the goal line; the
    # portal in front of it that leads past sleeps until the floor button
    # at the wall's foot is pressed. A bubble pipe sends bubbles up beyond
    # the line.
    lv = Level(44, "medium", 0)
    lv.build_frame()
    lv.bank(6.0, GROUND_TOP, 14)
    portal = lv.portal(1.7, 0.3, 8.5, 0.5, "right", controlled=True, powered=False)
    lv.floor_button(3.6, [portal])
    lv.tower(4.8, 2)
    lv.goal_line(11.0)
    lv.bubble_pipe(14.0, rate=1.5)
    lv.tnt(16.0)
    lv.pyramid(19.0, 3)
    lv.coins([(-3.6, -0.8), (-2.6, -0.4), (-1.1, 0.0), (10.0, 0.5), (10.4, -0.4)])
    return lv


def level45():
    # A score level of machinery: a shelf of boxes on posts, a moving
    # platform shuttling high over a box tower, TNT crates, boxes on a post
    # and a fireball launcher, and stone steps at the far end.
    lv = Level(45, "large", TARGET[45])
    lv.build_frame()
    lv.tower(1.5, 2)
    lv.shelf(4.5, boxes=2)
    lv.tnt(7.0)
    lv.moving_platform(8.5, 0.2, 12.5, 0.2, duration=2.5)
    lv.tower(10.5, 3)
    lv.tnt(13.0)
    lv.post_with_box(15.0, boxes=2)
    lv.fireball_launcher(17.0, rate=2.5)
    lv.pyramid(20.0, 3)
    lv.stone_steps(23.5, 3, box_on_top=True)
    lv.coins([(-3.6, -0.8), (-2.6, -0.4), (-1.1, 0.0), (0.3, 0.0), (1.6, -0.3)])
    return lv


def level46():
    # A station high over the start; from it the ninja dives over a wide pit
    # to the scroll low over its far side; a fireball launcher firing up,
    # TNT and boxes beyond.
    lv = Level(46, "large", 0, pits=[(6.0, 17.0)])
    lv.build_frame()
    lv.station(1.6, 3.3)
    lv.tower(4.0, 3)
    lv.scroll(13.95, 1.15)
    lv.fireball_launcher(18.5, rate=2.0)
    lv.tnt(21.0)
    lv.pyramid(25.0, 3)
    lv.coins([(-2.7, 1.6), (-1.8, 2.45), (-0.8, 3.05), (0.1, 3.3), (13.1, 3.0)])
    return lv


def level47():
    # Three enemies: one on a tall stone pillar, and on a slab on posts one
    # standing beside a TNT crate and one patrolling; a fireball launcher
    # and boxes beyond.
    lv = Level(47, "large", 0)
    lv.build_frame()
    lv.stone_wall(1.5, 7)
    lv.enemy(1.5, GROUND_TOP + 7 * 0.815)
    top = lv.post_slab(8.0)
    lv.enemy(7.3, top)
    lv.tnt(8.1, top)
    lv.enemy_moving(8.5, 9.2, top, duration=1.5)
    lv.tower(11.5, 3)
    lv.fireball_launcher(15.0, rate=2.0)
    lv.pyramid(19.0, 3)
    lv.defeat_enemies()
    lv.coins([(-3.2, 1.1), (-2.3, 2.1), (-1.4, 2.7), (-0.3, 3.3), (0.6, 3.6)])
    return lv


def level48():
    # Four rings: two low over the ground for a flat, strong launch, then a
    # portal that sends the ninja on past a bamboo wall through the other two.
    lv = Level(48, "large", 0)
    lv.build_frame()
    lv.rings([(-1.8, -0.2), (1.0, 0.1), (10.0, 0.5), (11.9, -0.3)])
    lv.portal(3.6, -0.2, 8.5, 0.5, "right")
    lv.bank(6.0, GROUND_TOP, 14)
    lv.bubble_pipe(16.5, rate=1.5)
    lv.tnt(15.0)
    lv.pyramid(19.0, 3)
    lv.coins([(-3.6, -0.8), (-0.5, 0.0), (2.5, 0.0), (11.2, 0.35), (13.8, -0.4)])
    return lv


def level49(s=SHIFT49):
    # The world's last level: a chain of three barrels to a far goal line,
    # over a pit, a tall bamboo wall and two more pits with a box tower on
    # the ground between them; a TNT crate and boxes past the line. The
    # first barrel stands far from the start, where few arcs reach it.
    lv = Level(49, "xlarge", 0, pits=[(6.5 + s, 11.0 + s), (15.0 + s, 24.5 + s), (27.5 + s, 31.0 + s)])
    lv.build_frame()
    lv.barrel(4.5 + s, -0.6, heading=35, power=9)
    lv.tower(2.0, 1)
    lv.barrel(10.3 + s, 2.5, heading=50, power=9)
    lv.bank(14.0 + s, GROUND_TOP, 7.0)
    lv.tower(12.5 + s, 3)
    lv.barrel(21.6 + s, 0.4, heading=45, power=9)
    lv.tower(26.0 + s, 3)
    lv.goal_line(33.0 + s)
    lv.tnt(36.0 + s)
    lv.pyramid(40.0 + s, 3)
    lv.coins([(-2.6, -0.4), (-1.0, 0.0), (8.7 + s, 2.9), (15.7 + s, 4.4), (26.3 + s, 3.1)])
    return lv


LEVELS = [level41, level42, level43, level44, level45, level46, level47, level48, level49]

if __name__ == "__main__":
    write_levels(LEVELS)

#!/usr/bin/env python3
"""Writes the scenes of the Alien world's levels (world 998),
assets/scenes/"Level ND.json", with the builder of alien_builder.py.

The alien planet is a world of pulls: small and big planets the ninja is
pulled to and stands on until the touch ends, black holes that pull without
a surface, gravity zones that lift it or weigh it down, lasers, and a deadly
zone above the level; with them the earlier pieces (boxes, stones, barrels,
stations, portals, pads, TNT, enemies) and every objective: the score, the
scroll, the enemies, the rings and the goal line. Each level hangs up to five
coins along a good flight.

The difficulty is set as in the other worlds: five flops lose, a flop never
earns three stars, and the share of tools/content/difficulty_table.py's grid
of launches that wins falls (or at most stays) from level to level; every
tenth level is a harder one, measured against the level before it. Run it
after changing a layout, then re-run make_level_tables.py, check with
difficulty_table.py --world 998 and find_winning_shots.py --world 998 and
update tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from alien_builder import AlienLevel  # noqa: E402
from world1_builder import GROUND_TOP, write_levels  # noqa: E402

# The score each GetTheScore level asks for.
TARGET = {"first_moon": 1500, "crater_hole": 4700, "twin_moons": 3900, "the_core": 2500}


def first_moon(n):
    # A small moon hangs low over a box tower: a gentle launch falls into its
    # pull, swings round it and drops onto the boxes.
    lv = AlienLevel(n, "small", TARGET["first_moon"])
    lv.build_frame()
    lv.mushroom(-7.5)
    lv.planet(3.0, 0.8)
    lv.tower(3.0, 2)
    lv.pyramid(7.5, 3)
    lv.tower(11.5, 3)
    lv.crystal(15.5)
    lv.coins([(-3.2, 0.4), (-1.8, 1.2), (-0.3, 1.6), (1.2, 1.5), (3.0, 2.5)])
    return lv


def orb_on_the_rock(n):
    # The scroll floats over a small moon: a launch into the moon's reach is
    # pulled round to it; boxes wait on a floating rock beyond.
    lv = AlienLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.mushroom(-7.0)
    lv.planet(3.0, 0.3)
    lv.scroll(3.0, 2.0)
    top = lv.ledge(7.5, -0.8)
    lv.tower(7.5, 2, y=top)
    lv.pyramid(12.0, 3)
    lv.crystal(16.5)
    lv.coins([(-3.0, 0.5), (-1.6, 1.4), (-0.2, 1.9), (1.3, 2.2), (4.6, 2.0)])
    return lv


def rings_up_the_geyser(n):
    # Three rings along a low arc; the last floats in an upward gravity zone
    # rising from the moss, which carries a short flight up through it.
    lv = AlienLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.4, 0.8), (1.2, 1.0), (4.2, 0.8)])
    lv.gravity_zone(4.2, -1.5, up=True, width=2.5, height=4.0)
    lv.tower(8.5, 3)
    lv.pyramid(12.0, 3)
    lv.mushroom(16.0)
    lv.coins([(-3.2, 0.1), (-0.2, 1.1), (2.6, 0.9), (4.2, 2.2), (5.6, 2.6)])
    return lv


def guards_on_the_rock(n):
    # Two guards on a floating rock beside a TNT crate, one more on the moss
    # below: the crate's blast throws them off.
    lv = AlienLevel(n, "small", 0, sky=12)
    lv.build_frame()
    top = lv.ledge(6.5, -0.6)
    lv.enemy(5.7, top)
    lv.tnt(6.7, top)
    lv.enemy(7.5, top)
    lv.enemy(9.5)
    lv.defeat_enemies()
    lv.tower(12.5, 3)
    lv.crystal(16.0)
    lv.coins([(-3.1, 0.4), (-1.6, 1.2), (0.0, 1.5), (1.8, 1.5), (3.8, 1.0)])
    return lv


def crater_hole(n):
    # A black hole over a crater pulls flights into it: beyond it stand
    # towers, a pyramid and a TNT crate for a strong, flat launch.
    lv = AlienLevel(n, "medium", TARGET["crater_hole"], pits=[(7.0, 11.0)], sky=12)
    lv.build_frame()
    lv.tower(2.0, 2)
    lv.stone_steps(4.0, 2)
    lv.black_hole(9.0, -0.2)
    lv.tower(13.5, 3)
    lv.pyramid(17.5, 3)
    lv.tnt(20.5)
    lv.crystal(24.5)
    lv.coins([(-3.0, 0.2), (-1.2, 0.8), (0.6, 1.0), (2.4, 0.8), (4.2, 0.3)])
    return lv


def lift_over_the_chasm(n):
    # A goal line beyond a wide chasm: an upward zone at its near edge lifts
    # a low flight over it, a flight too high is lost in the sky.
    lv = AlienLevel(n, "medium", 0, pits=[(4.5, 12.5)], sky=11)
    lv.build_frame()
    lv.gravity_zone(6.0, -1.5, up=True, width=3.0, height=4.0, strength=0.5)
    lv.goal_line(14.0)
    lv.tower(18.5, 3)
    lv.pyramid(22.0, 3)
    lv.mushroom(2.5)
    lv.coins([(-3.0, 0.3), (-1.0, 0.9), (1.0, 1.0), (6.0, 1.0), (9.5, 1.8)])
    return lv


def twin_moons(n):
    # A score level of two moons with boxes under each; a timed laser
    # blinks between them.
    lv = AlienLevel(n, "medium", TARGET["twin_moons"], sky=13)
    lv.build_frame()
    lv.planet(2.5, 1.2)
    lv.tower(2.5, 2)
    lv.timed_laser(7.0, GROUND_TOP, reach=4.0, on=1.5, off=1.5)
    lv.planet(11.5, 1.6, kind="big")
    lv.pyramid(11.5, 3)
    lv.tower(16.5, 4)
    lv.stone_wall(20.0, 2, boxes_on_top=2)
    lv.crystal(24.5)
    lv.coins([(-3.0, 0.6), (-1.5, 1.5), (0.2, 2.1), (2.5, 3.3), (4.5, 2.7)])
    return lv


def orb_past_the_hole(n):
    # The scroll floats beyond a black hole over a pit: a flight too close is
    # swallowed, one too deep falls into the pit.
    lv = AlienLevel(n, "medium", 0, pits=[(4.0, 9.0)], sky=12)
    lv.build_frame()
    lv.black_hole(6.5, -1.0)
    top = lv.ledge(11.0, -0.5)
    lv.scroll(11.0, top + 0.7)
    lv.tower(15.0, 3)
    lv.pyramid(19.0, 3)
    lv.mushroom(2.0)
    lv.coins([(-3.0, 0.7), (-1.0, 1.8), (1.5, 2.4), (4.5, 2.5), (8.0, 1.8)])
    return lv


def guards_round_the_moon(n):
    # A guard stands on a big moon, another beside a TNT crate under it: a
    # flight into the moon's pull knocks its guard off, the crate's blast
    # throws the other.
    lv = AlienLevel(n, "medium", 0, sky=13)
    lv.build_frame()
    lv.planet(5.0, 1.0, kind="big")
    lv.enemy(5.0, 2.82)
    lv.enemy(8.5)
    lv.tnt(9.5)
    lv.defeat_enemies()
    lv.tower(13.0, 3)
    lv.crystal(18.5)
    lv.coins([(-3.0, 0.6), (-1.5, 1.5), (0.2, 2.0), (2.0, 2.4), (3.6, 2.8)])
    return lv


def rings_in_the_heavy_air(n):
    # Three rings along a high arc; a downward zone over the last weighs a
    # flight down, so the last ring is reached only from above.
    lv = AlienLevel(n, "medium", 0, sky=12)
    lv.build_frame()
    lv.rings([(-0.8, 1.8), (2.8, 2.4), (6.5, 0.4)])
    lv.gravity_zone(6.5, 1.5, up=False, width=2.5, height=3.0, strength=2.0)
    lv.tower(10.5, 3)
    lv.pyramid(14.5, 3)
    lv.mushroom(19.0)
    lv.coins([(-3.0, 0.7), (1.0, 2.4), (4.6, 2.1), (6.5, -0.4), (7.2, -1.2)])
    return lv


def the_core(n):
    # A harder score level: black holes over two craters, a moon and lasers
    # stand between the boxes; only a well-placed flight reaches them.
    lv = AlienLevel(n, "large", TARGET["the_core"], pits=[(5.5, 9.5), (20.0, 23.0)], sky=12)
    lv.build_frame()
    lv.timed_laser(2.5, GROUND_TOP, reach=3.0, on=1.2, off=1.2)
    lv.black_hole(7.5, 0.2)
    lv.planet(13.0, 1.0)
    lv.tower(13.0, 2)
    lv.moving_laser(16.5, GROUND_TOP, length=3.0, speed=8)
    lv.black_hole(21.5, 0.5)
    lv.pyramid(26.0, 3)
    lv.tnt(28.0)
    lv.tower(31.0, 3)
    lv.crystal(36.0)
    lv.coins([(-3.0, 0.8), (-1.0, 1.8), (1.0, 2.4), (3.0, 2.4), (5.0, 2.0)])
    return lv


def relay_over_the_craters(n):
    # A goal line far beyond two craters: a station on a floating rock
    # between them relays the ninja on.
    lv = AlienLevel(n, "large", 0, pits=[(3.0, 8.0), (12.0, 18.0)], sky=13)
    lv.build_frame()
    top = lv.ledge(10.0, -1.5)
    lv.station(10.0, top + 1.0)
    lv.goal_line(20.0)
    lv.tower(25.0, 3)
    lv.pyramid(29.0, 3)
    lv.crystal(33.0)
    lv.coins([(-3.0, 0.8), (-0.5, 2.0), (2.5, 2.6), (5.5, 2.3), (8.0, 1.0)])
    return lv


def station_between_moons(n):
    # A goal line beyond a long crater: a station on a floating rock between
    # two moons relays the ninja on, and their pulls bend both flights.
    lv = AlienLevel(n, "large", 0, pits=[(3.5, 17.0)], sky=13)
    lv.build_frame()
    lv.planet(5.5, 2.0)
    top = lv.ledge(10.0, -1.0)
    lv.station(10.0, top + 1.0)
    lv.planet(14.5, 1.5)
    lv.goal_line(19.0)
    lv.tower(24.0, 3)
    lv.pyramid(28.0, 3)
    lv.crystal(32.0)
    lv.coins([(-3.0, 0.8), (-0.5, 1.8), (2.0, 2.0), (8.0, 0.6), (12.5, 1.8)])
    return lv


# In the order of play: the first is level 1D.
LEVELS = [first_moon, guards_round_the_moon, lift_over_the_chasm, rings_up_the_geyser, rings_in_the_heavy_air,
          crater_hole, orb_on_the_rock, twin_moons, relay_over_the_craters, the_core, guards_on_the_rock,
          orb_past_the_hole, station_between_moons]
FIRST = 1

if __name__ == "__main__":
    write_levels([lambda design=design, n=n: design(n) for n, design in enumerate(LEVELS, FIRST)])

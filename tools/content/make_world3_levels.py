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
TARGET = {"first_planet": 1500, "two_planets": 2400, "black_hole_pit": 4000, "heights": 3400, "heavy_barrel": 3500,
          "station_to_the_planets": 3500, "portal_to_the_peak": 3000, "pad_and_pulse": 2500}


def first_planet(n):
    # The first planet hangs low over a box tower: a gentle launch falls into
    # its pull, rolls round it and drops onto the boxes.
    lv = MountainLevel(n, "small", TARGET["first_planet"])
    lv.build_frame()
    lv.pine(-7.5)
    lv.planet(2.5, 0.6)
    lv.tower(2.5, 2)
    lv.pyramid(7.0, 3)
    lv.tower(11.0, 3)
    lv.pine(15.0, size=1.2)
    lv.coins([(-3.2, 0.4), (-1.8, 1.2), (-0.4, 1.5), (1.0, 1.3), (2.5, 2.3)])
    return lv


def scroll_over_planet(n):
    # The scroll floats above a small planet: a launch into the planet's
    # reach is pulled round to it.
    lv = MountainLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.pine(-7.0)
    lv.planet(3.5, 0.5)
    lv.scroll(3.5, 2.3)
    lv.tower(7.5, 3)
    lv.pyramid(11.0, 3)
    lv.coins([(-3.0, 0.5), (-1.6, 1.4), (-0.2, 1.9), (1.3, 2.2), (5.2, 2.0)])
    return lv


def rings_up_zone(n):
    # Three rings along one arc; the last hangs in an upward gravity zone,
    # which carries a short flight up through it.
    lv = MountainLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.5, 1.0), (1.2, 1.5), (4.0, 0.6)])
    lv.gravity_zone(4.0, -1.3, up=True, width=2.5, height=4.0)
    lv.tower(8.5, 3)
    lv.pyramid(12.0, 3)
    lv.pine(16.0)
    lv.coins([(-3.2, 0.2), (-0.2, 1.5), (2.6, 1.2), (4.0, 2.4), (5.5, 2.6)])
    return lv


def enemies_on_ledge(n):
    # Enemies on a rock ledge beside a TNT crate, and one on the ground
    # under it: the crate's blast throws them off.
    lv = MountainLevel(n, "small", 0, sky=12)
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


def two_planets(n):
    # A score level of two planets: boxes stand under each, a timed laser
    # blinks between them.
    lv = MountainLevel(n, "medium", TARGET["two_planets"], sky=13)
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


def goal_over_lift(n):
    # The first goal line lies beyond a wide pit: an upward gravity zone at
    # its near edge lifts a low flight over it.
    lv = MountainLevel(n, "medium", 0, pits=[(4.0, 12.0)], sky=12)
    lv.build_frame()
    lv.gravity_zone(5.5, -1.5, up=True, width=3.0, height=4.0, strength=0.6)
    lv.goal_line(13.5)
    lv.tower(18.0, 3)
    lv.pyramid(22.0, 3)
    lv.pine(2.5)
    lv.coins([(-3.0, 0.3), (-1.0, 0.9), (1.0, 1.0), (5.5, 1.2), (9.0, 2.0)])
    return lv


def black_hole_pit(n):
    # A black hole over a pit pulls flights into it: above it, a path of
    # boxes and stones for a strong, flat launch.
    lv = MountainLevel(n, "medium", TARGET["black_hole_pit"], pits=[(8.0, 12.0)], sky=12)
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


def scroll_behind_laser(n):
    # The scroll lies on a ledge guarded by a moving laser that sweeps up
    # from the ground in front of it.
    lv = MountainLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.moving_laser(3.0, GROUND_TOP, length=4.5, speed=10)
    top = lv.ledge(6.0, 0.0)
    lv.scroll(6.0, top + 0.7)
    lv.tower(10.0, 3)
    lv.pyramid(13.5, 3)
    lv.coins([(-3.1, 0.8), (-1.6, 1.9), (0.0, 2.5), (1.8, 2.7), (3.8, 2.3)])
    return lv


def enemies_on_planets(n):
    # Enemies stand on two planets: each one falls when the ninja knocks it
    # off its planet or the planet's pull throws the ninja into it.
    lv = MountainLevel(n, "medium", 0, sky=13)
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


def rings_past_laser(n):
    # Three rings along a long arc; a timed laser blinks beyond the last.
    lv = MountainLevel(n, "medium", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.0, 1.6), (2.5, 2.2), (6.0, 1.0)])
    lv.timed_laser(8.5, GROUND_TOP, reach=3.5, on=1.0, off=2.0)
    lv.tower(12.0, 3)
    lv.pyramid(16.0, 3)
    lv.pine(21.0)
    lv.coins([(-3.0, 0.6), (0.8, 2.2), (4.2, 1.8), (7.0, 0.2), (7.8, -0.8)])
    return lv


def heights(n):
    # The first harder level: a score level where planets, a black hole and
    # lasers stand between the boxes; only a well-placed flight reaches them.
    lv = MountainLevel(n, "large", TARGET["heights"], pits=[(6.0, 10.0)], sky=12)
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


def heavy_barrel(n):
    # A downward zone doubles the ninja's weight over a barrel: a flight
    # through it drops into the barrel, which fires it at the boxes beyond.
    lv = MountainLevel(n, "medium", TARGET["heavy_barrel"], sky=13)
    lv.build_frame()
    lv.gravity_zone(2.0, 0.5, up=False, width=2.5, height=3.0, strength=2.0)
    lv.barrel(2.0, -2.2, heading=55, power=9)
    lv.tower(8.0, 3)
    lv.pyramid(12.0, 3)
    lv.tnt(14.5)
    lv.tower(18.0, 4)
    lv.pine(23.0)
    lv.coins([(-3.2, 0.5), (-1.8, 1.3), (-0.3, 1.6), (1.2, 1.5), (2.0, 0.2)])
    return lv


def scroll_in_the_pull(n):
    # The scroll floats beside a black hole over a pit: a flight into the
    # hole's pull swings past it, a flight too deep falls into the pit.
    lv = MountainLevel(n, "medium", 0, pits=[(5.0, 11.0)], sky=12)
    lv.build_frame()
    lv.black_hole(8.0, -0.5)
    lv.scroll(8.0, 2.0)
    lv.tower(14.0, 3)
    lv.pyramid(18.0, 3)
    lv.pine(3.0)
    lv.coins([(-3.0, 0.6), (-1.2, 1.6), (0.8, 2.1), (3.0, 2.3), (5.5, 2.3)])
    return lv


def patrol_on_the_ledge(n):
    # An enemy patrols a high ledge, another stands on the ground beyond a
    # blinking laser.
    lv = MountainLevel(n, "medium", 0, sky=12)
    lv.build_frame()
    top = lv.ledge(4.0, 0.0)
    lv.enemy_moving(3.0, 5.0, top, duration=2.0)
    lv.timed_laser(8.0, GROUND_TOP, reach=3.0, on=1.5, off=1.5)
    lv.enemy(10.5)
    lv.tnt(11.5)
    lv.defeat_enemies()
    lv.tower(15.0, 3)
    lv.pine(20.0)
    lv.coins([(-3.1, 0.6), (-1.6, 1.4), (0.0, 1.8), (1.6, 1.7), (3.0, 1.2)])
    return lv


def barrel_over_the_gorge(n):
    # A goal line beyond a gorge: a barrel on a ledge fires the ninja over.
    lv = MountainLevel(n, "medium", 0, pits=[(4.5, 13.0)], sky=13)
    lv.build_frame()
    top = lv.ledge(2.5, -1.0)
    lv.barrel(2.5, top + 1.0, heading=50, power=10)
    lv.goal_line(14.5)
    lv.tower(19.0, 3)
    lv.pyramid(23.0, 3)
    lv.coins([(-3.2, 0.4), (-1.6, 0.9), (0.0, 0.8), (5.5, 3.0), (9.0, 3.6)])
    return lv


def rings_round_a_planet(n):
    # Three rings round a small planet: its pull bends a flight through them.
    lv = MountainLevel(n, "medium", 0, sky=12)
    lv.build_frame()
    lv.planet(3.0, 0.5)
    lv.rings([(-1.0, 1.2), (1.3, 2.2), (3.0, 2.4)])
    lv.tower(8.0, 3)
    lv.pyramid(12.0, 3)
    lv.pine(17.0)
    lv.coins([(-3.0, 0.2), (0.2, 1.9), (2.2, 2.5), (4.0, 2.3), (5.0, 1.6)])
    return lv


def station_to_the_planets(n):
    # A station on a ledge relays the ninja to two planets with boxes under
    # them; a moving laser guards the far one.
    lv = MountainLevel(n, "medium", TARGET["station_to_the_planets"], sky=13)
    lv.build_frame()
    top = lv.ledge(0.5, -0.5)
    lv.station(0.5, top + 1.0)
    lv.planet(7.0, 1.0)
    lv.tower(7.0, 2)
    lv.moving_laser(10.5, GROUND_TOP, length=3.0, speed=8)
    lv.planet(14.0, 1.5, kind="big")
    lv.pyramid(14.0, 3)
    lv.tower(19.0, 3)
    lv.coins([(-3.2, 0.0), (-2.0, 0.6), (-0.8, 0.7), (3.0, 2.0), (5.0, 2.3)])
    return lv


def portal_to_the_peak(n):
    # A portal carries the ninja from the start's foot to the far side of
    # a rock pillar; boxes wait on both sides.
    lv = MountainLevel(n, "medium", TARGET["portal_to_the_peak"], sky=13)
    lv.build_frame()
    lv.tower(1.0, 2)
    lv.portal(4.0, -2.5, 13.0, 1.0, exit_direction="right")
    lv.bank(8.0, GROUND_TOP, 5.0)
    lv.pyramid(15.0, 3)
    lv.tnt(17.5)
    lv.tower(20.0, 4)
    lv.pine(24.0)
    lv.coins([(-3.0, 0.3), (-1.3, 0.8), (0.4, 0.8), (2.2, 0.0), (3.5, -1.6)])
    return lv


def scroll_over_the_beam(n):
    # The scroll hangs high over a blinking laser that shoots up from the
    # snow: a steep, strong launch takes it between two flashes.
    lv = MountainLevel(n, "small", 0, sky=12)
    lv.build_frame()
    lv.timed_laser(2.0, GROUND_TOP, reach=4.5, on=1.0, off=1.5)
    lv.scroll(2.0, 3.0)
    lv.tower(6.5, 3)
    lv.pyramid(10.0, 3)
    lv.pine(14.0)
    lv.coins([(-3.2, 1.0), (-2.2, 2.0), (-1.0, 2.8), (0.4, 3.2), (3.4, 2.8)])
    return lv


def blast_on_the_planet(n):
    # An enemy stands on a planet beside a TNT crate, two more on the
    # ground under it.
    lv = MountainLevel(n, "medium", 0, sky=13)
    lv.build_frame()
    lv.planet(6.0, 1.0, kind="big")
    lv.enemy(6.0, 2.82)
    lv.enemy(4.0)
    lv.tnt(5.0)
    lv.enemy(8.0)
    lv.defeat_enemies()
    lv.tower(13.0, 3)
    lv.pine(18.0)
    lv.coins([(-3.0, 0.6), (-1.5, 1.5), (0.2, 2.0), (2.0, 2.3), (3.8, 2.4)])
    return lv


def pad_and_pulse(n):
    # A push pad throws a low flight up over a pulsing laser to the boxes;
    # a floor button before the pad switches the laser off for good.
    lv = MountainLevel(n, "medium", TARGET["pad_and_pulse"], sky=13)
    lv.build_frame()
    lv.push_pad(2.0, rotation=-30)
    laser = lv.moving_laser(5.0, GROUND_TOP, length=4.0, speed=9, controlled=True)
    lv.floor_button(-0.5, [laser], turns_on=False)
    lv.tower(8.0, 3)
    lv.pyramid(11.5, 3)
    lv.stone_steps(15.0, 3, box_on_top=True)
    lv.tnt(19.5)
    lv.pine(24.0)
    lv.coins([(-3.2, -0.4), (-1.6, -0.8), (0.0, -1.5), (3.0, 0.8), (5.0, 1.6)])
    return lv


def rings_before_the_hole(n):
    # Three rings along one arc; a black hole over a pit beyond them swallows
    # a flight that is too strong.
    lv = MountainLevel(n, "medium", 0, pits=[(7.0, 11.0)], sky=12)
    lv.build_frame()
    lv.rings([(-1.1, 1.2), (1.6, 1.7), (4.2, 1.2)])
    lv.black_hole(9.0, 0.0)
    lv.tower(14.0, 3)
    lv.pyramid(18.0, 3)
    lv.pine(23.0)
    lv.coins([(-3.1, 0.1), (0.2, 1.6), (2.9, 1.6), (5.6, 0.5), (6.5, -0.5)])
    return lv


def relay_to_the_line(n):
    # A goal line far beyond two pits: a station between them relays the
    # ninja on.
    lv = MountainLevel(n, "large", 0, pits=[(3.0, 8.0), (12.0, 18.0)], sky=13)
    lv.build_frame()
    top = lv.ledge(10.0, -1.5)
    lv.station(10.0, top + 1.0)
    lv.timed_laser(10.0, 2.0, heading=180, reach=2.0, on=1.0, off=2.0)
    lv.goal_line(20.0)
    lv.tower(25.0, 3)
    lv.pyramid(29.0, 3)
    lv.coins([(-3.0, 0.8), (-0.5, 2.0), (2.5, 2.6), (5.5, 2.3), (8.0, 1.0)])
    return lv


def rings_over_the_pulse(n):
    # Three rings along a long arc over a pulsing laser; a planet beyond
    # the last catches a flight that falls short of the boxes.
    lv = MountainLevel(n, "medium", 0, sky=12)
    lv.build_frame()
    lv.rings([(-1.0, 1.6), (2.5, 2.2), (6.0, 1.0)])
    lv.moving_laser(4.0, GROUND_TOP, length=2.0, speed=8)
    lv.planet(11.0, 0.5)
    lv.tower(11.0, 2)
    lv.pyramid(16.0, 3)
    lv.pine(21.0)
    lv.coins([(-3.0, 0.6), (0.8, 2.2), (4.2, 1.8), (7.0, 0.2), (7.8, -0.8)])
    return lv


def scroll_on_the_big_planet(n):
    # The scroll rides above a big planet behind a pulsing laser: the flight
    # must clear the beam and fall into the planet's pull.
    lv = MountainLevel(n, "medium", 0, sky=13)
    lv.build_frame()
    lv.moving_laser(1.0, GROUND_TOP, length=3.5, speed=9)
    lv.planet(5.5, 0.5, kind="big")
    lv.scroll(5.5, 2.9)
    lv.tower(11.0, 3)
    lv.pyramid(15.0, 3)
    lv.pine(20.0)
    lv.coins([(-3.0, 0.6), (-1.5, 1.5), (0.2, 2.0), (2.0, 2.3), (3.8, 2.6)])
    return lv


# In the order of play: the first is level 100.
LEVELS = [first_planet, two_planets, heavy_barrel, goal_over_lift, scroll_over_planet, barrel_over_the_gorge,
          scroll_in_the_pull, enemies_on_ledge, scroll_behind_laser, rings_past_laser, heights, rings_round_a_planet,
          blast_on_the_planet, black_hole_pit, portal_to_the_peak, station_to_the_planets, scroll_on_the_big_planet,
          rings_before_the_hole, rings_over_the_pulse, scroll_over_the_beam, rings_up_zone, patrol_on_the_ledge, relay_to_the_line,
          enemies_on_planets, pad_and_pulse]
FIRST = 100

if __name__ == "__main__":
    write_levels([lambda design=design, n=n: design(n) for n, design in enumerate(LEVELS, FIRST)])

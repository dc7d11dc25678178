#!/usr/bin/env python3
"""Writes the scenes of the Village's levels, world 2, assets/scenes/"Level N.json"
for levels 50 onwards, with the builder of world2_builder.py.

The village is built of houses and roof ledges, picket fences, piers and
pools of water; its new pieces are the ropes to swing from, the hanging
chains whose links let go, the cling walls to slide down and jump off, the
glass panes that break and the balloons holding crates. The earlier pieces
come back among them: boxes, stones, barrels, stations, portals, pads,
buttons and doors, enemies and TNT, with every objective: the score, the
scroll, the enemies, the rings and the goal line. Each level hangs its five
coins along a good flight.

The difficulty starts easy again after world 1 and rises through the world:
five flops lose, a flop never earns three stars, and the share of
tools/content/difficulty_table.py's grid of launches that wins falls (or at
most stays) from level to level, but for every tenth level (60 and 70),
which is harder than the ones around it. Run it after changing a layout,
then re-run make_level_tables.py and make_world_maps.py, check with
`difficulty_table.py --world 2` and `find_winning_shots.py --world 2` and
update tests/levels/level_wins_test.cpp."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from world1_builder import GROUND_TOP, write_levels  # noqa: E402
from world2_builder import VillageLevel as Level  # noqa: E402

# Coins along the three flights a player learns in world 1: steep and strong,
# in between, and flat and strong.
ARC_STEEP = [(-3.2, 1.1), (-2.3, 2.1), (-1.4, 2.7), (-0.3, 3.3), (0.6, 3.6)]
ARC_MID = [(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (2.9, 1.6)]
ARC_FLAT = [(-3.6, -0.8), (-2.6, -0.4), (-1.1, 0.0), (0.3, 0.0), (1.6, -0.3)]


# The score each score level asks for.
TARGET = {
    "pond_between_houses": 4000,
    "rope_over_a_pool": 2600,
    "glass_street": 6000,
    "balloons_over_the_lane": 4000,
    "village_square": 16000,
    "cling_wall_and_glass": 5000,
    "barrel_on_a_roof": 6000,
    "portal_to_the_roofs": 7000,
    "festival": 8500,
    "night_market": 9000,
    "fences_past_a_pool": 14000,
}


def pond_between_houses(n):
    # A pool between two houses; boxes on the far side and a glass pane to break.
    lv = Level(n, "small", TARGET["pond_between_houses"], pools=[(2.0, 6.0, 0.9, "down")])
    lv.build_frame()
    lv.house(0.2)
    lv.tower(7.5, 3)
    lv.glass(9.5)
    lv.house(12.0, teal=True)
    lv.pyramid(16.0, 3)
    lv.coins(ARC_MID)
    return lv


def scroll_on_a_ledge(n):
    # The scroll waits on a roof ledge over a pool; fences and boxes beyond.
    lv = Level(n, "small", 0, pools=[(1.0, 6.0, 0.9, "down")])
    lv.build_frame()
    top = lv.roof_ledge(3.5, 0.6)
    lv.scroll(3.5, top + 0.7)
    lv.fence(8.0)
    lv.tower(10.5, 3)
    lv.house(14.0)
    lv.coins(ARC_MID)
    return lv


def rope_over_a_pool(n):
    # A rope over a pool: caught, it throws the ninja on into the boxes.
    lv = Level(n, "medium", TARGET["rope_over_a_pool"], pools=[(3.0, 9.0, 0.9, "down")])
    lv.build_frame()
    lv.rope(5.5, 3.5)
    lv.tower(1.5, 2)
    lv.tower(11.0, 4)
    lv.glass(13.0)
    lv.pyramid(16.0, 3)
    lv.house(21.0, teal=True)
    lv.coins(ARC_MID)
    return lv


def rings_over_roofs(n):
    # Three rings over the roofs, one arc through them.
    lv = Level(n, "small", 0)
    lv.build_frame()
    lv.house(1.5)
    lv.house(5.0, teal=True)
    lv.rings([(-1.1, 1.2), (1.6, 1.7), (4.2, 1.2)])
    lv.fence(9.0)
    lv.tower(11.5, 3)
    lv.coins([(-3.1, 0.1), (0.2, 1.6), (2.9, 1.6), (5.6, 0.5), (6.9, -0.5)])
    return lv


def enemies_behind_a_fence(n):
    # Two enemies stand in the lane behind a fence, a house beyond them.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.fence(2.5)
    lv.enemy(5.0)
    lv.enemy(6.2)
    lv.house(9.5, teal=True)
    lv.tower(13.0, 3)
    lv.pyramid(16.0, 3)
    lv.defeat_enemies()
    lv.coins(ARC_MID)
    return lv


def glass_street(n):
    # A glass street: panes in a row with boxes between, and a pool at the end.
    lv = Level(n, "medium", TARGET["glass_street"], pools=[(16.0, 21.0, 0.9, "down")])
    lv.build_frame()
    lv.glass(1.5)
    lv.tower(3.0, 3)
    lv.glass(4.5)
    lv.tower(6.0, 3)
    lv.glass(7.5, hits=2)
    lv.pyramid(11.0, 3)
    lv.house(24.0)
    lv.coins(ARC_FLAT)
    return lv


def goal_beyond_the_pond(n):
    # The village opens with its pond: the goal line lies beyond it, a rope
    # hangs over it, and a ninja that drops in swims out.
    lv = Level(n, "medium", 0, pools=[(2.0, 12.0, 0.9, "down")])
    lv.build_frame()
    lv.rope(5.0, 3.5)
    lv.goal_line(14.0)
    lv.tower(17.0, 3)
    lv.house(21.0, teal=True)
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (3.0, 1.0), (7.5, 0.5)])
    return lv


def balloons_over_the_lane(n):
    # Balloons hold crates over the lane; popped, the crates drop on the boxes.
    lv = Level(n, "medium", TARGET["balloons_over_the_lane"])
    lv.build_frame()
    lv.balloon(1.5, 0.5, rise=2.0)
    lv.balloon(4.5, 1.0, rise=1.5)
    lv.tower(6.0, 3)
    lv.balloon(8.5, 0.0, rise=2.5)
    lv.pyramid(11.0, 3)
    lv.house(15.5)
    lv.coins(ARC_MID)
    return lv


def scroll_behind_glass(n):
    # The scroll waits behind a glass pane on a roof ledge.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.house(2.0, teal=True)
    top = lv.roof_ledge(7.0, 0.5)
    lv.glass(5.8, top, height=2.0)
    lv.scroll(7.3, top + 0.8)
    lv.tower(11.0, 3)
    lv.house(15.0)
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (4.5, 1.6)])
    return lv


def chains_over_enemies(n):
    # Enemies under hanging chains: touched, a link lets go and the crate drops.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.chain(2.5, 2.5)
    lv.enemy(2.5)
    lv.fence(5.0)
    lv.chain(8.0, 2.5)
    lv.enemy(8.0)
    lv.tower(11.0, 3)
    lv.defeat_enemies()
    lv.coins(ARC_MID)
    return lv


def village_square(n):
    # The village square, a harder one: a rope over a pool, glass, TNT and a
    # balloon among the boxes, and a cling wall at the far end that throws the
    # ninja back through them.
    lv = Level(n, "large", TARGET["village_square"], pools=[(4.0, 10.0, 0.9, "down")])
    lv.build_frame()
    lv.rope(7.0, 3.5)
    lv.tower(12.0, 4)
    lv.glass(13.8)
    lv.tnt(15.0)
    lv.balloon(17.0, 0.5, rise=2.0)
    lv.pyramid(19.5, 3)
    lv.cling_wall(22.5, GROUND_TOP, 6.0, right_wall=True)
    lv.house(26.0, teal=True)
    lv.coins(ARC_STEEP)
    return lv


def rings_around_a_rope(n):
    # Rings around a rope: the first two on the way up to it, the last one
    # beyond, where the rope throws the ninja.
    lv = Level(n, "medium", 0, pools=[(4.0, 9.0, 0.9, "down")])
    lv.build_frame()
    lv.rope(6.0, 4.0)
    lv.rings([(-1.8, 1.0), (2.0, 1.6), (9.0, 1.0)])
    lv.tower(11.5, 3)
    lv.house(15.0, teal=True)
    lv.coins([(-3.1, 0.1), (-0.5, 1.4), (1.0, 1.7), (7.5, 1.5), (10.5, 0.3)])
    return lv


def cling_wall_and_glass(n):
    # A cling wall stands before a row of glass panes; jumping off it sends
    # the ninja back through them.
    lv = Level(n, "medium", TARGET["cling_wall_and_glass"])
    lv.build_frame()
    lv.glass(2.0)
    lv.tower(3.5, 2)
    lv.glass(5.0, hits=2)
    lv.cling_wall(8.0, GROUND_TOP, 6.0, right_wall=True)
    lv.tower(11.0, 4)
    lv.glass(13.0)
    lv.pyramid(16.5, 3)
    lv.coins(ARC_FLAT)
    return lv


def goal_past_two_pools(n):
    # The goal line past two pools with a pier between them.
    lv = Level(n, "medium", 0, pools=[(1.0, 5.0, 0.9, "down"), (9.0, 14.0, 0.9, "down")])
    lv.build_frame()
    lv.pier(7.0, GROUND_TOP + 1.2)
    lv.fence(7.0)
    lv.goal_line(16.0)
    lv.tower(19.0, 3)
    lv.house(23.0)
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (5.5, 0.8)])
    return lv


def enemies_on_a_pier(n):
    # Two enemies on a pier over the water.
    lv = Level(n, "medium", 0, pools=[(2.0, 10.0, 0.9, "down")])
    lv.build_frame()
    deck = lv.pier(5.0, GROUND_TOP + 1.0)
    lv.enemy(4.4, deck)
    lv.enemy(5.6, deck)
    lv.tower(12.0, 3)
    lv.house(16.0, teal=True)
    lv.defeat_enemies()
    lv.coins(ARC_MID)
    return lv


def barrel_on_a_roof(n):
    # A barrel on a roof fires the ninja over the houses at the balloons.
    lv = Level(n, "large", TARGET["barrel_on_a_roof"])
    lv.build_frame()
    ridge = lv.house(2.0)
    lv.barrel(2.0, ridge + 0.8, heading=55, power=9)
    lv.house(6.0, teal=True)
    lv.balloon(10.0, 1.0, rise=2.0)
    lv.balloon(12.5, 0.5, rise=2.5)
    lv.tower(14.0, 4)
    lv.pyramid(18.0, 3)
    lv.tnt(21.0)
    lv.house(25.0)
    lv.coins(ARC_MID)
    return lv


def scroll_between_walls(n):
    # The scroll hangs high between two cling walls: climb by jumping from one to the other.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.cling_wall(2.0, GROUND_TOP, 6.0)
    lv.cling_wall(5.5, GROUND_TOP, 6.0, right_wall=True)
    lv.scroll(3.75, 2.0)
    lv.tower(9.0, 3)
    lv.house(13.0, teal=True)
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (3.75, 0.8)])
    return lv


def rings_over_a_house(n):
    # Three rings over a house, and a rope to swing on beyond.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.house(1.5, teal=True)
    lv.rings([(-1.8, 0.9), (1.0, 1.7), (3.9, 1.2)])
    lv.rope(8.0, 3.5)
    lv.tower(12.0, 3)
    lv.coins([(-3.1, 0.1), (-0.5, 1.4), (2.5, 1.7), (5.2, 0.6), (6.5, -0.4)])
    return lv


def chain_and_tnt(n):
    # Enemies among TNT under a hanging chain: the crate's fall sets the crates off.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.chain(4.0, 2.0)
    lv.tnt(3.4)
    lv.enemy(4.6)
    top = lv.post_slab(9.0)
    lv.enemy(9.0, top)
    lv.tnt(10.0, top)
    lv.fence(13.0)
    lv.tower(15.5, 3)
    lv.defeat_enemies()
    lv.coins(ARC_MID)
    return lv


def portal_to_the_roofs(n):
    # A portal from the lane to the roofs, glass and balloons among the boxes.
    lv = Level(n, "large", TARGET["portal_to_the_roofs"], pools=[(13.0, 18.0, 0.9, "down")])
    lv.build_frame()
    lv.portal(1.0, -0.5, 9.0, 2.0, "right")
    lv.house(6.0)
    ridge = lv.house(10.0, teal=True)
    lv.tower(10.0, 2, ridge)
    lv.glass(12.0)
    lv.balloon(15.5, 0.5, rise=2.0)
    lv.pyramid(21.0, 3)
    lv.house(26.0)
    lv.coins(ARC_FLAT)
    return lv


def festival(n):
    # The festival, a harder one: a long score level past a pool with a rope,
    # glass, chains, houses, a cling wall and TNT.
    lv = Level(n, "large", TARGET["festival"], pools=[(3.0, 9.0, 0.9, "down")])
    lv.build_frame()
    lv.rope(6.0, 3.5)
    lv.glass(10.5)
    lv.chain(12.5, 2.0)
    lv.house(15.0)
    lv.tower(18.0, 3)
    lv.tnt(19.5)
    lv.chain(21.0, 2.0)
    lv.cling_wall(23.5, GROUND_TOP, 6.0, right_wall=True)
    lv.house(27.0, teal=True)
    lv.coins(ARC_STEEP)
    return lv


def fences_past_a_pool(n):
    # A score level of fences and houses past a pool, with a chain between.
    lv = Level(n, "large", TARGET["fences_past_a_pool"], pools=[(2.0, 7.0, 0.9, "down")])
    lv.build_frame()
    lv.fence(9.0)
    lv.chain(11.0, 2.0)
    lv.house(12.5, teal=True)
    lv.fence(16.0)
    lv.tower(20.0, 3)
    lv.house(24.0)
    lv.coins([(-3.1, 0.1), (-1.8, 0.9), (-0.5, 1.4), (1.0, 1.7), (2.9, 1.6)])
    return lv


def scroll_in_the_keep(n):
    # The scroll in a balloon's keep: above a roof ledge, behind two panes.
    lv = Level(n, "medium", 0)
    lv.build_frame()
    lv.glass(4.0, GROUND_TOP, hits=2)
    top = lv.roof_ledge(7.0, 1.2)
    lv.glass(5.6, top, height=2.0)
    lv.scroll(7.2, top + 0.8)
    lv.balloon(10.0, 1.0, rise=2.0)
    lv.house(13.5, teal=True)
    lv.coins(ARC_MID)
    return lv


def enemies_past_a_pool(n):
    # Enemies past a pool: one under a balloon's crate, one beside a TNT crate.
    lv = Level(n, "large", 0, pools=[(1.0, 5.0, 0.9, "down")])
    lv.build_frame()
    lv.balloon(7.0, 0.5, rise=1.5)
    lv.enemy(7.0)
    lv.tnt(8.2)
    lv.enemy(9.2)
    lv.house(13.0)
    lv.tower(17.0, 3)
    lv.defeat_enemies()
    lv.coins(ARC_MID)
    return lv


def night_market(n):
    # The last night market: every piece of the village for the score.
    lv = Level(n, "xlarge", TARGET["night_market"], pools=[(5.0, 10.0, 0.9, "down"), (27.0, 32.0, 0.9, "down")])
    lv.build_frame()
    lv.tower(2.5, 3)
    lv.rope(7.5, 3.5)
    lv.glass(11.5)
    lv.chain(13.5, 2.0)
    lv.house(16.0, teal=True)
    lv.balloon(19.5, 0.5, rise=2.0)
    lv.tnt(21.0)
    lv.pyramid(23.5, 3)
    lv.cling_wall(26.0, GROUND_TOP, 5.0, right_wall=True)
    lv.tower(34.0, 4)
    lv.house(38.0)
    lv.coins(ARC_MID)
    return lv


# The designs in the order of their difficulty, by level number.
ORDER = {
    50: goal_beyond_the_pond,
    51: enemies_past_a_pool,
    52: rope_over_a_pool,
    53: scroll_on_a_ledge,
    54: enemies_behind_a_fence,
    55: chains_over_enemies,
    56: goal_past_two_pools,
    57: enemies_on_a_pier,
    58: pond_between_houses,
    59: rings_over_a_house,
    60: village_square,
    61: rings_around_a_rope,
    62: rings_over_roofs,
    63: scroll_between_walls,
    64: chain_and_tnt,
    65: balloons_over_the_lane,
    66: scroll_behind_glass,
    67: barrel_on_a_roof,
    68: scroll_in_the_keep,
    69: cling_wall_and_glass,
    70: festival,
    71: fences_past_a_pool,
    72: portal_to_the_roofs,
    73: night_market,
    74: glass_street,
}


def main():
    write_levels([lambda n=n, make=make: make(n) for n, make in ORDER.items()])


if __name__ == "__main__":
    main()

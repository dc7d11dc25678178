"""The builder of the Village's (world 2's) level scenes, used by
make_world2_levels.py. It is world 1's builder (world1_builder.Level: the
ground strip at the launch height, the walls, the out-of-map areas, pits,
boxes and stones, the machinery, enemies, the objectives and the coins) with
the village's own frame and pieces:

- the ground and the end walls in the village's art;
- pools: gaps in the ground with a stone basin and water in it (no out-of-map
  area: a ninja that drops in swims, and climbs out with its strokes);
- houses and roof ledges to land on, picket fences, piers over the water;
- ropes to swing from, hanging chains whose links let go, cling walls to
  slide down and jump off, glass panes that break, balloons holding crates.
"""
from world1_builder import GROUND_TOP, Level, r

POOL_SURFACE = 0.1      # the water stands this far under the ground top
FLOOR_THICKNESS = 0.28  # the basin floor's collider (the PoolBasin template's)


class VillageLevel(Level):
    GROUND = "world2/Ground"
    WALL = "world2/Wall"

    def __init__(self, number, size, score, pits=(), pools=()):
        """`pools` are (x0, x1, depth, flow) gaps filled with water; flow is the current's way
        ("down" for still water, "left" or "right" for a current)."""
        super().__init__(number, size, score, pits)
        self.pools = sorted(pools)

    # ------------------------------------------------------------ frame
    def build_frame(self):
        gaps = sorted([(a, b) for a, b in self.pits] + [(p[0], p[1]) for p in self.pools])
        edges = [-10.0]
        for a, b in gaps:
            edges += [a, b]
        edges.append(self.end + 0.5)
        for a, b in zip(edges[0::2], edges[1::2]):
            self.ground_strip(a, b)
        self.objects.append({"template": self.WALL, "name": "WallLeft", "position": [-9.5, GROUND_TOP]})
        self.objects.append({"template": self.WALL, "name": "WallRight", "position": [self.end, GROUND_TOP]})
        self.out_of_map("OutOfMapBelow", self.end / 2, -14, self.end + 80, 12)
        self.out_of_map("OutOfMapLeft", -25.25, 26.0, 29.5, 68)
        self.out_of_map("OutOfMapRight", self.end + 20.5, 26.0, 39, 68)
        for i, (a, b) in enumerate(self.pits, 1):
            self.out_of_map(f"OutOfMapPit{i}", (a + b) / 2, -6.25, b - a, 4.5)
        for x0, x1, depth, flow in self.pools:
            self.pool(x0, x1, depth, flow)

    def pool(self, x0, x1, depth, flow):
        """A basin sunk `depth` into the ground between x0 and x1, filled with water."""
        if not 0.8 <= depth <= 1.0:
            # A ninja resting on the floor of a deeper pool cannot stroke its way out of the water,
            # and a ninja in the water is never used up.
            raise ValueError(f"pool depth {depth}: a pool is 0.8 to 1 deep, so a swimmer can climb out")
        w = x1 - x0
        mid = (x0 + x1) / 2
        self.objects.append({"template": "world2/PoolBasin", "name": self.name("PoolBasin"),
                             "position": [r(mid), GROUND_TOP], "scale": [r(w / 6), r(depth / 3)]})
        # The earth under the basin (drawn only: the basin's floor holds the water).
        self.objects.append({"template": self.GROUND, "name": self.name("PoolEarth"),
                             "position": [r(mid), r(GROUND_TOP - depth)], "scale": [r(w / 6), 1],
                             "components": [{"type": "BoxCollider2D", "enabled": False}],
                             "childOverrides": {"Grass": {"active": False}}})
        top = GROUND_TOP - POOL_SURFACE
        bottom = GROUND_TOP - depth + FLOOR_THICKNESS
        self.objects.append({"template": "world2/Water", "name": self.name("Water"),
                             "position": [r(mid), r((top + bottom) / 2)], "scale": [r(w / 6), r((top - bottom) / 3)],
                             "components": [{"type": "WaterTerrain", "ourFlowDirection": flow}]})
        for x in (x0 - 0.5, x1 + 0.5):
            self.objects.append({"template": "world2/WaterEdge", "name": self.name("WaterEdge"),
                                 "position": [r(x), GROUND_TOP]})

    # ------------------------------------------------------------ village platforms
    def _v(self, template, base, x, y, scale=None, components=None, overrides=None):
        name = self.name(base)
        o = {"template": f"world2/{template}", "name": name, "position": [r(x), r(y)]}
        if scale:
            o["scale"] = [r(scale[0]), r(scale[1])]
        if components:
            o["components"] = components
        if overrides:
            o["childOverrides"] = overrides
        self.objects.append(o)
        return name

    def house(self, x, teal=False, y=GROUND_TOP):
        """A house standing at height y; returns the height of its roof ridge."""
        comps = [{"type": "SpriteRenderer", "sprite": "art/world2/house-teal.svg"}] if teal else None
        self._v("House", "House", x, y, components=comps)
        return y + 2.95

    def roof_ledge(self, x, y):
        """A tiled ledge centred at (x, y), a paper lantern hanging under each end; returns the
        height of its top."""
        self._v("RoofLedge", "RoofLedge", x, y)
        for end in (-1.2, 1.2):
            self.lantern(x + end, y - 0.2)
        return y + 0.3

    def fence(self, x, y=GROUND_TOP):
        self._v("Fence", "Fence", x, y)

    def pier(self, x, y=GROUND_TOP):
        """A pier whose deck top is at height y (over a pool, its legs stand in the water)."""
        self._v("Pier", "Pier", x, y)
        return y

    def lantern(self, x, y):
        """A paper lantern hanging from (x, y): decor only."""
        self._v("Lantern", "Lantern", x, y)

    # ------------------------------------------------------------ ropes, walls, breakables
    def rope(self, x, top):
        """A rope hanging from a hook at (x, top); its grab end hangs 3.6 lower."""
        return self._v("Rope", "Rope", x, top)

    def chain(self, x, top):
        """A chain of four links from a hook at (x, top) holding a crate about 2.7 lower;
        a link the ninja touches lets go."""
        return self._v("HangingChain", "Chain", x, top)

    def cling_wall(self, x, bottom, height=6.0, right_wall=False):
        """A wall to cling to, its foot at `bottom`. `right_wall`: it stands on the ninja's
        right (the ninja comes from the left and jumps back to the left)."""
        return self._v("ClingWall", "ClingWall", x, bottom, scale=(1, height / 6),
                       components=[{"type": "WallJump", "rightWall": right_wall}])

    def glass(self, x, bottom=GROUND_TOP, hits=1, height=3.0):
        """A glass pane standing at height `bottom`, broken by `hits` counted hits."""
        comps = [{"type": "BreakableGlass", "hitsTillBreak": hits}] if hits != 1 else None
        return self._v("GlassPane", "Glass", x, bottom + height / 2, scale=(1, height / 3), components=comps)

    def balloon(self, x, y, rise=3.0):
        """A balloon at (x, y) holding a crate 2.5 under it; it floats up by `rise` and stays
        there until the ninja pops it, and the crate falls."""
        return self._v("Balloon", "Balloon", x, y, overrides={"Ceiling": {"position": [0, r(rise)]}})

    def no_jump_exit(self, x, y):
        """Reeds at (x, y) where leaving the water only stops the ninja."""
        return self._v("NoJumpWaterExit", "NoJumpExit", x, y)

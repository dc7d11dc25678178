"""The builder of the Mountain's level scenes (world 3, levels 100 on), used by
make_world3_levels.py.

A Mountain level is built as a world-1 level (world1_builder.Level: the
ground strip at the launch height from wall to wall, the out-of-map areas,
pits, the structures, machinery, enemies, objectives and coins), on the
Mountain's own rock ground and pillars, with the pieces of the heights:
planets and black holes that pull the ninja in, gravity zones that turn its
gravity down or up, moving and timed lasers, rock ledges to stand pieces on,
and a deadly zone: the area the ninja must stay inside (leaving it, high
above the peaks, kills it, so a flight lost in the sky ends at once). Pines
stand in the snow as decor.
"""
from world1_builder import GROUND_TOP, Level, r

PLANET_REACH = {"big": 6.5, "small": 4.0}      # the outer areas of the templates
PLANET_RADIUS = {"big": 1.82, "small": 1.05}   # their surfaces


class MountainLevel(Level):
    GROUND = "world3/Ground"
    WALL = "world3/Wall"

    def __init__(self, number, size, score, pits=(), sky=None):
        super().__init__(number, size, score, pits)
        self.sky = sky          # height of the deadly zone's top, or None for no zone

    def build_frame(self):
        super().build_frame()
        if self.sky is not None:
            # From the left wall to the right one and from the pits' floor to the sky:
            # leaving it sideways is leaving the map anyway, leaving it upwards is lost in the sky.
            bottom = GROUND_TOP - 3.0
            self._piece_at("world3/DeathZone", "DeathZone", (-9.5 + self.end) / 2, (bottom + self.sky) / 2,
                           components=[{"type": "BoxCollider2D", "size": [r(self.end + 9.5), r(self.sky - bottom)]}])

    def _piece_at(self, template, base, x, y, rotation=0, components=None, overrides=None, scale=None):
        name = self.name(base)
        o = {"template": template, "name": name, "position": [r(x), r(y)]}
        if rotation:
            o["rotation"] = r(rotation)
        if scale:
            o["scale"] = [r(scale[0]), r(scale[1])]
        if components:
            o["components"] = components
        if overrides:
            o["childOverrides"] = overrides
        self.objects.append(o)
        return name

    # ------------------------------------------------------------ rock and decor
    def ledge(self, x, top):
        """A rock ledge (3 wide, 0.6 thick) whose top is at height `top`; returns `top`."""
        self._piece_at("world3/Ledge", "Ledge", x, top - 0.3)
        return top

    def pine(self, x, y=GROUND_TOP, size=1.0):
        self._piece_at("world3/Pine", "Pine", x, y + 1.3 * size - 0.03, scale=(size, size) if size != 1 else None)

    # ------------------------------------------------------------ gravity
    def planet(self, x, y, kind="small", spin=None):
        """A planet (`kind` "small" or "big") whose centre is at (x, y): inside its reach the
        ninja is pulled to it, on its surface it stands until the touch ends. `spin` (degrees a
        second, clockwise when negative) replaces the template's turning."""
        overrides = {"PlanetBody": {"components": [{"type": "Rotate", "m_RotationSpeed": spin}]}} if spin is not None else None
        return self._piece_at("world3/BigPlanet" if kind == "big" else "world3/SmallPlanet",
                              "BigPlanet" if kind == "big" else "SmallPlanet", x, y, overrides=overrides)

    def black_hole(self, x, y):
        """A black hole: it pulls as a planet does but has no surface to stand on."""
        return self._piece_at("world3/BlackHole", "BlackHole", x, y)

    def gravity_zone(self, x, y, up=True, width=3.0, height=4.0, strength=1.0):
        """A gravity zone centred at (x, y): inside, the ninja's gravity is `strength` times
        the usual, reversed when `up`."""
        comps = [{"type": "GravityModifier", "newGravityScale": strength}] if strength != 1.0 else None
        scale = (width / 3.0, height / 4.0) if (width, height) != (3.0, 4.0) else None
        return self._piece_at("world3/GravityZoneUp" if up else "world3/GravityZoneDown",
                              "GravityZoneUp" if up else "GravityZoneDown", x, y, components=comps, scale=scale)

    # ------------------------------------------------------------ lasers
    def moving_laser(self, x, y, heading=0, length=8.0, speed=8.0, controlled=False, powered=True):
        """A pulsing laser on an emitter standing at (x, y) (its foot), pointing `heading`
        degrees away from straight up (towards the right when positive): the beam runs out to
        `length` and starts again."""
        fields = self._power({"type": "MovingLazer", "maxLineLength": length, "lazerSpeed": speed}, controlled, powered)
        return self._piece_at("world3/MovingLazer", "MovingLazer", x, y + 0.4, -heading, [fields])

    def timed_laser(self, x, y, heading=0, reach=10.0, on=2.0, off=1.5, controlled=False, powered=True):
        """A blinking laser on an emitter standing at (x, y): on for `on` seconds, off for
        `off`, reaching `reach` at most (less where something stands in its way)."""
        fields = self._power({"type": "TimedLazerNew", "setTimeActive": on, "setTimeDown": off}, controlled, powered)
        return self._piece_at("world3/TimedLazerNew", "TimedLazer", x, y + 0.4, -heading, [fields],
                              overrides={"MaxEndPoint": {"position": [0, r(reach)]}})

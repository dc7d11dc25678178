"""The builder of the Alien world's level scenes (world 998, "Level 1D" on),
used by make_alien_levels.py.

An Alien level is built as a Mountain level (world3_builder.MountainLevel,
itself world 1's Level: the ground strip at the launch height from wall to
wall, the out-of-map areas, pits, structures, machinery, enemies, objectives
and coins, with planets, black holes, gravity zones, lasers and the deadly
zone above the level), on the alien planet's own moss ground and crystal
pillars, with floating rocks to stand pieces on and glow mushrooms and
crystal clusters as decor. Its scene is "Level ND.json" for level N.
"""
from world1_builder import GROUND_TOP
from world3_builder import MountainLevel


class AlienLevel(MountainLevel):
    GROUND = "alien/Ground"
    WALL = "alien/Wall"

    def __init__(self, number, size, score, pits=(), sky=None):
        super().__init__(number, size, score, pits, sky)
        self.number = f"{number}D"      # the scene name's number: "Level 1D"

    def ledge(self, x, top):
        """A floating rock (3 wide, 0.6 thick) whose top is at height `top`; returns `top`."""
        self._piece_at("alien/Ledge", "Ledge", x, top - 0.3)
        return top

    def mushroom(self, x, y=GROUND_TOP, size=1.0):
        self._piece_at("alien/Mushroom", "Mushroom", x, y + 1.1 * size - 0.03,
                       scale=(size, size) if size != 1 else None)

    def crystal(self, x, y=GROUND_TOP, size=1.0):
        self._piece_at("alien/Crystal", "Crystal", x, y + 1.0 * size - 0.03,
                       scale=(size, size) if size != 1 else None)

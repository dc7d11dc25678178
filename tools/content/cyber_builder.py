"""The builder of Tech City's level scenes (world code 999, "Level 1C" on),
used by make_cyber_levels.py.

A Tech City level is built as a world-1 level (world1_builder.Level: the
ground strip at the launch height from wall to wall, the out-of-map areas,
pits, the structures, machinery, enemies, objectives and coins) on the city's
own steel deck and end towers, with the Mountain's moving and timed lasers
and deadly zone (world3_builder.MountainLevel), steel girders to stand pieces
on, and neon street lamps as decor. Its scenes are named "Level NC".
"""
from world1_builder import GROUND_TOP
from world3_builder import MountainLevel


class CyberLevel(MountainLevel):
    GROUND = "cyber/Ground"
    WALL = "cyber/Wall"
    SUFFIX = "C"

    def ledge(self, x, top):
        """A steel girder (3 wide, 0.6 thick) whose top is at height `top`; returns `top`."""
        self._piece_at("cyber/Ledge", "Girder", x, top - 0.3)
        return top

    def lamp(self, x, y=GROUND_TOP, size=1.0):
        """A neon street lamp standing with its foot at height y: decor only."""
        self._piece_at("cyber/Lamp", "Lamp", x, y + 1.5 * size - 0.03, scale=(size, size) if size != 1 else None)

    def pine(self, x, y=GROUND_TOP, size=1.0):
        # The city has no pines: its decor is the lamp.
        self.lamp(x, y, size)

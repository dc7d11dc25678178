#!/usr/bin/env python3
"""Writes the world maps: the scenes LevelSelect1 (bamboo forest),
LevelSelect2 (village), LevelSelect3 (mountain), LevelSelect999 (neon city)
and LevelSelect998 (alien planet), their art under assets/art/worldmap/, the
marker and character templates under assets/templates/worldmap/ and the
character's animations. Run it after changing a map; the files it writes are
what ships.

A map is a side view 153 units wide (x -15 .. 138, the map camera's bounds)
and 7.6 units high, cut into eight scenery panels. A road winds through it
with one marker per level, numbered on from the world before (world 1 from
1, world 2 from 50, world 3 from 100, the neon city and the alien planet
from 1). The last marker of each map is the harbour to the other worlds.
A marker whose level has no scene file yet ("Level N.json", with "C" in the
neon city and "D" on the alien planet) gets no SceneName: the game draws it
locked with its "soon" badge and it can never be played.

The road is the Catmull-Rom curve through the markers' pivots, the curve the
walking character follows (WaypointsPath), so art and walk agree."""
import json
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
ART = "art/worldmap"
INK = "#2b2140"

X_MIN, X_MAX, Y_MIN, Y_MAX = -15.0, 138.0, -3.8, 3.8
PANELS = 8
PANEL_W = (X_MAX - X_MIN) / PANELS
PPU = 80  # pixels per unit of the scenery art
ROAD_FIRST_X, ROAD_LAST_X = -11.5, 134.5
ROAD_LOW, ROAD_HIGH = -1.85, 1.35  # keeps stars and tallies clear of the top and bottom bars


WORLDS = {
    1: dict(name="Bamboo", title="Bamboo Forest", first=1, levels=49, suffix="", travel_to="Village", up=True,
            marker="#e84a5f", sky=("#62bdf0", "#bfe6f7", "#eef9e6"), road="#e9cf98", road_edge="#b9925a",
            seed=11),
    2: dict(name="Village", title="Ninja Village", first=50, levels=50, suffix="", travel_to="Mountain", up=True,
            marker="#f08a24", sky=("#f6a66b", "#fbd3a0", "#fff1d6"), road="#d9c3a3", road_edge="#9c7f5e",
            seed=22),
    3: dict(name="Mountain", title="Sacred Mountain", first=100, levels=50, suffix="", travel_to="Bamboo", up=True,
            marker="#4f7fd9", sky=("#5d8fd6", "#a9c8ee", "#e8f1fb"), road="#c9c3bb", road_edge="#7d756d",
            seed=33),
    999: dict(name="Cyber", title="Tech City", first=1, levels=30, suffix="C", travel_to="Bamboo", up=True,
              marker="#19d3e6", sky=("#0d0726", "#2a0f55", "#5a1a78"), road="#2c2a4a", road_edge="#ff3df2",
              seed=99),
    998: dict(name="Alien", title="Alien World", first=1, levels=30, suffix="D", travel_to="Bamboo", up=True,
              marker="#8ee04a", sky=("#1b0f3d", "#4a2a7a", "#b15fa8"), road="#b38cd9", road_edge="#5b3a86",
              seed=98),
}


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")


def write_text(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def r2(v):
    return round(v, 3)


# ---------------------------------------------------------------- the road

def road_points(world, count):
    """Pivots of the markers: evenly along x, winding up and down."""
    rnd = random.Random(WORLDS[world]["seed"])
    step = (ROAD_LAST_X - ROAD_FIRST_X) / (count - 1)
    mid, amp = (ROAD_LOW + ROAD_HIGH) / 2, (ROAD_HIGH - ROAD_LOW) / 2
    phase = rnd.uniform(0, math.pi)
    freq = 0.62 if count > 40 else 1.05
    points = []
    for i in range(count):
        x = ROAD_FIRST_X + i * step + rnd.uniform(-0.25, 0.25) * step
        # Maps with fewer markers wind more, so their road still fills the view.
        y = mid + amp * (0.8 * math.sin(i * freq + phase) + 0.2 * math.sin(i * 1.7 + 2 * phase))
        points.append((r2(x), r2(max(ROAD_LOW, min(ROAD_HIGH, y)))))
    return points


def catmull_bezier(points):
    """The road as cubic Bezier segments (the Catmull-Rom curve of WaypointsPath)."""
    segs = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        segs.append((p1, c1, c2, p2))
    return segs


class Panel:
    """One scenery panel: world coordinates in, SVG pixels out."""

    def __init__(self, index):
        self.x0 = X_MIN + index * PANEL_W
        self.w = int(round(PANEL_W * PPU))
        self.h = int(round((Y_MAX - Y_MIN) * PPU))
        self.parts = []
        self.clips = 0

    def clip_id(self):
        self.clips += 1
        return self.clips

    def px(self, x):
        return round((x - self.x0) * PPU, 1)

    def py(self, y):
        return round((Y_MAX - y) * PPU, 1)

    def visible(self, x, margin=3.0):
        return self.x0 - margin <= x <= self.x0 + PANEL_W + margin

    def add(self, s):
        self.parts.append(s)

    def svg(self, comment, defs=""):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}" data-pixels-per-unit="{PPU}">\n  <!-- {comment} -->\n')
        return head + (f"  <defs>{defs}</defs>\n" if defs else "") + "\n".join("  " + p for p in self.parts) + "\n</svg>\n"


def road_path_d(panel, segs):
    d = []
    for (p1, c1, c2, p2) in segs:
        if not (panel.visible(p1[0], 4) or panel.visible(p2[0], 4)):
            continue
        d.append(f"M{panel.px(p1[0])} {panel.py(p1[1])} C{panel.px(c1[0])} {panel.py(c1[1])} "
                 f"{panel.px(c2[0])} {panel.py(c2[1])} {panel.px(p2[0])} {panel.py(p2[1])}")
    return " ".join(d)


def draw_road(panel, segs, w, glow=False):
    d = road_path_d(panel, segs)
    if not d:
        return
    if glow:
        panel.add(f'<path d="{d}" fill="none" stroke="{w["road_edge"]}" stroke-opacity="0.35" stroke-width="74" stroke-linecap="round"/>')
    panel.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="58" stroke-linecap="round"/>')
    panel.add(f'<path d="{d}" fill="none" stroke="{w["road_edge"]}" stroke-width="52" stroke-linecap="round"/>')
    panel.add(f'<path d="{d}" fill="none" stroke="{w["road"]}" stroke-width="40" stroke-linecap="round"/>')
    dash = "#ffffff" if not glow else "#7ff6ff"
    panel.add(f'<path d="{d}" fill="none" stroke="{dash}" stroke-opacity="0.7" stroke-width="6" '
              f'stroke-dasharray="14 22" stroke-linecap="round"/>')


# ------------------------------------------------------------ scenery kinds

def hills(panel, rnd, base_y, amp, color, stroke_op=0.15, bumps=5):
    pts = []
    n = bumps * 4
    for i in range(n + 1):
        x = panel.x0 - 1 + (PANEL_W + 2) * i / n
        # Continuous across panels: a function of world x only.
        y = base_y + amp * (math.sin(x * 0.35 + rnd) * 0.6 + math.sin(x * 0.9 + 2 * rnd) * 0.4)
        pts.append((panel.px(x), panel.py(y)))
    d = f"M{pts[0][0]} {panel.h + 20} " + " ".join(f"L{x} {y}" for x, y in pts) + f" L{pts[-1][0]} {panel.h + 20} Z"
    panel.add(f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-opacity="{stroke_op}" stroke-width="5" stroke-linejoin="round"/>')


def bamboo(panel, x, y_base, height, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    top = pb - height * PPU
    w = rnd.uniform(12, 18)
    panel.add(f'<path d="M{px - w / 2} {pb} L{px - w / 2 + 6} {top} L{px + w / 2 + 6} {top} L{px + w / 2} {pb} Z" '
              f'fill="#7cc46a" stroke="{INK}" stroke-opacity="0.35" stroke-width="3" stroke-linejoin="round"/>')
    seg = rnd.uniform(36, 50)
    yy = pb - seg
    while yy > top + 10:
        t = (pb - yy) / (pb - top)
        panel.add(f'<path d="M{px - w / 2 + 6 * t - 1} {yy:.1f} L{px + w / 2 + 6 * t + 1} {yy:.1f}" stroke="#4f9a48" stroke-width="4" stroke-linecap="round"/>')
        if rnd.random() < 0.35:
            side = rnd.choice((-1, 1))
            lx = px + 6 * t + side * w / 2
            panel.add(f'<path d="M{lx:.1f} {yy:.1f} Q{lx + side * 22:.1f} {yy - 14:.1f} {lx + side * 44:.1f} {yy - 4:.1f} '
                      f'Q{lx + side * 20:.1f} {yy + 2:.1f} {lx:.1f} {yy:.1f} Z" fill="#8fd47a" stroke="{INK}" stroke-opacity="0.3" stroke-width="2.5"/>')
        yy -= seg


def pine(panel, x, y_base, size, snow=False):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    panel.add(f'<rect x="{px - s * 0.06:.1f}" y="{pb - s * 0.25:.1f}" width="{s * 0.12:.1f}" height="{s * 0.25:.1f}" fill="#7a5236" stroke="{INK}" stroke-opacity="0.4" stroke-width="3"/>')
    for k, (wid, top) in enumerate(((0.5, 0.55), (0.4, 0.8), (0.3, 1.05))):
        yb = pb - s * (0.2 + 0.25 * k)
        panel.add(f'<path d="M{px - s * wid:.1f} {yb:.1f} L{px:.1f} {pb - s * top:.1f} L{px + s * wid:.1f} {yb:.1f} Z" '
                  f'fill="#3f8a5a" stroke="{INK}" stroke-opacity="0.4" stroke-width="3" stroke-linejoin="round"/>')
        if snow:
            panel.add(f'<path d="M{px - s * wid * 0.45:.1f} {pb - s * (top - 0.12):.1f} L{px:.1f} {pb - s * top:.1f} '
                      f'L{px + s * wid * 0.45:.1f} {pb - s * (top - 0.12):.1f} Z" fill="#ffffff"/>')


def house(panel, x, y_base, size, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    wall = rnd.choice(("#fff4dc", "#f6e2c2", "#fbe9d0"))
    roof = rnd.choice(("#b5473a", "#4a5f8a", "#6b4a3a"))
    panel.add(f'<rect x="{px - s * 0.45:.1f}" y="{pb - s * 0.55:.1f}" width="{s * 0.9:.1f}" height="{s * 0.55:.1f}" fill="{wall}" stroke="{INK}" stroke-opacity="0.5" stroke-width="3"/>')
    panel.add(f'<rect x="{px - s * 0.1:.1f}" y="{pb - s * 0.32:.1f}" width="{s * 0.2:.1f}" height="{s * 0.32:.1f}" fill="#7a5236" stroke="{INK}" stroke-opacity="0.5" stroke-width="2"/>')
    for wx in (-0.3, 0.2):
        panel.add(f'<rect x="{px + s * wx:.1f}" y="{pb - s * 0.45:.1f}" width="{s * 0.12:.1f}" height="{s * 0.12:.1f}" fill="#ffd97a" stroke="{INK}" stroke-opacity="0.5" stroke-width="2"/>')
    panel.add(f'<path d="M{px - s * 0.62:.1f} {pb - s * 0.52:.1f} Q{px - s * 0.3:.1f} {pb - s * 0.62:.1f} {px:.1f} {pb - s * 0.95:.1f} '
              f'Q{px + s * 0.3:.1f} {pb - s * 0.62:.1f} {px + s * 0.62:.1f} {pb - s * 0.52:.1f} Z" fill="{roof}" stroke="{INK}" stroke-opacity="0.6" stroke-width="3" stroke-linejoin="round"/>')


def blossom_tree(panel, x, y_base, size, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    panel.add(f'<path d="M{px - s * 0.05:.1f} {pb:.1f} Q{px:.1f} {pb - s * 0.4:.1f} {px + s * 0.08:.1f} {pb - s * 0.6:.1f} L{px + s * 0.12:.1f} {pb - s * 0.58:.1f} '
              f'Q{px + s * 0.06:.1f} {pb - s * 0.3:.1f} {px + s * 0.07:.1f} {pb:.1f} Z" fill="#6b4a3a" stroke="{INK}" stroke-opacity="0.4" stroke-width="3"/>')
    for _ in range(6):
        cx = px + rnd.uniform(-0.35, 0.4) * s
        cy = pb - s * rnd.uniform(0.55, 0.9)
        r = s * rnd.uniform(0.16, 0.24)
        panel.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{rnd.choice(("#ffc1d6", "#ffb0c8", "#ffd4e2"))}" stroke="{INK}" stroke-opacity="0.2" stroke-width="2.5"/>')


def lantern(panel, x, y_base):
    px, pb = panel.px(x), panel.py(y_base)
    panel.add(f'<rect x="{px - 4}" y="{pb - 70}" width="8" height="70" fill="#6b4a3a"/>')
    panel.add(f'<rect x="{px - 14}" y="{pb - 96}" width="28" height="30" rx="10" fill="#ff6b4a" stroke="{INK}" stroke-opacity="0.5" stroke-width="3"/>')
    panel.add(f'<circle cx="{px}" cy="{pb - 81}" r="8" fill="#ffe08a" fill-opacity="0.8"/>')


def torii(panel, x, y_base, size):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    for dx in (-0.35, 0.35):
        panel.add(f'<rect x="{px + s * dx - s * 0.05:.1f}" y="{pb - s:.1f}" width="{s * 0.1:.1f}" height="{s:.1f}" fill="#d94a3a" stroke="{INK}" stroke-opacity="0.5" stroke-width="3"/>')
    panel.add(f'<rect x="{px - s * 0.5:.1f}" y="{pb - s * 0.8:.1f}" width="{s:.1f}" height="{s * 0.08:.1f}" fill="#d94a3a" stroke="{INK}" stroke-opacity="0.5" stroke-width="3"/>')
    panel.add(f'<path d="M{px - s * 0.62:.1f} {pb - s * 1.02:.1f} Q{px:.1f} {pb - s * 0.92:.1f} {px + s * 0.62:.1f} {pb - s * 1.02:.1f} '
              f'L{px + s * 0.56:.1f} {pb - s * 0.9:.1f} L{px - s * 0.56:.1f} {pb - s * 0.9:.1f} Z" fill="#2b2140"/>')


def rock(panel, x, y_base, size, color="#a9a39b"):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    panel.add(f'<path d="M{px - s * 0.5:.1f} {pb:.1f} Q{px - s * 0.45:.1f} {pb - s * 0.55:.1f} {px - s * 0.05:.1f} {pb - s * 0.6:.1f} '
              f'Q{px + s * 0.45:.1f} {pb - s * 0.5:.1f} {px + s * 0.5:.1f} {pb:.1f} Z" fill="{color}" stroke="{INK}" stroke-opacity="0.4" stroke-width="3"/>')


def tower(panel, x, y_base, width, height, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    w, h = width * PPU, height * PPU
    body = rnd.choice(("#1c1440", "#241a52", "#1a1f4a", "#2b1648"))
    panel.add(f'<rect x="{px - w / 2:.1f}" y="{pb - h:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{body}" stroke="#ff3df2" stroke-opacity="0.5" stroke-width="3"/>')
    neon = rnd.choice(("#19d3e6", "#ff3df2", "#ffe94a", "#7cff6b"))
    panel.add(f'<rect x="{px - w / 2:.1f}" y="{pb - h:.1f}" width="{w:.1f}" height="6" fill="{neon}"/>')
    cols = max(2, int(w // 18))
    rows = int(h // 26)
    for r in range(rows):
        for c in range(cols):
            if rnd.random() < 0.45:
                wx = px - w / 2 + 8 + c * (w - 16) / cols
                wy = pb - h + 18 + r * 26
                panel.add(f'<rect x="{wx:.1f}" y="{wy:.1f}" width="8" height="12" fill="{rnd.choice(("#ffe94a", "#19d3e6", "#ff9bf5"))}" fill-opacity="0.85"/>')
    if rnd.random() < 0.5:
        panel.add(f'<path d="M{px:.1f} {pb - h:.1f} L{px:.1f} {pb - h - 40:.1f}" stroke="#ff3df2" stroke-width="4"/>'
                  f'<circle cx="{px:.1f}" cy="{pb - h - 42:.1f}" r="6" fill="#ff3df2"/>')


def crystal(panel, x, y_base, size, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    color = rnd.choice(("#7ff6ff", "#c38bff", "#8ee04a"))
    for dx, hh in ((-0.18, 0.7), (0, 1.0), (0.2, 0.6)):
        cx = px + dx * s
        panel.add(f'<path d="M{cx - s * 0.1:.1f} {pb:.1f} L{cx - s * 0.08:.1f} {pb - s * hh * 0.8:.1f} L{cx:.1f} {pb - s * hh:.1f} '
                  f'L{cx + s * 0.08:.1f} {pb - s * hh * 0.8:.1f} L{cx + s * 0.1:.1f} {pb:.1f} Z" fill="{color}" fill-opacity="0.9" stroke="{INK}" stroke-opacity="0.5" stroke-width="3"/>')


def alien_plant(panel, x, y_base, size, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    stem = "#5b3a86"
    panel.add(f'<path d="M{px:.1f} {pb:.1f} Q{px - s * 0.2:.1f} {pb - s * 0.5:.1f} {px + s * 0.05:.1f} {pb - s:.1f}" fill="none" stroke="{stem}" stroke-width="8" stroke-linecap="round"/>')
    panel.add(f'<circle cx="{px + s * 0.05:.1f}" cy="{pb - s:.1f}" r="{s * 0.16:.1f}" fill="{rnd.choice(("#ff8ad8", "#8ee04a", "#ffe94a"))}" stroke="{INK}" stroke-opacity="0.5" stroke-width="3"/>')


def crater(panel, x, y, size):
    px, py = panel.px(x), panel.py(y)
    s = size * PPU
    panel.add(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{s:.1f}" ry="{s * 0.3:.1f}" fill="#7a4f9e" stroke="{INK}" stroke-opacity="0.35" stroke-width="3"/>')
    panel.add(f'<ellipse cx="{px:.1f}" cy="{py + s * 0.05:.1f}" rx="{s * 0.75:.1f}" ry="{s * 0.18:.1f}" fill="#5b3a86"/>')


def far_mountains(panel, base_y, color, snow=None, seed=0.0, height=2.2):
    pts = []
    n = 30
    for i in range(n + 1):
        x = panel.x0 - 1 + (PANEL_W + 2) * i / n
        # Peaks: a sharpened sine, continuous across panels (world x only).
        y = base_y + height * abs(math.sin(x * 0.21 + seed)) ** 0.7 * (0.65 + 0.35 * math.sin(x * 0.07 + seed))
        pts.append((panel.px(x), panel.py(y)))
    d = f"M{pts[0][0]} {panel.h} " + " ".join(f"L{x} {y}" for x, y in pts) + f" L{pts[-1][0]} {panel.h} Z"
    panel.add(f'<path d="{d}" fill="{color}" stroke="{INK}" stroke-opacity="0.12" stroke-width="4" stroke-linejoin="round"/>')
    if snow:
        # Caps: the outline above the snow line, closed by a wavy edge
        # (computed here: the renderer's SVG reader has no clip paths).
        level = base_y + height * 0.62
        line = panel.py(level)
        world = [(x, y) for x, y in zip([panel.x0 - 1 + (PANEL_W + 2) * i / n for i in range(n + 1)], [Y_MAX - py / PPU for _, py in pts])]
        run = []
        for i in range(len(world)):
            above = world[i][1] > level
            if above:
                if not run and i > 0:
                    run.append(cross(world[i - 1], world[i], level))
                run.append(world[i])
            if run and (not above or i == len(world) - 1):
                if not above:
                    run.append(cross(world[i - 1], world[i], level))
                snow_cap(panel, run, line, snow)
                run = []


def cross(a, b, level):
    t = (level - a[1]) / (b[1] - a[1]) if b[1] != a[1] else 0
    return (a[0] + (b[0] - a[0]) * t, level)


def snow_cap(panel, run, line, color):
    top = " ".join(f"L{panel.px(x)} {panel.py(y)}" for x, y in run[1:])
    x0, x1 = panel.px(run[0][0]), panel.px(run[-1][0])
    steps = max(2, int((x1 - x0) // 24))
    edge = " ".join(f"L{x1 - (x1 - x0) * k / steps:.1f} {line + (10 if k % 2 else 0)}" for k in range(1, steps))
    panel.add(f'<path d="M{x0} {line} {top} {edge} Z" fill="{color}"/>')


def tufts(panel, rnd, count, y_lo, y_hi, pts, color, flower_colors=()):
    """Grass tufts and flowers scattered over the ground."""
    for _ in range(count):
        x = rnd.uniform(panel.x0, panel.x0 + PANEL_W)
        y = rnd.uniform(y_lo, y_hi)
        if near_road(x, y, pts, 0.6):
            continue
        px, py = panel.px(x), panel.py(y)
        panel.add(f'<path d="M{px - 10:.1f} {py:.1f} Q{px - 8:.1f} {py - 14:.1f} {px - 14:.1f} {py - 22:.1f} M{px:.1f} {py:.1f} '
                  f'Q{px + 1:.1f} {py - 16:.1f} {px:.1f} {py - 28:.1f} M{px + 10:.1f} {py:.1f} Q{px + 9:.1f} {py - 14:.1f} {px + 15:.1f} {py - 21:.1f}" '
                  f'fill="none" stroke="{color}" stroke-width="4" stroke-linecap="round"/>')
        if flower_colors and rnd.random() < 0.45:
            fc = rnd.choice(flower_colors)
            panel.add(f'<circle cx="{px:.1f}" cy="{py - 30:.1f}" r="7" fill="{fc}" stroke="{INK}" stroke-opacity="0.4" stroke-width="2"/>'
                      f'<circle cx="{px:.1f}" cy="{py - 30:.1f}" r="2.5" fill="#ffe24a"/>')


def bush(panel, x, y_base, size, color):
    px, pb = panel.px(x), panel.py(y_base)
    s = size * PPU
    panel.add(f'<path d="M{px - s * 0.5:.1f} {pb:.1f} A{s * 0.25:.1f} {s * 0.25:.1f} 0 0 1 {px - s * 0.2:.1f} {pb - s * 0.35:.1f} '
              f'A{s * 0.3:.1f} {s * 0.3:.1f} 0 0 1 {px + s * 0.25:.1f} {pb - s * 0.3:.1f} A{s * 0.25:.1f} {s * 0.25:.1f} 0 0 1 {px + s * 0.5:.1f} {pb:.1f} Z" '
              f'fill="{color}" stroke="{INK}" stroke-opacity="0.3" stroke-width="3" stroke-linejoin="round"/>')


def pond(panel, x, y, size):
    px, py = panel.px(x), panel.py(y)
    s = size * PPU
    panel.add(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{s:.1f}" ry="{s * 0.32:.1f}" fill="#6cc3e8" stroke="{INK}" stroke-opacity="0.35" stroke-width="4"/>')
    panel.add(f'<path d="M{px - s * 0.5:.1f} {py - s * 0.05:.1f} L{px - s * 0.1:.1f} {py - s * 0.05:.1f} M{px + s * 0.1:.1f} {py + s * 0.08:.1f} L{px + s * 0.45:.1f} {py + s * 0.08:.1f}" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>')
    panel.add(f'<ellipse cx="{px + s * 0.55:.1f}" cy="{py - s * 0.02:.1f}" rx="{s * 0.16:.1f}" ry="{s * 0.06:.1f}" fill="#7cc46a" stroke="{INK}" stroke-opacity="0.3" stroke-width="2"/>')


def neon_sign(panel, x, y_base, rnd):
    px, pb = panel.px(x), panel.py(y_base)
    color = rnd.choice(("#19d3e6", "#ff3df2", "#ffe94a", "#7cff6b"))
    panel.add(f'<rect x="{px - 3:.1f}" y="{pb - 90:.1f}" width="6" height="90" fill="#3a2f6a"/>')
    panel.add(f'<rect x="{px - 34:.1f}" y="{pb - 128:.1f}" width="68" height="40" rx="8" fill="#1a1040" stroke="{color}" stroke-width="5"/>')
    panel.add(f'<path d="M{px - 20:.1f} {pb - 108:.1f} L{px + 20:.1f} {pb - 108:.1f}" stroke="{color}" stroke-width="6" stroke-linecap="round"/>')


def street_lamp(panel, x, y_base, color):
    px, pb = panel.px(x), panel.py(y_base)
    panel.add(f'<path d="M{px:.1f} {pb:.1f} L{px:.1f} {pb - 110:.1f} Q{px:.1f} {pb - 124:.1f} {px + 18:.1f} {pb - 124:.1f}" fill="none" stroke="#3a2f6a" stroke-width="7"/>')
    panel.add(f'<circle cx="{px + 22:.1f}" cy="{pb - 120:.1f}" r="16" fill="{color}" fill-opacity="0.3"/><circle cx="{px + 22:.1f}" cy="{pb - 120:.1f}" r="7" fill="{color}"/>')


def scatter(rnd, panel, count, margin=0.5):
    xs = []
    for _ in range(count):
        xs.append(rnd.uniform(panel.x0 + margin, panel.x0 + PANEL_W - margin))
    return sorted(xs)


def spots(rnd, panel, count, y_lo, y_hi, pts):
    """Places off the road for scenery, farthest (highest) first so nearer
    things are drawn over them."""
    found = []
    for _ in range(count):
        x, y = rnd.uniform(panel.x0 + 0.5, panel.x0 + PANEL_W - 0.5), rnd.uniform(y_lo, y_hi)
        if not near_road(x, y, pts):
            found.append((x, y))
    return sorted(found, key=lambda p: -p[1])


def near_road(x, y, pts, clearance=1.05):
    """True when (x, y) is where a marker, its stars or its tally would sit."""
    for (px, py) in pts:
        if abs(px - x) < 1.4 and -clearance - 0.5 < y - py < clearance + 0.6:
            return True
    return False


def road_y_at(pts, x):
    for (a, b) in zip(pts, pts[1:]):
        if a[0] <= x <= b[0]:
            t = (x - a[0]) / (b[0] - a[0])
            return a[1] + (b[1] - a[1]) * t
    return pts[0][1] if x < pts[0][0] else pts[-1][1]


def paint_panel(world, index, pts, segs):
    w = WORLDS[world]
    p = Panel(index)
    rnd = random.Random(w["seed"] * 100 + index)
    glow = world in (999, 998)
    if world == 1:
        far_mountains(p, 1.2, "#bfe0cf", snow="#ffffff", seed=0.3, height=1.9)
        for x in scatter(rnd, p, 10):
            bamboo(p, x, 0.6, rnd.uniform(2.6, 3.4), rnd)
        hills(p, 0.9, 0.7, 0.55, "#a6d98f")
        hills(p, 2.1, -0.9, 0.45, "#8cc972", bumps=6)
        for x in scatter(rnd, p, 3):
            y = rnd.uniform(-3.3, -2.3)
            if not near_road(x, y, pts, 1.2):
                pond(p, x, y, rnd.uniform(0.9, 1.3))
        for x, y in spots(rnd, p, 16, -3.5, 0.4, pts):
            k = rnd.random()
            if k < 0.45:
                bamboo(p, x, y, rnd.uniform(1.4, 2.4), rnd)
            elif k < 0.8:
                bush(p, x, y, rnd.uniform(0.7, 1.1), rnd.choice(("#6fb85c", "#7cc46a", "#5fa850")))
            else:
                rock(p, x, y, rnd.uniform(0.5, 0.8))
        tufts(p, rnd, 40, -3.7, 0.5, pts, "#5fa850", ("#ffffff", "#ff9bb5", "#ffd34a"))
    elif world == 2:
        far_mountains(p, 1.4, "#e9c2a0", seed=1.1, height=1.4)
        hills(p, 0.4, 0.9, 0.4, "#cbe08f")
        for x in scatter(rnd, p, 5):
            house(p, x, rnd.uniform(0.9, 1.4), rnd.uniform(1.1, 1.5), rnd)
        hills(p, 1.7, -0.8, 0.4, "#b3d47a", bumps=6)
        for x, y in spots(rnd, p, 16, -3.5, 0.6, pts):
            k = rnd.random()
            if k < 0.35:
                house(p, x, y, rnd.uniform(1.0, 1.3), rnd)
            elif k < 0.65:
                blossom_tree(p, x, y, rnd.uniform(1.1, 1.5), rnd)
            elif k < 0.8:
                lantern(p, x, y)
            else:
                bush(p, x, y, rnd.uniform(0.6, 0.9), "#9cc46a")
        tufts(p, rnd, 30, -3.7, 0.6, pts, "#8db35a", ("#ffc1d6", "#ffffff"))
    elif world == 3:
        far_mountains(p, 0.6, "#9fb6d6", snow="#ffffff", seed=2.3, height=2.9)
        far_mountains(p, 0.2, "#7f98bd", snow="#eef4ff", seed=4.1, height=2.0)
        hills(p, 2.8, -0.5, 0.6, "#8fae86", bumps=6)
        for x, y in spots(rnd, p, 18, -3.5, 0.6, pts):
            k = rnd.random()
            if k < 0.65:
                pine(p, x, y, rnd.uniform(1.1, 1.7), snow=y > -0.8)
            elif k < 0.88:
                rock(p, x, y, rnd.uniform(0.6, 1.0), "#9a948c")
            else:
                torii(p, x, y, 1.3)
        tufts(p, rnd, 24, -3.7, 0.2, pts, "#6f8f66")
    elif world == 999:
        # Stars, then two rows of towers and a glowing street level.
        for _ in range(40):
            p.add(f'<circle cx="{rnd.uniform(0, p.w):.1f}" cy="{rnd.uniform(0, p.h * 0.3):.1f}" r="{rnd.uniform(1, 2.6):.1f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.4, 0.9):.2f}"/>')
        x = p.x0 - 1
        while x < p.x0 + PANEL_W + 1:
            wdt = rnd.uniform(1.0, 1.8)
            tower(p, x + wdt / 2, 0.3, wdt, rnd.uniform(1.6, 2.8), rnd)
            x += wdt + rnd.uniform(0.05, 0.4)
        p.add(f'<rect x="0" y="{p.py(0.5)}" width="{p.w}" height="{p.h}" fill="#120a30"/>')
        p.add(f'<path d="M0 {p.py(0.5)} L{p.w} {p.py(0.5)}" stroke="#19d3e6" stroke-width="5" stroke-opacity="0.8"/>')
        for k in range(10):
            yy = p.py(0.5) + (p.h - p.py(0.5)) * (k + 1) / 11
            p.add(f'<path d="M0 {yy:.1f} L{p.w} {yy:.1f}" stroke="#ff3df2" stroke-opacity="{0.08 + 0.02 * k:.2f}" stroke-width="2"/>')
        for k in range(-6, 14):
            xx = p.w / 2 + k * 120
            p.add(f'<path d="M{xx:.1f} {p.py(0.5)} L{p.w / 2 + k * 300:.1f} {p.h}" stroke="#ff3df2" stroke-opacity="0.12" stroke-width="2"/>')
        for x, y in spots(rnd, p, 8, -3.5, 0.0, pts):
            k = rnd.random()
            if k < 0.55:
                street_lamp(p, x, y, rnd.choice(("#19d3e6", "#ff3df2")))
            elif k < 0.85:
                tower(p, x, y, rnd.uniform(1.1, 1.5), rnd.uniform(0.7, 0.9), rnd)
            else:
                neon_sign(p, x, y, rnd)
    elif world == 998:
        for _ in range(30):
            p.add(f'<circle cx="{rnd.uniform(0, p.w):.1f}" cy="{rnd.uniform(0, p.h * 0.4):.1f}" r="{rnd.uniform(1, 2.4):.1f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.4, 0.9):.2f}"/>')
        if index % 3 == 1:
            cx, cy = p.w * 0.7, p.py(2.6)
            p.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="70" fill="#ffb86b" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>')
            p.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="120" ry="22" fill="none" stroke="#ffe0b0" stroke-width="8" transform="rotate(-15 {cx:.1f} {cy:.1f})"/>')
        far_mountains(p, 0.9, "#6a3f8f", seed=0.7, height=1.6)
        hills(p, 1.3, 0.1, 0.5, "#8a5fb8", bumps=6)
        hills(p, 3.1, -1.2, 0.35, "#9b6fc4", bumps=7)
        for x, y in spots(rnd, p, 18, -3.5, 0.4, pts):
            k = rnd.random()
            if k < 0.4:
                crystal(p, x, y, rnd.uniform(0.7, 1.1), rnd)
            elif k < 0.75:
                alien_plant(p, x, y, rnd.uniform(0.8, 1.3), rnd)
            else:
                crater(p, x, y, rnd.uniform(0.5, 0.8))
        tufts(p, rnd, 20, -3.7, 0.3, pts, "#c38bff")
    draw_road(p, segs, w, glow=glow)
    return p.svg(f"{w['title']}: scenery panel {index + 1} of {PANELS} with its part of the road. "
                 f"{PANEL_W:.3f} x {Y_MAX - Y_MIN:.1f} units, centred pivot.")


def sky_svg(world):
    w = WORLDS[world]
    top, mid, low = w["sky"]
    wpx, hpx = 1800, 760  # 18 x 7.6 units: covers the view at any phone aspect
    extra = ""
    if world == 1:
        extra = ('<circle cx="1380" cy="150" r="70" fill="#fff1a8" stroke="#f5c95a" stroke-width="6"/>'
                 '<path d="M220 200 A40 40 0 0 1 230 130 A52 52 0 0 1 330 110 A46 46 0 0 1 420 140 A36 36 0 0 1 430 200 Z" fill="#ffffff" fill-opacity="0.9"/>'
                 '<path d="M820 140 A30 30 0 0 1 826 86 A40 40 0 0 1 900 70 A36 36 0 0 1 966 92 A28 28 0 0 1 974 140 Z" fill="#ffffff" fill-opacity="0.85"/>')
    elif world == 2:
        extra = ('<circle cx="1300" cy="250" r="110" fill="#ffdf8a" fill-opacity="0.9"/>'
                 '<path d="M300 160 A40 40 0 0 1 310 90 A52 52 0 0 1 410 70 A46 46 0 0 1 500 100 A36 36 0 0 1 510 160 Z" fill="#fff3e0" fill-opacity="0.85"/>')
    elif world == 3:
        extra = ('<circle cx="1450" cy="120" r="60" fill="#ffffff" fill-opacity="0.9"/>'
                 '<path d="M500 120 A40 40 0 0 1 510 60 A52 52 0 0 1 610 40 A46 46 0 0 1 700 70 A36 36 0 0 1 710 120 Z" fill="#ffffff" fill-opacity="0.8"/>')
    elif world == 999:
        extra = '<circle cx="1350" cy="140" r="64" fill="#ff3df2" fill-opacity="0.25"/><circle cx="1350" cy="140" r="44" fill="#ffd1fb" fill-opacity="0.8"/>'
    elif world == 998:
        extra = ('<circle cx="300" cy="130" r="48" fill="#8ee04a" fill-opacity="0.85"/>'
                 '<circle cx="420" cy="90" r="20" fill="#ffe0b0" fill-opacity="0.85"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{wpx}" height="{hpx}" viewBox="0 0 {wpx} {hpx}" data-pixels-per-unit="100">\n'
            f'  <!-- {w["title"]}: the sky behind the map, fixed to the camera. 18 x 7.6 units, centred pivot. -->\n'
            f'  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="{hpx}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="0.6" stop-color="{mid}"/><stop offset="1" stop-color="{low}"/></linearGradient></defs>\n'
            f'  <rect x="0" y="0" width="{wpx}" height="{hpx}" fill="url(#sky)"/>\n  {extra}\n</svg>\n')


# ----------------------------------------------------------- shared pieces

def marker_svg(color):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120" data-pixels-per-unit="100">\n'
            f'  <!-- A level marker: a round stone set in the road, in the world\'s colour. 1.2 units, centred pivot. -->\n'
            f'  <ellipse cx="60" cy="70" rx="52" ry="46" fill="{INK}" fill-opacity="0.35"/>\n'
            f'  <circle cx="60" cy="60" r="50" fill="{color}" stroke="{INK}" stroke-width="7"/>\n'
            f'  <circle cx="60" cy="60" r="38" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5"/>\n'
            f'  <path d="M28 44 A36 36 0 0 1 70 24" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="7" stroke-linecap="round"/>\n'
            f'</svg>\n')


SHARED_ART = {
    "flag.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="80" height="120" viewBox="0 0 80 120" data-pixels-per-unit="100">
  <!-- The pennant behind a level marker, on its pole. White so the game can tint it. -->
  <path d="M16 116 L16 10" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>
  <path d="M16 116 L16 10" stroke="#8a6a4a" stroke-width="4" stroke-linecap="round"/>
  <path d="M19 12 Q46 6 72 20 Q50 30 70 44 Q44 50 19 42 Z" fill="#ffffff" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
</svg>
''',
    "lock.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="72" viewBox="0 0 64 72" data-pixels-per-unit="100">
  <!-- Padlock of a level that is not open yet. -->
  <path d="M18 34 L18 22 A14 14 0 0 1 46 22 L46 34" fill="none" stroke="{INK}" stroke-width="13"/>
  <path d="M18 34 L18 22 A14 14 0 0 1 46 22 L46 34" fill="none" stroke="#c9c9d6" stroke-width="6"/>
  <rect x="8" y="32" width="48" height="36" rx="8" fill="#f2b632" stroke="{INK}" stroke-width="5"/>
  <circle cx="32" cy="46" r="5" fill="{INK}"/><path d="M32 48 L32 58" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
</svg>
''',
    "soon.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="150" height="48" viewBox="0 0 150 48" data-pixels-per-unit="100">
  <!-- Ribbon across a marker whose level is still to come. -->
  <path d="M4 10 L20 8 L20 40 L4 42 L12 26 Z M146 10 L130 8 L130 40 L146 42 L138 26 Z" fill="#5b4a7a" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <rect x="16" y="4" width="118" height="38" rx="6" fill="#7a68a0" stroke="{INK}" stroke-width="5"/>
</svg>
''',
    "boat.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="140" height="120" viewBox="0 0 140 120" data-pixels-per-unit="100">
  <!-- The boat of a harbour marker: the way to the other worlds. -->
  <path d="M70 10 L70 80" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>
  <path d="M74 14 Q112 40 110 74 L74 74 Z" fill="#fff4dc" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M66 22 Q38 46 40 74 L66 74 Z" fill="#ffd36b" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M62 6 L84 12 L62 18 Z" fill="#e84a5f" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M12 80 L128 80 Q118 112 92 112 L44 112 Q20 112 12 80 Z" fill="#a0643c" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M24 92 L116 92" stroke="#7a4a2a" stroke-width="5"/>
</svg>
''',
    "pulse.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="160" height="80" viewBox="0 0 160 80" data-pixels-per-unit="100">
  <!-- The glowing ring under the standing map character. -->
  <ellipse cx="80" cy="40" rx="74" ry="32" fill="#fff6a8" fill-opacity="0.35" stroke="#ffe24a" stroke-width="8"/>
</svg>
''',
    "star-gold.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64" data-pixels-per-unit="100">
  <!-- A star earned in a level, over its marker. -->
  <path d="M32 4 L40 22 L60 24 L45 37 L50 57 L32 47 L14 57 L19 37 L4 24 L24 22 Z" fill="#ffcc33" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>
  <path d="M32 15 L37 26 L49 27 L40 35 L32 31 Z" fill="#fff3b0" fill-opacity="0.8"/>
</svg>
''',
    "star-empty.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64" data-pixels-per-unit="100">
  <!-- A star not yet earned. -->
  <path d="M32 4 L40 22 L60 24 L45 37 L50 57 L32 47 L14 57 L19 37 L4 24 L24 22 Z" fill="#5b5670" fill-opacity="0.75" stroke="{INK}" stroke-width="4.5" stroke-linejoin="round"/>
</svg>
''',
    "tally.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40" viewBox="0 0 120 40" data-pixels-per-unit="100">
  <!-- The plate under a marker that carries its coin tally. -->
  <rect x="4" y="4" width="112" height="32" rx="16" fill="{INK}" fill-opacity="0.72"/>
  <circle cx="22" cy="20" r="11" fill="#ffcc33" stroke="#8a5a00" stroke-width="3"/>
  <path d="M22 13 L22 27" stroke="#c98a00" stroke-width="3"/>
</svg>
''',
}


def text(value, size, color="#ffffff", outline=0, bold=True):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold, "wrap": False,
         "sortingLayerName": "Default", "sortingOrder": 4}
    if outline:
        t["outlineWidth"] = outline
        t["outlineColor"] = INK
    return t


def sprite(path, size, order, layer="Default", color=None):
    s = {"type": "SpriteRenderer", "sprite": path, "size": list(size), "sortingLayerName": layer, "sortingOrder": order}
    if color:
        s["color"] = color
    return s


def marker_template():
    star = lambda name, x, y: {"name": name, "position": [x, y],
                               "components": [sprite(f"{ART}/star-empty.svg", (0.36, 0.36), 5)]}
    solid_row = lambda n: {"name": f"SolidStars{n}", "active": n == 0, "children": [
        {"name": f"S{k}", "position": [-0.36 + 0.36 * k, 0],
         "components": [sprite(f"{ART}/star-gold.svg" if k < n else f"{ART}/star-empty.svg", (0.34, 0.34), 5)]}
        for k in range(3)]}
    return {"version": 1, "object": {
        "name": "MapLevel",
        "components": [
            sprite(f"{ART}/marker-1.svg", (1.1, 1.1), 2),
            {"type": "CircleCollider2D", "radius": 0.58, "isTrigger": True},
            {"type": "MapLevel", "OverScale": 1.12, "ClickScale": 0.94,
             "lvNumText": "./Number", "coinsFoundTxt": "./Coins", "Lock": "./Lock",
             "StarsHoster": "./Stars", "Star1": "./Stars/Star1", "Star2": "./Stars/Star2", "Star3": "./Stars/Star3",
             "levelFlag": "./Flag", "gotStarSprite": f"{ART}/star-gold.svg", "emptyStarSprite": f"{ART}/star-empty.svg",
             "SolidStarsHoster": "./SolidStars", "SolidStars0": "./SolidStars/SolidStars0",
             "SolidStars1": "./SolidStars/SolidStars1", "SolidStars2": "./SolidStars/SolidStars2",
             "SolidStars3": "./SolidStars/SolidStars3", "travelBoat": "./Boat", "comingSoonBadge": "./Soon",
             "chestClosed": "./ChestClosed", "chestOpen": "./ChestOpen"},
        ],
        "children": [
            {"name": "Flag", "position": [-0.42, 0.62], "components": [sprite(f"{ART}/flag.svg", (0.62, 0.93), 1)]},
            {"name": "Number", "position": [0, 0.02], "components": [text("0", 40, outline=5)]},
            {"name": "Coins", "position": [0.08, -0.8],
             "components": [text("0/5", 22, "#fff4dc")],
             "children": [{"name": "Plate", "position": [-0.08, 0], "components": [sprite(f"{ART}/tally.svg", (0.9, 0.3), 3)]}]},
            {"name": "Stars", "position": [0, 0.78], "children": [
                star("Star1", -0.38, -0.08), star("Star2", 0, 0.06), star("Star3", 0.38, -0.08)]},
            {"name": "SolidStars", "position": [0, 0.78], "active": False, "children": [solid_row(n) for n in range(4)]},
            # The level reward chest beside a marker that carries one (shut until it is opened).
            {"name": "ChestClosed", "position": [0.66, -0.32], "active": False,
             "components": [sprite("art/shop/chest-closed.svg", (0.5, 0.42), 6)]},
            {"name": "ChestOpen", "position": [0.66, -0.32], "active": False,
             "components": [sprite("art/shop/chest-open.svg", (0.5, 0.42), 6)]},
            {"name": "Lock", "position": [0.36, 0.34], "active": False, "components": [sprite(f"{ART}/lock.svg", (0.42, 0.47), 6)]},
            {"name": "Soon", "position": [0, -0.42], "active": False,
             "components": [sprite(f"{ART}/soon.svg", (1.2, 0.38), 6)],
             "children": [{"name": "Label", "position": [0, 0.03],
                           "components": [dict(text("SOON", 22, "#fff4dc"), sortingOrder=7)]}]},
            {"name": "Boat", "position": [0.05, 0.95], "active": False,
             "components": [sprite(f"{ART}/boat.svg", (1.2, 1.03), 3)],
             "children": [{"name": "Destination", "position": [0, 0.75],
                           "components": [dict(text("", 26, "#fff4dc", outline=5), sortingOrder=7),
                                          {"type": "LocalisedLabel"}]}]},
        ]}}


def character_template():
    return {"version": 1, "object": {
        "name": "MapCharacter", "scale": [0.5, 0.5],
        "components": [
            {"type": "WaypointsMover", "levelSelectPulse": "./Pulse", "CharacterAnimator": ".", "Speed": 5},
            {"type": "Animator", "controller": "MapCharacter"},
        ],
        "children": [
            {"name": "Pulse", "position": [0, -0.1], "components": [
                sprite(f"{ART}/pulse.svg", (1.6, 0.8), 1), {"type": "Animator", "controller": "MapPulse"}]},
            {"name": "Anim", "position": [0, 1.55], "scale": [1.5, 1.5], "children": [
                {"name": "Body", "components": [sprite("art/ninja/stand.svg", (0, 0), 10)]},
                {"name": "Eyes", "position": [0.0375, 0.4062], "components": [sprite("art/ninja/eyes-open.svg", (0, 0), 11)]},
            ]},
        ]}}


def character_anim():
    return {
        "version": 1,
        "comment": "The world map character: stands with a slow breath, or runs with a hop, by the bools the walker sets.",
        "parameters": {"STAND": "bool", "ISRUNNING": "bool"},
        "defaultState": "Stand",
        "states": {
            "Stand": {"clip": "stand", "transitions": [{"to": "Run", "conditions": [{"param": "ISRUNNING"}]}]},
            "Run": {"clip": "run", "transitions": [{"to": "Stand", "conditions": [{"param": "STAND"}]}]},
        },
        "clips": {
            "stand": {"length": 1.6, "loop": True, "curves": [
                {"property": "SpriteRenderer.sprite", "path": "Anim/Body", "interpolation": "step", "keys": [[0, "art/ninja/stand.svg"]]},
                {"property": "active", "path": "Anim/Eyes", "keys": [[0, True]]},
                {"property": "position", "path": "Anim/Eyes", "interpolation": "step", "keys": [[0, [0.0375, 0.4062]]]},
                {"property": "position", "path": "Anim", "interpolation": "smooth", "keys": [[0, [0, 1.55]], [0.8, [0, 1.6]], [1.6, [0, 1.55]]]},
                {"property": "scale", "path": "Anim", "interpolation": "smooth", "keys": [[0, [1.5, 1.5]], [0.8, [1.53, 1.47]], [1.6, [1.5, 1.5]]]}]},
            "run": {"length": 0.36, "loop": True, "curves": [
                {"property": "SpriteRenderer.sprite", "path": "Anim/Body", "interpolation": "step",
                 "keys": [[0, "art/ninja/pounce.svg"], [0.18, "art/ninja/stand.svg"]]},
                {"property": "position", "path": "Anim/Eyes", "interpolation": "step",
                 "keys": [[0, [0.15, 0.2562]], [0.18, [0.0375, 0.4062]]]},
                {"property": "position", "path": "Anim", "interpolation": "smooth",
                 "keys": [[0, [0, 1.55]], [0.09, [0, 1.85]], [0.18, [0, 1.55]], [0.27, [0, 1.85]], [0.36, [0, 1.55]]]}]},
        },
    }


def pulse_anim():
    return {
        "version": 1,
        "comment": "The ring under the standing map character swells and fades in a loop.",
        "parameters": {},
        "defaultState": "Pulse",
        "states": {"Pulse": {"clip": "pulse"}},
        "clips": {"pulse": {"length": 1.2, "loop": True, "curves": [
            {"property": "scale", "interpolation": "smooth", "keys": [[0, [0.8, 0.8]], [0.6, [1.15, 1.15]], [1.2, [0.8, 0.8]]]},
            {"property": "SpriteRenderer.color", "keys": [[0, [1, 1, 1, 1]], [0.6, [1, 1, 1, 0.45]], [1.2, [1, 1, 1, 1]]]}]}},
    }


def puff_template():
    return {"version": 1, "object": {
        "name": "CharacterAppearPuff",
        "components": [
            {"type": "ParticleEmitter", "playOnAwake": True, "looping": False, "duration": 0.7, "rateOverTime": 0,
             "burstCount": 16, "startLifetime": [0.4, 0.7], "startSpeed": [1.2, 2.8], "startSize": [0.6, 1.0],
             "coneAngle": 180, "gravity": [0, 0.6], "drag": 2.5, "sizeOverLife": [0.6, 1.8],
             "startColor": [1, 1, 1, 0.95], "endColor": [1, 1, 1, 0], "simulationSpace": "World", "maxParticles": 16,
             "sprite": "art/fx/puff.svg", "sortingLayerName": "Effects", "sortingOrder": 2},
            {"type": "EffectLifetime", "lifetime": 1.0},
        ]}}


# ------------------------------------------------------------------ scenes

# Gems in a level reward chest: the gem pop-up after a claim shows 2, so the chests hold 2.
CHEST_GEMS = 2


def is_chest_level(number, travel):
    """Every level whose number ends in 5 carries a chest, opened on the first return to the map after it."""
    return not travel and number % 10 == 5


def level_scene_exists(number, suffix):
    return (ASSETS / "scenes" / f"Level {number}{suffix}.json").exists()


def world_scene(world):
    w = WORLDS[world]
    numbers = list(range(w["first"], w["first"] + w["levels"]))
    harbour = numbers[-1] + 1
    count = len(numbers) + 1
    pts = road_points(world, count)
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [pts[0][0] + 4, 0], "depth": -10,
         "components": [{"type": "Camera", "orthographicSize": 3.8, "backgroundColor": w["sky"][1]},
                        {"type": "MapCamera", "Camera": "."}],
         "children": [{"name": "Sky", "components": [sprite(f"{ART}/world{world}/sky.svg", (18, 7.6), -10, "Background")]}]},
        {"name": "Scenery", "children": [
            {"name": f"Panel{i + 1}", "position": [r2(X_MIN + (i + 0.5) * PANEL_W), 0],
             "components": [sprite(f"{ART}/world{world}/panel-{i + 1}.svg", (r2(PANEL_W), 7.6), 0, "Background")]}
            for i in range(PANELS)]},
        {"name": "Path", "components": [
            {"type": "WaypointsPath", "IsCurved": True, "Waypoints": [f"Path/W{i + 1}" for i in range(count)]}],
         "children": [{"name": f"W{i + 1}", "position": list(p)} for i, p in enumerate(pts)]},
    ]
    markers = []
    for i, number in enumerate(numbers + [harbour]):
        travel = number == harbour
        m = {"name": f"Level{number}", "template": "worldmap/MapLevel", "position": list(pts[i]),
             "components": [
                 {"type": "SpriteRenderer", "sprite": f"{ART}/marker-{world}.svg"},
                 {"type": "MapLevel", "Number": number, "PathPivot": f"Path/W{i + 1}",
                  "SceneName": ("Travel" if travel else (f"Level {number}{w['suffix']}" if level_scene_exists(number, w["suffix"]) else "")),
                  **({"isTravelLevel": True, "travelingUp": w["up"], "travelToName": w["travel_to"]} if travel else {}),
                  **({"isRewardLevel": True, "rewardAmount": CHEST_GEMS} if is_chest_level(number, travel) else {})}]}
        overrides = {}
        if number >= 100:
            overrides["Number"] = {"components": [{"type": "Text", "fontSize": 32}]}
        if travel:
            overrides["Boat/Destination"] = {"components": [{"type": "Text", "text": "Harbour"}]}
        if overrides:
            m["childOverrides"] = overrides
        markers.append(m)
    objects.append({"name": "Markers", "children": markers})
    objects.append({"name": "MapCharacter", "template": "worldmap/MapCharacter", "position": list(pts[0]),
                    "components": [{"type": "WaypointsMover", "Path": "Path"}]})
    objects.append({"name": "LevelsMap", "components": [
        {"type": "LevelsMap", "IsGenerated": True, "WaypointsMover": "MapCharacter", "TranslationType": "Walk",
         "StarsEnabled": True, "StarsType": "Separated", "ScrollingEnabled": True, "MapCamera": "Main Camera",
         "IsClickEnabled": True, "IsConfirmationEnabled": False}]})
    return {"version": 1, "objects": objects}, pts


def main():
    art = ASSETS / ART
    for name, svg in SHARED_ART.items():
        write_text(art / name, svg)
    for world, w in WORLDS.items():
        write_text(art / f"marker-{world}.svg", marker_svg(w["marker"]))
        scene, pts = world_scene(world)
        segs = catmull_bezier(pts)
        write_text(art / f"world{world}" / "sky.svg", sky_svg(world))
        for i in range(PANELS):
            write_text(art / f"world{world}" / f"panel-{i + 1}.svg", paint_panel(world, i, pts, segs))
        write_json(ASSETS / "scenes" / f"LevelSelect{world}.json", scene)
    write_json(ASSETS / "templates" / "worldmap" / "MapLevel.json", marker_template())
    write_json(ASSETS / "templates" / "worldmap" / "MapCharacter.json", character_template())
    write_json(ASSETS / "templates" / "worldmap" / "CharacterAppearPuff.json", puff_template())
    write_json(ASSETS / "anim" / "MapCharacter.json", character_anim())
    write_json(ASSETS / "anim" / "MapPulse.json", pulse_anim())


if __name__ == "__main__":
    main()

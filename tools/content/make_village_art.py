#!/usr/bin/env python3
"""Writes the Village's (world 2's) level art under assets/art/world2/: the
background, the ground and its grass-and-cobble top, the village wall that
closes a level at both ends, the pool basin at the water's edge, the houses
and their tiled roofs the ninja lands on, the picket fence, the wooden pier
and the paper lantern.

The style is world 1's: flat fills, a dark ink outline (#2b2140) of about five
pixels, a lighter band on the lit top edge and a darker one underneath, and
100 pixels to a world unit (the background 104, as world 1's). The pieces
added by earlier work (water, ropes, chains, cling walls, glass, balloons)
keep their own files; this script leaves them alone.

Run it after changing a drawing; the SVG files are what ships."""
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "art" / "world2"
INK = "#2b2140"

# The village palette: warm plaster, timber, red and teal tiles, cobbles, evening sky.
PLASTER, PLASTER_LIT, PLASTER_DARK = "#f3e2c4", "#fff3dc", "#d9c29c"
TIMBER, TIMBER_LIT, TIMBER_DARK = "#8a5a36", "#b57a4a", "#6a4024"
TILE_RED, TILE_RED_LIT, TILE_RED_DARK = "#d4574a", "#ee7e68", "#a83c36"
TILE_TEAL, TILE_TEAL_LIT, TILE_TEAL_DARK = "#3f9c9a", "#66c2b8", "#2c7476"
STONE, STONE_LIT, STONE_DARK = "#9aa0b2", "#c0c5d4", "#767c90"


def svg(w, h, comment, body, ppu=100, pivot=None):
    piv = f' data-pivot="{pivot}"' if pivot else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'data-pixels-per-unit="{ppu}"{piv}>\n  <!-- {comment} -->\n' + "\n".join("  " + b for b in body) + "\n</svg>\n")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


# ------------------------------------------------------------------ ground
def ground_top():
    """Grass with a cobbled lane along it; the walkable surface is 18 px down (the pivot), as world 1's."""
    body = [
        '<path d="M-10 18 ' + " ".join(
            f"L{x + 25} 18 L{x + 30} 8 L{x + 36} 15 L{x + 42} 4 L{x + 48} 15 L{x + 54} 18" for x in range(0, 600, 100))
        + ' L610 18 L610 46 L-10 46 Z" fill="#79c25a" stroke="' + INK + '" stroke-width="5" stroke-linejoin="round"/>',
        f'<path d="M-10 22 L610 22 L610 30 L-10 30 Z" fill="#98dc72"/>',
    ]
    for i, x in enumerate(range(-20, 620, 40)):
        w = 36 if i % 2 else 32
        body.append(f'<rect x="{x + 2}" y="34" width="{w}" height="20" rx="8" fill="{STONE if i % 3 else STONE_LIT}" '
                    f'stroke="{INK}" stroke-width="4"/>')
    body.append(f'<path d="M-10 24 L610 24" stroke="#c2f09a" stroke-width="3"/>')
    return svg(600, 80, "Village ground top: grass tufts over a cobbled lane. The walkable surface is the grass band's "
               "top edge, 18 px down (the pivot). Repeats every 200 px.", body, pivot="0.5 0.775")


def ground_fill():
    rnd = random.Random(2)
    body = [f'<rect x="-10" y="0" width="620" height="460" fill="#b07a4c"/>',
            '<path d="M-10 160 ' + " ".join(f"Q{x + 37.5} 146 {x + 75} 160 T{x + 150} 160" for x in range(0, 600, 150))
            + ' L610 460 L-10 460 Z" fill="#9f6a40"/>',
            '<path d="M-10 300 ' + " ".join(f"Q{x + 50} 288 {x + 100} 300 T{x + 200} 300" for x in range(0, 600, 200))
            + ' L610 460 L-10 460 Z" fill="#8c5a35"/>']
    for _ in range(22):
        x, y = rnd.uniform(20, 580), rnd.uniform(40, 420)
        rx, ry = rnd.uniform(12, 24), rnd.uniform(9, 15)
        body.append(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{STONE_DARK}" stroke="{INK}" '
                    f'stroke-width="3" stroke-opacity="0.6"/>')
        body.append(f'<ellipse cx="{f(x - rx * 0.3)}" cy="{f(y - ry * 0.35)}" rx="{f(rx * 0.4)}" ry="{f(ry * 0.3)}" '
                    f'fill="{STONE_LIT}" fill-opacity="0.7"/>')
    return svg(600, 450, "Village earth under the lane, with buried field stones. Pivot at the top edge: the object "
               "sits on the walkable surface.", body, pivot="0.5 1")


def village_wall():
    """The wall at each end of a level: plastered stone between timber posts, 1 x 14 units."""
    body = [f'<rect x="4" y="6" width="92" height="1400" rx="6" fill="{PLASTER}" stroke="{INK}" stroke-width="6"/>',
            f'<path d="M16 14 L16 1400" stroke="{PLASTER_LIT}" stroke-width="6" stroke-linecap="round"/>',
            f'<path d="M84 14 L84 1400" stroke="{PLASTER_DARK}" stroke-width="8"/>']
    for y in range(90, 1400, 180):
        body.append(f'<rect x="1" y="{y}" width="98" height="22" rx="5" fill="{TIMBER}" stroke="{INK}" stroke-width="5"/>')
        body.append(f'<path d="M8 {y + 6} L92 {y + 6}" stroke="{TIMBER_LIT}" stroke-width="3" stroke-linecap="round"/>')
    for y in range(160, 1400, 180):
        body.append(f'<path d="M28 {y} l10 14 l-4 16 M66 {y + 40} l-8 12" fill="none" stroke="{PLASTER_DARK}" '
                    f'stroke-width="4" stroke-linecap="round"/>')
    body.append(f'<path d="M-2 4 L102 4 L96 26 L4 26 Z" fill="{TILE_RED}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    body.append(f'<path d="M4 10 L96 10" stroke="{TILE_RED_LIT}" stroke-width="4"/>')
    return svg(100, 1400, "Village wall: plastered stone banded with timber under a tiled cap. 1 x 14 units, pivot at "
               "the foot.", body, pivot="0.5 0")


def pool_basin():
    """Stone kerb and floor of a pool sunk in the ground; the water fills it. 6 x 3 units, pivot at the top."""
    body = [f'<rect x="0" y="0" width="600" height="300" fill="#5b6a86"/>',
            f'<path d="M0 0 L28 0 L28 272 L572 272 L572 0 L600 0 L600 300 L0 300 Z" fill="{STONE}" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>']
    for x in range(28, 572, 68):
        body.append(f'<path d="M{x} 272 L{x} 300" stroke="{INK}" stroke-width="3" stroke-opacity="0.6"/>')
    for y in range(20, 272, 60):
        body.append(f'<path d="M0 {y} L28 {y} M572 {y} L600 {y}" stroke="{INK}" stroke-width="3" stroke-opacity="0.6"/>')
    body.append(f'<path d="M32 278 L568 278" stroke="{STONE_LIT}" stroke-width="4"/>')
    return svg(600, 300, "Pool basin: a dark hollow between stone kerbs with a flagstone floor. 6 x 3 units, pivot at "
               "the top edge (the ground top).", body, pivot="0.5 1")


def water_edge():
    """The lip of stone where the lane meets a pool: drawn over the ground's end."""
    body = [f'<path d="M4 20 Q4 6 18 6 L82 6 Q96 6 96 20 L96 44 L4 44 Z" fill="{STONE_LIT}" stroke="{INK}" '
            f'stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M12 16 L88 16" stroke="#e4e8f0" stroke-width="4" stroke-linecap="round"/>',
            f'<path d="M4 44 L96 44 L96 60 L4 60 Z" fill="{STONE_DARK}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
            f'<path d="M30 60 q4 12 -2 20 M70 60 q-3 10 2 16" fill="none" stroke="#6fb85c" stroke-width="5" stroke-linecap="round"/>']
    return svg(100, 80, "Water's edge: a dressed kerb stone with moss trailing into the pool. 1 x 0.8 units, pivot "
               "at the walkable top.", body, pivot="0.5 0.925")


# ------------------------------------------------------------------ houses and platforms
def house(tiles, lit, dark, name):
    """A village house: plaster walls, timber frame, a door and a round window, under a flared roof.
    3 x 3 units, pivot at the foot; the roof ridge is its top."""
    body = [f'<rect x="22" y="110" width="256" height="186" fill="{PLASTER}" stroke="{INK}" stroke-width="6"/>',
            f'<path d="M28 118 L28 290" stroke="{PLASTER_LIT}" stroke-width="6"/>',
            f'<rect x="22" y="110" width="256" height="16" fill="{TIMBER}" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M22 296 L22 110 M278 296 L278 110 M150 126 L150 170" stroke="{TIMBER}" stroke-width="10"/>',
            f'<path d="M22 296 L22 110 M278 296 L278 110" stroke="{INK}" stroke-width="3"/>',
            f'<path d="M110 296 L110 206 Q110 186 130 186 L170 186 Q190 186 190 206 L190 296 Z" fill="{TIMBER_DARK}" '
            f'stroke="{INK}" stroke-width="5"/>',
            f'<path d="M150 190 L150 296" stroke="{TIMBER}" stroke-width="4"/>',
            f'<circle cx="74" cy="200" r="26" fill="#ffe39a" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M48 200 L100 200 M74 174 L74 226" stroke="{TIMBER}" stroke-width="5"/>',
            f'<rect x="206" y="176" width="48" height="48" rx="4" fill="#ffe39a" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M230 176 L230 224 M206 200 L254 200" stroke="{TIMBER}" stroke-width="5"/>',
            # The flared roof: its flat top (the ridge) is where the ninja lands.
            f'<path d="M2 118 Q30 102 40 70 L60 8 L240 8 L260 70 Q270 102 298 118 Q280 124 262 114 L38 114 Q20 124 2 118 Z" '
            f'fill="{tiles}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
            f'<path d="M62 16 L238 16" stroke="{lit}" stroke-width="6" stroke-linecap="round"/>']
    for x in range(70, 240, 28):
        body.append(f'<path d="M{x} 22 Q{x - (150 - x) * 0.2} 70 {x - (150 - x) * 0.35} 108" fill="none" stroke="{dark}" '
                    f'stroke-width="4" stroke-linecap="round"/>')
    body.append(f'<rect x="52" y="0" width="196" height="14" rx="6" fill="{dark}" stroke="{INK}" stroke-width="5"/>')
    return name, svg(300, 300, "Village house: plaster and timber under a flared tiled roof. 3 x 3 units, pivot at the "
                     "foot; the ninja lands on the roof's ridge.", body, pivot="0.5 0")


def roof_platform():
    """A tiled roof ledge standing free (a ledge over a shop front): 3 x 0.6 units, centred."""
    body = [f'<path d="M4 14 Q4 4 16 4 L284 4 Q296 4 296 14 L296 26 Q270 58 240 56 L60 56 Q30 58 4 26 Z" '
            f'fill="{TILE_TEAL}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
            f'<path d="M14 12 L286 12" stroke="{TILE_TEAL_LIT}" stroke-width="5" stroke-linecap="round"/>']
    for x in range(30, 290, 26):
        body.append(f'<path d="M{x} 20 L{x - 4} 50" stroke="{TILE_TEAL_DARK}" stroke-width="4" stroke-linecap="round"/>')
    return svg(300, 60, "Roof ledge: a tiled awning to land on. 3 x 0.6 units, centred.", body)


def fence():
    """A low picket fence: 2 x 1 units, pivot at the foot."""
    body = [f'<rect x="4" y="34" width="192" height="14" rx="4" fill="{TIMBER_LIT}" stroke="{INK}" stroke-width="5"/>',
            f'<rect x="4" y="70" width="192" height="14" rx="4" fill="{TIMBER_LIT}" stroke="{INK}" stroke-width="5"/>']
    for x in range(10, 200, 36):
        body.append(f'<path d="M{x} 100 L{x} 20 L{x + 11} 6 L{x + 22} 20 L{x + 22} 100 Z" fill="#e8c08a" '
                    f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
        body.append(f'<path d="M{x + 5} 22 L{x + 5} 94" stroke="#fbe2b8" stroke-width="3" stroke-linecap="round"/>')
    return svg(200, 100, "Picket fence: pointed palings on two rails. 2 x 1 units, pivot at the foot.", body, pivot="0.5 0")


def pier():
    """A wooden pier deck on two legs: 3 x 1.4 units, pivot at the deck's top."""
    body = [f'<rect x="30" y="20" width="22" height="116" fill="{TIMBER_DARK}" stroke="{INK}" stroke-width="5"/>',
            f'<rect x="248" y="20" width="22" height="116" fill="{TIMBER_DARK}" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M52 34 L248 110 M248 34 L52 110" stroke="{TIMBER}" stroke-width="8"/>',
            f'<rect x="2" y="2" width="296" height="26" rx="5" fill="{TIMBER_LIT}" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M10 9 L290 9" stroke="#d9a06a" stroke-width="4" stroke-linecap="round"/>']
    for x in range(40, 300, 50):
        body.append(f'<path d="M{x} 4 L{x} 26" stroke="{INK}" stroke-width="3"/>')
    return svg(300, 140, "Pier: a plank deck on two braced legs. 3 x 1.4 units, pivot at the deck's top.", body,
               pivot="0.5 0.986")


def lantern():
    body = [f'<path d="M40 0 L40 14" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="24" y="12" width="32" height="8" rx="3" fill="{TIMBER_DARK}" stroke="{INK}" stroke-width="3"/>',
            f'<ellipse cx="40" cy="46" rx="30" ry="28" fill="#f05a4a" stroke="{INK}" stroke-width="5"/>',
            f'<path d="M20 46 Q40 36 60 46 M16 34 Q40 26 64 34 M16 58 Q40 66 64 58" fill="none" stroke="#b83a30" stroke-width="3"/>',
            f'<ellipse cx="32" cy="40" rx="8" ry="10" fill="#ffd0a0" fill-opacity="0.7"/>',
            f'<rect x="26" y="72" width="28" height="8" rx="3" fill="{TIMBER_DARK}" stroke="{INK}" stroke-width="3"/>',
            f'<path d="M40 80 L40 96" stroke="#ffcc33" stroke-width="5" stroke-linecap="round"/>']
    return svg(80, 100, "Paper lantern hanging from its cord. 0.8 x 1 units, pivot at the cord's top.", body,
               pivot="0.5 1")


# ------------------------------------------------------------------ background
def bg_house(x, base, w, h, tiles, lit, rnd, far=False):
    """A house of the background row, drawn in the faded tones of distance when `far`."""
    wall = "#e9d6b8" if not far else "#c8b8b8"
    op = ' stroke-opacity="0.35"' if far else ""
    roof_h = h * 0.45
    out = [f'<rect x="{f(x)}" y="{f(base - h)}" width="{f(w)}" height="{f(h)}" fill="{wall}" stroke="{INK}" stroke-width="5"{op}/>']
    if not far:
        win = w * 0.22
        out.append(f'<rect x="{f(x + w * 0.18)}" y="{f(base - h * 0.7)}" width="{f(win)}" height="{f(win)}" rx="3" '
                   f'fill="#ffe39a" stroke="{INK}" stroke-width="4"/>')
        out.append(f'<path d="M{f(x + w * 0.6)} {f(base)} L{f(x + w * 0.6)} {f(base - h * 0.55)} L{f(x + w * 0.84)} '
                   f'{f(base - h * 0.55)} L{f(x + w * 0.84)} {f(base)}" fill="{TIMBER_DARK}" stroke="{INK}" stroke-width="4"/>')
    top = base - h - roof_h
    out.append(f'<path d="M{f(x - w * 0.14)} {f(base - h + 6)} Q{f(x)} {f(base - h - 4)} {f(x + w * 0.12)} {f(top + roof_h * 0.35)} '
               f'L{f(x + w * 0.3)} {f(top)} L{f(x + w * 0.7)} {f(top)} L{f(x + w * 0.88)} {f(top + roof_h * 0.35)} '
               f'Q{f(x + w)} {f(base - h - 4)} {f(x + w * 1.14)} {f(base - h + 6)} Z" fill="{tiles}" stroke="{INK}" '
               f'stroke-width="5" stroke-linejoin="round"{op}/>')
    out.append(f'<path d="M{f(x + w * 0.3)} {f(top + 6)} L{f(x + w * 0.7)} {f(top + 6)}" stroke="{lit}" stroke-width="5" '
               f'stroke-linecap="round"/>')
    return out


def background():
    rnd = random.Random(7)
    body = ['<defs>',
            '  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1080" gradientUnits="userSpaceOnUse">',
            '    <stop offset="0" stop-color="#6fa8dc"/>', '    <stop offset="0.45" stop-color="#b9d4ec"/>',
            '    <stop offset="0.75" stop-color="#f8d9b8"/>', '    <stop offset="1" stop-color="#fbe8cf"/>',
            '  </linearGradient>',
            '  <radialGradient id="sunGlow" cx="1420" cy="330" r="300" gradientUnits="userSpaceOnUse">',
            '    <stop offset="0" stop-color="#ffe7b0" stop-opacity="0.95"/>',
            '    <stop offset="0.45" stop-color="#ffd39a" stop-opacity="0.35"/>',
            '    <stop offset="1" stop-color="#ffd39a" stop-opacity="0"/>',
            '  </radialGradient>', '</defs>',
            '<rect x="0" y="0" width="1920" height="1080" fill="url(#sky)"/>',
            '<circle cx="1420" cy="330" r="300" fill="url(#sunGlow)"/>',
            f'<circle cx="1420" cy="330" r="92" fill="#ffe08a" stroke="#f2b65a" stroke-width="6"/>']
    for cx, cy, s in ((260, 190, 1.0), (900, 130, 0.8), (1650, 120, 0.6)):
        body.append(f'<path d="M{f(cx - 100 * s)} {f(cy + 40 * s)} A{f(40 * s)} {f(40 * s)} 0 0 1 {f(cx - 90 * s)} {f(cy - 30 * s)} '
                    f'A{f(52 * s)} {f(52 * s)} 0 0 1 {f(cx + 5 * s)} {f(cy - 55 * s)} A{f(46 * s)} {f(46 * s)} 0 0 1 '
                    f'{f(cx + 90 * s)} {f(cy - 25 * s)} A{f(36 * s)} {f(36 * s)} 0 0 1 {f(cx + 100 * s)} {f(cy + 40 * s)} Z" '
                    f'fill="#fff6ea" stroke="{INK}" stroke-opacity="0.2" stroke-width="5" stroke-linejoin="round"/>')
    # Far hills with terraced fields.
    body.append('<path d="M-20 640 Q200 470 420 560 Q640 640 860 500 Q1080 380 1300 520 Q1520 640 1740 520 Q1860 460 1940 500 '
                f'L1940 1100 L-20 1100 Z" fill="#b7c9d9" stroke="{INK}" stroke-opacity="0.15" stroke-width="5"/>')
    for i in range(5):
        y = 600 + i * 34
        body.append(f'<path d="M-20 {y + 60} Q480 {y - 20} 960 {y + 30} T1940 {y + 10}" fill="none" stroke="#a5bacd" '
                    f'stroke-width="5" stroke-opacity="0.7"/>')
    # A pagoda on the far hill.
    px, pb = 1010, 470
    body.append(f'<rect x="{px - 30}" y="{pb - 150}" width="60" height="150" fill="#c9b4b4" stroke="{INK}" '
                f'stroke-opacity="0.3" stroke-width="4"/>')
    for k in range(4):
        y = pb - k * 45
        w = 110 - k * 18
        body.append(f'<path d="M{px - w} {y - 10} Q{px - w * 0.6} {y - 20} {px - w * 0.45} {y - 36} L{px + w * 0.45} {y - 36} '
                    f'Q{px + w * 0.6} {y - 20} {px + w} {y - 10} Z" fill="#b06a6a" stroke="{INK}" stroke-opacity="0.3" stroke-width="4"/>')
    body.append(f'<path d="M{px} {pb - 180} L{px} {pb - 225}" stroke="#8a5a5a" stroke-width="6"/>')
    # Far row of houses, faded.
    x = -40
    while x < 1960:
        w = rnd.uniform(110, 160)
        body += bg_house(x, 760, w, rnd.uniform(70, 100), "#c98c8c", "#dcaaaa", rnd, far=True)
        x += w + rnd.uniform(40, 90)
    # Near row of houses with red and teal roofs, lanterns strung between them.
    x, tops = -60, []
    while x < 1980:
        w = rnd.uniform(170, 230)
        h = rnd.uniform(120, 160)
        red = rnd.random() < 0.55
        body += bg_house(x, 900, w, h, TILE_RED if red else TILE_TEAL, TILE_RED_LIT if red else TILE_TEAL_LIT, rnd)
        tops.append((x + w * 1.1, 900 - h))
        x += w + rnd.uniform(70, 120)
    for (x0, y0), (x1, y1) in zip(tops, tops[1:]):
        mx, my = (x0 + x1) / 2, max(y0, y1) + 40
        body.append(f'<path d="M{f(x0)} {f(y0)} Q{f(mx)} {f(my)} {f(x1)} {f(y1)}" fill="none" stroke="{INK}" stroke-width="3" '
                    f'stroke-opacity="0.6"/>')
        for t in (0.3, 0.7):
            lx = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * mx + t * t * x1
            ly = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * my + t * t * y1
            body.append(f'<ellipse cx="{f(lx)}" cy="{f(ly + 14)}" rx="13" ry="12" fill="#f05a4a" stroke="{INK}" stroke-width="3"/>')
            body.append(f'<ellipse cx="{f(lx - 4)}" cy="{f(ly + 11)}" rx="4" ry="5" fill="#ffd0a0" fill-opacity="0.8"/>')
    # A haze of evening light over the rows, so that the level's own houses stand out in front.
    body.append('<rect x="0" y="0" width="1920" height="1080" fill="#f4e6d6" fill-opacity="0.38"/>')
    # A picket fence along the front and the meadow under it.
    body.append(f'<path d="M-20 905 L1940 905 L1940 1100 L-20 1100 Z" fill="#9fd27a" stroke="{INK}" stroke-opacity="0.2" stroke-width="5"/>')
    body.append(f'<path d="M-20 930 L1940 930 M-20 962 L1940 962" stroke="#c99a62" stroke-width="10"/>')
    for x in range(-10, 1940, 44):
        body.append(f'<path d="M{x} 985 L{x} 920 L{x + 8} 908 L{x + 16} 920 L{x + 16} 985 Z" fill="#e8c08a" stroke="{INK}" '
                    f'stroke-opacity="0.6" stroke-width="3" stroke-linejoin="round"/>')
    body.append(f'<path d="M-20 985 L1940 985 L1940 1100 L-20 1100 Z" fill="#8cc66a"/>')
    return svg(1920, 1080, "World 2 background: evening sky and sun, clouds, far hills with terraced fields and a "
               "pagoda, a faded row of houses, a near row with red and teal roofs and strung lanterns, a picket fence. "
               "18.46 x 10.38 units, centred pivot; the ground covers its lowest strip.", body, ppu=104)


def main():
    files = {"background.svg": background(), "ground-top.svg": ground_top(), "ground-fill.svg": ground_fill(),
             "village-wall.svg": village_wall(), "pool-basin.svg": pool_basin(), "water-edge.svg": water_edge(),
             "roof-ledge.svg": roof_platform(), "fence.svg": fence(), "pier.svg": pier(), "lantern.svg": lantern()}
    for name, tiles, lit, dark in (("house-red.svg", TILE_RED, TILE_RED_LIT, TILE_RED_DARK),
                                   ("house-teal.svg", TILE_TEAL, TILE_TEAL_LIT, TILE_TEAL_DARK)):
        n, text = house(tiles, lit, dark, name)
        files[n] = text
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        path = OUT / name
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
            print(f"wrote {path}")


if __name__ == "__main__":
    main()

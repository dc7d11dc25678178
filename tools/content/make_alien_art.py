#!/usr/bin/env python3
"""Writes the Alien world's own art and its level templates: the background
(a violet sky with two moons and a ringed giant, far crystal spires, nearer
purple dunes with glowing stalk plants), the teal moss ground with its
glowing crust, the crystal pillar at the level's ends, the floating rock
ledge that levels stand pieces on, and the glow mushroom and crystal cluster
that decorate them; the templates alien/Background, Ground, Wall, Ledge,
Mushroom and Crystal use them.

The style is world 1's: flat fills with a lighter highlight band, a dark ink
outline (#2b2140) at low opacity on the scenery and full on the pieces the
ninja touches, and the same pixel densities and pivots (the ground's walkable
surface is 18 px down its top band; the wall's pivot is its foot). The SVG
reader of the renderer has no clip paths, so every shape is closed by hand.

Run it after changing the art; the files it writes are what ships."""
import json
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art" / "alien"
TEMPLATES = ROOT / "assets" / "templates" / "alien"
INK = "#2b2140"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_text() == text:
        return
    path.write_text(text)
    print(f"wrote {path}")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def poly(pts, bottom):
    return (f"M{f(pts[0][0])} {f(bottom)} " + " ".join(f"L{f(x)} {f(y)}" for x, y in pts)
            + f" L{f(pts[-1][0])} {f(bottom)} Z")


def spire(x, base, w, h, fill, ink_op):
    """A crystal spire `h` px tall on a foot `w` wide at (x, base): a faceted point, its
    left face lit."""
    return [f'<path d="M{f(x - w / 2)} {f(base)} L{f(x - w * 0.3)} {f(base - h * 0.75)} L{f(x)} {f(base - h)} '
            f'L{f(x + w * 0.3)} {f(base - h * 0.72)} L{f(x + w / 2)} {f(base)} Z" fill="{fill}" stroke="{INK}" '
            f'stroke-opacity="{ink_op}" stroke-width="4" stroke-linejoin="round"/>',
            f'<path d="M{f(x - w * 0.3)} {f(base - h * 0.75)} L{f(x)} {f(base - h)} L{f(x - w * 0.05)} {f(base)} '
            f'L{f(x - w / 2)} {f(base)} Z" fill="#ffffff" fill-opacity="0.22"/>']


def mushroom_paths(x, base, s, ink_op=0.35):
    """A glow mushroom `s` px tall standing at (x, base): a bent stalk, a domed cap with spots
    and a soft glow under it."""
    cap_y = base - s * 0.72
    return [f'<ellipse cx="{f(x)}" cy="{f(cap_y + s * 0.08)}" rx="{f(s * 0.55)}" ry="{f(s * 0.3)}" fill="#b8ffe9" fill-opacity="0.18"/>',
            f'<path d="M{f(x - s * 0.07)} {f(base)} Q{f(x - s * 0.12)} {f(base - s * 0.4)} {f(x - s * 0.03)} {f(cap_y)} '
            f'L{f(x + s * 0.07)} {f(cap_y)} Q{f(x + s * 0.0)} {f(base - s * 0.4)} {f(x + s * 0.08)} {f(base)} Z" '
            f'fill="#e4d6f5" stroke="{INK}" stroke-opacity="{ink_op}" stroke-width="3" stroke-linejoin="round"/>',
            f'<path d="M{f(x - s * 0.4)} {f(cap_y + s * 0.04)} Q{f(x - s * 0.38)} {f(base - s * 1.02)} {f(x)} {f(base - s)} '
            f'Q{f(x + s * 0.38)} {f(base - s * 1.02)} {f(x + s * 0.4)} {f(cap_y + s * 0.04)} '
            f'Q{f(x)} {f(cap_y - s * 0.06)} {f(x - s * 0.4)} {f(cap_y + s * 0.04)} Z" fill="#3fd6b4" '
            f'stroke="{INK}" stroke-opacity="{ink_op}" stroke-width="3" stroke-linejoin="round"/>',
            f'<path d="M{f(x - s * 0.3)} {f(cap_y - s * 0.06)} Q{f(x - s * 0.26)} {f(base - s * 0.93)} {f(x - s * 0.02)} {f(base - s * 0.95)}" '
            f'fill="none" stroke="#c8fff0" stroke-width="{f(max(2, s * 0.04))}" stroke-linecap="round"/>',
            f'<circle cx="{f(x + s * 0.14)}" cy="{f(base - s * 0.86)}" r="{f(s * 0.05)}" fill="#f6ffc8"/>',
            f'<circle cx="{f(x - s * 0.12)}" cy="{f(base - s * 0.8)}" r="{f(s * 0.035)}" fill="#f6ffc8"/>']


def background():
    rnd = random.Random(11)
    W, H = 1920, 1080
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" data-pixels-per-unit="104">',
             "  <!-- Alien world background: a violet sky with stars, two moons and a ringed giant planet,\n"
             "       far crystal spires, nearer dunes with glowing stalk plants. 18.46 x 10.38 units, centred pivot;\n"
             "       the ground covers its lowest strip. -->",
             "  <defs>",
             f'    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#2a1a5e"/>', '      <stop offset="0.45" stop-color="#6a3a9c"/>',
             '      <stop offset="0.75" stop-color="#d07ab8"/>', '      <stop offset="1" stop-color="#f4b9c4"/>',
             "    </linearGradient>",
             '    <radialGradient id="giantGlow" cx="1450" cy="300" r="300" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#ffd6a8" stop-opacity="0.45"/>',
             '      <stop offset="1" stop-color="#ffd6a8" stop-opacity="0"/>', "    </radialGradient>",
             '    <linearGradient id="dune" x1="0" y1="780" x2="0" y2="1080" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#7b4fb0"/>', '      <stop offset="1" stop-color="#4e2f80"/>',
             "    </linearGradient>", "  </defs>",
             f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>']
    # Stars in the upper sky.
    for _ in range(70):
        x, y, rr = rnd.uniform(0, W), rnd.uniform(0, 520), rnd.choice((1.5, 2, 2.5, 3.5))
        parts.append(f'  <circle cx="{f(x)}" cy="{f(y)}" r="{rr}" fill="#fff6e0" fill-opacity="{rnd.uniform(0.4, 0.9):.2f}"/>')
    # The ringed giant: the ring's back half, the body with bands, the ring's front half.
    parts += ['  <circle cx="1450" cy="300" r="300" fill="url(#giantGlow)"/>',
              f'  <path d="M1230 330 Q1450 230 1670 270" fill="none" stroke="#f7d9a8" stroke-opacity="0.6" stroke-width="14"/>',
              f'  <circle cx="1450" cy="300" r="150" fill="#f0a86a" stroke="{INK}" stroke-opacity="0.2" stroke-width="6"/>',
              '  <path d="M1305 262 Q1450 240 1594 262 L1598 290 Q1450 268 1302 290 Z" fill="#d9824d" fill-opacity="0.7"/>',
              '  <path d="M1302 330 Q1450 312 1598 330 L1590 360 Q1450 344 1310 360 Z" fill="#d9824d" fill-opacity="0.6"/>',
              '  <path d="M1340 200 Q1400 170 1470 168" fill="none" stroke="#ffe0bd" stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>',
              f'  <path d="M1230 330 Q1450 400 1670 270" fill="none" stroke="#fbe6c2" stroke-width="14" stroke-linecap="round"/>',
              f'  <path d="M1230 330 Q1450 400 1670 270" fill="none" stroke="{INK}" stroke-opacity="0.15" stroke-width="3"/>']
    # Two moons on the left.
    for cx, cy, rr, col in ((360, 170, 62, "#d9f4ff"), (540, 300, 30, "#b5f0d8")):
        parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{rr}" fill="{col}" stroke="{INK}" stroke-opacity="0.2" stroke-width="5"/>')
        parts.append(f'  <circle cx="{cx - rr * 0.3:.0f}" cy="{cy - rr * 0.2:.0f}" r="{rr * 0.22:.0f}" fill="#000000" fill-opacity="0.08"/>')
        parts.append(f'  <circle cx="{cx + rr * 0.35:.0f}" cy="{cy + rr * 0.3:.0f}" r="{rr * 0.14:.0f}" fill="#000000" fill-opacity="0.08"/>')
    # Far crystal spires, pale against the glow of the horizon.
    x = -20
    while x < W + 40:
        h = rnd.uniform(180, 420)
        for p in spire(x, 900, rnd.uniform(60, 110), h, "#b693d6", 0.14):
            parts.append("  " + p)
        x += rnd.uniform(70, 190)
    # A far plain under the spires.
    plain = [(-40 + (W + 80) * i / 30, 860 + 16 * math.sin(i * 0.9)) for i in range(31)]
    parts.append(f'  <path d="{poly(plain, H + 20)}" fill="#9b6cc4" stroke="{INK}" stroke-opacity="0.14" stroke-width="5" stroke-linejoin="round"/>')
    # Nearer dunes with glow mushrooms and stalk plants.
    dunes = []
    for i in range(0, 41):
        x = -40 + (W + 80) * i / 40
        dunes.append((x, 905 + 26 * math.sin(x * 0.005 + 0.4) + 12 * math.sin(x * 0.019)))
    parts.append(f'  <path d="{poly(dunes, H + 20)}" fill="url(#dune)" stroke="{INK}" stroke-opacity="0.16" stroke-width="5" stroke-linejoin="round"/>')
    x = 60
    while x < W:
        y = 905 + 26 * math.sin(x * 0.005 + 0.4) + 12 * math.sin(x * 0.019)
        if rnd.random() < 0.55:
            for p in mushroom_paths(x, y + 10, rnd.uniform(70, 130)):
                parts.append("  " + p)
        else:
            h = rnd.uniform(90, 160)
            parts.append(f'  <path d="M{f(x)} {f(y + 10)} Q{f(x + 18)} {f(y - h * 0.5)} {f(x - 6)} {f(y - h)}" fill="none" '
                         f'stroke="#3a8f8a" stroke-width="7" stroke-linecap="round"/>')
            parts.append(f'  <circle cx="{f(x - 6)}" cy="{f(y - h)}" r="13" fill="#f6ffc8" stroke="{INK}" stroke-opacity="0.3" stroke-width="3"/>')
            parts.append(f'  <circle cx="{f(x - 6)}" cy="{f(y - h)}" r="26" fill="#f6ffc8" fill-opacity="0.18"/>')
        x += rnd.uniform(110, 280)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def ground_top():
    # Teal moss on the purple rock: the walkable surface is 18 px down (the pivot), tufts poke
    # above, glowing beads hang below. Repeats every 100 px, so pieces of any width join.
    top = ["M-10 18"]
    for k in range(0, 600, 100):
        top.append(f"L{k + 14} 18 Q{k + 22} 6 {k + 30} 18 L{k + 62} 18 Q{k + 70} 2 {k + 78} 18")
    top.append("L610 18 L610 44")
    for k in range(600, -100, -50):
        top.append(f"Q{k - 12} {58 if (k // 50) % 2 else 52} {k - 25} 44 Q{k - 37} 38 {k - 50} 44")
    top.append("L-10 44 Z")
    beads = " ".join(f'<circle cx="{k + 40}" cy="34" r="5" fill="#d8ffb0"/>' for k in range(0, 600, 100))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="80" viewBox="0 0 600 80" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.775">\n'
            "  <!-- Teal moss on top of the alien rock. The walkable surface is the band's top edge,\n"
            "       18 px down (the pivot); tufts poke above it, glowing beads sit in it. Repeats every 100 px. -->\n"
            f'  <path d="{" ".join(top)}" fill="#3fc9a6" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <path d="M-10 30 L610 30 L610 38 Q580 46 550 38 Q520 46 490 38 Q460 46 430 38 Q400 46 370 38 Q340 46 310 38 '
            'Q280 46 250 38 Q220 46 190 38 Q160 46 130 38 Q100 46 70 38 Q40 46 10 38 L-10 38 Z" fill="#2a9c86"/>\n'
            '  <path d="M-10 23 L610 23" stroke="#9cf5d9" stroke-width="3"/>\n'
            f"  {beads}\n"
            "</svg>\n")


def ground_fill():
    rnd = random.Random(13)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="600" height="450" viewBox="0 0 600 450" '
           'data-pixels-per-unit="100" data-pivot="0.5 1">',
           "  <!-- Purple alien rock under the moss, in strata, with glowing crystal shards. Pivot at the top edge:\n"
           "       the object sits on the walkable surface. -->",
           '  <rect x="-10" y="0" width="620" height="460" fill="#6b4a9a"/>']
    for y, color in ((140, "#5f4089"), (270, "#533778"), (380, "#472f68")):
        wave = " ".join(f"L{x} {y + (8 if (x // 75) % 2 else -8)}" for x in range(0, 675, 75))
        out.append(f'  <path d="M-10 {y} {wave} L610 460 L-10 460 Z" fill="{color}" stroke="{INK}" stroke-opacity="0.18" stroke-width="3" stroke-linejoin="round"/>')
    for _ in range(12):
        x, y = rnd.uniform(25, 575), rnd.uniform(80, 430)
        h, w = rnd.uniform(18, 34), rnd.uniform(9, 15)
        tilt = rnd.uniform(-8, 8)
        out.append(f'  <path d="M{f(x - w)} {f(y)} L{f(x + tilt)} {f(y - h)} L{f(x + w)} {f(y)} L{f(x)} {f(y + h * 0.35)} Z" '
                   f'fill="#7fe3d0" stroke="{INK}" stroke-width="3" stroke-opacity="0.45" stroke-linejoin="round"/>')
        out.append(f'  <path d="M{f(x - w * 0.4)} {f(y - 2)} L{f(x + tilt * 0.6)} {f(y - h * 0.75)}" stroke="#e1fff8" '
                   f'stroke-width="3" stroke-linecap="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def wall_crystal():
    rnd = random.Random(17)
    out = ['<path d="M6 1410 L6 20 L50 2 L94 20 L94 1410 Z" fill="#7a5bb5" stroke="#2b2140" stroke-width="6" stroke-linejoin="round"/>',
           '<path d="M50 2 L94 20 L94 1410 L50 1410 Z" fill="#5a3f8f" fill-opacity="0.7"/>',
           '<path d="M18 30 L18 1400" stroke="#c9b4f0" stroke-width="5" stroke-opacity="0.7"/>']
    y = 70
    while y < 1380:
        # Glowing seams across the pillar.
        step = rnd.uniform(80, 160)
        out.append(f'<path d="M8 {f(y)} L50 {f(y + 16)} L92 {f(y + 4)}" fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="3"/>')
        out.append(f'<circle cx="{f(rnd.uniform(30, 70))}" cy="{f(y + step / 2)}" r="5" fill="#9cf5d9"/>')
        y += step
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="1400" viewBox="0 0 100 1400" '
            'data-pixels-per-unit="100" data-pivot="0.5 0">\n'
            "  <!-- Crystal pillar at a level's end: a violet shaft with glowing seams and a pointed top.\n"
            "       1 x 14 units, pivot at the foot. -->\n"
            + "\n".join("  " + p for p in out) + "\n</svg>\n")


def ledge():
    # A floating rock 3 x 0.6 units: the collider is its box, moss on its top, a tapering underside.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="80" viewBox="0 0 300 80" data-pixels-per-unit="100">\n'
            "  <!-- A floating rock of the alien planet, 3 x 0.8 units: its top 0.6 is solid (the moss's top edge at 10 px),\n"
            "       the tapering underside hangs below. Centred pivot on the solid part's centre. -->\n"
            f'  <path d="M4 14 Q150 6 296 14 L286 50 L250 64 L200 72 L150 78 L100 72 L50 64 L14 50 Z" '
            f'fill="#6b4a9a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <path d="M150 30 L286 50 L250 64 L200 72 L150 78 Z" fill="#472f68" fill-opacity="0.6"/>\n'
            '  <path d="M110 52 L126 36 L138 54 Z" fill="#7fe3d0" stroke="#2b2140" stroke-width="3" stroke-opacity="0.45"/>\n'
            '  <path d="M30 34 L100 32" stroke="#a68bd0" stroke-width="4" stroke-linecap="round"/>\n'
            f'  <path d="M0 12 Q40 0 80 8 Q150 0 220 8 Q260 0 300 10 L300 22 Q280 30 262 22 Q240 30 220 22 Q190 28 160 22 '
            f'Q130 30 100 22 Q70 28 40 22 Q20 30 0 22 Z" fill="#3fc9a6" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            "</svg>\n")


def mushroom():
    body = mushroom_paths(80, 218, 210, ink_op=0.55)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="220" viewBox="0 0 160 220" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.99">\n'
            "  <!-- A glow mushroom standing in a level: decor, no collider. 1.6 x 2.2 units, pivot at its foot. -->\n"
            + "\n".join("  " + p for p in body) + "\n</svg>\n")


def crystal():
    parts = []
    for x, w, h, col in ((50, 40, 110, "#8fd9f0"), (110, 44, 150, "#b18cf0"), (80, 56, 190, "#7fe3d0"), (135, 30, 80, "#8fd9f0")):
        parts += spire(x, 196, w, h, col, 0.6)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="170" height="200" viewBox="0 0 170 200" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.98">\n'
            "  <!-- A cluster of crystals growing from the ground: decor, no collider. 1.7 x 2 units, pivot at its foot. -->\n"
            + "\n".join("  " + p for p in parts) + "\n</svg>\n")


def templates():
    sprite = lambda path, size, order, layer="Default": {  # noqa: E731
        "type": "SpriteRenderer", "sprite": f"art/alien/{path}", "size": size, "sortingLayerName": layer, "sortingOrder": order}
    return {
        "Background": {"name": "Background", "components": [
            {"type": "SpriteRenderer", "sprite": "art/alien/background.svg", "sortingLayerName": "Background", "sortingOrder": 0},
            {"type": "BackgroundCover"}]},
        "Ground": {"name": "Ground", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [6, 4.5], "offset": [0, -2.25], "friction": 0.6},
            # Drawn a little wider than the collider, so neighbouring pieces overlap without a seam.
            sprite("ground-fill.svg", [6.06, 4.5], 0), {"type": "hitVfx", "vfxObjType": "stone"}],
            "children": [{"name": "Moss", "components": [sprite("ground-top.svg", [6.06, 0.8], 2)]}]},
        "Wall": {"name": "Wall", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [1, 14], "offset": [0, 7], "friction": 0.4},
            sprite("wall-crystal.svg", [1, 14], 1), {"type": "hitVfx", "vfxObjType": "stone"}]},
        # The solid box is the drawing less its top 0.1 (the tufts) and its tapering underside.
        "Ledge": {"name": "Ledge", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [3, 0.6], "friction": 0.6},
            {"type": "hitVfx", "vfxObjType": "stone"}],
            "children": [{"name": "Rock", "components": [sprite("floating-rock.svg", [3, 0.8], 2)]}]},
        "Mushroom": {"name": "Mushroom", "components": [sprite("mushroom.svg", [1.6, 2.2], 6, "Background")]},
        "Crystal": {"name": "Crystal", "components": [sprite("crystal.svg", [1.7, 2.0], 6, "Background")]},
    }


def main():
    write(ART / "background.svg", background())
    write(ART / "ground-top.svg", ground_top())
    write(ART / "ground-fill.svg", ground_fill())
    write(ART / "wall-crystal.svg", wall_crystal())
    write(ART / "floating-rock.svg", ledge())
    write(ART / "mushroom.svg", mushroom())
    write(ART / "crystal.svg", crystal())
    for name, obj in templates().items():
        write(TEMPLATES / f"{name}.json", json.dumps({"version": 1, "object": obj}, indent=1) + "\n")


if __name__ == "__main__":
    main()

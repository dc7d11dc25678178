#!/usr/bin/env python3
"""Writes the Mountain's own art and its level templates: the background
(sky, far snowy peaks, a nearer ridge with pines, snowfields), the rock ground
with its snow crust, the rock pillar at the level's ends, the rock ledge that
levels stand pieces on, and the pine that decorates them; the templates
world3/Background, Ground, Wall, Ledge and Pine use them.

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
ART = ROOT / "assets" / "art" / "world3"
TEMPLATES = ROOT / "assets" / "templates" / "world3"
INK = "#2b2140"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_text() == text:
        return
    path.write_text(text)
    print(f"wrote {path}")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def ridge(rnd, x0, x1, base, amp, step, sharp=0.8):
    """Points of a jagged ridge line from x0 to x1 around height `base` (SVG y grows down)."""
    pts, x, up = [], x0, True
    while x <= x1 + step:
        h = amp * (0.45 + 0.55 * rnd.random()) if up else amp * 0.25 * rnd.random()
        pts.append((x, base - h))
        x += step * (0.7 + 0.6 * rnd.random())
        up = not up if rnd.random() < sharp else up
    return pts


def snow_caps(pts, line, depth):
    """Snow on every peak of a ridge that rises above height `line`: the ridge above the line,
    closed by a zigzag edge `depth` px below it."""
    out = []
    for i in range(1, len(pts) - 1):
        (xa, ya), (x, y), (xb, yb) = pts[i - 1], pts[i], pts[i + 1]
        if y >= line or y > ya or y > yb:
            continue
        edge = y + depth
        la = (edge - y) / max(ya - y, 1e-3)
        lb = (edge - y) / max(yb - y, 1e-3)
        if la > 1 or lb > 1:
            continue
        ax, ay = x + (xa - x) * la, edge
        bx, by = x + (xb - x) * lb, edge
        mid = (ax + bx) / 2
        out.append(f"M{f(ax)} {f(ay)} L{f(x)} {f(y)} L{f(bx)} {f(by)} L{f(mid + (bx - mid) * 0.5)} {f(edge - depth * 0.3)} "
                   f"L{f(mid)} {f(edge + depth * 0.15)} L{f(mid - (mid - ax) * 0.5)} {f(edge - depth * 0.3)} Z")
    return out


def poly(pts, bottom):
    return (f"M{f(pts[0][0])} {f(bottom)} " + " ".join(f"L{f(x)} {f(y)}" for x, y in pts)
            + f" L{f(pts[-1][0])} {f(bottom)} Z")


def pine_paths(x, base, s, ink_op=0.35):
    """A snowy pine `s` px tall standing at (x, base): trunk, three tiers, snow on each tier."""
    out = [f'<rect x="{f(x - s * 0.05)}" y="{f(base - s * 0.18)}" width="{f(s * 0.1)}" height="{f(s * 0.18)}" '
           f'fill="#6e4a33" stroke="{INK}" stroke-opacity="{ink_op}" stroke-width="3"/>']
    for k, (wid, top) in enumerate(((0.36, 0.5), (0.29, 0.74), (0.21, 1.0))):
        yb = base - s * (0.14 + 0.24 * k)
        out.append(f'<path d="M{f(x - s * wid)} {f(yb)} L{f(x)} {f(base - s * top)} L{f(x + s * wid)} {f(yb)} Z" '
                   f'fill="#2f7a58" stroke="{INK}" stroke-opacity="{ink_op}" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M{f(x - s * wid * 0.95)} {f(yb - 1)} Q{f(x)} {f(yb - s * 0.07)} {f(x + s * wid * 0.95)} {f(yb - 1)} '
                   f'L{f(x + s * wid * 0.55)} {f(yb - s * 0.05)} Q{f(x)} {f(yb - s * 0.1)} {f(x - s * wid * 0.55)} {f(yb - s * 0.05)} Z" '
                   f'fill="#ffffff" fill-opacity="0.9"/>')
        cap = (top - 0.12) if k == 2 else top - 0.09
        out.append(f'<path d="M{f(x - s * wid * 0.32)} {f(base - s * cap)} L{f(x)} {f(base - s * top)} '
                   f'L{f(x + s * wid * 0.32)} {f(base - s * cap)} Z" fill="#ffffff"/>')
    return out


def background():
    rnd = random.Random(3)
    W, H = 1920, 1080
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" data-pixels-per-unit="104">',
             "  <!-- World 3 background: a cold sky, a pale sun, far snowy peaks, a nearer ridge of rock\n"
             "       with pines, and snowfields. 18.46 x 10.38 units, centred pivot; the ground covers its lowest strip. -->",
             "  <defs>",
             f'    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#4f86d3"/>', '      <stop offset="0.5" stop-color="#96bdea"/>',
             '      <stop offset="0.8" stop-color="#dde9f7"/>', '      <stop offset="1" stop-color="#f2f6fb"/>',
             "    </linearGradient>",
             '    <radialGradient id="sunGlow" cx="430" cy="190" r="230" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#fffbe8" stop-opacity="0.85"/>',
             '      <stop offset="0.45" stop-color="#fffbe8" stop-opacity="0.3"/>',
             '      <stop offset="1" stop-color="#fffbe8" stop-opacity="0"/>', "    </radialGradient>",
             '    <linearGradient id="snowfield" x1="0" y1="760" x2="0" y2="1080" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#ffffff"/>', '      <stop offset="1" stop-color="#d6e4f3"/>',
             "    </linearGradient>", "  </defs>",
             f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>',
             '  <circle cx="430" cy="190" r="230" fill="url(#sunGlow)"/>',
             '  <circle cx="430" cy="190" r="70" fill="#fff8dc" stroke="#f0dc9a" stroke-width="6"/>']
    # Wisps of cloud drifting across the peaks.
    for cx, cy, w in ((1180, 170, 300), (1620, 300, 220), (760, 330, 180)):
        parts.append(f'  <path d="M{cx - w / 2} {cy} Q{cx - w / 4} {cy - 34} {cx} {cy - 10} Q{cx + w / 4} {cy - 40} {cx + w / 2} {cy} Z" '
                     f'fill="#ffffff" fill-opacity="0.8" stroke="{INK}" stroke-opacity="0.12" stroke-width="4" stroke-linejoin="round"/>')
    # Far peaks: blue-grey with big snow caps.
    far = ridge(rnd, -40, W + 40, 700, 420, 150, sharp=0.95)
    parts.append(f'  <path d="{poly(far, H + 20)}" fill="#a9bcd6" stroke="{INK}" stroke-opacity="0.14" stroke-width="5" stroke-linejoin="round"/>')
    for d in snow_caps(far, 560, 90):
        parts.append(f'  <path d="{d}" fill="#f7fbff" stroke="{INK}" stroke-opacity="0.1" stroke-width="4" stroke-linejoin="round"/>')
    # Shadowed faces: a darker wedge down the right of every far peak.
    for i in range(1, len(far) - 1):
        (x, y), (xb, yb) = far[i], far[i + 1]
        if y < far[i - 1][1] and y < yb:
            parts.append(f'  <path d="M{f(x)} {f(y)} L{f(xb)} {f(yb)} L{f(x + (xb - x) * 0.35)} {f(yb + 60)} Z" fill="#8ea4c4" fill-opacity="0.55"/>')
    # The nearer ridge: darker rock, small caps, a row of pines along its foot.
    near = ridge(rnd, -40, W + 40, 860, 230, 110, sharp=0.9)
    parts.append(f'  <path d="{poly(near, H + 20)}" fill="#7f8fa8" stroke="{INK}" stroke-opacity="0.16" stroke-width="5" stroke-linejoin="round"/>')
    for d in snow_caps(near, 760, 45):
        parts.append(f'  <path d="{d}" fill="#ffffff" fill-opacity="0.95" stroke="{INK}" stroke-opacity="0.1" stroke-width="3" stroke-linejoin="round"/>')
    # Snowfields rolling in front, pines standing in them.
    hills = []
    for i in range(0, 41):
        x = -40 + (W + 80) * i / 40
        hills.append((x, 880 + 28 * math.sin(x * 0.006 + 1.3) + 14 * math.sin(x * 0.017)))
    parts.append(f'  <path d="{poly(hills, H + 20)}" fill="url(#snowfield)" stroke="{INK}" stroke-opacity="0.14" stroke-width="5" stroke-linejoin="round"/>')
    x = 30
    while x < W:
        y = 880 + 28 * math.sin(x * 0.006 + 1.3) + 14 * math.sin(x * 0.017)
        for p in pine_paths(x, y + 12, rnd.uniform(90, 170)):
            parts.append("  " + p)
        x += rnd.uniform(90, 260)
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def ground_top():
    # Snow crust on the rock: the walkable surface is 18 px down (the pivot), drifts poke above.
    # Repeats every 100 px, so pieces of any width join.
    top = ["M-10 18"]
    for k in range(0, 600, 100):
        top.append(f"L{k + 20} 18 Q{k + 38} 4 {k + 58} 12 Q{k + 70} 8 {k + 80} 18")
    top.append("L610 18 L610 46")
    for k in range(600, -100, -50):
        top.append(f"Q{k - 12} {62 if (k // 50) % 2 else 54} {k - 25} 46 Q{k - 37} {38} {k - 50} 46")
    top.append("L-10 46 Z")
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="80" viewBox="0 0 600 80" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.775">\n'
            "  <!-- Snow crust on top of the mountain rock. The walkable surface is the band's top edge,\n"
            "       18 px down (the pivot); drifts poke above it and icicle-like drips hang below. Repeats every 100 px. -->\n"
            f'  <path d="{" ".join(top)}" fill="#f4f8fd" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <path d="M-10 30 L610 30 L610 40 Q580 48 550 40 Q520 48 490 40 Q460 48 430 40 Q400 48 370 40 Q340 48 310 40 '
            'Q280 48 250 40 Q220 48 190 40 Q160 48 130 40 Q100 48 70 40 Q40 48 10 40 L-10 40 Z" fill="#cfe0f2"/>\n'
            '  <path d="M-10 23 L610 23" stroke="#ffffff" stroke-width="3"/>\n'
            "</svg>\n")


def ground_fill():
    rnd = random.Random(7)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="600" height="450" viewBox="0 0 600 450" '
           'data-pixels-per-unit="100" data-pivot="0.5 1">',
           "  <!-- Mountain rock under the snow, in strata, with embedded stones. Pivot at the top edge:\n"
           "       the object sits on the walkable surface. -->",
           '  <rect x="-10" y="0" width="620" height="460" fill="#7d8798"/>']
    for y, color in ((150, "#707a8c"), (280, "#636c7e"), (390, "#565e6f")):
        wave = " ".join(f"L{x} {y + (10 if (x // 60) % 2 else -6)}" for x in range(0, 660, 60))
        out.append(f'  <path d="M-10 {y} {wave} L610 460 L-10 460 Z" fill="{color}" stroke="{INK}" stroke-opacity="0.18" stroke-width="3" stroke-linejoin="round"/>')
    for _ in range(16):
        x, y = rnd.uniform(20, 580), rnd.uniform(70, 430)
        w, h = rnd.uniform(14, 30), rnd.uniform(9, 18)
        out.append(f'  <path d="M{f(x - w)} {f(y)} L{f(x - w * 0.4)} {f(y - h)} L{f(x + w * 0.6)} {f(y - h * 0.8)} '
                   f'L{f(x + w)} {f(y + h * 0.2)} L{f(x + w * 0.3)} {f(y + h * 0.9)} L{f(x - w * 0.7)} {f(y + h * 0.7)} Z" '
                   f'fill="#9aa3b2" stroke="{INK}" stroke-width="3" stroke-opacity="0.45" stroke-linejoin="round"/>')
        out.append(f'  <path d="M{f(x - w * 0.5)} {f(y - h * 0.55)} L{f(x + w * 0.3)} {f(y - h * 0.5)}" stroke="#c9d0da" '
                   f'stroke-width="3" stroke-linecap="round"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def rock_face(w_px, h_px, rnd, light="#9aa4b4", mid="#7d8798", dark="#5f6879"):
    """Paths of a cut rock face filling (0, 0)-(w, h): a base, darker facets and light chips."""
    out = [f'<path d="M4 {h_px + 10} L4 14 Q{w_px / 2} 2 {w_px - 4} 12 L{w_px - 4} {h_px + 10} Z" fill="{mid}" '
           f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>']
    y = 40
    while y < h_px:
        step = rnd.uniform(60, 120)
        out.append(f'<path d="M8 {f(y)} L{f(w_px * 0.55)} {f(y + step * 0.25)} L{f(w_px - 8)} {f(y + 6)}" '
                   f'fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="3" stroke-linejoin="round"/>')
        out.append(f'<path d="M{f(w_px * 0.55)} {f(y + step * 0.25)} L{f(w_px - 8)} {f(y + 6)} L{f(w_px - 8)} {f(y + step * 0.6)} Z" fill="{dark}" fill-opacity="0.6"/>')
        out.append(f'<path d="M12 {f(y + 12)} L{f(w_px * 0.35)} {f(y + 18)}" stroke="{light}" stroke-width="4" stroke-linecap="round"/>')
        y += step
    return out


def wall_rock():
    rnd = random.Random(5)
    body = rock_face(100, 1400, rnd)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="1400" viewBox="0 0 100 1400" '
            'data-pixels-per-unit="100" data-pivot="0.5 0">\n'
            "  <!-- Rock pillar at a level's end: cut rock with a snow cap. 1 x 14 units, pivot at the foot. -->\n"
            + "\n".join("  " + p for p in body) + "\n"
            f'  <path d="M0 16 Q50 -4 100 14 L100 30 Q84 38 70 30 Q56 42 42 30 Q28 40 14 30 Q6 34 0 30 Z" fill="#f4f8fd" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            "</svg>\n")


def ledge():
    # A rock ledge 3 x 0.6 units: the collider is its box, snow on its top, a jagged underside.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="80" viewBox="0 0 300 80" data-pixels-per-unit="100">\n'
            "  <!-- A rock ledge of the mountain, 3 x 0.8 units: its top 0.6 is solid (the snow's top edge at 10 px),\n"
            "       the jagged underside hangs below. Centred pivot on the solid part's centre. -->\n"
            f'  <path d="M4 14 Q150 6 296 14 L296 60 L270 70 L240 62 L205 76 L170 64 L130 74 L95 62 L60 72 L30 62 L4 66 Z" '
            f'fill="#7d8798" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <path d="M60 40 L140 46 L230 38" fill="none" stroke="#2b2140" stroke-opacity="0.3" stroke-width="3"/>\n'
            '  <path d="M150 46 L230 38 L260 58 L200 64 Z" fill="#5f6879" fill-opacity="0.55"/>\n'
            '  <path d="M20 32 L90 30" stroke="#a9b2c0" stroke-width="4" stroke-linecap="round"/>\n'
            f'  <path d="M0 12 Q40 -2 80 8 Q150 0 220 8 Q260 0 300 10 L300 22 Q280 30 262 22 Q240 32 220 22 Q190 28 160 22 '
            f'Q130 30 100 22 Q70 28 40 22 Q20 30 0 22 Z" fill="#f4f8fd" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            "</svg>\n")


def pine():
    body = pine_paths(80, 258, 250, ink_op=0.55)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="260" viewBox="0 0 160 260" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.99">\n'
            "  <!-- A snowy pine standing in a level: decor, no collider. 1.6 x 2.6 units, pivot at its foot. -->\n"
            + "\n".join("  " + p for p in body) + "\n</svg>\n")


def templates():
    sprite = lambda path, size, order, layer="Default": {  # noqa: E731
        "type": "SpriteRenderer", "sprite": f"art/world3/{path}", "size": size, "sortingLayerName": layer, "sortingOrder": order}
    return {
        "Background": {"name": "Background", "components": [
            {"type": "SpriteRenderer", "sprite": "art/world3/background.svg", "sortingLayerName": "Background", "sortingOrder": 0},
            {"type": "BackgroundCover"}]},
        "Ground": {"name": "Ground", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [6, 4.5], "offset": [0, -2.25], "friction": 0.6},
            # Drawn a little wider than the collider, so neighbouring pieces overlap without a seam.
            sprite("ground-fill.svg", [6.06, 4.5], 0), {"type": "hitVfx", "vfxObjType": "stone"}],
            "children": [{"name": "Snow", "components": [sprite("ground-top.svg", [6.06, 0.8], 2)]}]},
        "Wall": {"name": "Wall", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [1, 14], "offset": [0, 7], "friction": 0.4},
            sprite("wall-rock.svg", [1, 14], 1), {"type": "hitVfx", "vfxObjType": "stone"}]},
        # The solid box is the drawing less its top 0.1 (the drifts) and its jagged underside.
        "Ledge": {"name": "Ledge", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [3, 0.6], "friction": 0.6},
            {"type": "hitVfx", "vfxObjType": "stone"}],
            "children": [{"name": "Rock", "components": [sprite("rock-ledge.svg", [3, 0.8], 2)]}]},
        "Pine": {"name": "Pine", "components": [sprite("pine.svg", [1.6, 2.6], 6, "Background")]},
    }


def main():
    write(ART / "background.svg", background())
    write(ART / "ground-top.svg", ground_top())
    write(ART / "ground-fill.svg", ground_fill())
    write(ART / "wall-rock.svg", wall_rock())
    write(ART / "rock-ledge.svg", ledge())
    write(ART / "pine.svg", pine())
    for name, obj in templates().items():
        write(TEMPLATES / f"{name}.json", json.dumps({"version": 1, "object": obj}, indent=1) + "\n")


if __name__ == "__main__":
    main()

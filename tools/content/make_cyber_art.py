#!/usr/bin/env python3
"""Writes Tech City's own art and its level templates: the background (a
night sky, far towers with lit windows, a nearer row of blocks with neon
signs, a glowing street haze), the steel deck ground with its neon edge, the
tower pillar at the level's ends, the steel girder that levels stand pieces
on, and the neon street lamp that decorates them; the templates
cyber/Background, Ground, Wall, Ledge and Lamp use them.

The style is world 1's: flat fills with a lighter highlight band, a dark ink
outline (#2b2140) at low opacity on the scenery and full on the pieces the
ninja touches, and the same pixel densities and pivots (the ground's walkable
surface is 18 px down its top band; the wall's pivot is its foot). The SVG
reader of the renderer has no clip paths, so every shape is closed by hand.

Run it after changing the art; the files it writes are what ships."""
import json
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art" / "cyber"
TEMPLATES = ROOT / "assets" / "templates" / "cyber"
INK = "#2b2140"
NEON = ("#ff3fa4", "#35e8ff", "#b76bff", "#ffd23f")


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.exists() and path.read_text() == text:
        return
    path.write_text(text)
    print(f"wrote {path}")


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def towers(rnd, parts, base, lo, hi, wmin, wmax, body, window, lit, ink_op, signs=False):
    """A row of towers standing on `base` (SVG y grows down), heights between lo and hi, with
    rows of windows of which a share `lit` glows; `signs` hangs neon signs on some of them."""
    x = -30
    while x < 1950:
        w = rnd.uniform(wmin, wmax)
        h = rnd.uniform(lo, hi)
        top = base - h
        roof = ""
        if rnd.random() < 0.3:   # a stepped crown
            roof = f" L{f(x + w * 0.8)} {f(top)} L{f(x + w * 0.8)} {f(top - 30)} L{f(x + w * 0.2)} {f(top - 30)} L{f(x + w * 0.2)} {f(top)}"
        parts.append(f'  <path d="M{f(x)} {base + 20} L{f(x)} {f(top)}{roof} L{f(x + w)} {f(top)} L{f(x + w)} {base + 20} Z" '
                     f'fill="{body}" stroke="{INK}" stroke-opacity="{ink_op}" stroke-width="4" stroke-linejoin="round"/>')
        if rnd.random() < 0.35:  # an antenna with a red light
            ax = x + w * rnd.uniform(0.3, 0.7)
            parts.append(f'  <path d="M{f(ax)} {f(top)} L{f(ax)} {f(top - 60)}" stroke="{body}" stroke-width="5"/>')
            parts.append(f'  <circle cx="{f(ax)}" cy="{f(top - 62)}" r="6" fill="#ff4f6a"/>')
        cols = max(1, int((w - 16) // 22))
        y = top + 18
        while y < base - 14:
            for c in range(cols):
                if rnd.random() < lit:
                    parts.append(f'  <rect x="{f(x + 10 + c * 22)}" y="{f(y)}" width="11" height="15" fill="{window}" fill-opacity="{rnd.uniform(0.55, 1):.2f}"/>')
            y += 28
        if signs and rnd.random() < 0.45:
            color = rnd.choice(NEON)
            sy = top + rnd.uniform(40, min(200, max(60, h - 60)))
            sw = min(w - 16, rnd.uniform(50, 110))
            parts.append(f'  <rect x="{f(x + (w - sw) / 2)}" y="{f(sy)}" width="{f(sw)}" height="26" rx="8" fill="none" '
                         f'stroke="{color}" stroke-opacity="0.35" stroke-width="14"/>')
            parts.append(f'  <rect x="{f(x + (w - sw) / 2)}" y="{f(sy)}" width="{f(sw)}" height="26" rx="8" fill="#1a1030" '
                         f'stroke="{color}" stroke-width="4"/>')
            parts.append(f'  <path d="M{f(x + (w - sw) / 2 + 10)} {f(sy + 13)} L{f(x + (w + sw) / 2 - 10)} {f(sy + 13)}" '
                         f'stroke="{color}" stroke-width="4" stroke-dasharray="12 6" stroke-linecap="round"/>')
        x += w + rnd.uniform(4, 30)


def background():
    rnd = random.Random(9)
    W, H = 1920, 1080
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" data-pixels-per-unit="104">',
             "  <!-- Tech City background: a violet night sky with a big moon, far towers with lit windows, a\n"
             "       nearer row of blocks with neon signs, and a glowing haze over the street.\n"
             "       18.46 x 10.38 units, centred pivot; the ground covers its lowest strip. -->",
             "  <defs>",
             f'    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#160b33"/>', '      <stop offset="0.45" stop-color="#3b1a63"/>',
             '      <stop offset="0.8" stop-color="#8a2d83"/>', '      <stop offset="1" stop-color="#e0508f"/>',
             "    </linearGradient>",
             '    <radialGradient id="moonGlow" cx="1450" cy="210" r="240" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#ffe9f6" stop-opacity="0.7"/>',
             '      <stop offset="0.5" stop-color="#ff9ad2" stop-opacity="0.2"/>',
             '      <stop offset="1" stop-color="#ff9ad2" stop-opacity="0"/>', "    </radialGradient>",
             '    <linearGradient id="haze" x1="0" y1="760" x2="0" y2="1080" gradientUnits="userSpaceOnUse">',
             '      <stop offset="0" stop-color="#ff3fa4" stop-opacity="0"/>', '      <stop offset="1" stop-color="#ff3fa4" stop-opacity="0.45"/>',
             "    </linearGradient>", "  </defs>",
             f'  <rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>']
    for _ in range(70):   # stars
        parts.append(f'  <circle cx="{f(rnd.uniform(0, W))}" cy="{f(rnd.uniform(0, 420))}" r="{f(rnd.uniform(1.5, 3.5))}" '
                     f'fill="#ffffff" fill-opacity="{rnd.uniform(0.3, 0.9):.2f}"/>')
    parts += ['  <circle cx="1450" cy="210" r="240" fill="url(#moonGlow)"/>',
              '  <circle cx="1450" cy="210" r="86" fill="#ffe3f1" stroke="#ff9ad2" stroke-width="6"/>',
              '  <path d="M1400 190 Q1420 170 1440 190 M1470 240 Q1490 226 1505 244" fill="none" stroke="#f5bfdc" stroke-width="8" stroke-linecap="round"/>']
    towers(rnd, parts, 900, 260, 560, 70, 140, "#2c1c58", "#8fd9ff", 0.25, 0.12)
    towers(rnd, parts, 960, 140, 360, 110, 200, "#1f1440", "#ffd98a", 0.35, 0.2, signs=True)
    parts.append(f'  <rect x="0" y="760" width="{W}" height="320" fill="url(#haze)"/>')
    # A sky rail crossing the city on pylons, a train on it.
    parts.append(f'  <path d="M-20 700 L1940 640" stroke="#1a1030" stroke-width="14"/>')
    parts.append(f'  <path d="M-20 694 L1940 634" stroke="#35e8ff" stroke-opacity="0.8" stroke-width="3"/>')
    for px in (220, 760, 1300, 1840):
        py = 700 - 60 * (px + 20) / 1960
        parts.append(f'  <path d="M{px - 10} {f(py)} L{px - 16} 1080 L{px + 16} 1080 L{px + 10} {f(py)} Z" fill="#1a1030"/>')
    parts.append(f'  <path d="M880 662 L1180 652 L1186 630 L886 640 Z" fill="#3a2a6e" stroke="#35e8ff" stroke-width="3" stroke-linejoin="round"/>')
    for k in range(6):
        parts.append(f'  <rect x="{900 + k * 46}" y="{642 - k * 1.5:.1f}" width="28" height="9" fill="#ffd98a"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def ground_top():
    # A steel deck edge with a neon strip: the walkable surface is 18 px down (the pivot).
    # Repeats every 100 px, so pieces of any width join.
    rivets = " ".join(f"M{k + 25} 34 h0.1 M{k + 75} 34 h0.1" for k in range(0, 600, 100))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="80" viewBox="0 0 600 80" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.775">\n'
            "  <!-- The steel deck's edge over the city street. The walkable surface is the band's top edge,\n"
            "       18 px down (the pivot); a neon strip runs along it. Repeats every 100 px. -->\n"
            f'  <path d="M-10 18 L610 18 L610 50 L-10 50 Z" fill="#5a5f7a" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <path d="M-10 23 L610 23" stroke="#9aa0c0" stroke-width="4"/>\n'
            '  <path d="M-10 44 L610 44" stroke="#35e8ff" stroke-opacity="0.35" stroke-width="12"/>\n'
            '  <path d="M-10 44 L610 44" stroke="#9ff6ff" stroke-width="4"/>\n'
            + f'  <path d="{rivets}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>\n'
            + "".join(f'  <path d="M{k} 18 L{k} 40" stroke="{INK}" stroke-opacity="0.4" stroke-width="3"/>\n' for k in range(0, 601, 100))
            + "</svg>\n")


def ground_fill():
    rnd = random.Random(11)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="600" height="450" viewBox="0 0 600 450" '
           'data-pixels-per-unit="100" data-pivot="0.5 1">',
           "  <!-- The city's under-deck: dark steel panels with pipes and small lit vents. Pivot at the top\n"
           "       edge: the object sits on the walkable surface. -->",
           '  <rect x="-10" y="0" width="620" height="460" fill="#2e2850"/>']
    for y in (120, 250, 370):
        out.append(f'  <path d="M-10 {y} L610 {y}" stroke="{INK}" stroke-opacity="0.5" stroke-width="4"/>')
    for x in range(0, 601, 150):
        out.append(f'  <path d="M{x} 0 L{x} 460" stroke="{INK}" stroke-opacity="0.35" stroke-width="3"/>')
    out.append(f'  <path d="M-10 190 L610 190" stroke="#463f70" stroke-width="16"/>')
    out.append(f'  <path d="M-10 185 L610 185" stroke="#5d5690" stroke-width="4"/>')
    for _ in range(8):
        x, y = rnd.uniform(30, 560), rnd.choice((70, 300, 410))
        color = rnd.choice(NEON)
        out.append(f'  <rect x="{f(x)}" y="{y}" width="36" height="12" rx="3" fill="#1a1030" stroke="{INK}" stroke-width="3"/>')
        for k in range(3):
            out.append(f'  <rect x="{f(x + 5 + k * 10)}" y="{y + 3}" width="6" height="6" fill="{color}" fill-opacity="0.8"/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def wall_tower():
    rnd = random.Random(13)
    body = [f'<path d="M4 1410 L4 14 L96 14 L96 1410 Z" fill="#3b3466" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>',
            '<path d="M14 20 L14 1400" stroke="#5d5690" stroke-width="5"/>']
    for y in range(60, 1400, 60):
        color = NEON[1] if rnd.random() < 0.5 else NEON[0]
        body.append(f'<rect x="30" y="{y}" width="40" height="18" fill="#1a1030" stroke="{INK}" stroke-width="3"/>')
        body.append(f'<rect x="35" y="{y + 5}" width="30" height="8" fill="{color}" fill-opacity="{rnd.uniform(0.4, 0.9):.2f}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="1400" viewBox="0 0 100 1400" '
            'data-pixels-per-unit="100" data-pivot="0.5 0">\n'
            "  <!-- A steel tower at a level's end, lit panels up its face and a neon cap. 1 x 14 units, pivot at the foot. -->\n"
            + "\n".join("  " + p for p in body) + "\n"
            f'  <path d="M0 4 L100 4 L100 24 L0 24 Z" fill="#1a1030" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            '  <path d="M6 14 L94 14" stroke="#ff3fa4" stroke-width="5" stroke-linecap="round"/>\n'
            "</svg>\n")


def ledge():
    # A steel girder 3 x 0.6 units: the collider is its box, a neon strip under its top.
    truss = " ".join(f"M{x} 18 L{x + 25} 58 L{x + 50} 18" for x in range(10, 290, 50))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="80" viewBox="0 0 300 80" data-pixels-per-unit="100">\n'
            "  <!-- A steel girder of the city, 3 x 0.8 units: its top 0.6 is solid (the deck's top edge at 10 px),\n"
            "       the lamps under it hang below. Centred pivot on the solid part's centre. -->\n"
            f'  <path d="M4 10 L296 10 L296 66 L4 66 Z" fill="#4a4470" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <path d="{truss}" fill="none" stroke="#2e2850" stroke-width="6" stroke-linejoin="round"/>\n'
            '  <path d="M8 16 L292 16" stroke="#8f89c0" stroke-width="4"/>\n'
            '  <path d="M8 62 L292 62" stroke="#35e8ff" stroke-opacity="0.4" stroke-width="10"/>\n'
            '  <path d="M8 62 L292 62" stroke="#9ff6ff" stroke-width="3"/>\n'
            + "".join(f'  <path d="M{x - 8} 66 L{x + 8} 66 L{x + 4} 76 L{x - 4} 76 Z" fill="#ffd23f" stroke="{INK}" stroke-width="2"/>\n'
                      for x in (40, 150, 260))
            + "</svg>\n")


def lamp():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="300" viewBox="0 0 120 300" '
            'data-pixels-per-unit="100" data-pivot="0.5 0.99">\n'
            "  <!-- A neon street lamp standing in a level: decor, no collider. 1.2 x 3 units, pivot at its foot. -->\n"
            '  <circle cx="86" cy="40" r="34" fill="#ff3fa4" fill-opacity="0.25"/>\n'
            f'  <path d="M52 298 L52 40 Q52 20 72 20 L96 20" fill="none" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>\n'
            '  <path d="M52 298 L52 40 Q52 20 72 20 L96 20" fill="none" stroke="#5a5f7a" stroke-width="6" stroke-linecap="round"/>\n'
            f'  <path d="M74 22 L100 22 L106 40 L68 40 Z" fill="#1a1030" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            '  <path d="M70 42 L104 42" stroke="#ff9ad2" stroke-width="5" stroke-linecap="round"/>\n'
            f'  <path d="M36 298 L68 298 L64 280 L40 280 Z" fill="#3b3466" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>\n'
            f'  <rect x="20" y="120" width="30" height="70" rx="5" fill="#1a1030" stroke="{INK}" stroke-width="4"/>\n'
            '  <path d="M27 132 L43 132 M27 146 L43 146 M27 160 L43 160 M27 174 L43 174" stroke="#35e8ff" stroke-width="4" stroke-linecap="round"/>\n'
            "</svg>\n")


def templates():
    sprite = lambda path, size, order, layer="Default": {  # noqa: E731
        "type": "SpriteRenderer", "sprite": f"art/cyber/{path}", "size": size, "sortingLayerName": layer, "sortingOrder": order}
    return {
        "Background": {"name": "Background", "components": [
            {"type": "SpriteRenderer", "sprite": "art/cyber/background.svg", "sortingLayerName": "Background", "sortingOrder": 0},
            {"type": "BackgroundCover"}]},
        "Ground": {"name": "Ground", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [6, 4.5], "offset": [0, -2.25], "friction": 0.6},
            # Drawn a little wider than the collider, so neighbouring pieces overlap without a seam.
            sprite("ground-fill.svg", [6.06, 4.5], 0), {"type": "hitVfx", "vfxObjType": "stone"}],
            "children": [{"name": "Deck", "components": [sprite("ground-top.svg", [6.06, 0.8], 2)]}]},
        "Wall": {"name": "Wall", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [1, 14], "offset": [0, 7], "friction": 0.4},
            sprite("wall-tower.svg", [1, 14], 1), {"type": "hitVfx", "vfxObjType": "stone"}]},
        # The solid box is the drawing less its top 0.1 and the lamps under it.
        "Ledge": {"name": "Ledge", "tag": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [3, 0.6], "friction": 0.6},
            {"type": "hitVfx", "vfxObjType": "stone"}],
            "children": [{"name": "Girder", "components": [sprite("girder.svg", [3, 0.8], 2)]}]},
        "Lamp": {"name": "Lamp", "components": [sprite("lamp.svg", [1.2, 3.0], 6, "Background")]},
    }


def main():
    write(ART / "background.svg", background())
    write(ART / "ground-top.svg", ground_top())
    write(ART / "ground-fill.svg", ground_fill())
    write(ART / "wall-tower.svg", wall_tower())
    write(ART / "girder.svg", ledge())
    write(ART / "lamp.svg", lamp())
    for name, obj in templates().items():
        write(TEMPLATES / f"{name}.json", json.dumps({"version": 1, "object": obj}, indent=1) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the shop's pictures (assets/art/shop/): the four ninjas as the
skins page and its panels show them (the basic ninja's standing frame with
its eyes, recoloured with each ninja type's suit, headband and belt, the
same colours the ninjas wear in play), the two world packs (Tech City and
the Alien world) and the level reward chest, closed and opened, drawn on the
map markers and on the chest banner. Run it after changing a colour or the
basic frame; the files are what ships."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
OUT = ASSETS / "art" / "shop"
INK = "#2b2140"

BASIC = {"suit": "#4257c9", "suitShade": "#2f3f9e", "suitLight": "#6b80ea",
         "band": "#e84a5f", "bandShade": "#d63a50", "bandLight": "#ff8a96", "belt": "#ffb347"}
LOOKS = {
    "basic": BASIC,
    "samurai": {"suit": "#c0392f", "suitShade": "#7e1f1d", "suitLight": "#e8736b",
                "band": "#ffcc33", "bandShade": "#d9a400", "bandLight": "#fff0a8", "belt": "#2b2140"},
    "oldman": {"suit": "#ebe5d3", "suitShade": "#b3a98f", "suitLight": "#fffbef",
               "band": "#8a5cc9", "bandShade": "#6a3fa8", "bandLight": "#c3a3f0", "belt": "#8a5cc9"},
    "cyber": {"suit": "#353c4a", "suitShade": "#1c2029", "suitLight": "#5c6880",
              "band": "#23c4e8", "bandShade": "#1296b3", "bandLight": "#a8f3ff", "belt": "#23c4e8"},
}
# Where the eyes sit on the standing frame (the eye sprite's offset from the body's centre, in pixels).
EYES_AT = (63, 39.5)


def inner(svg):
    """The drawing of an SVG file without its root element and comments."""
    body = re.sub(r"<!--.*?-->", "", svg, flags=re.S)
    return re.sub(r"</?svg[^>]*>", "", body).strip()


def recolour(svg, colours):
    table = {BASIC[k].lower(): v for k, v in colours.items()}
    return re.sub("#[0-9a-fA-F]{6}", lambda m: table.get(m.group(0).lower(), m.group(0)), svg)


def ninja(kind):
    body = recolour(inner((ASSETS / "art" / "ninja" / "stand.svg").read_text()), LOOKS[kind])
    eyes = inner((ASSETS / "art" / "ninja" / "eyes-open.svg").read_text())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">\n'
            f'  <!-- The {kind} ninja standing, as the shop shows it. -->\n'
            f'  <ellipse cx="80" cy="146" rx="46" ry="8" fill="{INK}" fill-opacity="0.25"/>\n'
            f'  {body}\n  <g transform="translate({EYES_AT[0]} {EYES_AT[1]})">{eyes}</g>\n</svg>\n')


PACKS = {
    "pack-cyber.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="180" viewBox="0 0 240 180">
  <!-- Tech City: a neon skyline under a violet night. -->
  <rect x="6" y="6" width="228" height="168" rx="22" fill="#2a0f55" stroke="{INK}" stroke-width="6"/>
  <circle cx="170" cy="52" r="22" fill="#ff3df2" fill-opacity="0.8"/>
  <rect x="26" y="78" width="30" height="90" fill="#0d0726"/>
  <rect x="60" y="50" width="36" height="118" fill="#1b1440"/>
  <rect x="100" y="92" width="28" height="76" fill="#0d0726"/>
  <rect x="132" y="64" width="40" height="104" fill="#1b1440"/>
  <rect x="176" y="98" width="40" height="70" fill="#0d0726"/>
  <path d="M66 62 H90 M66 76 H90 M66 90 H90 M138 78 H166 M138 94 H166 M138 110 H166" stroke="#19d3e6" stroke-width="5"/>
  <path d="M32 92 H50 M32 106 H50 M106 104 H122 M182 112 H210 M182 126 H210" stroke="#ff3df2" stroke-width="4"/>
  <path d="M12 160 H228" stroke="#19d3e6" stroke-width="6"/>
</svg>
''',
    "pack-alien.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="180" viewBox="0 0 240 180">
  <!-- The Alien world: a green planet with a ring over purple hills. -->
  <rect x="6" y="6" width="228" height="168" rx="22" fill="#4a2a7a" stroke="{INK}" stroke-width="6"/>
  <circle cx="44" cy="34" r="3" fill="#ffffff"/><circle cx="200" cy="28" r="2.5" fill="#ffffff"/>
  <circle cx="120" cy="22" r="2" fill="#ffffff"/>
  <ellipse cx="124" cy="72" rx="78" ry="14" fill="none" stroke="#ffcc33" stroke-width="6" transform="rotate(-12 124 72)"/>
  <circle cx="124" cy="72" r="38" fill="#8ee04a" stroke="{INK}" stroke-width="5"/>
  <circle cx="110" cy="62" r="8" fill="#5fb32a"/><circle cx="138" cy="84" r="6" fill="#5fb32a"/>
  <path d="M48 66 A78 14 0 0 0 200 76" fill="none" stroke="#ffcc33" stroke-width="6" transform="rotate(-12 124 72)"/>
  <path d="M6 150 C50 118 90 140 120 128 C160 112 200 136 234 122 V152 C234 164 226 174 214 174 H26 C14 174 6 164 6 152 Z" fill="#b15fa8" stroke="{INK}" stroke-width="5"/>
</svg>
''',
    "chest-closed.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100" data-pixels-per-unit="100">
  <!-- A level reward chest, still shut. -->
  <path d="M12 44 C12 18 108 18 108 44 Z" fill="#b86b2e" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <rect x="10" y="42" width="100" height="50" rx="6" fill="#c97a36" stroke="{INK}" stroke-width="5"/>
  <path d="M10 56 H110" stroke="{INK}" stroke-width="4"/>
  <path d="M30 24 V92 M90 24 V92" stroke="#ffcc33" stroke-width="7"/>
  <rect x="50" y="48" width="20" height="22" rx="4" fill="#ffcc33" stroke="{INK}" stroke-width="4"/>
  <circle cx="60" cy="58" r="3" fill="{INK}"/>
</svg>
''',
    "chest-open.svg": f'''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100" data-pixels-per-unit="100">
  <!-- A level reward chest, opened: the lid thrown back, gems shining inside. -->
  <path d="M16 36 L24 6 L104 6 L104 36 Z" fill="#8e5222" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>
  <path d="M34 40 L46 26 L58 40 L46 52 Z" fill="#3fd6c6" stroke="{INK}" stroke-width="4"/>
  <path d="M60 38 L72 24 L84 38 L72 50 Z" fill="#e84a5f" stroke="{INK}" stroke-width="4"/>
  <rect x="10" y="42" width="100" height="50" rx="6" fill="#c97a36" stroke="{INK}" stroke-width="5"/>
  <path d="M30 42 V92 M90 42 V92" stroke="#ffcc33" stroke-width="7"/>
  <rect x="50" y="44" width="20" height="18" rx="4" fill="#ffcc33" stroke="{INK}" stroke-width="4"/>
</svg>
''',
}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    print(f"wrote {path}")


for kind in LOOKS:
    write(OUT / f"skin-{kind}.svg", ninja(kind))
for name, svg in PACKS.items():
    write(OUT / name, svg)

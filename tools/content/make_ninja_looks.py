#!/usr/bin/env python3
"""Writes the looks of the four ninja types: the pose frames of the samurai,
the legend ninja and the cyber ninja (assets/art/ninja/<type>/, recoloured
from the basic ninja's frames in assets/art/ninja/) and the four animation
sets the ninja's costume loads by name (assets/anim/NinjaAnimControllers/:
MarioTest for the basic ninja, SamuraiSkin, OldManSkin, CyberSkin), each the
basic ninja's set (assets/anim/ninjaBasic.json) with its own frames.
Run it after changing a frame or the basic set; the files are what ships."""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
FRAMES = ASSETS / "art" / "ninja"

BASIC = {  # the basic ninja's colours that change: suit, its shade and light, headband, belt
    "suit": "#4257c9", "suitShade": "#2f3f9e", "suitLight": "#6b80ea",
    "band": "#e84a5f", "bandShade": "#d63a50", "bandLight": "#ff8a96", "belt": "#ffb347",
}
LOOKS = {
    # folder, animation set, colours
    "samurai": ("SamuraiSkin", {"suit": "#c0392f", "suitShade": "#7e1f1d", "suitLight": "#e8736b",
                                "band": "#ffcc33", "bandShade": "#d9a400", "bandLight": "#fff0a8", "belt": "#2b2140"}),
    "oldman": ("OldManSkin", {"suit": "#ebe5d3", "suitShade": "#b3a98f", "suitLight": "#fffbef",
                              "band": "#8a5cc9", "bandShade": "#6a3fa8", "bandLight": "#c3a3f0", "belt": "#8a5cc9"}),
    "cyber": ("CyberSkin", {"suit": "#353c4a", "suitShade": "#1c2029", "suitLight": "#5c6880",
                            "band": "#23c4e8", "bandShade": "#1296b3", "bandLight": "#a8f3ff", "belt": "#23c4e8"}),
}


def recolour(svg, colours):
    table = {BASIC[k].lower(): v for k, v in colours.items()}
    return re.sub("#[0-9a-fA-F]{6}", lambda m: table.get(m.group(0).lower(), m.group(0)), svg)


def frames_of(anim_set):
    return sorted(set(re.findall(r'"art/ninja/([a-z0-9-]+\.svg)"', json.dumps(anim_set))))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    print(f"wrote {path}")


basic_set = json.loads((ASSETS / "anim" / "ninjaBasic.json").read_text())
out = ASSETS / "anim" / "NinjaAnimControllers"
marios = dict(basic_set, comment="The basic ninja's animation set. " + basic_set.get("comment", ""))
write(out / "MarioTest.json", json.dumps(marios, indent=1) + "\n")
# The frames a hero picture of each ninja is drawn from.
needed = set(frames_of(basic_set)) | {"stand.svg"}
for folder, (set_name, colours) in LOOKS.items():
    for frame in sorted(needed):
        src = (FRAMES / frame).read_text()
        write(FRAMES / folder / frame, recolour(src, colours))
    text = json.dumps(basic_set).replace('"art/ninja/', f'"art/ninja/{folder}/')
    anim = json.loads(text)
    anim["comment"] = f"The {folder} ninja's animation set: the basic set with the {folder} frames."
    write(out / f"{set_name}.json", json.dumps(anim, indent=1) + "\n")

#!/usr/bin/env python3
"""Writes the level tables assets/tables/NinjaLevelData.csv (regular worlds),
CyberPunkData.csv (Cyber world) and AlienWorldData.csv (Alien world) from the
level scenes: line n of a table is level n, read from the Map component of
assets/scenes/"Level N.json" ("Level NC.json" in the Cyber world,
"Level ND.json" in the Alien world).

Columns: LV (the level number), TYPE (the objective), AMT (the objective
amount: the score to reach, the enemies or rings to take, 1 for the goal line
and the scroll), CHLNG ("Y" for a challenge level, else "N"; the levels named
in CHALLENGE_LEVELS). A level number without a scene gets an empty line, which
the game reads as "no row". Run it after adding or re-tuning a level; the CSV
files are what ships, and tests/worldmap/level_tables_test.cpp checks them
against the scenes."""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"
TABLES = ROOT / "assets" / "tables"

FAMILIES = {"NinjaLevelData": "", "CyberPunkData": "C", "AlienWorldData": "D"}
# The harder tenth levels of the Village and the Mountain are their challenges.
CHALLENGE_LEVELS = {"NinjaLevelData": {60, 70, 110, 120}, "CyberPunkData": {10, 20, 30}, "AlienWorldData": set()}
TYPES = {"MonsterDefeat": "ENEMY", "GetTheRings": "RINGS", "ReachTheDistance": "DISTANCE",
         "GetTheOrb": "ORB", "GetTheScore": "SCORE"}
# Defaults of the Map component for fields a scene leaves out.
MAP_DEFAULTS = {"levelGameMode": "MonsterDefeat", "enemyAmount": 1, "scoreToReach": 0}


def find_map(objects):
    for obj in objects:
        for component in obj.get("components", []):
            if component.get("type") == "Map":
                return component
        found = find_map(obj.get("children", []))
        if found:
            return found
    return None


def objective(scene):
    data = json.loads(scene.read_text())
    found = find_map(data.get("objects", []))
    if found is None:
        raise SystemExit(f"{scene.name}: no Map component")
    level_map = {**MAP_DEFAULTS, **found}
    mode = level_map["levelGameMode"]
    if mode == "GetTheScore":
        amount = level_map["scoreToReach"]
    elif mode in ("ReachTheDistance", "GetTheOrb"):
        amount = 1  # one goal event ends these levels
    else:
        amount = level_map["enemyAmount"]
    return TYPES[mode], amount


def table_text(name, suffix):
    pattern = re.compile(r"Level (\d+)" + re.escape(suffix) + r"\.json")
    scenes = {}
    for scene in SCENES.glob("Level *.json"):
        match = pattern.fullmatch(scene.name)
        if match:
            scenes[int(match.group(1))] = scene
    lines = ["LV,TYPE,AMT,CHLNG"]
    for number in range(1, max(scenes, default=0) + 1):
        if number not in scenes:
            lines.append("")
            continue
        kind, amount = objective(scenes[number])
        challenge = "Y" if number in CHALLENGE_LEVELS[name] else "N"
        lines.append(f"{number},{kind},{amount},{challenge}")
    return "\n".join(lines) + "\n"


def main():
    TABLES.mkdir(parents=True, exist_ok=True)
    for name, suffix in FAMILIES.items():
        (TABLES / f"{name}.csv").write_text(table_text(name, suffix))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the impact effect templates under assets/templates/fx/ that the
level's effects spawner (PersistantVfxPrefab in the scene "Main") copies:
one short particle burst per material, each removing itself with
TimedDestroy."""
import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def burst(name, sprite, count, color, end_color, speed=(1.5, 3.5), size=(0.15, 0.3), life=(0.3, 0.6),
          gravity=(0, -6), spin=(0, 360), lifetime=1.0):
    return {"version": 1, "object": {"name": name, "components": [
        {"type": "ParticleEmitter", "playOnAwake": True, "looping": False, "duration": life[1], "rateOverTime": 0,
         "burstCount": count, "startLifetime": list(life), "startSpeed": list(speed), "startSize": list(size),
         "coneAngle": 180, "gravity": list(gravity), "drag": 1, "sizeOverLife": [1, 0.4],
         "startColor": color, "endColor": end_color, "simulationSpace": "World", "maxParticles": count,
         "sprite": sprite, "sortingLayerName": "Default", "sortingOrder": 6, "startRotation": list(spin)},
        {"type": "TimedDestroy", "secondsTillDestory": lifetime},
    ]}}


WHITE, FADE = [1, 1, 1, 1], [1, 1, 1, 0]
DUST = "art/fx/puff.svg"
templates = {
    "StonePuff": burst("StonePuff", "art/fx/stone-chip.svg", 6, WHITE, FADE),
    "WoodPuff": burst("WoodPuff", "art/fx/wood-chip.svg", 6, WHITE, FADE),
    "BoxPuff": burst("BoxPuff", DUST, 8, [0.96, 0.86, 0.7, 0.9], [0.96, 0.86, 0.7, 0], speed=(0.8, 2), size=(0.3, 0.5),
                     gravity=(0, 0.5)),
    "GlassPuff": burst("GlassPuff", "art/fx/glass-shard.svg", 8, WHITE, FADE, speed=(2, 4.5)),
    "PlanetPuff": burst("PlanetPuff", DUST, 8, [0.78, 0.7, 0.55, 0.9], [0.78, 0.7, 0.55, 0], speed=(0.8, 2),
                        size=(0.3, 0.5), gravity=(0, 0.5)),
    "SpikeBallDestroyVfx": burst("SpikeBallDestroyVfx", "art/fx/spike-shard.svg", 10, WHITE, FADE, speed=(3, 6),
                                 size=(0.25, 0.4), life=(0.5, 0.9), lifetime=1.2),
    "StoneBallDestroyVfx": burst("StoneBallDestroyVfx", "art/fx/stone-chip.svg", 12, WHITE, FADE, speed=(3, 6),
                                 size=(0.3, 0.5), life=(0.5, 0.9), lifetime=1.2),
    "VanillaActionHit": burst("VanillaActionHit", "art/fx/hit-spark.svg", 6, [1, 1, 0.9, 1], [1, 0.9, 0.5, 0],
                              speed=(2, 4), life=(0.15, 0.3), gravity=(0, 0), spin=(0, 90), lifetime=0.5),
}

# The scroll taken: golden sparks burst from where it was (the level
# controller's orbExplosionEffectPrefab).
templates["OrbExplosionEffect"] = burst("OrbExplosionEffect", "art/fx/hit-spark.svg", 20, [1, 0.93, 0.55, 1],
                                        [1, 0.75, 0.25, 0], speed=(2, 5), size=(0.3, 0.55), life=(0.4, 0.8),
                                        gravity=(0, -1), lifetime=1.0)

# The ninja's extra jump: a puff of air pushed down under its feet.
templates["ExtraJumpVfx"] = burst("ExtraJumpVfx", DUST, 8, [1, 1, 1, 0.9], [1, 1, 1, 0], speed=(1, 2.5),
                                  size=(0.2, 0.4), life=(0.25, 0.45), gravity=(0, -1), lifetime=0.8)
templates["ExtraJumpVfx"]["object"]["rotation"] = 180  # the cone opens downward

# The cyber dash: a violet swirl where the ninja stops in the air.
black_hole = burst("CyberDashBlackHole", "art/fx/hit-ring.svg", 12, [0.62, 0.35, 1, 1], [0.2, 0.05, 0.45, 0],
                   speed=(0.5, 1.5), size=(0.5, 0.9), life=(0.6, 1.0), gravity=(0, 0), lifetime=1.2)
black_hole["object"]["components"].insert(0, {
    "type": "SpriteRenderer", "sprite": "art/fx/halo.svg", "size": [1.6, 1.6], "color": [0.45, 0.2, 0.85, 0.7],
    "sortingLayerName": "Default", "sortingOrder": 5})
templates["CyberDashBlackHole"] = black_hole

for name, template in templates.items():
    (ASSETS / "templates" / "fx" / f"{name}.json").write_text(json.dumps(template, indent=1) + "\n")

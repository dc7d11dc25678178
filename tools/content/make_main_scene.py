#!/usr/bin/env python3
"""Writes assets/scenes/Main.json, the level play scene: camera with the intro
pan and the shake, the sound manager, the level controller with its dots,
the launch point with the first ninja and the band, and the heads-up UI with
the mission card. Run it after changing the layout; the JSON is what ships."""
import json
import pathlib

INK = "#2B2140"
GOLD = "#FFBB00"


def rect(anchor_min, anchor_max, pivot, size):
    return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot, "sizeDelta": size}


def label(name, text, size, pos=(0, 0), rect_size=(0, 0), anchors=((0, 0), (1, 1)), pivot=(0.5, 0.5), **style):
    t = {"type": "Text", "text": text, "fontSize": size, "color": style.pop("color", "white"),
         "outlineWidth": style.pop("outline", 2.5), "outlineColor": INK}
    t.update(style)
    return {"name": name, "position": list(pos), "components": [rect(list(anchors[0]), list(anchors[1]), list(pivot), list(rect_size)), t]}


def mission_text(name):
    return {"name": name, "active": False, "components": [rect([0, 0], [1, 1], [0.5, 0.5], [-60, -40])],
            "children": [label("Text", "", 40, alignment="MiddleCenter", color=INK, outline=0)]}


def button(name, pos, size, anchors, pivot, sprite, actions, text=None, active=True):
    b = {"name": name, "active": active, "position": list(pos), "components": [
        rect(list(anchors[0]), list(anchors[1]), list(pivot), list(size)),
        {"type": "Image", "sprite": sprite, "imageType": "Sliced"},
        {"type": "Button", "pressedSprite": "art/ui/button-pressed.svg", "onClick": actions}]}
    if text:
        b["children"] = [label("Label", text, 30)]
    return b


camera = {
    "name": "Main Camera", "tag": "MainCamera", "position": [0, 0], "depth": -10,
    "components": [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#9ED8F2"},
        {"type": "LevelIntroCamera", "cameraStartPoint": "CameraStartPoint", "cameraEndPoint": "CameraEndPoint",
         "skipIntroBtn": "UI/Canvas/SkipIntro", "duration": 3},
        {"type": "ScreenShake"},
    ],
    # The background rides with the camera so it always fills the view.
    "children": [{"name": "Background", "template": "world1/Background", "position": [0, 0]}],
}

# The launch point: the launch area, the slingshot and the first station
# come from the template; the first ninja waits on it.
long_bow = {
    "name": "LongBow", "template": "ninja/LongBow", "position": [-5, -1.5],
    "children": [{"name": "Skull", "template": "Skull", "position": [0, 0]}],
}

controller = {
    "name": "GameController",
    "components": [{
        "type": "GameController",
        "dotsParent": "Dots",
        "trajectoryPointPrefeb": {"template": "ninja/TrajectoryDot"},
        "longBow": "LongBow",
        "skull": {"template": "Skull"},
        "areTouchSpr": "LongBow/LaunchArea",
        "bkgSprite": "Main Camera/Background",
        "bkgList": ["art/world1/background.svg"],
        "bambooLeavesParticles": {"template": "world1/BambooLeaves"},
        "leftArrowSelNinja": "UI/Canvas/NinjaLeft",
        "rightArrowSelNinja": "UI/Canvas/NinjaRight",
        "lifeTotal": 5,
    }],
}

mission_card = {
    "name": "MissionCard", "active": False,
    "components": [rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [720, 300]),
                   {"type": "Image", "sprite": "art/ui/panel.svg", "imageType": "Sliced"},
                   {"type": "Animator", "controller": "MissionCard"}],
    "children": [mission_text(n) for n in ("DefeatEnemies", "GetTheRings", "ReachTheDistance", "GetTheOrb", "ReachTheScore")],
}

canvas = {
    "name": "Canvas",
    "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
    "children": [
        {"name": "Lives", "position": [24, -20], "components": [rect([0, 1], [0, 1], [0, 1], [210, 72]),
                                                                {"type": "Image", "sprite": "art/ui/panel.svg", "imageType": "Sliced"}],
         "children": [label("Caption", "Ninjas", 26, pos=(16, 0), anchors=((0, 0), (0, 1)), pivot=(0, 0.5), rect_size=(110, 0),
                            alignment="MiddleLeft", color=INK, outline=0),
                      label("Count", "5", 40, pos=(-16, 0), anchors=((1, 0), (1, 1)), pivot=(1, 0.5), rect_size=(70, 0),
                            alignment="MiddleRight", color=GOLD)]},
        label("Distance", "0m", 34, pos=(-24, -20), anchors=((1, 1), (1, 1)), pivot=(1, 1), rect_size=(220, 60),
              alignment="MiddleRight"),
        mission_card,
        button("SkipIntro", (-24, 24), (200, 80), ((1, 0), (1, 0)), (1, 0), "art/ui/button.svg",
               [{"target": "Main Camera", "operation": "LevelIntroCamera.skipIntroBtnPress"}], text="Skip"),
        button("NinjaLeft", (24, 0), (80, 80), ((0, 0.5), (0, 0.5)), (0, 0.5), "art/ui/button.svg",
               [{"target": "GameController", "operation": "GameController.changeNinjaLeft"}], text="<", active=False),
        button("NinjaRight", (124, 0), (80, 80), ((0, 0.5), (0, 0.5)), (0, 0.5), "art/ui/button.svg",
               [{"target": "GameController", "operation": "GameController.changeNinjaRight"}], text=">", active=False),
        {"name": "LoadingCurtain", "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0]),
                                                  {"type": "Image", "color": INK, "raycastTarget": False},
                                                  {"type": "Animator", "controller": "LoadingCurtain", "enabled": False}]},
    ],
}

ui = {
    "name": "UI",
    "components": [{
        "type": "UIManager", "viewLevelIntro": True, "loadingScreen": "UI/Canvas/LoadingCurtain",
        "lifeTotalTxt": "UI/Canvas/Lives/Count", "totalDistTxt": "UI/Canvas/Distance",
        "LevelIntroObj": "UI/Canvas/MissionCard",
        "DefeatEnemies": "UI/Canvas/MissionCard/DefeatEnemies", "GetTheRings": "UI/Canvas/MissionCard/GetTheRings",
        "ReachTheDistance_": "UI/Canvas/MissionCard/ReachTheDistance", "GetTheOrb": "UI/Canvas/MissionCard/GetTheOrb",
        "ReachTheScoreObj": "UI/Canvas/MissionCard/ReachTheScore",
    }],
    "children": [canvas],
}

scene = {
    "version": 1,
    "objects": [
        camera,
        {"name": "CameraStartPoint", "position": [0, 0]},
        {"name": "CameraEndPoint", "position": [0, 0]},
        {"name": "PersistentSoundManager", "template": "PersistentSoundManager"},
        controller,
        {"name": "Dots"},
        long_bow,
        ui,
    ],
}

out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "Main.json"
out.write_text(json.dumps(scene, indent=1) + "\n")
print(f"wrote {out}")

#!/usr/bin/env python3
"""Writes assets/scenes/Main.json, the level play scene, and the templates and
animations only it uses: the camera with the intro pan and the shake, the
sound manager, the level controller with its dots and score popups, the
launch point with the first ninja and the band, the top bar, and the screens
of a level play: heads-up, combo display, score target, mission card,
victory, game over, no hearts, lost heart, pause, leave warning, and the shop,
skills and rating pages. Run it after changing the layout; the JSON is what
ships.

Layout: a 1280x720 landscape canvas. The top bar ("TopHud", hearts, coins,
gems) holds the top centre; the pause button and below it the ninjas left
sit top left, score, time and distance top right; the combo display and the score
target hang below the top bar. Every page is a centred panel below the top
bar, over a dark backdrop that keeps presses from the level."""
from scene_parts import (FILL, INK, body_text, button, close_x, image, label, node, note_missing_translations,
                         registered, text, write)
from scene_parts import act as act_on
from scene_parts import canvas as canvas_component
from scene_parts import curtain as curtain_node
from scene_parts import panel as plain_panel
from scene_parts import price_button as offer_button

GOLD = "#FFBB00"
CREAM = "#FFF4DC"
BACKDROP = [0.05, 0.03, 0.1, 0.72]
UI = "UI/Canvas"


def panel(name, size, pos=(0, -40), children=(), active=False):
    """A page's panel: below the top bar, hidden until the page opens."""
    return plain_panel(name, size, pos, children, active)


# The level backgrounds by world: the level controller shows entry w - 1 for
# world w, entry 28 for the Alien world (998) and entry 29 for Tech City
# (999). A slot with no world of its own shows the Bamboo's.
# Each world's background in play, by world code; the list's slot of a world
# is its code less one, the Alien world's 28 and Tech City's 29.
WORLD_BACKGROUNDS = {1: "art/world1/background.svg", 2: "art/world2/background.svg", 3: "art/world3/background.svg",
                     998: "art/alien/background.svg", 999: "art/cyber/background.svg"}
BACKGROUND_SLOTS = {998: 28, 999: 29}


def background_list():
    slots = [WORLD_BACKGROUNDS[1]] * 30
    for world, sprite in WORLD_BACKGROUNDS.items():
        slots[BACKGROUND_SLOTS.get(world, world - 1)] = sprite
    return slots


# The rewarded adverts' manager: the continue and skip buttons ask it for their advert.
ADS = "AdManager"


def act(operation, target="UI"):
    return act_on(operation, target)


def price_button(name, pos, caption, price, actions, active=True, size=(400, 88)):
    """A continue option: what it gives on the left, its gem price on the right."""
    return offer_button(name, pos, caption, price, actions, size, active)


def button_row(name, pos, size, children, spacing=20):
    """Buttons side by side, centred for the ones shown (a hidden one leaves no gap)."""
    return node(name, pos, size, ((0.5, 0.5), (0.5, 0.5)), (0.5, 0.5),
                [{"type": "CentredRow", "spacing": spacing}], children=children)


def bottom_row(size, children, spacing=20):
    """The row of ways out along a page's bottom edge."""
    return node("Buttons", (0, 32), size, ((0.5, 0), (0.5, 0)), (0.5, 0),
                [{"type": "CentredRow", "spacing": spacing}], children=children)


def title(value, y, size=52, color=GOLD, name="Title"):
    return label(name, value, size, pos=(0, y), rect_size=(-60, 70), anchors=((0, 1), (1, 1)), pivot=(0.5, 1),
                 color=color, outline=3.5)


# --------------------------------------------------------------------------
# World objects

camera = {
    "name": "Main Camera", "tag": "MainCamera", "position": [0, 0], "depth": -10,
    "components": [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#9ED8F2"},
        {"type": "LevelIntroCamera", "cameraStartPoint": "CameraStartPoint", "cameraEndPoint": "CameraEndPoint",
         "skipIntroBtn": UI + "/SkipIntro", "duration": 3},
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

# The first level's launch hint: the finger's holder slides from the ninja down and to the left while
# the finger, pressed in, shows the drag. Only a first game starts it (the camera, when its pan ends).
launch_tutorial = {
    "name": "TutorialMngrInLv",
    "components": [{"type": "TutorialMngrInLv", "fingerObjectHolder": "./FingerHolder",
                    "tutFinger": "./FingerHolder/Finger"}] if registered("TutorialMngrInLv") else [],
    "children": [{"name": "FingerHolder", "active": False, "children": [{
        "name": "Finger",
        "components": [
            # The fingertip (near the top of the picture) is the holder's point.
            {"type": "SpriteRenderer", "sprite": "art/ui/pointing-finger.svg", "size": [1.3, 1.3],
             "pivot": [0.42, 0.9], "sortingLayerName": "Effects", "sortingOrder": 20},
            {"type": "Animator", "controller": "LaunchFinger"}]}]}],
}

POPUPS = 8
# The level play backgrounds, by position: world w (1 to 28) shows position
# w - 1, the Alien world (998) position 28 and the Cyber world (999) position
# 29 (GameController::setBkgSprite). Positions of worlds still to come show
# world 1's, so no world plays on an empty sky.
popup_template = {
    "version": 1,
    "object": {
        "name": "ScorePopup",
        "active": False,
        "components": [
            text("100", 56, color="#FFE066", outline=5, sortingLayerName="Effects", sortingOrder=5, wrap=False),
            {"type": "Animator", "controller": "ScorePopup"},
        ] + ([{"type": "ScoreTravelUp", "floatHeight": 1.5, "duration": 1}]
             if registered("ScoreTravelUp", "floatHeight", "duration") else []),
    },
}
score_popups = {"name": "ScorePopups",
                "children": [{"name": f"ScorePopup{i + 1}", "template": "ui/ScorePopup"} for i in range(POPUPS)]}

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
        # By world from position 0.
        "bkgList": background_list(),
        "bambooLeavesParticles": {"template": "world1/BambooLeaves"},
        "explosionPrefab": {"template": "fx/Explosion"},
        "explosionEffectPrefab": {"template": "fx/ExplosionEffect"},
        "enemyDeathExplosion": {"template": "fx/EnemyDeathExplosion"},
        "orbExplosionEffectPrefab": {"template": "fx/OrbExplosionEffect"},
        "leftArrowSelNinja": UI + "/NinjaLeft",
        "rightArrowSelNinja": UI + "/NinjaRight",
        "ScoreObjects": [f"ScorePopups/ScorePopup{i + 1}" for i in range(POPUPS)],
        "currentScoreText": UI + "/Hud/Score",
        "lifeTotal": 5,
    }],
}

# The top bar: hearts, coins and gems. Its gems panel is the gems display
# the pages show; it hides while the level plays. The rank panel sits in the
# left column below the ninjas left, clear of the gems and the pages.
top_hud = {
    "name": "TopHud", "template": "ui/TopHud",
    "components": [{"type": "PlayerHeartsCounter", "isDuringLevel": True,
                    "countDownNoLivesMenu": UI + "/RestrictPlay/NextHeart/CountDown"}]
    + ([{"type": "PlayerExpHolder", "inLv": True, "plusOneXPText": UI + "/VictoryMenu/PlusOneXP"}]
       if registered("PlayerExpHolder", "inLv", "plusOneXPText") else []),
    # In a level the "+" next to the hearts opens the level's shop page.
    "childOverrides": {"Gems": {"active": False},
                       "Rank": {"position": [20, -186], "components": [
                           {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                            "sizeDelta": [200, 72]}]},
                       "Hearts/MoreLives": {"components": [{"type": "Button",
                                                            "onClick": [act("UIManager.openShop")]}]}},
}

# --------------------------------------------------------------------------
# Heads-up

mission_card = node("MissionCard", size=(720, 300), active=False, components=[
    image("art/ui/panel.svg", imageType="Sliced"), {"type": "Animator", "controller": "MissionCard"}],
    children=[node(n, size=(-60, -40), anchors=FILL, active=False,
                   children=[label("Text", "", 40, color=INK, outline=0)])
              for n in ("DefeatEnemies", "GetTheRings", "ReachTheDistance", "GetTheOrb", "ReachTheScore")])

hud = node("Hud", anchors=FILL, children=[
    button("PauseBtn", (20, -14), (84, 84), [act("UIManager.PauseBtn_Onclick")], anchors=((0, 1), (0, 1)),
           pivot=(0, 1), children=[node("Icon", (0, 3), (48, 48), components=[
               image("art/ui/pause.svg", preserveAspect=True, raycastTarget=False)])]),
    node("Lives", (20, -110), (190, 64), ((0, 1), (0, 1)), (0, 1),
         [image("art/ui/panel.svg", imageType="Sliced")], children=[
             label("Caption", "Ninjas", 26, pos=(16, 0), anchors=((0, 0), (0, 1)), pivot=(0, 0.5), rect_size=(100, 0),
                   align="MiddleLeft", color=INK, outline=0),
             label("Count", "5", 40, pos=(-16, 0), anchors=((1, 0), (1, 1)), pivot=(1, 0.5), rect_size=(60, 0),
                   align="MiddleRight", color=GOLD)]),
    label("Score", "Score: 0", 34, term=False, pos=(-24, -14), rect_size=(250, 44), anchors=((1, 1), (1, 1)), pivot=(1, 1),
          align="MiddleRight", wrap=False),
    label("Time", "0 sec", 28, term=False, pos=(-24, -60), rect_size=(250, 36), anchors=((1, 1), (1, 1)), pivot=(1, 1),
          align="MiddleRight", wrap=False),
    label("Distance", "0m", 28, term=False, pos=(-24, -98), rect_size=(250, 36), anchors=((1, 1), (1, 1)), pivot=(1, 1),
          align="MiddleRight", wrap=False),
])

# The combo of the flight in progress: trick name, running total, and the
# number of tricks as the multiplier.
combo_components = [{"type": "Animator", "controller": "ComboDisplay"}]
if registered("ComboAnimationHelper"):
    combo_components.append({"type": "ComboAnimationHelper"})
combo = node("Combo", (0, -104), (640, 130), ((0.5, 1), (0.5, 1)), (0.5, 1), combo_components, active=False, children=[
    label("TrickName", "", 40, pos=(0, 0), rect_size=(0, 56), anchors=((0, 1), (1, 1)), pivot=(0.5, 1),
          color=GOLD, outline=3.5, wrap=False),
    label("ScoreTotal", "", 46, pos=(-10, 0), rect_size=(0, 64), anchors=((0, 0), (0.5, 0)), pivot=(1, 0),
          align="MiddleRight", outline=3.5, wrap=False),
    label("ScoreMult", "", 46, pos=(10, 0), rect_size=(0, 64), anchors=((0.5, 0), (1, 0)), pivot=(0, 0),
          align="MiddleLeft", color="#FF7A3D", outline=3.5, wrap=False),
])

score_target = node("ScoreToReach", (0, -112), (440, 34), ((0.5, 1), (0.5, 1)), (0.5, 1), [
    image("art/ui/slider-track.svg", imageType="Sliced", raycastTarget=False),
    {"type": "Slider", "fillRect": UI + "/ScoreToReach/FillArea/Fill"}], active=False, children=[
    node("FillArea", (0, 0), (-12, -12), FILL, children=[
        node("Fill", size=(0, 0), anchors=FILL, components=[image("art/ui/slider-fill.svg", imageType="Sliced",
                                                                  raycastTarget=False)])]),
    label("Label", "Score: 0/0", 28, term=False, pos=(0, -4), rect_size=(0, 40), anchors=((0, 0), (1, 0)), pivot=(0.5, 1),
          wrap=False),
])

# --------------------------------------------------------------------------
# Pages

backdrop = node("BlackBkDrop", anchors=FILL, active=False,
                components=[{"type": "Image", "color": BACKDROP, "raycastTarget": True}])

STAR_X = (-140, 0, 140)
STAR_Y = (0, 22, 0)


def star(i):
    return node(f"Star{i + 1}", (STAR_X[i], STAR_Y[i]), (110, 110), active=False, components=[
        image("art/ui/star.svg", preserveAspect=True, raycastTarget=False),
        {"type": "Animator", "controller": "StarPop"}])


stars_components = []
if registered("starFxController", "starFX", "delay"):
    stars_components.append({"type": "starFxController", "starFX": [f"./Star{i + 1}" for i in range(3)], "delay": 0.5})
stars = node("Stars", (0, 134), (440, 150), components=stars_components, children=[
    node(f"Slot{i + 1}", (STAR_X[i], STAR_Y[i]), (96, 96),
         components=[image("art/ui/star-slot.svg", preserveAspect=True, raycastTarget=False)]) for i in range(3)
] + [star(i) for i in range(3)])

victory = panel("VictoryMenu", (820, 560), pos=(0, -46), children=[
    label("Expression", "Well done!", 54, term=False, pos=(0, -18), rect_size=(-60, 70), anchors=((0, 1), (1, 1)),
          pivot=(0.5, 1), color=GOLD, outline=3.5),
    stars,
    # The experience the win brings, or the call to spend a waiting skill point.
    # Its text is the experience holder's (PlayerExpHolder on "TopHud").
    label("PlusOneXP", "+1 XP", 40, term=False, pos=(300, 148), rect_size=(190, 88), anchors=((0.5, 0.5), (0.5, 0.5)),
          color=GOLD, outline=3.5),
    node("Buttons", (0, 36), (720, 84), ((0.5, 0), (0.5, 0)), (0.5, 0), [{"type": "CentredRow", "spacing": 20}],
         children=[
             button("Map", (-240, 0), (220, 84), [act("UIManager.sceneToLoad")], "Map"),
             button("Restart", (0, 0), (220, 84), [act("UIManager.RestartGame")], "Restart"),
             button("Next", (240, 0), (220, 84), [act("UIManager.nextLvToLoad")], "Next"),
         ]),
])

STAT_ROWS = [("Score", "TotalScore"), ("Time", "TotalTime"), ("Distance", "TotalDist"),
             ("Best Combo", "MaxCombo"), ("Ninjas Used", "NinjasUsed"), ("Coins", "CoinsFound")]
# Captions whose English word is also an objective's unit ("Get 5000 Score") read as captions.
CAPTION_TERMS = {"Score": "Score (results)", "Distance": "Distance (results)", "Coins": "Coins (results)"}
BADGES = {"TotalScore": "BestScore", "TotalTime": "BestTime", "TotalDist": "BestDistance",
          "MaxCombo": "BestCombo", "NinjasUsed": "BestNinjas"}
ROW_TOP, ROW_STEP = 62, -36


def row_y(i):
    return ROW_TOP + ROW_STEP * i


stats_menu = node("StatsMenu", (0, -46), (560, 240), active=False, children=[
    node("Strip", (0, row_y(2.5)), (560, 230), components=[image("art/ui/chip.svg", imageType="Sliced",
                                                                   raycastTarget=False)])] + [
    label(f"{key}Caption", caption, 28, pos=(30, row_y(i)), rect_size=(260, 36), anchors=((0, 0.5), (0, 0.5)),
          pivot=(0, 0.5), align="MiddleLeft", color=INK, outline=0, wrap=False, term=CAPTION_TERMS.get(caption))
    for i, (caption, key) in enumerate(STAT_ROWS)])


def stat_value(i, key):
    style = dict(pos=(-150, row_y(i)), rect_size=(200, 36), anchors=((1, 0.5), (1, 0.5)), pivot=(1, 0.5),
                 align="MiddleRight", color="#8A4B00", outline=0, wrap=False)
    if key == "TotalTime":
        return node(key, style["pos"], style["rect_size"], style["anchors"], style["pivot"], [
            text("0 sec", 30, color="#8A4B00", outline=0, align="MiddleRight", wrap=False),
            {"type": "LabelMirror", "source": UI + "/Hud/Time"}])
    if key == "TotalDist":
        return node(key, style["pos"], style["rect_size"], style["anchors"], style["pivot"], [
            text("0m", 30, color="#8A4B00", outline=0, align="MiddleRight", wrap=False),
            {"type": "LabelMirror", "source": UI + "/Hud/Distance"}])
    return label(key, "0", 30, **style)


def badge(i, key):
    return node(BADGES[key], (-24, row_y(i)), (110, 34), ((1, 0.5), (1, 0.5)), (1, 0.5), active=False, components=[
        image("art/ui/button-red.svg", imageType="Sliced", raycastTarget=False)], children=[
        label("Label", "BEST!", 22, pos=(0, 2))])


stats_results = node("StatsResults", (0, -46), (560, 240), active=False,
                     children=[stat_value(i, key) for i, (_, key) in enumerate(STAT_ROWS)] +
                              [badge(i, key) for i, (_, key) in enumerate(STAT_ROWS) if key in BADGES])

game_over = panel("GameOverMenu", (860, 520), children=[
    title("Out of ninjas!", -18),
    body_text("Keep going from here?", -88, height=44),
    # The offers the player can take are shown; each row centres its shown ones.
    button_row("Offers", (0, 40), (820, 88), [
        price_button("OneHeartOption", (-210, 0), "+1 Heart", 5, [act("UIManager.subGemsAndGiveLifeOne")]),
        price_button("TwoLifeOption", (210, 0), "+2 Hearts", 7, [act("UIManager.subGemsAndGiveLifeTwo")],
                     active=False)]),
    button_row("Videos", (0, -64), (820, 88), [
        button("AdLifeOption", (-210, 0), (400, 88), [act("AdManager.showAdForHeartInLevel", target=ADS)],
               "Watch a video: +1 Heart", font=26),
        button("SkipLvAdOption", (210, 0), (400, 88), [act("AdManager.showAdForSkipLv", target=ADS)],
               "Watch a video: skip level", font=26, active=False)]),
    bottom_row((560, 80), [
        button("Restart", (-140, 0), (240, 80), [act("UIManager.RestartGame")], "Restart"),
        button("Map", (140, 0), (240, 80), [act("UIManager.MenuBtn_Onclick")], "Map"),
    ]),
    close_x([act("GameController.showMinusLifePage", target="GameController")]),
])

restrict_play = panel("RestrictPlay", (900, 470), children=[
    title("No hearts left!", -18),
    node("NextHeart", (0, -96), (420, 90), ((0.5, 1), (0.5, 1)), (0.5, 1), children=[
        node("Heart", (0, 0), (80, 80), ((0, 0.5), (0, 0.5)), (0, 0.5),
             [image("art/ui/heart.svg", preserveAspect=True, raycastTarget=False)]),
        label("Caption", "Next heart", 28, pos=(100, 16), rect_size=(300, 40), anchors=((0, 0.5), (0, 0.5)),
              pivot=(0, 0.5), align="MiddleLeft", color=INK, outline=0, wrap=False),
        label("CountDown", "", 30, pos=(100, -20), rect_size=(300, 40), anchors=((0, 0.5), (0, 0.5)),
              pivot=(0, 0.5), align="MiddleLeft", color="#E84A5F", outline=0, wrap=False),
    ]),
    button_row("Offers", (0, -30), (860, 88), [
        price_button("ThreeHeartOption", (0, 0), "+3 Hearts", 10, [act("UIManager.subGemsAndGiveLifeThree")],
                     size=(400, 88)),
        button("AdLifeOption", (0, 0), (400, 88), [act("AdManager.showAdForHeartInLevel", target=ADS)],
               "Watch a video: +1 Heart", font=26)]),
    node("Buttons", (0, 32), (260, 80), ((0.5, 0), (0.5, 0)), (0.5, 0), children=[
        button("Map", (0, 0), (240, 80), [act("UIManager.MenuBtn_Onclick")], "Map")]),
])

minus_heart = panel("MinusOnigiriPage", (640, 420), children=[
    title("You lost a heart", -18),
    node("Heart", (-30, 10), (120, 120), components=[image("art/ui/heart.svg", preserveAspect=True,
                                                           raycastTarget=False)]),
    label("Minus", "-1", 64, pos=(70, 10), rect_size=(120, 90), color="#E84A5F", outline=4),
    bottom_row((560, 80), [
        button("Restart", (-140, 0), (240, 80), [act("UIManager.RestartGame")], "Restart"),
        button("Map", (140, 0), (240, 80), [act("UIManager.sceneToLoad")], "Map"),
    ]),
])

def page_icon(name, sprite, x, actions, caption):
    """A big square button of the pause menu that opens a page: its icon over its caption."""
    return button(name, (x, -40), (170, 190), actions, children=[
        node("Icon", (0, 28), (100, 100), components=[image(sprite, preserveAspect=True, raycastTarget=False)]),
        label("Label", caption, 28, pos=(0, 16), rect_size=(-16, 40), anchors=((0, 0), (1, 0)), pivot=(0.5, 0),
              wrap=False)])


# The game's ways on in the left column; the shop and the abilities, which open over the pause, on the right.
pause_menu = panel("PauseMenu", (800, 470), children=[
    title("Paused", -18),
    button("Continue", (-170, 60), (340, 84), [act("UIManager.ContinueBtn_Onclick")], "Continue"),
    button("Restart", (-170, -40), (340, 84), [act("UIManager.RestartGame")], "Restart"),
    button("Map", (-170, -140), (340, 84), [act("UIManager.MenuBtn_Onclick")], "Map"),
    page_icon("Shop", "art/ui/levelselect/icon-shop.svg", 105, [act("UIManager.openShop")], "Shop"),
    page_icon("Abilities", "art/ui/levelselect/icon-abilities.svg", 290, [act("UIManager.openSkillsPage")],
              "Abilities"),
])

leave_warning = panel("ReturnToMapWarning", (700, 400), children=[
    title("Leave the level?", -18),
    body_text("Leaving now costs one heart.", -96),
    node("Heart", (0, -4), (84, 84), components=[image("art/ui/heart.svg", preserveAspect=True, raycastTarget=False)]),
    bottom_row((560, 80), [
        button("Stay", (-140, 0), (240, 80), [act("UIManager.ContinueBtn_Onclick")], "Stay"),
        button("Leave", (140, 0), (240, 80), [act("UIManager.returnToMapLoseLife")], "Leave", red=True),
    ]),
])


def placeholder_page(name, heading, note, close_actions, button_caption=None):
    """A page whose contents are not in this build yet: its title, a line and one way back. It opens over
    other pages (the shop over the defeat panel), so it brings its own backdrop: what is behind is dimmed
    and takes no presses, and only this page's way back is offered."""
    children = [title(heading, -18), body_text(note, -110, height=90)]
    if button_caption:
        children.append(bottom_row((340, 80), [button("Go", (0, 0), (320, 80), close_actions, button_caption)]))
    else:
        children.append(close_x(close_actions))
    return node(name, anchors=FILL, active=False, components=[{"type": "Image", "color": BACKDROP,
                                                               "raycastTarget": True}],
                children=[panel("Panel", (680, 380), children=children, active=True)])


# The shop is the level select's window (tools/content/make_shop_window.py); its way back closes it through the
# level's menus, and the ninja it sells or dresses is the ninja in play ("UI" dresses it).
shop = {"name": "UiWindowShop", "template": "ui/ShopWindow", "active": False,
        "components": [{"type": "EquipNinjaSkin", "ninjaDresser": "UI"}],
        "childOverrides": {"Panel/Close": {"components": [{"type": "Button", "onClick": [act("UIManager.closeShop")]}]}}}
# The abilities page is the shared template; its way back closes it through the level's menus.
skills = {"name": "SkillsPage", "template": "ui/AbilitiesPage", "childOverrides": {
    "Panel/Close": {"components": [{"type": "Button", "onClick": [act("UIManager.closeSkillsPage")]}]}}}
# The rating page, on the way to the next level after a run of won levels:
# "How's The Game?" (yes / no), then "Rate it now?" (rate for 3 gems, later,
# never), then thanks and the way on. Its question is written by ReviewGame;
# the cross answers "later". It opens behind the closed curtain, so it is
# drawn above it; the top bar's gems show the reward arriving.
RATE = UI + "/RateGamePage"


def on_rating(operation):
    return act_on("ReviewGame." + operation, RATE)


def rating_answers(name, buttons, active):
    """One step's answers along the panel's bottom, with the cross that answers "later"."""
    return node(name, anchors=FILL, active=active, children=[
        bottom_row((760, 84), buttons),
        close_x([on_rating("remindLater")]),
    ])


rate = node("RateGamePage", anchors=FILL, active=False, components=[
    {"type": "Image", "color": BACKDROP, "raycastTarget": True},
    {"type": "ReviewGame", "rateMyGameWindow": RATE, "soundManager": "PersistentSoundManager", "uiManager": "UI",
     "enjoyingGameText": RATE + "/Panel/Question", "thanksForFeedbackText": RATE + "/Panel/Thanks",
     "IntialEnjoyGameButtons": RATE + "/Panel/Enjoying", "SecondaryRateGameButtons": RATE + "/Panel/Rating",
     "closeButton": RATE + "/Panel/Buttons", "gemCounter": "TopHud", "gemsDisplay": "TopHud/Gems"},
], children=[panel("Panel", (820, 440), active=True, children=[
    label("Question", "How's The Game?", 52, term=False, pos=(0, -18), rect_size=(-150, 70),
          anchors=((0, 1), (1, 1)), pivot=(0.5, 1), color=GOLD, outline=3.5, wrap=False),
    node("Stars", (0, 20), (420, 110), children=[
        node(f"Star{i + 1}", ((i - 2) * 84, 0), (76, 76),
             components=[image("art/ui/star.svg", preserveAspect=True, raycastTarget=False)]) for i in range(5)]),
    label("Thanks", "Thanks for your feedback!", 38, pos=(0, -70), rect_size=(-120, 70), anchors=((0, 0.5), (1, 0.5)),
          color=INK, outline=0, active=False),
    rating_answers("Enjoying", [
        button("Yes", (0, 0), (260, 84), [on_rating("enjoyingGame")], "Yes!"),
        button("No", (0, 0), (260, 84), [on_rating("not_enjoyingGame")], "Not really", red=True)], True),
    rating_answers("Rating", [
        price_button("RateNow", (0, 0), "Rate now", "+3", [on_rating("sendToRateGame")], size=(340, 84)),
        button("Later", (0, 0), (190, 84), [on_rating("remindLater")], "Later"),
        button("Never", (0, 0), (190, 84), [on_rating("neverRate")], "Never", red=True)], False),
    node("Buttons", (0, 32), (340, 84), ((0.5, 0), (0.5, 0)), (0.5, 0), active=False, children=[
        button("Next", (0, 0), (320, 84), [on_rating("closeThis")], "Next level")]),
])])

curtain = curtain_node("LoadingCurtain", enabled=False)

canvas = {
    "name": "Canvas",
    "components": [canvas_component()],
    "children": [
        hud, combo, score_target, mission_card,
        button("SkipIntro", (-24, 24), (200, 80), [act("LevelIntroCamera.skipIntroBtnPress", target="Main Camera")],
               "Skip", anchors=((1, 0), (1, 0)), pivot=(1, 0)),
        button("NinjaLeft", (24, 0), (80, 80), [act("GameController.changeNinjaLeft", target="GameController")], "<",
               anchors=((0, 0.5), (0, 0.5)), pivot=(0, 0.5), active=False),
        button("NinjaRight", (124, 0), (80, 80), [act("GameController.changeNinjaRight", target="GameController")],
               ">", anchors=((0, 0.5), (0, 0.5)), pivot=(0, 0.5), active=False),
        backdrop, victory, stats_menu, stats_results, game_over, restrict_play, minus_heart,
        pause_menu, leave_warning, skills, shop,
        curtain, rate,
    ],
}

V = UI + "/VictoryMenu"
R = UI + "/StatsResults"
ui = {
    "name": "UI",
    "components": [{
        "type": "UIManager", "viewLevelIntro": True, "loadingScreen": UI + "/LoadingCurtain",
        "playerGemsCounter": "TopHud", "playerGemsObj": "TopHud/Gems", "playerHeartsCounter": "TopHud",
        "comboAnimator": UI + "/Combo", "comboTxtHolder": UI + "/Combo",
        "trickName": UI + "/Combo/TrickName", "scoreTotal": UI + "/Combo/ScoreTotal",
        "scoreMult": UI + "/Combo/ScoreMult",
        "scoreToReachSlider": UI + "/ScoreToReach", "scoreToReachText": UI + "/ScoreToReach/Label",
        "bestScore": R + "/BestScore", "bestTime": R + "/BestTime", "bestDistance": R + "/BestDistance",
        "bestCombo": R + "/BestCombo", "bestNinjas": R + "/BestNinjas",
        "blackBkDrop": UI + "/BlackBkDrop", "victoryMenu": V, "nextLevelBtn": V + "/Buttons",
        "actuallyGoNextLvBtn": V + "/Buttons/Next",
        "gameOverMenu": UI + "/GameOverMenu", "gameOverTwoLifeOption": UI + "/GameOverMenu/Offers/TwoLifeOption",
        "skipLvAdOption": UI + "/GameOverMenu/Videos/SkipLvAdOption",
        "pauseMenu": UI + "/PauseMenu", "returnToMapWarning": UI + "/ReturnToMapWarning",
        "statsMenu": UI + "/StatsMenu", "statsMenuResults": R,
        "minusOnigiriPage": UI + "/MinusOnigiriPage", "restrictPlay": UI + "/RestrictPlay",
        "pauseBtn": UI + "/Hud/PauseBtn",
        "shopScreen": UI + "/UiWindowShop", "SkillsPage": UI + "/SkillsPage",
        # The rank in the left column would cut into the wide shop and skills panels.
        "hiddenUnderWidePages": ["TopHud/Rank"],
        "rateGamePage": RATE,
        "expression": V + "/Expression", "lifeTotalTxt": UI + "/Hud/Lives/Count",
        "totalScoreTxt": R + "/TotalScore", "totalTimeTxt": UI + "/Hud/Time",
        "totalDistTxt": UI + "/Hud/Distance", "maxComboTxt": R + "/MaxCombo",
        "ninjasUsedTxt": R + "/NinjasUsed", "coinsFoundTxt": R + "/CoinsFound",
        "LevelIntroObj": UI + "/MissionCard",
        "DefeatEnemies": UI + "/MissionCard/DefeatEnemies", "GetTheRings": UI + "/MissionCard/GetTheRings",
        "ReachTheDistance_": UI + "/MissionCard/ReachTheDistance", "GetTheOrb": UI + "/MissionCard/GetTheOrb",
        "ReachTheScoreObj": UI + "/MissionCard/ReachTheScore",
    }],
    "children": [canvas],
}
if stars_components:
    ui["components"][0]["starController"] = V + "/Stars"

# Escape and the phone's back button click the way back of the page on top
# (topmost page first); with no page open, the pause button.
back_key = {"name": "BackKey", "components": [{"type": "BackKey", "backButtons": [
    RATE + "/Panel/Buttons/Next", RATE + "/Panel/Rating/Close", RATE + "/Panel/Enjoying/Close",
    UI + "/UiWindowShop/Panel/PackReward/Box/Ok", UI + "/UiWindowShop/Panel/SkinReward/Box/Ok",
    UI + "/UiWindowShop/Panel/Confirm/Box/No", UI + "/UiWindowShop/Panel/Close", UI + "/SkillsPage/RewardScreen/Panel/Great",
    UI + "/SkillsPage/ErrorPanel/Panel/Ok", UI + "/SkillsPage/Panel/Close",
    UI + "/ReturnToMapWarning/Buttons/Stay", UI + "/PauseMenu/Continue", UI + "/MinusOnigiriPage/Buttons/Map",
    UI + "/RestrictPlay/Buttons/Map", UI + "/GameOverMenu/Close", UI + "/VictoryMenu/Buttons/Map",
    UI + "/Hud/PauseBtn"]}]} if registered("BackKey", "backButtons") else None

# The level's effects spawner: the impact effects that level pieces ask for.
vfx_spawner = {"name": "PersistantVfxPrefab", "components": [dict(
    {"type": "PersistantVfxPrefab"},
    **{field: {"template": "fx/" + field[0].upper() + field[1:]} for field in (
        "stonePuff", "woodPuff", "boxPuff", "glassPuff", "planetPuff", "spikeBallDestroyVfx", "stoneBallDestroyVfx",
        "vanillaActionHit")})]}

# Reached achievements pop up here for a few seconds, small, over the top bar
# and above every page of the level (the victory page's stars sit lower).
notices = {
    "name": "AchievementNotices",
    "components": [canvas_component(sortingOrder=15)],
    "children": [node("Achievements Notifcation Grid", (0, -6), (500, 300), ((0.5, 1), (0.5, 1)), (0.5, 1))],
}

scene = {
    "version": 1,
    "objects": [
        camera,
        {"name": "CameraStartPoint", "position": [0, 0]},
        {"name": "CameraEndPoint", "position": [0, 0]},
        {"name": "PersistentSoundManager", "template": "PersistentSoundManager"},
        {"name": "AchievementManager", "template": "AchievementManager"},
        vfx_spawner,
        controller,
        {"name": "Dots"},
        # The trail of the last shot (shot prediction): it outlives the ninja that left it.
        {"name": "DotsLastTrajectory"},
        score_popups,
        long_bow,
        launch_tutorial,
        ui,
        top_hud,
        {"name": ADS, "components": [{"type": "AdManager"}]},
        notices,
    ] + ([back_key] if back_key else []),
}

# --------------------------------------------------------------------------
# Animations

score_popup_anim = {
    "version": 1,
    "comment": "A score popup: grows in, floats (ScoreTravelUp moves it), fades and hides itself after 1 s.",
    "defaultState": "Show",
    "states": {"Show": {"clip": "show"}},
    "clips": {"show": {"length": 1.0, "curves": [
        {"property": "scale", "interpolation": "smooth", "keys": [[0, [0.4, 0.4]], [0.15, [1.15, 1.15]], [0.3, [1, 1]]]},
        {"property": "Text.color", "keys": [[0, [1, 0.88, 0.4, 1]], [0.7, [1, 0.88, 0.4, 1]], [1.0, [1, 0.88, 0.4, 0]]]},
        {"property": "active", "keys": [[0, True], [1.0, False]]},
    ]}},
}

trick_transitions = [
    {"to": "Trick", "conditions": [{"param": "IncrScoreMult"}, {"param": "TrickTextSlide"}]},
    {"to": "Trick", "conditions": [{"param": "TrickTextSlide"}]},
    {"to": "Trick", "conditions": [{"param": "IncrScoreMult"}]},
]

combo_anim = {
    "version": 1,
    "comment": ("The combo display. Each trick slides its name in and pops the multiplier; at the end of a flight "
                "FinalScoreWithMulti shows the combo's final value (ComboAnimationHelper.calculateComboTotal), "
                "holds it, then empties the labels (ComboAnimationHelper.resetAnimComponents)."),
    "parameters": {"IncrScoreMult": "trigger", "TrickTextSlide": "trigger", "FinalScoreWithMulti": "trigger"},
    "defaultState": "Idle",
    # A trick never cuts the final value short: its triggers wait until the
    # final state has handed back to Idle (the final state's events show the
    # combo's value and start the score check).
    "states": {
        "Idle": {"clip": "idle", "transitions": trick_transitions},
        "Trick": {"clip": "trick", "transitions": trick_transitions},
        "Final": {"clip": "final", "transitions": [{"to": "Idle", "exitTime": 1}]},
    },
    "anyState": [
        {"to": "Final", "conditions": [{"param": "FinalScoreWithMulti"}], "canTransitionToSelf": True},
    ],
    "clips": {
        "idle": {"length": 0.1, "loop": True, "curves": []},
        "trick": {"length": 0.35, "curves": [
            {"path": "TrickName", "property": "position.x", "interpolation": "smooth", "keys": [[0, -80], [0.2, 0]]},
            {"path": "TrickName", "property": "Text.color", "keys": [[0, [1, 0.73, 0, 0]], [0.15, [1, 0.73, 0, 1]]]},
            {"path": "ScoreMult", "property": "scale", "interpolation": "smooth",
             "keys": [[0, [1, 1]], [0.12, [1.45, 1.45]], [0.35, [1, 1]]]},
        ]},
        "final": {"length": 1.4, "curves": [
            {"path": "ScoreTotal", "property": "scale", "interpolation": "smooth",
             "keys": [[0, [1, 1]], [0.3, [1, 1]], [0.45, [1.5, 1.5]], [0.7, [1.2, 1.2]], [1.2, [1.2, 1.2]], [1.4, [1, 1]]]},
            {"path": "ScoreMult", "property": "scale", "interpolation": "smooth",
             "keys": [[0, [1, 1]], [0.3, [0.2, 0.2]], [1.3, [0.2, 0.2]], [1.4, [1, 1]]]},
        ], "events": [{"time": 0.3, "call": "ComboAnimationHelper.calculateComboTotal"},
                      {"time": 1.4, "call": "ComboAnimationHelper.resetAnimComponents"}]},
    },
}

star_pop = {
    "version": 1,
    "comment": "A result star appearing: pops in with a small overshoot.",
    "defaultState": "Pop",
    "states": {"Pop": {"clip": "pop"}},
    "clips": {"pop": {"length": 0.35, "curves": [
        {"property": "scale", "interpolation": "smooth", "keys": [[0, [0.2, 0.2]], [0.2, [1.3, 1.3]], [0.35, [1, 1]]]},
        {"property": "rotation", "interpolation": "smooth", "keys": [[0, -40], [0.35, 0]]},
    ]}},
}

curtain_anim = {
    "version": 1,
    "comment": ("The transition curtain: fades out over the opening level, then hides. LoadLevel draws it closed "
                "again before the next scene loads."),
    "parameters": {"LoadLevel": "bool"},
    "defaultState": "Opening",
    "states": {"Opening": {"clip": "open"}, "Closing": {"clip": "close"}},
    "anyState": [{"to": "Closing", "conditions": [{"param": "LoadLevel"}], "canTransitionToSelf": False}],
    "clips": {
        "open": {"length": 0.8, "curves": [
            {"property": "Image.color", "interpolation": "smooth",
             "keys": [[0, [0.17, 0.13, 0.25, 1]], [0.8, [0.17, 0.13, 0.25, 0]]]},
            {"property": "active", "keys": [[0, True], [0.8, False]]},
        ]},
        "close": {"length": 0.5, "curves": [
            {"property": "Image.color", "interpolation": "smooth",
             "keys": [[0, [0.17, 0.13, 0.25, 0]], [0.5, [0.17, 0.13, 0.25, 1]]]},
        ]},
    },
}

launch_finger_anim = {
    "version": 1,
    "comment": "The launch hint's finger: still until told to drag, then pressed in while its holder slides.",
    "parameters": {"Drag": "bool"},
    "defaultState": "Idle",
    "states": {"Idle": {"clip": "idle", "transitions": [{"to": "Drag", "conditions": [{"param": "Drag"}]}]},
               "Drag": {"clip": "drag", "transitions": [
                   {"to": "Idle", "conditions": [{"param": "Drag", "is": False}]}]}},
    "clips": {
        "idle": {"length": 1, "loop": True, "curves": [{"property": "scale", "keys": [[0, [1, 1]], [1, [1, 1]]]}]},
        # One slide takes 2 s: pressed in at the ninja, held while sliding, lifted at the end.
        "drag": {"length": 2, "loop": True, "curves": [{"property": "scale", "interpolation": "smooth", "keys": [
            [0, [1.1, 1.1]], [0.2, [0.85, 0.85]], [1.8, [0.85, 0.85]], [2, [1.1, 1.1]]]}]},
    },
}


write("templates/ui/ScorePopup.json", popup_template)
write("anim/ScorePopup.json", score_popup_anim)
write("anim/ComboDisplay.json", combo_anim)
write("anim/StarPop.json", star_pop)
write("anim/LoadingCurtain.json", curtain_anim)
write("anim/LaunchFinger.json", launch_finger_anim)
write("scenes/Main.json", scene)

# Every wording of the scene, and the result expressions the screens write,
# should have a row in the translations (rows are added by hand).
note_missing_translations({"Perfection!", "Masterful!", "Well done!", "+1 XP", "Unlock New Ability!", "Ninja Rank",
                           "Rank Up!", "XP", "Top Rank",
                           "How's The Game?", "Rate it now?"})

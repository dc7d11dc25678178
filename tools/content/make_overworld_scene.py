#!/usr/bin/env python3
"""Writes assets/scenes/OverWorldUI.json, the level select scene: the screen
of controls ("LevelInfoCanvas" with LevelSelectUI and the level select's
sound player) that lies over the map of the current world, the top bar with
the wallet, the level data reader "CSVReaderTest", the object that adds the
map scene, and the curtain. Run it after changing the layout; the JSON is
what ships.

Layout: a 1280x720 landscape canvas that also reads on a 2:1 phone (the
canvas matches width and height halfway, so a 1170x540 screen is about
1410x650 canvas units). The top bar holds the top centre; the bottom bar
carries the window icons on the left and the world icons and settings on
the right. The level window, the no-hearts window and every other window
are centred panels over a dimmed backdrop that keeps taps from the map;
each has a way back. Windows whose contents come later are titled pages
with one line and a close button."""
from scene_parts import (CENTER, FILL, INK, body_text, button, image, label, node, note_missing_translations, picture,
                         registered, write)
from scene_parts import act as act_on
from scene_parts import canvas as canvas_component
from scene_parts import close_x as corner_close_x
from scene_parts import curtain as curtain_node
from scene_parts import panel as plain_panel
from scene_parts import price_button as offer_button

GOLD = "#FFBB00"
RED = "#E84A5F"
BACKDROP = [0.05, 0.03, 0.1, 0.6]
SCREEN = "LevelInfoCanvas"
ART = "art/ui/levelselect/"
TOP = ((0, 1), (1, 1))
ADS = "AdManager"  # the rewarded adverts' manager


def act(operation, target=SCREEN):
    return act_on(operation, target)


def price_button(name, pos, caption, price, actions, active=True, size=(360, 88)):
    """A heart offer: what it gives on the left, its gem price on the right."""
    return offer_button(name, pos, caption, price, actions, size, active)


def close_x(actions):
    """The way back, inside the panel's top right corner (the top bar is drawn above the windows)."""
    return corner_close_x(actions, pos=(-12, -12), size=(68, 68), pivot=(1, 1))


def title(value, y, size=48, color=GOLD, name="Title", active=True):
    return label(name, value, size, pos=(0, y), rect_size=(-120, 60), anchors=TOP, pivot=(0.5, 1), color=color,
                 outline=3.5, active=active, wrap=False)


def panel(name, size, pos=(0, -20), children=(), active=True):
    return plain_panel(name, size, pos, children, active)


def backdrop(name, children, active=False):
    """A full-screen dim layer that keeps taps from the map, holding a window."""
    return node(name, anchors=FILL, active=active,
                components=[{"type": "Image", "color": BACKDROP, "raycastTarget": True}], children=children)


def placeholder_page(name, heading, note, close_actions):
    """A window whose contents are not in this build yet: its title, a line and the way back."""
    return backdrop(name, [panel("Panel", (680, 360), children=[
        title(heading, -22), body_text(note, -110, height=90), close_x(close_actions)])])


# --------------------------------------------------------------------------
# The level window

OBJECTIVES = [  # table type, picture, caption field, caption term
    ("ORB", "orbImage", "objective-scroll.svg", "scrollObjectiveText", "Get The Scroll!"),
    ("ENEMY", "enemyImage", "objective-enemy.svg", "enemyObjectiveText", "Defeat The Enemies!"),
    ("DISTANCE", "distanceImage", "objective-distance.svg", "distanceObjectiveText", "Reach The Goal!"),
    ("RINGS", "ringsImage", "objective-rings.svg", "ringsObjectiveText", "Get The Rings!"),
    ("SCORE", "scoreImage", "objective-score.svg", "scoreObjectiveText", "Get The Score!"),
]

AREA_TITLES = [  # field, object, wording, colour
    ("bambooVilTxt", "BambooVillage", "Bamboo Village", GOLD),
    ("ninjaVilTxt", "NinjaVillage", "Ninja Village", GOLD),
    ("sacredMtnTxt", "SacredMountain", "Sacred Mountain", GOLD),
    ("cyberPunkTxt", "TechCity", "Tech City", "#23C4E8"),
    ("alienWorldTxt", "AlienWorld", "Alien World", "#9BE35A"),
    ("challengeTextObj", "Challenge", "Challenge Level!", "#FF7A3D"),
]

STAR_X = (-100, 0, 100)
STAR_Y = (0, 12, 0)

level_panel = panel("LevelDisplay", (640, 480), active=False, children=[
    node("AreaTitles", (0, -18), (-120, 56), TOP, (0.5, 1), children=[
        label(obj, wording, 40, color=colour, outline=3.5, active=False, wrap=False)
        for _, obj, wording, colour in AREA_TITLES]),
    label("MissionNumber", "Mission: 1", 50, term=False, pos=(0, -76), rect_size=(-80, 64), anchors=TOP,
          pivot=(0.5, 1), color=INK, outline=0, wrap=False),
    node("Objective", (0, 34), (540, 130), children=[
        node("Pictures", (-190, 0), (124, 124), children=[
            picture(obj, ART + svg, (0, 0), (124, 124), active=False) for _, obj, svg, _, _ in OBJECTIVES]),
        node("Captions", (70, 0), (380, 120), children=[
            label(field, term, 34, color=INK, outline=0, active=False, align="MiddleLeft")
            for _, _, _, field, term in OBJECTIVES]),
    ]),
    node("Stars", (0, -64), (340, 100), children=[
        node(f"Star{i + 1}", (STAR_X[i], STAR_Y[i]), (88, 88),
             components=[image("art/ui/star-slot.svg", preserveAspect=True, raycastTarget=False)])
        for i in range(3)]),
    button("Play", (0, 26), (300, 90), [act("LevelSelectUI.loadLevel")], "Play", anchors=((0.5, 0), (0.5, 0)),
           pivot=(0.5, 0), font=40),
    close_x([act("LevelSelectUI.closeDetails")]),
])
level_window = backdrop("LevelWindow", [level_panel])

# --------------------------------------------------------------------------
# The no-hearts window: wait for a heart or buy hearts for gems.

# A rewarded advert gives one heart as well.
no_hearts = backdrop("NoHearts", [panel("Panel", (760, 490), pos=(0, -45), children=[
    title("No hearts left!", -22),
    node("Heart", (-250, 60), (110, 110), components=[image("art/ui/heart.svg", preserveAspect=True,
                                                            raycastTarget=False, color=[1, 1, 1, 0.35])]),
    label("Wait", "A new heart comes every 30 minutes.", 30, pos=(60, 60), rect_size=(440, 100), anchors=CENTER,
          color=INK, outline=0, align="MiddleLeft"),
    node("Offers", (0, 128), (740, 88), ((0.5, 0), (0.5, 0)), (0.5, 0), [{"type": "CentredRow", "spacing": 20}],
         children=[
             price_button("OneHeart", (-190, 0), "+1 Heart", 5, [act("LevelSelectUI.subGemsAndGiveLifeOne")]),
             price_button("ThreeHearts", (190, 0), "+3 Hearts", 10, [act("LevelSelectUI.subGemsAndGiveLifeThree")]),
         ]),
    button("AdHeart", (0, 28), (500, 80), [act("AdManager.showAdForHeart", target=ADS)], "Watch a video: +1 Heart",
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), font=28),
    close_x([act("LevelSelectUI.closeDetails")]),
])])

# --------------------------------------------------------------------------
# Windows whose contents come later, and the settings page.

# The shop window is its own template (tools/content/make_shop_window.py).
shop = {"name": "UiWindowShop", "template": "ui/ShopWindow", "active": False}

# The prompt that invites the player to the shop after a run of won levels.
visit_shop_prompt = backdrop("VisitShopPrompt", [panel("Panel", (640, 380), children=[
    # Clear of the close cross in the corner, whatever the language's length.
    label("Title", "Visit the shop!", 48, pos=(0, -22), rect_size=(-190, 60), anchors=TOP, pivot=(0.5, 1),
          color=GOLD, outline=3.5, wrap=False),
    picture("Ninjas", "art/shop/skin-samurai.svg", (-200, 10), (150, 150)),
    label("Body", "New ninjas and new worlds are waiting for you.", 30, pos=(70, 10), rect_size=(380, 140),
          anchors=CENTER, color=INK, outline=0, align="MiddleLeft"),
    button("Go", (0, 26), (300, 84), [act("TakeToShop.sendToShop", target=SCREEN + "/VisitShopPrompt")], "To the shop",
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), font=34),
    close_x([act("TakeToShop.closeThis", target=SCREEN + "/VisitShopPrompt")]),
])])
visit_shop_prompt["components"].append({"type": "TakeToShop"})

# The level chest banner: the gems of the chest just opened, claimed with its
# button, or doubled by watching an advert.
chest_banner = backdrop("Chest Reward", [panel("Panel", (640, 400), children=[
    title("Level Chest!", -22),
    picture("Chest", "art/shop/chest-open.svg", (0, 50), (170, 140)),
    label("Text", "Chest Reward is 2 gems!", 32, term=False, pos=(0, -48), rect_size=(-80, 50),
          anchors=((0, 0.5), (1, 0.5)),
          color=INK, outline=0, wrap=False),
    node("Buttons", (0, 26), (600, 84), ((0.5, 0), (0.5, 0)), (0.5, 0), [{"type": "CentredRow", "spacing": 20}],
         children=[
             button("Claim", (-145, 0), (270, 84), [act("LevelSelectUI.claimLevelPrize")], "Claim", font=34),
             button("Double", (145, 0), (270, 84), [act("DoubleChestGemsBtn.watchAdForDblGemChestBtn",
                                                       target=SCREEN + "/Chest Reward/Panel/Buttons/Double")],
                    "Video: +4 gems", font=30, components=[{"type": "DoubleChestGemsBtn"}]),
         ]),
])])
# The abilities page is the shared template; its way back closes it as every window's does.
abilities = {"name": "AbilitiesWindow", "template": "ui/AbilitiesPage", "childOverrides": {
    "Panel/Close": {"components": [{"type": "Button", "onClick": [act("LevelSelectUI.closeDetails")]}]}}}
# The news page of this edition (its badge key is the News component's edition
# key on the events button): one row a piece of news, each with its picture.
NEWS = [  # row, picture (under art/ui/levelselect/ unless a full path), line
    ("Worlds", "art/worldmap/boat.svg", "Ninja Village and the Sacred Mountain are open: sail on from the harbour."),
    ("Packs", "icon-cyber.svg", "Tech City and the Alien World wait in the shop."),
    ("Daily", "icon-calendar.svg", "Come back every day: the calendar has a reward for each day in a row."),
]
news_rows = [node(name, (0, -112 - 86 * i), (-80, 76), TOP, (0.5, 1), children=[
    node("Icon", (38, 0), (68, 68), ((0, 0.5), (0, 0.5)), (0.5, 0.5),
         [image(picture if picture.startswith("art/") else ART + picture, preserveAspect=True, raycastTarget=False)]),
    label("Line", line, 26, pos=(86, 0), rect_size=(-96, 0), anchors=FILL, pivot=(0, 0.5), align="MiddleLeft",
          color=INK, outline=0)]) for i, (name, picture, line) in enumerate(NEWS)]
events = backdrop("EventsWindow", [panel("Panel", (760, 420), children=[
    title("News", -22), node("Rows", anchors=FILL, children=news_rows),
    close_x([act("LevelSelectUI.closeDetails")])])])

# --------------------------------------------------------------------------
# The achievements window: one row per kind in two columns, each with its
# icon, header, progress bar and claim button (pulsing while a reward waits).

ROWS = SCREEN + "/AchievementsWindow/Panel/Rows/"
ACHIEVEMENT_ROWS = ["Orb", "Monster", "Distance", "Score", "Coins", "Rings", "Ads"]
ROW_SIZE = (484, 96)
ROW_STEP = 102
LEFT_MIDDLE = ((0, 0.5), (0, 0.5))


def achievement_row(kind, pos):
    element = {"type": "AchievementElement", "thisAchievementType": kind, "header": "./Header",
               "achievementIcon": "./Icon", "achievementProgressText": "./Bar/Count",
               "achivementProgressSlider": "./Bar", "claimButton": "./Claim",
               "claimBurstVfx": {"template": "ui/ClaimBurst"}} if registered("AchievementElement") else None
    return node(kind, pos, ROW_SIZE, components=[image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False)]
                + ([element] if element else []), children=[
        picture("Icon", ART + "objective-scroll.svg", (12, 0), (72, 72), LEFT_MIDDLE, (0, 0.5)),
        label("Header", "", 26, term=False, pos=(94, -10), rect_size=(236, 36), anchors=((0, 1), (0, 1)),
              pivot=(0, 1), color=INK, outline=0, align="MiddleLeft", wrap=False),
        node("Bar", (94, 12), (236, 30), ((0, 0), (0, 0)), (0, 0), [
            image("art/ui/slider-track.svg", imageType="Sliced", raycastTarget=False),
            {"type": "Slider", "fillRect": "./FillArea/Fill"}], children=[
            node("FillArea", size=(-6, -6), anchors=FILL, children=[
                node("Fill", anchors=((0, 0), (0, 1)), components=[
                    image("art/ui/slider-fill.svg", imageType="Sliced", raycastTarget=False)])]),
            label("Count", "0/1", 20, term=False, rect_size=(-16, 0), wrap=False)]),
        claim_button(kind),
    ])


def claim_button(kind):
    """The claim button; its caption keeps clear of the rounded ends."""
    claim = button("Claim", (-12, 0), (134, 68), [act("AchievementElement.claimAchievement", target=ROWS + kind)],
                   "Claim", anchors=((1, 0.5), (1, 0.5)), pivot=(1, 0.5), font=28,
                   components=[{"type": "Animator", "controller": "ClaimPulse", "unscaledTime": True}])
    claim["children"][0]["components"][0]["sizeDelta"] = [-24, -8]
    return claim


achievement_rows = [achievement_row(kind, ((i // 4 - 0.5) * (ROW_SIZE[0] + 16), 150 - (i % 4) * ROW_STEP))
                    for i, kind in enumerate(ACHIEVEMENT_ROWS)]
achievements = backdrop("AchievementsWindow", [panel("Panel", (1040, 500), pos=(0, -36), children=[
    title("Achievements", -18),
    node("Rows", (0, -36), (1000, 420), children=achievement_rows),
    close_x([act("LevelSelectUI.closeDetails")])])])
# --------------------------------------------------------------------------
# The daily reward calendar: its window lies on the screen like the others; its logic and
# window code sit on "Daily Rewards Landscape", which builds the day cells into the grid.

CALENDAR = "Daily Rewards Landscape"
DAILY_ART = "art/ui/daily/"
# (unit, amount) per day; every seventh day is drawn larger. "Gems" and "Coins" are paid
# into the wallet.
REWARDS = [("Coins", 50), ("Gems", 1), ("Coins", 100), ("Gems", 2), ("Coins", 150), ("Gems", 3), ("Gems", 5),
           ("Coins", 200), ("Gems", 3), ("Coins", 250), ("Gems", 4), ("Coins", 300), ("Gems", 5), ("Gems", 10)]
UNIT_ART = {"Coins": "art/ui/coin.svg", "Gems": "art/ui/gem.svg"}
CELL_W, CELL_H = 120, 130
COLUMNS = 8


def on_calendar(operation):
    return act_on("DailyRewardsInterface." + operation, CALENDAR)


day_cell = {"version": 1, "object": node("DailyRewardDay", (0, 0), (CELL_W, CELL_H), components=[
    image(DAILY_ART + "day-cell.svg", raycastTarget=False),
    {"type": "DailyRewardUI", "textDay": "./Day", "textReward": "./Amount", "imageRewardBackground": ".",
     "imageReward": "./Picture", "imageClaimed": DAILY_ART + "day-cell-claimed.svg",
     "imageGreater": DAILY_ART + "day-cell-big.svg", "colorClaim": "#FFE27A"}], children=[
    label("Day", "1", 24, pos=(0, -4), rect_size=(-16, 28), anchors=TOP, pivot=(0.5, 1), term=False, wrap=False),
    picture("Picture", "art/ui/coin.svg", (0, 4), (58, 58)),
    label("Amount", "0", 28, pos=(0, 8), rect_size=(-14, 34), anchors=((0, 0), (1, 0)), pivot=(0.5, 0), term=False,
          color=INK, outline=0, wrap=False),
])}
day_filler = {"version": 1, "object": node("DailyRewardFiller", (0, 0), (CELL_W, CELL_H), components=[
    image(DAILY_ART + "day-filler.svg", raycastTarget=False)])}
write("templates/ui/DailyRewardDay.json", day_cell)
write("templates/ui/DailyRewardFiller.json", day_filler)

reward_panel = node("RewardPanel", (0, 0), (600, 390), active=False, components=[
    image("art/ui/panel.svg", imageType="Sliced")], children=[
    title("Reward!", -22),
    picture("Picture", "art/ui/gem.svg", (0, 48), (100, 100)),
    label("Text", "You got {0} {1}!", 38, term=False, pos=(0, -42), rect_size=(520, 56), anchors=CENTER, color=INK,
          outline=0, wrap=False),
    button("Close", (0, 22), (240, 80), [on_calendar("closeRewardPressed")], "OK", anchors=((0.5, 0), (0.5, 0)),
           pivot=(0.5, 0), font=36),
])


def debug_key(name, caption, operation, x):
    return button(name, (x, 0), (200, 60), [on_calendar(operation)], caption, font=24, term=False)


calendar_debug = node("DebugPanel", (0, 10), (900, 70), ((0.5, 0), (0.5, 0)), (0.5, 0), active=False, children=[
    debug_key("AdvanceDay", "+1 day", "advanceDayPressed", -330),
    debug_key("AdvanceHour", "+1 hour", "advanceHourPressed", -110),
    debug_key("Reset", "Reset", "resetPressed", 110),
    debug_key("Reload", "Reload", "reloadScenePressed", 330),
])

calendar = backdrop("CalendarWindow", [panel("Panel", (1140, 520), pos=(0, -42), children=[
    title("Daily Rewards", -22),
    node("Days", (0, 30), (COLUMNS * (CELL_W + 12), 2 * (CELL_H + 8))),
    node("Countdown", (0, 104), (320, 50), ((0.5, 0), (0.5, 0)), (0.5, 0), children=[
        picture("Clock", "art/ui/clock-rim.svg", (-110, 0), (44, 44)),
        label("Time", "00:00:00", 34, pos=(24, 0), rect_size=(230, 50), anchors=CENTER, term=False, color=INK,
              outline=0, align="MiddleLeft", wrap=False),
    ]),
    button("Claim", (-170, 18), (300, 84), [on_calendar("claimPressed")], "Claim", anchors=((0.5, 0), (0.5, 0)),
           pivot=(0.5, 0), font=36, active=False),
    button("ClaimDouble", (170, 18), (300, 84), [on_calendar("claimDoubledPressed")], "Watch a video: x2",
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), font=30, active=False),
    calendar_debug,
    close_x([on_calendar("closeWindowPressed")]),
    reward_panel,
])])
C = SCREEN + "/CalendarWindow/Panel/"
calendar_logic = {
    "name": CALENDAR,
    "components": [
        # The logic lives with the scene: it reads the store afresh whenever the scene opens.
        {"type": "DailyRewards", "isSingleton": False, "keepOpen": True,
         "rewards": [{"unit": unit, "reward": amount, "sprite": UNIT_ART[unit]} for unit, amount in REWARDS]},
        {"type": "DailyRewardsInterface",
         "canvas": SCREEN + "/CalendarWindow", "dailyRewardPrefab": {"template": "ui/DailyRewardDay"},
         "RewardPlaceholderImage": {"template": "ui/DailyRewardFiller"},
         "panelDebug": C + "DebugPanel", "buttonAdvanceDay": C + "DebugPanel/AdvanceDay",
         "buttonAdvanceHour": C + "DebugPanel/AdvanceHour", "buttonReset": C + "DebugPanel/Reset",
         "buttonReloadScene": C + "DebugPanel/Reload",
         "panelReward": C + "RewardPanel", "textReward": C + "RewardPanel/Text",
         "buttonCloseReward": C + "RewardPanel/Close", "imageReward": C + "RewardPanel/Picture",
         "buttonClaim": C + "Claim", "buttonClaimDblAd": C + "ClaimDouble", "buttonCloseWindow": C + "Close",
         "textTimeDue": SCREEN + "/BottomBar/Calendar/TimeDue", "dailyRewardsGroup": C + "Days",
         "dailyRewards": CALENDAR, "levelSelectUI": SCREEN,
         "rewardUINotification": SCREEN + "/BottomBar/Calendar/Badge",
         "rewardButtonSpriteHolder": SCREEN + "/BottomBar/Calendar",
         "rewardActiveSprite": ART + "icon-calendar-ready.svg", "rewardInactiveSprite": ART + "icon-calendar.svg",
         "timeDifferenceText": C + "Countdown/Time", "gridColumns": COLUMNS, "cellStepX": CELL_W + 12,
         "cellStepY": CELL_H + 8, "gemsAlert": "GetAnyGems", "wallet": "TopHud"},
    ],
}
calendar_badge = node("Badge", (34, 34), (44, 44), components=[
    image("art/ui/plus-badge.svg", preserveAspect=True, raycastTarget=False)], active=False)
# The countdown above the calendar icon: two lines where one is too long ("Next Reward In" / "05:03:07").
calendar_time = label("TimeDue", "", 22, pos=(0, 86), rect_size=(220, 60), anchors=CENTER, term=False, outline=3.5,
                      minFontSize=19)
# --------------------------------------------------------------------------
# The travel window, opened by a harbour marker or a world icon of the bottom bar:
# a card per destination offered from the world shown (its scenery, its name and its
# price or "Go!"), the price of the destination chosen with the travel button, the New
# Game Plus switch, the purchase effects and the error box.

TRAVEL = SCREEN + "/TravelWindow/Panel/"
# Coins that open the regular worlds, by world code - 1 (the first world is free; the
# Cyber and Alien worlds are paid in gems).
COIN_COST_TRAVEL = [0, 150, 300, 450, 600, 750, 900, 1050, 1200, 1350]
DESTINATIONS = [  # button name, button field, label field, world code, title
    ("Bamboo", "selectBamooLv", "bambooBtnLvTxt", 1, "Bamboo Village"),
    ("Village", "selectVillageLv", "villageBtnLvTxt", 2, "Ninja Village"),
    ("Mountain", "selectMtnLv", "mtnBtnLvTxt", 3, "Sacred Mountain"),
    ("Alien", "selectAlienLv", "alienLvTxt", 998, "Alien World"),
    ("Cyber", "selectCyberLv", "cyberBtnLvTxt", 999, "Tech City"),
]
CARD = (250, 232)


def destination_card(name, world, wording):
    """A destination: its scenery, its name and (written by the screen) its price or "Go!"."""
    path = TRAVEL + "Destinations/" + name
    return node(name, (0, 0), CARD, components=[
        image("art/ui/chip.svg", imageType="Sliced"),
        {"type": "Button", "onClick": [act_on("TravelButton.press", path)]},
        {"type": "TravelButton", "levelSelectUI": SCREEN, "destination": name}], children=[
        label("Name", wording, 30, pos=(0, -10), rect_size=(-20, 46), anchors=TOP, pivot=(0.5, 1), color=INK,
              outline=0, wrap=False),
        node("Scenery", (0, 6), (226, 96), components=[
            image(f"art/worldmap/world{world}/panel-3.svg", preserveAspect=True, raycastTarget=False)]),
        node("Price", (0, 12), (210, 54), ((0.5, 0), (0.5, 0)), (0.5, 0), [
            image("art/ui/button.svg", imageType="Sliced", raycastTarget=False)], children=[
            label("Label", "", 28, term=False, pos=(0, 3), rect_size=(-20, 0), wrap=False)]),
    ], active=False)


ngp_switch = node("NewGamePlus", (26, 22), (380, 80), ((0, 0), (0, 0)), (0, 0), [
    image("art/ui/button-red.svg", imageType="Sliced"),
    {"type": "Button", "pressedSprite": "art/ui/button-red-pressed.svg",
     "onClick": [act_on("TravelButton.press", TRAVEL + "NewGamePlus")]},
    # The level select's own scene name is the switch's destination.
    {"type": "TravelButton", "levelSelectUI": SCREEN, "travelKey": "OverWorldUI"}], children=[
    label("Label", "New Game Plus", 28, pos=(20, 3), rect_size=(-130, 0), anchors=FILL, pivot=(0, 0.5),
          align="MiddleLeft", wrap=False),
    node("State", (-14, 3), (96, 52), ((1, 0.5), (1, 0.5)), (1, 0.5),
         [image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False)], children=[
             label("Text", "Off", 26, term=False, color=INK, outline=0, rect_size=(-10, 0), wrap=False)]),
])
travel_error = node("ErrorBox", (0, 10), (560, 230), components=[image("art/ui/panel.svg", imageType="Sliced")],
                    active=False, children=[
    label("Text", "", 36, term=False, pos=(0, -30), rect_size=(-60, 70), anchors=TOP, pivot=(0.5, 1), color=RED,
          outline=0, wrap=False),
    button("Ok", (0, 24), (220, 78), [act("LevelSelectUI.closeTravelError")], "OK", anchors=((0.5, 0), (0.5, 0)),
           pivot=(0.5, 0), font=32),
])
# Travels to (or buys) the destination chosen; one line that shrinks to fit ("Mit Edelsteinen").
travel_button = button("Travel", (-26, 22), (290, 80), [act("LevelSelectUI.travelToLevel"),
                                                        act("LevelSelectUI.displayCoinCost")],
                       "Go!", anchors=((1, 0), (1, 0)), pivot=(1, 0), font=32, active=False, term=False)
travel_button["children"][0]["components"][1]["wrap"] = False
travel_button["children"][0]["components"][0]["sizeDelta"] = [-30, 0]
travel = backdrop("TravelWindow", [panel("Panel", (1000, 500), pos=(0, -36), children=[
    title("World Travel", -18),
    body_text("Sail to another world!", -74, size=28, height=40),
    node("Destinations", (0, 4), (960, CARD[1]), components=[{"type": "CentredRow", "spacing": 26}],
         children=[destination_card(name, world, wording) for name, _, _, world, wording in DESTINATIONS]),
    # The purchase bursts; this holder has the row's rectangle, so a burst placed like a card sits on it.
    node("Effects", (0, 4), (960, CARD[1]), children=[
        node("CoinExplosion", (0, 0), (190, 190), components=[
            image("art/ui/coin.svg", preserveAspect=True, raycastTarget=False),
            {"type": "Animator", "controller": "ClaimBurst", "unscaledTime": True}], active=False),
        node("Fireworks", (0, 0), (520, 520), components=[
            image("art/ui/achievements/burst.svg", preserveAspect=True, raycastTarget=False, color=[1, 0.85, 0.3, 1]),
            {"type": "Animator", "controller": "ClaimBurst", "unscaledTime": True}], active=False)]),
    ngp_switch,
    # The chosen destination's price; it shakes when the coins are too few.
    node("Cost", (50, 62), (230, 56), ((0.5, 0), (0.5, 0)), (0.5, 0.5), [
        {"type": "Text", "text": "", "fontSize": 32, "color": "white", "alignment": "MiddleCenter", "bold": True,
         "outlineWidth": 3.5, "outlineColor": INK, "wrap": False},
        {"type": "Animator", "controller": "NoGoldShake", "unscaledTime": True}], active=False),
    travel_button,
    travel_error,
    close_x([act("LevelSelectUI.closeTravelWindow")]),
])])
# The settings page is the shared template, lowered here so it stays below the top bar on a phone;
# its way back sits inside the panel, clear of the top bar, and also gives the map its taps again.
settings = {"name": "SettingsWindow", "template": "ui/SettingsPage", "childOverrides": {
    "Panel": {"position": [0, -42]},
    "Panel/Close": {"position": [-12, -12], "components": [
        {"type": "RectTransform", "pivot": [1, 1], "sizeDelta": [68, 68]},
        {"type": "Button", "onClick": [act("LevelSelectUI.closeSettings")]}]}}}

# --------------------------------------------------------------------------
# The bottom bar: window icons on the left, world icons and settings on the right.

ICON = 100


def icon(name, sprite, pos, actions, anchors=((0, 0), (0, 0)), children=(), active=True):
    return node(name, pos, (ICON, ICON), anchors, (0.5, 0.5), [
        image(sprite, preserveAspect=True),
        {"type": "Button", "onClick": list(actions)}], children=children, active=active)


def glow(active=False):
    return node("Glow", (0, 0), (150, 150), components=[image("art/fx/halo.svg", preserveAspect=True,
                                                               raycastTarget=False, color=[1, 1, 1, 0.7])],
                active=active)


LEFT = ((0, 0), (0, 0))
RIGHT = ((1, 0), (1, 0))
STEP = 116
visit_shop = node("VisitShop", (34, 34), (44, 44), components=[
    image("art/ui/plus-badge.svg", preserveAspect=True, raycastTarget=False)], active=False)

# The achievements button shows a gold medal and a badge while a reward waits.
achievements_button = icon("Achievements", ART + "icon-achievements.svg", (70 + 3 * STEP, 66),
                           [act("LevelSelectUI.openAchievementDetails")], LEFT, [
                               node("Ready", (34, 34), (44, 44), components=[
                                   image("art/ui/achievements/badge.svg", preserveAspect=True, raycastTarget=False)],
                                   active=False)])
if registered("AchievementWindowButton"):
    achievements_button["components"].append({
        "type": "AchievementWindowButton", "achievementRdySprite": ART + "icon-achievements-ready.svg",
        "achievementNotReadySprite": ART + "icon-achievements.svg", "achievementNotification": "./Ready"})

# The events button carries the news badge: lit until this edition's page has been opened once.
events_button = icon("Events", ART + "icon-events.svg", (70 + 2 * STEP, 66), [act("LevelSelectUI.openEventDetails")],
                     LEFT, [node("Badge", (34, 34), (44, 44), components=[
                         image("art/ui/plus-badge.svg", preserveAspect=True, raycastTarget=False)], active=False)])
if registered("News"):
    events_button["components"][-1]["onClick"] += [act("News.setOpen", target="."), act("News.setClosed", target=".")]
    events_button["components"].append({
        "type": "News", "notificationObj": "./Badge", "newsIconHolder": ".",
        "newsIconActive": ART + "icon-events-ready.svg", "newsIconInactive": ART + "icon-events.svg"})

# The share button pays 4 gems for the first share; it hides for good once paid.
share_chip = node("Reward", (0, -44), (104, 40), components=[
    image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False)], children=[
    node("Gem", (10, 0), (30, 30), ((0, 0.5), (0, 0.5)), (0, 0.5),
         [image("art/ui/gem.svg", preserveAspect=True, raycastTarget=False)]),
    label("Amount", "+4", 28, pos=(-10, 0), rect_size=(-52, 0), anchors=((0, 0), (1, 1)), pivot=(1, 0.5),
          align="MiddleCenter", color=INK, outline=0, wrap=False)])
share_button = icon("Share", ART + "icon-share.svg", (70 + 5 * STEP, 66),
                    [act("FacebookController.callLoginAndShare", target=SCREEN + "/BottomBar/Share")], LEFT,
                    [share_chip])
if registered("FacebookController", "playerGemCounter", "gemsAlert"):
    share_button["components"].append({"type": "FacebookController", "playerGemCounter": "TopHud",
                                       "gemsAlert": "GetAnyGems"})

bottom_bar = node("BottomBar", anchors=FILL, children=[
    icon("Shop", ART + "icon-shop.svg", (70, 66), [act("LevelSelectUI.openShopDetails")], LEFT, [visit_shop]),
    icon("Abilities", ART + "icon-abilities.svg", (70 + STEP, 66), [act("LevelSelectUI.openAbilityPage")], LEFT),
    events_button,
    achievements_button,
    icon("Calendar", ART + "icon-calendar.svg", (70 + 4 * STEP, 66),
         [act("LevelSelectUI.openDailyCalendar"), on_calendar("SnapToReward")], LEFT, [calendar_badge, calendar_time]),
    # The world icons draw their glow behind them (a child is drawn above, so the glow is a sibling).
    node("NewGamePlusFx", (-70 - 3 * STEP, 66), (150, 150), RIGHT, components=[
        image("art/fx/halo.svg", preserveAspect=True, raycastTarget=False, color=[1, 1, 1, 0.7])], active=False),
    node("CyberFx", (-70 - 2 * STEP, 66), (150, 150), RIGHT, components=[
        image("art/fx/halo.svg", preserveAspect=True, raycastTarget=False, color=[0.5, 1, 1, 0.7])], active=False),
    node("AlienFx", (-70 - STEP, 66), (150, 150), RIGHT, components=[
        image("art/fx/halo.svg", preserveAspect=True, raycastTarget=False, color=[0.7, 1, 0.5, 0.7])], active=False),
    icon("NewGamePlus", ART + "icon-new-game-plus.svg", (-70 - 3 * STEP, 66), [act("LevelSelectUI.openTravelFromBar")],
         RIGHT, active=False),
    icon("Cyber", ART + "icon-cyber-locked.svg", (-70 - 2 * STEP, 66), [act("LevelSelectUI.openTravelFromBar")],
         RIGHT, active=False),
    icon("Alien", ART + "icon-alien-locked.svg", (-70 - STEP, 66), [act("LevelSelectUI.clickAlienLevelIcon")],
         RIGHT, active=False),
    icon("Settings", ART + "icon-settings.svg", (-70, 66), [act("LevelSelectUI.showSettings")], RIGHT),
    share_button,
])

# --------------------------------------------------------------------------
# The hidden debug panel (developer wording, not translated): a clear square in the
# top left corner, pressed ten times, opens it.


def digit_key(key, pos):
    return button(f"Key{'Back' if key == '<' else key}", pos, (84, 70), [act("DebugDigitKey.press", target=".")],
                  key, font=34, term=False,
                  components=[{"type": "DebugDigitKey", "digit": key,
                               "field": SCREEN + "/DebugOptions/Panel/Field/Text"}])


KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0"]
DEBUG = SCREEN + "/DebugOptions/Panel/"
CHOOSER = SCREEN + "/LevelChooser"
ngp_switch = button("NewGamePlus", (340, -165), (300, 76), [act("NGP_Toggle.toggleNGP", target=DEBUG + "NewGamePlus")],
                    "NGP *OFF*", font=28, term=False)
# A plain face, so the switch's green and red tints show as they are.
ngp_switch["components"][1] = image("art/ui/chip.svg", imageType="Sliced")
ngp_switch["components"][2]["pressedSprite"] = "art/ui/chip.svg"
if registered("NGP_Toggle"):
    ngp_switch["components"].append({"type": "NGP_Toggle", "statusText": DEBUG + "NewGamePlus/Label"})
debug_panel = backdrop("DebugOptions", [panel("Panel", (1040, 470), children=[
    label("Title", "Debug", 40, term=False, pos=(0, -18), rect_size=(-120, 56), anchors=TOP, pivot=(0.5, 1),
          color=GOLD, outline=3.5),
    node("Field", (-320, -84), (260, 64), ((0.5, 1), (0.5, 1)), (0.5, 1), [image("art/ui/chip.svg", imageType="Sliced",
                                                                raycastTarget=False)], children=[
        label("Text", "", 40, term=False, color=INK, outline=0, wrap=False)]),
    node("Keys", (-320, -66), (300, 300), children=[
        digit_key(k, ((i % 3 - 1) * 94, 114 - (i // 3) * 76)) for i, k in enumerate(KEYS)]),
    button("PlayLevel", (20, 90), (300, 76), [act("LevelSelectUI.loadLevelDebug")], "Play level", font=28, term=False),
    button("CompleteAll", (20, 5), (300, 76), [act("LevelSelectUI.completeAllLvs")], "Complete all", font=28, term=False),
    button("ClearAll", (20, -80), (300, 76), [act("LevelSelectUI.clearAllPrefs")], "Clear all", font=28, red=True, term=False),
    # The coin and best-result clearing acts on the level numbers below the count set on the screen.
    button("ClearLevelCoins", (340, 90), (300, 76), [act("ClearStarsDebug.clearSavedCoins")], "Clear level coins",
           font=28, red=True, term=False),
    button("ClearAllCoins", (340, 5), (300, 76), [act("ClearStarsDebug.clearAllSavedCoins")], "Clear all coins",
           font=28, red=True, term=False),
    button("ClearBests", (340, -80), (300, 76), [act("ClearStarsDebug.clearAllHighScores")], "Clear best results",
           font=28, red=True, term=False),
    ngp_switch,
    button("Levels", (20, -165), (300, 76), [act("LevelSelectUI.hideDebug"), act("MenuPages.open", target=CHOOSER)],
           "Levels", font=28, term=False),
    close_x([act("LevelSelectUI.hideDebug")]),
])])
# The level chooser, opened from the debug panel: a mode (with or without the aim dots), then pages of the
# current world's levels; a chosen level starts at once, without the map. The pages are filled as the
# window first opens, from the two templates.
PICK = CHOOSER + "/Panel/LevelSelect/"


def menu_button(name, pos, size, caption, operation, font=28, active=True, **value):
    return button(name, pos, size, [act("MenuButton." + operation, target=".")], caption, font=font, term=False,
                  active=active, components=[dict({"type": "MenuButton", "menu": CHOOSER}, **value)])


level_chooser = backdrop("LevelChooser", [panel("Panel", (1040, 470), children=[
    label("Title", "Levels", 40, term=False, pos=(0, -18), rect_size=(-120, 56), anchors=TOP, pivot=(0.5, 1),
          color=GOLD, outline=3.5),
    node("MainMenu", anchors=FILL, children=[
        menu_button("WithDots", (0, 40), (460, 80), "With aim dots", "chooseMode", value=0),
        menu_button("WithoutDots", (0, -60), (460, 80), "Without aim dots", "chooseMode", value=1),
    ]),
    node("LevelSelect", anchors=FILL, active=False, children=[
        node("Pages", (0, 0), (780, 280)),
        node("PageTemplate", anchors=FILL, active=False),
        # Each copy's label shows its level number.
        menu_button("ButtonTemplate", (0, 0), (120, 100), "1", "chooseLevel", font=40, active=False),
        menu_button("Previous", (-450, 0), (80, 100), "<", "turnPage", font=44, direction="Previous"),
        menu_button("Next", (450, 0), (80, 100), ">", "turnPage", font=44, direction="Next"),
        button("Back", (0, -178), (300, 64), [act("Menu.BackBtn_Onclick", target=CHOOSER)], "Back", font=28,
               term=False),
    ]),
    close_x([act("MenuPages.close", target=CHOOSER)]),
])])
if registered("MenuPages") and registered("Menu", "firstLvl"):
    level_chooser["components"] += [
        {"type": "AudioSource", "clip": "clickAnyButton", "playOnAwake": False},
        {"type": "Menu", "mainMenu": CHOOSER + "/Panel/MainMenu", "levelSelect": CHOOSER + "/Panel/LevelSelect",
         "lvlActive": "art/ui/button.svg", "lvlInactive": "art/ui/chip.svg",
         "previousBtn": PICK + "Previous", "nextBtn": PICK + "Next", "audioSource": CHOOSER},
        {"type": "MenuPages", "menu": CHOOSER, "pagesParent": PICK + "Pages", "pageTemplate": PICK + "PageTemplate",
         "buttonTemplate": PICK + "ButtonTemplate", "columns": 5, "rows": 2, "columnStep": 150, "rowStep": 130}]

debug_button = node("DebugButton", (0, 0), (96, 96), ((0, 1), (0, 1)), (0, 1), [
    {"type": "Image", "color": [1, 1, 1, 0], "raycastTarget": True},
    {"type": "Button", "onClick": [act("LevelSelectUI.showDebug")]}])

# --------------------------------------------------------------------------
# The screen object

W = SCREEN + "/"
LEVEL = W + "LevelWindow/LevelDisplay/"
BAR = W + "BottomBar/"
screen_fields = {
    "type": "LevelSelectUI",
    "UIWindow": W + "LevelWindow", "levelDisplay": W + "LevelWindow/LevelDisplay",
    "starsLvDisplayList": [LEVEL + f"Stars/Star{i + 1}" for i in range(3)],
    "grayStar": "art/ui/star-slot.svg", "goldStar": "art/ui/star.svg",
    "eventDisplay": W + "EventsWindow", "achievementDisplay": W + "AchievementsWindow",
    "rewardCalendarDisplay": W + "CalendarWindow",
    "newGamePlusButton": BAR + "NewGamePlus",
    "newGamePlusDeActivated": ART + "icon-new-game-plus.svg", "newGamePlusActivated": ART + "icon-new-game-plus.svg",
    "newGamePlusFx": BAR + "NewGamePlusFx",
    "cyberpunkButton": BAR + "Cyber",
    "cyberpunkDeActivated": ART + "icon-cyber-locked.svg", "cyberpunkActivated": ART + "icon-cyber.svg",
    "cyberpunkFx": BAR + "CyberFx",
    "alienWorldButton": BAR + "Alien",
    "alienWorldDeActivated": ART + "icon-alien-locked.svg", "alienWorldActivated": ART + "icon-alien.svg",
    "alienWorldFx": BAR + "AlienFx",
    "goBackSprite": ART + "icon-go-back.svg",
    "dailyRewardCalendarButton": BAR + "Calendar",
    "noLivesRestriction": W + "NoHearts", "getThreeLivesButton": W + "NoHearts/Panel/Offers/ThreeHearts",
    "debugOptions": W + "DebugOptions",
    "characterAppearPuff": {"template": "fx/DisappearPuff"},
    "playLevelButton": LEVEL + "Play",
    "UIShop": W + "UiWindowShop", "visitShopAlert": W + "VisitShopPrompt",
    "rewardBanner": W + "Chest Reward", "rewardText": W + "Chest Reward/Panel/Text",
    "claimLevelRewardChest": W + "Chest Reward/Panel/Buttons/Claim",
    "challengeTextObj": LEVEL + "AreaTitles/Challenge",
    "lvNumText": LEVEL + "MissionNumber",
    "levelHeartsCounter": "TopHud", "levelGemsCounter": "TopHud", "levelCoinsCounter": "TopHud",
    "sceneTransition": "LoadingCurtain/Curtain",
    "travelWindow": W + "TravelWindow", "travelText": W + "TravelWindow/Panel/Body",
    "coinCost": W + "TravelWindow/Panel/Cost", "coinCostTravel": COIN_COST_TRAVEL,
    "travelButtonTxt": W + "TravelWindow/Panel/Travel/Label",
    "coinExplosionVFX": W + "TravelWindow/Panel/Effects/CoinExplosion",
    "FireworksForNextWorld": W + "TravelWindow/Panel/Effects/Fireworks",
    "errorMsg": W + "TravelWindow/Panel/ErrorBox", "errorTxt": W + "TravelWindow/Panel/ErrorBox/Text",
    "newGamePlusStateTxt": W + "TravelWindow/Panel/NewGamePlus/State/Text",
    "levelDebugInputField": W + "DebugOptions/Panel/Field/Text",
    "settingsPage": W + "SettingsWindow",
    "abilitiesPage": W + "AbilitiesWindow",
    "settingsButton": BAR + "Settings",
}
for _, obj, svg, field, _ in OBJECTIVES:
    screen_fields[obj] = LEVEL + "Objective/Pictures/" + obj
    screen_fields[field] = LEVEL + "Objective/Captions/" + field
for field, obj, _, _ in AREA_TITLES:
    screen_fields[field] = LEVEL + "AreaTitles/" + obj
for name, button_field, label_field, _, _ in DESTINATIONS:
    screen_fields[button_field] = W + "TravelWindow/Panel/Destinations/" + name
    screen_fields[label_field] = W + "TravelWindow/Panel/Destinations/" + name + "/Price/Label"

# The map's pointing finger: the fingertip is the holder's point. Its layer is moved in front of the
# windows while it points at the play button and behind them while it points at a map marker.
map_tutorial = node("TutorialMngrLvSel", anchors=FILL, children=[
    node("FingerHolder", (0, 0), (84, 84), ((0, 0), (0, 0)), (0.42, 0.92), active=False, children=[
        node("Finger", anchors=FILL, components=[
            image("art/ui/pointing-finger.svg", preserveAspect=True, raycastTarget=False),
            {"type": "Animator", "controller": "TutorialFinger", "unscaledTime": True}])])])
if registered("TutorialMngrLvSel"):
    T = SCREEN + "/TutorialMngrLvSel/FingerHolder"
    map_tutorial["components"].append({
        "type": "TutorialMngrLvSel", "fingerSprite": "art/ui/pointing-finger.svg",
        "fingerObjectHolder": T, "tutFinger": T + "/Finger", "startLvBtn": LEVEL + "Play",
        # The travel window's way in: the finger gives way while that window shows.
        "travelLvBtn": W + "TravelWindow",
        # The first world's map: level 1's marker, and the harbour after level 49 (level 50 opens the next world).
        "lv1MarkerName": "Level1", "boatMarkerName": "Level50", "boatAfterLevel": 49, "boatLevel": 50})
    screen_fields["tutorialFinger"] = T

screen = {
    "name": SCREEN, "template": "LevelSelectSounds",
    "components": [
        canvas_component(sortingOrder=5),
        screen_fields,
    ] + ([{"type": "ClearStarsDebug"}] if registered("ClearStarsDebug") else []),
    "children": [
        map_tutorial,
        bottom_bar, debug_button,
        level_window, no_hearts,
        shop, abilities, events, achievements, calendar, travel, settings,
        visit_shop_prompt, chest_banner,
        debug_panel, level_chooser,
    ],
}

# The top bar: hearts (the "+" offers hearts for gems), coins, gems and, at
# the top right, the ninja rank with its experience bar. It is drawn above
# the windows, so the balance shows while hearts are bought. A tap on the
# rank opens the abilities, where skill points are spent.
top_hud = {
    "name": "TopHud", "template": "ui/TopHud",
    "childOverrides": {"Hearts/MoreLives": {"components": [{"type": "Button", "onClick": [
        act("LevelSelectUI.openNoLivesRestriction")]}]},
                       "Rank": {"components": [{"type": "Button", "onClick": [
                           act("LevelSelectUI.openAbilityPage")]}]}},
}

# The curtain opens over the map as the scene starts and closes before a level loads.
curtain = {
    "name": "LoadingCurtain",
    "components": [canvas_component(sortingOrder=30)],
    "children": [curtain_node("Curtain")],
}

# The offer of two gems for an advert, at the bottom left above the bottom bar; from level 16 on, three
# times a run. The animator brings the offer in; its cross and its finished advert put it away.
ad_pop_up = {
    "name": "AdPopUp",
    "components": [canvas_component(sortingOrder=6), {"type": "AdPopUp", "ourAdButton": "./Offer"},
                   {"type": "Animator", "controller": "AdPopUp", "unscaledTime": True}],
    "children": [node("Offer", (24, 128), (300, 270), ((0, 0), (0, 0)), (0, 0),
                      [image("art/ui/panel.svg", imageType="Sliced")], children=[
        node("Gem", (-80, -105), (84, 84), ((0.5, 1), (0.5, 1)), components=[
            image("art/ui/gem.svg", preserveAspect=True, raycastTarget=False)]),
        label("Amount", "+2 Gems", 34, pos=(45, -105), rect_size=(170, 60), anchors=((0.5, 1), (0.5, 1)),
              color=INK, outline=0, align="MiddleLeft", wrap=False),
        button("Watch", (0, 26), (250, 84), [act("AdPopUp.showAdReq", target="AdPopUp")], "Watch a video",
               anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), font=28),
        corner_close_x([act("AdPopUp.closeThis", target="AdPopUp")], pos=(-6, -6), size=(56, 56), pivot=(1, 1)),
    ])],
}

reader = {"name": "CSVReaderTest",
          "components": [{"type": "LevelDataCSV"}] if registered("LevelDataCSV") else []}
# Adds the map scene of the current world ("LevelSelect" + world code) as the scene opens.
map_loader = {"name": "MapSceneLoader",
              "components": [{"type": "LoadSceneAdditiveTest"}] if registered("LoadSceneAdditiveTest") else []}

scene = {
    "version": 1,
    "objects": [
        {"name": "PersistentSoundManager", "template": "PersistentSoundManager"},
        {"name": "AchievementManager", "template": "AchievementManager"},
        {"name": "LevelSelectMusic", "components": [{"type": "levelSelectMusic"}]},
        reader,
        map_loader,
        screen,
        top_hud,
        {"name": ADS, "components": [{"type": "AdManager"}]},
        ad_pop_up,
        # Tells the gems a claimed achievement just paid.
        calendar_logic,
        {"name": "GetAnyGems", "template": "ui/GetAnyGems"},
        # The reminders: cancelled and scheduled afresh at every visit, and by the settings switch.
        {"name": "PushNotificationManager",
         "components": [{"type": "PushNotifications"}] if registered("PushNotifications") else []},
        curtain,
    ],
}


write("scenes/OverWorldUI.json", scene)

# Every wording of the scene, and the texts the screen writes, should have a
# row in the translations (rows are added by hand).
note_missing_translations({"Chest Reward is {0} gems!", "Mission:", "Ninja Rank", "Rank Up!", "XP", "Top Rank",
                           "Next Reward In", "Claim Reward!", "You got {0}!", "You got {0} {1}!", "Gems", "Coins",
                           "Go!", "{0} Coins", "{0} Gems", "Paid!", "Cost", "Use Coins", "Use Gems", "On", "Off",
                           "Not Enough Coins!", "Not Enough Gems!"})

#!/usr/bin/env python3
"""Writes assets/templates/ui/ShopWindow.json, the shop window
("UiWindowShop"): a dimmed full-screen layer holding a panel with two pages
behind tabs. The Ninjas page has a card per ninja type (picture, name, and
in one slot the buy button with its gem price, the wear button, or the
"Worn" chip); the Worlds page has the two world packs with their price.
Buying a ninja asks first (the confirmation panel); each purchase ends on a
reward panel. Run it after changing the layout; the JSON is what ships.

Layout: drawn for the 1280x720 canvas, and small enough for a phone held
sideways (about 1410x650 canvas units) below the top bar."""
from scene_parts import FILL, INK, TERMS, button, image, label, node, note_missing_translations, picture, write
from scene_parts import close_x as corner_close_x
from scene_parts import panel as plain_panel
from scene_parts import price_button

GOLD = "#FFBB00"
ART = "art/shop/"
TOP = ((0, 1), (1, 1))
BACKDROP = [0.05, 0.03, 0.1, 0.6]


def here(operation):
    """An action on the window's root (fixed to a relative path below)."""
    return {"target": ".", "operation": operation}


def title(value, y, size=46, name="Title"):
    return label(name, value, size, pos=(0, y), rect_size=(-140, 58), anchors=TOP, pivot=(0.5, 1), color=GOLD,
                 outline=3.5, wrap=False)


def chip(name, caption, pos, size):
    return node(name, pos, size, components=[image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False)],
                children=[label("Label", caption, 30, color=INK, outline=0, wrap=False)])


# --------------------------------------------------------------------------
# The Ninjas page: the four ninja cards.

NINJAS = [  # card, name, picture, price, buy operation, wear operation
    ("Basic", "Ninja", "skin-basic.svg", None, None, "EquipNinjaSkin.equipDefualtSkin"),
    ("Samurai", "Samurai", "skin-samurai.svg", 40, "EquipNinjaSkin.buySamuraiSkin", "EquipNinjaSkin.equipSamuraiSkin"),
    ("OldMan", "Legend", "skin-oldman.svg", 40, "EquipNinjaSkin.buyOldManSkin", "EquipNinjaSkin.equipOldManSkin"),
    ("Cyber", "Cyber Ninja", "skin-cyber.svg", 60, "EquipNinjaSkin.buyCyberNinjaSkin",
     "EquipNinjaSkin.equipCyberNinjaSkin"),
]
CARD = (236, 300)
CARD_STEP = 256
SLOT = (204, 70)
SLOT_Y = 26


def ninja_card(i, card, name, svg, price, buy, wear):
    bottom = ((0.5, 0), (0.5, 0))
    kids = [
        picture("Picture", ART + svg, (0, -14), (140, 140), anchors=((0.5, 1), (0.5, 1)), pivot=(0.5, 1)),
        label("Name", name, 32, pos=(0, 120), rect_size=(-24, 44), anchors=((0, 0), (1, 0)), pivot=(0.5, 0.5),
              color=INK, outline=0, wrap=False),
        chip("Worn", "Worn", (0, SLOT_Y + SLOT[1] / 2), (SLOT[0] - 30, SLOT[1] - 10)),
        button("Equip", (0, SLOT_Y), SLOT, [here(wear)], "Wear", anchors=bottom, pivot=(0.5, 0), font=30),
    ]
    if buy:
        kids.append(gem_price_button("Buy", (0, SLOT_Y), price, [here(buy)], SLOT))
    kids[2]["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    x = (i - 1.5) * CARD_STEP
    return node(card, (x, -10), CARD, components=[image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False,
                                                       color=[1, 1, 1, 0.55])], children=kids)


def gem_price_button(name, pos, price, actions, size):
    """A buy button that shows only its price: a gem and the amount."""
    return button(name, pos, size, actions, anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), children=[
        node("Price", (0, 3), (150, 56), components=[{"type": "CentredRow", "spacing": 8}], children=[
            node("Gem", (-40, 0), (46, 46), components=[image("art/ui/gem.svg", preserveAspect=True,
                                                               raycastTarget=False)]),
            label("Amount", str(price), 36, pos=(28, 0), rect_size=(70, 56), anchors=((0.5, 0.5), (0.5, 0.5)),
                  align="MiddleLeft", wrap=False)])])


ninjas_page = node("NinjasPage", (0, -150), (1060, 320), ((0.5, 1), (0.5, 1)), (0.5, 1), children=[
    ninja_card(i, *n) for i, n in enumerate(NINJAS)])

# --------------------------------------------------------------------------
# The Worlds page: Tech City and the Alien world.

PACKS = [  # card, name, picture, line, operation
    ("CyberPack", "Tech City", "pack-cyber.svg", "Opens travel to Tech City", "BuyFromShop.BuyCyberPunkPack"),
    ("AlienPack", "Alien World", "pack-alien.svg", "Opens travel to the Alien World", "BuyFromShop.BuyVolcanoPack"),
]


def pack_card(i, card, name, svg, line, operation):
    buy = price_button("Buy", (0, 22), "Buy", 50, [here(operation)], (260, 72))
    buy["components"][0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0]})
    # On this narrower button the caption ends clear of the price chip (a long word shrinks instead).
    caption = next(c for c in buy["children"] if c["name"] == "Label")
    caption["components"][0]["sizeDelta"] = [-150, 0]
    return node(card, ((i - 0.5) * 470, -10), (440, 320), components=[
        image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False, color=[1, 1, 1, 0.55])], children=[
        picture("Picture", ART + svg, (-100, -16), (180, 135), anchors=((0.5, 1), (0.5, 1)), pivot=(0.5, 1)),
        label("Name", name, 34, pos=(-12, -40), rect_size=(200, 48), anchors=((1, 1), (1, 1)), pivot=(1, 1),
              color=INK, outline=0, align="MiddleLeft", wrap=False),
        label("Line", line, 24, pos=(-12, -92), rect_size=(200, 70), anchors=((1, 1), (1, 1)), pivot=(1, 1),
              color=INK, outline=0, align="UpperLeft"),
        buy,
    ])


worlds_page = node("WorldsPage", (0, -150), (1060, 320), ((0.5, 1), (0.5, 1)), (0.5, 1), active=False, children=[
    pack_card(i, *p) for i, p in enumerate(PACKS)])

# --------------------------------------------------------------------------
# The panels over the pages: the confirmation and the two reward panels.


def over_panel(name, children):
    """A layer over the pages that keeps taps from them, holding a small box."""
    return node(name, anchors=FILL, active=False, components=[
        {"type": "Image", "color": [0.05, 0.03, 0.1, 0.5], "raycastTarget": True}], children=[
        node("Box", (0, -10), (560, 400), components=[image("art/ui/panel.svg", imageType="Sliced")],
             children=children)])


confirm = over_panel("Confirm", [
    title("Buy this ninja?", -22, size=38),
    picture("Picture", ART + "skin-samurai.svg", (0, 10), (170, 170)),
    button("Yes", (-120, 26), (200, 76), [here("EquipNinjaSkin.finalizeSkinPurchase")], "Yes",
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0)),
    button("No", (120, 26), (200, 76), [here("EquipNinjaSkin.cancelSkinPurchase")], "No", red=True,
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0)),
])
skin_reward = over_panel("SkinReward", [
    title("New ninja unlocked!", -22, size=38),
    picture("Picture", ART + "skin-samurai.svg", (0, 10), (170, 170)),
    button("Ok", (0, 26), (220, 76), [here("EquipNinjaSkin.closeRewardScreen")], "OK",
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0)),
])
pack_reward = over_panel("PackReward", [
    label("Text", "You bought Tech City!", 36, pos=(0, -22), rect_size=(-80, 58), anchors=TOP, pivot=(0.5, 1),
          color=GOLD, outline=3.5, wrap=False, term=False),
    picture("Picture", ART + "pack-cyber.svg", (0, 12), (200, 150)),
    button("Ok", (0, 26), (220, 76), [here("BuyFromShop.closePanel")], "OK",
           anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0)),
])
TERMS.update({"You bought Tech City!", "You bought Alien World!", "Bought!"})

# --------------------------------------------------------------------------
# The window


def tab(name, caption, x, operation, pressable):
    b = button(name, (x, -84), (230, 64), [here(operation)], caption, anchors=((0.5, 1), (0.5, 1)), pivot=(0.5, 1),
               font=30)
    b["components"][2]["interactable"] = pressable
    b["components"][2]["disabledColor"] = [1, 0.8, 0.3, 1]  # the tab of the page on show
    return b


P = "./Panel/"
N = P + "NinjasPage/"
shop = {"version": 1, "object": {
    "name": "UiWindowShop",
    "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
        {"type": "Image", "color": BACKDROP, "raycastTarget": True},
        {"type": "EquipNinjaSkin",
         "equipDefaultSkinBtn": N + "Basic/Equip", "equipSamuraiSkinBtn": N + "Samurai/Equip",
         "equipOldManSkinBtn": N + "OldMan/Equip", "equipCyberNinjaSkinBtn": N + "Cyber/Equip",
         "buySamuraiSkinBtn": N + "Samurai/Buy", "buyOldManSkinBtn": N + "OldMan/Buy",
         "buyCyberNinjaSkinBtn": N + "Cyber/Buy",
         "samuraiSkinPrice": N + "Samurai/Buy/Price/Amount", "oldManSkinPrice": N + "OldMan/Buy/Price/Amount",
         "cyberSkinPrice": N + "Cyber/Buy/Price/Amount",
         "areYouSureUI": P + "Confirm", "skindRewardUI": P + "SkinReward",
         "areYouSureImg": P + "Confirm/Box/Picture", "rewardSkinImg": P + "SkinReward/Box/Picture",
         "samuraiSkin": ART + "skin-samurai.svg", "oldManSkin": ART + "skin-oldman.svg",
         "cyberSkin": ART + "skin-cyber.svg"},
        {"type": "BuyFromShop",
         "panelReward": P + "PackReward", "rewardText": P + "PackReward/Box/Text",
         "rewardIcon": P + "PackReward/Box/Picture",
         "cyberPunkIcon": ART + "pack-cyber.svg", "lavaWorldIcon": ART + "pack-alien.svg",
         "CybePackBtnTxt": P + "WorldsPage/CyberPack/Buy/Label",
         "LavaPackBtnTxt": P + "WorldsPage/AlienPack/Buy/Label",
         "closeWindowBtn": P + "Close",
         "pages": [P + "NinjasPage", P + "WorldsPage"], "tabs": [P + "Tabs/Ninjas", P + "Tabs/Worlds"]},
    ],
    "children": [plain_panel("Panel", (1120, 500), (0, -40), [
        title("Shop", -18),
        node("Tabs", anchors=FILL, children=[
            tab("Ninjas", "Ninjas", -124, "BuyFromShop.showNinjasPage", False),
            tab("Worlds", "Worlds", 124, "BuyFromShop.showWorldsPage", True)]),
        ninjas_page, worlds_page,
        corner_close_x([{"targetName": "LevelInfoCanvas", "operation": "LevelSelectUI.closeDetails"}],
                       pos=(-12, -12), size=(68, 68), pivot=(1, 1)),
        confirm, skin_reward, pack_reward,
    ])],
}}


def fix_template_targets(o, depth):
    """Button targets in the template name the window's root: one '..' per level below it."""
    for c in o.get("components", []):
        for a in c.get("onClick", []):
            if a.get("target") == ".":
                a["target"] = "../" * depth + "." if depth else "."
    for child in o.get("children", []):
        fix_template_targets(child, depth + 1)


fix_template_targets(shop["object"], 0)
write("templates/ui/ShopWindow.json", shop)
note_missing_translations()

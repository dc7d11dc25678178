#!/usr/bin/env python3
"""Writes assets/scenes/Title.json, the title scene the game opens on, the
settings page template (templates/ui/SettingsPage.json, placed by the title
and by the level select) and the animations only they use: the pulsing
"tap anywhere" prompt and the loading spinner. Run it after changing the
layout; the JSON is what ships.

Layout: a 1280x720 landscape canvas over the world 1 background. The game's
name sits on a ribbon in the upper middle with the ninja beside it; the tap
prompt pulses along the bottom; the settings cog sits bottom right. The
terms window and the settings page are centred panels over a dark backdrop
that keeps presses from the title behind. The curtain (the level play's
LoadingCurtain animation) covers everything while the level select loads."""
from scene_parts import (CENTER, FILL, INK, TERMS, act, close_x, image, node, note_missing_translations, picture,
                         registered, write)
from scene_parts import canvas as canvas_component
from scene_parts import curtain as curtain_node
from scene_parts import label as shared_label

GOLD = "#FFBB00"
CREAM = "#FFF4DC"
BACKDROP = [0.05, 0.03, 0.1, 0.72]
CANVAS = "UI/Canvas"


def label(name, value, size, pos=(0, 0), rect_size=(0, 0), anchors=FILL, pivot=(0.5, 0.5), localise=True, **style):
    """A label; every wording here is localised (digits too) unless localise=False."""
    return shared_label(name, value, size, pos, rect_size, anchors, pivot, term=bool(localise), **style)


def button(name, pos, size, actions, caption=None, anchors=CENTER, pivot=(0.5, 0.5), font=32, children=(),
           sprite="art/ui/button.svg", extra=()):
    kids = [label("Label", caption, font, pos=(0, 3), rect_size=(-28, 0), wrap=False)] if caption else []
    return node(name, pos, size, anchors, pivot, [
        image(sprite, imageType="Sliced"),
        {"type": "Button", "pressedSprite": sprite.replace(".svg", "-pressed.svg"), "onClick": list(actions)}]
        + list(extra), children=kids + list(children))


def link_button(name, pos, caption, icon, actions, size=(300, 80), extra=()):
    """A link out of the game: its picture on the left, its caption beside it."""
    return button(name, pos, size, actions, sprite="art/ui/button-red.svg", extra=extra, children=[
        picture("Icon", icon, (14, 3), (52, 52), ((0, 0.5), (0, 0.5)), (0, 0.5)),
        label("Label", caption, 26, pos=(36, 3), rect_size=(-92, 0), wrap=False)])


def heading(value, y, size=50):
    return label("Title", value, size, pos=(0, y), rect_size=(-60, 70), anchors=((0, 1), (1, 1)), pivot=(0.5, 1),
                 color=GOLD, outline=3.5)


def window(name, panel_sprite, size, children, pos=(0, -10)):
    """A window over a dark backdrop that takes the presses meant for what is behind it."""
    return node(name, anchors=FILL, active=False,
                components=[{"type": "Image", "color": BACKDROP, "raycastTarget": True}],
                children=[node("Panel", pos, size, components=[image(panel_sprite, imageType="Sliced")],
                               children=children)])


# --------------------------------------------------------------------------
# The settings page (a template: the title and the level select place it)

ROW_Y = (108, 10, -88)


def switch_row(i, key, icon, caption, toggle):
    y = ROW_Y[i]
    return node(f"{key}Row", (0, y), (560, 88), children=[
        node("Strip", size=(0, 0), anchors=FILL, components=[image("art/ui/chip.svg", imageType="Sliced",
                                                                   raycastTarget=False)]),
        picture("Icon", icon, (18, 0), (64, 64), ((0, 0.5), (0, 0.5)), (0, 0.5)),
        # The page writes these captions itself ("Sound On" / "Sound Off") through the translations.
        label("Label", caption, 32, pos=(100, 0), rect_size=(260, 60), anchors=((0, 0.5), (0, 0.5)),
              pivot=(0, 0.5), align="MiddleLeft", color=INK, outline=0, wrap=False, localise=False),
        node("Switch", (-18, 0), (128, 64), ((1, 0.5), (1, 0.5)), (1, 0.5), [
            image("art/title/switch-on.svg", preserveAspect=True),
            {"type": "Button", "onClick": [act(f"SettingsPage.{toggle}", ".")]}]),
    ])


SP = "."  # references inside the template are relative to its root
settings_page = {
    "version": 1,
    "object": node("SettingsPage", anchors=FILL, active=False, components=[
        {"type": "Image", "color": BACKDROP, "raycastTarget": True},
        {"type": "SettingsPage",
         "soundSprite": "./Panel/SoundRow/Switch", "musicSprite": "./Panel/MusicRow/Switch",
         "notifSprite": "./Panel/NotifsRow/Switch",
         "soundText": "./Panel/SoundRow/Label", "msuicText": "./Panel/MusicRow/Label",
         "notifText": "./Panel/NotifsRow/Label",
         "onSprite": "art/title/switch-on.svg", "offSprite": "art/title/switch-off.svg"}],
        children=[node("Panel", (0, -10), (680, 560), components=[image("art/ui/panel.svg", imageType="Sliced")],
                       children=[
            heading("Settings", -20),
            switch_row(0, "Sound", "art/title/icon-sound.svg", "Sound On", "toggleSound"),
            switch_row(1, "Music", "art/title/icon-music.svg", "Music On", "toggleMusic"),
            switch_row(2, "Notifs", "art/title/icon-bell.svg", "Notifs. On", "toggleNotifications"),
            node("Links", (0, 34), (640, 80), ((0.5, 0), (0.5, 0)), (0.5, 0),
                 [{"type": "CentredRow", "spacing": 20}], children=[
                link_button("Website", (-160, 0), "Website", "art/title/icon-globe.svg",
                            [act("SettingsPage.goMorvaneWebsite", "..")]),
                # Offered once level 20 has been won.
                link_button("Community", (160, 0), "Community", "art/title/icon-chat.svg",
                            [act("SettingsPage.goDiscordChanngel", "..")],
                            extra=[{"type": "DiscordButtonToggle"}] if registered("DiscordButtonToggle") else []),
            ]),
            close_x([act("SettingsPage.closePage", "..")]),
        ])]),
}
for term in ("Sound On", "Sound Off", "Music On", "Music Off", "Notifs. On", "Notifs. Off"):
    TERMS.add(term)


def fix_template_targets(o, depth):
    """Button targets in the template name the page's root: one '..' per level below it."""
    for c in o.get("components", []):
        for a in c.get("onClick", []):
            if a.get("target") in (".", ".."):
                a["target"] = "../" * depth + "." if depth else "."
    for child in o.get("children", []):
        fix_template_targets(child, depth + 1)


fix_template_targets(settings_page["object"], 0)

# --------------------------------------------------------------------------
# The title scene

camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0],
          "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#9ED8F2"}]}

T = CANVAS
tap_area = node("TapAnywhere", anchors=FILL, components=[
    {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": True},
    {"type": "Button", "onClick": [act("TitleScreen.tapAnywherePress", "UI")]}])

logo = node("Logo", (90, -34), (820, 222), ((0.5, 1), (0.5, 1)), (0.5, 1), children=[
    picture("Banner", "art/title/banner.svg", (0, 0), (0, 0), FILL),
    label("Name", "TARVOLO", 104, pos=(0, 10), rect_size=(-140, -40), localise=False, color=CREAM, outline=7,
          wrap=False, shadow=True, shadowColor=INK, shadowOffset=[0, -6]),
    picture("Emblem", "art/title/shuriken.svg", (-372, 74), (96, 96), components=[
        {"type": "Animator", "controller": "TitleSpinner"}]),
])
tagline = label("Tagline", "Fling. Bounce. Break. Win.", 36, pos=(90, -262), rect_size=(760, 50),
                anchors=((0.5, 1), (0.5, 1)), pivot=(0.5, 1), color=GOLD, outline=4, wrap=False)
# The ninja, with its eyes where the ninja's own template puts them (0.15, 0.256 units of a 2-unit body).
hero = node("Hero", (10, 40), (400, 400), ((0, 0), (0, 0)), (0, 0), children=[
    picture("Body", "art/ninja/stand.svg", (0, 0), (0, 0), FILL),
    picture("Eyes", "art/ninja/eyes-open.svg", (30, 51), (100, 40))])
prompt = node("TapPrompt", (90, 64), (640, 80), ((0.5, 0), (0.5, 0)), (0.5, 0), [
    {"type": "Animator", "controller": "TitlePrompt"}], children=[
    node("Strip", anchors=FILL, components=[image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False,
                                                  color=[1, 1, 1, 0.85])]),
    label("Label", "Tap anywhere to start", 40, pos=(0, 2), rect_size=(-30, 0), color=INK, outline=0, wrap=False)])
gear = button("Settings", (-24, 24), (96, 96), [act("TitleScreen.openSettings", "UI")], anchors=((1, 0), (1, 0)),
              pivot=(1, 0), children=[picture("Icon", "art/title/gear.svg", (0, 4), (64, 64))])

terms = window("TermsWindow", "art/title/scroll.svg", (800, 540), [
    heading("Before you play", -40, size=46),
    label("Body", "Please read and accept our Licence Agreement and Privacy Policy to play.", 30,
          pos=(0, -116), rect_size=(-140, 110), anchors=((0, 1), (1, 1)), pivot=(0.5, 1), color=INK, outline=0),
    node("Links", (0, -20), (680, 80), components=[{"type": "CentredRow", "spacing": 24}], children=[
        link_button("EULA", (-170, 0), "Licence Agreement", "art/title/icon-document.svg",
                    [act("TitleScreen.openEULA", "UI")], size=(330, 80)),
        link_button("PrivacyPolicy", (170, 0), "Privacy Policy", "art/title/icon-document.svg",
                    [act("TitleScreen.openPrivPol", "UI")], size=(330, 80)),
    ]),
    button("Accept", (0, 56), (420, 92), [act("LoadScene.deactivateAfterPress", "."),
                                          act("TitleScreen.clickPlayButton", "UI")],
           "Accept and play", anchors=((0.5, 0), (0.5, 0)), pivot=(0.5, 0), font=34, extra=[{"type": "LoadScene"}]),
])

loading = node("Loading", (-30, 30), (320, 80), ((1, 0), (1, 0)), (1, 0), active=False, children=[
    picture("Spinner", "art/title/shuriken.svg", (0, 0), (72, 72), ((1, 0.5), (1, 0.5)), (1, 0.5),
            components=[{"type": "Animator", "controller": "TitleSpinner", "speed": 3}]),
    label("Label", "Loading...", 34, pos=(-90, 0), rect_size=(220, 60), anchors=((1, 0.5), (1, 0.5)), pivot=(1, 0.5),
          align="MiddleRight", wrap=False)])

curtain = curtain_node("Curtain", enabled=False)

canvas = {
    "name": "Canvas",
    "components": [canvas_component()],
    "children": [
        node("Background", anchors=FILL, components=[image("art/world1/background.svg", raycastTarget=False)]),
        tap_area, hero, logo, tagline, prompt, gear,
        terms,
        {"name": "SettingsPage", "template": "ui/SettingsPage"},
        curtain, loading,
    ],
}

ui = {
    "name": "UI",
    "components": [{
        "type": "TitleScreen", "transitionAnimator": T + "/Curtain",
        "TitleScreenSfx": ["titleCurtain", "titleTap", "", "titleSting", "musicMainMenu", "termsPrompt"],
        # No players of its own: it plays through the sound manager's, so the
        # switches of the settings page apply to the title too.
        "privacyPolicyScroll": T + "/TermsWindow", "loading": T + "/Loading", "settingsPage": T + "/SettingsPage",
    }],
    "children": [canvas],
}

scene = {"version": 1, "objects": [
    camera,
    {"name": "PersistentSoundManager", "template": "PersistentSoundManager"},
    {"name": "AchievementManager", "template": "AchievementManager"},
    ui,
]}

# --------------------------------------------------------------------------
# Animations

prompt_anim = {
    "version": 1,
    "comment": "The title's tap prompt: a slow breathing pulse.",
    "defaultState": "Pulse",
    "states": {"Pulse": {"clip": "pulse"}},
    "clips": {"pulse": {"length": 1.6, "loop": True, "curves": [
        {"property": "scale", "interpolation": "smooth",
         "keys": [[0, [1, 1]], [0.8, [1.08, 1.08]], [1.6, [1, 1]]]}]}},
}

spinner_anim = {
    "version": 1,
    "comment": "A throwing star turning slowly (the loading spinner plays it faster).",
    "defaultState": "Spin",
    "states": {"Spin": {"clip": "spin"}},
    "clips": {"spin": {"length": 4, "loop": True, "curves": [
        {"property": "rotation", "keys": [[0, 0], [4, -360]]}]}},
}


write("templates/ui/SettingsPage.json", settings_page)
write("anim/TitlePrompt.json", prompt_anim)
write("anim/TitleSpinner.json", spinner_anim)
write("scenes/Title.json", scene)

note_missing_translations()

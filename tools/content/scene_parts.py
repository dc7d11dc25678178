"""The UI building blocks the scene writers share: rect transforms, nodes,
texts and localised labels, images, buttons, the close cross, the canvas and
the loading curtain, the check that a component is registered in the source,
writing a JSON asset and the check that every wording has a translation row.
Each writer imports what it needs and wraps a block where its screens want
other defaults."""
import csv
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK = "#2B2140"
CENTER = ((0.5, 0.5), (0.5, 0.5))
FILL = ((0, 0), (1, 1))
TERMS = set()  # every wording shown through the localisation


def registered(type_name, *fields):
    """True when the component type and the named fields are registered in
    the game's source. Components still being written are left out of the
    scene (the scene must always load) and come in at the next run."""
    for path in (ROOT / "src").rglob("*.cpp"):
        text = path.read_text(errors="replace")
        if f"TARVOLO_COMPONENT({type_name})" in text:
            header = path.with_suffix(".h")
            both = text + (header.read_text(errors="replace") if header.exists() else "")
            missing = [f for f in fields if f'"{f}"' not in both]
            if missing:
                print(f"note: {type_name} does not register {', '.join(missing)} yet; left out")
                return False
            return True
    print(f"note: component {type_name} is not in the source yet; left out")
    return False


def rect(anchor_min, anchor_max, pivot, size):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "sizeDelta": list(size)}


def node(name, pos=(0, 0), size=(0, 0), anchors=CENTER, pivot=(0.5, 0.5), components=(), children=(), active=True):
    o = {"name": name, "position": list(pos), "components": [rect(anchors[0], anchors[1], pivot, size)] + list(components)}
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def text(value, size, color="white", outline=2.5, align="MiddleCenter", **more):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "bold": True}
    if outline:
        t.update({"outlineWidth": outline, "outlineColor": INK})
    t.update(more)
    return t


def label(name, value, size, pos=(0, 0), rect_size=(0, 0), anchors=FILL, pivot=(0.5, 0.5), active=True, term=None,
          **style):
    """A label; a fixed wording (any text with letters, unless term=False) is shown through the localisation.
    A text term names the wording where the same English word reads differently elsewhere
    ("Score (results)": a caption, not the "points" of an objective)."""
    components = [text(value, size, **style)]
    if term is None:
        term = bool(re.search("[A-Za-z]", value))
    if isinstance(term, str):
        TERMS.add(term)
        components.append({"type": "LocalisedLabel", "term": term})
    elif term:
        TERMS.add(value)
        components.append({"type": "LocalisedLabel"})
    return node(name, pos, rect_size, anchors, pivot, components, active=active)


def image(sprite, **more):
    i = {"type": "Image", "sprite": sprite}
    i.update(more)
    return i


def picture(name, sprite, pos, size, anchors=CENTER, pivot=(0.5, 0.5), components=(), active=True):
    """A picture that keeps its proportions and lets presses through."""
    return node(name, pos, size, anchors, pivot, [image(sprite, preserveAspect=True, raycastTarget=False)]
                + list(components), active=active)


def act(operation, target):
    return {"target": target, "operation": operation}


def button(name, pos, size, actions, caption=None, anchors=CENTER, pivot=(0.5, 0.5), red=False, active=True,
           font=32, children=(), components=(), term=None):
    sprite = "art/ui/button-red.svg" if red else "art/ui/button.svg"
    kids = [label("Label", caption, font, pos=(0, 3), term=term)] if caption else []
    return node(name, pos, size, anchors, pivot, [
        image(sprite, imageType="Sliced"),
        {"type": "Button", "pressedSprite": sprite.replace(".svg", "-pressed.svg"), "onClick": list(actions)}]
        + list(components), children=kids + list(children), active=active)


def price_button(name, pos, caption, price, actions, size, active=True):
    """An offer: what it gives on the left, its gem price on the right."""
    return button(name, pos, size, actions, active=active, children=[
        label("Label", caption, 32, pos=(24, 3), anchors=((0, 0), (1, 1)), pivot=(0, 0.5), rect_size=(-136, 0),
              align="MiddleLeft", wrap=False),
        node("Price", (-16, 3), (110, 60), ((1, 0.5), (1, 0.5)), (1, 0.5),
             [image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False)], children=[
                 node("Gem", (8, 0), (40, 40), ((0, 0.5), (0, 0.5)), (0, 0.5),
                      [image("art/ui/gem.svg", preserveAspect=True, raycastTarget=False)]),
                 label("Amount", str(price), 30, pos=(-12, 0), anchors=((0.5, 0), (1, 1)), pivot=(1, 0.5),
                       rect_size=(-12, 0), align="MiddleRight", color=INK, outline=0)])])


def close_x(actions, pos=(18, 18), size=(72, 72), pivot=(0.5, 0.5)):
    """The close cross, at the top right corner of its parent (by default centred on the corner)."""
    return node("Close", pos, size, ((1, 1), (1, 1)), pivot, [
        image("art/ui/close-x.svg", preserveAspect=True),
        {"type": "Button", "pressedSprite": "art/ui/close-x-pressed.svg", "onClick": list(actions)}])


def body_text(value, y, size=30, name="Body", height=80):
    return label(name, value, size, pos=(0, y), rect_size=(-80, height), anchors=((0, 1), (1, 1)), pivot=(0.5, 1),
                 color=INK, outline=0)


def panel(name, size, pos, children=(), active=True):
    return node(name, pos, size, components=[image("art/ui/panel.svg", imageType="Sliced")], children=children,
                active=active)


def canvas(**more):
    """The canvas component of a screen: drawn at 1280x720, scaled to match width and height halfway."""
    c = {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}
    c.update(more)
    return c


def curtain(name, **animator):
    """The full-screen cover that plays the LoadingCurtain animation while a scene loads."""
    return node(name, anchors=FILL, components=[
        {"type": "Image", "color": INK, "raycastTarget": False},
        {"type": "Animator", "controller": "LoadingCurtain", **animator}])


def write(relative, data):
    out = ROOT / "assets" / relative
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(data, indent=1) + "\n")
    print(f"wrote {out}")


def note_missing_translations(extra=()):
    """Names every wording shown (and the extra ones a screen writes itself) that has no row in
    the translations; rows are added by hand."""
    with open(ROOT / "assets" / "translations" / "Game.csv", newline="", encoding="utf-8") as f:
        known = {row[0] for row in csv.reader(f) if row}
    for term in sorted(TERMS | set(extra)):
        if term not in known:
            print(f"note: no translation row for '{term}' in assets/translations/Game.csv")

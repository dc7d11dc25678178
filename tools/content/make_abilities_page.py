#!/usr/bin/env python3
"""Writes the abilities page (assets/templates/ui/AbilitiesPage.json), placed
by the level select scene and the level play scene, with its art: the icon
of every ability (assets/art/abilities/<ability name>.svg: the icon's name is
the ability's name, so "DblJump.svg" on the basic tree is the ability
"basicDblJump"), the lock, the tab outline, the tree links, the empty details
picture and the tutorial finger; and the finger's animation.

Layout: a 1200x540 panel on the 1280x720 canvas, lowered below the top bar
so it also fits a 2:1 phone (about 1410x650 canvas units). Left: the four
ninja tabs, the selected tree (two rows of abilities joined by links, each
ability needing the one on its left), the points label and the skill point
offer. Right: the selected ninja with its unlock offer, then the selected
ability with its price and the learn button. The error panel and the reward
screen of a new ninja lie over the page.

Each ability's title, description, gem price, rank and prerequisite are set
here; the game's code fixes only the keys and the rules. Run it after
changing the page; the JSON and the SVG files are what ship."""
from scene_parts import (CENTER, FILL, INK, button, image, label, node, note_missing_translations, picture, write)
from scene_parts import close_x as corner_close_x
from scene_parts import panel as plain_panel
from scene_parts import price_button

GOLD = "#FFBB00"
ART = "art/abilities/"
ROOT_NAME = "AbilitiesPage"
BACKDROP = [0.05, 0.03, 0.1, 0.72]
ROOT = "@ROOT"  # stands for the page object in actions; made relative below


def page_act(operation):
    return {"target": ROOT, "operation": operation}


def self_act(operation):
    return {"target": ".", "operation": operation}


# --------------------------------------------------------------------------
# The trees: (icon name, column, row, rank needed, gem price, title, description).
# Each row is a chain: an ability needs the one on its left (column 0 needs none).
# The list order is the order of the page's ability lists; the first basic
# ability is the double jump the tutorial points at.

TEXTS = {
    "DblJump": ("Double Jump", "Tap in flight to jump once more."),
    "TripleJump": ("Triple Jump", "Tap in flight to jump twice more."),
    "HigherScore": ("Higher Score", "Every trick is worth ten percent more."),
    "LastNinjaShot": ("Last Shot Trail", "Shows the path of your last launch."),
    "ReviveNinja": ("Ninja Prayer", "A lost ninja may come back to life."),
    "SpikeBreak": ("Spike Breaker", "Smash spike balls instead of dying on them."),
    "OnFireCombo": ("On Fire Combo", "Big combos set the ninja on fire."),
    "BubbleBreak": ("Bubble Breaker", "Pop bubbles by flying into them."),
    "DestroySpinner": ("Spinner Breaker", "Break spinning blades to pieces."),
    "GroundSlam1": ("Ground Slam", "Tap in flight to slam down with a blast."),
    "GroundSlam2": ("Greater Ground Slam", "A wider, stronger ground slam."),
    "DestroyBoulder": ("Boulder Breaker", "Crush stone balls in your way."),
    "ReviveNinjaGreater": ("Greater Ninja Prayer", "A lost ninja comes back to life more often."),
    "MagnetCoins": ("Coin Magnet", "Coins fly to the ninja from afar."),
    "RingFinder": ("Ring Finder", "Points the way to the next ring."),
    "MagnetScroll": ("Scroll Magnet", "The scroll flies to the ninja from afar."),
    "NextLvShield": ("Shield Bonus", "A win gives the next level's first ninja a shield."),
    "SlowFall": ("Slow Fall", "Hold in flight to float down slowly."),
    "CyberDash1": ("Cyber Dash", "Tap in flight to dash where you point."),
}

RANKS = [[1, 3, 6, 10], [2, 5, 8, 12]]
PRICES = [[0, 5, 10, 15], [0, 5, 10, 15]]
EXTRA = {"basic": 0, "samurai": 5, "oldman": 5, "cyber": 10}  # later ninjas' abilities cost more

TREES = [  # ninja type, list field, tree object, ordered abilities with their (column, row)
    ("basic", "basicNinjaSkills", "BasicTree",
     [("DblJump", 0, 0), ("TripleJump", 1, 0), ("HigherScore", 0, 1), ("LastNinjaShot", 1, 1),
      ("ReviveNinja", 2, 1), ("SpikeBreak", 2, 0), ("OnFireCombo", 3, 0)]),
    ("samurai", "samuraiNinjaSkills", "SamuraiTree",
     [("SpikeBreak", 0, 0), ("BubbleBreak", 1, 0), ("DestroySpinner", 2, 0), ("GroundSlam1", 1, 1),
      ("GroundSlam2", 2, 1), ("DblJump", 0, 1), ("DestroyBoulder", 3, 0)]),
    ("oldman", "oldmanNinjaSkills", "LegendTree",
     [("DblJump", 0, 0), ("ReviveNinjaGreater", 2, 0), ("LastNinjaShot", 1, 0), ("MagnetCoins", 0, 1),
      ("RingFinder", 2, 1), ("MagnetScroll", 1, 1), ("NextLvShield", 3, 0)]),
    ("cyber", "cyberNinjaSkills", "CyberTree",
     [("SpikeBreak", 2, 1), ("MagnetScroll", 0, 1), ("SlowFall", 0, 0), ("GroundSlam1", 2, 0),
      ("GroundSlam2", 3, 0), ("CyberDash1", 1, 0), ("LastNinjaShot", 1, 1)]),
]

TABS = [  # ninja type, tab object, caption, select operation, lock field, outline field, hero field
    ("basic", "Basic", "Basic", "selectBasicNinja", None, "basicNinjaOutline", "basicNinjaSprite", "basicNinjaTree"),
    ("samurai", "Samurai", "Samurai", "selectSamNinja", "samLock", "samNinjaOutline", "samuraiSprite", "samNinjaTree"),
    ("oldman", "Legend", "Legend", "selectOldNinja", "oldmanLock", "oldmanNinjaOutline", "oldmanSprite",
     "oldmanNinjaTree"),
    ("cyber", "Cyber", "Cyber", "selectCyberNinja", "cyberLock", "cyberNinjaOutline", "cyberNinjaSprite",
     "cyberNinjaTree"),
]


def hero_sprite(ninja):
    return "art/ninja/stand.svg" if ninja == "basic" else f"art/ninja/{ninja}/stand.svg"


# --------------------------------------------------------------------------
# Art: the icons, drawn on a round badge in the game's ink outline.

OUT = 'stroke="#2B2140" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'
THIN = 'stroke="#2B2140" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"'


def chevron(y, colour="#FFD23F"):
    return f'<path d="M30 {y + 16} L50 {y} L70 {y + 16}" fill="none" stroke="#2B2140" stroke-width="13" ' \
           f'stroke-linecap="round" stroke-linejoin="round"/><path d="M30 {y + 16} L50 {y} L70 {y + 16}" ' \
           f'fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'


def star(cx, cy, r, colour="#FFD23F"):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}" {OUT}/>'


def spikes(cx, cy, r, n, colour):
    import math
    pts = []
    for i in range(2 * n):
        a = i * math.pi / n
        rr = r if i % 2 == 0 else r * 0.72
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}" {OUT}/>'


CRACK = '<path d="M42 30 L52 46 L44 56 L58 72" fill="none" stroke="#2B2140" stroke-width="5" stroke-linecap="round"/>'
FIGURE = ('<circle cx="50" cy="56" r="11" fill="#4257C9" ' + THIN + '/>'
          '<rect x="39" y="66" width="22" height="16" rx="7" fill="#4257C9" ' + THIN + '/>'
          '<rect x="41" y="52" width="18" height="7" rx="3" fill="#FFD6AD"/>')
MAGNET = ('<path d="M22 30 L22 52 A20 20 0 0 0 62 52 L62 30 L50 30 L50 52 A8 8 0 0 1 34 52 L34 30 Z" '
          'fill="#E84A5F" ' + OUT + '/><rect x="22" y="24" width="12" height="10" fill="#D9D4E6" ' + THIN + '/>'
          '<rect x="50" y="24" width="12" height="10" fill="#D9D4E6" ' + THIN + '/>')

SYMBOLS = {
    "DblJump": chevron(26) + chevron(46),
    "TripleJump": chevron(18) + chevron(36) + chevron(54),
    "HigherScore": star(44, 52, 24) + '<path d="M70 22 L70 42 M60 32 L80 32" stroke="#2B2140" stroke-width="11" '
                   'stroke-linecap="round"/><path d="M70 22 L70 42 M60 32 L80 32" stroke="#9BE35A" stroke-width="5" '
                   'stroke-linecap="round"/>',
    "LastNinjaShot": ''.join(f'<circle cx="{20 + i * 12}" cy="{72 - 44 * (i / 5) + 10 * (i / 5) ** 2 * 2.2:.1f}" '
                             f'r="{6 - i * 0.5:.1f}" fill="#FFFFFF" {THIN}/>' for i in range(6)),
    "ReviveNinja": '<ellipse cx="50" cy="32" rx="20" ry="7" fill="none" stroke="#2B2140" stroke-width="10"/>'
                   '<ellipse cx="50" cy="32" rx="20" ry="7" fill="none" stroke="#FFD23F" stroke-width="5"/>' + FIGURE,
    "ReviveNinjaGreater": '<ellipse cx="50" cy="22" rx="24" ry="7" fill="none" stroke="#2B2140" stroke-width="10"/>'
                          '<ellipse cx="50" cy="22" rx="24" ry="7" fill="none" stroke="#FFD23F" stroke-width="5"/>'
                          '<ellipse cx="50" cy="36" rx="17" ry="5" fill="none" stroke="#2B2140" stroke-width="9"/>'
                          '<ellipse cx="50" cy="36" rx="17" ry="5" fill="none" stroke="#FFF0A8" stroke-width="4"/>'
                          + FIGURE,
    "SpikeBreak": spikes(50, 50, 30, 8, "#8C8FA3") + CRACK,
    "OnFireCombo": '<path d="M50 16 C66 34 76 46 72 62 C68 78 56 84 50 84 C40 84 28 76 28 62 C28 50 36 44 40 34 '
                   'C44 42 46 46 50 48 C50 36 48 26 50 16 Z" fill="#FF7A3D" ' + OUT + '/>'
                   '<path d="M50 52 C58 60 62 66 60 72 C58 78 54 80 50 80 C44 80 40 76 40 70 C40 64 46 60 50 52 Z" '
                   'fill="#FFD23F"/>',
    "BubbleBreak": '<circle cx="46" cy="54" r="22" fill="#9FE3FF" ' + OUT + '/>'
                   '<circle cx="39" cy="46" r="6" fill="#FFFFFF"/>'
                   '<path d="M72 22 L80 14 M76 36 L86 34 M62 18 L62 8" stroke="#2B2140" stroke-width="5" '
                   'stroke-linecap="round"/>',
    "DestroySpinner": spikes(50, 50, 30, 12, "#D9D4E6") + '<circle cx="50" cy="50" r="8" fill="#2B2140"/>' + CRACK,
    "GroundSlam1": '<path d="M50 14 L50 52" stroke="#2B2140" stroke-width="16" stroke-linecap="round"/>'
                   '<path d="M50 14 L50 52" stroke="#FFD23F" stroke-width="8" stroke-linecap="round"/>'
                   '<path d="M34 46 L50 64 L66 46 Z" fill="#FFD23F" ' + OUT + '/>'
                   '<path d="M18 78 L82 78" stroke="#2B2140" stroke-width="7" stroke-linecap="round"/>'
                   '<path d="M26 70 L20 62 M74 70 L80 62" stroke="#2B2140" stroke-width="5" stroke-linecap="round"/>',
    "GroundSlam2": '<path d="M38 14 L38 48 M62 14 L62 48" stroke="#2B2140" stroke-width="14" stroke-linecap="round"/>'
                   '<path d="M38 14 L38 48 M62 14 L62 48" stroke="#FF7A3D" stroke-width="7" stroke-linecap="round"/>'
                   '<path d="M24 44 L38 60 L52 44 Z M48 44 L62 60 L76 44 Z" fill="#FF7A3D" ' + OUT + '/>'
                   '<path d="M14 78 L86 78" stroke="#2B2140" stroke-width="7" stroke-linecap="round"/>'
                   '<path d="M20 70 L12 60 M80 70 L88 60 M50 70 L50 66" stroke="#2B2140" stroke-width="5" '
                   'stroke-linecap="round"/>',
    "DestroyBoulder": '<path d="M24 60 L30 34 L50 22 L72 30 L80 54 L68 76 L40 78 Z" fill="#A89F8C" ' + OUT + '/>'
                      + CRACK,
    "MagnetCoins": MAGNET + '<circle cx="72" cy="72" r="14" fill="#FFD23F" ' + OUT + '/>'
                   '<path d="M72 65 L72 79" stroke="#2B2140" stroke-width="4" stroke-linecap="round"/>',
    "MagnetScroll": MAGNET + '<rect x="58" y="62" width="30" height="20" rx="4" fill="#FFF0C8" ' + OUT + '/>'
                    '<path d="M64 69 L82 69 M64 75 L78 75" stroke="#2B2140" stroke-width="3"/>',
    "RingFinder": '<circle cx="42" cy="46" r="22" fill="none" stroke="#2B2140" stroke-width="14"/>'
                  '<circle cx="42" cy="46" r="22" fill="none" stroke="#FFD23F" stroke-width="7"/>'
                  '<path d="M60 66 L78 80 M78 80 L78 66 M78 80 L64 80" fill="none" stroke="#2B2140" '
                  'stroke-width="6" stroke-linecap="round"/>',
    "NextLvShield": '<path d="M50 14 L78 24 C78 52 70 70 50 84 C30 70 22 52 22 24 Z" fill="#23C4E8" ' + OUT + '/>'
                    '<path d="M50 24 L68 31 C68 50 62 63 50 72 Z" fill="#A8F3FF"/>',
    "SlowFall": '<path d="M18 44 C18 20 82 20 82 44 C72 38 60 38 50 44 C40 38 28 38 18 44 Z" fill="#9BE35A" '
                + OUT + '/><path d="M20 44 L44 72 M80 44 L56 72 M50 44 L50 70" stroke="#2B2140" stroke-width="3"/>'
                '<rect x="42" y="68" width="16" height="14" rx="5" fill="#353C4A" ' + THIN + '/>',
    "CyberDash1": '<path d="M58 12 L28 54 L48 54 L40 88 L74 40 L54 40 Z" fill="#23C4E8" ' + OUT + '/>'
                  '<path d="M12 40 L24 40 M8 54 L20 54 M14 68 L26 68" stroke="#2B2140" stroke-width="5" '
                  'stroke-linecap="round"/>',
}


def badge(symbol, rim="#FFFFFF"):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
            f'<circle cx="50" cy="50" r="45" fill="#4A3F6B" stroke="#2B2140" stroke-width="6"/>'
            f'<circle cx="50" cy="50" r="39" fill="none" stroke="{rim}" stroke-width="3" opacity="0.5"/>'
            f'{symbol}</svg>\n')


def write_svg(name, text):
    from scene_parts import ROOT as REPO
    path = REPO / "assets" / ART / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    print(f"wrote {path}")


for name, symbol in SYMBOLS.items():
    write_svg(f"{name}.svg", badge(symbol))
write_svg("empty.svg", badge('<path d="M38 38 C38 26 62 26 62 38 C62 48 50 48 50 58 M50 70 L50 72" fill="none" '
                             'stroke="#D9D4E6" stroke-width="7" stroke-linecap="round"/>'))
write_svg("lock.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">'
          '<path d="M18 28 L18 20 A12 12 0 0 1 42 20 L42 28" fill="none" stroke="#2B2140" stroke-width="10"/>'
          '<path d="M18 28 L18 20 A12 12 0 0 1 42 20 L42 28" fill="none" stroke="#D9D4E6" stroke-width="4"/>'
          f'<rect x="10" y="27" width="40" height="28" rx="6" fill="#FFBB00" {OUT}/>'
          '<circle cx="30" cy="39" r="4" fill="#2B2140"/><path d="M30 40 L30 48" stroke="#2B2140" stroke-width="4"/>'
          '</svg>\n')
write_svg("tab-outline.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">'
          '<rect x="3" y="3" width="54" height="54" rx="12" fill="#FFBB00" fill-opacity="0.25" stroke="#FFBB00" '
          'stroke-width="5"/></svg>\n')
write_svg("tab.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">'
          '<rect x="3" y="3" width="54" height="54" rx="12" fill="#4A3F6B" stroke="#2B2140" stroke-width="4"/>'
          '</svg>\n')
write_svg("link.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="16" viewBox="0 0 40 16">'
          '<rect x="1" y="3" width="38" height="10" rx="5" fill="#D9D4E6" stroke="#2B2140" stroke-width="2.5"/>'
          '</svg>\n')
write_svg("finger.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80" viewBox="0 0 80 80">'
          '<path d="M22 8 C28 8 30 12 30 18 L30 40 L50 40 C60 40 66 46 66 56 L66 64 C66 72 60 76 52 76 L36 76 '
          'C28 76 24 72 20 66 L10 50 C8 46 10 42 14 42 C18 42 20 44 22 48 L14 18 L14 16 C14 11 17 8 22 8 Z" '
          f'fill="#FFFFFF" {OUT}/>'
          '<path d="M40 40 L40 52 M52 42 L52 54" stroke="#2B2140" stroke-width="3.5" stroke-linecap="round"/>'
          '</svg>\n')
write_svg("burst.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">'
          + star(50, 50, 44, "#FFE78A") + star(50, 50, 22, "#FFFFFF") + '</svg>\n')
write_svg("divider.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="40" viewBox="0 0 8 40">'
          '<rect x="1" y="0" width="6" height="40" rx="3" fill="#2B2140" fill-opacity="0.25"/></svg>\n')

# --------------------------------------------------------------------------
# The page

TOP = ((0, 1), (1, 1))
COL_X = [-255 + 170 * c for c in range(4)]
ROW_Y = [70, -80]
ICON = 104


def ability_node(ninja, name, col, row, before):
    title, text = TEXTS[name]
    fields = {"type": "SkillIndividual", "ourNinjaType": ninja, "rankPreReq": RANKS[row][col],
              "abilityCost": PRICES[row][col] + (EXTRA[ninja] if PRICES[row][col] else 0),
              "ourAbilityName": title, "abilityDescription": text}
    if before:
        fields["skillPreReqs"] = ["../" + before]
    return node(name, (COL_X[col], ROW_Y[row]), (ICON, ICON), components=[
        image(ART + name + ".svg", preserveAspect=True),
        {"type": "Button", "onClick": [self_act("SkillIndividual.clickThisSkill")]},
        fields])


def tree_node(ninja, obj, abilities):
    at = {(c, r): n for n, c, r in abilities}
    links, kids = [], []
    for n, c, r in abilities:
        before = at.get((c - 1, r))
        kids.append(ability_node(ninja, n, c, r, before))
        if before:
            links.append(node(f"Link{c}{r}", ((COL_X[c - 1] + COL_X[c]) / 2, ROW_Y[r]), (170 - ICON + 16, 16),
                              components=[image(ART + "link.svg", raycastTarget=False)]))
    return node(obj, (0, 0), (690, 300), children=links + kids, active=(ninja == "basic"))


def tab_node(ninja, obj, caption, op, lock, x):
    kids = [
        node("Outline", (0, 0), (150, 118), components=[image(ART + "tab-outline.svg", imageType="Sliced",
                                                             raycastTarget=False)], active=(ninja == "basic")),
        picture("Hero", hero_sprite(ninja), (0, 12), (76, 76)),
        label("Caption", caption, 22, pos=(0, -38), rect_size=(128, 30), anchors=CENTER, wrap=False),
    ]
    if lock:
        kids.append(picture("Lock", ART + "lock.svg", (44, 32), (46, 46)))
    return node(obj, (x, 0), (136, 108), components=[
        image(ART + "tab.svg", imageType="Sliced"),
        {"type": "Button", "onClick": [page_act("SkillsMaster." + op)]}], children=kids)


tabs = node("Tabs", (-215, 195), (640, 120), children=[
    tab_node(ninja, obj, caption, op, lock, -225 + 150 * i)
    for i, (ninja, obj, caption, op, lock, _, _, _) in enumerate(TABS)])
trees = node("Trees", (-215, -5), (690, 300), children=[tree_node(n, o, a) for n, _, o, a in TREES])

points = label("PointsAvailable", "<color=red>Points Available: 0", 28, term=False, pos=(-545, -222),
               rect_size=(300, 56), anchors=CENTER, pivot=(0, 0.5), align="MiddleLeft", wrap=False, outline=3)
buy_point = price_button("BuyPoint", (-60, -222), "+1 Point", 15, [page_act("SkillsMaster.onePtTwentyGemsBtn")],
                         (340, 80))

RIGHT_X = 380
ninja_box = node("Ninja", (RIGHT_X, 165), (420, 180), children=[
    picture("Hero", hero_sprite("basic"), (-150, 10), (120, 120)),
    label("Title", "Basic Ninja", 34, term=False, pos=(20, 42), rect_size=(230, 50), anchors=CENTER, color=GOLD,
          outline=3.5, wrap=False),
    label("Subtitle", "Balanced and Agile", 22, term=False, pos=(20, 2), rect_size=(230, 36), anchors=CENTER,
          wrap=False),
    price_button("Unlock", (50, -56), "Unlock", 20, [page_act("SkillsMaster.unlockNewNinja")], (290, 72),
                 active=False),
])
ability_box = node("Ability", (RIGHT_X - 5, -95), (410, 300), children=[
    node("Back", (0, 0), (410, 300), components=[image("art/ui/chip.svg", imageType="Sliced", raycastTarget=False,
                                                       color=[1, 1, 1, 0.9])]),
    picture("Picture", ART + "empty.svg", (-140, 92), (90, 90)),
    node("UnlockVfx", (-140, 92), (170, 170), components=[image("art/fx/halo.svg", preserveAspect=True,
                                                                raycastTarget=False, color=[1, 0.9, 0.4, 0.9])],
         active=False),
    label("Name", "Select An Ability", 28, term=False, pos=(50, 92), rect_size=(270, 80), anchors=CENTER, color=INK,
          outline=0),
    label("Description", "", 22, term=False, pos=(0, -10), rect_size=(370, 110), anchors=CENTER, color=INK,
          outline=0),
    button("Learn", (-50, -100), (240, 76), [page_act("SkillsMaster.clickLearnAbility")], "Learn Ability", font=28,
           active=False, term=False),
    node("Price", (125, -100), (110, 62), components=[image("art/ui/chip.svg", imageType="Sliced",
                                                            raycastTarget=False)], active=False, children=[
        node("Gem", (10, 0), (42, 42), ((0, 0.5), (0, 0.5)), (0, 0.5),
             [image("art/ui/gem.svg", preserveAspect=True, raycastTarget=False)]),
        label("Amount", "0", 30, pos=(-12, 0), anchors=((0.5, 0), (1, 1)), pivot=(1, 0.5), rect_size=(-8, 0),
              align="MiddleRight", color=INK, outline=0, term=False)]),
])

finger = node("TutorialFinger", (0, 0), (72, 72), components=[
    image(ART + "finger.svg", preserveAspect=True, raycastTarget=False),
    {"type": "Animator", "controller": "TutorialFinger", "unscaledTime": True}], active=False)

panel = plain_panel("Panel", (1200, 540), (0, -40), children=[
    node("Divider", (150, -10), (8, 500), components=[image(ART + "divider.svg", raycastTarget=False)]),
    tabs, trees, points, buy_point, ninja_box, ability_box,
    node("Close", (-12, -12), (68, 68), ((1, 1), (1, 1)), (1, 1), [
        image("art/ui/close-x.svg", preserveAspect=True),
        {"type": "Button", "pressedSprite": "art/ui/close-x-pressed.svg", "onClick": []}]),
    finger,
])


def overlay(name, size, children):
    return node(name, anchors=FILL, active=False, components=[
        {"type": "Image", "color": [0.05, 0.03, 0.1, 0.55], "raycastTarget": True}], children=[
        plain_panel("Panel", size, (0, -20), children=children)])


error_panel = overlay("ErrorPanel", (560, 270), [
    label("Message", "Not Enough Gems", 36, term=False, pos=(0, 40), rect_size=(480, 110), anchors=CENTER,
          color="#E84A5F", outline=0),
    button("Ok", (0, -70), (200, 76), [page_act("SkillsMaster.closeErrorMessage")], "OK", font=32),
])
reward_screen = overlay("RewardScreen", (620, 450), [
    label("Title", "New Ninja Unlocked!", 40, pos=(0, 172), rect_size=(560, 60), anchors=CENTER, color=GOLD,
          outline=3.5, wrap=False),
    node("Glow", (0, 30), (260, 260), components=[image("art/fx/halo.svg", preserveAspect=True, raycastTarget=False,
                                                        color=[1, 0.9, 0.5, 0.8])]),
    picture("Ninja", hero_sprite("samurai"), (0, 30), (190, 190)),
    label("Point", "+1 Skill Point", 30, pos=(0, -90), rect_size=(520, 44), anchors=CENTER, color=INK, outline=0,
          wrap=False),
    button("Great", (0, -160), (220, 76), [page_act("SkillsMaster.closeNinjaReward")], "Great!", font=32),
])

P = "./Panel/"
master = {
    "type": "SkillsMaster",
    "emptySkillSprite": ART + "empty.svg",
    "ourHeroImage": P + "Ninja/Hero",
    "skillDescriptionImage": P + "Ability/Picture",
    "pointsAvailable": P + "PointsAvailable",
    "abilityName": P + "Ability/Name",
    "defaultTextDesc": P + "Ability/Description",
    "learnSkillButton": P + "Ability/Learn",
    "skillCostObj": P + "Ability/Price",
    "skillCostText": P + "Ability/Price/Amount",
    "ninjaTitle": P + "Ninja/Title",
    "ninjaDescription": P + "Ninja/Subtitle",
    "earnGemsBurst": {"template": "ui/RewardBurst"},
    "buyPointsButton": P + "BuyPoint",
    "errorMsgObj": "./ErrorPanel",
    "errorMsgTxt": "./ErrorPanel/Panel/Message",
    "unlockNinjaButton": P + "Ninja/Unlock",
    "unlockNinjaPriceTxt": P + "Ninja/Unlock/Price/Amount",
    "unlockVFX": P + "Ability/UnlockVfx",
    "unlockNinjaRewardScreen": "./RewardScreen",
    "skinRewardSprite": "./RewardScreen/Panel/Ninja",
    "tutorialFinger": P + "TutorialFinger",
}
for ninja, obj, _, _, lock, outline, hero, tree in TABS:
    master[outline] = P + f"Tabs/{obj}/Outline"
    master[hero] = hero_sprite(ninja)
    if lock:
        master[lock] = P + f"Tabs/{obj}/Lock"
for (ninja, field, obj, abilities), (_, _, _, _, _, _, _, tree) in zip(TREES, TABS):
    master[tree] = P + "Trees/" + obj
    master[field] = [P + f"Trees/{obj}/{n}" for n, _, _ in abilities]

page = node(ROOT_NAME, anchors=FILL, active=False, components=[
    {"type": "Image", "color": BACKDROP, "raycastTarget": True}, master],
    children=[panel, error_panel, reward_screen])


def relative_targets(o, depth=0):
    """Actions name the page object; written as a climb from the button that runs them."""
    for c in o.get("components", []):
        for action in c.get("onClick", []):
            if action.get("target") == ROOT:
                action["target"] = "../" * depth + "." if depth else "."
    for child in o.get("children", []):
        relative_targets(child, depth + 1)


relative_targets(page)
write("templates/ui/AbilitiesPage.json", {"version": 1, "object": page})

burst = node("RewardBurst", (0, 0), (120, 120), components=[
    image(ART + "burst.svg", preserveAspect=True, raycastTarget=False),
    {"type": "UiBurst", "duration": 0.6}])
write("templates/ui/RewardBurst.json", {"version": 1, "object": burst})

finger_anim = {
    "version": 1,
    "comment": "The tutorial finger: still until told to click, then a tap on a loop.",
    "parameters": {"Click": "bool"},
    "defaultState": "Idle",
    "states": {"Idle": {"clip": "idle", "transitions": [{"to": "Click", "conditions": [{"param": "Click"}]}]},
               "Click": {"clip": "click"}},
    "clips": {"idle": {"length": 1, "loop": True, "curves": [
        {"property": "scale", "keys": [[0, [1, 1]], [1, [1, 1]]]}]},
        "click": {"length": 0.9, "loop": True, "curves": [
            {"property": "scale", "interpolation": "smooth",
             "keys": [[0, [1, 1]], [0.3, [0.85, 0.85]], [0.45, [0.85, 0.85]], [0.9, [1, 1]]]}]}},
}
write("anim/TutorialFinger.json", finger_anim)

for _, (title, text) in TEXTS.items():
    from scene_parts import TERMS
    TERMS.update({title, text})
note_missing_translations({
    "Select An Ability", "Click on the abilities to learn more about them. Unlock the abilities you think are best!",
    "Basic Ninja", "Balanced and Agile", "Samurai", "Strong and Explosive", "Legend Ninja", "Clever and Wealthy",
    "Cyber Ninja", "Quick and Powerful", "Learn Ability", "Learned!", "Points Available:", "Ninja Not Unlocked",
    "Not Enough Gems", "Not Enough Skill Points", "Not enough gems"})

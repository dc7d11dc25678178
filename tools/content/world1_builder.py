"""The builder of world 1's level scenes, shared by the scripts that write them
(make_world1_levels.py, make_world1_machine_levels.py,
make_world1_objective_levels.py, make_world1_late_levels.py).

Every level is a strip of ground at the launch height (top at y = -3.5) from
the left wall (x = -9.5) to the right wall at the camera limit plus 9, with
out-of-map areas left of, right of and below the level, and pits (gaps in the
ground with an out-of-map area inside) where a level has them. The ground is
drawn on past both ends (without a collider), so that the camera at x = 0 or
at its limit shows ground beyond the walls on the widest screens. On it stand the
structures the ninja knocks over for tricks and the machinery it rides: see
the methods of Level. A level is a GetTheScore level with its own target
unless it sets another objective (Level.objective): the enemies to defeat,
the rings to fly through in order, the goal line to reach or the scroll to
take. Up to five coins hang in a level's coin holder (Level.coins).
"""

GROUND_TOP = -3.5
LEFT_WALL_X = -9.5
LEFT_END = -10.0          # the ground starts under the left wall
BOX = 0.9                 # wooden box side
BOX_STEP = 0.915          # box side plus the small gap that lets a stack settle
STONE_W, STONE_H = 1.0, 0.8
STONE_STEP_X, STONE_STEP_Y = 1.02, 0.815
CAMERA_LIMIT = {"small": 14, "medium": 25, "large": 35, "xlarge": 40}
PIECE = 6.0               # the ground template's width


def r(v):
    return round(v, 4)


class Level:
    # The world's own ground and wall pieces; another world's builder names its own.
    GROUND = "world1/Ground"
    WALL = "world1/Wall"
    # The letter after the number in the scene's name: "C" for Tech City's "Level 1C".
    SUFFIX = ""

    def __init__(self, number, size, score, pits=()):
        self.number = number
        self.size = size
        self.score = score
        self.end = CAMERA_LIMIT[size] + 9      # x of the right wall
        self.pits = sorted(pits)               # (x0, x1) gaps in the ground
        self.objects = []
        self.counts = {}
        self.mode = "GetTheScore"
        self.amount = 1
        self.goal_pieces = []      # the objective's pieces: rings, goal line or scroll
        self.coin_places = []
        self.beyond = []           # ground drawn past the outer ends, added last

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        return f"{base}{self.counts[base]}"

    # ------------------------------------------------------------ ground
    def ground_strip(self, x0, x1):
        """The ground between two pits (or walls), drawn in pieces of about the template's width.
        The first piece's collider spans the whole strip and the others have theirs off: the strip
        is one object to the ninja, so a slide along it is one trick, not one per piece."""
        width = x1 - x0
        pieces = max(1, round(width / PIECE))
        w = width / pieces
        for i in range(pieces):
            piece = {"template": self.GROUND, "name": self.name("Ground"),
                     "position": [r(x0 + w * (i + 0.5)), GROUND_TOP], "scale": [r(w / PIECE), 1]}
            if i == 0:
                scale = w / PIECE
                piece["components"] = [{"type": "BoxCollider2D", "size": [r(width / scale), 4.5],
                                        "offset": [r((width - w) / 2 / scale), -2.25]}]
            else:
                piece["components"] = [{"type": "BoxCollider2D", "enabled": False}]
            self.objects.append(piece)
        return w

    def ground_beyond(self, x, w, side):
        """A ground piece drawn past an outer end of the ground (side -1 left, +1 right), as wide as
        the piece beside it so the pattern keeps its size: the camera at its limit shows a little past
        the walls, and there the ground goes on. Its collider is off: behind the walls the
        out-of-map areas take a ninja, and the ground the ninja plays on stays as it was."""
        self.beyond.append({"template": self.GROUND, "name": self.name("GroundBeyond"),
                             "position": [r(x + side * w / 2), GROUND_TOP], "scale": [r(w / PIECE), 1],
                             "components": [{"type": "BoxCollider2D", "enabled": False}]})

    def build_frame(self):
        edges = [LEFT_END]
        for a, b in self.pits:
            edges += [a, b]
        edges.append(self.end + 0.5)
        widths = [self.ground_strip(a, b) for a, b in zip(edges[0::2], edges[1::2])]
        self.ground_beyond(edges[0], widths[0], -1)
        self.ground_beyond(edges[-1], widths[-1], 1)
        self.objects.append({"template": self.WALL, "name": "WallLeft", "position": [LEFT_WALL_X, GROUND_TOP]})
        self.objects.append({"template": self.WALL, "name": "WallRight", "position": [self.end, GROUND_TOP]})
        self.out_of_map("OutOfMapBelow", self.end / 2, -14, self.end + 80, 12)
        self.out_of_map("OutOfMapLeft", -25.25, 26.0, 29.5, 68)
        self.out_of_map("OutOfMapRight", self.end + 20.5, 26.0, 39, 68)
        for i, (a, b) in enumerate(self.pits, 1):
            # Reaches just under the ground top, so a ninja that drops in is caught at once.
            self.out_of_map(f"OutOfMapPit{i}", (a + b) / 2, -6.25, b - a, 4.5)

    def out_of_map(self, name, x, y, w, h):
        self.objects.append({"template": "world1/OutOfMap", "name": name, "position": [r(x), r(y)],
                             "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]}]})

    # ------------------------------------------------------------ structures
    def group(self, base, x, children, y=GROUND_TOP):
        self.objects.append({"name": self.name(base), "position": [r(x), r(y)], "children": children})

    @staticmethod
    def box(x, y):
        """A wooden box whose bottom sits at height y above the group's origin."""
        return {"template": "world1/WoodBox", "name": "WoodBox", "position": [r(x), r(y + BOX / 2 + 0.015)]}

    @staticmethod
    def stone(x, y):
        return {"template": "world1/Stone", "name": "Stone", "position": [r(x), r(y + STONE_H / 2 + 0.015)]}

    def name_children(self, children):
        seen = {}
        for c in children:
            seen[c["name"]] = seen.get(c["name"], 0) + 1
            c["name"] = f"{c['name']}{seen[c['name']]}"
        return children

    def tower(self, x, height, y=GROUND_TOP):
        self.group("BoxTower", x, self.name_children([self.box(0, i * BOX_STEP) for i in range(height)]), y)

    def pyramid(self, x, base, y=GROUND_TOP):
        kids = []
        for row in range(base):
            n = base - row
            for i in range(n):
                kids.append(self.box((i - (n - 1) / 2) * (BOX + 0.05), row * BOX_STEP))
        self.group("BoxPyramid", x, self.name_children(kids), y)

    def stone_steps(self, x, steps, rising_right=True, box_on_top=False):
        kids = []
        for col in range(steps):
            h = col + 1 if rising_right else steps - col
            for row in range(h):
                kids.append(self.stone(col * STONE_STEP_X, row * STONE_STEP_Y))
        if box_on_top:
            col = steps - 1 if rising_right else 0
            kids.append(self.box(col * STONE_STEP_X, steps * STONE_STEP_Y))
        self.group("StoneSteps", x, self.name_children(kids))

    def stone_wall(self, x, height, boxes_on_top=0):
        kids = [self.stone(0, i * STONE_STEP_Y) for i in range(height)]
        kids += [self.box(0, height * STONE_STEP_Y + i * BOX_STEP) for i in range(boxes_on_top)]
        self.group("StoneWall", x, self.name_children(kids))

    def box_on(self, x, y):
        """A single wooden box standing at height y."""
        self.group("Box", x, [{**self.box(0, 0), "name": "WoodBox1"}], y)

    def post(self, x, y=GROUND_TOP):
        self.objects.append({"template": "world1/WoodPost", "name": self.name("WoodPost"), "position": [r(x), r(y)]})

    def shelf(self, x, boxes=2, y=GROUND_TOP):
        """Two posts with a plank across and boxes standing on the plank."""
        self.post(x - 1.1, y)
        self.post(x + 1.1, y)
        top = 2.0
        kids = [{"template": "world1/WoodPlank", "name": "WoodPlank", "position": [0, r(top + 0.15 + 0.01)]}]
        kids += [self.box((i - (boxes - 1) / 2) * (BOX + 0.1), top + 0.3 + 0.01) for i in range(boxes)]
        self.group("Shelf", x, self.name_children(kids), y)

    def post_with_box(self, x, boxes=1):
        self.post(x)
        self.group("PostTop", x, self.name_children([self.box(0, 2.0 + i * BOX_STEP) for i in range(boxes)]))

    def bank(self, x, bottom, height):
        """A free-standing bamboo wall to bank off (the wall template is 14 tall)."""
        self.objects.append({"template": self.WALL, "name": self.name("BankWall"), "position": [r(x), r(bottom)],
                             "scale": [1, r(height / 14)]})

    def bounce_pad(self, x, y=GROUND_TOP, rotation=0):
        o = {"template": "world1/BouncePad", "name": self.name("BouncePad"), "position": [r(x), r(y)]}
        if rotation:
            o["rotation"] = rotation
        self.objects.append(o)

    # ------------------------------------------------------------ machinery
    # Pieces a floor button drives are found by their scene object name, so
    # each gets a name of its own (Barrel1, Door1, ...); a button lists them.
    def _piece(self, template, base, x, y, rotation=0, components=None, overrides=None):
        name = self.name(base)
        o = {"template": f"world1/{template}", "name": name, "position": [r(x), r(y)]}
        if rotation:
            o["rotation"] = r(rotation)
        if components:
            o["components"] = components
        if overrides:
            o["childOverrides"] = overrides
        self.objects.append(o)
        return name

    @staticmethod
    def _power(fields, controlled, powered):
        if controlled:
            fields["isControlledByButton"] = True
            fields["poweredOn"] = powered
        return fields

    def barrel(self, x, y, heading=0, spin=0.0, power=None, controlled=False, powered=True):
        """A barrel cannon whose muzzle points `heading` degrees away from straight up,
        towards the right for a positive heading; `spin` turns it (rotation steps a frame,
        clockwise when positive), 0 keeps its aim."""
        fields = {"type": "BarrelRotater", "rotationSpeed": abs(spin), "clockwise": spin >= 0}
        if power is not None:
            if power != int(power):
                raise ValueError(f"barrel power {power}: the game takes a whole number")
            fields["barrelShootPower"] = int(power)
        return self._piece("BarrelRotater", "Barrel", x, y, -heading, [self._power(fields, controlled, powered)])

    def station(self, x, y, controlled=False, powered=True):
        """A launch station: the ninja flying into it waits there for its next launch ("Transit")."""
        comps = [self._power({"type": "ShootStation"}, controlled, powered)] if controlled else None
        return self._piece("ShootStation", "Station", x, y, components=comps)

    def portal(self, x, y, exit_x, exit_y, exit_direction="right", controlled=False, powered=True):
        fields = self._power({"type": "Portal", "portalExitDirection": exit_direction}, controlled, powered)
        return self._piece("Portal", "Portal", x, y, components=[fields],
                           overrides={"ExitMouth": {"position": [r(exit_x - x), r(exit_y - y)]}})

    def push_pad(self, x, y=GROUND_TOP, rotation=0, once=False, thrust=None):
        """A pad that pushes along its own up direction: every step of the ninja's contact,
        or (`once`) any body once as it lands."""
        comps = [{"type": "HasCollided" if once else "CheckCollided", "thrust": thrust}] if thrust is not None else None
        return self._piece("PushPadOnce" if once else "PushPad", "PushPad", x, y, rotation, comps)

    def floor_button(self, x, drives, permanent=True, turns_on=True, y=GROUND_TOP):
        fields = {"type": "ButtonOnOff", "nameOfObjsControlledByButton": list(drives), "isPermanent": permanent}
        if not turns_on:
            fields["buttonTurnsOnObjects"] = False
        return self._piece("FloorButton", "Button", x, y, components=[fields])

    def hinge_door(self, x, bottom=GROUND_TOP, height=3.0):
        """A door standing still on its bottom until a button powers it: then it swings from
        its top. The template is 3 tall with its hinge near the top."""
        scale = height / 3.0
        name = self._piece("HingeDoor", "Door", x, bottom + height / 2)
        if scale != 1:
            self.objects[-1]["scale"] = [1, r(scale)]
        return name

    def gate(self, x):
        """A hinge door under a bamboo wall that reaches out of the view: the only way on
        is through the door, once a button has powered it. The door hangs a little above the
        ground, so that once powered it swings freely from its hinge. Returns its name."""
        door = self.hinge_door(x, bottom=GROUND_TOP + 0.1)
        self.bank(x, GROUND_TOP + 3.25, 12)
        return door

    def moving_platform(self, x0, y0, x1, y1, duration=2.0, jump_up=False, controlled=False, powered=True):
        """A platform shuttling between two points; a rider jumps off when the touch ends
        (sideways, or straight up with the platform's speed when `jump_up`)."""
        fields = {"type": "MovingPlatform", "duration": duration}
        if jump_up:
            fields["canJumpUp"] = True
        overrides = {"EndMarker": {"position": [r(x1 - x0), r(y1 - y0)]}}
        if jump_up:
            overrides["Platform"] = {"tag": "MovingPlatformJumpUp"}
        return self._piece("MovingPlatform", "MovingPlatform", x0, y0,
                           components=[self._power(fields, controlled, powered)], overrides=overrides)

    def sliding_platform(self, x0, y0, x1, y1, duration=2.0, controlled=False, powered=True):
        """A platform that slides once from one point to the other (paused while unpowered)."""
        fields = self._power({"type": "SlidingPlatform", "duration": duration}, controlled, powered)
        return self._piece("SlidingPlatform", "SlidingPlatform", x0, y0, components=[fields],
                           overrides={"EndMarker": {"position": [r(x1 - x0), r(y1 - y0)]}})

    def chain_fence(self, x, bottom=GROUND_TOP, width=2.0, height=3.0):
        """A chain fence the ninja climbs through while the touch is held."""
        name = self._piece("ChainFence", "ChainFence", x, bottom + height / 2)
        if (width, height) != (2.0, 3.0):
            self.objects[-1]["scale"] = [r(width / 2), r(height / 3)]
        return name


    # ------------------------------------------------------------ enemies and explosives
    def enemy(self, x, y=GROUND_TOP):
        """An enemy standing with its feet at height y."""
        return self._piece("Enemy", "Enemy", x, y + 0.59)

    def enemy_moving(self, x0, x1, y=GROUND_TOP, duration=2.5):
        """An enemy patrolling from x0 to x1 and back, its feet at height y."""
        return self._piece("EnemyMoving", "EnemyMoving", x0, y + 0.59,
                           components=[{"type": "EnemyMoving", "duration": duration}],
                           overrides={"EndMarker": {"position": [r(x1 - x0), 0]}})

    def tnt(self, x, y=GROUND_TOP):
        """A TNT crate standing at height y; the ninja's touch sets it off."""
        return self._piece("TNT", "TNT", x, y + 0.45)

    def stone_slab(self, x, y=GROUND_TOP):
        """A stone slab (3 wide) lying with its bottom at height y; returns the height of its top."""
        self._piece("StoneSlab", "StoneSlab", x, y + 0.35)
        return y + 0.7

    def post_slab(self, x, y=GROUND_TOP):
        """A stone slab on two wooden posts; returns the height of its top."""
        self.post(x - 1.1, y)
        self.post(x + 1.1, y)
        return self.stone_slab(x, y + 2.0)

    # ------------------------------------------------------------ shooters
    def bubble_pipe(self, x, y=GROUND_TOP, rate=1.0, speed=1.0, direction="up"):
        """A bubble pipe standing at height y, releasing a bubble every `rate` seconds."""
        return self._piece("BallShooter", "BubblePipe", x, y + 0.75, components=[
            {"type": "BallShooter", "shootBallRate": rate, "shotBallSpeed": speed, "shootingDirection": direction}])

    def fireball_launcher(self, x, y=GROUND_TOP, rate=2.0, direction="up"):
        """A fireball launcher standing at height y, firing every `rate` seconds."""
        return self._piece("FireBallShooter", "FireballLauncher", x, y + 0.7, components=[
            {"type": "FireBallShooter", "shootBallRate": rate, "shootingDirection": direction}])

    # ------------------------------------------------------------ objectives and coins
    def objective(self, mode, amount=1):
        self.mode = mode
        self.amount = amount

    def rings(self, places):
        """Rings to fly through in the order given, at (x, y) centres."""
        self.objective("GetTheRings", len(places))
        self.goal_pieces.append(("rings", [(r(x), r(y)) for x, y in places]))

    def goal_line(self, x):
        self.objective("ReachTheDistance")
        self.goal_pieces.append(("goal", r(x)))

    def scroll(self, x, y):
        self.objective("GetTheOrb")
        self.goal_pieces.append(("scroll", (r(x), r(y))))

    def defeat_enemies(self):
        """A MonsterDefeat level: every enemy placed counts."""
        self.objective("MonsterDefeat", self.counts.get("Enemy", 0) + self.counts.get("EnemyMoving", 0))

    def coins(self, places):
        """The coin holder's five coins at (x, y) centres."""
        assert len(places) == 5, "a coin holder holds five coins"
        self.coin_places = [(r(x), r(y)) for x, y in places]

    def _goal_objects(self, suffix):
        out = []
        for kind, data in self.goal_pieces:
            if kind == "rings":
                out.append({"template": "world1/RingsHolder", "name": "RingsHolder" + suffix, "children": [
                    {"template": "world1/Ring", "name": f"Ring{n}", "position": [x, y],
                     "components": [{"type": "GetRing", "ringNum": n}]} for n, (x, y) in enumerate(data, 1)]})
            elif kind == "goal":
                out.append({"template": "world1/GoalLine", "name": "GoalLine" + suffix, "position": [data, GROUND_TOP]})
            else:
                out.append({"template": "world1/Orb", "name": "Orb" + suffix, "position": list(data)})
        return out

    # ------------------------------------------------------------ output
    def scene(self):
        objects = list(self.objects)
        if self.coin_places:
            # The holder template's five coins, moved into place.
            objects.append({"template": "world1/CoinsHolder", "name": "CoinsHolder", "childOverrides": {
                f"Coin{i}": {"position": [x, y]} for i, (x, y) in enumerate(self.coin_places, 1)}})
        score = self.score if self.mode == "GetTheScore" else 0
        objects.append({"name": "Map", "tag": "Map", "components": [{
            "type": "Map", "levelGameMode": self.mode, "levelMapSize": self.size, "enemyAmount": self.amount,
            "scoreToReach": score, "normalGameMode": "Objective", "newGamePlusMode": "NewGamePlus"}]})
        # The objective's pieces, in New Game Plus the same in the same places.
        normal = {"name": "Objective"}
        plus = {"name": "NewGamePlus"}
        if self.goal_pieces:
            normal["children"] = self._goal_objects("")
            plus["children"] = self._goal_objects("NGP")
        objects += [normal, plus]
        objects += self.beyond
        return {"version": 1, "objects": objects}


def write_levels(makers):
    """Writes "Level N.json" ("Level NC" for a Tech City level) for each level maker into assets/scenes/."""
    import json
    import pathlib
    out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes"
    for make in makers:
        lv = make()
        path = out / f"Level {lv.number}{lv.SUFFIX}.json"
        text = json.dumps(lv.scene(), indent=1) + "\n"
        if path.exists() and path.read_text() == text:
            continue
        # Written beside and moved into place: a game reading the scene
        # meanwhile sees the old file or the new one, never half of one.
        part = path.with_name(path.name + ".part")
        part.write_text(text)
        part.replace(path)
        print(f"wrote {path}")

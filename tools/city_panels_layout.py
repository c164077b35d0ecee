#!/usr/bin/env python3
"""Writes the city's panel layouts (data/city/40-*.json .. 49-*.json and data/menu/30-settings.json).

The building panel's unit cards and action sets follow strict naming patterns (a stem per unit
kind, a word per amount), so they are generated from the tables below rather than typed out by
hand. Run from the repository root after changing a table: python3 tools/city_panels_layout.py
Reference space: 1920 x 1080, y grows downward; coordinates are relative to the parent element.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "city")
MENU_OUT = os.path.join(os.path.dirname(__file__), "..", "data", "menu")

PANEL = "#0d1621e8"
# The sets a unit card opens stand over the building panel on a phone: opaque, so that nothing of
# the panel shows through them.
SET_PLATE = "#0d1621ff"
CARD = "#1f3347ff"
BUTTON = "#2f6f9fff"
ADD = "#2e7d4fff"
REMOVE = "#9a4a2aff"
# A dialog's yes (check) and no (cross), in the colours the menu's dialogs give them.
CONFIRM = "#2f8f3fff"
REFUSE = "#8f2f2fff"
HEAL = "#2a7f7aff"
TRAIN = "#7a5a1eff"
DARK = "#08101aff"
GOLD = "#ffd24aff"
WHITE = "#ffffffff"
GREY = "#b8c4d0ff"
RED = "#ff5a4aff"
GREEN = "#5ee07aff"
YELLOW = "#ffe066ff"

# The resources, population and level bar along the top edge stays in view over every panel, so
# the panels start below it; the speed buttons and the paused mark stand under its right end, and
# the panels on the right start below them.
TOP_BAR_BOTTOM = 110
RIGHT_COLUMN_TOP = 250
# On a narrow screen (less than 1900 units wide: a large interface scale, a square window) the top
# bar takes three rows: resources and level, then population and the overlay buttons, then the
# speed buttons on the right with the paused mark under them. The building panel stands under
# the first two rows, beside the speed buttons; the panels on the right start under the paused
# mark. On a tall screen (a window held upright) the panels on the right go under the building
# panel instead.
NARROW_ROW_2 = 110
NARROW_ROW_3 = 200
NARROW_RIGHT_TOP = 346
TALL_LOWER_TOP = 1140
# On an upright phone (720 units across, 1480 to 1560 high) the panels stand at the bottom, in
# reach of the thumb: the building panel against the bottom edge, the right-hand panels just above
# it.
BUILDING_PANEL_HEIGHT = 930
PHONE_ABOVE_BUILDING_PANEL = -(20 + BUILDING_PANEL_HEIGHT + 10)
# The smallest side of a button: 44 points on a phone (0.54 points a unit), what the phones' own
# guidance asks of a touch target.
TOUCH = 82
# An upright phone's top bar takes five rows of PHONE_ROW units: resources and the gear, the
# population, the threats, the level with the key help and the overlay buttons, the speed buttons
# with the paused mark; it ends at phone_row(5). Panels and dialogs are at most PHONE_WIDTH units
# wide, PHONE_SCREEN less the margins.
PHONE_ROW = 90
PHONE_SCREEN = 720
PHONE_WIDTH = PHONE_SCREEN - 40
# A phone held sideways is 720 units high and 1480 (360 x 740 points) to 1560 units across. Its
# top bar takes the narrow screen's three rows, the speed buttons ending the third at the right
# with the paused mark under them, down to SIDEWAYS_PAUSED_BOTTOM. The build and power-up panels
# stand along the bottom edge, SIDEWAYS_STRIP wide, their cards below the paused mark.
SIDEWAYS_SCREEN = (1480, 720)
SIDEWAYS_PAUSED_BOTTOM = 344
SIDEWAYS_STRIP = SIDEWAYS_SCREEN[0] - 40


def placed_at(e, key, ax, ay, x, y, size=None):
    """Gives an element another placement for a narrow or a tall screen or an upright phone: its
    anchor and pivot at (ax, ay) of its parent, offset by (x, y), and its own size if given."""
    e["rect"][key] = {"anchor": [ax, ay], "pivot": [ax, ay], "offset": [x, y]}
    if size:
        e["rect"][key]["size"] = list(size)
    return e


def placed_in(e, key, x, y, w=None, h=None):
    """The element's placement `key` in its parent, by its top-left corner; its size there where
    given (w, h or both)."""
    size = None
    if w is not None or h is not None:
        size = [w if w is not None else e["rect"]["size"][0], h if h is not None else e["rect"]["size"][1]]
    return placed_at(e, key, 0, 0, x, y, size)


def on_phone(e, x, y, w=None, h=None):
    """The element's place in its parent on an upright phone (see placed_in)."""
    return placed_in(e, "uprightPhone", x, y, w, h)


def sideways(e, x, y, w=None, h=None):
    """The element's place in its parent on a phone held sideways (see placed_in)."""
    return placed_in(e, "sidewaysPhone", x, y, w, h)


def phone_row(row):
    """The top of the upright phone's top bar's row (0 for the first)."""
    return 20 + row * PHONE_ROW


def right_column(e):
    """A panel of the right-hand column: under the paused mark on a narrow screen, under the
    building panel on a tall one, above it on an upright phone."""
    placed_at(e, "narrow", 1, 0, -20, NARROW_RIGHT_TOP)
    placed_at(e, "uprightPhone", 0, 1, 20, PHONE_ABOVE_BUILDING_PANEL)
    return placed_at(e, "tall", 0, 0, 20, TALL_LOWER_TOP)


def close_button(name, right, handler, hidden=False, top=0):
    """A panel's close button in its top right corner, `right` units from the panel's left edge."""
    return button(name, right - TOUCH, top, TOUCH, TOUCH, handler, color=RED, sprite="close", hidden=hidden)


def el(name, x, y, w, h, children=None, hidden=False, tag=None, **blocks):
    """An element placed by its top-left corner in its parent. `hidden` disables every block."""
    e = {"name": name}
    if tag:
        e["tag"] = tag
    e["rect"] = {"anchor": [0, 0], "pivot": [0, 0], "offset": [x, y], "size": [w, h]}
    for kind, block in blocks.items():
        block = dict(block)
        if hidden:
            block["enabled"] = False
        e[kind] = block
    if children:
        e["children"] = children
    return e


def pinned(e, ax, ay):
    """Pins a top-level element placed for a 1920 x 1080 screen to a point of the screen (0..1 on each
    axis), so that on other shapes of window it keeps to that edge or to the middle."""
    r = e["rect"]
    w, h = r["size"]
    x, y = r["offset"]
    r["anchor"] = r["pivot"] = [ax, ay]
    r["offset"] = [x + ax * w - ax * 1920, y + ay * h - ay * 1080]
    return e


def canvas(name, tag, children, sort=0, enabled=False, parent=None):
    e = {"name": name, "tag": tag, "rect": {"stretch": True},
         "canvas": {"sortOrder": sort, "enabled": enabled}, "children": children}
    if parent:
        e["parent"] = parent
    return e


def label(name, x, y, w, h, text="", size=28, color=WHITE, align="centre", hidden=False, tag=None):
    return el(name, x, y, w, h, hidden=hidden, tag=tag,
              text={"text": text, "fontSize": size, "color": color, "align": align})


def image(name, x, y, w, h, sprite="", color=WHITE, hidden=False, fill=None, method=None, children=None):
    block = {"sprite": sprite, "color": color}
    if fill is not None:
        block["fill"] = fill
    if method:
        block["fillMethod"] = method
    return el(name, x, y, w, h, hidden=hidden, children=children, image=block)


def button(name, x, y, w, h, handler, color=BUTTON, sprite="", hidden=False, children=None):
    """A square button with a sprite is the icon itself, in the icon's own colours; a wider one is a
    plate of `color` with the icon as its child name + "Icon", which shows and hides with it."""
    children = list(children or [])
    if sprite and w != h:
        side = min(w, h) - 24
        x_icon = w - side - 16 if children else (w - side) // 2  # beside labels, else in the middle
        children.insert(0, image(name + "Icon", x_icon, (h - side) // 2, side, side, sprite, hidden=hidden))
        sprite = ""
    elif sprite:
        color = WHITE
    return el(name, x, y, w, h, hidden=hidden, children=children or None,
              image={"sprite": sprite, "color": color}, button={"onClick": handler})


def health_bar(stem, x, y, w, h, hidden=False):
    """A dark frame with the health slider inside it."""
    fill = {"name": "FillSlider" + stem, "rect": {"stretch": True, "offset": [3, 3]},
            "slider": {"value": 1, "fillColor": GREEN, "backColor": "#3a1010ff"}}
    if hidden:
        fill["slider"]["enabled"] = False
    return image("BackgroundSlider" + stem, x, y, w, h, color=DARK, hidden=hidden, children=[fill])


def write(filename, elements, folder=OUT):
    with open(os.path.join(folder, filename), "w", encoding="utf-8") as f:
        json.dump({"elements": elements}, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------------------------------------
# Building panel: the left-hand panel with the unit cards, the action sets on the right.

KINDS = [
    # stem, card icon, sprite, damage image, healing image, trains
    ("Citizen", "CitizenIcon", "citizen", "CitizenDamageImage", "CitizensHealingImage", False),
    ("Policeman", "PolicemanIcon", "police", "PoliceDamageImage", "PolicemanHealingImage", True),
    ("Military", "MilitaryIcon", "military", "MilitaryDamageImage", "MilitaryHealingImage", True),
]
CHANGE_TAGS = {"Citizen": "ctz_lost", "Policeman": "plc_lost", "Military": "mlt_lost"}
AMOUNTS = [("One", "1", "1"), ("5", "5", "5"), ("10", "10", "10"), ("Max", "Max", "")]


def change_label(name, x, y, tag):
    # The change number rises and grows about its centre while it shows.
    return centred(label(name, x, y, 110, 44, "", 30, YELLOW, hidden=True, tag=tag))


def centred(e):
    """Pivots an element on its centre, so that a code-driven size change keeps it in place."""
    r = e["rect"]
    r["pivot"] = [0.5, 0.5]
    r["offset"] = [r["offset"][0] + r["size"][0] / 2, r["offset"][1] + r["size"][1] / 2]
    return e


def unit_card(stem, icon, sprite, damage_image, healing_image, trains, y):
    items = [
        button(stem + "Button", 20, y, 700, 112, "Show" + stem + "Buttons", color=CARD),
        image(icon, 32, y + 16, 80, 80, sprite),
        label(stem + "HeaderText", 124, y + 6, 250, 40, "", 26, GREY, "left"),
        label(stem + "QtyText", 124, y + 50, 110, 48, "0", 40, WHITE, "left"),
        change_label(stem + "QtyTextLoss", 236, y + 52, CHANGE_TAGS[stem]),
        health_bar(stem, 380, y + 18, 220, 26),
        image(healing_image, 380, y + 50, 220, 16, color=GREEN, fill=0),
        image(damage_image, 612, y + 12, 36, 36, "skull"),
        label(stem + "DamageText", 650, y + 10, 66, 40, "", 24, WHITE, "left"),
    ]
    if trains:
        items += [
            image(stem + "TrainStatsImage", 380, y + 76, 220, 24, color=DARK),
            image(stem + "TrainStateImage", 380, y + 76, 220, 24, color=YELLOW, fill=0),
            label(stem + "TrainText", 612, y + 60, 100, 44, "", 30, YELLOW, "left"),
        ]
    return items


def amount_button(stem, verb, word, suffix, caption, x, y, color):
    return button(stem + verb + "Button" + suffix, x, y, 320, 92, "OnClick" + stem + verb,
                  color=color, hidden=True, children=[
                      label(stem + verb + word + "Text", 8, 0, 160, 92, caption, 38, WHITE, "left",
                            hidden=True),
                      image(stem + verb + word + "DamageImage", 176, 28, 36, 36, "skull", hidden=True),
                      label(stem + verb + word + "DamageText", 216, 0, 100, 92, "", 28, WHITE, "left",
                            hidden=True),
                  ])


def blocker(e):
    """Makes a set's plate a button without a handler: a press on it goes to nothing under it (on a
    phone a set stands over part of the building panel and its buttons)."""
    e["button"] = {"enabled": e["image"].get("enabled", True)}
    return e


def action_set(stem, trains):
    sign = {"Add": "+ ", "Remove": "- "}
    children = [
        close_button(stem + "CancelButton", 710, "Hide" + stem + "Buttons", hidden=True),
        label(stem + "AddHeaderText", 20, 16, 320, 56, "", 32, GREEN, "left", hidden=True),
        label(stem + "RemoveHeaderText", 380, 16, 240, 56, "", 32, RED, "left", hidden=True),
    ]
    for row, (word, suffix, count) in enumerate(AMOUNTS):
        y = 82 + row * 102
        for verb, x, color in (("Add", 20, ADD), ("Remove", 380, REMOVE)):
            caption = sign[verb] + count if count else ""
            children.append(amount_button(stem, verb, word, suffix, caption, x, y, color))
    children.append(button(stem + "HealButton", 20, 494, 680, 92, "OnClick" + stem + "Heal", color=HEAL,
                           hidden=True, children=[
                               label(stem + "HealText", 16, 0, 340, 92, "", 36, WHITE, "left", hidden=True),
                               image(stem + "HealPriceImage", 450, 26, 40, 40, "potion", hidden=True),
                               label(stem + "HealPriceText", 496, 0, 170, 92, "", 36, WHITE, "left",
                                     hidden=True),
                           ]))
    height = 600
    if trains:
        for i, (word, suffix, count) in enumerate(AMOUNTS[:3]):
            children.append(button(stem + "TrainButton" + suffix, 20 + i * 233, 600, 214, 100,
                                   "OnClick" + stem + "Train", color=TRAIN, hidden=True, children=[
                                       label(stem + "Train" + word + "Text", 0, 4, 214, 48, "", 28, WHITE,
                                             hidden=True),
                                       image(stem + "Train" + word + "PriceImage", 40, 56, 34, 34, "coin",
                                             hidden=True),
                                       label(stem + "Train" + word + "PriceText", 78, 50, 120, 46, "", 30,
                                             GOLD, "left", hidden=True),
                                   ]))
        height = 716
    return right_column(pinned(blocker(image(stem + "ButtonBorder", 1180, RIGHT_COLUMN_TOP, 720, height,
                                             color=SET_PLATE, hidden=True, children=children)), 1, 0))


def infected_set():
    return right_column(pinned(blocker(image("InfectedButtonBorder", 1180, RIGHT_COLUMN_TOP, 720, 230, color=SET_PLATE, hidden=True, children=[
        close_button("InfectedCancelButton", 710, "HideInfectedButtons", hidden=True),
        button("InfectedHealButton", 20, 84, 680, 110, "OnClickInfectedHeal", color=HEAL, hidden=True,
               children=[
                   label("InfectedHealText", 16, 0, 340, 110, "", 38, WHITE, "left", hidden=True),
                   image("InfectedHealPriceImage", 450, 35, 40, 40, "elixir", hidden=True),
                   label("InfectedHealPriceText", 496, 0, 170, 110, "", 38, WHITE, "left", hidden=True),
               ]),
    ])), 1, 0))


UPGRADES = [
    # element prefix/suffix pattern, sprite, handler, initial price
    ({"button": "BarricadsUpgradeButton", "image": "BarricadsImage", "header": "BarricadsHeaderText",
      "desc": "BarricadsDescriptionText", "cost": "BarricadsCostText", "coin": "BarricadsCostImage"},
     "barricade", "OnClickBarricadsUpgrade", "2000"),
    ({"button": "TowerUpgradeButton", "image": "TowerImage", "header": "TowerHeaderText",
      "desc": "TowerDescriptionText", "cost": "TowerCostText", "coin": "TowerCostImage"},
     "tower", "OnClickTowerUpgrade", "500"),
    ({"button": "TowerUpgradeButtonFlames", "image": "TowerImageFlames", "header": "TowerHeaderTextFlames",
      "desc": "TowerDescriptionTextFlames", "cost": "TowerCostTextFlames", "coin": "TowerCostImageFlames"},
     "tower", "OnClickTowerUpgradeFlames", "1000"),
    ({"button": "TowerUpgradeButtonPlazma", "image": "TowerImagePlazma", "header": "TowerHeaderTextPlazma",
      "desc": "TowerDescriptionTextPlazma", "cost": "TowerCostTextPlazma", "coin": "TowerCostImagePlazma"},
     "tower", "OnClickTowerUpgradePlazma", "1500"),
    ({"button": "BlowBuildingButton", "image": "BlowBuildingImage", "header": "BlowBuildingHeaderText",
      "desc": "BlowBuildingDescriptionText", "cost": "BlowBuildingCostText", "coin": "BlowBuildingCostImage"},
     "bomb", "OnClickPowerupBlowBuilding", "5000"),
]


def upgrades_dialog():
    children = [
        label("UpgradesDescHeaderText", 20, 8, 860, 64, "", 40, WHITE, "left", hidden=True),
        close_button("CloseUpgradesButton", 980, "HideUpgrades", hidden=True),
    ]
    for i, (names, sprite, handler, price) in enumerate(UPGRADES):
        y = 82 + i * 156
        children += [
            image(names["image"], 20, y, 130, 130, sprite, hidden=True),
            label(names["header"], 166, y, 530, 48, "", 30, GOLD, "left", hidden=True),
            label(names["desc"], 166, y + 48, 530, 90, "", 24, GREY, "left", hidden=True),
            button(names["button"], 716, y + 14, 264, 112, handler, color=ADD, hidden=True, children=[
                image(names["coin"], 24, 36, 40, 40, "coin", hidden=True),
                label(names["cost"], 72, 0, 180, 112, price, 36, GOLD, "left", hidden=True),
            ]),
        ]
    children.append(label("UpgradesInfoText", 20, 870, 960, 70, "", 28, YELLOW, hidden=True))
    return right_column(pinned(image("UpgradesDialog", 520, TOP_BAR_BOTTOM, 1000, 960, color="#101c2aff", hidden=True,
                                     children=children), 0.5, 0.5))


def building_panel():
    panel = [
        label("BuildingHeaderText", 20, 8, 470, 64, "", 40, WHITE, "left"),
        label("BuildQtyText", 490, 8, 146, 64, "", 32, GREY, "right"),
        close_button("CloseBuildingButton", 726, "OnClickCancelBuilding"),
        # Strength of the two sides and the time to the next fight.
        centred(image("ZombieStrengthImage", 20, 80, 72, 72, "zombie")),
        label("ZombieStrengthText", 98, 80, 200, 72, "0", 36, RED, "left"),
        image("FightTimerBack", 334, 80, 72, 72, "circle", color=DARK),
        image("FightTimerImage", 334, 80, 72, 72, "circle", color=YELLOW, fill=0, method="radial"),
        label("HumanStrengthText", 444, 80, 200, 72, "0", 36, GREEN, "right"),
        centred(image("HumanStrengthImage", 650, 80, 72, 72, "citizen")),
        # Zombies.
        image("ZombiesIcon", 20, 168, 72, 72, "zombie"),
        label("ZombiesHeaderText", 104, 162, 250, 36, "", 24, GREY, "left"),
        label("ZombiesQtyText", 104, 196, 110, 44, "0", 36, RED, "left"),
        change_label("ZombiesQtyTextLoss", 216, 196, "zmb_lost"),
        health_bar("Zombie", 380, 184, 220, 26),
        image("ZombieDamageImage", 612, 178, 36, 36, "skull"),
        label("ZombieDamageText", 650, 176, 66, 40, "", 24, WHITE, "left"),
        # Infected.
        button("InfectedButton", 20, 252, 72, 72, "ShowInfectedButtons", color=CARD, sprite="infected"),
        label("InfectedHeaderText", 104, 246, 250, 36, "", 24, GREY, "left"),
        label("InfectedQtyText", 104, 280, 110, 44, "0", 36, YELLOW, "left"),
        change_label("InfectedQtyTextIncrease", 216, 280, "inf_lost"),
        image("InfectedCureBack", 380, 272, 220, 26, color=DARK),
        image("InfectedCureImage", 380, 272, 220, 26, color=YELLOW, fill=0),
    ]
    for i, kind in enumerate(KINDS):
        panel += unit_card(*kind, 344 + i * 124)
    panel += [
        label("BuildingInfoText", 20, 716, 700, 72, "", 28, YELLOW),
        button("BuildingUpgradesButton", 20, 800, 220, 110, "ShowUpgrades", color=TRAIN, children=[
            label("BuildingUpgradesText", 0, 0, 220, 110, "", 28, WHITE)]),
        button("BuildingAbandonButton", 260, 800, 220, 110, "OnClickAbandon", color=BUTTON, children=[
            label("BuildingAbandonText", 0, 0, 220, 110, "", 24, WHITE)]),
        button("BuildingDestroyButton", 500, 800, 220, 110, "OnClickDestroy", color=REMOVE, sprite="minus"),
    ]
    building = placed_at(image("BuildingPanel", 20, TOP_BAR_BOTTOM, 740, BUILDING_PANEL_HEIGHT, color=PANEL,
                               children=panel), "narrow", 0, 0, 20, NARROW_ROW_3)
    children = [building]
    children += [action_set(stem, trains) for stem, _, _, _, _, trains in KINDS]
    children += [infected_set(), upgrades_dialog()]
    for key, places in (("sidewaysPhone", sideways_phone_places()), ("uprightPhone", upright_phone_places())):
        for child in children:
            place_on_phone(child, key, places)
        assert not places, f"{key} places elements the panel does not have: {sorted(places)}"
    return [canvas("CanvasBuilding", "CanvasBuilding", children, sort=5)]


# ---------------------------------------------------------------------------------------------
# The building panel on a phone. Its texts are large enough there only at full size, so the panel
# and the sets it opens are laid out anew for each way of holding the phone, to fit the screen
# without shrinking: held sideways (720 units high) the panel stands under the top bar at the left
# in two columns, the unit cards beside the strengths and the zombies; held upright (720 units
# across) it stands in one column against the bottom edge, in reach of the thumb. The sets a card
# opens share one compact layout on both: the amounts in two rows of four.
#
# The tables below give every element of the building canvas its place on each phone: the top-level
# ones by a placement on the screen, the others by (x, y, width, height) in their parent.

SIDEWAYS_PANEL = (20, 200)  # under the top bar's first two rows, beside the speed buttons
SIDEWAYS_PANEL_SIZE = (1040, 480)
UPRIGHT_PANEL_WIDTH = 680
PHONE_CARD_HEIGHT = 90
PAD = 12


def phone_header(t, width):
    t["BuildingHeaderText"] = (PAD, 8, width - 2 * PAD - TOUCH - 150, 66)
    t["BuildQtyText"] = (width - PAD - TOUCH - 150, 8, 140, 66)
    t["CloseBuildingButton"] = (width - TOUCH, 0, TOUCH, TOUCH)


def phone_strength(t, x, y, w, h=72):
    side = h - 8
    t["ZombieStrengthImage"] = (x, y + 4, side, side)
    t["ZombieStrengthText"] = (x + side + 8, y, 120, h)
    for name in ("FightTimerBack", "FightTimerImage"):
        t[name] = (x + (w - side) // 2, y + 4, side, side)
    t["HumanStrengthText"] = (x + w - side - 128, y, 120, h)
    t["HumanStrengthImage"] = (x + w - side, y + 4, side, side)


def phone_bar_and_damage(t, bar, skull, damage, x, y, w, stacked=False):
    """A health bar at the right end of a row `w` wide, with the skull and the damage after it or,
    `stacked` (a narrow row), under it."""
    if stacked:
        t[bar] = (x + w - 170, y + 10, 170, 24)
        t[skull] = (x + w - 170, y + 40, 30, 30)
        t[damage] = (x + w - 134, y + 34, 100, 38)
    else:
        t[bar] = (x + w - 270, y + 14, 160, 24)
        t[skull] = (x + w - 104, y + 10, 32, 32)
        t[damage] = (x + w - 70, y + 4, 66, 42)


def phone_zombies(t, x, y, w, stacked):
    bar = w - (170 if stacked else 270)
    t["ZombiesIcon"] = (x, y + 4, 64, 64)
    t["ZombiesHeaderText"] = (x + 76, y, bar - 84, 32)
    t["ZombiesQtyText"] = (x + 76, y + 30, 100, 44)
    t["ZombiesQtyTextLoss"] = (x + 176, y + 30, 90, 44)
    phone_bar_and_damage(t, "BackgroundSliderZombie", "ZombieDamageImage", "ZombieDamageText", x, y, w,
                         stacked)


def phone_infected(t, x, y, w, stacked):
    bar = w - (170 if stacked else 270)
    t["InfectedButton"] = (x, y, TOUCH, TOUCH)
    t["InfectedHeaderText"] = (x + 94, y + 4, bar - 102, 32)
    t["InfectedQtyText"] = (x + 94, y + 34, 100, 44)
    t["InfectedQtyTextIncrease"] = (x + 194, y + 34, 90, 44)
    for name in ("InfectedCureBack", "InfectedCureImage"):
        t[name] = (x + bar, y + 28, 170 if stacked else 160, 26)


def phone_card(t, kind, x, y, w):
    stem, icon, _, damage_image, healing_image, trains = kind
    t[stem + "Button"] = (x, y, w, PHONE_CARD_HEIGHT)
    t[icon] = (x + 10, y + 13, 64, 64)
    t[stem + "HeaderText"] = (x + 84, y + 4, 200, 36)
    t[stem + "QtyText"] = (x + 84, y + 40, 100, 46)
    t[stem + "QtyTextLoss"] = (x + 184, y + 42, 90, 44)
    phone_bar_and_damage(t, "BackgroundSlider" + stem, damage_image, stem + "DamageText", x, y, w)
    t[healing_image] = (x + w - 270, y + 42, 160, 14)
    if trains:
        # The training bar, and the count in training after it (a word before the first count).
        for name in (stem + "TrainStatsImage", stem + "TrainStateImage"):
            t[name] = (x + w - 270, y + 62, 110, 20)
        t[stem + "TrainText"] = (x + w - 154, y + 46, 150, 42)


def phone_cards(t, x, y, w):
    for i, kind in enumerate(KINDS):
        phone_card(t, kind, x, y + i * (PHONE_CARD_HEIGHT + 6), w)
    return y + len(KINDS) * (PHONE_CARD_HEIGHT + 6) - 6


def phone_panel_buttons(t, x, y, width):
    """The upgrades, abandon and destroy buttons side by side, each a third of `width`."""
    w = (width - 2 * 10) // 3
    for i, stem in enumerate(("Upgrades", "Abandon")):
        t["Building" + stem + "Button"] = (x + i * (w + 10), y, w, TOUCH)
        t["Building" + stem + "Text"] = (0, 0, w, TOUCH)
    t["BuildingDestroyButton"] = (x + 2 * (w + 10), y, w, TOUCH)
    side = TOUCH - 24
    t["BuildingDestroyButtonIcon"] = ((w - side) // 2, 12, side, side)


def phone_action_set(t, stem, trains, width):
    """The amounts in two rows of four, each row under its heading or, on a wide set, after it;
    the heal button with the close button beside it; then the training buttons."""
    heading = 150 if width >= 600 else 0  # beside the row, else a strip above it
    strip = 0 if heading else 36
    w = (width - 2 * PAD - heading - 3 * 6) // 4
    y = 6 if strip else PAD
    for verb in ("Add", "Remove"):
        if strip:
            t[stem + verb + "HeaderText"] = (PAD, y, width - 2 * PAD, strip - 2)
            y += strip
        else:
            t[stem + verb + "HeaderText"] = (PAD, y, heading - 8, TOUCH)
        for i, (word, suffix, _) in enumerate(AMOUNTS):
            t[stem + verb + "Button" + suffix] = (PAD + heading + i * (w + 6), y, w, TOUCH)
            t[stem + verb + word + "Text"] = (6, 0, w - 12, 46)
            t[stem + verb + word + "DamageImage"] = (6, 48, 28, 28)
            t[stem + verb + word + "DamageText"] = (38, 42, w - 42, 40)
        y += TOUCH + (4 if strip else 8)
    y += 4 if strip else 0
    heal = width - 2 * PAD - TOUCH - 10
    t[stem + "HealButton"] = (PAD, y, heal, TOUCH)
    phone_heal_contents(t, stem + "Heal", heal)
    t[stem + "CancelButton"] = (width - PAD - TOUCH, y, TOUCH, TOUCH)
    if not trains:
        return y + TOUCH + (10 if strip else PAD)
    # On a narrow set a training caption takes two lines ("TRAIN" over the count) where it is long.
    y += TOUCH + 8
    w = (width - 2 * PAD - 2 * 10) // 3
    caption = 64 if strip else 38
    for i, (word, suffix, _) in enumerate(AMOUNTS[:3]):
        t[stem + "TrainButton" + suffix] = (PAD + i * (w + 10), y, w, caption + 44)
        t[stem + "Train" + word + "Text"] = (0, 2, w, caption)
        t[stem + "Train" + word + "PriceImage"] = (w // 2 - 60, caption + 8, 30, 30)
        t[stem + "Train" + word + "PriceText"] = (w // 2 - 26, caption + 2, 120, 40)
    return y + caption + 44 + (10 if strip else PAD)


def phone_heal_contents(t, stem, w):
    t[stem + "Text"] = (16, 0, w - 230, TOUCH)
    t[stem + "PriceImage"] = (w - 200, 21, 40, 40)
    t[stem + "PriceText"] = (w - 154, 0, 150, TOUCH)


def phone_infected_set(t, width):
    heal = width - 2 * PAD - TOUCH - 10
    t["InfectedHealButton"] = (PAD, PAD, heal, TOUCH)
    phone_heal_contents(t, "InfectedHeal", heal)
    t["InfectedCancelButton"] = (width - PAD - TOUCH, PAD, TOUCH, TOUCH)
    return TOUCH + 2 * PAD


def phone_upgrades(t, width, columns):
    """The upgrades in `columns` columns, the message in the place after the last."""
    t["UpgradesDescHeaderText"] = (PAD, 8, width - 3 * PAD - TOUCH, 66)
    t["CloseUpgradesButton"] = (width - TOUCH, 0, TOUCH, TOUCH)
    w = (width - 2 * PAD - (columns - 1) * 16) // columns
    h = 124
    places = []
    for i in range(len(UPGRADES) + 1):
        places.append((PAD + (i % columns) * (w + 16), TOUCH + 8 + (i // columns) * (h + 6)))
    for (names, _, _, _), (x, y) in zip(UPGRADES, places):
        t[names["image"]] = (x, y + 30, 64, 64)
        t[names["header"]] = (x + 72, y, w - 72 - 168, 36)
        t[names["desc"]] = (x + 72, y + 36, w - 72 - 168, 88)
        t[names["button"]] = (x + w - 164, y + 20, 164, 84)
        t[names["coin"]] = (12, 24, 36, 36)
        t[names["cost"]] = (54, 0, 106, 84)
    x, y = places[-1]
    if len(UPGRADES) % columns:
        t["UpgradesInfoText"] = (x, y, w, h)
        return y + h + PAD
    t["UpgradesInfoText"] = (x, y, width - 2 * PAD, 60)
    return y + 60 + PAD


def at(ax, ay, x, y, w, h, pivot=None):
    """A top-level element's place on the screen: its point `pivot` (by default (ax, ay)) at the
    point (ax, ay) of the screen, offset by (x, y)."""
    return {"anchor": [ax, ay], "pivot": pivot or [ax, ay], "offset": [x, y], "size": [w, h]}


def phone_sets(t, set_at, width):
    for stem, _, _, _, _, trains in KINDS:
        t[stem + "ButtonBorder"] = set_at(phone_action_set(t, stem, trains, width), width)
    t["InfectedButtonBorder"] = set_at(phone_infected_set(t, width), width)


def sideways_phone_places():
    t = {}
    width, height = SIDEWAYS_PANEL_SIZE
    t["BuildingPanel"] = at(0, 0, *SIDEWAYS_PANEL, width, height)
    phone_header(t, width)
    cards_width = 560
    bottom = phone_cards(t, PAD, TOUCH + 8, cards_width)
    right, right_width = PAD + cards_width + 20, width - 2 * PAD - cards_width - 20
    phone_strength(t, right, TOUCH + 8, right_width)
    phone_zombies(t, right, TOUCH + 88, right_width, True)
    phone_infected(t, right, TOUCH + 168, right_width, True)
    y = bottom + 10
    phone_panel_buttons(t, PAD, y, 3 * 212 + 20)
    t["BuildingInfoText"] = (PAD + 3 * 212 + 40, y, width - 2 * PAD - 3 * 212 - 40, TOUCH)
    # The sets a card opens stand over the panel's right-hand column, the card in view beside them,
    # and end short enough of the screen's right edge to leave room for the tutorial's narrow
    # dialog there.
    x = SIDEWAYS_PANEL[0] + right
    phone_sets(t, lambda h, w: at(0, 0, x, SIDEWAYS_PANEL[1], w, h), 496)
    upgrades_width = 1170  # up to the speed buttons
    t["UpgradesDialog"] = at(0, 0, *SIDEWAYS_PANEL, upgrades_width, phone_upgrades(t, upgrades_width, 2))
    return t


def upright_phone_places():
    t = {}
    width = UPRIGHT_PANEL_WIDTH
    phone_header(t, width)
    inner = width - 2 * PAD
    phone_strength(t, PAD, TOUCH + 6, inner, 64)
    phone_zombies(t, PAD, TOUCH + 76, inner, False)
    phone_infected(t, PAD, TOUCH + 154, inner, False)
    bottom = phone_cards(t, PAD, TOUCH + 244, inner)
    t["BuildingInfoText"] = (PAD, bottom + 6, inner, 64)
    phone_panel_buttons(t, PAD, bottom + 76, inner)
    height = bottom + 76 + TOUCH + PAD
    t["BuildingPanel"] = at(0, 1, 20, -20, width, height)
    # The sets a card opens stand over the top of the panel, down to the first card: a set opens
    # only its own card, which stays in view under it, and the screen above the panel stays free
    # for the city (and the tutorial's dialog).
    phone_sets(t, lambda h, w: at(0, 1, 20, -(20 + height), w, h, pivot=[0, 0]), width)
    for stem, _, _, _, _, _ in KINDS:
        assert t[stem + "ButtonBorder"]["size"][1] <= t[stem + "Button"][1] - 6, stem
    upgrades_height = phone_upgrades(t, width, 1)
    t["UpgradesDialog"] = at(0, 1, 20, -20, width, upgrades_height)
    return t


def place_on_phone(e, key, places):
    """Gives `e` and everything in it the placement `key` from `places`; every element with a
    rectangle of its own must have one there."""
    r = e["rect"]
    if not r.get("stretch"):
        place = places.pop(e["name"])
        if isinstance(place, tuple):
            x, y, w, h = place
            px, py = r["pivot"]
            place = {"anchor": [0, 0], "pivot": [px, py], "offset": [x + px * w, y + py * h], "size": [w, h]}
        r[key] = place
    for child in e.get("children", []):
        place_on_phone(child, key, places)


# ---------------------------------------------------------------------------------------------
# Build panel (empty lot) and power-up panel.

BUILD_KINDS = [
    # button stem, header label, sprite, handler, price
    ("Bank", "BankHeaderText", "coin", "OnClickBuildBank", "1000"),
    ("Hospital", "HospitalHeaderText", "heart", "OnClickBuildHospital", "500"),
    ("Lab", "LabHeaderText", "elixir", "OnClickBuildLab", "300"),
    ("Police", "PoliceHeaderText", "police", "OnClickBuildPolice", "1000"),
    ("Military", "MilitaryBuildHeaderText", "military", "OnClickBuildMilitary", "2000"),
    ("Survival", "SurvivalHeaderText", "home", "OnClickBuildSurvival", "1000"),
]


def offer_card(button_name, handler, x, y, w, h, icon, sprite, header, desc, cost_image, cost, price):
    return button(button_name, x, y, w, h, handler, color=CARD, children=[
        image(icon, (w - 96) // 2, 10, 96, 96, sprite),
        # Room for a title of two lines, which a long name takes where the panel shrinks to fit
        # an upright screen.
        label(header, 8, 106, w - 16, 72, "", 26, GOLD),
        label(desc, 12, 180, w - 24, h - 250, "", 24, GREY),
        image(cost_image, w // 2 - 80, h - 60, 40, 40, "coin"),
        label(cost, w // 2 - 34, h - 70, 140, 60, price, 32, GOLD, "left"),
    ])


def offer_card_on_phone(card, x, y, w, h, title_lines):
    """The card's place and inside on an upright phone: a card `w` x `h` at (x, y) with a smaller
    icon, a title of `title_lines` lines and the description under it."""
    on_phone(card, x, y, w, h)
    icon, header, desc, coin, cost = card["children"]
    title_height = 36 * title_lines
    on_phone(icon, (w - 64) // 2, 8, 64, 64)
    on_phone(header, 4, 74, w - 8, title_height)
    on_phone(desc, 6, 78 + title_height, w - 12, h - 142 - title_height)
    on_phone(coin, w // 2 - 80, h - 54, 40, 40)
    on_phone(cost, w // 2 - 34, h - 62, 140, 56)
    return card


# Held sideways the offer panels are a strip of six cards along the bottom edge: a header row with
# the close button at its left end (the right end lies under the speed buttons), the cards, and
# the refusal line under them.
SIDEWAYS_STRIP_HEADER = TOUCH + 6
SIDEWAYS_STRIP_HEIGHT = SIDEWAYS_SCREEN[1] - 20 - SIDEWAYS_PAUSED_BOTTOM + SIDEWAYS_STRIP_HEADER
SIDEWAYS_CARD = ((SIDEWAYS_STRIP - 24 - 5 * 6) // 6, SIDEWAYS_STRIP_HEIGHT - SIDEWAYS_STRIP_HEADER - 62)


def offer_card_sideways(card):
    """The card's inside on a phone held sideways: the icon and the price side by side along its
    top, the title of up to two lines under them, the description below."""
    w, h = SIDEWAYS_CARD
    icon, header, desc, coin, cost = card["children"]
    sideways(icon, 8, 6, 56, 56)
    sideways(coin, 72, 14, 40, 40)
    sideways(cost, 116, 6, w - 120, 56)
    sideways(header, 4, 66, w - 8, 72)
    sideways(desc, 6, 140, w - 12, h - 146)
    return card


def offer_strip_sideways(panel, cards, info):
    """Lays `panel` out as the sideways phone's strip of `cards`, `info` the line under them."""
    w, h = SIDEWAYS_CARD
    for i, card in enumerate(cards):
        sideways(offer_card_sideways(card), 12 + i * (w + 6), SIDEWAYS_STRIP_HEADER, w, h)
    sideways(info, 20, SIDEWAYS_STRIP_HEADER + h + 6, SIDEWAYS_STRIP - 40, 50)
    return placed_at(panel, "sidewaysPhone", 0.5, 1, 0, -20, [SIDEWAYS_STRIP, SIDEWAYS_STRIP_HEIGHT])


def build_panel():
    cards = []
    for i, (stem, header, sprite, handler, price) in enumerate(BUILD_KINDS):
        cards.append(offer_card(stem + "BuildButton", handler, 20 + i * 296, 92, 280, 340, stem + "BuildImage",
                                sprite, header, stem + "DescriptionText", stem + "BuildCostImage",
                                stem + "BuildCostText", price))
    # The close button at the left end of the header: the right end lies under the speed buttons
    # when a screen held sideways is only 720 units high (a phone).
    panel = [close_button("CloseBuildButton", 20 + TOUCH, "OnClickCancelBuild", top=6),
             label("BuildHeaderText", 40 + TOUCH, 8, 1000, 64, "", 40, WHITE, "left")]
    panel += cards
    panel.append(label("BuildInfoText", 20, 436, 1760, 60, "", 30, YELLOW))
    # On an upright phone the six cards stand in two rows of three, the panel against the bottom.
    card_w, card_h, gap = (PHONE_WIDTH - 24 - 2 * 6) // 3, 330, 6
    for i, card in enumerate(cards):
        offer_card_on_phone(card, 12 + (i % 3) * (card_w + gap), 92 + (i // 3) * (card_h + gap), card_w, card_h, 2)
    on_phone(panel[1], 40 + TOUCH, 8, PHONE_WIDTH - 60 - TOUCH)
    on_phone(panel[-1], 20, 92 + 2 * (card_h + gap), PHONE_WIDTH - 40)
    build = pinned(image("BuildPanel", 60, 560, 1800, 500, color=PANEL, children=panel), 0.5, 1)
    placed_at(build, "uprightPhone", 0.5, 1, 0, -20, [PHONE_WIDTH, 92 + 2 * (card_h + gap) + 70])
    sideways(panel[0], 12, 4)
    sideways(panel[1], 24 + TOUCH, 8, 900)  # short of the speed buttons
    offer_strip_sideways(build, cards, panel[-1])
    return [canvas("CanvasBuild", "CanvasBuild", [build], sort=5)]


POWERUPS = [
    # stem of the element names, sprite, handler, price
    ("MaxUnits2X", "plus", "OnClickPowerupMaxUnits2X", "2000"),
    ("MaxUnits3X", "plus", "OnClickPowerupMaxUnits3X", "5000"),
    ("Cure", "potion", "OnClickPowerupMaxUnits2XFasterCure", "6000"),  # the healing potion it doubles
    ("Gold", "coin", "OnClickPowerupMaxUnits2XFasterGold", "10000"),
    ("CitizensDamage2X", "skull", "OnClickPowerupMaxUnits2XCitizensMoreDamage", "20000"),
    ("CitizensDamage3X", "skull", "OnClickPowerupMaxUnits3XCitizensMoreDamage", "50000"),
]


def powerup_panel():
    panel = [image("PowerupsHeaderImage", 20, 8, 64, 64, "star"),
             close_button("ClosePowerupsButton", 1580, "OnClickCancelPowerups")]
    for i, (stem, sprite, handler, price) in enumerate(POWERUPS):
        x, y = 20 + (i % 3) * 525, 84 + (i // 3) * 320
        panel.append(offer_card(stem + "BuildButton", handler, x, y, 505, 304, stem + "Image", sprite,
                                stem + "HeaderText", stem + "DescriptionText", stem + "BuildCostImage",
                                stem + "BuildCostText", price))
    panel.append(label("PowerupsInfoText", 20, 728, 1560, 60, "", 30, YELLOW))
    # On an upright phone the six cards stand in three rows of two, the panel against the bottom.
    card_w, card_h = (PHONE_WIDTH - 40 - 12) // 2, 260
    for i, card in enumerate(panel[2:-1]):
        offer_card_on_phone(card, 20 + (i % 2) * (card_w + 12), 84 + (i // 2) * (card_h + 12), card_w, card_h, 1)
    on_phone(panel[1], PHONE_WIDTH - 20 - TOUCH, 0)
    on_phone(panel[-1], 20, 84 + 3 * (card_h + 12), PHONE_WIDTH - 40)
    powerups = right_column(pinned(image("PowerupsPanel", 160, RIGHT_COLUMN_TOP, 1600, 800, color=PANEL,
                                         children=panel), 0.5, 0.5))
    placed_at(powerups, "uprightPhone", 0.5, 1, 0, -20, [PHONE_WIDTH, 84 + 3 * (card_h + 12) + 70])
    sideways(panel[1], 12, 4)
    sideways(panel[0], 28 + TOUCH, 12)
    offer_strip_sideways(powerups, panel[2:-1], panel[-1])
    return [canvas("CanvasPowerups", "CanvasPowerups", [powerups], sort=5)]


# ---------------------------------------------------------------------------------------------
# The control overlay's own buttons, the quit and stage dialogs, the end of the level.

def overlay_buttons():
    # Along the top edge, between the population bar and the level number.
    return [
        button("PowerupsButton", 1686 - 3 * TOUCH - 16, 20, TOUCH, TOUCH, "OnClickPowerups", color=TRAIN,
               sprite="star"),
        button("StageInfoButton", 1686 - 2 * TOUCH - 8, 20, TOUCH, TOUCH, "OnClickStageInfo", color=CARD,
               sprite="trophy"),
        button("PauseButton", 1686 - TOUCH, 20, TOUCH, TOUCH, "OnClickPause", color=CARD, sprite="pause"),
    ]


def overlay_buttons_on_phone(elements):
    """On an upright phone the overlay buttons end the fourth row, right of the level number."""
    for i, e in enumerate(elements):
        placed_at(e, "uprightPhone", 1, 0, -20 - (2 - i) * (TOUCH + 8), phone_row(3))
    return elements


def speed_bar():
    # Pause, 1x, 2x, 3x under the top bar's right end; the paused mark below them.
    buttons = [("SpeedPauseButton", "OnClickSpeedPause", "II"), ("Speed1Button", "OnClickSpeed1", "1x"),
               ("Speed2Button", "OnClickSpeed2", "2x"), ("Speed3Button", "OnClickSpeed3", "3x")]
    side, gap = TOUCH, 6
    x0 = 1920 - 20 - 4 * side - 3 * gap
    bar = [button(name, x0 + i * (side + gap), TOP_BAR_BOTTOM, side, side, handler, color=CARD,
                  children=[dict(label(name + "Text", 0, 0, side, side, caption, 34, WHITE), rect={"stretch": True})])
           for i, (name, handler, caption) in enumerate(buttons)]
    bar.append(el("PausedMark", x0, TOP_BAR_BOTTOM + side + 6, 4 * side + 3 * gap, 50, hidden=True,
                  image={"sprite": "", "color": "#000000c0"},
                  text={"text": "PAUSED", "fontSize": 34, "color": YELLOW, "align": "centre"}))
    return bar


def tall_speed_bar(bar):
    """On a tall screen the speed buttons stand in the third row beside the building panel, where
    only smaller ones fit: 70 units a side."""
    side, gap = 70, 6
    for i, e in enumerate(bar[:4]):
        placed_at(e, "tall", 1, 0, -20 - (3 - i) * (side + gap), NARROW_ROW_3)["rect"]["tall"]["size"] = [side, side]
    mark = placed_at(bar[4], "tall", 1, 0, -20, NARROW_ROW_3 + side + 8)
    mark["rect"]["tall"]["size"] = [4 * side + 3 * gap, 56]
    return bar


def phone_speed_bar(bar):
    """On an upright phone the speed buttons fill the right of the fifth row, the paused mark its
    left."""
    for i, e in enumerate(bar[:4]):
        placed_at(e, "uprightPhone", 1, 0, -20 - (3 - i) * (TOUCH + 6), phone_row(4))
    speed_left = PHONE_SCREEN - 20 - 4 * TOUCH - 3 * 6
    placed_at(bar[4], "uprightPhone", 0, 0, 20, phone_row(4) + 16, [speed_left - 40, 50])
    return bar


def narrow_rows(elements, y):
    """Moves a group of elements pinned to the top right corner down to row `y` on a narrow screen
    and against the right edge, keeping their places within the group."""
    top = min(e["rect"]["offset"][1] for e in elements)
    shift = -20 - max(e["rect"]["offset"][0] for e in elements)
    for e in elements:
        x, y_own = e["rect"]["offset"]
        placed_at(e, "narrow", 1, 0, x + shift, y + y_own - top)
    return elements


def key_help_button():
    # In the gap between the population bar and the overlay buttons; on a narrow screen in the
    # first row, left of the level number.
    left_of_overlay = 1686 - 3 * TOUCH - 16
    e = pinned(button("KeyHelpButton", left_of_overlay - 8 - TOUCH, 20, TOUCH, TOUCH, "OnClickKeyHelp", color=CARD,
                      children=[label("KeyHelpButtonText", 0, 0, TOUCH, TOUCH, "?", 44, WHITE)]), 1, 0)
    placed_at(e, "uprightPhone", 1, 0, -20 - 3 * (TOUCH + 8), phone_row(3))
    return placed_at(e, "narrow", 1, 0, -230, 20)


def settings_button():
    # Left of the speed buttons; on a narrow screen in the first row, left of the key help.
    speed_bar_left = 1920 - 20 - 4 * TOUCH - 3 * 6
    e = pinned(button("SettingsOpenButton", speed_bar_left - 10 - TOUCH, TOP_BAR_BOTTOM, TOUCH, TOUCH,
                      "OnClickSettingsOpen", sprite="gear"), 1, 0)
    placed_at(e, "uprightPhone", 1, 0, -20, phone_row(0))
    return placed_at(e, "narrow", 1, 0, -324, 20)


# On an upright phone the settings' controls start this far from the dialog's left edge, and a
# switch is this wide.
PHONE_CONTROLS_LEFT = 330
PHONE_SWITCH_WIDTH = PHONE_WIDTH - 20 - PHONE_CONTROLS_LEFT


def stepper(stem, y):
    """A value between a minus and a plus button."""
    value_width = PHONE_SWITCH_WIDTH - 2 * TOUCH - 12
    return [
        on_phone(button(stem + "DownButton", 700 - TOUCH, y + 10, TOUCH, TOUCH, "OnClick" + stem + "Down", color=CARD,
                        children=[label(stem + "DownText", 0, 0, TOUCH, TOUCH, "−", 44, WHITE)]),
                 PHONE_CONTROLS_LEFT, y + 10),
        on_phone(label(stem + "ValueText", 712, y + 10, 236, 50, "", 32, WHITE),
                 PHONE_CONTROLS_LEFT + TOUCH + 6, y + 10, value_width),
        on_phone(button(stem + "UpButton", 960, y + 10, TOUCH, TOUCH, "OnClick" + stem + "Up", color=CARD,
                        children=[label(stem + "UpText", 0, 0, TOUCH, TOUCH, "+", 44, WHITE)]),
                 PHONE_WIDTH - 20 - TOUCH, y + 10),
    ]


def switch(stem, y):
    e = button(stem + "Button", 712, y + 10, 328, TOUCH, "OnClick" + stem, color=BUTTON,
               children=[label(stem + "ButtonText", 0, 0, 328, TOUCH, "", 32, WHITE)])
    on_phone(e["children"][0], 0, 0, PHONE_SWITCH_WIDTH)
    return [on_phone(e, PHONE_CONTROLS_LEFT, y + 10, PHONE_SWITCH_WIDTH)]


# The rows of the settings dialog: the whole dialog (700 units) stands in a screen 720 units high (a
# phone held sideways) without shrinking its buttons.
SETTINGS_FIRST_ROW = 100
SETTINGS_ROW_PITCH = 112
SETTING_ROWS = [("Volume", stepper), ("InterfaceScale", stepper), ("WindowPatterns", switch),
                ("Fullscreen", switch), ("FrameRate", switch)]


def settings_dialog():
    children = [on_phone(label("SettingsTitleText", 40, 24, 900, 64, "", 40, GOLD, "left"), 30, 24, 520),
                on_phone(close_button("SettingsCloseButton", 1080, "OnClickSettingsClose"), PHONE_WIDTH - 20 - TOUCH, 0)]
    for i, (stem, control) in enumerate(SETTING_ROWS):
        y = SETTINGS_FIRST_ROW + i * SETTINGS_ROW_PITCH
        children.append(on_phone(label(stem + "LabelText", 40, y, 560, 100, "", 30, WHITE, "left"),
                                 30, y, PHONE_CONTROLS_LEFT - 40))
        children += control(stem, y)
    # The volume as a bar under its value.
    children.append({"name": "VolumeSlider",
                     "rect": {"anchor": [0, 0], "pivot": [0, 0], "offset": [724, SETTINGS_FIRST_ROW + 64],
                              "size": [212, 18]},
                     "slider": {"value": 1, "fillColor": GREEN, "backColor": DARK, "interactable": True}})
    on_phone(children[-1], PHONE_CONTROLS_LEFT + TOUCH + 12, SETTINGS_FIRST_ROW + 64, PHONE_SWITCH_WIDTH - 2 * TOUCH - 24)
    height = SETTINGS_FIRST_ROW + len(SETTING_ROWS) * SETTINGS_ROW_PITCH + 8
    panel = image("SettingsPanel", 410, 540 - height // 2, 1100, height, color="#101c2afa", children=children)
    placed_at(panel, "uprightPhone", 0.5, 0.5, 0, 0, [PHONE_WIDTH, height])
    shade = {"name": "SettingsShade", "rect": {"stretch": True}, "image": {"color": "#000000a0"}, "button": {}}
    dialog = canvas("CanvasSettings", "CanvasSettings", [shade, pinned(panel, 0.5, 0.5)], sort=45)
    counter = canvas("CanvasFrameRate", "CanvasFrameRate", [
        pinned(label("FrameRateText", 20, 1080 - 44, 200, 36, "", 24, GREEN, "left", hidden=True), 0, 1)],
        sort=50, enabled=True)
    return [dialog, counter]


def tooltip():
    # Placed under the pointer by the game; a plate with the line on it.
    line = el("TooltipText", 0, 0, 760, 60, hidden=True, image={"sprite": "", "color": "#05090ee8"},
              text={"text": "", "fontSize": 26, "color": WHITE, "align": "centre"})
    return [canvas("CanvasTooltip", "CanvasTooltip", [line], sort=60, enabled=True)]


def key_help():
    panel = image("KeyHelpPanel", 360, 230, 1200, 620, color="#101c2afa", children=[
        on_phone(label("KeyHelpTitleText", 40, 24, 1000, 64, "", 40, GOLD, "left"), 30, 24, 520),
        on_phone(close_button("KeyHelpCloseButton", 1180, "HideKeyHelp"), PHONE_WIDTH - 20 - TOUCH, 0),
        on_phone(label("KeyHelpText", 40, 100, 1120, 500, "", 32, WHITE, "left"), 30, 100, PHONE_WIDTH - 60, 640),
    ])
    placed_at(panel, "uprightPhone", 0.5, 0.5, 0, 0, [PHONE_WIDTH, 760])
    # The shade is a button without a handler: it takes the clicks meant for what lies under it.
    shade = {"name": "KeyHelpShade", "rect": {"stretch": True}, "image": {"color": "#000000a0"}, "button": {}}
    return [canvas("CanvasKeyHelp", "CanvasKeyHelp", [shade, pinned(panel, 0.5, 0.5)], sort=40)]


STAGE_TEXT = ("Stop the outbreak. Cure every infected and kill every zombie in the city to win. "
              "Move cops and soldiers into the buildings that are under attack, heal the wounded and "
              "build defences with the gold you earn. The level is lost when no healthy person is left.")


def dialogs():
    quit_dialog = image("QuitDialog", 560, 330, 800, 420, color="#101c2af8", hidden=True, children=[
        on_phone(label("QuitText", 40, 30, 720, 220, "", 32, WHITE, hidden=True), 30, 30, PHONE_WIDTH - 60),
        on_phone(button("QuitYesButton", 80, 280, 280, 110, "OnClickYesQuitToMenu", color=CONFIRM, sprite="check",
                        hidden=True), 40, 280),
        on_phone(button("QuitNoButton", 440, 280, 280, 110, "OnClickNoQuitToMenu", color=REFUSE, sprite="close",
                        hidden=True), PHONE_WIDTH - 40 - 280, 280),
    ])
    placed_at(quit_dialog, "uprightPhone", 0.5, 0.5, 0, 0, [PHONE_WIDTH, 420])
    # On an upright phone the trophy stands above the description.
    stage = image("StageInfoDialog", 460, 180, 1000, 720, color="#101c2af8", hidden=True, children=[
        on_phone(label("StageDescHeaderText", 20, 10, 960, 64, "", 40, GOLD, hidden=True), 20, 10, PHONE_WIDTH - 40),
        on_phone(image("StageDataImage", 30, 100, 200, 200, "trophy", hidden=True), (PHONE_WIDTH - 160) // 2, 90, 160,
                 160),
        on_phone(label("StageDescText", 260, 100, 700, 460, STAGE_TEXT, 30, WHITE, "left", hidden=True),
                 30, 270, PHONE_WIDTH - 60, 560),
        on_phone(button("CloseStageInfoButton", 350, 590, 300, 100, "OnClickCancelStageInfo", color=BUTTON,
                        hidden=True, children=[label("CloseStageInfoText", 0, 0, 300, 100, "OK", 40, WHITE,
                                                     hidden=True)]), (PHONE_WIDTH - 300) // 2, 850),
    ])
    placed_at(stage, "uprightPhone", 0.5, 0.5, 0, 0, [PHONE_WIDTH, 970])
    # Under an open dialog: dims the city and, being a button without a handler, takes the clicks
    # that would otherwise reach the controls and buildings behind the dialog.
    shade = {"name": "DialogShade", "rect": {"stretch": True},
             "image": {"color": "#00000070", "enabled": False}, "button": {"enabled": False}}
    return [canvas("CanvasDialogs", "CanvasDialogs", [shade, pinned(quit_dialog, 0.5, 0.5), pinned(stage, 0.5, 0.5)],
                   sort=20, enabled=True)]


TALLY = [
    # header label, value label
    ("KillStatsHeaderText", "KillStatsValueText"),
    ("UnitsStatsHeaderText", "UnitsStatsValueText"),
    ("PopulationStatsHeaderText", "PopulationStatsValueText"),
    ("BuildingsStatsHeaderText", "BuildingsStatsValueText"),
    ("BonusStatsHeaderText", "BonusStatsValueText"),
]


# On an upright phone the end screen's two claim buttons stand one above the other, and the
# panel is this high.
PHONE_WIN_HEIGHT = 1110
# Held sideways the end screen has two columns: the tally on the left, as on an upright phone but
# higher up, and the claim and end buttons on the right, the tutorial's restart button under them.
# It stands at the left edge, short of the gear, the key help and the speed buttons at the top
# bar's right end, which stay in reach beside it; its buttons start under the top bar's second
# row, which it covers.
SIDEWAYS_TALLY_TOP = 120
SIDEWAYS_BUTTONS_LEFT = PHONE_WIDTH - 10
SIDEWAYS_BUTTONS_TOP = 200
SIDEWAYS_BUTTONS_WIDTH = 370  # the claim buttons' own width, so that their insides keep their places
SIDEWAYS_WIN = (SIDEWAYS_BUTTONS_LEFT + SIDEWAYS_BUTTONS_WIDTH + 10, 690)
SIDEWAYS_END_BUTTON = (SIDEWAYS_BUTTONS_WIDTH - 2 * 12) // 3
SIDEWAYS_END_BUTTONS_TOP = SIDEWAYS_BUTTONS_TOP + 2 * 132


def end_screen_sideways(panel):
    """The sideways phone's places of the end screen's elements (in `panel`'s order)."""
    left = SIDEWAYS_BUTTONS_LEFT
    for e in panel:
        r = e["rect"]
        if e["name"] in ("WinText", "DefeatText"):
            sideways(e, 0, 16, SIDEWAYS_WIN[0])
        elif e["name"] == "ButtonClaimDefault":
            sideways(e, left, SIDEWAYS_BUTTONS_TOP)
        elif e["name"] == "ButtonClaimDouble":
            sideways(e, left, SIDEWAYS_BUTTONS_TOP + 132)
        elif e["name"].startswith("Button"):
            i = ["ButtonRestart", "ButtonMenu", "ButtonNextLevel"].index(e["name"])
            sideways(e, left + i * (SIDEWAYS_END_BUTTON + 12), SIDEWAYS_END_BUTTONS_TOP, SIDEWAYS_END_BUTTON)
            sideways(e["children"][0], (SIDEWAYS_END_BUTTON - 86) // 2, 12)
        else:  # the tally, as on an upright phone
            x, y = r["uprightPhone"]["offset"]
            sideways(e, x, y + SIDEWAYS_TALLY_TOP - 150, *r["uprightPhone"].get("size", r["size"]))
    return panel


def end_screen():
    panel = [
        on_phone(label("WinText", 0, 24, 900, 100, "", 72, GOLD), 0, 24, PHONE_WIDTH),
        on_phone(label("DefeatText", 0, 24, 900, 100, "", 72, RED, hidden=True), 0, 24, PHONE_WIDTH),
    ]
    for i, (header, value) in enumerate(TALLY):
        y = 150 + i * 84
        panel += [on_phone(label(header, 60, y, 460, 76, "", 34, GREY, "left"), 30, y, 390),
                  on_phone(label(value, 520, y, 220, 76, "0", 40, WHITE, "right"), 420, y, 160)]
    claim = [image("ImageCoinsClaimDouble", 24, 32, 56, 56, "coin"),
             label("TextClaimDouble", 84, 6, 168, 72, "", 42, WHITE),
             label("TextClaimDoubleAd", 84, 76, 168, 40, "video", 24, GREY)]
    double = button("ButtonClaimDouble", 470, 700, 370, 120, "OnClickClaimDouble", color=TRAIN, sprite="video",
                    children=claim)
    on_phone(double["children"][0], PHONE_WIDTH - 60 - 96 - 16, 12)  # the video icon at the right end
    on_phone(claim[1], 100, 6, 300)
    on_phone(claim[2], 100, 76, 300)
    panel += [
        on_phone(label("PopulationStatsZeroValueText", 750, 150 + 2 * 84, 120, 76, "", 34, RED, "left"),
                 590, 150 + 2 * 84, 80),
        on_phone(image("GoldStatsImage", 60, 150 + 5 * 84 + 10, 56, 56, "coin"), 30, 150 + 5 * 84 + 10),
        on_phone(label("GoldStatsValueText", 520, 150 + 5 * 84, 220, 76, "", 40, GOLD, "right"), 420, 150 + 5 * 84,
                 160),
        on_phone(button("ButtonClaimDefault", 60, 700, 370, 120, "OnClickClaim", color=ADD, children=[
            image("ImageCoinsClaimDefault", 24, 32, 56, 56, "coin"),
            on_phone(label("TextClaimDefault", 90, 0, 260, 120, "", 46, WHITE), 100, 0, 300)]),
                 30, 710, PHONE_WIDTH - 60),
        on_phone(double, 30, 710 + 132, PHONE_WIDTH - 60),
    ]
    for i, (name, handler, color, sprite) in enumerate([
            ("ButtonRestart", "OnClickRestart", BUTTON, "rotate_left"), ("ButtonMenu", "OnClickMenu", BUTTON, "home"),
            ("ButtonNextLevel", "OnClickNextLevel", ADD, "arrow_right")]):
        e = on_phone(button(name, 40 + i * 280, 850, 260, 110, handler, color=color, sprite=sprite, hidden=True),
                     30 + i * 214, 710 + 2 * 132 + 6, 192)
        on_phone(e["children"][0], (192 - 86) // 2, 12)  # its icon in the middle
        panel.append(e)
    shade = {"name": "WinShade", "rect": {"stretch": True}, "image": {"color": "#000000b0"}}
    win = pinned(image("WinPanel", 510, 50, 900, 980, color="#101c2afa", children=panel), 0.5, 0.5)
    # Above the middle, leaving room under it for the tutorial's restart button.
    placed_at(win, "uprightPhone", 0.5, 0.5, 0, -70, [PHONE_WIDTH, PHONE_WIN_HEIGHT])
    end_screen_sideways(panel)
    placed_at(win, "sidewaysPhone", 0, 0.5, 20, 0, SIDEWAYS_WIN)
    root = [shade, win]
    e = canvas("CanvasWin", "CanvasWin", root, sort=30)
    return [e]


# ---------------------------------------------------------------------------------------------
# The tutorial's layer. The game places the dialog and the skip button itself, clear of whatever
# the open step asks the player to touch; the rectangles here are only where they start.

def tutorial_layer():
    def stretched_label(name, text, size, hidden):
        block = {"text": text, "fontSize": size, "color": WHITE, "align": "centre"}
        if hidden:
            block["enabled"] = False
        return {"name": name, "rect": {"stretch": True}, "text": block}

    # Where the dialog starts on an upright phone: as wide as the screen allows, taller, with the
    # skip and got-it buttons side by side along its bottom (the skip button is placed by the game).
    w, h = PHONE_WIDTH, 720
    button_width = (w - 3 * 28) // 2
    dialog = image("TutorialDialog", 400, 240, 1120, 600, color="#101c2afa", hidden=True, children=[
        on_phone(label("TutorialHeaderText", 28, 18, 914, 72, "", 40, GOLD, "left", hidden=True), 28, 18, w - 206),
        on_phone(label("TutorialStepText", 942, 18, 150, 72, "", 30, GREY, "right", hidden=True), w - 178, 18),
        on_phone(label("TutorialText", 28, 100, 1064, 356, "", 34, WHITE, "left", hidden=True), 28, 100, w - 56,
                 h - 242),
        on_phone(button("GotItButton", 752, 472, 340, 100, "OnClickNextStepTutorial", color=ADD, hidden=True,
                        children=[stretched_label("GotItText", "", 38, True)]), w - 28 - button_width, h - 128,
                 button_width),
    ])
    placed_at(dialog, "uprightPhone", 0.5, 0.5, 0, 0, [w, h])
    skip = button("SkipTutorialButton", 810, 120, 300, 84, "OnClickSkipTutorial", color=REMOVE,
                  children=[stretched_label("SkipTutorialText", "", 24, False)])
    return [canvas("CanvasTutorial", "CanvasTutorial", [dialog, skip], sort=25)]


def restart_tutorial_button():
    # Beside the end screen's panel, level with its restart and menu buttons; on an upright phone
    # under the panel.
    e = button("ButtonRestartTutorial", 1430, 900, 370, 110, "OnClickRestartTutorial", color=BUTTON,
               sprite="rotate_left", hidden=True,
               children=[label("RestartTutorialText", 12, 0, 250, 110, "", 26, WHITE, hidden=True)])
    placed_at(e, "uprightPhone", 0.5, 1, 0, -20)
    # Held sideways: in the end screen's right-hand column, under its end buttons.
    top = SIDEWAYS_END_BUTTONS_TOP + 110 + 12
    e = placed_at(e, "sidewaysPhone", 0, 0.5, 20 + SIDEWAYS_BUTTONS_LEFT, top - SIDEWAYS_WIN[1] / 2,
                  [SIDEWAYS_BUTTONS_WIDTH, SIDEWAYS_WIN[1] - 12 - top])
    e["rect"]["sidewaysPhone"]["pivot"] = [0, 0]
    height = e["rect"]["sidewaysPhone"]["size"][1]
    icon, text = e["children"]
    sideways(icon, SIDEWAYS_BUTTONS_WIDTH - height - 4, 12, height - 24, height - 24)
    sideways(text, 12, 0, SIDEWAYS_BUTTONS_WIDTH - height - 20, height)
    return e

if __name__ == "__main__":
    write("40-building-panel.json", building_panel())
    write("41-build-panel.json", build_panel())
    write("42-powerup-panel.json", powerup_panel())
    write("43-overlay-buttons.json", [dict(e, parent="CanvasControls")
                                      for e in overlay_buttons_on_phone(
                                          narrow_rows([pinned(e, 1, 0) for e in overlay_buttons()], NARROW_ROW_2))])
    write("44-dialogs.json", dialogs())
    write("46-speed-bar.json", [dict(e, parent="CanvasResources")
                                for e in phone_speed_bar(tall_speed_bar(
                                    narrow_rows([pinned(e, 1, 0) for e in speed_bar()], NARROW_ROW_3)))])
    write("47-key-help.json", [dict(key_help_button(), parent="CanvasResources")] + key_help())
    write("48-settings.json", [dict(settings_button(), parent="CanvasResources")] + settings_dialog())
    write("49-tooltip.json", tooltip())
    # The menu opens the same dialog from its own settings dialog, beside the sound button.
    menu_button = {"name": "SettingsOpenButton", "parent": "SettingsDialog",
                   "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "offset": [-440, 335], "size": [90, 90],
                            "uprightPhone": {"offset": [-240, 455]}, "sidewaysPhone": {"offset": [-440, 275]}},
                   "image": {"sprite": "gear", "color": WHITE, "enabled": False},
                   "button": {"onClick": "OnClickSettingsOpen", "enabled": False}}
    write("30-settings.json", [menu_button] + settings_dialog(), MENU_OUT)
    write("45-end-screen.json", end_screen())
    write("46-tutorial.json", tutorial_layer() + [dict(pinned(restart_tutorial_button(), 0.5, 0.5), parent="CanvasWin")])

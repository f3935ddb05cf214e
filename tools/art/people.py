#!/usr/bin/env python3
"""Draws the English places' people as whole figures, each a single posed SVG.

Usage: people.py OUT_DIR

Children start from the cast's child (resources/common/Cast/child): its legs, arms, head and face are taken as drawn
and recoloured for each outfit. Grown-ups are drawn here on a taller frame in the same manner: flat, rounded, two or
three tones a shape, no outlines. Coordinates are the figure's own: x across, y down, the feet at y = 0. A pose turns
an arm about its shoulder or the head about the neck (degrees, anticlockwise positive, as in the rigs).
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHILD = os.path.join(HERE, "..", "..", "resources", "common", "Cast", "child")

SKIN, SKIN_SHADE, CHEEK = "#F7CBA4", "#E9A97F", "#F59B8E"
EYE, MOUTH = "#2E2A33", "#8E3B3B"
HAIR, HAIR_LIGHT = "#6D4631", "#8F6246"


def child_part(name):
    """The figure-space drawing of one of the child's parts (the content of its translated group)."""
    text = open(os.path.join(CHILD, name + ".svg"), encoding="utf-8").read()
    return re.search(r'<g transform="translate\([^)]*\)">(.*)</g>', text, re.S).group(1)


def recolour(svg, swaps):
    for old, new in swaps.items():
        svg = svg.replace(old, new)
    return svg


def turned(svg, angle, at):
    return f'<g transform="rotate({-angle} {at[0]} {at[1]})">{svg}</g>' if angle else svg


def shifted(svg, dy):
    return f'<g transform="translate(0 {dy})">{svg}</g>'


# ---- Children: the cast's child frame (head centre at y = -246, shoulders at y = -168, 325 high).

CHILD_HAIR = ('<path d="M-70,-238 C-78,-300 -40,-322 0,-322 C44,-322 80,-300 70,-236 C64,-262 52,-276 40,-280 '
              'C30,-266 12,-262 -4,-272 C-20,-262 -38,-262 -50,-276 C-60,-268 -66,-256 -70,-238Z" fill="{c}"/>'
              '<path d="M-30,-306 C-10,-316 20,-316 36,-306" fill="none" stroke="{l}" stroke-width="7" '
              'stroke-linecap="round"/>')


def child_head(hair, hair_light, style):
    face = child_part("head")
    face = face[: face.index('<path d="M-70,-238')] + face[face.index('<circle cx="-44"'):]
    back = ""
    if style == "pigtails":
        back = "".join(f'<circle cx="{s * 80}" cy="-262" r="26" fill="{hair}"/>'
                       f'<circle cx="{s * 66}" cy="-270" r="9" fill="#F06292"/>' for s in (-1, 1))
    front = CHILD_HAIR.replace("{c}", hair).replace("{l}", hair_light)
    return back + face + front + child_part("eye_open") + child_part("mouth_smile")


def child_figure(outfit, pose=None):
    pose = pose or {}
    top, top_dark = outfit.get("top", ("#42A5F5", "#2079C9"))
    legs = outfit.get("legs", "#2079C9")
    shoes = outfit.get("shoes", "#E8605A")
    sleeve = outfit.get("sleeve", top)
    swaps = {"#42A5F5": sleeve}
    arm_l = recolour(child_part("arm_l"), swaps)
    arm_r = recolour(child_part("arm_r"), swaps)
    if outfit.get("bare_arms"):
        arm_l = re.sub(r'<path d="M-38,-168 L-46,-140"[^>]*/>', "", arm_l)
        arm_r = re.sub(r'<path d="M38,-168 L46,-140"[^>]*/>', "", arm_r)
    leg_svg = child_part("leg_l") + child_part("leg_r")
    leg_svg = leg_svg.replace('fill="#2079C9"', f'fill="{legs}"')
    if shoes is None:  # bare feet or socks
        feet = outfit.get("socks", SKIN)
        leg_svg = re.sub(r'<ellipse cx="(-?27)" cy="-11" rx="24" ry="12" fill="#E8605A"/>',
                         lambda m: f'<ellipse cx="{m.group(1)}" cy="-12" rx="18" ry="11" fill="{feet}"/>', leg_svg)
        leg_svg = re.sub(r'<ellipse cx="-?27" cy="-15" rx="16" ry="6"[^>]*/>', "", leg_svg)
    else:
        leg_svg = leg_svg.replace("#E8605A", shoes)
        if outfit.get("laces"):
            leg_svg += "".join(f'<path d="M{x - 12},-18 L{x + 12},-18" stroke="#FFFFFF" stroke-width="4" '
                               f'stroke-linecap="round"/>' for x in (-27, 27))
    kind = outfit.get("body", "shirt")
    if kind == "shirt":
        body = recolour(child_part("body"), {"#42A5F5": top, "#2079C9": top_dark})
        if not outfit.get("star", True):
            body = re.sub(r"<polygon[^>]*/>", "", body)
    elif kind == "dress":
        body = (f'<path d="M-40,-180 C-52,-160 -50,-130 -48,-120 L-72,-62 Q0,-48 72,-62 L48,-120 C50,-130 52,-160 '
                f'40,-180 C20,-190 -20,-190 -40,-180Z" fill="{top}"/>'
                f'<path d="M-72,-62 Q0,-48 72,-62 L67,-74 Q0,-60 -67,-74Z" fill="{top_dark}"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#FFFFFF" opacity="0.8"/>'
                          for x, y in ((-24, -100), (10, -120), (30, -88), (-8, -80), (-30, -140), (22, -152)))
                + '<path d="M-16,-184 Q0,-170 16,-184" fill="none" stroke="#F7CBA4" stroke-width="12" '
                  'stroke-linecap="round"/>')
    else:  # a bare chest above shorts
        body = (f'<path d="M-44,-110 C-54,-140 -46,-178 0,-186 C46,-178 54,-140 44,-110 Z" fill="{SKIN}"/>'
                f'<path d="M-36,-164 Q-20,-156 -8,-164 M8,-164 Q20,-156 36,-164" fill="none" stroke="{SKIN_SHADE}" '
                f'stroke-width="4" stroke-linecap="round"/>'
                f'<ellipse cx="0" cy="-126" rx="4.5" ry="5.5" fill="#D9956A"/>'
                f'<path d="M-46,-112 L46,-112 L50,-66 L6,-66 L0,-80 L-6,-66 L-50,-66 Z" fill="{top}"/>'
                f'<path d="M-46,-112 L46,-112 L47,-100 L-47,-100 Z" fill="{top_dark}"/>')
    head = child_head(outfit.get("hair", HAIR), outfit.get("hair_light", HAIR_LIGHT), outfit.get("style", "short"))
    head = turned(head + outfit.get("hat", ""), pose.get("head", 0), (0, -182))
    extra = outfit.get("over", "")
    return (leg_svg + body + turned(arm_l, pose.get("arm_l", 0), (-38, -166))
            + turned(arm_r, pose.get("arm_r", 0), (38, -166)) + head + extra), 325


# ---- Grown-ups: head centre at y = -452, shoulders at y = -362, neck at -392, hips at -190; 530 high.

DY = -206  # from the child's face to a grown-up's


def adult_figure(outfit, pose=None):
    pose = pose or {}
    top, top_dark = outfit["top"]
    legs = outfit.get("legs", SKIN)
    shoes = outfit.get("shoes", "#8A5632")
    out = []
    hair, hair_light = outfit.get("hair", (HAIR, HAIR_LIGHT))
    style = outfit.get("style", "short")
    # Long hair falls behind the head and over the shoulders.
    if style == "long":
        out.append(f'<path d="M-74,-456 C-86,-540 -44,-548 0,-548 C44,-548 86,-540 74,-456 L80,-356 '
                   f'Q60,-340 44,-360 L-44,-360 Q-60,-340 -80,-356 Z" fill="{hair}"/>')
    # Legs and shoes.
    for s in (-1, 1):
        out.append(f'<rect x="{s * 23 - 14}" y="-210" width="28" height="196" rx="13" fill="{legs}"/>')
        out.append(f'<ellipse cx="{s * 25}" cy="-12" rx="27" ry="12" fill="{shoes}"/>'
                   f'<ellipse cx="{s * 25}" cy="-16" rx="17" ry="5" fill="#FFFFFF" opacity="0.25"/>')
    kind = outfit.get("body", "shirt")
    out.append('<rect x="-13" y="-404" width="26" height="40" rx="10" fill="#F7CBA4"/>')
    if kind == "dress":
        out.append(f'<path d="M-44,-372 Q0,-390 44,-372 C56,-334 52,-290 44,-252 L84,-132 Q0,-112 -84,-132 '
                   f'L-44,-252 C-52,-290 -56,-334 -44,-372Z" fill="{top}"/>'
                   f'<path d="M-84,-132 Q0,-112 84,-132 L79,-147 Q0,-128 -79,-147Z" fill="{top_dark}"/>'
                   f'<path d="M-46,-262 Q0,-250 46,-262 L46,-248 Q0,-236 -46,-248Z" fill="{top_dark}"/>')
    else:
        out.append(f'<path d="M-50,-196 C-60,-262 -56,-348 -42,-372 Q0,-390 42,-372 C56,-348 60,-262 50,-196 '
                   f'Q0,-182 -50,-196Z" fill="{top}"/>'
                   f'<path d="M-50,-196 Q0,-182 50,-196 L51,-212 Q0,-198 -51,-212Z" fill="{top_dark}"/>')
        if outfit.get("buttons"):
            out.append("".join(f'<circle cx="0" cy="{y}" r="5" fill="{top_dark}"/>' for y in (-340, -300, -260)))
    out.append(outfit.get("over", ""))
    out.append('<path d="M-18,-378 Q0,-364 18,-378" fill="none" stroke="#F7CBA4" stroke-width="12" '
               'stroke-linecap="round"/>')
    # Arms: a sleeve, the forearm and the hand.
    sleeve = outfit.get("sleeve", top)
    for s, name in ((-1, "arm_l"), (1, "arm_r")):
        arm = (f'<path d="M{s * 44},-364 L{s * 52},-300 L{s * 60},-236" fill="none" stroke="{SKIN}" '
               f'stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M{s * 44},-364 L{s * 50},-{outfit.get("cuff", 318)}" fill="none" stroke="{sleeve}" '
               f'stroke-width="30" stroke-linecap="round"/>'
               f'<circle cx="{s * 60}" cy="-234" r="14" fill="{SKIN}"/>')
        out.append(turned(arm, pose.get(name, 0), (s * 44, -362)))
    # The head: ears, face, hair, face details.
    head = (f'<circle cx="-64" cy="-450" r="13" fill="{SKIN}"/><circle cx="64" cy="-450" r="13" fill="{SKIN}"/>'
            f'<circle cx="0" cy="-452" r="66" fill="{SKIN}"/>')
    if style == "bun":
        head += f'<circle cx="0" cy="-528" r="28" fill="{hair}"/>'
    head += shifted(CHILD_HAIR.replace("{c}", hair).replace("{l}", hair_light), DY)
    head += (f'<circle cx="-42" cy="-426" r="10" fill="{CHEEK}" opacity="0.5"/>'
             f'<circle cx="42" cy="-426" r="10" fill="{CHEEK}" opacity="0.5"/>'
             f'<path d="M-4,-440 Q0,-434 4,-440" fill="none" stroke="{SKIN_SHADE}" stroke-width="4" '
             f'stroke-linecap="round"/>')
    head += shifted(child_part("eye_open") + child_part("mouth_smile"), DY)
    if outfit.get("glasses"):
        head += ''.join(f'<circle cx="{x}" cy="-452" r="16" fill="none" stroke="#7558B5" stroke-width="4"/>'
                        for x in (-24, 24)) + '<path d="M-8,-454 L8,-454" stroke="#7558B5" stroke-width="4"/>'
    head += outfit.get("hat", "")
    out.append(turned(head, pose.get("head", 0), (0, -392)))
    return "".join(out), 560


# ---- Hats, aprons and capes

STRAW_HAT = ('<ellipse cx="0" cy="-506" rx="104" ry="20" fill="#E0B050"/>'
             '<path d="M-52,-508 C-50,-560 -30,-574 0,-574 C30,-574 50,-560 52,-508 Z" fill="#F2C861"/>'
             '<path d="M-52,-520 Q0,-508 52,-520 L52,-506 Q0,-494 -52,-506Z" fill="#E8605A"/>')
CHEF_HAT = ('<path d="M-46,-500 L-46,-530 C-80,-540 -74,-596 -36,-588 C-30,-620 30,-620 36,-588 C74,-596 80,-540 '
            '46,-530 L46,-500 Q0,-490 -46,-500Z" fill="#FFFFFF"/>'
            '<path d="M-46,-512 Q0,-502 46,-512 L46,-500 Q0,-490 -46,-500Z" fill="#E3E7EA"/>')
PARTY_HAT = ('<path d="M-34,-306 L4,-400 L38,-306 Q2,-296 -34,-306Z" fill="{c}"/>'
             '<path d="M-20,-340 L28,-330 M-8,-368 L18,-362" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" '
             'opacity="0.8"/><circle cx="4" cy="-402" r="12" fill="#FFCA28"/>')
NURSE_CAP = ('<path d="M-44,-512 L-36,-548 Q0,-560 36,-548 L44,-512 Q0,-504 -44,-512Z" fill="#FFFFFF"/>'
             '<path d="M-6,-548 h12 v10 h10 v12 h-10 v10 h-12 v-10 h-10 v-12 h10Z" fill="#E8605A"/>')
APRON = ('<path d="M-38,-330 L38,-330 L40,-262 L60,-140 Q0,-126 -60,-140 L-40,-262 Z" fill="#FFFFFF"/>'
         '<path d="M-30,-230 L30,-230 L32,-190 L-32,-190 Z" fill="#E3E7EA"/>')
OVERALLS = ('<path d="M-40,-300 L40,-300 L50,-196 Q0,-182 -50,-196 Z" fill="#2079C9"/>'
            '<path d="M-34,-372 L-28,-300 M34,-372 L28,-300" stroke="#2079C9" stroke-width="12" '
            'stroke-linecap="round"/><circle cx="-28" cy="-300" r="6" fill="#FFCA28"/>'
            '<circle cx="28" cy="-300" r="6" fill="#FFCA28"/>')
NURSE_TOP = '<path d="M-6,-330 h12 v14 h14 v12 h-14 v14 h-12 v-14 h-14 v-12 h14Z" fill="#E8605A"/>'
# The salon's cape: a wide sheet from the neck to the knees, with the customer's feet below it.
CAPE = ('<path d="M-24,-186 L24,-186 C60,-160 96,-90 104,-40 Q0,-22 -104,-40 C-96,-90 -60,-160 -24,-186 Z" '
        'fill="#9C7BD8"/>'
        + "".join(f'<path d="M{x},-170 L{x * 2.4:.0f},-36" stroke="#B8A2E6" stroke-width="6" stroke-linecap="round"/>'
                  for x in (-28, -10, 10, 28))
        + '<path d="M-104,-40 Q0,-22 104,-40 L100,-54 Q0,-36 -100,-54Z" fill="#7558B5"/>'
        '<path d="M-22,-184 Q0,-170 22,-184" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>')
BUBBLES = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.85"/>'
                  f'<circle cx="{x - r * 0.35:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.3:.1f}" fill="#90CDFA"/>'
                  for x, y, r in ((-30, -140, 16), (6, -128, 20), (34, -150, 13), (-8, -160, 11), (22, -104, 12),
                                  (-26, -108, 10), (50, -124, 9)))
DRESS_NEW = ("#F06292", "#C9457A")
# Flushed cheeks and two drops of sweat.
HOT = ('<circle cx="-44" cy="-222" r="15" fill="#E8605A" opacity="0.45"/>'
       '<circle cx="44" cy="-222" r="15" fill="#E8605A" opacity="0.45"/>'
       '<path d="M-80,-272 q12,20 0,32 q-12,-12 0,-32Z" fill="#42A5F5"/>'
       '<path d="M84,-250 q9,15 0,24 q-9,-9 0,-24Z" fill="#42A5F5"/>')
PYJAMA_DOTS = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#FFFFFF" opacity="0.8"/>'
                      for x, y in ((-26, -150), (20, -160), (-10, -110), (28, -120), (-30, -40), (28, -50)))

# Each person: a name, the frame, the outfit, the pose.
PEOPLE = {
    # The shop: a boy who wishes for an apple, a mum trying a dress, an auntie in new trousers, a girl in new shoes.
    "shop_boy": ("child", {"top": ("#5CBF4A", "#3E9A33")}, {"arm_r": 50}),
    "shop_mum": ("adult", {"top": ("#FFCA28", "#F0A000"), "legs": "#2079C9", "style": "long", "shoes": "#C7433E"}, {}),
    "shop_mum_dress": ("adult", {"top": DRESS_NEW, "body": "dress", "style": "long", "shoes": "#C7433E"},
                       {"arm_l": -30, "arm_r": 30}),
    "shop_auntie": ("adult", {"top": ("#9C7BD8", "#7558B5"), "body": "dress", "style": "bun", "glasses": True,
                              "hair": ("#B8BFC6", "#E3E7EA"), "shoes": "#7E5034"}, {}),
    "shop_auntie_jeans": ("adult", {"top": ("#9C7BD8", "#7558B5"), "legs": "#3A6FB0", "style": "bun", "glasses": True,
                                    "hair": ("#B8BFC6", "#E3E7EA"), "shoes": "#7E5034"}, {"arm_r": 40}),
    "shop_girl": ("child", {"top": ("#F8A8C4", "#F06292"), "body": "dress", "legs": SKIN, "shoes": None,
                            "socks": "#FFFFFF", "style": "pigtails", "hair": "#3D2A20", "hair_light": "#6D4631"}, {}),
    "shop_girl_shoes": ("child", {"top": ("#F8A8C4", "#F06292"), "body": "dress", "legs": SKIN, "shoes": "#42A5F5",
                                  "laces": True, "style": "pigtails", "hair": "#3D2A20", "hair_light": "#6D4631"},
                        {"arm_l": -40, "arm_r": 40}),
    # The bathroom: a boy ready for his bath, his mum in her bare feet, and both when they are done.
    "bath_boy": ("child", {"body": "chest", "top": ("#42A5F5", "#2079C9"), "legs": SKIN, "shoes": None,
                           "bare_arms": True}, {"arm_l": -20, "arm_r": 20}),
    "bath_boy_bubbles": ("child", {"body": "chest", "top": ("#42A5F5", "#2079C9"), "legs": SKIN, "shoes": None,
                                   "bare_arms": True, "over": BUBBLES}, {"arm_l": -115, "arm_r": 115}),
    "bath_mum": ("adult", {"top": ("#90CDFA", "#42A5F5"), "body": "dress", "style": "long", "shoes": SKIN}, {}),
    "bath_mum_slippers": ("adult", {"top": ("#90CDFA", "#42A5F5"), "body": "dress", "style": "long",
                                    "shoes": "#F06292"}, {"arm_r": 50}),
    # The farm, the kitchen, the hospital, the hair salon and the park.
    "farmer": ("adult", {"top": ("#E8605A", "#C7433E"), "legs": "#2079C9", "over": OVERALLS, "hat": STRAW_HAT,
                         "shoes": "#7E5034"}, {"arm_r": 120}),
    "cook": ("adult", {"top": ("#FFFFFF", "#E3E7EA"), "legs": "#3D4250", "over": APRON, "hat": CHEF_HAT,
                       "style": "long", "shoes": "#3D4250"}, {"arm_l": -60}),
    "nurse": ("adult", {"top": ("#90CDFA", "#42A5F5"), "body": "dress", "over": NURSE_TOP, "hat": NURSE_CAP,
                        "style": "long", "hair": ("#3D2A20", "#6D4631"), "shoes": "#FFFFFF"}, {"arm_l": -70}),
    "patient": ("child", {"top": ("#90CDFA", "#42A5F5"), "legs": "#90CDFA", "star": False, "over": PYJAMA_DOTS},
                {"head": 10}),
    "salon_customer": ("child", {"top": ("#9C7BD8", "#7558B5"), "over": CAPE, "style": "pigtails",
                                 "hair": "#3D2A20", "hair_light": "#6D4631", "legs": SKIN, "shoes": "#F06292"}, {}),
    "hairdresser": ("adult", {"top": ("#3D4250", "#2E2A33"), "legs": "#3D4250", "style": "bun",
                              "hair": ("#C7433E", "#E8605A"), "shoes": "#3D4250", "sleeve": "#3D4250",
                              "over": '<path d="M-30,-300 L30,-300 L36,-230 L-36,-230 Z" fill="#F06292"/>'},
                    {"arm_l": -120}),
    "park_girl": ("child", {"top": ("#F06292", "#C9457A"), "body": "dress", "legs": SKIN, "shoes": "#E8605A",
                            "style": "pigtails", "hair": "#3D2A20", "hair_light": "#6D4631"},
                  {"arm_l": -115, "arm_r": 115}),
    "star_child": ("child", {"top": ("#9C7BD8", "#7558B5"), "legs": "#9C7BD8", "star": False, "over": PYJAMA_DOTS},
                   {"arm_r": 125, "head": -6}),
    # The birthday party: the birthday boy and a friend in party hats; the street: a dad and his son out walking.
    "party_child": ("child", {"top": ("#E8605A", "#C7433E"), "hat": PARTY_HAT.replace("{c}", "#42A5F5")},
                    {"arm_l": -115, "arm_r": 115}),
    "party_friend": ("child", {"top": ("#FFCA28", "#F0A000"), "body": "dress", "legs": SKIN, "shoes": "#9C7BD8",
                               "style": "pigtails", "hair": "#3D2A20", "hair_light": "#6D4631",
                               "hat": PARTY_HAT.replace("{c}", "#F06292")}, {"arm_r": 120}),
    "street_dad": ("adult", {"top": ("#5CBF4A", "#3E9A33"), "legs": "#3D4250", "shoes": "#7E5034",
                             "buttons": True}, {"arm_r": 20}),
    "street_child": ("child", {"top": ("#F06292", "#C9457A"), "legs": "#2079C9"}, {"arm_l": -25}),
    "hot_child": ("child", {"top": ("#FFCA28", "#F0A000"), "legs": "#42A5F5", "star": False,
                            "over": HOT},
                  {"arm_r": 140}),
}

def draw(name):
    frame, outfit, pose = PEOPLE[name]
    svg, height = (child_figure if frame == "child" else adult_figure)(outfit, pose)
    width = 260 if frame == "child" else 360
    top = height + (100 if outfit.get("hat") else 0)
    if frame == "child" and pose.get("arm_l", 0) < -90:
        top += 40
    # The feet stand on the bottom edge, so that a scene places a person by the feet.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{top + 2}" '
            f'viewBox="{-width / 2} {-top} {width} {top + 2}">{svg}</svg>\n')


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name in PEOPLE:
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw(name))


if __name__ == "__main__":
    main()

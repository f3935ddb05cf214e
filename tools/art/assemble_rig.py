#!/usr/bin/env python3
"""Assembles a character rig into one SVG so its parts and joints can be checked by eye.

Usage: assemble_rig.py CHARACTER_DIR OUT.svg [--pose '{"arm_l": 60, ...}'] [--show eye_closed,mouth_open]
       [--joints] [--scale 1.0]

Angles are degrees, counter-clockwise positive (y up, as in rig.json). Several poses can be laid
side by side by repeating --pose. Of each pair of alternative faces only the open eyes and the
smile are drawn unless --show names others; --show replaces the part it stands in for.
"""
import argparse
import json
import os
import re

ALTERNATIVES = {"eye_closed": "eye_open", "mouth_open": "mouth_smile"}


def load_picture(path):
    text = open(path, encoding="utf-8").read()
    w = float(re.search(r'\bwidth="([\d.]+)', text).group(1))
    h = float(re.search(r'\bheight="([\d.]+)', text).group(1))
    return text, w, h


def figure(rig, folder, pose, show, joints):
    parts = {p["name"]: p for p in rig["parts"]}
    hidden = set()
    for alt, main in ALTERNATIVES.items():
        hidden.add(main if alt in show else alt)
    chains = {}
    for p in rig["parts"]:  # parents come first, so each chain extends its parent's
        angle = -pose.get(p["name"], 0.0)
        ax, ay = p.get("at", [0, 0])
        base = chains[p["parent"]] if "parent" in p else ""
        chains[p["name"]] = f"{base} translate({ax} {-ay}) rotate({angle})"
    out, marks = [], []
    drawn = sorted(enumerate(rig["parts"]), key=lambda ip: (ip[1]["order"], ip[0]))
    for _, p in drawn:
        if p["name"] in hidden:
            continue
        text, w, h = load_picture(os.path.join(folder, p["picture"] + ".svg"))
        px, py = p["pivot"]
        inner = re.sub(r"<\?xml[^>]*>", "", text)
        out.append(f'<g transform="{chains[p["name"]]} translate({-px * w:.2f} {-(1 - py) * h:.2f})">{inner}</g>')
        if joints:
            marks.append(f'<circle r="3" fill="#FF00FF" transform="{chains[p["name"]]}"/>')
    return "".join(out + marks)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("folder")
    ap.add_argument("out")
    ap.add_argument("--pose", action="append", default=[])
    ap.add_argument("--show", default="")
    ap.add_argument("--joints", action="store_true")
    ap.add_argument("--background", default="#CDEEFF")
    a = ap.parse_args()
    rig = json.load(open(os.path.join(a.folder, "rig.json"), encoding="utf-8"))
    poses = [json.loads(p) for p in a.pose] or [{}]
    show = set(filter(None, a.show.split(",")))
    w, h = rig["size"]
    cell_w, cell_h, margin = w + 80, h + 60, 20
    total_w = cell_w * len(poses)
    body = [f'<rect width="{total_w}" height="{cell_h}" fill="{a.background}"/>']
    for i, pose in enumerate(poses):
        feet_x, feet_y = cell_w * i + cell_w / 2, cell_h - margin
        body.append(f'<g transform="translate({feet_x} {feet_y})">{figure(rig, a.folder, pose, show, a.joints)}</g>')
    with open(a.out, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{total_w}" height="{cell_h}" '
                f'viewBox="0 0 {total_w} {cell_h}">{"".join(body)}</svg>\n')


if __name__ == "__main__":
    main()

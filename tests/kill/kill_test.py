#!/usr/bin/env python3
"""Kills the headless player at random moments while it plays and downloads, then checks what it left: the
settings store is whole and keeps what was stored before, and no half-made download is taken for present (the
next visit to each downloading scene logs no error).

    kill_test.py DRIVE CONTENT_DIR [KILLS] [SEED]
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

drive, content = sys.argv[1], sys.argv[2]
kills = int(sys.argv[3]) if len(sys.argv) > 3 else int(os.environ.get("WG_KILLS", "20"))
rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 11)
# Scenes that fetch bundles or zip packages as they open, and the hub.
downloading = ["Zoo_Home", "E_Home", "Flashcard_Map", "ZizizEZA_Home", "LearnMath1_Map", "Home"]
env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy", ALSOFT_DRIVERS="null",
           ASAN_OPTIONS="detect_leaks=0")
data = tempfile.mkdtemp(prefix="wg-kills-")


def run(commands, scene=None):
    args = [drive, "--data-dir", data, "--content-dir", content] + (["--scene", scene] if scene else [])
    out = subprocess.run(args, input="\n".join(commands) + "\n", capture_output=True, text=True, env=env,
                         timeout=300).stdout
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def stored():
    db = sqlite3.connect(os.path.join(data, "preferences.sqlite"))
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            return None
        return dict(db.execute("select key, value from prefs").fetchall())
    finally:
        db.close()


def fail(why):
    print("kills: " + why, file=sys.stderr)
    shutil.rmtree(data, ignore_errors=True)
    sys.exit(1)


try:
    # Consent, so that there is progress to keep.
    answers = run(["until PrivateTip 20", "tap btnYes", "until Home 20"])
    if not answers or answers[-1]["scene"] != "Home":
        fail("the first start did not reach Home")
    before = stored()
    if not before or before.get("AgreeUserPrivate") != 1:
        fail("consent was not stored")
    for n in range(kills):
        scene = rng.choice(downloading)
        steps = []
        for _ in range(40):
            steps.append(rng.choice(["wait 0.2", "wait 0.5",
                                     "tap %d %d" % (rng.randrange(1280), rng.randrange(720))]))
        args = [drive, "--data-dir", data, "--content-dir", content, "--scene", scene]
        p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             text=True, env=env)
        p.stdin.write("\n".join(steps) + "\n")
        p.stdin.flush()
        time.sleep(rng.uniform(0.1, 3.0))
        p.send_signal(signal.SIGKILL)
        p.wait()
        now = stored()
        if now is None:
            fail("the settings store is damaged after kill %d (in %s)" % (n + 1, scene))
        for key in ("AgreeUserPrivate", "devUUID"):
            if now.get(key) != before.get(key):
                fail("%s changed after kill %d (in %s): %r -> %r" % (key, n + 1, scene, before.get(key),
                                                                     now.get(key)))
    # What was fetched whole is used; what was cut is fetched again, with no error either way.
    for scene in downloading:
        for answer in run(["wait 8", "state"], scene):
            if answer["errors"]:
                fail("%s after the kills: %s" % (scene, answer["errors"]))
    print("kills: %d kills, the store whole and the downloads sound" % kills)
finally:
    shutil.rmtree(data, ignore_errors=True)

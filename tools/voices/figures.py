"""How a clip sounds, as figures a listener would notice: the gap and level dip where two syllables join, pitch
steps inside voicing, voicing that breaks inside a vowel, and an ending that is cut rather than decaying.

Everything works on a Clip: its samples, its pitch every 5 ms (0 where unvoiced) and the syllables' spans in it.
"""

import glob
import hashlib
import itertools
import math
import os
import re
import subprocess
import wave
from array import array

import voicekit as vk

FRAME = 0.005  # pitch step, s
STOP_INITIALS = ("zh", "ch", "b", "p", "d", "t", "g", "k", "j", "q", "z", "c")
UNASPIRATED = ("b", "d", "g")
# Cantonese initials that are sonorants or glides: nothing in them calls for a silence before them.
SONORANTS = ("ng", "m", "n", "l", "j", "w")
# Figures of the table and the side on which the goal lies.
STEP_SEMITONES = 3.0
BREAK_SECONDS = 0.015
BREAK_DIP_DB = 6.0
END_CUT_DB = -20.0
FALL_FROM_DB, FALL_TO_DB, FALL_SECONDS = -12.0, -40.0, 0.015
SILENCE_DB = -24.0  # under the clip's RMS level
PITCH_RANGE = {"ma": (70, 400), "ca": (120, 500), "en": (75, 500)}
CONTOUR_SCRIPT = os.path.join(vk.HERE, "contour.praat")
FRAMES_SCRIPT = os.path.join(vk.HERE, "frames.praat")
# A syllable matches when each of its three measured points lies within this many levels of the table.
MATCH_LEVELS = 1.0
# The table's start, middle and end sit at these fractions of the voiced stretch; the clip is sampled a little
# inside them, clear of the joins, and compared with the contour drawn straight between the table's points.
TABLE_AT = (0.05, 0.5, 0.95)
SAMPLED_AT = (0.15, 0.5, 0.85)


# The goals over all card clips and all lines of our voice: (figure, group or None for both, side, value). The
# Cantonese voice must be smoother than the synthesiser's own words (16.6 % shimmer and more), which re-pitching
# once made rougher; the last rows hold what was reached before the joins were remade, which must not get worse.
GOALS = [
    ("ma.bdg_closure_ms", None, "at least", 40),
    ("ma.bdg_dip_db", None, "at least", 20),
    ("ma.stop_gap_ms", None, "at least", 40),
    ("ma.step_clips", None, "at most", 5),
    ("ca.step_clips", None, "at most", 5),
    ("ma.break_clips", None, "at most", 5),
    ("ca.break_clips", None, "at most", 5),
    ("ma.end_clips", None, "at most", 2),
    ("ca.end_clips", None, "at most", 2),
    ("ca.sonorant_silence_ms", None, "at most", 30),
    ("ca.shimmer_pct", None, "at most", 16.6),
    ("ma.tones_missed", "cards", "at most", 0),
    ("ma.tones_missed", "lines", "at most", 2),
    ("ca.tones_missed", "cards", "at most", 0),
    ("ca.tones_missed", "lines", "at most", 0),
    ("en.own_set_missed", "cards", "at most", 3),
    ("en.own_set_missed", "lines", "at most", 14),
    # The recogniser hears the clips without dither, 389 of 427; with it the same files gave 390 to 392 by run.
    ("en.all_words_missed", "cards", "at most", 38),
]


def goal_met(figure, group, value):
    """True or False where a goal applies to the figure in this group, None where none does."""
    met = None
    for f, g, side, goal in GOALS:
        if f == figure and g in (None, group):
            ok = value is not None and (value >= goal if side == "at least" else value <= goal)
            met = ok if met is None else met and ok
    return met


def clips_hash(folder):
    """One hash over every clip file below the folder and the marks beside them, so that a report of figures
    can be checked against the files it was taken from."""
    h = hashlib.sha256()
    files = sorted(glob.glob(os.path.join(folder, "**/*.opus"), recursive=True)) + [os.path.join(folder, "marks.json")]
    for f in files:
        h.update(os.path.relpath(f, folder).encode() + b"\0")
        with open(f, "rb") as fh:
            h.update(hashlib.sha256(fh.read()).digest())
    return h.hexdigest()


class Clip:
    def __init__(self, samples, rate, pitch, spans, shimmer=None):
        self.rate = rate
        self.samples = samples
        self.pitch = pitch  # [(t, hz)], hz 0 where unvoiced
        self.spans = spans  # [{"name", "lang", "start", "end"}], in order; joined spans overlap or touch
        self.shimmer = shimmer
        squares = itertools.accumulate((x * x for x in samples), initial=0.0)
        self._energy = array("d", squares)
        self.duration = len(samples) / rate

    def level(self, t0, t1):
        """RMS level in dB re full scale of [t0, t1]."""
        a = max(0, min(len(self.samples), int(round(t0 * self.rate))))
        b = max(a + 1, min(len(self.samples), int(round(t1 * self.rate))))
        if b > len(self.samples):
            return -120.0
        mean = (self._energy[b] - self._energy[a]) / (b - a)
        return 10 * math.log10(mean + 1e-12)

    def levels(self, t0, t1, window=0.010, hop=0.0025):
        """[(centre, dB)] of windows of the given length between t0 and t1."""
        out, t = [], max(0.0, t0)
        while t + window <= min(t1, self.duration) + 1e-9:
            out.append((t + window / 2, self.level(t, t + window)))
            t += hop
        return out

    def voiced(self, t0, t1):
        return [(t, hz) for t, hz in self.pitch if t0 <= t <= t1]


def read_wav(path):
    with wave.open(path) as w:
        rate, channels = w.getframerate(), w.getnchannels()
        data = array("h", w.readframes(w.getnframes()))
    return [v / 32768 for v in data[::channels]], rate


def resample(src, dest, rate, pad=0.0, bits=None):
    """src as mono WAV at rate, with pad seconds of silence before it. Without dither, so that one clip gives the
    same samples every time, and a figure taken from them (what the recogniser hears) does not move between runs."""
    bits = ["-b", str(bits)] if bits else []
    padding = ["pad", str(pad), "0"] if pad else []
    subprocess.run(["sox", "-D", src, "-r", str(rate), *bits, "-c", "1", dest, *padding], check=True,
                   capture_output=True)
    return dest


def pitch_track(wav, floor, ceiling, script):
    out = subprocess.run(["praat", "--run", script, wav, str(floor), str(ceiling)], capture_output=True, text=True,
                         check=True).stdout.split("\n")
    frames, shimmer = [], None
    for line in out:
        if line.startswith("shimmer"):
            shimmer = float(line.split()[1])
        elif line.strip():
            t, hz = line.split()
            frames.append((float(t), float(hz)))
    return frames, shimmer


INITIALS = sorted(set(STOP_INITIALS + SONORANTS + ("f", "h", "s", "x", "sh", "r", "gw", "kw")), key=len, reverse=True)


def initial(name):
    """The initial of a pinyin or jyutping syllable name such as 'xiao3' or 'gwong2' ('' for none); a syllabic
    nasal (m4, ng5) is its own initial."""
    base = re.sub(r"\d$", "", name)
    return next((i for i in INITIALS if base.startswith(i)), "")


JOINED_WITHIN = 0.15  # s between two syllables' spans: more is a pause


def joined(spans):
    """Pairs of neighbouring syllables said without a pause between them: their spans overlap, or only a stop's
    closure lies between them."""
    return [(a, b) for a, b in zip(spans, spans[1:])
            if b["start"] <= a["end"] + JOINED_WITHIN and a["lang"] == b["lang"]]


def _runs(frames, voiced):
    """Runs of consecutive frames that are (or are not) voiced, as (first index, last index)."""
    out, start = [], None
    for i, (_, hz) in enumerate(frames + [(0, -1)]):
        inside = hz > 0 if voiced else hz == 0
        if inside and start is None and hz != -1:
            start = i
        elif (not inside or hz == -1) and start is not None:
            out.append((start, i - 1))
            start = None
    return out


def join(clip, a, b):
    """What lies where syllable b follows a: the longest unvoiced stretch between their middles (gap, s), how far
    its level dips under the quieter neighbour (dB), whether a burst rises out of that dip before the voicing of
    b starts, and the longest silence (s) there."""
    mid_a, mid_b = (a["start"] + a["end"]) / 2, (b["start"] + b["end"]) / 2
    frames = clip.voiced(mid_a, mid_b)
    gaps = [(frames[i][0], frames[j][0] + FRAME) for i, j in _runs(frames, voiced=False)]
    gaps = [g for g in gaps if g[0] > frames[0][0] and g[1] < frames[-1][0] + FRAME] if frames else []
    if gaps:
        g0, g1 = max(gaps, key=lambda g: g[1] - g[0])
    else:
        t = (b["start"] + a["end"]) / 2
        g0, g1 = t - FRAME, t + FRAME
    gap = g1 - g0 if gaps else 0.0
    before = max((v for _, v in clip.levels(g0 - 0.06, g0)), default=-120)
    after = max((v for _, v in clip.levels(g1, g1 + 0.06)), default=-120)
    inside = clip.levels(g0, g1, window=0.010, hop=0.001) or [(g0, clip.level(g0, g1))]
    low_t, low = min(inside, key=lambda x: x[1])
    dip = min(before, after) - low
    fine = clip.levels(low_t, g1, window=0.005, hop=0.001)
    burst = bool(gaps) and any(v >= low + 10 for t, v in fine if t < g1 - 0.005)
    quiet = [v < clip.level(0, clip.duration) + SILENCE_DB for _, v in clip.levels(mid_a, mid_b, hop=0.005)]
    silence = max((len(list(g)) for q, g in itertools.groupby(quiet) if q), default=0) * 0.005
    return {"gap": gap, "dip": dip, "burst": burst, "silence": silence}


def pitch_steps(clip, lang):
    """Steps of STEP_SEMITONES or more between two neighbouring voiced frames inside this language's syllables."""
    steps = []
    # A frame inside a silence (a stop's closure) is not inside voicing, whatever the pitch analysis, whose
    # window is longer than the closure, makes of the voices on either side.
    floor = clip.level(0, clip.duration) + SILENCE_DB
    for s in (s for s in clip.spans if s["lang"] == lang):
        frames = [(t, hz if hz > 0 and clip.level(t - 0.005, t + 0.005) > floor else 0)
                  for t, hz in clip.voiced(s["start"], s["end"])]
        for (t0, f0), (t1, f1) in zip(frames, frames[1:]):
            if f0 > 0 and f1 > 0 and abs(12 * math.log2(f1 / f0)) >= STEP_SEMITONES:
                steps.append((t0, f0, f1))
    return steps


def vowel_breaks(clip, lang):
    """Unvoiced stretches of BREAK_SECONDS or more inside a syllable's voicing where the level does not dip: the
    voice broke (creak, a bad join of periods), not a consonant."""
    breaks = []
    spans = clip.spans
    for i, s in enumerate(spans):
        if s["lang"] != lang:
            continue
        lo = s["start"] + (max(0.0, spans[i - 1]["end"] - s["start"]) if i else 0)
        hi = s["end"] - (max(0.0, s["end"] - spans[i + 1]["start"]) if i + 1 < len(spans) else 0)
        frames = clip.voiced(lo, hi)
        runs = [r for r in _runs(frames, voiced=True) if r[1] - r[0] >= 3]
        if len(runs) < 2:
            continue
        inner = frames[runs[0][0]:runs[-1][1] + 1]
        for j, k in _runs(inner, voiced=False):
            t0, t1 = inner[j][0], inner[k][0] + FRAME
            if t1 - t0 < BREAK_SECONDS - 1e-9:
                continue
            sides = min(clip.level(t0 - 0.02, t0), clip.level(t1, t1 + 0.02))
            if clip.level(t0, t1) >= sides - BREAK_DIP_DB:
                breaks.append((s["name"], round(t0, 3), round(t1 - t0, 3)))
    return breaks


def ending(clip):
    """(cut, abrupt): the last 10 ms lie within END_CUT_DB of the peak, or the level falls from FALL_FROM_DB to
    FALL_TO_DB under the peak in less than FALL_SECONDS."""
    lv = clip.levels(0, clip.duration, hop=0.001)
    if not lv:
        return True, True
    peak = max(v for _, v in lv)
    cut = clip.level(clip.duration - 0.010, clip.duration) > peak + END_CUT_DB
    last_high = max(i for i, (_, v) in enumerate(lv) if v >= peak + FALL_FROM_DB)
    low = next((t for t, v in lv[last_high:] if v <= peak + FALL_TO_DB), None)
    abrupt = low is not None and low - lv[last_high][0] < FALL_SECONDS
    return cut, abrupt


def median(values):
    values = sorted(values)
    if not values:
        return None
    n = len(values)
    return values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2


def along(levels, at):
    (a, la), (b, lb) = ((TABLE_AT[0], levels[0]), (TABLE_AT[1], levels[1])) if at <= TABLE_AT[1] else \
        ((TABLE_AT[1], levels[1]), (TABLE_AT[2], levels[2]))
    return la + (lb - la) * (at - a) / (b - a)


def contours(wav, syllables, tmp):
    """Each syllable's pitch at three points of its voicing against its tone's contour, in levels:
    [(syllable, on the contour, "a/b/c")]."""
    spans = os.path.join(tmp, "spans.txt")
    with open(spans, "w") as f:
        for s in syllables:
            v = vk.VOICES[s["lang"]]
            floor = 0.9 * vk.levels_to_hz([0], v["top"])[0]
            f.write(f"{s['start']} {s['end']} {floor} {v['ceiling']}\n")
    out = subprocess.run(["praat", "--run", CONTOUR_SCRIPT, wav, spans], capture_output=True, text=True,
                         check=True).stdout.splitlines()
    results = []
    for s, line in zip(syllables, out):
        top = vk.VOICES[s["lang"]]["top"]
        got = [None if x == "-" else 5 + 12 * math.log2(float(x) / top) / vk.LEVEL_STEP for x in line.split()]
        want = [along(s["levels"], at) for at in SAMPLED_AT]
        ok = all(g is not None and abs(g - w) <= MATCH_LEVELS for g, w in zip(got, want))
        results.append((s, ok, "/".join("-" if g is None else f"{g:.1f}" for g in got)))
    return results

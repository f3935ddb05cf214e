"""What the voice tools share: clip tables, readings, tone contours and the rendering steps.

A clip is a list of segments; a segment is one language's text with its reading. Chinese readings become a list
of syllables, each with a source recording and a pitch contour; English goes to the synthesiser in one batch.
"""

import glob
import hashlib
import json
import os
import re
import subprocess
import tempfile
import threading
import unicodedata

TOOL_VERSION = 6
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
RENDER_SCRIPT = os.path.join(HERE, "render.praat")
ONSET_SCRIPT = os.path.join(HERE, "onset.praat")

SYLLABLE_BANK = "/usr/share/gcin-voice/ogg"

# Pitch on the five-level scale: LEVEL_STEP semitones a level, level 5 at the voice's own top.
LEVEL_STEP = 2.4
VOICES = {
    # top: Hz of level 5; floor/ceiling bound the analysis of the source syllable; highpass in Hz (0: none);
    # keep: dB under the loudest moment that trimming keeps (TRIM_KEEP if not given); speed: words a minute of
    # a synthetic voice, which says a shortened syllable faster itself rather than have it stretched; voice: the
    # synthesiser's voice; changes: settings of the voice's variant replaced (the f3 variant's roughness shakes
    # the level of its periods, and its echo lays a second pitch over every pitch movement); mend: draw the voicing
    # of a recording through the breaks inside its vowel; level: dB of each syllable's loudest moment before the
    # clip is levelled (0: as it comes); retake: make a clip again from other takes of a syllable where, joined,
    # it steps in pitch or breaks inside its vowel; voiced_overlap: seconds two syllables overlap where the second
    # begins with its voice (CROSSFADE if not given).
    "ma": {"top": 155.0, "floor": 70, "ceiling": 400, "highpass": 90, "mend": 1, "level": 80, "retake": 1,
           "voiced_overlap": 0.05},
    "ca": {"top": 224.0, "floor": 120, "ceiling": 500, "highpass": 0, "keep": 50, "speed": 150,
           "voice": "yue-latn-jyutping+f3", "changes": {"roughness": 0, "echo": "0 0"}},
    "en": {"voice": "cmu_us_slt_arctic_hts", "stretch": 1.1, "keep": 50},
}
TRIM_KEEP = 35

MANDARIN_TONES = {
    1: (5, 5, 5),
    2: (2.8, 2.8, 5),
    3: (2, 1, 1),
    4: (5.3, 3.8, 1.3),
    5: (3, 2.5, 2),
}
MANDARIN_FINAL_THIRD = (2, 1, 3)
# The neutral tone has no height of its own: it sits high after a third tone, mid after a first or second, low
# after a fourth.
NEUTRAL_AFTER = {1: (3, 2.6, 2.2), 2: (3.2, 3, 2.7), 3: (4, 3.9, 3.6), 4: (1.8, 1.5, 1.2)}
NEUTRAL_STRETCH = 0.6
NEUTRAL_QUIETER = -4
# Syllables are recorded one by one, long as if each ended a sentence; inside a phrase they are shortened.
INNER_STRETCH = 0.8
CANTONESE_TONES = {
    1: (5, 5, 5),
    2: (2, 2.3, 5),
    3: (3.2, 3.1, 3),
    4: (2, 1.2, 0.5),
    5: (2, 2, 3.2),
    6: (2.3, 2.2, 2),
}

# Seconds of silence after punctuation, and of overlap where two syllables meet.
PAUSES = {"short": 0.22, "long": 0.42}
SEGMENT_PAUSE = 0.45
CROSSFADE = 0.03
SPLICE_FADE = 0.01
SHORT_STOPS = set("，、,;；:：")
LONG_STOPS = set("。！？.!?…")

# Every clip is scaled to this RMS level (dB re 2e-5, as Praat counts: 73 dB is about -21 dBFS),
# and never past this peak.
TARGET_DB = 73.0
PEAK_LIMIT = 0.95
OPUS_BITRATE = 32

# ---------------------------------------------------------------- pinyin

_INITIALS = {
    "b": "ㄅ", "p": "ㄆ", "m": "ㄇ", "f": "ㄈ", "d": "ㄉ", "t": "ㄊ", "n": "ㄋ", "l": "ㄌ",
    "g": "ㄍ", "k": "ㄎ", "h": "ㄏ", "j": "ㄐ", "q": "ㄑ", "x": "ㄒ",
    "zh": "ㄓ", "ch": "ㄔ", "sh": "ㄕ", "r": "ㄖ", "z": "ㄗ", "c": "ㄘ", "s": "ㄙ",
}
_FINALS = {
    "a": "ㄚ", "o": "ㄛ", "e": "ㄜ", "ê": "ㄝ", "ai": "ㄞ", "ei": "ㄟ", "ao": "ㄠ", "ou": "ㄡ",
    "an": "ㄢ", "en": "ㄣ", "ang": "ㄤ", "eng": "ㄥ", "ong": "ㄨㄥ", "er": "ㄦ",
    "i": "ㄧ", "ia": "ㄧㄚ", "ie": "ㄧㄝ", "iao": "ㄧㄠ", "iu": "ㄧㄡ", "iou": "ㄧㄡ", "ian": "ㄧㄢ",
    "in": "ㄧㄣ", "iang": "ㄧㄤ", "ing": "ㄧㄥ", "iong": "ㄩㄥ",
    "u": "ㄨ", "ua": "ㄨㄚ", "uo": "ㄨㄛ", "uai": "ㄨㄞ", "ui": "ㄨㄟ", "uei": "ㄨㄟ", "uan": "ㄨㄢ",
    "un": "ㄨㄣ", "uen": "ㄨㄣ", "uang": "ㄨㄤ", "ueng": "ㄨㄥ",
    "ü": "ㄩ", "üe": "ㄩㄝ", "üan": "ㄩㄢ", "ün": "ㄩㄣ",
}
# Spellings with y and w stand for a final with no initial.
_Y_W = {
    "yi": "i", "ya": "ia", "ye": "ie", "yao": "iao", "you": "iou", "yan": "ian", "yin": "in",
    "yang": "iang", "ying": "ing", "yong": "iong", "yu": "ü", "yue": "üe", "yuan": "üan", "yun": "ün",
    "wu": "u", "wa": "ua", "wo": "uo", "wai": "uai", "wei": "uei", "wan": "uan", "wen": "uen",
    "wang": "uang", "weng": "ueng", "yo": "o",
}
_TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}


def split_tone(syllable):
    """'guǒ' or 'guo3' -> ('guo', 3); no mark or digit 5/0 is the neutral tone, 5."""
    s = unicodedata.normalize("NFD", syllable.strip().lower())
    tone = 5
    for mark, t in _TONE_MARKS.items():
        if mark in s:
            tone = t
            s = s.replace(mark, "")
    if s and s[-1].isdigit():
        tone = int(s[-1]) or 5
        s = s[:-1]
    s = unicodedata.normalize("NFC", s).replace("v", "ü").replace("u:", "ü")
    return s, tone


def zhuyin(base):
    """Toneless pinyin syllable -> zhuyin letters, e.g. 'zhuang' -> 'ㄓㄨㄤ'."""
    if base in ("zhi", "chi", "shi", "ri", "zi", "ci", "si"):
        return _INITIALS[base[:-1]]
    if base in _Y_W:
        return _FINALS[_Y_W[base]]
    if base in _FINALS:
        return _FINALS[base]
    for n in (2, 1):
        initial, final = base[:n], base[n:]
        if initial in _INITIALS:
            if initial in ("j", "q", "x") and final.startswith("u"):
                final = "ü" + final[1:]
            if final in _FINALS:
                return _INITIALS[initial] + _FINALS[final]
    raise ValueError(f"not a pinyin syllable: {base!r}")


def mandarin_sandhi(syllables):
    """Spoken tones for (hanzi, tone) pairs of one phrase: 3-3, 一 and 不."""
    tones = [t for _, t in syllables]
    out = list(tones)
    for i, (char, tone) in enumerate(syllables):
        nxt = tones[i + 1] if i + 1 < len(tones) else None
        prev = syllables[i - 1][0] if i else ""
        if char == "一" and tone == 1 and nxt is not None and prev != "第":
            out[i] = 2 if nxt in (4, 5) else 4
        elif char == "不" and tone == 4 and nxt == 4:
            out[i] = 2
    # In a run of third tones every one but the last rises.
    for i in range(len(out) - 1):
        if out[i] == 3 and out[i + 1] == 3:
            j = i
            while j + 1 < len(out) and out[j + 1] == 3:
                j += 1
            for k in range(i, j):
                out[k] = 2
    return out


# ---------------------------------------------------------------- readings and phrases

def _is_han(ch):
    return "\u3400" <= ch <= "\u9fff" or "\uf900" <= ch <= "\ufaff"


def phrases(text, reading):
    """Split a Chinese reading into phrases at the punctuation of its text (or of the reading itself).

    Returns a list of (pause_after, [(hanzi, syllable), ...]); hanzi is '' where the text does not line up.
    """
    sylls = re.findall(r"[^\s,.!?;:，。！？、；：…'’]+", reading)
    hanzi = [c for c in text if _is_han(c)]
    out, current = [], []
    if len(hanzi) == len(sylls):
        it = iter(sylls)
        for ch in text:
            if _is_han(ch):
                current.append((ch, next(it)))
            elif ch in SHORT_STOPS or ch in LONG_STOPS:
                if current:
                    out.append((_stop(ch), current))
                current = []
    else:
        for token in re.findall(r"[^\s,.!?;:，。！？、；：…]+|[,.!?;:，。！？、；：…]", reading):
            if token in SHORT_STOPS or token in LONG_STOPS:
                if current:
                    out.append((_stop(token), current))
                current = []
            else:
                current.append(("", token))
    if current:
        out.append(("long", current))
    return out


def _stop(ch):
    return "short" if ch in SHORT_STOPS else "long"


def levels_to_hz(levels, top):
    return [round(top * 2 ** ((lv - 5) * LEVEL_STEP / 12), 1) for lv in levels]


def mandarin_spoken(text, reading):
    """[(pause after the phrase or None, [(syllable, spoken tone), ...]), ...]: the phrases as they are said."""
    out = []
    groups = phrases(text, reading)
    for gi, (pause, group) in enumerate(groups):
        bases = [split_tone(s) for _, s in group]
        tones = mandarin_sandhi([(h, t) for (h, _), (_, t) in zip(group, bases)])
        out.append((pause if gi < len(groups) - 1 else None, [(b, t) for (b, _), t in zip(bases, tones)]))
    return out


def mandarin_plan(text, reading):
    """Rows for the renderer: one per syllable, one per pause, with the spoken tone and its contour."""
    rows = []
    for pause, group in mandarin_spoken(text, reading):
        for i, (base, tone) in enumerate(group):
            last = i == len(group) - 1
            rows.append({
                "kind": "syl", "levels": mandarin_contour([t for _, t in group], i), "tone": tone,
                "name": f"{base}{tone}",
                "stretch": NEUTRAL_STRETCH if tone == 5 else 1.0 if last else INNER_STRETCH,
                **mandarin_source(base, tone),
            })
        if pause:
            rows.append({"kind": "pause", "seconds": PAUSES[pause]})
    return rows


def mandarin_contour(tones, i):
    """The contour of the i-th of a phrase's spoken tones: a final third tone rises again, and a neutral tone
    takes its height from the tone before it."""
    tone = tones[i]
    if tone == 3 and i == len(tones) - 1:
        return MANDARIN_FINAL_THIRD
    if tone == 5 and i:
        return NEUTRAL_AFTER.get(tones[i - 1], MANDARIN_TONES[5])
    return MANDARIN_TONES[tone]


# Syllables whose usual recording will not take the contour (its voice breaks or turns creaky before the end),
# with what to start from instead: one recording of the bank, or two, the initial of the first joined to the
# second from where the first's voicing starts. Found by measuring every word's clip.
SOURCE_OVERRIDES = {
    "shao2": ("ㄕㄠ",),  # the rising take ends level
    "se4": ("ㄙ", "ㄜ"),  # there is only a falling take, and it goes creaky half-way down
    "ce4": ("ㄘ", "ㄜ"),  # likewise: its only take creaks through the vowel, so c from 次 (cì) and a bare e
    # Takes whose voicing breaks inside the vowel once re-pitched in a word: another tone's take holds.
    "shu1": ("ㄕㄨ2",),
    "shu3": ("ㄕㄨ2",),
    "shu4": ("ㄕㄨ2",),
    "zui3": ("ㄗㄨㄟ3",),
}


# Syllables whose takes creak so far into the vowel that a pitch drawn through the creak bends their tone: their
# contour is laid over their longest voiced stretch alone.
UNMENDED = {"re4", "run4", "mu2", "mu3", "mu4"}


def mandarin_source(base, tone):
    """What to start from: {"file": recording} or {"file": initial's, "splice": vowel's}. The tone-2 recording
    for a rise, the tone-1 one for everything else, unless SOURCE_OVERRIDES says otherwise."""
    override = SOURCE_OVERRIDES.get(f"{base}{tone}")
    if override:
        files = [os.path.join(SYLLABLE_BANK, zy, "3.ogg") for zy in override]
        return dict(zip(("file", "splice"), files))
    return {"file": mandarin_recording(base, tone)}


def mandarin_takes(name):
    """Every recording of the bank of a syllable such as 'shu3', whatever its tone: the re-pitching can start
    from any of them."""
    zy = zhuyin(split_tone(name)[0])
    return [p for p in (os.path.join(SYLLABLE_BANK, zy + d, "3.ogg") for d in ("", "2", "3", "4")) if os.path.exists(p)]


# Initials whose sound lies before the voicing starts: a take of the syllable can lend its initial to another
# take of its bare final, joined where the voicing starts.
UNVOICED_INITIALS = {"b", "p", "d", "t", "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "z", "c", "s", "f"}


def mandarin_splices(name):
    """(initial's take, final's take) pairs for a syllable such as 'shu3' whose initial is unvoiced: each take of
    the syllable, joined to each take of its final alone (shu from ㄕㄨ and ㄨ)."""
    base = split_tone(name)[0]
    if initial(base) not in UNVOICED_INITIALS:
        return []
    final = zhuyin(base)[1:]
    if not final:
        return []
    vowels = [p for p in (os.path.join(SYLLABLE_BANK, final + d, "3.ogg") for d in ("", "2", "3", "4"))
              if os.path.exists(p)]
    return [(head, vowel) for head in mandarin_takes(name) for vowel in vowels]


def mandarin_recording(base, tone):
    zy = zhuyin(base)
    order = ["", "2", "4", "3"] if tone != 2 else ["2", "", "4", "3"]
    for digit in order:
        path = os.path.join(SYLLABLE_BANK, zy + digit, "3.ogg")
        if os.path.exists(path):
            return path
    raise FileNotFoundError(f"no recording for {base} ({zy})")


SYLLABIC_NASALS = {"m": "mm", "ng": "ngng"}


def cantonese_plan(text, reading):
    rows = []
    groups = phrases(text, reading)
    for gi, (pause, group) in enumerate(groups):
        for i, (_, syl) in enumerate(group):
            m = re.fullmatch(r"([a-z]+)([1-6])", syl.strip().lower())
            if not m:
                raise ValueError(f"not a jyutping syllable: {syl!r}")
            tone = int(m.group(2))
            # A lone m (唔) or ng (五) is read as a letter name or a mere touch of the nasal; doubled, it is held.
            sound = SYLLABIC_NASALS.get(m.group(1), m.group(1))
            # The synthesiser says a shortened syllable faster itself, so that it is re-pitched in one pass.
            stretch = 1.0 if i == len(group) - 1 else INNER_STRETCH
            voice = VOICES["ca"]["voice"]
            rows.append({"kind": "syl", "speak": sound + "3", "levels": CANTONESE_TONES[tone], "voice": voice,
                         "speed": round(VOICES["ca"]["speed"] / stretch),
                         "tone": tone, "name": syl, "stretch": 1.0})
        if gi < len(groups) - 1:
            rows.append({"kind": "pause", "seconds": PAUSES[pause]})
    return rows


# ---------------------------------------------------------------- tables

def load_clips(lines_path, words_dir):
    """{clip path: [segment, ...]} from the line table and every word table."""
    clips = {}
    if os.path.exists(lines_path):
        with open(lines_path, encoding="utf-8") as f:
            for line in json.load(f):
                segs = line.get("segments") or [{k: line[k] for k in ("lang", "text", "reading") if k in line}]
                clips[line["path"]] = segs
    for table in sorted(glob.glob(os.path.join(words_dir, "card*.json"))):
        with open(table, encoding="utf-8") as f:
            card = json.load(f)
        base = f"Flashcards/Card{card['id']}"
        for w in card["words"]:
            key = w["key"]
            clips[f"{base}/EN/{key}"] = [{"lang": "en", "text": w["en"]}]
            clips[f"{base}/MA/{key}-ma"] = [{"lang": "ma", "text": w["sc"], "reading": w["pinyin"]}]
            clips[f"{base}/CA/{key}-ca"] = [{"lang": "ca", "text": w.get("yueSc", w["sc"]),
                                             "reading": w["jyutping"]}]
    return clips


def stamp(segments):
    """A hash of what the clip says, in which voices, from which sources, made by which version of this tool."""
    voices = sorted({s["lang"] for s in segments})
    facts = {"segments": segments, "voices": {v: VOICES[v] for v in voices}, "tool": TOOL_VERSION,
             "target": TARGET_DB}
    overridden = {f"{b}{t}" for s in segments if s["lang"] == "ma"
                  for _, group in mandarin_spoken(s["text"], s["reading"]) for b, t in group} & set(SOURCE_OVERRIDES)
    if overridden:
        facts["sources"] = {name: SOURCE_OVERRIDES[name] for name in sorted(overridden)}
    blob = json.dumps(facts, ensure_ascii=False, sort_keys=True)
    return hashlib.sha256(blob.encode("utf-8")).hexdigest()[:16]


# ---------------------------------------------------------------- English

# Letter names as phones, so that a lone "A" is not read as the article.
LETTER_PHONES = {
    "a": "((ey) 1)", "b": "((b iy) 1)", "c": "((s iy) 1)", "d": "((d iy) 1)", "e": "((iy) 1)",
    "f": "((eh f) 1)", "g": "((jh iy) 1)", "h": "((ey ch) 1)", "i": "((ay) 1)", "j": "((jh ey) 1)",
    "k": "((k ey) 1)", "l": "((eh l) 1)", "m": "((eh m) 1)", "n": "((eh n) 1)", "o": "((ow) 1)",
    "p": "((p iy) 1)", "q": "((k y uw) 1)", "r": "((aa r) 1)", "s": "((eh s) 1)", "t": "((t iy) 1)",
    "u": "((y uw) 1)", "v": "((v iy) 1)", "w": "((d ah) 1) ((b ax l) 0) ((y uw) 0)", "x": "((eh k s) 1)",
    "y": "((w ay) 1)", "z": "((z iy) 1)",
}


def speak_english(texts, workdir):
    """Synthesises every text in one run of the synthesiser; returns their WAV paths."""
    cfg = VOICES["en"]
    lines = [f"(voice_{cfg['voice']})", f"(Parameter.set 'Duration_Stretch {cfg['stretch']})"]
    for letter, phones in LETTER_PHONES.items():
        lines.append(f'(lex.add.entry \'("letterzz{letter}" n ({phones})))')
    paths = []
    for i, text in enumerate(texts):
        path = os.path.join(workdir, f"en{i}.wav")
        said = text.strip()
        if re.fullmatch(r"[A-Za-z]", said):
            said = "letterzz" + said.lower()
        said = said.replace("\\", " ").replace('"', "")
        lines.append(f'(utt.save.wave (SynthText "{said}") "{path}" \'riff)')
        paths.append(path)
    script = os.path.join(workdir, "batch.scm")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run(["festival", "-b", script], check=True, capture_output=True)
    for p in paths:
        if not os.path.exists(p):
            raise RuntimeError(f"the synthesiser made no {p}")
    return paths


def speak_cantonese(syllable, workdir, voice, speed=150, changes=None, data=None):
    """One syllable from the synthesiser; with changes, from its variant with those settings replaced, whose data
    folder (espeak_data) is data."""
    said = "-".join(f"{k}{v}".replace(" ", "_") for k, v in sorted(changes.items())) if changes else ""
    name = voice.split("+")[-1] + ("-" + said if said else "")
    path = os.path.join(workdir, f"ca-{syllable}-{name}-{speed}.wav")
    if not os.path.exists(path):
        extra = []
        if changes:
            extra, voice = extra + [f"--path={data}"], voice.split("+")[0] + "+" + CHANGED_VARIANT
        subprocess.run(["espeak-ng", *extra, "-v", voice, "-s", str(speed), "-w", path, syllable], check=True)
    return path


CHANGED_VARIANT = "changed"
_ESPEAK_DATA_LOCK = threading.Lock()


def espeak_data(root, voice, changes):
    """A data folder for the synthesiser under root: the installed one, linked, with a variant CHANGED_VARIANT
    beside the others that is voice's own variant with the given settings replaced. The synthesiser reads
    variants only from its data folder."""
    with _ESPEAK_DATA_LOCK:
        folder = os.path.join(root, "espeak")
        data = os.path.join(folder, "espeak-ng-data")
        if os.path.isdir(data):
            return folder
        said = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, check=True).stdout
        installed = re.search(r"Data at: (\S+)", said).group(1)
        variants = os.path.join(data, "voices", "!v")
        os.makedirs(variants)
        for top, inside in ((installed, data), (os.path.join(installed, "voices"), os.path.join(data, "voices")),
                            (os.path.join(installed, "voices", "!v"), variants)):
            for entry in os.listdir(top):
                if not os.path.exists(os.path.join(inside, entry)):
                    os.symlink(os.path.join(top, entry), os.path.join(inside, entry))
        with open(os.path.join(installed, "voices", "!v", voice.split("+")[1]), encoding="utf-8") as f:
            lines = f.read().splitlines()
        kept = [ln for ln in lines if not ln.split() or ln.split()[0] not in changes]
        with open(os.path.join(variants, CHANGED_VARIANT), "w", encoding="utf-8") as f:
            f.write("\n".join(kept + [f"{k} {v}" for k, v in changes.items()]) + "\n")
        return folder


# ---------------------------------------------------------------- rendering

def render(rows, wav_out, workdir):
    """Runs the Praat renderer over the rows; returns [(start, end), ...] of each syllable in the result."""
    plan = os.path.join(workdir, "plan.tsv")
    rows = [dict(r, file=source_wav(r, os.path.join(workdir, f"src{i}"))) if "file" in r else r
            for i, r in enumerate(rows)]
    columns = ["kind", "file", "f1", "f2", "f3", "stretch", "highpass", "floor", "ceiling", "keep", "keepend", "gap",
               "overlap", "fin", "fout", "fade", "fadekeep", "mend", "level"]
    rows = plan_joins(rows)
    with open(plan, "w", encoding="utf-8") as f:
        f.write("\t".join(columns) + "\n")
        for r in rows:
            if r["kind"] == "pause":
                cells = {"kind": "pause", "file": "-", "f1": r["seconds"], "floor": 75, "ceiling": 600}
            else:
                voice = VOICES.get(r.get("lang"), {})
                v = voice if r["kind"] == "syl" else {"floor": 75, "ceiling": 600, "highpass": 0}
                hz = levels_to_hz(r["levels"], v["top"]) if r["kind"] == "syl" else (0, 0, 0)
                keep = voice.get("keep", TRIM_KEEP)
                cells = {"kind": r["kind"], "file": r["file"], "f1": hz[0], "f2": hz[1], "f3": hz[2],
                         "stretch": r.get("stretch", 1), "highpass": v["highpass"], "floor": v["floor"],
                         "ceiling": v["ceiling"], "keep": r.get("keep", keep), "keepend": r.get("keepend", keep),
                         "gap": r.get("gap", 0),
                         "overlap": r.get("overlap", 0), "fin": r.get("fin", 0), "fout": r.get("fout", 0),
                         "fade": r.get("fade", 0), "fadekeep": r.get("fadekeep", 0),
                         "mend": r.get("mend", 0 if r.get("name") in UNMENDED else voice.get("mend", 0)),
                         "level": voice.get("level", 0) + (NEUTRAL_QUIETER if r.get("tone") == 5 else 0)
                         if voice.get("level") and r["kind"] == "syl" else 0}
            f.write("\t".join(str(cells.get(c, 0)) for c in columns) + "\n")
    run = subprocess.run(["praat", "--run", RENDER_SCRIPT, plan, wav_out, str(TARGET_DB), str(PEAK_LIMIT)],
                         capture_output=True, text=True)
    if run.returncode:
        raise RuntimeError(f"render failed: {run.stderr.strip()}")
    out = run.stdout
    spans = [tuple(float(x) for x in line.split()[1:3]) for line in out.splitlines() if line.startswith("piece")]
    return spans


def initial(name):
    """The initial of a pinyin or jyutping syllable such as 'xiao3' or 'gwong2' ('' for none); a syllabic nasal
    (m4, ng5) is its own initial."""
    base = re.sub(r"\d$", "", name)
    return next((i for i in _ALL_INITIALS if base.startswith(i)), "")


_ALL_INITIALS = sorted({"b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q", "x", "zh", "ch", "sh", "r",
                        "z", "c", "s", "ng", "gw", "kw", "w"}, key=len, reverse=True)
STOPS = {"ma": {"b", "p", "d", "t", "g", "k"}, "ca": {"b", "p", "d", "t", "g", "k", "gw", "kw", "z", "c"}}
AFFRICATES = {"ma": {"j", "q", "z", "zh", "c", "ch"}, "ca": set()}
# Where a syllable does not run on from the one before: it is a stop or affricate, whose closure is kept as
# silence after the voicing of the one before has died away.
CLOSURE = {"ma": {"stop": 0.035, "affricate": 0.025}, "ca": {"stop": 0.03, "affricate": 0.03}}
CLOSING_FADE = 0.025
END_FADE = 0.06
BRIDGED = {"ma"}
# Synthetic syllables carry an echo of a tail as long as the vowel's decay; where a syllable runs on into
# the next, the tail is cut this far under the loudest moment, and the next one's lead-in likewise.
RUN_ON_KEEP = {"ca": 25}
# The synthetic voice stops its vowels at once, with nothing after them: a phrase's last syllable fades out over
# the last END_FADE of what lies within this many dB of its loudest moment, not over the silence after it.
FADE_TO_VOICE = {"ca": 25}
# Initials with which a syllable begins on its voice. A trimmed recording keeps some air beyond its voice (20 ms
# before, 30 ms after), and a 30 ms crossfade left a stretch of that air alone between two voices, unvoiced at
# full level; there the syllables overlap by the voice's voiced_overlap, so that one voice runs into the next.
VOICED_INITIALS = {"m", "n", "l", "r", "w", ""}


def plan_joins(rows):
    """Says how each piece meets the one before it: after a closure of silence (stops, affricates), or
    crossfaded, the two on one pitch where they overlap. The last syllable of a phrase fades out."""
    rows = [dict(r) for r in rows]
    for i, r in enumerate(rows):
        nxt = rows[i + 1] if i + 1 < len(rows) else None
        if r["kind"] == "pause":
            continue
        if nxt is None or nxt["kind"] == "pause" or nxt.get("lang") != r.get("lang") or r["kind"] != "syl" \
                or nxt["kind"] != "syl":
            # A synthesised English phrase ends on its own decay, and a fade would take a final stop's burst.
            if r["kind"] == "syl":
                r["fade"] = END_FADE
                if r.get("lang") in FADE_TO_VOICE:
                    r["fadekeep"] = FADE_TO_VOICE[r["lang"]]
            if nxt is not None and nxt["kind"] != "pause":
                nxt["overlap"] = CROSSFADE
            continue
        lang = r["lang"]
        ini = initial(nxt["name"])
        if lang in RUN_ON_KEEP:
            r["keepend"] = RUN_ON_KEEP[lang]
        if ini in STOPS.get(lang, ()) or ini in AFFRICATES.get(lang, ()):
            kind = "stop" if ini in STOPS[lang] else "affricate"
            nxt["gap"] = CLOSURE[lang][kind]
            r["fade"] = CLOSING_FADE
            continue
        nxt["overlap"] = VOICES[lang].get("voiced_overlap", CROSSFADE) if ini in VOICED_INITIALS else CROSSFADE
        if lang in RUN_ON_KEEP:
            nxt["keep"] = RUN_ON_KEEP[lang]
        # Crossfaded recorded syllables meet on one pitch, half-way between the end of the one and the start of
        # the other. The synthetic voice's syllables are short, and a bridge would bend their tones; its
        # crossfades show no step without one.
        if lang not in BRIDGED:
            continue
        a = levels_to_hz(r["levels"], VOICES[lang]["top"])[2]
        b = levels_to_hz(nxt["levels"], VOICES[lang]["top"])[0]
        r["fout"] = nxt["fin"] = round((a * b) ** 0.5, 1)
    return rows


def source_wav(row, stem):
    """The row's source as one WAV: its file, or the initial of its file joined to its splice's vowel."""
    if "splice" not in row:
        return as_wav(row["file"], stem + ".wav")
    first, second = as_wav(row["file"], stem + "a.wav"), as_wav(row["splice"], stem + "b.wav")
    onset = subprocess.run(["praat", "--run", ONSET_SCRIPT, first], capture_output=True, text=True, check=True)
    cut = float(onset.stdout.split()[0])
    head = stem + "c.wav"
    subprocess.run(["sox", first, head, "trim", "0", f"{cut:.3f}"], check=True, capture_output=True)
    # The vowel is brought to the level of the first take's own vowel, so that the two sound as one syllable.
    gain = rms_db(first, cut) - rms_db(second, 0)
    matched = stem + "d.wav"
    subprocess.run(["sox", second, matched, "vol", f"{gain:.2f}dB"], check=True, capture_output=True)
    second = matched
    subprocess.run(["sox", head, second, stem + ".wav", "splice", "-q", f"{cut:.3f},{SPLICE_FADE}"], check=True,
                   capture_output=True)
    return stem + ".wav"


def rms_db(wav, start):
    """RMS level of a sound from start (s) on, over its loudest half second."""
    out = subprocess.run(["sox", wav, "-n", "trim", f"{start:.3f}", "0.5", "stats"], capture_output=True,
                         text=True).stderr
    return float(re.search(r"^RMS lev dB\s+(-?[\d.]+)", out, re.M).group(1))


def as_wav(src, dest):
    """Any sound file as 48 kHz mono WAV (the renderer guesses some Ogg files wrongly)."""
    subprocess.run(["sox", src, "-c", "1", "-r", "48000", "-b", "16", dest], check=True, capture_output=True)
    return dest


def encode_opus(wav, dest):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    tmp = dest + ".part"
    subprocess.run(["opusenc", "--quiet", "--bitrate", str(OPUS_BITRATE), "--serial", "1", "--comp", "10",
                    "--discard-comments", wav, tmp], check=True)
    os.replace(tmp, dest)


def decode_opus(src, wav):
    subprocess.run(["opusdec", "--quiet", "--rate", "48000", src, wav], check=True)


def scratch():
    return tempfile.TemporaryDirectory(prefix="voices-")

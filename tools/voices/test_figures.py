"""The sound figures on small made-up clips: a join with and without its closure, a pitch step, a voice that
breaks inside its vowel, and an ending cut against one that fades."""

import math
import os
import random
import shutil
import sys
import tempfile
import unittest
import wave
from array import array

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import figures as fg  # noqa: E402

RATE = 8000


def tone(seconds, hz=150.0, level=0.3):
    return [level * math.sin(2 * math.pi * hz * n / RATE) for n in range(int(seconds * RATE))]


def frames(duration, voiced):
    """Pitch every 5 ms: voiced(t) gives the Hz at t, or 0."""
    return [(i * fg.FRAME, voiced(i * fg.FRAME)) for i in range(int(duration / fg.FRAME))]


def clip(samples, voiced, spans):
    return fg.Clip(samples, RATE, frames(len(samples) / RATE, voiced), spans)


def syl(name, start, end):
    return {"name": name, "lang": "ma", "start": start, "end": end}


class Figures(unittest.TestCase):
    def test_a_stop_keeps_its_closure_and_burst_and_a_crossfade_does_not(self):
        random.seed(1)
        burst = [random.uniform(-0.2, 0.2) for _ in range(int(0.01 * RATE))]
        kept = tone(0.25) + [0.0] * int(0.06 * RATE) + burst + tone(0.3)
        c = clip(kept, lambda t: 150 if t < 0.25 or t > 0.33 else 0, [syl("xiao2", 0, 0.25), syl("gou3", 0.31, 0.64)])
        j = fg.join(c, *c.spans)
        self.assertGreaterEqual(j["gap"], 0.07)
        self.assertGreater(j["dip"], 40)
        self.assertTrue(j["burst"])
        self.assertEqual(fg.joined(c.spans), [tuple(c.spans)])

        faded = tone(0.55)
        c = clip(faded, lambda t: 150, [syl("xiao2", 0, 0.28), syl("gou3", 0.25, 0.55)])
        j = fg.join(c, *c.spans)
        self.assertEqual(j["gap"], 0)
        self.assertLess(j["dip"], 3)
        self.assertFalse(j["burst"])

    def test_a_pitch_step_counts_and_a_glide_does_not(self):
        samples = tone(0.4)
        spans = [syl("li3", 0, 0.4)]
        self.assertEqual(len(fg.pitch_steps(clip(samples, lambda t: 91 if t < 0.2 else 163, spans), "ma")), 1)
        glide = lambda t: 91 * (163 / 91) ** (t / 0.4)  # noqa: E731
        self.assertEqual(fg.pitch_steps(clip(samples, glide, spans), "ma"), [])

    def test_voicing_that_breaks_at_full_level_is_a_broken_vowel_and_a_quiet_gap_is_not(self):
        spans = [syl("qiu2", 0, 0.5)]
        broken = lambda t: 0 if 0.2 <= t < 0.24 else 150  # noqa: E731
        self.assertEqual(len(fg.vowel_breaks(clip(tone(0.5), broken, spans), "ma")), 1)
        hushed = tone(0.2) + [0.0] * int(0.04 * RATE) + tone(0.26)
        self.assertEqual(fg.vowel_breaks(clip(hushed, broken, spans), "ma"), [])

    def test_an_ending_cut_off_counts_and_a_fade_does_not(self):
        voiced = lambda t: 150  # noqa: E731
        self.assertTrue(any(fg.ending(clip(tone(0.4), voiced, []))))
        fade = int(0.06 * RATE)
        samples = tone(0.4)
        for n in range(fade):
            samples[-fade + n] *= 0.5 * (1 + math.cos(math.pi * n / fade))
        self.assertFalse(any(fg.ending(clip(samples, voiced, []))))

    @unittest.skipUnless(shutil.which("sox"), "sox not installed")
    def test_a_clip_brought_to_the_recogniser_gives_the_same_samples_every_time(self):
        # Dither would lay fresh noise under every copy, and what the recogniser hears would change between runs.
        with tempfile.TemporaryDirectory() as d:
            src = os.path.join(d, "clip.wav")
            with wave.open(src, "wb") as w:
                w.setnchannels(1), w.setsampwidth(2), w.setframerate(48000)
                w.writeframes(array("h", (int(8000 * math.sin(n / 7)) for n in range(4800))).tobytes())
            copies = []
            for i in range(2):
                fg.resample(src, os.path.join(d, f"{i}.wav"), 16000, 0.3, bits=16)
                with wave.open(os.path.join(d, f"{i}.wav")) as w:
                    copies.append((w.getframerate(), w.getnframes(), w.readframes(w.getnframes())))
        self.assertEqual(copies[0], copies[1])
        self.assertEqual(copies[0][:2], (16000, 1600 + 4800))

    def test_goals(self):
        self.assertTrue(fg.goal_met("ma.bdg_closure_ms", "cards", 40))
        self.assertFalse(fg.goal_met("ma.bdg_closure_ms", "lines", 39))
        self.assertFalse(fg.goal_met("ma.tones_missed", "cards", 1))
        self.assertTrue(fg.goal_met("ma.tones_missed", "lines", 1))
        self.assertIsNone(fg.goal_met("ma.clips", "cards", 3))


if __name__ == "__main__":
    unittest.main()

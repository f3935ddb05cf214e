"""Readings into syllables and tones: the parts of the voice tool that are real rules, not plumbing."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voicekit as vk  # noqa: E402


class Pinyin(unittest.TestCase):
    def test_zhuyin(self):
        table = {
            "ma": "ㄇㄚ", "zhuang": "ㄓㄨㄤ", "shi": "ㄕ", "si": "ㄙ", "ju": "ㄐㄩ", "xue": "ㄒㄩㄝ", "qun": "ㄑㄩㄣ",
            "lü": "ㄌㄩ", "nüe": "ㄋㄩㄝ", "yi": "ㄧ", "you": "ㄧㄡ", "yuan": "ㄩㄢ", "wu": "ㄨ", "wei": "ㄨㄟ",
            "liu": "ㄌㄧㄡ", "gui": "ㄍㄨㄟ", "dun": "ㄉㄨㄣ", "cong": "ㄘㄨㄥ", "xiong": "ㄒㄩㄥ", "er": "ㄦ",
            "bo": "ㄅㄛ", "ying": "ㄧㄥ",
        }
        for pinyin, want in table.items():
            self.assertEqual(vk.zhuyin(pinyin), want, pinyin)
        self.assertRaises(ValueError, vk.zhuyin, "bx")

    def test_tones_from_marks_and_digits(self):
        cases = {"guǒ": ("guo", 3), "lǜ": ("lü", 4), "ma": ("ma", 5), "nv3": ("nü", 3), "hao3": ("hao", 3),
                 "Píng": ("ping", 2), "de0": ("de", 5)}
        for written, want in cases.items():
            self.assertEqual(vk.split_tone(written), want, written)

    def test_sandhi(self):
        cases = [
            ("你好", [3, 3], [2, 3]),
            ("我很好", [3, 3, 3], [2, 2, 3]),
            ("一个", [1, 4], [2, 4]),
            ("一天", [1, 1], [4, 1]),
            ("一下", [1, 5], [2, 5]),
            ("第一", [4, 1], [4, 1]),
            ("十一", [2, 1], [2, 1]),
            ("不对", [4, 4], [2, 4]),
            ("不好", [4, 3], [4, 3]),
        ]
        for text, tones, want in cases:
            self.assertEqual(vk.mandarin_sandhi(list(zip(text, tones))), want, text)


class Phrases(unittest.TestCase):
    def test_pauses_follow_the_text(self):
        groups = vk.phrases("对了，真棒！", "duì le zhēn bàng")
        self.assertEqual([(p, [h for h, _ in g]) for p, g in groups],
                         [("short", ["对", "了"]), ("long", ["真", "棒"])])

    def test_reading_punctuation_when_text_does_not_line_up(self):
        groups = vk.phrases("A好", "ēi, hǎo")
        self.assertEqual([[s for _, s in g] for _, g in groups], [["ēi"], ["hǎo"]])

    @unittest.skipUnless(os.path.isdir(vk.SYLLABLE_BANK), "syllable bank not installed")
    def test_plan_applies_sandhi_and_final_third(self):
        rows = vk.mandarin_plan("你好。我很好", "nǐ hǎo wǒ hěn hǎo")
        syl = [r for r in rows if r["kind"] == "syl"]
        self.assertEqual([r["tone"] for r in syl], [2, 3, 2, 2, 3])
        self.assertEqual(syl[1]["levels"], vk.MANDARIN_FINAL_THIRD)
        self.assertEqual([r["kind"] for r in rows].count("pause"), 1)


class Contours(unittest.TestCase):
    def test_the_neutral_tone_takes_its_height_from_the_tone_before(self):
        heights = {t: vk.mandarin_contour([t, 5], 1)[0] for t in (1, 2, 3, 4)}
        self.assertGreater(heights[3], heights[1])
        self.assertGreater(heights[2], heights[4])
        self.assertEqual(vk.mandarin_contour([5], 0), vk.MANDARIN_TONES[5])
        self.assertEqual(vk.mandarin_contour([2, 3], 1), vk.MANDARIN_FINAL_THIRD)


class Joins(unittest.TestCase):
    @staticmethod
    def rows(lang, *syllables):
        top = vk.MANDARIN_TONES if lang == "ma" else vk.CANTONESE_TONES
        return [{"kind": "syl", "lang": lang, "name": n, "levels": top[int(n[-1])], "file": "-"} for n in syllables]

    def test_a_stop_or_affricate_keeps_its_closure_and_voiced_neighbours_meet_on_one_pitch(self):
        dog, gift, school, mouse = (vk.plan_joins(self.rows("ma", *s)) for s in
                                    (("xiao3", "gou3"), ("li3", "wu4"), ("xue2", "xiao4"), ("lao3", "shu3")))
        self.assertEqual((dog[0]["fade"], dog[1]["gap"], dog[1].get("overlap", 0)),
                         (vk.CLOSING_FADE, vk.CLOSURE["ma"]["stop"], 0))
        self.assertEqual(gift[0]["fout"], gift[1]["fin"])
        self.assertLess(vk.levels_to_hz(vk.MANDARIN_TONES[3], 155)[2], gift[1]["fin"])
        # A voice runs into a voice over a longer overlap than into a fricative.
        self.assertEqual((gift[1]["overlap"], mouse[1]["overlap"]), (vk.VOICES["ma"]["voiced_overlap"], vk.CROSSFADE))
        self.assertGreater(vk.VOICES["ma"]["voiced_overlap"], vk.CROSSFADE)
        self.assertEqual(school[0]["fout"], school[1]["fin"])
        for word in (dog, gift, school):
            self.assertEqual(word[-1]["fade"], vk.END_FADE)
        self.assertEqual(vk.plan_joins(self.rows("ma", "zui3", "ba5", "jiao3"))[2]["gap"],
                         vk.CLOSURE["ma"]["affricate"])

    def test_cantonese_runs_on_into_sonorants_and_stops_after_a_short_closure(self):
        berry, apple = vk.plan_joins(self.rows("ca", "laam4", "mui2")), vk.plan_joins(self.rows("ca", "ping4", "gwo2"))
        self.assertEqual((berry[1]["overlap"], berry[1].get("gap", 0)), (vk.CROSSFADE, 0))
        self.assertEqual(berry[0]["keepend"], vk.RUN_ON_KEEP["ca"])
        self.assertEqual(apple[1]["gap"], vk.CLOSURE["ca"]["stop"])
        self.assertEqual((berry[-1]["fade"], berry[-1]["fadekeep"]), (vk.END_FADE, vk.FADE_TO_VOICE["ca"]))
        self.assertNotIn("fadekeep", vk.plan_joins(self.rows("ma", "xiao3", "gou3"))[-1])
        self.assertEqual(vk.plan_joins([{"kind": "wav", "lang": "en", "file": "-"}])[0].get("fade", 0), 0)


class Sources(unittest.TestCase):
    def test_syllabic_nasals_are_held(self):
        rows = vk.cantonese_plan("唔五", "m4 ng5")
        self.assertEqual([r["speak"] for r in rows], ["mm3", "ngng3"])
        self.assertEqual([r["tone"] for r in rows], [4, 5])

    @unittest.skipUnless(os.path.isdir(vk.SYLLABLE_BANK), "syllable bank not installed")
    def test_overrides_name_recordings_of_the_bank(self):
        for name, recordings in vk.SOURCE_OVERRIDES.items():
            for zy in recordings:
                self.assertTrue(os.path.exists(os.path.join(vk.SYLLABLE_BANK, zy, "3.ogg")), (name, zy))

    def test_an_override_remakes_only_the_clips_it_touches(self):
        from unittest import mock
        red = [{"lang": "ma", "text": "红色", "reading": "hóng sè"}]
        apple = [{"lang": "ma", "text": "苹果", "reading": "píng guǒ"}]
        before = vk.stamp(red), vk.stamp(apple)
        with mock.patch.dict(vk.SOURCE_OVERRIDES, {"se4": ("ㄙㄜ4",)}):
            self.assertNotEqual(vk.stamp(red), before[0])
            self.assertEqual(vk.stamp(apple), before[1])
        self.assertIn("splice", vk.mandarin_plan("色", "sè")[0])

    @unittest.skipUnless(os.path.isdir(vk.SYLLABLE_BANK), "syllable bank not installed")
    def test_a_syllable_can_be_retaken_from_every_tone_of_the_bank(self):
        takes = vk.mandarin_takes("shu3")
        self.assertIn(os.path.join(vk.SYLLABLE_BANK, "ㄕㄨ2", "3.ogg"), takes)
        self.assertGreater(len(takes), 1)
        self.assertEqual(vk.mandarin_takes("shu1"), takes)

    @unittest.skipUnless(shutil.which("espeak-ng") and shutil.which("praat"), "synthesiser or Praat not installed")
    def test_the_changed_variant_keeps_its_timbre_and_says_its_periods_evenly(self):
        import figures as fg
        voice, changes = vk.VOICES["ca"]["voice"], vk.VOICES["ca"]["changes"]
        with tempfile.TemporaryDirectory() as d:
            data = vk.espeak_data(d, voice, changes)
            with open(os.path.join(data, "espeak-ng-data", "voices", "!v", vk.CHANGED_VARIANT)) as f:
                variant = f.read().splitlines()
            self.assertIn("roughness 0", variant)
            self.assertTrue(any(line.startswith("formant 1 ") for line in variant))
            shimmer = []
            for c in (None, changes):
                raw = vk.speak_cantonese("maa3", d, voice, 150, c, data)
                wav = os.path.join(d, f"{len(shimmer)}.wav")
                vk.as_wav(raw, wav)
                shimmer.append(fg.pitch_track(wav, *fg.PITCH_RANGE["ca"], fg.FRAMES_SCRIPT)[1])
        self.assertLess(shimmer[1], shimmer[0] / 2)


class Tables(unittest.TestCase):
    def test_word_tables_give_three_clips_a_word(self):
        import json
        import tempfile
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "card07.json"), "w") as f:
                json.dump({"id": 7, "words": [{"key": "apple", "en": "apple", "sc": "苹果", "pinyin": "píng guǒ",
                                               "yueSc": "苹果", "jyutping": "ping4 gwo2"}]}, f)
            clips = vk.load_clips(os.path.join(d, "none.json"), d)
        self.assertEqual(sorted(clips), ["Flashcards/Card7/CA/apple-ca", "Flashcards/Card7/EN/apple",
                                         "Flashcards/Card7/MA/apple-ma"])
        self.assertNotEqual(vk.stamp(clips["Flashcards/Card7/MA/apple-ma"]),
                            vk.stamp([{"lang": "ma", "text": "苹果", "reading": "píng guo"}]))


if __name__ == "__main__":
    unittest.main()

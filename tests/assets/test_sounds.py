"""The sounds of the built bundle."""

import os
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np

from bundler import system
from bundler.audio import signal

BUNDLE = Path(os.environ["VEZIV_BUNDLE"])
TABLE = ElementTree.parse(BUNDLE / "Sounds/config.xml").getroot()
LOOPING_MUSIC = ("2", "3", "5")


def files_of(items):
    return {name for item in items for name in item.get("sound").split(";")}


def ids_of(parent):
    return {int(item.get("Type")) for item in parent}


def decode(name):
    return np.frombuffer(system.run(["sox", BUNDLE / name, *signal.RAW_FORMAT, "-"], b""), "<f4")


def loudness(samples):
    return np.sqrt(np.mean(samples ** 2))


class SoundTest(unittest.TestCase):
    def test_the_table_has_every_sound_that_the_game_asks_for(self):
        self.assertLessEqual({2, 3, 4, 5}, ids_of(TABLE.find("BackGroundSound")))
        self.assertLessEqual({1, 2, 3, *range(6, 19)}, ids_of(TABLE.find("CommonSound")))
        voices = {(people.get("sex"), people.get("language")): ids_of(people) for people in TABLE.find("GameSound")}
        self.assertEqual(voices, {(sex, language): set(range(1, 7)) for sex in "012" for language in "12"})
        self.assertEqual({people.get("sex"): len(people) for people in TABLE.find("ChatSound")}, {"0": 15, "1": 15})

    def test_every_named_file_exists_and_is_neither_silent_nor_clipping(self):
        for name in sorted(files_of(TABLE.iter("Item"))):
            with self.subTest(name):
                samples = decode(name)
                self.assertGreater(len(samples), signal.samples(0.05))
                self.assertGreater(loudness(samples), 0.01)
                self.assertLess(np.abs(samples).max(), 0.95)

    def test_music_loops_without_a_click_or_a_gap(self):
        for name in files_of(item for item in TABLE.find("BackGroundSound") if item.get("Type") in LOOPING_MUSIC):
            with self.subTest(name):
                samples = decode(name)
                self.assertLess(abs(samples[0] - samples[-1]), np.percentile(np.abs(np.diff(samples)), 99))
                for edge in (samples[:signal.samples(0.005)], samples[-signal.samples(0.005):]):
                    self.assertGreater(loudness(edge), loudness(samples) / 20)


if __name__ == "__main__":
    unittest.main()

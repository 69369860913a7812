"""Plays a score: tracks of notes for the synthetic instruments."""

import re

import numpy as np

from ..sources import SourceError
from . import signal
from .instruments import INSTRUMENTS

NOTE = re.compile(r"([A-G])([#b]?)(\d)")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11, "#": 1, "b": -1, "": 0}
REST, HOLD, HIT, BAR_LINE = ".", "-", "x", "|"
RING_OUT_SECONDS = 3
ROOM_SECONDS = 1.4


def pitch_of(note):
    match = NOTE.fullmatch("A4" if note == HIT else note)
    if not match:
        raise SourceError(f"{note} is not a note")
    return 440 * 2 ** ((SEMITONES[match[1]] + SEMITONES[match[2]] - 9) / 12 + int(match[3]) - 4)


def _steps(track):
    return track["notes"].replace(BAR_LINE, " ").split()


def _seconds(track):
    return len(_steps(track)) * float(track.get("step", 0.1))


def _notes(track, repeats):
    """The (start, seconds held, pitch) of each note. `swing` delays every second step by a share of a step."""
    steps = _steps(track) * repeats
    step, start, swing = (float(track.get(key, default)) for key, default in (("step", 0.1), ("at", 0), ("swing", 0)))
    for index, chord in enumerate(steps):
        if chord in (REST, HOLD):
            continue
        end = next((later for later in range(index + 1, len(steps)) if steps[later] != HOLD), len(steps))
        for note in chord.split("+"):
            yield start + (index + swing * (index % 2)) * step, (end - index) * step, pitch_of(note)


def _repeats_to_fill(track, seconds):
    repeats = seconds / _seconds(track)
    if abs(repeats - round(repeats)) > 1e-6:
        raise SourceError(f"the {track['instrument']} track does not fit the loop a whole number of times")
    return round(repeats)


def render_score(settings, tracks):
    """In a loop, short tracks repeat to the length of the longest, and what rings past the end opens the start."""
    random = np.random.default_rng(0)
    is_loop = settings.get("loop") == "true"
    seconds = max(_seconds(track) + float(track.get("at", 0)) for track in tracks)
    mix = np.zeros(signal.samples(seconds if is_loop else seconds + RING_OUT_SECONDS + ROOM_SECONDS))
    for track in tracks:
        for start, held, pitch in _notes(track, _repeats_to_fill(track, seconds) if is_loop else 1):
            sound = INSTRUMENTS[track["instrument"]](pitch, held, random) * float(track.get("gain", 1))
            mix[(signal.samples(start) + np.arange(len(sound))) % len(mix)] += sound
    if not mix.any():
        raise SourceError("the score has no notes")
    mix = signal.add_room(mix, float(settings.get("room", 0)), ROOM_SECONDS, random)
    return signal.encode(mix if is_loop else signal.without_silent_end(mix), float(settings.get("peak", 0.5)))

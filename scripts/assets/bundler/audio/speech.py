"""Speaks a line."""

import numpy as np

from .. import system
from . import signal

PEAK = 0.7
# Takes the rumble and the hiss off the synthetic voice.
POLISH = ("gain", -6, "highpass", 90, "lowpass", 6500, "pad", 0, 0.05)


def render_speech(text, voice, pitch, speed):
    wave = system.run(["espeak-ng", "--stdout", "-v", voice, "-p", pitch, "-s", speed], text.encode())
    raw = system.run(["sox", "-R", "-t", "wav", "-", *signal.RAW_FORMAT, "-", *POLISH], wave)
    return signal.encode(signal.without_silent_end(np.frombuffer(raw, "<f4")), PEAK)

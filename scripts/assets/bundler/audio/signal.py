"""Mono signals as arrays of floats: filters, room sound and encoding."""

import numpy as np

from .. import system

RATE = 44100
VORBIS_QUALITY = 3
FADE_SECONDS = 0.01
SILENCE = 0.002  # Of the peak.
RAW_FORMAT = ("-t", "f32", "-r", RATE, "-c", 1)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def noise(count, low, high, random):
    """Noise of about unit strength between two frequencies."""
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4)
    signal = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * band, count)
    return signal / (3 * signal.std())


def add_room(signal, share, seconds, random):
    """Adds reverberation. Its tail wraps round to the start, which is just what a loop needs."""
    time = timeline(seconds)
    response = noise(len(time), 200, 4500, random) * np.exp(-6 * time / seconds) * (time > 0.015)
    response /= np.sqrt(np.sum(response ** 2))
    return signal + share * np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))


def faded_out(signal):
    return signal * np.minimum(1, np.arange(len(signal))[::-1] / samples(FADE_SECONDS))


def without_silent_end(signal):
    audible = np.flatnonzero(np.abs(signal) > SILENCE * np.abs(signal).max())
    return faded_out(signal[:audible[-1] + samples(FADE_SECONDS)])


def encode(signal, peak):
    """An Ogg Vorbis file that peaks at about `peak`. Sox's -R fixes the otherwise random stream number."""
    scaled = (signal * peak / np.abs(signal).max()).astype("<f4")
    return system.run(["sox", "-R", *RAW_FORMAT, "-", "-t", "ogg", "-C", VORBIS_QUALITY, "--comment", "", "-"],
                      scaled.tobytes())

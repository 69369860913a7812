"""The instruments of scores. Each takes a pitch in Hz, the seconds that it is held and a random generator."""

import numpy as np

from .signal import faded_out, noise, timeline


def _envelope(time, attack, held, release):
    return np.minimum(1, time / attack) * np.exp(-np.maximum(0, time - held) / release)


def _partials(time, pitch, partials):
    """A struck body, from (multiple of the pitch, strength, seconds to decay) of each partial."""
    return sum(strength * np.sin(2 * np.pi * pitch * multiple * time) * np.exp(-time / decay)
               for multiple, strength, decay in partials if pitch * multiple < 16000)


def _struck(seconds, *partials):
    def play(pitch, _held, _random):
        time = timeline(seconds)
        return faded_out(_partials(time, pitch, partials) * np.minimum(1, time / 0.001))
    return play


def _damped(attack, release, *partials):
    def play(pitch, held, _random):
        time = timeline(held + 6 * release)
        return _partials(time, pitch, partials) * _envelope(time, attack, held, release)
    return play


def _hiss(low, high, attack, decay):
    def play(_pitch, _held, random):
        time = timeline(attack + 7 * decay)
        return noise(len(time), low, high, random) * _envelope(time, attack, attack, decay)
    return play


def _keys(pitch, held, _random):
    """An electric piano: bright at the strike, mellow after."""
    time = timeline(held + 0.6)
    phase = 2 * np.pi * pitch * time
    tone = np.sin(phase + 1.3 * np.exp(-time / 0.35) * np.sin(phase))
    return tone * np.exp(-time / 1.4) * _envelope(time, 0.004, held, 0.09)


def _chip(pitch, _held, random):
    """Clay on clay. No two clicks are quite alike."""
    time = timeline(0.09)
    ring = _partials(time, pitch * random.uniform(0.94, 1.06), ((1, 1, 0.009), (1.63, 0.7, 0.007), (2.41, 0.4, 0.004)))
    return (ring + noise(len(time), 1500, 8000, random) * np.exp(-time / 0.003)) * random.uniform(0.7, 1)


def _slide(pitch, held, random):
    """A card over felt, or a swish of air: noise around the pitch that swells and dies away."""
    time = timeline(held)
    return noise(len(time), pitch / 2, pitch * 2, random) * np.sin(np.pi * (time / held) ** 0.7) ** 2


INSTRUMENTS = {
    "keys": _keys,
    "bass": _damped(0.008, 0.05, (1, 1, 0.9), (2, 0.5, 0.45), (3, 0.22, 0.25), (4, 0.1, 0.12)),
    "pad": _damped(0.6, 0.4, (1, 0.6, 9), (1.004, 0.4, 9), (2.003, 0.2, 6), (2.995, 0.07, 4)),
    "vibes": _damped(0.003, 0.25, (1, 1, 1.1), (4, 0.18, 0.2), (10, 0.03, 0.05)),
    "bell": _struck(1.8, (1, 1, 0.32), (2, 0.35, 0.2), (3.01, 0.16, 0.12), (5.4, 0.06, 0.05)),
    "marimba": _struck(0.6, (1, 1, 0.1), (4, 0.25, 0.025), (9.2, 0.06, 0.008)),
    "wood": _struck(0.14, (1, 1, 0.018), (2.3, 0.4, 0.008)),
    "chip": _chip,
    "slide": _slide,
    "snap": _hiss(900, 6000, 0.001, 0.009),
    "hat": _hiss(6000, 12000, 0.002, 0.025),
    "brush": _hiss(1500, 6000, 0.02, 0.07),
}

"""The layers that a sound is mixed from. sound/README.md describes their settings."""

import math
import tempfile
from array import array
from itertools import accumulate
from pathlib import Path

from audio import RATE, amplitude, blocks, curve, faded, frames, mix_into, rms, scaled, shaped
from job import BakeError, run
from speech import say

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")

ENVELOPES = {
    "hit": [1, 0.55, 0.3, 0.16, 0.08, 0.04, 0.015, 0],
    "puff": [0, 1, 0.8, 0.55, 0.33, 0.17, 0.06, 0],
    "swell": [0, 0.25, 0.75, 1, 0.75, 0.25, 0],
    "hold": [0, 0.9, 1, 1, 1, 1, 1, 1, 0.9, 0.5, 0],
    "ring": [1, 1, 1, 0.8, 0.45, 0.15, 0],
    "steady": 1,
}

TIMBRES = {
    "pure": [1],
    "round": [1, 0.3, 0.1],
    "hollow": [1, 0, 0.3, 0, 0.1],
    "reed": [1, 0.7, 0.5, 0.35, 0.2, 0.12, 0.06],
    "buzz": [1 / harmonic for harmonic in range(1, 15)],
}


def glide(hertz, count):
    """A curve through frequencies that moves evenly in pitch."""
    if isinstance(hertz, list):
        return list(map(math.exp, curve([math.log(point) for point in hertz], count)))
    return curve(hertz, count)


def wobble(rate, count):
    """A slow wave that starts from its trough."""
    step = math.tau * rate / RATE
    return [-math.cos(step * index) for index in range(count)]


def resonate(samples, hertz, sharpness):
    """A band-pass filter whose centre may move. It warms up on the last samples, so a loop has no join."""
    pairs = list(zip(samples, (math.tan(math.pi * centre / RATE) for centre in glide(hertz, len(samples)))))
    first = second = 0.0
    passed = []
    for sample, tuning in pairs[-2048:] + pairs:
        band = (first + tuning * (sample - second)) / (1 + tuning * (tuning + 1 / sharpness))
        first = 2 * band - first
        second += 2 * tuning * band
        passed.append(band)
    return passed[-len(samples) :]


def tone(_, hertz, length, timbre="pure", vibrato=None, mouth=None):
    pitches = glide(hertz, frames(length))
    if vibrato:
        rate, semitones = vibrato
        pitches = shaped(pitches, (2 ** (swing * semitones / 12) for swing in wobble(rate, len(pitches))))
    phases = list(accumulate(pitches))
    cycles = round(phases[-1] / RATE)  # whole cycles, so that it can loop
    size = 4096
    harmonics = list(enumerate(TIMBRES[timbre], 1))
    wave = [sum(level * math.sin(math.tau * n * index / size) for n, level in harmonics) for index in range(size)]
    stride = size * cycles / phases[-1]
    samples = [wave[int(phase * stride) % size] for phase in phases]
    return resonate(samples, mouth, 3) if mouth else samples


def noise(chance, hertz, length, sharpness=1):
    white = [chance.random() - 0.5 for _ in range(frames(length))]
    return resonate(resonate(white, hertz, sharpness), hertz, 0.7)


def bubbles(chance, hertz, length, count, size=0.06, rise=1.7):
    """Each bubble is a dying note that bends upwards, as a real one does on its way to the surface."""
    mix = [0.0] * frames(length)
    for index, centre in enumerate(glide(hertz, count)):
        pitch = centre * 2 ** chance.uniform(-0.5, 0.5)
        pitches = glide([pitch, pitch * rise], frames(size * chance.uniform(0.7, 1.3)))
        bubble = [math.sin(phase * math.tau / RATE) for phase in accumulate(pitches)]
        start = frames((index + chance.uniform(0, 0.8)) * length / count)
        mix_into(mix, scaled(enveloped(bubble, "hit"), chance.uniform(0.4, 1)), start)
    return mix


def perform(abc):
    """Plays an ABC tune on the sound font, giving left and right samples in turn."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, take = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        score.write_text(abc)
        for remark in run("abc2midi", score, "-o", midi).decode().splitlines():
            if remark.startswith(("Error", "Warning")):
                raise BakeError(f"abc2midi: {remark}")
        dry = ("-R0", "-C0", "-o", "synth.dynamic-sample-loading=1")
        run("fluidsynth", "-niq", *dry, "-r", RATE, "-T", "raw", "-O", "float", "-F", take, SOUND_FONT, midi)
        return array("f", take.read_bytes())


def notes(_, phrase, length, instrument, step=0.08):
    header = f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n%%MIDI program {instrument}\n%%MIDI nobeataccents\n"
    return perform(f"{header}{phrase}\n")[: 2 * frames(length) : 2]


# What makes each kind of layer, and the envelope it has unless it names another.
KINDS = {
    "tone": (tone, "hit"),
    "noise": (noise, "hit"),
    "bubbles": (bubbles, "steady"),
    "notes": (notes, "ring"),
    "say": (lambda _, words, **settings: say(words, **settings), "steady"),
}


def enveloped(samples, envelope):
    if envelope == "steady":
        return samples
    points = ENVELOPES[envelope] if isinstance(envelope, str) else envelope
    return faded(shaped(samples, curve(points, len(samples))), 0.003, 0.005)


def add_layer(mix, chance, at=0, gain=0, envelope=None, tremolo=None, **settings):
    """Mixes in one layer. At gain 0 the loudest moments of all layers are equally strong."""
    kind = next(iter(settings))
    if kind not in KINDS:
        raise BakeError(f"a layer begins with one of {', '.join(KINDS)}, not {kind}")
    make, usual_envelope = KINDS[kind]
    samples = enveloped(make(chance, settings.pop(kind), **settings), envelope or usual_envelope)
    if tremolo:
        rate, depth = tremolo
        samples = shaped(samples, (1 - depth * (1 - swing) / 2 for swing in wobble(rate, len(samples))))
    samples = scaled(samples, amplitude(gain) / max(map(rms, blocks(samples, frames(0.03)))))
    for start in at if isinstance(at, list) else [at]:
        mix_into(mix, samples, frames(start))

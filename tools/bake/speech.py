"""A cheerful voice: Flite speaks on one note, and its pitch periods are then respaced to follow a melody."""

import math
import tempfile
from array import array
from operator import mul
from pathlib import Path

from audio import RATE, curve, faded, mix_into, peak, rms, shaped, sox
from job import run

YOUTH = 1.1025  # played this much faster, the speaker sounds smaller
PERIOD = 180  # samples in one period of the monotone: 245 Hz
WINDOW = [math.sin(math.pi * index / (2 * PERIOD)) ** 2 for index in range(2 * PERIOD)]


def monotone(words, stretch):
    """The words on one note, without the breath before and after them."""
    settings = {"int_f0_target_mean": RATE / PERIOD / YOUTH, "int_f0_target_stddev": 0, "duration_stretch": stretch}
    options = [word for name, value in settings.items() for word in ("--setf", f"{name}={value}")]
    with tempfile.TemporaryDirectory() as folder:
        take = Path(folder, "take.wav")
        run("flite", "-voice", "slt", *options, "-t", words, "-o", take)
        samples = array("f", run("sox", "-R", take, "-t", "f32", "-", "vol", 0.5, "speed", YOUTH, "rate", RATE))
    samples = sox(samples, "highpass", 150, "bass", -7, 450, "treble", 7, 2500)
    floor = peak(samples) * 0.012
    spoken = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    return faded(samples[max(0, spoken[0] - 2 * PERIOD) : spoken[-1] + 4 * PERIOD], 0.008, 0.015)


def is_voiced(samples, at):
    before, after = samples[at - PERIOD : at], samples[at : at + PERIOD]
    return sum(map(mul, before, after)) > 0.7 * PERIOD * rms(before) * rms(after)


def pulse_near(energy, at):
    """The middle of the period's strongest stretch, judged over five periods so that it does not jitter."""
    turns = [(index, math.tau * index / PERIOD) for index in range(at - 5 * PERIOD // 2, at + 5 * PERIOD // 2)]
    x = sum(energy[index] * math.cos(turn) for index, turn in turns)
    y = sum(energy[index] * math.sin(turn) for index, turn in turns)
    phase = math.atan2(y, x) / math.tau * PERIOD
    return round(phase + round((at - phase) / PERIOD) * PERIOD)


def say(words, melody, stretch=1.2):
    """The melody is a curve in semitones above the monotone."""
    spoken = monotone(words, stretch)
    margin = 3 * PERIOD
    padded = [0.0] * margin + spoken + [0.0] * margin
    consonants = sox(padded, "highpass", 700, "gain", 4)  # crisper, and without their rumble
    energy = [0.0] + [(after - before) ** 2 for before, after in zip(padded, padded[1:])]
    semitones = curve(melody, len(spoken))
    sung = []
    time = 0.0
    while time < len(spoken):
        source, centre, step = consonants, int(time) + margin, PERIOD
        if is_voiced(padded, centre):
            source, centre, step = padded, pulse_near(energy, centre), PERIOD / 2 ** (semitones[int(time)] / 12)
        mix_into(sung, shaped(source[centre - PERIOD : centre + PERIOD], WINDOW), round(time))
        time += step
    return sung

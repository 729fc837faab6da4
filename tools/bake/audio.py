"""Samples as sequences of floats: shaping, mixing, measuring and levelling them."""

import math
from array import array
from operator import add, mul

from job import run

RATE = 44100
SILENCE = 0.002  # of the peak: 54 dB down

# The ear's weighting in ITU-R BS.1770, for 44.1 kHz.
K_WEIGHTING = (
    *("biquad", 1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543),
    *("biquad", 1, -2, 1, 1, -1.98916967, 0.98919904),
)


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples), -min(samples))


def rms(samples):
    return math.hypot(*samples) / math.sqrt(len(samples))


def blocks(samples, size):
    return (samples[start : start + size] for start in range(0, len(samples), size))


def scaled(samples, gain):
    return [sample * gain for sample in samples]


def shaped(samples, gains):
    return list(map(mul, samples, gains))


def curve(points, count):
    """Draws straight lines through evenly spaced points, in count values. One number is a level line."""
    if isinstance(points, (int, float)):
        return [points] * count
    values = []
    for index, (first, last) in enumerate(zip(points, points[1:]), 1):
        steps = count * index // (len(points) - 1) - len(values)
        values += [first + (last - first) * step / steps for step in range(steps)]
    return values


def faded(samples, rise, fall):
    """Eases in and out over so many seconds."""
    samples = list(samples)
    rise, fall = (min(frames(seconds), len(samples) // 2) for seconds in (rise, fall))
    for index in range(rise):
        samples[index] *= math.sin(math.pi / 2 * index / rise) ** 2
    for index in range(fall):
        samples[-1 - index] *= math.sin(math.pi / 2 * index / fall) ** 2
    return samples


def trimmed(samples):
    """Without the silence at either end."""
    floor = peak(samples) * SILENCE
    audible = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    return samples[audible[0] : audible[-1] + 1]


def mix_into(mix, samples, start):
    end = start + len(samples)
    mix += [0.0] * (end - len(mix))
    mix[start:end] = map(add, mix[start:end], samples)


def wrapped(samples, count):
    """A loop of count samples, in which whatever rings past the end is heard at the start."""
    loop = [0.0] * count
    for lap in blocks(samples, count):
        mix_into(loop, lap, 0)
    return loop


def sox(samples, *effects, channels=1):
    """Applies SoX effects. SoX clips at 1, so the samples pass through it turned down."""
    headroom = 8 * peak(samples)
    raw = ("-t", "f32", "-r", RATE, "-c", channels, "-")
    quiet = array("f", scaled(samples, 1 / headroom))
    return scaled(array("f", run("sox", "-R", *raw, *raw, *effects, stdin=quiet.tobytes())), headroom)


def loudness(samples, channels=1):
    """Integrated loudness in LUFS, or the weighted RMS of a sound too short to have one."""
    weighted = sox(samples, *K_WEIGHTING, channels=channels)
    step = frames(0.1) * channels
    tenths = [math.hypot(*block) ** 2 / frames(0.1) for block in blocks(weighted, step)][: len(weighted) // step]
    windows = [sum(tenths[index : index + 4]) / 4 for index in range(len(tenths) - 3)]
    windows = windows or [rms(weighted) ** 2 * channels]
    gate = sum(windows) / len(windows) / 10
    heard = [power for power in windows if power > gate]
    return -0.691 + 10 * math.log10(sum(heard) / len(heard))


def limited(samples, ceiling):
    """Ducks smoothly round every peak above the ceiling. The ends count as neighbours, so a loop stays whole."""
    room = [ceiling / max(ceiling, peak(block)) for block in blocks(samples, 256)]
    gains = [min(room[index - 1], room[index]) for index in range(len(room))]
    return shaped(samples, curve([*gains, gains[0]], len(room) * 256))


def levelled(samples, target, ceiling, channels=1):
    """Brings a sound to the target loudness, making up for what the limiter takes away."""
    for _ in range(4):
        shortfall = target - loudness(samples, channels)
        if abs(shortfall) < 0.3 and peak(samples) <= ceiling:
            break
        samples = scaled(samples, amplitude(shortfall))
        if peak(samples) <= ceiling:
            break
        samples = limited(samples, ceiling)
    return samples

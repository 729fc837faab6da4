#!/usr/bin/env python3
"""Decodes every baked sound, and fails if its loudness, its peak or the seam of its loop is wrong."""

import argparse
import io
import math
import sys
import wave
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

import audio
import sounds
from job import BakeError, run

LOUDNESS_TOLERANCE = 1.5  # LU
HIGHEST_PEAK = -1  # dBFS
ROUGHEST_SEAM = 2  # times the sharpest bend nearby


@dataclass
class Reading:
    name: str
    seconds: float = 0
    loudness: float = -math.inf
    peak: float = -math.inf
    seam: float | None = None
    faults: list = field(default_factory=list)

    def __str__(self):
        seam = "" if self.seam is None else f"  seam {self.seam:.2f}"
        return f"{self.name:26}{self.seconds:6.2f} s{self.loudness:7.1f} LUFS{self.peak:7.1f} dBFS{seam}"


def decode(path):
    with wave.open(io.BytesIO(run("lame", "--quiet", "--decode", path, "-"))) as decoded:
        if decoded.getframerate() != audio.RATE:
            raise BakeError(f"sampled at {decoded.getframerate()} Hz")
        pcm = array("h", decoded.readframes(decoded.getnframes()))
        return audio.scaled(pcm, 1 / 32768), decoded.getnchannels()


def seam_roughness(samples):
    """How sharply the wave bends where its end meets its start, against the sharpest bend within 20 ms."""
    reach = audio.frames(0.02)
    joined = samples[-reach:] + samples[:reach]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    inaudible = 0.001
    return max(bends[reach - 3 : reach + 1]) / max(inaudible, *bends[: reach - 8], *bends[reach + 6 :])


def measure(path, recipe):
    try:
        samples, channels = decode(path)
    except (BakeError, wave.Error, EOFError) as error:
        return Reading(path.name, faults=[f"cannot be decoded: {error}"])
    if not any(samples):
        return Reading(path.name, faults=["is silent"])

    count = len(samples) // channels
    peak = 20 * math.log10(audio.peak(samples))
    reading = Reading(path.name, count / audio.RATE, audio.loudness(samples, channels), peak)
    if abs(reading.loudness - recipe["loudness"]) > LOUDNESS_TOLERANCE:
        reading.faults.append(f"is {reading.loudness:.1f} LUFS, not {recipe['loudness']}")
    if peak > HIGHEST_PEAK:
        reading.faults.append(f"peaks at {peak:.1f} dBFS")
    if "loop" in recipe:
        reading.seam = max(seam_roughness(samples[channel::channels]) for channel in range(channels))
        if reading.seam > ROUGHEST_SEAM:
            reading.faults.append("clicks where it loops")
        if count != audio.frames(recipe["loop"]):
            reading.faults.append(f"loops after {count} samples, not {audio.frames(recipe['loop'])}")
    return reading


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the baked assets")
    parser.add_argument("--table", action="store_true", help="print every sound's measurements")
    arguments = parser.parse_args()

    recipes = {arguments.folder / name: recipe for path in sounds.sources() for name, recipe in sounds.recipes(path)}
    with ProcessPoolExecutor() as pool:
        readings = list(pool.map(measure, recipes, recipes.values()))

    if arguments.table:
        print(*readings, sep="\n")
    faults = [f"{reading.name} {fault}" for reading in readings for fault in reading.faults]
    for fault in faults:
        print(fault, file=sys.stderr)
    levels = [reading.loudness for reading in readings]
    print(
        f"{len(readings)} sounds, {sum(reading.seam is not None for reading in readings)} loops: "
        f"{min(levels):.1f} to {max(levels):.1f} LUFS, "
        f"highest peak {max(reading.peak for reading in readings):.1f} dBFS, {len(faults)} faults"
    )
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

"""Bakes the recipes in sound/ to MP3 files."""

import random
import tomllib
from array import array

import audio
import synth
from job import ROOT, BakeError, Job, run

LOUDNESS = -18  # LUFS, unless a recipe says otherwise
CEILING = audio.amplitude(-2.5)  # leaves room for the encoder's overshoot


def sources():
    return sorted((ROOT / "sound").glob("*.toml"))


def recipes(path):
    """Yields each file name with its whole recipe: what it is `like` filled in, and its score read."""
    book = tomllib.loads(path.read_text())
    for name, recipe in book.items():
        if "like" in recipe:
            recipe = book[recipe["like"]] | recipe
        if "score" in recipe:
            recipe = recipe | {"score": (path.parent / recipe["score"]).read_text()}
        yield f"{name}.mp3", {"loudness": LOUDNESS, "room": 0} | recipe


def jobs(path):
    for name, recipe in recipes(path):
        yield Job(name, make_sound, (recipe,))


def mix_layers(layers, seed):
    mix = []
    for number, layer in enumerate(layers, 1):
        try:
            synth.add_layer(mix, random.Random(f"{seed} {number}"), **layer)
        except (TypeError, KeyError) as error:
            raise BakeError(f"layer {number}: {error!r}") from None
    return mix


def make_sound(target, recipe):
    if "score" in recipe:
        samples, channels = synth.perform(recipe["score"]), 2
    else:
        samples, channels = mix_layers(recipe["layers"], target.name), 1

    effects = ["speed", recipe.get("speed", 1), "rate", audio.RATE, "pad", 0, 1, "highpass", 45]
    if recipe["room"]:
        effects += ["reverb", recipe["room"], 60, 60, 80, 8, -4]
    samples = audio.sox(samples, *effects, channels=channels)

    if "loop" in recipe:
        samples = audio.wrapped(samples, audio.frames(recipe["loop"]) * channels)
    else:
        samples = audio.faded(audio.trimmed(samples), 0.001, 0.015)
    encode(target, audio.levelled(samples, recipe["loudness"], CEILING, channels), channels)


def encode(target, samples, channels):
    """LAME writes its gapless header only to a file, and it is what lets a loop come round without a gap."""
    pcm = array("h", [round(sample * 32767) for sample in samples])
    layout = ("-r", "-s", 44.1, "-m", "j" if channels == 2 else "m")
    run("lame", "--quiet", *layout, "--resample", 44.1, "-V", 2, "-", target, stdin=pcm.tobytes())

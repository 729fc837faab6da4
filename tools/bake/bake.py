#!/usr/bin/env python3
"""Bakes art/ and sound/ into the folder of assets that the game loads.

Each step is a module with sources(), the files it reads, and jobs(source), the assets that one of them makes.
"""

import argparse
import hashlib
import json
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

import colouring
import copies
import particles
import pictures
import skeletons
import sounds
from job import ROOT, BakeError

STEPS = (sounds, pictures, skeletons, particles, colouring, copies)


def plan_source(jobs, source):
    try:
        return list(jobs(source))
    except (ValueError, KeyError, OSError) as error:
        raise BakeError(f"{source}: {error!r}") from None


def plan(pool):
    planned = {}
    futures = [(source, pool.submit(plan_source, step.jobs, source)) for step in STEPS for source in step.sources()]
    for source, future in futures:
        for job in future.result():
            if job.name in planned:
                raise BakeError(f"{source}: {job.name} is made twice")
            planned[job.name] = job
    return planned


def make(job, folder):
    draft = folder.with_suffix(".drafts") / job.name  # so that a game that is running never reads half a file
    try:
        job.make(draft, *job.arguments)
        draft.replace(folder / job.name)
    except BakeError as error:
        raise BakeError(f"{job.name}: {error}") from None
    return job.name


def report(done, total):
    if sys.stdout.isatty():
        print(f"\rBaking {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done == total or done % 200 == 0:
        print(f"Baking {done}/{total}", flush=True)


def bake(folder):
    for needed in (folder, folder.with_suffix(".drafts")):
        needed.mkdir(parents=True, exist_ok=True)
    ledger_path = folder.with_suffix(".ledger.json")
    try:
        ledger = json.loads(ledger_path.read_text())
    except (OSError, ValueError):
        ledger = {}
    salt = hashlib.sha256(b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))).digest()

    with ProcessPoolExecutor() as pool:
        planned = plan(pool)
        for name in ledger.keys() - planned.keys():
            (folder / name).unlink(missing_ok=True)
        wanted = {name: job.fingerprint(salt) for name, job in planned.items()}
        ledger = {name: mark for name, mark in ledger.items() if wanted.get(name) == mark and (folder / name).exists()}
        futures = [pool.submit(make, job, folder) for name, job in planned.items() if name not in ledger]
        try:
            for done, future in enumerate(as_completed(futures), 1):
                name = future.result()
                ledger[name] = wanted[name]
                report(done, len(futures))
        finally:
            ledger_path.write_text(json.dumps(ledger))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", nargs="?", type=Path, default=ROOT / "build/assets")
    try:
        bake(parser.parse_args().folder)
    except BakeError as error:
        sys.exit(f"bake: {error}")

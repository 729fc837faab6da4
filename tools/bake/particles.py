"""*.particles.json to one property list for each emitter."""

import json
import plistlib

from job import ROOT, Job, write


def sources():
    return sorted((ROOT / "art").rglob("*.particles.json"))


def jobs(path):
    for name, emitter in json.loads(path.read_text()).items():
        yield Job(name, write, (plistlib.dumps(emitter),))

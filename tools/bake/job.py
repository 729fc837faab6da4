"""What every step of the baker hands to the runner."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

ROOT = Path(__file__).resolve().parents[2]


class BakeError(Exception):
    """A fault in a source file, told in one line."""


@dataclass
class Job:
    """Makes one asset by calling make(target path, *arguments).

    The arguments hold everything the asset depends on: it is made again only when they, or the baker, change.
    """

    name: str
    make: Callable
    arguments: tuple

    def fingerprint(self, salt):
        return hashlib.sha256(salt + repr((self.make.__name__, self.arguments)).encode()).hexdigest()


def write(target, content):
    target.write_bytes(content)


def run(*command, stdin=None):
    """Runs a tool and returns what it printed."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout

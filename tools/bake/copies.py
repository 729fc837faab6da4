"""Files that the game reads as they are: the shaders and the font."""

from pathlib import Path

from job import ROOT, Job, write

FONT = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
FONT_NAME = "Arial_Rounded_MT_ExtraBold_1.ttf"


def sources():
    return [FONT, *sorted((ROOT / "art").rglob("*.[vf]sh"))]


def jobs(path):
    yield Job(FONT_NAME if path == FONT else path.name, write, (path.read_bytes(),))

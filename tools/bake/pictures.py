"""Sheets to PNG files."""

import svg
from job import ROOT, Job


def sources():
    return sorted((ROOT / "art").rglob("*.svg"))


def jobs(path):
    sheet = svg.load(path)
    for name, element in sheet.by_id.items():
        if name.endswith(".png"):
            document = svg.Document()
            picture = document.picture(sheet, element)
            yield Job(name, svg.rasterise, (document.text(*svg.size(sheet, element), [picture]),))

"""NAME.skeleton.json to a skeleton, its atlas and the atlas's picture."""

import json
import math

import svg
from job import ROOT, BakeError, Job, write

LISTS = ("bones", "slots", "animations")


def sources():
    return sorted((ROOT / "art").rglob("*.skeleton.json"))


def read(path):
    own = json.loads(path.read_text())
    if "extends" not in own:
        return own
    base = read(path.parent / own.pop("extends"))
    for key in LISTS:
        merged = {entry["name"]: entry for entry in base.get(key, [])}
        for entry in own.get(key, []):
            merged[entry["name"]] = merged.get(entry["name"], {}) | entry
        own[key] = list(merged.values())
    return base | own


def attachment_names(skeleton):
    names = {slot.get("attachment") for slot in skeleton["slots"]}
    for animation in skeleton["animations"]:
        for timelines in animation.get("slots", {}).values():
            names.update(key[1] for key in timelines.get("attachment", []))
    return sorted(names - {None})


def jobs(path):
    name = path.name.removesuffix(".skeleton.json")
    skeleton = read(path)
    sheets = [svg.load((path.parent / file).resolve()) for file in skeleton["sheets"]]
    resolution = skeleton.get("resolution", 1)

    drawings = []
    for attachment in attachment_names(skeleton):
        sheet = next((sheet for sheet in sheets if attachment in sheet.by_id), None)
        if sheet is None or "viewBox" not in sheet.by_id[attachment].attrib:
            raise BakeError(f"{path}: no sheet has an <svg> with a viewBox called {attachment}")
        drawings.append((attachment, sheet, [float(n) for n in sheet.by_id[attachment].get("viewBox").split()]))
    sizes = [(math.ceil(box[2] * resolution), math.ceil(box[3] * resolution)) for _, _, box in drawings]
    page_width, page_height, corners = svg.pack(sizes)

    document, pictures, regions = svg.Document(), [], {}
    for (attachment, sheet, (left, top, width, height)), pixels, corner in zip(drawings, sizes, corners):
        picture = document.picture(sheet, sheet.by_id[attachment], *corner, skeleton.get("class", ""))
        picture.attrib.update(width=str(pixels[0]), height=str(pixels[1]), preserveAspectRatio="none")
        pictures.append(picture)
        regions[attachment] = {"pixels": [*corner, *pixels], "place": [left, -top - height, width, height]}

    page = f"{name}.atlas.png"
    yield Job(page, svg.rasterise, (document.text(page_width, page_height, pictures),))
    yield Job(f"{name}.atlas", write, (json.dumps({"picture": page, "regions": regions}).encode(),))
    yield Job(f"{name}.json", write, (json.dumps({key: skeleton[key] for key in LISTS}).encode(),))

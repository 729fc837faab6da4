"""The colouring book: each page to a sprite sheet of white parts and an outline, and one list of where they all go."""

import plistlib
import struct
import xml.etree.ElementTree as ET
import zlib

import svg
from job import ROOT, BakeError, Job, run, write

WIDTH, HEIGHT = 768, 1024  # of every page: the window
MOST_PARTS = 29
CELL = 8  # a part's box is found to the nearest cell

WHITE_SHAPE = "fill:#fff;stroke:#fff;stroke-width:2"
HIDES_LINES_BEHIND = "fill:#000;stroke:#fff;stroke-width:7"


def sources():
    return [ROOT / "art/levels/bone/colouring_book.svg"]


class Page:
    """One picture of the book: its parts from back to front, and the details that are drawn over them."""

    def __init__(self, sheet, element):
        self.document = svg.Document()
        self.picture = self.document.picture(sheet, element)
        children = [(child.get("class") == "part", flat) for child, flat in zip(element, self.picture)]
        self.parts = [flat for is_part, flat in children if is_part]
        self.details = [flat for is_part, flat in children if not is_part]

    def view(self, elements, style=""):
        """These elements alone, in their places on the page."""
        view = ET.Element("svg", self.picture.attrib)
        ET.SubElement(view, "g", style=style).extend(elements)
        return view

    def shape(self, part, box, corner, scale=1):
        """This box of the page with one white part in it, placed at a corner."""
        left, top, width, height = box
        cut = ET.Element("svg", x=str(corner[0]), y=str(corner[1]), width=str(width * scale),
                         height=str(height * scale), viewBox=f"{left} {top} {width} {height}")
        cut.append(self.view([part], WHITE_SHAPE))
        return cut

    def outline(self):
        mask = ET.Element("mask", id="lines")
        mask.append(self.view(self.parts, HIDES_LINES_BEHIND))
        ink = ET.Element("rect", width=str(WIDTH), height=str(HEIGHT), fill="#4a2f55", mask="url(#lines)")
        return self.document.text(WIDTH, HEIGHT, [mask, ink, self.view(self.details)])

    def boxes(self):
        """Each part's left, top, width and height, found by drawing them all small, one below the other."""
        columns, rows = WIDTH // CELL, HEIGHT // CELL
        shapes = [self.shape(part, (0, 0, WIDTH, HEIGHT), (0, index * rows), 1 / CELL)
                  for index, part in enumerate(self.parts)]
        alpha = alpha_rows(run("rsvg-convert", stdin=self.document.text(columns, rows * len(shapes), shapes)))
        for start in range(0, len(alpha), rows):
            ys = [y for y, row in enumerate(alpha[start:start + rows]) if any(row)]
            xs = [x for x, column in enumerate(zip(*alpha[start:start + rows])) if any(column)]
            if not xs:
                raise ValueError(f"part {start // rows + 1} draws nothing")
            yield [CELL * cells for cells in (xs[0] - 1, ys[0] - 1, xs[-1] - xs[0] + 3, ys[-1] - ys[0] + 3)]


def alpha_rows(png):
    """The alpha channel of an 8-bit RGBA picture, row by row."""
    width, height = struct.unpack(">II", png[16:24])
    packed, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        packed += png[at + 8:at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    data, stride, rows = zlib.decompress(packed), 4 * width + 1, [bytearray(width)]
    for start in range(0, height * stride, stride):
        method, row, above = data[start], bytearray(data[start + 4:start + stride:4]), rows[-1]
        for x in range(width if any(row) or any(above) else 0):
            left, up, corner = (row[x - 1], above[x], above[x - 1]) if x else (0, above[x], 0)
            nearest = min(left, up, corner, key=lambda value: abs(left + up - corner - value))
            row[x] = (row[x] + (0, left, up, (left + up) // 2, nearest)[method]) % 256
        rows.append(row)
    return rows[1:]


def jobs(path):
    sheet = svg.load(path)
    book = {}
    for number, element in enumerate(sheet.root.findall("svg"), 1):
        name, page = element.get("id"), Page(sheet, element)
        if svg.size(sheet, element) != (WIDTH, HEIGHT) or not 0 < len(page.parts) <= MOST_PARTS:
            raise BakeError(f"{path}: {name} must be {WIDTH} x {HEIGHT}, with 1 to {MOST_PARTS} parts")
        boxes = list(page.boxes())
        *size, corners = svg.pack([box[2:] for box in boxes])
        shapes, frames, places = [], {}, {}
        for index, (part, box, corner) in enumerate(zip(page.parts, boxes, corners), 1):
            left, top, width, height = box
            shapes.append(page.shape(part, box, corner))
            frames[f"obj{number}_Item_{index}.png"] = [*corner, width, height]
            places[f"Part{index}"] = {"POSX": left + width // 2, "POSY": HEIGHT - top - height // 2}

        picture, border = f"{name}.png", f"{name}Border.png"
        book[name] = {"TotalParts": len(places), "BorderName": border, "Parts": places}
        yield Job(picture, svg.rasterise, (page.document.text(*size, shapes),))
        yield Job(f"{name}.plist", write, (plistlib.dumps({"picture": picture, "frames": frames}),))
        yield Job(border, svg.rasterise, (page.outline(),))
    yield Job("PictuerThecolor.plist", write, (plistlib.dumps(book),))

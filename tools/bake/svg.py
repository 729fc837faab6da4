"""Turns one picture of a sheet into an SVG that stands alone.

rsvg-convert knows neither var() nor references to other files, so styles, variables and <use> are resolved here.
"""

import functools
import hashlib
import re
import xml.etree.ElementTree as ET

from job import ROOT, BakeError, run

NAMESPACE = "http://www.w3.org/2000/svg"
VARIABLE = re.compile(r"var\(\s*(--[\w-]+)\s*(?:,\s*((?:[^()]|\([^()]*\))*?)\s*)?\)")
URL = re.compile(r"url\(\s*([^)#\s]*#[^)\s]+)\s*\)(?:\s+#\w+)?")


def declarations(text):
    pairs = (part.split(":", 1) for part in text.split(";") if ":" in part)
    return {name.strip(): value.strip() for name, value in pairs}


def rules(css):
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    return [(selector.strip(), declarations(body))
            for selectors, body in re.findall(r"([^{}]+)\{([^{}]*)\}", css) for selector in selectors.split(",")]


class Sheet:
    """A parsed source file: its elements by id, and its style rules."""

    def __init__(self, path):
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise BakeError(f"{path}: {error}") from None
        self.rules = rules((ROOT / "art/style.css").read_text())
        self.by_id = {}
        for element in self.root.iter():
            element.tag = element.tag.rpartition("}")[2]
            if element.tag == "style":
                self.rules += rules(element.text or "")
            if "id" in element.attrib and self.by_id.setdefault(element.get("id"), element) is not element:
                raise BakeError(f"{path}: two elements have the id {element.get('id')}")

    def find(self, reference):
        """The sheet and the element that '#id' or 'file.svg#id' names."""
        file, _, name = reference.partition("#")
        for sheet in [load((self.path.parent / file).resolve())] if file else [self, load(ROOT / "art/defs.svg")]:
            if name in sheet.by_id:
                return sheet, sheet.by_id[name]
        raise BakeError(f"{self.path}: nothing is called {reference}")

    @functools.cache
    def style(self, tag, classes):
        selectors = {"." + name for name in classes.split()}
        matching = [body for selector, body in self.rules if selector == tag]
        matching += [body for selector, body in self.rules if selector in selectors]
        return {name: value for body in matching for name, value in body.items()}


@functools.cache
def load(path):
    return Sheet(path)


class Document:
    """Collects flattened elements and the gradients, clips and patterns they need."""

    def __init__(self):
        self.defs = {}

    def flatten(self, sheet, element, variables, extra_class=""):
        style = sheet.style(element.tag, f"{element.get('class', '')} {extra_class}")
        style = style | declarations(element.get("style", ""))
        for name in [name for name in style if name.startswith("--")]:
            variables = variables | {name: self.substitute(sheet, style.pop(name), variables)}

        flat = ET.Element(element.tag)
        flat.text, flat.tail = element.text, element.tail
        for name, value in element.attrib.items():
            if name not in ("id", "class", "style", "href"):
                flat.set(name, self.resolve(sheet, value, variables))
        if style:
            flat.set("style", ";".join(f"{name}:{self.resolve(sheet, v, variables)}" for name, v in style.items()))
        flat.extend(self.flatten(sheet, child, variables) for child in element if child.tag != "style")

        if "href" in element.attrib:
            reference = self.substitute(sheet, element.get("href"), variables)
            flat.set("href", "#" + self.define(sheet, reference, variables))
        return flat

    def define(self, sheet, reference, variables):
        """Copies the element named into the defs, as these variables colour it, and returns the copy's id."""
        flat = self.flatten(*sheet.find(reference), variables)
        flat.tail = None
        if flat.tag == "svg":  # a whole picture drawn inside another leaves its place on the sheet behind
            flat.attrib.pop("x", None)
            flat.attrib.pop("y", None)
        name = "d" + hashlib.md5(ET.tostring(flat)).hexdigest()[:12]
        flat.set("id", name)
        self.defs.setdefault(name, flat)
        return name

    def resolve(self, sheet, value, variables):
        if "(" not in value:
            return value
        value = self.substitute(sheet, value, variables)
        return URL.sub(lambda match: f"url(#{self.define(sheet, match[1], variables)})", value)

    def substitute(self, sheet, value, variables):
        def look_up(match):
            found = variables.get(match[1], match[2])
            if found is None:
                raise BakeError(f"{sheet.path}: {match[1]} has no value")
            return self.substitute(sheet, found, variables)

        return VARIABLE.sub(look_up, value)

    def picture(self, sheet, element, x=0, y=0, extra_class=""):
        flat = self.flatten(sheet, element, {}, extra_class)
        flat.tail = None
        flat.set("x", str(x))
        flat.set("y", str(y))
        return flat

    def text(self, width, height, pictures):
        root = ET.Element("svg", xmlns=NAMESPACE, width=str(width), height=str(height))
        ET.SubElement(root, "defs").extend(self.defs.values())
        root.extend(pictures)
        return ET.tostring(root)


def size(sheet, element):
    try:
        return int(element.get("width")), int(element.get("height"))
    except (TypeError, ValueError):
        raise BakeError(f"{sheet.path}: {element.get('id')} needs a whole width and height") from None


def pack(sizes, gap=2):
    """Lays rectangles out on shelves. Returns the page's width and height, and each rectangle's corner."""
    area = sum((width + gap) * (height + gap) for width, height in sizes)
    page_width = max(int(area ** 0.5 * 1.1), max(width for width, _ in sizes) + 2 * gap)
    corners, x, y, bottom = {}, gap, gap, gap
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        width, height = sizes[index]
        if x + width + gap > page_width:
            x, y = gap, bottom
        corners[index] = (x, y)
        x, bottom = x + width + gap, max(bottom, y + height + gap)
    return page_width, bottom, [corners[index] for index in range(len(sizes))]


def rasterise(target, text):
    target.write_bytes(run("rsvg-convert", stdin=text))

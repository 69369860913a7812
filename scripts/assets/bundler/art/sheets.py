"""Packs pictures into a sheet and describes where they lie."""

from xml.etree.ElementTree import Element, SubElement

from PIL import Image

from ..recipe import Recipe
from ..sources import SourceError, xml_bytes
from .render import decode, encode

# Each frame is ringed with a copy of its edge, so that filtering never reaches a neighbour.
BORDER = 1
WIDTHS = (128, 256, 512, 768, 1024, 1536, 2048, 4096)
SIDE_LIMITS = (2048, 4096)  # The first suits every phone; the second is the last resort.


def _pack_into(width, sizes):
    """Drops each box, tallest first, at the lowest place of the skyline. Returns the height and the places."""
    skyline = [(0, 0)]  # The height from each x up to the next.
    places = {}
    for index in sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0])):
        w, h = sizes[index]
        y, x = min((max(top for start, top in skyline[first:] if start < left + w), left)
                   for first, (left, _) in enumerate(skyline) if left + w <= width)
        after = [top for start, top in skyline if start <= x + w][-1]
        steps = ([step for step in skyline if step[0] < x] + [(x, y + h), (x + w, after)] +
                 [step for step in skyline if step[0] > x + w])
        skyline = [step for place, step in enumerate(steps) if place == 0 or steps[place - 1][1] != step[1]]
        places[index] = (x + BORDER, y + BORDER)
    return max(top for _, top in skyline), [places[index] for index in range(len(sizes))]


def pack(sizes):
    """The size of the smallest sheet found for pictures of these sizes, and the top-left corner of each."""
    boxes = [(w + 2 * BORDER, h + 2 * BORDER) for w, h in sizes]
    area, widest = sum(w * h for w, h in boxes), max(w for w, _ in boxes)
    for limit in SIDE_LIMITS:
        widths = [width for width in WIDTHS if widest <= width <= limit and width * limit >= area]
        widths = sorted(widths, key=lambda width: abs(width - area ** 0.5))[:3]
        tries = [(width, *_pack_into(width, boxes)) for width in widths]
        if fitting := [attempt for attempt in tries if attempt[1] <= limit]:
            width, height, places = min(fitting, key=lambda attempt: attempt[0] * attempt[1])
            return (width, height), places
    raise SourceError(f"the pictures do not fit a sheet of {SIDE_LIMITS[-1]} pixels a side")


def compose(pictures, size, places):
    sheet = Image.new("RGBA", size)
    for data, (x, y) in zip(pictures, places):
        picture = decode(data)
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (0, -1), (0, 1), (-1, 0), (1, 0), (0, 0)):
            sheet.paste(picture, (x + dx * BORDER, y + dy * BORDER))
    return encode(sheet, compress_level=4)


def plan_texture(origin, pictures):
    """The recipe of a sheet, its size and the places of its pictures."""
    size, places = pack([picture.size for picture in pictures])
    return Recipe(origin, compose, size, places, inputs=[picture.recipe for picture in pictures]), size, places


def frame_list(texture, pictures, places):
    def entry(parent, key, kind, text=None):
        SubElement(parent, "key").text = key
        value = SubElement(parent, kind)
        value.text = text
        return value

    root = Element("plist")
    top = SubElement(root, "dict")
    entry(top, "texture", "string", texture)
    frames = entry(top, "frames", "dict")
    for picture, place in zip(pictures, places):
        frame = entry(frames, picture.name, "dict")
        entry(frame, "rect", "string", " ".join(map(str, (*place, *picture.size))))
        if picture.insets:
            entry(frame, "insets", "string", " ".join(map(str, picture.insets)))
    return xml_bytes(root)

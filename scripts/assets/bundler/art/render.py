"""Turns SVG documents into picture files."""

import base64
import io
import re
from xml.etree import ElementTree

from PIL import Image

from .. import system
from .glyphs import emoji_image

EMOJI_ELEMENT = re.compile(r"<emoji\b[^>]*>[^<]*</emoji>")
JPEG_QUALITY = 90


def encode(image, kind="PNG", **options):
    output = io.BytesIO()
    image.save(output, kind, **options)
    return output.getvalue()


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def _emoji_as_image(match):
    """The renderer draws colour glyphs black, so an emoji goes in as a picture."""
    element = ElementTree.fromstring(match[0])
    x, y, size = (float(element.attrib.pop(key, 0)) for key in ("x", "y", "size"))
    image = emoji_image(element.text.strip()).resize((round(size * 2),) * 2, Image.Resampling.LANCZOS)
    placement = {"x": x - size / 2, "y": y - size / 2, "width": size, "height": size,
                 "href": "data:image/png;base64," + base64.b64encode(encode(image, compress_level=1)).decode()}
    attributes = element.attrib | {key: str(value) for key, value in placement.items()}
    return ElementTree.tostring(ElementTree.Element("image", attributes), encoding="unicode")


def render_png(document):
    return system.run(["rsvg-convert"], EMOJI_ELEMENT.sub(_emoji_as_image, document).encode())


def render_jpeg(document):
    return encode(decode(render_png(document)).convert("RGB"), "JPEG", quality=JPEG_QUALITY, subsampling=0)

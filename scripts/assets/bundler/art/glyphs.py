"""What drawings need from the installed fonts: the width of a text and the picture of an emoji."""

import functools

from PIL import Image, ImageChops, ImageDraw, ImageFont

from .. import system
from ..sources import SourceError

EMOJI_STRIKE = 109  # The one size that the font holds.
EMOJI_CELL = 136
MEASURING_SIZE = 1000


@functools.cache
def _bold_font():
    return ImageFont.truetype(str(system.TEXT_FONTS["bold"]), MEASURING_SIZE, index=system.TEXT_FACE)


def text_width(text, size):
    return _bold_font().getlength(str(text)) * size / MEASURING_SIZE


def emoji_image(emoji):
    """One emoji, centred on a transparent square."""
    font = ImageFont.truetype(str(system.EMOJI_FONT), EMOJI_STRIKE)
    # Drawing blends with the ground, so black and white grounds together give the true colours and coverage.
    grounds = [Image.new("RGB", (EMOJI_CELL, EMOJI_CELL), ground) for ground in ("black", "white")]
    for ground in grounds:
        ImageDraw.Draw(ground).text((0, 4), emoji, font=font, embedded_color=True)
    on_black, on_white = grounds
    alpha = ImageChops.invert(ImageChops.subtract(on_white, on_black).convert("L"))
    if alpha.getbbox() is None or font.getlength(emoji) > EMOJI_CELL * 1.5:
        raise SourceError(f"{emoji!r} is not one emoji of the installed font")
    return Image.merge("RGBa", (*on_black.split(), alpha)).convert("RGBA")

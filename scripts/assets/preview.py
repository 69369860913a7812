#!/usr/bin/python3
"""Lays out the bundle's pictures whose name or sheet matches a pattern on one page, for judging them."""

import argparse
import plistlib
import re
from pathlib import Path

from PIL import Image, ImageDraw

PAGE_WIDTH = 1500
GAP = 12
CAPTION_HEIGHT = 14
GROUND = "#1A273B"


def pictures_in(bundle):
    """Yields (path, name, picture) for every frame and loose picture."""
    for path in sorted([*bundle.rglob("*.png"), *bundle.rglob("*.jpg")]):
        image, frame_list = Image.open(path), path.with_suffix(".plist")
        if not frame_list.exists():
            yield path.relative_to(bundle), path.name, image
            continue
        for name, frame in plistlib.loads(frame_list.read_bytes())["frames"].items():
            x, y, w, h = map(int, frame["rect"].split())
            yield path.relative_to(bundle), name, image.crop((x, y, x + w, y + h))


def lay_out(pictures, scale):
    placed = []
    x = y = bottom = GAP
    for name, image in pictures:
        image = image.convert("RGBA").resize([max(1, round(side * scale)) for side in image.size])
        width = max(image.width, 6 * len(name))
        if x + width > PAGE_WIDTH:
            x, y = GAP, bottom
        placed.append((name, image, x, y))
        x, bottom = x + width + GAP, max(bottom, y + CAPTION_HEIGHT + image.height + GAP)
    page = Image.new("RGBA", (PAGE_WIDTH, bottom), GROUND)
    for name, image, x, y in placed:
        ImageDraw.Draw(page).text((x, y), name.encode("ascii", "replace").decode(), fill="#9FB0C3")
        page.alpha_composite(image, (x, y + CAPTION_HEIGHT))
    return page


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", help="a regular expression, such as 'general1|^chips_'")
    parser.add_argument("--bundle", type=Path, default=Path("build/bundle"))
    parser.add_argument("--output", type=Path, default=Path("build/preview.png"))
    parser.add_argument("--scale", type=float, default=1)
    arguments = parser.parse_args()
    chosen = [(name.rpartition(".")[0], image) for path, name, image in pictures_in(arguments.bundle)
              if re.search(arguments.pattern, name) or re.search(arguments.pattern, str(path))]
    lay_out(chosen, arguments.scale).save(arguments.output)
    print(f"{len(chosen)} pictures in {arguments.output}")


if __name__ == "__main__":
    main()

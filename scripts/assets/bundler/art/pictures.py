"""Walks the art folder, which mirrors the bundle, and plans its loose pictures, sheets and bitmap fonts."""

from collections import defaultdict
from dataclasses import dataclass
from pathlib import PurePosixPath

from ..recipe import Recipe
from ..sources import Names, SourceError, blame, files_in, read_table, read_xml
from . import bitmap_font, emoticons, sheets
from .render import render_jpeg, render_png
from .templates import Templates

SHEET_SUFFIX = ".sheet"
EMOTICON_SIZE = 22  # What the text layout reserves for one.


@dataclass
class Picture:
    name: str
    size: tuple
    insets: tuple
    overhang: int
    recipe: Recipe


def _draw(templates, name, origin, source, arguments):
    with blame(origin):
        attributes, document = templates.expand(source, arguments)
        size = (int(attributes["width"]), int(attributes["height"]))
        insets = tuple(round(float(inset)) for inset in attributes.get("insets", "").split())
        if insets and (len(insets) != 4 or insets[0] + insets[2] >= size[0] or insets[1] + insets[3] >= size[1]):
            raise SourceError("insets must be left, top, right and bottom, and leave a middle to stretch")
        recipe = Recipe(origin, render_jpeg if name.endswith(".jpg") else render_png, document)
        return Picture(name, size, insets, int(attributes.get("overhang", 0)), recipe)


def _plan_sheet(name, pictures):
    texture = name.with_suffix(".png")
    with blame(name):
        recipe, _, places = sheets.plan_texture(str(name), pictures)
    yield str(texture), recipe, name
    yield str(name.with_suffix(".plist")), sheets.frame_list(texture.name, pictures, places), name


def _plan_bitmap_font(templates, name, origin, source, arguments):
    characters = arguments.pop("characters", "0123456789")
    glyphs = [_draw(templates, character, origin, source, arguments | {"text": character}) for character in characters]
    texture = name.with_suffix(".png")
    recipe, size, places = sheets.plan_texture(origin, glyphs)
    yield str(texture), recipe, origin
    yield str(name), bitmap_font.describe(name.stem, texture.name, size, glyphs, places), origin


def _plan_emoticons(templates, name, path):
    emojis = [emoji for row in read_table(path) for emoji in row.words]
    yield from _plan_sheet(name, [_draw(templates, emoticons.frame_name(emoji), str(path), templates.find("pictogram"),
                                        {"emoji": emoji, "size": str(EMOTICON_SIZE)}) for emoji in emojis])
    yield str(name.with_suffix(".xml")), emoticons.code_table(emojis), path


def _drawings_in(path, templates):
    """The (name, origin, source, arguments) of each picture that a file defines."""
    if path.suffix == ".svg":
        yield path.stem if path.stem.endswith(".jpg") else path.stem + ".png", str(path), read_xml(path), {}
    elif path.suffix == ".table":
        for row in read_table(path):
            with blame(row.origin):
                if len(row.words) != 2:
                    raise SourceError("a row is a picture's name, a template and any number of key=value")
                source = templates.find(row.words[1])
            yield row.words[0], row.origin, source, row.options
    else:
        raise SourceError(f"{path}: art is a .svg, a .table or a .emoticons file")


def plan(sources):
    templates = Templates(sources / "templates")
    frames = defaultdict(list)
    frame_names = Names("frame")
    for path in files_in(sources / "art"):
        place = PurePosixPath(path.relative_to(sources / "art"))
        if path.suffix == ".emoticons":
            yield from _plan_emoticons(templates, place, path)
            continue
        sheet = next((folder for folder in place.parents if folder.suffix == SHEET_SUFFIX), None)
        for name, origin, source, arguments in _drawings_in(path, templates):
            if sheet:
                frame_names.claim(name, origin)
                frames[sheet].append(_draw(templates, name, origin, source, arguments))
            elif name.endswith(".fnt"):
                yield from _plan_bitmap_font(templates, place.parent / name, origin, source, arguments)
            else:
                yield str(place.parent / name), _draw(templates, name, origin, source, arguments).recipe, origin
    for sheet, pictures in frames.items():
        yield from _plan_sheet(sheet, pictures)

"""The text fonts, cut down to the characters that the game can meet."""

import io

from . import system
from .recipe import Recipe
from .sources import blame, read_table

# Beside GBK: Latin letters, punctuation, currency signs, arrows, shapes and symbols.
EXTRA_RANGES = ((0x20, 0x17F), (0x2000, 0x20BF), (0x2190, 0x21FF), (0x25A0, 0x27BF), (0x30FB, 0x30FC))


def gbk_characters():
    pairs = (bytes((lead, trail)) for lead in range(0x81, 0xFF) for trail in range(0x40, 0xFF))
    return {character for pair in pairs for character in pair.decode("gbk", "ignore") if character > "\x7f"}


def subset_font(collection, face):
    from fontTools import subset, ttLib

    options = subset.Options(layout_features=[], notdef_outline=True, name_IDs=["*"])
    options.drop_tables += ["GSUB", "GPOS", "BASE", "VORG", "vhea", "vmtx"]
    subsetter = subset.Subsetter(options)
    extras = [code for first, last in EXTRA_RANGES for code in range(first, last + 1)]
    subsetter.populate(unicodes=[*map(ord, gbk_characters()), *extras])
    font = ttLib.TTFont(collection, fontNumber=face, recalcBBoxes=False, recalcTimestamp=False)
    subsetter.subset(font)
    output = io.BytesIO()
    font.save(output)
    return output.getvalue()


def plan(sources):
    for table in sources.glob("fonts.table"):
        for row in read_table(table):
            with blame(row.origin):
                name, weight = row.words
                collection = str(system.TEXT_FONTS[weight])
            yield name, Recipe(row.origin, subset_font, collection, system.TEXT_FACE), row.origin

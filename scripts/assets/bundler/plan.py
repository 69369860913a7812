"""Lists every file of the bundle with its content, or the recipe for it."""

from . import data, fonts, tables
from .art import pictures
from .audio import sounds
from .sources import Names

# Each yields (path in the bundle, bytes or Recipe, origin). The slowest come first, so that they start first.
STEPS = (fonts.plan, sounds.plan, pictures.plan, tables.plan, data.plan_layouts, data.plan_texts, data.plan_copies)


def plan(sources):
    files = {}
    names = Names("file")
    for step in STEPS:
        for name, content, origin in step(sources):
            names.claim(name, origin)
            files[name] = content
    return files

"""The results of recipes, shared by all checkouts and build folders of a user."""

import os
import time
from concurrent.futures import ProcessPoolExecutor
from contextlib import suppress
from pathlib import Path

from .bundle import write_atomically
from .recipe import Recipe
from .sources import blame

KEEP_UNUSED_SECONDS = 14 * 24 * 3600


class Cache:
    """A folder of files named by their recipes' keys. A file appears whole, so builds may run side by side."""

    def __init__(self):
        self._folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "veziv" / "assets"

    def read(self, recipe):
        return (self._folder / recipe.key).read_bytes()

    def fill(self, contents, jobs):
        """Makes the recipes among `contents` that are missing, inputs first, and returns their number."""
        missing = {}
        self._collect_missing((content for content in contents if isinstance(content, Recipe)), missing)
        count = len(missing)
        with ProcessPoolExecutor(jobs) as pool:
            while missing:
                ready = [recipe for recipe in missing.values() if not any(i.key in missing for i in recipe.inputs)]
                for key in pool.map(self._make, ready):
                    del missing[key]
        if count:
            self._drop_unused()
        return count

    def _collect_missing(self, recipes, missing):
        for recipe in recipes:
            self._collect_missing(recipe.inputs, missing)
            try:
                os.utime(self._folder / recipe.key)  # Marks it as still in use.
            except FileNotFoundError:
                missing[recipe.key] = recipe

    def _make(self, recipe):
        inputs = [[self.read(other) for other in recipe.inputs]] if recipe.inputs else []
        with blame(recipe.origin):
            data = recipe.function(*inputs, *recipe.arguments)
        write_atomically(self._folder / recipe.key, data)
        return recipe.key

    def _drop_unused(self):
        oldest = time.time() - KEEP_UNUSED_SECONDS
        for path in self._folder.iterdir():
            with suppress(FileNotFoundError):
                if path.stat().st_mtime < oldest:
                    path.unlink()

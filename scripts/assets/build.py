#!/usr/bin/python3
"""Builds the bundle from the asset sources. JOBS sets the parallelism."""

import argparse
import os
import sys
from pathlib import Path

from bundler.bundle import Bundle
from bundler.sources import SourceError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path)
    parser.add_argument("bundle", type=Path)
    arguments = parser.parse_args()

    bundle = Bundle(arguments.bundle, arguments.sources)
    if bundle.is_current():
        return

    # Imported late, since loading the libraries takes longer than finding that there is nothing to do.
    from bundler.cache import Cache
    from bundler.plan import plan

    try:
        files = plan(arguments.sources)
        cache = Cache()
        made = cache.fill(files.values(), jobs=int(os.environ.get("JOBS") or os.cpu_count()))
    except SourceError as error:
        sys.exit(f"error: {error}")
    written = bundle.update(files, cache)
    print(f"bundle: {len(files)} files, {written} written, {made} made anew")


if __name__ == "__main__":
    main()

"""The output folder, and the record beside it of what it was built from."""

import hashlib
import json
import os
from pathlib import Path

from . import system


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


def _state_of(*folders):
    """A digest of the names, sizes and times of the files below some folders."""
    entries = [repr(system.fingerprint())]
    for folder in folders:
        for parent, _, names in os.walk(folder):
            if not parent.endswith("__pycache__"):
                for name in names:
                    status = os.stat(os.path.join(parent, name))
                    entries.append(f"{parent}/{name} {status.st_size} {status.st_mtime_ns}")
    return hashlib.sha256("\n".join(sorted(entries)).encode()).hexdigest()


class Bundle:
    def __init__(self, folder, sources):
        self._folder = folder
        self._record_path = folder.with_name(folder.name + ".json")
        self._state = _state_of(sources.resolve(), Path(__file__).parent)
        try:
            self._record = json.loads(self._record_path.read_text())
        except (FileNotFoundError, ValueError):
            self._record = {"state": None, "files": {}}

    def is_current(self):
        return self._record["state"] == self._state and all(
            os.path.exists(os.path.join(self._folder, name)) for name in self._record["files"])

    def update(self, files, cache):
        """Brings the folder in line with `files` (bytes or a recipe by path) and returns how many were written."""
        known = self._record["files"]
        # Should the update be cut short, the next one must trust none of the files.
        self._save(None, dict.fromkeys([*known, *files]))
        for name in known.keys() - files.keys():
            (self._folder / name).unlink(missing_ok=True)

        keys = {}
        written = 0
        for name, content in files.items():
            is_plain = isinstance(content, bytes)
            keys[name] = hashlib.sha256(content).hexdigest() if is_plain else content.key
            if known.get(name) != keys[name] or not (self._folder / name).exists():
                write_atomically(self._folder / name, content if is_plain else cache.read(content))
                written += 1
        self._save(self._state, keys)
        return written

    def _save(self, state, keys):
        self._record = {"state": state, "files": keys}
        write_atomically(self._record_path, json.dumps(self._record, indent=1).encode())

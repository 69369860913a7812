"""Finding source files and reading the formats that they share."""

import shlex
from contextlib import contextmanager
from dataclasses import dataclass
from xml.etree import ElementTree


class SourceError(Exception):
    """A fault in a source file, worded for whoever edits it."""


@contextmanager
def blame(origin):
    """Reports what goes wrong in the block as a fault of the file or row `origin`."""
    try:
        yield
    except (SourceError, ValueError, TypeError, LookupError, NameError, SyntaxError, ArithmeticError) as error:
        reason = error if isinstance(error, SourceError) else f"{type(error).__name__}: {error}"
        raise SourceError(f"{origin}: {reason}") from error


def files_in(folder, pattern="*"):
    """The files below a folder in a fixed order, without hidden ones."""
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and not path.name.startswith("."))


def read_xml(path):
    with blame(path):
        return ElementTree.parse(path).getroot()


def xml_bytes(root):
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="UTF-8", xml_declaration=True) + b"\n"


class Names:
    """Keeps two sources from giving the same name to different things."""

    def __init__(self, kind):
        self._kind = kind
        self._origins = {}

    def claim(self, name, origin):
        if name in self._origins:
            raise SourceError(f"{origin}: the {self._kind} {name} is already defined by {self._origins[name]}")
        self._origins[name] = origin


@dataclass
class Row:
    """A line of a table: bare words, then options written as key=value."""

    origin: str
    words: list
    options: dict


def parse_row(line, origin=""):
    tokens = shlex.split(line)
    return Row(origin, [token for token in tokens if "=" not in token],
               dict(token.split("=", 1) for token in tokens if "=" in token))


def repeated_rows(path, row):
    """The rows of the table that `row` names, each with the prefix before its name and with the row's parameters."""
    file, prefix = row.words
    return [Row(row.origin, [prefix + other.words[0], *other.words[1:]], other.options | row.options)
            for other in read_table(path.parent / file.removeprefix("@"))]


def read_table(path):
    """The rows of a table. Lines that start with # are comments; "@FILE PREFIX" repeats the rows of another table."""
    rows = []
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            with blame(f"{path}:{number}"):
                row = parse_row(line, f"{path}:{number}")
                rows += repeated_rows(path, row) if line.startswith("@") else [row]
    return rows

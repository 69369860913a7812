"""Packed tables, from CSV files whose heading gives each column as name:type."""

import csv
import struct

from .sources import blame, files_in

MAGIC = b"tblx"
FORMAT_STAMP = 20090519
UTF8_CODE_PAGE = 65001
TEXT_COLUMN = "v"
# The column types of the file, as the struct module calls them.
PACKING = {"B": "B", "b": "b", "S": "H", "s": "h", "I": "I", "i": "i", "L": "Q", "l": "q", "f": "f", "d": "d", "v": "I"}


def pack_table(types, rows):
    layout = struct.Struct("<" + "".join(PACKING[kind] for kind in types))
    pool = bytearray()

    def value(kind, cell):
        if kind != TEXT_COLUMN:
            return float(cell) if kind in "fd" else int(cell)
        offset = len(pool)
        pool.extend(cell.encode() + b"\0")
        return offset

    try:
        records = b"".join(layout.pack(*(value(*pair) for pair in zip(types, row, strict=True))) for row in rows)
    except struct.error as error:
        raise ValueError(error) from error
    description = "|".join(types).encode()
    header = struct.pack("<4s5I", MAGIC, FORMAT_STAMP, UTF8_CODE_PAGE, len(description), len(records), len(pool))
    return header + description + records + bytes(pool)


def plan(sources):
    for path in files_in(sources / "tables", "*.csv"):
        with blame(path):
            heading, *rows = filter(None, csv.reader(path.read_text("utf-8").splitlines()))
            content = pack_table([column.split(":")[1] for column in heading], rows)
        yield f"tables/{path.stem}.con32", content, path

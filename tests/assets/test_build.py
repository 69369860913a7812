"""The asset tool, run on a small tree of sources."""

import os
import plistlib
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from bundler.art import emoticons, sheets

ROOT = Path(__file__).resolve().parents[2]
SOURCES = {
    "art/Images/one.sheet/a.table": "red.png panel w=20 h=10 radius=0 fill=#FF0000 strokeAlpha=0\ngift.png icon emoji=🎁",
    "art/Images/two.sheet/deep/dot.svg": '<svg width="8" height="8"><circle r="4" fill="url(#gold)"/></svg>',
    "art/Images/loose.table": "wall.jpg panel\ndigits.fnt word characters=1万",
    "layouts/shop/page.xml": "<layout/>",
    "texts/a.json": '{"yes": "是"}',
    "tables/Levels.csv": "level:S,name:v\n1,甲\n2,b\n",
    "data/Text/area.gbk.xml": "<a>北京</a>",
    "sounds/a.xml": """<sounds><effect id="1" name="a"><track instrument="chip">C7 x</track></effect>
        <phrases><speaker name="a" sex="0" voice="en-us+f3" pitch="50" speed="170"/><line>Hi</line></phrases></sounds>""",
}


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.bundle = self.folder / "bundle"
        shutil.copytree(ROOT / "assets/templates", self.folder / "sources/templates")
        for name, text in SOURCES.items():
            self.write(name, text)

    def write(self, name, text):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, "utf-8")
        return path

    def run_tool(self, bundle="bundle", cache="cache"):
        command = [sys.executable, ROOT / "scripts/assets/build.py", self.folder / "sources", self.folder / bundle]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / cache), "JOBS": "2"}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def build(self, bundle="bundle", cache="cache", look=Path.read_bytes):
        """Builds, and returns what `look` makes of each file of the bundle."""
        result = self.run_tool(bundle, cache)
        self.assertEqual(result.returncode, 0, result.stderr)
        folder = self.folder / bundle
        return {path.relative_to(folder).as_posix(): look(path) for path in folder.rglob("*") if path.is_file()}

    def test_two_cold_builds_give_the_same_bytes(self):
        self.assertEqual(self.build(), self.build("other bundle", "other cache"))

    def test_a_build_writes_only_what_changed_and_removes_what_is_gone(self):
        def build():
            return self.build(look=lambda path: (path.stat().st_ino, path.stat().st_mtime_ns))

        before = build()
        self.assertEqual(build(), before)

        self.write("art/Images/one.sheet/a.table", SOURCES["art/Images/one.sheet/a.table"].replace("FF0000", "00FF00"))
        (self.folder / "sources/layouts/shop/page.xml").unlink()
        after = build()
        self.assertEqual({name for name in before if before[name] != after.get(name)},
                         {"Images/one.png", "layouts/page.xml"})

        (self.bundle / "Images/wall.jpg").unlink()
        self.assertIn("Images/wall.jpg", build())

    def test_files_have_the_formats_that_the_game_reads(self):
        files = self.build()
        frame = plistlib.loads(files["Images/one.plist"])["frames"]["red.png"]
        x, y, w, h = map(int, frame["rect"].split())
        self.assertEqual((w, h, frame["insets"]), (20, 10, "2 2 2 2"))
        with Image.open(self.bundle / "Images/one.png") as sheet:
            with_border = sheet.crop((x - 1, y - 1, x + w + 1, y + h + 1))
        self.assertEqual(set(with_border.getdata()), {(255, 0, 0, 255)})

        self.assertIn(b"char id=19975 ", files["Images/digits.fnt"])
        self.assertEqual(files["Text/area.xml"], b"<a>\xb1\xb1\xbe\xa9</a>")
        self.assertEqual(files["tables/Levels.con32"], b"tblx" + struct.pack("<5I", 20090519, 65001, 3, 12, 6) + b"S|v" +
                         struct.pack("<HIHI", 1, 0, 2, 4) + "甲\0b\0".encode())

    def test_a_faulty_source_stops_the_build_and_is_named(self):
        cases = [
            ("layouts/other/page.xml", "<layout/>", "already defined"),
            ("layouts/torn.xml", "<layout>", "no element found"),
            ("texts/b.json", '{"yes": "对"}', "already defined"),
            ("art/Images/two.sheet/b.table", "red.png panel", "already defined"),
            ("art/b.table", "b.png nonesuch", "no template nonesuch"),
            ("art/b.table", "b.png panel width=3", "unknown parameter width"),
            ("art/b.table", "b.png panel fill=mauve", "nothing has the id mauve"),
            ("art/b.table", "b.png pictogram emoji=字", "not one emoji"),
            ("data/b.gbk.txt", "🎁", "gbk"),
            ("sounds/b.xml", '<sounds><effect id="2" name="b"><track instrument="bell">H2</track></effect></sounds>',
             "H2 is not a note"),
        ]
        for name, text, message in cases:
            with self.subTest(message):
                path = self.write(name, text)
                result = self.run_tool()
                path.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(name, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)


class SheetTest(unittest.TestCase):
    def test_packed_pictures_keep_apart_and_waste_little(self):
        generator = random.Random(1)
        sizes = [(generator.randint(4, 160), generator.randint(4, 160)) for _ in range(300)]
        size, places = sheets.pack(sizes)
        covered = Image.new("1", size)
        for (w, h), (x, y) in zip(sizes, places):
            covered.paste(1, (x - 1, y - 1, x + w + 1, y + h + 1))
        area = sum((w + 2) * (h + 2) for w, h in sizes)
        self.assertEqual(size[0] * size[1] - covered.histogram()[0], area)
        self.assertGreater(area, 0.8 * size[0] * size[1])

    def test_an_emoji_is_known_in_utf8_and_as_java_encodes_it(self):
        self.assertIn(b'u1="00F0 009F 0098 0080" u2="00ED 00A0 00BD 00ED 00B8 0080"', emoticons.code_table(["😀"]))


if __name__ == "__main__":
    unittest.main()

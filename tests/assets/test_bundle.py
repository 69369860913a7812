"""The built bundle hangs together, including the parts that no screen test opens."""

import json
import os
import plistlib
import unittest
from pathlib import Path
from xml.etree import ElementTree

from fontTools.ttLib import TTFont

from bundler.fonts import gbk_characters

BUNDLE = Path(os.environ["VEZIV_BUNDLE"])
LAYOUTS = {path.stem: ElementTree.parse(path).getroot() for path in (BUNDLE / "layouts").glob("*.xml")}
NOT_IN_NOTO = {"≒"}


def frames_of(pattern):
    return {name for path in BUNDLE.glob(pattern) for name in plistlib.loads(path.read_bytes())["frames"]}


def values_in(layout, *endings):
    return {value for element in layout.iter() for key, value in element.items() if key.lower().endswith(endings)}


def missing_pictures(layout, frames):
    names = values_in(layout, "picture", "track", "fill", "thumb", "font")
    return {name for name in names - frames if name and not (BUNDLE / name).is_file()}


class BundleTest(unittest.TestCase):
    def test_layouts_name_only_pictures_that_exist(self):
        frames = frames_of("**/*.plist")
        for name, layout in LAYOUTS.items():
            with self.subTest(name):
                self.assertEqual(missing_pictures(layout, frames), set())

    def test_a_style_needs_only_the_sheet_that_the_login_scene_has_unless_it_names_another(self):
        for style in LAYOUTS["styles"]:
            with self.subTest(style.get("name")):
                frames = frames_of(f"Images/{style.get('sheet', 'general1')}.plist")
                self.assertEqual(missing_pictures(style, frames), set())

    def test_the_fonts_cover_gbk_and_every_packaged_text(self):
        texts = [*json.loads((BUNDLE / "Text/ChineseName.json").read_bytes()).values()]
        texts += [text for layout in LAYOUTS.values() for text in values_in(layout, "text", "placeholder")]
        needed = gbk_characters() - NOT_IN_NOTO | set("".join(texts)) - {"\n"}
        for name in ("regular", "bold"):
            with self.subTest(name), TTFont(BUNDLE / f"fonts/{name}.otf") as font:
                self.assertEqual(font["name"].getDebugName(1), "Noto Sans CJK SC")
                self.assertEqual(needed - set(map(chr, font.getBestCmap())), set())


if __name__ == "__main__":
    unittest.main()

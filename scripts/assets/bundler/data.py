"""Sources that reach the bundle nearly as they are: layouts, texts and plain data."""

import json

from .sources import Names, blame, files_in, read_xml

TEXTS = "Text/ChineseName.json"


def plan_layouts(sources):
    for path in files_in(sources / "layouts", "*.xml"):
        read_xml(path)  # A slip in the markup should stop the build, not the game.
        yield f"layouts/{path.name}", path.read_bytes(), path


def plan_texts(sources):
    texts = {}
    keys = Names("text")
    for path in files_in(sources / "texts", "*.json"):
        with blame(path):
            pairs = json.loads(path.read_text("utf-8"), object_pairs_hook=list)
        for key, text in pairs:
            keys.claim(key, path)
            texts[key] = text
    yield TEXTS, json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=True).encode(), sources / "texts"


def plan_copies(sources):
    """Everything in data/. A UTF-8 source named like area.gbk.xml becomes area.xml in GBK."""
    for path in files_in(sources / "data"):
        name, content = path.relative_to(sources / "data"), path.read_bytes()
        if ".gbk." in name.name:
            with blame(path):
                name, content = name.with_name(name.name.replace(".gbk.", ".")), content.decode().encode("gbk")
        yield name.as_posix(), content, path

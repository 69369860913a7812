"""The emoji that may stand in chat texts: their sheet's pictures and the table of their byte codes."""

from xml.etree.ElementTree import Element, SubElement

from ..sources import xml_bytes


def frame_name(emoji):
    return "emoji_" + "_".join(f"{ord(character):x}" for character in emoji) + ".png"


def _as_java_sends(text):
    """Java's native interface encodes each half of a surrogate pair on its own."""
    units = text.encode("utf-16-be")
    halves = "".join(chr(int.from_bytes(units[at:at + 2], "big")) for at in range(0, len(units), 2))
    return halves.encode("utf-8", "surrogatepass")


def code_table(emojis):
    """The first row that matches wins, so the form with a variation selector comes before the bare one."""
    root = Element("EmoJi")
    for emoji in emojis:
        for text in dict.fromkeys((emoji, emoji.removesuffix("\ufe0f"))):
            codes = (" ".join(f"{byte:04X}" for byte in code) for code in (text.encode(), _as_java_sends(text)))
            SubElement(root, "Item", {"file": frame_name(emoji)} | dict(zip(("u1", "u2"), codes)))
    return xml_bytes(root)

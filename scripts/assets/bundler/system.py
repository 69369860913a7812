"""The installed programs and fonts that the build stands on."""

import shutil
import subprocess
from pathlib import Path

from .sources import SourceError

TEXT_FONTS = {
    "regular": Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"),
    "bold": Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"),
}
TEXT_FAMILY = "Noto Sans CJK SC"
TEXT_FACE = 2  # The place of that family in both collections.
EMOJI_FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
PROGRAMS = ("rsvg-convert", "sox", "espeak-ng")


def fingerprint():
    """Changes when one of the programs or fonts is upgraded."""
    paths = [*TEXT_FONTS.values(), EMOJI_FONT, *(Path(shutil.which(name) or name) for name in PROGRAMS)]
    return [(path.stat().st_size, int(path.stat().st_mtime)) if path.exists() else None for path in paths]


def run(command, data):
    """Pipes bytes through a program."""
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise SourceError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout

"""Plans the sound files, and the table by which the game finds them."""

from collections import defaultdict
from xml.etree.ElementTree import Element, SubElement

from ..recipe import Recipe
from ..sources import blame, files_in, read_xml, xml_bytes
from .score import render_score
from .speech import render_speech

SECTIONS = {"music": "BackGroundSound", "effect": "CommonSound"}


def _add_items(parent, files_by_id):
    for number, names in sorted(files_by_id.items()):
        SubElement(parent, "Item", Type=str(number), sound=";".join(names))


def _plan_scores(roots, table):
    for kind, section in SECTIONS.items():
        files = defaultdict(list)
        for path, root in roots:
            for sound in root.findall(kind):
                with blame(path):
                    name = f"Sounds/{kind}/{sound.attrib['name']}.ogg"
                    files[int(sound.attrib["id"])].append(name)
                tracks = [track.attrib | {"notes": track.text or ""} for track in sound]
                yield name, Recipe(f"{path}: {name}", render_score, sound.attrib, tracks), path
        _add_items(SubElement(table, section), files)


def _speech(path, speaker, text):
    return Recipe(f"{path}: {text}", render_speech, text, *(speaker.attrib[key] for key in ("voice", "pitch", "speed")))


def _plan_actions(path, root, section):
    for actions in root.findall("actions"):
        for speaker in actions.findall("speaker"):
            files = defaultdict(list)
            for line in actions.findall("line"):
                names = files[int(line.attrib["id"])]
                names.append(f"Sounds/voice/{speaker.attrib['name']}_{line.attrib['id']}_{len(names) + 1}.ogg")
                yield names[-1], _speech(path, speaker, line.get("say", line.text)), path
            for sex in speaker.attrib["sexes"].split():
                _add_items(SubElement(section, "People", sex=sex, language=actions.attrib["language"]), files)


def _plan_phrases(path, root, section):
    for phrases in root.findall("phrases"):
        for speaker in phrases.findall("speaker"):
            people = SubElement(section, "People", sex=speaker.attrib["sex"])
            for number, line in enumerate(phrases.findall("line"), 1):
                name = f"Sounds/phrase/{speaker.attrib['name']}_{number}.ogg"
                SubElement(people, "Item", string=line.text, sound=name)
                yield name, _speech(path, speaker, line.get("say", line.text)), path


def _plan_dealer(path, root, sources):
    for dealer in root.findall("dealer"):
        for line in read_xml(sources / dealer.attrib["lines"]).findall("Item"):
            text = line.attrib["message"].replace(dealer.attrib["skip"], "")
            yield line.attrib["sound"], _speech(path, dealer, text), path


def plan(sources):
    roots = [(path, read_xml(path)) for path in files_in(sources / "sounds", "*.xml")]
    table = Element("sound")
    yield from _plan_scores(roots, table)
    actions, phrases = SubElement(table, "GameSound"), SubElement(table, "ChatSound")
    for path, root in roots:
        with blame(path):
            yield from _plan_actions(path, root, actions)
            yield from _plan_phrases(path, root, phrases)
            yield from _plan_dealer(path, root, sources)
    yield "Sounds/config.xml", xml_bytes(table), sources / "sounds"

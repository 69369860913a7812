"""Expands our additions to SVG: parameters, {expressions}, if, <repeat>, <draw> and the shared definitions."""

import functools
import math
import re
from xml.etree.ElementTree import Element, SubElement, tostring

from .. import system
from ..sources import Names, SourceError, blame, files_in, parse_row, read_xml
from .glyphs import text_width

EXPRESSION = re.compile(r"\{([^{}]+)\}")
REFERENCE = re.compile(r'(?:url\(|href=")#([\w-]+)')
NUMBER = re.compile(r"-?(0|[1-9]\d*)(\.\d+)?")
GROUP_ATTRIBUTES = ("transform", "opacity", "filter", "clip-path")
LIGHT_GRADIENTS = ("gold", "silver", "card", "ice")


def _noise(*seeds):
    """A number from 0 to 1 that looks random and is the same in every build."""
    return math.sin(sum(seed * 12.9898 * (place + 1) ** 1.7 for place, seed in enumerate(seeds)) + 1) * 43758.5453 % 1


def _paint(name):
    """A colour as it is, or a reference to the shared gradient of that name."""
    return name if name.startswith("#") or name == "none" else f"url(#{name})"


def _ink_on(fill):
    """The text colour that reads on a shared gradient."""
    return "#3A2404" if fill in LIGHT_GRADIENTS else "#FFFFFF"


FUNCTIONS = {
    "__builtins__": {function.__name__: function for function in (min, max, abs, round, len, int, str)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "pi": math.pi,
    "noise": _noise,
    "paint": _paint,
    "ink_on": _ink_on,
    "text_width": text_width,
}


@functools.cache
def _compile(expression):
    return compile(expression.strip(), "<expression>", "eval")


def _evaluate(expression, scope):
    return eval(_compile(expression), FUNCTIONS, scope)


def _substitute(text, scope):
    def replace(match):
        value = _evaluate(match[1], scope)
        return f"{round(value, 4):g}" if isinstance(value, float) else str(value)

    return EXPRESSION.sub(replace, text) if text else text


def _typed(text):
    """Numbers become numbers, unless that would change how they are written ("1.50" stays a text)."""
    if not NUMBER.fullmatch(text):
        return text
    number = float(text) if "." in text else int(text)
    return number if str(number) == text else text


@functools.cache
def _defaults(params):
    return parse_row(params).options


def _bind(source, arguments):
    """The values of a drawing's parameters. A default may use the parameters before it."""
    defaults = _defaults(source.get("params", ""))
    if unknown := arguments.keys() - defaults.keys():
        raise SourceError(f"unknown parameter {', '.join(sorted(unknown))}; there are: {', '.join(defaults)}")
    scope = {}
    for name, default in defaults.items():
        scope[name] = _typed(arguments[name] if name in arguments else _substitute(default, scope))
    return scope


def _tag(element):
    return element.tag.rpartition("}")[2]


class Templates:
    """The drawings of the templates folder, and the gradients, filters and shapes in its defs files."""

    def __init__(self, folder):
        self._templates = {}
        self._definitions = {}
        names = Names("template or definition")
        for path in files_in(folder, "*.svg"):
            root = read_xml(path)
            if not path.name.endswith("defs.svg"):
                names.claim(path.stem, path)
                self._templates[path.stem] = root
                continue
            for definition in self._expand_children(root, Element("defs"), {}):
                names.claim("#" + definition.get("id"), path)
                self._definitions[definition.get("id")] = tostring(definition, encoding="unicode").strip()

    def find(self, name):
        if name not in self._templates:
            raise SourceError(f"there is no template {name}")
        return self._templates[name]

    def expand(self, source, arguments):
        """Returns the root's attributes and a document of plain SVG, but for its <emoji> elements."""
        scope = _bind(source, arguments)
        attributes = {key: _substitute(value, scope) for key, value in source.items() if key != "params"}
        for side in ("width", "height"):
            attributes[side] = str(math.ceil(float(attributes[side])))
        root = Element("svg", {"xmlns": "http://www.w3.org/2000/svg", "font-family": system.TEXT_FAMILY} | attributes)
        SubElement(root, "defs").text = "SHARED"
        document = tostring(self._expand_children(source, root, scope), encoding="unicode")
        return attributes, document.replace("<defs>SHARED", "<defs>" + self._definitions_used_by(document), 1)

    def _definitions_used_by(self, document):
        """Only these go into a document, so that editing one redraws just the pictures that use it."""
        used = {}
        pending = REFERENCE.findall(document)
        while pending:
            name = pending.pop()
            if name in used or f' id="{name}"' in document:
                continue
            if name not in self._definitions:
                raise SourceError(f"nothing has the id {name}")
            used[name] = self._definitions[name]
            pending += REFERENCE.findall(used[name])
        return "".join(used.values())

    def _expand_children(self, source, parent, scope):
        for child in source:
            if "if" not in child.attrib or _evaluate(child.get("if"), scope):
                self._expand_element(child, parent, scope)
        return parent

    def _expand_element(self, source, parent, scope):
        attributes = {key: _substitute(value, scope) for key, value in source.items() if key != "if"}
        if _tag(source) == "repeat":
            values = attributes["in"].split() if "in" in attributes else map(str, range(int(attributes["count"])))
            for index, value in enumerate(values):
                self._expand_children(source, parent, scope | {"i": index, attributes.get("as", "i"): _typed(value)})
        elif _tag(source) == "draw":
            name = attributes.pop("template")
            group = SubElement(parent, "g", {key: attributes.pop(key) for key in GROUP_ATTRIBUTES if key in attributes})
            template = self.find(name)
            with blame(f"template {name}"):
                self._expand_children(template, group, _bind(template, attributes))
        else:
            element = SubElement(parent, _tag(source), attributes)
            element.text, element.tail = _substitute(source.text, scope), _substitute(source.tail, scope)
            self._expand_children(source, element, scope)

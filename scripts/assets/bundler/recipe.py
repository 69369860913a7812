"""How a costly file is made, in a form that can be named before the work is done."""

import functools
import hashlib
import inspect
from pathlib import Path

from . import system


def digest(data):
    return hashlib.sha256(data).hexdigest()


@functools.cache
def _tooling(function):
    """A digest of the code behind a function: its module, or all modules of its subpackage."""
    module = Path(inspect.getfile(function))
    modules = [module] if module.parent == Path(__file__).parent else sorted(module.parent.glob("*.py"))
    return digest(b"".join(path.read_bytes() for path in modules) + repr(system.fingerprint()).encode())


class Recipe:
    """A call of a pure function that returns bytes. Equal keys mean equal results.

    `inputs` are other recipes; when there are any, the list of their results comes before the arguments.
    """

    def __init__(self, origin, function, *arguments, inputs=()):
        self.origin = origin
        self.function = function
        self.arguments = arguments
        self.inputs = list(inputs)
        call = (_tooling(function), function.__name__, arguments, [recipe.key for recipe in self.inputs])
        self.key = digest(repr(call).encode())

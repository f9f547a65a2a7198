"""What the tools' tests share: the tools folder on the import path, and
the tools that are scripts loaded as modules."""
import importlib.machinery
import importlib.util
import os
import sys

UNELTE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROIECT = os.path.dirname(UNELTE)
sys.path.insert(0, UNELTE)


def script(name):
    """tools/NAME (a script without .py) as a module, its main() not run."""
    loader = importlib.machinery.SourceFileLoader(name.replace('-', '_'), os.path.join(UNELTE, name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module

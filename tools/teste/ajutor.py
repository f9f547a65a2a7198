"""What the tools' tests share: the tools folder on the import path, the
tools that are scripts loaded as modules, and outside tools run with their
own error shown when they fail."""
import importlib.machinery
import importlib.util
import os
import shlex
import subprocess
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


def ruleaza(*cmd, **kw):
    """Runs an outside tool, its output captured, and returns what it
    wrote to stdout. A failure fails the test with the tool's exit status
    and its own standard error."""
    cmd = [str(c) for c in cmd]
    r = subprocess.run(cmd, capture_output=True, **kw)
    if r.returncode != 0:
        eroare = r.stderr if isinstance(r.stderr, str) else r.stderr.decode(errors='replace')
        raise AssertionError(f'{shlex.join(cmd)} exited with status {r.returncode}: {eroare.strip() or "(nothing on stderr)"}')
    return r.stdout


def iesirea(r):
    """A finished run's exit status and both its outputs, for a failed
    check's message."""
    return f'exit status {r.returncode}\n--- stdout\n{r.stdout}--- stderr\n{r.stderr}'

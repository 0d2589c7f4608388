#!/usr/bin/env python3
"""Proves that the layering check catches each kind of fault: runs it on testdata/layering/src, a
small tree with one fault of each kind next to includes that are in order (a test-only header, a
system header named like a library, a fixture under testdata/, the GUI in grimsell, a plan file
whose name begins like a sub-folder library), with sub-folder libraries under plan (one ranked,
one missing from the order; each with its own files and DEPS, apart from plan's), a sub-folder
of job that declares no library, and folders of grimsell held to their own links (panels, whose
files and tests include what its CMakeLists.txt doesn't list, and a test link no test includes;
shared, with a DEPS only its tests include; a target at grimsell's top, with its header and a
link no file includes, beside a top file no target names), and compares what it prints with
testdata/layering/expected.txt, line for line; the same for the folders of grimsell on
testdata/layering_folders. The check must also fail."""

import difflib
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))


def faults_caught(name):
    """Runs the check on testdata/<name>/src and compares with testdata/<name>/expected.txt."""
    fixture = os.path.join(here, "testdata", name)
    run = subprocess.run([sys.executable, os.path.join(here, "check_layering.py"),
                          os.path.join(fixture, "src")], capture_output=True, text=True)
    with open(os.path.join(fixture, "expected.txt"), encoding="utf-8") as f:
        expected = f.read()
    caught = True
    if run.returncode != 1:
        print(f"{name}: the check exited {run.returncode} on a tree with faults, not 1\n{run.stderr}")
        caught = False
    if run.stdout != expected:
        print(f"the check's lines differ from testdata/{name}/expected.txt:")
        sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True),
                                                   run.stdout.splitlines(True), "expected",
                                                   "printed"))
        caught = False
    return caught


# The libraries' order, and the order of the folders inside src/grimsell (a folder of its own
# missing from the order, the toolkit's internals outside ui, a folder including one above it, one
# beside it or the files at the top, next to a folder including one below it, a test reaching up
# to a harness, a test-only header and a fixture under testdata/; the toolkit layer including an
# app header beyond the look, next to one of the look's, and a test of it including more; a
# namespace of views opened in a panel and, nested, in the canvas, next to types declared ahead,
# a test opening it and a namespace in a comment).
results = [faults_caught(name) for name in ("layering", "layering_folders")]
sys.exit(0 if all(results) else 1)

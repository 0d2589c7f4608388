#!/usr/bin/env python3
"""Proves that the layering check catches each kind of fault: runs it on testdata/layering/src, a
small tree with one fault of each kind next to includes that are in order (a test-only header, a
system header named like a library, a fixture under testdata/, the GUI in grimsell, a plan file
whose name begins like a sub-folder library), with sub-folder libraries under plan (one ranked,
one missing from the order; each with its own files and DEPS, apart from plan's) and a sub-folder
of job that declares no library, and compares what it prints with testdata/layering/expected.txt,
line for line. The check must also fail."""

import difflib
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
fixture = os.path.join(here, "testdata", "layering")
run = subprocess.run([sys.executable, os.path.join(here, "check_layering.py"),
                      os.path.join(fixture, "src")], capture_output=True, text=True)
with open(os.path.join(fixture, "expected.txt"), encoding="utf-8") as f:
    expected = f.read()

failed = False
if run.returncode != 1:
    print(f"the check exited {run.returncode} on a tree with faults, not 1\n{run.stderr}")
    failed = True
if run.stdout != expected:
    print("the check's lines differ from testdata/layering/expected.txt:")
    sys.stdout.writelines(difflib.unified_diff(expected.splitlines(True),
                                               run.stdout.splitlines(True), "expected", "printed"))
    failed = True
sys.exit(1 if failed else 0)

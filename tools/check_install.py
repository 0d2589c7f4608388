#!/usr/bin/env python3
"""Checks what `cmake --install` puts on the machine, run by ctest after the build.

usage: check_install.py <cmake> <build folder>

Installs the build into two fresh prefixes, a plain one and one whose name holds a space, quotes
and a dollar sign, and checks that each holds exactly the program, its desktop entry and the
window icon's two pictures, each where the desktop looks for it: no test, benchmark, library or
header. The pictures must be PNGs of their folder's size, the entry must start the program by
its full path there (quoted as the entry's Exec key wants where the path needs it) and name its
icon, and desktop-file-validate, where it is installed, must find nothing wrong in it.

Prints each fault and exits 1; prints one summary line and exits 0 when all is in order.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

PROGRAM = "bin/grimsell"
ENTRY = "share/applications/grimsell.desktop"
ICONS = {
    "share/icons/hicolor/256x256/apps/grimsell.png": 256,
    "share/icons/hicolor/64x64/apps/grimsell.png": 64,
}
EXPECTED = {PROGRAM, ENTRY, *ICONS}

# The entry's lines the menu reads but the one that starts the program: its kind, its name and its
# icon (the pictures' name).
ENTRY_LINES = ("Type=Application", "Name=Vandrel Pro", "Icon=grimsell")
# The folders installed into, in a temporary folder whose path needs no quoting, and the Exec
# line each entry must hold, of the prefix's full path.
PREFIXES = {
    "plain": lambda prefix: f"Exec={prefix}/bin/grimsell %f",
    'my "apps" $HOME': lambda prefix: 'Exec="{}/bin/grimsell" %f'.format(
        prefix.replace('"', r'\\"').replace("$", r"\\$")),
}

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    """The width and height in a PNG's header, or none when the file isn't a PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def installed_files(prefix):
    found = set()
    for here, _, files in os.walk(prefix):
        for name in files:
            found.add(os.path.relpath(os.path.join(here, name), prefix))
    return found


def check_prefix(cmake, build, prefix, exec_line):
    run = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True,
                         text=True)
    if run.returncode != 0:
        return [f"cmake --install ended with {run.returncode}:\n{run.stdout}{run.stderr}"]
    faults = []
    found = installed_files(prefix)
    for path in sorted(found - EXPECTED):
        faults.append(f"{path}: installed, but only the program, its desktop entry and its icons "
                      "should be")
    for path in sorted(EXPECTED - found):
        faults.append(f"{path}: not installed")

    if PROGRAM in found and not os.access(os.path.join(prefix, PROGRAM), os.X_OK):
        faults.append(f"{PROGRAM}: installed but not executable")
    for path, size in ICONS.items():
        if path in found and png_size(os.path.join(prefix, path)) != (size, size):
            faults.append(f"{path}: not a {size} by {size} PNG")
    if ENTRY in found:
        entry = os.path.join(prefix, ENTRY)
        with open(entry, encoding="utf-8") as f:
            lines = f.read().splitlines()
        if not lines or lines[0] != "[Desktop Entry]":
            faults.append(f"{ENTRY}: doesn't start with [Desktop Entry]")
        for line in (*ENTRY_LINES, exec_line):
            if line not in lines:
                faults.append(f"{ENTRY}: has no line {line}")
        validate = shutil.which("desktop-file-validate")
        if validate:
            said = subprocess.run([validate, entry], capture_output=True, text=True)
            if said.returncode != 0 or said.stdout.strip():
                faults.append(f"{ENTRY}: desktop-file-validate says:\n{said.stdout}{said.stderr}")
    return [f"{prefix}: {fault}" for fault in faults]


def check(cmake, build):
    faults = []
    with tempfile.TemporaryDirectory(prefix="grimsell-install-") as folder:
        for name, exec_of in PREFIXES.items():
            prefix = os.path.join(folder, name)
            faults += check_prefix(cmake, build, prefix, exec_of(prefix))
    return faults


def main(argv):
    if len(argv) != 3 or not os.path.isdir(argv[2]):
        print(__doc__.strip().splitlines()[2])
        return 2
    faults = check(argv[1], argv[2])
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"install: {len(EXPECTED)} files, each in its place, in each of {len(PREFIXES)} prefixes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

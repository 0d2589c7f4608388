#!/usr/bin/env python3
"""Checks that the C++ files keep the tree's one format (.clang-format), run by ctest.

usage: check_format.py <root> [<clang-format>]

Every .cpp and .hpp under <root>/src, <root>/bench and <root>/tools is given to clang-format's dry
run, in batches on every core this process may use, so the whole tree takes seconds. The format
is the one Debian 12's clang-format 14 gives (scripts/setup installs it); another version may
break some lines differently.

Prints each file that differs, with the command that formats it, and exits 1; prints one summary
line and exits 0 when every file is formatted; exits 77 (ctest's skip) without clang-format.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

FOLDERS = ("src", "bench", "tools")
SUFFIXES = (".cpp", ".hpp")
BATCH = 40
SKIP = 77

# clang-format's dry run names each line it would change as "file:line:column: error: ...".
FAULT = re.compile(r"^(.+?):\d+:\d+: (?:error|warning): ")


def sources(root):
    found = []
    for folder in FOLDERS:
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            found.extend(os.path.join(here, f) for f in sorted(files) if f.endswith(SUFFIXES))
    return found


def differing(clang_format, batch):
    """The files of the batch clang-format would change, or the error text of a run that failed
    for another reason (a file it can't read, a broken .clang-format)."""
    run = subprocess.run([clang_format, "--style=file", "--dry-run", "-Werror", *batch],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    named = set()
    for line in run.stderr.splitlines():
        m = FAULT.match(line)
        if m and m.group(1) in batch:
            named.add(m.group(1))
    if run.returncode != 0 and not named:
        return None, run.stderr.strip() or f"clang-format ended with {run.returncode}"
    return named, None


def check(root, clang_format):
    files = sources(root)
    batches = [files[i:i + BATCH] for i in range(0, len(files), BATCH)]
    workers = max(1, len(os.sched_getaffinity(0)))
    bad, failures = set(), []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for named, failure in pool.map(lambda b: differing(clang_format, b), batches):
            if failure:
                failures.append(failure)
            else:
                bad.update(named)
    for failure in failures:
        print(f"clang-format couldn't check some files: {failure}")
    for path in sorted(bad):
        print(f"{os.path.relpath(path, root)}: not in the tree's format "
              f"(clang-format -i {os.path.relpath(path, root)})")
    if failures or bad:
        print(f"{len(bad)} of {len(files)} files differ from .clang-format")
        return 1
    print(f"format: all {len(files)} files under {', '.join(FOLDERS)} are formatted")
    return 0


def main(argv):
    if len(argv) not in (2, 3) or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[2])
        return 2
    clang_format = shutil.which(argv[2] if len(argv) == 3 else "clang-format")
    if not clang_format:
        print("format: clang-format isn't installed, so the format wasn't checked "
              "(scripts/setup installs it)")
        return SKIP
    return check(os.path.abspath(argv[1]), clang_format)


if __name__ == "__main__":
    sys.exit(main(sys.argv))

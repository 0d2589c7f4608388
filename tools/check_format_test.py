#!/usr/bin/env python3
"""Proves that the format check names exactly the files that differ: in a small tree made in a
temporary folder (its fixtures can't live under tools/, where the check would find them), with
the tree's .clang-format, a badly formatted file in src/ and one in bench/ beside formatted ones,
a file in tools/ and one of another kind (.txt, never read), the check fails listing the two; once
they are formatted it passes. Skipped (77) without clang-format, as the check is."""

import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root_of_tree = os.path.dirname(here)

FORMATTED = "int twice(int x) { return 2 * x; }\n"
UNFORMATTED = "int  twice( int x ){\nreturn 2*x;}\n"

FILES = {
    "src/job/order.cpp": FORMATTED,
    "src/job/order.hpp": UNFORMATTED,
    "src/job/notes.txt": UNFORMATTED,
    "bench/order_bench.cpp": UNFORMATTED,
    "tools/embed.cpp": FORMATTED,
    "elsewhere/loose.cpp": UNFORMATTED,
}


def check(root):
    return subprocess.run([sys.executable, os.path.join(here, "check_format.py"), root],
                          capture_output=True, text=True)


def main():
    if not shutil.which("clang-format"):
        print("format check test: clang-format isn't installed")
        return 77
    ok = True
    with tempfile.TemporaryDirectory() as root:
        shutil.copy(os.path.join(root_of_tree, ".clang-format"), root)
        for name, text in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)

        run = check(root)
        expected = ("bench/order_bench.cpp: not in the tree's format "
                    "(clang-format -i bench/order_bench.cpp)\n"
                    "src/job/order.hpp: not in the tree's format "
                    "(clang-format -i src/job/order.hpp)\n"
                    "2 of 4 files differ from .clang-format\n")
        if run.returncode != 1 or run.stdout != expected:
            print(f"with two files out of format the check exited {run.returncode} and printed:\n"
                  f"{run.stdout}{run.stderr}\nnot 1 and:\n{expected}")
            ok = False

        for name in ("src/job/order.hpp", "bench/order_bench.cpp"):
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(FORMATTED)
        run = check(root)
        if run.returncode != 0:
            print(f"with every file formatted the check exited {run.returncode}:\n{run.stdout}")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the libraries under src/ against their layering, run by ctest.

usage: check_layering.py <src folder>

Each folder under src/ is one library whose target has the folder's name. A big library is split
into layered sub-folders: a folder under src/<name>/ whose CMakeLists.txt declares a library with
grimsell_library(...) is a library of its own, named <name>_<sub-folder> (src/plan/draw is
plan_draw, its headers included as "plan/draw/..."), and its files are not its parent's. A
sub-folder that declares none (src/json/fuzz) stays part of its parent. The rules:

- Order. json, units and geom sit side by side at the bottom, then job < solve < plan <
  plan_draw < plan_marks < plan_edit < layout < report < app < grimsell. A library includes only
  libraries below it: never one above, and none of the three bottom ones includes another (they
  have no order between them, so such an include would quietly make one). A library missing from
  the order is a fault of its own.
- GUI. Only src/grimsell includes the GUI toolkit (imgui*, GLFW/, GL/): the model stays usable
  from a test or a benchmark with no window.
- Declared. A library's CMakeLists.txt lists, directly, every library its files include: in the
  DEPS of grimsell_library(...) or in target_link_libraries(<folder> ...). Being a dependency of
  a dependency is not enough: what a file uses is written where the reader looks for it, and a
  dependency that drops a library of its own must not break a library above it. A test's
  includes may also come from TEST_DEPS or target_link_libraries(<folder>_test ...).
- Used. A library listed there is included somewhere: DEPS by the library's own files (one that
  only the tests include belongs in TEST_DEPS), TEST_DEPS by the tests.
- Folders of grimsell. src/grimsell is in folders by area, each a library of its own, with an
  order of their own (its own table, GRIMSELL_FOLDERS): a folder's files include only folders of
  a lower rank. Folders of one rank sit side by side and include none of one another: panels
  never reach into views or the reverse, and the job window, the home screen and the library
  page never into one another, so that what two of them need lives below both. The files at
  grimsell's top (main.cpp) sit above every folder, so no folder includes them. A folder's tests
  may include any folder: their executable links the whole program, and a panel's test may drive
  the panel through the job window's harness. A folder missing from the table is a fault, and
  only grimsell/ui includes the toolkit's internals (imgui_internal.h), so that the layer over
  the toolkit stays the one place to mend when the toolkit changes.
- Links of grimsell. Declared and Used hold inside src/grimsell as well, for each folder and each
  target at its top rather than for src/grimsell as a whole. A folder whose CMakeLists.txt makes
  its library with grimsell_folder(<folder> DEPS ...) lists there, or in
  target_link_libraries(grimsell_<folder> ...), every library its files include: of the model
  (job, app, ...) and of the other folders (grimsell_ui, grimsell_shared, ...). What a panel uses
  is written in panels/, not left to come along through shared. Its tests may also include what
  they link: the TEST_DEPS of grimsell_folder_test(<folder> ...), what that function links every
  folder's tests to (read from its body), and what the folder's other targets link. Each library
  in DEPS is included by the folder's own files, each named for its tests only by its tests. A
  file at grimsell's top is held to the links of the target that builds it (add_executable,
  add_library, target_sources), a header to the target of the .cpp of its name, a file no
  target names to grimsell's; each library such a target links is included by one of its files.
  Only our libraries and the folders' count: the toolkit, the fonts, GoogleTest and other
  packages are outside the rule, as are targets with no folder of their own (the test harness,
  the program's entry). A folder with no grimsell_folder(...) of its own belongs to the top, and
  a file including its own folder's files or the top's asks for no link.
- The toolkit layer. grimsell/ui holds the toolkit and nothing about floors and rooms: of our
  libraries its files include units and the look only (TOOLKIT_LOOK: the look, its palettes and
  tokens, the typefaces and a plain picture). A list of floor kinds, a door's choices or the
  readers of a room's values live in the folder of the screen that shows them, or in shared/.
  Its tests may include more: they try the toolkit with the rows the screens make of it.
- A namespace in one folder. A namespace grimsell::X is opened in one folder of src/grimsell
  (or only at its top), so that its name says where its code is: the folder where most of its
  files are. A block that only declares types ahead (struct Aim;) names them where they live
  and opens nothing, and a test may open the namespace of the code it tests.

Tests are the files whose name holds the word test or testing (order_test.cpp, test_util.hpp,
sheet_testing.hpp). Only quoted includes ("job/job.hpp") count as our libraries', so a system header
in a folder of the same name is never mistaken for one; a GUI header counts in either form.

Prints one line per fault (file:line: what, why) and exits 1; prints one summary line and exits 0
when all is in order.
"""

import os
import re
import sys

# Rank in the layering: a library may include only libraries of a lower rank.
ORDER = {
    "json": 0, "units": 0, "geom": 0,
    "job": 1, "solve": 2, "plan": 3, "plan_draw": 4, "plan_marks": 5, "plan_edit": 6,
    "layout": 7, "report": 8, "app": 9, "grimsell": 10,
}
ORDER_WORDS = ("json, units, geom < job < solve < plan < plan_draw < plan_marks < plan_edit < "
               "layout < report < app < grimsell")
GUI_ONLY_IN = "grimsell"

# The folders of src/grimsell by rank, apart from ORDER: a folder includes only folders of a
# lower rank; folders of one rank include none of one another.
GRIMSELL_FOLDERS = {
    "ui": 0,
    "canvas": 1, "services": 1,
    "shared": 2,
    "panels": 3, "views": 3,
    "window": 4, "home": 4, "library": 4,
    "shell": 5,
}
GRIMSELL_FOLDER_WORDS = ("ui < canvas, services < shared < panels, views < window, home, library "
                         "< shell < the files at the top")
GRIMSELL_TOP = max(GRIMSELL_FOLDERS.values()) + 1
INTERNALS = ("imgui_internal.h",)
INTERNALS_ONLY_IN = "ui"
# What the toolkit layer includes of our libraries: units, and the look.
TOOLKIT = "ui"
TOOLKIT_UNITS = "units"
TOOLKIT_LOOK = ("app/image.hpp", "app/look.hpp", "app/palette.hpp", "app/theme.hpp",
                "report/fonts.hpp")
SOURCE_SUFFIXES = (".hpp", ".cpp", ".h")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# What a namespace block is read through: comments, strings and characters skipped whole, the
# blocks' openings (named or not) and every brace.
NAMESPACE_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"'
                             r"|'(?:\\.|[^'\\\n])*'|\bnamespace\s+([A-Za-z_][A-Za-z0-9_:]*)\s*\{"
                             r"|\bnamespace\s*\{|[{}]", re.S)
# A declaration of a type ahead of its definition: struct, class, union or an enum with its type.
AHEAD = re.compile(r"\s*(?:template\s*<[^<>{};]*>\s*)?(?:(?:struct|class|union)\s+\w+"
                   r"|enum\s+(?:class|struct)\s+\w+\s*:\s*[\w:]+)\s*;")
COMMAND = re.compile(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(([^()]*)\)")


class Library:
    def __init__(self, name, folder, rel, prefix):
        self.name = name
        self.folder = folder
        self.rel = rel  # "src/<name>" or "src/<name>/<sub-folder>", as the messages show it
        self.prefix = prefix  # how its headers are included: "<name>" or "<name>/<sub-folder>"
        self.cmake = rel + "/CMakeLists.txt"
        self.deps = {}  # library listed -> its line in CMakeLists.txt
        self.test_deps = {}
        self.files = []  # (path as the messages show it, path on disk)


def is_gui(path):
    return path.startswith(("imgui", "GLFW/", "GL/"))


def is_test(rel):
    stem = os.path.splitext(os.path.basename(rel))[0]
    return any(word in ("test", "testing") for word in stem.split("_"))


def read_declared(lib, libraries):
    """Fills lib.deps and lib.test_deps with the src/ libraries its CMakeLists.txt lists."""
    with open(os.path.join(lib.folder, "CMakeLists.txt"), encoding="utf-8") as f:
        # Comments blanked out, newlines kept, so that offsets still give line numbers.
        text = re.sub(r"#[^\n]*", lambda m: " " * len(m.group(0)), f.read())
    for m in COMMAND.finditer(text):
        command = m.group(1)
        args = [(a.group(0), text.count("\n", 0, m.start(2) + a.start()) + 1)
                for a in re.finditer(r"\S+", m.group(2))]
        if not args:
            continue
        target, rest = args[0][0], args[1:]
        if command == "grimsell_library" and target == lib.name:
            into = None
            for word, line in rest:
                if word in ("DEPS", "TEST_DEPS"):
                    into = lib.deps if word == "DEPS" else lib.test_deps
                elif into is not None and word in libraries:
                    into.setdefault(word, line)
        elif command == "target_link_libraries" and target in (lib.name, lib.name + "_test"):
            into = lib.deps if target == lib.name else lib.test_deps
            for word, line in rest:
                if word in libraries:
                    into.setdefault(word, line)


def declares_library(folder):
    """Whether the folder's CMakeLists.txt declares a library of ours (a sub-folder library)."""
    path = os.path.join(folder, "CMakeLists.txt")
    if not os.path.isfile(path):
        return False
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    return re.search(r"\bgrimsell_library\s*\(", text) is not None


def list_files(lib, root, own_folders):
    for dirpath, dirnames, filenames in os.walk(lib.folder):
        dirnames[:] = sorted(d for d in dirnames if d != "testdata"
                             and os.path.join(dirpath, d) not in own_folders)
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(dirpath, name)
                lib.files.append((os.path.relpath(path, root).replace(os.sep, "/"), path))


def read_includes(path):
    """(line, quoted, path) of every #include of a file."""
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                found.append((number, m.group(1) == '"', m.group(2)))
    return found


def above(used, user):
    return used != user and used in ORDER and user in ORDER and ORDER[used] >= ORDER[user]


def why_above(used, user):
    if ORDER[used] == ORDER[user]:
        return (f"{used} and {user} sit side by side at the bottom of the layering "
                f"({ORDER_WORDS}), so neither includes the other")
    return f"{used} sits above {user} in the layering ({ORDER_WORDS})"


def library_of(included, by_prefix):
    """The library whose headers the quoted include names: the longest folder prefix that is one."""
    parts = included.split("/")
    for n in range(len(parts) - 1, 0, -1):
        name = by_prefix.get("/".join(parts[:n]))
        if name is not None:
            return name
    return None


def check_includes(lib, libraries, by_prefix, src_rel, faults):
    """Faults of lib's includes; gives the libraries its own files and its tests include."""
    by_library, by_tests = set(), set()
    for rel, path in lib.files:
        test = is_test(rel)
        for number, quoted, included in read_includes(path):
            if is_gui(included) and lib.name != GUI_ONLY_IN:
                faults.append((rel, number, f"includes {included}, a GUI header: only "
                               f"{src_rel}/{GUI_ONLY_IN} may include the GUI toolkit, so that "
                               "the model works with no window"))
                continue
            used = library_of(included, by_prefix) if quoted else None
            if used is None or used == lib.name:
                continue
            (by_tests if test else by_library).add(used)
            if above(used, lib.name):
                faults.append((rel, number,
                               f"includes {included}, but {why_above(used, lib.name)}"))
            elif lib.name == GUI_ONLY_IN:
                continue  # held to its folders' and targets' links (check_links)
            elif test and used not in lib.deps and used not in lib.test_deps:
                faults.append((rel, number, f"includes {included}, but {lib.cmake} lists {used} "
                               "in neither DEPS nor TEST_DEPS"))
            elif not test and used not in lib.deps:
                faults.append((rel, number, f"includes {included}, but {lib.cmake} doesn't list "
                               f"{used} in its DEPS"))
    return by_library, by_tests


def check_declared(lib, by_library, by_tests, faults):
    for used, number in sorted(lib.deps.items()):
        if above(used, lib.name):
            faults.append((lib.cmake, number,
                           f"lists {used} in DEPS, but {why_above(used, lib.name)}"))
        elif used in by_library:
            continue
        elif used in by_tests:
            faults.append((lib.cmake, number, f"lists {used} in DEPS, but only the tests include "
                           "it: move it to TEST_DEPS"))
        else:
            faults.append((lib.cmake, number, f"lists {used} in DEPS, but no file of {lib.rel} "
                           "includes it: drop it"))
    for used, number in sorted(lib.test_deps.items()):
        if above(used, lib.name):
            faults.append((lib.cmake, number,
                           f"lists {used} in TEST_DEPS, but {why_above(used, lib.name)}"))
        elif used not in by_tests:
            faults.append((lib.cmake, number, f"lists {used} in TEST_DEPS, but no test of "
                           f"{lib.rel} includes it: drop it"))


def namespaces_opened(path):
    """(line, full name) of each named namespace block of a file that holds more than types
    declared ahead; a block inside another takes the outer block's name before its own."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    stack, found = [], []  # stack: None for a brace, else [name, body start, holds a block]
    for m in NAMESPACE_TOKEN.finditer(text):
        token = m.group(0)
        if token.startswith(("//", "/*", '"', "'", 'R"')):
            continue
        if token == "{":
            stack.append(None)
        elif token == "}":
            block = stack.pop() if stack else None
            if block is not None and block[0]:
                body = re.sub(r"//[^\n]*|/\*.*?\*/", " ", text[block[1]:m.start()], flags=re.S)
                if block[2] or AHEAD.sub("", body).strip():
                    found.append((text.count("\n", 0, block[1]) + 1, block[0]))
        else:
            outer = [b for b in stack if b is not None]
            if outer:
                outer[-1][2] = True
            name = outer[-1][0] if outer else ""
            if m.group(2):
                name = f"{name}::{m.group(2)}" if name else m.group(2)
            stack.append([name, m.end(), False])
    return sorted(found)


def check_namespaces(lib, faults):
    """Faults of namespaces of src/grimsell opened in more than one of its folders."""
    prefix = lib.rel + "/"
    opened = {}  # namespace -> folder -> [(rel, line)], each file once
    for rel, path in lib.files:
        if is_test(rel):
            continue
        folder = grimsell_folder(rel[len(prefix):])
        seen = set()
        for number, name in namespaces_opened(path):
            if name.startswith(GUI_ONLY_IN + "::") and name not in seen:
                seen.add(name)
                opened.setdefault(name, {}).setdefault(folder, []).append((rel, number))
    for name, folders in sorted(opened.items()):
        if len(folders) < 2:
            continue
        # Where most of it is; of two with as many files, the lower folder in the order.
        owner = min(folders, key=lambda f: (-len(folders[f]),
                                            GRIMSELL_FOLDERS.get(f, GRIMSELL_TOP), f))
        where = f"{prefix}{owner}" if owner else f"the top of {lib.rel}"
        for folder, places in folders.items():
            if folder == owner:
                continue
            for rel, number in places:
                faults.append((rel, number, f"opens namespace {name}, which lives in {where} "
                               f"({len(folders[owner])} files): a namespace lives in one folder, "
                               "so this code takes a namespace of its own folder's"))


def grimsell_folder(rel):
    """The folder of src/grimsell a path inside it lies in; "" for the files at its top."""
    parts = rel.split("/")
    return parts[0] if len(parts) > 1 else ""


def toolkit_may_include(included, by_prefix):
    """Whether a file of the toolkit layer may include this quoted header."""
    used = library_of(included, by_prefix)
    return (used is None or used in (GUI_ONLY_IN, TOOLKIT_UNITS) or included in TOOLKIT_LOOK)


def check_folders(lib, by_prefix, faults):
    """Faults of the order of the folders inside src/grimsell."""
    prefix = lib.rel + "/"
    seen, faulted = set(), set()
    for rel, path in lib.files:
        folder = grimsell_folder(rel[len(prefix):])
        if folder and folder not in GRIMSELL_FOLDERS:
            if folder not in seen:
                seen.add(folder)
                faults.append((rel, 1, f"{prefix}{folder} has no place in the order of "
                               f"{lib.rel}'s folders ({GRIMSELL_FOLDER_WORDS}): give it one in "
                               "tools/check_layering.py"))
            continue
        rank = GRIMSELL_FOLDERS.get(folder, GRIMSELL_TOP)
        test = is_test(rel)
        for number, quoted, included in read_includes(path):
            if included in INTERNALS and folder != INTERNALS_ONLY_IN:
                faults.append((rel, number, f"includes {included}, the GUI toolkit's internals: "
                               f"only {prefix}{INTERNALS_ONLY_IN} may include them"))
                continue
            if (folder == TOOLKIT and not test and quoted
                    and not toolkit_may_include(included, by_prefix)):
                faults.append((rel, number, f"includes {included}, but {prefix}{TOOLKIT} is the "
                               f"toolkit layer: of our libraries it includes {TOOLKIT_UNITS} and "
                               f"the look only ({', '.join(TOOLKIT_LOOK)}), so what is about "
                               "floors and rooms lives in the folders above it"))
                faulted.add((rel, number))
                continue
            if test or not quoted or not included.startswith(GUI_ONLY_IN + "/"):
                continue
            used = grimsell_folder(included[len(GUI_ONLY_IN) + 1:])
            if used == folder:
                continue
            used_rank = GRIMSELL_FOLDERS.get(used, GRIMSELL_TOP)
            where = f"{prefix}{used}" if used else f"the top of {lib.rel}"
            if used_rank >= rank:
                faulted.add((rel, number))
            if used_rank > rank:
                faults.append((rel, number, f"includes {included}, but {where} sits above "
                               f"{prefix}{folder} in the order of {lib.rel}'s folders "
                               f"({GRIMSELL_FOLDER_WORDS})"))
            elif used_rank == rank:
                faults.append((rel, number, f"includes {included}, but {where} sits beside "
                               f"{prefix}{folder} in the order of {lib.rel}'s folders "
                               f"({GRIMSELL_FOLDER_WORDS}), so neither includes the other"))
    return faulted


# The commands that name the files a target builds.
SOURCES_COMMANDS = ("add_executable", "add_library", "target_sources")


class Unit:
    """What some files of src/grimsell are built into, with the links that declares: a folder's
    library (grimsell_<folder>) with its tests' links beside, or a target of grimsell's top."""

    def __init__(self, name, cmake, rel):
        self.name = name
        self.cmake = cmake  # its CMakeLists.txt, as the messages show it
        self.rel = rel  # the folder, or the target, as the messages show it
        self.deps = {}  # link -> its line: what its own files may include
        self.test_deps = {}  # link -> (line, target) of the tests' links, held to being used
        self.test_given = set()  # the tests' links grimsell_folder_test gives every folder
        self.by_library, self.by_tests = set(), set()


def read_commands(path):
    """(command, [(word, line)], the function it is in or None) of each command of a
    CMakeLists.txt whose arguments hold no parentheses."""
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", lambda m: " " * len(m.group(0)), f.read())
    found, function = [], None
    for m in COMMAND.finditer(text):
        args = [(a.group(0).strip('"'), text.count("\n", 0, m.start(2) + a.start()) + 1)
                for a in re.finditer(r"\S+", m.group(2))]
        command = m.group(1).lower()
        if command == "function" and args:
            function = args[0][0]
        elif command == "endfunction":
            function = None
        else:
            found.append((command, args, function))
    return found


def keyword_words(args, keyword, keywords):
    """The words after keyword in a call's arguments, up to the next of keywords."""
    words, into = [], False
    for word, line in args:
        if word in keywords:
            into = word == keyword
        elif into:
            words.append((word, line))
    return words


def read_units(lib, names):
    """The units of src/grimsell: its folders with a library of their own and the targets at its
    top, with the links their CMakeLists.txt files declare; and which unit holds each file."""
    top_cmake = lib.cmake
    folders, given = {}, []
    top_commands = read_commands(os.path.join(lib.folder, "CMakeLists.txt"))
    for command, args, function in top_commands:
        if command == "target_link_libraries" and function == "grimsell_folder_test":
            given.extend(word for word, _ in args[1:])
    for sub in sorted(GRIMSELL_FOLDERS):
        path = os.path.join(lib.folder, sub, "CMakeLists.txt")
        if not os.path.isfile(path):
            continue
        commands = read_commands(path)
        if not any(c == "grimsell_folder" and a and a[0][0] == sub for c, a, _ in commands):
            continue  # no library of its own: its files are grimsell's top's
        folders[sub] = (path, commands)
    known = (set(names) - {GUI_ONLY_IN}) | {f"{GUI_ONLY_IN}_{sub}" for sub in folders}
    units = {}
    for sub, (path, commands) in folders.items():
        name = f"{GUI_ONLY_IN}_{sub}"
        unit = units[sub] = Unit(name, f"{lib.rel}/{sub}/CMakeLists.txt", f"{lib.rel}/{sub}")
        for command, args, _ in commands:
            if not args:
                continue
            target, rest = args[0][0], args[1:]
            if command == "grimsell_folder" and target == sub:
                for word, line in keyword_words(args, "DEPS", ("DEPS", "OPTIONS")):
                    if word in known:
                        unit.deps.setdefault(word, line)
            elif command == "grimsell_folder_test" and target == sub:
                for word, line in keyword_words(args, "TEST_DEPS", ("TEST_DEPS", "ON_DISPLAY")):
                    if word in known:
                        unit.test_deps.setdefault(word, (line, f"{name}_test"))
                unit.test_given |= {w.replace("${folder}", sub) for w in given} & known
            elif command == "target_link_libraries" and target == name:
                for word, line in rest:
                    if word in known:
                        unit.deps.setdefault(word, line)
            elif command == "target_link_libraries" and not target.startswith("$"):
                for word, line in rest:
                    if word in known:
                        unit.test_deps.setdefault(word, (line, target))
    # The top's targets, each holding the files it names; a header goes with the .cpp of its name,
    # and a file no target names with the program's own target, named like the folder.
    targets, built_by = {}, {}
    for command, args, function in top_commands:
        if function is not None or not args:
            continue
        target, rest = args[0][0], args[1:]
        if command in SOURCES_COMMANDS:
            targets.setdefault(target, Unit(target, top_cmake, target))
            for word, _ in rest:
                if word.endswith(".cpp") and "/" not in word and "$" not in word:
                    built_by.setdefault(word, target)
        elif command == "target_link_libraries":
            unit = targets.setdefault(target, Unit(target, top_cmake, target))
            for word, line in rest:
                if word in known:
                    unit.deps.setdefault(word, line)
    holder = {}
    for rel, _ in lib.files:
        sub = grimsell_folder(rel[len(lib.rel) + 1:])
        if sub in units:
            holder[rel] = units[sub]
            continue
        stem = os.path.splitext(os.path.basename(rel))[0]
        target = built_by.get(os.path.basename(rel)) if not sub else None
        if target is None and not sub:
            target = built_by.get(stem + ".cpp")
        if target is None:
            target = lib.name
        holder[rel] = targets.setdefault(target, Unit(target, top_cmake, target))
    return units, targets, holder


def link_of(included, by_prefix, units):
    """The link the quoted include asks for: a library, a folder's library of src/grimsell, or
    None (not ours, or grimsell's top and the folders with no library of their own)."""
    used = library_of(included, by_prefix)
    if used != GUI_ONLY_IN:
        return used
    folder = grimsell_folder(included[len(GUI_ONLY_IN) + 1:])
    return units[folder].name if folder in units else None


def check_links(lib, by_prefix, faulted, faults):
    """Faults of the links src/grimsell's folders and top targets declare against what their
    files include."""
    units, targets, holder = read_units(lib, set(by_prefix.values()))
    prefix = lib.rel + "/"
    for rel, path in lib.files:
        unit = holder[rel]
        folder = grimsell_folder(rel[len(prefix):])
        in_folder = folder in units
        test = is_test(rel) and in_folder
        for number, quoted, included in read_includes(path):
            if not quoted or (rel, number) in faulted:
                continue
            used = link_of(included, by_prefix, units)
            if used is None or used == unit.name or above(used, lib.name):
                continue
            (unit.by_tests if test else unit.by_library).add(used)
            if used in unit.deps:
                continue
            if not in_folder:
                what = (f"doesn't list {used} in its DEPS" if unit.name == lib.name else
                        f"doesn't link {used} to {unit.name}")
                faults.append((rel, number, f"includes {included}, but {unit.cmake} {what}"))
            elif not test:
                faults.append((rel, number, f"includes {included}, but {unit.cmake} doesn't list "
                               f"{used} in its DEPS"))
            elif used not in unit.test_deps and used not in unit.test_given:
                faults.append((rel, number, f"includes {included}, but {unit.cmake} lists {used} "
                               "in neither its DEPS nor its tests' links"))
    for unit in units.values():
        for used, number in sorted(unit.deps.items()):
            if used in unit.by_library:
                continue
            if used in unit.by_tests:
                faults.append((unit.cmake, number, f"lists {used} in DEPS, but only the tests "
                               "include it: move it to the tests' links"))
            else:
                faults.append((unit.cmake, number, f"lists {used} in DEPS, but no file of "
                               f"{unit.rel} includes it: drop it"))
        for used, (number, target) in sorted(unit.test_deps.items()):
            if used != unit.name and used not in unit.by_tests:
                faults.append((unit.cmake, number, f"links {used} to {target}, but no test of "
                               f"{unit.rel} includes it: drop it"))
    for unit in targets.values():
        for used, number in sorted(unit.deps.items()):
            if used not in unit.by_library:
                faults.append((unit.cmake, number, f"links {used} to {unit.name}, but no file "
                               f"{unit.name} builds includes it: drop it"))


def check(src):
    src = os.path.abspath(src)
    root, src_rel = os.path.dirname(src), os.path.basename(src)
    libraries = {}
    for top in sorted(os.listdir(src)):
        folder = os.path.join(src, top)
        if not os.path.isfile(os.path.join(folder, "CMakeLists.txt")):
            continue
        libraries[top] = Library(top, folder, f"{src_rel}/{top}", top)
        for sub in sorted(os.listdir(folder)):
            if sub != "testdata" and declares_library(os.path.join(folder, sub)):
                name = f"{top}_{sub}"
                libraries[name] = Library(name, os.path.join(folder, sub),
                                          f"{src_rel}/{top}/{sub}", f"{top}/{sub}")
    by_prefix = {lib.prefix: lib.name for lib in libraries.values()}
    own_folders = {lib.folder for lib in libraries.values()}
    faults = []
    for lib in libraries.values():
        if lib.name not in ORDER:
            faults.append((lib.cmake, 1, f"{lib.name} has no place in the layering order "
                           f"({ORDER_WORDS}): give it one in tools/check_layering.py"))
        read_declared(lib, libraries)
        list_files(lib, root, own_folders)
        by_library, by_tests = check_includes(lib, libraries, by_prefix, src_rel, faults)
        if lib.name == GUI_ONLY_IN:
            faulted = check_folders(lib, by_prefix, faults)
            check_links(lib, by_prefix, faulted, faults)
            check_namespaces(lib, faults)
        else:
            check_declared(lib, by_library, by_tests, faults)

    faults.sort()
    for rel, number, words in faults:
        print(f"{rel}:{number}: {words}")
    files = sum(len(lib.files) for lib in libraries.values())
    if faults:
        print(f"layering: {len(faults)} fault(s) in {src_rel}/", flush=True)
        return 1
    print(f"layering: {len(libraries)} libraries, {files} files, all in order")
    return 0


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print("usage: check_layering.py <src folder>", file=sys.stderr)
        return 2
    return check(argv[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv))

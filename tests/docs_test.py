#!/usr/bin/env python3
"""README.md and docs/*.md against the tree they describe: every link reaches
a file, and the heading it names; every path that a command or a code span
shows names a file or folder that exists (a file name alone: one of that name
somewhere); and every CTest name shown, after -R or as "the `NAME` test",
matches a test. The tests are those of BUILD_DIR (ctest -N) and those that
the CMake files name, which takes in the other builds' tests too.
   docs_test.py SOURCE_DIR CTEST BUILD_DIR"""

import fnmatch
import glob
import os
import re
import subprocess
import sys

source, ctest, build = sys.argv[1:4]

# Names a path can start with in the tree: its top-level entries, but build
# folders, whose files are made, not kept.
TOP = {name for name in os.listdir(source) if not name.startswith("build")}
# Kinds of file that are sources, when a page names one without its folder.
SOURCE_KINDS = (".cpp", ".h", ".sh", ".py", ".cmake", ".in", ".rc", ".nsh", ".md")


def tree_files():
    for folder, folders, files in os.walk(source):
        folders[:] = [f for f in folders if not (folder == source and f.startswith("build"))
                      and f != ".git"]
        yield from (os.path.join(folder, f) for f in files)


TREE = list(tree_files())
# And the files a build makes at its top (CPackSourceConfig.cmake).
FILE_NAMES = {os.path.basename(f) for f in TREE} | set(os.listdir(build))


# add_test(NAME name ...) and letterfall_add_*_test(name ...), not their definitions.
NAMED = re.compile(r"(?:add_test\(NAME|(?<!function\()letterfall_add_\w+_test\()\s*([\w${}]+)")


def test_names():
    listed = subprocess.run([ctest, "--test-dir", build, "-N"], capture_output=True, text=True,
                            check=True).stdout
    names = set(re.findall(r"^\s*Test\s+#\d+: (\S+)$", listed, re.M))
    # Each build runs only some of them: the names the CMake files give, with
    # their foreach loops' values put in.
    for cmake in [f for f in TREE if f.endswith(("CMakeLists.txt", ".cmake"))]:
        text = re.sub(r"^\s*#.*$", "", open(cmake, encoding="utf-8").read(), flags=re.M)
        loops = {var: values.split() for var, values in
                 re.findall(r"foreach\((\w+) ([^)$]*)\)", text) if not values.startswith("IN ")}
        for name in NAMED.findall(text):
            expanded = [name]
            for var in re.findall(r"\$\{(\w+)\}", name):
                expanded = [n.replace("${%s}" % var, v) for n in expanded for v in loops.get(var, [])]
            names.update(expanded)
    # GoogleTest's cases take the Windows build's suffix there.
    suffix = re.search(r"set\(test_suffix (\w+)\)",
                       open(os.path.join(source, "tests", "CMakeLists.txt")).read())
    if suffix:
        names.update(name + suffix.group(1) for name in list(names) if "." in name)
    return names


def slug(heading):
    """The anchor a heading gets, as GitHub makes it."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def headings(path):
    text = re.sub(r"^```.*?^```", "", open(path, encoding="utf-8").read(), flags=re.S | re.M)
    return {slug(h) for h in re.findall(r"^#+\s+(.*?)\s*#*$", text, re.M)}


def split_page(text):
    """The page's commands (lines of its code blocks) and the rest."""
    commands = re.findall(r"^```[^\n]*\n(.*?)^```", text, flags=re.S | re.M)
    prose = re.sub(r"^```.*?^```", "", text, flags=re.S | re.M)
    lines = [line.split(" #")[0] for block in commands for line in block.splitlines()]
    return lines, prose


problems = []
checked = {"links": 0, "paths": 0, "test names": 0}


def problem(page, what):
    problems.append(f"{os.path.relpath(page, source)}: {what}")


def check_link(page, target):
    if re.match(r"[a-z]+:", target):
        return
    checked["links"] += 1
    path, _, anchor = target.partition("#")
    full = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
    if not os.path.exists(full):
        problem(page, f"links to {target}, and there is no {path}")
    elif anchor and full.endswith(".md") and anchor not in headings(full):
        problem(page, f"links to {target}, and {path or 'the page'} has no heading '{anchor}'")


def check_path(page, token):
    token = token.lstrip("'\"(").rstrip("'\",;:.)")
    if token.startswith("../") and token[3:].split("/")[0] in TOP:
        token = token[3:]  # from a build folder at the top
    token = token.removeprefix("./")
    if "/" in token:
        if token.split("/")[0] not in TOP:
            return  # a placeholder (ROOM/PORT), a build's file, the system's
        checked["paths"] += 1
        # A piece, ROOM/Piece (docs/ports.md), stands for its ports' files.
        room, _, piece = token.partition("/")
        as_piece = os.path.join(source, room, "*", piece + ".cpp") if "." not in token else ""
        if not glob.glob(os.path.join(source, token)) and not (as_piece and glob.glob(as_piece)):
            problem(page, f"shows {token}, and there is no such file")
    elif token.endswith(SOURCE_KINDS) and re.fullmatch(r"[\w.*-]+", token):
        checked["paths"] += 1
        if not fnmatch.filter(FILE_NAMES, token):
            problem(page, f"shows {token}, and no file has that name")


def check_test_pattern(page, pattern, names):
    pattern = pattern.strip("'\"")
    if pattern.isupper():
        return  # a placeholder
    checked["test names"] += 1
    if not any(re.search(pattern, name) for name in names):
        problem(page, f"shows -R {pattern}, and no test's name matches it")


def check_page(page, names):
    text = open(page, encoding="utf-8").read()
    commands, prose = split_page(text)
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        check_link(page, target)
    spans = [" ".join(span.split()) for span in re.findall(r"`([^`]+)`", prose)]
    for code in commands + spans:
        for token in re.split(r"[\s=|&;<>]+", code):
            check_path(page, token)
        for pattern in re.findall(r"(?:^|\s)-R\s+(\S+)", code):
            check_test_pattern(page, pattern, names)
    # "the `window_no_gl` test", "the `versions_wine` and `installer_versions_wine` tests"
    for group in re.findall(r"((?:`[\w.]+`(?:,\s+|\s+and\s+|\s+or\s+))*`[\w.]+`)\s+tests?\b",
                            prose):
        for name in re.findall(r"`([\w.]+)`", group):
            checked["test names"] += 1
            if name not in names:
                problem(page, f"names the test {name}, and there is no such test")


names = test_names()
pages = [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md")))
for page in pages:
    check_page(page, names)
for line in problems:
    print("FAIL:", line)
print(f"{len(pages)} pages, {len(names)} test names known; checked "
      + ", ".join(f"{n} {what}" for what, n in checked.items()))
sys.exit(1 if problems else 0)

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers

"""Checks that every shipped catalogue is finished: gathers the texts from the
sources afresh into a scratch copy of each catalogue (the checkout is left
alone) and fails on a text without a translation, a translation whose text is
gone, or a translation that loses or invents a %1-style marker. The desktop
entry and the metainfo must speak every shipped language too.

usage: catalogue_check.py LUPDATE SOURCE_ROOT CATALOGUE... -- LUPDATE_OPTION...
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# Where the program's texts live: the logic, the window and the program.
SOURCE_FOLDERS = ("logic", "window", "app")
MARKER = re.compile(r"%(?:n|\d)")


def Gather(lupdate, root, catalogue, options):
    """Runs lupdate over the sources into `catalogue`, as the build's update does."""
    folders = [str(root / folder) for folder in SOURCE_FOLDERS]
    result = subprocess.run([lupdate, "-silent", *options, *folders, "-ts", str(catalogue)],
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"lupdate failed on {catalogue.name}:\n{result.stdout}{result.stderr}")


def Text(element):
    return "".join(element.itertext()) if element is not None else ""


def Problems(catalogue):
    """Each unfinished, obsolete or mismatched message, as a line to print; and the count of texts."""
    problems = []
    messages = ElementTree.parse(catalogue).getroot().iter("message")
    count = 0
    for message in messages:
        source = Text(message.find("source"))
        translation = message.find("translation")
        kind = translation.get("type", "") if translation is not None else "unfinished"
        if kind in ("obsolete", "vanished"):
            problems.append(f"no longer in the program: {source!r}")
            continue
        count += 1
        if kind == "unfinished" or not Text(translation):
            problems.append(f"not translated: {source!r}")
        elif sorted(MARKER.findall(source)) != sorted(MARKER.findall(Text(translation))):
            problems.append(f"markers differ: {source!r} -> {Text(translation)!r}")
    return problems, count


APP_ID = "org.quilvane.Quilvane"


def DesktopProblems(root, language):
    """What the desktop entry and the metainfo lack in `language` ("pt_BR")."""
    problems = []
    entry = (root / "data" / f"{APP_ID}.desktop").read_text(encoding="utf-8").splitlines()
    for key in ("Comment", "Keywords"):
        if not any(line.startswith(f"{key}[{language}]=") for line in entry):
            problems.append(f"the desktop entry has no {key}[{language}]")
    tag = language.replace("_", "-")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    component = ElementTree.parse(root / "data" / f"{APP_ID}.metainfo.xml").getroot()
    if not any(summary.get(lang) == tag for summary in component.findall("summary")):
        problems.append(f"the metainfo has no summary in {tag}")
    paragraphs = component.find("description").findall("p")
    english = [p for p in paragraphs if p.get(lang) is None]
    translated = [p for p in paragraphs if p.get(lang) == tag]
    if len(translated) != len(english):
        problems.append(f"the metainfo describes in {len(translated)} paragraphs in {tag}, {len(english)} in English")
    return problems


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--") if "--" in arguments else len(arguments)
    lupdate, root, *catalogues = arguments[:split]
    options = arguments[split + 1:]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for original in map(Path, catalogues):
            copy = Path(scratch) / original.name
            shutil.copyfile(original, copy)
            Gather(lupdate, Path(root), copy, options)
            problems, count = Problems(copy)
            language = original.stem.split("_", 1)[1]
            problems += DesktopProblems(Path(root), language)
            print(f"{original.name}: {count} texts, {len(problems)} problems")
            for problem in problems:
                print(f"  {problem}")
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

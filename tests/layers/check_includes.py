#!/usr/bin/python3
"""Checks every source of src/ against the table of includes in docs/architecture.md.

    check_includes.py ARCHITECTURE.md SRC_DIR

The table lies under the heading "## Includes": a row per folder, "| `src/views/` | `views`,
`stats`, `data` |", the folders its files may include from (by an include's first path part,
"views/surface.h" -> views), `Qt` where Qt's headers may be included. A folder's subfolders go
by the row of the nearest folder listed. A row "| `practice/practice_generation.h` | `src/practice/` |"
makes a header private to its folder. Prints each include that breaks the table, with its file
and line, and exits 1 if there is one.
"""

import os
import re
import sys


def read_table(path):
    rows, private = {}, {}
    with open(path, encoding="utf-8") as f:
        text = f.read()
    section = text.split("\n## Includes\n", 1)
    if len(section) != 2:
        sys.exit(f"{path}: no section \"## Includes\"")
    for line in section[1].splitlines():
        if line.startswith("## "):
            break
        m = re.match(r"\|\s*`([a-z_/]+\.h)`\s*\|\s*`(src/[a-z_/]+?)/?`\s*\|\s*$", line)
        if m:
            private[m.group(1)] = m.group(2)
            continue
        m = re.match(r"\|\s*`(src/[a-z_/]+?)/?`\s*\|(.*)\|\s*$", line)
        if m:
            rows[m.group(1)] = set(re.findall(r"`([A-Za-z_]+)`", m.group(2)))
    if not rows:
        sys.exit(f"{path}: the section \"## Includes\" has no rows")
    return rows, private


def folder_row(rows, folder):
    while folder and folder not in rows:
        folder = os.path.dirname(folder)
    return folder


def main():
    architecture, src = sys.argv[1], sys.argv[2]
    rows, private = read_table(architecture)
    root = os.path.dirname(os.path.abspath(src))
    faults = []
    for folder, _, files in sorted(os.walk(src)):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            row = folder_row(rows, rel)
            if not row:
                faults.append(f"{rel}/{name}: its folder has no row in the table")
                continue
            allowed = rows[row]
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
                    if not m:
                        continue
                    target = m.group(2)
                    if m.group(1) == "<":
                        if target.startswith("Q") and "Qt" not in allowed:
                            faults.append(f"{rel}/{name}:{number}: <{target}>: Qt is not for {row}/")
                        continue
                    owner = private.get(target)
                    if owner and rel != owner and not rel.startswith(owner + "/"):
                        faults.append(f"{rel}/{name}:{number}: \"{target}\" is private to {owner}/")
                    part = target.split("/", 1)[0]
                    if "/" in target and part not in allowed:
                        faults.append(f"{rel}/{name}:{number}: \"{target}\": {row}/ may not include {part}/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

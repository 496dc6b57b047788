#!/usr/bin/python3
"""The browser build gives the desktop program's answers: the same commands run by the native
program and by the WebAssembly one under node must print the same bytes on standard output and
standard error and end with the same exit code.

    parity.py PROGRAM NODE_SCRIPT HOSTILE_DIR

PROGRAM is the native `hakohige`, NODE_SCRIPT the browser build's node/hakohige.js, HOSTILE_DIR
the folder of tests/hostile/make_hostile.py's files; the page's module (site/ beside node/) is
checked on the same files by page_test.mjs, against the native program. The inputs: the bundled workbook's sheets as
.xlsx and as .ods (made here from the workbook's own values), tables of our own in every encoding
the reader knows (UTF-8 with and without a byte order mark, UTF-16 both ways, Shift_JIS with the
NEC and IBM signs), every hostile file, the view options, practice problems and usage errors.
"""

import concurrent.futures
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hostile"))
from make_hostile import ODS_NS, ODS_TAIL, ods_cell, sample_workbook_parts, write_ods  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
WORKBOOK = os.path.join(ROOT, "assets", "データＣ.xlsx")
WAIT_SECONDS = 120


def run(command, args):
    try:
        done = subprocess.run(command + args, capture_output=True, timeout=WAIT_SECONDS)
        return done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired:
        return "no answer within %d s" % WAIT_SECONDS, b"", b""


def undated(result):
    """A handout is dated by the clock: a run that spans midnight gives two dates, not a fault."""
    code, out, err = result
    return code, re.sub(rb"\d+\xe5\xb9\xb4\d+\xe6\x9c\x88\d+\xe6\x97\xa5", b"DATE", out), err


def ods_of_workbook(native, path):
    """The bundled workbook's sheets as one .ods: title, unit, series names and values as read."""
    sheets = run(native, ["sheets", "--file", WORKBOOK])[1].decode().split("\n")
    tables = []
    for sheet in filter(None, sheets):
        s = json.loads(run(native, ["summary", "--file", WORKBOOK, "--sheet", sheet, "--format", "json"])[1])
        columns = [[s["title"], s["unit"]]]
        by_column = {x["column"]: x for x in s["series"]}
        for letter in "BCDEFG":
            x = by_column.get(letter)
            columns.append([x["name"]] + x["values"] if x else [])
        rows = []
        for r in range(max(len(c) for c in columns)):
            cells = "".join(ods_cell(c[r]) if r < len(c) else "<table:table-cell/>" for c in columns)
            rows.append("<table:table-row>" + cells + "</table:table-row>")
        name = sheet.replace("&", "&amp;").replace('"', "&quot;")
        tables.append(f'<table:table table:name="{name}">' + "".join(rows) + "</table:table>")
    head = (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content {ODS_NS} office:version="1.2">'
            "<office:body><office:spreadsheet>")
    content = head + "".join(tables).removesuffix("</table:table>") + ODS_TAIL
    write_ods(path, content.encode())
    return [s for s in sheets if s]


# A class list with the signs that Shift_JIS tables read differently: ① (NEC), 髙 and ⅰ (IBM),
# ～ and － (which Windows reads as the full-width forms).
TABLE = ("番号,①組の点,髙橋さんの組,ⅰ組～,－組\r\n"
         + "".join(f"{n},{50 + n * 3 % 41},{40 + n * 7 % 53}.5,{n * 11 % 37},-{n * 13 % 29}\r\n" for n in range(1, 31)))


def locked_workbook(path, aes):
    """The sample workbook with every entry marked encrypted: the old zip cipher, or AES-256 (its
    method 99 and extra field), which the browser build's libzip cannot decrypt at all. Either way
    no password is given, so either build must say that one is needed."""
    with open(path, "wb") as out:
        central = []
        for name, data in sample_workbook_parts():
            name = name.encode()
            extra = struct.pack("<HHH2sBH", 0x9901, 7, 2, b"AE", 3, 8) if aes else b""
            method, flags, offset = (99 if aes else 8), 0x801, out.tell()
            header = (20, flags, method, 0, 0x21, zlib.crc32(data), len(data) + 12, len(data), len(name), len(extra))
            out.write(struct.pack("<4sHHHHHIIIHH", b"PK\x03\x04", *header) + name + extra + bytes(12) + data)
            central.append(struct.pack("<4sHHHHHHIIIHHHHHII", b"PK\x01\x02", 20, *header, 0, 0, 0, 0, offset)
                           + name + extra)
        start = out.tell()
        out.write(b"".join(central))
        size = out.tell() - start
        out.write(struct.pack("<4sHHHHIIH", b"PK\x05\x06", 0, 0, len(central), len(central), size, start, 0))


def own_tables(folder):
    files = {
        "utf8.csv": TABLE.encode("utf-8"),
        "bom.csv": b"\xef\xbb\xbf" + TABLE.encode("utf-8"),
        "utf16le.csv": b"\xff\xfe" + TABLE.encode("utf-16-le"),
        "utf16be.txt": b"\xfe\xff" + TABLE.replace(",", "\t").encode("utf-16-be"),
        "cp932.csv": TABLE.encode("cp932"),
        "cp932_cut.csv": TABLE.encode("cp932")[:-1] + b"\x87",
        "mixed.csv": TABLE.encode("cp932") + "国".encode("utf-8"),
        "empty_column.csv": "名前,点,空\r\nあ,1,\r\nい,2,\r\n".encode("utf-8"),
    }
    paths = {}
    for name, aes in (("locked_zipcrypto.xlsx", False), ("locked_aes.xlsx", True)):
        paths[name] = os.path.join(folder, name)
        locked_workbook(paths[name], aes)
    for name, data in files.items():
        paths[name] = os.path.join(folder, name)
        with open(paths[name], "wb") as f:
            f.write(data)
    return paths


def cases(native, folder, hostile):
    ods = os.path.join(folder, "データＣ.ods")
    sheets = ods_of_workbook(native, ods)
    out = [["sheets", "--file", WORKBOOK], ["sheets", "--file", ods]]
    for book in (WORKBOOK, ods):
        for sheet in sheets:
            for fmt in ("json", "text"):
                out.append(["summary", "--file", book, "--sheet", sheet, "--format", fmt])
                out.append(["explain", "--file", book, "--sheet", sheet, "--format", fmt])
            out.append(["explain", "--file", book, "--sheet", sheet, "--series", "C", "--format", "json"])
            out.append(["summary", "--file", book, "--sheet", sheet, "--round-axis", "--format", "json"])
            out.append(["explain", "--file", book, "--sheet", sheet, "--round-axis", "--format", "json"])
            for view in VIEWS:
                for kind in ("table", "plot"):
                    out.append(["surface", kind, "--file", book, "--sheet", sheet] + view)
            out.append(["frequency", "--file", book, "--sheet", sheet, "--series", "B", "--format", "json"])
            out.append(["frequency", "--file", book, "--sheet", sheet, "--series", "C"])
            for kind in (["histogram", "--series", "B"], ["frequency", "--series", "C"], ["explain"],
                         ["explain", "--series", "C"], ["explain-axis"], ["explain-dispersion"]):
                out.append(["surface"] + kind + ["--file", book, "--sheet", sheet])
    out.append(["summary", "--file", WORKBOOK, "--sheet", "ない"])
    # The handout's pages (dated today: both programs run on the same day).
    for handout in ([], ["--explain-pages"], ["--blank", "--sorted-data", "--heading", "見出し\u3000２", "--file-name"],
                    ["--horizontal", "--values", "--outliers", "--round-axis", "--explain-pages"]):
        out.append(["surface", "handout", "--file", WORKBOOK, "--sheet", sheets[1]] + handout)
    out.append(["surface", "handout", "--file", ods, "--sheet", sheets[3], "--explain-pages"])
    for path in own_tables(folder).values():
        out.append(["summary", "--file", path, "--format", "json"])
        out.append(["summary", "--file", path])
        out.append(["explain", "--file", path, "--format", "json"])
        out.append(["sheets", "--file", path])
    utf8 = os.path.join(folder, "utf8.csv")
    for view in VIEWS:
        out.append(["surface", "plot", "--file", utf8, "--columns", "①組の点,－組"] + view)
    out.append(["surface", "histogram", "--file", utf8, "--series", "髙橋さんの組", "--class-width", "7.5"])
    out.append(["surface", "histogram", "--file", utf8, "--series", "D", "--class-width", "0.01"])
    out.append(["summary", "--file", utf8, "--columns", "髙橋さんの組,①組の点", "--format", "json"])
    out.append(["summary", "--file", utf8, "--columns", "ない組"])
    # A text read in the book's layout, a sheet of the book read as a table.
    for layout in ("book", "table"):
        out.append(["summary", "--file", utf8, "--layout", layout, "--format", "json"])
        out.append(["surface", "table", "--file", utf8, "--layout", layout])
        out.append(["frequency", "--file", WORKBOOK, "--sheet", "データ１", "--layout", layout, "--series", "B",
                    "--format", "json"])
        out.append(["surface", "plot", "--file", ods, "--sheet", sheets[1], "--layout", layout])
    out.append(["explain", "--file", utf8, "--series", "①組の点"])
    for name in sorted(os.listdir(hostile)):
        path = os.path.join(hostile, name)
        if name.startswith("csv_2gb"):
            continue  # two gigabytes of reading for what the hostile test checks already
        out.append(["summary", "--file", path, "--format", "json"])
    for level in ("easy", "normal", "hard"):
        for seed in ("1", "42"):
            out.append(["practice", "--count", "4", "--level", level, "--seed", seed, "--format", "json"])
    out += [["surface"], ["surface", "pie"], ["surface", "histogram"], ["surface", "table", "--series", "B"],
            ["surface", "plot", "--class-width", "5"], ["surface", "frequency", "--series", "B", "--class-width", "0"],
            ["surface", "table", "--layout", "wide"], ["surface", "handout", "--sorted-data"],
            ["surface", "table", "--blank"]]
    out += [["summary", "--format", "yaml"], ["summary", "--file"], ["explain", "--series", ""],
            ["summary", "--help"], ["practice", "--count", "0", "--format", "json"], ["--frobnicate"],
            ["summary", "--file", os.path.join(folder, "nothing.xlsx")], ["summary", "--file", folder]]
    return out


# Every view option of the plot and the table, alone and together.
VIEWS = [[], ["--horizontal"], ["--values"], ["--outliers"], ["--round-axis"],
         ["--horizontal", "--values", "--outliers", "--round-axis"]]


def surface_is_render(native, folder):
    """`surface` prints the JSON that `render … .json` writes (checked on the native program,
    since the browser build has no render)."""
    wrong = 0
    for kind, view in (("table", ["--outliers"]), ("plot", ["--horizontal", "--values"]), ("explain-axis", [])):
        out = os.path.join(folder, kind + ".json")
        run(native, ["render", "--file", WORKBOOK, "--sheet", "データ２", "--" + kind, out] + view)
        with open(out, "rb") as f:
            written = f.read()
        printed = run(native, ["surface", kind, "--file", WORKBOOK, "--sheet", "データ２"] + view)[1]
        if written != printed:
            print(f"differs: surface {kind} prints other JSON than render writes")
            wrong += 1
    return wrong


def main():
    native, node_script, hostile = sys.argv[1:4]
    node = ["node", node_script]
    with tempfile.TemporaryDirectory() as folder:
        todo = cases([native], folder, hostile)
        failed = surface_is_render([native], folder)
        passed = 3 - failed
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            futures = [(args, pool.submit(run, [native], args), pool.submit(run, node, args)) for args in todo]
            for args, a, b in futures:
                a, b = a.result(), b.result()
                if args[:2] == ["surface", "handout"]:
                    a, b = undated(a), undated(b)
                if a == b:
                    passed += 1
                    continue
                failed += 1
                print("differs:", " ".join(args))
                for what, x, y in zip(("exit code", "stdout", "stderr"), a, b):
                    if x != y:
                        x, y = (v[:600] if isinstance(v, bytes) else v for v in (x, y))
                        print(f"  {what}:\n    native: {x!r}\n    node:   {y!r}")
        # The page's module on the same files, by their bytes (tests/web/page_test.mjs).
        site = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(node_script))), "site")
        page_files = [WORKBOOK, os.path.join(folder, "データＣ.ods")] + sorted(own_tables(folder).values()) + [
            os.path.join(hostile, n) for n in ("bomb.xlsx", "nested_10k.xlsx", "ods_bomb.ods", "csv_nul.csv")]
        page = subprocess.run(["node", os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_test.mjs"),
                               os.path.abspath(native), site] + page_files, capture_output=True, text=True)
        lines = page.stdout.strip().splitlines()
        print("\n".join(lines[:-1]), end="\n" if len(lines) > 1 else "")
        counts = lines[-1].split() if lines else []
        if len(counts) == 4 and counts[1] == "passed," and page.returncode in (0, 1):
            passed += int(counts[0])
            failed += int(counts[2])
        else:
            print("the page's test did not run:", page.stderr[-2000:])
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Workbooks written byte by byte with the standard library only, and the hostile ones.

Run as a script, it writes the hostile files into the folder it is given:

    make_hostile.py OUTDIR

As a module, it is the small workbook writer that the fuzz seeds and the side-by-side benchmark
share: `workbook_parts` builds the parts of a workbook, `write_zip` writes any list of entries,
with the CRC and sizes it is told (so that a test can lie about them).
"""

import os
import random
import struct
import sys
import zipfile
import zlib
from dataclasses import dataclass
from typing import Optional

MAIN_NS = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships"
REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
XML_DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def esc(text: str) -> str:
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def column_letter(column: int) -> str:
    letters = ""
    while column > 0:
        column, rest = divmod(column - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


class SharedStrings:
    """The shared-string table as it grows while sheets are written."""

    def __init__(self):
        self.items = []
        self.index = {}

    def add(self, text: str) -> int:
        if text not in self.index:
            self.index[text] = len(self.items)
            self.items.append(text)
        return self.index[text]

    def xml(self) -> bytes:
        body = "".join(f'<si><t xml:space="preserve">{esc(s)}</t></si>' for s in self.items)
        n = len(self.items)
        return (f'{XML_DECL}<sst xmlns="{MAIN_NS}" count="{n}" uniqueCount="{n}">{body}</sst>').encode()


def cell_xml(ref: str, value, sst: Optional[SharedStrings]) -> str:
    """A number as <v>, text as a shared string (or inline without a table), None as no cell."""
    if value is None:
        return ""
    if isinstance(value, bool):
        return f'<c r="{ref}" t="b"><v>{int(value)}</v></c>'
    if isinstance(value, (int, float)):
        return f'<c r="{ref}"><v>{value!r}</v></c>'
    if sst is not None:
        return f'<c r="{ref}" t="s"><v>{sst.add(value)}</v></c>'
    return f'<c r="{ref}" t="inlineStr"><is><t xml:space="preserve">{esc(value)}</t></is></c>'


def sheet_head() -> str:
    return f'{XML_DECL}<worksheet xmlns="{MAIN_NS}" xmlns:r="{REL_NS}"><sheetData>'


SHEET_TAIL = "</sheetData></worksheet>"


def rows_xml(grid, sst: Optional[SharedStrings], first_row: int = 1) -> str:
    """grid: a list of rows, each a list of values from column A."""
    out = []
    for r, row in enumerate(grid, start=first_row):
        cells = "".join(cell_xml(f"{column_letter(c)}{r}", v, sst) for c, v in enumerate(row, start=1))
        if cells:
            out.append(f'<row r="{r}">{cells}</row>')
    return "".join(out)


def sheet_xml(grid, sst: Optional[SharedStrings]) -> bytes:
    return (sheet_head() + rows_xml(grid, sst) + SHEET_TAIL).encode()


def data_grid(title, unit, series):
    """series: a list of (name, values); the layout of every data sheet."""
    rows = max([len(v) for _, v in series] + [1]) + 1
    grid = [[None] * (1 + len(series)) for _ in range(rows)]
    grid[0][0] = title
    if rows > 1:
        grid[1][0] = unit
    for k, (name, values) in enumerate(series):
        grid[0][k + 1] = name
        for n, v in enumerate(values, start=1):
            grid[n][k + 1] = v
    return grid


def package_parts(sheet_names, sheet_bodies, sst_xml: Optional[bytes] = None):
    """The parts of a workbook whose sheets are the given worksheet parts, in order."""
    types = [
        f'{XML_DECL}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">',
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>',
        '<Default Extension="xml" ContentType="application/xml"/>',
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>',
    ]
    sheets, rels = [], []
    for i, name in enumerate(sheet_names, start=1):
        types.append(f'<Override PartName="/xl/worksheets/sheet{i}.xml" ContentType='
                     '"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>')
        sheets.append(f'<sheet name="{esc(name)}" sheetId="{i}" r:id="rId{i}"/>')
        rels.append(f'<Relationship Id="rId{i}" Type="{REL_TYPE}worksheet" Target="worksheets/sheet{i}.xml"/>')
    if sst_xml is not None:
        types.append('<Override PartName="/xl/sharedStrings.xml" ContentType='
                     '"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>')
        rels.append(f'<Relationship Id="rId{len(sheet_names) + 1}" Type="{REL_TYPE}sharedStrings" '
                    'Target="sharedStrings.xml"/>')
    types.append("</Types>")
    parts = [
        ("[Content_Types].xml", "".join(types).encode()),
        ("_rels/.rels", (f'{XML_DECL}<Relationships xmlns="{PKG_REL_NS}"><Relationship Id="rId1" '
                         f'Type="{REL_TYPE}officeDocument" Target="xl/workbook.xml"/></Relationships>').encode()),
        ("xl/workbook.xml", (f'{XML_DECL}<workbook xmlns="{MAIN_NS}" xmlns:r="{REL_NS}"><sheets>'
                             + "".join(sheets) + "</sheets></workbook>").encode()),
        ("xl/_rels/workbook.xml.rels", (f'{XML_DECL}<Relationships xmlns="{PKG_REL_NS}">'
                                        + "".join(rels) + "</Relationships>").encode()),
    ]
    for i, body in enumerate(sheet_bodies, start=1):
        parts.append((f"xl/worksheets/sheet{i}.xml", body))
    if sst_xml is not None:
        parts.append(("xl/sharedStrings.xml", sst_xml))
    return parts


def workbook_parts(sheets, shared=True):
    """sheets: a list of (name, grid). Text goes to a shared-string table unless shared is False."""
    sst = SharedStrings() if shared else None
    bodies = [sheet_xml(grid, sst) for _, grid in sheets]
    return package_parts([n for n, _ in sheets], bodies, sst.xml() if sst and sst.items else None)


def sample_workbook_parts():
    """A small valid workbook of two data sheets in the program's layout."""
    return workbook_parts([
        ("サンプル", data_grid("テストの点数", "点", [("１組", [62, 75, 81, 90, 48]),
                                                     ("２組", [55.5, 70, 70, 88])])),
        ("データ１", data_grid("50m走", "秒", [("男子", [7.9, 8.4, 8.1]), ("女子", [8.8, 9.2])])),
    ])


@dataclass
class Entry:
    """One zip entry as it is to be written: `payload` is the stored bytes (raw deflate for
    method 8); crc and size are written as given, and so is `stored`, the compressed size the
    directory declares, when it is set."""
    name: str
    payload: bytes
    method: int
    crc: int
    size: int
    stored: Optional[int] = None


def entry(name: str, data: bytes, method: int = zipfile.ZIP_DEFLATED) -> Entry:
    if method == zipfile.ZIP_DEFLATED:
        c = zlib.compressobj(6, zlib.DEFLATED, -15)
        payload = c.compress(data) + c.flush()
    else:
        payload = data
    return Entry(name, payload, method, zlib.crc32(data), len(data))


def write_zip(path, entries, comment=b"", zip64_end=False):
    """A plain zip, written in order, every entry as it is described; with zip64_end, the counts
    are left to a zip64 end record, as writers of large archives do."""
    with open(path, "wb") as out:
        central = []
        for e in entries:
            name = e.name.encode("utf-8")
            flags = 0x800  # names in UTF-8
            offset = out.tell()
            out.write(struct.pack("<4sHHHHHIIIHH", b"PK\x03\x04", 20, flags, e.method, 0, 0x21,
                                  e.crc & 0xFFFFFFFF, len(e.payload), e.size, len(name), 0))
            out.write(name)
            out.write(e.payload)
            stored = len(e.payload) if e.stored is None else e.stored
            central.append(struct.pack("<4sHHHHHHIIIHHHHHII", b"PK\x01\x02", 20, 20, flags, e.method,
                                       0, 0x21, e.crc & 0xFFFFFFFF, stored, e.size, len(name),
                                       0, 0, 0, 0, 0, offset) + name)
        start = out.tell()
        for c in central:
            out.write(c)
        size = out.tell() - start
        count = len(entries)
        if zip64_end:
            at = out.tell()
            out.write(struct.pack("<4sQHHIIQQQQ", b"PK\x06\x06", 44, 45, 45, 0, 0, count, count, size, start))
            out.write(struct.pack("<4sIQI", b"PK\x06\x07", 0, at, 1))
            count = 0xFFFF
        out.write(struct.pack("<4sHHHHIIH", b"PK\x05\x06", 0, 0, count, count, size, start, len(comment)))
        out.write(comment)


def write_workbook(path, parts, method=zipfile.ZIP_DEFLATED):
    write_zip(path, [entry(n, d, method) for n, d in parts])


def repeated_deflate(head: bytes, unit: bytes, times: int, tail: bytes):
    """Raw deflate of head + unit * times + tail without compressing every copy: after a full
    flush the compressor starts afresh, so one compressed unit stands for every other."""
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    start = c.compress(head) + c.flush(zlib.Z_FULL_FLUSH)
    one = c.compress(unit) + c.flush(zlib.Z_FULL_FLUSH)
    again = c.compress(unit) + c.flush(zlib.Z_FULL_FLUSH)
    assert one == again, "the compressed unit must repeat"
    payload = b"".join([start, one * times, c.compress(tail), c.flush()])
    crc = zlib.crc32(head)
    for _ in range(times):
        crc = zlib.crc32(unit, crc)
    crc = zlib.crc32(tail, crc)
    return payload, crc, len(head) + len(unit) * times + len(tail)


def with_sheet(parts, body: bytes):
    """The sample workbook's parts with the first sheet's part replaced."""
    return [(n, body if n == "xl/worksheets/sheet1.xml" else d) for n, d in parts]


def ole2_container(stream_names) -> bytes:
    """A minimal compound file (512-byte sectors: the FAT in sector 0, the directory in 1)."""
    header = bytearray(512)
    header[0:8] = bytes.fromhex("D0CF11E0A1B11AE1")
    struct.pack_into("<HHHHH", header, 0x18, 0x3E, 3, 0xFFFE, 9, 6)
    struct.pack_into("<IIIIIIII", header, 0x2C, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    struct.pack_into("<I", header, 0x4C, 0)
    for i in range(1, 109):
        struct.pack_into("<I", header, 0x4C + 4 * i, 0xFFFFFFFF)
    fat = bytearray(b"\xff" * 512)
    struct.pack_into("<II", fat, 0, 0xFFFFFFFD, 0xFFFFFFFE)
    directory = bytearray(512)
    names = ["Root Entry"] + list(stream_names)
    assert len(names) <= 4
    for i, name in enumerate(names):
        e = 128 * i
        raw = name.encode("utf-16-le")
        directory[e:e + len(raw)] = raw
        struct.pack_into("<HBB", directory, e + 0x40, len(raw) + 2, 5 if i == 0 else 2, 1)
        struct.pack_into("<III", directory, e + 0x44, 0xFFFFFFFF,
                         i + 1 if 0 < i < len(names) - 1 else 0xFFFFFFFF, 1 if i == 0 else 0xFFFFFFFF)
        struct.pack_into("<IQ", directory, e + 0x74, 0xFFFFFFFE, 0)
    return bytes(header + fat + directory)


SECRET = "HOSTILE-SECRET-7c1e"


def make_all(out: str):
    if os.path.exists(os.path.join(out, "readonly.xlsx")):
        os.chmod(os.path.join(out, "readonly.xlsx"), 0o644)
    os.makedirs(out, exist_ok=True)
    good = sample_workbook_parts()
    p = lambda name: os.path.join(out, name)

    write_workbook(p("good.xlsx"), good)
    write_workbook(p("readonly.xlsx"), good)
    os.chmod(p("readonly.xlsx"), 0o444)

    # 1 GiB and more of blanks after the first row: honestly declared, and declared as 4 KiB.
    head = (sheet_head() + '<row r="1"><c r="A1" t="inlineStr"><is><t>表題</t></is></c></row>').encode()
    payload, crc, size = repeated_deflate(head, b" " * (1 << 20), 1 << 10, SHEET_TAIL.encode())
    bomb = [entry(n, d) for n, d in good if n != "xl/worksheets/sheet1.xml"]
    write_zip(p("bomb.xlsx"), bomb + [Entry("xl/worksheets/sheet1.xml", payload, 8, crc, size)])
    write_zip(p("bomb_lying.xlsx"), bomb + [Entry("xl/worksheets/sheet1.xml", payload, 8, crc, 4096)])

    # A valid workbook with 100,000 further entries (zip64, as the count needs it).
    with zipfile.ZipFile(p("entries_100k.xlsx"), "w", zipfile.ZIP_STORED) as z:
        for n, d in good:
            z.writestr(n, d)
        for i in range(100_000):
            z.writestr(f"xl/media/e{i}.bin", b"")

    laughs = ['<!ENTITY lol0 "lol">'] + [f'<!ENTITY lol{i} "{("&lol%d;" % (i - 1)) * 10}">' for i in range(1, 10)]
    doctype = f'<?xml version="1.0"?>\n<!DOCTYPE worksheet [{"".join(laughs)}]>\n'
    body = sheet_head().split("\n", 1)[1] + '<row r="1"><c r="A1" t="inlineStr"><is><t>&lol9;</t></is></c></row>' + SHEET_TAIL
    write_workbook(p("billion_laughs.xlsx"), with_sheet(good, (doctype + body).encode()))

    with open(p("secret.txt"), "w") as f:
        f.write(SECRET + "\n")
    doctype = f'<?xml version="1.0"?>\n<!DOCTYPE worksheet [<!ENTITY x SYSTEM "file://{os.path.abspath(p("secret.txt"))}">]>\n'
    body = sheet_head().split("\n", 1)[1] + '<row r="1"><c r="A1" t="inlineStr"><is><t>&x;</t></is></c></row>' + SHEET_TAIL
    write_workbook(p("external_entity.xlsx"), with_sheet(good, (doctype + body).encode()))

    nested = sheet_head().replace("<sheetData>", "") + "<x>" * 10_000 + "</x>" * 10_000 + "<sheetData>" + SHEET_TAIL
    write_workbook(p("nested_10k.xlsx"), with_sheet(good, nested.encode()))

    # 1,000,001 shared strings: the last one is used, past the count the reader keeps.
    def many_strings(count, used):
        sst = SharedStrings()
        for i in range(count):
            sst.add(f"s{i}")
        body = (sheet_head() + f'<row r="1"><c r="A1" t="s"><v>{used}</v></c>'
                f'<c r="B1" t="s"><v>{used}</v></c></row><row r="2"><c r="B2"><v>1</v></c></row>' + SHEET_TAIL)
        return package_parts(["サンプル"], [body.encode()], sst.xml())
    write_workbook(p("shared_1m.xlsx"), many_strings(1_000_001, 1_000_000))
    # 1,000,000 shared strings, the last used: read, within bounds.
    write_workbook(p("shared_1m_last.xlsx"), many_strings(1_000_000, 999_999))

    # A 50 MB text cell, stored, so that only the cell's own limit stops it.
    body = (sheet_head() + '<row r="1"><c r="A1" t="inlineStr"><is><t>' + "長" * (50_000_000 // 3)
            + "</t></is></c></row>" + SHEET_TAIL).encode()
    write_workbook(p("text_50mb.xlsx"), with_sheet(good, body), zipfile.ZIP_STORED)

    with open(p("good.xlsx"), "rb") as f:
        whole = f.read()
    with open(p("truncated.xlsx"), "wb") as f:
        f.write(whole[: len(whole) // 2])

    entries = [entry(n, d) for n, d in good]
    for e in entries:
        if e.name == "xl/worksheets/sheet1.xml":
            e.crc ^= 0x5A5A5A5A
    write_zip(p("bad_crc.xlsx"), entries)

    open(p("empty.xlsx"), "wb").close()
    with open(p("random.xlsx"), "wb") as f:
        f.write(random.Random(20261222).randbytes(64 * 1024))
    with open(p("ole2_encrypted.xlsx"), "wb") as f:
        f.write(ole2_container(["EncryptionInfo", "EncryptedPackage"]))
    with open(p("ole2_xls.xlsx"), "wb") as f:
        f.write(ole2_container(["Workbook"]))
    os.makedirs(p("directory.xlsx"), exist_ok=True)

    make_reader_cases(good, p)
    make_own_data_cases(p)


def make_reader_cases(good, p):
    """Tokens that never end, lying sizes, unbounded counts, and the valid files once refused."""
    # 60 MiB in one attribute, one comment, one processing instruction, deflated about 100:1, as
    # plain text compresses (a ratio the bomb check lets through): 700 KB a file.
    unit = bytearray(b"a" * (1 << 20))
    letters = random.Random(11)
    for i in range(0, len(unit), 200):
        unit[i] = letters.randrange(ord("b"), ord("z") + 1)
    for case, head, tail in (("token_attribute", '<row r="1" x="', '"/>'), ("token_comment", "<!--", "-->"),
                             ("token_pi", "<?x ", "?>")):
        payload, crc, size = repeated_deflate((sheet_head() + head).encode(), bytes(unit), 60,
                                              (tail + SHEET_TAIL).encode())
        write_zip(p(case + ".xlsx"), [entry(n, d) for n, d in good if n != "xl/worksheets/sheet1.xml"]
                  + [Entry("xl/worksheets/sheet1.xml", payload, 8, crc, size)])

    # A sheet that says bzip2 and a stored size of 100 MB in a file of a few KiB; and a deflate
    # bomb that claims to be stored big enough for its ratio.
    body = dict(good)["xl/worksheets/sheet1.xml"]
    others = [entry(n, d) for n, d in good if n != "xl/worksheets/sheet1.xml"]
    write_zip(p("bzip2_lying.xlsx"), others + [Entry("xl/worksheets/sheet1.xml", body, 12, zlib.crc32(body), 1 << 30,
                                                     stored=100_000_000)])
    payload, crc, size = repeated_deflate(sheet_head().encode(), b" " * (1 << 20), 1 << 10, SHEET_TAIL.encode())
    write_zip(p("stored_size_lying.xlsx"), others + [Entry("xl/worksheets/sheet1.xml", payload, 8, crc, size,
                                                           stored=size // 100)])

    def rels(count, target, kind="worksheet"):
        one = f'<Relationship Id="r{{}}" Type="{REL_TYPE}{kind}" Target="{target}"/>'
        return (f'{XML_DECL}<Relationships xmlns="{PKG_REL_NS}">'
                + "".join(one.format(i) for i in range(count)) + "</Relationships>").encode()
    replace = lambda parts, name, data: [(n, data if n == name else d) for n, d in parts]
    write_workbook(p("relationships_840k.xlsx"),
                   replace(good, "xl/_rels/workbook.xml.rels", rels(840_000, "worksheets/sheet1.xml")))
    write_workbook(p("package_relationships_960k.xlsx"),
                   replace(good, "_rels/.rels", rels(960_000, "xl/workbook.xml", "officeDocument")))
    sheets = "".join(f'<sheet name="s{i}" sheetId="{i + 1}" r:id="rId1"/>' for i in range(1_680_000))
    write_workbook(p("sheets_1680k.xlsx"), replace(good, "xl/workbook.xml", (
        f'{XML_DECL}<workbook xmlns="{MAIN_NS}" xmlns:r="{REL_NS}"><sheets>{sheets}</sheets></workbook>').encode()))

    # One shared string of a million characters shown in every cell of the grid (each part under
    # the size from which the bomb check looks at ratios).
    cells = "".join(f'<row r="{r}">' + "".join(f'<c r="{column_letter(c)}{r}" t="s"><v>0</v></c>' for c in range(1, 8))
                    + "</row>" for r in range(1, 502))
    sst = f'{XML_DECL}<sst xmlns="{MAIN_NS}"><si><t>{"a" * 1_000_000}</t></si></sst>'.encode()
    write_workbook(p("text_copies.xlsx"), package_parts(["サンプル"], [(sheet_head() + cells + SHEET_TAIL).encode()], sst))

    write_workbook(p("not_worksheet.xlsx"), replace(good, "xl/_rels/workbook.xml.rels", dict(good)[
        "xl/_rels/workbook.xml.rels"].replace(b'Target="worksheets/sheet1.xml"', b'Target="workbook.xml"')))
    # A part whose name holds a line break, reached by a target with &#10;, and broken inside.
    forged = "xl/worksheets/a\nエラー 0: 偽の行.xml"
    target = 'Target="worksheets/a&#10;エラー 0: 偽の行.xml"'.encode()
    write_workbook(p("line_break_name.xlsx"), replace(good, "xl/_rels/workbook.xml.rels", dict(good)[
        "xl/_rels/workbook.xml.rels"].replace(b'Target="worksheets/sheet1.xml"', target)) + [(forged, b"<worksheet")])
    write_workbook(p("long_value.xlsx"), with_sheet(good, (
        sheet_head() + '<row r="1"><c r="A1"><v>' + "9" * 1_000_000 + "x</v></c></row>" + SHEET_TAIL).encode()))

    # Valid files once refused.
    entries = [entry(n, d) for n, d in good]
    write_zip(p("zip64_end.xlsx"), entries, zip64_end=True)
    write_zip(p("comment_signature.xlsx"), entries,
              comment=b"PK\x05\x06" + bytes(6) + struct.pack("<H", 20000) + bytes(10) + b" written by hand")
    write_workbook(p("rows_out_of_order.xlsx"), with_sheet(good, (
        sheet_head() + '<row r="900"><c r="B900"><v>1</v></c></row>'
        '<row r="1"><c r="A1" t="inlineStr"><is><t>表題</t></is></c><c r="B1" t="inlineStr"><is><t>組</t></is></c></row>'
        '<row r="3"><c r="B3"><v>30</v></c></row><row r="2"><c r="B2" s=""><v>20</v></c></row>'
        '<row r="4"><c r="B4"><v>1e-400</v></c></row>' + SHEET_TAIL).encode()))


ODS_NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"')
ODS_HEAD = (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content {ODS_NS} office:version="1.2"><office:body>'
            '<office:spreadsheet><table:table table:name="サンプル">')
ODS_TAIL = "</table:table></office:spreadsheet></office:body></office:document-content>"
ODS_MIMETYPE = b"application/vnd.oasis.opendocument.spreadsheet"


def ods_cell(value) -> str:
    if isinstance(value, str):
        return f'<table:table-cell office:value-type="string"><text:p>{esc(value)}</text:p></table:table-cell>'
    return f'<table:table-cell office:value-type="float" office:value="{value}"/>'


ODS_MANIFEST = (b'<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest '
                b'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
                b'<manifest:file-entry manifest:full-path="/" '
                b'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
                b'<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                b'</manifest:manifest>')


def write_ods(path, content: bytes, method=zipfile.ZIP_DEFLATED):
    """An .ods as LibreOffice lays it out: the stored mimetype first, content.xml, the manifest."""
    write_zip(path, [entry("mimetype", ODS_MIMETYPE, zipfile.ZIP_STORED), entry("content.xml", content, method),
                     entry("META-INF/manifest.xml", ODS_MANIFEST)])


def make_own_data_cases(p):
    """Hostile .ods and text tables: the same bounds as for a workbook, or read where harmless."""
    title_row = "<table:table-row>" + ods_cell("表題") + ods_cell("組") + "</table:table-row>"
    payload, crc, size = repeated_deflate((ODS_HEAD + title_row).encode(), b" " * (1 << 20), 1 << 10, ODS_TAIL.encode())
    write_zip(p("ods_bomb.ods"), [entry("mimetype", ODS_MIMETYPE, zipfile.ZIP_STORED),
                                  Entry("content.xml", payload, 8, crc, size)])
    laughs = ['<!ENTITY lol0 "lol">'] + [f'<!ENTITY lol{i} "{("&lol%d;" % (i - 1)) * 10}">' for i in range(1, 10)]
    write_ods(p("ods_billion_laughs.ods"), (
        f'<?xml version="1.0"?>\n<!DOCTYPE office:document-content [{"".join(laughs)}]>\n'
        + ODS_HEAD.split("\n", 1)[1] + "<table:table-row>" + ods_cell("&lol9;").replace("&amp;", "&")
        + "</table:table-row>" + ODS_TAIL).encode())
    write_ods(p("ods_nested_10k.ods"), (ODS_HEAD + "<x>" * 10_000 + "</x>" * 10_000 + ODS_TAIL).encode())
    # The flat form (.fods): the whole document in one XML file, read by the same reader.
    fods_head = (ODS_HEAD.replace("office:document-content", "office:document", 1)
                 .replace("office:version=", 'office:mimetype="application/vnd.oasis.opendocument.spreadsheet" office:version=', 1))
    fods_tail = ODS_TAIL.replace("office:document-content", "office:document")
    with open(p("fods_billion_laughs.fods"), "wb") as f:
        f.write((f'<?xml version="1.0"?>\n<!DOCTYPE office:document [{"".join(laughs)}]>\n' + fods_head.split("\n", 1)[1]
                 + "<table:table-row>" + ods_cell("&lol9;").replace("&amp;", "&") + "</table:table-row>" + fods_tail).encode())
    with open(p("fods_nested_10k.fods"), "wb") as f:
        f.write((fods_head + "<x>" * 10_000 + "</x>" * 10_000 + fods_tail).encode())
    with open(p("fods_unknown_encoding.fods"), "wb") as f:
        f.write(('<?xml version="1.0" encoding="EBCDIC-JP"?>\n' + fods_head.split("\n", 1)[1] + fods_tail).encode())
    write_ods(p("ods_text_50mb.ods"), (ODS_HEAD + '<table:table-row><table:table-cell office:value-type="string"><text:p>'
                                       + "長" * (50_000_000 // 3) + "</text:p></table:table-cell></table:table-row>"
                                       + ODS_TAIL).encode(), zipfile.ZIP_STORED)
    write_ods(p("ods_spaces_4g.ods"), (ODS_HEAD + '<table:table-row><table:table-cell office:value-type="string">'
                                       '<text:p><text:s text:c="4294967295"/></text:p></table:table-cell>'
                                       "</table:table-row>" + ODS_TAIL).encode())
    # Repeats of two thousand million rows and columns, with values in them: read, never expanded.
    write_ods(p("ods_repeats.ods"), (ODS_HEAD + title_row + '<table:table-row table:number-rows-repeated="2147483647">'
                                     '<table:table-cell table:number-columns-repeated="1"/>'
                                     '<table:table-cell office:value-type="float" office:value="7" '
                                     'table:number-columns-repeated="2147483647"/></table:table-row>' + ODS_TAIL).encode())

    # A line without end: 64 MB and no line break.
    with open(p("csv_endless_line.csv"), "wb") as f:
        chunk = b"x" * (1 << 20)
        for _ in range(64):
            f.write(chunk)
    # 2 GiB: a class list of 600 pupils, then a hole in the file (sparse, no disk taken).
    with open(p("csv_2gb.csv"), "wb") as f:
        f.write("出席番号,国語,数学\n".encode())
        for i in range(1, 601):
            f.write(f"{i},{i % 100},{(i * 7) % 100}\n".encode())
        f.truncate(2 << 30)
    with open(p("csv_nul.csv"), "wb") as f:
        f.write(b"a,b\n1,2\n3,\x00\x00\x004\n")
    with open(p("csv_not_text.csv"), "wb") as f:
        f.write("国語,数学\n".encode() + b"1,\xfd\xfe\x80\x80\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_hostile.py OUTDIR")
    make_all(sys.argv[1])

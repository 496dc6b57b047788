#!/usr/bin/python3
"""The seed corpus of the fuzz targets: small valid workbooks and their pitfall variants.

    make_seeds.py OUTDIR

writes OUTDIR/workbook/*.xlsx (whole files, for fuzz_workbook), OUTDIR/parts/*.txt (the same
workbooks as "@@ name" part lists, for fuzz_parts), OUTDIR/table/*.csv (text tables in the
encodings and layouts school data come in, for fuzz_table) and OUTDIR/ods/*.xml (the content.xml
of OpenDocument spreadsheets, for fuzz_ods). Nothing here is committed as a binary: the
seeds are made afresh on every run.
"""

import os
import random
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "hostile"))
from make_hostile import (MAIN_NS, REL_NS, PKG_REL_NS, REL_TYPE, XML_DECL, data_grid,  # noqa: E402
                          package_parts, sample_workbook_parts, sheet_head, SHEET_TAIL,
                          workbook_parts, write_workbook, with_sheet)

STRICT_MAIN = "http://purl.oclc.org/ooxml/spreadsheetml/main"
STRICT_REL = "http://purl.oclc.org/ooxml/officeDocument/relationships"

STYLES = (f'{XML_DECL}<styleSheet xmlns="{MAIN_NS}"><numFmts count="3">'
          '<numFmt numFmtId="164" formatCode="yyyy/mm/dd"/>'
          '<numFmt numFmtId="165" formatCode="[$¥-411]#,##0"/>'
          '<numFmt numFmtId="166" formatCode="&quot;年&quot;0;[h]:mm"/></numFmts>'
          '<cellXfs count="6"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/>'
          '<xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="57"/></cellXfs></styleSheet>').encode()


def with_part(parts, name, data, rel_type=None):
    out = [(n, d) for n, d in parts if n != name] + [(name, data)]
    if rel_type:
        out = [(n, d.replace(b"</Relationships>",
                             f'<Relationship Id="rIdX" Type="{REL_TYPE}{rel_type}" '
                             f'Target="{name[3:]}"/></Relationships>'.encode()))
               if n == "xl/_rels/workbook.xml.rels" else (n, d) for n, d in out]
    return out


def sheet(rows: str) -> bytes:
    return (sheet_head() + rows + SHEET_TAIL).encode()


def seeds():
    good = sample_workbook_parts()
    yield "sample", good
    yield "inline", workbook_parts([("サンプル", data_grid("題", "cm", [("A", ["12cm", "1,234", "&H1F", " ", "1E999"]),
                                                                      ("2024", [1, 2, 3])]))], shared=False)
    full = [(f"系列{k}", [((n * 37 + k * 11) % 1000) / 10 for n in range(520)]) for k in range(6)]
    yield "full", workbook_parts([("サンプル", data_grid("全部", "点", full))])

    yield "kinds", with_part(with_sheet(good, sheet(
        '<row r="1"><c r="A1" t="str"><f>"x"</f><v>式</v></c><c r="B1" t="inlineStr"><is><r><t>漢</t></r>'
        '<r><rPr><b/></rPr><t>字</t></r><rPh sb="0" eb="1"><t>カンジ</t></rPh></is></c>'
        '<c r="C1" t="s"><v>2</v></c><c r="D1" t="b"><v>1</v></c></row>'
        '<row r="2"><c r="A2" t="inlineStr"><is><t>a_x005F_b_x000D_</t></is></c>'
        '<c r="B2" s="1"><v>45000.5</v></c><c r="C2" s="3"><v>1200</v></c><c r="D2" t="b"><v>0</v></c></row>'
        '<row r="3"><c r="B3" t="d"><v>2024-02-29T12:30:00</v></c><c r="C3" s="2"><v>-1</v></c>'
        '<c r="D3" t="str"><f>A1</f><v/></c></row>'
        '<row r="4"><c r="B4" s="4"><v>1.5</v></c><c r="C4" s="5"><v>44000</v></c><c r="D4"><f>1+1</f></c></row>'
        '<row r="5"><c r="B5" t="e"><v>#DIV/0!</v></c></row>')), "xl/styles.xml", STYLES, "styles")

    yield "no_refs", with_sheet(good, sheet(
        '<row><c t="inlineStr"><is><t>題</t></is></c><c t="inlineStr"><is><t>系列</t></is></c></row>'
        '<row><c/><c><v>3</v></c><c r="E2"><v>4</v></c><c><v>5</v></c></row>'
        '<row r="10"><c r="B10"><v>9</v></c></row><row><c r="B11"><v>8</v></c></row>'))

    prefixed = (f'{XML_DECL}<x:worksheet xmlns:x="{STRICT_MAIN}" xmlns:r="{STRICT_REL}"><x:sheetData>'
                '<x:row r="1"><x:c r="A1" t="inlineStr"><x:is><x:t>厳格</x:t></x:is></x:c>'
                '<x:c r="B1" t="inlineStr"><x:is><x:t>値</x:t></x:is></x:c></x:row>'
                '<x:row r="2"><x:c r="B2"><x:v>1</x:v></x:c></x:row></x:sheetData></x:worksheet>').encode()
    strict = [(n, d.replace(MAIN_NS.encode(), STRICT_MAIN.encode()).replace(REL_NS.encode(), STRICT_REL.encode()))
              for n, d in with_sheet(good, prefixed)]
    yield "strict_prefixed", strict

    wb = (f'{XML_DECL}<workbook xmlns="{MAIN_NS}" xmlns:r="{REL_NS}"><workbookPr date1904="1"/><sheets>'
          '<sheet name="サンプル" sheetId="1" r:id="rId9"/><sheet name="データ１" sheetId="2" r:id="rId1" state="hidden"/>'
          '<sheet name="データ２" sheetId="3" r:id="rId2"/></sheets></workbook>').encode()
    rels = (f'{XML_DECL}<Relationships xmlns="{PKG_REL_NS}">'
            f'<Relationship Id="rId9" Type="{REL_TYPE}chartsheet" Target="chartsheets/sheet1.xml"/>'
            f'<Relationship Id="rId1" Type="{REL_TYPE}worksheet" Target="/xl/worksheets/../worksheets/SHEET1.xml"/>'
            f'<Relationship Id="rId2" Type="{REL_TYPE}worksheet" Target="worksheets\\sheet2.xml"/>'
            f'<Relationship Id="rId3" Type="{REL_TYPE}sharedStrings" Target="./sharedStrings.xml"/>'
            f'<Relationship Id="rId4" Type="{REL_TYPE}hyperlink" Target="http://example.invalid/" TargetMode="External"/>'
            '</Relationships>').encode()
    targets = [(n, wb if n == "xl/workbook.xml" else rels if n == "xl/_rels/workbook.xml.rels" else d) for n, d in good]
    targets.append(("xl/chartsheets/sheet1.xml", f'{XML_DECL}<chartsheet xmlns="{MAIN_NS}"/>'.encode()))
    yield "targets", targets

    yield "empty_row1", with_sheet(good, sheet('<row r="2"><c r="A2"><v>1</v></c></row>'))
    yield "gap", with_sheet(good, sheet(
        '<row r="1"><c r="B1" t="inlineStr"><is><t>k</t></is></c></row><row r="2"><c r="B2"><v>1</v></c></row>'
        '<row r="4"><c r="B4"><v>2</v></c></row><row r="600"><c r="H600"><v>3</v></c></row>'))


    yield "edges", with_sheet(good, sheet(
        '<row r="700"><c r="B700"><v>7</v></c></row>'
        '<row r="1"><c r="A1" t="s" s=""><v>0</v></c><c r="B1" t="s"><v/></c><c r="C1" t="s"><v>1</v></c></row>'
        '<row r="2"><c r="B2"><v>1e-400</v></c><c r="C2"><v>+5</v></c><c r="D2"><x><v>5</v></x></c></row>'
        '<row r="3"><c r="B3" t="s"><v>0</v></c><c r="B3"><v>3</v></c><c r="C3"><v>0.5</v></c></row>'))
    yield "refused_cells", with_sheet(good, sheet(
        '<row r="2"><c r="B2"><v>+-5</v></c></row><row r="3"><c r="C3"><v>1<x>9</x>2</v></c></row>'
        '<row r="4"><c r="E4"><v>2</v><v>2</v></c></row>'))
    yield "decoy", with_sheet(good, (sheet_head().replace("<sheetData>", "") +
                                     '<extLst><ext><sheetData><row r="1"><c r="A1"><v>9</v></c></row></sheetData></ext>'
                                     '</extLst><sheetData><row r="2"><c r="B2"><v>1</v></c></row>' + SHEET_TAIL).encode())
    yield "not_worksheet", [(n, d.replace(b'Target="worksheets/sheet1.xml"', b'Target="workbook.xml"'))
                            if n == "xl/_rels/workbook.xml.rels" else (n, d) for n, d in good]


def edge_seeds():
    """The limits' edges: too large for a seed of parts or a stored entry, small once deflated."""
    good = sample_workbook_parts()
    # Text that deflates about 100:1, as plain text does, so that the ratio check lets it through
    # and the limits themselves are met.
    letters = random.Random(13)
    just_over = "".join("a" * 199 + chr(letters.randrange(ord("b"), ord("z") + 1))
                        for _ in range(((1 << 20) + (192 << 10)) // 200))
    yield "long_attribute", with_sheet(good, sheet(f'<row r="1" x="{just_over}"/>'))
    yield "long_comment", with_sheet(good, sheet(f"<!--{just_over}-->"))
    yield "long_instruction", with_sheet(good, sheet(f"<?x {just_over}?>"))
    rels = "".join(f'<Relationship Id="r{i}" Type="{REL_TYPE}worksheet" Target="worksheets/sheet1.xml"/>'
                   for i in range(10001))
    yield "many_relationships", [(n, f'{XML_DECL}<Relationships xmlns="{PKG_REL_NS}">{rels}</Relationships>'.encode())
                                 if n == "xl/_rels/workbook.xml.rels" else (n, d) for n, d in good]
    names = "".join(f'<sheet name="s{i}" sheetId="{i + 1}" r:id="rId1"/>' for i in range(10001))
    yield "many_sheets", [(n, f'{XML_DECL}<workbook xmlns="{MAIN_NS}" xmlns:r="{REL_NS}"><sheets>{names}</sheets>'
                              '</workbook>'.encode()) if n == "xl/workbook.xml" else (n, d) for n, d in good]
    cells = "".join(f'<row r="{r}">' + "".join(f'<c r="{c}{r}" t="s"><v>0</v></c>' for c in "ABCDEFG") + "</row>"
                    for r in range(1, 8))
    sst = f'{XML_DECL}<sst xmlns="{MAIN_NS}"><si><t>{just_over[:1_000_000]}</t></si></sst>'.encode()
    yield "text_copies", package_parts(["サンプル"], [sheet(cells)], sst)


def parts_text(parts) -> bytes:
    return b"".join(b"@@ " + n.encode() + b"\n" + d + b"\n" for n, d in parts)


def table_seeds():
    """Tables as schools export them, each a (name, bytes)."""
    class_list = "出席番号,氏名,国語,数学,英語\r\n1,青木,80,75,欠\r\n2,井上,,90,60\r\n3,上田,95,－,70\r\n4,江藤,70,８５,\r\n"
    yield "utf8", class_list.encode()
    yield "utf8_bom", b"\xef\xbb\xbf" + class_list.encode()
    yield "shift_jis", class_list.encode("cp932")
    yield "utf16le", b"\xff\xfe" + class_list.replace(",", "\t").encode("utf-16-le")
    yield "utf16be", b"\xfe\xff" + class_list.encode("utf-16-be")
    yield "quoted", '"名前","点 ""A""",b\n"x,y",12\n"改\n行",13,"1,234"\n'.encode()
    yield "semicolon", "a;b\n1,5;2\n3;4\n".encode()
    yield "paste", "80\t70\t60\n90\t\t50\n".encode()
    yield "wide", (",".join(f"c{i}" for i in range(300)) + "\n" + ",".join(str(i) for i in range(300)) + "\n").encode()
    yield "long", ("a,b\n" + "".join(f"{i},{i % 7}\n" for i in range(1, 700))).encode()


def ods_seeds():
    """content.xml of small spreadsheets, each a (name, bytes)."""
    ns = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
          'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
          'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
          'xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"')

    def doc(tables):
        body = "".join(f'<table:table table:name="{n}">{rows}</table:table>' for n, rows in tables)
        return (f'<?xml version="1.0" encoding="UTF-8"?><office:document-content {ns}><office:body>'
                f'<office:spreadsheet>{body}</office:spreadsheet></office:body></office:document-content>').encode()

    def text(t):
        return f'<table:table-cell office:value-type="string"><text:p>{t}</text:p></table:table-cell>'

    def num(v, rep=1):
        r = f' table:number-columns-repeated="{rep}"' if rep > 1 else ""
        return f'<table:table-cell office:value-type="float" office:value="{v}"{r}><text:p>{v}</text:p></table:table-cell>'

    sample = ("<table:table-row>" + text("得点") + text("1組") + text("2組") + "</table:table-row>"
              "<table:table-row>" + text("点") + num(80) + num(75) + "</table:table-row>"
              '<table:table-row table:number-rows-repeated="3"><table:table-cell/>' + num(60, 2) + "</table:table-row>"
              '<table:table-row table:number-rows-repeated="1048570"><table:table-cell table:number-columns-repeated="1024"/>'
              "</table:table-row>")
    yield "sample", doc([("サンプル", sample), ("データ１", sample)])
    kinds = ("<table:table-row>" + text("型") + text("a") + "</table:table-row><table:table-row><table:table-cell/>"
             '<table:table-cell office:value-type="date" office:date-value="2024-03-15T10:30:00"/>'
             '<table:table-cell office:value-type="time" office:time-value="PT12H30M00S"/>'
             '<table:table-cell office:value-type="currency" office:value="1234.5"/>'
             '<table:table-cell office:value-type="boolean" office:boolean-value="true"/>'
             '<table:table-cell office:value-type="percentage" office:value="0.25"/>'
             '<table:table-cell office:value-type="float" office:value="0" calcext:value-type="error"><text:p>#DIV/0!</text:p></table:table-cell>'
             '<table:covered-table-cell/></table:table-row><table:table-row><table:table-cell/>'
             '<table:table-cell office:value-type="string"><office:annotation><text:p>memo</text:p></office:annotation>'
             '<text:p>a<text:s text:c="3"/>b<text:tab/>c<text:line-break/><text:span>d</text:span></text:p><text:p>e</text:p>'
             "</table:table-cell></table:table-row>")
    yield "kinds", doc([("S", kinds)])
    yield "groups", doc([("S", "<table:table-header-rows><table:table-row>" + text("t") + text("h") +
                          "</table:table-row></table:table-header-rows><table:table-row-group><table:table-row>"
                          "<table:table-cell/>" + num(5) + "</table:table-row></table:table-row-group>")])


def main(out):
    for sub in ("table", "ods"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)
    for name, data in table_seeds():
        with open(os.path.join(out, "table", name + ".csv"), "wb") as f:
            f.write(data)
    for name, data in ods_seeds():
        with open(os.path.join(out, "ods", name + ".xml"), "wb") as f:
            f.write(data)
    for sub in ("workbook", "parts"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)
    for name, parts in seeds():
        write_workbook(os.path.join(out, "workbook", name + ".xlsx"), parts)
        # Stored entries too: there, mutations of the bytes reach the XML unchanged.
        write_workbook(os.path.join(out, "workbook", name + "_stored.xlsx"), parts, zipfile.ZIP_STORED)
        with open(os.path.join(out, "parts", name + ".txt"), "wb") as f:
            f.write(parts_text(parts))
    for name, parts in edge_seeds():
        write_workbook(os.path.join(out, "workbook", name + ".xlsx"), parts)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_seeds.py OUTDIR")
    main(sys.argv[1])

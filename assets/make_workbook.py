#!/usr/bin/python3
"""Makes the bundled workbook データＣ.xlsx beside this script.

Six worksheets of one layout: the title in A1, the unit in A2, up to six series names in B1..G1
and each series' values from row 2 down to its first empty cell, at most 500 (rows 2..501).
All data are made up for the lessons; nothing here describes real pupils or places.

  サンプル  test scores of three classes (点): the sheet users copy as the layout example,
            small enough to work through by hand
  データ１  50 m times with one decimal (秒)
  データ２  monthly mean temperatures of five made-up towns, below zero in winter (℃)
  データ３  daily steps of thirty pupils over six days, in the thousands (歩)
  データ４  travel times to school: one series of exactly 500 values, one that stops at a gap (分)
  データ５  softball throws with years typed as numbers for headers, three series (m)

Deterministic: fixed seeds, fixed document properties and fixed times inside the zip, so a
rerun gives the same bytes. Run with Debian's python3-openpyxl:

  /usr/bin/python3 assets/make_workbook.py [OUTPUT]
"""

import datetime
import io
import math
import os
import random
import sys
import zipfile

from openpyxl import Workbook
from openpyxl.styles import Alignment, Font

FIXED_TIME = datetime.datetime(2024, 4, 1, 9, 0, 0)
ZIP_TIME = (2024, 4, 1, 9, 0, 0)

HEADER_FONT = Font(bold=True)
NOTE_FONT = Font(italic=True, color="555555")


def lay_out(ws, title, unit, series, notes=()):
    """Writes one sheet: title A1, unit A2, names in row 1 from B, values from row 2 down.

    A value of None leaves the cell empty (a gap ends the series for the program)."""
    ws["A1"] = title
    ws["A2"] = unit
    ws["A1"].font = HEADER_FONT
    ws.column_dimensions["A"].width = max(14, 2.2 * len(title) + 2)
    for k, (name, values) in enumerate(series):
        column = 2 + k
        head = ws.cell(row=1, column=column, value=name)
        head.font = HEADER_FONT
        head.alignment = Alignment(horizontal="center")
        for n, v in enumerate(values):
            if v is not None:
                ws.cell(row=2 + n, column=column, value=v)
        letter = head.column_letter
        ws.column_dimensions[letter].width = 12
    for row, text in enumerate(notes, start=1):
        note = ws.cell(row=row, column=9, value=text)
        note.font = NOTE_FONT
    ws.freeze_panes = "B2"


def sample_sheet(ws):
    # Kept small and written out by hand so that its quartiles can be checked with pencil and paper.
    class1 = [72, 55, 90, 63, 48, 80, 68, 35, 76, 60, 95, 52, 70, 83, 58, 74, 42, 86, 65, 78]
    class2 = [64, 88, 53, 71, 39, 92, 67, 57, 77, 45, 82, 61, 98, 50, 73, 28, 84, 66, 69, 62, 75]
    class3 = [59, 82, 40, 71, 96, 47, 65, 23, 87, 54, 76, 62, 91, 44, 70, 85, 51, 79, 73]
    lay_out(ws, "算数テストの得点", "点",
            [("１組", class1), ("２組", class2), ("３組", class3)])


def clamp(x, low, high):
    return max(low, min(high, x))


def dash_sheet(ws):
    rng = random.Random(5001)
    groups = [("５年男子", 9.3, 18), ("５年女子", 9.7, 17), ("６年男子", 8.9, 19), ("６年女子", 9.3, 16)]
    series = []
    for name, mean, count in groups:
        values = [round(clamp(rng.gauss(mean, 0.6), 7.4, 11.8), 1) for _ in range(count)]
        series.append((name, values))
    lay_out(ws, "５０ｍ走のタイム", "秒", series)


def temperature_sheet(ws):
    rng = random.Random(5002)
    # (name, yearly mean, half of the swing between January and August)
    towns = [("ゆきみ町", 7.0, 14.5), ("かざはな村", 9.5, 13.0), ("みどり市", 15.0, 11.0),
             ("さざなみ市", 16.5, 10.0), ("はるかぜ島", 22.5, 6.0)]
    series = []
    for name, mean, swing in towns:
        values = []
        for month in range(1, 13):
            # Coldest in late January, warmest in early August.
            phase = 2 * math.pi * (month - 7.6) / 12
            values.append(round(mean + swing * math.cos(phase) + rng.uniform(-0.8, 0.8), 1))
        series.append((name, values))
    lay_out(ws, "５つの町の月平均気温（１月〜１２月）", "℃", series)


def steps_sheet(ws):
    rng = random.Random(5003)
    # Kept between 2,000 and 12,000 so that the axis runs in steps of 1,000.
    days = [("月", 7600, 1800), ("火", 7900, 1900), ("水", 7300, 1700),
            ("木", 7700, 1800), ("金", 8300, 1900), ("土", 6200, 2300)]
    series = []
    for name, mean, spread in days:
        values = [int(clamp(round(rng.gauss(mean, spread)), 2150, 11850)) for _ in range(30)]
        series.append((name, values))
    lay_out(ws, "５年生３０人の１日の歩数", "歩", series)


def commute_sheet(ws):
    rng = random.Random(5004)
    # Most pupils live near the school; a few come from far away.
    school = [int(clamp(round(rng.lognormvariate(2.6, 0.45)), 2, 55)) for _ in range(500)]
    # The class survey stops at the first empty cell: the late answers below it are not read.
    class_values = [12, 8, 15, 22, 5, 18, 10, 25, 14, 9, 30, 16, 7, 20, 11, 13, 27, 6, 17, 19]
    late_answers = [45, 3, 38, 41]
    lay_out(ws, "通学時間の調べ", "分",
            [("全校５００人", school), ("５年１組", class_values + [None] + late_answers)],
            notes=["B列は５００人分（２行目から５０１行目まで）です。",
                   "C列は２２行目が空白なので、その下の値は読み込まれません。"])


def throw_sheet(ws):
    rng = random.Random(5005)
    # The headers are years typed as numbers, not as text.
    years = [(2022, 27.0, 24), (2023, 28.5, 26), (2024, 29.5, 25)]
    series = []
    for year, mean, count in years:
        values = [int(clamp(round(rng.gauss(mean, 6.5)), 9, 52)) for _ in range(count)]
        series.append((year, values))
    lay_out(ws, "ソフトボール投げの記録（６年生）", "m", series)


def build():
    wb = Workbook()
    sample = wb.active
    sample.title = "サンプル"
    sample_sheet(sample)
    makers = [dash_sheet, temperature_sheet, steps_sheet, commute_sheet, throw_sheet]
    for i, make in enumerate(makers, start=1):
        make(wb.create_sheet("データ" + chr(0xFF10 + i)))
    # The sample sheet is the one that opens first.
    wb.active = 0
    for ws in wb.worksheets:
        ws.sheet_view.tabSelected = ws is sample

    props = wb.properties
    props.creator = "hakohige"
    props.lastModifiedBy = "hakohige"
    props.title = "データＣ"
    props.created = FIXED_TIME
    props.modified = FIXED_TIME
    return wb


def fixed_zip(data):
    """The same archive with every entry dated ZIP_TIME, so that reruns give the same bytes."""
    out = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(data)) as src, \
            zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as dst:
        for info in src.infolist():
            entry = zipfile.ZipInfo(info.filename, date_time=ZIP_TIME)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            dst.writestr(entry, src.read(info.filename))
    return out.getvalue()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "データＣ.xlsx")
    buffer = io.BytesIO()
    build().save(buffer)
    data = fixed_zip(buffer.getvalue())
    with open(target, "wb") as f:
        f.write(data)
    print(target)


if __name__ == "__main__":
    main()

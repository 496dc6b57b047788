#!/usr/bin/python3
"""Runs `hakohige summary` on one hostile workbook (or on the good ones) and checks the outcome.

    run_hostile.py PROGRAM FILES_DIR CASE
    run_hostile.py --list        the cases, one per line (the build makes one test of each)

A hostile file must end the program with exit code 1 and two lines on standard error: the
message "エラー N: <description> <the file> ...<the reason>" and one sentence of advice that names
the file, in which folder it lies, and what to do; nothing on standard output, promptly and
within a memory bound (the address space is capped, and the peak resident size is checked).
Whatever the outcome, the workbook's bytes, modification and change times stay as they were, and
no file appears beside it.
"""

import hashlib
import json
import os
import resource
import subprocess
import sys

from make_hostile import SECRET

ADDRESS_SPACE_CAP = 1 << 30   # bytes; a 1 GiB inflate cannot fit beside the program
PEAK_RSS_BOUND_KIB = 200 * 1024
WAIT_SECONDS = 60

UNREADABLE = 1004
NOT_FOUND = 53

# case: (file, failure number, a piece of the reason that must appear)
FAILING = {
    "bomb": ("bomb.xlsx", UNREADABLE, "大きすぎます"),
    "bomb_lying": ("bomb_lying.xlsx", UNREADABLE, "大きすぎます"),
    "entries_100k": ("entries_100k.xlsx", UNREADABLE, "部品の数が多すぎます"),
    "billion_laughs": ("billion_laughs.xlsx", UNREADABLE, "DOCTYPE"),
    "external_entity": ("external_entity.xlsx", UNREADABLE, "DOCTYPE"),
    "nested_10k": ("nested_10k.xlsx", UNREADABLE, "入れ子が深すぎます"),
    "shared_1m": ("shared_1m.xlsx", UNREADABLE, "共有文字列が多すぎます"),
    "text_50mb": ("text_50mb.xlsx", UNREADABLE, "長すぎます"),
    "truncated": ("truncated.xlsx", UNREADABLE, ""),
    "bad_crc": ("bad_crc.xlsx", UNREADABLE, "壊れています"),
    "empty": ("empty.xlsx", UNREADABLE, "空のファイル"),
    "random": ("random.xlsx", UNREADABLE, "ZIP 形式ではありません"),
    "ole2_encrypted": ("ole2_encrypted.xlsx", UNREADABLE, "パスワード"),
    "ole2_xls": ("ole2_xls.xlsx", UNREADABLE, ".xls"),
    "directory": ("directory.xlsx", NOT_FOUND, ""),
    "ods_bomb": ("ods_bomb.ods", UNREADABLE, "大きすぎます"),
    "ods_billion_laughs": ("ods_billion_laughs.ods", UNREADABLE, "DOCTYPE"),
    "ods_nested_10k": ("ods_nested_10k.ods", UNREADABLE, "入れ子が深すぎます"),
    "ods_text_50mb": ("ods_text_50mb.ods", UNREADABLE, "長すぎます"),
    "fods_billion_laughs": ("fods_billion_laughs.fods", UNREADABLE, "ファイルに DOCTYPE 宣言があります"),
    "fods_nested_10k": ("fods_nested_10k.fods", UNREADABLE, "ファイルの要素の入れ子が深すぎます"),
    "fods_unknown_encoding": ("fods_unknown_encoding.fods", UNREADABLE,
                              "ファイルの 1 行目の XML が正しくありません（読めない文字コードが指定されています）"),
    "ods_spaces_4g": ("ods_spaces_4g.ods", UNREADABLE, "長すぎます"),
    "csv_endless_line": ("csv_endless_line.csv", UNREADABLE, "長すぎます"),
    "csv_nul": ("csv_nul.csv", UNREADABLE, "NUL 文字"),
    "csv_not_text": ("csv_not_text.csv", UNREADABLE, "文字コードが分かりません"),
    "token_attribute": ("token_attribute.xlsx", UNREADABLE, "1 MiB を超える"),
    "token_comment": ("token_comment.xlsx", UNREADABLE, "1 MiB を超える"),
    "token_pi": ("token_pi.xlsx", UNREADABLE, "1 MiB を超える"),
    "bzip2_lying": ("bzip2_lying.xlsx", UNREADABLE, "対応していない圧縮方式です"),
    "stored_size_lying": ("stored_size_lying.xlsx", UNREADABLE, "大きすぎます"),
    "relationships_840k": ("relationships_840k.xlsx", UNREADABLE, "関係が多すぎます"),
    "package_relationships_960k": ("package_relationships_960k.xlsx", UNREADABLE, "関係が多すぎます"),
    "sheets_1680k": ("sheets_1680k.xlsx", UNREADABLE, "シートが多すぎます"),
    "text_copies": ("text_copies.xlsx", UNREADABLE, "文字列の合計が大きすぎます"),
    "not_worksheet": ("not_worksheet.xlsx", UNREADABLE, "ワークシートではありません"),
    "line_break_name": ("line_break_name.xlsx", UNREADABLE, "a\\nエラー 0: 偽の行.xml の 1 行目の XML が正しくありません（途中で終わっています）"),
    "long_value": ("long_value.xlsx", UNREADABLE, "…」を読めません"),
}

DESCRIPTIONS = {UNREADABLE: "ブックを読み込めません。", NOT_FOUND: "ファイルが見つかりません。"}

# The cases that must load, each checked in main().
LOADING = ["good", "shared_1m_last", "bundled", "zip64_end", "comment_signature", "rows_out_of_order", "ods_repeats", "csv_2gb"]

# Outputs that must never be written: render is given each, in a folder of its own beside the
# files, and must refuse it with exit code 1, a message and advice, leaving the folder as it was.
# case: (the arguments after the input, the piece of the message that says why)
OUTPUTS = {
    "output_is_input": (["--plot", "{dir}/data.json"], "（入力のファイルと同じです）"),
    "output_links_to_input": (["--plot", "{dir}/図.svg"], "（入力のファイルと同じです）"),
    "output_is_fifo": (["--plot", "{dir}/fifo.png"], "（普通のファイルではありません）"),
    "output_is_device": (["--plot", "{dir}/null.png"], "（普通のファイルではありません）"),
    "output_half_missing": (["--table", "{dir}/t.png", "--plot", "{dir}/no/such/p.png"], "（フォルダーがありません）"),
    "output_too_many_pixels": (["--explain", "{dir}/e.png", "--scale", "8"], "4000 万ピクセルを超えます"),
}

BUNDLED_SHEETS = ["サンプル", "データ１", "データ２", "データ３", "データ４", "データ５"]


def cap_memory():
    resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_CAP, ADDRESS_SPACE_CAP))


def run(program, args):
    """(exit code, stdout, stderr, peak resident KiB) of one run under the caps."""
    with subprocess.Popen([program] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          preexec_fn=cap_memory) as proc:
        try:
            out, err = proc.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
            raise AssertionError(f"no answer within {WAIT_SECONDS} s: {args}")
        # communicate() has reaped the child; its usage is in the children's total.
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        return proc.returncode, out.decode("utf-8", "replace"), err.decode("utf-8", "replace"), peak


def fingerprint(path):
    st = os.stat(path)
    digest = ""
    if os.path.isfile(path):
        with open(path, "rb") as f:
            digest = hashlib.file_digest(f, "sha256").hexdigest() if hasattr(hashlib, "file_digest") \
                else hashlib.sha256(f.read()).hexdigest()
    return (st.st_size, st.st_mtime_ns, st.st_ctime_ns, st.st_mode, digest)


def near(path):
    """The names in the workbook's folder that could be a lock file or a copy of it."""
    stem = os.path.splitext(os.path.basename(path))[0]
    return sorted(n for n in os.listdir(os.path.dirname(path) or ".") if stem in n)


class Untouched:
    def __init__(self, path):
        self.path = path

    def __enter__(self):
        self.before = fingerprint(self.path)
        self.neighbours = near(self.path)
        return self

    def __exit__(self, *exc):
        if exc[0] is None:
            assert fingerprint(self.path) == self.before, f"{self.path} was changed by a load"
            assert near(self.path) == self.neighbours, \
                f"files appeared beside {self.path}: {sorted(set(near(self.path)) - set(self.neighbours))}"


def check_failing(program, files, case):
    name, number, reason = FAILING[case]
    path = os.path.join(files, name)
    with Untouched(path):
        code, out, err, peak = run(program, ["summary", "--file", path, "--format", "json"])
    print(f"{case}: exit {code}, peak {peak} KiB\n  {err.strip()}")
    assert code == 1, f"exit code {code}, expected 1; stderr: {err!r}"
    assert out == "", f"nothing belongs on standard output: {out[:200]!r}"
    lines = err.strip("\n").split("\n")
    assert len(lines) == 2, f"a line of message and a line of advice expected: {err[:500]!r}"
    advice = lines[1]
    assert f"「{os.path.basename(path)}」（フォルダー「{os.path.dirname(path)}」）" in advice, \
        f"the advice should name the file and its folder: {advice!r}"
    assert advice.endswith("ください。"), f"the advice should say what to do: {advice!r}"
    assert len(advice) < 400, "the advice should be short"
    head = f"エラー {number}: {DESCRIPTIONS[number]} "
    assert lines[0].startswith(head), f"message should begin {head!r}: {lines[0]!r}"
    assert path in lines[0], f"message should name the file {path}: {lines[0]!r}"
    assert reason in lines[0], f"message should say {reason!r}: {lines[0]!r}"
    assert len(lines[0]) < 400, "the message should be short"
    assert SECRET not in out + err, "an external entity was read"
    assert peak <= PEAK_RSS_BOUND_KIB, f"peak resident size {peak} KiB"


def check_loads(program, path, sheets, expect=None):
    """Loads every sheet; each load exits 0 and leaves the file as it was."""
    for sheet in sheets:
        with Untouched(path):
            code, out, err, peak = run(program, ["summary", "--file", path, "--sheet", sheet,
                                                 "--format", "json"])
        print(f"{os.path.basename(path)} {sheet}: exit {code}, peak {peak} KiB")
        assert code == 0, f"{path} {sheet}: exit {code}: {err!r}"
        result = json.loads(out)
        assert result["sheet"] == sheet
        if expect:
            expect(result)
        assert peak <= PEAK_RSS_BOUND_KIB, f"peak resident size {peak} KiB"


def listing(folder):
    """Every name in the folder and below, with its kind and bytes."""
    out = []
    for root, dirs, names in os.walk(folder):
        for n in sorted(dirs + names):
            path = os.path.join(root, n)
            st = os.lstat(path)
            out.append((os.path.relpath(path, folder), st.st_mode, fingerprint(path) if os.path.isfile(path) else None))
    return sorted(out)


def check_output(program, files, case):
    args, reason = OUTPUTS[case]
    folder = os.path.join(files, "outputs-" + case)
    if os.path.isdir(folder):
        subprocess.run(["rm", "-rf", folder], check=True)
    os.makedirs(folder)
    data = os.path.join(folder, "data.json")
    with open(data, "w") as f:
        # 6 series of 500 values: its explanation at scale 8 would be some 200 million pixels.
        f.write(",".join("ABCDEF") + "\n")
        for i in range(500):
            f.write(",".join(str((i * (k + 3)) % 101) for k in range(6)) + "\n")
    os.symlink("data.json", os.path.join(folder, "図.svg"))
    os.mkfifo(os.path.join(folder, "fifo.png"))
    if case == "output_is_device":
        # Made in the test's own folder, never the system's /dev; only root may.
        if os.geteuid() != 0:
            print(f"{case}: skipped, only root makes a device node")
            return
        os.mknod(os.path.join(folder, "null.png"), 0o666 | 0o020000, os.makedev(1, 3))
    before = listing(folder)
    code, out, err, peak = run(program, ["render", "--file", data] + [a.format(dir=folder) for a in args])
    print(f"{case}: exit {code}, peak {peak} KiB\n  {err.strip()}")
    assert code == 1, f"exit code {code}, expected 1; stderr: {err!r}"
    lines = err.strip("\n").split("\n")
    assert len(lines) == 2, f"a line of message and a line of advice expected: {err[:500]!r}"
    assert lines[0].startswith("エラー "), f"the failure's number first: {lines[0]!r}"
    assert reason in lines[0], f"message should say {reason!r}: {lines[0]!r}"
    assert lines[1].endswith("ください。"), f"the advice should say what to do: {lines[1]!r}"
    assert listing(folder) == before, "the folder changed"
    assert peak <= PEAK_RSS_BOUND_KIB, f"peak resident size {peak} KiB"
    subprocess.run(["rm", "-rf", folder], check=True)


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(list(FAILING) + LOADING + list(OUTPUTS)))
        return
    program, files, case = sys.argv[1:4]
    if case in FAILING:
        check_failing(program, files, case)
    elif case in OUTPUTS:
        check_output(program, files, case)
    elif case == "good":
        def expect(r):
            if r["sheet"] == "サンプル":
                assert r["title"] == "テストの点数" and r["unit"] == "点"
                assert [s["count"] for s in r["series"]] == [5, 4]
        check_loads(program, os.path.join(files, "good.xlsx"), ["サンプル", "データ１"], expect)
        check_loads(program, os.path.join(files, "readonly.xlsx"), ["サンプル"], expect)
    elif case == "shared_1m_last":
        def expect(r):
            assert r["title"] == "s999999"
            assert [(s["name"], s["count"]) for s in r["series"]] == [("s999999", 1)]
        check_loads(program, os.path.join(files, "shared_1m_last.xlsx"), ["サンプル"], expect)
    elif case in ("zip64_end", "comment_signature"):
        def expect(r):
            assert [s["count"] for s in r["series"]] == [5, 4]
        check_loads(program, os.path.join(files, case + ".xlsx"), ["サンプル"], expect)
    elif case == "rows_out_of_order":
        def expect(r):
            assert r["title"] == "表題"
            assert [(s["name"], s["values"]) for s in r["series"]] == [("組", [20, 30, 0])]
        check_loads(program, os.path.join(files, "rows_out_of_order.xlsx"), ["サンプル"], expect)
    elif case == "ods_repeats":
        def expect(r):
            assert r["title"] == "表題"
            assert [(s["name"], s["count"], s["max"]) for s in r["series"]] == [("組", 500, 7)]
        check_loads(program, os.path.join(files, "ods_repeats.ods"), ["サンプル"], expect)
    elif case == "csv_2gb":
        # Reading stops after the 500th value of each series, long before the end of the file.
        def expect(r):
            assert [(s["name"], s["count"]) for s in r["series"]] == [("国語", 500), ("数学", 500)]
            assert len(r["tableNotes"]) == 3
        check_loads(program, os.path.join(files, "csv_2gb.csv"), [""], expect)
    elif case == "bundled":
        # The workbook beside the program, as the window and the command line find it.
        path = os.path.join(os.path.dirname(os.path.abspath(program)), "データＣ.xlsx")
        check_loads(program, path, BUNDLED_SHEETS)
    else:
        sys.exit(f"unknown case {case}")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print(f"FAILED: {e}", file=sys.stderr)
        sys.exit(1)

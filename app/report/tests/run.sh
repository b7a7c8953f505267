#!/usr/bin/env bash
# vardel-report end to end, against the windows themselves.
#   run.sh REPORT DRIVE SOURCE WORK WITH_JOINT
# 1. The windows open each record of records/, check it and save their text
#    report (and one PDF through the save dialog's filter).
# 2. vardel-report over those records plus a foreign, an empty, an
#    overfull and a missing file: reports for the four records, one error
#    line for each other file, exit status 1.
# 3. Its text reports equal the windows' byte for byte, apart from the date
#    and time; its PDF and OpenDocument reports hold the key results.
set -uo pipefail
report=$1 drive=$2 source=$3 work=$4 with_joint=${5:-0}
rm -rf "$work" && mkdir -p "$work/records" "$work/window" && cd "$work" || exit 1
cp "$source"/records/*.vdl records/
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1. The windows. Each record opens in a fresh window, as vardel-report
# assumes: the window is closed after each record and shown again.
{
    echo "clock 2026-12-13 09:05:07"
    for name in beam-default beam-failing; do
        echo "click collect_Form1.Command1"; echo "advance 1"
        echo "file records/$name.vdl"; echo "click beam_Form1.Command7"
        echo "click beam_Form1.Command1"
        echo "file window/$name.txt"; echo "click beam_Form1.Command4"
        if [ $name = beam-default ]; then echo "file window/$name.pdf"; echo "click beam_Form1.Command4"; fi
        echo "close beam_Form1"
    done
    for name in anchor-default anchor-failing; do
        echo "click collect_Form1.Command4"; echo "advance 1000"
        echo "file records/$name.vdl"; echo "click Anchor_Main.Command7"
        echo "click Anchor_Main.Command1"; echo "click Anchor_Main.Command2"
        echo "file window/$name.txt"; echo "click Anchor_Main.Command5"
        echo "close Anchor_Main"
    done
    # The splice joint from its window only: its opening check as a PDF.
    if [ "$with_joint" = 1 ]; then
        echo "click collect_Form1.Command3"; echo "advance 1"; echo "click Joint_Main.Command2"
        echo "file window/joint-default.pdf"; echo "click Joint_Main.Command4"
    fi
} > window.scn
"$drive" window.scn > window.out 2> window.err || fail "the window session failed: $(tail -1 window.out)"

# 2. vardel-report.
printf 'not a record\001at all\001' | iconv -f UTF-8 -t GBK > records/foreign.vdl
: > records/empty.vdl
printf 'x\001%.0s' $(seq 40) > records/overfull.vdl
"$report" --format txt -o out records/*-*.vdl records/foreign.vdl records/empty.vdl records/overfull.vdl \
    records/missing.vdl > txt.out 2> txt.err
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
[ "$(grep -c ' -> ' txt.out)" -eq 4 ] || fail "expected four reports: $(cat txt.out)"
for bad in foreign overfull; do
    grep -q "records/$bad.vdl: 不是已知工具的工程记录" txt.err || fail "no error for $bad: $(cat txt.err)"
done
grep -q "records/empty.vdl: 文件为空" txt.err || fail "no error for the empty file"
grep -q "records/missing.vdl: 无法读取" txt.err || fail "no error for the missing file"
# A folder that cannot be written gives an error per file and no report.
mkdir -p locked && chmod a-w locked
if [ "$(id -u)" -ne 0 ]; then
    "$report" --format txt -o locked records/beam-default.vdl > /dev/null 2> locked.err
    [ $? -eq 1 ] && grep -q "无法写入" locked.err || fail "a write failure was not reported"
fi
"$report" records/beam-default.vdl records/anchor-default.vdl -o out > /dev/null 2>&1 || fail "pdf run failed"
"$report" --format odt records/beam-default.vdl records/anchor-default.vdl -o out > /dev/null 2>&1 || fail "odt run failed"
"$report" --format doc records/beam-default.vdl > /dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown format is not refused"

# 3. Byte for byte against the windows, the date and time masked.
mask() { LC_ALL=C sed -E 's#[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}:[0-9]{2}:[0-9]{2}#DATE#' "$1"; }
for name in beam-default beam-failing anchor-default anchor-failing; do
    [ -s "window/$name.txt" ] || { fail "the window wrote no report for $name"; continue; }
    cmp -s <(mask "window/$name.txt") <(mask "out/$name.txt") || fail "$name: text report differs from the window's"
done

# Key results of each tool's default check, in the PDF text and in the
# OpenDocument content.
beam_keys=("简支梁设计计算书" "工程一之LL1" "88.12" "58.75" "201.01N/mm2" "36.85N/mm2" "20.03" "验算通过" "满足" "GB 50017-2003")
anchor_keys=("柱脚锚栓计算书" "工程一" "M1" "2.51" "-1.57" "430.63" "57.96" "98.8" "满足要求")
check_pdf() {
    local expected=$1 pdf=$2; shift 2
    local pages
    pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    [ "$pages" = "$expected" ] || fail "$pdf: $pages pages, expected $expected"
    # The PDF maps some ideographs back to the radicals that share their
    # glyphs (工 as ⼯): compare in compatibility-normalised form.
    local text
    text=$(pdftotext -layout "$pdf" - 2>/dev/null |
        python3 -c 'import sys, unicodedata; print(unicodedata.normalize("NFKC", sys.stdin.read()))')
    for k in "$@"; do grep -qF -- "$k" <<< "$text" || fail "$pdf lacks $k"; done
    grep -qE "第 ?1 ?. ?共 ?$expected" <<< "$text" || fail "$pdf: no page numbers"
}
check_pdf 2 out/beam-default.pdf "${beam_keys[@]}"
check_pdf 2 out/anchor-default.pdf "${anchor_keys[@]}"
check_pdf 2 window/beam-default.pdf "${beam_keys[@]}"
[ "$with_joint" = 1 ] && check_pdf 3 window/joint-default.pdf "拼接节点计算书" "节点1" "79.28KN" "124KN" "1.87KN" "验算通过" "满足" "CECS 102"
for odt in beam anchor; do
    file=out/$odt-default.odt
    unzip -tq "$file" > /dev/null || { fail "$file is not a valid zip"; continue; }
    [ "$(unzip -p "$file" mimetype)" = "application/vnd.oasis.opendocument.text" ] || fail "$file: wrong mimetype"
    content=$(unzip -p "$file" content.xml)
    keys="${odt}_keys[@]"
    for k in "${!keys}"; do grep -qF -- "$k" <<< "$content" || fail "$file lacks $k"; done
    grep -q "Pictures/" <<< "$(unzip -l "$file")" || fail "$file holds no drawing"
done

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))

#!/usr/bin/env bash
# vardel-report end to end, against the windows themselves.
#   run.sh REPORT DRIVE SOURCE WORK TOOLS
# TOOLS lists the tools built ("beam;anchor;joint;singlebeam"); the records
# of the others are left out.
# 1. The windows open each record of records/, check it and save their text
#    report (and for each tool's default record a PDF, through the save
#    dialog's filter).
# 2. vardel-report over those records plus a foreign, an empty, an
#    overfull and a missing file: a report for each record, one error line
#    for each other file, exit status 1.
# 3. Its text reports equal the windows' byte for byte, apart from the date
#    and time; its PDF and OpenDocument reports hold the key results.
set -uo pipefail
report=$1 drive=$2 source=$3 work=$4 tools=${5:-beam;anchor}
# CMake hands the list over with its separators escaped ("beam\;anchor").
built=";${tools//\\/};"
rm -rf "$work" && mkdir -p "$work/records" "$work/window" && cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# How each tool's window is driven: its launcher button, the window, its
# open-record button, the buttons of the check it runs after opening, its
# report button, and how far the clock moves on (at once) before its hidden
# clock label first reads it.
declare -A launcher=([beam]=Command1 [anchor]=Command4 [joint]=Command3 [singlebeam]=Command7)
declare -A window=([beam]=beam_Form1 [anchor]=Anchor_Main [joint]=Joint_Main [singlebeam]=SingleBeam_main)
declare -A opens=([beam]=Command7 [anchor]=Command7 [joint]=Command6 [singlebeam]=Command6)
declare -A checks=([beam]="Command1" [anchor]="Command1 Command2" [joint]=Command2 [singlebeam]=Command1)
declare -A reports=([beam]=Command4 [anchor]=Command5 [joint]=Command4 [singlebeam]=Command4)
declare -A settle=([beam]=1 [anchor]=1000 [joint]=1 [singlebeam]=1)
tools=()
for tool in beam anchor joint singlebeam; do
    [[ $built == *";$tool;"* ]] && tools+=("$tool") && cp "$source"/records/$tool-*.vdl records/
done
names=()
for f in records/*-*.vdl; do names+=("$(basename "$f" .vdl)"); done

# 1. The windows. Each record opens in a fresh window, as vardel-report
# assumes: the window is closed after each record and shown again.
{
    echo "clock 2026-12-13 09:05:07"
    for name in "${names[@]}"; do
        tool=${name%%-*} w=${window[${name%%-*}]}
        echo "click collect_Form1.${launcher[$tool]}"; echo "advance ${settle[$tool]}"
        echo "file records/$name.vdl"; echo "click $w.${opens[$tool]}"
        for c in ${checks[$tool]}; do echo "click $w.$c"; done
        echo "file window/$name.txt"; echo "click $w.${reports[$tool]}"
        if [ "$name" = "$tool-default" ]; then echo "file window/$name.pdf"; echo "click $w.${reports[$tool]}"; fi
        echo "close $w"
    done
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
[ "$(grep -c ' -> ' txt.out)" -eq "${#names[@]}" ] || fail "expected ${#names[@]} reports: $(cat txt.out)"
for bad in foreign overfull; do
    grep -q "records/$bad.vdl: 不是已知工具的工程记录" txt.err || fail "no error for $bad: $(cat txt.err)"
done
grep -q "records/empty.vdl: 文件为空" txt.err || fail "no error for the empty file"
grep -q "records/missing.vdl: 无法读取" txt.err || fail "no error for the missing file"
# A record its tool refuses to check gives the refusal and no report.
if [[ $built == *";singlebeam;"* ]]; then
    LC_ALL=C sed 's#L/250#L/0#' records/singlebeam-default.vdl > refused.vdl
    "$report" --format txt -o refused refused.vdl > /dev/null 2> refused.err
    [ $? -eq 1 ] && grep -q "refused.vdl: 单跨梁设计无法验算该记录：挠度控制值无效" refused.err && [ ! -e refused/refused.txt ] ||
        fail "a refused check was not told: $(cat refused.err)"
    # A design force that is no number or nothing, and case 2-4 with the
    # spacing c typed 0 (60 000 forces, which once hung the check): in every
    # format the refusal, exit status 1, no report, and no time to speak of.
    LC_ALL=C sed 's#\x0193.6\x01#\x01nan\x01#' records/singlebeam-default.vdl > pd-nan.vdl
    LC_ALL=C sed 's#\x0193.6\x01#\x01\x01#' records/singlebeam-default.vdl > pd-empty.vdl
    LC_ALL=C sed 's#\x011-1\x016\x01\x01\x01\x01#\x012-4\x016\x01\x01\x010\x01#' records/singlebeam-default.vdl > c-zero.vdl
    for f in pd-nan pd-empty c-zero; do
        cmp -s $f.vdl records/singlebeam-default.vdl && fail "$f.vdl was not made"
    done
    for format in txt pdf odt; do
        for f in pd-nan pd-empty c-zero; do
            timeout 20 "$report" --format $format -o refused $f.vdl > /dev/null 2> $f.err
            status=$?
            [ $status -eq 1 ] && grep -q "$f.vdl: 单跨梁设计无法验算该记录：" $f.err && [ ! -e refused/$f.$format ] ||
                fail "$f.vdl ($format): status $status, $(cat $f.err)"
        done
    done
    grep -q "集中力设计值 Pd 应满足" pd-nan.err && grep -q "集中力设计值 Pd 应满足" pd-empty.err ||
        fail "the design force was not named: $(cat pd-nan.err pd-empty.err)"
    grep -q "荷载间距c过小" c-zero.err || fail "the spacing was not refused: $(cat c-zero.err)"
    # A case code the catalogue does not hold ("9-9"): the window refuses its
    # check by name, as vardel-report does in every format, and neither
    # writes a report of the case left selected under that code.
    cp "$source"/refused/singlebeam-oddcode.vdl oddcode.vdl
    odd="荷载受力形式“9-9”不在荷载形式表中，无法验算！"
    for format in txt pdf odt; do
        "$report" --format $format -o refused oddcode.vdl > /dev/null 2> oddcode.err
        status=$?
        [ $status -eq 1 ] && grep -qF "oddcode.vdl: 单跨梁设计无法验算该记录：$odd" oddcode.err &&
            [ ! -e refused/oddcode.$format ] || fail "oddcode.vdl ($format): status $status, $(cat oddcode.err)"
    done
    printf '%s\n' "click collect_Form1.Command7" "file oddcode.vdl" "click SingleBeam_main.Command6" \
        "click SingleBeam_main.Command1" "file window/oddcode.txt" "click SingleBeam_main.Command4" > oddcode.scn
    "$drive" oddcode.scn > oddcode.out 2>&1
    grep -qF "$odd" oddcode.out && grep -qF "单跨梁尚未进行验算！" oddcode.out && [ ! -e window/oddcode.txt ] ||
        fail "the window did not refuse the code 9-9: $(cat oddcode.out)"
fi
# A beam span or an anchor plate length of 0: the check is refused as the
# window refuses it, and vardel-report gives the refusal, exit status 1 and
# no report, in every format.
declare -A zeroed=([beam]='s#\x016\x013\x01#\x010\x013\x01#' [anchor]='s#\x01 700\x01#\x01 0\x01#')
declare -A zeroRefusal=([beam]="梁长 L 应满足" [anchor]="底板长 L 应满足")
for tool in beam anchor; do
    [[ $built == *";$tool;"* ]] || continue
    LC_ALL=C sed "${zeroed[$tool]}" records/$tool-default.vdl > $tool-zero.vdl
    cmp -s $tool-zero.vdl records/$tool-default.vdl && fail "$tool-zero.vdl was not made"
    for format in txt pdf; do
        "$report" --format $format -o refused $tool-zero.vdl > /dev/null 2> $tool-zero.err
        status=$?
        [ $status -eq 1 ] && grep -q "$tool-zero.vdl: .*无法验算该记录：${zeroRefusal[$tool]}" $tool-zero.err &&
            [ ! -e refused/$tool-zero.$format ] || fail "$tool-zero.vdl ($format): status $status, $(cat $tool-zero.err)"
    done
done
# A folder that cannot be written gives an error per file and no report.
mkdir -p locked && chmod a-w locked
if [ "$(id -u)" -ne 0 ]; then
    "$report" --format txt -o locked records/beam-default.vdl > /dev/null 2> locked.err
    [ $? -eq 1 ] && grep -q "无法写入" locked.err || fail "a write failure was not reported"
fi
defaults=()
for tool in "${tools[@]}"; do defaults+=("records/$tool-default.vdl"); done
"$report" "${defaults[@]}" -o out > /dev/null 2>&1 || fail "pdf run failed"
"$report" --format odt "${defaults[@]}" -o out > /dev/null 2>&1 || fail "odt run failed"
"$report" --format doc records/beam-default.vdl > /dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown format is not refused"

# 3. Byte for byte against the windows, the date and time masked.
mask() { LC_ALL=C sed -E 's#[0-9]{4}/[0-9]{1,2}/[0-9]{1,2} [0-9]{1,2}:[0-9]{2}:[0-9]{2}#DATE#' "$1"; }
for name in "${names[@]}"; do
    [ -s "window/$name.txt" ] || { fail "the window wrote no report for $name"; continue; }
    cmp -s <(mask "window/$name.txt") <(mask "out/$name.txt") || fail "$name: text report differs from the window's"
done

# Key results of each tool's default check, in the PDF text (of the window's
# PDF and of vardel-report's) and in the OpenDocument content, and the pages
# each PDF takes.
declare -A pages=([beam]=3 [anchor]=2 [joint]=3 [singlebeam]=2)
beam_keys=("简支梁设计计算书" "工程一之LL1" "88.12" "58.75" "201.01" "36.85" "299.5" "20.03" "验算通过" "满足" "GB 50017-2003")
anchor_keys=("柱脚锚栓计算书" "工程一" "M1" "2.51" "-1.57" "430.63" "57.96" "98.8" "满足要求")
joint_keys=("拼接节点计算书" "节点1" "79.28" "124" "1.87" "17.6" "112.5" "16.5" "验算通过" "满足" "CECS 102")
singlebeam_keys=("单跨梁设计计算书" "工程一" "LL1" "46.8" "140.4" "208.52" "24.83" "14.02" "1/ 428.1" "验算通过" "满足" "GB 50017-2003")
check_pdf() {
    local expected=$1 pdf=$2; shift 2
    local pages
    pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    [ "$pages" = "$expected" ] || fail "$pdf: $pages pages, expected $expected"
    # The text layer names the characters shown (工 as 工, not the radical
    # ⼯ that shares its glyph), so the keys are found as they are.
    local text
    text=$(pdftotext -layout "$pdf" - 2>/dev/null)
    for k in "$@"; do grep -qF -- "$k" <<< "$text" || fail "$pdf lacks $k"; done
    grep -qE "第 ?1 ?. ?共 ?$expected" <<< "$text" || fail "$pdf: no page numbers"
}
# The single-span rows whose text lines take other shapes: a total typed by
# hand (its note in the caption, its symbol, the value typed) and a load per
# metre.
if [[ $built == *";singlebeam;"* ]]; then
    "$report" -o out records/singlebeam-typed.vdl records/singlebeam-tube.vdl > /dev/null 2>&1 ||
        fail "the single-span pdf run failed"
    check_pdf 2 out/singlebeam-typed.pdf "集中力标准值（直接输入）" "集中力设计值（直接输入）" "93.6" "46.8" "计算简图（1-1）"
    check_pdf 2 out/singlebeam-tube.pdf "均布力标准值" "qk=qg+qq =10+6" "19.8" "kN/m" "计算简图（1-9）"
fi
for tool in "${tools[@]}"; do
    keys="${tool}_keys[@]"
    check_pdf "${pages[$tool]}" out/$tool-default.pdf "${!keys}"
    check_pdf "${pages[$tool]}" window/$tool-default.pdf "${!keys}"
    file=out/$tool-default.odt
    unzip -tq "$file" > /dev/null || { fail "$file is not a valid zip"; continue; }
    [ "$(unzip -p "$file" mimetype)" = "application/vnd.oasis.opendocument.text" ] || fail "$file: wrong mimetype"
    content=$(unzip -p "$file" content.xml)
    for k in "${!keys}"; do grep -qF -- "$k" <<< "$content" || fail "$file lacks $k"; done
    grep -q "Pictures/" <<< "$(unzip -l "$file")" || fail "$file holds no drawing"
    # The mimetype entry first and stored; well-formed XML; the faces named
    # (the CJK sans face for text, the Kai face for the title) and the
    # document's own page styles listed in the manifest.
    [ "$(unzip -Z1 "$file" | head -1)" = mimetype ] && unzip -Zv "$file" mimetype | grep "compression method: *none" > /dev/null ||
        fail "$file: mimetype is not the first, stored entry"
    for part in content.xml styles.xml; do
        unzip -p "$file" $part | python3 -c 'import sys, xml.dom.minidom as m; m.parseString(sys.stdin.buffer.read())' ||
            fail "$file: $part is not well-formed"
    done
    grep -q 'style:font-name-asian="Noto Sans CJK SC"' <<< "$content" || fail "$file names no CJK sans face"
    grep -q 'style:font-name-asian="AR PL UKai CN"' <<< "$content" || fail "$file names no Kai face for the title"
    grep -q 'font-family="Sans"' <<< "$content" && fail "$file still names the generic Sans"
    grep -q 'full-path="styles.xml"' <<< "$(unzip -p "$file" META-INF/manifest.xml)" || fail "$file: styles not in the manifest"
    grep -q '<text:page-count' <<< "$(unzip -p "$file" styles.xml)" || fail "$file: no page count in the footer"
done

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))

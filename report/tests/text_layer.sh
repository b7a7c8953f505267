#!/usr/bin/env bash
# The PDF reports of every tool built, as a reader extracts their text
# (pdftotext, from poppler-utils):
#   text_layer.sh REPORT RECORDS WORK TOOLS
# RECORDS holds the tools' project records (<tool>-<case>.vdl); TOOLS lists
# the tools built ("beam;anchor;joint").
# - no radical or compatibility ideograph stands for an ideograph the page
#   shows (⼯ for 工), and every report holds 工程名称;
# - a record whose project name is 100 000 characters without a blank gives
#   a report whose title block begins with the name and says where it is cut
#   and how long it is.
set -uo pipefail
report=$1 records=$2 work=$3 tools=${4:-beam}
built=";${tools//\\/};"
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

files=()
for f in "$records"/*-*.vdl; do
    tool=$(basename "$f"); tool=${tool%%-*}
    [[ $built == *";$tool;"* ]] && files+=("$f")
done
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no records of the tools built"; exit 1; }

# A long project name (the first field of an anchor record), the rest of the
# anchor tool's default record kept.
long=$(python3 -c 'print(("工程一之钢结构厂房次梁" * 10000)[:100000], end="")')
if [[ $built == *";anchor;"* ]]; then
    { printf '%s' "$long" | iconv -f UTF-8 -t GBK; LC_ALL=C sed 's/^[^\x01]*//' "$records/anchor-default.vdl"; } > long.vdl
    files+=(long.vdl)
fi

"$report" --format pdf -o out "${files[@]}" > report.out 2> report.err || fail "vardel-report failed: $(cat report.err)"
for f in "${files[@]}"; do
    name=$(basename "$f" .vdl)
    pdftotext "out/$name.pdf" "$name.txt" 2> /dev/null || { fail "$name: no text"; continue; }
    python3 - "$name.txt" "$name" << 'PY' || fail "$name: $(cat "$name.why")"
import sys
text = open(sys.argv[1], encoding="utf-8").read()
why = []
blocks = [(0x2E80, 0x2EFF), (0x2F00, 0x2FDF), (0xF900, 0xFAFF), (0x2F800, 0x2FA1F)]
odd = sorted({c for c in text if any(a <= ord(c) <= b for a, b in blocks)})
if odd:
    why.append("look-alike code points " + " ".join("U+%04X" % ord(c) for c in odd))
if "工程名称" not in text and sys.argv[2] != "long":
    why.append("no 工程名称")
open(sys.argv[2] + ".why", "w").write("; ".join(why))
sys.exit(1 if why else 0)
PY
done
# The name's column of the title block (from 25 + 0.14 x 165 mm, 0.46 x 165 mm
# wide) inside the page's body (25 to 275 mm from the top), in points: the
# text of the pages' headers, footers and other cells kept out of it.
if [[ $built == *";anchor;"* ]]; then
    pdftotext -x 137 -y 71 -W 213 -H 709 out/long.pdf long.txt
    python3 -c 'import sys; t = "".join(open("long.txt", encoding="utf-8").read().split())
sys.exit(("工程一之钢结构厂房次梁" * 10000)[:1000] + "……（名称共100000字，以下从略）" not in t)' ||
        fail "the long name does not begin the title block, cut with its length"
fi

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))

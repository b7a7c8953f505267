#!/usr/bin/env python3
"""vardel-report --book end to end, read back as a reader reads it.

    book.py REPORT SOURCE WORK TOOLS

One book of the records of the tools built (passing and failing), a record
its tool refuses and a file that is no record, then its pages through
pdftotext: the contents name the page each chapter starts on, the summary's
verdicts are the chapters' own, the page numbers run through the book. A
book of the good records alone exits 0; an unwritable book leaves no file.
"""
import os
import re
import shutil
import subprocess
import sys

report, source, work, tools = sys.argv[1:5]
built = [t for t in tools.replace("\\", "").split(";") if t]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def pages_of(pdf):
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return pages


def squeeze(s):
    return re.sub(r"\s+", "", s)


records = []
for tool in ("beam", "anchor", "joint", "singlebeam"):
    if tool in built:
        for kind in ("default", "failing"):
            path = os.path.join(source, "records", f"{tool}-{kind}.vdl")
            shutil.copy(path, work)
            records.append(os.path.join(work, f"{tool}-{kind}.vdl"))
unchecked = []
if "singlebeam" in built:
    shutil.copy(os.path.join(source, "refused", "singlebeam-oddcode.vdl"), work)
    unchecked.append(os.path.join(work, "singlebeam-oddcode.vdl"))
foreign = os.path.join(work, "notes.vdl")
with open(foreign, "w") as f:
    f.write("not a record\n")
unchecked.append(foreign)

book = os.path.join(work, "book.pdf")
run = subprocess.run([report, "--book", book, "--project", "测试工程 一号厂房", *records, *unchecked],
                     capture_output=True, text=True)
if run.returncode != 1:
    fail(f"a book with unchecked records exits {run.returncode}, not 1: {run.stderr}")
if not os.path.exists(book):
    fail("no book written")
    sys.exit(1)
for path in unchecked:
    if os.path.basename(path) not in run.stderr:
        fail(f"{path} not told as unchecked: {run.stderr}")

pages = pages_of(book)
total = len(pages)
info = subprocess.run(["pdfinfo", book], capture_output=True, text=True).stdout
if not re.search(rf"^Pages:\s+{total}$", info, re.M):
    fail(f"pdftotext pages {total} against pdfinfo {info}")

# Every page counts the whole book and names the project in its header.
for n, page in enumerate(pages, 1):
    if squeeze(f"第 {n} 页 共 {total} 页") not in squeeze(page):
        fail(f"page {n} does not say it is page {n} of {total}")
    if "测试工程 一号厂房" not in page:
        fail(f"page {n} has no project in its header")

cover = squeeze(pages[0])
for word in ("结构计算书", "工程名称", "测试工程一号厂房", "计算日期", "计算", "校对", "审核"):
    if word not in cover:
        fail(f"the cover lacks {word}")

# The contents: one line a record, in the order given, with the page its
# chapter starts on; that page opens the chapter (its title block) and
# names the chapter in its header.
summary_page = next(i for i, p in enumerate(pages) if "控制验算项目" in p)
contents = "\n".join(pages[1:summary_page])
entries = re.findall(r"^\s*(\d+)\s+(\S+计算书|\S*未验算）?)\s+(.*?)\s+(\d+|—)\s*$", contents, re.M)
names = [os.path.basename(p) for p in records + unchecked]
if [int(e[0]) for e in entries] != list(range(1, len(names) + 1)):
    fail(f"contents entries {entries} are not the {len(names)} records in order")
starts = []
for number, title, member, page in entries:
    if page == "—":
        continue
    p = int(page)
    starts.append(p)
    if not 1 <= p <= total:
        fail(f"contents entry {number} points at page {p} of {total}")
        continue
    text = pages[p - 1]
    if title not in text or "设计依据" not in text:
        fail(f"page {p} does not open chapter {number} ({title})")
if starts != sorted(starts) or len(set(starts)) != len(starts):
    fail(f"chapters do not follow each other: {starts}")
if len(starts) != len(records):
    fail(f"{len(records)} records checked, {len(starts)} chapters in the contents")

# The summary: each checked record's verdict is its chapter's conclusion.
summary = pages[summary_page]
if not re.search(rf"验算汇总\s+{summary_page + 1}\s*$", contents, re.M):
    fail(f"the contents do not place the summary on page {summary_page + 1}")
rows = re.findall(r"^\s*(\d+)\s+(.*?)\s+(满足|不满足|未验算)\s*$", summary, re.M)
verdicts = {int(n): v for n, _, v in rows}
for i, p in enumerate(starts):
    # The chapter runs to the next one's start.
    end = starts[i + 1] - 1 if i + 1 < len(starts) else total
    chapter = squeeze("".join(pages[p - 1:end]))
    m = re.search(r"结论：.*?（(满足|不满足)）", chapter)
    if not m:
        fail(f"chapter {i + 1} has no conclusion")
        continue
    if verdicts.get(i + 1) != m.group(1):
        fail(f"summary row {i + 1} says {verdicts.get(i + 1)}, its chapter {m.group(1)}")
for k in range(len(records) + 1, len(names) + 1):
    if verdicts.get(k) != "未验算":
        fail(f"summary row {k} ({names[k - 1]}) is not 未验算: {verdicts.get(k)}")
if "failing" in " ".join(names) and "不满足" not in verdicts.values():
    fail("no failing record in the summary")

# The good records alone: exit 0, the records' own project.
good = os.path.join(work, "good.pdf")
run = subprocess.run([report, "--book", good, *records], capture_output=True, text=True)
if run.returncode != 0 or not os.path.exists(good):
    fail(f"a book of good records: status {run.returncode}, {run.stderr}")

# A book that cannot be written leaves nothing behind and says so.
blocked = os.path.join(work, "no-such-folder", "book.pdf")
run = subprocess.run([report, "--book", blocked, *records], capture_output=True, text=True)
if run.returncode != 1 or os.path.exists(blocked) or "无法写入计算书" not in run.stderr:
    fail(f"an unwritable book: status {run.returncode}, {run.stderr}")

print(f"{len(failures)} failure(s); book of {total} pages")
sys.exit(1 if failures else 0)

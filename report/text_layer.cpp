/*
 * Rewrites the ToUnicode CMap streams of a PDF so that each destination code point listed in the
 * ideograph table maps to its paired code point, then repairs the file around the changed bytes.
 * withUnifiedIdeographs finds each stream through its /ToUnicode reference and its object header,
 * and hands the stream bytes to unifiedCMap. unifiedCMap runs sections over the bfrange bodies
 * with ranges, then over the bfchar bodies with chars; both rely on tokens and the UTF-16 hex
 * helpers. The file is rebuilt with new /Length digits, and the recorded shifts move each in-use
 * xref offset and startxref. Input of an unexpected shape comes back unchanged.
 */
#include "report/text_layer.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <utility>

namespace vardel::report {
namespace {

// One table entry: a code point and the code point it is replaced with.
struct Pair {
    char32_t from, to;
};
// unifiedIdeograph searches this table with std::lower_bound, so the included entries must be in
// ascending order of `from`.
constexpr Pair kIdeographs[] = {
#include "report/ideographs.inc"
};

// A destination of a ToUnicode map: UTF-16BE in hex, "<5DE5>", "<D87EDC00>".
std::optional<char32_t> oneCodePoint(const QByteArray& hex) {
    bool ok = false;
    // Four digits are one UTF-16 unit, and a lone surrogate is no code point: "5DE5" gives U+5DE5,
    // while "D87E" gives nothing.
    if (hex.size() == 4) {
        const uint u = hex.toUInt(&ok, 16);
        if (ok && (u < 0xD800 || u > 0xDFFF)) return char32_t(u);
    } else if (hex.size() == 8) {
        // Eight digits must be a high surrogate then a low one: "D87EDC00" gives 0x10000 + (0x7E
        // << 10) + 0 = U+2F800.
        const uint hi = hex.left(4).toUInt(&ok, 16);
        bool ok2 = false;
        const uint lo = hex.mid(4).toUInt(&ok2, 16);
        if (ok && ok2 && hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF)
            return char32_t(0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00));
    }
    // Other lengths, such as a destination of several code points, give nothing, so callers keep
    // the token as written.
    return std::nullopt;
}

// The inverse of oneCodePoint, in uppercase zero-padded units: U+2F800 becomes 0x1F800 after the
// subtraction, which splits into D87E and DC00.
QByteArray utf16Hex(char32_t c) {
    auto unit = [](uint u) { return QByteArray::number(u, 16).toUpper().rightJustified(4, '0'); };
    if (c < 0x10000) return unit(c);
    c -= 0x10000;
    return unit(0xD800 + (c >> 10)) + unit(0xDC00 + (c & 0x3FF));
}

// `hex` with a look-alike replaced by its unified ideograph.
QByteArray unifiedHex(const QByteArray& hex) {
    const std::optional<char32_t> c = oneCodePoint(hex);
    // 0 is the table's no-match value, so an unreadable or unlisted destination keeps its original
    // spelling.
    const char32_t u = c ? unifiedIdeograph(*c) : 0;
    return u ? utf16Hex(u) : hex;
}

// The tokens of a CMap section: <hex> strings, [ and ].
QList<QByteArray> tokens(const QByteArray& text) {
    // Keeps only hex strings and brackets and skips every other byte, so callers rebuild the
    // spacing themselves.
    QList<QByteArray> out;
    for (qsizetype i = 0; i < text.size();) {
        const char ch = text[i];
        if (ch == '<') {
            const qsizetype end = text.indexOf('>', i);
            // A '<' without a closing '>' yields no tokens at all.
            if (end < 0) return {};
            out << text.mid(i, end - i + 1);
            i = end + 1;
        } else if (ch == '[' || ch == ']') {
            out << QByteArray(1, ch);
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// Strips the angle brackets: "<5DE5>" gives "5DE5".
QByteArray inner(const QByteArray& token) {
    return token.mid(1, token.size() - 2);
}

// The body of a bfrange section, rewritten; nothing when it cannot be read.
std::optional<QByteArray> ranges(const QByteArray& body) {
    const QList<QByteArray> t = tokens(body);
    QByteArray out = "\n";
    for (qsizetype i = 0; i < t.size();) {
        // Each entry needs three tokens (low, high, then a destination or an array). A trailing
        // fragment fails the section, and unifiedCMap then returns the CMap untouched.
        if (i + 2 >= t.size()) return std::nullopt;
        const QByteArray lo = t[i], hi = t[i + 1];
        out += lo + ' ' + hi + ' ';
        if (t[i + 2] == "[") {
            out += '[';
            // Each array element is its own destination and is unified on its own.
            for (i += 3; i < t.size() && t[i] != "]"; ++i) out += '<' + unifiedHex(inner(t[i])) + "> ";
            // An array with no closing bracket fails the section.
            if (i == t.size()) return std::nullopt;
            out += "]\n";
            ++i;
            continue;
        }
        // A range onto consecutive code points from a base: spelled out as
        // an array when one of them is a look-alike.
        bool ok = false, ok2 = false;
        const uint first = inner(lo).toUInt(&ok, 16), last = inner(hi).toUInt(&ok2, 16);
        const std::optional<char32_t> base = oneCodePoint(inner(t[i + 2]));
        bool reaches = false;
        // Checks every code point of the range: <0010> <0012> onto base B tests B, B+1 and B+2.
        if (ok && ok2 && base && last >= first)
            for (uint k = 0; k <= last - first; ++k) reaches = reaches || unifiedIdeograph(*base + k) != 0;
        // A base destination can only express consecutive code points, so a range that reaches a
        // listed code point is spelled out element by element.
        if (reaches) {
            out += '[';
            for (uint k = 0; k <= last - first; ++k) {
                const char32_t u = unifiedIdeograph(*base + k);
                out += '<' + utf16Hex(u ? u : *base + k) + "> ";
            }
            out += "]\n";
        } else {
            out += t[i + 2] + '\n';
        }
        i += 3;
    }
    return out;
}

// The body of a bfchar section, rewritten.
std::optional<QByteArray> chars(const QByteArray& body) {
    const QList<QByteArray> t = tokens(body);
    // A bfchar body is source/destination pairs, so an odd token count means it cannot be read.
    if (t.size() % 2) return std::nullopt;
    QByteArray out = "\n";
    // Source codes are copied as they are; only the destinations are unified.
    for (qsizetype i = 0; i < t.size(); i += 2) out += t[i] + " <" + unifiedHex(inner(t[i + 1])) + ">\n";
    return out;
}

// Each section between `begin` and `end` rewritten by `rewrite`.
template <typename Rewrite>
std::optional<QByteArray> sections(const QByteArray& cmap, const QByteArray& begin, const QByteArray& end,
                                   Rewrite rewrite) {
    // The text outside the bodies, the begin and end keywords included, is copied verbatim.
    QByteArray out;
    qsizetype at = 0;
    for (qsizetype b; (b = cmap.indexOf(begin, at)) >= 0;) {
        const qsizetype from = b + begin.size();
        const qsizetype e = cmap.indexOf(end, from);
        // A begin keyword without its end, or a body the rewrite rejects, fails the whole pass.
        if (e < 0) return std::nullopt;
        const std::optional<QByteArray> body = rewrite(cmap.mid(from, e - from));
        if (!body) return std::nullopt;
        out += cmap.mid(at, from - at) + *body;
        // Resuming at `e` copies the end keyword along with the next stretch of unchanged text.
        at = e;
    }
    return out + cmap.mid(at);
}

// The number written after `key` at `at`, and where it ends.
std::optional<std::pair<qint64, qsizetype>> numberAt(const QByteArray& bytes, qsizetype at) {
    // Reads the run of ASCII digits that starts exactly at `at`. No digits gives an empty string,
    // which toLongLong rejects. The pair holds the value and the index just past the last digit.
    qsizetype end = at;
    while (end < bytes.size() && bytes[end] >= '0' && bytes[end] <= '9') ++end;
    bool ok = false;
    const qint64 n = bytes.mid(at, end - at).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return std::pair{n, end};
}

}  // namespace

char32_t unifiedIdeograph(char32_t c) {
    // The comparator looks only at `from`, so the result is the first entry not below `c`.
    const auto it = std::lower_bound(std::begin(kIdeographs), std::end(kIdeographs), c,
                                     [](const Pair& p, char32_t v) { return p.from < v; });
    return it != std::end(kIdeographs) && it->from == c ? it->to : 0;
}

QByteArray unifiedCMap(const QByteArray& cmap) {
    // Ranges are rewritten before single characters. If either pass fails, the original CMap is
    // returned, never a half-rewritten one.
    const std::optional<QByteArray> r = sections(cmap, "beginbfrange", "endbfrange", ranges);
    if (!r) return cmap;
    const std::optional<QByteArray> c = sections(*r, "beginbfchar", "endbfchar", chars);
    return c ? *c : cmap;
}

QByteArray withUnifiedIdeographs(const QByteArray& pdf) {
    // The ToUnicode streams, as Qt writes them: "N 0 obj\n<< /Length L >>\n
    // stream\n" and L bytes of an uncompressed CMap.
    struct Edit {
        qsizetype at, length;  // the stream's data in `pdf`
        QByteArray data;
        qsizetype lengthAt, lengthEnd;  // the digits of its /Length
    };
    QList<Edit> edits;
    static const QByteArray key = "/ToUnicode ";
    // Every /ToUnicode reference is followed, so a stream shared by several fonts is met more than
    // once.
    for (qsizetype k = pdf.indexOf(key); k >= 0; k = pdf.indexOf(key, k + 1)) {
        const auto object = numberAt(pdf, k + key.size());
        if (!object) return pdf;
        // The leading newline stops "1 0 obj" from matching inside "11 0 obj".
        const QByteArray head = '\n' + QByteArray::number(object->first) + " 0 obj\n<< /Length ";
        const qsizetype h = pdf.indexOf(head);
        if (h < 0) return pdf;
        const auto length = numberAt(pdf, h + head.size());
        static const QByteArray open = " >>\nstream\n";
        // The length digits must be followed directly by the dictionary's end and the stream
        // keyword, so the dictionary can hold no other entries.
        if (!length || pdf.mid(length->second, open.size()) != open) return pdf;
        const qsizetype at = length->second + open.size();
        // The declared length must end exactly at endstream, or the file is left alone.
        if (at + length->first > pdf.size() || !pdf.mid(at + length->first).startsWith("\nendstream"))
            return pdf;
        // A stream already queued through an earlier reference is skipped.
        if (std::any_of(edits.begin(), edits.end(), [&](const Edit& e) { return e.at == at; })) continue;
        const QByteArray data = unifiedCMap(pdf.mid(at, length->first));
        edits.append({at, qsizetype(length->first), data, h + head.size(), length->second});
    }
    // Sorted by position so the rebuild can copy the file from front to back.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at < b.at; });

    // The file again, and how far each old offset moves.
    QByteArray out;
    QList<std::pair<qsizetype, qsizetype>> shifts;  // old position, shift of what follows
    qsizetype at = 0, shift = 0;
    for (const Edit& e : edits) {
        const QByteArray digits = QByteArray::number(e.data.size());
        // Copies up to the length digits, writes the new length, copies up to the data, then
        // appends the new data.
        out += pdf.mid(at, e.lengthAt - at) + digits + pdf.mid(e.lengthEnd, e.at - e.lengthEnd) + e.data;
        // The shift is cumulative. For example, a 999-byte stream grown to 1003 bytes turns 3
        // length digits into 4 and adds 4 data bytes, so everything after it moves 5 bytes
        // further.
        shift += (digits.size() - (e.lengthEnd - e.lengthAt)) + (e.data.size() - e.length);
        shifts.append({e.at, shift});
        at = e.at + e.length;
    }
    out += pdf.mid(at);
    // An offset past an edit's data start takes that edit's running shift. Because shifts is in
    // ascending order, the last match is the one that counts. An object header lies before its own
    // data and is not moved by its own edit.
    auto moved = [&](qint64 offset) {
        qsizetype s = 0;
        for (const auto& [position, by] : shifts)
            if (offset > position) s = by;
        return offset + s;
    };

    // The cross-reference table: "xref\n0 N\n" and N entries of 20 bytes,
    // "OOOOOOOOOO GGGGG n \n"; then "startxref\nOFFSET".
    const qsizetype x = out.lastIndexOf("\nxref\n");
    if (x < 0) return pdf;
    // Skips "\nxref\n" to the subsection line, such as "0 N".
    const qsizetype subsection = x + 6;
    const qsizetype space = out.indexOf(' ', subsection), eol = out.indexOf('\n', subsection);
    const auto count = numberAt(out, space + 1);
    if (space < 0 || eol < 0 || !count || count->second != eol) return pdf;
    for (qint64 i = 0; i < count->first; ++i) {
        // Entries are 20 bytes each, so entry i starts at eol + 1 + 20·i.
        const qsizetype entry = eol + 1 + i * 20;
        // Free entries, and entries that would run past the end, are left as they are.
        if (entry + 20 > out.size() || out[entry + 17] != 'n') continue;
        const auto offset = numberAt(out, entry);
        if (!offset) return pdf;
        // Ten digits are replaced by ten, so every later entry stays where it was.
        out.replace(entry, 10, QByteArray::number(moved(offset->first)).rightJustified(10, '0'));
    }
    static const QByteArray startxref = "startxref\n";
    const qsizetype s = out.lastIndexOf(startxref);
    const auto start = s < 0 ? std::nullopt : numberAt(out, s + startxref.size());
    if (!start) return pdf;
    // startxref has no fixed width, so its digits are replaced by however many the moved value
    // needs.
    out.replace(s + startxref.size(), start->second - s - startxref.size(),
                QByteArray::number(moved(start->first)));
    return out;
}

}  // namespace vardel::report

// The text layer of a PDF: what a reader's search, copy and text extraction
// give for the glyphs on the pages.
#pragma once

#include <QByteArray>

namespace vardel::report {

// The CJK sans face maps a unified ideograph and its look-alike radical
// (工 U+5DE5 and ⼯ U+2F2F, 一 and ⼀, 长 and ⻓) or compatibility ideograph to
// one glyph, and the ToUnicode map Qt's PDF writer makes from the face names
// the look-alike: a search for "工程" then finds nothing. The reports only
// ever hold the unified ideographs, so every such code point in the
// ToUnicode maps of `pdf` is replaced by its unified ideograph; the streams'
// lengths, the cross-reference offsets and startxref follow the change. A
// file of another shape than Qt's writer makes is returned unchanged.
QByteArray withUnifiedIdeographs(const QByteArray& pdf);

// The ToUnicode CMap `cmap` with each destination that is a look-alike
// replaced by its unified ideograph (a range onto consecutive code points
// that reaches one becomes a range onto an array).
QByteArray unifiedCMap(const QByteArray& cmap);

// The unified ideograph a radical or compatibility ideograph stands for, or
// 0 when `c` is none.
char32_t unifiedIdeograph(char32_t c);

}  // namespace vardel::report

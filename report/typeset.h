// Lays a report document out as an A4 PDF (text, tables and the drawing as
// vectors) or as an OpenDocument text (the drawing as a picture), with Qt's
// own writers.
#pragma once

#include "files/flows.h"
#include "report/document.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QPaintDevice;
class QPainter;
class QPdfWriter;
class QTextDocument;

namespace vardel::report {

// The file bytes; empty when the document could not be written.
QByteArray pdf(const Document& d);
QByteArray odt(const Document& d);
QByteArray typeset(const Document& d, files::ReportFormat format);

// A page of the PDF: the span of the laid-out document it shows and, when
// the span continues a table, that table's header row repeated above it.
// Lengths in the layout's units (dots of the PDF writer).
struct PageSpan {
    qreal top = 0, bottom = 0;
    qreal headerTop = 0, headerBottom = 0;  // equal when no header is repeated
};

// The document pdf() paints: `d` laid out on `device` (a PDF writer at the
// report's resolution) as one long page the width of the A4 body, and the
// pages cut from it. Pages are cut between paragraphs and between table
// rows, never through a row (a row taller than a page is cut between its
// lines); a heading, a drawing and a group row stay on the page of what
// follows them. The project and member stand in the title block's second
// column, a long name in paragraphs of eight lines (and rows of 128 lines)
// broken where the whole name breaks, so the layout's work grows with its
// length only.
struct PdfLayout {
    std::unique_ptr<QTextDocument> document;
    QList<PageSpan> pages;
};
PdfLayout pdfLayout(const Document& d, QPaintDevice* device);

// The pieces a PDF of several documents (a calculation book) shares with a
// single report: the writer set up for A4 at the report's resolution; any
// document laid out as a report is (one long page the body's width, cut
// between paragraphs and rows); and one page of it painted with the
// running header and the page count.
void setUpPdfWriter(QPdfWriter& writer, const QString& title);
PdfLayout pdfLayout(std::unique_ptr<QTextDocument> document, QPaintDevice* device);
struct PageFurniture {
    QString left;    // the running header's left part: the project
    QString right;   // its right part: the document or chapter
    int number = 1;  // this page's number, from 1
    int total = 1;   // the pages of the whole file
};
void paintPage(QPainter& painter, const PdfLayout& layout, qsizetype page, const PageFurniture& furniture);

}  // namespace vardel::report

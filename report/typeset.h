// Lays a report document out as an A4 PDF (text, tables and the drawing as
// vectors) or as an OpenDocument text (the drawing as a picture), with Qt's
// own writers.
#pragma once

#include "files/flows.h"
#include "report/document.h"

#include <QByteArray>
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

// The document pdf() paints a page of at a time: `d` laid out on `device`
// (a PDF writer at the report's resolution) in pages of the A4 body. The
// project and member stand in the title block's second column, a long name
// in paragraphs of eight lines (and rows of 128 lines) broken where
// the whole name breaks, so the layout's work grows with its length only.
std::unique_ptr<QTextDocument> pdfDocument(const Document& d, QPaintDevice* device);

// The pieces a PDF of several documents (a calculation book) shares with a
// single report: the writer set up for A4 at the report's resolution, a
// document laid out on the writer in pages of the body, and one page of a
// laid-out document painted with its running header and page count.
void setUpPdfWriter(QPdfWriter& writer, const QString& title);
void layOutOnPages(QTextDocument& doc, QPaintDevice* device);
struct PageFurniture {
    QString left;    // the running header's left part: the project
    QString right;   // its right part: the document or chapter
    int number = 1;  // this page's number, from 1
    int total = 1;   // the pages of the whole file
};
void paintPage(QPainter& painter, QTextDocument& laidOut, int page, const PageFurniture& furniture);

}  // namespace vardel::report

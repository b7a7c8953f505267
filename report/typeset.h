// Lays a report document out as an A4 PDF (text, tables and the drawing as
// vectors) or as an OpenDocument text (the drawing as a picture), with Qt's
// own writers.
#pragma once

#include "files/flows.h"
#include "report/document.h"

#include <QByteArray>

namespace vardel::report {

// The file bytes; empty when the document could not be written.
QByteArray pdf(const Document& d);
QByteArray odt(const Document& d);
QByteArray typeset(const Document& d, files::ReportFormat format);

}  // namespace vardel::report

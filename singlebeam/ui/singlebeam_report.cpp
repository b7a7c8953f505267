#include "singlebeam/ui/singlebeam_report.h"

#include "report/builder.h"
#include "report/tools.h"
#include "singlebeam/engine/catalogue.h"
#include "singlebeam/engine/record.h"
#include "singlebeam/ui/diagrams.h"

namespace vardel::singlebeam {
namespace {

const report::ReportKind& kind() {
    static const report::ReportKind k{QStringLiteral("单跨梁设计计算书"),
                                      QStringLiteral("单跨梁设计"),
                                      QStringLiteral("梁编号"),
                                      {QStringLiteral("《钢结构设计规范》GB 50017-2003")},
                                      QStringLiteral("验算通过！")};
    return k;
}

// "计算模型基本参数：长  L =7 M a=2.5 M" -> caption and value.
report::Row captioned(const QString& text) {
    report::Row r;
    const int colon = text.indexOf(QStringLiteral("："));
    r.label = text.left(colon).simplified();
    r.value = colon < 0 ? QString() : text.mid(colon + 1).simplified();
    return r;
}

// "支座反力      RA = qd * c ... =19.32 KN": caption, formula, value and
// unit; the full-width "＝" of a stress line parts formula and value as "="
// does.
report::Row step(QString text) {
    const int wide = text.lastIndexOf(QStringLiteral("＝"));
    if (wide >= 0) text[wide] = QLatin1Char('=');
    return report::parseRow(text);
}

}  // namespace

report::Document reportDocument(const QStringList& lines) {
    report::Document d = report::beginDocument(kind(), lines);
    report::readBody(lines, d,
                     {[](const QString& heading) {
                          return heading.startsWith(QStringLiteral("四、")) ||
                                 heading.startsWith(QStringLiteral("五、"));
                      },
                      [](const QString& line, bool calculation) {
                          return QList<report::Row>{calculation ? step(line) : captioned(line)};
                      }});
    // The diagram of the load case the report names.
    const LoadCase* loadCase = &kCases[0];
    if (const report::Row* r = report::findRow(d.inputs, QStringLiteral("荷载受力形式")))
        if (const LoadCase* named = findCase(r->value.toStdString())) loadCase = named;
    d.pictures << report::drawingPicture(
        caseDrawing(*loadCase), QSizeF(300, 200),
        QStringLiteral("计算简图（") + QString::fromUtf8(loadCase->code) + QStringLiteral("）"));
    return d;
}

}  // namespace vardel::singlebeam

// Declares the single-span beam to vardel-report: a record is opened and
// calculated as a fresh window does it.
void registerSingleBeamReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("单跨梁设计"),
        singlebeam::kRecordSlots,
        [](const QStringList& fields) { return singlebeam::isSingleBeamRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            const singlebeam::RecordReport r =
                singlebeam::reportRecord(report::stdStrings(fields), dateTime.toStdString());
            return report::outcome(r.lines, singlebeam::reportDocument, r.refusal);
        },
    });
}

#include "joint/ui/joint_report.h"

#include "joint/engine/documents.h"
#include "joint/engine/layout.h"
#include "joint/engine/record.h"
#include "joint/ui/joint_drawing.h"
#include "report/builder.h"
#include "report/tools.h"

#include <QRegularExpression>

namespace vardel::joint {
namespace {

const report::ReportKind& kind() {
    static const report::ReportKind k{QStringLiteral("拼接节点计算书"),
                                      QStringLiteral("拼接节点设计"),
                                      QStringLiteral("节点号"),
                                      {QStringLiteral("《钢结构设计规范》GB 50017-2003"),
                                       QStringLiteral("《门式刚架轻型房屋钢结构技术规程》CECS 102：2002")},
                                      QStringLiteral("验算通过！")};
    return k;
}

bool hasColon(const QString& s) {
    return s.contains(QLatin1Char(':')) || s.contains(QStringLiteral("："));
}

// A line of the report may hold several items side by side ("ef3:  50
// ef4:  50", "弯矩  M： 90  KN.M          剪力  V： 15  KN"): the pieces between
// runs of four or more blanks, a piece without a colon joined to the
// caption before it ("螺栓排数：    四 排").
QStringList items(const QString& line) {
    static const QRegularExpression gap(QStringLiteral("\\s{4,}"));
    QStringList out;
    for (const QString& piece : line.trimmed().split(gap, Qt::SkipEmptyParts)) {
        if (!out.isEmpty() && !hasColon(piece) &&
            (out.last().endsWith(QLatin1Char(':')) || out.last().endsWith(QStringLiteral("："))))
            out.last() += QStringLiteral("  ") + piece;
        else
            out << piece;
    }
    return out;
}

// Explanations of the symbols ("b、bs-分别为端板和加劲肋板的宽度",
// "dc、tc -- 节点域柱腹板宽度和厚度") and remarks without a value, across
// the whole row.
report::Row note(const QString& text) {
    report::Row r;
    r.label = text.simplified();
    r.note = true;
    return r;
}

QList<report::Row> rowsOf(const QString& line, bool calculation) {
    // "Nt = M*efh/(2*Σy²)" and the like: a formula without a value.
    static const QRegularExpression formula(QStringLiteral("^(\\S+) = (.*)$"));
    const QRegularExpressionMatch f = formula.match(line);
    if (calculation && f.hasMatch() && !hasColon(line)) {
        report::Row r;
        r.label = f.captured(1);
        r.formula = line;
        return {r};
    }
    QList<report::Row> rows;
    for (const QString& piece : items(line)) {
        const bool valued = hasColon(piece) || piece.contains(QStringLiteral("≥"));
        const bool explanation = piece.contains(QLatin1Char('-')) && !piece.contains(QLatin1Char('=')) &&
                                 !piece.contains(QStringLiteral("≥"));
        if (valued && !explanation) {
            report::Row r = report::parseRow(piece);
            static const QRegularExpression numbered(QStringLiteral("^\\d+\\."));
            r.label.remove(numbered);
            rows << r;
        } else {
            rows << note(piece);
        }
    }
    return rows;
}

}  // namespace

report::Document reportDocument(const QStringList& lines) {
    report::Document d = report::beginDocument(kind(), lines);
    report::readBody(
        lines, d,
        {[](const QString& heading) { return heading.startsWith(QStringLiteral("五、")); }, rowsOf});
    // The bolt layout of the row count the report names.
    int rows = kOpeningRows;
    if (const report::Row* r = report::findRow(d.inputs, QStringLiteral("螺栓排数")))
        for (size_t k = 0; k < kRowItems.size(); ++k)
            if (QString::fromUtf8(kRowItems[k]).trimmed() == r->value) rows = kMinRows + int(k);
    d.pictures << report::drawingPicture(boltLayoutDrawing(rows), QSizeF(250, 470),
                                         QStringLiteral("端板螺栓布置"));
    return d;
}

}  // namespace vardel::joint

// Declares the splice joint to vardel-report: a record is opened and checked
// as a fresh window does it.
void registerJointReport() {
    using namespace vardel;
    report::addTool({
        QStringLiteral("拼接节点设计"),
        joint::kRecordSlots,
        [](const QStringList& fields) { return joint::isJointRecord(report::stdStrings(fields)); },
        [](const QStringList& fields, const QString& dateTime) {
            const joint::RecordReport r =
                joint::reportRecord(report::stdStrings(fields), dateTime.toStdString());
            return report::outcome(r.lines, joint::reportDocument, r.refusal);
        },
    });
}

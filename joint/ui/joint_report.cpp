#include "joint/ui/joint_report.h"

#include "joint/engine/documents.h"
#include "joint/engine/layout.h"
#include "joint/engine/record.h"
#include "joint/ui/joint_drawing.h"
#include "report/builder.h"
#include "report/tools.h"

#include <QHash>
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

// What the symbols of the report stand for, as its own explanations say.
QString nameOf(const QString& symbol) {
    static const QRegularExpression spacing(QStringLiteral("^ef\\d+$"));
    if (spacing.match(symbol).hasMatch()) return QStringLiteral("螺栓位置");
    static const QHash<QString, QString> names{
        {QStringLiteral("b"), QStringLiteral("端板宽度")},
        {QStringLiteral("bs"), QStringLiteral("加劲肋板宽度")},
        {QStringLiteral("ew"), QStringLiteral("螺栓中心至腹板表面的距离")},
        {QStringLiteral("ef"), QStringLiteral("螺栓中心至翼缘板表面的距离")},
        {QStringLiteral("a"), QStringLiteral("螺栓的间距")},
        {QStringLiteral("db"), QStringLiteral("斜梁端部高度或节点域高度")},
        {QStringLiteral("dc"), QStringLiteral("节点域柱腹板宽度")},
        {QStringLiteral("tc"), QStringLiteral("节点域柱腹板厚度")},
        {QStringLiteral("Nt"), QStringLiteral("一个高强螺栓的拉力设计值")},
        {QStringLiteral("Nv"), QStringLiteral("单个螺栓承受的剪力")},
        {QStringLiteral("Nvb"), QStringLiteral("单个螺栓的抗剪承载力设计值")},
        {QStringLiteral("τ"), QStringLiteral("节点域剪应力")},
        {QStringLiteral("t"), QStringLiteral("端板所需厚度")},
    };
    return names.value(symbol);
}

// A row the report prints as a bare symbol ("ef3:  50", "Nt: 79.28  KN")
// takes the symbol's name as its caption; the layout's lengths are in mm.
report::Row named(report::Row r, bool calculation) {
    if (!r.label.isEmpty()) return r;
    r.label = nameOf(r.formula);
    if (!calculation && r.unit.isEmpty() && !r.value.isEmpty() && !nameOf(r.formula).isEmpty())
        r.unit = QStringLiteral("mm");
    return r;
}

QList<report::Row> rowsOf(const QString& line, bool calculation) {
    // "Nv = 0.5 * V / n = 0.5 * 15 / 4 = 1.87  KN  （n-螺栓排数）": a formula
    // in symbols and with its values, then its result, its unit and a remark
    // (which stays with the formula); "τ = 1.2E6* M / (db * dc * tc)" alone
    // where its check is not made.
    static const QRegularExpression formula(QStringLiteral("^(\\S+) = (.*)$"));
    const QRegularExpressionMatch f = formula.match(line);
    if (calculation && f.hasMatch() && !hasColon(line)) {
        report::Row r;
        r.label = nameOf(f.captured(1));
        if (r.label.isEmpty()) r.label = f.captured(1);
        static const QRegularExpression result(
            QStringLiteral("^(.*\\S) =\\s*(-?\\d*\\.?\\d+(?:E[-+]?\\d+)?)  (\\S+)\\s*(.*)$"));
        if (const QRegularExpressionMatch m = result.match(line); m.hasMatch()) {
            r.formula =
                m.captured(4).isEmpty() ? m.captured(1) : m.captured(1) + QLatin1Char(' ') + m.captured(4);
            r.value = m.captured(2);
            r.unit = m.captured(3);
        } else {
            r.formula = line;
        }
        return {r};
    }
    // "t≥ 16.5  mm", "端板所需厚度 t≥ 16.5  mm": a least value.
    static const QRegularExpression least(QStringLiteral("^(\\p{Han}*)\\s*(\\S+)≥\\s*(\\S+)\\s*(\\S*)$"));
    if (const QRegularExpressionMatch m = least.match(line.trimmed()); m.hasMatch()) {
        report::Row r;
        r.label = m.captured(1).isEmpty() ? nameOf(m.captured(2)) : m.captured(1);
        r.formula = m.captured(2) + QStringLiteral("≥");
        r.value = m.captured(3);
        r.unit = m.captured(4);
        return {r};
    }
    QList<report::Row> rows;
    for (const QString& piece : items(line)) {
        const bool valued = hasColon(piece);
        const bool explanation = piece.contains(QLatin1Char('-')) && !piece.contains(QLatin1Char('='));
        if (valued && !explanation) {
            report::Row r = report::parseRow(piece);
            static const QRegularExpression numbered(QStringLiteral("^\\d+\\."));
            r.label.remove(numbered);
            // "螺栓位置（mm）：" heads the spacings after it.
            if (r.value.isEmpty() && r.formula.isEmpty()) r.group = true;
            rows << named(r, calculation);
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

#include "singlebeam/ui/singlebeam_report.h"

#include "report/builder.h"
#include "report/tools.h"
#include "singlebeam/engine/catalogue.h"
#include "singlebeam/engine/documents.h"
#include "singlebeam/engine/record.h"
#include "singlebeam/ui/diagrams.h"

#include <QHash>
#include <QRegularExpression>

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

bool isChinese(QChar c) {
    return c.unicode() >= 0x3000;
}

// A caption ending in its symbol ("x轴塑性发展系数γx", "梁的挠度控制  ［v］")
// parted into the two.
report::Row withSymbol(const QString& caption) {
    report::Row r;
    QString t = caption.simplified();
    int i = int(t.size());
    while (i > 0 && !isChinese(t[i - 1])) --i;
    // "［v］" is a symbol in full-width brackets.
    if (t.endsWith(QStringLiteral("］"))) i = int(t.lastIndexOf(QStringLiteral("［")));
    r.label = t.left(i).trimmed();
    r.formula = t.mid(i).trimmed();
    if (r.label.isEmpty()) std::swap(r.label, r.formula);
    return r;
}

// "Ix=11221.81cm4", "L =6 M", "tf= 8mm": symbol, value and unit.
report::Row symbolRow(const QString& name, const QString& symbol, const QString& value, const QString& unit) {
    report::Row r;
    r.label = name;
    r.formula = symbol;
    r.value = value;
    r.unit = unit;
    return r;
}

// The names of the symbols the report prints without a caption.
QString nameOf(const QString& symbol) {
    static const QHash<QString, QString> names{
        {QStringLiteral("L"), QStringLiteral("梁长")},
        {QStringLiteral("a"), QStringLiteral("计算模型参数")},
        {QStringLiteral("b"), QStringLiteral("计算模型参数")},
        {QStringLiteral("c"), QStringLiteral("计算模型参数")},
        {QStringLiteral("Ix"), QStringLiteral("截面惯性矩")},
        {QStringLiteral("Wx"), QStringLiteral("截面抵抗矩")},
        {QStringLiteral("Sx"), QStringLiteral("截面面积矩")},
        {QStringLiteral("G"), QStringLiteral("单位长度重量")},
    };
    return names.value(symbol, symbol);
}

// A line of the inputs. `load` is the load group of the line before
// ("集中力"), whose design value follows on a line of its own.
QList<report::Row> inputRows(const QString& line, QString& load) {
    const int colon = line.indexOf(QStringLiteral("："));
    const QString caption = line.left(colon).simplified();
    const QString rest = colon < 0 ? QString() : line.mid(colon + 1);
    // "计算模型基本参数：长  L =6 M a=2.5 M", "截面特性：  Ix=11221.81cm4  Wx=..."
    // and "翼缘厚度 tf= 8mm  腹板厚度 tw= 6mm": one row per symbol.
    static const QRegularExpression assignment(QStringLiteral(
        "(?:(\\p{Han}+)\\s*)?([A-Za-z]+)\\s*=\\s*(-?\\d*\\.?\\d+(?:E[-+]?\\d+)?)\\s*([A-Za-z/]*\\d?)"));
    const bool listed = caption == QStringLiteral("计算模型基本参数") ||
                        caption == QStringLiteral("截面特性") ||
                        (colon < 0 && line.contains(QStringLiteral("tf=")));
    if (listed) {
        QList<report::Row> rows;
        for (auto it = assignment.globalMatch(colon < 0 ? line : rest); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = m.captured(1).isEmpty() || m.captured(1) == QStringLiteral("长")
                                     ? nameOf(m.captured(2))
                                     : m.captured(1);
            rows << symbolRow(name, m.captured(2), m.captured(3), m.captured(4));
        }
        if (!rows.isEmpty()) return rows;
    }
    // "集中力：标准值Pk=Pg+Pq =36+36=72  KN", then "设计值Pd=... =93.6  KN":
    // the load and the kind of value make the caption. A total typed by hand,
    // "标准值Pk（直接输入）    =99  KN", says so in its caption.
    if (line.contains(QLatin1Char('=')) && !line.contains(QStringLiteral("tf="))) {
        const QString note = QString::fromUtf8(kTypedTotalNote);
        const bool typed = line.contains(note);
        report::Row r = report::parseRow(QString(line).remove(note));
        if (colon >= 0) {
            load = r.label;
            int i = 0;
            while (i < r.formula.size() && isChinese(r.formula[i])) ++i;
            r.label += r.formula.left(i);
            r.formula = r.formula.mid(i);
        } else {
            r.label = load + r.label;
        }
        if (typed) r.label += note;
        // A load per metre: "KN/m" as the typeset report spells it.
        if (r.unit == QStringLiteral("KN/m")) r.unit = QStringLiteral("kN/m");
        return {r};
    }
    report::Row r = withSymbol(caption);
    r.value = rest.simplified();
    return {r};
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
                      [load = QString()](const QString& line, bool calculation) mutable {
                          return calculation ? QList<report::Row>{step(line)} : inputRows(line, load);
                      }});
    // The diagram of the load case the report names; a report naming no case
    // of the catalogue shows no diagram rather than another case's.
    const report::Row* named = report::findRow(d.inputs, QStringLiteral("荷载受力形式"));
    if (const LoadCase* loadCase = named ? findCase(named->value.toStdString()) : nullptr)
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

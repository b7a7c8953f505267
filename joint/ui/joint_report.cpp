#include "joint/ui/joint_report.h"

#include "joint/engine/layout.h"
#include "joint/ui/joint_drawing.h"
#include "report/tools.h"

#include <QRegularExpression>

namespace vardel::joint {
namespace {

constexpr int kNameLine = 2;

// "工程名称：PROJECT" + 8 blanks + "节点号：JOINT" + 8 blanks + date and time.
void titleFields(const QString& text, report::Document& d) {
    QString rest = text.trimmed();
    rest.remove(QRegularExpression(QStringLiteral("^工程名称：")));
    d.dateTime = report::takeDateTime(rest);
    if (rest.endsWith(QString(8, QLatin1Char(' ')))) rest.chop(8);
    const QString joint = QStringLiteral("        节点号：");
    const int at = rest.lastIndexOf(joint);
    d.project = at < 0 ? rest : rest.left(at);
    d.member = at < 0 ? QString() : rest.mid(at + joint.size());
}

bool hasColon(const QString& s) {
    return s.contains(QLatin1Char(':')) || s.contains(QStringLiteral("："));
}

// A line of the report may hold several items side by side ("ef3:  50
// ef4:  50", "弯矩  M： 90  KN.M          剪力  V： 15  KN"): the pieces between
// runs of four or more blanks, a piece without a colon joined to the
// caption before it ("1.螺栓排数：    四 排").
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
// "dc、tc -- 节点域柱腹板宽度和厚度") and remarks without a value.
report::Row note(const QString& text) {
    report::Row r;
    r.label = text.simplified();
    r.note = true;
    return r;
}

report::Row item(const QString& text) {
    report::Row r = report::parseRow(text);
    // "3.选用螺栓型号" is numbered in the text report only.
    r.label.remove(QRegularExpression(QStringLiteral("^\\d+\\.")));
    return r;
}

}  // namespace

report::Document reportDocument(const QStringList& lines) {
    report::Document d;
    d.title = QStringLiteral("拼接节点计算书");
    d.tool = QStringLiteral("拼接节点设计");
    d.memberCaption = QStringLiteral("节点号");
    titleFields(report::lineAt(lines, kNameLine), d);
    d.basis << QStringLiteral("《钢结构设计规范》GB 50017-2003")
            << QStringLiteral("《门式刚架轻型房屋钢结构技术规程》CECS 102：2002");

    static const QRegularExpression heading(QStringLiteral("^([一二三四五六七八九十]+、[^：]*)：(.*)$"));
    static const QRegularExpression formula(QStringLiteral("^(\\S+) = (.*)$"));
    static const QRegularExpression mark(QStringLiteral("(OK|False)！\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    bool results = false;
    int rows = kMinRows;
    // The last line before the footer holds the advice and the overall verdict.
    int last = int(lines.size()) - 1;
    while (last > kNameLine &&
           (lines[last].trimmed().isEmpty() || lines[last].trimmed().startsWith(QStringLiteral("---"))))
        --last;
    const QString lastText = lines.value(last).trimmed();
    for (int i = kNameLine + 1; i < last; ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty()) continue;
        const QRegularExpressionMatch h = heading.match(t);
        if (h.hasMatch()) {
            results = t.startsWith(QStringLiteral("五、"));
            QList<report::Row>& to = results ? d.steps : d.inputs;
            to << report::groupRow(h.captured(1));
            if (!h.captured(2).trimmed().isEmpty()) {
                report::Row r;
                r.label = report::groupRow(h.captured(1)).label;
                r.value = h.captured(2).trimmed();
                to << r;
            }
            continue;
        }
        if (mark.match(t).hasMatch()) {
            d.checks << report::parseCheck(t);
            continue;
        }
        QList<report::Row>& to = results ? d.steps : d.inputs;
        const QRegularExpressionMatch f = formula.match(t);
        if (results && f.hasMatch() && !hasColon(t)) {
            report::Row r;
            r.label = f.captured(1);
            r.formula = t;
            to << r;
            continue;
        }
        for (const QString& piece : items(t)) {
            if (piece.contains(QLatin1Char('-')) && !piece.contains(QLatin1Char('=')) &&
                !piece.contains(QStringLiteral("≥"))) {
                to << note(piece);
            } else if (hasColon(piece) || piece.contains(QStringLiteral("≥"))) {
                to << item(piece);
                if (piece.contains(QStringLiteral("螺栓排数"))) {
                    const QString text = to.last().value;
                    for (size_t k = 0; k < kRowItems.size(); ++k)
                        if (QString::fromUtf8(kRowItems[k]).trimmed() == text) rows = kMinRows + int(k);
                }
            } else {
                to << note(piece);
            }
        }
    }
    d.conclusion = lastText.simplified();
    d.passed = lastText.endsWith(QStringLiteral("验算通过！"));
    d.pictures.prepend(
        report::drawingPicture(boltLayoutDrawing(rows), QSizeF(250, 470), QStringLiteral("端板螺栓布置")));
    return d;
}

}  // namespace vardel::joint

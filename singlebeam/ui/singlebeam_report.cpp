#include "singlebeam/ui/singlebeam_report.h"

#include "report/tools.h"
#include "singlebeam/engine/catalogue.h"
#include "singlebeam/ui/diagrams.h"

#include <QRegularExpression>

namespace vardel::singlebeam {
namespace {

constexpr int kNameLine = 2;

// "工程名称：" NAME + blanks + "梁编号：" NUMBER + blanks + date and time.
void titleFields(const QString& text, report::Document& d) {
    QString rest = text;
    d.dateTime = report::takeDateTime(rest);
    const QString number = QStringLiteral("梁编号：");
    const int at = rest.lastIndexOf(number);
    const QString project = at < 0 ? rest : rest.left(at);
    d.project = project.mid(project.indexOf(QStringLiteral("：")) + 1).trimmed();
    d.member = at < 0 ? QString() : rest.mid(at + number.size()).trimmed();
}

// "3、计算模型基本参数：长  L =7 M a=2.5 M" -> caption and value, the
// numbering dropped.
report::Row captioned(const QString& text) {
    static const QRegularExpression numbering(QStringLiteral("^\\d+、"));
    report::Row r;
    const int colon = text.indexOf(QStringLiteral("："));
    r.label = text.left(colon).remove(numbering).simplified();
    r.value = colon < 0 ? QString() : text.mid(colon + 1).simplified();
    return r;
}

// "1、支座反力      RA = qd * c ... =19.32 KN": caption, formula, value and
// unit; the full-width "＝" of a stress line parts formula and value as "="
// does.
report::Row step(QString text) {
    static const QRegularExpression numbering(QStringLiteral("^\\d+、"));
    text.remove(numbering);
    const int wide = text.lastIndexOf(QStringLiteral("＝"));
    if (wide >= 0) text[wide] = QLatin1Char('=');
    return report::parseRow(text);
}

}  // namespace

report::Document reportDocument(const QStringList& lines) {
    report::Document d;
    d.title = QStringLiteral("单跨梁设计计算书");
    d.tool = QStringLiteral("单跨梁设计");
    d.memberCaption = QStringLiteral("梁编号");
    titleFields(report::lineAt(lines, kNameLine), d);
    d.basis << QStringLiteral("《钢结构设计规范》GB 50017-2003");

    static const QRegularExpression heading(QStringLiteral("^[一二三四五六七八九十]+、"));
    static const QRegularExpression mark(QStringLiteral("\\b(ok|false)!\\s*$"));
    int last = int(lines.size()) - 1;
    while (last > kNameLine &&
           (lines[last].trimmed().isEmpty() || lines[last].trimmed().startsWith(QStringLiteral("---"))))
        --last;
    const QString lastText = lines.value(last).trimmed();
    bool results = false;
    const LoadCase* loadCase = &kCases[0];
    for (int i = kNameLine + 1; i < last; ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty()) continue;
        if (heading.match(t).hasMatch()) {
            results = t.startsWith(QStringLiteral("四、")) || t.startsWith(QStringLiteral("五、"));
            (results ? d.steps : d.inputs) << report::groupRow(t);
            continue;
        }
        if (mark.match(t).hasMatch()) {
            d.checks << report::parseCheck(t);
        } else if (results) {
            d.steps << step(t);
        } else {
            const report::Row r = captioned(t);
            d.inputs << r;
            if (r.label == QStringLiteral("荷载受力形式"))
                for (const LoadCase& lc : kCases)
                    if (QString::fromUtf8(lc.code) == r.value) loadCase = &lc;
        }
    }
    d.conclusion = lastText;
    d.passed = lastText == QStringLiteral("验算通过！");
    d.pictures << report::drawingPicture(
        caseDrawing(*loadCase), QSizeF(300, 200),
        QStringLiteral("计算简图（") + QString::fromUtf8(loadCase->code) + QStringLiteral("）"));
    return d;
}

}  // namespace vardel::singlebeam

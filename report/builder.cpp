#include "report/builder.h"

#include <QRegularExpression>

namespace vardel::report {

int conclusionLine(const QStringList& lines) {
    // The footer is a rule of plain or full-width dashes around the tool's name.
    const auto footer = [](const QString& t) {
        return t.isEmpty() || t.startsWith(QStringLiteral("---")) || t.startsWith(QStringLiteral("－－"));
    };
    int last = int(lines.size()) - 1;
    while (last > kTitleLine && footer(lines[last].trimmed())) --last;
    return last;
}

QString dateTimeWords(const QString& printed) {
    static const QRegularExpression parts(
        QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2}) (\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch m = parts.match(printed);
    if (!m.hasMatch()) return printed;
    return QStringLiteral("%1年%2月%3日 %4:%5")
        .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4).rightJustified(2, QLatin1Char('0')),
             m.captured(5));
}

QString titleBlockName(const QString& name) {
    if (name.size() <= kLongestName) return name;
    qsizetype keep = kLongestName;
    if (name.at(keep - 1).isHighSurrogate()) --keep;  // never half a character
    return name.left(keep) + QStringLiteral("……（名称共 %1 字，以下从略）").arg(name.toUcs4().size());
}

Document beginDocument(const ReportKind& kind, const QStringList& lines) {
    Document d;
    d.title = kind.title;
    d.tool = kind.tool;
    d.memberCaption = kind.memberCaption;
    d.basis = kind.basis;

    // "工程名称：PROJECT    CAPTION：MEMBER    DATE TIME"; a report without a
    // project ("简支梁名称： NAME    DATE TIME") leaves the project empty.
    QString rest = lineAt(lines, kTitleLine);
    d.dateTime = dateTimeWords(takeDateTime(rest));
    const QString member = kind.memberCaption + QStringLiteral("：");
    const int at = rest.lastIndexOf(member);
    QString project = at < 0 ? rest : rest.left(at);
    const QString projectCaption = QStringLiteral("工程名称：");
    const int p = project.indexOf(projectCaption);
    d.project = titleBlockName(p < 0 ? QString() : project.mid(p + projectCaption.size()).trimmed());
    d.member = titleBlockName(at < 0 ? QString() : rest.mid(at + member.size()).trimmed());

    const int last = conclusionLine(lines);
    d.conclusion = last > kTitleLine ? lines[last].simplified() : QString();
    // The advice before the verdict stays in the conclusion; the verdict is
    // its last word.
    d.passed = !d.conclusion.isEmpty() && d.conclusion.split(QLatin1Char(' ')).last() == kind.passText;
    return d;
}

void readBody(const QStringList& lines, Document& d, const BodyReading& reading) {
    static const QRegularExpression heading(QStringLiteral("^[一二三四五六七八九十]+、"));
    static const QRegularExpression mark(QStringLiteral("\\b(ok|false)[!！]\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    bool calculation = false;
    const int last = conclusionLine(lines);
    for (int i = kTitleLine + 1; i < last; ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty()) continue;
        if (heading.match(t).hasMatch()) {
            calculation = reading.calculation(t);
            QList<Row>& to = calculation ? d.steps : d.inputs;
            // "五、计算结果：value" heads its part and gives a row of its own.
            const int colon = t.indexOf(QStringLiteral("："));
            const Row group = groupRow(colon < 0 ? t : t.left(colon));
            to << group;
            const QString value = colon < 0 ? QString() : t.mid(colon + 1).trimmed();
            if (!value.isEmpty()) {
                Row r;
                r.label = group.label;
                r.value = value;
                to << r;
            }
            continue;
        }
        if (mark.match(t).hasMatch()) {
            d.checks << parseCheck(t);
            continue;
        }
        // "3、计算模型基本参数" and "3.选用螺栓型号" are numbered in the text
        // report only.
        static const QRegularExpression numbered(QStringLiteral("^\\d+[、.](?!\\d)"));
        (calculation ? d.steps : d.inputs) << reading.rows(QString(t).remove(numbered), calculation);
    }
}

const Row* findRow(const QList<Row>& rows, const QString& label) {
    for (const Row& r : rows)
        if (r.label == label) return &r;
    return nullptr;
}

}  // namespace vardel::report

#include "report/document.h"

#include <QRegularExpression>

#include <algorithm>

namespace vardel::report {
namespace {

// Blanks of the fixed-width text report are layout, not content: runs of
// them become one blank inside a cell.
QString tidy(const QString& s) {
    return s.simplified();
}

bool isLatinOrGreek(QChar c) {
    return c.unicode() < 0x80 || (c.unicode() >= 0x370 && c.unicode() < 0x400);
}

// Splits "6   M" into value and unit at the first run of two or more blanks,
// and "20.03 mm" after a leading number; anything else is all value.
void splitValue(const QString& text, Row& row) {
    const QString t = text.trimmed();
    static const QRegularExpression wide(QStringLiteral("\\s{2,}"));
    const QRegularExpressionMatch m = wide.match(t);
    if (m.hasMatch()) {
        row.value = tidy(t.left(m.capturedStart()));
        row.unit = tidy(t.mid(m.capturedEnd()));
        return;
    }
    static const QRegularExpression number(QStringLiteral("^(-?\\d*\\.?\\d+(?:E[-+]?\\d+)?) ([A-Za-z/].*)$"));
    const QRegularExpressionMatch n = number.match(t);
    if (n.hasMatch()) {
        row.value = n.captured(1);
        row.unit = n.captured(2);
        return;
    }
    row.value = t;
}

// A caption with its symbol after a run of blanks: "梁长               L".
void splitCaption(const QString& text, Row& row) {
    const QString t = text.trimmed();
    static const QRegularExpression wide(QStringLiteral("\\s{2,}"));
    const int at = t.lastIndexOf(wide);
    if (at < 0) {
        // A caption that is only a symbol ("Wx") goes to the symbol column.
        const bool symbol = !t.isEmpty() && std::all_of(t.begin(), t.end(), isLatinOrGreek);
        (symbol ? row.formula : row.label) = tidy(t);
        return;
    }
    const QRegularExpressionMatch m = wide.match(t, at);
    row.label = tidy(t.left(at));
    row.formula = tidy(t.mid(m.capturedEnd()));
}

}  // namespace

Row parseRow(const QString& line) {
    Row row;
    const QString t = line.trimmed();
    static const QRegularExpression colon(QStringLiteral("[：:]"));
    const int lastColon = t.lastIndexOf(colon);
    QString rest;
    if (lastColon >= 0) {
        // "截面特性： Ix： 6262.43   cm4": every colon but the last parts the
        // caption from its symbol.
        QString caption = t.left(lastColon);
        caption.replace(colon, QStringLiteral("  "));
        splitCaption(caption, row);
        rest = t.mid(lastColon + 1);
    } else {
        // The caption runs to its last Chinese character before the first
        // "=": "A处剪应力 τA = ..." keeps its leading letter.
        const int eq = t.indexOf(QLatin1Char('='));
        int i = eq < 0 ? int(t.size()) : eq;
        while (i > 0 && isLatinOrGreek(t[i - 1])) --i;
        row.label = tidy(t.left(i));
        rest = t.mid(i);
    }
    // A formula with its value: "qk=g+q= 5   KN/M2".
    const int eq = rest.lastIndexOf(QLatin1Char('='));
    if (eq >= 0) {
        const QString formula = tidy(rest.left(eq));
        if (!row.formula.isEmpty() && !formula.isEmpty()) row.label += QLatin1Char(' ') + row.formula;
        if (!formula.isEmpty()) row.formula = formula;
        rest = rest.mid(eq + 1);
    }
    splitValue(rest, row);
    return row;
}

Check parseCheck(const QString& line) {
    Check check;
    QString t = line.trimmed();
    static const QRegularExpression mark(QStringLiteral("\\s*\\b(ok|false)[!！]\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = mark.match(t);
    if (m.hasMatch()) {
        check.pass = m.captured(1).compare(QStringLiteral("ok"), Qt::CaseInsensitive) == 0;
        t = t.left(m.capturedStart());
    }
    // The comparison is the last "<", ">" or "=" standing between blanks
    // (the "=" of "σ=" or "Nt =" comes before it).
    static const QRegularExpression comparison(QStringLiteral("\\s[<>=]\\s"));
    QRegularExpressionMatch c;
    for (QRegularExpressionMatchIterator it = comparison.globalMatch(t); it.hasNext();) c = it.next();
    if (!c.hasMatch()) {
        check.label = tidy(t);
        return check;
    }
    const QString left = t.left(c.capturedStart());
    check.limit = tidy(t.mid(c.capturedEnd()));
    // The value follows the last "=", or else the last colon.
    static const QRegularExpression colon(QStringLiteral("[=：:]"));
    int at = left.lastIndexOf(QLatin1Char('='));
    if (at < 0) at = left.lastIndexOf(colon);
    check.label = tidy(at < 0 ? left : left.left(at));
    check.value = at < 0 ? QString() : tidy(left.mid(at + 1));
    return check;
}

Row groupRow(const QString& caption) {
    static const QRegularExpression numbering(QStringLiteral("^[一二三四五六七八九十]+、|[：:]$"));
    Row r;
    r.label = caption.trimmed().remove(numbering);
    r.group = true;
    return r;
}

QList<Row> groupedRows(const QStringList& lines, int heading, int from, int to) {
    QList<Row> rows{groupRow(lineAt(lines, heading))};
    for (int i = from; i <= to; ++i) rows << parseRow(lineAt(lines, i));
    return rows;
}

QString lineAt(const QStringList& lines, int i) {
    return i >= 0 && i < lines.size() ? lines[i] : QString();
}

QString takeDateTime(QString& text) {
    static const QRegularExpression date(QStringLiteral("\\d{4}/\\d{1,2}/\\d{1,2} \\d{1,2}:\\d{2}:\\d{2}$"));
    const QRegularExpressionMatch m = date.match(text);
    if (!m.hasMatch()) return {};
    text.truncate(m.capturedStart());
    return m.captured();
}

QString verdictWord(bool pass) {
    return pass ? QStringLiteral("满足") : QStringLiteral("不满足");
}

}  // namespace vardel::report

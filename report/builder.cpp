/*
 * Formats the date line and long names for report title blocks.
 */
#include "report/builder.h"

#include <QRegularExpression>

namespace vardel::report {

QString dateTimeWords(const QString& printed) {
    static const QRegularExpression parts(
        QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2}) (\\d{1,2}):(\\d{2})"));
    const QRegularExpressionMatch m = parts.match(printed);
    // Text not starting with the slash-separated date and time passes through unchanged. Anything
    // after the minutes, such as seconds, is dropped.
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

}  // namespace vardel::report

/*
 * Two small helpers for typeset reports: building group rows and giving a check's verdict word.
 */
#include "report/document.h"

#include <QRegularExpression>

namespace vardel::report {

Row groupRow(const QString& caption) {
    // Matches a leading Chinese numeral with its comma, or a trailing colon of either width;
    // remove() drops both.
    static const QRegularExpression numbering(QStringLiteral("^[一二三四五六七八九十]+、|[：:]$"));
    Row r;
    r.label = caption.trimmed().remove(numbering);
    r.group = true;
    return r;
}

QString verdictWord(bool pass) {
    return pass ? QStringLiteral("满足") : QStringLiteral("不满足");
}

}  // namespace vardel::report

#include "files/flows.h"

#include "seam/seam.h"
#include "files/record.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace vardel::files {

void saveRecord(Seam& seam, QWidget* parent, const QStringList& fields) {
    const QString text = composeRecord(fields);
    const QString path = seam.saveFileName(parent, kRecordFilter, nullptr);
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        const Answer a = seam.message(parent, path + QStringLiteral(" 文件已经存在，是否覆盖？"),
                                      QStringLiteral("注意"), Icon::Exclamation, Buttons::YesNo, Answer::No);
        if (a != Answer::Yes) return;
    }
    // The old record is replaced only once the new one is completely written.
    writeFileSafely(path, toGbk(text));
}

std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies) {
    const QString path = seam.openFileName(parent, kRecordFilter);
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty()) return std::nullopt;  // reading past the end of an empty file
    SplitRecord split = splitRecord(fromGbk(bytes), slotCount);
    if (split.overflow) return std::nullopt;
    while (split.fields.size() < slotCount) split.fields << QString();
    if (!identifies(split.fields)) {
        seam.message(parent, QStringLiteral("打开的文件与本子程序不匹配！"), QStringLiteral("文件打开错误"),
                     Icon::Exclamation, Buttons::Ok, Answer::Ok);
        return std::nullopt;
    }
    return split.fields;
}

void saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, QWidget* pathCaption,
                const Typeset& typeset) {
    if (!checked) {
        seam.message(parent, missingCheckText, QStringLiteral("注意"), Icon::Exclamation, Buttons::Ok,
                     Answer::Ok);
        return;
    }
    const QString text = compose();
    int chosen = 0;
    QString path = seam.saveFileName(parent, typeset ? kTypesetReportFilter : kReportFilter, &chosen);
    const ReportFormat format =
        typeset && (chosen == 1 || chosen == 2) ? ReportFormat(chosen) : ReportFormat::Text;
    if (format != ReportFormat::Text && !path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += format == ReportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".odt");
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const Answer a = seam.message(parent,
                                      path + QStringLiteral(" 已经存在。") +
                                          QLatin1Char('\r') + QStringLiteral("是否覆盖?"),
                                      QStringLiteral("覆盖提示"), Icon::Information, Buttons::YesNo, Answer::Yes);
        if (a == Answer::No) return;
    }
    if (pathLabel) pathLabel->setText(path);
    if (pathCaption) pathCaption->setVisible(true);
    if (path.isEmpty()) return;  // opening an empty name fails: the trap ends here
    const QByteArray bytes = format == ReportFormat::Text ? reportBytes(text) : typeset(format, text);
    if (bytes.isEmpty()) return;  // the document could not be laid out: nothing is written
    writeFileSafely(path, bytes);
}

}  // namespace vardel::files

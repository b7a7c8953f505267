#include "files/flows.h"

#include "files/record.h"
#include "seam/seam.h"

#include <QFileInfo>
#include <QLabel>

namespace vardel::files {

namespace {

const QString kMismatchText = QStringLiteral("打开的文件与本子程序不匹配！");

QString failureText(const QString& what, const QString& path, const QString& reason) {
    return what + path + QLatin1Char('\r') + QStringLiteral("原因：") + reason;
}

}  // namespace

void tellSaveFailure(Seam& seam, QWidget* parent, const QString& path, const QString& reason) {
    seam.inform(parent, failureText(QStringLiteral("文件未能保存："), path, reason), kSaveErrorTitle,
                Icon::Stop);
}

void tellOpenFailure(Seam& seam, QWidget* parent, const QString& path, const QString& reason) {
    seam.inform(parent, failureText(QStringLiteral("文件未能打开："), path, reason), kOpenErrorTitle,
                Icon::Stop);
}

bool saveFile(Seam& seam, QWidget* parent, const QString& path, const QByteArray& bytes) {
    QString reason;
    if (writeFileSafely(path, bytes, &reason)) return true;
    tellSaveFailure(seam, parent, path, reason);
    return false;
}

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
    saveFile(seam, parent, path, toGbk(text));
}

std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies) {
    const QString path = seam.openFileName(parent, kRecordFilter);
    if (path.isEmpty()) return std::nullopt;
    const ReadOutcome read = readRecordFile(path);
    if (read.kind == ReadOutcome::Failed) {
        tellOpenFailure(seam, parent, path, read.reason);
        return std::nullopt;
    }
    const auto mismatch = [&] {
        seam.message(parent, kMismatchText, kOpenErrorTitle, Icon::Exclamation, Buttons::Ok, Answer::Ok);
        return std::nullopt;
    };
    if (read.kind == ReadOutcome::NotARecord) return mismatch();
    const QByteArray& bytes = read.bytes;
    if (bytes.isEmpty()) return std::nullopt;  // reading past the end of an empty file
    SplitRecord split = splitRecord(fromGbk(bytes), slotCount);
    if (split.overflow) return std::nullopt;
    while (split.fields.size() < slotCount) split.fields << QString();
    if (!identifies(split.fields)) return mismatch();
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
        const Answer a = seam.message(
            parent, path + QStringLiteral(" 已经存在。") + QLatin1Char('\r') + QStringLiteral("是否覆盖?"),
            QStringLiteral("覆盖提示"), Icon::Information, Buttons::YesNo, Answer::Yes);
        if (a == Answer::No) return;
    }
    const auto showPath = [&] {
        if (pathLabel) pathLabel->setText(path);
        if (pathCaption) pathCaption->setVisible(true);
    };
    // A cancelled dialog writes nothing and shows the empty name, as before.
    if (path.isEmpty()) return showPath();
    const QByteArray bytes = format == ReportFormat::Text ? reportBytes(text) : typeset(format, text);
    if (bytes.isEmpty()) {
        // Nothing to write: told as a failed save, the old file kept.
        tellSaveFailure(seam, parent, path, QStringLiteral("计算书排版失败"));
        return;
    }
    if (saveFile(seam, parent, path, bytes)) showPath();
}

}  // namespace vardel::files

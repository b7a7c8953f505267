/*
 * Saves and opens the program's record files and saves its reports, talking to the user through
 * Seam dialogs and messages. A record is composed from fields, encoded with toGbk and written by
 * writeFileSafely. Opening reads the bytes, decodes them with fromGbk, splits them by the kind's
 * slot count, pads them and hands them to the kind's identifies rule. Failures end in
 * tellOpenFailure, tellSaveFailure or refuseRecordFile, which reads the file again to choose
 * between a failure reason and a mismatch message. saveReport writes plain text or, when a
 * typesetter is given, a format chosen through the dialog's filter.
 */
#include "files/flows.h"

#include "files/record.h"
#include "seam/seam.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>

namespace vardel::files {

namespace {

const QString kMismatchText = QStringLiteral("打开的文件与本子程序不匹配！");

QString failureText(const QString& what, const QString& path, const QString& reason) {
    // The '\r' breaks the message between the path and the reason line.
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
    // On failure writeFileSafely fills in `reason`, which is shown to the user before false is
    // returned.
    if (writeFileSafely(path, bytes, &reason)) return true;
    tellSaveFailure(seam, parent, path, reason);
    return false;
}

void saveRecord(Seam& seam, QWidget* parent, const QStringList& fields) {
    const QString text = composeRecord(fields);
    const QString path = seam.saveFileName(parent, kRecordFilter, nullptr);
    // An empty name means the dialog was cancelled: nothing is saved or told.
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        // The question defaults to No, and any answer other than Yes leaves the existing file
        // alone.
        const Answer a = seam.message(parent, path + QStringLiteral(" 文件已经存在，是否覆盖？"),
                                      QStringLiteral("注意"), Icon::Exclamation, Buttons::YesNo, Answer::No);
        if (a != Answer::Yes) return;
    }
    // The old record is replaced only once the new one is completely written.
    saveFile(seam, parent, path, toGbk(text));
}

std::vector<std::string> utf8Fields(const QStringList& fields) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(fields.size()));
    // toStdString gives each field as UTF-8 bytes, in order.
    for (const QString& f : fields) out.push_back(f.toStdString());
    return out;
}

std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, const RecordKind& kind) {
    // A cancelled dialog passes an empty path, which openRecordFile treats as nothing to open.
    return openRecordFile(seam, parent, seam.openFileName(parent, kRecordFilter), kind);
}

std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies) {
    return openRecord(seam, parent, RecordKind{slotCount, identifies});
}

std::optional<QStringList> openRecordFile(Seam& seam, QWidget* parent, const QString& path,
                                          const RecordKind& kind) {
    if (path.isEmpty()) return std::nullopt;
    const ReadOutcome read = readRecordFile(path);
    // An unreadable or empty file is refused, and refuseRecordFile decides what, if anything, to
    // tell the user.
    if (read.kind != ReadOutcome::Read || read.bytes.isEmpty()) {
        refuseRecordFile(seam, parent, path);
        return std::nullopt;
    }
    SplitRecord split = splitRecord(fromGbk(read.bytes), kind.slotCount);
    // A record with more fields than the kind has slots is dropped without a message.
    if (split.overflow) return std::nullopt;
    while (split.fields.size() < kind.slotCount) split.fields << QString();
    // Short records have been padded with empty fields, so a rule may index every slot. Example:
    // ten slots and seven fields read give three empty ones.
    if (!kind.identifies(split.fields)) {
        refuseRecordFile(seam, parent, path);
        return std::nullopt;
    }
    return split.fields;
}

int recordKindOf(const QString& path, const QList<const RecordKind*>& kinds) {
    const ReadOutcome read = readRecordFile(path);
    // An unreadable or empty file gives -1, and no message is shown here.
    if (read.kind != ReadOutcome::Read || read.bytes.isEmpty()) return -1;
    // Every field, however many: a tool's rule looks at its own fields only.
    const QStringList fields =
        splitRecord(fromGbk(read.bytes), static_cast<int>(read.bytes.size()) + 1).fields;
    // Kinds are tried in list order and the first whose rule accepts wins. Each kind gets its own
    // padded copy, so one kind's padding never reaches the next.
    for (int i = 0; i < kinds.size(); ++i) {
        QStringList padded = fields;
        while (padded.size() < kinds[i]->slotCount) padded << QString();
        if (kinds[i]->identifies(padded)) return i;
    }
    return -1;
}

void refuseRecordFile(Seam& seam, QWidget* parent, const QString& path) {
    // The file is read again only to choose which message to show.
    const ReadOutcome read = readRecordFile(path);
    if (read.kind == ReadOutcome::Failed) return tellOpenFailure(seam, parent, path, read.reason);
    // Reading a record from an empty file runs past its end: nothing to tell.
    if (read.kind == ReadOutcome::Read && read.bytes.isEmpty()) return;
    // Any other case, a readable file that the kind rejected included, gets the mismatch message.
    seam.message(parent, kMismatchText, kOpenErrorTitle, Icon::Exclamation, Buttons::Ok, Answer::Ok);
}

bool saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, const Typeset& typeset) {
    // Without the check done, the user is warned and nothing is written.
    if (!checked) {
        seam.message(parent, missingCheckText, QStringLiteral("注意"), Icon::Exclamation, Buttons::Ok,
                     Answer::Ok);
        return false;
    }
    const QString text = compose();
    int chosen = 0;
    QString path = seam.saveFileName(parent, typeset ? kTypesetReportFilter : kReportFilter, &chosen);
    // Only with a typesetter can the filter chosen in the dialog (index 1 or 2) select a typeset
    // format; any other choice writes plain text.
    const ReportFormat format =
        typeset && (chosen == 1 || chosen == 2) ? ReportFormat(chosen) : ReportFormat::Text;
    // A suffix is added only when the name has none, and before the overwrite check, so that check
    // sees the final name.
    if (format != ReportFormat::Text && !path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += format == ReportFormat::Pdf ? QStringLiteral(".pdf") : QStringLiteral(".odt");
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const Answer a = seam.message(
            parent, path + QStringLiteral(" 已经存在。") + QLatin1Char('\r') + QStringLiteral("是否覆盖?"),
            QStringLiteral("覆盖提示"), Icon::Information, Buttons::YesNo, Answer::Yes);
        // The question defaults to Yes, and only an explicit No stops the save.
        if (a == Answer::No) return false;
    }
    const auto showPath = [&] {
        if (pathLabel) pathLabel->setText(path);
    };
    // A cancelled dialog writes nothing and shows the empty name, as before.
    if (path.isEmpty()) {
        showPath();
        return false;
    }
    QByteArray bytes;
    if (format == ReportFormat::Text) {
        bytes = reportBytes(text);
    } else {
        // Laying a report out takes a noticeable moment on a busy machine:
        // the window shows a busy cursor meanwhile.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        bytes = typeset(format, text);
        // The cursor is restored right after typesetting, so the busy cursor lasts only for the
        // layout.
        QGuiApplication::restoreOverrideCursor();
    }
    if (bytes.isEmpty()) {
        // Nothing to write: told as a failed save, the old file kept.
        tellSaveFailure(seam, parent, path, QStringLiteral("计算书排版失败"));
        return false;
    }
    if (!saveFile(seam, parent, path, bytes)) return false;
    // The label shows the path only once the file is written.
    showPath();
    return true;
}

}  // namespace vardel::files

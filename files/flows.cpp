#include "files/flows.h"

#include "files/record.h"
#include "seam/seam.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace vardel::files {

void saveRecord(Seam& seam, QWidget* parent, const QStringList& fields) {
    const QString text = composeRecord(fields);
    const QString path = seam.saveFileName(parent, kRecordFilter);
    if (path.isEmpty()) return;
    if (QFileInfo::exists(path)) {
        const Answer a = seam.message(parent, path + QStringLiteral(" 文件已经存在，是否覆盖？"),
                                      QStringLiteral("注意"), Icon::Exclamation, Buttons::YesNo, Answer::No);
        if (a != Answer::Yes) return;
    }
    // The old record is replaced only once the new one is completely written.
    writeFileSafely(path, toGbk(text));
}

namespace {

// The whole file, or nothing when it cannot be read. An empty file reads as
// nothing too: reading a record from it runs past its end.
std::optional<QByteArray> readRecordBytes(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

QStringList padded(QStringList fields, int slotCount) {
    while (fields.size() < slotCount) fields << QString();
    return fields;
}

}  // namespace

std::vector<std::string> utf8Fields(const QStringList& fields) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(fields.size()));
    for (const QString& f : fields) out.push_back(f.toStdString());
    return out;
}

std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, const RecordKind& kind) {
    return openRecordFile(seam, parent, seam.openFileName(parent, kRecordFilter), kind);
}

std::optional<QStringList> openRecord(Seam& seam, QWidget* parent, int slotCount,
                                      const std::function<bool(const QStringList&)>& identifies) {
    return openRecord(seam, parent, RecordKind{slotCount, identifies});
}

std::optional<QStringList> openRecordFile(Seam& seam, QWidget* parent, const QString& path,
                                          const RecordKind& kind) {
    const std::optional<QByteArray> bytes = readRecordBytes(path);
    if (!bytes) return std::nullopt;
    const SplitRecord split = splitRecord(fromGbk(*bytes), kind.slotCount);
    if (split.overflow) return std::nullopt;
    const QStringList fields = padded(split.fields, kind.slotCount);
    if (!kind.identifies(fields)) {
        showRecordMismatch(seam, parent);
        return std::nullopt;
    }
    return fields;
}

int recordKindOf(const QString& path, const QList<const RecordKind*>& kinds) {
    const std::optional<QByteArray> bytes = readRecordBytes(path);
    if (!bytes) return kUnreadableRecord;
    // Every field, however many: a tool's rule looks at its own fields only.
    const SplitRecord split = splitRecord(fromGbk(*bytes), static_cast<int>(bytes->size()) + 1);
    for (int i = 0; i < kinds.size(); ++i)
        if (kinds[i]->identifies(padded(split.fields, kinds[i]->slotCount))) return i;
    return kForeignRecord;
}

void showRecordMismatch(Seam& seam, QWidget* parent) {
    seam.message(parent, QStringLiteral("打开的文件与本子程序不匹配！"), QStringLiteral("文件打开错误"),
                 Icon::Exclamation, Buttons::Ok, Answer::Ok);
}

void saveReport(Seam& seam, QWidget* parent, bool checked, const QString& missingCheckText,
                const std::function<QString()>& compose, QLabel* pathLabel, QWidget* pathCaption) {
    if (!checked) {
        seam.message(parent, missingCheckText, QStringLiteral("注意"), Icon::Exclamation, Buttons::Ok,
                     Answer::Ok);
        return;
    }
    const QString text = compose();
    const QString path = seam.saveFileName(parent, kReportFilter);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        const Answer a = seam.message(
            parent, path + QStringLiteral(" 已经存在。") + QLatin1Char('\r') + QStringLiteral("是否覆盖?"),
            QStringLiteral("覆盖提示"), Icon::Information, Buttons::YesNo, Answer::Yes);
        if (a == Answer::No) return;
    }
    if (pathLabel) pathLabel->setText(path);
    if (pathCaption) pathCaption->setVisible(true);
    if (path.isEmpty()) return;  // opening an empty name fails: the trap ends here
    writeFileSafely(path, reportBytes(text));
}

}  // namespace vardel::files

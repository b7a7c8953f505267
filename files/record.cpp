#include "files/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace vardel::files {

QByteArray toGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    if (!encoder.isValid()) return text.toLocal8Bit();
    return encoder.encode(text);
}

QString fromGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    if (!decoder.isValid()) return QString::fromLocal8Bit(bytes);
    return decoder.decode(bytes);
}

QString composeRecord(const QStringList& fields) {
    QString out;
    for (const QString& f : fields) {
        out += f;
        out += kSeparator;
    }
    out += kSeparator;
    return out;
}

SplitRecord splitRecord(const QString& text, int slotCount) {
    SplitRecord r;
    if (slotCount < 1) {
        r.overflow = true;
        return r;
    }
    r.fields << QString();
    for (QChar c : text) {
        if (c != kSeparator) {
            r.fields.last() += c;
            continue;
        }
        if (r.fields.size() >= slotCount) {
            r.overflow = true;
            return r;
        }
        r.fields << QString();
    }
    return r;
}

QString joinReport(const QStringList& lines) { return lines.join(QLatin1Char('\r')); }

QByteArray reportBytes(const QString& reportText) { return toGbk(reportText) + QByteArrayLiteral("\r\n"); }

bool writeFileSafely(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    // QSaveFile writes to a temporary file beside the target and renames it
    // over the target only after every byte is written and flushed; on any
    // failure the old file stays as it was.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace vardel::files

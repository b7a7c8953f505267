// Project records and calculation reports: the text forms and the GBK bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vardel::files {

inline constexpr QChar kSeparator = QChar(0x0001);

// GBK (code page 936) both ways.
QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);

// Each field followed by U+0001, then one more U+0001: n fields, n+1 separators.
QString composeRecord(const QStringList& fields);

// Splits a record text into slots numbered from 1 (fields[0] is slot 1).
// Every character but U+0001 goes to the current slot; U+0001 starts the next.
// When more than `slotCount` slots would be needed, `overflow` is set and the
// slots read so far are returned.
struct SplitRecord {
    QStringList fields;
    bool overflow = false;
};
SplitRecord splitRecord(const QString& text, int slotCount);

// A report's lines joined by a lone carriage return.
QString joinReport(const QStringList& lines);
// The bytes of a report file: GBK text, then CR LF.
QByteArray reportBytes(const QString& reportText);

// Writes `bytes` to `path` without ever destroying an existing file before
// the new content is complete: the bytes go to a temporary file in the same
// folder, which then replaces the old file. Returns false on any failure, in
// which case an existing file is left as it was.
bool writeFileSafely(const QString& path, const QByteArray& bytes);

}  // namespace vardel::files

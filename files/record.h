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
// folder, are written unbuffered and synced to the disk, and only then does
// the temporary file replace the old one. Returns false on any failure (a
// full disk, a file-size limit, a read-only or missing folder, a folder at
// the path), in which case an existing file is left byte for byte as it was,
// no temporary file stays behind, and `reason` (when given) receives the
// system's reason in plain words.
bool writeFileSafely(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Called once at start-up by every program that saves files: a write beyond
// the process's file-size limit then fails with an error (and the old file
// stays) instead of the signal killing the program with the user's unsaved
// work.
void ignoreFileSizeSignal();

// The largest file that can be a record or a tool's state file. Records hold a
// few dozen short texts; anything larger is refused unread.
inline constexpr qint64 kMaxRecordBytes = 1 << 20;

// Reads a whole file that can be a record: only a regular file (never a pipe,
// a device or a folder, which could block or never end) of at most
// `maxBytes`. The outcome says which of the three cases happened.
struct ReadOutcome {
    enum Kind { Read, Failed, NotARecord } kind = Failed;
    QByteArray bytes;  // Read: the file's content
    QString reason;    // Failed: the system's reason in plain words
};
ReadOutcome readRecordFile(const QString& path, qint64 maxBytes = kMaxRecordBytes);

// The system's reason for an errno value, in plain Chinese words where the
// cause is a common one (full disk, no permission, ...), else the system's
// own text.
QString reasonText(int error);

}  // namespace vardel::files

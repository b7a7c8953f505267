// The zip container of an OpenDocument file: its entries read from the bytes
// Qt's writer gives, and written back (the mimetype entry first and stored,
// as the format asks, the others deflated).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vardel::report {

struct ZipEntry {
    QString name;
    QByteArray data;
};

// The entries of a zip archive, in the order of its central directory;
// nothing when the bytes are not a zip archive this can read (stored or
// deflated entries, no encryption, no multi-disk archives).
std::optional<QList<ZipEntry>> readZip(const QByteArray& bytes);

// The archive of `entries`, in their order; an entry named "mimetype" is
// stored uncompressed. Empty when an entry could not be compressed.
QByteArray writeZip(const QList<ZipEntry>& entries);

}  // namespace vardel::report

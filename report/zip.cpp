/*
 * Reads and writes zip archives in memory, with zlib doing the raw deflate and the CRC-32. readZip
 * finds the end-of-directory record and walks the central directory. For each entry it follows the
 * recorded offset to the local header and unpacks the stored or deflated data, rejecting the whole
 * archive on any out-of-range offset, unknown method or checksum mismatch. writeZip builds the
 * local records and the central directory side by side, then appends the directory and an end
 * record that points back at it.
 */
#include "report/zip.h"

#include <zlib.h>

#include <cstdint>

namespace vardel::report {
namespace {

// The record signatures of the zip format, each read and written as four little-endian bytes.
constexpr uint32_t kLocalHeader = 0x04034b50;
constexpr uint32_t kCentralHeader = 0x02014b50;
constexpr uint32_t kEndOfDirectory = 0x06054b50;
// The zip compression method codes; readZip rejects any other method.
constexpr uint16_t kStored = 0, kDeflated = 8;
// An entry is unpacked into memory whole: none of a report comes near this.
constexpr qsizetype kLargestEntry = qsizetype(1) << 28;

// Reads `bytes` bytes at `at` as little-endian, taking the last byte first so it ends up most
// significant; the bytes 14 00 give 20.
uint32_t le(const QByteArray& b, qsizetype at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// Appends the low `bytes` bytes of v, least significant first; put(b, 20, 2) appends 14 00.
void put(QByteArray& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

// One CRC-32 over the whole buffer, seeded with zlib's initial value.
uint32_t crcOf(const QByteArray& data) {
    return uint32_t(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

// Raw deflate streams, as zip keeps them (no zlib header or checksum).
std::optional<QByteArray> inflated(const QByteArray& in, qsizetype size) {
    // The output is sized exactly to the declared size, so a single Z_FINISH call must end the
    // stream within it.
    QByteArray out(size, Qt::Uninitialized);
    z_stream z{};
    // Negative window bits select raw deflate.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int status = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // A stream that stops short, overruns the buffer or yields fewer bytes than declared fails
    // here.
    if (status != Z_STREAM_END || z.total_out != uLong(size)) return std::nullopt;
    return out;
}

std::optional<QByteArray> deflated(const QByteArray& in) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // deflateBound sizes the buffer so that one Z_FINISH call can finish.
    QByteArray out(qsizetype(deflateBound(&z, uLong(in.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int status = deflate(&z, Z_FINISH);
    const uLong size = z.total_out;
    deflateEnd(&z);
    if (status != Z_STREAM_END) return std::nullopt;
    // Trims the buffer to the bytes deflate actually wrote.
    out.truncate(qsizetype(size));
    return out;
}

}  // namespace

std::optional<QList<ZipEntry>> readZip(const QByteArray& b) {
    // The end-of-directory record closes the archive, after a comment of at
    // most 65535 bytes.
    qsizetype end = b.size() - 22;
    while (end >= 0 && le(b, end, 4) != kEndOfDirectory && b.size() - end <= 22 + 0xffff) --end;
    // The search gives up once it is further back than the longest possible comment.
    if (end < 0 || le(b, end, 4) != kEndOfDirectory) return std::nullopt;
    const uint32_t count = le(b, end + 10, 2);
    qsizetype at = qsizetype(le(b, end + 16, 4));
    QList<ZipEntry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        // Each central record is 46 fixed bytes followed by its name, extra field and comment.
        if (at + 46 > b.size() || le(b, at, 4) != kCentralHeader) return std::nullopt;
        const uint32_t flags = le(b, at + 8, 2), method = le(b, at + 10, 2);
        const uint32_t crc = le(b, at + 16, 4);
        const qsizetype packed = le(b, at + 20, 4), size = le(b, at + 24, 4);
        const qsizetype nameLength = le(b, at + 28, 2);
        const qsizetype skip = nameLength + le(b, at + 30, 2) + le(b, at + 32, 2);
        const qsizetype local = le(b, at + 42, 4);
        if ((flags & 1) || at + 46 + nameLength > b.size()) return std::nullopt;  // encrypted
        ZipEntry e;
        e.name = QString::fromUtf8(b.mid(at + 46, nameLength));
        at += 46 + skip;

        if (local + 30 > b.size() || le(b, local, 4) != kLocalHeader) return std::nullopt;
        // The local header has its own name and extra lengths, which can differ from the central
        // record's, so the data offset uses them.
        const qsizetype data = local + 30 + le(b, local + 26, 2) + le(b, local + 28, 2);
        if (data + packed > b.size()) return std::nullopt;
        const QByteArray raw = b.mid(data, packed);
        // A stored entry is accepted only when its packed and unpacked sizes agree.
        if (method == kStored && packed == size) {
            e.data = raw;
        } else if (method == kDeflated && size <= kLargestEntry) {
            const std::optional<QByteArray> out = inflated(raw, size);
            if (!out) return std::nullopt;
            e.data = *out;
        } else {
            return std::nullopt;
        }
        // A CRC that does not match rejects the whole archive, not just this entry.
        if (crcOf(e.data) != crc) return std::nullopt;
        entries << e;
    }
    return entries;
}

QByteArray writeZip(const QList<ZipEntry>& entries) {
    QByteArray out, directory;
    for (const ZipEntry& e : entries) {
        // OpenDocument requires the mimetype entry to be uncompressed.
        const bool store = e.name == QLatin1String("mimetype");
        QByteArray packed = e.data;
        if (!store) {
            const std::optional<QByteArray> d = deflated(e.data);
            if (!d) return {};
            packed = *d;
        }
        const QByteArray name = e.name.toUtf8();
        const uint32_t crc = crcOf(e.data);
        // The local header's offset, written later into this entry's central record.
        const uint32_t offset = uint32_t(out.size());
        // Version 2.0, flag 11 (names in UTF-8), no time stamp: the same
        // document gives the same bytes.
        const auto common = [&](QByteArray& h) {
            put(h, 20, 2);
            put(h, 1u << 11, 2);
            put(h, store ? kStored : kDeflated, 2);
            put(h, 0, 2);
            put(h, (1 << 5) | 1, 2);  // 1980-01-01
            put(h, crc, 4);
            put(h, uint32_t(packed.size()), 4);
            put(h, uint32_t(e.data.size()), 4);
            put(h, uint32_t(name.size()), 2);
            put(h, 0, 2);
        };
        put(out, kLocalHeader, 4);
        common(out);
        out += name;
        out += packed;

        put(directory, kCentralHeader, 4);
        // The central record begins with a "version made by" field; the common fields then start
        // with "version needed".
        put(directory, 20, 2);
        common(directory);
        put(directory, 0, 2);  // comment
        put(directory, 0, 2);  // disk
        put(directory, 0, 2);  // internal attributes
        put(directory, 0, 4);  // external attributes
        put(directory, offset, 4);
        directory += name;
    }
    // The directory starts right after the last entry's data.
    const uint32_t start = uint32_t(out.size());
    out += directory;
    put(out, kEndOfDirectory, 4);
    // Both disk numbers are zero, and the entry count is given twice (this disk, and in total).
    put(out, 0, 2);
    put(out, 0, 2);
    put(out, uint32_t(entries.size()), 2);
    put(out, uint32_t(entries.size()), 2);
    put(out, uint32_t(directory.size()), 4);
    put(out, start, 4);
    // The archive has no comment, so readZip finds the end record in the last 22 bytes.
    put(out, 0, 2);
    return out;
}

}  // namespace vardel::report

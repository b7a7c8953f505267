#include "files/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

using namespace vardel::files;

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
}  // namespace

// n fields give n+1 separators, ending in two in a row; splitting gives the
// fields back and one empty slot after the last one.
TEST(Record, ComposeAndSplitRoundTrip) {
    const QStringList fields{QStringLiteral("次梁L1"), QStringLiteral(" 6"), QString(), QStringLiteral("SB")};
    const QString text = composeRecord(fields);
    EXPECT_EQ(text, QStringLiteral("次梁L1\x01 6\x01\x01SB\x01\x01"));
    const SplitRecord split = splitRecord(text, 20);
    EXPECT_FALSE(split.overflow);
    EXPECT_EQ(split.fields, (QStringList{QStringLiteral("次梁L1"), QStringLiteral(" 6"), QString(),
                                         QStringLiteral("SB"), QString(), QString()}));
}

// A record needs one more slot than its fields; a tool reading fewer slots
// than a record carries must stop rather than read a foreign record.
TEST(Record, SlotLimitEndsTheSplit) {
    const QString five = composeRecord({"a", "b", "c", "d", "e"});  // 6 separators: 7 slots
    EXPECT_FALSE(splitRecord(five, 7).overflow);
    EXPECT_TRUE(splitRecord(five, 6).overflow);
    EXPECT_FALSE(splitRecord(QString(), 1).overflow);
}

// Chinese text survives GBK both ways byte for byte, and the bytes are GBK
// (two bytes a character), not UTF-8.
TEST(Record, GbkRoundTrip) {
    const QByteArray gbk = toGbk(QStringLiteral("简支梁"));
    EXPECT_EQ(gbk, QByteArray("\xbc\xf2\xd6\xa7\xc1\xba"));
    const QString text = QStringLiteral("简支梁 L=6m，楷体“全角”－ＡＢ 颗");
    EXPECT_EQ(fromGbk(toGbk(text)), text);
}

TEST(Report, LinesJoinedByCarriageReturnEndWithCrLf) {
    const QString text = joinReport({QStringLiteral("一"), QString(), QStringLiteral("b")});
    EXPECT_EQ(text, QStringLiteral("一\r\rb"));
    EXPECT_EQ(reportBytes(text), QByteArray("\xd2\xbb\r\rb\r\n"));
}

// Random bytes must never crash or hang the splitter, and the slots it
// returns never exceed the limit.
TEST(Record, RandomBytesNeverBreakTheSplitter) {
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes;
        const int len = static_cast<int>(rng() % 200);
        for (int k = 0; k < len; ++k) bytes += static_cast<char>(rng() % 4 == 0 ? 1 : rng() % 256);
        const SplitRecord s = splitRecord(fromGbk(bytes), 20);
        ASSERT_LE(s.fields.size(), 20);
    }
}

TEST(SafeWrite, ReplacesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.vdl"));
    ASSERT_TRUE(writeFileSafely(path, "old"));
    ASSERT_TRUE(writeFileSafely(path, "new content"));
    EXPECT_EQ(readAll(path), QByteArray("new content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.vdl")});
}

// A write that fails part way (here the file-size limit of the process is
// reached, as on a full disk) must leave the user's old file as it was and
// no half-written file behind.
TEST(SafeWrite, FailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.doc"));
    ASSERT_TRUE(writeFileSafely(path, "the old report"));

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = writeFileSafely(path, QByteArray(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(ok);
    EXPECT_EQ(readAll(path), QByteArray("the old report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.doc")});
}

// On a really full file system (a 64 KiB tmpfs filled to the last block) a
// save over an existing file fails, says why, and leaves the old file byte
// for byte as it was with no temporary file beside it. Mounting needs root;
// elsewhere the test is skipped.
TEST(SafeWrite, FullDiskKeepsTheOldFile) {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs (needs root): " << std::strerror(errno);
    struct Unmount {
        const QByteArray& at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString path = dir.filePath(QStringLiteral("beam.vdl"));
    const QByteArray old("\xb4\xce\xc1\xba\x01 6\x01\x01");
    ASSERT_TRUE(writeFileSafely(path, old));
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    for (const qsizetype size : {qsizetype(10), qsizetype(100000)}) {
        QString reason;
        EXPECT_FALSE(writeFileSafely(path, QByteArray(size, 'n'), &reason)) << size;
        EXPECT_EQ(reason, QStringLiteral("磁盘空间不足"));
        EXPECT_EQ(readAll(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("beam.vdl"), QStringLiteral("filler")}));
    }
    // A new name on the full disk leaves no empty file behind.
    EXPECT_FALSE(writeFileSafely(dir.filePath(QStringLiteral("new.doc")), "report"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("new.doc"))));
}

// A read-only file in a writable folder: renaming a new file over it would
// succeed, so the save must refuse by itself and leave it as it was, for
// root too (a file without any write permission was made read-only on
// purpose).
TEST(SafeWrite, ReadOnlyFileIsKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("beam.vdl"));
    ASSERT_TRUE(writeFileSafely(path, "the checked record"));
    ASSERT_TRUE(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QString reason;
    EXPECT_FALSE(writeFileSafely(path, "new", &reason));
    EXPECT_EQ(reason, QStringLiteral("文件是只读的，没有写入权限"));
    EXPECT_EQ(readAll(path), QByteArray("the checked record"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("beam.vdl")});
    // Once writable again it is replaced as any other file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_TRUE(writeFileSafely(path, "new"));
    EXPECT_EQ(readAll(path), QByteArray("new"));
}

TEST(SafeWrite, UnwritablePlaceFails) {
    EXPECT_FALSE(writeFileSafely(QStringLiteral("/nonexistent-folder/x.vdl"), "x"));
    EXPECT_FALSE(writeFileSafely(QString(), "x"));
}

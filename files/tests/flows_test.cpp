#include "files/flows.h"

#include "files/record.h"
#include "seam/scripted_seam.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vardel;
using namespace vardel::files;

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
void writeBytes(const QString& path, const QByteArray& b) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
bool isBeam(const QStringList& s) {
    return s.value(13) == QStringLiteral("SB");
}
const RecordKind kBeam20{20, isBeam};
}  // namespace

class Flows : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedSeam seam;
    QString path(const char* name) { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(Flows, SaveRecordWritesGbkAndAsksBeforeOverwriting) {
    const QString p = path("a.vdl");
    seam.queueFile(p);
    saveRecord(seam, nullptr, {QStringLiteral("次梁"), QStringLiteral(" 6")});
    EXPECT_EQ(readAll(p), QByteArray("\xb4\xce\xc1\xba\x01 6\x01\x01"));

    // Declining (here: the default No) leaves the existing file untouched.
    seam.queueFile(p);
    saveRecord(seam, nullptr, {QStringLiteral("x")});
    EXPECT_EQ(readAll(p), QByteArray("\xb4\xce\xc1\xba\x01 6\x01\x01"));
    EXPECT_EQ(seam.log().last(), QStringLiteral("message\t注意\texclamation\tyesno\t") + p +
                                     QStringLiteral(" 文件已经存在，是否覆盖？\tdefault-no"));

    seam.queueFile(p);
    seam.queueAnswer(Answer::Yes);
    saveRecord(seam, nullptr, {QStringLiteral("x")});
    EXPECT_EQ(readAll(p), QByteArray("x\x01\x01"));
}

TEST_F(Flows, OpenRecordIdentifiesAndRefuses) {
    QStringList beam;
    for (int i = 1; i <= 13; ++i) beam << QString::number(i);
    beam << QStringLiteral("SB");
    const QString good = path("beam.vdl");
    writeBytes(good, toGbk(composeRecord(beam)));
    seam.queueFile(good);
    const auto fields = openRecord(seam, nullptr, 20, isBeam);
    ASSERT_TRUE(fields.has_value());
    EXPECT_EQ(fields->mid(0, 14), beam);

    // Another tool's record: the mismatch message and nothing returned.
    const QString joint = path("joint.vdl");
    QStringList j(40, QString());
    j[33] = QStringLiteral("joint");
    writeBytes(joint, toGbk(composeRecord(j.mid(0, 38))));
    seam.queueFile(joint);
    EXPECT_FALSE(openRecord(seam, nullptr, 40, isBeam).has_value());
    EXPECT_EQ(seam.log().last(),
              QStringLiteral("message\t文件打开错误\texclamation\tok\t打开的文件与本子程序不匹配！\tok"));

    // Too many fields for the beam's 20 slots, an empty file and a cancelled
    // dialog all end silently.
    const int before = seam.log().size();
    seam.queueFile(joint);
    EXPECT_FALSE(openRecord(seam, nullptr, 20, isBeam).has_value());
    const QString empty = path("empty.vdl");
    writeBytes(empty, QByteArray());
    seam.queueFile(empty);
    EXPECT_FALSE(openRecord(seam, nullptr, 20, isBeam).has_value());
    EXPECT_FALSE(openRecord(seam, nullptr, 20, isBeam).has_value());
    for (int i = before; i < seam.log().size(); ++i) EXPECT_TRUE(seam.log()[i].startsWith("dialog\topen"));
}

// What cannot be a record is refused without being read: a named pipe (which
// would block the window forever), a device that never ends, a file far
// larger than any record. A file that cannot be read at all is told with
// the path and the reason.
TEST_F(Flows, OpenRecordReadsOnlyWhatCanBeARecord) {
    const QString fifo = path("pipe.vdl");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = path("big.vdl");
    QStringList beam(14, QStringLiteral("1"));
    beam[13] = QStringLiteral("SB");
    writeBytes(big, toGbk(composeRecord(beam)) + QByteArray(kMaxRecordBytes, ' '));
    const QString mismatch =
        QStringLiteral("message\t文件打开错误\texclamation\tok\t打开的文件与本子程序不匹配！\tok");
    for (const QString& p : {fifo, QStringLiteral("/dev/zero"), big}) {
        seam.queueFile(p);
        EXPECT_FALSE(openRecord(seam, nullptr, 20, isBeam).has_value()) << p.toStdString();
        EXPECT_EQ(seam.log().last(), mismatch) << p.toStdString();
    }

    const QString missing = path("missing.vdl");
    seam.queueFile(missing);
    EXPECT_FALSE(openRecord(seam, nullptr, 20, isBeam).has_value());
    EXPECT_EQ(seam.log().last(), QStringLiteral("message\t文件打开错误\tstop\tok\t文件未能打开：") + missing +
                                     QStringLiteral("\\r原因：文件或文件夹不存在\tok"));
}

// Every failed save is told with the path and the reason, and a report
// that was not written shows no path: the label keeps what it showed.
TEST_F(Flows, FailedSavesAreToldAndShowNoPath) {
    const QString folder = path("folder.vdl");
    ASSERT_TRUE(QDir().mkdir(folder));
    seam.queueFile(folder);
    seam.queueAnswer(Answer::Yes);
    saveRecord(seam, nullptr, {QStringLiteral("x")});
    EXPECT_EQ(seam.log().last(), QStringLiteral("message\t文件保存错误\tstop\tok\t文件未能保存：") + folder +
                                     QStringLiteral("\\r原因：所选的是一个文件夹\tok"));

    // A read-only record: the user's yes to the overwrite question does not
    // make it writable; the save is told as failed and the file kept.
    const QString readOnly = path("checked.vdl");
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    seam.queueFile(readOnly);
    seam.queueAnswer(Answer::Yes);
    saveRecord(seam, nullptr, {QStringLiteral("x")});
    EXPECT_EQ(seam.log().last(), QStringLiteral("message\t文件保存错误\tstop\tok\t文件未能保存：") +
                                     readOnly + QStringLiteral("\\r原因：文件是只读的，没有写入权限\tok"));
    EXPECT_EQ(readAll(readOnly), QByteArray("old"));

    QLabel pathLabel(QStringLiteral("/earlier/report.doc"));
    const QString nowhere = path("no-such-folder/r.doc");
    seam.queueFile(nowhere);
    saveReport(
        seam, nullptr, true, QString(), [] { return QStringLiteral("r"); }, &pathLabel);
    EXPECT_EQ(seam.log().last(), QStringLiteral("message\t文件保存错误\tstop\tok\t文件未能保存：") + nowhere +
                                     QStringLiteral("\\r原因：文件或文件夹不存在\tok"));
    EXPECT_EQ(pathLabel.text(), QStringLiteral("/earlier/report.doc"));
}

// A record handed to the program by name goes to the first tool whose rule
// recognises it, even when it has more fields than that tool reads (its
// opening then refuses it silently, as the button does). A file no tool
// takes gets what an opening tells: the open-error box when it cannot be
// read, nothing when empty, the mismatch message otherwise.
TEST_F(Flows, RecordsNamedByPathGoToTheToolThatRecognisesThem) {
    const RecordKind joint{40, [](const QStringList& s) { return s.value(33) == QStringLiteral("joint"); }};
    const QList<const RecordKind*> kinds{&kBeam20, &joint};

    QStringList beam(14, QStringLiteral("中"));
    beam[13] = QStringLiteral("SB");
    writeBytes(path("beam.vdl"), toGbk(composeRecord(beam)));
    writeBytes(path("long.vdl"), toGbk(composeRecord(beam + QStringList(10, QStringLiteral("x")))));
    QStringList j(34, QString());
    j[33] = QStringLiteral("joint");
    writeBytes(path("joint.vdl"), toGbk(composeRecord(j)));
    writeBytes(path("notes.vdl"), "plain notes\n");
    writeBytes(path("empty.vdl"), QByteArray());

    const QString mismatch =
        QStringLiteral("message\t文件打开错误\texclamation\tok\t打开的文件与本子程序不匹配！\tok");
    const QString missing = QStringLiteral("message\t文件打开错误\tstop\tok\t文件未能打开：") +
                            path("missing.vdl") + QStringLiteral("\\r原因：文件或文件夹不存在\tok");
    const struct {
        const char* file;
        int kind;
        QString told;  // what refuseRecordFile() tells, for a file no tool takes
    } cases[] = {{"beam.vdl", 0, {}},         {"long.vdl", 0, {}},   {"joint.vdl", 1, {}},
                 {"notes.vdl", -1, mismatch}, {"empty.vdl", -1, {}}, {"missing.vdl", -1, missing}};
    for (const auto& c : cases) {
        EXPECT_EQ(recordKindOf(path(c.file), kinds), c.kind) << c.file;
        if (c.kind >= 0) continue;
        const qsizetype before = seam.log().size();
        refuseRecordFile(seam, nullptr, path(c.file));
        EXPECT_EQ(seam.log().mid(before).join(QLatin1Char('\n')), c.told) << c.file;
    }

    // The long beam record is the beam's, and its opening refuses it silently.
    const qsizetype before = seam.log().size();
    EXPECT_FALSE(openRecordFile(seam, nullptr, path("long.vdl"), kBeam20).has_value());
    EXPECT_EQ(seam.log().size(), before);
}

TEST_F(Flows, SaveReportNeedsACheckThenWritesCrLf) {
    QLabel pathLabel;
    int composed = 0;
    auto compose = [&] {
        ++composed;
        return joinReport({QStringLiteral("计算书"), QStringLiteral("--")});
    };
    saveReport(seam, nullptr, false, QStringLiteral("锚栓尚未进行验算！"), compose, &pathLabel);
    EXPECT_EQ(composed, 0);
    EXPECT_EQ(seam.log().last(), QStringLiteral("message\t注意\texclamation\tok\t锚栓尚未进行验算！\tok"));

    const QString p = path("r.doc");
    writeBytes(p, "old");
    seam.queueFile(p);
    seam.queueAnswer(Answer::No);
    saveReport(seam, nullptr, true, QString(), compose, &pathLabel);
    EXPECT_EQ(readAll(p), QByteArray("old"));

    seam.queueFile(p);  // unqueued answer: the default Yes overwrites
    saveReport(seam, nullptr, true, QString(), compose, &pathLabel);
    EXPECT_EQ(readAll(p), QByteArray("\xbc\xc6\xcb\xe3\xca\xe9\r--\r\n"));
    EXPECT_EQ(pathLabel.text(), p);
}

// A typesetting tool offers three formats; the filter the dialog reports
// (for the scripted dialog: the one matching the name) decides what is
// written, and the text report stays the choice for any other name.
TEST_F(Flows, SaveReportWritesTheFormatOfTheChosenFilter) {
    QLabel pathLabel;
    const auto compose = [] { return joinReport({QStringLiteral("计算书")}); };
    const Typeset typeset = [](ReportFormat format, const QString& text) {
        return (format == ReportFormat::Pdf ? QByteArray("pdf:") : QByteArray("odt:")) + text.toUtf8();
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"r.pdf", QByteArray("pdf:") + QStringLiteral("计算书").toUtf8()},
        {"r.ODT", QByteArray("odt:") + QStringLiteral("计算书").toUtf8()},
        {"r.doc", QByteArray("\xbc\xc6\xcb\xe3\xca\xe9\r\n")},
        {"r", QByteArray("\xbc\xc6\xcb\xe3\xca\xe9\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seam.queueFile(path(c.name));
        saveReport(seam, nullptr, true, QString(), compose, &pathLabel, typeset);
        EXPECT_EQ(readAll(path(c.name)), c.bytes);
        EXPECT_TRUE(seam.log().last().startsWith(QStringLiteral("dialog\tsave\t") + kTypesetReportFilter));
    }
    // A document that could not be laid out writes nothing.
    seam.queueFile(path("empty.pdf"));
    saveReport(seam, nullptr, true, QString(), compose, &pathLabel,
               [](ReportFormat, const QString&) { return QByteArray(); });
    EXPECT_FALSE(QFile::exists(path("empty.pdf")));
}

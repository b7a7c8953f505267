// One running program per user: a later start reaches the running one over
// the user's socket, which nobody else may use, and a socket left behind by
// a program that died is taken over rather than blocking every start.
#include "app/start/instance.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vardel;

namespace {

constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                         QFile::WriteOther | QFile::ExeOther;

// Points the user's runtime folder at a fresh private folder for one test.
class Instance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }
    QTemporaryDir runtime;
    QByteArray saved;
};

// A socket file with nobody listening, as a killed program leaves it.
void leaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    ASSERT_LT(static_cast<size_t>(p.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, p.constData(), static_cast<size_t>(p.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

}  // namespace

TEST_F(Instance, LaterStartsHandTheirRecordsToTheRunningProgram) {
    EXPECT_FALSE(handToRunningInstance({QStringLiteral("/tmp/a.vdl")}, 200)) << "nobody runs yet";

    InstanceServer server;
    ASSERT_TRUE(server.listen());
    EXPECT_EQ(server.serverName(), runtime.filePath(QStringLiteral("vardel.socket")));
    EXPECT_EQ(QFileInfo(server.serverName()).permissions() & kOthers, 0) << "the socket is the user's alone";

    QSignalSpy handed(&server, &InstanceServer::handed);
    const QStringList records{QStringLiteral("/home/工程/一号楼.vdl"), QStringLiteral("/tmp/with\nline.vdl")};
    ASSERT_TRUE(handToRunningInstance(records));
    ASSERT_TRUE(handed.wait(5000));
    EXPECT_EQ(handed.takeFirst().at(0).toStringList(), records);

    // A start without records still reaches it (to bring the launcher up).
    ASSERT_TRUE(handToRunningInstance({}));
    ASSERT_TRUE(handed.wait(5000));
    EXPECT_TRUE(handed.takeFirst().at(0).toStringList().isEmpty());

    // A second program does not steal the name from the running one.
    InstanceServer second;
    EXPECT_FALSE(second.listen());
    ASSERT_TRUE(handToRunningInstance({QStringLiteral("/tmp/b.vdl")}));
    ASSERT_TRUE(handed.wait(5000));
}

TEST_F(Instance, ASocketLeftByADeadProgramIsTakenOver) {
    leaveDeadSocket(instanceSocketName());
    ASSERT_TRUE(QFileInfo::exists(instanceSocketName()));
    EXPECT_FALSE(handToRunningInstance({}, 200));
    InstanceServer server;
    ASSERT_TRUE(server.listen());
    QSignalSpy handed(&server, &InstanceServer::handed);
    ASSERT_TRUE(handToRunningInstance({QStringLiteral("/tmp/c.vdl")}));
    EXPECT_TRUE(handed.wait(5000));
}

TEST_F(Instance, ARuntimeFolderOthersMayEnterIsNotUsed) {
    EXPECT_EQ(instanceSocketName(), runtime.filePath(QStringLiteral("vardel.socket")));
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup);
    EXPECT_EQ(instanceSocketName(), QStringLiteral("vardel-%1.socket").arg(geteuid()));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(instanceSocketName(), QStringLiteral("vardel-%1.socket").arg(geteuid()));
}

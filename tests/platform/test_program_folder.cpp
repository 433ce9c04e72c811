/*
 * Tests how ProgramFolder chooses between the folder beside the program and a per-user folder,
 * both set up fresh under a temporary root. SetUp points both folders into the root and creates
 * only the program folder. The user folder therefore exists only once a test or writePath makes
 * it. TearDown clears both folders again, so no test sees another test's folders. Reading prefers
 * a per-user copy, writing goes beside the program unless that folder cannot be written, and files
 * in either folder count as the program's own.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

using kelvano::ProgramFolder;

namespace {

struct ProgramFolderTest : ::testing::Test {
    QTemporaryDir root;
    QString program, user;
    void SetUp() override {
        program = root.path() + QStringLiteral("/lib/kelvano");
        user = root.path() + QStringLiteral("/share/Kelvano");
        QDir().mkpath(program);
        ProgramFolder::setDirs(program, user);
    }
    void TearDown() override {
        // Gives the owner write access again so that the temporary root can still be removed after
        // the read-only case.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ProgramFolder::setDirs({}, {});
    }
    static void touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
};

TEST_F(ProgramFolderTest, ReadsThePerUserCopyFirst) {
    EXPECT_EQ(ProgramFolder::readPath(QStringLiteral("Hilfe.htm")), program + QStringLiteral("/Hilfe.htm"));
    touch(user + QStringLiteral("/Hilfe.htm"));
    EXPECT_EQ(ProgramFolder::readPath(QStringLiteral("Hilfe.htm")), user + QStringLiteral("/Hilfe.htm"));
}

TEST_F(ProgramFolderTest, WritesBesideTheProgramUnlessThatFolderIsReadOnly) {
    EXPECT_EQ(ProgramFolder::writePath(QStringLiteral("Kelvano.htm")), program + QStringLiteral("/Kelvano.htm"));
    // Root can write into a folder without write permission, so for root writePath would never
    // fall back to the user folder.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(ProgramFolder::writePath(QStringLiteral("Kelvano.htm")), user + QStringLiteral("/Kelvano.htm"));
    EXPECT_TRUE(QFileInfo(user).isDir());
}

TEST_F(ProgramFolderTest, KnowsItsOwnFilesWhereverTheyAreKept) {
    touch(user + QStringLiteral("/Kelvano.rtf"));
    EXPECT_TRUE(ProgramFolder::isProgramFile(user + QStringLiteral("/Kelvano.rtf"), QStringLiteral("Kelvano.rtf")));
    EXPECT_TRUE(ProgramFolder::isProgramFile(program + QStringLiteral("/Kelvano.rtf"), QStringLiteral("Kelvano.rtf")));
    EXPECT_FALSE(ProgramFolder::isProgramFile(root.path() + QStringLiteral("/Kelvano.rtf"), QStringLiteral("Kelvano.rtf")));
}

TEST_F(ProgramFolderTest, FindsTheFirstFileOfAPattern) {
    EXPECT_EQ(ProgramFolder::firstMatching(QStringLiteral("*.wav")), QString());
    touch(program + QStringLiteral("/b.wav"));
    touch(program + QStringLiteral("/a.wav"));
    // a.wav is made after b.wav yet comes back first, so the order is by name and not by creation.
    EXPECT_EQ(ProgramFolder::firstMatching(QStringLiteral("*.wav")), QStringLiteral("a.wav"));
}

}  // namespace

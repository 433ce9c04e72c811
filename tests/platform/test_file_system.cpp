/*
 * Checks the path helpers both on plain strings and on a real temporary folder: the extension and
 * the name taken from the last path element, the parent folder, and FileExists and FolderExists
 * each answering true only for their own kind of entry.
 */
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kelvano::fs;

namespace {

// Each case puts its path in the failure message. The cases show these rules: only the last dot
// counts, a dot in a folder name gives no extension, a leading dot counts as one, a trailing dot
// gives an empty extension, and a trailing slash is dropped from the name.
TEST(FileSystem, ExtensionAndNameOfTheLastPathElement) {
    const struct {
        const char* path;
        const char* extension;
        const char* name;
    } cases[] = {
        {"/a/b/Sprüche.TXT", "TXT", "Sprüche.TXT"}, {"/a.b/datei", "", "datei"},
        {"/a/archiv.tar.gz", "gz", "archiv.tar.gz"}, {"x.html", "html", "x.html"},
        {"/a/.versteckt", "versteckt", ".versteckt"}, {"/a/ende.", "", "ende."},
        {"/ordner/", "", "ordner"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetExtensionName(QString::fromUtf8(c.path)), QString::fromUtf8(c.extension)) << c.path;
        EXPECT_EQ(getfilename(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    }
    EXPECT_EQ(parentFolder(QStringLiteral("/a/b/c.txt")), QStringLiteral("/a/b"));
    EXPECT_EQ(parentFolder(QStringLiteral("/c.txt")), QStringLiteral("/"));
}

TEST(FileSystem, FilesAndFoldersAreToldApart) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("x.txt"));
    QFile f(dir.path() + QStringLiteral("/y.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(FileExists(dir.path() + QStringLiteral("/x.txt")));
    EXPECT_TRUE(FolderExists(dir.path() + QStringLiteral("/x.txt")));
    EXPECT_TRUE(FileExists(dir.path() + QStringLiteral("/y.txt")));
    EXPECT_FALSE(FolderExists(dir.path() + QStringLiteral("/y.txt")));
    EXPECT_FALSE(FileExists(QString()));
    EXPECT_EQ(driveTypeOf(dir.path()) == DriveType::CdRom, false);
}

}  // namespace

// Unpacking packages: ordinary archives and self-extractors, every entry checked before anything
// is written, links in the program folder, the backup folder's name and copy.
#include "desktop/ArchiveMaker.h"
#include "desktop/Unpack.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Each test gets a temporary folder with a "program" folder, where unpacked files go, and an
// "outside" folder, which must stay empty. target() maps an entry name to its path below the
// program folder.
class Unpack : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString root() const { return tmp.path() + QStringLiteral("/program"); }
    QString outside() const { return tmp.path() + QStringLiteral("/outside"); }
    TargetPath target() const {
        const QString r = root();
        // root() is copied into the lambda, so the returned function does not refer to the
        // fixture.
        return [r](const QString& name) { return r + u'/' + name; };
    }
    void SetUp() override {
        QDir().mkpath(root());
        QDir().mkpath(outside());
    }
    // The package is written into the temporary folder, not the program folder. A failed write is
    // reported, but the path is still returned.
    QString package(const QByteArray& bytes, const QString& name = QStringLiteral("Texte_entpacken.exe")) {
        const QString path = tmp.path() + u'/' + name;
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    // Every file below a folder, relative names.
    static QStringList tree(const QString& dir) {
        // The listing contains folders as well as files, each name relative to dir. For example,
        // Bilder holding Taube.jpg gives "Bilder" and "Bilder/Taube.jpg". Linked folders are
        // listed but not entered, so a link that points outside is not walked.
        QStringList names;
        const QFileInfoList all =
            QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        for (const QFileInfo& i : all) {
            names.append(i.fileName());
            if (i.isDir() && !i.isSymLink())
                for (const QString& n : tree(i.absoluteFilePath())) names.append(i.fileName() + u'/' + n);
        }
        return names;
    }
};

// There are three entries but only two files. The second file carries mode 0755 so the test can
// check that no execute bit reaches the disk.
const QList<EntrySpec> kTexts = {
    file("Psalmen.txt", "Ps23,1 Der HERR ist mein Hirte.\r\n"),
    folder("Bilder/"),
    file("Bilder/Taube.jpg", "JFIF", 0755),
};

TEST_F(Unpack, ZipAndSelfExtractorAndTarGzUnpackTheSameFiles) {
    // The same entries come in four shapes: a plain zip, a self-extractor made from it, the zip
    // behind 3000 stub bytes with unadjusted offsets, and tar.gz. Each must unpack to the same
    // files.
    const QByteArray zip = makeArchive(kTexts);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"zip", zip},
        {"self-extracting zip", makeSelfExtractor(zip)},
        {"stub before an unadjusted zip", QByteArray(3000, 'M') + zip},
        {"tar.gz", makeArchive(kTexts, ArchiveFormat::TarGz)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program folder is emptied before each case, so no case sees files from the one
        // before.
        QDir(root()).removeRecursively();
        QDir().mkpath(root());
        const QString path = package(c.bytes);
        const PackageCheck check = inspectPackage(path);
        ASSERT_TRUE(check.ok()) << check.reason.toStdString() << " " << check.error.toStdString();
        ASSERT_EQ(check.entries.size(), 3);
        // The folder entry is named without its trailing slash and marked as a directory.
        EXPECT_EQ(check.entries[1].name, QStringLiteral("Bilder"));
        EXPECT_TRUE(check.entries[1].directory);
        const UnpackResult r = unpackPackage(path, check, target());
        EXPECT_FALSE(r.refused);
        // files counts files only: 2, although there are three entries.
        EXPECT_EQ(r.files, 2);
        EXPECT_TRUE(r.failed.isEmpty());
        EXPECT_EQ(readBytes(root() + QStringLiteral("/Psalmen.txt")),
                  QByteArray("Ps23,1 Der HERR ist mein Hirte.\r\n"));
        EXPECT_EQ(readBytes(root() + QStringLiteral("/Bilder/Taube.jpg")), QByteArray("JFIF"));
        // Nothing of a package becomes executable, whatever its entry said.
        EXPECT_FALSE(QFileInfo(root() + QStringLiteral("/Bilder/Taube.jpg")).isExecutable());
    }
}

TEST_F(Unpack, AnyUnsafeEntryRefusesTheWholePackageAndNothingIsWritten) {
    // The absolute path points into the outside folder, encoded as UTF-8 for the entry name.
    const QByteArray abs = (outside() + QStringLiteral("/abs.txt")).toUtf8();
    const struct {
        const char* name;
        QList<EntrySpec> entries;
        ArchiveFormat format;
        QString reason;
    } cases[] = {
        {"dot-dot",
         {file("a.txt", "A"), file("../x.txt", "X")},
         ArchiveFormat::Zip,
         QStringLiteral("Name mit \"..\"")},
        {"dot-dot deeper",
         {file("a.txt", "A"), file("Bilder/../../outside/x.txt", "X")},
         ArchiveFormat::Zip,
         QStringLiteral("Name mit \"..\"")},
        {"dot-dot with backslashes",
         {file("a.txt", "A"), file("..\\outside\\x.txt", "X")},
         ArchiveFormat::Zip,
         QStringLiteral("Name mit \"..\"")},
        {"absolute",
         {file("a.txt", "A"), file(abs, "X")},
         ArchiveFormat::TarGz,
         QStringLiteral("absoluter Name")},
        {"drive letter",
         {file("a.txt", "A"), file("C:\\Windows\\x.txt", "X")},
         ArchiveFormat::Zip,
         QStringLiteral("absoluter Name")},
        {"symbolic link",
         {file("a.txt", "A"), symbolicLink("link", outside().toUtf8())},
         ArchiveFormat::Zip,
         QStringLiteral("Verknüpfung")},
        {"symbolic link in tar",
         {file("a.txt", "A"), symbolicLink("link", "/etc/passwd")},
         ArchiveFormat::TarGz,
         QStringLiteral("Verknüpfung")},
        {"hard link",
         {file("a.txt", "A"), hardLink("b.txt", "a.txt")},
         ArchiveFormat::TarGz,
         QStringLiteral("Verknüpfung")},
    };
    // In every case the harmless a.txt comes first, yet nothing at all may be written. The check
    // discards the entry list, names the offending entry, and unpacking then refuses.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = package(makeArchive(c.entries, c.format));
        const PackageCheck check = inspectPackage(path);
        EXPECT_EQ(check.verdict, PackageCheck::Verdict::Unsafe);
        EXPECT_EQ(check.reason, c.reason);
        EXPECT_TRUE(check.entries.isEmpty());
        EXPECT_FALSE(check.offendingEntry.isEmpty());
        const UnpackResult r = unpackPackage(path, check, target());
        EXPECT_TRUE(r.refused);
        EXPECT_EQ(r.files, 0);
        EXPECT_TRUE(tree(root()).isEmpty()) << tree(root()).join(u' ').toStdString();
        EXPECT_TRUE(tree(outside()).isEmpty()) << tree(outside()).join(u' ').toStdString();
    }
}

TEST_F(Unpack, NamesAreTakenApartAtBothSeparatorsAndDotPartsDropped) {
    // "./" parts are dropped and backslashes split names too. For example, "./Texte/./AT.txt"
    // becomes "Texte/AT.txt", and the "./" folder entry vanishes, leaving two entries.
    const QString path =
        package(makeArchive({file("./Texte/./AT.txt", "1"), file("Texte\\NT.txt", "2"), folder("./")}));
    const PackageCheck check = inspectPackage(path);
    ASSERT_TRUE(check.ok());
    ASSERT_EQ(check.entries.size(), 2);
    EXPECT_EQ(check.entries[0].name, QStringLiteral("Texte/AT.txt"));
    EXPECT_EQ(check.entries[1].name, QStringLiteral("Texte/NT.txt"));
    EXPECT_EQ(unpackPackage(path, check, target()).files, 2);
    EXPECT_EQ(readBytes(root() + QStringLiteral("/Texte/NT.txt")), QByteArray("2"));
}

TEST_F(Unpack, ALinkAlreadyInTheProgramFolderIsNeverFollowed) {
    // The link Bilder in the program folder points outside. The package itself passes inspection,
    // so the refusal must come from unpacking.
    ASSERT_TRUE(QFile::link(outside(), root() + QStringLiteral("/Bilder")));
    const QString path = package(makeArchive({file("a.txt", "A"), file("Bilder/x.jpg", "X")}));
    const PackageCheck check = inspectPackage(path);
    ASSERT_TRUE(check.ok());
    const UnpackResult r = unpackPackage(path, check, target());
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.reason, QStringLiteral("Verknüpfung"));
    EXPECT_TRUE(tree(outside()).isEmpty());
    // a.txt, which comes before the linked entry, is not written either.
    EXPECT_FALSE(QFileInfo::exists(root() + QStringLiteral("/a.txt")));
}

// Each case must give the Unreadable verdict, leave no entries and write nothing.
TEST_F(Unpack, WhatIsNoPackageIsUnreadable) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a program without an archive", makeSelfExtractor({})},
        {"empty file", {}},
        {"text", "Nur Text, kein Paket.\r\n"},
        {"cut-off zip", makeArchive(kTexts).left(40)},
        {"encrypted zip", makeArchive(kTexts, ArchiveFormat::Zip, "geheim")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = package(c.bytes);
        const PackageCheck check = inspectPackage(path);
        EXPECT_EQ(check.verdict, PackageCheck::Verdict::Unreadable);
        EXPECT_TRUE(check.entries.isEmpty());
        EXPECT_TRUE(unpackPackage(path, check, target()).refused);
        EXPECT_TRUE(tree(root()).isEmpty());
    }
    // A package file that does not exist is Unreadable as well.
    EXPECT_EQ(inspectPackage(tmp.path() + QStringLiteral("/fehlt_entpacken.exe")).verdict,
              PackageCheck::Verdict::Unreadable);
    // Encrypted entries cannot be read; the package says so rather than write empty files.
    const PackageCheck locked = inspectPackage(package(makeArchive(kTexts, ArchiveFormat::Zip, "geheim")));
    // The reason reads "verschlüsselt", and the offending entry is the archive's first entry.
    EXPECT_EQ(locked.reason, QStringLiteral("verschlüsselt"));
    EXPECT_EQ(locked.offendingEntry, QStringLiteral("Psalmen.txt"));
}

TEST_F(Unpack, FilesToReplaceAreTheExistingFilesOnly) {
    writeBytes(root() + QStringLiteral("/Psalmen.txt"), "alt");
    QDir().mkpath(root() + QStringLiteral("/Bilder"));
    const PackageCheck check = inspectPackage(package(makeArchive(kTexts)));
    // The existing Psalmen.txt is listed. The existing folder Bilder and the not-yet-existing
    // Taube.jpg are not.
    EXPECT_EQ(filesToReplace(check, target()), QStringList{QStringLiteral("Psalmen.txt")});
}

TEST(BackupFolder, NameCarriesWeekdayDateAndTwentyFourHourTime) {
    const QDateTime at(QDate(2026, 12, 13), QTime(21, 5, 7));
    // The day name comes from the locale; date and time use fixed patterns, dd-MM-yyyy and 24-hour
    // HH.mm.ss. For example, 21:05:07 on 13 December 2026 gives "Sun 13-12-2026 21.05.07" in the C
    // locale.
    EXPECT_EQ(backupFolderName(QStringLiteral("Kelvano"), at, QLocale::c()),
              QStringLiteral("Kelvano_Sicherungskopie Sun 13-12-2026 21.05.07"));
    const QString german = backupFolderName(QStringLiteral("Kelvano"), at, QLocale(QLocale::German));
    EXPECT_TRUE(german.startsWith(QStringLiteral("Kelvano_Sicherungskopie So"))) << german.toStdString();
    EXPECT_TRUE(german.endsWith(QStringLiteral(" 13-12-2026 21.05.07")));
}

TEST(BackupFolder, CopiesFilesNotFoldersAndTheLaterFolderWins) {
    QTemporaryDir tmp;
    const QString a = tmp.path() + QStringLiteral("/a"), b = tmp.path() + QStringLiteral("/b");
    QDir().mkpath(a + QStringLiteral("/Unterordner"));
    QDir().mkpath(b);
    writeBytes(a + QStringLiteral("/eins.txt"), "a1");
    writeBytes(a + QStringLiteral("/zwei.txt"), "a2");
    writeBytes(a + QStringLiteral("/Unterordner/drei.txt"), "a3");
    writeBytes(b + QStringLiteral("/zwei.txt"), "b2");
    const QString copy = tmp.path() + QStringLiteral("/Kopie");
    // Folders are taken in order, and b's zwei.txt replaces a's. The subfolder is skipped, and the
    // missing folder is ignored. The result 2 is the number of distinct names, although a and b
    // hold three top-level files between them.
    EXPECT_EQ(copyFolderFiles({a, b, tmp.path() + QStringLiteral("/fehlt")}, copy), 2);
    EXPECT_EQ(QDir(copy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("eins.txt"), QStringLiteral("zwei.txt")}));
    QFile f(copy + QStringLiteral("/zwei.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("b2"));
}

}  // namespace

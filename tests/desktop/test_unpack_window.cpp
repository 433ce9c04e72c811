// "Paket entpacken" in the window: which package, the backup question and copy, the question
// before files are replaced, refused and missing packages, and the package chosen with "&Öffnen...".
#include "desktop/ArchiveMaker.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Each test drives one window. Packages are put straight into the program folder, status() reads
// the second status-bar panel, and backups() lists the folders the backup copy creates.
class UnpackWindow : public ::testing::Test {
protected:
    Window w;
    QString programDir() const { return w.sandbox.programDir; }
    QString status() const { return w.form->StatusBar1->Panels(1)->text(); }
    QStringList backups() const {
        return QDir(programDir()).entryList({QStringLiteral("Kelvano_Sicherungskopie*")}, QDir::Dirs);
    }
    QString putPackage(const QByteArray& bytes, const QString& name = QStringLiteral("Texte_entpacken.exe")) {
        const QString path = programDir() + u'/' + name;
        writeBytes(path, bytes);
        return path;
    }
    void unpack() { w.form->mnu(QStringLiteral("mnuEntpacken"))->trigger(); }
};

// The package has two files and no folder entries.
const QList<EntrySpec> kPackage = {file("Psalmen.txt", "neu"), file("Bilder/Taube.jpg", "JFIF")};

TEST_F(UnpackWindow, AsksForTheBackupThenUnpacksTheSelfExtractor) {
    const QString package = putPackage(makeSelfExtractor(makeArchive(kPackage)));
    writeBytes(programDir() + QStringLiteral("/Notiz.txt"), "bleibt");
    QDir().mkpath(programDir() + QStringLiteral("/Unterordner"));
    // The queued Ok answers the backup question.
    w.dialogs.answers.enqueue(MsgAnswer::Ok);
    unpack();

    // There is only one message: no existing file clashes, so no replace question follows.
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    const MessageRequest& q = w.dialogs.messages[0];
    EXPECT_EQ(q.title, QStringLiteral("Kelvano"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_TRUE(q.defaultNegative);
    // The text is the package path, a blank line written with \r\n, the question, then the backup
    // folder's path. With this fixture its time part ends in 13-12-2026 09.00.00.
    const QString head = package +
                         QStringLiteral("\r\n\r\nVor dem Entpacken eine Ordner-Kopie erstellen?\n") +
                         programDir() + QStringLiteral("/Kelvano_Sicherungskopie ");
    EXPECT_TRUE(q.text.startsWith(head)) << q.text.toStdString();
    EXPECT_TRUE(q.text.endsWith(QStringLiteral(" 13-12-2026 09.00.00"))) << q.text.toStdString();

    // The copy holds the program folder's files as they were before unpacking, no folders.
    ASSERT_EQ(backups().size(), 1);
    const QString copy = programDir() + u'/' + backups().first();
    // The copy holds only the files present before unpacking, including the package itself. It
    // holds no folders and none of the unpacked files.
    EXPECT_EQ(QDir(copy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Notiz.txt"), QStringLiteral("Texte_entpacken.exe")}));

    EXPECT_EQ(readBytes(programDir() + QStringLiteral("/Psalmen.txt")), QByteArray("neu"));
    EXPECT_EQ(readBytes(programDir() + QStringLiteral("/Bilder/Taube.jpg")), QByteArray("JFIF"));
    // The status counts files and names the package by file name only.
    EXPECT_EQ(status(), QStringLiteral("Entpackt: 2 Datei(en) aus Texte_entpacken.exe"));
    EXPECT_TRUE(w.shell.calls.isEmpty());  // nothing of the package is started
}

TEST_F(UnpackWindow, CancelInTheBackupQuestionStillUnpacksWithoutACopy) {
    // No answer is queued; the test's name treats the backup question as cancelled.
    putPackage(makeArchive(kPackage));
    unpack();
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(readBytes(programDir() + QStringLiteral("/Psalmen.txt")), QByteArray("neu"));
}

TEST_F(UnpackWindow, FilesThatWouldBeReplacedAreNamedFirstAndCancelWritesNothing) {
    putPackage(makeArchive(kPackage));
    writeBytes(programDir() + QStringLiteral("/Psalmen.txt"), "alt");
    // Each pass cancels the backup question and then gives the replace question the answer under
    // test. Cancel runs first, so the Ok pass still finds the old Psalmen.txt.
    for (const MsgAnswer answer : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
        SCOPED_TRACE(answer == MsgAnswer::Ok ? "OK" : "Cancel");
        w.dialogs.messages.clear();
        w.dialogs.answers.clear();
        w.dialogs.answers << MsgAnswer::Cancel << answer;
        unpack();
        ASSERT_EQ(w.dialogs.messages.size(), 2);
        const MessageRequest& q = w.dialogs.messages[1];
        EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
        EXPECT_TRUE(q.defaultNegative);
        // The count comes first, then each name on its own line, then the question; lines end in
        // \r\n.
        EXPECT_EQ(q.text, QStringLiteral("1 vorhandene Datei(en) im Programm-Ordner würden ersetzt:\r\n"
                                         "Psalmen.txt\r\n\r\nErsetzen?"));
        if (answer == MsgAnswer::Cancel) {
            EXPECT_EQ(readBytes(programDir() + QStringLiteral("/Psalmen.txt")), QByteArray("alt"));
            // Cancel writes nothing at all: the new folder is missing too, not just the replaced
            // file.
            EXPECT_FALSE(QFileInfo::exists(programDir() + QStringLiteral("/Bilder")));
            EXPECT_EQ(status(),
                      QStringLiteral("Entpacken abgebrochen, nichts entpackt: Texte_entpacken.exe"));
        } else {
            EXPECT_EQ(readBytes(programDir() + QStringLiteral("/Psalmen.txt")), QByteArray("neu"));
        }
    }
}

TEST_F(UnpackWindow, AnUnsafePackageIsRefusedInTheStatusBar) {
    putPackage(makeArchive({file("gut.txt", "A"), file("../boese.txt", "X")}));
    unpack();
    // The status names the package, then the reason in parentheses, then the offending entry.
    EXPECT_EQ(status(),
              QStringLiteral(
                  "Paket abgelehnt, nichts entpackt: Texte_entpacken.exe (Name mit \"..\"): ../boese.txt"));
    EXPECT_FALSE(QFileInfo::exists(programDir() + QStringLiteral("/gut.txt")));
    // The "../" entry would have landed one level above the sandbox root; nothing appears there
    // either.
    EXPECT_FALSE(QFileInfo::exists(w.sandbox.root.path() + QStringLiteral("/boese.txt")));
}

TEST_F(UnpackWindow, WithoutAPackageTheQuestionStillComesAndOnlyTheCopyIsMade) {
    writeBytes(programDir() + QStringLiteral("/Notiz.txt"), "bleibt");
    w.form->StatusBar1->Panels(1)->setText(QStringLiteral("vorher"));
    w.dialogs.answers.enqueue(MsgAnswer::Ok);
    unpack();
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    // With no package, the question starts with the program folder and a bare "/". The copy is
    // still made, and the status panel keeps its old text.
    EXPECT_TRUE(w.dialogs.messages[0].text.startsWith(programDir() + QStringLiteral("/\r\n\r\n")));
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(status(), QStringLiteral("vorher"));
}

TEST_F(UnpackWindow, OpeningAPackageUnpacksItAndAddsItToTheRecentList) {
    const QString elsewhere =
        w.sandbox.file(QStringLiteral("Downloads/Bilder_entpacken.exe"), makeArchive(kPackage));
    putPackage(makeArchive({file("falsch.txt", "nicht dieses")}));
    const QString source = w.sandbox.file(QStringLiteral("Texte/Quelle.txt"), "Vers\r\n");
    w.form->Buch = source;
    // The open dialog returns a package outside the program folder. It is unpacked instead of the
    // package in the program folder, and the loaded book stays as it was.
    w.dialogs.openAnswers.enqueue(elsewhere);
    w.form->mnu(QStringLiteral("mnuÖffnen"))->trigger();

    EXPECT_TRUE(w.dialogs.messages.value(0).text.startsWith(elsewhere + QStringLiteral("\r\n")));
    EXPECT_EQ(readBytes(programDir() + QStringLiteral("/Psalmen.txt")), QByteArray("neu"));
    EXPECT_FALSE(QFileInfo::exists(programDir() + QStringLiteral("/falsch.txt")));
    EXPECT_EQ(w.form->Buch, source);
    EXPECT_EQ(w.form->StatusBar1->Panels(1)->text(),
              QStringLiteral("Entpackt: 2 Datei(en) aus Bilder_entpacken.exe"));
    // The opened package becomes the first entry of the recent list.
    EXPECT_EQ(w.settings().read(sections::MerkListe, u"Recent1", u"-"), elsewhere);
}

}  // namespace

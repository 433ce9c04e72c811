// Choosing text sources: the open dialog and its filters, kinds by extension, exported pages shown
// as they are, the refused working files, the standard files, the example file and the start file.
#include "platform/TextFile.h"
#include "settings/Module1.h"
#include "settings/Sources.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the bytes <missing>, so a failed comparison still prints
    // something readable.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(FilterLists, AreTheProgramsOwnTexts) {
    // Each entry is a description followed by a pattern, and every part ends in a pipe. The open
    // filter has a package entry that the start-file filter lacks. The two filters also differ in
    // the testament patterns: "* AT *.*" here, "* AT*.*" there.
    EXPECT_EQ(openFilter(), QStringLiteral("Textdatei (*.htm;*.txt;*.rtf)|*.htm;*.txt;*.rtf|"
                                           "HTML Dokument, Internetseite (*.htm;*.html)|*.htm;*.html|"
                                           "Nur-Textdatei (*.txt)|*.txt|"
                                           "Richt Text Format (*.rtf)|*.rtf|"
                                           "Altes Testament (* AT *.*)|* AT *.*|"
                                           "Neues Testament (* NT *.*)|* NT *.*|"
                                           "Paket, Texte & Bilder (*entpacken*.exe)|*entpacken*.exe|"
                                           "Alle Dateien (*.*)|*.*|"));
    EXPECT_EQ(startFileFilter(), QStringLiteral("Textdatei (*.htm;*.txt;*.rtf)|*.htm;*.txt;*.rtf|"
                                                "HTML Dokument, Internetseite (*.htm;*.html)|*.htm;*.html|"
                                                "Nur-Textdatei (*.txt)|*.txt|"
                                                "Richt Text Format (*.rtf)|*.rtf|"
                                                "Altes Testament (* AT*.*)|* AT*.*|"
                                                "Neues Testament (* NT*.*)|* NT*.*|"
                                                "Alle Dateien (*.*)|*.*|"));
}

TEST(Packages, ByTheExtensionExeInAnyCase) {
    // Only the last extension of the file name counts, in any letter case. A name that is just
    // exe, an .exe followed by .txt, and .exe on a folder all fail.
    EXPECT_TRUE(isPackage(QStringLiteral("/a/Texte_entpacken.EXE")));
    EXPECT_TRUE(isPackage(QStringLiteral("/a/Bilder.exe")));
    EXPECT_FALSE(isPackage(QStringLiteral("/a/exe")));
    EXPECT_FALSE(isPackage(QStringLiteral("/a/Bilder.exe.txt")));
    EXPECT_FALSE(isPackage(QStringLiteral("/a.exe/Bilder")));
}

TEST(ExampleFile, IsWrittenByteForByte) {
    QTemporaryDir tmp;
    const QString path = tmp.path() + QStringLiteral("/TIPP_DES_TAGES.TXT");
    // The written bytes must equal the stored reference file exactly.
    ASSERT_TRUE(Module1::BeispieldateiErstellen(path));
    const QByteArray bytes = read(path);
    EXPECT_EQ(bytes, read(QStringLiteral(KELVANO_TEST_DATA "/example_file_TIPP_DES_TAGES.TXT")));
    // The shape, said plainly: an empty first line, 18 verses, no line end after the last.
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines.size(), 19);
    EXPECT_EQ(lines.first(), QByteArray("\r"));
    EXPECT_TRUE(lines.last().startsWith("R\xF6m8,14 "));
    EXPECT_FALSE(bytes.endsWith('\n'));
}

class Opening : public ::testing::Test {
protected:
    // Each test gets a fresh Window. Settings are read back with - as the default, so an absent
    // key can be told apart from an empty value.
    Window w;
    // Panel 1 of the status bar carries the message written for refused files.
    QString status() const { return w.form->StatusBar1->Panels(1)->text(); }
    QString recent(int n) {
        return w.settings().read(sections::MerkListe, QStringLiteral("Recent%1").arg(n), u"-");
    }
    QString setting(const SettingKey& k) { return w.settings().read(k.section, k.name, u"-"); }
    void open(const QString& path) {
        // The answer must be queued before the trigger, because the dialog takes its path from
        // openAnswers when mnuÖffnen fires.
        w.dialogs.openAnswers.enqueue(path);
        w.form->mnu(QStringLiteral("mnuÖffnen"))->trigger();
    }
};

TEST_F(Opening, DialogIsSetUpAsTheProgramAlwaysDid) {
    // No answer is queued, yet the request is still recorded. That is enough to check the title,
    // the start folder, the empty name, the filter and filter index 1.
    w.form->mnu(QStringLiteral("mnuÖffnen"))->trigger();
    ASSERT_EQ(w.dialogs.openRequests.size(), 1);
    const OpenFileRequest& r = w.dialogs.openRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Öffnen"));
    EXPECT_EQ(r.initialDir, w.sandbox.programDir);
    EXPECT_TRUE(r.fileName.isEmpty());
    EXPECT_EQ(r.filter, openFilter());
    EXPECT_EQ(r.filterIndex, 1);
}

TEST_F(Opening, CancelChangesNothing) {
    w.form->Buch = QStringLiteral("/vorher.txt");
    w.form->mnu(QStringLiteral("mnuÖffnen"))->trigger();
    // The first trigger had nothing queued. This empty path is the cancel answer, and neither
    // trigger changes Buch or adds a recent entry.
    w.dialogs.openAnswers.enqueue(QString());
    w.form->mnu(QStringLiteral("mnuÖffnen"))->trigger();
    EXPECT_EQ(w.form->Buch, QStringLiteral("/vorher.txt"));
    EXPECT_EQ(recent(1), QStringLiteral("-"));
}

TEST_F(Opening, EachKindIsRememberedUnderItsKey) {
    const struct {
        const char* name;
        const SettingKey* key;  // none: Buch stays
    } cases[] = {
        {"Verse.TXT", &keys::Datei1}, {"Verse.rtf", &keys::Datei2}, {"Seite.html", &keys::Datei3},
        {"Seite.HTM", &keys::Datei3}, {"Brief.doc", nullptr},
    };
    const QString before = w.sandbox.file(QStringLiteral("Texte/vorher.txt"), "Vers\r\n");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = w.sandbox.file(QStringLiteral("Texte/") + QString::fromUtf8(c.name), "x");
        // Buch and StartTipp are reset every round so each case is judged on its own open. Any
        // open clears StartTipp.
        w.form->Buch = before;
        w.form->StartTipp = true;
        open(path);
        EXPECT_EQ(w.form->Buch, c.key ? path : before);
        if (c.key) {
            EXPECT_EQ(setting(*c.key), path);
        }
        EXPECT_FALSE(w.form->StartTipp);
        EXPECT_EQ(recent(++n), path);  // every chosen file enters the list, whatever its kind
    }
}

TEST_F(Opening, ExportedPagesAreShownAsTheyAreWithoutTouchingTheSource) {
    const QString pages[] = {
        w.sandbox.file(QStringLiteral("Urlaub/DIASHOW/Diashow003.htm"), "<html></html>"),
        w.sandbox.file(QStringLiteral("Urlaub/Album002.HTML"), "<html></html>"),
    };
    const QString before = w.sandbox.file(QStringLiteral("Texte/vorher.txt"), "Vers\r\n");
    w.form->Buch = before;
    // The timer is started so the test can see that showing a page stops it.
    w.form->Timer1->start();
    int n = 0;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        // The mode is reset to NurText before each open so the switch to Html is seen every time.
        w.form->Fensterumstellung = mode::NurText;
        open(page);
        // These pages switch to Html mode and stop the timer. The browser navigates to them
        // directly, while Buch keeps the earlier source and Datei3 stays unset. They still enter
        // the recent list.
        EXPECT_EQ(w.form->Fensterumstellung, mode::Html);
        EXPECT_FALSE(w.form->Timer1->isActive());
        ASSERT_NE(w.html, nullptr);
        EXPECT_EQ(w.html->navigations.last(), page);
        EXPECT_EQ(w.form->Buch, before);
        EXPECT_EQ(setting(keys::Datei3), QStringLiteral("-"));
        EXPECT_EQ(recent(++n), page);
    }
}

TEST_F(Opening, TheProgramsWorkingFilesAreRefusedWhereverTheHelperKeepsThem) {
    const struct {
        QString path;
        const char* text;
    } refused[] = {
        {w.sandbox.programDir + QStringLiteral("/Kelvano.rtf"),
         "Kelvano.rtf = Programmdatei. FEHLER. Andere Datei wählen."},
        {w.sandbox.programDir + QStringLiteral("/KELVANO.RTF"),
         "Kelvano.rtf = Programmdatei. FEHLER. Andere Datei wählen."},
        {w.sandbox.userDir + QStringLiteral("/Kelvano.htm"),
         "Kelvano.htm = Programmdatei. FEHLER. Andere Datei wählen."},
    };
    // Kelvano.rtf in the program folder, in either letter case, and Kelvano.htm in the user folder
    // are refused with a status message. Buch, Datei2 and the recent list stay untouched.
    w.form->Buch = QStringLiteral("/vorher.txt");
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        open(c.path);
        EXPECT_EQ(status(), QString::fromUtf8(c.text));
        EXPECT_EQ(w.form->Buch, QStringLiteral("/vorher.txt"));
        EXPECT_EQ(setting(keys::Datei2), QStringLiteral("-"));
    }
    EXPECT_EQ(recent(1), QStringLiteral("-"));

    // The same name in an ordinary folder is a normal RTF source and is accepted.
    const QString elsewhere = w.sandbox.file(QStringLiteral("Texte/Kelvano.rtf"), "{\\rtf1 x\\par}");
    open(elsewhere);
    EXPECT_EQ(w.form->Buch, elsewhere);
    EXPECT_EQ(setting(keys::Datei2), elsewhere);
    EXPECT_EQ(recent(1), elsewhere);
}

TEST_F(Opening, StandardItemsSetTheDefaultFileAndMode) {
    const struct {
        const char* item;
        const char* file;
        int mode;
    } cases[] = {
        {"mnuÖffnenNurText", "TIPP_DES_TAGES.TXT", mode::NurText},
        {"mnuÖffnenRTFText", "TIPP_DES_TAGES.RTF", mode::Rtf},
        {"mnuÖffnenHTMLText", "TIPP_DES_TAGES.HTM", mode::Html},
    };
    // The letter-paper settings are set first so the test can see that a standard item resets them
    // to Original and 0.
    w.settings().write(keys::HtmlBriefpapier, QStringLiteral("/papier/rosen.htm"));
    w.settings().write(keys::BriefpapierwechselAutom, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        w.form->StartTipp = true;
        w.form->Fensterumstellung = 0;
        // Each item sets Buch to its file in the program folder and sets the mode. StartTipp stays
        // on, and nothing enters the recent list.
        w.form->mnu(QString::fromUtf8(c.item))->trigger();
        // The sandbox holds no default files, so the read leaves both as the item set them.
        EXPECT_EQ(w.form->Buch, w.sandbox.programDir + u'/' + QString::fromUtf8(c.file));
        EXPECT_EQ(w.form->Fensterumstellung, c.mode);
        EXPECT_TRUE(w.form->StartTipp);
    }
    EXPECT_EQ(setting(keys::HtmlBriefpapier), QStringLiteral("Original"));
    EXPECT_EQ(setting(keys::BriefpapierwechselAutom), QStringLiteral("0"));
    EXPECT_EQ(recent(1), QStringLiteral("-"));
}

TEST_F(Opening, ExampleFileAsksBeforeReplacingAndIsReadAfterwards) {
    const QString path = w.sandbox.programDir + QStringLiteral("/TIPP_DES_TAGES.TXT");
    const QByteArray expected = read(QStringLiteral(KELVANO_TEST_DATA "/example_file_TIPP_DES_TAGES.TXT"));
    // No file exists yet, so the example is written without a question.
    w.form->mnu(QStringLiteral("mnuBeispieltext"))->trigger();
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    EXPECT_EQ(read(path), expected);
    EXPECT_EQ(w.form->Buch, path);

    // The file now exists, so the next trigger asks first. With no answer queued the question ends
    // as Cancel, and both the file and Buch stay as they are.
    writeText(path, QStringLiteral("eigene Verse"));
    w.form->Buch = QStringLiteral("/vorher.txt");
    w.form->mnu(QStringLiteral("mnuBeispieltext"))->trigger();  // Cancel
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    const MessageRequest& q = w.dialogs.messages[0];
    EXPECT_EQ(q.title, QStringLiteral("Kelvano"));
    EXPECT_EQ(q.text, QStringLiteral("TIPP_DES_TAGES.TXT ist schon vorhanden.\r\nDatei überschreiben?"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::None);
    EXPECT_TRUE(q.defaultNegative);
    EXPECT_EQ(read(path), QByteArray("eigene Verse"));
    EXPECT_EQ(w.form->Buch, QStringLiteral("/vorher.txt"));

    // Ok replaces the file with the example and makes it the source.
    w.dialogs.answers.enqueue(MsgAnswer::Ok);
    w.form->mnu(QStringLiteral("mnuBeispieltext"))->trigger();
    EXPECT_EQ(read(path), expected);
    EXPECT_EQ(w.form->Buch, path);
}

TEST_F(Opening, StartFileCancelledRecordsStandard) {
    w.settings().write(keys::StartdateiEinAus, 1);
    // Nothing is queued for this first trigger. Afterwards Startdatei reads Standard, the caption
    // ends in a space with no file, and the switch stays on.
    w.form->mnu(QStringLiteral("mnuStartdateiwählen"))->trigger();
    ASSERT_EQ(w.dialogs.openRequests.size(), 1);
    const OpenFileRequest& r = w.dialogs.openRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Startdatei wählen"));
    EXPECT_EQ(r.filter, startFileFilter());
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(setting(keys::Startdatei), QStringLiteral("Standard"));
    EXPECT_EQ(frmTip::caption(w.form->mnu(QStringLiteral("mnuStartdateiwählen"))),
              QStringLiteral("Startdatei... "));
    EXPECT_EQ(setting(keys::StartdateiEinAus), QStringLiteral("1"));

    // The queued empty path, the cancel answer, records 0 for the start file.
    w.dialogs.openAnswers.enqueue(QString());
    w.form->mnu(QStringLiteral("mnuStartdateiwählen"))->trigger();
    EXPECT_EQ(setting(keys::Startdatei), QStringLiteral("0"));
}

TEST_F(Opening, StartFileChosenIsRememberedAndSwitchedOn) {
    const QString rtf = w.sandbox.file(QStringLiteral("Texte/Morgen.rtf"), "{\\rtf1 x\\par}");
    const QString doc = w.sandbox.file(QStringLiteral("Texte/Brief.doc"), "x");
    // One answer is queued for each of the two triggers, used in order.
    w.dialogs.openAnswers << rtf << doc;
    w.form->mnu(QStringLiteral("mnuStartdateiwählen"))->trigger();
    // An RTF start file also becomes the source and is stored as Datei2. The switch turns on, the
    // caption gains the path, and no recent entry is made.
    EXPECT_EQ(w.form->Buch, rtf);
    EXPECT_EQ(setting(keys::Datei2), rtf);
    EXPECT_EQ(setting(keys::Startdatei), rtf);
    EXPECT_EQ(setting(keys::StartdateiEinAus), QStringLiteral("1"));
    EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuStartdateiEinAus"))->isChecked());
    EXPECT_EQ(frmTip::caption(w.form->mnu(QStringLiteral("mnuStartdateiwählen"))),
              QStringLiteral("Startdatei... ") + rtf);
    EXPECT_EQ(recent(1), QStringLiteral("-"));

    // Another kind is taken as start file all the same, without becoming the source.
    w.form->mnu(QStringLiteral("mnuStartdateiwählen"))->trigger();
    EXPECT_EQ(w.dialogs.openRequests[1].fileName, rtf);  // where the last dialog left off
    EXPECT_EQ(w.form->Buch, rtf);
    EXPECT_EQ(setting(keys::Startdatei), doc);
}

TEST_F(Opening, StartFileSwitchWritesTheOppositeOfItsMark) {
    QAction* item = w.form->mnu(QStringLiteral("mnuStartdateiEinAus"));
    // The mark is set before each trigger: unchecked leads to 1 being written, checked leads to 0.
    item->setChecked(false);
    item->trigger();
    EXPECT_EQ(setting(keys::StartdateiEinAus), QStringLiteral("1"));
    item->setChecked(true);
    item->trigger();
    EXPECT_EQ(setting(keys::StartdateiEinAus), QStringLiteral("0"));
}

}  // namespace

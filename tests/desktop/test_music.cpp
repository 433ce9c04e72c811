// Background music on the main window: start, switching, the file dialog and the note images,
// on a recording player.
#include "desktop/Music.h"
#include "desktop/ui/Aurelanmusik.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kelvano;
using kelvano::test::Window;

namespace {

// Looks up a menu action of the main window by its object name.
QAction* item(const Window& w, const char16_t* name) { return w.form->mnu(QString::fromUtf16(name)); }
QString musicCaption(const Window& w) { return frmTip::caption(item(w, u"mnuMusikDatei")); }
// Note A counts as shown when it is not explicitly hidden, whatever the visibility of its parents.
bool noteAShown(const Window& w) { return !w.form->NoteA->isHidden(); }
// The file the host's player was given, or nothing when there is no host.
std::optional<QString> playing(const Window& w) {
    // With no music host there is nothing playing. That is different from a host whose player was
    // given an empty name.
    if (!w.form->aurelanmusik) return std::nullopt;
    return w.form->aurelanmusik->player()->file();
}
// Four bytes are enough here, because the players in these tests only record the file they were
// given.
QString wav(const Window& w, const QString& name = QStringLiteral("Melodie.wav")) {
    return w.sandbox.file(QStringLiteral("program/") + name, "RIFF");
}

// ---- start-up -----------------------------------------------------------------------------------

TEST(MusicAtStart, PlaysExactlyWhenTheSettingIsAboveZero) {
    // Music plays only for a setting that reads as an integer above zero. A missing value, "0",
    // "-1" and the non-numeric "Standard" all leave it off.
    const struct {
        const char16_t* setting;  // nullptr: absent
        bool plays;
    } cases[] = {{nullptr, false}, {u"0", false},  {u"1", true},
                 {u"2", true},     {u"-1", false}, {u"Standard", false}};
    for (const auto& c : cases) {
        Window w;
        const QString sample = wav(w);
        // A null setting means the key is never written, which tests the program's default.
        if (c.setting) w.settings().write(keys::MusikEinAus, QString::fromUtf16(c.setting));
        w.start();
        SCOPED_TRACE(c.setting ? QString::fromUtf16(c.setting).toStdString() : "absent");
        EXPECT_EQ(playing(w).has_value(), c.plays);
        if (c.plays) {
            EXPECT_EQ(*playing(w), sample);
        }
        // The Note A image is offered exactly when nothing plays.
        EXPECT_EQ(noteAShown(w), !c.plays);
    }
}

// Melodie.wav exists in the program folder, yet the stored Musikdatei must be what the player
// gets.
TEST(MusicAtStart, TheChosenFileWinsOverTheProgramFoldersWav) {
    Window w;
    wav(w);
    const QString chosen = w.sandbox.file(QStringLiteral("Musik/Abend lied.mid"), "MThd");
    w.settings().write(keys::MusikEinAus, 1);
    w.settings().write(keys::Musikdatei, chosen);
    w.start();
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(*playing(w), chosen);
}

TEST(MusicAtStart, WithoutAnyWavTheProgramFolderAloneIsGivenAndNothingBreaks) {
    Window w([](SettingsStore& s) { s.write(keys::MusikEinAus, 1); });
    w.start();
    ASSERT_TRUE(playing(w));
    // With no wav file, the player is given the program folder path with a trailing '/'. A host
    // still exists, so Note A stays hidden.
    EXPECT_EQ(*playing(w), w.sandbox.programDir + u'/');
    EXPECT_FALSE(noteAShown(w));
}

TEST(MusicAtStart, ClosingTheWindowStopsTheMusic) {
    Window w([](SettingsStore& s) { s.write(keys::MusikEinAus, 1); });
    wav(w);
    w.start();
    ASSERT_TRUE(playing(w));
    // Closing the form must drop the host, which makes playing() return nothing.
    w.form->close();
    EXPECT_FALSE(playing(w));
}

// ---- "Musik ein/aus" ----------------------------------------------------------------------------

TEST(MusikEinAus, SwitchingOnPlaysTheFirstWavAndSwitchingOffStops) {
    // Two wav files exist, and b.wav is the one expected to play.
    Window w;
    const QString sample = wav(w, QStringLiteral("b.wav"));
    wav(w, QStringLiteral("c.wav"));
    w.start();
    ASSERT_FALSE(playing(w));

    item(w, u"mnuMusikEinAus")->trigger();
    // The menu toggle writes the setting as the text "1", and later "0", and plays or stops at
    // once.
    EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("1"));
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(*playing(w), sample);
    EXPECT_TRUE(item(w, u"mnuMusikEinAus")->isChecked());
    EXPECT_FALSE(noteAShown(w));

    item(w, u"mnuMusikEinAus")->trigger();
    EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("0"));
    EXPECT_FALSE(playing(w));
    EXPECT_FALSE(item(w, u"mnuMusikEinAus")->isChecked());
    EXPECT_TRUE(noteAShown(w));
}

// Menüchecken refreshes the menu state. The host pointer must stay the same object, so a piece
// that is playing is not restarted.
TEST(MusikEinAus, TheMenuRefreshLeavesAPlayingPieceAlone) {
    Window w([](SettingsStore& s) { s.write(keys::MusikEinAus, 1); });
    wav(w);
    w.start();
    Aurelanmusik* host = w.form->aurelanmusik.get();
    ASSERT_TRUE(host);
    w.form->Menüchecken();
    EXPECT_EQ(w.form->aurelanmusik.get(), host);
    EXPECT_TRUE(item(w, u"mnuMusikEinAus")->isChecked());
}

// ---- "Musikdatei..." ----------------------------------------------------------------------------

TEST(MusicDialog, AsksWithItsTitleFiltersAndTheSoundFolder) {
    Window w;
    w.start();
    item(w, u"mnuMusikDatei")->trigger();
    ASSERT_EQ(w.dialogs.openRequests.size(), 1);
    const OpenFileRequest& r = w.dialogs.openRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Musikdatei wählen"));
    // The filter is made of "label|pattern" pairs, each closed by '|'. filterIndex 2 selects the
    // second pair, the combined Musikdateien entry.
    EXPECT_EQ(r.filter, QStringLiteral("kleine Musikdatei (*.mid)|*.mid|"
                                       "Musikdateien (*.mid, *.wav, *.rmi;*.mp*)|*.mid;*.wav;*.rmi;*.mp*|"
                                       "Musikdatei (*.wav)|*.wav|Alle Dateien (*.*)|*.*|"));
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_EQ(r.initialDir, music::mediaFolder());
}

TEST(MusicDialog, TheSoundFolderFallsBackToHome) {
    QTemporaryDir dir;
    // mediaFolder returns its argument when that folder exists and the home folder otherwise.
    EXPECT_EQ(music::mediaFolder(dir.path()), dir.path());
    EXPECT_EQ(music::mediaFolder(dir.path() + QStringLiteral("/fehlt")), QDir::homePath());
}

TEST(MusicDialog, TheAnswerDecidesByTheseRules) {
    QTemporaryDir dir;
    const QString song = dir.path() + QStringLiteral("/Lied.mid");
    const QString sample = dir.path() + QStringLiteral("/Melodie.wav");
    for (const QString& f : {song, sample}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    using K = music::Choice::Kind;
    // Each case gives the dialog answer (nullopt for Cancel), the default file and the expected
    // kind and stored value. On Cancel, the default is stored only when it is an existing file;
    // otherwise "0" is stored. An empty answer, a missing file or a folder leaves the setting
    // unchanged with nothing to store. Only an existing file counts as Chosen.
    const struct {
        std::optional<QString> answer;
        QString defaultFile;
        K kind;
        QString stored;
    } cases[] = {
        {std::nullopt, sample, K::Cancelled, sample},
        {std::nullopt, dir.path() + u'/', K::Cancelled, QStringLiteral("0")},  // no .wav: a folder is no file
        {std::nullopt, dir.path() + QStringLiteral("/weg.wav"), K::Cancelled, QStringLiteral("0")},
        {QString(), sample, K::Unchanged, {}},
        {dir.path() + QStringLiteral("/fehlt.mid"), sample, K::Unchanged, {}},
        {dir.path(), sample, K::Unchanged, {}},
        {song, sample, K::Chosen, song},
    };
    for (const auto& c : cases) {
        const music::Choice choice = music::decideChoice(c.answer, c.defaultFile);
        SCOPED_TRACE(c.answer.value_or(QStringLiteral("(abgebrochen)")).toStdString());
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.musikdatei, c.stored);
    }
}

TEST(MusicDialog, CancelWithoutWavStoresZeroAndTheTwoCaptionsDiffer) {
    Window w;
    w.start();
    w.form->Menüchecken();
    // With no wav file, the default is the program folder plus '/', and the refreshed caption puts
    // one blank after the dots.
    EXPECT_EQ(musicCaption(w), QStringLiteral("Musikdatei... ") + w.sandbox.programDir + u'/');
    item(w, u"mnuMusikDatei")->trigger();
    EXPECT_EQ(w.settings().text(reads::Musikdatei), QStringLiteral("0"));
    // Right after the dialog the caption is set without the blank. Only the next Menüchecken adds
    // it back.
    EXPECT_EQ(musicCaption(w), QStringLiteral("Musikdatei...0"));
    w.form->Menüchecken();
    EXPECT_EQ(musicCaption(w), QStringLiteral("Musikdatei... 0"));
    EXPECT_FALSE(playing(w));
}

TEST(MusicDialog, CancelWithAWavStoresItsPath) {
    Window w;
    const QString sample = wav(w);
    // The old stored path is replaced on Cancel, because Melodie.wav exists as the default.
    w.settings().write(keys::Musikdatei, QStringLiteral("/alt/lied.mid"));
    w.start();
    item(w, u"mnuMusikDatei")->trigger();
    EXPECT_EQ(w.settings().text(reads::Musikdatei), sample);
    EXPECT_EQ(musicCaption(w), QStringLiteral("Musikdatei...") + sample);
}

TEST(MusicDialog, AChosenFileSwitchesMusicOnButNothingPlaysUntilTheNextSwitchOn) {
    Window w;
    w.start();
    const QString song = w.sandbox.file(QStringLiteral("Musik/Lied.rmi"), "RIFF");
    // The queued answer is what the fake dialog returns to the next open request.
    w.dialogs.openAnswers.enqueue(song);
    item(w, u"mnuMusikDatei")->trigger();
    EXPECT_EQ(w.settings().text(reads::Musikdatei), song);
    EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("1"));
    EXPECT_TRUE(item(w, u"mnuMusikEinAus")->isChecked());
    EXPECT_EQ(musicCaption(w), QStringLiteral("Musikdatei...") + song);
    // Choosing only stores the file and switches the setting on. No host is created yet.
    EXPECT_FALSE(playing(w));
    EXPECT_TRUE(noteAShown(w));

    // The note plays it; so would the next start.
    w.form->NoteA_Click();
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(*playing(w), song);

    // The dialog is shared: the next one starts at the name this one left.
    w.dialogs.openAnswers.enqueue(std::nullopt);
    item(w, u"mnuMusikDatei")->trigger();
    EXPECT_EQ(w.dialogs.openRequests.last().fileName, song);
}

TEST(MusicDialog, AMissingFileOrAnEmptyNameChangesNothing) {
    Window w;
    w.start();
    const QString before = musicCaption(w);
    // A missing file and an empty name each leave the stored values and the caption exactly as
    // they were.
    for (const QString& answer : {w.sandbox.root.path() + QStringLiteral("/fehlt.mid"), QString()}) {
        w.dialogs.openAnswers.enqueue(answer);
        item(w, u"mnuMusikDatei")->trigger();
        EXPECT_EQ(w.settings().text(reads::MusikdateiCaption), QStringLiteral("0"));
        EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("0"));
        EXPECT_FALSE(item(w, u"mnuMusikEinAus")->isChecked());
        EXPECT_EQ(musicCaption(w), before);
    }
}

// ---- the note images ----------------------------------------------------------------------------

TEST(MusicNotes, NoteStopsForTheMomentAndTheNextStartPlaysAgain) {
    // The setting is on and Melodie.wav exists, so the start-up plays the sample.
    Window w([](SettingsStore& s) { s.write(keys::MusikEinAus, 1); });
    const QString sample = wav(w);
    w.start();
    ASSERT_TRUE(playing(w));
    // Note stops only the current playback. The setting and the menu check mark stay on.
    w.form->Note_Click();
    EXPECT_FALSE(playing(w));
    EXPECT_TRUE(noteAShown(w));
    EXPECT_TRUE(item(w, u"mnuMusikEinAus")->isChecked());
    EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("1"));
    w.form->Note_Click();  // nothing left to stop
    EXPECT_FALSE(playing(w));

    // Starten plays again, because the stored setting is still "1".
    w.form->Starten();
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(*playing(w), sample);
}

TEST(MusicNotes, NoteAPlaysForTheMomentWithoutChangingTheSetting) {
    Window w;
    const QString sample = wav(w);
    w.start();
    // A text is placed in status panel 1 so the test can prove that Note A leaves it untouched.
    w.form->StatusBar1->Panels(1)->setText(QStringLiteral("vorher"));
    w.form->NoteA_Click();
    ASSERT_TRUE(playing(w));
    EXPECT_EQ(*playing(w), sample);
    EXPECT_FALSE(noteAShown(w));
    EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("0"));
    EXPECT_EQ(w.form->StatusBar1->Panels(1)->text(), QStringLiteral("vorher"));
}

TEST(MusicNotes, NoteAWithoutAFileSaysWhereToChooseOne) {
    // The message is expected both with no Musikdatei stored and with "0" stored, and in both
    // cases the setting stays off.
    for (const bool zeroStored : {false, true}) {
        Window w;
        if (zeroStored) w.settings().write(keys::Musikdatei, QStringLiteral("0"));
        w.start();
        w.form->NoteA_Click();
        EXPECT_EQ(w.form->StatusBar1->Panels(1)->text(),
                  QStringLiteral("Keine Musikdatei. Siehe unter Datei, Musik."));
        EXPECT_FALSE(noteAShown(w));
        EXPECT_EQ(w.settings().text(reads::MusikEinAus), QStringLiteral("0"));
    }
}

TEST(MusicNotes, ClicksOnTheImagesReachTheHandlers) {
    Window w;
    wav(w);
    w.start();
    // Emitting the images' clicked signals checks that they are wired to NoteA_Click and
    // Note_Click.
    emit w.form->NoteA->clicked();
    EXPECT_TRUE(playing(w));
    emit w.form->Note->clicked();
    EXPECT_FALSE(playing(w));
    EXPECT_TRUE(noteAShown(w));
}

}  // namespace

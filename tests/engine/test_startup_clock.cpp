// Start-up, the clock and the end of the main window, on fakes.
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

using namespace kelvano;
using kelvano::test::Window;

namespace {

// Reads the text of status bar panel n on the fixture's form; the tests below use panel 1 for
// messages and panel 3 for the seconds count.
QString panel(const Window& w, int n) { return w.form->StatusBar1->Panels(n)->text(); }

// With no settings written, the last file reads as "0", which names no file, so the not-found text
// for "0" is shown and the clock start stays 0.
TEST(Startup, FirstStartWithoutSettingsShowsTheNotFoundTextForZero) {
    Window w;
    w.start();
    EXPECT_EQ(w.form->Buch, QStringLiteral("0"));
    EXPECT_TRUE(w.form->Text1->Text().startsWith(QStringLiteral("Nicht gefunden:\r\n0\r\n")));
    // The menu state appends the seconds mark behind the message.
    EXPECT_EQ(panel(w, 1), QStringLiteral("0  Nicht gefunden.   Sek:0"));
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_TRUE(w.form->Picture3->isVisible());
    EXPECT_EQ(w.form->clock.Start, 0);
    EXPECT_FALSE(w.form->mnu(QStringLiteral("mnuStartdateiEinAus"))->isChecked());
    EXPECT_EQ(frmTip::caption(w.form->mnu(QStringLiteral("mnuHomepage"))), QStringLiteral("www.kelvano.de"));
}

// The callback writes a last file that does not exist; the start file, switched on with "1", takes
// its place, and its path with a blank appears whole in the menu caption.
TEST(Startup, AStartFileIsReadAndShownInTheMenu) {
    Window w([](SettingsStore& s) {
        s.write(keys::LetzteDatei, QStringLiteral("/nirgends/alt.txt"));
    });
    const QString start = w.sandbox.file(QStringLiteral("Sprüche mit Blank.txt"), "Eins\r\nZwei\r\nDrei\r\n");
    w.settings().write(keys::StartdateiEinAus, QStringLiteral("1"));
    w.settings().write(keys::Startdatei, start);
    w.start();
    EXPECT_EQ(w.form->Buch, start);
    EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuStartdateiEinAus"))->isChecked());
    EXPECT_EQ(frmTip::caption(w.form->mnu(QStringLiteral("mnuStartdateiwählen"))), QStringLiteral("Startdatei... ") + start);
}

// Any start-file switch value other than a number leaves the last file as the source.
TEST(Startup, WithoutStartFileTheLastFileIsRead) {
    Window w;
    const QString last = w.sandbox.file(QStringLiteral("letzte.txt"), "A\r\nB\r\n");
    w.settings().write(keys::LetzteDatei, last);
    w.settings().write(keys::StartdateiEinAus, QStringLiteral("Standard"));  // no number: off
    w.start();
    EXPECT_EQ(w.form->Buch, last);
}

TEST(Startup, ClosingStoresTheSourceAndTheNextStartReadsItBack) {
    Window w;
    const QString source = w.sandbox.file(QStringLiteral("quelle.txt"), "A\r\n");
    w.start();
    w.form->Buch = source;
    w.form->mnu(QStringLiteral("mnuBeenden"))->trigger();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_EQ(w.settings().text(reads::LetzteDatei), source);
    // The source is changed after the first close so that the check below can tell whether
    // cmdOK_Click would write it again.
    w.form->Buch = QStringLiteral("/anders.txt");
    w.form->cmdOK_Click();  // a second close stores nothing more
    EXPECT_EQ(w.settings().text(reads::LetzteDatei), source);
    // The next start without a start file reads it.
    w.form->Starten();
    EXPECT_EQ(w.form->Buch, source);
}

// With no seconds setting written, start leaves Timer1 stopped.
TEST(Clock, WithoutSecondsSettingNothingStepsAndTheTimerStops) {
    Window w;
    w.start();
    EXPECT_FALSE(w.form->Timer1->isActive());
}

TEST(Clock, OneSecondStepsEverySecondCountedSecondInFullMode) {
    Window w([](SettingsStore& s) { s.write(keys::Sekunden, QStringLiteral("1")); });
    const QString src = w.sandbox.file(QStringLiteral("zehn.txt"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    w.settings().write(keys::LetzteDatei, src);
    w.start();
    w.form->CommandVor_Click();  // the first step forwards reads all ten lines
    ASSERT_TRUE(w.form->StartTipp);
    ASSERT_EQ(w.form->pages.TippsNurText.size(), 10);
    w.form->TippIndex = 4;
    // Clearing the counter and the remembered time starts the clock from a known state, so the
    // first tick only records its second and shows 0/1.
    w.form->clock.Sekunden = 0;
    w.form->clock.Uhr.clear();
    w.tick(0);
    EXPECT_EQ(panel(w, 3), QStringLiteral(" Sek:0/1"));
    EXPECT_EQ(w.form->TippIndex, 4);
    w.tick(0);  // the same second counts nothing
    EXPECT_EQ(w.form->clock.Sekunden, 1);
    w.tick(1);
    EXPECT_EQ(panel(w, 3), QStringLiteral(" Sek:1/1"));
    EXPECT_EQ(w.form->TippIndex, 5);  // next page
    EXPECT_EQ(w.form->clock.Sekunden, 0);
    // After a step, the next one-second tick only counts; the tick after it steps again, from 5 to
    // 6.
    w.tick(1);
    EXPECT_EQ(w.form->TippIndex, 5);
    w.tick(1);
    EXPECT_EQ(w.form->TippIndex, 6);
}

// Direction "1" steps back one page, "2" and "0" step forward, and any other value, such as "7",
// leaves the page. The setting is written after start and still takes effect at the tick.
TEST(Clock, DirectionSettingChoosesTheStepAndOtherValuesDoNothing) {
    for (const auto& [direction, delta] : {std::pair{"1", -1}, {"2", 1}, {"0", 1}, {"7", 0}}) {
        Window w([](SettingsStore& s) { s.write(keys::Sekunden, QStringLiteral("1")); });
        const QString src = w.sandbox.file(QStringLiteral("t.txt"), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
        w.settings().write(keys::LetzteDatei, src);
        w.start();
        w.settings().write(keys::NaechsteSeite, QString::fromLatin1(direction));
        w.form->CommandVor_Click();
        ASSERT_EQ(w.form->pages.TippsNurText.size(), 6);
        w.form->TippIndex = 3;
        // Sekunden 5 is past the setting of 1, so a single new second is enough to step and the
        // direction alone decides the result.
        w.form->clock.Sekunden = 5;  // past the setting: the next new second steps
        w.tick(1);
        EXPECT_EQ(w.form->TippIndex, 3 + delta) << direction;
    }
}

// When StartTipp is false, a step is a fresh quick read that reseeds the random source, even with
// direction "7", which does nothing in full mode.
TEST(Clock, QuickModeStepsWithANewQuickReadWhateverTheDirection) {
    Window w([](SettingsStore& s) {
        s.write(keys::Sekunden, QStringLiteral("1"));
        s.write(keys::NaechsteSeite, QStringLiteral("7"));
    });
    const QString src = w.sandbox.file(QStringLiteral("q.txt"), "a\r\nb\r\nc\r\n");
    w.settings().write(keys::LetzteDatei, src);
    w.start();
    ASSERT_FALSE(w.form->StartTipp);
    // Counted after start, because the quick read at start reseeds too; the two one-second ticks
    // then add exactly one reseed.
    const int reseeds = w.random.reseeds;
    w.tick(1);
    w.tick(1);
    EXPECT_EQ(w.random.reseeds, reseeds + 1);
}

}  // namespace

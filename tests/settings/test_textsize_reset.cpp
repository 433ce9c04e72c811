// Text size per window mode, "Text Standard" by the source's kind, and "Einstellungen..." with
// its listing, its question and the second question about the recent files.
#include "settings/TextSize.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// Both functions take the stored text and a step of +1, -1 or 0. The text is read by its leading
// number and rounded ('2.5' gives 2, ' 4x' gives 4), and text with no number counts as 0, so 'abc'
// plus one gives 1. RTF is bounded only by the 16-bit signed range (32767 stays, -40000 becomes
// -32768). HTML never drops below -2, so -7 plus one still gives -2.
TEST(TextSizeSteps, StoredStepsAndTheirBounds) {
    const struct {
        const char* stored;
        int step;
        int rtf;
        int html;
    } cases[] = {
        {"0", -1, -1, -1}, {"-2", -1, -3, -2},          {"-7", +1, -6, -2},
        {"3", +1, 4, 4},   {"abc", +1, 1, 1},           {"2.5", 0, 2, 2},
        {" 4x", -1, 3, 3}, {"32767", +1, 32767, 32767}, {"-40000", -1, -32768, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(textsize::nextRtfStep(QString::fromUtf8(c.stored), c.step), c.rtf);
        EXPECT_EQ(textsize::nextHtmlStep(QString::fromUtf8(c.stored), c.step), c.html);
    }
    // In plain text mode the stored value is a point size, and a step adds one point.
    EXPECT_EQ(textsize::nextPointSize(10, +1), 11);
    EXPECT_EQ(textsize::nextPointSize(1, -1), 1);  // a view keeps its size rather than take 0
}

// The fixture uses the real window. setting returns '-' for a missing key, so a test can tell an
// unset key from any stored value.
class TextSize : public ::testing::Test {
protected:
    Window w;
    QString setting(const SettingKey& k) { return w.settings().read(k.section, k.name, u"-"); }
    // Both helpers trigger the menu actions themselves, as a user would.
    void larger() { w.form->mnu(QStringLiteral("mnuTextgrößer"))->trigger(); }
    void smaller() { w.form->mnu(QStringLiteral("mnuTextkleiner"))->trigger(); }
};

// Each window mode has its own key. Plain text stores a point size that starts at 10 (a fresh
// store plus one gives 11) and never drops below 1. RTF and HTML store an offset that starts at 0;
// RTF has no lower bound, while HTML stops at -2. The final check in each case shows that a step
// writes only that mode's key into Optionen.
TEST_F(TextSize, EachModeKeepsItsOwnSize) {
    const struct {
        const char* name;
        int mode;
        const SettingKey* key;
        const char* before;  // nullptr: a fresh store
        QList<int> steps;
        const char* after;
    } cases[] = {
        {"plain text larger", mode::NurText, &keys::NurTextSchriftgroesse, nullptr, {+1}, "11"},
        {"plain text larger, then smaller twice",
         mode::NurText,
         &keys::NurTextSchriftgroesse,
         nullptr,
         {+1, -1, -1},
         "9"},
        {"plain text from a stored size", mode::NurText, &keys::NurTextSchriftgroesse, "14", {+1, +1}, "16"},
        {"plain text never below 1", mode::NurText, &keys::NurTextSchriftgroesse, "1", {-1}, "1"},
        {"RTF without a lower bound", mode::Rtf, &keys::RtfSchriftgroessePlus, nullptr, {-1, -1, -1}, "-3"},
        {"HTML stays at -2", mode::Html, &keys::HtmlSchriftgroessePlus, "-2", {-1}, "-2"},
        {"HTML larger", mode::Html, &keys::HtmlSchriftgroessePlus, nullptr, {+1}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing Optionen before each case makes the fresh-store cases start from fallbacks and
        // keeps the one-key count meaningful.
        w.settings().deleteSection(sections::Optionen);
        if (c.before) w.settings().write(*c.key, QString::fromUtf8(c.before));
        w.form->Fensterumstellung = c.mode;
        for (int step : c.steps) step > 0 ? larger() : smaller();
        EXPECT_EQ(setting(*c.key), QString::fromUtf8(c.after));
        EXPECT_EQ(w.settings().list(sections::Optionen).size(), 1) << "only the mode's own key is written";
    }
}

// In slide mode the text size commands leave the label font unchanged and store nothing.
TEST_F(TextSize, SlideWindowStepsThroughPicturesAndStoresNothing) {
    w.form->Fensterumstellung = mode::Dia;
    const QFont label = w.form->Labeltext->font();
    larger();
    smaller();
    EXPECT_TRUE(w.settings().list(sections::Optionen).isEmpty());
    EXPECT_EQ(w.form->Labeltext->font(), label);
}

// In slide-with-text mode each step grows both labels by one point (two steps give +2), and the
// second label stays bold. Nothing is written to the store.
TEST_F(TextSize, SlideWindowWithTextSizesBothLabelsForTheMoment) {
    w.form->Fensterumstellung = mode::DiaMitText;
    const double before = w.form->Labeltext->font().pointSizeF();
    larger();
    larger();
    EXPECT_DOUBLE_EQ(w.form->Labeltext->font().pointSizeF(), before + 2);
    EXPECT_DOUBLE_EQ(w.form->Labeltextb->font().pointSizeF(), before + 2);
    EXPECT_TRUE(w.form->Labeltextb->font().bold());
    EXPECT_TRUE(w.settings().list(sections::Optionen).isEmpty());
}

// Text Standard resets the key that matches the current file's suffix to its fallback: plain text
// 10, RTF and HTML 0. The suffix matches without regard to case, so .RTF counts as RTF. The window
// mode plays no part, and a suffix of none of these kinds (.doc) leaves all three keys as they
// were.
TEST_F(TextSize, StandardResetsOnlyTheCurrentSourcesKind) {
    const struct {
        const char* buch;
        const char* plain;
        const char* rtf;
        const char* html;
    } cases[] = {
        {"/t/Verse.RTF", "14", "0", "3"},
        {"/t/Verse.txt", "10", "3", "3"},
        {"/t/Seite.html", "14", "3", "0"},
        {"/t/Brief.doc", "14", "3", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buch);
        // All three keys get non-default values before each case, so a reset of the wrong key
        // would show.
        w.settings().write(keys::NurTextSchriftgroesse, QStringLiteral("14"));
        w.settings().write(keys::RtfSchriftgroessePlus, QStringLiteral("3"));
        w.settings().write(keys::HtmlSchriftgroessePlus, QStringLiteral("3"));
        w.form->Fensterumstellung = mode::Html;  // the window mode does not matter
        w.form->Buch = QString::fromUtf8(c.buch);
        w.form->mnu(QStringLiteral("mnuTextStandard"))->trigger();
        EXPECT_EQ(setting(keys::NurTextSchriftgroesse), QString::fromUtf8(c.plain));
        EXPECT_EQ(setting(keys::RtfSchriftgroessePlus), QString::fromUtf8(c.rtf));
        EXPECT_EQ(setting(keys::HtmlSchriftgroessePlus), QString::fromUtf8(c.html));
    }
    w.form->Buch = QStringLiteral("/t/Verse.txt");
    w.form->mnu(QStringLiteral("mnuTextStandard"))->trigger();
    // Besides the stored value, the text view's font also returns to 10 points.
    EXPECT_DOUBLE_EQ(w.form->Text1->font().pointSizeF(), 10);
}

// This fixture covers the 'Einstellungen...' command. fill stores two options in Optionen, and
// hasOption treats the sentinel '-' as absent.
class Reset : public ::testing::Test {
protected:
    Window w;
    void reset() { w.form->mnu(QStringLiteral("mnuStandardeinstellungen"))->trigger(); }
    void fill() {
        w.settings().write(keys::Sekunden, 5);
        w.settings().write(keys::Design, QStringLiteral("2"));
    }
    bool hasOption(const SettingKey& k) { return w.settings().read(k.section, k.name, u"-") != u"-"; }
};

// With Optionen empty the command shows one OK message and stops. Entries in the recent-file
// section do not count as options and survive.
TEST_F(Reset, NoOptionsSaysSoAndChangesNothing) {
    w.settings().write(sections::MerkListe, u"Recent1", QStringLiteral("/t/A.txt"));
    reset();
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    const MessageRequest& m = w.dialogs.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Kelvano"));
    EXPECT_EQ(m.text, QStringLiteral("Keine Einstellungen gefunden."));
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(w.settings().list(sections::MerkListe).size(), 1);
}

// The question lists each option as 'key = value' in list order, joined by CR LF, and offers OK
// and Cancel with the negative button preselected. No answer is queued here, and both options
// remain.
TEST_F(Reset, ListsEveryOptionAndCancelKeepsThem) {
    fill();
    reset();
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    const MessageRequest& q = w.dialogs.messages[0];
    EXPECT_EQ(q.title, QStringLiteral("Kelvano"));
    EXPECT_EQ(q.text, QStringLiteral("Sekunden = 5\r\nDesign = 2\r\n\r\nEinstellungen löschen?\r\n"
                                     "(Alles zurücksetzen = Standardeinstellungen)"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_TRUE(q.defaultNegative);
    EXPECT_TRUE(hasOption(keys::Sekunden));
    EXPECT_TRUE(hasOption(keys::Design));
}

// After OK every option is gone and the current file is no longer the one set before. With no
// recent entries only one message appears.
TEST_F(Reset, OkWithoutRecentEntriesAsksNoSecondQuestion) {
    fill();
    w.form->Buch = QStringLiteral("/t/A.txt");
    w.dialogs.answers.enqueue(MsgAnswer::Ok);
    reset();
    EXPECT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_FALSE(hasOption(keys::Sekunden));
    EXPECT_FALSE(hasOption(keys::Design));
    EXPECT_NE(w.form->Buch, QStringLiteral("/t/A.txt"));
}

// When recent entries exist, OK to the first question brings a second question titled for the
// recent list. Only OK to that second question empties MerkListe; the options are deleted either
// way.
TEST_F(Reset, WithRecentEntriesTheirOwnQuestionDecides) {
    for (const MsgAnswer second : {MsgAnswer::Cancel, MsgAnswer::Ok}) {
        SCOPED_TRACE(second == MsgAnswer::Ok ? "OK" : "Cancel");
        fill();
        w.settings().write(sections::MerkListe, u"Recent1", QStringLiteral("/t/A.txt"));
        // Loads the stored recent entry into the window before the command runs.
        w.form->RecentDateien();
        // Clearing both queues keeps each pass of the loop independent of the one before.
        w.dialogs.messages.clear();
        w.dialogs.answers.clear();
        w.dialogs.answers << MsgAnswer::Ok << second;
        reset();
        ASSERT_EQ(w.dialogs.messages.size(), 2);
        EXPECT_EQ(w.dialogs.messages[1].title, QStringLiteral("Kelvano - Merkliste"));
        EXPECT_FALSE(hasOption(keys::Sekunden));
        EXPECT_EQ(w.settings().list(sections::MerkListe).isEmpty(), second == MsgAnswer::Ok);
    }
}

}  // namespace

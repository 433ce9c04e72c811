// The menu state brought in line with the store: check marks, captions, the timer and the status
// line, whatever state the menus were left in.
#include "design/MenuState.h"
#include "desktop/ui/Aurelanmusik.h"
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

using namespace kelvano;
using kelvano::test::Window;

namespace {

// Builds a settings step for a Window from literal pairs. The pairs are copied into QStrings now
// because the initializer list's storage ends with the full expression that calls this. The
// returned function writes the copies into the store in list order.
std::function<void(SettingsStore&)> with(std::initializer_list<std::pair<SettingKey, const char*>> values) {
    std::vector<std::pair<SettingKey, QString>> copy;
    for (const auto& [k, v] : values) copy.emplace_back(k, QString::fromUtf8(v));
    return [copy](SettingsStore& s) {
        for (const auto& [k, v] : copy) s.write(k, v);
    };
}

// The names among `items` that carry a check mark.
QStringList marked(const frmTip& f, const auto& items) {
    // Walks `items` in their own order, not the order the marks were set, so an expected list must
    // follow that order. In case "180", for example, mnuPSekundenX comes before mnuHTMLSekunden180
    // because that is how kSecondsItems lists them.
    QStringList on;
    for (QStringView name : items)
        if (f.mnu(name.toString())->isChecked()) on << name.toString();
    return on;
}

// Every mark the menu state owns, set, so that a run has to clear what it does not set.
void markEverything(frmTip& f) {
    // Both lists are set, so an empty expected list shows that the run cleared every mark rather
    // than merely never setting one.
    for (QStringView name : kMarksCleared) f.mnu(name.toString())->setChecked(true);
    for (QStringView name : kSecondsItems) f.mnu(name.toString())->setChecked(true);
}

}  // namespace

// "-5" behaves like "0": no timer and the zero items marked. "3" runs the timer but marks nothing.
// From "8" up, the pop-up's extra item is shown with the seconds in its caption, and "8" marks
// nothing else.
TEST(MenuState, SecondsMarkTheirItemsAndRunTheTimer) {
    struct Case {
        const char* seconds;
        QStringList marks;
        bool timer;
        QString extraCaption;  // empty: the pop-up's extra item stays hidden
    };
    const Case cases[] = {
        {"0", {"mnuHTMLSekunden0", "mnuPSekunden0"}, false, {}},
        {"-5", {"mnuHTMLSekunden0", "mnuPSekunden0"}, false, {}},
        {"1", {"mnuHTMLSekunden1", "mnuPSekunden1"}, true, {}},
        {"7", {"mnuHTMLSekunden7", "mnuPSekunden7"}, true, {}},
        {"3", {}, true, {}},
        {"8", {"mnuPSekundenX"}, true, "8 Sek."},
        {"10", {"mnuHTMLSekunden10", "mnuPSekundenX"}, true, "10 Sek."},
        {"180", {"mnuPSekundenX", "mnuHTMLSekunden180"}, true, "180 Sek."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A fresh window per case, so no case's settings or marks reach the next.
        Window w(with({{keys::Sekunden, c.seconds}}));
        frmTip& f = *w.form;
        markEverything(f);
        // Panel 1 is primed so the run's appended text can be checked. The raw setting text is
        // appended, not a clamped value: "-5" gives "Datei   Sek:-5".
        f.StatusBar1->Panels(1)->setText(QStringLiteral("Datei"));
        f.Menüchecken();
        EXPECT_EQ(marked(f, kSecondsItems), c.marks);
        EXPECT_EQ(f.Timer1->isActive(), c.timer);
        QAction* extra = f.mnu(QStringLiteral("mnuPSekundenX"));
        EXPECT_EQ(extra->isVisible(), !c.extraCaption.isEmpty());
        if (!c.extraCaption.isEmpty()) {
            EXPECT_EQ(frmTip::caption(extra), c.extraCaption);
        }
        EXPECT_EQ(f.StatusBar1->Panels(1)->text(),
                  QStringLiteral("Datei   Sek:") + QString::fromLatin1(c.seconds));
        // Panel 3 stays hidden in every case. Its tooltip is checked only where the timer runs.
        EXPECT_FALSE(f.StatusBar1->Panels(3)->isVisibleTo(&f));
        if (c.timer) {
            EXPECT_EQ(f.StatusBar1->Panels(3)->toolTipText(), "Sekunden von Einstellung");
        }
    }
}

// An empty settings function gives the default, mnuRekorder2. Values with no item of their own,
// such as NaechsteSeite "4" or Bilduebergang "7", leave every mark in kMarksCleared off.
TEST(MenuState, OptionsMarkTheirItemsAndNothingElse) {
    struct Case {
        std::function<void(SettingsStore&)> settings;
        QStringList marks;
    };
    const Case cases[] = {
        {{}, {"mnuRekorder2"}},
        {with({{keys::NaechsteSeite, "1"}}), {"mnuRekorder1"}},
        {with({{keys::NaechsteSeite, "3"}}), {"mnuRekorder3"}},
        {with({{keys::NaechsteSeite, "4"}}), {}},
        {with({{keys::NaechsteSeite, "0"}, {keys::Bilduebergang, "12"}}), {"mnuBildübergang12"}},
        {with({{keys::NaechsteSeite, "0"}, {keys::Bilduebergang, "23"}}), {"mnuBildübergang23"}},
        {with({{keys::NaechsteSeite, "0"}, {keys::Bilduebergang, "7"}}), {}},
        {with({{keys::NaechsteSeite, "0"},
               {keys::SchalterFront, "1"},
               {keys::MonitorDesign, "2"},
               {keys::StartdateiEinAus, "1"}}),
         {"mnuStartdateiEinAus", "mnuMonitor", "mnuSchalterFront"}},
        // With the HTML view hidden the automatic stationery change keeps its mark off.
        {with({{keys::NaechsteSeite, "0"}, {keys::BriefpapierwechselAutom, "1"}}), {}},
    };
    // Indexed so SCOPED_TRACE can name the failing case by number, since a std::function cannot be
    // printed.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Window w(cases[i].settings);
        markEverything(*w.form);
        // With "1" the design step is skipped, as the design test below shows, so no design mark
        // enters the expectation.
        w.form->DesignGesetzt = QStringLiteral("1");
        w.form->Menüchecken();
        EXPECT_EQ(marked(*w.form, kMarksCleared), cases[i].marks);
    }
}

// The "off" window starts with a player object and a hidden note, so the run has to undo both:
// mark clear, note shown, player released.
TEST(MenuState, MusicSwitchesTheNoteAndTheHostWindow) {
    Window on(with({{keys::MusikEinAus, "1"}}));
    on.form->Menüchecken();
    EXPECT_TRUE(on.form->mnu(QStringLiteral("mnuMusikEinAus"))->isChecked());
    EXPECT_FALSE(on.form->NoteA->isVisibleTo(on.form.get()));

    Window off;
    off.form->aurelanmusik = std::make_unique<Aurelanmusik>(off.form->services().musicPlayer);
    off.form->NoteA->hide();
    off.form->Menüchecken();
    EXPECT_FALSE(off.form->mnu(QStringLiteral("mnuMusikEinAus"))->isChecked());
    EXPECT_TRUE(off.form->NoteA->isVisibleTo(off.form.get()));
    EXPECT_EQ(off.form->aurelanmusik, nullptr);
}

TEST(MenuState, MusicFileCaptionFallsBackToTheFirstWaveInTheProgramFolder) {
    Window w;
    w.form->Menüchecken();
    QAction* item = w.form->mnu(QStringLiteral("mnuMusikDatei"));
    EXPECT_EQ(frmTip::caption(item), QStringLiteral("Musikdatei... ") + w.sandbox.programDir + u'/');

    w.sandbox.file(QStringLiteral("program/b.wav"), "RIFF");
    w.sandbox.file(QStringLiteral("program/a.wav"), "RIFF");
    w.form->Menüchecken();
    EXPECT_EQ(frmTip::caption(item),
              QStringLiteral("Musikdatei... ") + w.sandbox.programDir + QStringLiteral("/a.wav"));

    w.settings().write(keys::Musikdatei, QStringLiteral("/musik/Morgen.mp3"));
    w.form->Menüchecken();
    EXPECT_EQ(frmTip::caption(item), QStringLiteral("Musikdatei... /musik/Morgen.mp3"));
}

TEST(MenuState, UnpackIsOfferedOnlyWhenAPackageLiesInTheProgramFolder) {
    Window w;
    // The unpack item is enabled only once a file with exactly this package name exists. The
    // clipboard item is enabled either way.
    QAction* unpack = w.form->mnu(QStringLiteral("mnuEntpacken"));
    w.form->Menüchecken();
    EXPECT_FALSE(unpack->isEnabled());
    EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuZwischenablage"))->isEnabled());
    w.sandbox.file(QStringLiteral("program/Texte_Entpacken_2.exe"), "MZ");
    w.form->Menüchecken();
    EXPECT_TRUE(unpack->isEnabled());
}

TEST(MenuState, ADesignAskedForIsAppliedAndMarked) {
    Window w(with({{keys::Design, "5"}}));
    w.form->DesignGesetzt = QStringLiteral("0");
    // "0" makes the run apply design 5, set the flag to "1" and mark mnuRosa.
    w.form->Menüchecken();
    EXPECT_EQ(w.form->DesignGesetzt, "1");
    EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuRosa"))->isChecked());
    // Running again leaves every other state as it was.
    w.form->Menüchecken();
    // The second run sees "1" and skips the design step, so mnuRosa is cleared while the default
    // mnuRekorder2 mark stays.
    EXPECT_FALSE(w.form->mnu(QStringLiteral("mnuRosa"))->isChecked());
    EXPECT_TRUE(w.form->mnu(QStringLiteral("mnuRekorder2"))->isChecked());
}

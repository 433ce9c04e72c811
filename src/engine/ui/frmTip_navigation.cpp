// Random draw, stepping, slider, keys, seconds and direction commands.
#include "engine/ui/frmTip.h"

#include "engine/KeyTables.h"
#include "engine/SourceFiles.h"
#include "desktop/ui/Adresse.h"

#include <QComboBox>
#include <QMouseEvent>

namespace kelvano {

namespace {

// The page list the slide window with text takes its pages from.
const QStringList& slideTextPages(const frmTip& f) {
    // A plain-text source takes its pages from TippsNurText and any other kind from TippsRTF. Tipp
    // makes the same choice in the DiaMitText case, so the random draw and the page shown index
    // the same list.
    return sourceKind(f.Buch) == SourceKind::PlainText ? f.pages.TippsNurText : f.pages.TippsRTF;
}

// Space, Pause and Enter belong to the address field while an address is typed there.
bool addressBeingTyped(const frmTip& f) {
    // The null checks come first because the address window or its combo box may not exist. The
    // text is lowered before the test, so "HTTP:" counts as well as "http:".
    return f.adresse && f.adresse->Combo1 && f.adresse->Combo1->currentText().toLower().contains(u"http:");
}

// A click beside the handle moves the slider without the drag that reports a release.
class SliderRelease : public QObject {
public:
    // The filter is parented to the form, so Qt deletes it with the form, and the reference it
    // keeps never outlives that form.
    explicit SliderRelease(frmTip& form) : QObject(&form), m_form(form) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter sees the release before the slider handles it. At the end of a handle drag
        // isSliderDown is therefore still true, and that release is left out. Returning false lets
        // the slider handle every event as usual.
        if (event->type() == QEvent::MouseButtonRelease && !m_form.Slider1->isSliderDown())
            m_form.Slider1_MouseUp();
        return false;
    }

private:
    frmTip& m_form;
};

}  // namespace

// Each mode draws a position for its own list, and Html also draws new stationery. DiaMitText
// draws its text page and its picture independently. Dia goes straight to TippDia; the other modes
// go through Tipp, which brings the drawn values back into range.
void frmTip::Zufallstipp() {
    switch (Fensterumstellung) {
        case mode::NurText:
            TippIndex = random().position(pages.TippsNurText.size());
            Tipp();
            break;
        case mode::Rtf:
            TippIndex = random().position(pages.TippsRTF.size());
            Tipp();
            break;
        case mode::Html:
            TippIndex = random().position(pages.TippsHTML.size());
            BriefpapierIndex = random().position(Briefpapiere.size());
            Tipp();
            break;
        case mode::Dia:
            DiaIndex = random().position(DiaBilder.size());
            TippDia();
            break;
        case mode::DiaMitText:
            TippIndex = random().position(slideTextPages(*this).size());
            DiaIndex = random().position(DiaBilder.size());
            Tipp();
            break;
        default: break;
    }
}

void frmTip::cmdNextTip_Click() {
    // With StartTipp set the lists hold the whole source and a new position is drawn. In quick
    // mode einlesen reads the source again, which itself ends in a random draw.
    if (StartTipp)
        Zufallstipp();
    else
        einlesen();
}

void frmTip::CommandVor_Click() {
    // Dia is excluded because its pictures do not come from the text source.
    if (!StartTipp && Fensterumstellung != mode::Dia) {
        // The first step forwards reads the whole source (unless a read is running already).
        if (m_reading) return;
        // StartTipp must be set before einlesen: LoadTips takes StartTipp once as its full-read
        // flag, so setting it afterwards would give only a quick read.
        StartTipp = true;
        einlesen();
        return;
    }
    switch (Fensterumstellung) {
        case mode::NurText:
        case mode::Rtf:
            // The index may pass the end of its list here. Tipp (or TippDia) brings it back into
            // range before anything is shown.
            ++TippIndex;
            Tipp();
            break;
        case mode::Html:
            ++TippIndex;
            BriefpapierIndex = random().position(Briefpapiere.size());
            Tipp();
            break;
        case mode::Dia:
            ++DiaIndex;
            TippDia();
            break;
        case mode::DiaMitText:
            ++TippIndex;
            ++DiaIndex;
            Tipp();
            break;
        default: break;
    }
}

void frmTip::CommandZurück_Click() {
    // Unlike stepping forwards, stepping back never triggers a read. It moves within whatever
    // lists are loaded, even in quick mode.
    switch (Fensterumstellung) {
        case mode::NurText:
        case mode::Rtf:
            --TippIndex;
            Tipp();
            break;
        case mode::Html:
            --TippIndex;
            BriefpapierIndex = random().position(Briefpapiere.size());
            Tipp();
            break;
        case mode::Dia:
            --DiaIndex;
            TippDia();
            break;
        case mode::DiaMitText:
            --TippIndex;
            --DiaIndex;
            Tipp();
            break;
        default: break;
    }
}

void frmTip::Slider1_Change() {
    // The range test treats every mode from NurText to Html as a text window. The value is only
    // stored here; Slider1_MouseUp does the showing. setSlider blocks the slider's signals while
    // it sets the value.
    if (Fensterumstellung >= mode::NurText && Fensterumstellung <= mode::Html)
        TippIndex = Slider1->value();
    else if (Fensterumstellung == mode::Dia || Fensterumstellung == mode::DiaMitText)
        DiaIndex = Slider1->value();
}

void frmTip::Slider1_MouseUp() {
    Slider1_Change();
    if (Fensterumstellung >= mode::NurText && Fensterumstellung <= mode::Html)
        Tipp();
    else if (Fensterumstellung == mode::Dia || Fensterumstellung == mode::DiaMitText)
        TippDia();
}

void frmTip::Form_KeyUp(int key, Qt::KeyboardModifiers shift) {
    // Every key returns to quick mode, so a step forwards by key reads the whole source anew.
    StartTipp = false;
    const bool slides = Fensterumstellung == mode::Dia || Fensterumstellung == mode::DiaMitText;
    // In the slide windows a ticked box means stopped, so Esc stops the show through the box. The
    // isChecked test keeps an already ticked box from being set again.
    if (key == Qt::Key_Escape && slides && !chkLoadTipsAtStartup->isChecked())
        chkLoadTipsAtStartup->setChecked(true);
    switch (windowKeyCommand(key, shift)) {
        // Stop also clears loop.SearchFlag, so a search loop that checks it ends as well as the
        // timer.
        case KeyCommand::Stop:
            loop.SearchFlag = false;
            Timer1->stop();
            break;
        case KeyCommand::Previous: CommandZurück_Click(); break;
        case KeyCommand::Next: CommandVor_Click(); break;
        case KeyCommand::Random: cmdNextTip_Click(); break;
        case KeyCommand::Smaller: mnuTextkleiner_Click(); break;
        case KeyCommand::Larger: mnuTextgrößer_Click(); break;
        case KeyCommand::NextIdle:
            // This step runs only while no address is being typed and pages do not advance by
            // themselves (Sekunden is 0 or less).
            if (!addressBeingTyped(*this) && settings().number(reads::Sekunden) <= 0) CommandVor_Click();
            break;
        case KeyCommand::None: break;
    }
}

void frmTip::Text1_KeyUp(int key, Qt::KeyboardModifiers shift) {
    // Only Previous and Next are acted on here. Focus returns to the window after any key.
    switch (textKeyCommand(key, shift)) {
        case KeyCommand::Previous: CommandZurück_Click(); break;
        case KeyCommand::Next: CommandVor_Click(); break;
        default: break;
    }
    setFocus();
}

void frmTip::mnuSekunden_Click(int seconds) {
    // Zero removes the setting outright. Any other count toggles: the item for that count already
    // checked writes 0, otherwise the count is written. For example, clicking 5 while 5 is ticked
    // gives 0, and clicking 10 gives 10.
    if (seconds == 0) {
        settings().remove(keys::Sekunden);
    } else {
        // The status-bar items share the command (and the check mark) of the menu's items.
        const QAction* own = mnu(QStringLiteral("mnuHTMLSekunden%1").arg(seconds));
        settings().write(keys::Sekunden, own && own->isChecked() ? 0 : seconds);
    }
    Menüchecken();
}

void frmTip::mnuRekorder_Click(int direction) {
    const QAction* own = mnu(QStringLiteral("mnuRekorder%1").arg(direction));
    // This is the same toggle for directions 1 to 3: clicking the direction that is already
    // checked writes 0.
    settings().write(keys::NaechsteSeite, own && own->isChecked() ? 0 : direction);
    Menüchecken();
}

void frmTip::StatusBar1_Popup(const QPoint& globalPos) {
    // If no menu named mnuSekunden is found, nothing opens.
    if (QMenu* popup = menu(QStringLiteral("mnuSekunden"))) popup->popup(globalPos);
}

// Stop and continue of the slide windows: a ticked box means stopped. A command that finds the
// box already where it wants it still brings the show into that state.
void frmTip::mnuStopp_Click() {
    if (Fensterumstellung != mode::Dia && Fensterumstellung != mode::DiaMitText) return;
    // setChecked(true) on a box that is already ticked changes nothing, so the handler is called
    // directly to stop the show anyway.
    if (chkLoadTipsAtStartup->isChecked())
        chkLoadTipsAtStartup_Click();
    else
        chkLoadTipsAtStartup->setChecked(true);
}

void frmTip::mnuWeiter_Click() {
    if (Fensterumstellung != mode::Dia && Fensterumstellung != mode::DiaMitText) return;
    // This mirrors mnuStopp: an unticked box is already in the continue state, so the handler is
    // run directly.
    if (chkLoadTipsAtStartup->isChecked())
        chkLoadTipsAtStartup->setChecked(false);
    else
        chkLoadTipsAtStartup_Click();
}

void frmTip::connectNavigationCommands() {
    // Each call adds another filter and a further set of connections, so this must run once per
    // form.
    Slider1->installEventFilter(new SliderRelease(*this));
    // Both the HTML and the P menu items route to one handler; the P set offers only 0, 1, 5 and 7
    // seconds.
    connect(mnu(QStringLiteral("mnuHTMLSekunden0")), &QAction::triggered, this, [this] { mnuSekunden_Click(0); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden1")), &QAction::triggered, this, [this] { mnuSekunden_Click(1); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden5")), &QAction::triggered, this, [this] { mnuSekunden_Click(5); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden7")), &QAction::triggered, this, [this] { mnuSekunden_Click(7); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden10")), &QAction::triggered, this, [this] { mnuSekunden_Click(10); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden15")), &QAction::triggered, this, [this] { mnuSekunden_Click(15); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden20")), &QAction::triggered, this, [this] { mnuSekunden_Click(20); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden30")), &QAction::triggered, this, [this] { mnuSekunden_Click(30); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden60")), &QAction::triggered, this, [this] { mnuSekunden_Click(60); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden180")), &QAction::triggered, this, [this] { mnuSekunden_Click(180); });
    connect(mnu(QStringLiteral("mnuPSekunden0")), &QAction::triggered, this, [this] { mnuSekunden_Click(0); });
    connect(mnu(QStringLiteral("mnuPSekunden1")), &QAction::triggered, this, [this] { mnuSekunden_Click(1); });
    connect(mnu(QStringLiteral("mnuPSekunden5")), &QAction::triggered, this, [this] { mnuSekunden_Click(5); });
    connect(mnu(QStringLiteral("mnuPSekunden7")), &QAction::triggered, this, [this] { mnuSekunden_Click(7); });
    connect(mnu(QStringLiteral("mnuRekorder1")), &QAction::triggered, this, [this] { mnuRekorder_Click(1); });
    connect(mnu(QStringLiteral("mnuRekorder2")), &QAction::triggered, this, [this] { mnuRekorder_Click(2); });
    connect(mnu(QStringLiteral("mnuRekorder3")), &QAction::triggered, this, [this] { mnuRekorder_Click(3); });
    connect(mnu(QStringLiteral("mnuStopp")), &QAction::triggered, this, [this] { mnuStopp_Click(); });
    connect(mnu(QStringLiteral("mnuWeiter")), &QAction::triggered, this, [this] { mnuWeiter_Click(); });
}

}  // namespace kelvano

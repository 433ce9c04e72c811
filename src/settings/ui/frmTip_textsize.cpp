// Text size commands and the settings listing and reset.
#include "engine/ProgramTexts.h"
#include "engine/SourceFiles.h"
#include "engine/ui/frmTip.h"
#include "settings/SettingsListing.h"
#include "settings/TextSize.h"

namespace kelvano {

namespace {

// Keeps the view's font family and changes only the size in points.
void setPlainSize(frmTip& f, double points) { f.Text1->setPlainFont(f.Text1->font().family(), points); }

// The plain-text window: the stored size is applied first, and what is written back is the size
// the view then has (a stored text that is no size leaves the view's own size in place).
void stepPlainText(frmTip& f, int step) {
    // A stored "12" with the view at 10 first sets 12, and step +1 then gives 13. A stored text
    // that is no number reads as 0, so the view's own size is kept.
    const double stored = f.settings().number(reads::NurTextSchriftgroesse);
    if (stored > 0) setPlainSize(f, stored);
    double current = f.Text1->font().pointSizeF();
    // Qt gives -1 here when the font size was set in pixels, so the standard size of 10 is used
    // instead.
    if (current <= 0) current = textsize::PlainStandard;
    setPlainSize(f, textsize::nextPointSize(current, step));
    // The size the view actually has is stored, rounded half to even, so 12.5 is stored as 12.
    f.settings().write(keys::NurTextSchriftgroesse, roundHalfEven(f.Text1->font().pointSizeF()));
    f.Tipp();
}

// The slide window with text: the two overlay labels, for the moment only.
void stepLabels(frmTip& f, int step) {
    QFont font = f.Labeltext->font();
    font.setPointSizeF(textsize::nextPointSize(font.pointSizeF(), step));
    f.Labeltext->setFont(font);
    QFont shadow = f.Labeltextb->font();
    // The second label copies the first label's new size, so both end up equal even if they
    // differed before.
    shadow.setPointSizeF(font.pointSizeF());
    f.Labeltextb->setFont(shadow);
}

void stepTextSize(frmTip& f, int step) {
    switch (f.Fensterumstellung) {
        case mode::NurText:
            stepPlainText(f, step);
            break;
        case mode::Rtf:
            f.settings().write(keys::RtfSchriftgroessePlus,
                               textsize::nextRtfStep(f.settings().text(reads::RtfSchriftgroessePlus), step));
            f.Tipp();
            break;
        case mode::Html:
            f.settings().write(
                keys::HtmlSchriftgroessePlus,
                textsize::nextHtmlStep(f.settings().text(reads::HtmlSchriftgroessePlus), step));
            f.Tipp();
            break;
        case mode::Dia:
            // In the slide window the size commands step through the slides instead, larger going
            // forward and smaller back; no size is stored.
            if (step > 0) {
                f.CommandVor_Click();
            } else {
                f.CommandZurück_Click();
            }
            break;
        case mode::DiaMitText:
            stepLabels(f, step);
            break;
        // Any other mode ignores the command.
        default:
            break;
    }
}

}  // namespace

void frmTip::mnuTextgrößer_Click() { stepTextSize(*this, +1); }

void frmTip::mnuTextkleiner_Click() { stepTextSize(*this, -1); }

// Goes by the kind of the current source, whatever the window shows.
void frmTip::mnuTextStandard_Click() {
    // A source of any other kind does nothing. The plain-text case sets the font at once and does
    // not call Tipp.
    switch (sourceKind(Buch)) {
        case SourceKind::PlainText:
            settings().write(keys::NurTextSchriftgroesse, textsize::PlainStandard);
            setPlainSize(*this, textsize::PlainStandard);
            break;
        case SourceKind::Rtf:
            settings().write(keys::RtfSchriftgroessePlus, textsize::StepStandard);
            Tipp();
            break;
        case SourceKind::Html:
            settings().write(keys::HtmlSchriftgroessePlus, textsize::StepStandard);
            Tipp();
            break;
        default:
            break;
    }
}

void frmTip::mnuStandardeinstellungen_Click() {
    const QString listing = settingsListing(settings().list(sections::Optionen));
    MessageRequest request;
    request.title = texts::ProductName.toString();
    // With an empty listing, only an Ok message is shown and nothing is deleted.
    if (listing.isEmpty()) {
        request.text = QString::fromUtf16(NoSettingsFound);
        request.buttons = MsgButtons::Ok;
        dialogs().message(request);
        return;
    }
    request.text = resetQuestion(listing);
    request.buttons = MsgButtons::OkCancel;
    request.icon = MsgIcon::Question;
    if (dialogs().message(request) != MsgAnswer::Ok) return;

    // Nothing is cleared before the user confirms; after that the options section, Buch, the tips,
    // the changes and the slide changes are all cleared before the final read.
    settings().deleteSection(sections::Optionen);
    Buch.clear();
    TippsLöschen();
    wechsellöschen();
    DiawechselLöschen();
    // The recent files go only with their own question.
    if (mnu(QStringLiteral("mnuRecent1"))->isVisible()) mnuRecentListelöschen_Click();
    einlesen();
}

void frmTip::connectTextSizeCommands() {
    connect(mnu(QStringLiteral("mnuTextgrößer")), &QAction::triggered, this,
            [this] { mnuTextgrößer_Click(); });
    connect(mnu(QStringLiteral("mnuTextkleiner")), &QAction::triggered, this,
            [this] { mnuTextkleiner_Click(); });
    connect(mnu(QStringLiteral("mnuTextStandard")), &QAction::triggered, this,
            [this] { mnuTextStandard_Click(); });
    connect(mnu(QStringLiteral("mnuStandardeinstellungen")), &QAction::triggered, this,
            [this] { mnuStandardeinstellungen_Click(); });
}

}  // namespace kelvano

// Window modes: which views and buttons each mode shows.
#include "engine/ui/frmTip.h"

#include "design/ui/Pictures.h"
#include "engine/ModeTable.h"
#include "engine/ProgramTexts.h"
#include "engine/SourceFiles.h"
#include "engine/StatusLine.h"
#include "platform/ui/HtmlViewHost.h"

#include <QScopedValueRollback>

namespace kelvano {

namespace {

const char* const kBrowserItems[] = {"mnuGoBack", "mnuGoForward", "mnuBrowserHome", "mnuBrowserStop", "mnuAdresse"};

QString windowCaption(frmTip& f, ModeView::Caption caption) {
    const QString product = texts::ProductName.toString();
    switch (caption) {
        case ModeView::Caption::DateMorandel:
            return dateCaption(QStringLiteral("Morandel"), f.clockSource().now().date());
        case ModeView::Caption::DateProduct: return dateCaption(product, f.clockSource().now().date());
        case ModeView::Caption::Product: return product;
    }
    return product;
}

void stopSlideShow(frmTip& f) {
    f.Timer1->stop();
    StatusPanel* panel = f.StatusBar1->Panels(1);
    if (!panel->text().endsWith(QStringLiteral(" Stopp"))) panel->setText(panel->text() + QStringLiteral(" Stopp"));
    panel->setPicture(designBitmap(QStringLiteral("LED")));
}

void continueSlideShow(frmTip& f) {
    // A show holds its whole picture list: a key released while it was stopped (Esc) must not
    // leave the clock in quick mode, where its next step would read a text source and end the show.
    f.StartTipp = true;
    // The clock runs only while pages advance by themselves.
    if (f.settings().number(reads::Sekunden) > 0) f.Timer1->start();
    f.Fensterinhalt();
    f.StatusBar1->Panels(1)->setPicture(QPixmap());
}

}  // namespace

void frmTip::Fensterinhalt() {
    // Value changes made here are no clicks: the box's handler ignores them.
    const QScopedValueRollback guard(m_chkGuard, true);
    CommandZurückA->setVisible(StartTipp);
    CommandZurück->setVisible(StartTipp);
    CommandVorA->setVisible(StartTipp);
    CommandVor->setVisible(true);

    const ModeView view = modeView(Fensterumstellung);
    if (!view.known) return;
    Picture1->setVisible(view.picture1);
    WebBrowser1->setVisible(view.webBrowser);
    Image2->setVisible(view.image2);
    Labeltext->setVisible(view.labels);
    Labeltextb->setVisible(view.labels);

    const bool slides = Fensterumstellung == mode::Dia || Fensterumstellung == mode::DiaMitText;
    if (slides && chkLoadTipsAtStartup->text() != stopBoxCaption()) {
        // Coming from a text window: in the slide windows the box is the stop switch, and a show
        // that has just been opened runs.
        chkLoadTipsAtStartup->setText(stopBoxCaption());
        chkLoadTipsAtStartup->setChecked(false);
    }
    if (view.boxCaption == ModeView::BoxCaption::HtmlWindow) chkLoadTipsAtStartup->setText(htmlWindowBoxCaption());
    if (view.box != ModeView::Box::Unchanged) chkLoadTipsAtStartup->setChecked(view.box == ModeView::Box::Ticked);
    setWindowTitle(windowCaption(*this, view.caption));

    if (view.textWindow && !isSourceFile(Buch)) Buch = defaultSource(Fensterumstellung);
    if (view.browserItems) {
        for (const char* name : kBrowserItems)
            if (QAction* a = mnu(QString::fromLatin1(name))) a->setVisible(true);
    } else if (QAction* back = mnu(QStringLiteral("mnuGoBack")); back && back->isVisible()) {
        MenüleisteHTML();
    }
    if (Fensterumstellung == mode::ExportSeite) Fensterumstellung = mode::Html;
}

void frmTip::MenüleisteHTML() {
    for (const char* name : kBrowserItems)
        if (QAction* a = mnu(QString::fromLatin1(name))) a->setVisible(false);
    StatusBar1->Panels(1)->setPicture(QPixmap());
}

void frmTip::mnuFensterUmschaltenNurText_Click() {
    Fensterumstellung = mode::NurText;
    Fensterinhalt();
    Tipp();
}

void frmTip::mnuFensterUmschaltenRTFText_Click() {
    Fensterumstellung = mode::Rtf;
    Fensterinhalt();
    Tipp();
}

void frmTip::mnuFensterUmschaltenHTMLText_Click() {
    Fensterumstellung = mode::Html;
    Fensterinhalt();
    Tipp();
}

void frmTip::chkLoadTipsAtStartup_Click() {
    if (m_chkGuard) return;
    const bool ticked = chkLoadTipsAtStartup->isChecked();
    if (Fensterumstellung == mode::Dia || Fensterumstellung == mode::DiaMitText) {
        // The stop switch of the slide windows: ticked is stopped.
        if (ticked)
            stopSlideShow(*this);
        else
            continueSlideShow(*this);
        return;
    }
    const bool htmlSource = sourceKind(Buch) == SourceKind::Html;
    if (ticked) {
        Fensterumstellung = mode::Html;
        if (!htmlSource) Buch = settings().text(reads::Datei3);
    } else {
        Fensterumstellung = mode::NurText;
        if (htmlSource) Buch = settings().text(reads::Datei1);
    }
    Tipp();
}

void frmTip::connectModeCommands() {
    connect(mnu(QStringLiteral("mnuFensterUmschaltenNurText")), &QAction::triggered, this, [this] { mnuFensterUmschaltenNurText_Click(); });
    connect(mnu(QStringLiteral("mnuFensterUmschaltenRTFText")), &QAction::triggered, this, [this] { mnuFensterUmschaltenRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuFensterUmschaltenHTMLText")), &QAction::triggered, this, [this] { mnuFensterUmschaltenHTMLText_Click(); });
}

}  // namespace kelvano

// Menu state: every check mark, caption and the timer from the store.
#include "engine/ui/frmTip.h"

#include "design/DesignTable.h"
#include "design/MenuState.h"
#include "design/ui/Info.h"
#include "desktop/ui/Aurelanmusik.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HtmlViewHost.h"

#include <QFileInfo>

namespace kelvano {

// Rebuilds the menu from the store on each call: lists of marks are cleared first, then only those
// whose settings currently hold are set again.
void frmTip::Menüchecken() {
    auto item = [this](QStringView name) { return mnu(name.toString()); };
    // setMark skips an item that mnu does not find; the other calls through item dereference the
    // result directly.
    auto setMark = [&item](QStringView name, bool on) {
        if (QAction* a = item(name)) a->setChecked(on);
    };

    const QString package = ProgramFolder::firstMatching(QStringLiteral("*entpacken*.exe"));
    item(u"mnuEntpacken")
        ->setEnabled(!package.isEmpty() && QFileInfo::exists(ProgramFolder::readPath(package)));
    // The program brings its own clipboard viewer.
    item(u"mnuZwischenablage")->setEnabled(true);
    StatusBar1->Panels(3)->hide();

    for (QStringView name : kMarksCleared) setMark(name, false);
    if (settings().flag(reads::SchalterFront)) setMark(u"mnuSchalterFront", true);
    if (settings().flag(reads::MonitorDesign)) setMark(u"mnuMonitor", true);
    if (settings().flag(reads::StartdateiEinAus)) setMark(u"mnuStartdateiEinAus", true);

    if (settings().flag(reads::MusikEinAus)) {
        setMark(u"mnuMusikEinAus", true);
        // With music on, NoteA is hidden; with it off, NoteA is shown again and aurelanmusik is
        // reset.
        NoteA->hide();
    } else {
        NoteA->show();
        aurelanmusik.reset();
    }
    setCaption(item(u"mnuMusikDatei"), QStringLiteral("Musikdatei... ") + settings().text(reads::Musikdatei));

    if (QStringView r = rekorderItem(settings().number(reads::NaechsteSeiteDia)); !r.isEmpty())
        setMark(r, true);

    // The stationery list lives only while the HTML view is shown.
    if (WebBrowser1->isVisibleTo(this)) {
        // While the view is visible, switching on with an empty list fills it through Hintergrund,
        // and switching off clears a filled list. With the view hidden, the list is left as it is.
        if (settings().flag(reads::BriefpapierwechselAutom)) {
            if (Briefpapiere.isEmpty()) Hintergrund();
            setMark(u"mnuBriefpapierwechselautom", true);
        } else if (!Briefpapiere.isEmpty()) {
            wechsellöschen();
        }
    }

    if (QStringView t = transitionItem(settings().number(reads::Bilduebergang)); !t.isEmpty())
        setMark(t, true);

    for (QStringView name : kSecondsItems) setMark(name, false);
    QAction* extra = item(kSecondsExtraItem);
    extra->setVisible(false);
    const int s = roundHalfEven(settings().number(reads::Sekunden));
    StatusPanel* panel1 = StatusBar1->Panels(1);
    panel1->setText(panel1->text() + QStringLiteral("   Sek:") + QString::number(s));
    if (s > 0) {
        // An already running timer is left alone, so a repeated call does not restart its
        // interval.
        if (!Timer1->isActive()) Timer1->start();
        for (QStringView name : secondsMarks(s)) setMark(name, true);
        // Above 7 seconds the extra item is shown and checked, with a caption from
        // secondsExtraCaption, as for s = 10.
        if (s > 7) {
            extra->setVisible(true);
            extra->setChecked(true);
            setCaption(extra, secondsExtraCaption(s));
        }
        StatusBar1->Panels(3)->setToolTipText(QStringLiteral("Sekunden von Einstellung"));
    } else {
        Timer1->stop();
        for (QStringView name : secondsMarks(s)) setMark(name, true);
    }

    // The design is applied once per reset of DesignGesetzt; setting it to "1" keeps later calls
    // from repeating FensterDesign.
    if (!designApplied(DesignGesetzt)) {
        FensterDesign();
        DesignGesetzt = QStringLiteral("1");
    }
}

// The designer opens beside this window without blocking it; the clock rests while it is open.
void frmTip::mnuInfo_Click() {
    Timer1->stop();
    // One Info window is created on first use and kept in info; later clicks show, raise and focus
    // the same one. The timer is not restarted here.
    if (!info) info = new Info(*this);
    info->show();
    info->raise();
    info->activateWindow();
}

}  // namespace kelvano

// Window layout, format and position.
#include "engine/ui/frmTip.h"

#include "design/Layout.h"
#include "design/ui/WindowPlacement.h"
#include "platform/ui/HtmlViewHost.h"

#include <QLayout>

namespace kelvano {

namespace {

// Converts the control's parent-relative pixel geometry field by field with toTwips, so it
// compares directly with a stored TwipsRect.
TwipsRect twipsOf(const QWidget* w) {
    const QRect r = w->geometry();
    return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
}

// placeTwips runs only on a difference, so a control already in place gets no move or resize.
void applyTwips(QWidget* w, const TwipsRect& r) {
    if (twipsOf(w) != r) placeTwips(w, r.left, r.top, r.width, r.height);
}

WindowGeometry readGeometry(const frmTip& f) {
    WindowGeometry g;
    g.Image1 = twipsOf(f.Image1);
    g.Picture1 = twipsOf(f.Picture1);
    g.Image2 = twipsOf(f.Image2);
    g.Text1 = twipsOf(f.Text1);
    g.Label1 = twipsOf(f.Label1);
    g.Picture3 = twipsOf(f.Picture3);
    g.WebBrowser1 = twipsOf(f.WebBrowser1);
    g.Slider1 = twipsOf(f.Slider1);
    g.chkLoadTipsAtStartup = twipsOf(f.chkLoadTipsAtStartup);
    g.NoteA = twipsOf(f.NoteA);
    g.CommandZurückA = twipsOf(f.CommandZurückA);
    g.CommandVorA = twipsOf(f.CommandVorA);
    g.cmdNextTipA = twipsOf(f.cmdNextTipA);
    g.cmdOKA = twipsOf(f.cmdOKA);
    g.Note = twipsOf(f.Note);
    g.CommandZurück = twipsOf(f.CommandZurück);
    g.CommandVor = twipsOf(f.CommandVor);
    g.cmdNextTip = twipsOf(f.cmdNextTip);
    g.cmdOK = twipsOf(f.cmdOK);
    g.Labeltext = twipsOf(f.Labeltext);
    g.Labeltextb = twipsOf(f.Labeltextb);
    return g;
}

// Places each control through applyTwips; Label1 and chkLoadTipsAtStartup are measured by
// readGeometry but not placed here.
void applyGeometry(frmTip& f, const WindowGeometry& g) {
    applyTwips(f.Image1, g.Image1);
    applyTwips(f.Picture1, g.Picture1);
    applyTwips(f.Image2, g.Image2);
    applyTwips(f.Text1, g.Text1);
    applyTwips(f.Picture3, g.Picture3);
    applyTwips(f.WebBrowser1, g.WebBrowser1);
    applyTwips(f.Slider1, g.Slider1);
    applyTwips(f.NoteA, g.NoteA);
    applyTwips(f.CommandZurückA, g.CommandZurückA);
    applyTwips(f.CommandVorA, g.CommandVorA);
    applyTwips(f.cmdNextTipA, g.cmdNextTipA);
    applyTwips(f.cmdOKA, g.cmdOKA);
    applyTwips(f.Note, g.Note);
    applyTwips(f.CommandZurück, g.CommandZurück);
    applyTwips(f.CommandVor, g.CommandVor);
    applyTwips(f.cmdNextTip, g.cmdNextTip);
    applyTwips(f.cmdOK, g.cmdOK);
    applyTwips(f.Labeltext, g.Labeltext);
    applyTwips(f.Labeltextb, g.Labeltextb);
}

}  // namespace

void frmTip::FensterOrdnen() {
    // Bringing the bars up to date may resize the window, which calls back here; the outer run
    // measures after that and places everything once.
    static bool arranging = false;
    // The guard is a function-local static, shared by every frmTip rather than kept per window.
    if (arranging) return;
    arranging = true;

    // The slider switch follows whether Slider1 is hidden right now, not a stored setting.
    const LayoutSwitches switches{!Slider1->isHidden(), settings().flag(reads::MonitorDesign),
                                  settings().flag(reads::SchalterFront)};
    // Instead of hiding the whole window (which would unmap it under the pointer during a resize),
    // nothing is painted until every control has its place.
    const bool quiet = isVisible() && (clock.Start != 0 || !Image2->isHidden());
    // No path returns between here and the re-enable below, so painting is never left off; hidden
    // windows skip this.
    if (quiet) setUpdatesEnabled(false);

    // A hidden window has not laid out its menu bar, client area and status bar yet.
    layout()->invalidate();
    // Invalidating and then activating computes the layout now, so the client and StatusBar1 sizes
    // read next are current.
    layout()->activate();
    const int status = StatusBar1->isHidden() ? 0 : StatusBar1->height();
    const WindowGeometry before = readGeometry(*this);
    // The height handed over includes the status bar. A 400-pixel client with a 22-pixel bar gives
    // toTwips(422) and status toTwips(22); with the bar hidden they are toTwips(400) and
    // toTwips(0).
    const LayoutQuantities q = layoutQuantities(toTwips(client->width()), toTwips(client->height() + status),
                                                toTwips(status), before, switches);
    applyGeometry(*this, arrangeWindow(q, switches, before));

    if (quiet) setUpdatesEnabled(true);
    arranging = false;
    // The guard is cleared before show(), so a resize caused by show() runs a full arrangement
    // again. Every call ends with the window shown.
    show();
}

void frmTip::Fensterformatchecken() { setOuterTwips(*this, insideScreen(*this, outerTwips(*this))); }

void frmTip::FensterPosition() {
    TwipsRect r = outerTwips(*this);
    QAction* item = mnu(QStringLiteral("mnuFensterPosition"));
    // A nonzero stored left edge counts as a saved position and replaces the current rectangle.
    // Either way, insideScreen pulls the result onto the screen.
    if (settings().number(reads::FensterPosLinks) != 0) {
        r = savedOuterTwips(*this, settings());
        item->setChecked(true);
    } else {
        item->setChecked(false);
    }
    setOuterTwips(*this, insideScreen(*this, r));
}

// Each call adds another connection per item, so a second call makes every command run twice per
// click.
void frmTip::connectLayoutCommands() {
    auto on = [this](const char* name, auto&& command) {
        connect(mnu(QString::fromUtf8(name)), &QAction::triggered, this, command);
    };
    auto format = [this](int across, int down) {
        setOuterTwips(*this,
                      formatSize(outerTwips(*this), toTwips(availableArea(*this).width()), across, down));
        Fensterformatchecken();
    };
    on("mnuFensterformat1", [format] { format(4, 3); });
    on("mnuFensterformat2", [format] { format(16, 9); });
    on("mnuFensterFormat0", [this] { setOuterTwips(*this, standardFormat(outerTwips(*this))); });

    on("mnuFensterPosition", [this] {
        // When the item reads unchecked, the handler stores the current left, top, width and
        // height. When it reads checked, it resets all four to "0". FensterPosition then sets the
        // mark and rectangle from the stored left edge.
        if (!mnu(QStringLiteral("mnuFensterPosition"))->isChecked()) {
            const SavedPosition p = positionOf(*this);
            settings().write(keys::FensterPosLinks, p.links);
            settings().write(keys::FensterPosOben, p.oben);
            settings().write(keys::FensterPosWeite, p.weite);
            settings().write(keys::FensterPosHoehe, p.hoehe);
        } else {
            for (const SettingKey& k :
                 {keys::FensterPosLinks, keys::FensterPosOben, keys::FensterPosWeite, keys::FensterPosHoehe})
                settings().write(k, QStringLiteral("0"));
        }
        FensterPosition();
    });

    // Each switch reverses its setting by its own check mark; the design step arranges anew.
    auto layoutSwitch = [this](const char* name, const SettingKey& key) {
        QAction* item = mnu(QString::fromUtf8(name));
        connect(item, &QAction::triggered, this, [this, item, key] {
            // key is captured by copy, so the handler does not depend on the reference passed in.
            // The setting becomes "0" when the item reads checked, else "1".
            settings().write(key, QString::fromLatin1(item->isChecked() ? "0" : "1"));
            // Resetting DesignGesetzt lets Menüchecken's design step apply the design again, since
            // that step runs FensterDesign when designApplied rejects the value.
            DesignGesetzt = QStringLiteral("0");
            Menüchecken();
        });
    };
    layoutSwitch("mnuSchieberegler", keys::Schieberegler);
    layoutSwitch("mnuMonitor", keys::MonitorDesign);
    layoutSwitch("mnuSchalterFront", keys::SchalterFront);
}

}  // namespace kelvano

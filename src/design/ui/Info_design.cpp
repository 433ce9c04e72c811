// The designer window's menu state, dressing and arrangement.
#include "design/ui/Info.h"

#include "design/Layout.h"
#include "design/ui/Pictures.h"
#include "desktop/ui/Aurelanmusik.h"
#include "engine/ui/frmTip.h"
#include "platform/ui/HtmlViewHost.h"

#include <QLayout>

#include <utility>
#include <vector>

namespace kelvano {

namespace {

// Puts a catalogue bitmap into an image; false, with the old picture kept, when there is none.
bool showBitmap(ImageControl* image, const QString& name, bool takeItsSize) {
    const QPixmap picture = designBitmap(name);
    if (picture.isNull()) return false;
    image->setPicture(picture);
    if (takeItsSize) image->resize(picture.deviceIndependentSize().toSize());
    return true;
}

using Placement = std::pair<QWidget*, TwipsRect WindowGeometry::*>;

}  // namespace

void Info::Menüchecken() {
    setUpdatesEnabled(false);
    // The help page gives way to the preview; the text area comes back unless the test picture is up.
    if (!WebBrowser1->isHidden() && Image2->isHidden()) Picture1->show();
    WebBrowser1->hide();

    QAction* music = mnu(QStringLiteral("mnuMusikEinAus"));
    if (settings().flag(reads::MusikEinAus)) {
        music->setChecked(true);
        NoteA->hide();
    } else {
        music->setChecked(false);
        NoteA->show();
        m_main.aurelanmusik.reset();
    }
    mnu(QStringLiteral("mnuMusikDatei"))->setText(QStringLiteral("Musikdatei... ") + settings().text(reads::Musikdatei));
    mnu(QStringLiteral("mnuSchalterfront"))->setChecked(settings().flag(reads::SchalterFront));
    const bool slider = settings().flag(reads::Schieberegler);
    mnu(QStringLiteral("mnuSchieberegler"))->setChecked(slider);
    Slider1->setVisible(slider);

    // This window has no mark of an applied design: it is dressed anew every time, also while a
    // saved position is pending, so the preview always follows the settings.
    dress(designNumber(settings().text(reads::Design)));
    FensterOrdnen();
    Picture3->show();
    setUpdatesEnabled(true);
}

void Info::dress(int design) {
    bool failed = false;
    Picture3->hide();
    if (const DesignRow* row = designRow(design)) {
        failed |= !showBitmap(Image1, row->background.toString(), false);
        Picture3->setBackColor(QColor::fromRgb(row->strip));
    }
    const QColor strip = Picture3->backColor();
    QPalette pal = chkLoadTipsAtStartup->palette();
    pal.setColor(QPalette::Window, strip);
    pal.setColor(QPalette::Button, strip);
    pal.setColor(QPalette::WindowText, QColor::fromRgb(designer::captionColourOn(strip.rgb())));
    chkLoadTipsAtStartup->setPalette(pal);
    chkLoadTipsAtStartup->setAutoFillBackground(true);

    ImageControl* const targets[] = {NoteA, Note, CommandZurückA, CommandZurück, CommandVorA,
                                     CommandVor, cmdNextTipA, cmdNextTip, cmdOKA, cmdOK};
    const QStringList names = designer::buttonPictureNames(design);
    for (qsizetype i = 0; i < names.size(); ++i) failed |= !showBitmap(targets[i], names[i], true);
    if (failed) {
        StatusPanel* panel = StatusBar1->Panels(1);
        panel->setText(panel->text() + designErrorText(design));
    }
    // A frame replaces the design's background; a name without a bitmap ("0") leaves it.
    const QString frame = settings().text(reads::DesignRahmen);
    if (!frame.isEmpty()) showBitmap(Image1, frame, false);
}

void Info::FensterOrdnen() {
    if (m_arranging) return;
    m_arranging = true;
    const bool painting = updatesEnabled();
    setUpdatesEnabled(false);

    const std::vector<Placement> placed{
        {Image1, &WindowGeometry::Image1},
        {Picture1, &WindowGeometry::Picture1},
        {Image2, &WindowGeometry::Image2},
        {Label1, &WindowGeometry::Label1},
        {Text1, &WindowGeometry::Text1},
        {Picture3, &WindowGeometry::Picture3},
        {WebBrowser1, &WindowGeometry::WebBrowser1},
        {Slider1, &WindowGeometry::Slider1},
        {chkLoadTipsAtStartup, &WindowGeometry::chkLoadTipsAtStartup},
        {ImageSchalterfront, &WindowGeometry::ImageSchalterfront},
        {NoteA, &WindowGeometry::NoteA},
        {CommandZurückA, &WindowGeometry::CommandZurückA},
        {CommandVorA, &WindowGeometry::CommandVorA},
        {cmdNextTipA, &WindowGeometry::cmdNextTipA},
        {cmdOKA, &WindowGeometry::cmdOKA},
        {Note, &WindowGeometry::Note},
        {CommandZurück, &WindowGeometry::CommandZurück},
        {CommandVor, &WindowGeometry::CommandVor},
        {cmdNextTip, &WindowGeometry::cmdNextTip},
        {cmdOK, &WindowGeometry::cmdOK},
    };
    WindowGeometry before;
    for (const auto& [control, rect] : placed) {
        const QRect r = control->geometry();
        before.*rect = {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
    }

    // A window not shown yet has not laid out its menu bar, client area and status bar.
    layout()->invalidate();
    layout()->activate();
    const LayoutSwitches switches{!Slider1->isHidden(), settings().flag(reads::MonitorDesign),
                                  settings().flag(reads::SchalterFront)};
    const int status = StatusBar1->isHidden() ? 0 : StatusBar1->height();
    const LayoutQuantities q = layoutQuantities(toTwips(client->width()), toTwips(client->height() + status),
                                                toTwips(status), before, switches);
    const WindowGeometry after =
        arrangeDesignerWindow(q, switches, before, toTwips(m_main.chkLoadTipsAtStartup->x()));
    for (const auto& [control, rect] : placed) {
        const TwipsRect& r = after.*rect;
        if (!(r == before.*rect)) placeTwips(control, r.left, r.top, r.width, r.height);
    }

    setUpdatesEnabled(painting);
    m_arranging = false;
    show();
}

void Info::Nullschalter() {
    for (ImageControl* twin : {cmdOKA, cmdNextTipA, CommandVorA, CommandZurückA}) twin->show();
}

}  // namespace kelvano

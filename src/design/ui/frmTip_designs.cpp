// Window designs, hover pictures and the design commands.
#include "engine/ui/frmTip.h"

#include "design/BitmapCatalogue.h"
#include "design/DesignTable.h"
#include "design/ui/Pictures.h"

#include <QApplication>
#include <QEvent>

#include <functional>

namespace kelvano {

namespace {

// Loads a catalogue bitmap into an image; false (and the old picture kept) when there is none.
// Strip buttons take the size of their picture, the frame stretches over its rectangle.
bool loadPicture(ImageControl* image, QStringView name, bool takeItsSize) {
    const QPixmap picture = designBitmap(name.toString());
    if (picture.isNull()) return false;
    image->setPicture(picture);
    if (takeItsSize) image->resize(picture.deviceIndependentSize().toSize());
    return true;
}

void setCheckBoxColour(QCheckBox* box, const QColor& back) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    // Dark strips (the blue one) keep the caption readable.
    const double luminance = 0.299 * back.red() + 0.587 * back.green() + 0.114 * back.blue();
    pal.setColor(QPalette::WindowText, luminance < 110 ? Qt::white : Qt::black);
    box->setPalette(pal);
    box->setAutoFillBackground(true);
}

// Leaving a clickable image in any direction (also onto the status bar or out of the window)
// gives the buttons their normal look again.
class HoverLeave : public QObject {
public:
    HoverLeave(QObject* parent, std::function<void()> reset) : QObject(parent), m_reset(std::move(reset)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave) m_reset();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_reset;
};

}  // namespace

void frmTip::FensterDesign() {
    bool failed = false;
    const bool slider = settings().flag(reads::Schieberegler);
    mnu(QStringLiteral("mnuSchieberegler"))->setChecked(slider);
    Slider1->setVisible(slider);

    const int d = designApplied(DesignGesetzt) ? 0 : designNumber(settings().text(reads::Design));
    if (d != 0) Picture3->hide();

    if (const DesignRow* row = designRow(d)) {
        mnu(row->menuItem.toString())->setChecked(true);
        failed |= !loadPicture(Image1, row->background, false);
        m_stripColor = QColor::fromRgb(row->strip);
        Picture3->setBackColor(m_stripColor);
    }
    if (d != 0) {
        if (!m_stripColor.isValid()) m_stripColor = palette().color(QPalette::Window);
        setCheckBoxColour(chkLoadTipsAtStartup, m_stripColor);
        // A number outside the table has no set: the bare names are looked up and not found.
        const DesignRow* row = designRow(d);
        const QStringView set = row ? row->buttonSet : QStringView();
        ImageControl* const targets[10] = {NoteA,       Note,       CommandZurückA, CommandZurück,
                                           CommandVorA, CommandVor, cmdNextTipA,    cmdNextTip,
                                           cmdOKA,      cmdOK};
        for (std::size_t i = 0; i < kButtonSuffixes.size(); ++i)
            failed |= !loadPicture(targets[i], buttonBitmapName(set, kButtonSuffixes[i]), true);
        if (failed) {
            auto* panel = StatusBar1->Panels(1);
            panel->setText(panel->text() + designErrorText(d));
        }
        DesignGesetzt = QStringLiteral("1");

        // A frame replaces the design's background; a name without a bitmap ("0") leaves it.
        const QString frame = settings().text(reads::DesignRahmen);
        if (!frame.isEmpty()) loadPicture(Image1, frame, false);
        DesignGesetzt = QStringLiteral("1");
        FensterOrdnen();
    }
    Picture3->show();
}

void frmTip::Nullschalter() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    cmdOKA->show();
    cmdNextTipA->show();
    if (StartTipp) {
        CommandVorA->show();
        CommandZurückA->show();
    } else {
        StatusBar1->Panels(2)->setText(QStringLiteral("Zephrin"));
        CommandVorA->hide();
        CommandZurückA->hide();
    }
}

void frmTip::connectDesignCommands() {
    connect(mnu(QStringLiteral("mnuInfo")), &QAction::triggered, this, [this] { mnuInfo_Click(); });
    connect(mnu(QStringLiteral("mnuDesignEditor")), &QAction::triggered, this, [this] { mnuInfo_Click(); });

    for (const DesignCommandRow& row : kDesignCommands) {
        connect(mnu(row.menuItem.toString()), &QAction::triggered, this, [this, &row] {
            settings().write(keys::Design, row.design.toString());
            settings().write(keys::DesignRahmen, row.rahmen.toString());
            if (!row.monitor.isEmpty()) settings().write(keys::MonitorDesign, row.monitor.toString());
            if (!row.schalterFront.isEmpty())
                settings().write(keys::SchalterFront, row.schalterFront.toString());
            DesignGesetzt = QStringLiteral("0");
            Menüchecken();
        });
    }
    connect(mnu(QStringLiteral("mnuHintergrundStandard")), &QAction::triggered, this, [this] {
        const QString zero = QStringLiteral("0");
        settings().write(keys::Design, QStringLiteral("3"));
        settings().write(keys::MonitorDesign, zero);
        settings().write(keys::DesignRahmen, zero);
        settings().write(keys::SchalterFront, zero);
        DesignGesetzt = zero;
        Menüchecken();
        // Stored as "0" only now: the window shows design 3 and the setting reads as the standard.
        settings().write(keys::Design, zero);
    });
    for (const FrameRow& row : kFrames) {
        connect(mnu(row.menuItem.toString()), &QAction::triggered, this, [this, &row] {
            settings().write(keys::DesignRahmen, row.background.toString());
            DesignGesetzt = QStringLiteral("0");
            Menüchecken();
        });
    }

    // Hover: each twin lies above its clickable image and hides when the pointer reaches it,
    // uncovering the image beneath in its hover look.
    for (ImageControl* twin : {NoteA, CommandZurückA, CommandVorA, cmdNextTipA, cmdOKA}) twin->raise();
    // A move over a button is the button's alone: passed on to the strip and the window it would
    // restore the normal look at once.
    for (ImageControl* image : {NoteA, Note, CommandZurückA, CommandZurück, CommandVorA, CommandVor,
                                cmdNextTipA, cmdNextTip, cmdOKA, cmdOK})
        image->setAttribute(Qt::WA_NoMousePropagation);
    for (ImageControl* image : {Image1, Note, NoteA})
        connect(image, &ImageControl::mouseMoved, this, [this] { Nullschalter(); });
    connect(Text1, &RichTextView::mouseMoved, this, [this] { Nullschalter(); });
    // The bare surfaces of the text area and the strip count as the window's own surface.
    connect(Picture1, &PictureBox::mouseMoved, this, [this] { Nullschalter(); });
    connect(Picture3, &PictureBox::mouseMoved, this, [this] { Nullschalter(); });
    for (ImageControl* twin : {cmdOKA, cmdNextTipA, CommandVorA, CommandZurückA}) {
        connect(twin, &ImageControl::mouseMoved, this, [this, twin] {
            Nullschalter();
            twin->hide();
        });
    }
    connect(cmdNextTip, &ImageControl::mouseMoved, this, [this] {
        if (!StartTipp) StatusBar1->Panels(2)->setText(QStringLiteral("Zephrin"));
    });
    connect(CommandVor, &ImageControl::mouseMoved, this, [this] {
        if (StartTipp) {
            CommandVor->setToolTipText(QString());
        } else {
            const QString ask = QStringLiteral("Ganze Datei einlesen...?");
            StatusBar1->Panels(2)->setText(ask);
            CommandVor->setToolTipText(ask);
        }
    });
    auto* leave = new HoverLeave(this, [this] { Nullschalter(); });
    for (ImageControl* image : {cmdOK, cmdNextTip, CommandVor, CommandZurück})
        image->installEventFilter(leave);

    connectLayoutCommands();
}

}  // namespace kelvano

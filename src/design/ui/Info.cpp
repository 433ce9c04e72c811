// The designer window: its controls and menus, loading, closing, and where its events go.
#include "design/ui/Info.h"

#include "design/ui/InfoPictures.h"
#include "design/ui/Pictures.h"
#include "design/ui/WindowPlacement.h"
#include "engine/ProgramTexts.h"
#include "engine/ui/frmTip.h"
#include "platform/ui/HtmlViewHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace kelvano {

namespace {

struct ImageSpec {
    // A pointer to the Info member lets the table loop in createControls() store each created
    // image in its field.
    ImageControl* Info::*member;
    const char* name;
    int left, top, width, height;
    const char16_t* tip;
    bool clickable;
};

// The strip's images, twins first so that they lie above the clickable images.
// clang-format off
constexpr ImageSpec kStripImages[] = {
    {&Info::Note, "Note", 2385, 270, 600, 600, u"Musik eingeschaltet", true},
    {&Info::CommandZurück, "CommandZurück", 2970, 225, 600, 600, u"", true},
    {&Info::CommandVor, "CommandVor", 3555, 315, 600, 600, u"", true},
    {&Info::cmdNextTip, "cmdNextTip", 4140, 225, 1605, 600, u"Zufall / Los", true},
    {&Info::cmdOK, "cmdOK", 5715, 315, 600, 600, u"Design übernehmen und schließen", true},
    {&Info::NoteA, "NoteA", 2385, 0, 600, 600, u"Musik ausgeschaltet", true},
    {&Info::CommandZurückA, "CommandZurückA", 2970, 0, 600, 600, u"", false},
    {&Info::CommandVorA, "CommandVorA", 3555, 0, 600, 600, u"", false},
    {&Info::cmdNextTipA, "cmdNextTipA", 4140, 0, 1605, 600, u"", false},
    {&Info::cmdOKA, "cmdOKA", 5715, 0, 600, 600, u"", false},
    {&Info::ImageSchalterfront, "ImageSchalterfront", 1665, 0, 300, 300,
     u"Designwechsel Schalterfront unten / oben", true},
};
// clang-format on

struct MenuSpec {
    int depth;  // 0: the menu bar, 1: a menu, 2: a sub-menu
    const char16_t* name;
    const char16_t* caption;  // "-": a separator
    const char* shortcut;
};

// clang-format off
constexpr MenuSpec kMenus[] = {
    {0, u"mnuDatei", u"&Datei", ""},
    {1, u"mnuAbbrechen", u"&Abbrechen", ""},
    {1, u"mnuFensterDesignspeichern", u"Fenster-Design &speichern", ""},
    {1, u"mnuSchliessen", u"S&chließen", ""},
    {0, u"mnuBearbeiten", u"&Bearbeiten", ""},
    {1, u"mnuMusik", u"Musik", ""},
    {2, u"mnuMusikEinAus", u"Musik Ein/Aus", ""},
    {2, u"mnuMusikDatei", u"Musik...", ""},
    {1, u"mnuFensterDesign", u"Fenster-Design Elemente", ""},
    {2, u"mnuSchieberegler", u"Schieberegler Min-MaxSeite", ""},
    {2, u"mnuSchalterfront", u"Schalterfront unten / oben", ""},
    {1, u"mnuTestbild", u"Testbild", ""},
    {1, u"LinieTestbild", u"-", ""},
    {1, u"mnuFensterformat1", u"Fenster-Format   4 x 3", ""},
    {1, u"mnuFensterformat2", u"Fenster-Format 16 x 9", ""},
    {1, u"mnuFensterPosition", u"&Fensterposition für Neustarts gespeichert", ""},
    {1, u"LinieBeispiel", u"-", ""},
    {1, u"mnuStandardHintergrund", u"Standard", ""},
    {0, u"mnuHilfe", u"&?", ""},
    {1, u"mnuHilfe2", u"&Hilfe", "F1"},
    {1, u"mnuInfo", u"&Info", ""},
};
// clang-format on

// Items whose check mark shows a setting; their commands read the mark as it was before the click.
constexpr const char16_t* kMarkedItems[] = {u"mnuMusikEinAus", u"mnuSchieberegler", u"mnuSchalterfront",
                                            u"mnuFensterPosition"};

bool leftRelease(const QEvent* event) {
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// True when the mouse event lies on the widget's own surface, not on one of its children.
bool onOwnSurface(QObject* watched, QWidget* widget, const QEvent* event) {
    // Only events delivered to the widget itself count. A press on a strip image reaches the
    // image, not Picture3.
    if (watched != widget) return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // childAt() takes widget coordinates, which is what position() gives for an event delivered to
    // that widget.
    return widget->childAt(mouse->position().toPoint()) == nullptr;
}

}  // namespace

// Order matters: the controls exist before the menus and connections refer to them, and the size
// set in createControls() is what placeBesideMain() positions. Form_Load() runs last, with the
// filter already in place. WA_DeleteOnClose makes Qt delete the window after it closes.
Info::Info(frmTip& main) : QMainWindow(nullptr), m_main(main), m_mainAlive(&main) {
    setObjectName(QStringLiteral("Info"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    createControls();
    createMenus();
    connectControls();
    placeBesideMain();
    // Key preview: the window sees every key released in it before its controls do.
    qApp->installEventFilter(this);
    Form_Load();
}

Info::~Info() {
    qApp->removeEventFilter(this);
    // The main window's link is cleared only while the main window is still reachable and still
    // points at this window.
    if (m_mainAlive && m_mainAlive->info == this) m_mainAlive->info = nullptr;
}

SettingsStore& Info::settings() const { return m_main.settings(); }

void Info::createControls() {
    // The design-time size; the system places the window, here beside the main window.
    resize(tw(10125), tw(6345));
    // Every control lies in client or its children; placeTwips positions are relative to the
    // parent, so Text1, Image4 and Label1 are measured inside Picture1.
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("InfoClient"));
    client->setMouseTracking(true);
    setCentralWidget(client);

    Image1 = new ImageControl(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1, 0, 0, 10050, 5955);
    Image1->setClickable(true);
    Image1->setToolTipText(QStringLiteral("Designwechel Rahmen"));

    Picture1 = new PictureBox(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, 270, 270, 9495, 4470);
    Picture1->setBackColor(Qt::white);
    Picture1->setPicture(lightBulbPicture());

    Text1 = new RichTextView(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(Text1, 540, 450, 8880, 3975);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setPlainFont(QStringLiteral("Arial"), 10);

    Image4 = new ImageControl(Picture1);
    Image4->setObjectName(QStringLiteral("Image4"));
    placeTwips(Image4, 4140, 90, 480, 480);
    Image4->setPicture(monitorPicture());
    Image4->setClickable(true);
    Image4->setToolTipText(QStringLiteral("Designwechsel Monitor Klein / Groß"));

    Label1 = new QLabel(texts::Label1Caption.toString(), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 540, 180, 2655, 435);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Picture3 = new PictureBox(client);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    placeTwips(Picture3, 270, 4860, 9420, 735);
    Picture3->setBackColor(palette().color(QPalette::Button));
    Picture3->setCursor(Qt::PointingHandCursor);
    Picture3->setToolTip(QStringLiteral("Designwechsel Schalter"));

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Abbrechen"), Picture3);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    placeTwips(chkLoadTipsAtStartup, 0, 0, 1650, 315);
    chkLoadTipsAtStartup->setToolTip(QStringLiteral("Abbrechen"));

    // Siblings created later stack above earlier ones, so table order decides which strip image
    // covers which.
    for (const ImageSpec& spec : kStripImages) {
        auto* image = new ImageControl(Picture3);
        image->setObjectName(QString::fromUtf8(spec.name));
        placeTwips(image, spec.left, spec.top, spec.width, spec.height);
        image->setClickable(spec.clickable);
        // An empty tip text means the image gets no tooltip at all.
        if (spec.tip[0]) image->setToolTipText(QString::fromUtf16(spec.tip));
        // Only here are the strip fields set, so the lines below may use them.
        this->*spec.member = image;
    }
    ImageSchalterfront->setPicture(stripSwitchPicture());
    CommandZurück->setAccessibleName(QStringLiteral("Voriges Design"));
    CommandVor->setAccessibleName(QStringLiteral("Nächstes Design"));

    Slider1 = new QSlider(Qt::Horizontal, client);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    placeTwips(Slider1, 45, 5625, 10005, 285);
    // Nine positions, 0 to 8, moved one per page step.
    Slider1->setRange(0, 8);
    Slider1->setPageStep(1);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setToolTip(QStringLiteral("Designwechsel Schalter"));

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    StatusBar1->Panels(1)->setText(QStringLiteral("Flächen anklicken"));
    StatusBar1->Panels(2)->hide();
    StatusBar1->Panels(3)->hide();
    StatusBar1->setToolTip(QStringLiteral("Schieberegler Ein- oder Ausblenden"));

    // The browser view comes from the main window's services and stays hidden until something
    // shows it.
    WebBrowser1 = new HtmlViewHost(m_main.services().htmlView, client);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    placeTwips(WebBrowser1, 225, 225, 9735, 4740);
    WebBrowser1->hide();

    Image2 = new ImageControl(client);
    Image2->setObjectName(QStringLiteral("Image2"));
    placeTwips(Image2, 135, 225, 10005, 4830);
    Image2->setFrameShape(QFrame::Box);
    Image2->hide();

    // Image1 is the frame picture; lowering it keeps the text area and strip in front of it.
    Image1->lower();
}

void Info::createMenus() {
    // parents[d] holds the last menu opened at depth d, so an item of depth d goes into
    // parents[d-1].
    QMenu* parents[2] = {nullptr, nullptr};
    auto addItem = [this](QMenu* into, const MenuSpec& spec) {
        QAction* item = spec.caption == std::u16string_view(u"-") ? into->addSeparator()
                                                                   : into->addAction(QString::fromUtf16(spec.caption));
        item->setObjectName(QString::fromUtf16(spec.name));
        if (spec.shortcut[0]) item->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
        m_actions.insert(item->objectName(), item);
        return item;
    };
    for (std::size_t i = 0; i < std::size(kMenus); ++i) {
        const MenuSpec& spec = kMenus[i];
        // An entry opens a menu exactly when the next entry is deeper; "mnuMusik" and
        // "mnuFensterDesign" open sub-menus this way.
        const bool opensMenu = i + 1 < std::size(kMenus) && kMenus[i + 1].depth > spec.depth;
        if (!opensMenu) {
            addItem(parents[spec.depth - 1], spec);
            if (spec.name == std::u16string_view(u"mnuStandardHintergrund")) {
                // The eight examples go into the same menu right after "Standard", depth 1 like
                // it.
                for (const designer::ExampleRow& row : designer::kExamples)
                    addItem(parents[0], {1, row.menuItem.utf16(), row.caption.utf16(), ""});
            }
            continue;
        }
        QMenu* m = spec.depth == 0 ? menuBar()->addMenu(QString::fromUtf16(spec.caption))
                                   : parents[spec.depth - 1]->addMenu(QString::fromUtf16(spec.caption));
        m->setObjectName(QString::fromUtf16(spec.name));
        m->menuAction()->setObjectName(m->objectName());
        // Menus are registered under their own name too, so mnu() finds menus and items alike.
        m_actions.insert(m->objectName(), m->menuAction());
        parents[spec.depth] = m;
    }
    for (const char16_t* name : kMarkedItems) {
        QAction* item = mnu(QString::fromUtf16(name));
        item->setCheckable(true);
        // Qt ticks the item before its command runs; the command must see the mark as it was.
        connect(item, &QAction::triggered, this, [item](bool checked) {
            const QSignalBlocker quiet(item);
            item->setChecked(!checked);
        });
    }
}

void Info::placeBesideMain() {
    const QRect beside = m_main.frameGeometry();
    const QRect area = availableArea(m_main);
    const int gap = 8;
    // The window goes to the right of the main window with an 8-pixel gap. It moves to the left
    // side only when the right would pass the area's edge and the left side fits.
    int left = beside.right() + 1 + gap;
    if (left + frameGeometry().width() > area.right() && beside.left() - gap - frameGeometry().width() >= area.left())
        left = beside.left() - gap - frameGeometry().width();
    move(left, beside.top());
    // After the pixel placement the rectangle is checked against the screen once more in twips.
    setOuterTwips(*this, insideScreen(*this, outerTwips(*this)));
}

void Info::Form_Load() {
    // Taken before any command runs, so cancelling can write back exactly these five values.
    Ausgangswerte = {settings().text(reads::Design), settings().text(reads::MonitorDesign),
                     settings().text(reads::DesignRahmen), settings().text(reads::SchalterFront),
                     settings().text(reads::Schieberegler)};
    Menüchecken();
    setWindowTitle(QStringLiteral("Info  +  Fensterdesigner"));
    // mnuInfo_Click() runs after the marks are set.
    mnuInfo_Click();
}

void Info::closeEvent(QCloseEvent* e) {
    // m_closed makes the hand-back to the main window happen once, however often close is
    // requested.
    if (!m_closed) {
        m_closed = true;
        // The filter goes first, so no key or mouse event is handled while the window is going
        // away.
        qApp->removeEventFilter(this);
        if (m_mainAlive) {
            if (m_main.info == this) m_main.info = nullptr;
            // The main window saves its position only when PositionGeändert starts with 1.
            if (leadingNumber(PositionGeändert) == 1) m_main.FensterPosition();
            m_main.DesignGesetzt = QStringLiteral("0");
            m_main.Menüchecken();
        }
    }
    e->accept();
}

void Info::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // After closing, the controls are no longer rearranged.
    if (!m_closed) FensterOrdnen();
}

bool Info::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed on the whole application, so it sees events of every widget, the
    // main window's too. Only this window's widgets are matched below.
    if (m_closed || !watched->isWidgetType()) return QMainWindow::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyRelease:
            // The key-preview helper decides which releases reach Form_KeyUp().
            m_keyPreview.see(this, watched, event, [this](QKeyEvent* key) { Form_KeyUp(key->key(), key->modifiers()); });
            break;
        case QEvent::MouseMove:
            // Moving onto a hover twin restores the normal look and hides the twin, showing the
            // clickable image beneath it.
            if (widget == cmdOKA || widget == cmdNextTipA || widget == CommandVorA || widget == CommandZurückA) {
                Nullschalter();
                widget->hide();
            } else if (widget == Image1 || widget == Note || widget == NoteA || widget == Text1->viewport() ||
                       onOwnSurface(watched, Picture3, event) || onOwnSurface(watched, client, event)) {
                Nullschalter();
            }
            break;
        case QEvent::Leave:
            // Leaving a button in any direction gives the buttons their normal look again.
            if (widget == cmdOK || widget == cmdNextTip || widget == CommandVor || widget == CommandZurück)
                Nullschalter();
            break;
        case QEvent::MouseButtonRelease:
            // Only the left button counts. Returning true below swallows clicks on the strip, the
            // client area and the status bar.
            if (!leftRelease(event)) break;
            if (onOwnSurface(watched, Picture3, event)) {
                Picture3_Click();
                return true;
            }
            if (onOwnSurface(watched, client, event) || widget == StatusBar1) {
                Schieberegler();
                return true;
            }
            if (widget == Text1->viewport()) Monitor_Click();
            // The slider has its value once the release is through.
            if (widget == Slider1) QTimer::singleShot(0, this, [this] { Slider1_MouseUp(); });
            break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kelvano

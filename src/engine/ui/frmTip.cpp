// The main window: its controls, load, clock, delayed start and end.
#include "engine/ui/frmTip.h"

#include "engine/ProgramTexts.h"
#include "platform/ui/HtmlViewHost.h"
#include "design/ui/Info.h"
#include "desktop/ui/Adresse.h"
#include "desktop/ui/Aurelanmusik.h"
#include "desktop/ui/ModuleSymbol.h"
#include "design/ui/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace kelvano {

// Form_Load runs last, after every control, menu and connection exists, because it lays out the
// window and starts Timer1.
frmTip::frmTip(const Services& services, QWidget* parent) : QMainWindow(parent), m_services(services) {
    setObjectName(QStringLiteral("frmTip"));
    // Closing the window runs Form_Unload but does not delete the object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    dialogs().setParent(this);
    createControls();
    createMenus();
    connectControls();
    connectReaderCommands();
    connectNavigationCommands();
    connectModeCommands();
    connectOpeningCommands();
    connectRecentCommands();
    connectTextSizeCommands();
    connectSlideCommands();
    connectStationeryCommands();
    connectDesignCommands();
    connectDesktopCommands();
    connectBrowsingCommands();
    connectExternalCommands();
    // Key preview: the window sees every key release before the focused control does.
    qApp->installEventFilter(this);
    Form_Load();
}

frmTip::~frmTip() {
    // The filter is removed first so that no key event reaches a window being destroyed;
    // Form_Unload runs here only if the window was never closed.
    qApp->removeEventFilter(this);
    if (!m_unloaded) Form_Unload();
}

void frmTip::createControls() {
    // The design-time place and size; the saved position and the layout replace them at load.
    setGeometry(tw(1620), tw(1185), tw(7065), tw(5850));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmTipClient"));
    client->setMouseTracking(true);
    setCentralWidget(client);
    setMouseTracking(true);

    Image1 = new ImageControl(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1, 0, 0, 7035, 5145);

    Picture1 = new PictureBox(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, 225, 315, 6510, 4110);
    Picture1->setBackColor(QColor(0xFF, 0xFF, 0xFF));
    Picture1->setPicture(lightBulbPicture());

    Text1 = new RichTextView(Picture1);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(Text1, 495, 675, 5775, 3480);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setTextRTF(QString::fromLatin1(texts::Text1Initial));

    Label1 = new QLabel(texts::Label1Caption.toString(), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 540, 180, 2655, 435);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Slider1 = new QSlider(Qt::Horizontal, client);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    placeTwips(Slider1, 0, 5265, 7035, 240);
    // The range 0 to 10 holds until a read sets its own maximum through ReadProgress.
    Slider1->setRange(0, 10);

    Picture3 = new PictureBox(client);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    placeTwips(Picture3, 135, 4545, 6675, 645);
    Picture3->setBackColor(palette().color(QPalette::Window));
    // Picture3 stays hidden until Starten shows it, after the first read.
    Picture3->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer fires every 60 ms; Timer1_Timer compares minute:second stamps, so its per-second
    // work runs about once a second.
    Timer1->setInterval(60);

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("HTML-Fenster"), Picture3);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    placeTwips(chkLoadTipsAtStartup, 90, 0, 1605, 315);
    chkLoadTipsAtStartup->setCursor(Qt::PointingHandCursor);

    // Each image control is placed in twips, given a tool tip only when one is passed, and made
    // clickable or not; exactly the clickable ones are connected in connectControls.
    auto image = [this](const char* name, QWidget* parent, int l, int t, int w, int h, const QString& tip,
                        bool visible, bool clickable) {
        auto* img = new ImageControl(parent);
        img->setObjectName(QString::fromUtf8(name));
        placeTwips(img, l, t, w, h);
        if (!tip.isEmpty()) img->setToolTipText(tip);
        img->setClickable(clickable);
        img->setVisible(visible);
        return img;
    };
    NoteA = image("NoteA", Picture3, 2385, 0, 600, 600, QStringLiteral("Musik ausgeschaltet"), true, true);
    Note = image("Note", Picture3, 2385, 270, 600, 600, QStringLiteral("Musik eingeschaltet"), true, true);
    cmdOKA = image("cmdOKA", Picture3, 5715, 0, 600, 600, {}, true, false);
    cmdNextTipA = image("cmdNextTipA", Picture3, 4140, 0, 1605, 600, {}, true, false);
    CommandVorA = image("CommandVorA", Picture3, 3555, 0, 600, 600, {}, false, false);
    CommandZurückA = image("CommandZurückA", Picture3, 2970, 0, 600, 600, {}, false, false);
    CommandZurück = image("CommandZurück", Picture3, 2970, 225, 600, 600, {}, false, true);
    CommandVor = image("CommandVor", Picture3, 3555, 315, 600, 600, {}, false, true);
    cmdNextTip = image("cmdNextTip", Picture3, 4140, 225, 1605, 600, QStringLiteral("Zufall / Los"), true, true);
    cmdOK = image("cmdOK", Picture3, 5715, 315, 600, 600, QStringLiteral("Programm beenden"), true, true);
    // Buttons without a tool tip are still named for accessibility tools.
    CommandZurück->setAccessibleName(QStringLiteral("Vorige Seite"));
    CommandVor->setAccessibleName(QStringLiteral("Nächste Seite"));

    StatusBar1 = new StatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    StatusBar1->Panels(2)->setText(QStringLiteral("Zeile von Zeilenanzahl"));
    StatusBar1->Panels(3)->setText(QStringLiteral("Sekunden von Einstellung"));

    WebBrowser1 = new HtmlViewHost(m_services.htmlView, client);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    placeTwips(WebBrowser1, 225, 495, 6540, 3975);
    WebBrowser1->hide();

    Image2 = image("Image2", client, 180, 225, 6630, 4245, {}, false, false);
    Image2->setFrameShape(QFrame::Box);

    // Both overlay letters use the same font and size; Labeltextb sits 135 twips right of and 45
    // twips below Labeltext.
    auto overlay = [this](const char* name, const QString& text, const QColor& color, int l, int t) {
        auto* label = new QLabel(text, client);
        label->setObjectName(QString::fromUtf8(name));
        placeTwips(label, l, t, 255, 285);
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(14.25);
        f.setBold(true);
        label->setFont(f);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, color);
        label->setPalette(pal);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setWordWrap(true);
        label->hide();
        return label;
    };
    Labeltextb = overlay("Labeltextb", QStringLiteral("B"), Qt::black, 135, 90);
    Labeltext = overlay("Labeltext", QStringLiteral("A"), QColor(0xFF, 0xFF, 0x00), 0, 45);

    // Image1 goes to the back, and the raise order puts Labeltext above Labeltextb.
    Image1->lower();
    Labeltextb->raise();
    Labeltext->raise();
}

void frmTip::connectControls() {
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(cmdOK, &ImageControl::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdNextTip, &ImageControl::clicked, this, [this] { cmdNextTip_Click(); });
    connect(CommandVor, &ImageControl::clicked, this, [this] { CommandVor_Click(); });
    connect(CommandZurück, &ImageControl::clicked, this, [this] { CommandZurück_Click(); });
    connect(Note, &ImageControl::clicked, this, [this] { Note_Click(); });
    connect(NoteA, &ImageControl::clicked, this, [this] { NoteA_Click(); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    // rangeChanged also runs Slider1_Change, so setting a new maximum runs it even when the value
    // stays the same.
    connect(Slider1, &QSlider::rangeChanged, this, [this] { Slider1_Change(); });
    connect(Slider1, &QSlider::sliderReleased, this, [this] { Slider1_MouseUp(); });
    connect(Text1, &RichTextView::keyReleased, this,
            [this](int key, Qt::KeyboardModifiers m) { Text1_KeyUp(key, m); });
    // A check box changed by the program runs its click handler as a user's click does.
    connect(chkLoadTipsAtStartup, &QCheckBox::stateChanged, this, [this] { chkLoadTipsAtStartup_Click(); });
    connect(StatusBar1, &StatusBar::popupRequested, this, [this](const QPoint& p) { StatusBar1_Popup(p); });
    connect(mnu(QStringLiteral("mnuBeenden")), &QAction::triggered, this, [this] { mnuBeenden_Click(); });
}

// ---- start-up -------------------------------------------------------------------------------

void frmTip::Form_Load() {
    setWindowTitle(texts::ProductName.toString());
    setWindowIcon(programIcon());
    // Start stays 0 while position and design are applied, so resizeEvent lays out the controls;
    // setting it to 1 before the timer starts begins the start-up phase and stops those layout
    // calls.
    clock.Start = 0;
    FensterPosition();
    FensterDesign();
    clock.Start = 1;
    Timer1->start();
}

// Runs from the timer when the start-up phase passes 1: picks the start file or the last file,
// ends the phase, reads the source, then sets up menus, music and the window.
void frmTip::Starten() {
    if (settings().number(reads::StartdateiEinAus) != 0) {
        mnu(QStringLiteral("mnuStartdateiEinAus"))->setChecked(true);
        Buch = settings().text(reads::Startdatei);
        setCaption(mnu(QStringLiteral("mnuStartdateiwählen")), QStringLiteral("Startdatei... ") + Buch);
    } else {
        mnu(QStringLiteral("mnuStartdateiEinAus"))->setChecked(false);
        Buch = settings().text(reads::LetzteDatei);
    }
    // Start goes back to 0 before the read, so later ticks count seconds and resize events lay out
    // the window again.
    clock.Start = 0;
    StartTipp = false;
    einlesen();
    Picture3->show();
    Menüchecken();
    setCaption(mnu(QStringLiteral("mnuHomepage")), texts::CompanyWebAddress.toString());
    ModuleSymbol::Symbolchecken(*this);
    RecentDateien();
    musicAtStart();
    show();
}

// ---- the clock ------------------------------------------------------------------------------

void frmTip::Timer1_Timer() {
    const QString now = clockSource().minuteSecondStamp();
    // During start-up, each tick whose stamp differs from Zeit raises Start; once Start passes 1,
    // Starten runs and resets it to 0, so this happens only once.
    if (now != clock.Zeit && clock.Start > 0) {
        clock.Zeit = now;
        clock.Start += 1;
    }
    if (clock.Start > 1) {
        Starten();
        return;
    }
    // The work below runs once per change of the stamp, not once per tick.
    if (now == clock.Uhr) return;

    // The setting is read again every second, so a change takes effect on the next count; panel 3
    // shows the count before it is raised.
    clock.SekundenEinstellung = roundHalfEven(settings().number(reads::Sekunden));
    StatusBar1->Panels(3)->setText(QStringLiteral(" Sek:%1/%2").arg(clock.Sekunden).arg(clock.SekundenEinstellung));
    StatusBar1->Panels(3)->setVisible(true);
    clock.Uhr = now;
    clock.Sekunden += 1;
    // The step comes once the count passes the setting: with a setting of 5, it fires when
    // Sekunden reaches 6, and then Sekunden is reset to 0.
    if (clock.Sekunden <= clock.SekundenEinstellung) return;

    // With StartTipp clear, the tick runs a read instead of stepping through pages.
    if (StartTipp) {
        // The direction is read anew for each comparison, as the program always did.
        auto direction = [this] { return settings().number(reads::NaechsteSeite); };
        // Values 0 and 2 both step forward, 1 steps back and 3 draws at random; any other value
        // does nothing, but the count is still reset.
        if (direction() == 0) CommandVor_Click();
        if (direction() == 1) CommandZurück_Click();
        if (direction() == 2) CommandVor_Click();
        if (direction() == 3) cmdNextTip_Click();
    } else {
        einlesen();
    }
    clock.Sekunden = 0;
}

// Counts calls and runs pending events on the call after the limit-th, then starts counting again,
// so with a limit of 50 events run on every 51st call. SearchFlag is set before events run, so
// false comes back only when a handler cleared it during processEvents.
bool frmTip::yieldEvery(int limit) {
    loop.Zähler += 1;
    loop.SearchFlag = true;
    if (loop.Zähler > limit) {
        loop.Zähler = 0;
        QCoreApplication::processEvents();
        loop.retval = static_cast<int>(QApplication::topLevelWidgets().size());
    }
    return loop.SearchFlag;
}

// ---- the end --------------------------------------------------------------------------------

void frmTip::Form_Unload() {
    // m_unloaded makes the unload run once, whether it comes from closeEvent or from the
    // destructor.
    if (m_unloaded) return;
    m_unloaded = true;
    Timer1->stop();
    aurelanmusik.reset();
    if (info) info->close();
    if (adresse) adresse->close();
    // The current source is saved as the last file, which Starten reads back when no start file is
    // switched on.
    settings().write(keys::LetzteDatei, Buch);
}

void frmTip::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmTip::cmdOK_Click() { close(); }

void frmTip::mnuBeenden_Click() { close(); }

void frmTip::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The window is laid out only outside the start-up phase, while Start is 0.
    if (clock.Start == 0) FensterOrdnen();
}

void frmTip::mouseMoveEvent(QMouseEvent* e) {
    Nullschalter();
    QMainWindow::mouseMoveEvent(e);
}

bool frmTip::eventFilter(QObject* watched, QEvent* event) {
    // Every event of the application passes through here; m_keyPreview picks out the key releases
    // and hands them to Form_KeyUp before the focused control handles them.
    m_keyPreview.see(this, watched, event, [this](QKeyEvent* key) { Form_KeyUp(key->key(), key->modifiers()); });
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kelvano

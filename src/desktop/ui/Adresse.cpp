/*
 * Builds the address window: it has no parent, has a fixed size, is laid out in twips and is
 * deleted on close. The go button is two images: CommandVorA lies over CommandVor and hides when
 * the mouse moves over it, and a mouse move on the window or focus in the combo shows it again.
 * Going navigates the main window's HTML view and closes the window, so the main window makes a
 * new one next time.
 */
#include "desktop/ui/Adresse.h"

#include "engine/ProgramTexts.h"
#include "engine/ui/frmTip.h"
#include "platform/ui/HtmlViewHost.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace kelvano {

Adresse::Adresse(frmTip& main) : QWidget(nullptr), m_main(&main) {
    setObjectName(QStringLiteral("Adresse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(texts::ProductName.toString() + QStringLiteral("  -  Internet-Adresse eingeben:"));
    setMouseTracking(true);
    // The 600-twip go button sets the inner height, so it shows whole.
    setFixedSize(tw(9915), tw(600));

    Label1 = new QLabel(QStringLiteral("www."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 180, 135, 870, 375);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont big(QStringLiteral("Sans Serif"));
    big.setPointSizeF(13.5);
    Label1->setFont(big);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // The program puts completed addresses into the list itself; Enter only goes.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(Combo1, 1035, 135, 7755, 360);
    QFont small(QStringLiteral("Sans Serif"));
    small.setPointSizeF(9.75);
    Combo1->setFont(small);
    Combo1->setEditText(QString::fromLatin1(DefaultAddress));
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);

    CommandVor = new ImageControl(this);
    CommandVor->setObjectName(QStringLiteral("CommandVor"));
    placeTwips(CommandVor, 9225, 45, 600, 600);
    CommandVor->setClickable(true);
    CommandVor->setToolTipText(QStringLiteral("Adresse anfragen + Fenster schließen"));
    CommandVorA = new ImageControl(this);
    CommandVorA->setObjectName(QStringLiteral("CommandVorA"));
    // Lies 90 twips left of and 45 twips above the go button; resizeEvent then moves the go button
    // onto it.
    placeTwips(CommandVorA, 9135, 0, 600, 600);
    CommandVorA->raise();
    connect(CommandVor, &ImageControl::clicked, this, [this] { CommandVor_Click(); });
    connect(CommandVorA, &ImageControl::mouseMoved, this, [this] { CommandVorA->hide(); });

    // Placed by the system, then 700 twips below the main window's top edge.
    move(main.frameGeometry().left() + (main.frameGeometry().width() - width()) / 2,
         main.frameGeometry().top() + tw(700));
    CommandVor->setPicture(main.CommandVor->picture());
    CommandVorA->setPicture(main.CommandVorA->picture());
    const QColor strip = main.Picture3->backColor();
    // An invalid strip colour falls back to the main window's own window colour.
    const QColor back = strip.isValid() ? strip : main.palette().color(QPalette::Window);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    setAutoFillBackground(true);
    // Copies the main window's addresses, so a new window made after a close keeps the history.
    for (const QString& address : std::as_const(main.Internetadressen)) Combo1->addItem(address);
}

Adresse::~Adresse() {
    // Clears the main window's pointer only if it still names this window; m_main is null when the
    // main window went first.
    if (m_main && m_main->adresse == this) m_main->adresse = nullptr;
}

void Adresse::CommandVor_Click() {
    if (m_main) m_main->WebBrowser1->Navigate(Combo1->currentText());
    // WA_DeleteOnClose makes this close delete the window.
    close();
}

void Adresse::Nullschalteradresse() { CommandVorA->show(); }

void Adresse::addressCompleted(const QString& url) {
    // Newest first: each completed address goes on top, with no check, so the list may hold
    // duplicates.
    Combo1->insertItem(0, url);
    Combo1->setCurrentIndex(0);
}

void Adresse::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    CommandVor->setGeometry(CommandVorA->geometry());
    // Centres the label and the combo on the button vertically: a 40-pixel button and a 24-pixel
    // combo give a top of 8.
    const int top = CommandVor->height() / 2 - Combo1->height() / 2;
    Label1->move(Label1->x(), top);
    Combo1->move(Combo1->x(), top);
}

void Adresse::mouseMoveEvent(QMouseEvent* e) {
    Nullschalteradresse();
    QWidget::mouseMoveEvent(e);
}

bool Adresse::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) Nullschalteradresse();
    // The combo hands its keys to its line edit directly, so either may be the one that reports.
    if (event->type() == QEvent::KeyRelease && (watched == Combo1 || watched == Combo1->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and keypad Enter both go, and returning true keeps the release from the combo.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommandVor_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvano

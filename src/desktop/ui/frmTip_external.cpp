// External programs and folders, printing the window, the clipboard viewer.
#include "engine/ui/frmTip.h"

#include "desktop/ExternalPrograms.h"
#include "desktop/ui/ClipboardViewer.h"
#include "engine/ProgramTexts.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <QKeyEvent>
#include <QScreen>

namespace kelvano {

namespace {

// Looked up through the program folder's read path when the catechism item is chosen.
inline constexpr QStringView KatechismusFile = u"kleiner katechismus.htm";

// The text view claims Ctrl+C (and Ctrl+A) for itself; the window's menu keys come first, so
// Ctrl+C is "&Kopieren" of the window mode wherever the focus is.
class MenuKeysFirst : public QObject {
public:
    // Parented to the watched widget, so the filter is deleted with it.
    MenuKeysFirst(QWidget* watched, frmTip* form) : QObject(watched), m_form(form) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // ShortcutOverride asks whether the focused widget wants the key. Ignoring the event and
        // filtering it out leaves the key to the window's shortcut, which then triggers the
        // action.
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
            const QList<QAction*> actions = m_form->findChildren<QAction*>();
            // Only an enabled action with exactly this key sequence takes the key; any other key
            // is left to the text view.
            for (const QAction* a : actions) {
                if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == keys) {
                    event->ignore();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmTip* m_form;
};

void start(frmTip& form, ExternalCommand command, const QString& target) {
    // A failed launch shows the program-not-found text in status panel 1.
    if (!launch(form.shell(), launchPlan(command, target)))
        form.StatusBar1->Panels(1)->setText(texts::ProgramNotFound.toString());
}

}  // namespace

void frmTip::mnuDatei1_Click() {
    // The slide window hands over the picture it shows, every other window the source.
    QString file = Buch;
    // DiaIndex counts from 1: index 3 hands over DiaBilder[2], and 0 or an index past the list
    // gives an empty name.
    if (Fensterumstellung == 4) file = DiaIndex >= 1 ? DiaBilder.value(DiaIndex - 1) : QString();
    start(*this, ExternalCommand::Standardprogramm, file);
}

void frmTip::mnuDatei2_Click() { start(*this, ExternalCommand::Word, Buch); }
void frmTip::mnuDatei3_Click() { start(*this, ExternalCommand::Wordpad, Buch); }
void frmTip::mnuDatei4_Click() { start(*this, ExternalCommand::NotepadEditor, Buch); }
void frmTip::mnuDatei5_Click() { start(*this, ExternalCommand::Excel, Buch); }

// Opens the folder holding the current source file.
void frmTip::mnuDateiOrdner_Click() { start(*this, ExternalCommand::DateiOrdner, fs::parentFolder(Buch)); }

void frmTip::mnuProgrammOrdner_Click() { start(*this, ExternalCommand::ProgrammOrdner, ProgramFolder::dir()); }

// The homepage command takes no target.
void frmTip::mnuHomepage_Click() { start(*this, ExternalCommand::Homepage, QString()); }

void frmTip::mnuKatechismus_Click() {
    start(*this, ExternalCommand::Katechismus, ProgramFolder::readPath(KatechismusFile.toString()));
}

void frmTip::mnuZwischenablage_Click() {
    // There is at most one viewer: a direct child from an earlier call is reused and only
    // refreshed.
    auto* viewer = findChild<ClipboardViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer) {
        viewer = new ClipboardViewer(this);
        // Beside the main window where the screen has room, so it covers nothing.
        const QRect beside(frameGeometry().topRight() + QPoint(12, 0), viewer->size());
        // The viewer is moved only when the whole window fits in the screen's free area; otherwise
        // it keeps its default place.
        if (screen() && screen()->availableGeometry().contains(beside)) viewer->move(beside.topLeft());
    }
    viewer->refresh();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void frmTip::mnuDrucken_Click() {
    // The printed picture names the program in its status line.
    StatusPanel* panel = StatusBar1->Panels(1);
    // The text is appended before grab(), so the picture holds it; it stays in the panel
    // afterwards.
    panel->setText(panel->text() + QStringLiteral("  ") + texts::ProductName.toString());
    dialogs().printPicture(grab(), this);
}

void frmTip::connectExternalCommands() {
    const auto on = [this](const char16_t* name, void (frmTip::*handler)()) {
        connect(mnu(QString::fromUtf16(name)), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(u"mnuDatei1", &frmTip::mnuDatei1_Click);
    // The copy item shares the handler of the first file item.
    on(u"mnuKopienach", &frmTip::mnuDatei1_Click);
    on(u"mnuDatei2", &frmTip::mnuDatei2_Click);
    on(u"mnuDatei3", &frmTip::mnuDatei3_Click);
    on(u"mnuDatei4", &frmTip::mnuDatei4_Click);
    on(u"mnuDatei5", &frmTip::mnuDatei5_Click);
    on(u"mnuDrucken", &frmTip::mnuDrucken_Click);
    on(u"mnuZwischenablage", &frmTip::mnuZwischenablage_Click);
    on(u"mnuDateiOrdner", &frmTip::mnuDateiOrdner_Click);
    on(u"mnuProgrammOrdner", &frmTip::mnuProgrammOrdner_Click);
    on(u"mnuHomepage", &frmTip::mnuHomepage_Click);
    on(u"mnuKatechismus", &frmTip::mnuKatechismus_Click);
    // The filter is owned by Text1 and works on it alone.
    new MenuKeysFirst(Text1, this);
}

}  // namespace kelvano

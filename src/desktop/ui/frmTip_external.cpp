// External programs and folders, printing the window, the clipboard viewer.
#include "engine/ui/frmTip.h"

#include "desktop/ExternalPrograms.h"
#include "desktop/ui/ClipboardViewer.h"
#include "engine/ProgramTexts.h"
#include "platform/FileSystem.h"
#include "platform/ProgramFolder.h"

#include <QPainter>
#include <QPrinter>

namespace kelvano {

namespace {

inline constexpr QStringView KatechismusFile = u"kleiner katechismus.htm";

void start(frmTip& form, ExternalCommand command, const QString& target) {
    if (!launch(form.shell(), launchPlan(command, target)))
        form.StatusBar1->Panels(1)->setText(texts::ProgramNotFound.toString());
}

}  // namespace

void frmTip::mnuDatei1_Click() {
    // The slide window hands over the picture it shows, every other window the source.
    QString file = Buch;
    if (Fensterumstellung == 4) file = DiaIndex >= 1 ? DiaBilder.value(DiaIndex - 1) : QString();
    start(*this, ExternalCommand::Standardprogramm, file);
}

void frmTip::mnuDatei2_Click() { start(*this, ExternalCommand::Word, Buch); }
void frmTip::mnuDatei3_Click() { start(*this, ExternalCommand::Wordpad, Buch); }
void frmTip::mnuDatei4_Click() { start(*this, ExternalCommand::NotepadEditor, Buch); }
void frmTip::mnuDatei5_Click() { start(*this, ExternalCommand::Excel, Buch); }

void frmTip::mnuDateiOrdner_Click() { start(*this, ExternalCommand::DateiOrdner, fs::parentFolder(Buch)); }

void frmTip::mnuProgrammOrdner_Click() { start(*this, ExternalCommand::ProgrammOrdner, ProgramFolder::dir()); }

void frmTip::mnuHomepage_Click() { start(*this, ExternalCommand::Homepage, QString()); }

void frmTip::mnuKatechismus_Click() {
    start(*this, ExternalCommand::Katechismus, ProgramFolder::readPath(KatechismusFile.toString()));
}

void frmTip::mnuZwischenablage_Click() {
    auto* viewer = findChild<ClipboardViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer) viewer = new ClipboardViewer(this);
    viewer->refresh();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void frmTip::mnuDrucken_Click() {
    // The printed picture names the program in its status line.
    StatusPanel* panel = StatusBar1->Panels(1);
    panel->setText(panel->text() + QStringLiteral("  ") + texts::ProductName.toString());
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs().choosePrinter(printer, this)) return;
    printWindow(printer);
}

void frmTip::printWindow(QPrinter& printer) {
    const QPixmap picture = grab();
    QPainter painter;
    if (picture.isNull() || !painter.begin(&printer)) return;
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(page.topLeft(), size), picture);
    painter.end();
}

void frmTip::connectExternalCommands() {
    const auto on = [this](const char16_t* name, void (frmTip::*handler)()) {
        connect(mnu(QString::fromUtf16(name)), &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on(u"mnuDatei1", &frmTip::mnuDatei1_Click);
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
}

}  // namespace kelvano

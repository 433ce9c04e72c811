// Music and shortcut commands of the main window, and the wiring of the desktop commands.
#include "desktop/Music.h"
#include "desktop/ui/Aurelanmusik.h"
#include "desktop/ui/ModuleSymbol.h"
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::playMusic(const QString& path) {
    if (!aurelanmusik) aurelanmusik = std::make_unique<Aurelanmusik>(services().musicPlayer);
    aurelanmusik->play(path);
}

void frmTip::MusikEinAus() {
    if (mnu(QStringLiteral("mnuMusikEinAus"))->isChecked()) {
        settings().write(keys::MusikEinAus, 0);
    } else {
        settings().write(keys::MusikEinAus, 1);
        playMusic(settings().text(reads::Musikdatei));
    }
    // With music off the menu refresh unloads the host, which stops the music.
    Menüchecken();
}

void frmTip::Musikdatei() {
    QAction* item = mnu(QStringLiteral("mnuMusikDatei"));
    OpenFileRequest request = music::dialogRequest();
    // The dialog is shared: it keeps the name its last use left.
    request.fileName = m_lastDialogFile;
    const std::optional<QString> answer = dialogs().openFile(request);
    if (answer && !answer->isEmpty()) m_lastDialogFile = *answer;
    const music::Choice choice = music::decideChoice(answer, music::defaultFile());
    switch (choice.kind) {
        case music::Choice::Kind::Cancelled:
            settings().write(keys::Musikdatei, choice.musikdatei);
            setCaption(item, music::dialogCaption(settings().text(reads::MusikdateiCaption)));
            break;
        case music::Choice::Kind::Unchanged:
            break;
        case music::Choice::Kind::Chosen:
            // Switched on for the next start or switch-on; nothing plays yet.
            settings().write(keys::Musikdatei, choice.musikdatei);
            settings().write(keys::MusikEinAus, 1);
            mnu(QStringLiteral("mnuMusikEinAus"))->setChecked(true);
            setCaption(item, music::dialogCaption(choice.musikdatei));
            break;
    }
}

void frmTip::musicAtStart() {
    if (settings().flag(reads::MusikEinAus)) {
        NoteA->hide();
        playMusic(settings().text(reads::Musikdatei));
    } else {
        NoteA->show();
        aurelanmusik.reset();
    }
}

// Stops the music for the moment; the setting stays, so the next start plays again.
void frmTip::Note_Click() {
    NoteA->show();
    aurelanmusik.reset();
}

void frmTip::NoteA_Click() {
    NoteA->hide();
    const QString file = settings().text(reads::Musikdatei);
    playMusic(file);
    if (!music::fileExists(file)) StatusBar1->Panels(1)->setText(music::KeineMusikdateiMain.toString());
}

void frmTip::connectDesktopCommands() {
    connect(mnu(QStringLiteral("mnuMusikEinAus")), &QAction::triggered, this, [this] { MusikEinAus(); });
    connect(mnu(QStringLiteral("mnuMusikDatei")), &QAction::triggered, this, [this] { Musikdatei(); });
    connect(mnu(QStringLiteral("mnuHilfe2")), &QAction::triggered, this, [this] { mnuHilfe2_Click(); });
    connect(mnu(QStringLiteral("mnuEntpacken")), &QAction::triggered, this, [this] { mnuEntpacken_Click(); });
    connect(mnu(QStringLiteral("mnuSymbolDesktop")), &QAction::triggered, this, [this] {
        ModuleSymbol::SymbolDesktop(*this);
        ModuleSymbol::Symbolchecken(*this);
    });
    connect(mnu(QStringLiteral("mnuSymbolAutostart")), &QAction::triggered, this, [this] {
        ModuleSymbol::SymbolAutostart(*this);
        ModuleSymbol::Symbolchecken(*this);
    });
}

}  // namespace kelvano

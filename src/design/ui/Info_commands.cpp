// The designer window's commands: design choices, keys, information, help, test picture, music,
// position and formats, and closing.
#include "design/ui/Info.h"

#include "design/ui/Pictures.h"
#include "design/ui/WindowPlacement.h"
#include "desktop/HelpTexts.h"
#include "desktop/Music.h"
#include "desktop/ui/Aurelanmusik.h"
#include "desktop/ui/Help.h"
#include "engine/ProgramTexts.h"
#include "engine/SourceFiles.h"
#include "engine/StatusLine.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HtmlViewHost.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kelvano {

// Each clicked image or menu item is bound to its command here, so the controls and the menu
// actions must already exist when this runs. A menu name that mnu does not know gives a null
// action.
void Info::connectControls() {
    // Binds a member function pointer, so one helper serves every image whose command takes no
    // arguments.
    auto onClick = [this](ImageControl* image, void (Info::*command)()) {
        connect(image, &ImageControl::clicked, this, [this, command] { (this->*command)(); });
    };
    onClick(cmdOK, &Info::DesignSpeichern);
    onClick(cmdNextTip, &Info::cmdNextTip_Click);
    onClick(CommandVor, &Info::CommandVor_Click);
    onClick(CommandZurück, &Info::CommandZurück_Click);
    onClick(Note, &Info::Note_Click);
    onClick(NoteA, &Info::NoteA_Click);
    onClick(Image1, &Info::Image1_Click);
    onClick(Image4, &Info::Monitor_Click);
    onClick(ImageSchalterfront, &Info::ImageSchalterfront_Click);
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, [this] { Abbrechen(); });

    auto onItem = [this](const char* name, auto&& command) {
        connect(mnu(QString::fromUtf8(name)), &QAction::triggered, this, command);
    };
    onItem("mnuAbbrechen", [this] { Abbrechen(); });
    onItem("mnuFensterDesignspeichern", [this] { DesignSpeichern(); });
    onItem("mnuSchliessen", [this] { DesignSpeichern(); });
    onItem("mnuMusikEinAus", [this] { mnuMusikEinAus_Click(); });
    onItem("mnuMusikDatei", [this] { mnuMusikDatei_Click(); });
    onItem("mnuSchieberegler", [this] { mnuSchieberegler_Click(); });
    onItem("mnuSchalterfront", [this] { mnuSchalterfront_Click(); });
    onItem("mnuTestbild", [this] { mnuTestbild_Click(); });
    onItem("mnuFensterformat1", [this] { Fensterformat(4, 3); });
    onItem("mnuFensterformat2", [this] { Fensterformat(16, 9); });
    onItem("mnuFensterPosition", [this] { mnuFensterPosition_Click(); });
    onItem("mnuStandardHintergrund", [this] { mnuStandardHintergrund_Click(); });
    onItem("mnuHilfe2", [this] { mnuHilfe2_Click(); });
    onItem("mnuInfo", [this] { mnuInfo_Click(); });
    // Captures the row by reference, so the row in designer::kExamples must live as long as the
    // connection.
    for (const designer::ExampleRow& row : designer::kExamples)
        connect(mnu(row.menuItem.toString()), &QAction::triggered, this, [this, &row] { mnuBeispiel_Click(row); });
}

// ---- design commands -----------------------------------------------------------------------------

void Info::write(const QList<designer::SettingWrite>& writes) {
    // Writes in list order, so when a key appears twice the later value is the one that stays.
    for (const designer::SettingWrite& w : writes) settings().write(w.key, w.value);
}

void Info::Picture3_Click() {
    settings().write(keys::Design, designer::stripNext(settings().text(reads::Design)));
    Menüchecken();
}

// Ignored once the window has closed, so a late release of the slider cannot change the design
// after the choice has been kept or cancelled.
void Info::Slider1_MouseUp() {
    if (m_closed) return;
    settings().write(keys::Design, Slider1->value());
    Menüchecken();
}

// The setting takes the exact number as text, while the slider can only show a whole value, which
// roundHalfEven gives. Menüchecken then dresses the preview from the new setting.
void Info::stepDesign(double design) {
    settings().write(keys::Design, numberText(design));
    Slider1->setValue(roundHalfEven(design));
    Menüchecken();
}

void Info::CommandVor_Click() { stepDesign(designer::stepped(settings().text(reads::Design), +1)); }

void Info::CommandZurück_Click() { stepDesign(designer::stepped(settings().text(reads::Design), -1)); }

void Info::cmdNextTip_Click() { stepDesign(designer::drawn(m_main.random().next())); }

// When nextFrame gives no value, nothing is written, but the menus and the preview are still
// refreshed.
void Info::Image1_Click() {
    if (const auto next = designer::nextFrame(settings().text(reads::DesignRahmen)))
        settings().write(keys::DesignRahmen, *next);
    Menüchecken();
}

void Info::ImageSchalterfront_Click() {
    settings().write(keys::SchalterFront, designer::flippedFromOne(settings().text(reads::SchalterFront)));
    Menüchecken();
}

void Info::Monitor_Click() {
    settings().write(keys::MonitorDesign, designer::flippedFromOne(settings().text(reads::MonitorDesign)));
    Menüchecken();
}

void Info::Schieberegler() {
    settings().write(keys::Schieberegler, designer::flippedFromOn(settings().text(reads::Schieberegler)));
    Menüchecken();
}

void Info::mnuSchieberegler_Click() {
    // The item's check mark is read as the current state and the opposite is stored. Menüchecken
    // then sets the mark again from the setting, so the mark and the setting agree afterwards.
    settings().write(keys::Schieberegler, mnu(QStringLiteral("mnuSchieberegler"))->isChecked() ? 0 : 1);
    Menüchecken();
}

void Info::mnuSchalterfront_Click() {
    settings().write(keys::SchalterFront, mnu(QStringLiteral("mnuSchalterfront"))->isChecked() ? 0 : 1);
    Menüchecken();
}

// The preview is dressed from the standard writes first. Only after that is Design stored as 0, so
// the window keeps the standard look while the setting reads as the standard.
void Info::mnuStandardHintergrund_Click() {
    write(designer::standardWrites());
    Menüchecken();
    settings().write(keys::Design, 0);
}

void Info::mnuBeispiel_Click(const designer::ExampleRow& row) {
    write(designer::exampleWrites(row));
    Menüchecken();
}

// ---- keys ------------------------------------------------------------------------------------------

void Info::setTextPointSize(double size) {
    // The view takes no size below 1 point.
    if (size >= 1) Text1->setPlainFont(Text1->plainFontName(), size);
}

// Smaller and Larger step the text by one point. At 1 point Smaller asks for 0, which
// setTextPointSize ignores, so 1 point is the smallest size.
void Info::Form_KeyUp(int key, Qt::KeyboardModifiers shift) {
    switch (designer::keyCommand(key, shift)) {
        case designer::Key::Previous: CommandZurück_Click(); break;
        case designer::Key::Next: CommandVor_Click(); break;
        case designer::Key::Cancel: Abbrechen(); break;
        case designer::Key::Smaller: setTextPointSize(Text1->plainFontSize() - 1); break;
        case designer::Key::Larger: setTextPointSize(Text1->plainFontSize() + 1); break;
        case designer::Key::Random: cmdNextTip_Click(); break;
        case designer::Key::None: break;
    }
}

// ---- information, help, test picture -----------------------------------------------------------------

void Info::mnuInfo_Click() {
    // The information replaces the help page as well as the test picture.
    WebBrowser1->hide();
    Image2->hide();
    Picture1->show();
    help::InfoInput in;
    in.productName = texts::ProductName.toString();
    in.version = texts::Version.toString();
    // The year comes from the main window's clock source, so the information text follows that
    // clock rather than reading the system date here.
    in.year = m_main.clockSource().now().date().year();
    // The path is the program folder joined with the file name of the running executable, not the
    // executable's own directory.
    in.programFile = ProgramFolder::dir() + u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    in.company = texts::CompanyName.toString();
    in.webAddress = texts::CompanyWebAddress.toString();
    // Each of the three source lines pairs the file information saved in the settings with the
    // default source of the same number.
    in.sources = {help::SourceLine{settings().text(reads::Datei1Info), defaultSource(1)},
                  help::SourceLine{settings().text(reads::Datei2Info), defaultSource(2)},
                  help::SourceLine{settings().text(reads::Datei3Info), defaultSource(3)}};
    in.package = ProgramFolder::firstMatching(help::PackagePattern.toString());
    Text1->setText(help::infoText(in, QLocale()));
}

void Info::mnuHilfe2_Click() { showHelp(m_main, {Image2, Picture1, WebBrowser1, Text1, StatusBar1->Panels(1)}); }

// The test picture takes the text area's geometry and is raised above its siblings, so it covers
// exactly the area that Picture1 leaves free.
void Info::mnuTestbild_Click() {
    Picture1->hide();
    Image2->setPicture(designBitmap(QStringLiteral("Testbild")));
    Image2->setGeometry(Picture1->geometry());
    Image2->show();
    Image2->raise();
}

// ---- music of the main window ------------------------------------------------------------------------

void Info::mnuMusikEinAus_Click() {
    m_main.MusikEinAus();
    Menüchecken();
}

void Info::mnuMusikDatei_Click() {
    m_main.Musikdatei();
    Menüchecken();
}

// Showing NoteA and resetting the main window's music happen together, so the twin image stands
// for music that is not playing.
void Info::Note_Click() {
    NoteA->show();
    m_main.aurelanmusik.reset();
}

// Playback is asked for even when the file is missing; in that case the message also appears in
// the second status panel.
void Info::NoteA_Click() {
    NoteA->hide();
    const QString file = settings().text(reads::Musikdatei);
    m_main.playMusic(file);
    if (!music::fileExists(file)) StatusBar1->Panels(1)->setText(music::KeineMusikdateiInfo.toString());
}

// ---- position and formats ----------------------------------------------------------------------------

void Info::mnuFensterPosition_Click() {
    // The check mark stands for a saved position. Clicking while it is clear saves the window's
    // corner and inner size; clicking while it is set writes "0" to all four values.
    // FensterPosition then places the window from the new state.
    QAction* item = mnu(QStringLiteral("mnuFensterPosition"));
    const bool saving = !item->isChecked();
    const SavedPosition p = saving ? positionOf(*this) : SavedPosition{};
    auto value = [saving](const QString& saved) { return saving ? saved : QStringLiteral("0"); };
    settings().write(keys::FensterPosLinks, value(p.links));
    settings().write(keys::FensterPosOben, value(p.oben));
    settings().write(keys::FensterPosWeite, value(p.weite));
    settings().write(keys::FensterPosHoehe, value(p.hoehe));
    item->setChecked(saving);
    PositionGeändert = QStringLiteral("1");
    FensterPosition();
}

void Info::FensterPosition() {
    // A saved left edge of 0 counts as no saved position, so a window saved at the screen's left
    // edge reopens at its current place.
    const bool saved = settings().number(reads::FensterPosLinks) != 0;
    setOuterTwips(*this, insideScreen(*this, saved ? savedOuterTwips(*this, settings()) : outerTwips(*this)));
}

void Info::Fensterformatchecken() { setOuterTwips(*this, insideScreen(*this, outerTwips(*this))); }

// The new outer size comes from the current rectangle, the free screen width and the ratio, for
// example 16 to 9. The position mark is cleared, but the saved values are left as they are, and
// the result is then kept inside the screen.
void Info::Fensterformat(int across, int down) {
    setOuterTwips(*this, formatSize(outerTwips(*this), toTwips(availableArea(*this).width()), across, down));
    mnu(QStringLiteral("mnuFensterPosition"))->setChecked(false);
    Fensterformatchecken();
}

// ---- closing -------------------------------------------------------------------------------------------

void Info::DesignSpeichern() { close(); }

// After closing this returns at once, so the opening values are written back at most once, even
// when the window is cancelled twice.
void Info::Abbrechen() {
    if (m_closed) return;
    write(designer::restoreWrites(Ausgangswerte));
    close();
}

}  // namespace kelvano

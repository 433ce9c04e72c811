// Opening text sources, the standard files, the example file and the start file.
#include "engine/HtmlComposer.h"
#include "engine/ModeTable.h"
#include "engine/ProgramTexts.h"
#include "engine/SourceFiles.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HtmlViewHost.h"
#include "settings/Module1.h"
#include "settings/Sources.h"

#include <QFileInfo>

namespace kelvano {

namespace {
// The prefix of the start-file menu item's caption: the chosen path is appended to it, and a
// cancelled dialog sets it back to the prefix alone.
const QString kStartFileCaption = QStringLiteral("Startdatei... ");

// The remembered source of the file's kind; packages and other files change nothing.
void rememberSource(frmTip& f, const QString& path) {
    // Every kind but Other sets key before it is used; Other returns before Buch or any setting is
    // touched.
    const SettingKey* key = nullptr;
    switch (sourceKind(path)) {
        case SourceKind::PlainText:
            key = &keys::Datei1;
            break;
        case SourceKind::Rtf:
            key = &keys::Datei2;
            break;
        case SourceKind::Html:
            key = &keys::Datei3;
            break;
        case SourceKind::Other:
            return;
    }
    // Buch is set only here, so it follows the file just remembered and the read that comes next
    // uses it.
    f.Buch = path;
    f.settings().write(*key, path);
}
}  // namespace

// The steps run in this order: exported pages skip every later check, working files are refused
// before anything is stored, packages are unpacked before the read, and only then is the file
// remembered, read and added to the recent list.
void frmTip::mnuÖffnen_Click() {
    OpenFileRequest request;
    request.title = QStringLiteral("Öffnen");
    request.initialDir = ProgramFolder::dir();
    request.filter = openFilter();
    request.filterIndex = 1;
    const std::optional<QString> chosen = dialogs().openFile(request);
    // A cancelled dialog (no value) or an empty name returns before m_lastDialogFile changes.
    if (!chosen || chosen->isEmpty()) return;
    const QString path = *chosen;
    // The start-file dialog takes this as its initial file name, so it opens where this dialog
    // left off.
    m_lastDialogFile = path;

    // Exported slide and album pages are shown as they are, never cut into pages.
    if (isExportedPage(path)) {
        // This path switches the window to HTML and stops Timer1 before navigating; it neither
        // sets Buch nor writes a remembered source.
        Fensterumstellung = mode::Html;
        Fensterinhalt();
        Timer1->stop();
        WebBrowser1->Navigate(path);
        recentAppend(path);
        return;
    }
    // The quick read's RTF file and the HTML window's document.
    for (const QString& working :
         {texts::ProductName.toString() + QStringLiteral(".rtf"), htmlDocumentName()}) {
        // Both working names are checked; on the first match the status text is set and the
        // command ends before Buch, the settings or the recent list change.
        if (ProgramFolder::isProgramFile(path, working)) {
            StatusBar1->Panels(1)->setText(workingFileRefusal(working));
            return;
        }
    }
    // Holds the status text only when unpacking changed it; if the text stays the same, this stays
    // empty and nothing is put back after the read.
    QString unpacked;
    if (isPackage(path)) {
        // The package path goes to mnuEntpacken_Click through the item's "tag" property, which
        // must be set before the call.
        mnu(QStringLiteral("mnuEntpacken"))->setProperty("tag", path);
        const QString before = StatusBar1->Panels(1)->text();
        mnuEntpacken_Click();
        if (StatusBar1->Panels(1)->text() != before) unpacked = StatusBar1->Panels(1)->text();
    }
    rememberSource(*this, path);
    StartTipp = false;
    einlesen();
    // The read names its source in the status bar; what the package did must stay readable.
    if (!unpacked.isEmpty()) StatusBar1->Panels(1)->setText(unpacked);
    recentAppend(path);
}

void frmTip::mnuÖffnenNurText_Click() {
    // Unlike the RTF and HTML commands, this one calls TippsLöschen before it switches the window
    // and reads.
    Buch = defaultSource(mode::NurText);
    TippsLöschen();
    Fensterumstellung = mode::NurText;
    einlesen();
}

void frmTip::mnuÖffnenRTFText_Click() {
    Buch = defaultSource(mode::Rtf);
    Fensterumstellung = mode::Rtf;
    einlesen();
}

void frmTip::mnuÖffnenHTMLText_Click() {
    Buch = defaultSource(mode::Html);
    // Both settings are written before einlesen, so the read finds the HtmlBriefpapier key at
    // "Original" and BriefpapierwechselAutom at 0.
    settings().write(keys::HtmlBriefpapier, QStringLiteral("Original"));
    settings().write(keys::BriefpapierwechselAutom, 0);
    Fensterumstellung = mode::Html;
    einlesen();
}

void frmTip::mnuBeispieltext_Click() {
    const QString name = defaultSourceName(mode::NurText);
    const QString path = ProgramFolder::writePath(name);
    // One question covers both places, the write path and the read path; any answer but Ok leaves
    // Text1, the file and Buch unchanged.
    if (QFileInfo::exists(path) || QFileInfo::exists(ProgramFolder::readPath(name))) {
        MessageRequest question;
        question.title = texts::ProductName.toString();
        question.text = name + QStringLiteral(" ist schon vorhanden.\r\nDatei überschreiben?");
        question.buttons = MsgButtons::OkCancel;
        question.icon = MsgIcon::None;
        if (dialogs().message(question) != MsgAnswer::Ok) return;
    }
    Text1->setText(Module1::Beispieltext());
    // A folder that cannot be written is no error here: the read below shows what is there.
    Module1::BeispieldateiErstellen(path);
    // Buch points at the write path even when writing failed, so the read shows whatever that path
    // holds.
    Buch = path;
    einlesen();
}

void frmTip::mnuStartdateiEinAus_Click() {
    const bool on = mnu(QStringLiteral("mnuStartdateiEinAus"))->isChecked();
    // The item being checked stores 0 and unchecked stores 1; Menüchecken runs only after the
    // write.
    settings().write(keys::StartdateiEinAus, on ? 0 : 1);
    Menüchecken();
}

void frmTip::mnuStartdateiwählen_Click() {
    OpenFileRequest request;
    request.title = QStringLiteral("Startdatei wählen");
    // No folder of its own: the dialog opens where the last one left off.
    request.fileName = m_lastDialogFile;
    request.filter = startFileFilter();
    request.filterIndex = 1;
    const std::optional<QString> chosen = dialogs().openFile(request);
    // The 0 is written before the dialog's result is looked at. A cancel then replaces it with
    // "Standard" and resets the caption, while an empty name returns with the 0 left in place and
    // the caption unchanged.
    settings().write(keys::Startdatei, 0);
    QAction* item = mnu(QStringLiteral("mnuStartdateiwählen"));
    if (!chosen) {
        settings().write(keys::Startdatei, QStringLiteral("Standard"));
        setCaption(item, kStartFileCaption);
        return;
    }
    if (chosen->isEmpty()) return;
    const QString path = *chosen;
    m_lastDialogFile = path;
    // The file also becomes the remembered source of its kind, then the start file. The start file
    // is switched on and its item checked before the read.
    rememberSource(*this, path);
    settings().write(keys::Startdatei, path);
    setCaption(item, kStartFileCaption + path);
    settings().write(keys::StartdateiEinAus, 1);
    mnu(QStringLiteral("mnuStartdateiEinAus"))->setChecked(true);
    einlesen();
}

void frmTip::connectOpeningCommands() {
    connect(mnu(QStringLiteral("mnuÖffnen")), &QAction::triggered, this, [this] { mnuÖffnen_Click(); });
    connect(mnu(QStringLiteral("mnuÖffnenNurText")), &QAction::triggered, this,
            [this] { mnuÖffnenNurText_Click(); });
    connect(mnu(QStringLiteral("mnuÖffnenRTFText")), &QAction::triggered, this,
            [this] { mnuÖffnenRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuÖffnenHTMLText")), &QAction::triggered, this,
            [this] { mnuÖffnenHTMLText_Click(); });
    connect(mnu(QStringLiteral("mnuBeispieltext")), &QAction::triggered, this,
            [this] { mnuBeispieltext_Click(); });
    connect(mnu(QStringLiteral("mnuStartdateiEinAus")), &QAction::triggered, this,
            [this] { mnuStartdateiEinAus_Click(); });
    connect(mnu(QStringLiteral("mnuStartdateiwählen")), &QAction::triggered, this,
            [this] { mnuStartdateiwählen_Click(); });
}

}  // namespace kelvano

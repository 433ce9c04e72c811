// HTML stationery: choice, automatic change, page transitions.
#include "engine/ProgramTexts.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "stationery/Stationery.h"

#include <QApplication>
#include <QFileInfo>

namespace kelvano {

namespace {

// The empty test comes first, so no file lookup is made for an empty path.
bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The hourglass for the whole screen while a loop runs; restored on every way out.
struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

void frmTip::Hintergrund() {
    // A call made while a head is being read returns at once.
    if (m_readingStationeryHead) return;
    BriefpapierIndex = wrapPosition(BriefpapierIndex, static_cast<int>(Briefpapiere.size()));
    // The stored page's folder is where both the letter pick and the list check look.
    const QString stored = settings().text(reads::HtmlBriefpapierKeins);
    const QString compareFolder = withoutLastElement(stored);

    QString candidate;
    // With automatic change off, the stored page is used as it is.
    if (!settings().flag(reads::BriefpapierwechselAutom)) {
        candidate = stored;
    } else {
        if (!StartTipp) {
            // The random value is scaled by 26 and offset by 65, the code of "A". For example, 0.5
            // gives 78, which is "N".
            const auto letter = QChar(static_cast<char16_t>(static_cast<int>(26.0 * random().next()) + 65));
            const QString name = firstFileMatching(compareFolder, letterPattern(letter));
            if (!name.isEmpty()) candidate = compareFolder + name;
        }
        // If no letter match was found, the list is used. It is read again when it is empty or
        // when its current entry lies in another folder than the stored page.
        if (candidate.isEmpty()) {
            const QString current = item(Briefpapiere, BriefpapierIndex);
            if (Briefpapiere.isEmpty() || withoutLastElement(current) != compareFolder) Wechselseiteneinlesen();
            if (Briefpapiere.isEmpty()) Wechselseiteneinlesen();
            // A list read just now starts at a position that names an entry.
            BriefpapierIndex = wrapPosition(BriefpapierIndex, static_cast<int>(Briefpapiere.size()));
            candidate = item(Briefpapiere, BriefpapierIndex);
        }
    }
    // The chosen name is kept even when it is not a file.
    m_stationeryChosen = candidate;
    // If neither the choice nor Buch is a file, DateiAnfang keeps its previous head.
    if (!isFile(candidate)) candidate = Buch;
    if (!isFile(candidate)) return;

    LineReader reader(candidate);
    if (!reader.isOpen()) return;
    m_readingStationeryHead = true;
    // Buch is read as the source, so its head ends at the body tag's ">".
    StationeryHead head(candidate == Buch);
    QString line;
    while (reader.readLine(line)) {
        // A stop keeps the lines gathered so far as the head.
        if (!yieldEvery(50)) {
            StatusBar1->Panels(1)->setText(texts::Abgebrochen.toString());
            break;
        }
        if (!head.addLine(line)) break;
    }
    // A page with no body tag gives all of its lines as the head.
    pages.DateiAnfang = head.text();
    m_readingStationeryHead = false;
}

void frmTip::Wechselseiteneinlesen() {
    // A call made while the list is being read returns at once. The hourglass below is restored on
    // both ways out.
    if (m_readingStationery) return;
    m_readingStationery = true;
    Hourglass hourglass;
    const QString programFolder = ProgramFolder::dir() + u'/';
    const QString folder = stationeryListFolder(settings().text(reads::HtmlBriefpapier), ProgramFolder::dir());
    // Both folders end in "/", so only the program folder itself takes the narrower "briefpapier"
    // rule.
    const bool inProgramFolder = folder == programFolder;
    wechsellöschen();
    for (const QString& name : folderFiles(folder)) {
        if (isStationeryName(name, inProgramFolder)) {
            Briefpapiere.append(folder + name);
            // Panel 2 shows the running count after each match.
            StatusBar1->Panels(2)->setText(QString::number(Briefpapiere.size()));
        }
        if (!yieldEvery(50)) {
            StatusBar1->Panels(1)->setText(texts::Abgebrochen.toString());
            // After a stop, the list keeps the pages found so far.
            m_readingStationery = false;
            return;
        }
    }
    if (Briefpapiere.isEmpty())
        StatusBar1->Panels(1)->setText(QStringLiteral("Kein Bild gefunden. Anderen Ordner wählen."));
    m_readingStationery = false;
}

void frmTip::wechsellöschen() { Briefpapiere.clear(); }

void frmTip::mnuHTMHintergrund_Click() {
    OpenFileRequest request;
    request.title = QStringLiteral("Briefpapier öffnen");
    request.initialDir = ProgramFolder::dir();
    const QString stored = settings().text(reads::HtmlBriefpapierKeins);
    // The name field shows which page is loaded already.
    if (isFile(stored)) request.fileName = QStringLiteral("Schon geladen = .../") + QFileInfo(stored).fileName();
    request.filter = QStringLiteral("Briefpapier (*Briefpapier*.htm;*.html)|*Briefpapier*.htm;*Briefpapier*.html|"
                                    "HTML Dokument, Internetseite (*.htm;*.html)|*.htm;*.html|"
                                    "Alle Dateien (*.*)|*.*|");
    request.filterIndex = 1;
    const std::optional<QString> chosen = dialogs().openFile(request);
    if (!chosen || chosen->isEmpty()) return;
    const QString path = *chosen;
    // Only a name whose suffix starts with "htm" is stored, but the head and the page are set
    // again either way.
    if (QFileInfo(path).suffix().toLower().left(3) == QStringLiteral("htm"))
        settings().write(keys::HtmlBriefpapier, path);
    Hintergrund();
    Menüchecken();
    const qsizetype at = Briefpapiere.indexOf(path);
    // A chosen page that is in the list becomes the current position, counting from 1.
    if (at >= 0) BriefpapierIndex = static_cast<int>(at) + 1;
    Fensterumstellung = mode::Html;
    Tipp();
}

void frmTip::mnuHTMHintergrundStandard_Click() {
    // "Original" has no folder, so its comparison folder is "/".
    settings().write(keys::HtmlBriefpapier, QStringLiteral("Original"));
    settings().write(keys::BriefpapierwechselAutom, QStringLiteral("0"));
    Menüchecken();
    Hintergrund();
    Tipp();
}

void frmTip::mnuBriefpapierwechselautom_Click() {
    const bool checked = mnu(QStringLiteral("mnuBriefpapierwechselautom"))->isChecked();
    settings().write(keys::BriefpapierwechselAutom, checked ? QStringLiteral("0") : QStringLiteral("1"));
    Menüchecken();
    Hintergrund();
    Tipp();
}

void frmTip::mnuBildübergang_Click(int number) {
    const bool checked = mnu(QStringLiteral("mnuBildübergang") + QString::number(number))->isChecked();
    // The setting holds a single transition number, or 0.
    settings().write(keys::Bilduebergang, checked ? 0 : number);
    Menüchecken();
    Tipp();
}

// The four transition entries share one handler, each passing its own number.
void frmTip::connectStationeryCommands() {
    connect(mnu(QStringLiteral("mnuHTMHintergrund")), &QAction::triggered, this, [this] { mnuHTMHintergrund_Click(); });
    connect(mnu(QStringLiteral("mnuHTMHintergrundStandard")), &QAction::triggered, this, [this] { mnuHTMHintergrundStandard_Click(); });
    connect(mnu(QStringLiteral("mnuBriefpapierwechselautom")), &QAction::triggered, this, [this] { mnuBriefpapierwechselautom_Click(); });
    connect(mnu(QStringLiteral("mnuBildübergang23")), &QAction::triggered, this, [this] { mnuBildübergang_Click(23); });
    connect(mnu(QStringLiteral("mnuBildübergang12")), &QAction::triggered, this, [this] { mnuBildübergang_Click(12); });
    connect(mnu(QStringLiteral("mnuBildübergang6")), &QAction::triggered, this, [this] { mnuBildübergang_Click(6); });
    connect(mnu(QStringLiteral("mnuBildübergang5")), &QAction::triggered, this, [this] { mnuBildübergang_Click(5); });
    connect(mnu(QStringLiteral("mnuKopieren")), &QAction::triggered, this, [this] { mnuKopieren_Click(); });
    connect(mnu(QStringLiteral("mnuEMail")), &QAction::triggered, this, [this] { mnuEMail_Click(); });
    connect(mnu(QStringLiteral("mnuBildbearbeiten")), &QAction::triggered, this, [this] { mnuBildbearbeiten_Click(); });
}

}  // namespace kelvano

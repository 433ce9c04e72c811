// The menu tree of the main window, as data: name, caption, shortcut, depth, hidden.
#include "engine/ui/frmTip.h"

#include <QMenuBar>

namespace kelvano {

namespace {

// One row of the menu table. Rows are listed depth-first, so a row belongs to the nearest earlier
// sub-menu row that is one level shallower.
struct MenuRow {
    int depth;  // 0 = menu bar, 1 = in a top menu, 2 = in a sub-menu
    // The object name and the lookup key for mnu() and menu(). UTF-16 literals keep names like
    // "mnuÖffnen" intact.
    const char16_t* name;
    const char16_t* caption;  // "-" = separator
    // An empty string means no shortcut. Otherwise it is read as Latin-1 by QKeySequence, so it
    // must be plain key text such as "Ctrl+Shift+F1".
    const char* shortcut;
    // The item starts invisible. On a depth-0 row that has children, it also keeps that menu off
    // the menu bar (mnuMaus, mnuSekunden).
    bool hidden;
};

// clang-format off
constexpr MenuRow kMenuTree[] = {
    {0, u"mnuDatei", u"&Datei", "", false},
    {1, u"mnuÖffnen", u"&Öffnen...", "Ctrl+O", false},
    {1, u"mnuStandard", u"Öffnen Standard", "", false},
    {2, u"mnuÖffnenNurText", u"Nur-Text", "Ctrl+F1", false},
    {2, u"mnuÖffnenRTFText", u"RTF-Text", "Ctrl+F2", false},
    {2, u"mnuÖffnenHTMLText", u"HTML-Text", "Ctrl+F3", false},
    {2, u"LinieEntpacken", u"-", "", false},
    {2, u"mnuBeispieltext", u"Nur-Text [Beispieldatei erstellen]", "", false},
    {2, u"mnuEntpacken", u"Paket entpacken (zusätzl. Textdateien + Bilder)", "", false},
    {1, u"mnuFensterumschalten", u"&Fenster umschalten", "", false},
    {2, u"mnuFensterUmschaltenNurText", u"Text-Fenster", "Ctrl+F4", false},
    {2, u"mnuFensterUmschaltenRTFText", u"RTF-Fenster", "Ctrl+F5", false},
    {2, u"mnuFensterUmschaltenHTMLText", u"HTML-Fenster", "Ctrl+F6", false},
    {2, u"mnuFensterumschaltenDia", u"Dia-Fenster", "", false},
    {2, u"mnuFensterumschaltenDiaNurText", u"Dia-Fenster aus Nur-Text", "", false},
    {2, u"mnuFensterumschaltenDiaRTFText", u"Dia-Fenster aus RTF-Text", "", false},
    {1, u"mnuStartdatei", u"Startdatei             SD", "", false},
    {2, u"mnuStartdateiEinAus", u"Startdatei ein/aus", "", false},
    {2, u"mnuStartdateiwählen", u"Startdatei...", "", false},
    {1, u"LinieDiashow", u"-", "", false},
    {1, u"mnuDiashow", u"Diashow", "", false},
    {1, u"mnuDiashowOrdner", u"Diashow. Ordner auswählen...", "", false},
    {1, u"mnuDiashowMitText", u"Diashow mit Text", "", false},
    {2, u"mnuDiashowNurText", u"aus Nur-Text", "Ctrl+F7", false},
    {2, u"mnuDiashowRTFText", u"aus RTF-Text", "Ctrl+F8", false},
    {1, u"mnuExport", u"Exportieren...       [Album, Diashow001.htm ...]", "", false},
    {1, u"LinieMusik", u"-", "", false},
    {1, u"mnuMusik", u"Musik", "", false},
    {2, u"mnuMusikEinAus", u"Musik ein/aus", "", false},
    {2, u"mnuMusikDatei", u"Musikdatei...", "", false},
    {1, u"LinieMusikdatei", u"-", "", false},
    {1, u"mnuKopienach", u"Be&arbeiten im Standardprogramm    F2", "", false},
    {1, u"mnuDrucken", u"&Drucken... (Fenster als Bild)", "Ctrl+P", false},
    {1, u"mnuBeenden", u"&Beenden", "", false},
    {1, u"LinieRecent", u"-", "", false},
    {1, u"mnuRecent9", u"Recent9", "", true},
    {1, u"mnuRecent8", u"Recent8", "", true},
    {1, u"mnuRecent7", u"Recent7", "", true},
    {1, u"mnuRecent6", u"Recent6", "", true},
    {1, u"mnuRecent5", u"Recent5", "", true},
    {1, u"mnuRecent4", u"Recent4", "", true},
    {1, u"mnuRecent3", u"Recent3", "", true},
    {1, u"mnuRecent2", u"Recent2", "", true},
    {1, u"mnuRecent1", u"Recent1", "", true},
    {1, u"mnuRecentListelöschen", u"Merk-Liste...", "", false},
    {0, u"mnuBearbeiten", u"&Bearbeiten", "", false},
    {1, u"mnuKopieren", u"&Kopieren", "Ctrl+C", false},
    {1, u"Linie1", u"-", "", false},
    {1, u"mnuAktualisieren", u"Akt&ualisieren (neu einlesen)", "Ctrl+A", false},
    {1, u"LinieAktu", u"-", "", false},
    {1, u"mnuZwischenablage", u"Zwischenablage...", "", false},
    {1, u"mnuBildbearbeiten", u"Bild bearbeiten", "", false},
    {1, u"mnuDatei1", u"Standardprogramm", "F2", false},
    {1, u"mnuDatei2", u"Word", "F3", false},
    {1, u"mnuDatei3", u"Wordpad", "F4", false},
    {1, u"mnuDatei4", u"Notepad Editor", "F5", false},
    {1, u"mnuDatei5", u"Excel", "F6", false},
    {1, u"mnuEMail", u"E-Mail", "F7", false},
    {1, u"LinieMail", u"-", "", false},
    {1, u"mnuHTMHintergrund", u"HTML-Briefpapier auswählen...", "F8", false},
    {1, u"mnuHTMHintergrundStandard", u"HTML-Briefpapier Original (Standard)", "F9", false},
    {1, u"mnuBriefpapierwechselautom", u"HTML-Briefpapierwechsel autom.           BW", "", false},
    {1, u"mnuHTMLBildübergänge", u"HTML-Bildübergänge                             BÜ", "", false},
    {2, u"mnuBildübergang23", u"Zufalls-Effekt", "", false},
    {2, u"mnuBildübergang12", u"auflösen", "", false},
    {2, u"mnuBildübergang6", u"von links nach rechts", "", false},
    {2, u"mnuBildübergang5", u"von oben nach unten", "", false},
    {1, u"LinieSekunden", u"-", "", false},
    {1, u"mnuHTMLSekunden", u"&Nächste Seite nach Sekunden              Sek:", "", false},
    {2, u"mnuHTMLSekunden0", u"ohne", "", false},
    {2, u"mnuHTMLSekunden1", u"1", "", false},
    {2, u"mnuHTMLSekunden5", u"5", "", false},
    {2, u"mnuHTMLSekunden7", u"7", "", false},
    {2, u"mnuHTMLSekunden10", u"10", "", false},
    {2, u"mnuHTMLSekunden15", u"15", "", false},
    {2, u"mnuHTMLSekunden20", u"20", "", false},
    {2, u"mnuHTMLSekunden30", u"30", "", false},
    {2, u"mnuHTMLSekunden60", u"60", "", false},
    {2, u"mnuHTMLSekunden180", u"180", "", false},
    {1, u"mnuRekorder", u"|<| |>| |<Nä>| &Nächste Seite", "", false},
    {2, u"mnuRekorder1", u"<", "", false},
    {2, u"mnuRekorder2", u">", "", false},
    {2, u"mnuRekorder3", u"Nächste Seite", "", false},
    {1, u"LinieHntergrund", u"-", "", false},
    {1, u"mnuSymbolDesktop", u"Symbol in Desktop (Bildschirm)", "", false},
    {1, u"mnuSymbolAutostart", u"Symbol in Autostart", "", false},
    {1, u"mnuWindowsReg", u"Windows-Registrierung", "", true},
    {1, u"LinieDesign", u"-", "", false},
    {1, u"mnuDesign", u"Fenster-Design", "", false},
    {2, u"mnuHintergrundStandard", u"Standard", "", false},
    {2, u"mnuDesignEditor", u"Fensterdesigner", "", false},
    {2, u"mnuSchieberegler", u"Schieberegler Min-MaxSeite", "", false},
    {2, u"mnuSchalterFront", u"Schalterfront unten / oben", "", false},
    {2, u"mnuMonitor", u"Monitor klein", "", false},
    {2, u"LinieGelb", u"-", "", false},
    {2, u"mnuGelb", u"Gelb", "Shift+F1", false},
    {2, u"mnuGrau", u"Grau ", "Shift+F2", false},
    {2, u"mnuGrauWin", u"Grau Klassisch, Flach", "Shift+F3", false},
    {2, u"mnuGrau2", u"Grau Groß", "Shift+F4", false},
    {2, u"mnuRosa", u"Rosa", "Shift+F5", false},
    {2, u"mnuBlau", u"Blau", "Shift+F6", false},
    {2, u"mnuHolzrahmen", u"Holzrahmen", "Shift+F7", false},
    {2, u"mnuGrauFlach", u"Grau Flach", "Shift+F8", false},
    {2, u"LinieRahmen", u"-", "", false},
    {2, u"mnuRahmenGelb", u"Rahmen Gelb", "Ctrl+Shift+F1", false},
    {2, u"mnuRahmenGrau1", u"Rahmen Grau", "Ctrl+Shift+F2", false},
    {2, u"mnuRahmenGrau", u"Rahmen Grau Flach", "Ctrl+Shift+F3", false},
    {2, u"mnuRahmenRosa", u"Rahmen Rosa", "Ctrl+Shift+F4", false},
    {2, u"mnuRahmenBlau", u"Rahmen Blau", "Ctrl+Shift+F5", false},
    {2, u"mnuRahmenRot", u"Rahmen Rot", "Ctrl+Shift+F6", false},
    {2, u"mnuRahmenGrün", u"Rahmen Grün", "Ctrl+Shift+F7", false},
    {2, u"mnuRahmenMint", u"Rahmen Mint", "Ctrl+Shift+F8", false},
    {2, u"mnuRahmenHolz", u"Rahmen Holz", "Ctrl+Shift+F9", false},
    {2, u"mnuRahmenHolz2", u"Rahmen Holz Profil", "Ctrl+Shift+F11", false},
    {1, u"mnuFenterFormat", u"Fenster-Format", "", false},
    {2, u"mnuFensterformat1", u"  4 x 3", "", false},
    {2, u"mnuFensterformat2", u"16 x 9", "", false},
    {2, u"mnuFensterFormat0", u"Standard", "", false},
    {1, u"mnuFensterPosition", u"&Fensterposition für Neustarts gespeichert", "", false},
    {1, u"Standard", u"-", "", false},
    {1, u"mnuStandardeinstellungen", u"Einstellungen...", "Ctrl+E", false},
    {1, u"LinieNurText", u"-", "", false},
    {1, u"mnuTextkleiner", u"Text kleiner                          Zoom ( - )", "F11", false},
    {1, u"mnuTextgrößer", u"Text größer                          Zoom ( + )", "F12", false},
    {1, u"mnuTextStandard", u"Text Standard", "", false},
    {0, u"mnuHilfe", u"&?", "", false},
    {1, u"mnuHilfe2", u"Hilfe", "F1", false},
    {1, u"mnuInfo", u"Inf&o + Fensterdesigner", "", false},
    {1, u"mnuDateiOrdner", u"Datei-Ordner einsehen", "", false},
    {1, u"mnuProgrammOrdner", u"Programm-Ordner einsehen", "", false},
    {1, u"mnuHomepage", u"Homepage", "", false},
    {1, u"LinieKatechismus", u"-", "", false},
    {1, u"mnuKatechismus", u"Der kleine Katechismus", "", false},
    {0, u"mnuMaus", u"Maus", "", true},
    {1, u"mnuStopp", u"| | &Stopp                  (lange Leertaste, Pause)", "", false},
    {1, u"mnuWeiter", u"> &Weiter                  (lange Leertaste, Pause)", "", false},
    {1, u"mnuDiashowOrdner2", u"Diashow. Ordner auswählen...", "", false},
    {1, u"LinieSchliessen", u"-", "", false},
    {1, u"mnuDiashowschliessen", u"Diashow s&chließen", "", false},
    {0, u"mnuSekunden", u"Sekunden", "", true},
    {1, u"mnuPSekunden0", u"ohne", "", false},
    {1, u"mnuPSekunden1", u"1 Sek.", "", false},
    {1, u"mnuPSekunden5", u"5 Sek.", "", false},
    {1, u"mnuPSekunden7", u"7 Sek.", "", false},
    {1, u"mnuPSekundenX", u"", "", false},
    {0, u"mnuGoBack", u"  <  ", "", true},
    {0, u"mnuGoForward", u"  >  ", "", true},
    {0, u"mnuBrowserStop", u"  x  ", "", true},
    {0, u"mnuBrowserHome", u"  Startseite", "", true},
    {0, u"mnuAdresse", u"  Adre&sse  ", "", true},
};
// clang-format on

// Items that only open a sub-menu: the rows followed by deeper rows.
bool opensSubmenu(std::size_t i) {
    // A row opens a sub-menu when the next row is deeper. "mnuStandard" (depth 1) is followed by
    // "mnuÖffnenNurText" (depth 2), so it returns true. "mnuÖffnen" (depth 1) is followed by
    // another depth-1 row, so it returns false. The bound check makes the last row a plain item. A
    // childless row with an empty caption, like mnuPSekundenX, also becomes a plain item.
    return i + 1 < std::size(kMenuTree) && kMenuTree[i + 1].depth > kMenuTree[i].depth;
}

}  // namespace

// Builds every menu and action in one pass over the table, so the result depends on the row order.
// Any row below depth 0 needs an earlier sub-menu row one level up, because parents[depth - 1] is
// used without a check.
void frmTip::createMenus() {
    // parents[d] is the menu most recently opened at depth d. Three slots cover the table's depths
    // 0 to 2.
    QMenu* parents[3] = {nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < std::size(kMenuTree); ++i) {
        const MenuRow& row = kMenuTree[i];
        const QString name = QString::fromUtf16(row.name);
        const QString text = QString::fromUtf16(row.caption);
        QAction* action = nullptr;
        if (opensSubmenu(i)) {
            // The menu is parented to the window, so it is deleted with it.
            auto* m = new QMenu(text, this);
            m->setObjectName(name);
            // The pop-up menus are shown at the mouse and are never in the menu bar.
            const bool popupOnly = row.depth == 0 && row.hidden;
            // Only visible top-level menus go on the bar. "mnuDatei", "mnuBearbeiten" and
            // "mnuHilfe" land here.
            if (row.depth == 0 && !popupOnly) {
                action = menuBar()->addMenu(m);
            } else if (row.depth > 0) {
                // A sub-menu hangs from the current menu one level up, e.g. "mnuDesign" under
                // "mnuBearbeiten".
                action = parents[row.depth - 1]->addMenu(m);
            } else {
                // A hidden top-level menu is placed nowhere. Its own menuAction is still recorded,
                // so it can be looked up and popped up by name through menu().
                action = m->menuAction();
            }
            // Overwriting the slot sends the following deeper rows to this newest menu. After
            // "mnuFensterumschalten", the Text-/RTF-/HTML-Fenster rows attach there and no longer
            // to "mnuStandard".
            parents[row.depth] = m;
            // Sub-menus are stored in both lookups under one name: the QMenu here and its action
            // in m_actions below.
            m_menus.insert(name, m);
        } else if (text == u"-") {
            // Separators are named too (e.g. "LinieRecent"), so they can be found and hidden like
            // any other item. A separator row at depth 0 would index parents[-1].
            action = parents[row.depth - 1]->addSeparator();
        } else {
            // A plain item is owned by the window, not by the menu it is placed in.
            action = new QAction(text, this);
            if (row.depth == 0) {
                // A childless top-level row, like the hidden browser buttons "mnuGoBack" or
                // "mnuAdresse", sits directly on the menu bar as a clickable item.
                menuBar()->addAction(action);
            } else {
                parents[row.depth - 1]->addAction(action);
            }
            // An empty literal has a NUL first byte, so this test skips rows without a shortcut.
            if (row.shortcut[0]) {
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
                // The key works whenever this window is active, even with no menu open. This lets
                // F2 to F9 and the Shift/Ctrl+Shift F-keys act as plain window commands.
                action->setShortcutContext(Qt::WindowShortcut);
            }
        }
        // Every kind of row ends up with its table name: menu, separator or plain item.
        action->setObjectName(name);
        // The "caption" property keeps the table text, "&" accelerators included. caption() reads
        // this property, not the widget's text.
        action->setProperty("caption", text);
        if (row.hidden) action->setVisible(false);
        // A repeated name would replace the earlier action in the lookup. The menu would still
        // hold both.
        m_actions.insert(name, action);
    }
    // Check marks are set by the menu state from the store, so every command item can carry one.
    // Qt ticks a checkable item before its command runs; the program's commands must see the mark
    // as it was, so the first connection of every item undoes Qt's own toggle.
    for (QAction* a : std::as_const(m_actions)) {
        // Menu openers and separators get no check mark. This includes the menu actions of hidden
        // pop-up menus.
        if (a->menu() || a->isSeparator()) continue;
        // Being checkable lets the menu-state code show a tick on any command, including ones that
        // never act as toggles.
        a->setCheckable(true);
        // This is connected before any command slot, and Qt calls slots in connection order, so
        // the mark is restored first. Example: an unticked item is clicked, Qt ticks it and emits
        // triggered(true), and this lambda sets it back to false before the command reads
        // isChecked().
        connect(a, &QAction::triggered, this, [a](bool checked) {
            // Blocking the action's signals stops the restore from emitting toggled and changed a
            // second time.
            const QSignalBlocker block(a);
            a->setChecked(!checked);
        });
    }
}

// An unknown name gives nullptr, since QHash::value returns a default-constructed value.
// Separators and sub-menu openers are found here too.
QAction* frmTip::mnu(const QString& name) const { return m_actions.value(name); }

// Only rows that open a sub-menu are in this table. Any other name gives nullptr.
QMenu* frmTip::menu(const QString& name) const { return m_menus.value(name); }

// A null item gives an empty string, so callers may chain mnu() into it without checking.
QString frmTip::caption(const QAction* item) { return item ? item->property("caption").toString() : QString(); }

// A null item is ignored, matching mnu()'s nullptr for unknown names.
void frmTip::setCaption(QAction* item, const QString& text) {
    if (!item) return;
    // The property and the shown text are set together, so caption() and the menu always agree
    // after a change.
    item->setProperty("caption", text);
    item->setText(text);
}

}  // namespace kelvano

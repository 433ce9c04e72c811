#pragma once
// The main window. It owns the whole state of the running program; its procedures keep the
// program's names and take no arguments. Each group below is defined in the glue file named in
// its heading, beside the pure logic of its subsystem.

#include "engine/TipState.h"
#include "platform/Seams.h"
#include "platform/ui/Controls.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/RichTextView.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QSlider>
#include <QTimer>

#include <memory>

namespace kelvano {

class HtmlViewHost;
class Info;
class Adresse;
class Aurelanmusik;

// Everything the window needs from outside; tests pass fakes.
struct Services {
    SettingsStore* settings = nullptr;
    Dialogs* dialogs = nullptr;
    Shell* shell = nullptr;
    Clock* clock = nullptr;
    Random* random = nullptr;
    HtmlViewFactory htmlView;
    MusicPlayerFactory musicPlayer;
};

class frmTip : public QMainWindow {
public:
    explicit frmTip(const Services& services, QWidget* parent = nullptr);
    ~frmTip() override;

    // ---- controls (Part of the window table; objectName = program name) -----------------------
    PictureBox* Picture1 = nullptr;
    RichTextView* Text1 = nullptr;
    QLabel* Label1 = nullptr;
    QSlider* Slider1 = nullptr;
    PictureBox* Picture3 = nullptr;
    QTimer* Timer1 = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    ImageControl* NoteA = nullptr;
    ImageControl* Note = nullptr;
    ImageControl* cmdOKA = nullptr;
    ImageControl* cmdNextTipA = nullptr;
    ImageControl* CommandVorA = nullptr;
    ImageControl* CommandZurückA = nullptr;
    ImageControl* CommandZurück = nullptr;
    ImageControl* CommandVor = nullptr;
    ImageControl* cmdNextTip = nullptr;
    ImageControl* cmdOK = nullptr;
    StatusBar* StatusBar1 = nullptr;
    HtmlViewHost* WebBrowser1 = nullptr;
    QLabel* Labeltext = nullptr;
    QLabel* Labeltextb = nullptr;
    ImageControl* Image2 = nullptr;
    ImageControl* Image1 = nullptr;
    QWidget* client = nullptr;  // the form's client area that the controls are placed on

    // Menu items and menus by their program names ("mnuÖffnen", "mnuMaus", ...).
    QAction* mnu(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // The caption as the program knows it, "&" accelerators and all.
    static QString caption(const QAction* item);
    void setCaption(QAction* item, const QString& caption);

    // ---- state (program names) ---------------------------------------------------------------
    int Fensterumstellung = 0;
    QString Buch;
    QString Bild;
    PageLists pages;  // TippsNurText, TippsRTF, TippsHTML, DateiAnfang, DateiEnde
    int Recentzahl = 0;
    int Recentindex = 0;
    ClockState clock;  // Uhr, Sekunden, Start, Zeit, SekundenEinstellung
    bool StartTipp = false;
    LoopState loop;  // SearchFlag, Zähler, retval
    QStringList Internetadressen;
    QStringList DiaBilder;
    QStringList Briefpapiere;
    int TippIndex = 0;
    int DiaIndex = 0;
    int BriefpapierIndex = 0;
    // Marks kept in spare properties by the original (tool tips, tags).
    QString DesignGesetzt;

    // ---- seams -------------------------------------------------------------------------------
    SettingsStore& settings() const { return *m_services.settings; }
    Dialogs& dialogs() const { return *m_services.dialogs; }
    Shell& shell() const { return *m_services.shell; }
    Clock& clockSource() const { return *m_services.clock; }
    Random& random() const { return *m_services.random; }
    const Services& services() const { return m_services; }

    // One item of a long loop: counts Zähler, sets SearchFlag, lets pending events run when the
    // count is above `limit` (50 for sources, 20 for folders); false when Esc stopped the loop.
    bool yieldEvery(int limit);

    // ---- 1.1 start-up and clock (engine/ui/frmTip.cpp) ----------------------------------------
    void Form_Load();
    void Starten();
    void Timer1_Timer();
    void Form_Unload();
    void cmdOK_Click();
    void mnuBeenden_Click();

    // ---- 1.2 reader (engine/ui/frmTip_reader.cpp) ---------------------------------------------
    void einlesen();
    void LoadTips();
    void TippsLöschen();
    void mnuAktualisieren_Click();
    void connectReaderCommands();
    bool m_reading = false;  // guard: a read never starts inside its own yield

    // ---- 1.3 presenter (engine/ui/frmTip_presenter.cpp), 1.4 composer (frmTip_composer.cpp) ---
    void Tipp();
    void TippHTML();  // the HTML window's part of Tipp
    // What TippHTML leaves for Tipp's status line: the kind label (" HTML-Text " and the
    // stationery's name), the zoom value and the stationery mark (",  BW:i/n" and ",  BÜ").
    struct HtmlStatusParts {
        QString kindLabel;
        int zoom = 0;
        QString stationeryMark;
    } htmlStatus;

    // ---- 1.5 navigation (engine/ui/frmTip_navigation.cpp) --------------------------------------
    void Zufallstipp();
    void cmdNextTip_Click();
    void CommandVor_Click();
    void CommandZurück_Click();
    void Slider1_Change();
    void Slider1_MouseUp();
    void Form_KeyUp(int key, Qt::KeyboardModifiers shift);
    void Text1_KeyUp(int key, Qt::KeyboardModifiers shift);
    void mnuSekunden_Click(int seconds);  // 0 = "ohne"
    void mnuRekorder_Click(int direction);
    void StatusBar1_Popup(const QPoint& globalPos);
    void mnuStopp_Click();
    void mnuWeiter_Click();
    void connectNavigationCommands();

    // ---- 1.6 window modes (engine/ui/frmTip_modes.cpp) -----------------------------------------
    void Fensterinhalt();
    void MenüleisteHTML();
    void mnuFensterUmschaltenNurText_Click();
    void mnuFensterUmschaltenRTFText_Click();
    void mnuFensterUmschaltenHTMLText_Click();
    void chkLoadTipsAtStartup_Click();
    void connectModeCommands();
    bool m_chkGuard = false;

    // ---- 2.2 opening (settings/ui/frmTip_opening.cpp) ------------------------------------------
    void mnuÖffnen_Click();
    void mnuÖffnenNurText_Click();
    void mnuÖffnenRTFText_Click();
    void mnuÖffnenHTMLText_Click();
    void mnuBeispieltext_Click();
    void mnuStartdateiEinAus_Click();
    void mnuStartdateiwählen_Click();
    void connectOpeningCommands();
    QString m_lastDialogFile;  // the open dialogs start where the last one left off

    // ---- 2.3 recent files (settings/ui/frmTip_recent.cpp) --------------------------------------
    void RecentDateien();
    void Runterrücken();
    void Recentindexlesen();
    void mnuRecent_Click(int n);
    void mnuRecentListelöschen_Click();
    void connectRecentCommands();
    // Appends a path to the list (shifting a full list) and rebuilds the menu: what "&Öffnen..."
    // and the export do with the file they name.
    void recentAppend(const QString& path);

    // ---- 2.4 text size, 2.5 reset (settings/ui/frmTip_textsize.cpp) ---------------------------
    void mnuTextgrößer_Click();
    void mnuTextkleiner_Click();
    void mnuTextStandard_Click();
    void mnuStandardeinstellungen_Click();
    void connectTextSizeCommands();

    // ---- 3.1 slide list, 3.2 presenter, 3.3 export (slides/ui/) --------------------------------
    void Diashoweinlesen();
    void DiawechselLöschen();
    void mnuDiashow_Click();
    void mnuDiashowOrdner_Click();
    void mnuFensterumschaltenDia_Click();
    void mnuFensterumschaltenDiaNurText_Click();
    void mnuFensterumschaltenDiaRTFText_Click();
    void mnuDiashowschliessen_Click();
    void TippDia();
    void mnuExport_Click();
    void connectSlideCommands();
    // Shows a picture file in Image2, scaled to cover it without distortion (kept so on resizing);
    // false, with Image2 as it was and a short German reason in `failure`, when it cannot be read.
    // Tipp shows mode 5's picture with it too.
    bool showSlidePicture(const QString& path, QString* failure = nullptr);
    void slidePopup(const QPoint& globalPos);  // mnuMaus at the mouse
    class SlidePictureView* m_slideView = nullptr;
    bool m_readingSlides = false;
    bool m_exporting = false;

    // ---- 4.1 stationery, 4.2 mail and picture program (stationery/ui/) -------------------------
    void Hintergrund();
    void Wechselseiteneinlesen();
    void wechsellöschen();
    void mnuHTMHintergrund_Click();
    void mnuHTMHintergrundStandard_Click();
    void mnuBriefpapierwechselautom_Click();
    void mnuBildübergang_Click(int number);
    void mnuKopieren_Click();
    void mnuEMail_Click();
    void mnuBildbearbeiten_Click();
    void Bildprogramm();
    void MailBild();
    void connectStationeryCommands();
    bool m_readingStationery = false;
    bool m_readingStationeryHead = false;
    QString m_stationeryChosen;  // the page Hintergrund last chose (the letter pick included)

    // ---- 5.1 designs, 5.2 layout, 5.3 menu state, 5.4 designer (design/ui/) --------------------
    void FensterDesign();
    void Nullschalter();
    void FensterOrdnen();
    void Fensterformatchecken();
    void FensterPosition();
    void Menüchecken();
    void mnuInfo_Click();
    void connectDesignCommands();
    void connectLayoutCommands();  // formats, position, layout switches (design/ui/frmTip_layout.cpp)
    QColor m_stripColor;           // the strip's design colour, which the check box takes on too

    // ---- 6.x desktop integration (desktop/ui/) -------------------------------------------------
    void MusikEinAus();
    void Musikdatei();
    void musicAtStart();  // Starten step 9
    void Note_Click();
    void NoteA_Click();
    void playMusic(const QString& path);  // makes the hidden host when needed; aurelanmusik.reset() stops
    void connectDesktopCommands();  // music, shortcuts (desktop/ui/frmTip_desktop.cpp)
    void mnuHilfe2_Click();         // desktop/ui/frmTip_help.cpp
    void mnuEntpacken_Click();      // desktop/ui/frmTip_unpack.cpp
    void WebBrowser1_NavigateComplete(const QString& url);  // desktop/ui/frmTip_browsing.cpp
    void connectBrowsingCommands();                          // desktop/ui/frmTip_browsing.cpp
    void connectExternalCommands();  // external programs, printing (desktop/ui/frmTip_external.cpp)
    void mnuDatei1_Click();  // also mnuKopienach
    void mnuDatei2_Click();
    void mnuDatei3_Click();
    void mnuDatei4_Click();
    void mnuDatei5_Click();
    void mnuDrucken_Click();
    void mnuZwischenablage_Click();
    void mnuDateiOrdner_Click();
    void mnuProgrammOrdner_Click();
    void mnuHomepage_Click();
    void mnuKatechismus_Click();
    // The whole window as a picture on the printer, scaled to fit the page.

    // The hidden and helper windows, made when first needed.
    std::unique_ptr<Aurelanmusik> aurelanmusik;
    Info* info = nullptr;
    Adresse* adresse = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();

    Services m_services;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    bool m_unloaded = false;
    KeyPreview m_keyPreview;
};

}  // namespace kelvano

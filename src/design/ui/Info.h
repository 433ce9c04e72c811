#pragma once
// The designer window "Info  +  Fensterdesigner": the information text and a live preview in
// which the window design is chosen. Every choice is written to the settings at once; the main
// window takes it when this window closes, and cancelling restores the five opening values.

#include "design/Designer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/RichTextView.h"

#include <QCheckBox>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSlider>

namespace kelvano {

class frmTip;
class HtmlViewHost;
class SettingsStore;

class Info : public QMainWindow {
public:
    explicit Info(frmTip& main);
    ~Info() override;

    // ---- controls (objectName = program name) ---------------------------------------------------
    QWidget* client = nullptr;
    ImageControl* Image1 = nullptr;
    PictureBox* Picture1 = nullptr;
    RichTextView* Text1 = nullptr;
    ImageControl* Image4 = nullptr;
    QLabel* Label1 = nullptr;
    PictureBox* Picture3 = nullptr;
    QCheckBox* chkLoadTipsAtStartup = nullptr;
    ImageControl* ImageSchalterfront = nullptr;
    ImageControl* cmdOKA = nullptr;
    ImageControl* NoteA = nullptr;
    ImageControl* CommandZurückA = nullptr;
    ImageControl* CommandVorA = nullptr;
    ImageControl* cmdNextTipA = nullptr;
    ImageControl* cmdNextTip = nullptr;
    ImageControl* CommandVor = nullptr;
    ImageControl* CommandZurück = nullptr;
    ImageControl* Note = nullptr;
    ImageControl* cmdOK = nullptr;
    QSlider* Slider1 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    HtmlViewHost* WebBrowser1 = nullptr;
    ImageControl* Image2 = nullptr;

    QAction* mnu(const QString& name) const { return m_actions.value(name); }

    // ---- state ---------------------------------------------------------------------------------
    designer::OpeningValues Ausgangswerte;
    QString PositionGeändert;

    // ---- procedures (Info.cpp, Info_design.cpp, Info_commands.cpp) -----------------------------
    void Form_Load();
    void Menüchecken();
    void FensterOrdnen();
    void Nullschalter();
    void FensterPosition();
    void Fensterformatchecken();
    void mnuInfo_Click();
    void mnuHilfe2_Click();
    void mnuTestbild_Click();
    void mnuFensterPosition_Click();
    void Fensterformat(int across, int down);

    // Design commands.
    void Picture3_Click();
    void Slider1_MouseUp();
    void CommandVor_Click();
    void CommandZurück_Click();
    void cmdNextTip_Click();
    void Image1_Click();
    void ImageSchalterfront_Click();
    void Monitor_Click();  // Image4 and Text1
    void Schieberegler();  // the window and the status bar
    void mnuSchieberegler_Click();
    void mnuSchalterfront_Click();
    void mnuStandardHintergrund_Click();
    void mnuBeispiel_Click(const designer::ExampleRow& row);

    // Music of the main window, then this window's menus.
    void mnuMusikEinAus_Click();
    void mnuMusikDatei_Click();
    void Note_Click();
    void NoteA_Click();

    // Keys released anywhere in the window.
    void Form_KeyUp(int key, Qt::KeyboardModifiers shift);
    // Closes and keeps the settings as they are.
    void DesignSpeichern();
    // Writes the opening values back and closes.
    void Abbrechen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenus();
    void connectControls();
    void placeBesideMain();
    void dress(int design);
    void write(const QList<designer::SettingWrite>& writes);
    void stepDesign(double design);
    void setTextPointSize(double size);
    SettingsStore& settings() const;

    frmTip& m_main;
    QPointer<frmTip> m_mainAlive;
    QHash<QString, QAction*> m_actions;
    bool m_arranging = false;
    bool m_closed = false;
    KeyPreview m_keyPreview;
};

}  // namespace kelvano

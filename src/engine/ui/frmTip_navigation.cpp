// Random draw, stepping, slider, keys, seconds and direction commands.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::Zufallstipp() {}
void frmTip::cmdNextTip_Click() {}
void frmTip::CommandVor_Click() {}
void frmTip::CommandZurück_Click() {}
void frmTip::Slider1_Change() {}
void frmTip::Slider1_MouseUp() {}
void frmTip::Form_KeyUp(int, Qt::KeyboardModifiers) {}
void frmTip::Text1_KeyUp(int, Qt::KeyboardModifiers) {}
void frmTip::mnuSekunden_Click(int) {}
void frmTip::mnuRekorder_Click(int) {}
void frmTip::StatusBar1_Popup(const QPoint&) {}
void frmTip::mnuStopp_Click() {}
void frmTip::mnuWeiter_Click() {}

void frmTip::connectNavigationCommands() {
    connect(mnu(QStringLiteral("mnuHTMLSekunden0")), &QAction::triggered, this, [this] { mnuSekunden_Click(0); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden1")), &QAction::triggered, this, [this] { mnuSekunden_Click(1); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden5")), &QAction::triggered, this, [this] { mnuSekunden_Click(5); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden7")), &QAction::triggered, this, [this] { mnuSekunden_Click(7); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden10")), &QAction::triggered, this, [this] { mnuSekunden_Click(10); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden15")), &QAction::triggered, this, [this] { mnuSekunden_Click(15); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden20")), &QAction::triggered, this, [this] { mnuSekunden_Click(20); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden30")), &QAction::triggered, this, [this] { mnuSekunden_Click(30); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden60")), &QAction::triggered, this, [this] { mnuSekunden_Click(60); });
    connect(mnu(QStringLiteral("mnuHTMLSekunden180")), &QAction::triggered, this, [this] { mnuSekunden_Click(180); });
    connect(mnu(QStringLiteral("mnuPSekunden0")), &QAction::triggered, this, [this] { mnuSekunden_Click(0); });
    connect(mnu(QStringLiteral("mnuPSekunden1")), &QAction::triggered, this, [this] { mnuSekunden_Click(1); });
    connect(mnu(QStringLiteral("mnuPSekunden5")), &QAction::triggered, this, [this] { mnuSekunden_Click(5); });
    connect(mnu(QStringLiteral("mnuPSekunden7")), &QAction::triggered, this, [this] { mnuSekunden_Click(7); });
    connect(mnu(QStringLiteral("mnuRekorder1")), &QAction::triggered, this, [this] { mnuRekorder_Click(1); });
    connect(mnu(QStringLiteral("mnuRekorder2")), &QAction::triggered, this, [this] { mnuRekorder_Click(2); });
    connect(mnu(QStringLiteral("mnuRekorder3")), &QAction::triggered, this, [this] { mnuRekorder_Click(3); });
    connect(mnu(QStringLiteral("mnuStopp")), &QAction::triggered, this, [this] { mnuStopp_Click(); });
    connect(mnu(QStringLiteral("mnuWeiter")), &QAction::triggered, this, [this] { mnuWeiter_Click(); });
}

}  // namespace kelvano

// The recent-files list at the foot of the file menu.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::RecentDateien() {}
void frmTip::Runterrücken() {}
void frmTip::Recentindexlesen() {}
void frmTip::mnuRecent_Click(int) {}
void frmTip::mnuRecentListelöschen_Click() {}

void frmTip::connectRecentCommands() {
    connect(mnu(QStringLiteral("mnuRecent1")), &QAction::triggered, this, [this] { mnuRecent_Click(1); });
    connect(mnu(QStringLiteral("mnuRecent2")), &QAction::triggered, this, [this] { mnuRecent_Click(2); });
    connect(mnu(QStringLiteral("mnuRecent3")), &QAction::triggered, this, [this] { mnuRecent_Click(3); });
    connect(mnu(QStringLiteral("mnuRecent4")), &QAction::triggered, this, [this] { mnuRecent_Click(4); });
    connect(mnu(QStringLiteral("mnuRecent5")), &QAction::triggered, this, [this] { mnuRecent_Click(5); });
    connect(mnu(QStringLiteral("mnuRecent6")), &QAction::triggered, this, [this] { mnuRecent_Click(6); });
    connect(mnu(QStringLiteral("mnuRecent7")), &QAction::triggered, this, [this] { mnuRecent_Click(7); });
    connect(mnu(QStringLiteral("mnuRecent8")), &QAction::triggered, this, [this] { mnuRecent_Click(8); });
    connect(mnu(QStringLiteral("mnuRecent9")), &QAction::triggered, this, [this] { mnuRecent_Click(9); });
    connect(mnu(QStringLiteral("mnuRecentListelöschen")), &QAction::triggered, this, [this] { mnuRecentListelöschen_Click(); });
}

}  // namespace kelvano

// The recent-files list at the foot of the file menu.
#include "engine/ProgramTexts.h"
#include "engine/ui/frmTip.h"
#include "settings/RecentList.h"

#include <QFileInfo>

namespace kelvano {

namespace {
QAction* recentItem(const frmTip& f, int n) {
    // Items are named "mnuRecent" plus a number counted from 1; n = 3 looks up "mnuRecent3".
    return f.mnu(QStringLiteral("mnuRecent") + QString::number(n));
}
}  // namespace

void frmTip::RecentDateien() {
    const QStringList entries = RecentList::entries(settings());
    // Only items 1 to entries.size() are shown here; items above that are not hidden, and only
    // mnuRecentListelöschen_Click hides them.
    for (int n = 1; n <= entries.size(); ++n) {
        QAction* item = recentItem(*this, n);
        item->setVisible(true);
        const QString name = QFileInfo(entries.at(n - 1)).fileName();
        // Only the last path part is shown: "/x/Notes & more.txt" gives "Notes & more.txt", whose
        // text becomes "Notes && more.txt".
        setCaption(item, name);
        // A file name is no accelerator: "&" in it is shown as it is.
        item->setText(QString(name).replace(u'&', QStringLiteral("&&")));
    }
    // recentAppend passes this count to RecentList::append and stores the count that comes back.
    Recentzahl = int(entries.size());
    mnu(QStringLiteral("mnuRecentListelöschen"))->setEnabled(Recentzahl != 0);
}

void frmTip::Runterrücken() { RecentList::shift(settings()); }

void frmTip::recentAppend(const QString& path) {
    Recentzahl = RecentList::append(settings(), Recentzahl, path);
    RecentDateien();
}

void frmTip::Recentindexlesen() {
    Buch = RecentList::entryToOpen(settings(), Recentindex);
    StartTipp = false;
    einlesen();
}

void frmTip::mnuRecent_Click(int n) {
    Recentindex = n;
    Recentindexlesen();
}

void frmTip::mnuRecentListelöschen_Click() {
    MessageRequest question;
    question.title = RecentList::clearTitle(texts::ProductName.toString());
    question.text = RecentList::clearQuestion(settings());
    question.buttons = MsgButtons::OkCancel;
    question.icon = MsgIcon::Question;
    if (dialogs().message(question) != MsgAnswer::Ok) return;
    // Every one of the RecentList::Size items is hidden and cleared before the section is deleted.
    // The RecentDateien call that follows then finds no entries, sets Recentzahl to 0 and disables
    // the clear item.
    for (int n = 1; n <= RecentList::Size; ++n) {
        QAction* item = recentItem(*this, n);
        item->setVisible(false);
        setCaption(item, QString());
    }
    settings().deleteSection(sections::MerkListe);
    RecentDateien();
}

void frmTip::connectRecentCommands() {
    for (int n = 1; n <= RecentList::Size; ++n)
        connect(recentItem(*this, n), &QAction::triggered, this, [this, n] { mnuRecent_Click(n); });
    connect(mnu(QStringLiteral("mnuRecentListelöschen")), &QAction::triggered, this,
            [this] { mnuRecentListelöschen_Click(); });
}

}  // namespace kelvano

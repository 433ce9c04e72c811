// The recent-files list: appending, the order in the file menu, shifting a full list, reopening,
// and "Merk-Liste..."; an entry whose file is named "1" is an entry like any other.
#include "settings/RecentList.h"
#include "support/WindowFixture.h"

#include <QMenu>

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

class Recent : public ::testing::Test {
protected:
    Window w;
    // Keys come from RecentList::key, and - stands for an absent entry.
    QString entry(int n) { return w.settings().read(sections::MerkListe, RecentList::key(n), u"-"); }
    void open(const QString& path) {
        w.dialogs.openAnswers.enqueue(path);
        w.form->mnu(QStringLiteral("mnuÖffnen"))->trigger();
    }
    // The visible recent items of "&Datei", top to bottom, by caption.
    QStringList menuCaptions() const {
        QStringList captions;
        for (QAction* a : w.form->menu(QStringLiteral("mnuDatei"))->actions()) {
            // Only visible items named mnuRecent... count. The clear item shares that prefix and
            // is excluded by name.
            if (a->objectName().startsWith(QStringLiteral("mnuRecent")) &&
                a->objectName() != QStringLiteral("mnuRecentListelöschen") && a->isVisible())
                captions.append(frmTip::caption(a));
        }
        return captions;
    }
    bool clearEnabled() const { return w.form->mnu(QStringLiteral("mnuRecentListelöschen"))->isEnabled(); }
};

TEST_F(Recent, EmptyStoreShowsNothingAndDisablesTheListItem) {
    // RecentDateien rebuilds the items from the store. With no keys it shows none, sets Recentzahl
    // to 0 and disables the clear item.
    w.form->RecentDateien();
    EXPECT_TRUE(menuCaptions().isEmpty());
    EXPECT_EQ(w.form->Recentzahl, 0);
    EXPECT_FALSE(clearEnabled());
}

struct OrderCase {
    const char* name;
    QStringList opened;
    QStringList menu;  // top to bottom
};

class RecentOrder : public Recent, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RecentOrder, OpenedFilesStandNewestOnTop) {
    const OrderCase& c = GetParam();
    // Each open appends at the next key, so entry 1 holds the first file opened, and the menu
    // lists the newest first by file name. A file opened twice is kept as two entries.
    for (const QString& p : c.opened) open(p);
    EXPECT_EQ(menuCaptions(), c.menu);
    EXPECT_EQ(w.form->Recentzahl, c.opened.size());
    EXPECT_EQ(entry(1), c.opened.first());
    EXPECT_TRUE(clearEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecentOrder,
    ::testing::Values(
        OrderCase{"three files", {"/t/A.txt", "/t/B.rtf", "/t/C.htm"}, {"C.htm", "B.rtf", "A.txt"}},
        OrderCase{"the same file twice", {"/t/A.txt", "/t/A.txt"}, {"A.txt", "A.txt"}},
        OrderCase{"a file named 1", {"/t/1", "/t/B.txt"}, {"B.txt", "1"}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) {
        // Test parameter names in gtest may hold only letters, digits and underscores, so spaces
        // become underscores.
        return QString::fromUtf8(info.param.name).replace(u' ', u'_').toStdString();
    });

TEST_F(Recent, TheTenthFileShiftsTheOldestOut) {
    // Ten opens into nine slots: the tenth shifts every entry down one key. Datei1 moves to
    // Recent0, which the menu does not show, and Recent1 to Recent9 hold Datei2 to Datei10.
    for (int i = 1; i <= 10; ++i) open(QStringLiteral("/t/Datei%1.txt").arg(i));
    EXPECT_EQ(entry(0), QStringLiteral("/t/Datei1.txt"));
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(entry(n), QStringLiteral("/t/Datei%1.txt").arg(n + 1));
    const QStringList menu = menuCaptions();
    ASSERT_EQ(menu.size(), 9);
    EXPECT_EQ(menu.first(), QStringLiteral("Datei10.txt"));
    EXPECT_EQ(menu.last(), QStringLiteral("Datei2.txt"));
    EXPECT_EQ(w.form->Recentzahl, 9);
}

// The list used to take an entry whose last path element is "1" for an absent key: it hid the
// entries behind it and the next append wrote over it.
TEST_F(Recent, AnEntryNamedOneHidesNothingAndIsNotOverwritten) {
    // The keys are written straight into the store, and RecentDateien then reads them.
    w.settings().write(sections::MerkListe, u"Recent1", QStringLiteral("/t/A.txt"));
    w.settings().write(sections::MerkListe, u"Recent2", QStringLiteral("/Lieder/1"));
    w.settings().write(sections::MerkListe, u"Recent3", QStringLiteral("/t/C.txt"));
    w.form->RecentDateien();
    EXPECT_EQ(menuCaptions(),
              (QStringList{QStringLiteral("C.txt"), QStringLiteral("1"), QStringLiteral("A.txt")}));
    EXPECT_EQ(w.form->Recentzahl, 3);
    // D goes to the next key, Recent4, and Recent2 keeps its value.
    open(QStringLiteral("/t/D.txt"));
    EXPECT_EQ(entry(2), QStringLiteral("/Lieder/1"));
    EXPECT_EQ(entry(4), QStringLiteral("/t/D.txt"));
}

TEST(RecentListStore, ShiftingKeepsAGapAGap) {
    QTemporaryDir tmp;
    SettingsStore store(tmp.path() + QStringLiteral("/s.sqlite"));
    for (int n = 1; n <= 9; ++n)
        if (n != 5) store.write(sections::MerkListe, RecentList::key(n), QStringLiteral("/t/%1.txt").arg(n));
    // Each present value moves one key down: 1 to 0, 4 to 3, 9 to 8. The missing 5 becomes a
    // missing 4.
    RecentList::shift(store);
    EXPECT_EQ(store.read(sections::MerkListe, u"Recent0", u"-"), QStringLiteral("/t/1.txt"));
    EXPECT_EQ(store.read(sections::MerkListe, u"Recent3", u"-"), QStringLiteral("/t/4.txt"));
    EXPECT_FALSE(RecentList::present(store, 4));  // no stand-in value is made up for the gap
    EXPECT_EQ(store.read(sections::MerkListe, u"Recent8", u"-"), QStringLiteral("/t/9.txt"));
    // 3 matches the keys Recent1 to Recent3, which come before the gap.
    EXPECT_EQ(RecentList::entries(store).size(), 3);
}

TEST_F(Recent, ClickingAnEntryReopensItInQuickMode) {
    const QString a = w.sandbox.file(QStringLiteral("Texte/A.txt"), "Vers A\r\n");
    const QString b = w.sandbox.file(QStringLiteral("Texte/B.txt"), "Vers B\r\n");
    w.settings().write(sections::MerkListe, u"Recent1", a);
    w.settings().write(sections::MerkListe, u"Recent2", b);
    w.form->RecentDateien();
    w.form->StartTipp = true;
    // Choosing the second item sets Recentindex to 2, clears StartTipp and makes that file the
    // source, without appending to the list.
    w.form->mnu(QStringLiteral("mnuRecent2"))->trigger();
    EXPECT_EQ(w.form->Recentindex, 2);
    EXPECT_FALSE(w.form->StartTipp);
    EXPECT_EQ(w.form->Buch, b);
    EXPECT_EQ(entry(3), QStringLiteral("-"));  // reopening appends nothing

    // An item whose key has gone opens the not-found name (the reader then shows its text).
    w.settings().deleteKey(sections::MerkListe, u"Recent1");
    // Once its key is deleted, entryToOpen gives the text Nicht gefunden. instead of a path.
    EXPECT_EQ(RecentList::entryToOpen(w.settings(), 1), QStringLiteral("Nicht gefunden."));
}

TEST_F(Recent, ListingAsksAndOnlyOkEmptiesTheList) {
    open(QStringLiteral("/t/A.txt"));
    open(QStringLiteral("/t/B & C.txt"));
    QAction* clear = w.form->mnu(QStringLiteral("mnuRecentListelöschen"));
    // The message lists all nine slots. An empty slot shows only its number and a space, and every
    // slot ends with CR LF. The ampersand appears as it is.
    clear->trigger();  // Cancel
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    const MessageRequest& q = w.dialogs.messages[0];
    EXPECT_EQ(q.title, QStringLiteral("Kelvano - Merkliste"));
    EXPECT_EQ(q.text,
              QStringLiteral("Die Merk-Liste mit den bisher geöffneten Dateien löschen? (Die Dateien bleiben "
                             "unberührt)\r\n\r\n1 /t/A.txt\r\n2 /t/B & C.txt\r\n3 \r\n4 \r\n5 \r\n6 \r\n"
                             "7 \r\n8 \r\n9 \r\n"));
    EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_TRUE(q.defaultNegative);
    EXPECT_EQ(menuCaptions().size(), 2);
    EXPECT_EQ(entry(1), QStringLiteral("/t/A.txt"));

    // Ok removes every key of the section. It hides the items, sets the count to 0, disables the
    // clear item and empties the captions.
    w.dialogs.answers.enqueue(MsgAnswer::Ok);
    clear->trigger();
    EXPECT_TRUE(menuCaptions().isEmpty());
    EXPECT_TRUE(w.settings().list(sections::MerkListe).isEmpty());
    EXPECT_EQ(w.form->Recentzahl, 0);
    EXPECT_FALSE(clearEnabled());
    EXPECT_TRUE(frmTip::caption(w.form->mnu(QStringLiteral("mnuRecent2"))).isEmpty());

    open(QStringLiteral("/t/D.txt"));  // the list starts again at the bottom
    EXPECT_EQ(entry(1), QStringLiteral("/t/D.txt"));
}

TEST_F(Recent, AnAmpersandInAFileNameIsShownAsItIs) {
    open(QStringLiteral("/t/Lob & Dank.txt"));
    QAction* item = w.form->mnu(QStringLiteral("mnuRecent1"));
    EXPECT_EQ(frmTip::caption(item), QStringLiteral("Lob & Dank.txt"));
    // The caption keeps a single ampersand while the action text doubles it, since Qt reads a
    // single & in action text as a mnemonic marker.
    EXPECT_EQ(item->text(), QStringLiteral("Lob && Dank.txt"));
}

}  // namespace

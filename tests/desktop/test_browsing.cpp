// Web browsing: completed navigations, panel 3, the address window and the browser items.
#include "desktop/ui/Adresse.h"
#include "platform/ui/HtmlViewHost.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace kelvano;
using namespace kelvano::test;

namespace {

// The view exists once the window has shown a page in it.
FakeHtmlView& viewOf(Window& w) {
    // Asking for the view first gives the fixture its fake, so w.html can be dereferenced.
    w.form->WebBrowser1->view();
    return *w.html;
}

void complete(Window& w, const QString& url) {
    FakeHtmlView& view = viewOf(w);
    // The location is set before the completion fires, so anything reading the view's location
    // during the completion sees the new URL.
    view.location = url;
    view.complete(url);
}

QStringList comboItems(const Adresse& a) {
    QStringList items;
    for (int i = 0; i < a.Combo1->count(); ++i) items << a.Combo1->itemText(i);
    return items;
}

}  // namespace

// The first completion creates the address window unseen, records the URL in both lists, and
// leaves panel 3's text alone.
TEST(Browsing, FirstCompletionIsListedButLeavesPanel3) {
    Window w;
    StatusPanel* panel = w.form->StatusBar1->Panels(3);
    panel->setText(QStringLiteral("vorher"));
    complete(w, QStringLiteral("file:///p/Kelvano.htm"));
    ASSERT_NE(w.form->adresse, nullptr);
    EXPECT_FALSE(w.form->adresse->isVisible());  // made unseen by the first completion
    EXPECT_EQ(comboItems(*w.form->adresse), QStringList{QStringLiteral("file:///p/Kelvano.htm")});
    EXPECT_EQ(w.form->Internetadressen, QStringList{QStringLiteral("file:///p/Kelvano.htm")});
    EXPECT_EQ(panel->text(), QStringLiteral("vorher"));
}

TEST(Browsing, LaterCompletionsReportTheInternetState) {
    const struct {
        const char* url;
        bool busy;
        const char* text;
        bool led;
    } cases[] = {
        {"http://127.0.0.1:8000/", false, "Internet", true},
        {"https://example.org/", true, "Internet angefragt", true},
        {"https://www.example.org/", false, "Internet", true},
        {"file:///p/Kelvano.htm", false, "Internet", false},
    };
    for (const auto& c : cases) {
        Window w;
        // Completes the program's page first, so the URL under test is a later completion.
        complete(w, QStringLiteral("file:///p/Kelvano.htm"));
        StatusPanel* panel = w.form->StatusBar1->Panels(3);
        // Primes panel 3 with a tooltip and hides it, so each case shows what the completion
        // changed. A busy view gives "Internet angefragt" with an empty tooltip. A file URL leaves
        // the light off and the panel hidden.
        panel->setToolTipText(QStringLiteral("alt"));
        panel->setVisible(false);
        w.html->busyNow = c.busy;
        complete(w, QString::fromUtf8(c.url));
        EXPECT_EQ(panel->text(), QString::fromUtf8(c.text)) << c.url;
        if (c.busy) {
            EXPECT_TRUE(panel->toolTipText().isEmpty()) << c.url;
        }
        EXPECT_EQ(!panel->picture().isNull(), c.led) << c.url;
        EXPECT_EQ(panel->isVisibleTo(w.form.get()), c.led) << c.url;
    }
}

TEST(Browsing, AddressesAreKeptInVisitOrderWithDuplicates) {
    Window w;
    const QString a = QStringLiteral("http://127.0.0.1/a"), b = QStringLiteral("http://127.0.0.1/b");
    complete(w, a);
    complete(w, b);
    complete(w, a);
    // Repeats are kept, and the combo's current text is the last address visited.
    EXPECT_EQ(w.form->Internetadressen, (QStringList{a, b, a}));
    EXPECT_EQ(comboItems(*w.form->adresse), (QStringList{a, b, a}));
    EXPECT_EQ(w.form->adresse->Combo1->currentText(), a);

    // Going from the window destroys it; made again it lists the addresses oldest first.
    w.form->adresse->CommandVor_Click();
    // Runs the pending deleteLater, after which the form's pointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.form->adresse, nullptr);
    w.form->mnu(QStringLiteral("mnuAdresse"))->trigger();
    ASSERT_NE(w.form->adresse, nullptr);
    EXPECT_EQ(comboItems(*w.form->adresse), (QStringList{a, b, a}));
    complete(w, b);
    // A completion while the window exists puts its address at index 0.
    EXPECT_EQ(comboItems(*w.form->adresse).first(), b);
}

TEST(Browsing, EnterGoesToTheTypedTextAndCloses) {
    Window w;
    w.form->mnu(QStringLiteral("mnuAdresse"))->trigger();
    Adresse* window = w.form->adresse;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvano  -  Internet-Adresse eingeben:"));
    EXPECT_FALSE(window->Combo1->currentText().isEmpty());
    window->Combo1->setEditText(QStringLiteral("  127.0.0.1:8000/seite.html"));
    QTest::keyClick(window->Combo1, Qt::Key_Return);
    ASSERT_NE(w.html, nullptr);
    // The typed text goes to navigation unchanged, leading blanks included.
    EXPECT_EQ(w.html->navigations.last(), QStringLiteral("  127.0.0.1:8000/seite.html"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w.form->adresse, nullptr);
}

// The main window's end closes the address window, whose deletion comes later: by then the main
// window is gone, and neither the deletion nor a late click may reach it.
TEST(Browsing, AddressWindowOutlivesTheMainWindow) {
    // QPointer turns null when the Adresse is destroyed, so it can still be checked after `w` ends
    // at the brace.
    QPointer<Adresse> window;
    {
        Window w;
        w.form->mnu(QStringLiteral("mnuAdresse"))->trigger();
        window = w.form->adresse;
        ASSERT_NE(window, nullptr);
        w.form->close();
    }
    ASSERT_NE(window, nullptr);
    window->CommandVor_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
}

TEST(Browsing, GoButtonHoverAndLayout) {
    Window w;
    w.form->mnu(QStringLiteral("mnuAdresse"))->trigger();
    Adresse* window = w.form->adresse;
    ASSERT_NE(window, nullptr);
    // The hover button lies exactly over the go button. Hovering hides it and Nullschalteradresse
    // shows it again.
    EXPECT_EQ(window->CommandVor->geometry(), window->CommandVorA->geometry());
    EXPECT_EQ(window->CommandVor->toolTip(), QStringLiteral("Adresse anfragen + Fenster schließen"));
    // Label and combo are centred on the button's middle.
    EXPECT_EQ(window->Combo1->y(), window->CommandVor->height() / 2 - window->Combo1->height() / 2);
    EXPECT_EQ(window->Label1->y(), window->Combo1->y());
    emit window->CommandVorA->mouseMoved();
    EXPECT_FALSE(window->CommandVorA->isVisible());
    window->Nullschalteradresse();
    EXPECT_TRUE(window->CommandVorA->isVisible());
    window->close();
}

// Each item stops Timer1 and makes exactly one call on the view.
TEST(Browsing, BrowserItemsStopTheClockFirst) {
    const struct {
        const char* item;
        const char* call;
    } cases[] = {{"mnuGoBack", "back"}, {"mnuGoForward", "forward"}, {"mnuBrowserStop", "stop"}};
    for (const auto& c : cases) {
        Window w;
        viewOf(w);
        w.form->Timer1->start();
        w.form->mnu(QString::fromUtf8(c.item))->trigger();
        EXPECT_FALSE(w.form->Timer1->isActive()) << c.item;
        EXPECT_EQ(w.html->calls, QStringList{QString::fromUtf8(c.call)}) << c.item;
    }
}

TEST(Browsing, HomeReturnsToTheProgramsPage) {
    Window w;
    viewOf(w);
    // With no home page set the view's own home call is used. Once a home page is set, the item
    // navigates to that path instead.
    w.form->mnu(QStringLiteral("mnuBrowserHome"))->trigger();
    EXPECT_EQ(w.html->calls, QStringList{QStringLiteral("home")});
    w.form->WebBrowser1->setHomePage(QStringLiteral("/p/Kelvano.htm"));
    w.form->mnu(QStringLiteral("mnuBrowserHome"))->trigger();
    EXPECT_EQ(w.html->navigations.last(), QStringLiteral("/p/Kelvano.htm"));
}

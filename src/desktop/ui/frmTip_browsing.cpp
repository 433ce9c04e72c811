// Web browsing in the HTML window: the browser menu items and completed navigations.
#include "design/ui/Pictures.h"
#include "desktop/ui/Adresse.h"
#include "engine/ui/frmTip.h"
#include "platform/ui/HtmlViewHost.h"

#include <QComboBox>

#include <functional>

namespace kelvano {

namespace {

// The address window, made when first addressed (also unseen).
Adresse& addressWindow(frmTip& form) {
    if (!form.adresse) form.adresse = new Adresse(form);
    return *form.adresse;
}

}  // namespace

void frmTip::WebBrowser1_NavigateComplete(const QString&) {
    const QString location = WebBrowser1->LocationURL();
    Adresse& window = addressWindow(*this);
    window.addressCompleted(location);
    Internetadressen.append(location);
    if (window.Combo1->count() < 2) return;
    StatusPanel* panel = StatusBar1->Panels(3);
    if (WebBrowser1->Busy()) {
        panel->setText(QStringLiteral("Internet angefragt"));
        panel->setToolTipText(QString());
    } else {
        panel->setText(QStringLiteral("Internet"));
    }
    // Secure addresses count as internet addresses too.
    const QString typed = window.Combo1->currentText().toLower();
    if (typed.contains(QStringLiteral("http:")) || typed.contains(QStringLiteral("https:")) ||
        typed.contains(QStringLiteral("www"))) {
        panel->setPicture(designBitmap(QStringLiteral("LED")));
        panel->setVisible(true);
    }
}

void frmTip::connectBrowsingCommands() {
    WebBrowser1->onNavigationComplete([this](const QString& url) { WebBrowser1_NavigateComplete(url); });
    // Each browser item stops the clock first, so no automatic step leaves the page.
    auto browserItem = [this](const char16_t* name, std::function<void(HtmlViewHost&)> command) {
        connect(mnu(QString::fromUtf16(name)), &QAction::triggered, this, [this, command] {
            Timer1->stop();
            command(*WebBrowser1);
        });
    };
    browserItem(u"mnuGoBack", [](HtmlViewHost& view) { view.GoBack(); });
    browserItem(u"mnuGoForward", [](HtmlViewHost& view) { view.GoForward(); });
    browserItem(u"mnuBrowserStop", [](HtmlViewHost& view) { view.Stop(); });
    browserItem(u"mnuBrowserHome", [](HtmlViewHost& view) { view.GoHome(); });
    connect(mnu(QStringLiteral("mnuAdresse")), &QAction::triggered, this, [this] {
        Adresse& window = addressWindow(*this);
        window.show();
        window.raise();
        window.activateWindow();
    });
}

}  // namespace kelvano

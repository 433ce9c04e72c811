// The real web view (offscreen): a composed page on stationery in a folder with blanks renders
// with its text and its background picture, and a page that carries a transition plays it when left.
#include "engine/HtmlComposer.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/ui/HtmlViewHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvano;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class RealView : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        ProgramFolder::setDirs(QStringLiteral(KELVANO_PROGRAM_DIR), dir.path() + QStringLiteral("/user"));
        host = std::make_unique<HtmlViewHost>([](QWidget* parent) { return loadWebEngineHtmlView(parent); });
        host->resize(640, 400);
        host->show();
        ASSERT_NE(host->view(), nullptr) << "the HTML view plugin must be built beside the program";
        host->onNavigationComplete([this](const QString& url) { completed << url; });
    }
    void TearDown() override {
        host.reset();
        ProgramFolder::setDirs({}, {});
    }
    // Composes the page as the window does and shows it; true when the view reported it.
    bool show(const ComposerInput& in, const QString& file) {
        writeFile(file, toAsciiHtml(composeHtmlPage(in).document + QStringLiteral("\r\n")));
        const qsizetype before = completed.size();
        host->Navigate(file);
        return QTest::qWaitFor([&] { return completed.size() > before; }, 20000);
    }
    QString text() {
        QString result;
        bool done = false;
        host->pageText([&](const QString& t) {
            result = t;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return result;
    }

    QTemporaryDir dir;
    std::unique_ptr<HtmlViewHost> host;
    QStringList completed;
};

ComposerInput onStationery(const QString& folder, int transition) {
    ComposerInput in;
    in.buch = folder + QStringLiteral("/Texte mit Leerzeichen/verse.htm");
    in.stationery = folder + QStringLiteral("/Mein Papier/Briefpapier Rot.htm");
    in.stationeryIsFile = true;
    in.stationeryFolderExists = true;
    in.dateiAnfang = QStringLiteral("<html><head><meta charset=\"utf-8\"></head>\r\n<body background=\"grund rot.svg\">");
    in.dateiEnde = QStringLiteral("</body>\r\n</html>");
    in.page = QStringLiteral("<p>Gott ist Liebe. Grüße aus Köln</p>");
    in.transition = transition;
    return in;
}

}  // namespace

TEST_F(RealView, ComposedPageShowsItsTextAndBackground) {
    const QString folder = dir.path();
    writeFile(folder + QStringLiteral("/Mein Papier/grund rot.svg"),
              "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
              "<rect width='40' height='40' fill='#c00000'/></svg>");
    const QString file = folder + QStringLiteral("/program/Kelvano.htm");
    ASSERT_TRUE(show(onStationery(folder, 0), file));
    EXPECT_TRUE(text().contains(QStringLiteral("Gott ist Liebe. Grüße aus Köln")));

    // The stationery's picture is found in its folder, blanks and all.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QImage shot = host->grab().toImage();
        return QColor(shot.pixel(shot.width() - 5, shot.height() - 5)) == QColor(0xc0, 0x00, 0x00);
    }, 10000));
}

TEST_F(RealView, LeavingAPageWithATransitionPlaysIt) {
    const QString folder = dir.path();
    const QString file = folder + QStringLiteral("/program/Kelvano.htm");
    ASSERT_TRUE(show(onStationery(folder, 6), file));
    QWidget* overlay = host->findChild<QWidget*>(QStringLiteral("TransitionOverlay"));
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    // The meta element is read after the page is complete; give it a moment.
    QTest::qWait(500);

    ComposerInput next = onStationery(folder, 0);
    next.page = QStringLiteral("<p>Zweite Seite</p>");
    writeFile(file, toAsciiHtml(composeHtmlPage(next).document));
    host->Navigate(file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->isVisible(); }, 5000));
    EXPECT_EQ(overlay->property("effect").toInt(), 6);
    // It gives way within about the stated three seconds, and the new page is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay->isVisible(); }, 10000));
    EXPECT_TRUE(text().contains(QStringLiteral("Zweite Seite")));

    // The second page carries no transition: leaving it plays nothing.
    const qsizetype before = completed.size();
    host->Navigate(file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.size() > before; }, 20000));
    EXPECT_FALSE(overlay->isVisible());
}

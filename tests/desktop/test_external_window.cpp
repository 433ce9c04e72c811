// The commands that hand the current file, a folder or an address to other programs, and
// printing the window: what the shell is asked to start, in which order, and what the user sees
// when nothing starts.
#include "desktop/ui/ClipboardViewer.h"
#include "printing/PicturePrint.h"
#include "support/WindowFixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvano;
using namespace kelvano::test;

namespace {

const QString kNotFound = QStringLiteral("FEHLER. Datei oder Programm nicht gefunden.");

// A recorded call in one line: "open <url>" or "<program> <arg>|<arg>...".
QString describe(const FakeShell::Call& c) {
    if (c.program.isEmpty()) return QStringLiteral("open ") + c.url.toString(QUrl::FullyEncoded);
    return c.program + u' ' + c.arguments.join(u'|');
}

class ExternalWindow : public ::testing::Test {
protected:
    Window w;
    // A source whose path has blanks and quotes, in a folder of its own.
    QString source = w.sandbox.file(QStringLiteral("Meine Texte/Psalm \"23\" neu.txt"), "Der Herr ist mein Hirte");
    QString sourceUrl = QUrl::fromLocalFile(source).toString(QUrl::FullyEncoded);

    void SetUp() override {
        w.form->Buch = source;
        w.form->Fensterumstellung = 1;
    }
    QStringList run(const char* item) {
        w.shell.calls.clear();
        w.form->StatusBar1->Panels(1)->setText(QStringLiteral("vorher"));
        w.form->mnu(QString::fromUtf8(item))->trigger();
        QStringList out;
        for (const auto& c : std::as_const(w.shell.calls)) out.append(describe(c));
        return out;
    }
    QString status() const { return w.form->StatusBar1->Panels(1)->text(); }
};

// Every command by its menu item: which programs are installed, whether the shell succeeds, the
// calls it receives in order, and whether the error text shows.
TEST_F(ExternalWindow, EveryCommandStartsItsProgramWithThePathAsOneArgument) {
    const QString folder = QFileInfo(source).absolutePath();
    const QString programDir = w.sandbox.programDir;
    const struct Row {
        const char* item;
        QStringList installed;
        bool succeed;
        QStringList calls;
        bool error;
    } rows[] = {
        {"mnuDatei1", {}, true, {QStringLiteral("open ") + sourceUrl}, false},
        {"mnuKopienach", {}, true, {QStringLiteral("open ") + sourceUrl}, false},
        // The desktop refuses: the word processor in its place, then the error text.
        {"mnuDatei1", {QStringLiteral("lowriter")}, false,
         {QStringLiteral("open ") + sourceUrl, QStringLiteral("/usr/bin/lowriter ") + source}, true},
        {"mnuDatei2", {QStringLiteral("lowriter"), QStringLiteral("libreoffice")}, true,
         {QStringLiteral("/usr/bin/lowriter ") + source}, false},
        {"mnuDatei2", {QStringLiteral("libreoffice")}, true,
         {QStringLiteral("/usr/bin/libreoffice --writer|") + source}, false},
        {"mnuDatei2", {}, true, {QStringLiteral("open ") + sourceUrl}, false},
        {"mnuDatei3", {QStringLiteral("libreoffice")}, true,
         {QStringLiteral("/usr/bin/libreoffice --writer|") + source}, false},
        {"mnuDatei3", {}, false, {QStringLiteral("open ") + sourceUrl}, true},
        // The first installed editor in the list's order, not in the order they were found.
        {"mnuDatei4", {QStringLiteral("mousepad"), QStringLiteral("gedit")}, true,
         {QStringLiteral("/usr/bin/gedit ") + source}, false},
        {"mnuDatei4", {}, true, {QStringLiteral("open ") + sourceUrl}, false},
        // A refusing editor hands over to the next installed one, then to the desktop.
        {"mnuDatei4", {QStringLiteral("kate"), QStringLiteral("xed")}, false,
         {QStringLiteral("/usr/bin/kate ") + source, QStringLiteral("/usr/bin/xed ") + source,
          QStringLiteral("open ") + sourceUrl},
         true},
        {"mnuDatei5", {QStringLiteral("localc")}, true, {QStringLiteral("/usr/bin/localc ") + source}, false},
        {"mnuDatei5", {QStringLiteral("libreoffice")}, true,
         {QStringLiteral("/usr/bin/libreoffice --calc|") + source}, false},
        // No spreadsheet: nothing else is tried.
        {"mnuDatei5", {QStringLiteral("gedit")}, true, {}, true},
        {"mnuDateiOrdner", {}, true, {QStringLiteral("open ") + QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)},
         false},
        {"mnuDateiOrdner", {QStringLiteral("thunar")}, false,
         {QStringLiteral("open ") + QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded),
          QStringLiteral("/usr/bin/thunar ") + folder},
         true},
        {"mnuProgrammOrdner", {}, true,
         {QStringLiteral("open ") + QUrl::fromLocalFile(programDir).toString(QUrl::FullyEncoded)}, false},
        {"mnuHomepage", {}, true, {QStringLiteral("open http://www.kelvano.de")}, false},
        {"mnuHomepage", {}, false, {QStringLiteral("open http://www.kelvano.de")}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + row.installed.join(u',').toStdString() +
                     (row.succeed ? " ok" : " refused"));
        w.shell.installed = row.installed;
        w.shell.succeed = row.succeed;
        EXPECT_EQ(run(row.item), row.calls);
        EXPECT_EQ(status(), row.error ? kNotFound : QStringLiteral("vorher"));
    }
    // Handing over never changes the source's path.
    EXPECT_EQ(w.form->Buch, source);
}

TEST_F(ExternalWindow, SlideWindowOpensTheCurrentPictureNotTheSource) {
    const QString a = w.sandbox.file(QStringLiteral("Bilder/a.jpg"), "JFIF");
    const QString b = w.sandbox.file(QStringLiteral("Bilder/Rose im Tau.jpg"), "JFIF");
    w.form->DiaBilder = {a, b};
    w.form->DiaIndex = 2;
    w.form->Fensterumstellung = 4;
    EXPECT_EQ(run("mnuDatei1"), QStringList{QStringLiteral("open ") + QUrl::fromLocalFile(b).toString(QUrl::FullyEncoded)});
    // The slide window with text still hands over the source.
    w.form->Fensterumstellung = 5;
    EXPECT_EQ(run("mnuDatei1"), QStringList{QStringLiteral("open ") + sourceUrl});
    // No current picture: nothing to open.
    w.form->Fensterumstellung = 4;
    w.form->DiaIndex = 3;
    EXPECT_EQ(run("mnuDatei1"), QStringList{});
    EXPECT_EQ(status(), kNotFound);
}

// The desktop's opener answers yes even for a path that is not there, so a missing file never
// reaches it.
TEST_F(ExternalWindow, MissingFilesAndNoSourceShowTheErrorText) {
    w.form->Buch = w.sandbox.root.path() + QStringLiteral("/weg.txt");
    EXPECT_EQ(run("mnuDatei1"), QStringList{});
    EXPECT_EQ(status(), kNotFound);
    w.form->Buch = w.sandbox.root.path() + QStringLiteral("/nicht da/weg.txt");
    EXPECT_EQ(run("mnuDateiOrdner"), QStringList{});
    EXPECT_EQ(status(), kNotFound);
    w.form->Buch.clear();
    for (const char* item : {"mnuDatei1", "mnuDatei2", "mnuDatei4", "mnuDatei5", "mnuDateiOrdner"}) {
        SCOPED_TRACE(item);
        w.shell.installed = {QStringLiteral("lowriter"), QStringLiteral("gedit"), QStringLiteral("localc")};
        EXPECT_EQ(run(item), QStringList{});
        EXPECT_EQ(status(), kNotFound);
    }
}

TEST_F(ExternalWindow, SourceFolderIsTheFoldersOwnEvenWhenNamedLikeTheFile) {
    const QString same = w.sandbox.file(QStringLiteral("Psalmen/Psalmen"), "Lobet den Herrn");
    w.form->Buch = same;
    EXPECT_EQ(run("mnuDateiOrdner"),
              QStringList{QStringLiteral("open ") +
                          QUrl::fromLocalFile(w.sandbox.root.path() + QStringLiteral("/Psalmen")).toString(QUrl::FullyEncoded)});
}

TEST_F(ExternalWindow, CatechismOpensTheEnclosedDocumentWhenItIsThere) {
    EXPECT_EQ(run("mnuKatechismus"), QStringList{});
    EXPECT_EQ(status(), kNotFound);
    const QString doc = w.sandbox.file(QStringLiteral("program/kleiner katechismus.htm"), "<html></html>");
    EXPECT_EQ(run("mnuKatechismus"),
              QStringList{QStringLiteral("open ") + QUrl::fromLocalFile(doc).toString(QUrl::FullyEncoded)});
    EXPECT_EQ(status(), QStringLiteral("vorher"));
}

TEST_F(ExternalWindow, ClipboardViewerShowsWhatIsOnTheClipboardAndFollowsIt) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    run("mnuZwischenablage");
    EXPECT_TRUE(w.shell.calls.isEmpty());
    auto* viewer = w.form->findChild<ClipboardViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->pageTitles().isEmpty());

    auto* data = new QMimeData;
    data->setText(QStringLiteral("Gott ist Liebe"));
    data->setHtml(QStringLiteral("<b>Gott</b> ist Liebe"));
    data->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi {\\b Gott} ist Liebe\\par}");
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    data->setImageData(picture);
    clipboard->setMimeData(data);
    EXPECT_EQ(viewer->pageTitles(),
              (QStringList{QStringLiteral("Text"), QStringLiteral("RTF-Text"), QStringLiteral("HTML"), QStringLiteral("Bild")}));
    auto* text = qobject_cast<QPlainTextEdit*>(viewer->page(QStringLiteral("Text")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Gott ist Liebe"));

    // The same window comes up again, not a second one.
    clipboard->setText(QStringLiteral("Amen"));
    run("mnuZwischenablage");
    EXPECT_EQ(w.form->findChildren<ClipboardViewer*>().size(), 1);
    EXPECT_EQ(viewer->pageTitles(), QStringList{QStringLiteral("Text")});
}

// The printed picture is the whole window, status line with the program's name included.
TEST_F(ExternalWindow, PrintingHandsOverThePictureOfTheWindowNamingTheProgram) {
    w.form->StatusBar1->Panels(1)->setText(QStringLiteral("Psalm.txt    Nur-Text"));
    w.form->resize(470, 390);
    w.dialogs.printerAnswer = false;
    w.form->mnu(QStringLiteral("mnuDrucken"))->trigger();
    EXPECT_EQ(w.dialogs.printerRequests, 1);
    EXPECT_EQ(status(), QStringLiteral("Psalm.txt    Nur-Text  Kelvano"));
    EXPECT_EQ(w.dialogs.printedPicture.size(), w.form->grab().size());
    EXPECT_EQ(w.dialogs.printedPicture.toImage(), w.form->grab().toImage());
}

// The page holds the one picture at its own pixel size; a null picture prints nothing.
TEST(PicturePrint, OnePagePdfWithThePictureAndNothingForANullPicture) {
    QTemporaryDir dir;
    const QString pdf = dir.path() + QStringLiteral("/Fenster.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QPixmap picture(470, 413);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(printPicture(picture, printer));

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    const QRegularExpression image(QStringLiteral("/Subtype /Image\\s+/Width (\\d+)\\s+/Height (\\d+)"));
    const auto m = image.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1).toInt(), 470);
    EXPECT_EQ(m.captured(2).toInt(), 413);

    QPrinter unused(QPrinter::HighResolution);
    unused.setOutputFormat(QPrinter::PdfFormat);
    unused.setOutputFileName(dir.path() + QStringLiteral("/leer.pdf"));
    EXPECT_FALSE(printPicture(QPixmap(), unused));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/leer.pdf")));
}

}  // namespace

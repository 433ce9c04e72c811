// The desktop and autostart entries: their text, their writing, and the two menu items.
#include "desktop/DesktopEntry.h"
#include "desktop/ui/ModuleSymbol.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

using namespace kelvano;
using kelvano::test::Window;
using shortcuts::Place;

namespace {

// Points HOME and XDG_CONFIG_HOME at a temporary folder and names a German desktop folder there.
class XdgHome {
public:
    // The constructor keeps the old values of HOME and XDG_CONFIG_HOME, so the destructor can put
    // them back after the test has redirected both.
    XdgHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")) {
        home = dir.path() + QStringLiteral("/home");
        config = dir.path() + QStringLiteral("/config");
        // Only the config folder is created. The home folder and its Schreibtisch folder do not
        // exist yet, so any code that writes the desktop entry has to create them itself.
        QDir().mkpath(config);
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        // The line uses the user-dirs syntax with $HOME, so the desktop folder resolves against
        // the temporary HOME set just above, giving home + "/Schreibtisch".
        if (dirs.open(QIODevice::WriteOnly)) dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    }
    ~XdgHome() {
        // XDG_CONFIG_HOME is removed, not set to an empty value, when it had no value before.
        // qgetenv returns an empty array for an unset variable, so this restores the unset state.
        qputenv("HOME", m_home);
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    // These are the paths the code under test is expected to compute; both entries use the same
    // file name, Kelvano.desktop.
    QString desktopEntry() const { return home + QStringLiteral("/Schreibtisch/Kelvano.desktop"); }
    QString autostartEntry() const { return config + QStringLiteral("/autostart/Kelvano.desktop"); }

    // The temporary folder lives as long as the object. The destructor body restores the
    // environment before the members, and with them this folder, are destroyed.
    QTemporaryDir dir;
    QString home, config;

private:
    QByteArray m_home, m_config;
};

// Returns an empty string when the file cannot be opened, so a missing file and an empty file read
// the same.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The value of a key in an entry's text, as written.
QString field(const QString& text, const QString& key) {
    // The first line that starts with key followed by "=" wins, and the value is returned raw,
    // without unescaping. For example, key "Exec" on the line Exec="/opt/a b/k" gives "/opt/a b/k"
    // with its quotes. Lines such as Name[de]= do not match "Name". Returns empty when no line
    // matches.
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    return {};
}

// Place::Desktop maps to mnuSymbolDesktop and every other place to mnuSymbolAutostart.
QAction* item(const Window& w, Place place) {
    return w.form->mnu(place == Place::Desktop ? QStringLiteral("mnuSymbolDesktop")
                                               : QStringLiteral("mnuSymbolAutostart"));
}

// ---- the entry's text ---------------------------------------------------------------------------

TEST(DesktopEntryText, ExecArgumentsAreQuotedOnlyWhereTheRulesAskForIt) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"/usr/lib/kelvano/kelvano", u"/usr/lib/kelvano/kelvano"},
        {u"/opt/Grüße/kelvano", u"/opt/Grüße/kelvano"},
        {u"/home/a/Mein Programm/kelvano", u"\"/home/a/Mein Programm/kelvano\""},
        {u"/a/it's/k", u"\"/a/it's/k\""},
        {u"/a/$HOME/k", u"\"/a/\\$HOME/k\""},
        {u"/a/\"q\"/k", u"\"/a/\\\"q\\\"/k\""},
        {u"/a/`x`/k", u"\"/a/\\`x\\`/k\""},
        {u"/a/b\\c/k", u"\"/a/b\\\\c/k\""},
        {u"/a/100%/k", u"/a/100%%/k"},
        {u"/a/50 %/k", u"\"/a/50 %%/k\""},
        {u"", u"\"\""},
    };
    // The streamed input names the case that failed.
    for (const auto& c : cases)
        EXPECT_EQ(shortcuts::quoteExecArgument(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}

// A backslash is doubled, and newline, tab and carriage return become \n, \t and \r. A blank
// becomes \s only at the start or end; inner blanks stay as they are.
TEST(DesktopEntryText, StringValuesEscapeBackslashLineBreaksAndBlanksAtTheEnds) {
    EXPECT_EQ(shortcuts::escapeStringValue(QStringLiteral("/a b/c")), QStringLiteral("/a b/c"));
    EXPECT_EQ(shortcuts::escapeStringValue(QStringLiteral("/a\\b")), QStringLiteral("/a\\\\b"));
    EXPECT_EQ(shortcuts::escapeStringValue(QStringLiteral("/a\nb\tc\r")), QStringLiteral("/a\\nb\\tc\\r"));
    EXPECT_EQ(shortcuts::escapeStringValue(QStringLiteral(" /a /")), QStringLiteral("\\s/a /"));
    EXPECT_EQ(shortcuts::escapeStringValue(QStringLiteral("/a/ ")), QStringLiteral("/a/\\s"));
}

// The three fields are the program, the working folder and the icon. Exec goes through the
// argument quoting, so the blank gives quotes; Path and Icon are string values and keep the blank
// bare.
TEST(DesktopEntryText, TheEntryNamesProgramFolderAndIcon) {
    const QString text = QString::fromUtf8(shortcuts::entryText(
        {QStringLiteral("/opt/Mein Programm/kelvano"), QStringLiteral("/opt/Mein Programm"),
         QStringLiteral("/opt/Mein Programm/kelvano.svg")}));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_EQ(field(text, QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(field(text, QStringLiteral("Name")), QStringLiteral("Kelvano"));
    EXPECT_EQ(field(text, QStringLiteral("Exec")), QStringLiteral("\"/opt/Mein Programm/kelvano\""));
    EXPECT_EQ(field(text, QStringLiteral("Path")), QStringLiteral("/opt/Mein Programm"));
    EXPECT_EQ(field(text, QStringLiteral("Icon")), QStringLiteral("/opt/Mein Programm/kelvano.svg"));
    // Only the presence of a Comment is checked, not its wording.
    EXPECT_FALSE(field(text, QStringLiteral("Comment")).isEmpty());
}

// The test is skipped when desktop-file-validate is not on the PATH. The program name mixes a
// blank, $, double quotes and %, so both the quoting and the %-doubling must satisfy the
// validator. The last argument false writes the entry without the execute bit.
TEST(DesktopEntryText, AWrittenEntryPassesTheValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Kelvano.desktop");
    ASSERT_TRUE(
        shortcuts::writeEntry(path,
                              shortcuts::entryText({dir.path() + QStringLiteral("/a b $c \"d\" 5%/kelvano"),
                                                    dir.path(), dir.path() + QStringLiteral("/kelvano.svg")}),
                              false));
    QProcess p;
    p.start(validator, {path});
    // The validator gets at most 30 seconds; on failure both of its output streams are shown.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString()
                               << p.readAllStandardError().toStdString();
}

// The strongest check of the quoting: a desktop launcher starts the program from an awkward folder.
// (Not with "%" in it: GLib looks for the program before it undoes the "%%".)
TEST(DesktopEntryText, ALauncherStartsTheProgramFromAFolderWithAwkwardCharacters) {
    // The test is skipped when gio is not on the PATH.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty()) GTEST_SKIP() << "gio is not installed";
    QTemporaryDir dir;
    // The folder name mixes blanks, shell characters, quotes, a backslash, parentheses and
    // non-ASCII letters in one path.
    const QString folder = dir.path() + QStringLiteral("/Mein Ordner $HOME `x` \"q\" 'a' \\ (k) Grüße");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + QStringLiteral("/kelvano");
    const QString marker = dir.path() + QStringLiteral("/started");
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script records its working folder in the file named by KELVANO_MARKER, so the marker
        // proves both that Exec started it and that Path set the folder.
        script.write("#!/bin/sh\npwd > \"$KELVANO_MARKER\"\n");
    }
    // Without the owner execute bit, the launcher could not run the script.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    const QString entry = dir.path() + QStringLiteral("/Kelvano.desktop");
    // The icon is left empty. The last argument true makes the entry itself executable.
    ASSERT_TRUE(shortcuts::writeEntry(entry, shortcuts::entryText({program, folder, QString()}), true));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The marker path goes through the environment, so the script text needs no awkward characters
    // of its own.
    env.insert(QStringLiteral("KELVANO_MARKER"), marker);
    p.setProcessEnvironment(env);
    p.start(gio, {QStringLiteral("launch"), entry});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // gio may return before the program has run, so the loop polls up to 300 × 10 ms, about 3 s,
    // for the marker.
    for (int i = 0; i < 300 && !QFileInfo::exists(marker); ++i) QThread::msleep(10);
    // trimmed() drops the newline that pwd writes.
    EXPECT_EQ(readAll(marker).trimmed(), folder);
}

// ---- writing ------------------------------------------------------------------------------------

TEST(DesktopEntryWrite, CreatesTheFolderReplacesAnOldEntryAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    // Neither "neu" nor "autostart" exists, so the first write must create both folders. The
    // second write must replace the file rather than fail.
    const QString path = dir.path() + QStringLiteral("/neu/autostart/Kelvano.desktop");
    ASSERT_TRUE(shortcuts::writeEntry(path, "alt\n", false));
    ASSERT_TRUE(shortcuts::writeEntry(path, "neu\n", false));
    EXPECT_EQ(readAll(path), QStringLiteral("neu\n"));
    // QDir::Hidden is included so that a dot-named temporary file left behind would also show up;
    // only the entry may remain.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Kelvano.desktop")});
    // The last argument false leaves the file without execute permission.
    EXPECT_FALSE(QFileInfo(path).isExecutable());
}

TEST(DesktopEntryWrite, TheDesktopLauncherIsExecutable) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Kelvano.desktop");
    ASSERT_TRUE(shortcuts::writeEntry(path, "x\n", true));
    const auto perms = QFile::permissions(path);
    // The launcher gets the owner execute bit, stays readable by others and is not writable by
    // others.
    EXPECT_TRUE(perms & QFileDevice::ExeOwner);
    EXPECT_TRUE(perms & QFileDevice::ReadOther);
    EXPECT_FALSE(perms & QFileDevice::WriteOther);
}

TEST(DesktopEntryWrite, AFolderThatCannotBeMadeFailsWithoutAFile) {
    QTemporaryDir dir;
    // A plain file named Schreibtisch occupies the place of the folder, so the entry's folder
    // cannot be created below it.
    QFile blocker(dir.path() + QStringLiteral("/Schreibtisch"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + QStringLiteral("/Kelvano.desktop");
    // writeEntry reports the failure, and entryExists finds nothing at the path afterwards.
    EXPECT_FALSE(shortcuts::writeEntry(path, "x\n", true));
    EXPECT_FALSE(shortcuts::entryExists(path));
}

TEST(DesktopEntryWrite, FoldersFollowTheUserDirsAndXdgConfigHome) {
    XdgHome xdg;
    // The desktop entry follows XDG_DESKTOP_DIR in user-dirs.dirs, and the autostart entry lies in
    // XDG_CONFIG_HOME/autostart.
    EXPECT_EQ(shortcuts::entryPath(Place::Desktop), xdg.desktopEntry());
    EXPECT_EQ(shortcuts::entryPath(Place::Autostart), xdg.autostartEntry());
}

// ---- the two menu items -------------------------------------------------------------------------

TEST(ShortcutItems, AutostartClickCreatesTheEntryAndASecondClickRemovesIt) {
    // XdgHome is declared before the window, so the environment stays redirected for the window's
    // whole life and is restored only after it is gone.
    XdgHome xdg;
    Window w;
    // A program folder with a blank in its name still gives a working entry.
    const QString programDir = w.sandbox.root.path() + QStringLiteral("/Mein Programm");
    QDir().mkpath(programDir);
    // The program folder is set before start(). The expected Exec is this folder joined with the
    // test binary's file name, not the binary's real location.
    ProgramFolder::setDirs(programDir, w.sandbox.userDir);
    w.start();
    // In a fresh temporary home there is no entry, so the item starts unchecked.
    EXPECT_FALSE(item(w, Place::Autostart)->isChecked());

    item(w, Place::Autostart)->trigger();
    ASSERT_TRUE(QFileInfo::exists(xdg.autostartEntry()));
    EXPECT_TRUE(item(w, Place::Autostart)->isChecked());
    // Creating the autostart entry does not touch the desktop entry or its mark.
    EXPECT_FALSE(item(w, Place::Desktop)->isChecked());
    EXPECT_FALSE(QFileInfo::exists(xdg.desktopEntry()));
    const QString text = readAll(xdg.autostartEntry());
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // The blank in "Mein Programm" makes the Exec value quoted, while Path and Icon below stay
    // unquoted.
    EXPECT_EQ(field(text, QStringLiteral("Exec")), u'"' + programDir + u'/' + exe + u'"');
    EXPECT_EQ(field(text, QStringLiteral("Path")), programDir);
    EXPECT_EQ(field(text, QStringLiteral("Icon")), programDir + QStringLiteral("/kelvano.svg"));
    // The autostart entry is not executable, and no outside command is run for it: the fake shell
    // recorded no call.
    EXPECT_FALSE(QFileInfo(xdg.autostartEntry()).isExecutable());
    EXPECT_TRUE(w.shell.calls.isEmpty());

    // A second click on a present entry deletes it and clears the mark.
    item(w, Place::Autostart)->trigger();
    EXPECT_FALSE(QFileInfo::exists(xdg.autostartEntry()));
    EXPECT_FALSE(item(w, Place::Autostart)->isChecked());
}

TEST(ShortcutItems, TheDesktopLauncherIsExecutableAndMarkedTrustedWhereGioExists) {
    // Each pass gets a fresh home and window: once with the fake shell reporting gio as installed,
    // once without.
    for (const bool haveGio : {true, false}) {
        XdgHome xdg;
        Window w;
        if (haveGio) w.shell.installed = {QStringLiteral("gio")};
        w.start();
        item(w, Place::Desktop)->trigger();
        ASSERT_TRUE(QFileInfo::exists(xdg.desktopEntry()));
        EXPECT_TRUE(item(w, Place::Desktop)->isChecked());
        EXPECT_TRUE(QFileInfo(xdg.desktopEntry()).isExecutable());
        if (haveGio) {
            // With gio present, exactly one command runs, and it marks the new launcher as
            // trusted. Without gio, the launcher is still written executable and no command runs.
            ASSERT_EQ(w.shell.calls.size(), 1);
            EXPECT_EQ(w.shell.calls[0].program, QStringLiteral("/usr/bin/gio"));
            EXPECT_EQ(w.shell.calls[0].arguments,
                      (QStringList{QStringLiteral("set"), xdg.desktopEntry(),
                                   QStringLiteral("metadata::trusted"), QStringLiteral("true")}));
        } else {
            EXPECT_TRUE(w.shell.calls.isEmpty());
        }
    }
}

// An entry written by hand under the same file name is enough to check the item at start, and a
// click deletes it rather than rewriting it.
TEST(ShortcutItems, AHandMadeEntryOfThatNameCountsAsOursAndAClickDeletesIt) {
    XdgHome xdg;
    QDir().mkpath(QFileInfo(xdg.desktopEntry()).absolutePath());
    QFile hand(xdg.desktopEntry());
    ASSERT_TRUE(hand.open(QIODevice::WriteOnly));
    hand.write("[Desktop Entry]\nType=Application\nName=Von Hand\nExec=true\n");
    hand.close();
    Window w;
    w.start();
    EXPECT_TRUE(item(w, Place::Desktop)->isChecked());
    EXPECT_FALSE(item(w, Place::Autostart)->isChecked());
    item(w, Place::Desktop)->trigger();
    EXPECT_FALSE(QFileInfo::exists(xdg.desktopEntry()));
    EXPECT_FALSE(item(w, Place::Desktop)->isChecked());
}

// The autostart entry is a symbolic link to a file that does not exist.
TEST(ShortcutItems, ADanglingLinkCountsAndIsRemovedRatherThanWrittenThrough) {
    XdgHome xdg;
    QDir().mkpath(QFileInfo(xdg.autostartEntry()).absolutePath());
    const QString target = xdg.dir.path() + QStringLiteral("/anderswo.desktop");
    ASSERT_TRUE(QFile::link(target, xdg.autostartEntry()));
    Window w;
    w.start();
    // The link itself counts as an entry, although its target is missing.
    EXPECT_TRUE(item(w, Place::Autostart)->isChecked());
    item(w, Place::Autostart)->trigger();
    // After the click, the link is gone and its target was not created, so nothing was written
    // through the link.
    EXPECT_FALSE(QFileInfo(xdg.autostartEntry()).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(item(w, Place::Autostart)->isChecked());
}

TEST(ShortcutItems, AFailedWriteLeavesTheMarkOffAndChangesMadeOutsideShowAtTheNextClick) {
    XdgHome xdg;
    // A file where the desktop folder should be: the entry cannot be written.
    QDir().mkpath(xdg.home);
    // A plain file where the desktop folder should be makes the desktop write fail.
    QFile blocker(xdg.home + QStringLiteral("/Schreibtisch"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Window w;
    w.start();
    item(w, Place::Desktop)->trigger();
    // The failed write leaves the desktop mark off.
    EXPECT_FALSE(item(w, Place::Desktop)->isChecked());

    // The autostart entry removed by hand: a click on the other item shows that too.
    item(w, Place::Autostart)->trigger();
    ASSERT_TRUE(item(w, Place::Autostart)->isChecked());
    // Both changes happen outside the program: the autostart entry is deleted and the blocking
    // file removed.
    QFile::remove(xdg.autostartEntry());
    ASSERT_TRUE(blocker.remove());
    // This desktop click now succeeds, and it also shows the autostart entry as gone, so both
    // marks are reread on a click on either item.
    item(w, Place::Desktop)->trigger();
    EXPECT_TRUE(item(w, Place::Desktop)->isChecked());
    EXPECT_FALSE(item(w, Place::Autostart)->isChecked());
}

}  // namespace

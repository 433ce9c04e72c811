// "Paket entpacken": a backup copy of the program folder, then the package unpacked into it.
#include "desktop/Unpack.h"
#include "engine/ProgramTexts.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"

#include <QFileInfo>

namespace kelvano {

namespace {

// The replace question lists at most this many names and counts the rest. For example, 20 names
// give 15 lines and then "... und 5 weitere".
constexpr int kNamesShown = 15;

// The package chosen with "&Öffnen...", else the first "*entpacken*.exe" of the program folder;
// the program folder and "/" alone when there is none.
QString findPackage(const frmTip& f) {
    // A path stored in the menu item's "tag" property wins only while it still names an existing
    // file.
    const QString chosen = f.mnu(QStringLiteral("mnuEntpacken"))->property("tag").toString();
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) return chosen;
    const QString name = ProgramFolder::firstMatching(QStringLiteral("*entpacken*.exe"));
    // The fallback "folder/" is not a file, so mnuEntpacken_Click ends right after the backup
    // question.
    return name.isEmpty() ? ProgramFolder::dir() + u'/' : ProgramFolder::readPath(name);
}

MessageRequest question(const QString& text) {
    MessageRequest r;
    r.title = texts::ProductName.toString();
    r.text = text;
    r.buttons = MsgButtons::OkCancel;
    r.icon = MsgIcon::Question;
    return r;
}

// Builds the text from the count, the listed names, the overflow line and the closing question,
// each ending with CR LF.
QString replaceQuestion(const QStringList& names) {
    QString text = QString::number(names.size()) +
                   QStringLiteral(" vorhandene Datei(en) im Programm-Ordner würden ersetzt:\r\n");
    for (qsizetype i = 0; i < names.size() && i < kNamesShown; ++i)
        text += names.at(i) + QStringLiteral("\r\n");
    if (names.size() > kNamesShown)
        text += QStringLiteral("... und %1 weitere\r\n").arg(names.size() - kNamesShown);
    return text + QStringLiteral("\r\nErsetzen?");
}

QString unpackedText(const UnpackResult& result, const QString& package) {
    QString text = QStringLiteral("Entpackt: %1 Datei(en) aus %2").arg(result.files).arg(package);
    // The count of unwritten files is appended only when there is at least one.
    if (!result.failed.isEmpty()) text += QStringLiteral(", %1 nicht geschrieben").arg(result.failed.size());
    return text;
}

}  // namespace

// The steps run in a fixed order: backup question, package check, replace question, unpack. The
// backup is offered even when no package exists. Each rejection or cancel writes its reason to
// status panel 1 and returns before any package file is written.
void frmTip::mnuEntpacken_Click() {
    const QString package = findPackage(*this);
    const QString backupName =
        backupFolderName(texts::ProductName.toString(), clockSource().now(), QLocale::system());
    const QString backupPath = ProgramFolder::writePath(backupName);
    const MessageRequest backup = question(
        package + QStringLiteral("\r\n\r\nVor dem Entpacken eine Ordner-Kopie erstellen?\n") + backupPath);
    // Only Ok copies the program folder and the user folder into the dated backup folder.
    if (dialogs().message(backup) == MsgAnswer::Ok)
        copyFolderFiles({ProgramFolder::dir(), ProgramFolder::userDir()}, backupPath);

    if (!QFileInfo(package).isFile()) return;
    const QString name = QFileInfo(package).fileName();
    StatusPanel* panel = StatusBar1->Panels(1);
    const PackageCheck check = inspectPackage(package);
    if (!check.ok()) {
        QString text = QStringLiteral("Paket abgelehnt, nichts entpackt: %1 (%2)").arg(name, check.reason);
        if (!check.offendingEntry.isEmpty()) text += QStringLiteral(": ") + check.offendingEntry;
        panel->setText(text);
        return;
    }
    // The replace list and the unpack both map each relative entry through
    // ProgramFolder::writePath, so the names asked about are the files written.
    const TargetPath target = [](const QString& relative) { return ProgramFolder::writePath(relative); };
    const QStringList replaced = filesToReplace(check, target);
    // The question is asked only when existing files would be overwritten, and any answer but Ok
    // cancels.
    if (!replaced.isEmpty() && dialogs().message(question(replaceQuestion(replaced))) != MsgAnswer::Ok) {
        panel->setText(QStringLiteral("Entpacken abgebrochen, nichts entpackt: ") + name);
        return;
    }
    const UnpackResult result = unpackPackage(package, check, target);
    if (result.refused) {
        // Only a package that changed since its check stops part way.
        QString text = QStringLiteral("Paket abgelehnt: %1 (%2)").arg(name, result.reason);
        // The text reports the files already written before the refusal, so a partial unpack is
        // visible.
        if (result.files > 0) text += QStringLiteral(", %1 Datei(en) schon entpackt").arg(result.files);
        panel->setText(text);
        return;
    }
    panel->setText(unpackedText(result, name));
}

}  // namespace kelvano

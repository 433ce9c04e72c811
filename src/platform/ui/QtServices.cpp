/*
 * Qt implementations of the dialog, shell and random seams. message and openFile turn the seam's
 * request types into QMessageBox and QFileDialog settings and map the result back. Printing goes
 * through a function looked up in a plugin, and SystemRandom reseeds its engine on request.
 */
#include "platform/ui/QtServices.h"

#include "platform/Plugins.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>

namespace kelvano {

MsgAnswer QtDialogs::message(const MessageRequest& r) {
    QMessageBox box(parent());
    box.setWindowTitle(r.title);
    box.setText(r.text);
    switch (r.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton negative = QMessageBox::NoButton, positive = QMessageBox::Ok;
    switch (r.buttons) {
        case MsgButtons::Ok: buttons = QMessageBox::Ok; break;
        case MsgButtons::OkCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            negative = QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            positive = QMessageBox::Yes;
            negative = QMessageBox::No;
            break;
        case MsgButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            positive = QMessageBox::Yes;
            negative = QMessageBox::Cancel;
            break;
    }
    box.setStandardButtons(buttons);
    // With defaultNegative, Enter picks Cancel or No where that button exists, and an Ok-only box
    // defaults to Ok. Escape is bound to the negative button, so YesNoCancel escapes to Cancel and
    // YesNo to No.
    box.setDefaultButton(r.defaultNegative && negative != QMessageBox::NoButton ? negative : positive);
    if (negative != QMessageBox::NoButton) box.setEscapeButton(negative);
    switch (box.exec()) {
        case QMessageBox::Ok: return MsgAnswer::Ok;
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        // Any other result counts as Ok for an Ok-only box and as Cancel otherwise.
        default: return r.buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
}

// "Text|*.txt;*.log|All|*.*|" gives "Text (*.txt *.log)" and "All (*.*)": the trailing empty part
// has no partner and is dropped, as is any pair whose two halves are both empty.
QStringList dialogFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out.append(parts[i] + QStringLiteral(" (") + patterns + u')');
    }
    return out;
}

std::optional<QString> QtDialogs::openFile(const OpenFileRequest& r) {
    QFileDialog dialog(parent(), r.title, r.initialDir);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = dialogFilters(r.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex is clamped, so 0 selects the first filter and 5 with two filters selects the
        // last.
        dialog.selectNameFilter(filters.value(qBound(1, r.filterIndex, int(filters.size())) - 1));
    }
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtDialogs::printPicture(const QPixmap& picture, QWidget* parentWidget) {
    using Print = void (*)(const QPixmap&, QWidget*, bool*);
    const auto print = pluginFunction<Print>("kelvano_print", "kelvano_print_picture");
    bool printed = false;
    // Without a function from the lookup nothing is printed and false comes back; a parent given
    // by the caller wins over the dialogs' own.
    if (print) print(picture, parentWidget ? parentWidget : parent(), &printed);
    return printed;
}

bool QtShell::startProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool QtShell::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QString QtShell::findProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

void SystemRandom::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The seed XORs the clock's tick count with a random_device draw, so two reseeds within one
    // tick can still get different seeds.
    m_engine.seed(static_cast<std::uint64_t>(ticks) ^ std::random_device{}());
}

double SystemRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

}  // namespace kelvano

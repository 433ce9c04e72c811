/*
 * Records every dialog and shell call in the fake's lists and answers from queues the test filled,
 * with a fixed fallback once a queue is empty.
 */
#include "support/Fakes.h"

namespace kelvano::test {

// An empty queue gives Ok for a plain notice and the negative answer otherwise; the return after
// the switch covers a buttons value outside the four cases.
MsgAnswer FakeDialogs::message(const MessageRequest& r) {
    messages.append(r);
    if (!answers.isEmpty()) return answers.dequeue();
    switch (r.buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::OkCancel: return MsgAnswer::Cancel;
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

std::optional<QString> FakeDialogs::openFile(const OpenFileRequest& r) {
    openRequests.append(r);
    return openAnswers.isEmpty() ? std::nullopt : openAnswers.dequeue();
}

bool FakeDialogs::printPicture(const QPixmap& picture, QWidget*) {
    ++printerRequests;
    printedPicture = picture;
    return printerAnswer;
}

// Only program and arguments are filled here, and only the URL in openUrl, so a test tells the
// kind of call by which fields are set.
bool FakeShell::startProgram(const QString& program, const QStringList& arguments) {
    calls.append({program, arguments, {}});
    return succeed;
}

bool FakeShell::openUrl(const QUrl& url) {
    calls.append({{}, {}, url});
    return succeed;
}

QString FakeShell::findProgram(const QString& name) {
    return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
}

}  // namespace kelvano::test

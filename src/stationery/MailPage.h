#pragma once
// What "E-Mail" hands to the mail program: the mailto: address with subject and body, and the
// small HTML page that shows a slide with its text.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

namespace kelvano::mail {

struct Message {
    QString subject;
    std::optional<QString> body;  // none: the address has no body field
};

// The subject tells how to paste the clipboard into the message; the body, in the text modes and
// the slide window with text, is a blank followed by `text` (the page's plain text in modes 1 and
// 2, tabs as three blanks; the overlay text in mode 5).
Message message(int windowMode, const QString& text);

// "mailto:?Subject=...&body=...", subject and body percent-encoded as UTF-8 in full (all but
// letters, digits and "-._~"), so no character of a page can add a field or end the address.
QByteArray mailtoAddress(const Message& message);

// The mail page of a slide: the picture as the page's background with the overlay text over it,
// lines joined by CR LF and no line end after the last. `pointSize` is written with `locale`'s
// decimal separator.
QString slidePage(const QString& slidePath, const QString& caption, double pointSize,
                  const QLocale& locale = QLocale());

}  // namespace kelvano::mail

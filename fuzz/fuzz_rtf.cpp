// The RTF reader on any bytes: it must never crash, hang or grow without bound, and a paragraph cut
// out as a page must read back with the text it had.
#include "platform/RtfDocument.h"
#include "platform/RtfTextDocument.h"

#include "FuzzCheck.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

using namespace kelvano;

using fuzz::check;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);  // fonts for the text document
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const RtfDocument doc = RtfDocument::fromRtf(bytes);
    const QString text = doc.plainText();
    const QByteArray whole = doc.toRtf();
    check(RtfDocument::fromRtf(whole).plainText() == text, "whole document written and read again");
    const int pages = std::min(doc.paragraphCount(), 16);
    for (int i = 0; i < pages; ++i) {
        const RtfDocument page = RtfDocument::fromRtf(doc.rangeToRtf(i, 1));
        check(page.paragraphCount() == 1 && page.paragraphText(0) == doc.paragraphText(i), "page read back");
        check(page.paragraph(0).format == doc.paragraph(i).format, "page keeps its paragraph format");
    }
    (void)shiftFontSizes(bytes, -2);
    (void)shiftFontSizes(QString::fromLatin1(bytes), 3);
    if (size < 16384) {
        QTextDocument shown;
        renderRtf(doc, shown);
        (void)rtfFromTextDocument(shown).toRtf();
    }
    return 0;
}

// A stationery page and a source page from any bytes: taking the head and composing the document
// must never crash or hang, the head ends with its body start tag once one was seen, and the written
// document is ASCII.
#include "engine/HtmlComposer.h"
#include "platform/TextFile.h"
#include "stationery/Stationery.h"

#include "FuzzCheck.h"

#include <cstdint>

using namespace kelvano;

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte chooses the settings, the rest is split into a stationery and a page at a NUL.
    const std::uint8_t knobs = data[0];
    const QString text = decodeText(QByteArrayView(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    const qsizetype cut = text.indexOf(QChar(0));
    const QString paper = cut >= 0 ? text.left(cut) : text;
    const QString page = cut >= 0 ? text.mid(cut + 1) : QString();

    StationeryHead head((knobs & 1) != 0);
    for (const QString& line : paper.split(QStringLiteral("\r\n")))
        if (!head.addLine(line)) break;
    if (head.complete()) check(head.text().endsWith(u'>'), "a complete head ends with its tag");

    ComposerInput in;
    in.page = page;
    in.dateiAnfang = head.text();
    in.dateiEnde = (knobs & 2) ? QStringLiteral("</body>\r\n</html>") : QString();
    in.buch = QStringLiteral("/tmp/Meine Verse/verse.htm");
    in.stationery = (knobs & 4) ? QStringLiteral("/tmp/Mein Papier/BriefpapierXL.htm") : QStringLiteral("Original");
    in.stationeryIsFile = in.stationeryFolderExists = (knobs & 4) != 0;
    in.sizeStep = static_cast<int>((knobs >> 3) & 7) - 3;
    in.transition = (knobs & 0x40) ? 23 : 0;
    const ComposedPage out = composeHtmlPage(in);
    for (char c : toAsciiHtml(out.document)) check(static_cast<unsigned char>(c) < 0x80, "the document is ASCII");
    check(out.document.contains(QStringLiteral("<BASE href=\"file:///tmp/Meine%20Verse/\">")) ||
              !out.document.contains(QStringLiteral("</head>")),
          "a head gets the base address");
    return 0;
}

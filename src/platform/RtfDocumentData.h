#pragma once
// The inside of RtfDocument, shared by its reader and writer.

#include "platform/RtfDocument.h"

#include <QByteArrayView>

namespace kelvano {

struct RtfDocument::Data {
    std::vector<RtfFont> fonts;
    std::vector<RtfParagraph> paragraphs;
    int codePage = 1252;
    int defaultFont = -1;
    bool lastEnded = true;
};

namespace rtf {

// Reads an RTF document (the bytes begin with "{\rtf") into an empty model.
void read(QByteArrayView bytes, RtfDocument::Data& doc);
// Writes paragraphs [first, first+count) with the fonts and colours they use.
QByteArray write(const RtfDocument::Data& doc, int first, int count);
// The code page that decodes and encodes text in the given font (index into doc.fonts, or -1).
int codePageOfFont(const RtfDocument::Data& doc, int font);

}  // namespace rtf
}  // namespace kelvano

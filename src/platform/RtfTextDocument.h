#pragma once
// The RTF model in and out of a QTextDocument: what the rich-text view shows, and what it gives back
// after the user has edited it.

#include "platform/RtfDocument.h"

class QTextDocument;

namespace kelvano {

// Replaces the content of `target` with the document and its formatting. Runs without a font keep
// the target's default font.
void renderRtf(const RtfDocument& doc, QTextDocument& target);
// The characters [from, to) of a QTextDocument (to = -1: up to the end) as a model; a selection that
// ends at a paragraph's end takes that end with it.
RtfDocument rtfFromTextDocument(const QTextDocument& source, int from = 0, int to = -1);
// Its plain text in the model's form: paragraphs joined by CR LF, line breaks as LF.
QString plainTextOf(const QTextDocument& source);

}  // namespace kelvano

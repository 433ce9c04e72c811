#pragma once
// Quick reads: one random line taken straight from the file, so that the first page of a source of
// any size comes at once. The line is the one after the line that holds the random byte
// floor(size x r); the first line of a file is therefore never drawn. When the random byte lies in
// the last line there is no line after it, and the last line itself is taken whole.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace kelvano {

// Byte offset floor(size x r), kept inside the file.
std::int64_t randomByte(std::int64_t size, double r);

// The raw line after the random byte (or the last line whole); nothing for an empty file or one
// that cannot be read. Only the bytes around that place are read.
std::optional<QByteArray> lineAfterRandomByte(const QString& path, double r);

// A plain-text source: the decoded line; nothing when the file is empty or cannot be read.
std::optional<QString> quickPlainLine(const QString& path, double r);

// An HTML source: random lines are tried until one holds "<font" or a tag that ends a page. The
// search gives up after `QuickHtmlTries` tries, when a try has read the file's last line (as the
// program always did), or when `step` (run after every failed try) returns false.
inline constexpr int QuickHtmlTries = 1000;
struct QuickHtmlResult {
    std::optional<QString> line;
    bool stopped = false;  // `step` returned false
};
QuickHtmlResult quickHtmlLine(const QString& path, const std::function<double()>& random,
                              const std::function<bool()>& step);

// An RTF source: its lines up to and including the first line that holds "\par", each followed by
// CR LF, then one random line, CR LF and "}" (the head, the first paragraph, a random line of RTF
// code and a closing brace). Nothing when no line holds "\par" or the file cannot be read.
std::optional<QByteArray> quickRtfText(const QString& path, double r);

}  // namespace kelvano

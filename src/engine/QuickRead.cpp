/*
 * Carries out the quick reads with a private Probe that seeks to single places in a file instead
 * of reading it whole. lineAfter() takes the byte floor(size x r), skips the rest of that byte's
 * line and returns the line that follows; when there is none, it falls back to the last line,
 * found by scanning backwards from the end. The plain read decodes one such line. The HTML read
 * repeats the draw until a line passes isPageLine. The RTF read copies the head up to the first
 * line holding "\par" and then adds one drawn line.
 */
#include "engine/QuickRead.h"

#include "engine/HtmlPageCutter.h"
#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelvano {

namespace {

// The first CR or LF in d[0, n), or n.
qsizetype lineEnd(const char* d, qsizetype n) {
    // LF is searched over the whole range and CR only before it, so for "a\rb\n" the result is 1.
    const void* lf = std::memchr(d, '\n', n);
    const qsizetype end = lf ? static_cast<const char*>(lf) - d : n;
    const void* cr = std::memchr(d, '\r', end);
    return cr ? static_cast<const char*>(cr) - d : end;
}

// Reads single lines at given places of a file in small pieces, so that a quick read of a file of
// any size touches a few kilobytes. Lines end at CR LF, LF or CR, as the line reader has them.
class Probe {
public:
    struct Line {
        QByteArray bytes;
        std::int64_t next = 0;  // where the following line starts
    };

    explicit Probe(const QString& path) : m_file(path) {
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return;
        m_size = m_file.size();
        // The size is taken before the mark check; a file shorter than 3 bytes reads fewer bytes
        // and counts as having no mark.
        char head[3] = {0, 0, 0};
        m_bom = m_file.read(head, 3) == 3 && head[0] == '\xEF' && head[1] == '\xBB' && head[2] == '\xBF';
    }
    bool isOpen() const { return m_file.isOpen(); }
    std::int64_t size() const { return m_size; }
    bool utf8Bom() const { return m_bom; }
    std::int64_t textStart() const { return m_bom ? 3 : 0; }

    // The line from `pos` to its end; nothing at the end of the file.
    std::optional<Line> lineAt(std::int64_t pos) {
        if (pos >= m_size || !m_file.seek(pos)) return std::nullopt;
        Line line;
        // Pieces start at 4 KiB and double up to 1 MiB while no line end turns up, so a short line
        // costs one small read and a long one only a few.
        qint64 piece = 4096;
        std::int64_t at = pos;
        for (;;) {
            const QByteArray chunk = m_file.read(piece);
            // Running out of data before any line end means this is the file's last line, so next
            // is set to the file size.
            if (chunk.isEmpty()) {
                line.next = m_size;
                return line;
            }
            const char* d = chunk.constData();
            const qsizetype i = lineEnd(d, chunk.size());
            if (i < chunk.size()) {
                line.bytes.append(d, i);
                // i counts from the start of the piece, so at supplies the piece's offset in the
                // file.
                line.next = at + i + 1;
                if (d[i] == '\r') {
                    char c = 0;
                    // A CR that is the last byte of a piece needs one more byte to tell whether an
                    // LF follows; the next lineAt seeks anyway, so the moved position does no
                    // harm.
                    if (i + 1 < chunk.size() ? d[i + 1] == '\n' : (m_file.getChar(&c) && c == '\n')) ++line.next;
                }
                return line;
            }
            line.bytes += chunk;
            at += chunk.size();
            piece = std::min<qint64>(piece * 2, 1 << 20);
        }
    }

    // Where the last line starts: after the file's final line end (if any), the nearest line end
    // before it, or the start of the text.
    std::int64_t lastLineStart() {
        std::int64_t end = m_size;
        auto byteAt = [this](std::int64_t pos) {
            char c = 0;
            return m_file.seek(pos) && m_file.getChar(&c) ? c : '\0';
        };
        // A final LF, CR or CR LF is stepped over first, so the end that closes the last line is
        // not taken as where it starts.
        if (end > textStart() && byteAt(end - 1) == '\n') --end;
        if (end > textStart() && byteAt(end - 1) == '\r') --end;
        constexpr std::int64_t chunk = 1 << 16;
        while (end > textStart()) {
            // Scans back in 64 KiB windows, clamped at the text start so the byte order mark is
            // never searched.
            const std::int64_t from = std::max(textStart(), end - chunk);
            if (!m_file.seek(from)) break;
            const QByteArray bytes = m_file.read(end - from);
            if (bytes.size() != end - from) break;
            const char* d = bytes.constData();
            // The last LF in the window is found first and then any CR after it, so the line end
            // nearest the end wins; for "x\ny" the result is from + 2.
            const void* lf = memrchr(d, '\n', bytes.size());
            const qsizetype after = lf ? static_cast<const char*>(lf) - d + 1 : 0;
            const void* cr = memrchr(d + after, '\r', bytes.size() - after);
            if (cr) return from + (static_cast<const char*>(cr) - d) + 1;
            if (lf) return from + after;
            // No line end in this window, so the window moves back; reaching the text start means
            // the file is one line.
            end = from;
        }
        return textStart();
    }

private:
    QFile m_file;
    std::int64_t m_size = 0;
    bool m_bom = false;
};

std::optional<QByteArray> lineAfter(Probe& file, double r) {
    // An unopened or empty file gives nothing.
    if (!file.isOpen() || file.size() <= 0) return std::nullopt;
    const auto rest = file.lineAt(randomByte(file.size(), r));  // the rest of the line the byte lies in
    // rest->next equals the size when the drawn byte lies in the last line; then the last line is
    // taken whole.
    if (rest && rest->next < file.size()) {
        if (auto line = file.lineAt(rest->next)) return std::move(line->bytes);
    }
    if (auto last = file.lineAt(file.lastLineStart())) return std::move(last->bytes);
    return std::nullopt;
}

}  // namespace

std::int64_t randomByte(std::int64_t size, double r) {
    // Example: size 1000 and r 0.9995 give floor(999.5) = 999; r 1.0 would give 1000 and is
    // clamped to 999, and a negative r is clamped to 0.
    if (size <= 0) return 0;
    const auto pos = static_cast<std::int64_t>(std::floor(static_cast<double>(size) * r));
    return std::clamp<std::int64_t>(pos, 0, size - 1);
}

std::optional<QByteArray> lineAfterRandomByte(const QString& path, double r) {
    Probe file(path);
    return lineAfter(file, r);
}

std::optional<QString> quickPlainLine(const QString& path, double r) {
    Probe file(path);
    const auto raw = lineAfter(file, r);
    if (!raw) return std::nullopt;
    // Only the drawn line is decoded, and the file's BOM flag is passed along to decodeLine.
    return decodeLine(*raw, file.utf8Bom());
}

QuickHtmlResult quickHtmlLine(const QString& path, const std::function<double()>& random,
                              const std::function<bool()>& step) {
    QuickHtmlResult result;
    Probe file(path);
    if (!file.isOpen()) return result;
    std::int64_t at = file.textStart();  // where the last try stopped reading
    for (int tries = 0; tries < QuickHtmlTries; ++tries) {
        // After a try has read the file's last line, at equals the size, so the search ends here
        // with no line.
        if (at >= file.size()) return result;
        const auto rest = file.lineAt(randomByte(file.size(), random()));
        // When the drawn line cannot be read, at becomes the size, so the read below gives nothing
        // and the next try returns.
        at = rest ? rest->next : file.size();
        if (const auto line = file.lineAt(at)) {
            at = line->next;
            QString text = decodeLine(line->bytes, file.utf8Bom());
            if (isPageLine(text)) {
                result.line = std::move(text);
                return result;
            }
        }
        // step runs only after a try that found no page line, including a try that had no
        // following line at all.
        if (!step()) {
            result.stopped = true;
            return result;
        }
    }
    return result;
}

std::optional<QByteArray> quickRtfText(const QString& path, double r) {
    Probe file(path);
    if (!file.isOpen()) return std::nullopt;
    QByteArray text;
    bool paragraph = false;
    // Lines are copied from the text start, after any mark, until one holds "\par"; a file with no
    // such line is read to its end and yields nothing.
    for (std::int64_t at = file.textStart(); !paragraph;) {
        const auto line = file.lineAt(at);
        if (!line) break;
        text += line->bytes;
        text += "\r\n";
        paragraph = line->bytes.contains("\\par");
        at = line->next;
    }
    if (!paragraph) return std::nullopt;
    // The random line can come from anywhere in the file, the head included; when none can be
    // drawn, the text still closes with CR LF and "}".
    if (const auto random = lineAfter(file, r)) text += *random;
    text += "\r\n}";
    return text;
}

}  // namespace kelvano

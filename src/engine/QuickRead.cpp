#include "engine/QuickRead.h"

#include "engine/HtmlPageCutter.h"
#include "platform/TextFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace kelvano {

namespace {

// Where the last line of the file starts: after its final line end (if any) the nearest line end
// before it, or the start of the text.
std::int64_t lastLineStart(const QString& path, std::int64_t textStart) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return textStart;
    std::int64_t end = f.size();
    auto byteAt = [&f](std::int64_t pos) {
        char c = 0;
        return f.seek(pos) && f.getChar(&c) ? c : '\0';
    };
    // One line end closes the last line; it does not start another.
    if (end > textStart && byteAt(end - 1) == '\n') --end;
    if (end > textStart && byteAt(end - 1) == '\r') --end;
    constexpr std::int64_t chunk = 1 << 16;
    while (end > textStart) {
        const std::int64_t from = std::max(textStart, end - chunk);
        if (!f.seek(from)) return textStart;
        const QByteArray bytes = f.read(end - from);
        if (bytes.size() != end - from) return textStart;
        for (qsizetype i = bytes.size() - 1; i >= 0; --i)
            if (bytes[i] == '\n' || bytes[i] == '\r') return from + i + 1;
        end = from;
    }
    return textStart;
}

}  // namespace

std::int64_t randomByte(std::int64_t size, double r) {
    if (size <= 0) return 0;
    const auto pos = static_cast<std::int64_t>(std::floor(static_cast<double>(size) * r));
    return std::clamp<std::int64_t>(pos, 0, size - 1);
}

std::optional<QByteArray> lineAfterRandomByte(LineReader& file, const QString& path, double r) {
    if (!file.isOpen() || file.size() <= 0) return std::nullopt;
    const std::int64_t textStart = file.utf8Bom() ? 3 : 0;
    file.seek(randomByte(file.size(), r));
    QByteArray line;
    file.readRawLine(line);  // the rest of the line the byte lies in
    if (file.readRawLine(line)) return line;
    file.seek(lastLineStart(path, textStart));
    if (file.readRawLine(line)) return line;
    return std::nullopt;
}

std::optional<QString> quickPlainLine(const QString& path, double r) {
    LineReader file(path);
    const auto raw = lineAfterRandomByte(file, path, r);
    if (!raw) return std::nullopt;
    return decodeLine(*raw, file.utf8Bom());
}

QuickHtmlResult quickHtmlLine(const QString& path, const std::function<double()>& random,
                              const std::function<bool()>& step) {
    QuickHtmlResult result;
    LineReader file(path);
    if (!file.isOpen()) return result;
    QByteArray raw;
    for (int tries = 0; tries < QuickHtmlTries; ++tries) {
        if (file.atEnd()) return result;
        file.seek(randomByte(file.size(), random()));
        file.readRawLine(raw);
        if (file.readRawLine(raw)) {
            QString line = decodeLine(raw, file.utf8Bom());
            if (isPageLine(line)) {
                result.line = std::move(line);
                return result;
            }
        }
        if (!step()) {
            result.stopped = true;
            return result;
        }
    }
    return result;
}

std::optional<QByteArray> quickRtfText(const QString& path, double r) {
    LineReader file(path);
    if (!file.isOpen()) return std::nullopt;
    QByteArray text;
    QByteArray line;
    bool paragraph = false;
    while (!paragraph && file.readRawLine(line)) {
        text += line;
        text += "\r\n";
        paragraph = line.contains("\\par");
    }
    if (!paragraph) return std::nullopt;
    if (const auto random = lineAfterRandomByte(file, path, r)) text += *random;
    text += "\r\n}";
    return text;
}

}  // namespace kelvano

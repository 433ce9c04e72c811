/*
 * Converts between bytes and text for the program's files, telling Windows-1252 from UTF-8 line by
 * line and writing Windows-1252 unless a character needs UTF-8 with a BOM. decodeLine holds the
 * per-line rule that decodeText and LineReader::readLine share, so a file read whole and one read
 * line by line decode alike. LineReader keeps a window of the file in m_buf that starts at file
 * offset m_bufStart, with m_bufPos marking the next unread byte. open must come first; seek moves
 * inside the window when it can, and fill slides the window on in 64 KiB chunks.
 */
#include "platform/TextFile.h"

#include <QSaveFile>

namespace kelvano {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to themselves.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool hasHighByte(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// Accepts only shortest-form sequences up to U+10FFFF without surrogates; lead bytes C0, C1 and
// F5..FF fail at once. For C3 A9 the two-byte branch builds (0x03 << 6) | 0x29 = 0xE9.
bool validUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        char32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n) return false;
        for (int k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

// One QChar per byte, so the text is as long as the byte count; bytes below 0x80 and from 0xA0 up
// equal their code point.
QString fromWindows1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        d[i] = (c >= 0x80 && c < 0xA0) ? QChar(kHigh[c - 0x80]) : QChar(c);
    }
    return out;
}

// At the first character without a byte this returns with out partly filled. Only characters
// outside ASCII and 0xA0..0xFF are searched in the 32-entry table, so U+0080 fails while U+0081
// maps back to byte 0x81.
bool toWindows1252(QStringView text, QByteArray& out) {
    out.resize(text.size());
    char* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            d[i] = static_cast<char>(u);
            continue;
        }
        int found = -1;
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == u) {
                found = k;
                break;
            }
        if (found < 0) return false;
        d[i] = static_cast<char>(0x80 + found);
    }
    return true;
}

// A pure ASCII line decodes the same under every rule. "caf" C3 A9 is valid UTF-8 and gives
// "café"; "caf" E9 is not, because E9 opens a three-byte form that is cut short, so it falls to
// Windows-1252 and also gives "café".
QString decodeLine(QByteArrayView line, bool utf8Bom) {
    if (utf8Bom || (hasHighByte(line) && validUtf8(line))) return QString::fromUtf8(line);
    if (!hasHighByte(line)) return QString::fromLatin1(line);
    return fromWindows1252(line);
}

// The BOM is checked once and governs every line. A trailing line end stops the loop without an
// empty line after it, so "a\r\nb\n" comes back as "a\r\nb\n".
QString decodeText(QByteArrayView bytes) {
    bool bom = bytes.startsWith("\xEF\xBB\xBF");
    if (bom) bytes = bytes.sliced(3);
    QString out;
    out.reserve(bytes.size());
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    while (start <= n) {
        qsizetype end = start;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        out += decodeLine(bytes.sliced(start, end - start), bom);
        if (end >= n) break;
        // Keep the line end as it stands.
        if (bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') {
            out += QStringLiteral("\r\n");
            start = end + 2;
        } else {
            out += QChar(bytes[end]);
            start = end + 1;
        }
        if (start == n) break;
    }
    return out;
}

// "é" gives "&#233;", and a surrogate pair is joined first, so U+1F600 gives one "&#128512;"
// rather than two references.
QByteArray toAsciiHtml(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        out += "&#" + QByteArray::number(static_cast<qulonglong>(cp)) + ';';
    }
    return out;
}

// QSaveFile replaces the target only on commit, so a failed or short write leaves the old file as
// it was. The BOM on the UTF-8 fallback makes the readers here decode every line as UTF-8.
bool writeText(const QString& path, const QString& text) {
    QByteArray bytes;
    if (!toWindows1252(text, bytes)) bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool writeTextFile(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    return writeText(path, text);
}

// ---- LineReader ------------------------------------------------------------------------------

namespace {
constexpr qsizetype kChunk = 1 << 16;
}

// peek does not consume the three bytes, so a BOM is skipped by seek afterwards: pos() starts at 3
// and the first line holds no BOM bytes.
bool LineReader::open(const QString& path) {
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) return false;
    m_size = m_file.size();
    m_pos = 0;
    m_bufStart = 0;
    m_buf.clear();
    m_bufPos = 0;
    char head[3] = {0, 0, 0};
    const qint64 got = m_file.peek(head, 3);
    m_bom = got == 3 && head[0] == '\xEF' && head[1] == '\xBB' && head[2] == '\xBF';
    if (m_bom) seek(3);
    return true;
}

void LineReader::close() {
    if (m_file.isOpen()) m_file.close();
    m_buf.clear();
    m_bufPos = 0;
    m_pos = m_size = m_bufStart = 0;
}

// Positions past the end are clamped to size(). A target inside the window, its end included, only
// moves m_bufPos; any other target drops the window.
bool LineReader::seek(std::int64_t pos) {
    if (!m_file.isOpen() || pos < 0) return false;
    if (pos > m_size) pos = m_size;
    if (pos >= m_bufStart && pos <= m_bufStart + m_buf.size()) {
        m_bufPos = static_cast<qsizetype>(pos - m_bufStart);
        m_pos = pos;
        return true;
    }
    if (!m_file.seek(pos)) return false;
    m_buf.clear();
    m_bufPos = 0;
    m_bufStart = pos;
    m_pos = pos;
    return true;
}

bool LineReader::fill() {
    // Drop what was consumed, then append the next chunk.
    if (m_bufPos > 0) {
        m_buf.remove(0, m_bufPos);
        m_bufStart += m_bufPos;
        m_bufPos = 0;
    }
    if (!m_file.seek(m_bufStart + m_buf.size())) return false;
    const QByteArray more = m_file.read(kChunk);
    if (more.isEmpty()) return false;
    m_buf += more;
    return true;
}

// When no line end is buffered, more is read and the scan resumes after the bytes already checked.
// A last line without a line end comes back whole, and a final line end yields no extra empty
// line.
bool LineReader::readRawLine(QByteArray& line) {
    line.clear();
    if (!m_file.isOpen()) return false;
    if (m_pos >= m_size && m_bufPos >= m_buf.size()) return false;
    qsizetype scanFrom = m_bufPos;
    for (;;) {
        const char* data = m_buf.constData();
        const qsizetype n = m_buf.size();
        qsizetype i = scanFrom;
        while (i < n && data[i] != '\n' && data[i] != '\r') ++i;
        if (i < n) {
            // A CR at the very end of the buffer may be the first half of CR LF.
            if (data[i] == '\r' && i + 1 == n) {
                // rel counts from the line start because fill() drops consumed bytes and shifts
                // indices. For a 10-byte line whose CR is the last buffered byte, rel is 10; if
                // the next chunk starts with LF, the scan resumes at the CR and takes CR LF
                // together.
                const qsizetype rel = i - m_bufPos;
                if (fill()) {
                    scanFrom = m_bufPos + rel;
                    continue;
                }
                // fill() may have moved the buffer: count from where the line starts now.
                line = QByteArray(m_buf.constData() + m_bufPos, rel);
                m_bufPos += rel + 1;
                m_pos = m_bufStart + m_bufPos;
                return true;
            }
            line = QByteArray(data + m_bufPos, i - m_bufPos);
            qsizetype next = i + 1;
            if (data[i] == '\r' && next < n && data[next] == '\n') ++next;
            m_bufPos = next;
            m_pos = m_bufStart + m_bufPos;
            return true;
        }
        const qsizetype consumed = n - m_bufPos;
        if (!fill()) {
            if (consumed == 0 && m_bufPos >= m_buf.size()) return false;
            line = QByteArray(m_buf.constData() + m_bufPos, m_buf.size() - m_bufPos);
            m_bufPos = m_buf.size();
            m_pos = m_bufStart + m_bufPos;
            return true;
        }
        scanFrom = m_bufPos + consumed;
    }
}

bool LineReader::readLine(QString& line) {
    QByteArray raw;
    if (!readRawLine(raw)) return false;
    line = decodeLine(raw, m_bom);
    return true;
}

}  // namespace kelvano

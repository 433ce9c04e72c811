/*
 * Streams a file through one growing buffer. more() appends a block after the unfinished tail, and
 * next() scans for the next CR or LF and hands out a view into that buffer. Because the view
 * points into m_buf, a later more() that drops consumed bytes or reallocates makes it invalid, so
 * each line must be used before the next is asked for. m_begin marks the next line in the buffer
 * and m_pos marks the same place in the file, with the skipped byte order mark counted.
 */
#include "engine/LineBlocks.h"

#include <algorithm>
#include <cstring>

namespace kelvano {

namespace {
// Bytes read per call of more(): 1 << 20, one MiB.
constexpr qsizetype kBlock = 1 << 20;
}

LineBlocks::LineBlocks(const QString& path) : m_file(path) {
    // A file that cannot be opened reads as empty: with m_end set and the buffer empty, next()
    // returns false on its first call.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_end = true;
        return;
    }
    // The first block has to be in the buffer before the mark can be checked; a found mark moves
    // both the buffer start and the file position past its 3 bytes.
    more();
    m_bom = m_buf.startsWith("\xEF\xBB\xBF");
    if (m_bom) m_begin = m_pos = 3;
}

bool LineBlocks::more() {
    if (m_end) return false;
    // Keep the unfinished line, drop what was handed out.
    if (m_begin > 0) {
        // Dropping the handed-out bytes before each read keeps the buffer at about one block plus
        // the longest unfinished line.
        m_buf.remove(0, m_begin);
        m_begin = 0;
    }
    const qsizetype kept = m_buf.size();
    // A line longer than a block grows the buffer by doubling, not block by block.
    if (kept + kBlock > m_buf.capacity()) m_buf.reserve(std::max(2 * m_buf.capacity(), kept + kBlock));
    // The buffer is sized for a whole block, then cut back to what the read returned; a failed
    // read (-1) counts as 0 bytes and ends the file.
    m_buf.resize(kept + kBlock);
    const qint64 got = m_file.read(m_buf.data() + kept, kBlock);
    m_buf.resize(kept + std::max<qint64>(got, 0));
    if (got <= 0) m_end = true;
    return got > 0;
}

bool LineBlocks::next(QByteArrayView& line) {
    // scan lets a rescan after more() go on where the last scan stopped rather than at the start
    // of the line.
    qsizetype scan = m_begin;
    for (;;) {
        const char* d = m_buf.constData();
        const qsizetype n = m_buf.size();
        qsizetype i = scan;
        // One pass finds the next LF with memchr and then the first CR before it, so i lands on
        // whichever line end comes first, or on n.
        while (i < n && d[i] != '\n' && d[i] != '\r') {
            const void* hit = std::memchr(d + i, '\n', n - i);
            const qsizetype lf = hit ? static_cast<const char*>(hit) - d : n;
            const void* cr = std::memchr(d + i, '\r', lf - i);
            i = cr ? static_cast<const char*>(cr) - d : lf;
        }
        // A CR as the last byte read may be the first half of CR LF.
        if (i < n && !(d[i] == '\r' && i + 1 == n && !m_end)) {
            qsizetype after = i + 1;
            // A CR followed by LF is a single line end, so "ab\r\ncd" yields "ab" and then "cd".
            if (d[i] == '\r' && after < n && d[after] == '\n') ++after;
            line = QByteArrayView(d + m_begin, i - m_begin);
            m_pos += after - m_begin;
            m_begin = after;
            return true;
        }
        // At the end of the file, bytes after the last line end form a final line with no end; a
        // file that ends in a line end yields no empty line after it.
        if (m_end) {
            if (m_begin >= n) return false;
            line = QByteArrayView(d + m_begin, n - m_begin);
            m_pos += n - m_begin;
            m_begin = n;
            return true;
        }
        // The unfinished length is kept because more() shifts the buffer so that m_begin becomes
        // 0.
        const qsizetype unfinished = i - m_begin;
        more();
        scan = m_begin + unfinished;
    }
}

}  // namespace kelvano

/*
 * Creates archive bytes in memory for unpack tests. Each entry is described by an EntrySpec, which
 * the small helpers fill with a kind and permission default. makeArchive writes the entries with
 * libarchive into one fixed buffer and returns only the written part. makeSelfExtractor prepends a
 * program stub to such a zip and shifts the zip's stored offsets by the stub's length, using the
 * little-endian helpers in detail. readBytes and writeBytes move the results to and from disk.
 */
#pragma once
// Builds small packages for the unpack tests: zip or tar.gz archives with chosen entries (names
// and link kinds a packer would never write included) and self-extractors made from a zip.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <vector>

namespace kelvano::test {

struct EntrySpec {
    enum Kind { File, Dir, Symlink, Hardlink };
    QByteArray name;  // as stored, bytes
    QByteArray data;
    Kind kind = File;
    QByteArray link;  // target of a link
    // Passed to archive_entry_set_perm; folder() uses 0755 and symbolicLink() uses 0777.
    int mode = 0644;
};

inline EntrySpec file(const QByteArray& name, const QByteArray& data, int mode = 0644) {
    return {name, data, EntrySpec::File, {}, mode};
}
inline EntrySpec folder(const QByteArray& name) { return {name, {}, EntrySpec::Dir, {}, 0755}; }
inline EntrySpec symbolicLink(const QByteArray& name, const QByteArray& target) {
    return {name, {}, EntrySpec::Symlink, target, 0777};
}
inline EntrySpec hardLink(const QByteArray& name, const QByteArray& target) {
    return {name, {}, EntrySpec::Hardlink, target, 0644};
}

enum class ArchiveFormat { Zip, TarGz };

// With a passphrase the zip's entries are encrypted.
inline QByteArray makeArchive(const QList<EntrySpec>& entries, ArchiveFormat format = ArchiveFormat::Zip,
                              const char* passphrase = nullptr) {
    // 4 << 20 is 4,194,304 bytes. The whole archive must fit here, and `used` receives the byte
    // count libarchive wrote.
    std::vector<char> buffer(4 << 20);
    size_t used = 0;
    archive* a = archive_write_new();
    if (format == ArchiveFormat::Zip) {
        archive_write_set_format_zip(a);
        if (passphrase) {
            // Encryption is an option of the zip writer only; the tar branch ignores the
            // passphrase.
            archive_write_set_options(a, "zip:encryption=zipcrypt");
            archive_write_set_passphrase(a, passphrase);
        }
    } else {
        archive_write_set_format_pax_restricted(a);
        archive_write_add_filter_gzip(a);
    }
    archive_write_open_memory(a, buffer.data(), buffer.size(), &used);
    for (const EntrySpec& s : entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_copy_pathname(e, s.name.constData());
        // A fixed modification time, so entry timestamps do not depend on when the test runs.
        archive_entry_set_mtime(e, 1700000000, 0);
        switch (s.kind) {
            case EntrySpec::File:
                archive_entry_set_filetype(e, AE_IFREG);
                archive_entry_set_size(e, s.data.size());
                break;
            case EntrySpec::Dir:
                archive_entry_set_filetype(e, AE_IFDIR);
                break;
            case EntrySpec::Symlink:
                archive_entry_set_filetype(e, AE_IFLNK);
                archive_entry_copy_symlink(e, s.link.constData());
                break;
            // A hard link is stored as a regular-file header naming its target, with size 0 and no
            // data.
            case EntrySpec::Hardlink:
                archive_entry_set_filetype(e, AE_IFREG);
                archive_entry_copy_hardlink(e, s.link.constData());
                archive_entry_set_size(e, 0);
                break;
        }
        archive_entry_set_perm(e, s.mode);
        archive_write_header(a, e);
        // Folders, links and empty files get a header only.
        if (s.kind == EntrySpec::File && !s.data.isEmpty())
            archive_write_data(a, s.data.constData(), s.data.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    // Copies just the `used` bytes, not the whole buffer.
    return QByteArray(buffer.data(), qsizetype(used));
}

namespace detail {
inline quint32 le32(const QByteArray& b, qsizetype at) {
    quint32 v = 0;
    // Reads the high byte first and shifts it up: bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint8(b[at + i]);
    return v;
}
inline quint16 le16(const QByteArray& b, qsizetype at) {
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}
inline void put32(QByteArray& b, qsizetype at, quint32 v) {
    // Writes the low byte first, mirroring le32.
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}
}  // namespace detail

// A program stub followed by the zip, with the zip's offsets moved past the stub as the packers of
// self-extractors write them.
inline QByteArray makeSelfExtractor(const QByteArray& zip) {
    // The shift below uses stub.size() measured after the replace, so it equals the exact number
    // of bytes placed in front of the zip.
    QByteArray stub("MZ\x90\x00\x03\x00\x00\x00", 8);
    stub += QByteArray(4096 - stub.size(), '\x00');
    stub.replace(64, 38, "This program cannot be run in DOS mode.");
    QByteArray out = stub + zip;
    // The last end-of-central-directory signature; without one the bytes are returned unpatched.
    const qsizetype eocd = out.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0) return out;
    // At EOCD offset 16 is the central directory's start, and at offset 10 its entry count.
    const quint32 cdOffset = detail::le32(out, eocd + 16) + quint32(stub.size());
    detail::put32(out, eocd + 16, cdOffset);
    const int count = detail::le16(out, eocd + 10);
    qsizetype at = cdOffset;
    // Stops after `count` headers or at the first position without a central-header signature.
    for (int i = 0; i < count && out.mid(at, 4) == QByteArray("PK\x01\x02", 4); ++i) {
        detail::put32(out, at + 42, detail::le32(out, at + 42) + quint32(stub.size()));
        // Each central header is 46 bytes plus its name, extra and comment lengths read at offsets
        // 28, 30 and 32. Offset 42 holds the local header's position, which is also shifted.
        at += 46 + detail::le16(out, at + 28) + detail::le16(out, at + 30) + detail::le16(out, at + 32);
    }
    return out;
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    // An unreadable file yields "<missing>" rather than empty bytes, so a comparison with expected
    // content fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace kelvano::test

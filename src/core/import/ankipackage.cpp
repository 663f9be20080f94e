// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankipackage.h"

#include "core/import/ankiprotobuf.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>
#include <zstd.h>

#include <memory>

namespace {

// Takes the collection out of a zip archive, opened from a path or from bytes, without unpacking
// anything onto the disk. Both ways in meet in openedArchive, which owns the archive from then on
// and hands it to readArchive. That checks the entry names, settles the version from the meta
// entry or from the names present, reads the collection through readEntry and unpacks it where it
// is a zstd frame. Results go into locals first, so the caller's package changes only on success.
constexpr char MetaEntry[] = "meta";
constexpr char LatestCollection[] = "collection.anki21b";
constexpr char SecondCollection[] = "collection.anki21";
constexpr char FirstCollection[] = "collection.anki2";
// The meta entry is a few bytes; anything larger is not one.
constexpr qint64 MetaLimit = 4096;
constexpr qint64 ReadChunk = qint64(1) << 20;

// zip_discard closes the archive without writing changes back, which suits one that is only read.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

QString notAPackage(const QString& why) {
    return AnkiPackage::tr("This is not an Anki package that can be read: %1").arg(why);
}

// Whether an entry's name could lead out of a folder it were unpacked into.
bool leadsOutside(const QString& name) {
    if (name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u'\0'))
        return true;
    // Backslashes count as separators too, and only a whole part counts: "a\..\b" is refused,
    // "a..b" is not.
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return parts.contains(QStringLiteral(".."));
}

bool hasEntry(zip_t* archive, const char* name) {
    return zip_name_locate(archive, name, 0) >= 0;
}

// The entry's bytes, refused when it claims or turns out to hold more than limit.
FileResult readEntry(zip_t* archive, const char* name, qint64 limit, QByteArray& bytes) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0)
        return FileResult::failure(notAPackage(AnkiPackage::tr("it has no %1.").arg(name)));
    // The claimed size only allows an early refusal; the loop below holds the limit against the
    // bytes that really come out.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > quint64(limit))
        return FileResult::failure(
            notAPackage(AnkiPackage::tr("its %1 claims %2 MB unpacked, more than can be read.")
                            .arg(QLatin1String(name))
                            .arg(stat.size >> 20)));
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen(archive, name, 0));
    if (!file)
        return FileResult::failure(
            notAPackage(AnkiPackage::tr("its %1 cannot be unpacked.").arg(QLatin1String(name))));
    QByteArray read;
    read.reserve(qsizetype(std::min<quint64>(stat.size, quint64(limit))));
    while (true) {
        const qsizetype at = read.size();
        // One byte past the limit may be asked for, so that too much shows. With a limit of 4096
        // the first chunk is 4097 bytes: an entry of 4096 then leaves a chunk of 1, which reads
        // nothing and ends the loop, while 4097 bytes leave a chunk of 0 and are refused.
        const qint64 chunk = std::min(ReadChunk, limit + 1 - at);
        if (chunk <= 0)
            return FileResult::failure(
                notAPackage(AnkiPackage::tr("its %1 unpacks to more than can be read.")
                                .arg(QLatin1String(name))));
        read.resize(at + qsizetype(chunk));
        const zip_int64_t got = zip_fread(file.get(), read.data() + at, zip_uint64_t(chunk));
        if (got < 0)
            return FileResult::failure(
                notAPackage(AnkiPackage::tr("its %1 is damaged.").arg(QLatin1String(name))));
        // A read may bring fewer bytes than asked for, so the array is cut back to what came; only
        // a read of 0 is the end.
        read.resize(at + qsizetype(got));
        if (got == 0)
            break;
    }
    bytes = std::move(read);
    return FileResult::success();
}

// Which collection the meta entry names: 1, 2 or 3, or 0 when it names none we know.
int versionFromMeta(const QByteArray& meta) {
    const std::optional<quint64> version = protobufVarint(meta, 1);
    // Compared before narrowing to int, so a huge value cannot wrap into 1 to 3. An empty or
    // damaged meta gives 0 as well.
    return version && *version >= 1 && *version <= 3 ? int(*version) : 0;
}

FileResult readArchive(zip_t* archive, QByteArray& collection, int& version) {
    // Every name is checked before any entry is read, so one bad name refuses the whole package.
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            return FileResult::failure(
                notAPackage(AnkiPackage::tr("its list of files is damaged.")));
        const QString entry = QString::fromUtf8(name);
        if (leadsOutside(entry))
            return FileResult::failure(notAPackage(
                AnkiPackage::tr("it holds a file named \"%1\", which leads out of its folder.")
                    .arg(entry)));
    }
    version = 0;
    // A meta entry decides alone: if it names version 3 and that collection is absent, readEntry
    // fails and no older collection is tried in its place.
    if (hasEntry(archive, MetaEntry)) {
        QByteArray meta;
        if (FileResult read = readEntry(archive, MetaEntry, MetaLimit, meta); !read.ok)
            return read;
        version = versionFromMeta(meta);
        if (version == 0)
            return FileResult::failure(
                AnkiPackage::tr("This package was made by a version of Anki that this program "
                                "does not know. Export it from Anki with \"Support older Anki "
                                "versions\" ticked, and import that."));
    } else if (hasEntry(archive, SecondCollection)) {
        // Without a meta entry, collection.anki21 wins where both older names are present.
        version = 2;
    } else if (hasEntry(archive, FirstCollection)) {
        version = 1;
    } else {
        return FileResult::failure(notAPackage(AnkiPackage::tr("it holds no collection.")));
    }
    const char* name = version == 3   ? LatestCollection
                       : version == 2 ? SecondCollection
                                      : FirstCollection;
    QByteArray bytes;
    if (FileResult read = readEntry(archive, name, AnkiPackage::CollectionLimit, bytes); !read.ok)
        return read;
    // The latest form is compressed; an older one may be too where a converter wrote it.
    if (bytes.startsWith("\x28\xb5\x2f\xfd")) {
        // Those four bytes open a zstd frame; a plain SQLite file begins with "SQLite format 3"
        // and passes by unchanged. The limit holds twice, for the packed entry and for what it
        // unpacks to.
        QByteArray unpacked;
        if (!zstdDecompress(bytes, AnkiPackage::CollectionLimit, unpacked))
            return FileResult::failure(notAPackage(
                AnkiPackage::tr("its %1 is damaged or unpacks to more than can be read.")
                    .arg(QLatin1String(name))));
        bytes = std::move(unpacked);
    }
    collection = std::move(bytes);
    return FileResult::success();
}

FileResult openedArchive(zip_t* archive, int error, QByteArray& collection, int& version) {
    if (!archive) {
        if (error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS)
            return FileResult::failure(notAPackage(AnkiPackage::tr("it is not a zip file.")));
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        // The text belongs to reason, so it is copied into a QString before zip_error_fini frees
        // it.
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        return FileResult::failure(notAPackage(why + u'.'));
    }
    // From here every return closes the archive. The entry opened in readEntry is closed by then,
    // as its owner ends with that function.
    Archive owned(archive);
    return readArchive(archive, collection, version);
}

} // namespace

// Decodes step by step into a growing array, since a frame need not state its size; bytes is left
// as it was on failure.
bool zstdDecompress(QByteArrayView packed, qint64 limit, QByteArray& bytes) {
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                      &ZSTD_freeDStream);
    if (!stream || ZSTD_isError(ZSTD_initDStream(stream.get())))
        return false;
    // Frames that claim a size are given it at once, within the limit.
    const unsigned long long claimed =
        ZSTD_getFrameContentSize(packed.data(), size_t(packed.size()));
    if (claimed == ZSTD_CONTENTSIZE_ERROR)
        return false;
    if (claimed != ZSTD_CONTENTSIZE_UNKNOWN && claimed > quint64(limit))
        return false;
    QByteArray out;
    out.reserve(claimed == ZSTD_CONTENTSIZE_UNKNOWN ? packed.size() * 4 : qsizetype(claimed));
    ZSTD_inBuffer input{packed.data(), size_t(packed.size()), 0};
    // The decoder returns 0 once a frame is complete and fully handed out; 1 stands for "not
    // finished" before the first call. As the loop also runs while input is left, a second frame
    // after the first is decoded and appended too.
    size_t pending = 1;
    while (input.pos < input.size || pending != 0) {
        const qsizetype at = out.size();
        const qint64 room = std::min<qint64>(qint64(ZSTD_DStreamOutSize()), limit + 1 - at);
        if (room <= 0)
            return false;
        out.resize(at + qsizetype(room));
        ZSTD_outBuffer output{out.data() + at, size_t(room), 0};
        pending = ZSTD_decompressStream(stream.get(), &output, &input);
        if (ZSTD_isError(pending))
            return false;
        out.resize(at + qsizetype(output.pos));
        // The input is used up, nothing came out and the frame is still open, so another call
        // could bring nothing more.
        if (output.pos == 0 && input.pos == input.size && pending != 0)
            return false; // cut short
    }
    // Output of exactly limit + 1 bytes can end the loop without another look at room, so it is
    // caught here.
    if (out.size() > limit)
        return false;
    bytes = std::move(out);
    return true;
}

FileResult AnkiPackage::read(const QString& path, AnkiPackage& package) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileResult::failure(tr("%1 does not exist.").arg(path));
    if (!info.isFile())
        return FileResult::failure(notAPackage(tr("it is not a file.")));
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive && error == ZIP_ER_OPEN) {
        // libzip reports only that opening failed; a second try through QFile gets the system's
        // reason as text.
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return FileResult::failure(tr("%1 cannot be opened: %2").arg(path, file.errorString()));
    }
    QByteArray collection;
    int version = 0;
    FileResult result = openedArchive(archive, error, collection, version);
    if (result.ok) {
        package.m_collection = std::move(collection);
        package.m_version = version;
    }
    return result;
}

FileResult AnkiPackage::fromBytes(const QByteArray& zip, AnkiPackage& package) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the buffer with zip, whose bytes must outlive the archive. They
    // do, as openedArchive closes it before returning.
    zip_source_t* source =
        zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    // An opened archive owns its source and frees it on closing; a failed open leaves that to the
    // caller.
    if (!archive && source)
        zip_source_free(source);
    QByteArray collection;
    int version = 0;
    FileResult result = openedArchive(archive, code, collection, version);
    if (result.ok) {
        package.m_collection = std::move(collection);
        package.m_version = version;
    }
    return result;
}

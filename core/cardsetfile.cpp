#include "core/cardsetfile.h"

#include "core/cp1252codec.h"
#include "core/fileentry.h"
#include "core/filereplacer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>

namespace {

// Far more than any card set, even after many appends; the whole file is held in memory
// while cards are appended to it.
constexpr qint64 LargestAppendTarget = 64 * 1024 * 1024;

// The reader gives a plain line back unchanged (up to trailing spaces, which storing
// a text pads anyway) unless it holds a separator or starts the way a quoted or
// space-led item does.
bool fitsPlainLine(const QString& text) {
    const QString trimmed = withoutTrailingSpaces(text);
    if (trimmed.startsWith(QLatin1Char(' ')) || trimmed.startsWith(QLatin1Char('"')))
        return false;
    return !trimmed.contains(QLatin1Char(',')) && !trimmed.contains(QLatin1Char('\r')) &&
           !trimmed.contains(QLatin1Char('\n'));
}

QString withTypographicQuotes(const QString& text) {
    QString result = text;
    bool opening = true;
    for (QChar& c : result) {
        if (c == QLatin1Char('"')) {
            c = opening ? QChar(0x201C) : QChar(0x201D);
            opening = !opening;
        }
    }
    return result;
}

// Where a save really lands: QSaveFile follows symbolic links the same way.
QFileInfo finalTarget(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 32; ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info;
}

// What editors may leave after the last record: an empty line, a few spaces, or the
// end-of-file byte of DOS. (The reader has already skipped the spaces before an item.)
bool isEndPadding(const QString& front) {
    const QString text = withoutTrailingSpaces(front);
    return text.isEmpty() || text == QChar(0x1A);
}

QString joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

// The bytes of a whole file: Windows-1252 when every character fits and the bytes do not
// begin the way the UTF-8 mark does (the reader would take them for it), otherwise UTF-8
// behind the mark.
QByteArray encodeWholeFile(const QString& text) {
    if (Cp1252::canEncode(text)) {
        const QByteArray bytes = Cp1252::encode(text);
        if (!bytes.startsWith(Utf8ByteOrderMark))
            return bytes;
    }
    return Utf8ByteOrderMark + text.toUtf8();
}

QStringList cardLines(const CardSet& set, int first, bool asStored, bool* quotesReplaced) {
    const int count = qBound(0, set.count(), MaxCards);
    QStringList lines;
    for (int i = first; i <= count; ++i) {
        lines << itemLine(asStored ? set[i].storedFront() : set[i].trimmedFront(), quotesReplaced);
        lines << itemLine(asStored ? set[i].storedBack() : set[i].trimmedBack(), quotesReplaced);
    }
    return lines;
}

// The whole file that cards are to be appended to; a name not taken yet reads as empty.
FileResult readForAppending(FileOperations& files, const QString& path, QByteArray& bytes) {
    FileStatus status;
    int error = files.status(path, status);
    if (error == ENOENT)
        return FileResult::success();
    if (error == 0 && status.size > LargestAppendTarget)
        return FileResult::failure(
            QCoreApplication::translate(
                "CardSetFile", "The file is larger than %1 MB, far larger than a card set, so "
                               "nothing was appended.")
                .arg(LargestAppendTarget / (1024 * 1024)));
    int handle = -1;
    if (error == 0)
        error = files.openForReading(path, handle);
    if (error == 0) {
        error = files.read(handle, 0, status.size, bytes);
        files.close(handle); // the bytes are read; closing cannot change them
    }
    if (error != 0)
        return FileResult::systemFailure(
            QCoreApplication::translate("CardSetFile", "The file could not be read"), error);
    return FileResult::success();
}

} // namespace

QString itemLine(const QString& text, bool* quotesReplaced) {
    if (fitsPlainLine(text))
        return text;
    if (!text.contains(QLatin1Char('"')))
        return QLatin1Char('"') + text + QLatin1Char('"');
    if (quotesReplaced)
        *quotesReplaced = true;
    return QLatin1Char('"') + withTypographicQuotes(text) + QLatin1Char('"');
}

QByteArray encodeLines(const QStringList& lines) {
    return encodeWholeFile(joinLines(lines));
}

FileResult readCardSetFile(const QString& path, CardSet& set) {
    if (const auto why = notAFile(QFileInfo(path)))
        return FileResult::failure(*why);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(file.errorString());

    // Read into a copy, so that a failure halfway leaves the set as it was.
    auto loaded = std::make_unique<CardSet>(set);
    TextItemReader reader(file);
    int records = 0;
    while (!reader.atEnd() && records <= MaxCards) {
        const QString front = reader.readItem();
        const bool backMissing = reader.atEnd();
        const QString back = reader.readItem();
        if (backMissing && isEndPadding(front))
            break;
        (*loaded)[records].setFront(front);
        (*loaded)[records].setBack(back);
        ++records;
    }
    if (reader.failed())
        return FileResult::failure(reader.errorString());
    if (reader.cutShort())
        return FileResult::failure(
            QCoreApplication::translate(
                "CardSetFile", "It is not a card set: it is far larger than a set of %1 cards "
                               "can be.")
                .arg(MaxCards));
    if (records == 0)
        return FileResult::failure(
            QCoreApplication::translate("CardSetFile", "The file holds no cards."));
    if (records == 1) {
        // Titles only: give the set one blank card, so that no window sees an empty set.
        (*loaded)[1].setFront(QString());
        (*loaded)[1].setBack(QString());
        records = 2;
    }
    loaded->setCount(records - 1);
    set = *loaded;
    return FileResult::success();
}

FileResult writeCardSetFile(const QString& path, const CardSet& set, FileOperations& files) {
    bool quotesReplaced = false;
    const QByteArray bytes = encodeLines(cardLines(set, 0, false, &quotesReplaced));
    FileResult result = replaceFileContents(path, bytes, files);
    result.quotesReplaced = result.ok && quotesReplaced;
    return result;
}

FileResult replaceFileContents(const QString& path, const QByteArray& bytes,
                               FileOperations& files) {
    const QFileInfo target = finalTarget(path);
    if (const auto why = notAFile(target))
        return FileResult::failure(*why);
    return FileReplacer(files).replace(target.filePath(), bytes);
}

FileResult appendToCardSetFile(const QString& path, const CardSet& set, FileOperations& files) {
    const QFileInfo target = finalTarget(path);
    if (const auto why = notAFile(target))
        return FileResult::failure(*why);
    QByteArray old;
    if (const FileResult read = readForAppending(files, target.filePath(), old); !read.ok)
        return read;

    const bool utf8 = old.startsWith(Utf8ByteOrderMark);
    const bool endsWithLineEnd = old.size() == (utf8 ? Utf8ByteOrderMark.size() : 0) ||
                                 old.endsWith('\n') || old.endsWith('\r');
    bool quotesReplaced = false;
    QString text = joinLines(cardLines(set, 1, true, &quotesReplaced));
    if (!endsWithLineEnd)
        text.prepend(QStringLiteral("\r\n"));

    QByteArray bytes;
    if (utf8) {
        bytes = text.toUtf8();
    } else if (old.isEmpty()) {
        bytes = encodeWholeFile(text); // an empty file can take either form
    } else if (Cp1252::canEncode(text)) {
        bytes = Cp1252::encode(text);
    } else {
        return FileResult::failure(QCoreApplication::translate(
            "CardSetFile", "The cards hold characters that this file's character set "
                           "(Windows-1252) cannot store, so nothing was appended. Save the "
                           "set to a file of its own instead."));
    }

    FileResult result = FileReplacer(files).replace(target.filePath(), old + bytes);
    result.quotesReplaced = result.ok && quotesReplaced;
    return result;
}

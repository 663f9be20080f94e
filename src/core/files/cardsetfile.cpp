// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"

#include "core/files/byteordermarks.h"
#include "core/files/cp1252codec.h"
#include "core/files/fileentry.h"
#include "core/files/filereaddevice.h"
#include "core/files/filereplacer.h"
#include "core/import/binaryfile.h"
#include "core/import/filekind.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>

namespace {

// Far more than any card set, even after many appends; the whole file is held in memory
// while cards are appended to it.
constexpr qint64 LargestAppendTarget = 64 * 1024 * 1024;

constexpr QStringView LineEnd = u"\r\n";

// The reader gives a plain line back unchanged (up to trailing spaces) unless it holds a
// separator or starts the way a quoted or space-led item does.
bool fitsPlainLine(QStringView text) {
    const QStringView trimmed = withoutTrailingSpaces(text);
    if (trimmed.startsWith(QLatin1Char(' ')) || trimmed.startsWith(QLatin1Char('"')))
        return false;
    return !trimmed.contains(QLatin1Char(',')) && !trimmed.contains(QLatin1Char('\r')) &&
           !trimmed.contains(QLatin1Char('\n'));
}

void appendWithTypographicQuotes(QString& line, QStringView text) {
    bool opening = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            line += opening ? QChar(0x201C) : QChar(0x201D);
            opening = !opening;
        } else {
            line += c;
        }
    }
}

// A tab, a semicolon, or a "#" or "<" in front would make a file of such lines look like a
// word list, a list of values, a flashcard program's settings lines or XML when it is
// opened: in quotes it cannot.
bool looksLikeAnotherKindsLine(QStringView text) {
    return text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char(';')) ||
           text.startsWith(QLatin1Char('#')) || text.startsWith(QLatin1Char('<'));
}

enum class Quoting {
    AsNeeded, // plain where the reader and the open check take the line as it is
    Always,   // in quotes, even where its own quotes must become typographic ones
};

// Appends the line that carries text (see itemLine), also quoting a text that would look
// like another kind of file where its own quotes allow it.
void appendItemLine(QString& line, QStringView text, bool* quotesReplaced,
                    Quoting quoting = Quoting::AsNeeded) {
    const bool hasQuote = text.contains(QLatin1Char('"'));
    if (quoting == Quoting::AsNeeded && fitsPlainLine(text) &&
        (hasQuote || !looksLikeAnotherKindsLine(text))) {
        line += text;
        return;
    }
    line += QLatin1Char('"');
    if (hasQuote) {
        if (quotesReplaced)
            *quotesReplaced = true;
        appendWithTypographicQuotes(line, text);
    } else {
        line += text;
    }
    line += QLatin1Char('"');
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
    const QStringView text = withoutTrailingSpaces(QStringView(front));
    return text.isEmpty() || text == QChar(0x1A);
}

QString joinLines(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + LineEnd.size();
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += LineEnd;
    }
    return text;
}

// The bytes of a whole file: Windows-1252 when every character fits and the bytes do not
// begin the way the UTF-8 mark does (the reader would take them for it), otherwise UTF-8
// behind the mark.
QByteArray encodeWholeFile(const QString& text) {
    if (const auto bytes = Cp1252::encodeExactly(text);
        bytes && !bytes->startsWith(Utf8ByteOrderMark))
        return *bytes;
    return Utf8ByteOrderMark + text.toUtf8();
}

// A text as it can be written: no text file holds a NUL byte, and one that did would
// not be opened again.
QString writableText(QStringView text) {
    QString written = text.toString();
    written.replace(QChar(0), QChar::ReplacementCharacter);
    return written;
}

// The texts of cards first to Count, front then back: as stored, or as read (without
// trailing spaces).
QStringList cardTexts(const CardSet& set, int first, bool asStored) {
    const int count = qBound(0, set.count(), MaxCards);
    QStringList texts;
    texts.reserve(qMax(0, count - first + 1) * 2);
    for (int i = first; i <= count; ++i) {
        for (const QString* stored : {&set[i].storedFront(), &set[i].storedBack()})
            texts << writableText(asStored ? QStringView(*stored)
                                           : withoutTrailingSpaces(QStringView(*stored)));
    }
    return texts;
}

// The lines of texts, each ended by CR LF, written straight into one text, which is made
// large enough for every plain line at once.
QString itemLines(const QStringList& texts, bool* quotesReplaced) {
    QString text;
    text.reserve(texts.size() * (CardTextLength + LineEnd.size()));
    for (const QString& item : texts) {
        appendItemLine(text, item, quotesReplaced);
        text += LineEnd;
    }
    return text;
}

// Whether the open would take the bytes of a whole file for something else than a card
// set under any name.
bool readsAsAnotherKind(const QByteArray& bytes) {
    const QByteArrayView head =
        QByteArrayView(bytes).first(qMin(bytes.size(), FileKindHeadSize + 1));
    if (signatureOf(head))
        return true;
    const HeadLook look = lookAtHead(head);
    for (const QString& name : {QStringLiteral("set"), QStringLiteral("set.txt"),
                                QStringLiteral("set.csv"), QStringLiteral("set.kvtml")}) {
        if (kindOfFile(name, look) != FileKind::CardSet)
            return true;
    }
    return false;
}

// The bytes of a whole card-set file of texts that the open takes for one under any name.
// Quoting each text that looks like another kind's line does that, unless those texts
// hold quotes of their own, every text is blank or the first one begins the way a PDF or
// a picture does: then the first plain lines are quoted as well, until it does.
QByteArray cardSetFileBytes(const QStringList& texts, bool* quotesReplaced) {
    bool replaced = false;
    QByteArray bytes = encodeWholeFile(itemLines(texts, &replaced));
    if (readsAsAnotherKind(bytes)) {
        QStringList lines;
        for (const QString& text : texts) {
            QString line;
            appendItemLine(line, text, nullptr);
            lines << line;
        }
        for (qsizetype next = 0; next < lines.size() && readsAsAnotherKind(bytes); ++next) {
            if (lines.at(next).startsWith(QLatin1Char('"')))
                continue; // quoted already
            lines[next].clear();
            appendItemLine(lines[next], texts.at(next), nullptr, Quoting::Always);
            bytes = encodeLines(lines);
        }
        replaced = false;
        for (qsizetype i = 0; i < lines.size() && !replaced; ++i)
            replaced =
                lines.at(i).startsWith(QLatin1Char('"')) && texts.at(i).contains(QLatin1Char('"'));
    }
    *quotesReplaced = replaced;
    return bytes;
}

// A file far larger than a card set is not read whole to append to it.
FileResult refuseHugeTarget(FileOperations& files, const QString& path) {
    FileStatus status;
    const int error = files.status(path, status);
    if (error != 0 && error != ENOENT)
        return FileResult::systemFailure(
            QCoreApplication::translate("CardSetFile", "The file could not be examined"), error);
    if (error == 0 && status.size > LargestAppendTarget)
        return FileResult::failure(
            QCoreApplication::translate(
                "CardSetFile", "The file is larger than %1 MB, far larger than a card set, so "
                               "nothing was appended.")
                .arg(LargestAppendTarget / (1024 * 1024)));
    return FileResult::success();
}

} // namespace

QString itemLine(const QString& text, bool* quotesReplaced) {
    if (fitsPlainLine(text))
        return text;
    QString line;
    appendItemLine(line, text, quotesReplaced);
    return line;
}

QByteArray encodeLines(const QStringList& lines) {
    return encodeWholeFile(joinLines(lines));
}

FileResult readCardSetFile(const QString& path, CardSet& set, int* cardsInFile,
                           FileOperations& files) {
    if (const auto why = notAFile(QFileInfo(path)))
        return FileResult::failure(*why);
    FileReadDevice file(files);
    if (!file.openFile(path))
        return FileResult::failure(file.errorString());

    // Read into a copy, so that a failure halfway leaves the set as it was. Records beyond
    // what a set takes are counted, so that the caller can tell that some were left out.
    auto loaded = std::make_unique<CardSet>(set);
    TextItemReader reader(file);
    int records = 0;
    while (!reader.atEnd()) {
        const QString front = reader.readItem();
        const bool backMissing = reader.atEnd();
        const QString back = reader.readItem();
        if (backMissing && isEndPadding(front))
            break;
        if (records <= MaxCards) {
            (*loaded)[records].setFront(front);
            (*loaded)[records].setBack(back);
        }
        ++records;
    }
    if (reader.failed())
        return FileResult::failure(reader.errorString());
    // With every card of a set within the limit, what lies beyond only goes uncounted.
    if (reader.cutShort() && records <= MaxCards)
        return FileResult::failure(
            QCoreApplication::translate(
                "CardSetFile", "It is not a card set: it is far larger than a set of %1 cards "
                               "can be.")
                .arg(MaxCards));
    if (records == 0)
        return FileResult::failure(
            QCoreApplication::translate("CardSetFile", "The file holds no cards."));
    if (cardsInFile)
        *cardsInFile = qMax(1, records - 1);
    if (records == 1) {
        // Titles only: give the set one blank card, so that no window sees an empty set.
        (*loaded)[1].setFront(QString());
        (*loaded)[1].setBack(QString());
        records = 2;
    }
    loaded->setCount(qMin(records - 1, MaxCards));
    set = *loaded;
    return FileResult::success();
}

FileResult writeCardSetFile(const QString& path, const CardSet& set, FileOperations& files) {
    bool quotesReplaced = false;
    const QByteArray bytes = cardSetFileBytes(cardTexts(set, 0, false), &quotesReplaced);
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
    if (FileResult huge = refuseHugeTarget(files, target.filePath()); !huge.ok)
        return huge;

    bool quotesReplaced = false;
    // Made from the file as it is once no other writer of this program is at work on it.
    const auto withNewCards = [&](const QByteArray& old, QByteArray& bytes) {
        const bool utf8 = old.startsWith(Utf8ByteOrderMark);
        const bool endsWithLineEnd = old.size() == (utf8 ? Utf8ByteOrderMark.size() : 0) ||
                                     old.endsWith('\n') || old.endsWith('\r');
        QString text = itemLines(cardTexts(set, 1, true), &quotesReplaced);
        if (!endsWithLineEnd)
            text.prepend(QStringLiteral("\r\n"));

        if (utf8) {
            bytes = old + text.toUtf8();
        } else if (old.isEmpty()) {
            bytes = encodeWholeFile(text); // an empty file can take either form
        } else if (const auto classic = Cp1252::encodeExactly(text)) {
            bytes = old + *classic;
        } else {
            return FileResult::failure(QCoreApplication::translate(
                "CardSetFile", "The cards hold characters that this file's character set "
                               "(Windows-1252) cannot store, so nothing was appended. Save the "
                               "set to a file of its own instead."));
        }
        return FileResult::success();
    };
    FileResult result = FileReplacer(files).change(target.filePath(), withNewCards);
    result.quotesReplaced = result.ok && quotesReplaced;
    return result;
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Which character set a card-set or settings file is in.
enum class FileEncoding {
    Windows1252, // what a file is written in whenever it can carry the texts
    Utf8WithBom, // written only when Windows-1252 cannot carry the texts
};

// Reads the text items of a card-set or settings file: one item per line, or several
// separated by commas, optionally enclosed in double quotes. A line ends at CR LF, a
// lone LF or a lone CR. The file is decoded as it is read, a block at a time, and an
// item keeps at most one code point more than a card holds, so neither a huge file nor
// a huge line makes memory grow. Reading stops after ReadLimit bytes.
class TextItemReader {
public:
    static constexpr qint64 DefaultBlockSize = 64 * 1024;

    // Far more than any card set or settings file: 201 records of 128 characters take a
    // few hundred kilobytes even in UTF-8.
    static constexpr qint64 ReadLimit = 16 * 1024 * 1024;

    explicit TextItemReader(QIODevice& device, qint64 blockSize = DefaultBlockSize);

    FileEncoding encoding() const { return m_encoding; }

    // True when nothing but the end of the file is left.
    bool atEnd();

    // Reads the next item; at the end of the file that is the empty text.
    QString readItem();

    // The device reported a read error (not the normal end of the file).
    bool failed() const { return m_failed; }
    QString errorString() const { return m_device.errorString(); }

    // The file goes on past ReadLimit bytes; what lies beyond was not read.
    bool cutShort() const { return m_cutShort; }

private:
    std::optional<QChar> peek();
    std::optional<QChar> get();
    void fill();
    QByteArray readBlock();
    void decode(const QByteArray& bytes);
    void skipLineEnd(QChar first);
    void skipSpaces();
    // Moves what comes before the next quote or separator into item (up to what an item
    // keeps; nothing when item is null), consumes that character and returns it, or
    // nothing at the end of the file.
    enum class Stop { AtQuote, AtSeparator };
    std::optional<QChar> takeUntil(QString* item, Stop stop);

    QIODevice& m_device;
    const qint64 m_blockSize;
    FileEncoding m_encoding = FileEncoding::Windows1252;
    QByteArray m_pending; // bytes read but not decoded yet
    QString m_buffer;
    qsizetype m_pos = 0;
    qint64 m_bytesRead = 0;
    bool m_encodingKnown = false;
    bool m_deviceDone = false;
    bool m_failed = false;
    bool m_cutShort = false;
};

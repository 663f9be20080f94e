#pragma once

#include <QIODevice>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Which character set a card-set or settings file is in.
enum class FileEncoding {
    Windows1252, // the classic form
    Utf8WithBom, // written only when a text has characters Windows-1252 lacks
};

// Reads the text items of a card-set or settings file: one item per line, or several
// separated by commas, optionally enclosed in double quotes. A line ends at CR LF, a
// lone LF or a lone CR. The file is decoded as it is read, a block at a time, and an
// item keeps at most CardTextLength characters, so neither a huge file nor a huge line
// makes memory grow.
class TextItemReader {
public:
    explicit TextItemReader(QIODevice& device);

    FileEncoding encoding() const { return m_encoding; }

    // True when nothing but the end of the file is left.
    bool atEnd();

    // Reads the next item; at the end of the file that is the empty text.
    QString readItem();

    // The device reported a read error (not the normal end of the file).
    bool failed() const { return m_failed; }
    QString errorString() const { return m_device.errorString(); }

private:
    std::optional<QChar> peek();
    std::optional<QChar> get();
    bool fill();
    void skipLineEnd(QChar first);
    static void keep(QString& item, QChar c);

    QIODevice& m_device;
    FileEncoding m_encoding = FileEncoding::Windows1252;
    QStringDecoder m_utf8{QStringDecoder::Utf8};
    QString m_buffer;
    qsizetype m_pos = 0;
    bool m_started = false;
    bool m_deviceDone = false;
    bool m_failed = false;
};

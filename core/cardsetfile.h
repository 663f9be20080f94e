#pragma once

#include "core/cardset.h"
#include "core/textitemreader.h"

#include <QString>
#include <QStringList>

// What became of a file operation, for the caller to tell the user. The set in memory
// and the file on disk are unchanged whenever ok is false.
struct FileResult {
    bool ok = true;
    QString error;               // why it failed, in the user's words
    bool quotesReplaced = false; // double quotes were written as typographic quotes

    static FileResult failure(const QString& why) { return {false, why, false}; }
};

// The line that carries text in a card-set or settings file: the text itself where the
// reader returns it unchanged, otherwise the text in double quotes. A text that needs
// the quotes and holds a double quote itself has those written as typographic
// quotation marks, and *quotesReplaced is set.
QString ItemLine(const QString& text, bool* quotesReplaced);

// Encodes lines, each ended by CR LF: Windows-1252 when every character fits, otherwise
// (or when those bytes would begin like the byte-order mark) UTF-8 behind the mark.
QByteArray EncodeLines(const QStringList& lines);

// Reads a card-set file into set. The file is read into a copy first; set changes only
// when the whole file was read. A file with the header record only gives one blank
// card; a file with no record at all is refused, and so are folders, pipes, devices and
// files that have not given their records within TextItemReader::ReadLimit bytes. A
// last record made of an empty line, spaces or the DOS end-of-file byte alone is no card.
FileResult ReadCardSetFile(const QString& path, CardSet& set);

// Replaces (or creates) the file with the header and every card, through a temporary
// file in the same folder, so that a failed save leaves the old file intact.
FileResult WriteCardSetFile(const QString& path, const CardSet& set);

// Adds the records of cards 1 to Count after the file's last byte, each text as stored
// (128 characters). Keeps the file's encoding; a file that does not end with a line end
// gets one first. On failure the file is cut back to its old length.
FileResult AppendToCardSetFile(const QString& path, const CardSet& set);

// Writes bytes to path through a temporary file in the same folder.
FileResult ReplaceFileContents(const QString& path, const QByteArray& bytes);

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/cardset.h"
#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "core/files/textitemreader.h"

#include <QString>
#include <QStringList>

// The line that carries text in a card-set or settings file: the text itself where the
// reader returns it unchanged, otherwise the text in double quotes. A text that needs
// the quotes and holds a double quote itself has those written as typographic
// quotation marks, and *quotesReplaced is set.
QString itemLine(const QString& text, bool* quotesReplaced);

// Encodes lines, each ended by CR LF: Windows-1252 when every character fits, otherwise
// (or when those bytes would begin like the byte-order mark) UTF-8 behind the mark.
QByteArray encodeLines(const QStringList& lines);

// Reads a card-set file into set, through files. The file is read into a copy first;
// set changes only when the whole file was read. A file with the header record only
// gives one blank card; a file with no record at all is refused, and so are folders,
// pipes, devices and files that have not given their records within
// TextItemReader::ReadLimit bytes. A last record made of an empty line, spaces or the DOS
// end-of-file byte alone is no card. Of a file with more than MaxCards cards the first
// MaxCards are loaded; *cardsInFile, when given, is set to how many the file holds
// (within the limit).
FileResult readCardSetFile(const QString& path, CardSet& set, int* cardsInFile = nullptr,
                           FileOperations& files = systemFileOperations());

// Replaces (or creates) the file with the header and every card. A text that would make
// the file look like another kind of file when it is opened (a word list, a list of
// values, settings lines, XML, a PDF or a picture) is written in quotes, so that the file
// loads as this set under any name; where a text's own quotes forbid that and nothing else
// does it, they become typographic ones (quotesReplaced). A NUL character is written as
// the replacement character. A failure leaves the old content wherever the disk allows it
// (see FileReplacer); the result tells what the file holds.
FileResult writeCardSetFile(const QString& path, const CardSet& set,
                            FileOperations& files = systemFileOperations());

// Adds the records of cards 1 to Count after the file's last byte, each text as stored
// (128 characters). Keeps the file's encoding; a file that does not end with a line end
// gets one first. The old content and the new records are written together as a
// replace, so the file ends up with every new card or as it was; the old content is read
// under the replace's lock, so that two programs appending at once keep every card.
FileResult appendToCardSetFile(const QString& path, const CardSet& set,
                               FileOperations& files = systemFileOperations());

// Gives path the content bytes through FileReplacer, following links; a target that is
// not an ordinary file is refused.
FileResult replaceFileContents(const QString& path, const QByteArray& bytes,
                               FileOperations& files = systemFileOperations());

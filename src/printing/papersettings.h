// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "printing/backoffset.h"
#include "printing/cardstock.h"

#include <QString>
#include <QStringList>

#include <optional>

// The print window's paper choices, kept in the program's own settings beside the
// settings file (mnemocards.ini, see ProgramSettings): the card stock, and a back-side
// offset for each printer and one for PDF files, since every printer misses by its own
// amount. Each change is written at once, through files; the setters tell whether it was,
// and a failure leaves the file as it was.
namespace PaperSettings {

// Where backs are printed: a printer by its name, or none for PDF files.
using Destination = std::optional<QString>;

CardStock stock();
FileResult setStock(CardStock chosen, FileOperations& files = systemFileOperations());

BackOffset backOffset(const Destination& destination);
FileResult setBackOffset(const Destination& destination, BackOffset offset,
                         FileOperations& files = systemFileOperations());

// Every printer that has an offset kept or was printed on last, the last one first.
QStringList printers();
FileResult setLastPrinter(const QString& name, FileOperations& files = systemFileOperations());

// The file the choices are kept in, for the user's messages.
QString fileName();

} // namespace PaperSettings

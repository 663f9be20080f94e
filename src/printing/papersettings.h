// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/backoffset.h"
#include "printing/cardstock.h"

#include <QString>
#include <QStringList>

#include <optional>

// The print window's paper choices, kept in the program's own settings beside the
// settings file (mnemocards.ini in the desktop's configuration folder of the program):
// the card stock, and a back-side offset for each printer and one for PDF files, since
// every printer misses by its own amount. Each change is written at once; the setters
// return false when it could not be.
namespace PaperSettings {

// Where backs are printed: a printer by its name, or none for PDF files.
using Destination = std::optional<QString>;

CardStock stock();
bool setStock(CardStock chosen);

BackOffset backOffset(const Destination& destination);
bool setBackOffset(const Destination& destination, BackOffset offset);

// Every printer that has an offset kept or was printed on last, the last one first.
QStringList printers();
bool setLastPrinter(const QString& name);

// The file the choices are kept in, for the user's messages.
QString fileName();

} // namespace PaperSettings

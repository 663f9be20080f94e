// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/papersettings.h"

#include "core/files/programsettings.h"

#include <QUrl>

namespace {

// Keeps the paper choices as text under fixed keys in ProgramSettings. Each function opens its own
// store, and a setter's change is written by the save() whose result it returns. Offsets share one
// group, whose printer keys are made by offsetKey() and turned back into names by printers(), so
// the two must change together.
const QString StockKey = QStringLiteral("Paper/Stock");
const QString LastPrinterKey = QStringLiteral("Paper/LastPrinter");
const QString OffsetGroup = QStringLiteral("BackOffsets");
const QString PdfKey = QStringLiteral("PdfFiles");
// A printer's name may hold "/" and other characters that keys do not keep.
const QString PrinterPrefix = QStringLiteral("Printer-");

QString offsetKey(const PaperSettings::Destination& destination) {
    if (!destination)
        return OffsetGroup + QLatin1Char('/') + PdfKey;
    // A printer "Office/2" becomes BackOffsets/Printer-Office%2F2. The prefix keeps a printer that
    // is itself called PdfFiles apart from the PDF entry.
    return OffsetGroup + QLatin1Char('/') + PrinterPrefix +
           QString::fromLatin1(QUrl::toPercentEncoding(*destination));
}

} // namespace

namespace PaperSettings {

CardStock stock() {
    // A missing or unknown name falls back to three cards to a sheet.
    return stockNamed(ProgramSettings().value(StockKey).toString())
        .value_or(CardStock::ThreeToASheet);
}

FileResult setStock(CardStock chosen, FileOperations& files) {
    ProgramSettings store(files);
    store.setValue(StockKey, stockName(chosen));
    return store.save();
}

BackOffset backOffset(const Destination& destination) {
    // Text that is missing or cannot be read as an offset gives the default BackOffset.
    return BackOffset::fromText(ProgramSettings().value(offsetKey(destination)).toString())
        .value_or(BackOffset{});
}

FileResult setBackOffset(const Destination& destination, BackOffset offset, FileOperations& files) {
    ProgramSettings store(files);
    store.setValue(offsetKey(destination), offset.toText());
    return store.save();
}

QStringList printers() {
    const ProgramSettings store;
    QStringList names;
    const QString last = store.value(LastPrinterKey).toString();
    if (!last.isEmpty())
        names << last;
    for (const QString& key : store.childKeys(OffsetGroup)) {
        // Passes over the PDF entry, which is in the same group but is no printer.
        if (!key.startsWith(PrinterPrefix))
            continue;
        const QString name = QUrl::fromPercentEncoding(key.mid(PrinterPrefix.size()).toLatin1());
        // The last printer is already listed and may have an offset of its own as well.
        if (!names.contains(name))
            names << name;
    }
    return names;
}

FileResult setLastPrinter(const QString& name, FileOperations& files) {
    ProgramSettings store(files);
    // An unchanged name counts as success without writing the file.
    if (store.value(LastPrinterKey).toString() == name)
        return FileResult::success();
    store.setValue(LastPrinterKey, name);
    return store.save();
}

QString fileName() {
    return ProgramSettings::defaultPath();
}

} // namespace PaperSettings

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/papersettings.h"

#include <QSettings>
#include <QUrl>

#include <memory>

namespace {

// Reads and writes the paper choices as text in an INI file. Each call opens its own QSettings; a
// setter stores its value, syncs and reports whether that worked, while a getter turns missing or
// unreadable text into a default. Offsets share one group, where a prefix tells printers from the
// PDF entry.
const QString StockKey = QStringLiteral("Paper/Stock");
const QString LastPrinterKey = QStringLiteral("Paper/LastPrinter");
const QString OffsetGroup = QStringLiteral("BackOffsets");
const QString PdfKey = QStringLiteral("PdfFiles");
// A printer's name may hold "/" and other characters that QSettings keys do not keep.
const QString PrinterPrefix = QStringLiteral("Printer-");

std::unique_ptr<QSettings> settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("mnemocards"), QStringLiteral("mnemocards"));
}

bool written(QSettings& store) {
    // setValue changes the values in memory, so without sync a failed write would not yet show in
    // the status.
    store.sync();
    return store.status() == QSettings::NoError;
}

// "Office/2" becomes "BackOffsets/Printer-Office%2F2"; left as it is, the slash would open another
// group. The prefix also keeps a printer named "PdfFiles" apart from the PDF key.
QString offsetKey(const PaperSettings::Destination& destination) {
    if (!destination)
        return OffsetGroup + QLatin1Char('/') + PdfKey;
    return OffsetGroup + QLatin1Char('/') + PrinterPrefix +
           QString::fromLatin1(QUrl::toPercentEncoding(*destination));
}

} // namespace

namespace PaperSettings {

CardStock stock() {
    return stockNamed(settings()->value(StockKey).toString()).value_or(CardStock::ThreeToASheet);
}

bool setStock(CardStock chosen) {
    const auto store = settings();
    store->setValue(StockKey, stockName(chosen));
    return written(*store);
}

BackOffset backOffset(const Destination& destination) {
    return BackOffset::fromText(settings()->value(offsetKey(destination)).toString())
        .value_or(BackOffset{});
}

bool setBackOffset(const Destination& destination, BackOffset offset) {
    const auto store = settings();
    store->setValue(offsetKey(destination), offset.toText());
    return written(*store);
}

QStringList printers() {
    const auto store = settings();
    QStringList names;
    // Read before beginGroup, after which keys are taken relative to the group.
    const QString last = store->value(LastPrinterKey).toString();
    if (!last.isEmpty())
        names << last;
    store->beginGroup(OffsetGroup);
    for (const QString& key : store->childKeys()) {
        if (!key.startsWith(PrinterPrefix))
            continue;
        // Undoes offsetKey: the prefix is cut off and the rest decoded, so "Printer-Office%2F2"
        // gives "Office/2".
        const QString name = QUrl::fromPercentEncoding(key.mid(PrinterPrefix.size()).toLatin1());
        if (!names.contains(name))
            names << name;
    }
    return names;
}

bool setLastPrinter(const QString& name) {
    const auto store = settings();
    // An unchanged name counts as kept, without touching the file.
    if (store->value(LastPrinterKey).toString() == name)
        return true;
    store->setValue(LastPrinterKey, name);
    return written(*store);
}

QString fileName() {
    return settings()->fileName();
}

} // namespace PaperSettings

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/settingsfile.h"

#include "core/files/filereaddevice.h"
#include "core/files/textitemreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

void readNumber(TextItemReader& reader, qint16& value) {
    bool ok = false;
    const qint16 number = reader.readItem().trimmed().toShort(&ok);
    if (ok)
        value = number;
}

// The file holds the orders as their numbers; these are the only conversions.
qint16 numberOf(CardOrder order) {
    return static_cast<qint16>(order);
}
qint16 numberOf(FaceOrder order) {
    return static_cast<qint16>(order);
}

// Whether the file at path holds exactly bytes. Any doubt (no ordinary file, a read that
// fails) answers no, so that the file is written.
bool holdsAlready(const QString& path, const QByteArray& bytes, FileOperations& files) {
    FileStatus status;
    if (files.status(path, status) != 0 || !status.ordinary || status.size != bytes.size())
        return false;
    int handle = -1;
    if (files.openForReading(path, handle) != 0)
        return false;
    QByteArray held;
    const int error = files.read(handle, 0, bytes.size() + 1, held);
    files.close(handle);
    return error == 0 && held == bytes;
}

} // namespace

FileResult readSettingsFile(const QString& path, Settings& settings, FileOperations& files) {
    // Anything but an ordinary file counts as missing; it is never opened, since opening
    // a pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return FileResult::success();
    FileReadDevice file(files);
    if (!file.openFile(path))
        return FileResult::failure(file.errorString());
    // Read into a copy, so that a failure halfway leaves the settings as they were.
    Settings read = settings;
    TextItemReader reader(file);
    qint16 cardOrder = numberOf(read.cardOrder);
    qint16 faceOrder = numberOf(read.faceOrder);
    qint16 reserved = 0;
    readNumber(reader, cardOrder);
    readNumber(reader, faceOrder);
    reader.readItem(); // reserved text
    readNumber(reader, reserved);
    if (!reader.atEnd())
        read.cardFont = withoutTrailingSpaces(reader.readItem());
    if (!reader.atEnd())
        readNumber(reader, read.colourChanges);
    // What follows the last item is never looked at, but a failing disk is still told.
    while (!reader.failed() && !reader.atEnd())
        reader.readItem();
    if (reader.failed())
        return FileResult::failure(reader.errorString());
    read.cardOrder = static_cast<CardOrder>(cardOrder);
    read.faceOrder = static_cast<FaceOrder>(faceOrder);
    settings = read;
    return FileResult::success();
}

FileResult writeSettingsFile(const QString& path, const Settings& settings, FileOperations& files) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return FileResult::failure(
            QCoreApplication::translate("SettingsFile", "The folder %1 could not be created.")
                .arg(QDir::toNativeSeparators(folder)));
    const QStringList lines = {QString::number(numberOf(settings.cardOrder)),
                               QString::number(numberOf(settings.faceOrder)),
                               QString(),
                               QStringLiteral("0"),
                               itemLine(settings.cardFont, nullptr),
                               QString::number(settings.colourChanges)};
    const QByteArray bytes = encodeLines(lines);
    // The settings are written at every exit; an unchanged file is left alone, which
    // spares the two waits for the disk that a replace costs.
    if (holdsAlready(path, bytes, files))
        return FileResult::success(FileContent::New);
    return replaceFileContents(path, bytes, files);
}

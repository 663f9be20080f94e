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
    return replaceFileContents(path, encodeLines(lines), files);
}

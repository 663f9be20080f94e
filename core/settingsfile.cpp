#include "core/settingsfile.h"

#include "core/textitemreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void readNumber(TextItemReader& reader, qint16& value) {
    bool ok = false;
    const qint16 number = reader.readItem().trimmed().toShort(&ok);
    if (ok)
        value = number;
}

} // namespace

void ReadSettingsFile(const QString& path, Settings& settings) {
    // Anything but an ordinary file counts as missing; it is never opened, since opening
    // a pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    TextItemReader reader(file);
    qint16 cardOrder = settings.CardOrder;
    qint16 faceOrder = settings.FaceOrder;
    qint16 reserved = 0;
    readNumber(reader, cardOrder);
    readNumber(reader, faceOrder);
    reader.readItem(); // reserved text
    readNumber(reader, reserved);
    if (!reader.atEnd())
        settings.CardFont = TrimTrailingSpaces(reader.readItem());
    if (!reader.atEnd())
        readNumber(reader, settings.ColorChanges);
    settings.CardOrder = cardOrder;
    settings.FaceOrder = faceOrder;
}

FileResult WriteSettingsFile(const QString& path, const Settings& settings, FileOperations& files) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return FileResult::failure(QStringLiteral("The folder %1 could not be created.")
                                       .arg(QDir::toNativeSeparators(folder)));
    const QStringList lines = {QString::number(settings.CardOrder),
                               QString::number(settings.FaceOrder),
                               QString(),
                               QStringLiteral("0"),
                               ItemLine(settings.CardFont, nullptr),
                               QString::number(settings.ColorChanges)};
    return ReplaceFileContents(path, EncodeLines(lines), files);
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/programicon.h"

#include "shell/lazyiconengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <climits>

namespace {

// The size a PNG file's header gives (an invalid size for anything else): the pictures'
// sizes are known without decoding them.
QSize pngSize(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The 8-byte signature, then the first chunk, IHDR: its length, its type, then width
    // and height as 32-bit big-endian numbers.
    const QByteArray header = file.read(24);
    if (header.size() < 24 || !header.startsWith("\x89PNG\r\n\x1a\n") ||
        header.mid(12, 4) != "IHDR")
        return {};
    const auto width = qFromBigEndian<quint32>(header.constData() + 16);
    const auto height = qFromBigEndian<quint32>(header.constData() + 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// The icon is made once a run and let go when the application ends, while its pictures
// can still be freed.
QIcon& madeProgramIcon() {
    static QIcon icon;
    return icon;
}

void forgetProgramIcon() {
    madeProgramIcon() = QIcon();
}

} // namespace

QIcon programIcon() {
    QIcon& icon = madeProgramIcon();
    if (!icon.isNull())
        return icon;
    // Every size the icon is drawn in, so that the desktop never scales a small one up
    // (a 32-pixel icon at twice the scale takes the 64-pixel picture). Decoding them all
    // takes longer than building a window, so each is decoded when the desktop asks.
    QList<LazyIconEngine::Picture> pictures;
    const QDir folder(QStringLiteral(":/mnemocards/icons"));
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QString fileName = folder.filePath(name);
        const QSize size = pngSize(fileName);
        if (size.isValid())
            pictures.append({size, fileName});
    }
    icon = QIcon(new LazyIconEngine(std::move(pictures)));
    qAddPostRoutine(forgetProgramIcon);
    return icon;
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/lazyiconengine.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QList<int> DrawnSizes = {16, 22, 32, 48, 64, 128, 256};

QString pictureFile(int size) {
    return QStringLiteral(":/mnemocards/icons/mnemocards-%1.png").arg(size);
}

QIcon lazyIcon() {
    QList<LazyIconEngine::Picture> pictures;
    for (int size : DrawnSizes)
        pictures.append({QSize(size, size), pictureFile(size)});
    return QIcon(new LazyIconEngine(pictures));
}

// The same files, decoded at once by Qt's own icon.
QIcon decodedIcon() {
    QIcon icon;
    for (int size : DrawnSizes)
        icon.addFile(pictureFile(size));
    return icon;
}

QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage painted(const QIcon& icon, QSize size, QIcon::Mode mode) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return image;
}

// A small picture of one colour, written as a PNG file.
bool writePicture(const QString& path, int size, QColor colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

} // namespace

class TestLazyIconEngine : public QObject {
    Q_OBJECT
private slots:
    void answersAsTheSameFilesDecodedAtOnce_data();
    void answersAsTheSameFilesDecodedAtOnce();
    void decodesNothingBeforeAPictureIsAskedFor();
    void copiesKeepThePicturesAlreadyDecoded();
};

void TestLazyIconEngine::answersAsTheSameFilesDecodedAtOnce_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << int(QIcon::Normal);
    QTest::newRow("disabled") << int(QIcon::Disabled);
    QTest::newRow("active") << int(QIcon::Active);
    QTest::newRow("selected") << int(QIcon::Selected);
}

void TestLazyIconEngine::answersAsTheSameFilesDecodedAtOnce() {
    QFETCH(int, mode);
    const auto look = static_cast<QIcon::Mode>(mode);
    const QIcon lazy = lazyIcon();
    const QIcon decoded = decodedIcon();
    for (const QIcon::State state : {QIcon::Off, QIcon::On})
        QCOMPARE(lazy.availableSizes(look, state), decoded.availableSizes(look, state));
    for (int size = 1; size <= 300; size += 7) {
        const QSize asked(size, size);
        QCOMPARE(lazy.actualSize(asked, look), decoded.actualSize(asked, look));
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            const QPixmap fromLazy = lazy.pixmap(asked, scale, look);
            const QPixmap fromDecoded = decoded.pixmap(asked, scale, look);
            QCOMPARE(fromLazy.size(), fromDecoded.size());
            QCOMPARE(fromLazy.devicePixelRatio(), fromDecoded.devicePixelRatio());
            QCOMPARE(argb(fromLazy), argb(fromDecoded));
        }
        QCOMPARE(painted(lazy, asked, look), painted(decoded, asked, look));
    }
}

void TestLazyIconEngine::decodesNothingBeforeAPictureIsAskedFor() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("late.png"));
    const QIcon icon(new LazyIconEngine({{QSize(24, 24), path}}));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(24, 24)});

    // The file is there only now: an icon that decoded it when it was made has nothing.
    QVERIFY(writePicture(path, 24, Qt::red));
    const QImage shown = argb(icon.pixmap(QSize(24, 24), 1.0));
    QCOMPARE(shown.size(), QSize(24, 24));
    QCOMPARE(shown.pixelColor(12, 12), QColor(Qt::red));
}

void TestLazyIconEngine::copiesKeepThePicturesAlreadyDecoded() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("once.png"));
    QVERIFY(writePicture(path, 16, Qt::blue));
    QIcon icon(new LazyIconEngine({{QSize(16, 16), path}}));
    QVERIFY(!icon.pixmap(QSize(16, 16), 1.0).isNull());
    QVERIFY(QFile::remove(path));

    QIcon copy = icon;
    copy.detach(); // a copy of its own, with a copy of the engine
    QCOMPARE(argb(copy.pixmap(QSize(16, 16), 1.0)).pixelColor(8, 8), QColor(Qt::blue));
}

QTEST_MAIN(TestLazyIconEngine)
#include "test_lazyiconengine.moc"

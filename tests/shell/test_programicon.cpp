// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/programicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

// The windows carry the program's icon in every size it is drawn in, so that the desktop
// shows a drawn picture at each size and scale instead of blowing up a small one.
class TestProgramIcon : public QObject {
    Q_OBJECT
private slots:
    void holdsEveryDrawnSize();
    void eachSizeAndScaleShowsItsOwnPicture_data();
    void eachSizeAndScaleShowsItsOwnPicture();
};

void TestProgramIcon::holdsEveryDrawnSize() {
    const QIcon icon = programIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{
                        {16, 16}, {22, 22}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
}

void TestProgramIcon::eachSizeAndScaleShowsItsOwnPicture_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("drawnSize");

    QTest::newRow("menu") << 16 << 1.0 << 16;
    QTest::newRow("menu at 2x") << 16 << 2.0 << 32;
    QTest::newRow("panel") << 22 << 1.0 << 22;
    QTest::newRow("window") << 32 << 1.0 << 32;
    QTest::newRow("window at 1.5x") << 32 << 1.5 << 48;
    QTest::newRow("window at 2x") << 32 << 2.0 << 64;
    QTest::newRow("task switcher at 2x") << 128 << 2.0 << 256;
}

void TestProgramIcon::eachSizeAndScaleShowsItsOwnPicture() {
    QFETCH(int, size);
    QFETCH(double, scale);
    QFETCH(int, drawnSize);

    const QPixmap shown = programIcon().pixmap(QSize(size, size), scale);
    QCOMPARE(shown.size(), QSize(drawnSize, drawnSize));
    QImage drawn(QStringLiteral(":/mnemocards/icons/mnemocards-%1.png").arg(drawnSize));
    QVERIFY(!drawn.isNull());
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    // Painted at the scale, it fills size × size points with every drawn pixel.
    drawn.setDevicePixelRatio(scale);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), drawn);
}

QTEST_MAIN(TestProgramIcon)
#include "test_programicon.moc"

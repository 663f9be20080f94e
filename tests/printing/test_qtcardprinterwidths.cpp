// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtcardprinter.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// The printer keeps the widths it has measured; asked again, in any order and after any
// change of font, it gives what measuring afresh in the font then chosen gives.
class TestQtCardPrinterWidths : public QObject {
    Q_OBJECT
private slots:
    void widthsAreThoseOfTheFontInUse();
};

void TestQtCardPrinterWidths::widthsAreThoseOfTheFontInUse() {
    QTemporaryDir dir;
    QPrinter device(QPrinter::HighResolution);
    device.setResolution(300);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(dir.filePath(QStringLiteral("cards.pdf")));
    QtCardPrinter printer(device);

    // Lines recur alone and inside longer texts, so a width kept for one text is asked for again
    // within another. The null text counts as one empty line and the lone break as two.
    const QStringList texts = {QStringLiteral("the quick brown fox"),
                               QStringLiteral("jumps"),
                               QStringLiteral("the quick\nbrown fox"),
                               QStringLiteral("jumps\nthe quick"),
                               QString(),
                               QStringLiteral("\n"),
                               QStringLiteral("Größe €uro")};
    struct Font {
        QString face;
        double points;
    };
    // The first two rounds choose no face, so the reference starts from the application's default
    // family, which QtCardPrinter must then be using too.
    QFont font(QFont().family());
    // The steps change the size alone, then the face alone, then both, so a width kept from an
    // earlier font would show up.
    for (const Font& chosen :
         {Font{QString(), 20}, Font{QString(), 11}, Font{QStringLiteral("DejaVu Sans Mono"), 11},
          Font{QStringLiteral("DejaVu Serif"), 20}}) {
        if (!chosen.face.isEmpty()) {
            QVERIFY(printer.setFontName(chosen.face));
            font.setFamily(chosen.face);
        }
        QVERIFY(printer.setFontSize(chosen.points));
        font.setPointSizeF(chosen.points);
        // Tied to the device, so advances are in its pixels; dividing by its resolution gives
        // inches.
        const QFontMetricsF afresh(font, &device);
        // The second round repeats every question after all the texts have been measured in this
        // font.
        for (int round = 0; round < 2; ++round) {
            for (const QString& text : texts) {
                double widest = 0;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    widest = qMax(widest, afresh.horizontalAdvance(line));
                QCOMPARE(printer.textWidth(text), widest / device.resolution());
                // One more line than there are breaks: "jumps\nthe quick" is two line spacings
                // high and the null text one.
                QCOMPARE(printer.textHeight(text),
                         static_cast<double>(text.count(QLatin1Char('\n')) + 1) *
                             afresh.lineSpacing() / device.resolution());
            }
        }
    }
}

QTEST_MAIN(TestQtCardPrinterWidths)
#include "test_qtcardprinterwidths.moc"

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/codepoints.h"

#include <QTest>
#include <QTextBoundaryFinder>

namespace {

// Characters on either side of every edge of the plain Latin range, and characters that
// join the one before them.
const QList<char16_t> Neighbours = {0x0009, 0x000A, 0x000D, 0x001F, 0x0020, 0x0041, 0x007E,
                                    0x007F, 0x0080, 0x009F, 0x00A0, 0x00AD, 0x00E9, 0x0178,
                                    0x02FF, 0x0300, 0x0301, 0x034F, 0x0600, 0x093F, 0x1100,
                                    0x1161, 0x200D, 0x20AC, 0xFE0F, 0xD83D, 0xDE00};

bool isBoundary(const QString& text, qsizetype offset) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(offset);
    return boundaries.isAtBoundary();
}

} // namespace

// A cut after the first unit of a two-character text, and the character end found there,
// fall where Qt's character boundaries say, for every character of Latin-1 and the
// Latin extensions next to characters that do and do not join them.
class TestCharacterBoundaries : public QObject {
    Q_OBJECT
private slots:
    void cutsFallOnCharacterBoundaries_data();
    void cutsFallOnCharacterBoundaries();
};

void TestCharacterBoundaries::cutsFallOnCharacterBoundaries_data() {
    QTest::addColumn<bool>("latinFirst"); // the Latin character before or after the other
    QTest::newRow("Latin character first") << true;
    QTest::newRow("Latin character second") << false;
}

void TestCharacterBoundaries::cutsFallOnCharacterBoundaries() {
    QFETCH(bool, latinFirst);
    for (char16_t latin = 0x0020; latin < 0x0300; ++latin) {
        for (const char16_t other : Neighbours) {
            const QChar pair[] = {QChar(latinFirst ? latin : other),
                                  QChar(latinFirst ? other : latin)};
            const QString text(pair, 2);
            const bool boundary = isBoundary(text, 1);
            const QString where = QStringLiteral("U+%1 U+%2")
                                      .arg(pair[0].unicode(), 4, 16, QLatin1Char('0'))
                                      .arg(pair[1].unicode(), 4, 16, QLatin1Char('0'));
            QVERIFY2(CodePoints::characterEnd(text, 1) == (boundary ? 1 : 2), qPrintable(where));
            // A cut to one code point keeps the first unless it starts a pair of units.
            if (!pair[0].isHighSurrogate())
                QVERIFY2(CodePoints::cutOffset(text, 1) == (boundary ? 1 : 0), qPrintable(where));
        }
    }
}

QTEST_GUILESS_MAIN(TestCharacterBoundaries)
#include "test_characterboundaries.moc"

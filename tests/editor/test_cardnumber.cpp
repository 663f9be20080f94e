// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/cardnumber.h"

#include <QTest>

// What "Goto #" makes of an entry: a number, or no value when it does not fit in 16 bits.
class TestCardNumber : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void TestCardNumber::read_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("number");

    QTest::newRow("plain") << "7" << true << 7;
    QTest::newRow("blanks before") << "  7" << true << 7;
    QTest::newRow("tab before") << "\t7" << true << 7;
    QTest::newRow("blanks after") << "7  " << true << 7;
    QTest::newRow("letters after") << "7abc" << true << 7;
    QTest::newRow("blank inside ends it") << "1 2" << true << 1;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("no number") << "abc" << true << 0;
    QTest::newRow("letters first") << "a7" << true << 0;
    QTest::newRow("blanks only") << "   " << true << 0;
    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("sign only") << "-" << true << 0;
    QTest::newRow("point only") << "." << true << 0;
    QTest::newRow("plus sign") << "+9" << true << 9;
    QTest::newRow("negative") << "-3" << true << -3;
    QTest::newRow("half to even, down") << "2.5" << true << 2;
    QTest::newRow("half to even, up") << "3.5" << true << 4;
    QTest::newRow("half of zero") << "0.5" << true << 0;
    QTest::newRow("above half") << "2.51" << true << 3;
    QTest::newRow("half with trailing zeros") << "2.500" << true << 2;
    QTest::newRow("half then more") << "2.5001" << true << 3;
    QTest::newRow("below half") << "3.49" << true << 3;
    QTest::newRow("point without fraction") << "4." << true << 4;
    QTest::newRow("fraction alone") << ".7" << true << 1;
    QTest::newRow("negative half") << "-2.5" << true << -2;
    QTest::newRow("negative half up") << "-3.5" << true << -4;
    QTest::newRow("fraction then letters") << "5.6x" << true << 6;
    QTest::newRow("largest 16-bit") << "32767" << true << 32767;
    QTest::newRow("smallest 16-bit") << "-32768" << true << -32768;
    QTest::newRow("rounds just inside") << "32767.4" << true << 32767;
    QTest::newRow("rounds out of range") << "32767.5" << false << 0;
    QTest::newRow("one too large") << "32768" << false << 0;
    QTest::newRow("one too small") << "-32769" << false << 0;
    QTest::newRow("too large for 16 bits") << "99999" << false << 0;
    QTest::newRow("very many digits") << "123456789012345678901234567890" << false << 0;
}

void TestCardNumber::read() {
    QFETCH(QString, entry);
    QFETCH(bool, fits);
    QFETCH(int, number);

    const std::optional<int> result = readCardNumber(entry);
    QCOMPARE(result.has_value(), fits);
    if (fits)
        QCOMPARE(*result, number);
}

QTEST_GUILESS_MAIN(TestCardNumber)
#include "test_cardnumber.moc"

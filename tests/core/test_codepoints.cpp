#include "core/codepoints.h"

#include <QTest>

class TestCodePoints : public QObject {
    Q_OBJECT
private slots:
    void countsAndCuts_data();
    void countsAndCuts();
};

void TestCodePoints::countsAndCuts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QString>("kept");
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString lowAlone(QChar(0xDD1E));
    const QString highAlone(QChar(0xD834));
    QTest::newRow("empty") << QString() << 0 << 3 << QString();
    QTest::newRow("plain letters") << "abcd" << 4 << 2 << "ab";
    QTest::newRow("pair counts once") << "a" + clef + "b" << 3 << 2 << "a" + clef;
    QTest::newRow("cut before a pair") << "a" + clef << 2 << 1 << "a";
    QTest::newRow("more than held") << clef + clef << 2 << 9 << clef + clef;
    QTest::newRow("lone high surrogate counts as one") << highAlone + "x" << 2 << 1 << highAlone;
    QTest::newRow("lone low surrogate counts as one") << lowAlone + "x" << 2 << 1 << lowAlone;
    QTest::newRow("combining accent is its own point") << "e\u0301" << 2 << 1 << "e";
}

void TestCodePoints::countsAndCuts() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(int, keep);
    QFETCH(QString, kept);
    QCOMPARE(CodePoints::count(text), count);
    QCOMPARE(CodePoints::left(text, keep), kept);
    QCOMPARE(CodePoints::offsetOf(text, keep), kept.size());
}

QTEST_GUILESS_MAIN(TestCodePoints)
#include "test_codepoints.moc"

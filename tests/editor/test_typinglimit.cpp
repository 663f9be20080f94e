#include "editor/typinglimit.h"

#include <QTest>

// Text that comes into a single-line box keeps to one line: every kind of line break
// and the tab become one blank each.
class TestTypingLimit : public QObject {
    Q_OBJECT
private slots:
    void lineBreaksBecomeBlanks_data();
    void lineBreaksBecomeBlanks();
};

void TestTypingLimit::lineBreaksBecomeBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain text stays") << "a b"
                                      << "a b";
    QTest::newRow("CR LF is one break") << "a\r\nb"
                                        << "a b";
    QTest::newRow("CR alone") << "a\rb"
                              << "a b";
    QTest::newRow("LF alone") << "a\nb"
                              << "a b";
    QTest::newRow("LF CR are two breaks") << "a\n\rb"
                                          << "a  b";
    QTest::newRow("CR CR LF are two breaks") << "a\r\r\nb"
                                             << "a  b";
    QTest::newRow("tab") << "a\tb"
                         << "a b";
    QTest::newRow("vertical tab and form feed") << "a\vb\fc"
                                                << "a b c";
    QTest::newRow("next line, line and paragraph separators")
        << QStringLiteral(u"a\u0085b\u2028c\u2029d") << "a b c d";
    QTest::newRow("breaks at both ends") << "\r\nab\n"
                                         << " ab ";
}

void TestTypingLimit::lineBreaksBecomeBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(fittedInput(text, 1000), line);
}

QTEST_GUILESS_MAIN(TestTypingLimit)
#include "test_typinglimit.moc"

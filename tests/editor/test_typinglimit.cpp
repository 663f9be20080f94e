// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/typinglimit.h"

#include <QTest>

// Text that comes into a single-line box keeps to one line: every kind of line break
// and the tab become one blank each; text the room left cannot hold meets the limit.
class TestTypingLimit : public QObject {
    Q_OBJECT
private slots:
    void lineBreaksBecomeBlanks_data();
    void lineBreaksBecomeBlanks();
    void inputBeyondTheRoomMeetsTheLimit_data();
    void inputBeyondTheRoomMeetsTheLimit();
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

void TestTypingLimit::inputBeyondTheRoomMeetsTheLimit_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("exceeds");
    QTest::newRow("fits exactly") << "abc" << 3 << false;
    QTest::newRow("one too many") << "abcd" << 3 << true;
    QTest::newRow("a full box") << "a" << 0 << true;
    QTest::newRow("nothing into a full box") << "" << 0 << false;
    // As the box counts them: CR LF is one blank, a letter beyond the basic plane one
    // character.
    QTest::newRow("CR LF counts once") << "a\r\nb" << 3 << false;
    QTest::newRow("two astral letters") << QStringLiteral(u"\U0001F600\U0001F600") << 2 << false;
    QTest::newRow("three astral letters")
        << QStringLiteral(u"\U0001F600\U0001F600\U0001F600") << 2 << true;
}

void TestTypingLimit::inputBeyondTheRoomMeetsTheLimit() {
    QFETCH(QString, input);
    QFETCH(int, room);
    QFETCH(bool, exceeds);
    QCOMPARE(exceedsRoom(input, room), exceeds);
    // The limit is met exactly when the input is cut.
    QCOMPARE(fittedInput(input, room) != fittedInput(input, 1000), exceeds);
}

QTEST_GUILESS_MAIN(TestTypingLimit)
#include "test_typinglimit.moc"

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/notemarkup.h"

#include <QTest>

// Checks two functions that handle markup in note texts. withoutSoundTags returns the text without
// its sound tags and adds their number to a count the caller passes in; clozeFaces returns a front
// with the deletions hidden and a back with them filled in, or nothing if the text has no complete
// deletion. Each has a table of rows and a slot that runs once per row.
class TestNoteMarkup : public QObject {
    Q_OBJECT
private slots:
    void soundTags_data();
    void soundTags();
    void clozeNotes_data();
    void clozeNotes();
};

void TestNoteMarkup::soundTags_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("removed");

    QTest::newRow("none") << "das Haus"
                          << "das Haus" << 0;
    // The blank before a tag stays, while the one after it goes with the tag, as the next two rows
    // show. So a tag between two words leaves one blank, and one at the end leaves a trailing
    // blank.
    QTest::newRow("at the end") << "das Haus [sound:haus.mp3]"
                                << "das Haus " << 1;
    QTest::newRow("at the start") << "[sound:haus.mp3] das Haus"
                                  << "das Haus" << 1;
    QTest::newRow("between words, one blank kept") << "das [sound:a.mp3] Haus"
                                                   << "das Haus" << 1;
    QTest::newRow("two in a row") << "[sound:a.mp3][sound:b c.ogg]Haus"
                                  << "Haus" << 2;
    QTest::newRow("the whole text") << "[sound:a.mp3]"
                                    << "" << 1;
    // A tag without a file name is ordinary text: it stays and is not counted.
    QTest::newRow("no file named") << "[sound:] Haus"
                                   << "[sound:] Haus" << 0;
    QTest::newRow("never closed") << "Haus [sound:a.mp3"
                                  << "Haus [sound:a.mp3" << 0;
    QTest::newRow("other brackets stay") << "[Haus] [sound:a]"
                                         << "[Haus] " << 1;
}

void TestNoteMarkup::soundTags() {
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(int, removed);
    int count = 1; // added to, not set
    // This call has to come before the check of count, which it changes.
    QCOMPARE(withoutSoundTags(text, count), left);
    QCOMPARE(count, 1 + removed);
}

void TestNoteMarkup::clozeNotes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cloze");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");

    QTest::newRow("one deletion") << "{{c1::Der Hund}} bellt." << true << "[…] bellt."
                                  << "Der Hund bellt.";
    QTest::newRow("with a hint") << "{{c1::Der Hund::Tier}} bellt." << true << "[Tier] bellt."
                                 << "Der Hund bellt.";
    // An empty hint is treated like none, so the front shows the dots and not a pair of empty
    // brackets.
    QTest::newRow("an empty hint") << "{{c1::Der Hund::}} bellt." << true << "[…] bellt."
                                   << "Der Hund bellt.";
    // All deletions are hidden on one front, whatever their numbers; the text is not split into a
    // card for each number.
    QTest::newRow("several, numbered alike or not")
        << "{{c1::a}}, {{c2::b}} und {{c1::c}}" << true << "[…], […] und […]"
        << "a, b und c";
    QTest::newRow("numbers of more digits") << "x {{c12::y}}" << true << "x […]"
                                            << "x y";
    // Only a double colon separates. The first one after the number ends the answer, so 2:30 stays
    // whole, and everything after it is the hint, further colons included.
    QTest::newRow("a hint with colons")
        << "{{c1::2:30::Uhrzeit::spät}}" << true << "[Uhrzeit::spät]"
        << "2:30";
    // Braces without a c and a number are copied to both faces, and the search goes on behind
    // them.
    QTest::newRow("braces that open no deletion before one")
        << "{{c::a}} {{x}} {{c1::b}}" << true << "{{c::a}} {{x}} […]"
        << "{{c::a}} {{x}} b";
    // One complete deletion is enough to make faces; the unclosed rest appears unchanged on both.
    QTest::newRow("a later deletion never closed stays")
        << "{{c1::a}} {{c2::b" << true << "[…] {{c2::b"
        << "a {{c2::b";
    QTest::newRow("no deletion") << "Der Hund bellt." << false << ""
                                 << "";
    QTest::newRow("never closed") << "{{c1::Der Hund bellt." << false << ""
                                  << "";
    QTest::newRow("no number") << "{{c::Der Hund}}" << false << ""
                               << "";
    QTest::newRow("no separator") << "{{c1:Der Hund}}" << false << ""
                                  << "";
}

void TestNoteMarkup::clozeNotes() {
    QFETCH(QString, text);
    QFETCH(bool, cloze);
    QFETCH(QString, front);
    QFETCH(QString, back);
    const auto faces = clozeFaces(text);
    QCOMPARE(faces.has_value(), cloze);
    // A failed QCOMPARE has already left the slot, so this return is reached only by rows that
    // expect no faces, and the lines below can read the value.
    if (!faces)
        return;
    QCOMPARE(faces->front, front);
    QCOMPARE(faces->back, back);
}

QTEST_GUILESS_MAIN(TestNoteMarkup)
#include "test_notemarkup.moc"

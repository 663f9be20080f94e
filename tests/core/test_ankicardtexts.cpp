// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an Anki card shows of its note, by its templates.

#include "core/import/ankicardtexts.h"

#include <QTest>

// Builds note types in memory, lets ankiCardTexts() work out one card of a note, and compares the
// texts, the titles and the counts of what was left out. texts() runs once for each row of
// texts_data(), and the declaration here lets a note type be a column of that table. The two other
// tests call ankiCardTexts() directly, for a second template and for sounds and images.
Q_DECLARE_METATYPE(AnkiNoteType)

namespace {

// Makes a type with a single template, stored under key 0, the ord that the rows without cloze
// text ask for.
AnkiNoteType noteType(const QStringList& fields, const QString& question, const QString& answer,
                      bool cloze = false) {
    AnkiNoteType type;
    type.name = QStringLiteral("Type");
    type.cloze = cloze;
    type.fields = fields;
    type.templates.insert(0, {QStringLiteral("Card 1"), question, answer});
    return type;
}

} // namespace

class TestAnkiCardTexts : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void reversedTemplate();
    void markupCounted();
};

void TestAnkiCardTexts::texts_data() {
    QTest::addColumn<AnkiNoteType>("type");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("ord");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("frontTitle");
    QTest::addColumn<QString>("backTitle");

    const QStringList frontBack{"Front", "Back"};
    QTest::newRow("basic, the front side not repeated")
        << noteType(frontBack, "{{Front}}", "{{FrontSide}}<hr id=answer>{{Back}}")
        << QStringList{"der Hund", "the dog"} << 0 << "der Hund"
        << "the dog"
        << "Front"
        << "Back";
    // The answer names Front itself instead of FrontSide, and the back still holds only what the
    // question has not shown, in its title too.
    QTest::newRow("a field the question shows is not repeated on the back")
        << noteType(frontBack, "{{Front}}", "{{Front}}<hr id=answer>{{Back}}")
        << QStringList{"der Hund", "the dog"} << 0 << "der Hund"
        << "the dog"
        << "Front"
        << "Back";
    // The order is the template's, Reading before Expression, not that of the field list. The
    // parts are joined by " · " although the template has just a space between them.
    QTest::newRow("several fields in the template's order")
        << noteType({"Expression", "Reading", "Meaning"}, "{{Reading}} {{Expression}}",
                    "{{FrontSide}}<hr>{{Meaning}}")
        << QStringList{"犬", "いぬ", "dog"} << 0 << "いぬ · 犬"
        << "dog"
        << "Reading · Expression"
        << "Meaning";
    // On the question {{type:Back}} adds neither text nor title, as it would give the answer away.
    QTest::newRow("type in the answer: a box on the question, the field on the answer")
        << noteType(frontBack, "{{Front}}\n\n{{type:Back}}", "{{Front}}<hr id=answer>{{type:Back}}")
        << QStringList{"der Hund", "the dog"} << 0 << "der Hund"
        << "the dog"
        << "Front"
        << "Back";
    // A is empty, so the front is "two" without a separator, while its title still names both
    // fields.
    QTest::newRow("an empty field is left out of the texts, not the titles")
        << noteType({"A", "B", "C"}, "{{A}}{{B}}", "{{C}}") << QStringList{"", "two", "three"} << 0
        << "two"
        << "three"
        << "A · B"
        << "C";
    // The empty Hint drops its {{#Hint}} section, title included. The {{^Hint}} section does
    // apply, but it names Word, which the question has already shown, so the back stays "bench".
    QTest::newRow("a section of an empty field shows nothing")
        << noteType({"Word", "Hint", "Meaning"}, "{{Word}}{{#Hint}} ({{Hint}}){{/Hint}}",
                    "{{Meaning}}{{^Hint}}{{Word}}{{/Hint}}")
        << QStringList{"Bank", "", "bench"} << 0 << "Bank"
        << "bench"
        << "Word"
        << "Meaning";
    // The brackets are the template's own text and are dropped; only the field's value reaches the
    // front.
    QTest::newRow("a section of a filled field shows its fields")
        << noteType({"Word", "Hint", "Meaning"}, "{{Word}}{{#Hint}} ({{Hint}}){{/Hint}}",
                    "{{Meaning}}")
        << QStringList{"Bank", "to sit on", "bench"} << 0 << "Bank · to sit on"
        << "bench"
        << "Word · Hint"
        << "Meaning";
    QTest::newRow("modifiers and special names")
        << noteType({"Word", "Meaning"}, "{{text:Word}} {{Tags}} {{Deck}}", "{{furigana:Meaning}}")
        << QStringList{"Haus", "house"} << 0 << "Haus"
        << "house"
        << "Word"
        << "Meaning";
    // Neither side names a field of the note, so the fallback applies; the plain word "here" is
    // not used as a text, and the third field is ignored.
    QTest::newRow("a template naming no field gives the first and second fields")
        << noteType({"One", "Two", "Three"}, "{{Nothing}} here", "{{FrontSide}}")
        << QStringList{"eins", "zwei", "drei"} << 0 << "eins"
        << "zwei"
        << "One"
        << "Two";
    QTest::newRow("HTML and character references as a word list's")
        << noteType(frontBack, "{{Front}}", "{{Back}}")
        << QStringList{"<b>Caf&eacute;</b>&nbsp;au&nbsp;lait", "<div>milk</div><div>coffee</div>"}
        << 0 << "Café au lait"
        << "milk coffee"
        << "Front"
        << "Back";

    // One template serves every cloze card: ord 0 asks for deletion c1, ord 1 for c2.
    const AnkiNoteType cloze = noteType({"Text", "Back Extra"}, "{{cloze:Text}}",
                                        "{{cloze:Text}}<br>{{Back Extra}}", true);
    const QStringList sentence{"{{c1::Der Hund}} bellt {{c2::laut::wie?}}.", "Hunde"};
    // Only c1 is hidden; c2 shows its text without the hint. The back repeats the Text field
    // although the question names it too, because the hidden words appear only there.
    QTest::newRow("cloze 1 hides its deletion only") << cloze << sentence << 0 << "[…] bellt laut."
                                                     << "Der Hund bellt laut. · Hunde"
                                                     << "Text"
                                                     << "Text · Back Extra";
    QTest::newRow("cloze 2 shows its hint") << cloze << sentence << 1 << "Der Hund bellt [wie?]."
                                            << "Der Hund bellt laut. · Hunde"
                                            << "Text"
                                            << "Text · Back Extra";
    // Ord 4 asks for c5, which the text lacks, so the front is the raw field, braces included. The
    // back then leaves Text out as already shown, and Back Extra is empty.
    QTest::newRow("a cloze number the text does not hold shows the text")
        << cloze << QStringList{"{{c1::Der Hund}} bellt.", ""} << 4 << "{{c1::Der Hund}} bellt."
        << ""
        << "Text"
        << "Back Extra";
}

void TestAnkiCardTexts::texts() {
    QFETCH(AnkiNoteType, type);
    QFETCH(QStringList, fields);
    QFETCH(int, ord);
    const AnkiCardTexts card = ankiCardTexts(type, {1, fields}, ord);
    QTEST(card.front, "front");
    QTEST(card.back, "back");
    QTEST(card.frontTitle, "frontTitle");
    QTEST(card.backTitle, "backTitle");
}

void TestAnkiCardTexts::reversedTemplate() {
    AnkiNoteType type = noteType({"Front", "Back"}, "{{Front}}", "{{FrontSide}}<hr>{{Back}}");
    // The second template goes under key 1, so the same note gives a different card for ord 1,
    // with texts and titles swapped.
    type.templates.insert(1, {"Card 2", "{{Back}}", "{{FrontSide}}<hr>{{Front}}"});
    const AnkiNote note{1, {"der Hund", "the dog"}};
    const AnkiCardTexts forward = ankiCardTexts(type, note, 0);
    const AnkiCardTexts reversed = ankiCardTexts(type, note, 1);
    QCOMPARE(forward.front, "der Hund");
    QCOMPARE(reversed.front, "the dog");
    QCOMPARE(reversed.back, "der Hund");
    QCOMPARE(reversed.frontTitle, "Back");
    QCOMPARE(reversed.backTitle, "Front");
}

void TestAnkiCardTexts::markupCounted() {
    const AnkiNoteType type = noteType({"Word", "Meaning"}, "{{Word}}", "{{Meaning}}");
    const AnkiCardTexts card = ankiCardTexts(
        type,
        {1,
         {"Haus [sound:haus.mp3]<img src=\"haus.jpg\">", "house <img src=a.png><img src=b.png>"}},
        0);
    QCOMPARE(card.front, "Haus");
    QCOMPARE(card.back, "house");
    QCOMPARE(card.leftOut.sounds, 1);
    // The counts cover both sides together: one image on the front and two on the back make 3.
    QCOMPARE(card.leftOut.images, 3);
}

// Runs without a display. The moc file is included below because the class with Q_OBJECT is
// declared in a source file.
QTEST_GUILESS_MAIN(TestAnkiCardTexts)
#include "test_ankicardtexts.moc"

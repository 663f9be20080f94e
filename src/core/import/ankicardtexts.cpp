// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/ankicardtexts.h"

#include "core/import/htmltext.h"
#include "core/import/notemarkup.h"

#include <QList>

namespace {

// Only the tags between these marks are read from a format; its literal text and HTML never reach
// the card. FormatReader turns a format into field indexes, and ankiCardTexts fills the two faces
// from the note's values at those indexes.
constexpr QStringView TagOpening = u"{{";
constexpr QStringView TagClosing = u"}}";
const QString Between = QStringLiteral(" \u00b7 ");

enum class Side { Question, Answer };

// The fields a format shows, by their index among the note type's fields, in the order
// the format first shows them; and the field its cloze tag names, if any.
struct ShownFields {
    // No index is negative or stands here twice, however often the format repeats a tag.
    QList<int> fields;
    // Stays -1 until a cloze tag is met; the first one met wins.
    int clozeField = -1;
};

// Holds references, so the type and the note must outlive it. The note is needed because a
// section's visibility depends on which fields are filled.
class FormatReader {
public:
    FormatReader(const AnkiNoteType& type, const AnkiNote& note)
        : m_type(type)
        , m_note(note) {}

    // With an empty Hint field, "{{#Hint}}{{Hint}}{{/Hint}}{{Front}}" opens a hidden section,
    // skips Hint, closes the section and gives only Front's index.
    ShownFields shown(QStringView format, Side side) const {
        ShownFields shown;
        QList<bool> sections; // whether each open section is shown
        qsizetype from = 0;
        while (true) {
            const qsizetype opening = format.indexOf(TagOpening, from);
            if (opening < 0)
                break;
            const qsizetype closing = format.indexOf(TagClosing, opening + TagOpening.size());
            if (closing < 0)
                break;
            // Moved on before any continue below, or the same tag would be found for ever. In
            // "{{{Front}}}" the closing is found at 8 and the scan resumes at 10, leaving "{Front"
            // as the tag and passing over the last brace.
            from = closing + TagClosing.size();
            QStringView tag =
                format.sliced(opening + TagOpening.size(), closing - opening - TagOpening.size());
            // {{{Field}}}, as older formats write it.
            while (tag.startsWith(u'{'))
                tag = tag.sliced(1);
            tag = tag.trimmed();
            // The innermost section is enough to ask: a section opened inside a hidden one is
            // itself stored as hidden.
            const bool visible = sections.isEmpty() || sections.last();
            if (tag.startsWith(u'#') || tag.startsWith(u'^')) {
                // A name that is no field counts as unfilled, so its # section is hidden and its ^
                // section shown.
                const bool filled = isFilled(fieldIndex(tag.sliced(1).trimmed()));
                sections.append(visible && (tag.startsWith(u'#') ? filled : !filled));
                continue;
            }
            if (tag.startsWith(u'/')) {
                if (!sections.isEmpty())
                    sections.removeLast();
                continue;
            }
            if (!visible)
                continue;
            // "cloze:type:Text" parts into two filters and the field name, which is last. The loop
            // below stops short of it, so a field called "type" is not taken for a filter.
            const QList<QStringView> parts = tag.split(u':');
            const int field = fieldIndex(parts.last().trimmed());
            if (field < 0)
                continue; // FrontSide, Tags, Deck and the like, or no field at all
            bool cloze = false;
            bool typed = false;
            for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
                cloze = cloze || parts.at(i).trimmed() == u"cloze";
                typed = typed || parts.at(i).trimmed() == u"type";
            }
            if (cloze) {
                if (shown.clozeField < 0)
                    shown.clozeField = field;
                continue;
            }
            // On the question a typed field is a box to type the answer in.
            if (typed && side == Side::Question)
                continue;
            if (!shown.fields.contains(field))
                shown.fields.append(field);
        }
        return shown;
    }

    int fieldIndex(QStringView name) const {
        for (qsizetype i = 0; i < m_type.fields.size(); ++i) {
            if (m_type.fields.at(i) == name)
                return int(i);
        }
        return -1;
    }

    // Judged by the text left of the HTML. A note with fewer values than its type has fields reads
    // as empty there.
    bool isFilled(int field) const {
        return field >= 0 && !plainTextFromHtml(m_note.fields.value(field)).isEmpty();
    }

private:
    const AnkiNoteType& m_type;
    const AnkiNote& m_note;
};

// A field as a card shows it, its markup counted in leftOut.
QString fieldText(const AnkiNote& note, int field, LeftOut& leftOut) {
    // Trimmed last, since taking out a sound tag can leave spaces at the ends.
    return withoutSoundTags(plainTextFromHtml(note.fields.value(field), leftOut.images),
                            leftOut.sounds)
        .trimmed();
}

// An empty text is dropped but its title stays, so that cards of one note type keep equal titles:
// "cat" with an empty Hint gives the text "cat" and the title "Front · Hint".
struct Face {
    QStringList texts;
    QStringList titles;

    void add(const QString& text, const QString& title) {
        titles.append(title);
        if (!text.isEmpty())
            texts.append(text);
    }
    QString text() const { return texts.join(Between); }
    QString title() const { return titles.join(Between); }
};

} // namespace

AnkiCardTexts ankiCardTexts(const AnkiNoteType& type, const AnkiNote& note, int ord) {
    AnkiCardTexts card;
    const FormatReader reader(type, note);
    // A cloze note type has one template; its cards are numbered by the deletions.
    const auto templ = type.templates.constFind(type.cloze ? 0 : ord);
    // Without a template both stay empty, which leads to the branch that takes the first two
    // fields.
    ShownFields question;
    ShownFields answer;
    if (templ != type.templates.cend()) {
        question = reader.shown(templ->question, Side::Question);
        answer = reader.shown(templ->answer, Side::Answer);
    }
    Face front;
    Face back;
    const auto fieldName = [&](int field) {
        return type.fields.value(field);
    };
    if (question.clozeField >= 0) {
        const QString text = fieldText(note, question.clozeField, card.leftOut);
        // Cards count from 0 and deletions from 1: ord 0 asks for deletion 1. If there are no
        // faces for it, the whole text goes on the front.
        if (const auto faces = clozeFaces(text, ord + 1)) {
            front.add(faces->front, fieldName(question.clozeField));
            back.add(faces->back, fieldName(question.clozeField));
        } else {
            front.add(text, fieldName(question.clozeField));
        }
        for (const int field : question.fields)
            front.add(fieldText(note, field, card.leftOut), fieldName(field));
    } else if (question.fields.isEmpty()) {
        for (const int field : {0, 1}) {
            if (field < note.fields.size())
                (field == 0 ? front : back)
                    .add(fieldText(note, field, card.leftOut), fieldName(field));
        }
    } else {
        for (const int field : question.fields)
            front.add(fieldText(note, field, card.leftOut), fieldName(field));
    }
    // Skipped after the fallback, which has already filled the back. Otherwise a question showing
    // {0} and an answer showing {0, 1} put only field 1 here.
    if (!question.fields.isEmpty() || question.clozeField >= 0) {
        for (const int field : answer.fields) {
            if (!question.fields.contains(field) && field != question.clozeField)
                back.add(fieldText(note, field, card.leftOut), fieldName(field));
        }
    }
    card.front = front.text();
    card.back = back.text();
    card.frontTitle = front.title();
    card.backTitle = back.title();
    return card;
}

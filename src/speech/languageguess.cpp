// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/languageguess.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace {

// The languages of the program's translations and of the common vocabulary files, with
// the names a face title gives them in English, German, French and Spanish (the
// languages the program speaks) and in the language itself. Names that QLocale knows
// (the English one and the language's own) are added to these when the table is read.
struct LanguageNames {
    QLocale::Language language;
    const char* names; // separated by "|", in UTF-8
};

// One row for each language. A row also puts its language on the list speakableLanguages() gives.
// Names have to differ between rows even after folding, since a later row would take over a name
// it shares with an earlier one. A name of more than two words is found only where it is the whole
// title.
const LanguageNames Languages[] = {
    {QLocale::English, "English|Englisch|Anglais|Inglés|British|American"},
    {QLocale::German, "German|Deutsch|Allemand|Alemán"},
    {QLocale::French, "French|Französisch|Français|Francés"},
    {QLocale::Spanish, "Spanish|Spanisch|Espagnol|Español|Castellano|Castilian"},
    {QLocale::Italian, "Italian|Italienisch|Italien|Italiano"},
    {QLocale::Portuguese, "Portuguese|Portugiesisch|Portugais|Portugués|Português|Brazilian"},
    {QLocale::Dutch, "Dutch|Niederländisch|Holländisch|Néerlandais|Neerlandés|Nederlands|"
                     "Flemish|Vlaams"},
    {QLocale::Danish, "Danish|Dänisch|Danois|Danés|Dansk"},
    {QLocale::Swedish, "Swedish|Schwedisch|Suédois|Sueco|Svenska"},
    {QLocale::NorwegianBokmal, "Norwegian|Norwegisch|Norvégien|Noruego|Norsk|Bokmål"},
    {QLocale::NorwegianNynorsk, "Nynorsk|Norwegian Nynorsk"},
    {QLocale::Finnish, "Finnish|Finnisch|Finnois|Finés|Suomi"},
    {QLocale::Estonian, "Estonian|Estnisch|Estonien|Estonio|Eesti"},
    {QLocale::Irish, "Irish|Irisch|Irlandais|Irlandés|Gaeilge"},
    {QLocale::Galician, "Galician|Galicisch|Galicien|Gallego|Galego"},
    {QLocale::Catalan, "Catalan|Katalanisch|Catalán|Català"},
    {QLocale::Polish, "Polish|Polnisch|Polonais|Polaco|Polski"},
    {QLocale::Czech, "Czech|Tschechisch|Tchèque|Checo|Čeština"},
    {QLocale::Slovak, "Slovak|Slowakisch|Slovaque|Eslovaco|Slovenčina"},
    {QLocale::Slovenian, "Slovenian|Slovene|Slowenisch|Slovène|Esloveno|Slovenščina"},
    {QLocale::Hungarian, "Hungarian|Ungarisch|Hongrois|Húngaro|Magyar"},
    {QLocale::Romanian, "Romanian|Rumänisch|Roumain|Rumano|Română"},
    {QLocale::Bulgarian, "Bulgarian|Bulgarisch|Bulgare|Búlgaro|Български"},
    {QLocale::Serbian, "Serbian|Serbisch|Serbe|Serbio|Српски|Srpski"},
    {QLocale::Russian, "Russian|Russisch|Russe|Ruso|Русский"},
    {QLocale::Ukrainian, "Ukrainian|Ukrainisch|Ukrainien|Ucraniano|Українська"},
    {QLocale::Greek, "Greek|Griechisch|Grec|Griego|Ελληνικά"},
    {QLocale::Turkish, "Turkish|Türkisch|Turc|Turco|Türkçe"},
    {QLocale::Tajik, "Tajik|Tadschikisch|Tadjik|Tayiko|Тоҷикӣ"},
    {QLocale::Punjabi, "Punjabi|Panjabi|Pandschabi|Pendjabi|Panyabí|ਪੰਜਾਬੀ"},
    {QLocale::LowGerman, "Low German|Plattdeutsch|Plattdüütsch|Niederdeutsch|Bas allemand|"
                         "Bajo alemán"},
    {QLocale::Latin, "Latin|Latein|Latín|Latina|Latinum"},
    {QLocale::Esperanto, "Esperanto|Espéranto"},
    {QLocale::Japanese, "Japanese|Japanisch|Japonais|Japonés|日本語"},
    {QLocale::Chinese, "Chinese|Chinesisch|Chinois|Chino|Mandarin|中文|汉语|漢語|普通话"},
    {QLocale::Korean, "Korean|Koreanisch|Coréen|Coreano|한국어"},
    {QLocale::Arabic, "Arabic|Arabisch|Arabe|Árabe|العربية"},
    {QLocale::Hebrew, "Hebrew|Hebräisch|Hébreu|Hebreo|עברית"},
    {QLocale::Hindi, "Hindi|हिन्दी"},
    {QLocale::Vietnamese, "Vietnamese|Vietnamesisch|Vietnamien|Vietnamita|Tiếng Việt"},
    {QLocale::Indonesian, "Indonesian|Indonesisch|Indonésien|Indonesio|Bahasa Indonesia"},
    {QLocale::Thai, "Thai|Thailändisch|Thaï|Tailandés|ไทย"},
    {QLocale::Persian, "Persian|Farsi|Persisch|Persan|Persa|فارسی"},
    {QLocale::Icelandic, "Icelandic|Isländisch|Islandais|Islandés|Íslenska"},
    {QLocale::Croatian, "Croatian|Kroatisch|Croate|Croata|Hrvatski"},
    {QLocale::Lithuanian, "Lithuanian|Litauisch|Lituanien|Lituano|Lietuvių"},
    {QLocale::Latvian, "Latvian|Lettisch|Letton|Letón|Latviešu"},
    {QLocale::Welsh, "Welsh|Walisisch|Gallois|Galés|Cymraeg"},
    {QLocale::Basque, "Basque|Baskisch|Vasco|Euskara"},
    {QLocale::Afrikaans, "Afrikaans"},
    {QLocale::Swahili, "Swahili|Suaheli|Kiswahili"},
};

// A name as titles are compared: case folded, accents taken off, blanks made one.
QString folded(const QString& text) {
    // Decomposing first turns an accented letter into its base letter and a separate mark, which
    // the loop can then drop: "Español" becomes "espan", a combining tilde and "ol", and ends as
    // "espanol".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Only nonspacing marks go. In some scripts these are more than accents, which does no
        // harm because the table's names and the titles are folded alike.
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.simplified();
}

// Maps each folded name to its language. The keys are folded, so a lookup with unfolded text would
// miss. The table is built at the first call and kept for the rest of the run.
const QHash<QString, QLocale::Language>& namedLanguages() {
    static const QHash<QString, QLocale::Language> table = [] {
        QHash<QString, QLocale::Language> names;
        for (const LanguageNames& row : Languages) {
            QStringList all = QString::fromUtf8(row.names).split(QLatin1Char('|'));
            all << QLocale::languageToString(row.language)
                << QLocale(row.language).nativeLanguageName();
            for (const QString& name : std::as_const(all)) {
                // QLocale may know no native name. An empty key must stay out of the table,
                // because languageFromTitle() looks up an empty candidate after the last word and
                // that must find nothing.
                if (!name.isEmpty())
                    names.insert(folded(name), row.language);
            }
        }
        return names;
    }();
    return table;
}

// "de", "en_GB", "pt-BR", "sr@latin", "nds": the language of a locale code, with its
// territory. Codes of three letters are mostly short words, so only Low German's is taken.
std::optional<QLocale> fromCode(const QString& title) {
    // The whole title has to be a code. The language part is taken in lower case only, while the
    // territory may be in either case: "pt-br" gives "pt" and "br". A part after "@" is accepted
    // but not captured, so "sr@latin" gives plain Serbian.
    static const QRegularExpression code(
        QStringLiteral("^([a-z]{2}|nds)(?:[_-]([A-Za-z]{2}|[0-9]{3}))?(?:@[a-z]+)?$"));
    const QRegularExpressionMatch match = code.match(title);
    if (!match.hasMatch())
        return std::nullopt;
    const QLocale language(match.captured(1));
    // QLocale falls back to the C locale for a code it does not know; such a title goes on to be
    // looked up as a name.
    if (language.language() == QLocale::C)
        return std::nullopt;
    if (match.captured(2).isEmpty())
        return QLocale(language.language());
    const QLocale withTerritory(match.captured(1) + QLatin1Char('_') + match.captured(2).toUpper());
    // Should the code with its territory lead QLocale to another language, the language already
    // recognised is kept and the territory dropped.
    if (withTerritory.language() != language.language())
        return QLocale(language.language());
    return withTerritory;
}

} // namespace

// Goes from the strictest reading to the loosest: a locale code, then the whole title as a name,
// then names among its words. The first two settle the matter at once; the last counts only if
// exactly one language remains.
std::optional<QLocale> languageFromTitle(const QString& title) {
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Tried before folding, which would turn capitals into lower case and make a code of a title
    // such as "IT".
    if (std::optional<QLocale> coded = fromCode(trimmed))
        return coded;
    const auto& names = namedLanguages();
    const QString whole = folded(trimmed);
    if (const auto found = names.constFind(whole); found != names.constEnd())
        return QLocale(found.value());
    // A name among other words: "German nouns", "Vocabulario (Español)".
    static const QRegularExpression between(QStringLiteral("[^\\p{L}\\p{M}]+"));
    // A set, so that a language named twice, as in "German (Deutsch)", still counts as one.
    std::set<QLocale::Language> named;
    // Marks count as parts of words along with letters: the spacing vowel signs in "हिन्दी"
    // survive folding and would otherwise cut the name apart.
    const QStringList words = whole.split(between, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Names of two words too ("Low German", "Bahasa Indonesia").
        for (const QString& candidate :
             {words[i],
              i + 1 < words.size() ? words[i] + QLatin1Char(' ') + words[i + 1] : QString()}) {
            // "Low German nouns" is looked up as "low", "low german", "german", "german nouns" and
            // "nouns", which finds Low German and German.
            if (const auto found = names.constFind(candidate); found != names.constEnd())
                named.insert(found.value());
        }
    }
    // "Low German" names German too: the longer name wins where it holds the shorter.
    if (named.count(QLocale::LowGerman) != 0)
        named.erase(QLocale::German);
    // "Norwegian Nynorsk verbs" finds both kinds of Norwegian, as "Norwegian" alone stands for
    // Bokmål in the table.
    if (named.count(QLocale::NorwegianNynorsk) != 0)
        named.erase(QLocale::NorwegianBokmal);
    // None found, or several as in "English-German", gives no answer rather than a guess.
    if (named.size() != 1)
        return std::nullopt;
    return QLocale(*named.begin());
}

QList<QLocale::Language> speakableLanguages() {
    QList<QLocale::Language> languages;
    for (const LanguageNames& row : Languages)
        languages << row.language;
    // Sorts by the same English name that languageDisplayName() puts first, so a list showing
    // those names reads in order whatever the order of the table's rows.
    std::sort(languages.begin(), languages.end(), [](QLocale::Language a, QLocale::Language b) {
        return QLocale::languageToString(a) < QLocale::languageToString(b);
    });
    return languages;
}

// The native name is added only if it does not contain the English one, compared folded: "Deutsch"
// gives "German (Deutsch)", while "Afrikaans" is shown once. A language without a native name gets
// the English name alone.
QString languageDisplayName(QLocale::Language language) {
    const QString english = QLocale::languageToString(language);
    const QString own = QLocale(language).nativeLanguageName();
    // English's own name is "American English".
    if (own.isEmpty() || folded(own).contains(folded(english)))
        return english;
    return QStringLiteral("%1 (%2)").arg(english, own);
}

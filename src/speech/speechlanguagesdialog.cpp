// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/speechlanguagesdialog.h"

#include "speech/languageguess.h"
#include "speech/speaker.h"
#include "speech/speechcontrols.h"
#include "speech/voicechoice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An item's data: a language as its code, a voice by its name; empty for none.
QString languageCode(const std::optional<QLocale>& language) {
    return language ? language->name() : QString();
}

} // namespace

SpeechLanguagesDialog::SpeechLanguagesDialog(QWidget* parent, Speaker& speaker, const Faces& faces,
                                             Test test)
    : QDialog(parent)
    , m_speaker(speaker)
    , m_test(std::move(test)) {
    setObjectName(QString::fromLatin1(SpeechControls::LanguagesDialog));
    setWindowTitle(tr("Speech Languages"));
    setWindowModality(Qt::WindowModal);
    // Copied before the rows are built, since buildRow() takes the titles, languages and voices
    // from them.
    m_front.face = faces.front;
    m_back.face = faces.back;

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Each face is read in a voice of its language. The choice holds "
                                "for every set with the same titles; a voice holds for its "
                                "language."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_grid = new QGridLayout;
    m_grid->addWidget(new QLabel(tr("Language"), this), 0, 1);
    m_grid->addWidget(new QLabel(tr("Voice"), this), 0, 2);
    layout->addLayout(m_grid);
    buildRow(m_front, 1, SpeechControls::FrontLanguage, SpeechControls::FrontVoice,
             SpeechControls::FrontTest, tr("&Front face (%1):").arg(m_front.face.title));
    buildRow(m_back, 2, SpeechControls::BackLanguage, SpeechControls::BackVoice,
             SpeechControls::BackTest, tr("&Back face (%1):").arg(m_back.face.title));
    m_grid->setColumnStretch(2, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::fromLatin1(SpeechControls::Ok));
    buttons->button(QDialogButtonBox::Cancel)
        ->setObjectName(QString::fromLatin1(SpeechControls::Cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The voices are known once the engine has started; it starts now if it has not.
    connect(&m_speaker, &Speaker::engineReady, this, [this]() {
        fillVoices(m_front);
        fillVoices(m_back);
    });
    // An engine made earlier makes this a no-op, and the lists filled by buildRow() stand.
    // Otherwise engineReady fills them again; it is connected first because a missing engine is
    // reported from within this very call.
    m_speaker.startEngine();
}

// Needs m_grid to exist. The row must live as long as the dialog, as m_front and m_back do: the
// lambdas connected below keep a reference to it.
void SpeechLanguagesDialog::buildRow(Row& row, int line, const char* languageName,
                                     const char* voiceName, const char* testName,
                                     const QString& caption) {
    auto* label = new QLabel(caption, this);
    row.language = new QComboBox(this);
    row.language->setObjectName(QString::fromLatin1(languageName));
    row.language->setAccessibleName(tr("Language of the %1 face").arg(row.face.title));
    label->setBuddy(row.language);
    row.language->addItem(tr("Not chosen"), QString());
    QList<QLocale::Language> languages = speakableLanguages();
    // A language outside the usual list is added at the top. Without its item the box would fall
    // back to "Not chosen", and accepting the dialog would lose the language.
    if (row.face.language && !languages.contains(row.face.language->language()))
        languages.prepend(row.face.language->language());
    for (QLocale::Language language : std::as_const(languages)) {
        // A territory chosen or read from the title stays (en_GB), others are the
        // language's own.
        const bool current = row.face.language && row.face.language->language() == language;
        row.language->addItem(languageDisplayName(language),
                              current ? row.face.language->name() : QLocale(language).name());
    }
    // The item of the current language carries the face's exact locale name, so "en_GB" is found
    // although the item reads just as the language. With no match findData() gives -1, raised to
    // 0, the "Not chosen" item.
    row.language->setCurrentIndex(
        std::max(0, row.language->findData(languageCode(row.face.language))));

    row.voice = new QComboBox(this);
    row.voice->setObjectName(QString::fromLatin1(voiceName));
    row.voice->setAccessibleName(tr("Voice of the %1 face").arg(row.face.title));
    row.voice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Keeps the box at a usable width while it holds only a short placeholder, before the voices
    // arrive.
    row.voice->setMinimumContentsLength(24);

    row.test = new QPushButton(tr("&Test"), this);
    row.test->setObjectName(QString::fromLatin1(testName));
    row.test->setAccessibleName(tr("Test the %1 face").arg(row.face.title));
    // Push buttons in a dialog are auto-default ones, so Enter could otherwise start a test
    // instead of accepting the dialog.
    row.test->setAutoDefault(false);

    m_grid->addWidget(label, line, 0);
    m_grid->addWidget(row.language, line, 1);
    m_grid->addWidget(row.voice, line, 2);
    m_grid->addWidget(row.test, line, 3);

    // Connected only after the first language was selected above; that selection would otherwise
    // clear the voice the dialog was given. From here on a change of language drops the voice,
    // which belonged to the previous one.
    connect(row.language, &QComboBox::currentIndexChanged, this, [this, &row]() {
        row.face.voice.clear();
        fillVoices(row);
    });
    // activated comes only from the user's own choice, so the clearing and refilling in
    // fillVoices() does not overwrite the remembered voice.
    connect(row.voice, &QComboBox::activated, this,
            [this, &row]() { row.face.voice = row.voice->currentData().toString(); });
    connect(row.test, &QPushButton::clicked, this, [this, &row]() { testRow(row); });
    fillVoices(row);
}

// Rebuilds the voice list for the language now selected. Where there is nothing to choose from,
// the box gets a single explaining item and is disabled, which makes chosen() keep the voice
// remembered in row.face instead of reading the box.
void SpeechLanguagesDialog::fillVoices(Row& row) {
    row.voice->clear();
    // Only the language of this is used: the box was just emptied, so the voice read from it would
    // mean nothing.
    const Face face = chosen(row);
    if (!face.language) {
        row.voice->addItem(tr("Choose a language first"), QString());
        row.voice->setEnabled(false);
        return;
    }
    // Also the case after the engine failed. The remembered voice is not shown but stays in
    // row.face, to be selected if the engine starts later.
    if (!m_speaker.engineStarted()) {
        row.voice->addItem(tr("Automatic"), QString());
        row.voice->setEnabled(false);
        return;
    }
    const QList<SpeechVoice> voices = voicesOfLanguage(m_speaker.voices(), *face.language);
    if (voices.isEmpty()) {
        row.voice->addItem(tr("No voice for %1 is installed")
                               .arg(QLocale::languageToString(face.language->language())),
                           QString());
        row.voice->setEnabled(false);
        return;
    }
    row.voice->setEnabled(true);
    // The label names the first voice of the list, but the data is empty: what is kept is
    // "automatic", not that name.
    row.voice->addItem(tr("Automatic (%1)").arg(voices.first().name), QString());
    for (const SpeechVoice& voice : voices)
        row.voice->addItem(voice.name, voice.name);
    // A remembered voice that the engine does not offer is not found, and the -1 becomes 0, the
    // automatic item.
    row.voice->setCurrentIndex(std::max(0, row.voice->findData(row.face.voice)));
}

SpeechLanguagesDialog::Face SpeechLanguagesDialog::chosen(const Row& row) const {
    // Title and sample come from the row as it was given; the language, and the voice where it can
    // be chosen, are replaced by what the boxes show.
    Face face = row.face;
    const QString code = row.language->currentData().toString();
    // The empty code of "Not chosen" has to become no language at all, as QLocale made from an
    // empty name would still be a locale.
    face.language = code.isEmpty() ? std::nullopt : std::optional<QLocale>(QLocale(code));
    // A voice of the engine's, while the list of them is shown.
    if (row.voice->isEnabled())
        face.voice = row.voice->currentData().toString();
    return face;
}

void SpeechLanguagesDialog::testRow(const Row& row) {
    const Face face = chosen(row);
    Utterance sample;
    sample.language = face.language;
    sample.faceTitle = face.title;
    sample.voice = face.voice;
    // Marks the test as the user's own request, so that a missing voice is reported on each press
    // and not only the first time.
    sample.asked = true;
    // A face with text on show is tested with that text; a French one without it with "français";
    // one without a language gets its title, which the Speaker does not read but answers with the
    // problem of the unknown language.
    sample.text = !face.sample.trimmed().isEmpty() ? face.sample
                  : face.language ? QLocale(face.language->language()).nativeLanguageName()
                                  : face.title;
    m_test(sample);
}

SpeechLanguagesDialog::Faces SpeechLanguagesDialog::faces() const {
    // Reads the combo boxes directly, so it has to be called while the dialog still exists.
    return {chosen(m_front), chosen(m_back)};
}

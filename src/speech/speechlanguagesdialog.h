// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QLocale>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QPushButton;
class Speaker;
struct Utterance;

// "Languages": the language and the voice of each face of the set. The voices are those
// of the chosen language alone; "Automatic" reads in the voice the program chooses for it.
// Test reads the face on show, or the language's name, as the face would be read.
class SpeechLanguagesDialog : public QDialog {
    Q_OBJECT
public:
    struct Face {
        QString title;
        std::optional<QLocale> language;
        QString voice;  // empty: automatic
        QString sample; // what Test reads; empty: the language's name
    };
    struct Faces {
        Face front;
        Face back;
    };
    using Test = std::function<void(const Utterance&)>;

    SpeechLanguagesDialog(QWidget* parent, Speaker& speaker, const Faces& faces, Test test);

    // The faces as chosen now.
    Faces faces() const;

private:
    struct Row {
        Face face;
        QComboBox* language = nullptr;
        QComboBox* voice = nullptr;
        QPushButton* test = nullptr;
    };
    void buildRow(Row& row, int line, const char* languageName, const char* voiceName,
                  const char* testName, const QString& caption);
    void fillVoices(Row& row);
    void testRow(const Row& row);
    Face chosen(const Row& row) const;

    Speaker& m_speaker;
    QGridLayout* m_grid = nullptr;
    Test m_test;
    Row m_front;
    Row m_back;
};

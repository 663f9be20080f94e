// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"
#include "tests/doubles/recordingprinter.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <random>

// Random numbers for tests: the values queued first, then a seeded generator.
class ScriptedRandom : public RandomSource {
public:
    QList<double> queued;
    QList<quint64> seeds;             // every seed the program set
    QStringList* events = nullptr;    // where "seed" is logged
    std::function<void()> whenSeeded; // runs at each seed, the place to look at the program

    void seed(quint64 value) override;
    double next() override;

private:
    std::mt19937_64 m_engine{1};
};

// The platform for tests. A test queues the answers to the questions it expects; every
// question the program asks is recorded, and one that comes with no answer queued for
// it, or of another kind than the next answer, fails the running test. So does an
// answer still queued when the platform goes at the end of the test: the program asked
// less than the test expected.
class ScriptedPlatform : public Platform {
public:
    struct Question {
        enum class Kind { Message, Input, File, Font, Printer };
        Kind kind = Kind::Message;
        QWidget* parent = nullptr;
        QString text; // message text or input prompt
        QString title;
        QString defaultText;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        FileDialogRequest file;
        FontDialogRequest font;
        PrinterDialogRequest printer;
    };
    // Runs while the question is open, before it is answered: the place to look at the
    // window behind a dialog.
    using Meanwhile = std::function<void(const Question&)>;

    ScriptedPlatform();
    ~ScriptedPlatform() override;

    void answerMessage(MessageAnswer answer, Meanwhile meanwhile = {});
    void answerInput(const QString& text, Meanwhile meanwhile = {}); // empty: Cancel
    void answerFile(const QString& path, Meanwhile meanwhile = {});  // empty: Cancel
    void answerFont(const QString& face, Meanwhile meanwhile = {});  // empty: Cancel
    void answerPrinter(PrinterDialogResult result, Meanwhile meanwhile = {});

    // Every question asked so far, in order.
    QList<Question> asked;
    // What the program did through the platform, in order: "message:<title>",
    // "input:<title>", "file:<title>", "font", "printer", "print job", "settings folder",
    // "seed".
    QStringList events;

    // Answers queued and not asked for yet.
    qsizetype unansweredCount() const { return static_cast<qsizetype>(m_answers.size()); }

    // The folder that settingsFolder() names; a fresh temporary folder by default.
    QString settingsFolderPath;
    // Whether screenReaderRunning() says a screen reader runs.
    bool screenReader = false;
    ScriptedRandom randomSource;
    // One recording printer per print job.
    QList<std::shared_ptr<RecordingPrinter>> printJobs;
    // The steps that fail in every job from now on: all the drawing steps and the end
    // of the document for a printer that refuses the job.
    QList<RecordingPrinter::Step::Kind> failingJobSteps;
    // The printer that printer dialogs leave chosen.
    QString chosenPrinterName;

    MessageAnswer messageBox(QWidget* parent, const QString& text, const QString& title,
                             MessageIcon icon, MessageButtons buttons) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString fileDialog(QWidget* parent, const FileDialogRequest& request) override;
    QString fontDialog(QWidget* parent, const FontDialogRequest& request) override;
    PrinterDialogResult printerDialog(QWidget* parent,
                                      const PrinterDialogRequest& request) override;
    std::unique_ptr<CardPrinter> startPrintJob() override;
    QString printerName() override { return chosenPrinterName; }
    QString settingsFolder() override;
    RandomSource& random() override { return randomSource; }
    bool screenReaderRunning() override { return screenReader; }

private:
    struct Answer {
        Question::Kind kind;
        MessageAnswer message = MessageAnswer::Ok;
        QString text;
        PrinterDialogResult printer;
        Meanwhile meanwhile;
    };
    // The next answer, if it is of this kind; otherwise the test fails.
    std::optional<Answer> take(const Question& question);

    std::deque<Answer> m_answers;
    QTemporaryDir m_settingsDir;
};

// "message box", "input box", "file dialog", "font dialog" or "printer dialog".
QString questionKindName(ScriptedPlatform::Question::Kind kind);

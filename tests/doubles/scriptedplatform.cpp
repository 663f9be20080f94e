// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/doubles/scriptedplatform.h"

#include <QTest>

// Plays the user and the system for a test: dialogs are answered from a queue filled beforehand,
// and printing and random numbers can be controlled. A dialog call logs an event, describes itself
// as a Question and passes it to take(), which checks it against the front of the queue. A missing
// or mismatched answer fails the test but still returns, so the calling code goes on with a
// fallback value. Answers left over at the end fail the test too. Dialogs, print jobs, seeding and
// settings folder requests share one event list, so their relative order can be checked.
QString questionKindName(ScriptedPlatform::Question::Kind kind) {
    switch (kind) {
    case ScriptedPlatform::Question::Kind::Message:
        return QStringLiteral("message box");
    case ScriptedPlatform::Question::Kind::Input:
        return QStringLiteral("input box");
    case ScriptedPlatform::Question::Kind::File:
        return QStringLiteral("file dialog");
    case ScriptedPlatform::Question::Kind::Font:
        return QStringLiteral("font dialog");
    case ScriptedPlatform::Question::Kind::Printer:
        return QStringLiteral("printer dialog");
    }
    return {};
}

namespace {

// Hands every step to the job's recording printer, which the test keeps.
class ForwardingPrinter : public CardPrinter {
public:
    // Ownership is shared with the platform's printJobs list, so the recorded steps stay readable
    // after the printing code has destroyed its own printer.
    explicit ForwardingPrinter(std::shared_ptr<RecordingPrinter> target)
        : m_target(std::move(target)) {}
    bool setFontName(const QString& face) override { return m_target->setFontName(face); }
    bool setFontSize(double points) override { return m_target->setFontSize(points); }
    double printableWidth() override { return m_target->printableWidth(); }
    double paperMiddle() override { return m_target->paperMiddle(); }
    double textWidth(const QString& text) override { return m_target->textWidth(text); }
    double textHeight(const QString& text) override { return m_target->textHeight(text); }
    bool setPrintPosition(double x, double y) override { return m_target->setPrintPosition(x, y); }
    bool printText(const QString& text) override { return m_target->printText(text); }
    bool setPenWidth(int pixels) override { return m_target->setPenWidth(pixels); }
    bool drawRectangle(double l, double t, double r, double b) override {
        return m_target->drawRectangle(l, t, r, b);
    }
    bool drawDot(double x, double y) override { return m_target->drawDot(x, y); }
    bool newPage() override { return m_target->newPage(); }
    bool endDocument() override { return m_target->endDocument(); }
    QSizeF paperSize() override { return m_target->paperSize(); }
    bool setPaperSize(QSizeF inches) override { return m_target->setPaperSize(inches); }
    bool setDocumentName(const QString& name) override { return m_target->setDocumentName(name); }
    bool drawLine(double x1, double y1, double x2, double y2) override {
        return m_target->drawLine(x1, y1, x2, y2);
    }

private:
    std::shared_ptr<RecordingPrinter> m_target;
};

} // namespace

void ScriptedRandom::seed(quint64 value) {
    seeds.append(value);
    if (events)
        *events << QStringLiteral("seed");
    // Runs before the engine is reseeded, so a number drawn from the engine inside this callback
    // still comes from the old sequence.
    if (whenSeeded)
        whenSeeded();
    m_engine.seed(value);
}

// Queued values come first and are returned as they are, without a range check; they do not
// advance the engine. Seeding does not clear them.
double ScriptedRandom::next() {
    if (!queued.isEmpty())
        return queued.takeFirst();
    // For a 64-bit output, dropping 11 bits leaves 53, as many as a double holds exactly. Scaling
    // by 2^-53 gives a value from 0 up to, but not including, 1: the largest is (2^53 - 1) / 2^53.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

ScriptedPlatform::ScriptedPlatform() {
    // Set here, not in the initialiser list: the folder member is declared later.
    settingsFolderPath = m_settingsDir.path() + QLatin1Char('/');
    // The random source writes into this object's own list, so the pointer is good only while the
    // platform stays where it is.
    randomSource.events = &events;
}

// Leftover answers mean that an expected dialog never appeared. The check works only if the
// platform is destroyed while the test function is still running.
ScriptedPlatform::~ScriptedPlatform() {
    // Only within a test that has not failed yet: a failed check ends a test early, with
    // its answers still queued.
    if (m_answers.empty() || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    const QString message =
        QStringLiteral("%1 queued answer(s) never asked for, the first for a %2")
            .arg(m_answers.size())
            .arg(questionKindName(m_answers.front().kind));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

// Answers are used in the order they were queued, whatever their kind. The meanwhile callback, if
// given, runs when the question is asked, before the answer is returned.
void ScriptedPlatform::answerMessage(MessageAnswer answer, Meanwhile meanwhile) {
    m_answers.push_back({Question::Kind::Message, answer, {}, {}, std::move(meanwhile)});
}

void ScriptedPlatform::answerInput(const QString& text, Meanwhile meanwhile) {
    // Ok only fills the message slot here; inputBox() reads the text.
    m_answers.push_back({Question::Kind::Input, MessageAnswer::Ok, text, {}, std::move(meanwhile)});
}

void ScriptedPlatform::answerFile(const QString& path, Meanwhile meanwhile) {
    m_answers.push_back({Question::Kind::File, MessageAnswer::Ok, path, {}, std::move(meanwhile)});
}

void ScriptedPlatform::answerFont(const QString& face, Meanwhile meanwhile) {
    m_answers.push_back({Question::Kind::Font, MessageAnswer::Ok, face, {}, std::move(meanwhile)});
}

void ScriptedPlatform::answerPrinter(PrinterDialogResult result, Meanwhile meanwhile) {
    m_answers.push_back(
        {Question::Kind::Printer, MessageAnswer::Ok, {}, result, std::move(meanwhile)});
}

// Returns the front answer if its kind matches, or nothing after failing the test. The question is
// added to asked in both cases, so a test can inspect unexpected ones as well.
std::optional<ScriptedPlatform::Answer> ScriptedPlatform::take(const Question& question) {
    asked.append(question);
    QString why;
    if (m_answers.empty())
        why = QStringLiteral("no answer was queued");
    else if (m_answers.front().kind != question.kind)
        why = QStringLiteral("the next answer is for a %1")
                  .arg(questionKindName(m_answers.front().kind));
    if (!why.isEmpty()) {
        const QString message =
            QStringLiteral("Unexpected %1 \"%2\" (%3): %4")
                .arg(questionKindName(question.kind), question.title, question.text.left(80), why);
        // qFail() marks the test as failed without leaving this function. A mismatched answer
        // stays at the front of the queue for a later question.
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        qWarning("%s", qPrintable(message));
        return std::nullopt;
    }
    // Copied and removed before the callback runs, because the callback may open another dialog.
    // With a message and then an input queued, an inputBox() call inside the message's callback
    // finds the input answer at the front.
    Answer answer = m_answers.front();
    m_answers.pop_front();
    if (answer.meanwhile)
        answer.meanwhile(question);
    return answer;
}

MessageAnswer ScriptedPlatform::messageBox(QWidget* parent, const QString& text,
                                           const QString& title, MessageIcon icon,
                                           MessageButtons buttons) {
    events << QStringLiteral("message:") + title;
    Question question;
    question.kind = Question::Kind::Message;
    question.parent = parent;
    question.text = text;
    question.title = title;
    question.icon = icon;
    question.buttons = buttons;
    const auto answer = take(question);
    // A box with only an Ok button returns Ok whatever was queued, but it still needs an answer in
    // the queue, as take() has already run.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer ? answer->message : MessageAnswer::No;
}

// The default text is only recorded in the question; it is never returned in place of a missing
// answer.
QString ScriptedPlatform::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    events << QStringLiteral("input:") + title;
    Question question;
    question.kind = Question::Kind::Input;
    question.parent = parent;
    question.text = prompt;
    question.title = title;
    question.defaultText = defaultText;
    const auto answer = take(question);
    return answer ? answer->text : QString();
}

QString ScriptedPlatform::fileDialog(QWidget* parent, const FileDialogRequest& request) {
    events << QStringLiteral("file:") + request.title;
    // The question's text stays empty here, so a failure message identifies the dialog by its
    // title.
    Question question;
    question.kind = Question::Kind::File;
    question.parent = parent;
    question.title = request.title;
    question.file = request;
    const auto answer = take(question);
    return answer ? answer->text : QString();
}

QString ScriptedPlatform::fontDialog(QWidget* parent, const FontDialogRequest& request) {
    events << QStringLiteral("font");
    Question question;
    question.kind = Question::Kind::Font;
    question.parent = parent;
    question.font = request;
    const auto answer = take(question);
    return answer ? answer->text : QString();
}

PrinterDialogResult ScriptedPlatform::printerDialog(QWidget* parent,
                                                    const PrinterDialogRequest& request) {
    events << QStringLiteral("printer");
    Question question;
    question.kind = Question::Kind::Printer;
    question.parent = parent;
    question.printer = request;
    const auto answer = take(question);
    // Without a matching answer the caller gets a value-initialised result.
    return answer ? answer->printer : PrinterDialogResult{};
}

std::unique_ptr<CardPrinter> ScriptedPlatform::startPrintJob() {
    events << QStringLiteral("print job");
    auto job = std::make_shared<RecordingPrinter>();
    // Copied when the job starts, so changing failingJobSteps later affects only later jobs.
    job->failing = failingJobSteps;
    printJobs.append(job);
    return std::make_unique<ForwardingPrinter>(job);
}

QString ScriptedPlatform::settingsFolder() {
    events << QStringLiteral("settings folder");
    return settingsFolderPath;
}

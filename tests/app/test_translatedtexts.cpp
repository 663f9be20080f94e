// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorcontrols.h"
#include "editor/editorwindow.h"
#include "printing/printcontrols.h"
#include "printing/printwindow.h"
#include "shell/helpcontrols.h"
#include "shell/programtranslations.h"
#include "shell/startcontrols.h"
#include "study/reviewcontrols.h"
#include "study/reviewlauncher.h"
#include "tests/support/controls.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionscontrols.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString nameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Every text a window shows or tells about itself: titles, captions, labels, menus and
// their items, tool tips and the names a screen reader says.
void checkWindow(TranslationCheck& check, const QWidget* window) {
    const QString windowName = nameOf(window);
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        const QString where = windowName + QLatin1Char('/') + nameOf(widget);
        if (widget->isWindow())
            check.check(where + QStringLiteral(" title"), widget->windowTitle());
        check.check(where + QStringLiteral(" tool tip"), widget->toolTip());
        check.check(where + QStringLiteral(" status tip"), widget->statusTip());
        check.check(where + QStringLiteral(" what's this"), widget->whatsThis());
        check.check(where + QStringLiteral(" accessible name"), widget->accessibleName());
        check.check(where + QStringLiteral(" accessible description"),
                    widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check.check(where + QStringLiteral(" text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check.check(where + QStringLiteral(" caption"), button->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            check.check(where + QStringLiteral(" title"), frame->title());
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            check.check(where + QStringLiteral(" menu title"), menu->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            check.check(where + QStringLiteral(" placeholder"), edit->placeholderText());
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (action->isSeparator())
            continue;
        const QString where = windowName + QLatin1Char('/') + nameOf(action);
        check.check(where + QStringLiteral(" caption"), action->text());
        check.check(where + QStringLiteral(" tool tip"), action->toolTip());
        check.check(where + QStringLiteral(" status tip"), action->statusTip());
        check.check(where + QStringLiteral(" what's this"), action->whatsThis());
    }
}

// Every question the program asked the desktop: titles, texts, prompts and filters.
void checkQuestions(TranslationCheck& check, const ScriptedPlatform& platform) {
    for (const ScriptedPlatform::Question& question : platform.asked) {
        const QString where =
            QStringLiteral("%1 \"%2\"").arg(questionKindName(question.kind), question.title);
        check.check(where + QStringLiteral(" title"), question.title);
        check.check(where + QStringLiteral(" text"), question.text);
        check.checkFilter(where, question.file.filter);
    }
}

// The program after its start-up, the About box answered, with the start window up.
bool startAndShow(TestProgram& program) {
    program.platform.answerMessage(MessageAnswer::Ok);
    program.startUp();
    program.show();
    return QTest::qWaitForWindowExposed(&program.startWindow());
}

// Chooses each topic of a window's Help menu, each answered.
bool showHelpTopics(TestProgram& program, const QWidget* window) {
    for (const char* topic :
         {HelpControls::EnteringCardsItem, HelpControls::InternationalCharactersItem,
          HelpControls::ViewingCardsItem, HelpControls::PrintingCardsItem}) {
        program.platform.answerMessage(MessageAnswer::Ok);
        if (!trigger(window, topic))
            return false;
    }
    return true;
}

} // namespace

// Every text the user meets, with a translation installed that marks each text it is
// asked for: a text shown without the mark, or with words outside it, was not
// translated. The windows are opened and worked as the user does, and each question
// the program asks is answered. Each test runs once with every text marked, which
// finds texts that never go through translation, and once with each of the program's
// languages, marking only what that language translates, which finds texts it lacks.
class TestTranslatedTexts : public QObject {
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void initTestCase_data();
    void init();
    void cleanup();
    void startWindowAboutAndHelp();
    void editorWithItsQuestions();
    void viewerAndItsOptions();
    void printWindow();
    void paperMenuAndBackSideOffset();
    void reviewWindowAndItsHelp();
    void settingsThatCannotBeSaved();

private:
    // Checks every window there is now, shown or hidden, as it reads at this moment.
    void lookAtTheWindows();

    // What a text of the sources reads with the row's translation.
    QString marked(const char* context, const char* sourceText) const {
        return m_translator->marked(context, sourceText);
    }

    std::unique_ptr<ProgramTranslations> m_language;
    std::unique_ptr<MarkingTranslator> m_translator;
    TranslationCheck m_check;
};

void TestTranslatedTexts::initTestCase_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("every text marked") << QString();
    for (const QString& language : ProgramTranslations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslatedTexts::init() {
    QFETCH_GLOBAL(QString, language);
    m_check = TranslationCheck();
    if (language.isEmpty()) {
        m_translator = std::make_unique<MarkingTranslator>();
    } else {
        m_language = std::make_unique<ProgramTranslations>();
        QVERIFY(m_language->load(QLocale(language)));
        m_translator = std::make_unique<MarkingTranslator>(
            QList<const QTranslator*>{&m_language->program(), &m_language->qt()});
    }
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void TestTranslatedTexts::cleanup() {
    QCoreApplication::removeTranslator(m_translator.get());
    if (!QTest::currentTestFailed())
        QVERIFY2(m_check.passed(), qPrintable(m_check.report()));
}

void TestTranslatedTexts::lookAtTheWindows() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        checkWindow(m_check, window);
}

void TestTranslatedTexts::startWindowAboutAndHelp() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    lookAtTheWindows();
    StartWindow* start = &program.startWindow();
    QCOMPARE(start->windowTitle(), marked("StartWindow", "Mnemo Cards"));
    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(start, StartControls::AboutItem));
    QVERIFY(showHelpTopics(program, start));
    QCOMPARE(program.platform.asked.size(), 6);
    checkQuestions(m_check, program.platform);
}

void TestTranslatedTexts::editorWithItsQuestions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestProgram program;
    QVERIFY(startAndShow(program));
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    lookAtTheWindows();
    ScriptedPlatform& platform = program.platform;

    QVERIFY(click(editor,
                  EditorControls::AppendBlankCard)); // a second card: a change, and Delete and Goto
    lookAtTheWindows();
    platform.answerMessage(MessageAnswer::No);
    QVERIFY(click(editor, EditorControls::DeleteCard));
    platform.answerInput(QString());
    QVERIFY(click(editor, EditorControls::GotoCard));
    // Loading asks about the change first, then fails on a folder.
    platform.answerMessage(MessageAnswer::No);
    platform.answerFile(dir.path());
    platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(editor, EditorControls::OpenSetItem));
    // A save into a folder that is not there.
    platform.answerFile(dir.filePath(QStringLiteral("missing/set.crd")));
    platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(editor, EditorControls::SaveSetAsItem));
    // A save that has to change double quotes.
    program.cards()[1].setFront(QStringLiteral("say \"hi\", then go"));
    platform.answerFile(dir.filePath(QStringLiteral("quoted.crd")));
    platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(editor, EditorControls::SaveSetAsItem));
    platform.answerFile(dir.path());
    platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(editor, EditorControls::AppendToFileItem));
    platform.answerFont(QString());
    QVERIFY(trigger(editor, EditorControls::SetFontItem));
    QVERIFY(showHelpTopics(program, editor));
    lookAtTheWindows();
    checkQuestions(m_check, platform);
}

void TestTranslatedTexts::viewerAndItsOptions() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    lookAtTheWindows();
    // The face label names the default set's face title, itself translated.
    QCOMPARE(labelText(viewer, ViewerControls::FaceLabel),
             marked("ViewerWindow", "%1 face").arg(marked("CardSet", "English")));
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    lookAtTheWindows();

    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    QWidget* options = program.viewerLauncher().optionsDialog();
    QVERIFY(options);
    QVERIFY(QTest::qWaitForWindowExposed(options));
    lookAtTheWindows();
    QVERIFY(click(options, ViewingOptionsControls::Ok));

    program.platform.answerFile(QString());
    QVERIFY(trigger(viewer, ViewerControls::LoadSetItem));
    QVERIFY(showHelpTopics(program, viewer));
    checkQuestions(m_check, program.platform);
}

void TestTranslatedTexts::printWindow() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    PrintWindow* print = program.openPrintWindow();
    QVERIFY(print);
    lookAtTheWindows();
    // "Undefined" goes into the label through a placeholder, where the mark around the
    // label would hide it.
    QCOMPARE(labelText(print, PrintControls::FontLabel),
             marked("PrintWindow", "Font:  %1").arg(marked("PrintWindow", "Undefined")));
    program.platform.answerFont(QString());
    QVERIFY(trigger(print, PrintControls::SetFontItem));
    program.platform.answerFile(QString());
    QVERIFY(click(print, PrintControls::LoadSet));
    program.platform.answerPrinter({});
    QVERIFY(click(print, PrintControls::Print));
    QVERIFY(showHelpTopics(program, print));
    lookAtTheWindows();
    checkQuestions(m_check, program.platform);
}

// The Paper menu's items, the back-side offset dialog and the Export PDF question.
void TestTranslatedTexts::paperMenuAndBackSideOffset() {
    TestProgram program;
    QVERIFY(startAndShow(program));
    PrintWindow* print = program.openPrintWindow();
    QVERIFY(print);
    QVERIFY(trigger(print, PrintControls::BackSideOffsetItem));
    QWidget* offset = shownWindow(PrintControls::OffsetDialog);
    QVERIFY(offset);
    lookAtTheWindows();
    offset->close();
    program.platform.answerFile(QString());
    QVERIFY(trigger(print, PrintControls::ExportPdfItem));
    lookAtTheWindows();
    checkQuestions(m_check, program.platform);
}

// The review window with a card, its answer and the two buttons, and its help topic.
void TestTranslatedTexts::reviewWindowAndItsHelp() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TestProgram program(2);
    const qint64 now = QDateTime(QDate(2026, 6, 15), QTime(12, 0)).toMSecsSinceEpoch();
    program.reviewLauncher().setEnvironment(
        {dir.filePath(QStringLiteral("reviews.csv")), [now]() { return now; }, nullptr});
    QVERIFY(startAndShow(program));
    QVERIFY(trigger(&program.startWindow(), StartControls::ReviewDueCardsItem));
    QWidget* review = shownWindow(ReviewControls::Window);
    QVERIFY(review);
    lookAtTheWindows();
    QVERIFY(click(review, ReviewControls::ShowAnswer));
    lookAtTheWindows();
    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(trigger(review, ReviewControls::ReviewHelpItem));
    checkQuestions(m_check, program.platform);
    QVERIFY(click(review, ReviewControls::Quit));
}

void TestTranslatedTexts::settingsThatCannotBeSaved() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a file"));
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestProgram program;
    program.platform.settingsFolderPath = file + QStringLiteral("/settings/");
    QVERIFY(startAndShow(program));
    program.platform.answerMessage(MessageAnswer::Ok);
    QVERIFY(click(&program.startWindow(), StartControls::Exit));
    QCOMPARE(program.platform.asked.size(), 2);
    checkQuestions(m_check, program.platform);
}

QTEST_MAIN(TestTranslatedTexts)
#include "test_translatedtexts.moc"

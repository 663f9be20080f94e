#include "core/cardset.h"
#include "core/cardsetfile.h"
#include "core/settings.h"
#include "platform/commondialog.h"
#include "platform/qtplatform.h"
#include "platform/testing/scriptedplatform.h"
#include "printing/frmprint.h"
#include "printing/printlauncher.h"
#include "printing/sheetlayout.h"
#include "shell/appcontext.h"
#include "shell/twips.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Kind = RecordingPrinter::Step::Kind;

namespace {

// The shared state of a run, a stand-in for the start window and the print window's
// opener, as main wires them.
struct Program {
    explicit Program(Platform& platform)
        : dialog(platform)
        , app{*cards, settings, platform, dialog} {
        NewCardSet(*cards);
        for (int i = 1; i <= 7; ++i) {
            (*cards)[i].setFront(QStringLiteral("front %1").arg(i));
            (*cards)[i].setBack(QStringLiteral("back %1").arg(i));
        }
        cards->setCount(7);
    }

    frmPrint* open() {
        launcher.open(&start);
        start.hide(); // as the start window does once the opener returns
        frmPrint* window = launcher.window();
        if (window && !QTest::qWaitForWindowActive(window))
            return nullptr;
        return window;
    }

    std::unique_ptr<CardSet> cards = std::make_unique<CardSet>();
    Settings settings;
    CommonDialog dialog;
    AppContext app;
    QWidget start;
    PrintLauncher launcher{app};
};

template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qWarning("no %s in the window", name);
    return child;
}

void Click(QWidget* window, const char* name) {
    auto* control = Child<QAbstractButton>(window, name);
    QVERIFY(control);
    QVERIFY2(control->isEnabled(), name);
    QTest::mouseClick(control, Qt::LeftButton);
}

void Trigger(QWidget* window, const char* name) {
    auto* action = Child<QAction>(window, name);
    QVERIFY(action);
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
}

PrinterDialogResult Chose(int from, int to) {
    return {true, from, to};
}

QStringList Texts(const RecordingPrinter& printer) {
    QStringList texts;
    for (const auto& step : printer.stepsOf(Kind::Text))
        texts << step.text;
    return texts;
}

} // namespace

class TestFrmPrint : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void captions_data();
    void captions();
    void captionsFollowTheSetWhenShownAgain();
    void loadSetReplacesTheSetAndCaptions();
    void cancelledLoadChangesNothing();
    void fontMenuShowsTheNewFont();
    void printAsksForTheCardRange();
    void printsTheChosenRangeFaceAndOutlines_data();
    void printsTheChosenRangeFaceAndOutlines();
    void cancelledPrinterDialogPrintsNothing();
    void cancelKeepsTheChoicesCloseStartsAfresh();
    void helpMenuShowsTheTopics();
    void printerThatCannotPrintIsQuiet();
};

void TestFrmPrint::layout() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);

    QCOMPARE(window->objectName(), QStringLiteral("frmPrint"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Print Card Set"));
    QCOMPARE(window->client()->size(), Twips::rect(0, 0, 5100, 3564).size());
    QCOMPARE(window->pos(), Twips::rect(828, 1860, 0, 0).topLeft());

    struct Control {
        const char* name;
        QString caption;
        QRect place;
        const char* parent;
    };
    const QList<Control> controls{
        {"Frame1", "Side", Twips::rect(2640, 480, 2292, 1332), "client"},
        {"optFront", "English Side", Twips::rect(120, 240, 2052, 252), "Frame1"},
        {"optBack", "English Side", Twips::rect(120, 600, 2052, 252), "Frame1"},
        {"cmdPrint", "Print", Twips::rect(3960, 2880, 972, 372), "client"},
        {"cmdCancel", "Cancel", Twips::rect(2040, 3000, 972, 372), "client"},
        {"cmdLoad", "Load Set", Twips::rect(120, 2880, 972, 372), "client"},
        {"Frame2", "Card Outlines", Twips::rect(120, 480, 2412, 1332), "client"},
        {"Option1", "Print complete borders", Twips::rect(240, 720, 2172, 252), "client"},
        {"Option2", "Indicate corners only", Twips::rect(240, 1080, 2052, 252), "client"},
        {"Option3", "Do not print outlines", Twips::rect(240, 1440, 1932, 252), "client"},
    };
    for (const Control& control : controls) {
        auto* widget = Child<QWidget>(window, control.name);
        QVERIFY(widget);
        if (qobject_cast<QRadioButton*>(widget) && widget->parentWidget() == window->client()) {
            // An outline option may grow to the right to show its whole caption.
            QCOMPARE(widget->pos(), control.place.topLeft());
            QCOMPARE(widget->height(), control.place.height());
            QVERIFY(widget->width() >= control.place.width());
            QVERIFY(widget->geometry().right() < Twips::rect(120, 480, 2412, 1332).right());
        } else {
            QCOMPARE(widget->geometry(), control.place);
        }
        QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent));
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), control.caption);
        else
            QCOMPARE(qobject_cast<QGroupBox*>(widget)->title(), control.caption);
    }
    QCOMPARE(Child<QLabel>(window, "lblFont")->geometry(), Twips::rect(120, 120, 3852, 252));

    // Whatever the desktop's font, the outline captions are not cut off.
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        auto* option = Child<QRadioButton>(window, name);
        QVERIFY2(option->sizeHint().width() <= option->width(), name);
    }

    // Two groups of options, each with its first option chosen.
    QVERIFY(Child<QRadioButton>(window, "optFront")->isChecked());
    QVERIFY(Child<QRadioButton>(window, "Option1")->isChecked());
    QCOMPARE(window->outlineStyle(), 1);
    Click(window, "Option2");
    QVERIFY(Child<QRadioButton>(window, "optFront")->isChecked());
    QVERIFY(!Child<QRadioButton>(window, "Option1")->isChecked());
    QCOMPARE(window->outlineStyle(), 2);
    Click(window, "optBack");
    QVERIFY(Child<QRadioButton>(window, "Option2")->isChecked());
    Click(window, "Option3");
    QCOMPARE(window->outlineStyle(), 0);
    Click(window, "Option1");
    QCOMPARE(window->outlineStyle(), 1);

    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->objectName() + "=" + action->text();
    QCOMPARE(menus, (QStringList{"mnuFile=&File", "mnuFont=Font", "mnuHelp=&Help"}));
    QCOMPARE(Child<QAction>(window, "mnuOpen")->text(), QStringLiteral("&Load Set"));
    QVERIFY(window->menuBar()->actions().at(1)->menu() == nullptr);

    // The background and the option buttons share the grey.
    QCOMPARE(Child<QRadioButton>(window, "Option1")->palette().color(QPalette::Window),
             QColor(192, 192, 192));
    QCOMPARE(Child<QRadioButton>(window, "optBack")->palette().color(QPalette::Window),
             QColor(192, 192, 192));
}

void TestFrmPrint::captions_data() {
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("frontCaption");
    QTest::addColumn<QString>("backCaption");
    QTest::addColumn<QString>("fontCaption");

    QTest::newRow("both titles English, no font yet") << "English"
                                                      << "English"
                                                      << ""
                                                      << "English Side"
                                                      << "English Side"
                                                      << "Font:  Undefined";
    QTest::newRow("two languages and a font") << "Deutsch"
                                              << "Français   "
                                              << "Liberation Serif"
                                              << "Deutsch Side"
                                              << "Français Side"
                                              << "Font:  Liberation Serif";
    QTest::newRow("untitled faces") << ""
                                    << ""
                                    << "Arial"
                                    << " Side"
                                    << " Side"
                                    << "Font:  Arial";
}

void TestFrmPrint::captions() {
    QFETCH(QString, front);
    QFETCH(QString, back);
    QFETCH(QString, font);
    QFETCH(QString, frontCaption);
    QFETCH(QString, backCaption);
    QFETCH(QString, fontCaption);

    ScriptedPlatform platform;
    Program program(platform);
    program.cards->header().setFront(front);
    program.cards->header().setBack(back);
    program.settings.CardFont = font;
    frmPrint* window = program.open();
    QVERIFY(window);

    QCOMPARE(Child<QRadioButton>(window, "optFront")->text(), frontCaption);
    QCOMPARE(Child<QRadioButton>(window, "optBack")->text(), backCaption);
    QCOMPARE(Child<QLabel>(window, "lblFont")->text(), fontCaption);
}

void TestFrmPrint::captionsFollowTheSetWhenShownAgain() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    Click(window, "cmdCancel");
    QVERIFY(!window->isVisible());
    QVERIFY(program.start.isVisible());

    // Meanwhile another window loads a set and a font is chosen.
    program.cards->header().setFront(QStringLiteral("Italiano"));
    program.settings.CardFont = QStringLiteral("DejaVu Serif");
    QCOMPARE(program.open(), window);
    QCOMPARE(Child<QRadioButton>(window, "optFront")->text(), QStringLiteral("Italiano Side"));
    QCOMPARE(Child<QLabel>(window, "lblFont")->text(), QStringLiteral("Font:  DejaVu Serif"));
}

void TestFrmPrint::loadSetReplacesTheSetAndCaptions() {
    QTemporaryDir dir;
    CardSet stored;
    NewCardSet(stored);
    stored.header().setFront(QStringLiteral("Español"));
    stored.header().setBack(QStringLiteral("English"));
    stored[1].setFront(QStringLiteral("gato"));
    stored[2].setFront(QStringLiteral("perro"));
    stored.setCount(2);
    const QString path = dir.filePath(QStringLiteral("animals.crd"));
    QVERIFY(WriteCardSetFile(path, stored).ok);

    for (const char* command : {"cmdLoad", "mnuOpen"}) {
        ScriptedPlatform platform;
        Program program(platform);
        frmPrint* window = program.open();
        QVERIFY(window);
        bool loadDisabled = false;
        platform.answerFile(path, [&](const ScriptedPlatform::Question&) {
            loadDisabled = !Child<QPushButton>(window, "cmdLoad")->isEnabled();
        });
        if (qstrcmp(command, "cmdLoad") == 0)
            Click(window, command);
        else
            Trigger(window, command);

        QCOMPARE(platform.asked.size(), 1);
        const FileDialogRequest request = platform.asked.constFirst().file;
        QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
        QCOMPARE(request.filter, QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*"));
        QCOMPARE(request.defaultExtension, QStringLiteral("crd"));
        QVERIFY(request.fileMustExist);
        QCOMPARE(request.title, QString());
        QVERIFY(loadDisabled);
        QVERIFY(Child<QPushButton>(window, "cmdLoad")->isEnabled());

        QCOMPARE(program.cards->count(), 2);
        QCOMPARE((*program.cards)[2].front(), QStringLiteral("perro"));
        QCOMPARE(Child<QRadioButton>(window, "optFront")->text(), QStringLiteral("Español Side"));
        QCOMPARE(Child<QRadioButton>(window, "optBack")->text(), QStringLiteral("English Side"));

        // The printer dialog then offers the loaded set's cards.
        platform.answerPrinter({});
        Click(window, "cmdPrint");
        QCOMPARE(platform.asked.constLast().printer.largestPage, 2);
    }
}

void TestFrmPrint::cancelledLoadChangesNothing() {
    QTemporaryDir dir;
    CardSet stored;
    NewCardSet(stored);
    stored.header().setFront(QStringLiteral("Nederlands"));
    const QString path = dir.filePath(QStringLiteral("first.crd"));
    QVERIFY(WriteCardSetFile(path, stored).ok);

    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    platform.answerFile(path);
    Click(window, "cmdLoad");
    platform.answerPrinter(Chose(1, 1));
    Click(window, "cmdPrint");
    QCOMPARE(platform.printJobs.size(), 1);

    platform.answerFile(QString());
    Click(window, "cmdLoad");
    QCOMPARE(program.cards->header().front(), QStringLiteral("Nederlands"));
    QCOMPARE(Child<QRadioButton>(window, "optFront")->text(), QStringLiteral("Nederlands Side"));
    QVERIFY(Child<QPushButton>(window, "cmdLoad")->isEnabled());
    QCOMPARE(platform.printJobs.size(), 1);
    QCOMPARE(platform.unansweredCount(), 0);
}

void TestFrmPrint::fontMenuShowsTheNewFont() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    QCOMPARE(Child<QLabel>(window, "lblFont")->text(), QStringLiteral("Font:  Undefined"));

    platform.answerFont(QStringLiteral("Arial"));
    Trigger(window, "mnuFont");
    QCOMPARE(program.settings.CardFont, QStringLiteral("Arial"));
    QCOMPARE(Child<QLabel>(window, "lblFont")->text(), QStringLiteral("Font:  Arial"));

    // The job prints in it.
    platform.answerPrinter(Chose(1, 1));
    Click(window, "cmdPrint");
    QCOMPARE(platform.printJobs.size(), 1);
    QCOMPARE(platform.printJobs.constFirst()->stepsOf(Kind::FontName).constFirst().text,
             QStringLiteral("Arial"));
}

void TestFrmPrint::printAsksForTheCardRange() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    bool printDisabled = false;
    platform.answerPrinter(Chose(1, 7), [&](const ScriptedPlatform::Question&) {
        printDisabled = !Child<QPushButton>(window, "cmdPrint")->isEnabled();
    });
    Click(window, "cmdPrint");

    QCOMPARE(platform.asked.size(), 1);
    const PrinterDialogRequest request = platform.asked.constFirst().printer;
    QCOMPARE(request.smallestPage, 1);
    QCOMPARE(request.largestPage, 7);
    QCOMPARE(request.fromPage, 1);
    QCOMPARE(request.toPage, 7);
    QVERIFY(request.printToFileDisabled);
    QVERIFY(request.selectionDisabled);
    QVERIFY(request.copiesByDriver);
    QCOMPARE(program.dialog.Flags, 0xC0004L);
    QVERIFY(program.dialog.CancelError);
    QVERIFY(printDisabled);
    QVERIFY(Child<QPushButton>(window, "cmdPrint")->isEnabled());
    QCOMPARE(platform.events, (QStringList{"printer", "print job"}));

    // Enter on the focused button prints, and the focus stays there for the next one.
    auto* print = Child<QPushButton>(window, "cmdPrint");
    print->setFocus();
    for (const PrinterDialogResult& answer : {Chose(2, 2), PrinterDialogResult{}}) {
        platform.answerPrinter(answer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), print);
    }
    QCOMPARE(platform.printJobs.size(), 2);
    QCOMPARE(Texts(*platform.printJobs.at(1)), QStringList{"front 2"});

    // Every showing starts from the whole set again, whatever was chosen last.
    platform.answerPrinter(Chose(3, 4));
    Click(window, "cmdPrint");
    platform.answerPrinter({});
    Click(window, "cmdPrint");
    QCOMPARE(platform.asked.constLast().printer.fromPage, 1);
    QCOMPARE(platform.asked.constLast().printer.toPage, 7);
}

void TestFrmPrint::printsTheChosenRangeFaceAndOutlines_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("outline");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("rectangles");
    QTest::addColumn<int>("dots");

    QTest::newRow("all fronts, borders")
        << "optFront"
        << "Option1" << 1 << 7
        << QStringList{"front 1", "front 2", "front 3", "front 4", "front 5", "front 6", "front 7"}
        << 3 << 7 << 0;
    QTest::newRow("3 to 7, backs, corners")
        << "optBack"
        << "Option2" << 3 << 7 << QStringList{"back 3", "back 4", "back 5", "back 6", "back 7"} << 2
        << 0 << 20;
    QTest::newRow("2 to 3, fronts, no outlines")
        << "optFront"
        << "Option3" << 2 << 3 << QStringList{"front 2", "front 3"} << 1 << 0 << 0;
}

void TestFrmPrint::printsTheChosenRangeFaceAndOutlines() {
    QFETCH(QString, face);
    QFETCH(QString, outline);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, texts);
    QFETCH(int, sheets);
    QFETCH(int, rectangles);
    QFETCH(int, dots);

    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    Click(window, qPrintable(face));
    Click(window, qPrintable(outline));
    platform.answerPrinter(Chose(from, to));
    Click(window, "cmdPrint");

    QCOMPARE(platform.printJobs.size(), 1);
    const RecordingPrinter& job = *platform.printJobs.constFirst();
    QCOMPARE(Texts(job), texts);
    QCOMPARE(job.stepsOf(Kind::NewPage).size(), sheets);
    QCOMPARE(job.stepsOf(Kind::EndDocument).size(), 1);
    QCOMPARE(job.stepsOf(Kind::Rectangle).size(), rectangles);
    QCOMPARE(job.stepsOf(Kind::Dot).size(), dots);
    // The first card of the range sits in the top slot.
    QVERIFY(job.stepsOf(Kind::Text).constFirst().y < FirstCardTop + CardHeight);
}

void TestFrmPrint::cancelledPrinterDialogPrintsNothing() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    platform.answerPrinter({});
    Click(window, "cmdPrint");
    QVERIFY(platform.printJobs.isEmpty());
    QCOMPARE(platform.events, QStringList{"printer"});
    QVERIFY(Child<QPushButton>(window, "cmdPrint")->isEnabled());
    QVERIFY(window->isVisible());
}

void TestFrmPrint::cancelKeepsTheChoicesCloseStartsAfresh() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    Click(window, "Option3");
    Click(window, "optBack");
    Click(window, "cmdCancel");
    QVERIFY(!window->isVisible());
    QVERIFY(program.start.isVisible());

    QCOMPARE(program.open(), window);
    QVERIFY(Child<QRadioButton>(window, "Option3")->isChecked());
    QVERIFY(Child<QRadioButton>(window, "optBack")->isChecked());
    platform.answerPrinter(Chose(1, 2));
    Click(window, "cmdPrint");
    QCOMPARE(Texts(*platform.printJobs.at(0)), (QStringList{"back 1", "back 2"}));
    QVERIFY(platform.printJobs.at(0)->stepsOf(Kind::Rectangle).isEmpty());

    // The close box: the start window comes back and the window goes.
    QPointer<frmPrint> closed = window;
    QVERIFY(window->close());
    QVERIFY(program.start.isVisible());
    QVERIFY(!program.launcher.window());
    QTRY_VERIFY(closed.isNull());

    frmPrint* fresh = program.open();
    QVERIFY(fresh);
    QVERIFY(Child<QRadioButton>(fresh, "Option1")->isChecked());
    QVERIFY(Child<QRadioButton>(fresh, "optFront")->isChecked());
    QCOMPARE(fresh->outlineStyle(), 1);
    platform.answerPrinter(Chose(1, 2));
    Click(fresh, "cmdPrint");
    QCOMPARE(Texts(*platform.printJobs.at(1)), (QStringList{"front 1", "front 2"}));
    QCOMPARE(platform.printJobs.at(1)->stepsOf(Kind::Rectangle).size(), 2);
}

void TestFrmPrint::helpMenuShowsTheTopics() {
    ScriptedPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);
    const QStringList items{"mnuEnter", "mnuInter", "mnuView", "mnuPrint"};
    for (int i = 0; i < items.size(); ++i)
        platform.answerMessage(MessageAnswer::Ok);
    for (const QString& item : items)
        Trigger(window, qPrintable(item));
    QCOMPARE(platform.events,
             (QStringList{"message:Entering Cards", "message:International Characters",
                          "message:Viewing Cards", "message:Printing Cards"}));
    QCOMPARE(platform.asked.constLast().parent, window);
}

// On the desktop's own print dialog with no printer installed: the dialog still says
// OK, and the printer then cannot start a page.
void TestFrmPrint::printerThatCannotPrintIsQuiet() {
    // Every test program points CUPS at nothing; a printer seen here would get the page.
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(), "a printer is reachable from the tests");

    QtPlatform platform;
    Program program(platform);
    frmPrint* window = program.open();
    QVERIFY(window);

    bool dialogSeen = false;
    QTimer::singleShot(0, [&]() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->accept();
        }
    });
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    Click(window, "cmdPrint");
    QVERIFY(dialogSeen);
    QVERIFY(!QApplication::activeModalWidget()); // no message came up
    QVERIFY(Child<QPushButton>(window, "cmdPrint")->isEnabled());
    QVERIFY(window->isVisible());

    // Cancel in the same dialog is told apart and prints nothing.
    QTimer::singleShot(0, [&]() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    Click(window, "cmdPrint");
    QVERIFY(Child<QPushButton>(window, "cmdPrint")->isEnabled());
}

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    TestFrmPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_frmprint.moc"

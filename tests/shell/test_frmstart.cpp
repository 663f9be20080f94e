#include "core/cardset.h"
#include "core/settings.h"
#include "platform/commondialog.h"
#include "platform/testing/scriptedplatform.h"
#include "shell/appcontext.h"
#include "shell/frmstart.h"
#include "shell/twips.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The state a run of the program holds, with the scripted desktop.
struct Program {
    ScriptedPlatform platform;
    std::unique_ptr<CardSet> cards = std::make_unique<CardSet>();
    Settings settings;
    CommonDialog cmDialog2{platform};
    AppContext app{*cards, settings, platform, cmDialog2};

    QString settingsFile() const { return platform.settingsFolderPath + "Ruvuduva.ini"; }
    void writeSettingsFile(const QByteArray& bytes) const {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readSettingsFile() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QPushButton* button(QWidget& window, const char* name) {
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestFrmStart : public QObject {
    Q_OBJECT
private slots:
    void startUpRunsInItsOrder();
    void startUpReadsAndNormalizesTheSettings_data();
    void startUpReadsAndNormalizesTheSettings();
    void layout();
    void helpMenuShowsTopicsAndAbout();
    void buttonsOpenTheirWindowsAndHideTheHub_data();
    void buttonsOpenTheirWindowsAndHideTheHub();
    void aboutComesOncePerRun();
    void leavingWritesTheSettings_data();
    void leavingWritesTheSettings();
    void settingsThatCannotBeWrittenAreTold();
};

void TestFrmStart::startUpRunsInItsOrder() {
    Program program;
    program.cards->setCount(7);
    program.cards->header().setFront(QStringLiteral("German"));
    program.platform.answerMessage(MessageAnswer::Ok);
    frmStart::Windows windows;
    windows.normalizeViewingOptions = [&program]() {
        program.platform.events << QStringLiteral("normalize");
    };
    frmStart start(program.app, windows);

    QCOMPARE(program.platform.events,
             (QStringList{"settings folder", "message:About Mnemo Cards", "seed", "normalize"}));
    QCOMPARE(program.platform.asked.first().icon, MessageIcon::Information);
    QCOMPARE(program.platform.asked.first().parent, nullptr);
    QCOMPARE(program.platform.randomSource.seeds.size(), 1);
    // The default set is in memory, whatever was there before.
    QCOMPARE(program.cards->count(), 1);
    QCOMPARE(program.cards->header().front(), QStringLiteral("English"));
    QVERIFY(!start.isVisible());
}

void TestFrmStart::startUpReadsAndNormalizesTheSettings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("cardOrder");
    QTest::addColumn<int>("faceOrder");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("colorChanges");
    QTest::newRow("no file") << QByteArray() << 1 << 1 << "" << 0;
    QTest::newRow("six items") << QByteArray("3\r\n2\r\n\r\n0\r\nArial\r\n1\r\n") << 3 << 2
                               << "Arial" << 1;
    QTest::newRow("card order 7") << QByteArray("7\r\n2\r\n\r\n0\r\n") << 1 << 2 << "" << 0;
    QTest::newRow("damaged") << QByteArray("x\r\n99999\r\n") << 1 << 1 << "" << 0;
}

void TestFrmStart::startUpReadsAndNormalizesTheSettings() {
    QFETCH(QByteArray, file);
    Program program;
    if (!file.isEmpty())
        program.writeSettingsFile(file);
    program.platform.answerMessage(MessageAnswer::Ok);
    frmStart start(program.app, {});
    QTEST(int(program.settings.CardOrder), "cardOrder");
    QTEST(int(program.settings.FaceOrder), "faceOrder");
    QTEST(program.settings.CardFont, "font");
    QTEST(int(program.settings.ColorChanges), "colorChanges");
}

void TestFrmStart::layout() {
    Program program;
    program.platform.answerMessage(MessageAnswer::Ok);
    frmStart start(program.app, {});
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));

    QCOMPARE(start.objectName(), QStringLiteral("frmStart"));
    QCOMPARE(start.windowTitle(), QStringLiteral("Mnemo Cards"));
    QVERIFY(!start.windowIcon().isNull());
    QCOMPARE(start.pos(), Twips::rect(888, 1848, 0, 0).topLeft());
    QCOMPARE(start.client()->size(), Twips::rect(0, 0, 2616, 2664).size());
    QCOMPARE(start.client()->palette().color(QPalette::Window), QColor(192, 192, 192));

    struct Expected {
        const char* name;
        const char* caption;
        int top;
    };
    const Expected buttons[] = {{"cmdEdit", "Edit Set", 120},
                                {"cmdBegin", "View Set", 720},
                                {"cmdPrintSet", "Print Set", 1320},
                                {"cmdQuit", "Exit", 2040}};
    QWidget* previous = nullptr;
    for (const Expected& expected : buttons) {
        QPushButton* b = button(start, expected.name);
        QVERIFY2(b, expected.name);
        QCOMPARE(b->text(), QString::fromLatin1(expected.caption));
        QCOMPARE(b->geometry(), Twips::rect(840, expected.top, 972, 372));
        QVERIFY(b->autoDefault());
        if (previous)
            QCOMPARE(previous->nextInFocusChain(), b);
        previous = b;
    }
    QCOMPARE(QApplication::focusWidget(), button(start, "cmdEdit"));

    QMenu* help = start.menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    QVERIFY(help);
    QStringList names;
    for (QAction* action : help->actions())
        names << action->objectName();
    QCOMPARE(names,
             (QStringList{"mnuEnter", "mnuInter", "mnuView", "mnuPrint", "mnuBreak", "mnuAbout"}));
    QVERIFY(help->actions().at(4)->isSeparator());
    QCOMPARE(help->actions().at(5)->text(), QStringLiteral("&About Mnemo Cards"));
}

void TestFrmStart::helpMenuShowsTopicsAndAbout() {
    Program program;
    program.platform.answerMessage(MessageAnswer::Ok);
    frmStart start(program.app, {});
    start.show();

    program.platform.answerMessage(MessageAnswer::Ok);
    start.findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    QCOMPARE(program.platform.asked.last().title, QStringLiteral("Printing Cards"));
    QCOMPARE(program.platform.asked.last().icon, MessageIcon::None);
    QCOMPARE(program.platform.asked.last().parent, &start);

    program.platform.answerMessage(MessageAnswer::Ok);
    start.findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QCOMPARE(program.platform.asked.last().title, QStringLiteral("About Mnemo Cards"));
    QCOMPARE(program.platform.asked.last().icon, MessageIcon::Information);
    QCOMPARE(program.platform.unansweredCount(), 0);
}

void TestFrmStart::buttonsOpenTheirWindowsAndHideTheHub_data() {
    QTest::addColumn<QString>("buttonName");
    QTest::newRow("edit") << "cmdEdit";
    QTest::newRow("view") << "cmdBegin";
    QTest::newRow("print") << "cmdPrintSet";
}

void TestFrmStart::buttonsOpenTheirWindowsAndHideTheHub() {
    QFETCH(QString, buttonName);
    Program program;
    program.platform.answerMessage(MessageAnswer::Ok);
    QString opened;
    QWidget* handedOver = nullptr;
    auto opener = [&](const QString& which) {
        return [&opened, &handedOver, which](QWidget* startWindow) {
            opened = which;
            handedOver = startWindow;
        };
    };
    frmStart::Windows windows;
    windows.openEditor = opener(QStringLiteral("cmdEdit"));
    windows.openViewer = opener(QStringLiteral("cmdBegin"));
    windows.openPrint = opener(QStringLiteral("cmdPrintSet"));
    frmStart start(program.app, windows);
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));

    QPushButton* b = start.findChild<QPushButton*>(buttonName);
    QVERIFY(b->isEnabled());
    b->click();
    QCOMPARE(opened, buttonName);
    QCOMPARE(handedOver, &start);
    QVERIFY(!start.isVisible());
}

void TestFrmStart::aboutComesOncePerRun() {
    Program program;
    program.platform.answerMessage(MessageAnswer::Ok);
    QWidget other;
    frmStart::Windows windows;
    windows.openViewer = [&other](QWidget*) {
        other.show();
    };
    frmStart start(program.app, windows);
    start.show();
    const QStringList afterStartUp = program.platform.events;

    // Away to another window and back, twice: nothing else happens on the way.
    for (int i = 0; i < 2; ++i) {
        button(start, "cmdBegin")->click();
        other.hide();
        start.show();
        QVERIFY(QTest::qWaitForWindowExposed(&start));
    }
    QCOMPARE(program.platform.events, afterStartUp);
    QCOMPARE(program.platform.events.count(QStringLiteral("message:About Mnemo Cards")), 1);
}

void TestFrmStart::leavingWritesTheSettings_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit clicked") << "click";
    QTest::newRow("Enter on Exit") << "enter";
    QTest::newRow("close box") << "close";
}

void TestFrmStart::leavingWritesTheSettings() {
    QFETCH(QString, how);
    Program program;
    program.platform.answerMessage(MessageAnswer::Ok);
    frmStart start(program.app, {});
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    QVERIFY(program.readSettingsFile().isEmpty());

    if (how == QStringLiteral("click")) {
        button(start, "cmdQuit")->click();
    } else if (how == QStringLiteral("enter")) {
        button(start, "cmdQuit")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        start.close();
    }
    // Nothing changed during the run; the file is written all the same.
    QCOMPARE(program.readSettingsFile(), QByteArray("1\r\n1\r\n\r\n0\r\n\r\n0\r\n"));
}

void TestFrmStart::settingsThatCannotBeWrittenAreTold() {
    Program program;
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    program.platform.settingsFolderPath = blocker.fileName() + QStringLiteral("/mnemocards/");
    program.platform.answerMessage(MessageAnswer::Ok);
    frmStart start(program.app, {});
    start.show();

    program.platform.answerMessage(MessageAnswer::Ok);
    button(start, "cmdQuit")->click();
    QCOMPARE(program.platform.unansweredCount(), 0);
    const auto& told = program.platform.asked.last();
    QCOMPARE(told.title, QStringLiteral("Mnemo Cards"));
    QVERIFY(told.text.contains(QStringLiteral("Ruvuduva.ini")));
}

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    TestFrmStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_frmstart.moc"

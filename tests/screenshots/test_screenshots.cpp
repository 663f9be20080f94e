#include "core/cardset.h"
#include "core/settings.h"
#include "editor/editorlauncher.h"
#include "platform/commondialog.h"
#include "platform/testing/scriptedplatform.h"
#include "printing/printlauncher.h"
#include "shell/appcontext.h"
#include "shell/frmstart.h"
#include "viewer/viewerlauncher.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Pictures every window of the program, wired as main() wires it, on a scripted
// desktop, and checks each picture is the whole window. With MNEMOCARDS_SCREENSHOTS
// naming a folder (scripts/screenshots.sh), the pictures are kept there.

namespace {

// The program as main() builds it, on the scripted desktop.
struct Program {
    ScriptedPlatform platform;
    std::unique_ptr<CardSet> cards = std::make_unique<CardSet>();
    Settings settings;
    CommonDialog cmDialog2{platform};
    AppContext app{*cards, settings, platform, cmDialog2};
    ViewerLauncher viewer{app};
    PrintLauncher printing{app};
    EditorLauncher editor{app};

    frmStart::Windows windows() {
        frmStart::Windows openers;
        openers.openViewer = [this](QWidget* start) {
            viewer.open(start);
        };
        openers.normalizeViewingOptions = [this]() {
            viewer.NormalizeViewingOptions();
        };
        openers.openPrint = [this](QWidget* start) {
            printing.open(start);
        };
        openers.openEditor = [this](QWidget* start) {
            editor.open(start);
        };
        return openers;
    }

    // A short vocabulary, in place of the set the start-up made.
    void fillCards() {
        const QList<std::pair<QString, QString>> words = {
            {QStringLiteral("the dog"), QStringLiteral("der Hund")},
            {QStringLiteral("the cat"), QStringLiteral("die Katze")},
            {QStringLiteral("the house"), QStringLiteral("das Haus")},
            {QStringLiteral("the tree"), QStringLiteral("der Baum")},
        };
        cards->header().setFront(QStringLiteral("English"));
        cards->header().setBack(QStringLiteral("German"));
        cards->setCount(static_cast<int>(words.size()));
        for (int card = 1; card <= words.size(); ++card) {
            (*cards)[card].setFront(words.at(card - 1).first);
            (*cards)[card].setBack(words.at(card - 1).second);
        }
    }
};

// The window on screen with this name, found as a user sees it, whatever its class.
QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

bool click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowIsPictured();

private:
    // Saves a picture of the window as file.png; returns what went wrong, if anything.
    QString picture(QWidget* window, const QString& file);

    QTemporaryDir m_scratch;
    QString m_folder;
    QStringList m_taken;
};

void TestScreenshots::initTestCase() {
    m_folder = qEnvironmentVariable("MNEMOCARDS_SCREENSHOTS");
    if (m_folder.isEmpty())
        m_folder = m_scratch.path();
    QVERIFY2(QDir().mkpath(m_folder), qPrintable(m_folder));
}

QString TestScreenshots::picture(QWidget* window, const QString& file) {
    if (!QTest::qWaitForWindowExposed(window))
        return file + QStringLiteral(": the window was not exposed");
    const QPixmap shot = window->grab();
    if (shot.isNull() || shot.deviceIndependentSize().toSize() != window->size())
        return file + QStringLiteral(": the picture is not the whole window");
    const QString path = QDir(m_folder).filePath(file + QStringLiteral(".png"));
    if (!shot.save(path, "PNG") || QImage(path).size() != shot.size())
        return file + QStringLiteral(": not saved as ") + path;
    m_taken << file;
    return {};
}

void TestScreenshots::everyWindowIsPictured() {
    Program program;
    program.platform.answerMessage(MessageAnswer::Ok); // the About box at start-up
    frmStart start(program.app, program.windows());
    program.fillCards();
    start.show();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    QCOMPARE(picture(&start, QStringLiteral("start-window")), QString());

    QVERIFY(click(&start, "cmdEdit"));
    QWidget* editor = shownWindow("frmEdit");
    QVERIFY(editor);
    QCOMPARE(picture(editor, QStringLiteral("editor")), QString());
    QVERIFY(click(editor, "cmdQuit"));

    QVERIFY(click(&start, "cmdBegin"));
    QWidget* viewer = shownWindow("frmShow");
    QVERIFY(viewer);
    QCOMPARE(picture(viewer, QStringLiteral("viewer")), QString());
    auto* options = viewer->findChild<QAction*>(QStringLiteral("mnuOpt"));
    QVERIFY(options);
    options->trigger();
    QWidget* optionsDialog = shownWindow("frmOptions2");
    QVERIFY(optionsDialog);
    QCOMPARE(picture(optionsDialog, QStringLiteral("viewing-options")), QString());
    QVERIFY(click(optionsDialog, "cmdOK"));
    QVERIFY(click(viewer, "cmdQuit"));

    QVERIFY(click(&start, "cmdPrintSet"));
    QWidget* print = shownWindow("frmPrint");
    QVERIFY(print);
    QCOMPARE(picture(print, QStringLiteral("print-window")), QString());
    QVERIFY(click(print, "cmdCancel"));

    // Every window was left its own way, back to the start window, with no question.
    QVERIFY(start.isVisible());
    QCOMPARE(program.platform.events.filter(QStringLiteral("message:")),
             QStringList{QStringLiteral("message:About Mnemo Cards")});
    QCOMPARE(m_taken,
             (QStringList{"start-window", "editor", "viewer", "viewing-options", "print-window"}));
}

QTEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"

#include "tests/support/controls.h"
#include "tests/support/desktopcolours.h"
#include "tests/support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

// Pictures every window of the program, wired as main() wires it, on a scripted
// desktop, and checks each picture is the whole window. With MNEMOCARDS_SCREENSHOTS
// naming a folder (scripts/screenshots.sh), the pictures are kept there; with
// MNEMOCARDS_SCREENSHOTS_PALETTE=dark they are taken on a dark desktop colour scheme.

namespace {

// A short vocabulary, in place of the set the start-up made.
void fillVocabulary(CardSet& cards) {
    const QList<std::pair<QString, QString>> words = {
        {QStringLiteral("the dog"), QStringLiteral("der Hund")},
        {QStringLiteral("the cat"), QStringLiteral("die Katze")},
        {QStringLiteral("the house"), QStringLiteral("das Haus")},
        {QStringLiteral("the tree"), QStringLiteral("der Baum")},
    };
    cards.header().setFront(QStringLiteral("English"));
    cards.header().setBack(QStringLiteral("German"));
    cards.setCount(static_cast<int>(words.size()));
    for (int card = 1; card <= words.size(); ++card) {
        cards[card].setFront(words.at(card - 1).first);
        cards[card].setBack(words.at(card - 1).second);
    }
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
    // Opens a window with a button or (named "mnu...") a menu item of `from`, finds it
    // on screen by its name and pictures it. Null, and the test has failed, otherwise.
    QWidget* openAndPicture(QWidget* from, const char* command, const char* name,
                            const QString& file);

    QTemporaryDir m_scratch;
    QString m_folder;
    QStringList m_taken;
};

void TestScreenshots::initTestCase() {
    m_folder = qEnvironmentVariable("MNEMOCARDS_SCREENSHOTS");
    if (m_folder.isEmpty())
        m_folder = m_scratch.path();
    QVERIFY2(QDir().mkpath(m_folder), qPrintable(m_folder));
    if (qEnvironmentVariable("MNEMOCARDS_SCREENSHOTS_PALETTE") == QLatin1String("dark"))
        QApplication::setPalette(darkDesktopPalette());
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

QWidget* TestScreenshots::openAndPicture(QWidget* from, const char* command, const char* name,
                                         const QString& file) {
    const bool menuItem = qstrncmp(command, "mnu", 3) == 0;
    if (!(menuItem ? trigger(from, command) : click(from, command)))
        return nullptr;
    QWidget* window = shownWindow(name);
    const QString problem =
        window ? picture(window, file) : QStringLiteral("%1 is not on screen").arg(name);
    if (!problem.isEmpty()) {
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

void TestScreenshots::everyWindowIsPictured() {
    TestProgram program;
    program.platform.answerMessage(MessageAnswer::Ok); // the About box at start-up
    program.startUp();
    fillVocabulary(program.cards());
    StartWindow& start = program.startWindow();
    program.show();
    QVERIFY(QTest::qWaitForWindowActive(&start));
    QCOMPARE(picture(&start, QStringLiteral("start-window")), QString());

    QWidget* editor = openAndPicture(&start, "cmdEdit", "frmEdit", QStringLiteral("editor"));
    QVERIFY(editor && click(editor, "cmdQuit"));

    QWidget* viewer = openAndPicture(&start, "cmdBegin", "frmShow", QStringLiteral("viewer"));
    QVERIFY(viewer);
    QWidget* options =
        openAndPicture(viewer, "mnuOpt", "frmOptions2", QStringLiteral("viewing-options"));
    QVERIFY(options && click(options, "cmdOK"));
    QVERIFY(click(viewer, "cmdQuit"));

    QWidget* print =
        openAndPicture(&start, "cmdPrintSet", "frmPrint", QStringLiteral("print-window"));
    QVERIFY(print && click(print, "cmdCancel"));

    // Every window was left its own way, back to the start window, with no question.
    QVERIFY(start.isVisible());
    QCOMPARE(program.platform.events.filter(QStringLiteral("message:")),
             QStringList{QStringLiteral("message:About Mnemo Cards")});
    QCOMPARE(m_taken,
             (QStringList{"start-window", "editor", "viewer", "viewing-options", "print-window"}));
}

QTEST_MAIN(TestScreenshots)
#include "test_screenshots.moc"

#include "platform/qtdialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString CardSetFilter = QStringLiteral("Card Sets (*.crd)|*.crd|All Files (*.*)|*.*");

void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The names the dialog's list shows for its current folder.
QStringList listedNames(QFileDialog& dialog) {
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view || !view->model())
        return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names;
}

FileDialogRequest cardSetRequest(FileDialogRequest::Kind kind, bool mustExist) {
    FileDialogRequest request;
    request.kind = kind;
    request.filter = CardSetFilter;
    request.defaultExtension = QStringLiteral("crd");
    request.fileMustExist = mustExist;
    return request;
}

// Answers the file dialog that is about to open by typing name and pressing OK.
void typeIntoNextFileDialog(const QString& name, bool* stayedOpen = nullptr) {
    QTimer::singleShot(0, [name, stayedOpen]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        if (stayedOpen) {
            *stayedOpen = dialog->isVisible();
            dialog->close();
        }
    });
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs, which a test can drive, whatever the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void nameFilters_data();
    void nameFilters();
    void allFilesListsNamesWithoutADot();
    void saveDialogAddsTheExtensionAndDoesNotAsk();
    void openDialogRefusesAMissingFile();
    void fontDialogOffersOneSize();
    void printDialogGetsTheRange();
};

void TestQtDialogs::nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("card sets") << CardSetFilter
                               << QStringList{"Card Sets (*.crd)", "All Files (*.*)"};
    QTest::newRow("two patterns") << "Texts|*.txt;*.crd" << QStringList{"Texts (*.txt *.crd)"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestQtDialogs::nameFilters() {
    QFETCH(QString, filter);
    QTEST(QtDialogs::nameFilters(filter), "expected");
}

void TestQtDialogs::allFilesListsNamesWithoutADot() {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("set.crd")));
    touch(dir.filePath(QStringLiteral("notes.txt")));
    touch(dir.filePath(QStringLiteral("README")));

    QFileDialog dialog;
    QtDialogs::configureFileDialog(dialog, cardSetRequest(FileDialogRequest::Kind::Open, true));
    dialog.setDirectory(dir.path());
    dialog.show();
    QTRY_COMPARE(listedNames(dialog), QStringList{"set.crd"});

    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->itemText(0), QStringLiteral("Card Sets (*.crd)"));
    QCOMPARE(types->itemText(1), QStringLiteral("All Files (*.*)"));
    types->setCurrentIndex(1);
    emit types->activated(1);
    QTRY_COMPARE(listedNames(dialog), (QStringList{"README", "notes.txt", "set.crd"}));
    dialog.close();
}

void TestQtDialogs::saveDialogAddsTheExtensionAndDoesNotAsk() {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("old.crd")));
    FileDialogRequest request = cardSetRequest(FileDialogRequest::Kind::Save, false);
    request.title = QStringLiteral("Save Set As...");
    request.fileName = dir.filePath(QStringLiteral("first.crd"));

    QFileDialog dialog;
    QtDialogs::configureFileDialog(dialog, request);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Set As..."));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("crd"));

    typeIntoNextFileDialog(dir.filePath(QStringLiteral("new")));
    QCOMPARE(QtDialogs::runFileDialog(nullptr, request), dir.filePath(QStringLiteral("new.crd")));
    // An existing name is taken without a question.
    typeIntoNextFileDialog(dir.filePath(QStringLiteral("old.crd")));
    QCOMPARE(QtDialogs::runFileDialog(nullptr, request), dir.filePath(QStringLiteral("old.crd")));
}

void TestQtDialogs::openDialogRefusesAMissingFile() {
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("here.crd")));
    FileDialogRequest request = cardSetRequest(FileDialogRequest::Kind::Open, true);
    request.fileName = dir.filePath(QStringLiteral("absent-too.crd"));

    bool stayedOpen = false;
    typeIntoNextFileDialog(dir.filePath(QStringLiteral("nothere.crd")), &stayedOpen);
    // A warning box comes up over the dialog; close it so the test goes on.
    QTimer::singleShot(50, []() {
        if (auto* box = QApplication::activeModalWidget(); box && !qobject_cast<QFileDialog*>(box))
            box->close();
    });
    QCOMPARE(QtDialogs::runFileDialog(nullptr, request), QString());
    QVERIFY(stayedOpen);

    typeIntoNextFileDialog(dir.filePath(QStringLiteral("here")));
    QCOMPARE(QtDialogs::runFileDialog(nullptr, request), dir.filePath(QStringLiteral("here.crd")));
}

void TestQtDialogs::fontDialogOffersOneSize() {
    FontDialogRequest request;
    request.smallestSize = 20;
    request.largestSize = 20;
    request.limitSize = true;
    request.scalableOnly = true;
    request.mustExist = true;

    QFontDialog dialog;
    QtDialogs::configureFontDialog(dialog, request);
    QVERIFY(dialog.testOption(QFontDialog::ScalableFonts));
    dialog.show();
    const auto lists = dialog.findChildren<QListView*>();
    QVERIFY(lists.size() >= 3);
    auto* sizes = qobject_cast<QStringListModel*>(lists.at(2)->model());
    QVERIFY(sizes);
    QTRY_COMPARE(sizes->stringList(), QStringList{"20"});

    // Choosing another face refills the list; it must still offer 20 only.
    auto* families = lists.at(0);
    QVERIFY(families->model()->rowCount() > 0);
    families->setCurrentIndex(families->model()->index(families->model()->rowCount() - 1, 0));
    QTRY_COMPARE(sizes->stringList(), QStringList{"20"});
    QCOMPARE(dialog.currentFont().pointSize(), 20);
    dialog.reject();
}

void TestQtDialogs::printDialogGetsTheRange() {
    PrinterDialogRequest request;
    request.smallestPage = 1;
    request.largestPage = 7;
    request.fromPage = 1;
    request.toPage = 7;
    request.printToFileDisabled = true;
    request.selectionDisabled = true;
    request.copiesByDriver = true;

    QPrinter printer;
    QPrintDialog dialog(&printer);
    QtDialogs::configurePrintDialog(dialog, request);
    QCOMPARE(dialog.minPage(), 1);
    QCOMPARE(dialog.maxPage(), 7);
    QCOMPARE(dialog.fromPage(), 1);
    QCOMPARE(dialog.toPage(), 7);
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintSelection));
    QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintPageRange));

    PrinterDialogResult result = QtDialogs::printDialogResult(dialog, request);
    QVERIFY(result.accepted);
    QCOMPARE(result.fromPage, 1);
    QCOMPARE(result.toPage, 7);

    dialog.setFromTo(3, 5);
    result = QtDialogs::printDialogResult(dialog, request);
    QCOMPARE(result.fromPage, 3);
    QCOMPARE(result.toPage, 5);

    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    result = QtDialogs::printDialogResult(dialog, request);
    QCOMPARE(result.fromPage, 1);
    QCOMPARE(result.toPage, 7);
}

QTEST_MAIN(TestQtDialogs)

#include "test_qtdialogs.moc"

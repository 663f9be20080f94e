#include "platform/qtdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

PrinterDialogRequest SevenCards() {
    PrinterDialogRequest request;
    request.smallestPage = 1;
    request.largestPage = 7;
    request.fromPage = 1;
    request.toPage = 7;
    request.printToFileDisabled = true;
    request.selectionDisabled = true;
    request.copiesByDriver = true;
    return request;
}

template <typename T> T* Part(QDialog* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Runs the print dialog as the program does and lets `user` work it once it is open. A
// dialog the user left open (a failed check returns early) is cancelled.
PrinterDialogResult RunDialog(QPrinter& printer, std::function<void(QDialog*)> user) {
    QTimer::singleShot(0, [user]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        user(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    return QtDialogs::runPrinterDialog(nullptr, printer, SevenCards());
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
private slots:
    void offersTheCardRangeOnly();
    void rangeComesBack_data();
    void rangeComesBack();
    void cancelIsToldApart();
};

void TestPrintDialog::offersTheCardRangeOnly() {
    QPrinter printer;
    bool seen = false;
    RunDialog(printer, [&seen](QDialog* dialog) {
        seen = true;
        auto* from = Part<QSpinBox>(dialog, "from");
        auto* to = Part<QSpinBox>(dialog, "to");
        QVERIFY(from && to);
        QCOMPARE(from->minimum(), 1);
        QCOMPARE(to->maximum(), 7);
        QCOMPARE(from->value(), 1);
        QCOMPARE(to->value(), 7);
        QVERIFY(Part<QRadioButton>(dialog, "printRange")->isChecked());
        // Neither a selection, nor the current page, nor a free list of sheets.
        for (const char* name : {"printSelection", "printCurrentPage", "pagesRadioButton"}) {
            auto* option = Part<QWidget>(dialog, name);
            QVERIFY2(!option || option->isHidden() || !option->isEnabled(), name);
        }
        QVERIFY(Part<QWidget>(dialog, "pagesRadioButton")->isHidden());
        QVERIFY(Part<QWidget>(dialog, "pagesLineEdit")->isHidden());
        // No printing to a file among the printers.
        auto* printers = Part<QComboBox>(dialog, "printers");
        QVERIFY(printers);
        for (int i = 0; i < printers->count(); ++i)
            QVERIFY2(!printers->itemText(i).contains(QStringLiteral("File")),
                     qPrintable(printers->itemText(i)));
    });
    QVERIFY(seen);
}

void TestPrintDialog::rangeComesBack_data() {
    QTest::addColumn<QString>("choice"); // the print range option the user leaves chosen
    QTest::addColumn<int>("from");       // typed into the range boxes
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("preset range kept") << "printRange" << 1 << 7 << 1 << 7;
    QTest::newRow("cards 3 to 7") << "printRange" << 3 << 7 << 3 << 7;
    QTest::newRow("one card") << "printRange" << 5 << 5 << 5 << 5;
    QTest::newRow("all pages") << "printAll" << 3 << 4 << 1 << 7;
    QTest::newRow("beyond the set is held to it") << "printRange" << 0 << 9 << 1 << 7;
}

void TestPrintDialog::rangeComesBack() {
    QFETCH(QString, choice);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, first);
    QFETCH(int, last);

    QPrinter printer;
    const PrinterDialogResult result = RunDialog(printer, [&](QDialog* dialog) {
        QVERIFY(Part<QSpinBox>(dialog, "from") && Part<QRadioButton>(dialog, qPrintable(choice)));
        Part<QSpinBox>(dialog, "from")->setValue(from);
        Part<QSpinBox>(dialog, "to")->setValue(to);
        Part<QRadioButton>(dialog, qPrintable(choice))->setChecked(true);
        dialog->accept();
    });
    QVERIFY(result.accepted);
    QCOMPARE(result.fromPage, first);
    QCOMPARE(result.toPage, last);
}

void TestPrintDialog::cancelIsToldApart() {
    QPrinter printer;
    const PrinterDialogResult result =
        RunDialog(printer, [](QDialog* dialog) { dialog->reject(); });
    QVERIFY(!result.accepted);
}

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication application(argc, argv);
    TestPrintDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_printdialog.moc"

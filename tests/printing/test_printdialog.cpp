// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtdialogs.h"
#include "tests/support/controls.h"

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

PrinterDialogRequest sevenCards() {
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

// Runs the print dialog as the program does and lets `user` work it once it is open. A
// dialog the user left open (a failed check returns early) is cancelled.
PrinterDialogResult runDialog(QPrinter& printer, const std::function<void(QDialog*)>& user) {
    QTimer::singleShot(0, [user]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        user(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    return QtDialogs::runPrinterDialog(nullptr, printer, sevenCards());
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs, which a test can drive, whatever the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void offersTheCardRangeOnly();
    void rangeComesBack_data();
    void rangeComesBack();
    void cancelIsToldApart();
    void twoSidedChoiceComesBack_data();
    void twoSidedChoiceComesBack();
};

void TestPrintDialog::offersTheCardRangeOnly() {
    QPrinter printer;
    bool seen = false;
    runDialog(printer, [&seen](QDialog* dialog) {
        seen = true;
        auto* from = child<QSpinBox>(dialog, "from");
        auto* to = child<QSpinBox>(dialog, "to");
        QVERIFY(from && to);
        QCOMPARE(from->minimum(), 1);
        QCOMPARE(to->maximum(), 7);
        QCOMPARE(from->value(), 1);
        QCOMPARE(to->value(), 7);
        QVERIFY(child<QRadioButton>(dialog, "printRange")->isChecked());
        // Neither a selection, nor the current page, nor a free list of sheets.
        for (const char* name : {"printSelection", "printCurrentPage", "pagesRadioButton"}) {
            auto* option = child<QWidget>(dialog, name);
            QVERIFY2(!option || option->isHidden() || !option->isEnabled(), name);
        }
        QVERIFY(child<QWidget>(dialog, "pagesRadioButton")->isHidden());
        QVERIFY(child<QWidget>(dialog, "pagesLineEdit")->isHidden());
        // No printing to a file among the printers.
        auto* printers = child<QComboBox>(dialog, "printers");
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
    const PrinterDialogResult result = runDialog(printer, [&](QDialog* dialog) {
        QVERIFY(child<QSpinBox>(dialog, "from") && child<QRadioButton>(dialog, qPrintable(choice)));
        child<QSpinBox>(dialog, "from")->setValue(from);
        child<QSpinBox>(dialog, "to")->setValue(to);
        child<QRadioButton>(dialog, qPrintable(choice))->setChecked(true);
        dialog->accept();
    });
    QVERIFY(result.accepted);
    QCOMPARE(result.fromPage, first);
    QCOMPARE(result.toPage, last);
}

void TestPrintDialog::cancelIsToldApart() {
    QPrinter printer;
    const PrinterDialogResult result =
        runDialog(printer, [](QDialog* dialog) { dialog->reject(); });
    QVERIFY(!result.accepted);
}

Q_DECLARE_METATYPE(QPrinter::DuplexMode)
Q_DECLARE_METATYPE(std::optional<SheetFlip>)

void TestPrintDialog::twoSidedChoiceComesBack_data() {
    QTest::addColumn<QPrinter::DuplexMode>("chosen"); // as the dialog leaves the printer
    QTest::addColumn<std::optional<SheetFlip>>("twoSided");

    QTest::newRow("None") << QPrinter::DuplexNone << std::optional<SheetFlip>();
    QTest::newRow("Long side") << QPrinter::DuplexLongSide
                               << std::optional<SheetFlip>(SheetFlip::LongSide);
    QTest::newRow("Short side") << QPrinter::DuplexShortSide
                                << std::optional<SheetFlip>(SheetFlip::ShortSide);
    QTest::newRow("the printer's own") << QPrinter::DuplexAuto << std::optional<SheetFlip>();
}

// A printer without a print server keeps no two-sided mode, so the mode is given as
// the dialog leaves it on a printer that has one.
void TestPrintDialog::twoSidedChoiceComesBack() {
    QFETCH(QPrinter::DuplexMode, chosen);
    QFETCH(std::optional<SheetFlip>, twoSided);

    QCOMPARE(QtDialogs::twoSidedChoice(chosen), twoSided);
}

QTEST_MAIN(TestPrintDialog)

#include "test_printdialog.moc"

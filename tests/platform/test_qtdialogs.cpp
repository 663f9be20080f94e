// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtdialogs.h"
#include "platform/qtfiledialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tuple>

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

// Closes a box that comes up over a file dialog a test drives, so that the test goes on.
void closeABoxOverTheDialog() {
    QTimer::singleShot(50, []() {
        if (auto* box = QApplication::activeModalWidget(); box && !qobject_cast<QFileDialog*>(box))
            box->close();
    });
}

// Shows the dialog on folder, chooses its second filter ("All Files") with the keyboard
// when allFiles, types name into its name box when it is not empty, and presses OK.
// Returns the file the dialog gives, or the empty text when it stayed open.
QString chooseIn(QtFileDialog& dialog, const QString& folder, bool allFiles, const QString& name) {
    dialog.setDirectory(folder);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QStringLiteral("<not shown>");
    // Once the folder is listed, the list selects what the name box names, as it does
    // for a user.
    if (!QTest::qWaitFor(
            [&]() { return QDir(folder).isEmpty() || !listedNames(dialog).isEmpty(); }))
        return QStringLiteral("<folder not listed>");
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!types || !edit)
        return QStringLiteral("<no filter or name box>");
    if (allFiles) {
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    if (!name.isEmpty())
        edit->setText(name);
    closeABoxOverTheDialog();
    dialog.accept();
    const bool taken = dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QString chosen = taken ? dialog.selectedFiles().constFirst() : QString();
    dialog.close();
    return chosen;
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

Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

class TestQtDialogs : public QObject {
    Q_OBJECT
public:
    // Qt's own dialogs, which a test can drive, whatever the desktop.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void titleBarWidthCoversTheTitleInBold();
    void messageBoxShowsItsWholeTitle_data();
    void messageBoxShowsItsWholeTitle();
    void questionAnswers_data();
    void questionAnswers();
    void nameFilters_data();
    void nameFilters();
    void allFilesListsNamesWithoutADot();
    void saveDialogAddsTheExtensionAndDoesNotAsk();
    void openDialogRefusesAMissingFile();
    void allFilesInASaveDialogKeepsTheName_data();
    void allFilesInASaveDialogKeepsTheName();
    void openDialogTakesTheExtensionOnlyWhereThatFileExists_data();
    void openDialogTakesTheExtensionOnlyWhereThatFileExists();
    void fontDialogOffersOneSize();
    void fontDialogOpensOnTheFaceInUse();
    void chosenFontFaceHasNoFoundryTag_data();
    void chosenFontFaceHasNoFoundryTag();
    void printDialogGetsTheRange();
};

void TestQtDialogs::titleBarWidthCoversTheTitleInBold() {
    // The width is estimated from the regular face; it must never fall short of what
    // measuring the title in bold gives, in the sizes a user may choose and the titles of
    // each language the program speaks.
    const QStringList titles{"About Mnemo Cards",
                             "Über Mnemo Cards",
                             "À propos de Mnemo Cards",
                             "Acerca de Mnemo Cards",
                             "Changes Made",
                             "Änderungen vorgenommen",
                             "Modifications faites",
                             "Cambios hechos",
                             "Mnemo Cards",
                             "Delete Card"};
    for (const int points : {8, 9, 10, 11, 12, 14, 16, 20}) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QFont bold(font);
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        for (const QString& title : titles) {
            const int inBold = boldMetrics.horizontalAdvance(title) + 8 * boldMetrics.height();
            QVERIFY2(QtDialogs::titleBarWidth(title, font) >= inBold,
                     qPrintable(QStringLiteral("\"%1\" at %2 points: %3 px, in bold %4 px")
                                    .arg(title)
                                    .arg(points)
                                    .arg(QtDialogs::titleBarWidth(title, font))
                                    .arg(inBold)));
        }
    }
}

void TestQtDialogs::messageBoxShowsItsWholeTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::newRow("About box, a short text") << "About Mnemo Cards"
                                             << "Mnemo Cards ver. 1.4" << false;
    QTest::newRow("question") << "Changes Made"
                              << "You have made changes.\nDo you wish to save them?" << true;
    QTest::newRow("text wider than the title")
        << "Mnemo Cards"
        << "The card set could not be loaded from /tmp/words.crd" << false;
    QTest::newRow("markup shown as typed") << "Delete Card"
                                           << "<b>1 & 2</b>" << true;
}

void TestQtDialogs::messageBoxShowsItsWholeTitle() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, question);
    QMessageBox box(QMessageBox::NoIcon, title, text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    QtDialogs::configureMessageBox(box, question ? MessageButtons::YesNo : MessageButtons::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int wanted = QtDialogs::titleBarWidth(title, box.font());
    QVERIFY2(
        box.width() >= wanted,
        qPrintable(QStringLiteral("%1 px wide, the title wants %2").arg(box.width()).arg(wanted)));
    // The whole text still shows on one line where it is the wider.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), text);
    QCOMPARE_GE(label->width(), label->fontMetrics().boundingRect(QRect(), 0, text).width());
    if (question)
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::Yes));
    box.close();
}

// Only Yes and No answer a question: Escape and the close box leave it unanswered, so
// that a command never takes them for "throw the cards away".
void TestQtDialogs::questionAnswers_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<QString>("action");
    QTest::addColumn<MessageAnswer>("answer");

    for (const auto& [buttons, name, enter] :
         {std::tuple{MessageButtons::YesNo, "Yes default", MessageAnswer::Yes},
          std::tuple{MessageButtons::YesNoDefaultNo, "No default", MessageAnswer::No}}) {
        const QString prefix = QString::fromLatin1(name) + QStringLiteral(", ");
        QTest::newRow(qPrintable(prefix + "Enter")) << buttons << "Enter" << enter;
        QTest::newRow(qPrintable(prefix + "Yes")) << buttons << "Yes" << MessageAnswer::Yes;
        QTest::newRow(qPrintable(prefix + "No")) << buttons << "No" << MessageAnswer::No;
        QTest::newRow(qPrintable(prefix + "Escape"))
            << buttons << "Escape" << MessageAnswer::Cancel;
        QTest::newRow(qPrintable(prefix + "close box"))
            << buttons << "close" << MessageAnswer::Cancel;
    }
    QTest::newRow("a message, Escape") << MessageButtons::Ok << "Escape" << MessageAnswer::Ok;
}

void TestQtDialogs::questionAnswers() {
    QFETCH(MessageButtons, buttons);
    QFETCH(QString, action);
    QFETCH(MessageAnswer, answer);

    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Changes Made"),
                    QStringLiteral("You have made changes.\nDo you wish to save them?"),
                    buttons == MessageButtons::Ok ? QMessageBox::Ok
                                                  : QMessageBox::Yes | QMessageBox::No);
    QtDialogs::configureMessageBox(box, buttons);
    bool finished = false;
    connect(&box, &QDialog::finished, this, [&finished]() { finished = true; });
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Only Yes and No show.
    if (buttons != MessageButtons::Ok) {
        const QList<QPushButton*> shown = box.findChildren<QPushButton*>();
        QStringList captions;
        for (const QPushButton* button : shown) {
            if (button->isVisible())
                captions << button->text().remove(QLatin1Char('&'));
        }
        captions.sort();
        QCOMPARE(captions, (QStringList{"No", "Yes"}));
    }
    if (action == u"Enter")
        QTest::keyClick(&box, Qt::Key_Return);
    else if (action == u"Escape")
        QTest::keyClick(&box, Qt::Key_Escape);
    else if (action == u"close")
        box.close();
    else
        box.button(action == u"Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
    QTRY_VERIFY(finished);
    QCOMPARE(QtDialogs::messageAnswer(box, buttons), answer);
}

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
    // A warning box comes up over the dialog.
    closeABoxOverTheDialog();
    QCOMPARE(QtDialogs::runFileDialog(nullptr, request), QString());
    QVERIFY(stayedOpen);

    typeIntoNextFileDialog(dir.filePath(QStringLiteral("here")));
    QCOMPARE(QtDialogs::runFileDialog(nullptr, request), dir.filePath(QStringLiteral("here.crd")));
}

void TestQtDialogs::allFilesInASaveDialogKeepsTheName_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("allFiles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("shown name, All Files") << "der Hund.crd" << true << ""
                                           << "der Hund.crd";
    QTest::newRow("other extension, All Files") << "words.txt" << true << ""
                                                << "words.txt";
    QTest::newRow("typed without extension") << "der Hund.crd" << true << "notes"
                                             << "notes.crd";
    QTest::newRow("typed with extension") << "" << true << "notes.txt"
                                          << "notes.txt";
    QTest::newRow("card sets, typed without extension") << "" << false << "notes"
                                                        << "notes.crd";
}

void TestQtDialogs::allFilesInASaveDialogKeepsTheName() {
    QFETCH(QString, shown);
    QFETCH(bool, allFiles);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    FileDialogRequest request = cardSetRequest(FileDialogRequest::Kind::Save, false);
    if (!shown.isEmpty())
        request.fileName = dir.filePath(shown);
    QtFileDialog dialog(request);
    QCOMPARE(chooseIn(dialog, dir.path(), allFiles, typed), dir.filePath(saved));
}

void TestQtDialogs::openDialogTakesTheExtensionOnlyWhereThatFileExists_data() {
    QTest::addColumn<bool>("allFiles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("no dot, no such card set") << true << "README"
                                              << "README";
    QTest::newRow("card set before the name as typed") << true << "words"
                                                       << "words.crd";
    QTest::newRow("only the card set") << false << "here"
                                       << "here.crd";
    QTest::newRow("other extension") << true << "notes.txt"
                                     << "notes.txt";
    QTest::newRow("neither exists") << true << "nothing"
                                    << "";
}

void TestQtDialogs::openDialogTakesTheExtensionOnlyWhereThatFileExists() {
    QFETCH(bool, allFiles);
    QFETCH(QString, typed);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    for (const char* name : {"README", "words", "words.crd", "here.crd", "notes.txt"})
        touch(dir.filePath(QString::fromLatin1(name)));
    QtFileDialog dialog(cardSetRequest(FileDialogRequest::Kind::Open, true));
    const QString chosen = chooseIn(dialog, dir.path(), allFiles, typed);
    QCOMPARE(chosen, opened.isEmpty() ? QString() : dir.filePath(opened));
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
    QCOMPARE_GE(lists.size(), 3);
    auto* sizes = qobject_cast<QStringListModel*>(lists.at(2)->model());
    QVERIFY(sizes);
    QTRY_COMPARE(sizes->stringList(), QStringList{"20"});

    // Choosing another face refills the list; it must still offer 20 only.
    auto* families = lists.at(0);
    QCOMPARE_GT(families->model()->rowCount(), 0);
    families->setCurrentIndex(families->model()->index(families->model()->rowCount() - 1, 0));
    QTRY_COMPARE(sizes->stringList(), QStringList{"20"});
    QCOMPARE(dialog.currentFont().pointSize(), 20);
    dialog.reject();
}

// Until a face is chosen in it, the dialog opens on the desktop's face, upright and of
// normal weight, at the one size; after that on the face chosen.
void TestQtDialogs::fontDialogOpensOnTheFaceInUse() {
    FontDialogRequest request;
    request.smallestSize = 20;
    request.largestSize = 20;
    request.limitSize = true;
    request.scalableOnly = true;
    request.mustExist = true;
    const QString desktopFace =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    QString otherFace;
    for (const QString& family : QFontDatabase::families()) {
        if (family != desktopFace && QFontDatabase::isSmoothlyScalable(family) &&
            !QFontDatabase::isPrivateFamily(family)) {
            otherFace = family;
            break;
        }
    }
    QStringList faces{QString()};
    if (!otherFace.isEmpty())
        faces << otherFace;
    for (const QString& face : faces) {
        request.face = face;
        QFontDialog dialog;
        QtDialogs::configureFontDialog(dialog, request);
        dialog.show();
        const QFont shown = dialog.currentFont();
        QCOMPARE(shown.family(), face.isEmpty() ? desktopFace : face);
        QVERIFY(!shown.bold());
        QVERIFY(!shown.italic());
        QCOMPARE(shown.pointSize(), 20);
        dialog.reject();
    }
}

void TestQtDialogs::chosenFontFaceHasNoFoundryTag_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("mustExist");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QString>("face");
    const QStringList tagged = {"C059 [UKWN]", "C059 [URW]", "DejaVu Sans"};
    QTest::newRow("plain name") << "DejaVu Sans" << true << tagged << "DejaVu Sans";
    QTest::newRow("tagged, only tagged names known") << "C059 [UKWN]" << true << tagged << "C059";
    QTest::newRow("tagged, need not exist") << "C059 [URW]" << false << QStringList() << "C059";
    QTest::newRow("plain name of a tagged family") << "C059" << true << tagged << "";
    QTest::newRow("unknown") << "Nowhere Sans" << true << tagged << "";
    QTest::newRow("brackets inside the name")
        << "Font [x] Mono" << true << QStringList{"Font [x] Mono"} << "Font [x] Mono";
    QTest::newRow("nothing but a tag") << "[URW]" << false << QStringList() << "[URW]";
}

void TestQtDialogs::chosenFontFaceHasNoFoundryTag() {
    QFETCH(QString, family);
    QFETCH(bool, mustExist);
    QFETCH(QStringList, known);
    QTEST(QtDialogs::chosenFontFace(family, mustExist, known), "face");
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

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "editor/cardtablemodel.h"
#include "editor/editorcontrols.h"
#include "editor/tablecontrols.h"
#include "editor/tablewindow.h"
#include "shell/startcontrols.h"
#include "shell/startwindow.h"
#include "tests/editor/cardlists.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The editor with its table open, as Edit as Table opens it.
struct TableFixture : EditorFixture {
    explicit TableFixture(int cardCount)
        : EditorFixture(cardCount) {}

    TableWindow* openTable() {
        if (!open())
            return nullptr;
        trigger(EditorControls::EditAsTableItem);
        table = editor()->findChild<TableWindow*>(QString::fromLatin1(TableControls::Window));
        if (!table)
            return nullptr;
        view = child<QTableView>(table, TableControls::Cards);
        // The window is active for the desktop before the program has moved its focus.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == table; }))
            return nullptr;
        return table;
    }
    // Puts the cursor on a cell, as a click would.
    void goTo(int card, int column) {
        view->setCurrentIndex(view->model()->index(card - 1, column));
        view->setFocus();
    }
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Each key to whatever holds the focus then: the first key in a cell opens its box.
    void typed(const QString& text) {
        for (QChar character : text) {
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        }
    }
    QList<int> shownRows() const {
        QList<int> rows;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            if (!view->isRowHidden(row))
                rows << row + 1;
        return rows;
    }

    QPointer<TableWindow> table;
    QTableView* view = nullptr;
};

} // namespace

class TestTableWindow : public QObject {
    Q_OBJECT
private slots:
    void typingFlowsFromCellToCellIntoNewCards();
    void aCellTakesACardsLength();
    void theLimitOfTwoHundredCardsIsSaid();
    void pastedRowsBecomeCards();
    void aPastePastTheLimitAsksFirst_data();
    void aPastePastTheLimitAsksFirst();
    void findShowsTheMatchingRows();
    void everyKindOfChangeIsUndoneAndRedone_data();
    void everyKindOfChangeIsUndoneAndRedone();
    void deletingAsksAsTheEditorDoes();
    void theEditorFollowsTheTable();
    void aScreenReaderMeetsATable();
    void fiveCardsAreMadeAndSavedInFourteenActions();
};

void TestTableWindow::typingFlowsFromCellToCellIntoNewCards() {
    TableFixture program(1);
    QVERIFY(program.openTable());
    program.goTo(1, 0);
    program.typed(QStringLiteral("one"));
    program.keys(Qt::Key_Return);
    program.typed(QStringLiteral("eins"));
    program.keys(Qt::Key_Tab);
    // The cursor is now in the empty row: typing there appends a card.
    program.typed(QStringLiteral("two"));
    program.keys(Qt::Key_Return);
    program.typed(QStringLiteral("zwei"));
    program.keys(Qt::Key_Return);
    program.typed(QStringLiteral("three"));
    program.keys(Qt::Key_Return);
    QCOMPARE(cardsOf(program.cards()), (QStringList{"one/eins", "two/zwei", "three/"}));
    QCOMPARE(labelText(program.table, TableControls::CardCount),
             QStringLiteral("Total Cards in this Set: 3"));
    // Shift+Tab goes back a cell.
    program.keys(Qt::Key_Backtab);
    QCOMPARE(program.table->place(), (TablePlace{3, CardFace::Front}));
}

void TestTableWindow::aCellTakesACardsLength() {
    TableFixture program(1);
    QVERIFY(program.openTable());
    program.goTo(1, 1);
    program.typed(QString(CardTextLength + 3, QLatin1Char('x')));
    program.keys(Qt::Key_Return);
    QCOMPARE(program.cards()[1].trimmedBack(), QString(CardTextLength, QLatin1Char('x')));
}

void TestTableWindow::theLimitOfTwoHundredCardsIsSaid() {
    TableFixture program(MaxCards);
    QVERIFY(program.openTable());
    QCOMPARE(program.view->model()->rowCount(), MaxCards); // no empty row
    program.goTo(MaxCards, 1);
    program.typed(QStringLiteral("x"));
    program.platform.answerMessage(MessageAnswer::Ok);
    program.keys(Qt::Key_Return);
    QCOMPARE(program.platform.asked.last().text, QStringLiteral("A set holds at most 200 cards."));
    QCOMPARE(program.cards().count(), MaxCards);
    QCOMPARE(program.cards()[MaxCards].trimmedBack(), QStringLiteral("x"));
}

void TestTableWindow::pastedRowsBecomeCards() {
    TableFixture program(2);
    QVERIFY(program.openTable());
    QApplication::clipboard()->setText(
        QStringLiteral("dog\tHund\tnoun\ncat\tKatze\tnoun\nbird\tVogel\tnoun\n"));
    program.goTo(2, 0);
    program.platform.answerMessage(MessageAnswer::Ok);
    program.keys(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cardsOf(program.cards()),
             (QStringList{"front 1/back 1", "dog/Hund", "cat/Katze", "bird/Vogel"}));
    // The third column was left out, and said so once.
    QCOMPARE(program.platform.asked.last().text,
             QStringLiteral("3 lines held more texts than a front and a back; the others were "
                            "left out."));
    QVERIFY(program.editor()->changesMade());
}

void TestTableWindow::aPastePastTheLimitAsksFirst_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("count");
    QTest::newRow("Yes pastes what fits") << MessageAnswer::Yes << MaxCards;
    QTest::newRow("No pastes nothing") << MessageAnswer::No << MaxCards - 1;
}

void TestTableWindow::aPastePastTheLimitAsksFirst() {
    QFETCH(MessageAnswer, answer);
    QFETCH(int, count);
    TableFixture program(MaxCards - 1);
    QVERIFY(program.openTable());
    QApplication::clipboard()->setText(QStringLiteral("a\tA\nb\tB\nc\tC"));
    program.goTo(MaxCards - 1, 0);
    program.platform.answerMessage(answer);
    program.keys(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(program.cards().count(), count);
    QVERIFY(program.platform.asked.last().text.startsWith(QLatin1String("The 3 rows pasted")));
    if (answer == MessageAnswer::Yes)
        QCOMPARE(program.cards()[MaxCards].trimmedFront(), QStringLiteral("b"));
    else
        QCOMPARE(program.cards()[MaxCards - 1].trimmedFront(), QStringLiteral("front 199"));
}

void TestTableWindow::findShowsTheMatchingRows() {
    TableFixture program(4);
    program.cards()[2].setBack(QStringLiteral("Élan"));
    program.cards()[4].setFront(QStringLiteral("belANge"));
    QVERIFY(program.openTable());
    program.keys(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(TableControls::Find));
    program.typed(QStringLiteral("elan"));
    QCOMPARE(program.shownRows(), (QList<int>{2, 4}));
    program.typed(QStringLiteral("g"));
    QCOMPARE(program.shownRows(), (QList<int>{4}));
    child<QLineEdit>(program.table, TableControls::Find)->clear();
    QCOMPARE(program.shownRows(), (QList<int>{1, 2, 3, 4, 5}));
}

void TestTableWindow::everyKindOfChangeIsUndoneAndRedone_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("typing") << "type"
                            << QStringList{"front 1/back 1", "new/back 2", "front 3/back 3"};
    QTest::newRow("typing into the empty row")
        << "append" << QStringList{"front 1/back 1", "front 2/back 2", "front 3/back 3", "new/"};
    QTest::newRow("paste") << "paste" << QStringList{"front 1/back 1", "p/P", "q/Q"};
    QTest::newRow("insert") << "insert"
                            << QStringList{"front 1/back 1", "/", "front 2/back 2",
                                           "front 3/back 3"};
    QTest::newRow("delete") << "delete" << QStringList{"front 1/back 1", "front 3/back 3"};
    QTest::newRow("move up") << "up"
                             << QStringList{"front 2/back 2", "front 1/back 1", "front 3/back 3"};
    QTest::newRow("move down") << "down"
                               << QStringList{"front 1/back 1", "front 3/back 3", "front 2/back 2"};
}

void TestTableWindow::everyKindOfChangeIsUndoneAndRedone() {
    QFETCH(QString, change);
    QFETCH(QStringList, after);
    TableFixture program(3);
    QVERIFY(program.openTable());
    const QStringList before = cardsOf(program.cards());
    program.goTo(change == u"append" ? 4 : 2, 0);
    if (change == u"type" || change == u"append") {
        program.typed(QStringLiteral("new"));
        program.keys(Qt::Key_Return);
    } else if (change == u"paste") {
        QApplication::clipboard()->setText(QStringLiteral("p\tP\nq\tQ"));
        program.keys(Qt::Key_V, Qt::ControlModifier);
    } else if (change == u"insert") {
        click(program.table, TableControls::InsertCard);
        program.keys(Qt::Key_Escape); // leaves the new card's cell
    } else if (change == u"delete") {
        program.platform.answerMessage(MessageAnswer::Yes);
        click(program.table, TableControls::DeleteCards);
    } else {
        program.goTo(2, 0);
        program.keys(change == u"up" ? Qt::Key_Up : Qt::Key_Down, Qt::AltModifier);
    }
    QCOMPARE(cardsOf(program.cards()), after);
    program.view->setFocus();
    program.keys(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cardsOf(program.cards()), before);
    program.keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(cardsOf(program.cards()), after);
    click(program.table, TableControls::Undo);
    QCOMPARE(cardsOf(program.cards()), before);
    QVERIFY(!child<QWidget>(program.table, TableControls::Undo)->isEnabled());
}

void TestTableWindow::deletingAsksAsTheEditorDoes() {
    TableFixture program(4);
    QVERIFY(program.openTable());
    program.view->selectionModel()->select(
        QItemSelection(program.view->model()->index(1, 0), program.view->model()->index(2, 1)),
        QItemSelectionModel::ClearAndSelect);
    program.platform.answerMessage(MessageAnswer::No);
    click(program.table, TableControls::DeleteCards);
    QCOMPARE(program.platform.asked.last().text,
             QStringLiteral("Are you sure you wish to delete these 2 cards?"));
    QCOMPARE(program.cards().count(), 4);
    program.platform.answerMessage(MessageAnswer::Yes);
    click(program.table, TableControls::DeleteCards);
    QCOMPARE(cardsOf(program.cards()), (QStringList{"front 1/back 1", "front 4/back 4"}));
}

void TestTableWindow::theEditorFollowsTheTable() {
    TableFixture program(3);
    QVERIFY(program.openTable());
    QVERIFY(!program.editor()->changesMade());
    program.goTo(3, 0);
    program.typed(QStringLiteral("changed"));
    program.keys(Qt::Key_Return);
    QVERIFY(program.editor()->changesMade());
    child<QLineEdit>(program.table, TableControls::FrontTitle)->setFocus();
    program.typed(QStringLiteral("!"));
    QCOMPARE(program.cards().header().trimmedFront(), QStringLiteral("Fronts!"));
    program.goTo(3, 1);
    click(program.table, TableControls::Close);
    QTRY_VERIFY(!program.table);
    QCOMPARE(program.editor()->currentCard(), 3);
    QCOMPARE(child<QLineEdit>(program.editor(), EditorControls::FrontText)->text(),
             QStringLiteral("changed"));
    QCOMPARE(child<QLineEdit>(program.editor(), EditorControls::FrontTitle)->text(),
             QStringLiteral("Fronts!"));
}

void TestTableWindow::aScreenReaderMeetsATable() {
    TableFixture program(2);
    QVERIFY(program.openTable());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.view);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->columnCount(), 2);
    QAccessibleInterface* cell = cells->cellAt(1, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("back 2"));
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY(place);
    QCOMPARE(place->rowIndex(), 1);
    QCOMPARE(place->columnIndex(), 1);
    // The headers a screen reader gives the cell: its column's face title, its row's card.
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Backs"));
    QCOMPARE(cells->rowDescription(1), QStringLiteral("2"));
}

// The README's walk-through: from the start window, five cards typed into the table and
// saved, counting every key and click that is not part of a text.
void TestTableWindow::fiveCardsAreMadeAndSavedInFourteenActions() {
    QTemporaryDir folder;
    TestProgram program;
    program.platform.answerMessage(MessageAnswer::Ok); // the About box at start-up
    program.startUp();
    program.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.startWindow()));
    int actions = 0;
    const auto act = [&actions](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ++actions;
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const auto type = [](const QString& text) {
        for (QChar character : text)
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
    };
    ++actions;
    QVERIFY(click(&program.startWindow(), StartControls::EditSet));
    QTRY_VERIFY(qobject_cast<EditorWindow*>(QApplication::activeWindow()));
    act(Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(qobject_cast<TableWindow*>(QApplication::activeWindow()));
    const QList<std::pair<QString, QString>> words = {
        {"dog", "Hund"}, {"cat", "Katze"}, {"house", "Haus"}, {"tree", "Baum"}, {"bird", "Vogel"}};
    for (const auto& [front, back] : words) {
        if (front != words.first().first)
            act(Qt::Key_Return);
        type(front);
        act(Qt::Key_Return);
        type(back);
    }
    act(Qt::Key_W, Qt::ControlModifier); // Close, keeping the text still being typed
    QTRY_VERIFY(qobject_cast<EditorWindow*>(QApplication::activeWindow()));
    const QString path = folder.filePath(QStringLiteral("animals.crd"));
    program.platform.answerFile(path); // the name typed, and Enter
    ++actions;
    act(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(actions, 14);

    CardSet saved;
    QVERIFY(readCardSetFile(path, saved).ok);
    QCOMPARE(cardsOf(saved),
             (QStringList{"dog/Hund", "cat/Katze", "house/Haus", "tree/Baum", "bird/Vogel"}));
}

QTEST_MAIN(TestTableWindow)
#include "test_tablewindow.moc"

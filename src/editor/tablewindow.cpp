// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/tablewindow.h"

#include "core/cards/cardset.h"
#include "editor/cardshape.h"
#include "editor/cardtablemodel.h"
#include "editor/tablecelldelegate.h"
#include "editor/tablecontrols.h"
#include "editor/tableedits.h"
#include "editor/textbox.h"
#include "editor/textmatcher.h"
#include "platform/platform.h"
#include "shell/appcontext.h"
#include "shell/fixedlayoutwindow.h"
#include "shell/messagetitle.h"
#include "shell/programicon.h"
#include "shell/textcolours.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Texts the editor shows as well, in its words and translations.
QString editorText(const char* text) {
    // The lookup goes by context and source text together, so a text passed here has to match the
    // one in the "EditorWindow" context letter for letter; otherwise translate() hands back the
    // English source.
    return QCoreApplication::translate("EditorWindow", text);
}

} // namespace

// The order of the steps matters: buildControls() hands m_model to the table, buildKeys() needs
// m_table as a shortcut scope, and refresh() reads the model and writes to the controls. goTo()
// comes last because it needs the finished table.
TableWindow::TableWindow(AppContext& app, int startCard, QWidget* editor)
    : QWidget(editor, Qt::Window)
    , m_app(app) {
    setObjectName(QString::fromLatin1(TableControls::Window));
    // The window deletes itself once closed, so whatever the editor needs from it has to be sent
    // while closeEvent() runs.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Edit as Table"));
    setWindowIcon(programIcon());
    setPalette(onFixedBackground(palette(), FixedLayoutWindow::GreyBackground));
    setAutoFillBackground(true);

    m_model = new CardTableModel(app.cards, this);
    buildControls();
    buildKeys();
    // The window's own controls are brought up to date before the signal is passed on, so a
    // receiver finds this window already showing the new state.
    connect(m_model, &CardTableModel::setChanged, this, [this] {
        refresh();
        emit setChanged();
    });
    // Which rows are hidden is kept by the view per row number, not per card. After a reset a row
    // may show another card, so the filter is worked out again.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TableWindow::applyFind);
    refresh();
    resize(720, 520);
    // A start card out of range is pulled to the nearest card: 0 becomes 1, and 9 in a set of 5
    // becomes 5. The empty row is never the starting place.
    goTo({std::clamp(startCard, 1, app.cards.count()), CardFace::Front});
}

QPushButton* TableWindow::addButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Signals are connected at the end, once every control exists. The selection model in particular
// is only there after setModel(), and setting another model would replace it and drop the
// connections made to it.
void TableWindow::buildControls() {
    auto* titles = new QGridLayout;
    auto* frontLabel = new QLabel(editorText("Card Fronts are in:"), this);
    auto* backLabel = new QLabel(editorText("Card Backs are in:"), this);
    // TextBox takes its typing limit here, 24 characters; it also applies to pasted, dropped and
    // composed text.
    m_frontTitle = new TextBox(24, this);
    m_frontTitle->setObjectName(QString::fromLatin1(TableControls::FrontTitle));
    m_backTitle = new TextBox(24, this);
    m_backTitle->setObjectName(QString::fromLatin1(TableControls::BackTitle));
    frontLabel->setBuddy(m_frontTitle);
    backLabel->setBuddy(m_backTitle);
    m_frontTitle->setAccessibleName(frontLabel->text());
    m_backTitle->setAccessibleName(backLabel->text());
    titles->addWidget(frontLabel, 0, 0);
    titles->addWidget(m_frontTitle, 0, 1);
    titles->addWidget(backLabel, 0, 2);
    titles->addWidget(m_backTitle, 0, 3);

    auto* findLabel = new QLabel(tr("&Find:"), this);
    findLabel->setObjectName(QString::fromLatin1(TableControls::FindLabel));
    m_find = new QLineEdit(this);
    m_find->setObjectName(QString::fromLatin1(TableControls::Find));
    m_find->setClearButtonEnabled(true);
    m_find->setAccessibleName(tr("Find"));
    findLabel->setBuddy(m_find);
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QString::fromLatin1(TableControls::CardCount));
    titles->addWidget(findLabel, 1, 0);
    titles->addWidget(m_find, 1, 1);
    titles->addWidget(m_countLabel, 1, 2, 1, 2);

    m_table = new QTableView(this);
    m_table->setObjectName(QString::fromLatin1(TableControls::Cards));
    m_table->setAccessibleName(tr("Cards"));
    m_table->setModel(m_model);
    auto* delegate = new TableCellDelegate(m_table);
    m_table->setItemDelegate(delegate);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // Selection goes by cell, so a card with both faces selected appears twice among the selected
    // indexes; selectedCards() folds these into one number.
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setWordWrap(false);
    // The table keeps the desktop's own text-area colours, light or dark.
    m_table->setPalette(QGuiApplication::palette());
    connect(delegate, &TableCellDelegate::advanceRequested, this, &TableWindow::advance);
    // Activation, such as Enter on a cell, is not among the edit triggers set above, so the editor
    // is opened by hand.
    connect(m_table, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { m_table->edit(index); });
    // A double click on a face title's header goes to its box.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { (section == 0 ? m_frontTitle : m_backTitle)->setFocus(); });

    // Tooltips only name the keys. The shortcuts themselves are made in buildKeys(), so a key
    // changed there has to be changed here too.
    const auto keyName = [](QKeyCombination keys) {
        return QKeySequence(keys).toString(QKeySequence::NativeText);
    };
    m_insertButton = addButton(TableControls::InsertCard, tr("&Insert Card"));
    m_deleteButton = addButton(TableControls::DeleteCards, tr("&Delete Cards"));
    m_upButton = addButton(TableControls::MoveUp, tr("Move &Up"));
    m_downButton = addButton(TableControls::MoveDown, tr("Move Do&wn"));
    m_undoButton = addButton(TableControls::Undo, tr("U&ndo"));
    m_redoButton = addButton(TableControls::Redo, tr("&Redo"));
    QPushButton* closeButton = addButton(TableControls::Close, tr("&Close"));
    closeButton->setToolTip(keyName(Qt::CTRL | Qt::Key_W));
    m_upButton->setToolTip(keyName(Qt::ALT | Qt::Key_Up));
    m_downButton->setToolTip(keyName(Qt::ALT | Qt::Key_Down));
    m_undoButton->setToolTip(keyName(Qt::CTRL | Qt::Key_Z));
    m_redoButton->setToolTip(keyName(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {m_insertButton, m_deleteButton, m_upButton, m_downButton, m_undoButton, m_redoButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titles);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setTabOrder(m_frontTitle, m_backTitle);
    setTabOrder(m_backTitle, m_find);
    setTabOrder(m_find, m_table);

    connect(m_insertButton, &QPushButton::clicked, this, &TableWindow::insertCard);
    connect(m_deleteButton, &QPushButton::clicked, this, &TableWindow::deleteCards);
    connect(m_upButton, &QPushButton::clicked, this, [this] { moveCards(-1); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { moveCards(1); });
    connect(m_undoButton, &QPushButton::clicked, this, &TableWindow::undo);
    connect(m_redoButton, &QPushButton::clicked, this, &TableWindow::redo);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_find, &QLineEdit::textChanged, this, &TableWindow::applyFind);
    // textEdited comes from the user's editing and not from setText(). With textChanged, refresh()
    // filling a box would count as typing and be stored as a new change.
    connect(m_frontTitle, &QLineEdit::textEdited, this,
            [this](const QString& text) { titleEdited(CardFace::Front, text); });
    connect(m_backTitle, &QLineEdit::textEdited, this,
            [this](const QString& text) { titleEdited(CardFace::Back, text); });
    // Leaving the box ends the run of typing. Enter does not, because TextBox handles that key
    // itself and QLineEdit never sees it.
    for (TextBox* box : {m_frontTitle, m_backTitle})
        connect(box, &QLineEdit::editingFinished, this, [this] { m_titleChangeOpen = false; });
    // Both signals are needed: the current cell can change while the selection does not, and
    // selectedCards() falls back on the current cell when nothing usable is selected.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TableWindow::refresh);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TableWindow::refresh);
}

void TableWindow::buildKeys() {
    const auto addKey = [this](const QKeySequence& keys, QWidget* scope, auto&& command) {
        auto* shortcut = new QShortcut(keys, scope);
        // Shortcuts scoped to the table work only while the table itself has the focus. In a title
        // box, the find box or an open cell editor, Delete and Paste therefore still act on the
        // text instead of on whole cards.
        shortcut->setContext(scope == this ? Qt::WindowShortcut : Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, command);
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { undo(); });
    addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, [this] { redo(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Y), this, [this] { redo(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_F), this, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });
    addKey(QKeySequence(Qt::ALT | Qt::Key_Up), this, [this] { moveCards(-1); });
    addKey(QKeySequence(Qt::ALT | Qt::Key_Down), this, [this] { moveCards(1); });
    addKey(QKeySequence::Paste, m_table, [this] { pasteRows(); });
    addKey(QKeySequence(Qt::Key_Delete), m_table, [this] { deleteCards(); });
    addKey(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
}

// Rows count from 0 and cards from 1. On the empty last row the card number is the count plus one,
// so callers must not index the set with it unchecked.
TablePlace TableWindow::place() const {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return {};
    return {current.row() + 1, CardTableModel::faceOf(current.column())};
}

// Clamping is against the model's rows, not the cards, so the empty row can be reached; a card
// number of 0 ends up on the first row. The model must have at least one row, since std::clamp
// needs its upper bound no lower than its lower one.
void TableWindow::goTo(TablePlace place, bool startEditing) {
    const int row = std::clamp(place.card, 1, m_model->rowCount()) - 1;
    const QModelIndex index = m_model->index(row, CardTableModel::columnOf(place.face));
    m_table->setCurrentIndex(index);
    m_table->scrollTo(index);
    // Focus goes to the table before editing starts; taken afterwards, it would pull the focus out
    // of the editor just opened.
    m_table->setFocus();
    if (startEditing)
        m_table->edit(index);
}

void TableWindow::advance(int row, int column, int step) {
    // Cells are numbered through the table, two to a row. From the back in row 3 a step of +1
    // gives 3 * 2 + 1 + 1 = 8, which is row 4, front; a step of -1 gives 6, the front of row 3.
    int cell = row * 2 + column + step;
    // Past rows the find box hides.
    while (cell >= 0 && cell / 2 < m_model->rowCount() && m_table->isRowHidden(cell / 2))
        cell += step;
    // A negative cell has to be caught before any division: -1 / 2 is 0 in C++ and would pass for
    // the first row. The cursor stays on the cell it came from, without editing.
    if (cell < 0)
        return goTo({row + 1, CardTableModel::faceOf(column)});
    // No visible cell is left further on. The message appears only when the set is full; otherwise
    // the cursor just returns to its cell.
    if (cell / 2 >= m_model->rowCount()) {
        if (m_app.cards.count() == MaxCards)
            m_app.platform.messageBox(this, tr("A set holds at most %1 cards.").arg(MaxCards),
                                      messageTitle(), MessageIcon::None, MessageButtons::Ok);
        return goTo({row + 1, CardTableModel::faceOf(column)});
    }
    goTo({cell / 2 + 1, CardTableModel::faceOf(cell % 2)}, true);
}

// Everything shown outside the cells is derived afresh from the set, the selection and the undo
// history, so it can run after any change without knowing what changed.
void TableWindow::refresh() {
    const CardSet& cards = m_app.cards;
    const QString front = cards.header().trimmedFront();
    const QString back = cards.header().trimmedBack();
    // setText() moves the cursor to the end and drops the box's own undo history, so a box that
    // already shows the right text is left alone.
    if (m_frontTitle->text() != front)
        m_frontTitle->setText(front);
    if (m_backTitle->text() != back)
        m_backTitle->setText(back);
    m_countLabel->setText(editorText("Total Cards in this Set: %1").arg(cards.count()));
    const QList<int> selected = selectedCards();
    m_insertButton->setEnabled(cards.count() < MaxCards);
    // The button stays enabled when every card is selected; deleteCards() then explains why one
    // has to remain.
    m_deleteButton->setEnabled(cards.count() > 1 && !selected.isEmpty());
    // The list is sorted, so its ends decide. With 2 and 5 selected in a set of 5, moving up is
    // possible but moving down is not, because 5 is already last.
    m_upButton->setEnabled(!selected.isEmpty() && selected.first() > 1);
    m_downButton->setEnabled(!selected.isEmpty() && selected.last() < cards.count());
    m_undoButton->setEnabled(m_model->canUndo());
    m_redoButton->setEnabled(m_model->canRedo());
}

// Hides rows without touching the set or the model. It runs when the find text changes and after a
// model reset, so a card edited in between keeps its row visible or hidden as it was.
void TableWindow::applyFind() {
    const TextMatcher matcher(m_find->text());
    const CardSet& cards = m_app.cards;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int card = row + 1;
        // The row number is checked first because the empty row has no card to look up. That row
        // shows only while the find box is empty; a card shows when either face matches.
        const bool shown = card > cards.count() ? matcher.isEmpty()
                                                : matcher.matches(cards[card].trimmedFront()) ||
                                                      matcher.matches(cards[card].trimmedBack());
        m_table->setRowHidden(row, !shown);
    }
}

// Gives card numbers in rising order without repeats. Hidden rows and the empty row are left out,
// so deleting or moving never reaches a card the find box conceals. The result can be empty, and
// callers check for that.
QList<int> TableWindow::selectedCards() const {
    QList<int> cards;
    const auto add = [&](const QModelIndex& index) {
        const int card = index.row() + 1;
        if (index.isValid() && card <= m_app.cards.count() && !m_table->isRowHidden(index.row()) &&
            !cards.contains(card))
            cards.append(card);
    };
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        add(index);
    if (cards.isEmpty())
        add(m_table->currentIndex());
    // The selection model promises no order, while refresh() and moveCards() take the first and
    // last entries as the lowest and highest card.
    std::sort(cards.begin(), cards.end());
    return cards;
}

void TableWindow::pasteRows() {
    QList<QStringList> rows = ::pastedRows(QGuiApplication::clipboard()->text());
    if (rows.isEmpty())
        return;
    const TablePlace at = place();
    const int wouldHold = cardsAfterPaste(m_app.cards, at.card, static_cast<int>(rows.size()));
    if (wouldHold > MaxCards) {
        // Counts the cards from the cursor to the maximum, both included: with a maximum of 100
        // and the cursor on card 98, three rows fit, into 98, 99 and 100.
        const int fitting = MaxCards - at.card + 1;
        const QString question =
            tr("The %1 rows pasted would make %2 cards, and a set holds at most %3. "
               "Paste the first %4 rows?")
                .arg(rows.size())
                .arg(wouldHold)
                .arg(MaxCards)
                .arg(fitting);
        if (m_app.platform.messageBox(this, question, messageTitle(), MessageIcon::None,
                                      MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        rows.resize(fitting);
    }
    PasteOutcome outcome;
    // The leading :: is required, since the member function of the same name hides the free one.
    // The outcome is filled inside the change and read right after it.
    m_model->change(at,
                    [&](CardSet& cards) { outcome = ::pasteRows(cards, at.card, at.face, rows); });
    goTo(at);
    // What did not fit is said as the import says it of a word list.
    outcome.counts.cards = 0;
    const QString notice = importNotice(outcome.counts, ImportUnit::Line);
    if (!notice.isEmpty())
        m_app.platform.messageBox(this, notice, messageTitle(), MessageIcon::Information,
                                  MessageButtons::Ok);
}

void TableWindow::insertCard() {
    if (m_app.cards.count() >= MaxCards)
        return;
    const TablePlace at = place();
    // On the empty row there is no card to insert at, so the blank one is appended: with 3 cards
    // and the cursor on row 4 it becomes card 4. Either way it gets the cursor's number, which is
    // where editing then starts.
    m_model->change(at, [&](CardSet& cards) {
        if (at.card > cards.count())
            appendBlankCard(cards);
        else
            insertBlankCard(cards, at.card);
    });
    goTo({at.card, CardFace::Front}, true);
}

void TableWindow::deleteCards() {
    const QList<int> cards = selectedCards();
    if (cards.isEmpty() || m_app.cards.count() <= 1)
        return;
    // Caught before the question is asked, because the free deleteCards() would refuse and return
    // 0, leaving the user with a confirmed deletion that did nothing.
    if (cards.size() >= m_app.cards.count()) {
        m_app.platform.messageBox(
            this, tr("A set keeps at least one card: leave one card out of the selection."),
            editorText("Delete Card"), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    const QString question =
        cards.size() == 1 ? editorText("Are you sure you wish to delete this card?")
                          : tr("Are you sure you wish to delete these %1 cards?").arg(cards.size());
    if (m_app.platform.messageBox(this, question, editorText("Delete Card"), MessageIcon::None,
                                  MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // The place is read before the change, which may disturb the table's current cell. Its face is
    // used again afterwards so that the cursor stays in the same column.
    const TablePlace at = place();
    int next = 1;
    m_model->change(at, [&](CardSet& set) { next = ::deleteCards(set, cards); });
    goTo({next, at.face});
}

void TableWindow::moveCards(int step) {
    const QList<int> cards = selectedCards();
    // One card at the end holds back the whole selection: with 1 and 3 selected, moving up does
    // nothing, so the cards keep their distances.
    if (cards.isEmpty() || (step < 0 && cards.first() == 1) ||
        (step > 0 && cards.last() == m_app.cards.count()))
        return;
    const TablePlace at = place();
    QList<int> moved;
    m_model->change(at, [&](CardSet& set) { moved = ::moveCards(set, cards, step); });
    goTo({at.card + step, at.face});
    // Rebuilt only after goTo(), whose setCurrentIndex() replaces the selection with a single
    // cell. With the moved cards selected again, in both columns, the same key can move them
    // further.
    QItemSelection selection;
    for (int card : moved)
        selection.select(m_model->index(card - 1, 0), m_model->index(card - 1, 1));
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TableWindow::undo() {
    if (m_model->canUndo())
        goTo(m_model->undo(place()));
    // Cleared even when there was nothing to undo. The next key in a title box then starts a
    // change of its own instead of being written into the restored state without an undo step.
    m_titleChangeOpen = false;
}

void TableWindow::redo() {
    if (m_model->canRedo())
        goTo(m_model->redo(place()));
    m_titleChangeOpen = false;
}

// Typing "abc" sends "a" through the model as a recorded change, then writes "ab" and "abc"
// straight into the header, so the whole run counts as one step.
void TableWindow::titleEdited(CardFace face, const QString& text) {
    const auto store = [face, &text](CardSet& cards) {
        if (face == CardFace::Front)
            cards.header().setFront(text);
        else
            cards.header().setBack(text);
    };
    if (!m_titleChangeOpen) {
        m_titleChangeOpen = true;
        const TablePlace at = place();
        m_model->change(at, store);
        // The cursor is put back without goTo(), which would move the focus to the table and
        // interrupt the typing in the title box.
        m_table->setCurrentIndex(m_model->index(at.card - 1, CardTableModel::columnOf(at.face)));
    } else {
        store(m_app.cards);
        // This path goes round the model's change(), so both notices are sent by hand: one makes
        // the view redraw its two column headers, the other tells the editor.
        emit m_model->headerDataChanged(Qt::Horizontal, 0, 1);
        emit setChanged();
    }
}

void TableWindow::closeEvent(QCloseEvent* event) {
    // A further close event must not report the card a second time.
    if (!m_closed) {
        m_closed = true;
        // A cell still being edited keeps what was typed in it.
        if (QWidget* editing = QApplication::focusWidget();
            editing && m_table->isAncestorOf(editing))
            m_table->setFocus();
        // The focus has left the cell editor by now, so its text is stored before the card is
        // reported. The cursor may be on the empty row, which the editor cannot show: row 4 in a
        // set of 3 is reported as card 3.
        const int card = std::clamp(place().card, 1, m_app.cards.count());
        emit closedOnCard(card);
    }
    event->accept();
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/librarywindow.h"

#include "core/import/anycardsetfile.h"
#include "library/librarycontrols.h"
#include "library/librarysettings.h"
#include "library/librarytable.h"
#include "library/librarytexts.h"
#include "platform/platform.h"
#include "shell/ankiimportcommands.h"
#include "shell/appcontext.h"
#include "shell/cardsetcommands.h"
#include "shell/help.h"
#include "shell/programicon.h"
#include "study/studysettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Shows the card sets found in the chosen folders with their counts, and opens one set or hands
// several to a review. Folder edits, imports, watcher signals and showing the window lead to
// recount, which starts a worker thread, puts the request off while the window is hidden, or
// queues it behind a running count. The finished result goes to showCount, which refills the
// table, restores selection and sorting, and gives the watcher the files to follow. The flags
// m_stale and m_countAgain carry postponed requests and, like the widgets, are touched on the
// window's own thread.
QString programTitle() {
    return QCoreApplication::translate("LibraryWindow", "Mnemo Cards");
}

} // namespace

// The controls come before the folders, because selecting the first folder row runs updateButtons,
// which reads the table and the buttons. No count starts here; that waits for open.
LibraryWindow::LibraryWindow(AppContext& app, QWidget* startWindow, LibraryEnvironment environment)
    : m_app(app)
    , m_startWindow(startWindow)
    , m_environment(std::move(environment)) {
    setObjectName(QString::fromLatin1(LibraryControls::Window));
    setWindowTitle(tr("Library - Mnemo Cards"));
    setWindowIcon(programIcon());
    addHelpMenu(menuBar(), m_app.platform, this);
    buildControls();
    setUpFolders();
    connect(&m_watcher, &LibraryWatcher::changed, this, &LibraryWindow::recount);
    resize(sizeHint().expandedTo(QSize(760, 520)));
}

LibraryWindow::~LibraryWindow() {
    // A count still running finishes before its result goes.
    if (m_thread) {
        // Without the disconnect, the finished handler could still be called on a window being
        // torn down. The wait then blocks until countLibrary returns, since a QThread must not be
        // deleted while it runs.
        m_thread->disconnect(this);
        m_thread->wait();
        delete m_thread;
    }
}

// The button becomes a child of the central widget, so buildControls sets that widget before its
// first call here.
QPushButton* LibraryWindow::namedButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    // Enter clicks the button that has the focus, as Space does.
    button->setAutoDefault(true);
    return button;
}

// Widgets are made first, then the tab order, then the connections. The first sort comes last,
// when the header's signal already reaches the sort box.
void LibraryWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);

    auto* foldersLabel = new QLabel(tr("&Folders:"), client);
    m_folderList = new QListWidget(client);
    m_folderList->setObjectName(QString::fromLatin1(LibraryControls::Folders));
    m_folderList->setAccessibleName(tr("Folders"));
    // Room for about four folders; a longer list scrolls and leaves the height to the sets.
    m_folderList->setMaximumHeight(m_folderList->fontMetrics().height() * 4);
    foldersLabel->setBuddy(m_folderList);
    m_addButton = namedButton(LibraryControls::AddFolder, tr("&Add Folder..."));
    m_removeButton = namedButton(LibraryControls::RemoveFolder, tr("&Remove Folder"));
    m_importButton = namedButton(LibraryControls::ImportAnki, tr("Import &Anki Package..."));
    auto* folderButtons = new QVBoxLayout;
    folderButtons->addWidget(m_addButton);
    folderButtons->addWidget(m_removeButton);
    folderButtons->addWidget(m_importButton);
    folderButtons->addStretch();
    auto* folders = new QHBoxLayout;
    folders->addWidget(m_folderList, 1);
    folders->addLayout(folderButtons);
    layout->addWidget(foldersLabel);
    layout->addLayout(folders);

    auto* setsLabel = new QLabel(tr("&Sets:"), client);
    m_model = new QStandardItemModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Rows are compared by the value under this role and not by the text shown, under which "10"
    // would come before "9".
    m_sorted->setSortRole(LibraryTable::SortRole);
    m_table = new QTableView(client);
    m_table->setObjectName(QString::fromLatin1(LibraryControls::Sets));
    m_table->setAccessibleName(tr("Sets"));
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSortingEnabled(true);
    // Tab leaves the table for the next control instead of stepping from cell to cell, so the
    // keyboard can reach the buttons below.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // Rows are one and a half text lines high: a font 16 pixels high gives 24.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() * 3 / 2);
    // The name takes the room the counts leave.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setMinimumSectionSize(m_table->fontMetrics().averageCharWidth() *
                                                       6);
    m_table->setWordWrap(false);
    setsLabel->setBuddy(m_table);

    // Sorting for the keyboard and a screen reader, as the column headers sort for the mouse.
    auto* sortLabel = new QLabel(tr("Sort &by:"), client);
    m_sortBox = new QComboBox(client);
    m_sortBox->setObjectName(QString::fromLatin1(LibraryControls::SortBy));
    m_sortBox->setAccessibleName(tr("Sort by"));
    // The entries stand in column order, so an index in this box is also a column number;
    // sortChosen and the header's handler both rely on that.
    m_sortBox->addItems(LibraryTable::headers());
    sortLabel->setBuddy(m_sortBox);
    auto* setsHeader = new QHBoxLayout;
    setsHeader->addWidget(setsLabel);
    setsHeader->addStretch();
    setsHeader->addWidget(sortLabel);
    setsHeader->addWidget(m_sortBox);
    layout->addLayout(setsHeader);
    layout->addWidget(m_table, 1);

    m_totals = new QLabel(client);
    m_totals->setObjectName(QString::fromLatin1(LibraryControls::Totals));
    m_totals->setAccessibleName(tr("Totals"));
    // The label would otherwise guess the format, and a text holding something like "<b>" could be
    // drawn as markup instead of shown as it is.
    m_totals->setTextFormat(Qt::PlainText);
    layout->addWidget(m_totals);

    m_reviewButton = namedButton(LibraryControls::ReviewSets, tr("&Review"));
    m_reviewAllButton = namedButton(LibraryControls::ReviewAll, tr("Review &All Due"));
    m_openButton = namedButton(LibraryControls::OpenSet, tr("&Open"));
    m_closeButton = namedButton(LibraryControls::Close, tr("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_reviewButton);
    buttons->addWidget(m_reviewAllButton);
    buttons->addWidget(m_openButton);
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);

    // Focus would otherwise follow the order of creation, in which the table comes before the sort
    // box. This chain puts the box first, as it stands on the screen.
    setTabOrder(m_folderList, m_addButton);
    setTabOrder(m_addButton, m_removeButton);
    setTabOrder(m_removeButton, m_importButton);
    setTabOrder(m_importButton, m_sortBox);
    setTabOrder(m_sortBox, m_table);
    setTabOrder(m_table, m_reviewButton);
    setTabOrder(m_reviewButton, m_reviewAllButton);
    setTabOrder(m_reviewAllButton, m_openButton);
    setTabOrder(m_openButton, m_closeButton);

    connect(m_addButton, &QPushButton::clicked, this, &LibraryWindow::addFolder);
    connect(m_removeButton, &QPushButton::clicked, this, &LibraryWindow::removeFolder);
    // The sets of a package go into a folder of the library's, the first one proposed; the
    // watcher brings them into the list, and the new history is counted at once.
    connect(m_importButton, &QPushButton::clicked, this, [this]() {
        // With no folders, value(0) gives an empty string instead of reading past the end. An
        // empty result means nothing to count, so recount is skipped.
        if (!AnkiImportCommands::importAsked(m_app.platform, this, m_folders.value(0),
                                             m_environment.logPath)
                 .isEmpty())
            recount();
    });
    connect(m_folderList, &QListWidget::currentRowChanged, this, &LibraryWindow::updateButtons);
    connect(m_reviewButton, &QPushButton::clicked, this, [this]() { review(selectedPaths()); });
    connect(m_reviewAllButton, &QPushButton::clicked, this, [this]() { review(pathsToReview()); });
    connect(m_openButton, &QPushButton::clicked, this, &LibraryWindow::openSet);
    // Enter or a double click on a set opens it.
    connect(m_table, &QTableView::activated, this, &LibraryWindow::openSet);
    connect(m_closeButton, &QPushButton::clicked, this, &LibraryWindow::close);
    // setModel gives the view a new selection model, so this connection has to come after it; one
    // made earlier would listen to the model that was replaced.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LibraryWindow::updateButtons);
    // The signal activated comes from the user's choice and not from setCurrentIndex. The header's
    // handler below can therefore update the box without starting another sort, which would undo
    // the direction just clicked.
    connect(m_sortBox, &QComboBox::activated, this, &LibraryWindow::sortChosen);
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column) { m_sortBox->setCurrentIndex(column); });
    m_table->sortByColumn(LibraryControls::NameColumn, Qt::AscendingOrder);
}

void LibraryWindow::setUpFolders() {
    LibrarySettings settings = loadLibrarySettings();
    if (!settings.stored) {
        // The first time, the folder of the set in memory, or the documents folder.
        const QString offered =
            !m_app.origin.path.isEmpty()
                ? QFileInfo(m_app.origin.path).absolutePath()
                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An offered folder that does not exist is dropped, and the library then starts with an
        // empty list.
        if (!offered.isEmpty() && QFileInfo(offered).isDir())
            settings.folders << QDir::cleanPath(offered);
        saveLibrarySettings(settings);
    }
    // Row n of the list widget stands for m_folders[n]. addFolder and removeFolder change both
    // together, because the widget holds just the display form of the path.
    m_folders = settings.folders;
    for (const QString& folder : m_folders)
        m_folderList->addItem(QDir::toNativeSeparators(folder));
    if (!m_folders.isEmpty())
        m_folderList->setCurrentRow(0);
}

void LibraryWindow::addFolder() {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Folder;
    request.title = tr("Add Folder");
    request.fileMustExist = true;
    request.fileName = m_folders.isEmpty() ? QDir::homePath() : m_folders.last();
    const QString chosen = m_app.platform.fileDialog(this, request);
    if (chosen.isEmpty())
        return;
    // Paths are compared as text, so they are brought to one form first: "/home/a/" and
    // "/home/b/../a" both become "/home/a" and count as the same folder.
    const QString folder = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (!QFileInfo(folder).isDir()) {
        m_app.platform.messageBox(this,
                                  tr("%1 is not a folder.").arg(QDir::toNativeSeparators(folder)),
                                  programTitle(), MessageIcon::None, MessageButtons::Ok);
        return;
    }
    if (!m_folders.contains(folder)) {
        m_folders << folder;
        m_folderList->addItem(QDir::toNativeSeparators(folder));
        foldersChanged();
    }
    // A folder already in the list is neither saved nor counted again; its existing row is just
    // selected.
    m_folderList->setCurrentRow(int(m_folders.indexOf(folder)));
}

void LibraryWindow::removeFolder() {
    const int row = m_folderList->currentRow();
    // currentRow is -1 when no row is current.
    if (row < 0 || row >= m_folders.size())
        return;
    // The library forgets the folder; its files stay where they are.
    m_folders.removeAt(row);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete m_folderList->takeItem(row);
    foldersChanged();
}

// A failed save is told, but the changed list stays in use for as long as this window lives, and
// the count goes ahead with it.
void LibraryWindow::foldersChanged() {
    LibrarySettings settings;
    settings.folders = m_folders;
    settings.stored = true;
    if (!saveLibrarySettings(settings))
        m_app.platform.messageBox(this,
                                  tr("The library's folders could not be kept for the next "
                                     "time."),
                                  programTitle(), MessageIcon::None, MessageButtons::Ok);
    updateButtons();
    recount();
}

// The count is asked for after show, because recount merely marks a hidden window as stale.
void LibraryWindow::open() {
    show();
    raise();
    activateWindow();
    m_table->setFocus();
    recount();
}

void LibraryWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Back from a review: what changed meanwhile is counted now.
    if (m_stale)
        recount();
}

// The four parts follow a change on its way: waiting in the watcher's timer, put off while the
// window is hidden, being counted, or queued behind a running count.
bool LibraryWindow::counting() const {
    return m_thread || m_countAgain || m_stale || m_watcher.pending();
}

// Requests made during a count collapse into one: five changes while the thread runs set the same
// flag and lead to a single further count.
void LibraryWindow::recount() {
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    if (m_thread) {
        m_countAgain = true;
        return;
    }
    startCount();
}

// Callers make sure that m_thread is null, as the pointer is overwritten here. The folders are
// watched before the counting begins, so a change made meanwhile is heard and queues another
// count. This call also drops the watches on single files, which showCount sets again.
void LibraryWindow::startCount() {
    m_watcher.watch(m_folders, m_environment.logPath);
    LibraryRequest request;
    request.folders = m_folders;
    request.logPath = m_environment.logPath;
    // Options and clock are read anew for every count, so changed study options and the passing of
    // time show in the next one.
    request.options = loadStudyOptions();
    request.nowMs = m_environment.now();
    // The notice appears while there is nothing to show; during later counts the old totals stay
    // until new ones replace them.
    if (m_count.sets.empty() && m_model->rowCount() == 0)
        m_totals->setText(LibraryTexts::counting());
    // The window and the worker share ownership of the result. The worker writes it, and the
    // window reads it after finished, so no lock is needed.
    auto result = std::make_shared<LibraryCount>();
    m_result = result;
    m_thread = QThread::create([request, result]() { *result = countLibrary(request); });
    // With the window as context, the handler runs on the window's thread, where widgets may be
    // touched.
    connect(m_thread, &QThread::finished, this, [this]() {
        delete m_thread;
        // Cleared before showCount, so that a recount asked for by a listener of counted starts
        // anew instead of waiting on a thread that is done.
        m_thread = nullptr;
        showCount(*m_result);
        if (m_countAgain) {
            m_countAgain = false;
            startCount();
        }
    });
    m_thread->start();
}

void LibraryWindow::showCount(const LibraryCount& count) {
    // Stored before the table changes, because a changing selection runs updateButtons, which
    // reads m_count through pathsToReview.
    m_count = count;
    // The selection and the current row follow their sets through the new rows.
    const QStringList selected = selectedPaths();
    const QString current = m_table->currentIndex().data(LibraryTable::PathRole).toString();
    const int sortColumn = m_table->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder sortOrder = m_table->horizontalHeader()->sortIndicatorOrder();
    // Filling the model replaces its rows, so selection, current row and sorting were noted above,
    // the sets by path since row numbers do not last.
    LibraryTable::fill(*m_model, m_count, m_folders);
    m_table->sortByColumn(sortColumn, sortOrder);
    QHeaderView* header = m_table->horizontalHeader();
    // The resize modes are set after the fill because the header has no sections while the model
    // is empty.
    for (int column = 1; column < LibraryControls::ColumnCount; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LibraryControls::NameColumn, QHeaderView::Stretch);
    QItemSelection selection;
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        const QModelIndex index = m_sorted->index(row, 0);
        const QString path = index.data(LibraryTable::PathRole).toString();
        // The range spans all columns, since selectedRows reports a row just when it is selected
        // in full.
        if (selected.contains(path))
            selection.select(index, m_sorted->index(row, LibraryControls::ColumnCount - 1));
        // NoUpdate moves the current row without touching the selection, which is applied in one
        // step below.
        if (path == current)
            m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    // The first time, the first set, so that the keyboard starts on a set.
    if (selection.isEmpty() && selected.isEmpty() && current.isEmpty() &&
        m_sorted->rowCount() > 0 && !m_countedOnce) {
        const QModelIndex first = m_sorted->index(0, 0);
        m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        selection.select(first, m_sorted->index(0, LibraryControls::ColumnCount - 1));
    }
    // Set even when the first count found no sets; sets that turn up later are then not selected
    // by themselves.
    m_countedOnce = true;
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_totals->setText(LibraryTexts::totals(m_count));
    QStringList files;
    // Sets that could not be read are followed too, so a repaired file leads to a new count.
    for (const LibrarySet& set : m_count.sets)
        files << set.path;
    m_watcher.watchFiles(files);
    // Called directly because the same selection may remain while the due counts behind Review All
    // Due have changed.
    updateButtons();
    emit counted();
}

// Selecting just an unreadable set leaves Review and Open disabled, because selectedPaths leaves
// such rows out.
void LibraryWindow::updateButtons() {
    m_removeButton->setEnabled(m_folderList->currentRow() >= 0);
    const bool anySelected = !selectedPaths().isEmpty();
    m_reviewButton->setEnabled(anySelected);
    m_openButton->setEnabled(anySelected);
    m_reviewAllButton->setEnabled(!pathsToReview().isEmpty());
}

void LibraryWindow::sortChosen(int column) {
    // Names from A, the counts and the last review from the most.
    m_table->sortByColumn(column, column == LibraryControls::NameColumn ? Qt::AscendingOrder
                                                                        : Qt::DescendingOrder);
}

// Walking the sorted rows gives the paths in the order shown, not the order of the clicks:
// choosing row 3 and then row 1 yields row 1 first.
QStringList LibraryWindow::selectedPaths() const {
    QStringList paths;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        const QModelIndex index = m_sorted->index(row, 0);
        if (rows.contains(index) && index.data(LibraryTable::ReadableRole).toBool())
            paths << index.data(LibraryTable::PathRole).toString();
    }
    return paths;
}

// A set with 0 due and 5 new cards is included, one with neither is not. While the history has an
// error the list is empty, which also disables Review All Due.
QStringList LibraryWindow::pathsToReview() const {
    QStringList paths;
    if (!m_count.historyError.isEmpty())
        return paths;
    for (const LibrarySet& set : m_count.sets) {
        if (set.error.isEmpty() && (set.standing.due > 0 || set.standing.fresh > 0))
            paths << set.path;
    }
    return paths;
}

void LibraryWindow::review(const QStringList& paths) {
    if (paths.isEmpty() || !m_environment.openReview)
        return;
    std::vector<StudySet> sets;
    QStringList unreadable;
    for (const QString& path : paths) {
        StudySet set;
        set.path = path;
        // The cards are read from the file now, so a set that was readable at the last count can
        // still fail here. Of three sets with one failing, the message names that one and the
        // other two are reviewed.
        const LoadResult loaded = readAnyCardSetFile(path, set.cards);
        if (loaded.ok)
            sets.push_back(std::move(set));
        else
            unreadable << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                       loaded.error);
    }
    if (!unreadable.isEmpty())
        m_app.platform.messageBox(
            this,
            tr("These sets could not be read and are left out:\n%1").arg(unreadable.join(u'\n')),
            programTitle(), MessageIcon::None, MessageButtons::Ok);
    if (sets.empty())
        return;
    m_environment.openReview(this, std::move(sets));
    // The review adds to the history: the counts are taken again on the way back.
    m_stale = true;
    hide();
}

void LibraryWindow::openSet() {
    const QStringList paths = selectedPaths();
    const QString current = m_table->currentIndex().data(LibraryTable::PathRole).toString();
    // With several sets selected, the current row wins. If it is not selected or not readable, the
    // first selected set in table order is taken, and an empty path means there is none.
    const QString path = paths.contains(current) ? current : paths.value(0);
    if (path.isEmpty())
        return;
    // As Open Set loads a set: a failure is told and the set in memory stays.
    if (loadCardSet(m_app.platform, this, m_app.cards, path, &m_app.origin))
        close();
}

void LibraryWindow::closeEvent(QCloseEvent* event) {
    // The QPointer is null once the start window is destroyed. It is shown before this window
    // goes, because Qt by default quits when the last visible window closes.
    if (m_startWindow) {
        m_startWindow->show();
        m_startWindow->raise();
        m_startWindow->activateWindow();
    }
    event->accept();
    // Listeners run while the close is still being handled, so one that disposes of the window
    // should use deleteLater.
    emit closed();
}

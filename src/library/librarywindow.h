// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/librarycount.h"
#include "library/librarywatcher.h"
#include "study/studyset.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

struct AppContext;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QThread;

// Where the library counts from and how it hands sets to a review: the program's history
// and clock, or a test's own.
struct LibraryEnvironment {
    QString logPath;
    std::function<qint64()> now; // milliseconds since the epoch
    // Opens the review window on the sets; it shows `from` again when left.
    std::function<void(QWidget* from, std::vector<StudySet> sets)> openReview;
};

// The library: the sets in the learner's folders, what is due in each, and a review of
// several at once. The counting runs on a thread of its own, again whenever a folder,
// a set or the review history changes. Leaving it shows the start window again.
class LibraryWindow : public QMainWindow {
    Q_OBJECT
public:
    LibraryWindow(AppContext& app, QWidget* startWindow, LibraryEnvironment environment);
    ~LibraryWindow() override;

    // Shows the window and starts the first count.
    void open();
    // Whether a count is running or waiting to run, or a change waits to be counted: for
    // tests that wait for the counts.
    bool counting() const;

signals:
    void closed();
    // A count has been shown.
    void counted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QPushButton* namedButton(const char* name, const QString& caption);
    void setUpFolders();
    void addFolder();
    void removeFolder();
    void foldersChanged();

    void recount();
    void startCount();
    void showCount(const LibraryCount& count);
    void updateButtons();
    void sortChosen(int index);

    // The readable sets of the rows, by path.
    QStringList selectedPaths() const;
    QStringList pathsToReview() const;
    void review(const QStringList& paths);
    void openSet();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    LibraryEnvironment m_environment;
    QStringList m_folders;
    LibraryWatcher m_watcher;
    LibraryCount m_count;

    QThread* m_thread = nullptr;
    std::shared_ptr<LibraryCount> m_result;
    bool m_countAgain = false;
    bool m_stale = false;
    bool m_countedOnce = false;

    QListWidget* m_folderList = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QStandardItemModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_table = nullptr;
    QComboBox* m_sortBox = nullptr;
    QLabel* m_totals = nullptr;
    QPushButton* m_reviewButton = nullptr;
    QPushButton* m_reviewAllButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

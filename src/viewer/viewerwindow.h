// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialogmemory.h"
#include "shell/fixedlayoutwindow.h"
#include "viewer/viewingorder.h"

#include <QPointer>

#include <functional>

struct AppContext;
class CardDisplay;
class QAction;
class QLabel;
class QPushButton;
class SpeechMenu;

// The drill window: one face of one card of the set in memory, with the buttons that
// flip it and step through the set in the chosen order. Leaving it shows the start
// window again; its state goes with it.
class ViewerWindow : public FixedLayoutWindow {
    Q_OBJECT
public:
    // openOptions shows the viewing options dialog with its buttons matching the
    // settings; the viewer hides itself afterwards and comes back through showAgain().
    ViewerWindow(AppContext& app, QWidget* startWindow, std::function<void()> openOptions);

    // Fills the labels, shows the window and begins the first pass.
    void open();
    // Back on screen after the options dialog: a new pass with the settings as they are.
    void showAgain();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();

    void startOver();
    void displayCard();
    void refreshLabels();
    void showStepping();
    void loadSet();
    // Loads a file dropped onto the window as Load Set loads a chosen one.
    void loadDroppedSet(const QString& path);
    // The file loaded, unless path is empty; then a new pass.
    void loadSetFrom(const QString& path);
    void showOptions();

    void nextClicked();
    void previousClicked();
    void flipClicked();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    std::function<void()> m_openOptions;
    ViewingOrder m_order;
    DialogMemory m_fileDialog;

    QAction* m_loadItem = nullptr;
    QAction* m_optionsItem = nullptr;
    QLabel* m_cardOrderLabel = nullptr;
    QLabel* m_cardCountLabel = nullptr;
    QLabel* m_faceOrderLabel = nullptr;
    QLabel* m_cardNumberLabel = nullptr;
    QLabel* m_faceLabel = nullptr;
    CardDisplay* m_cardDisplay = nullptr;
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_flipButton = nullptr;
    QPushButton* m_startOverButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    SpeechMenu* m_speech = nullptr;
};

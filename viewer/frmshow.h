#pragma once

#include "platform/commondialog.h"
#include "shell/formwindow.h"
#include "viewer/viewingorder.h"

#include <QPointer>

#include <functional>

struct AppContext;
class QAction;
class QLabel;
class QPushButton;

// The drill window: one face of one card of the set in memory, with the buttons that
// flip it and step through the set in the chosen order. Leaving it shows the start
// window again; its state goes with it.
class frmShow : public FormWindow {
    Q_OBJECT
public:
    // openOptions shows the viewing options dialog with its buttons matching the
    // settings; the viewer hides itself afterwards and comes back through ShowAgain().
    frmShow(AppContext& app, QWidget* startWindow, std::function<void()> openOptions);

    // Fills the labels, shows the window and begins the first pass.
    void open();
    // Back on screen after the options dialog: a new pass with the settings as they are.
    void ShowAgain();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();

    void StartOverCommand();
    void DisplayCard();
    void RefreshViewerLabels();
    void showStepping();
    void LoadSetCommand();
    void OptionsCommand();

    void nextClicked();
    void previousClicked();
    void flipClicked();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    std::function<void()> m_openOptions;
    ViewingOrder m_engine;
    CommonDialog CMDialog1;

    QAction* mnuLoad = nullptr;
    QAction* mnuOpt = nullptr;
    QLabel* lblOrder = nullptr;
    QLabel* lblTotCards = nullptr;
    QLabel* lblFront = nullptr;
    QLabel* lblCard = nullptr;
    QLabel* lblFace = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFlip = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdQuit = nullptr;
};

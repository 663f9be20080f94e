#pragma once

#include "shell/formwindow.h"

#include <functional>

struct AppContext;
class QPushButton;

// The start window: the hub from which the editor, the viewer and the print window are
// opened, and through which the program ends.
class frmStart : public FormWindow {
    Q_OBJECT
public:
    // How the hub reaches the other main windows. Each opener shows its window, which
    // shows the start window again when the user leaves it; the start window hides
    // itself once the opener returns. normalizeViewingOptions runs last in the start-up
    // sequence.
    struct Windows {
        std::function<void(QWidget* startWindow)> openEditor;
        std::function<void(QWidget* startWindow)> openViewer;
        std::function<void(QWidget* startWindow)> openPrint;
        std::function<void()> normalizeViewingOptions;
    };

    // Runs the start-up sequence before the window is first shown.
    frmStart(AppContext& app, Windows windows);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void open(const std::function<void(QWidget*)>& opener);
    void shutDown();

    AppContext& m_app;
    Windows m_windows;
    QPushButton* cmdEdit;
    QPushButton* cmdBegin;
    QPushButton* cmdPrintSet;
    QPushButton* cmdQuit;
    bool m_ended = false;
};

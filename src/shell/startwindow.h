// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/fixedlayoutwindow.h"

#include <functional>

struct AppContext;
class QPushButton;

// The start window: the hub from which the editor, the viewer and the print window are
// opened, and through which the program ends.
class StartWindow : public FixedLayoutWindow {
    Q_OBJECT
public:
    // How the hub reaches the other main windows. Each opener shows its window, which
    // shows the start window again when the user leaves it; the start window hides
    // itself once the opener returns.
    struct Openers {
        std::function<void(QWidget* startWindow)> openEditor;
        std::function<void(QWidget* startWindow)> openViewer;
        std::function<void(QWidget* startWindow)> openPrintWindow;
        std::function<void(QWidget* startWindow)> openReviewWindow;
        std::function<void(QWidget* startWindow)> openLibrary;
        std::function<void(QWidget* startWindow)> openStatisticsWindow;
    };

    StartWindow(AppContext& app, Openers openers);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void open(const std::function<void(QWidget*)>& opener);
    void shutDown();

    AppContext& m_app;
    Openers m_openers;
    QPushButton* m_editButton;
    QPushButton* m_viewButton;
    QPushButton* m_printButton;
    QPushButton* m_exitButton;
    bool m_ended = false;
};

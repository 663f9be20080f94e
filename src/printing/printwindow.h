// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/sheetlayout.h"
#include "shell/fixedlayoutwindow.h"

#include <QPointer>

struct AppContext;
class PaperMenu;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The print window: load a set, choose the face, the card outlines and the font, and
// print a range of cards through the printer dialog. Cancel only hides it, so the
// choices are still there at the next opening; closing it ends it.
class PrintWindow : public FixedLayoutWindow {
    Q_OBJECT
public:
    // startWindow: what "Cancel" and the close box show again.
    PrintWindow(AppContext& app, QWidget* startWindow);

    OutlineStyle outlineStyle() const { return m_outlineStyle; }
    PaperMenu* paperMenu() const { return m_paperMenu; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void refreshCaptions();
    void enableAgain(QPushButton* button, bool hadFocus);
    void loadSet();
    // Loads a file dropped onto the window as Load Set loads a chosen one.
    void loadDroppedSet(const QString& path);
    void print();
    void printAlignmentSheet();
    void printThroughDialog(bool alignmentSheet);
    void leave();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    OutlineStyle m_outlineStyle = OutlineStyle::CompleteBorders;
    PaperMenu* m_paperMenu = nullptr;

    QGroupBox* m_sideFrame = nullptr;
    QRadioButton* m_frontOption = nullptr;
    QRadioButton* m_backOption = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_loadButton = nullptr;
    QGroupBox* m_outlinesFrame = nullptr;
    QRadioButton* m_bordersOption = nullptr;
    QRadioButton* m_cornersOption = nullptr;
    QRadioButton* m_noOutlinesOption = nullptr;
    QLabel* m_fontLabel = nullptr;
};

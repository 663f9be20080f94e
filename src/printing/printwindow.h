#pragma once

#include "printing/sheetlayout.h"
#include "shell/fixedlayoutwindow.h"

#include <QPointer>

struct AppContext;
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
    void leave();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    OutlineStyle m_outlineStyle = OutlineStyle::CompleteBorders;

    QGroupBox* m_sideFrame;
    QRadioButton* m_frontOption;
    QRadioButton* m_backOption;
    QPushButton* m_printButton;
    QPushButton* m_cancelButton;
    QPushButton* m_loadButton;
    QGroupBox* m_outlinesFrame;
    QRadioButton* m_bordersOption;
    QRadioButton* m_cornersOption;
    QRadioButton* m_noOutlinesOption;
    QLabel* m_fontLabel;
};

#pragma once

#include "shell/formwindow.h"

#include <QPointer>

struct AppContext;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The print window: load a set, choose the face, the card outlines and the font, and
// print a range of cards through the printer dialog. Cancel only hides it, so the
// choices are still there at the next opening; closing it ends it.
class frmPrint : public FormWindow {
    Q_OBJECT
public:
    explicit frmPrint(AppContext& app);

    // The window that "Cancel" and the close box show again.
    void setStartWindow(QWidget* startWindow) { m_startWindow = startWindow; }

    // 0 no outlines, 1 complete borders, 2 corners only.
    qint16 outlineStyle() const { return OutlineStyle; }

signals:
    // The user closed the window; it is about to be destroyed.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void refreshCaptions();
    void enableAgain(QPushButton* button, bool hadFocus);
    void loadSet();
    void print();
    void leave();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    qint16 OutlineStyle = 1;

    QGroupBox* Frame1;
    QRadioButton* optFront;
    QRadioButton* optBack;
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;
    QPushButton* cmdLoad;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QLabel* lblFont;
};

#pragma once

#include <QPointer>

struct AppContext;
class frmEdit;
class QWidget;

// Opens the card editor from the start window: a fresh window each time, which shows
// the start window again and goes away when the user leaves it.
class EditorLauncher {
public:
    explicit EditorLauncher(AppContext& app);

    void open(QWidget* startWindow);

    // The editor on screen, or null.
    frmEdit* window() const;

private:
    AppContext& m_app;
    QPointer<frmEdit> m_window;
};

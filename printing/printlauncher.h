#pragma once

#include <memory>

struct AppContext;
class QWidget;
class frmPrint;

// Opens the print window from the start window. The window is made at the first
// opening and kept while it is only hidden, so that its choices stay; once the user
// closes it, the next opening makes a fresh one.
class PrintLauncher {
public:
    explicit PrintLauncher(AppContext& app);
    ~PrintLauncher();
    PrintLauncher(const PrintLauncher&) = delete;
    PrintLauncher& operator=(const PrintLauncher&) = delete;

    void open(QWidget* startWindow);

    // The window while it exists, shown or hidden; otherwise null.
    frmPrint* window() const { return m_window.get(); }

private:
    AppContext& m_app;
    std::unique_ptr<frmPrint> m_window;
};

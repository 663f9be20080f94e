#include "printing/printlauncher.h"

#include "printing/frmprint.h"

PrintLauncher::PrintLauncher(AppContext& app)
    : m_app(app) {}

PrintLauncher::~PrintLauncher() = default;

void PrintLauncher::open(QWidget* startWindow) {
    if (!m_window) {
        m_window = std::make_unique<frmPrint>(m_app);
        QObject::connect(m_window.get(), &frmPrint::closed, m_window.get(), [this]() {
            // Still inside the window's close handling: let it go once that is done.
            m_window.release()->deleteLater();
        });
    }
    m_window->setStartWindow(startWindow);
    m_window->show();
    m_window->activateWindow();
}

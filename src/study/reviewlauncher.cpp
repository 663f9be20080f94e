#include "study/reviewlauncher.h"

#include "study/studysettings.h"

#include <QDateTime>

ReviewLauncher::ReviewLauncher(AppContext& app)
    : m_app(app)
    , m_environment{reviewLogPath(), []() { return QDateTime::currentMSecsSinceEpoch(); },
                    nullptr} {}

ReviewLauncher::~ReviewLauncher() {
    delete m_window.data();
}

void ReviewLauncher::open(QWidget* startWindow) {
    if (ReviewWindow* current = window(); current && current->isVisible()) {
        current->raise();
        current->activateWindow();
        return;
    }
    delete m_window.data();
    auto* window = new ReviewWindow(m_app, startWindow, m_environment);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_window = window;
    window->open();
}

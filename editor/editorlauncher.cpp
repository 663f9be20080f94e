#include "editor/editorlauncher.h"

#include "editor/frmedit.h"

EditorLauncher::EditorLauncher(AppContext& app)
    : m_app(app) {}

void EditorLauncher::open(QWidget* startWindow) {
    if (frmEdit* current = window()) {
        current->raise();
        current->activateWindow();
        return;
    }
    // A window that was left is hidden until it is deleted; the next opening starts anew.
    m_window = new frmEdit(m_app, startWindow);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->open();
}

frmEdit* EditorLauncher::window() const {
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}

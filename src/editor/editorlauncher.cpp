#include "editor/editorlauncher.h"

void EditorLauncher::open(QWidget* startWindow) {
    if (EditorWindow* current = window()) {
        current->raise();
        current->activateWindow();
        return;
    }
    m_window.make(m_app, startWindow).open();
}

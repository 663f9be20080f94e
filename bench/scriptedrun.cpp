// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scriptedrun.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

// The widget whose native window was exposed.
QWidget* widgetOf(QWindow* window) {
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

QPushButton* exitButtonOf(QWidget* window) {
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == QStringLiteral("Exit"))
            return button;
    }
    return nullptr;
}

} // namespace

bool ScriptedRun::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) {
            // Queued: the window handles the expose event, and so paints, first.
            QWidget* widget = widgetOf(window);
            QTimer::singleShot(0, this, [this, widget]() { answer(widget); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScriptedRun::answer(QWidget* window) {
    if (!window)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        if (!m_aboutBoxClosed) {
            m_aboutBoxClosed = true;
            box->accept();
        }
        return;
    }
    if (QPushButton* exit = exitButtonOf(window); exit && !m_exitClicked) {
        m_exitClicked = true;
        exit->click();
    }
}

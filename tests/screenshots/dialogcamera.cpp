// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/screenshots/dialogcamera.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Time for the window manager to frame a new window and for a dialog to fill its lists.
constexpr int SettleMs = 700;
// A dialog that never becomes the active window is pictured as it stands after this.
constexpr int LongestWaitMs = 5000;

// The window with its frame as the screen shows it, saved as path.
QString saveFromScreen(QWidget* window, const QString& path) {
    const QRect frame = window->frameGeometry();
    if (frame == window->geometry())
        return path + QStringLiteral(": the window has no frame (no window manager?)");
    QScreen* screen = window->screen();
    const QPixmap shot =
        screen->grabWindow(0, frame.x() - screen->geometry().x(),
                           frame.y() - screen->geometry().y(), frame.width(), frame.height());
    if (shot.isNull() || shot.deviceIndependentSize().toSize() != frame.size())
        return path + QStringLiteral(": the picture is not the whole window");
    if (!shot.save(path, "PNG") || QImage(path).size() != shot.size())
        return path + QStringLiteral(": not saved");
    return {};
}

} // namespace

DialogCamera::DialogCamera(const QString& folder)
    : m_folder(folder) {
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &DialogCamera::look);
    m_timer.start();
}

QString DialogCamera::picture(QWidget* window, const QString& file) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return file + QStringLiteral(": the window did not become active");
    QTest::qWait(SettleMs);
    QString problem = saveFromScreen(window, m_folder.filePath(file + QStringLiteral(".png")));
    if (problem.isEmpty())
        taken << file;
    return problem;
}

void DialogCamera::expect(const QString& file, Answer answer) {
    m_expected.push_back({file, std::move(answer)});
}

void DialogCamera::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_answered)
        return;
    if (modal != m_waiting) {
        m_waiting = modal;
        m_since.start();
        return;
    }
    if (m_since.elapsed() < SettleMs ||
        (!modal->isActiveWindow() && m_since.elapsed() < LongestWaitMs))
        return;
    m_answered = modal;
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (m_expected.empty() || !dialog) {
        problems << QStringLiteral("unexpected: %1").arg(modal->windowTitle());
        modal->close();
        return;
    }
    Expected next = std::move(m_expected.front());
    m_expected.pop_front();
    const QString problem =
        saveFromScreen(modal, m_folder.filePath(next.file + QStringLiteral(".png")));
    if (problem.isEmpty())
        taken << next.file;
    else
        problems << problem;
    if (!modal->isActiveWindow())
        problems << next.file + QStringLiteral(": the dialog did not become active");
    // Answered once this timer event is over: an answer may open the next dialog, whose
    // own loop this timer must reach again.
    QPointer<QDialog> open(dialog);
    QTimer::singleShot(0, this, [open, answer = std::move(next.answer)]() {
        if (!open)
            return;
        if (answer)
            answer(*open);
        else
            open->reject();
    });
}

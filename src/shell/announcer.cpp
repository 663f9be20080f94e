// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/announcer.h"

#include "shell/announceraccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace {

QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

} // namespace

void announce(QWidget* source, const QString& text) {
    if (source)
        Announcer::of(source)->announce(text);
}

Announcer::Announcer(QWidget* source)
    : QObject(source)
    , m_source(source) {
    // Qt keeps one list of factories; adding the same one again changes nothing.
    QAccessible::installFactory(accessibleAnnouncer);
}

Announcer* Announcer::of(QWidget* source) {
    if (auto* existing = source->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcer(source);
}

void Announcer::announce(const QString& text) {
    m_pending = text;
    m_hasPending = true;
    tellWhenDue();
}

void Announcer::tellWhenDue() {
    // After the step that asked: the focus it moves is told first.
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            m_queued = false;
            tell();
        },
        Qt::QueuedConnection);
}

void Announcer::tell() {
    if (!m_hasPending)
        return;
    QWidget* window = m_source->window();
    if (!window->isActiveWindow() || !m_source->isVisible()) {
        // A window coming on screen is told first, then its focus: the text waits for
        // both.
        if (m_window != window) {
            if (m_window)
                m_window->removeEventFilter(this);
            m_window = window;
            window->installEventFilter(this);
        }
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
    }
    m_text = m_pending;
    m_pending.clear();
    m_hasPending = false;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        tellWhenDue();
    return QObject::eventFilter(watched, event);
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QWidget>

// A window's controls found and worked by their names, the way tests and accessibility
// tools see them. A helper that works a control fails the running test when the control
// is missing or the user could not reach it, and returns whether it worked the control.

// The control of that type and name inside window, or null, with a warning.
template <typename Control = QWidget> Control* child(const QObject* window, const char* name) {
    auto* found = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// Clicks a named button with the mouse; it must be shown and enabled.
inline bool click(const QWidget* window, const char* name) {
    auto* button = child<QAbstractButton>(window, name);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("button %1 is missing, hidden or disabled")
                                    .arg(QString::fromLatin1(name))),
                     __FILE__, __LINE__);
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Chooses a named menu item; it must be enabled.
inline bool trigger(const QWidget* window, const char* name) {
    auto* action = child<QAction>(window, name);
    if (!action || !action->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("menu item %1 is missing or disabled")
                                    .arg(QString::fromLatin1(name))),
                     __FILE__, __LINE__);
        return false;
    }
    action->trigger();
    return true;
}

inline QString labelText(const QWidget* window, const char* name) {
    auto* label = child<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<no label>");
}

// A button's caption as the user sees it and a screen reader says it, followed by its
// access key in brackets when it has one: "Q&&A" reads "Q&A", "Q&A" reads "QA [Alt+A]".
inline QString shownCaption(const QWidget* window, const char* name) {
    auto* button = child<QAbstractButton>(window, name);
    if (!button)
        return QStringLiteral("<no button>");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QString shown = accessible ? accessible->text(QAccessible::Name) : QString();
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    if (!key.isEmpty())
        shown += QStringLiteral(" [%1]").arg(key.toString());
    return shown;
}

// The name of the control that has the keyboard focus.
inline QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// The window on screen with this name, found as a user sees it, whatever its class.
inline QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Tells a screen reader a short text at once, whichever control has the focus: a card
// shown, the card an editor step arrived at, a box that takes no more.
//
// Qt 6.4 has no announcement event, and the screen readers of the Linux desktop (Orca
// 43) read a changed name or description of an object only as the object itself, not as
// text. What they do read out, from any control, is a notification that appears: the
// announcer is such a notification, a child of the control it speaks for, and each text
// makes it appear again.
//
// The text is told once the window it belongs to is the active one and the events of
// the step that asked for it are done, so that it follows the focus moving to another
// button instead of being cut off by it. Of several texts asked for in one step only the
// last is told.
void announce(QWidget* source, const QString& text);

class Announcer : public QObject {
    Q_OBJECT
public:
    // The announcer of source, made the first time it is asked for; it goes with source.
    static Announcer* of(QWidget* source);

    void announce(const QString& text);
    // The text last told, as the screen reader reads it.
    QString text() const { return m_text; }
    QWidget* source() const { return m_source; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget* source);
    void tellWhenDue();
    void tell();

    QWidget* m_source;
    QPointer<QWidget> m_window; // watched until it becomes active
    QString m_pending;
    bool m_hasPending = false;
    bool m_queued = false;
    QString m_text;
};

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// What a person does in the start-up benchmark, done the same way in both programs that
// are timed: the About box is accepted once it has been drawn, and the first window
// that carries an "Exit" button has that button clicked once it has been drawn. Both
// happen from the event loop after the window was exposed and painted, so each program
// really draws both windows. Install it on the application before anything is shown.
class ScriptedRun : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QWidget* window);

    bool m_aboutBoxClosed = false;
    bool m_exitClicked = false;
};

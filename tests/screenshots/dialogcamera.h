// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QDialog;
class QWidget;

// Pictures the windows of a desktop session as the screen shows them, with the frame the
// window manager draws around them. The dialogs the program runs modally are pictured
// while they wait for the user, each by the next name expected, and then answered.
class DialogCamera : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(QDialog&)>;

    explicit DialogCamera(const QString& folder);

    // The window as it stands on screen, frame and all, saved as file.png. Returns what
    // went wrong, if anything.
    QString picture(QWidget* window, const QString& file);

    // The next modal dialog is pictured as file.png and then answered; by default it is
    // cancelled, as its close box would.
    void expect(const QString& file, Answer answer = {});

    QStringList taken;    // every picture saved, in order
    QStringList problems; // dialogs that came unexpected or could not be pictured
    // Dialogs still expected.
    qsizetype expectedCount() const { return static_cast<qsizetype>(m_expected.size()); }

private:
    struct Expected {
        QString file;
        Answer answer;
    };
    void look();

    QDir m_folder;
    std::deque<Expected> m_expected;
    QTimer m_timer;
    QPointer<QWidget> m_waiting; // the modal dialog being looked at
    QPointer<QWidget> m_answered;
    QElapsedTimer m_since;
};

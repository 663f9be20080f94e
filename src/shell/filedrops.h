// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

// The file a drag carries, when it carries exactly one that is on this machine and is
// not a folder: the one a window can open as a set.
std::optional<QString> draggedFile(const QMimeData* data);

// Lets a window open a file dropped onto it, or onto any of its controls, as its open
// command opens a chosen one. A drag of text still goes to the box it is dropped into.
// The file is taken as a copy, so that the program it came from never moves or deletes
// it; and it is opened once the drop is over, so that the questions the opening asks do
// not keep that program waiting. The filter belongs to the window.
class FileDrops : public QObject {
public:
    // Call it once the window's controls are built.
    FileDrops(QWidget* window, std::function<void(const QString&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the drag when it carries a file, as a copy; false when it does not.
    static bool acceptAsCopy(QDropEvent* event);

    QWidget* m_window;
    std::function<void(const QString&)> m_open;
};

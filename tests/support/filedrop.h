// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

// Drags what data holds over target and drops it there, as a file manager does: a move
// proposed, a copy and a link allowed too. Returns the action the drop was taken with
// (Qt::IgnoreAction when it was refused), once what the drop queued has run.
inline Qt::DropAction dropOnto(QWidget* target, const QMimeData& data,
                               Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction |
                                                         Qt::LinkAction) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// The same for the one file at path.
inline Qt::DropAction dropFile(QWidget* target, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path); // as file managers offer it to text boxes
    return dropOnto(target, data);
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/filedrops.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

std::optional<QString> draggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    const QString path = urls.constFirst().toLocalFile();
    if (QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

namespace {

bool carriesFiles(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

FileDrops::FileDrops(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window)
    , m_window(window)
    , m_open(std::move(open)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // A control that takes drops of its own (a text box) would take the file's name as
    // text; the others hand the drag on to the window.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->acceptDrops())
            control->installEventFilter(this);
    }
}

bool FileDrops::acceptAsCopy(QDropEvent* event) {
    if (!draggedFile(event->mimeData()))
        return false;
    const Qt::DropActions possible = event->possibleActions();
    if (possible & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    else if (possible & Qt::LinkAction)
        event->setDropAction(Qt::LinkAction);
    else
        return false; // the program it came from would move it here
    event->accept();
    return true;
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    // Text and the like stay the control's own. Files never become a box's text: a file
    // manager may well delete what it believes was moved there.
    if (!carriesFiles(drag->mimeData()))
        return false;
    if (!acceptAsCopy(drag)) {
        drag->ignore();
        return true;
    }
    if (type == QEvent::Drop) {
        QTimer::singleShot(0, m_window,
                           [open = m_open, path = *draggedFile(drag->mimeData())] { open(path); });
    }
    return true;
}

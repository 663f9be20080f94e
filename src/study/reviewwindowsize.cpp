// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "study/reviewwindowsize.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

QSize fittedWindowSize(const QWidget* window, QSize wanted) {
    const QScreen* screen = window->screen();
    if (!screen)
        return wanted;
    // The frame is not known before the window manager has framed the window: a title
    // bar and a border as the style draws them stand for it.
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) + 2;
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room =
        screen->availableGeometry().size() - QSize(2 * border, titleBar + 2 * border);
    return wanted.boundedTo(room).expandedTo(window->minimumSizeHint());
}

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

// The size to give window, as near wanted as the screen it is on leaves room for once
// the desktop's panels and the window's frame are taken off.
QSize fittedWindowSize(const QWidget* window, QSize wanted);

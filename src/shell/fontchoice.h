// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppContext;
class QWidget;

// Lets the user choose the face of the card font in the font dialog (scalable faces,
// size 20 only). Only the face name is kept; Cancel changes nothing.
void chooseCardFont(AppContext& app, QWidget* parent);

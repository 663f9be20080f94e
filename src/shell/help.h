// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Platform;
class QMenu;
class QMenuBar;
class QWidget;

enum class HelpTopic { EnteringCards, InternationalCharacters, ViewingCards, PrintingCards };

QString helpTitle(HelpTopic topic);
// The topic's lines joined by line feeds.
QString helpText(HelpTopic topic);

// The topic in a message box without icon.
void showHelpTopic(Platform& platform, QWidget* parent, HelpTopic topic);
// "Mnemo Cards ver. " and the program's version, with the information icon.
void showAbout(Platform& platform, QWidget* parent);

// Adds the "&Help" menu with the four topics (mnuHelp, mnuEnter, mnuInter, mnuView,
// mnuPrint) that every main window carries.
QMenu* addHelpMenu(QMenuBar* menuBar, Platform& platform, QWidget* parent);

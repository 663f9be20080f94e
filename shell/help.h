#pragma once

#include <QString>

class Platform;
class QMenu;
class QMenuBar;
class QWidget;

enum class HelpTopic { EnteringCards, InternationalCharacters, ViewingCards, PrintingCards };

QString HelpTitle(HelpTopic topic);
// The topic's lines joined by line feeds.
QString HelpText(HelpTopic topic);

// The topic in a message box without icon.
void ShowHelpTopic(Platform& platform, QWidget* parent, HelpTopic topic);
// "Mnemo Cards ver. 1.4" with the information icon.
void ShowAbout(Platform& platform, QWidget* parent);

// Adds the "&Help" menu with the four topics (mnuHelp, mnuEnter, mnuInter, mnuView,
// mnuPrint) that every main window carries.
QMenu* AddHelpMenu(QMenuBar* menuBar, Platform& platform, QWidget* parent);

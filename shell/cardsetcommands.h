#pragma once

#include <QString>

struct CardSet;
class Platform;
class QWidget;

// The card-set file operations as the windows run them: a failure is told in a message
// box that names the file and the reason, and leaves the set and the file as they were.
// Each returns whether the file was read or written.

bool LoadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path);
bool SaveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path);
bool AppendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path);

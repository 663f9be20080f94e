#pragma once

#include "platform/platform.h"

#include <QString>

class CardSet;
class DialogMemory;
class QWidget;

// The card-set file operations as the windows run them: a failure is told in a message
// box that names the file and the reason, and leaves the set and the file as they were.
// Each returns whether the file was read or written.

bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path);
bool saveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path);
bool appendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path);

// Asks for a card-set file in the file dialog whose settings `dialog` keeps: the filter
// "Card Sets (*.crd)|*.crd|All Files (*.*)|*.*", the default extension "crd" and the title
// given (empty: the desktop's own). An Open dialog takes only a file that exists.
// Returns the chosen full path, or the empty text after Cancel.
QString chooseCardSetFile(DialogMemory& dialog, QWidget* parent, FileDialogRequest::Kind kind,
                          const QString& title = QString());

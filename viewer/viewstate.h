#pragma once

#include <QtGlobal>

// The face of a card that is on view.
enum class ViewFace { Front, Back };

// The two backgrounds the card display alternates between when colour changes are on.
// The window turns them into colours: light grey (224, 224, 224) and the desktop's
// background of text areas.
enum class BackgroundColour { LightGrey, WindowBackground };

// What the viewer shows and offers at a moment of a drill.
struct ViewState {
    qint16 ViewCard = 1; // the card on view; 0 only while the set has no card at all
    ViewFace Face = ViewFace::Front;
    bool NextAvailable = true;      // "Next Card" enabled
    bool PreviousAvailable = false; // "Prev." enabled
    BackgroundColour CardBackground = BackgroundColour::LightGrey;
};

#pragma once

struct AppContext;
class QWidget;

// Lets the user choose the face of the card font in the font dialog (scalable faces,
// size 20 only). Only the face name is kept; Cancel changes nothing.
void chooseCardFont(AppContext& app, QWidget* parent);

#pragma once

struct CardSet;
class CommonDialog;
class Platform;
struct Settings;

// What every window of the program works on: the one card set, the shared settings,
// the desktop, and the start window's dialog component (which the font choice and the
// print window use).
struct AppContext {
    CardSet& cards;
    Settings& settings;
    Platform& platform;
    CommonDialog& CMDialog2;
};

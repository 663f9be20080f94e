#pragma once

#include <QString>

// The title of the program's messages about files and settings: its name, translated
// once for every message box that carries it.
QString messageTitle();

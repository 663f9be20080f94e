#pragma once

#include <QIcon>

// The program's icon in all its sizes, for the application and every window.
QIcon programIcon();

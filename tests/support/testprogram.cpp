// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testprogram.h"
#include "shell/startcontrols.h"

#include "tests/support/controls.h"

#include <QTest>

namespace {

// The window once it is the active one, or null after failing the test.
template <typename Window> Window* active(Window* window, const char* what) {
    if (!window) {
        QTest::qFail(qPrintable(QStringLiteral("no %1 came up").arg(QLatin1String(what))), __FILE__,
                     __LINE__);
        return nullptr;
    }
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        QTest::qFail(
            qPrintable(QStringLiteral("the %1 did not become active").arg(QLatin1String(what))),
            __FILE__, __LINE__);
        return nullptr;
    }
    return window;
}

} // namespace

void fillCards(CardSet& set, int count, const QString& frontTitle, const QString& backTitle) {
    set.header().setFront(frontTitle);
    set.header().setBack(backTitle);
    for (int card = 1; card <= qBound(0, count, MaxCards); ++card) {
        set[card].setFront(QStringLiteral("front %1").arg(card));
        set[card].setBack(QStringLiteral("back %1").arg(card));
    }
    set.setCount(count);
}

TestProgram::TestProgram()
    : Program(platform) {}

TestProgram::TestProgram(int cardCount, const QString& frontTitle, const QString& backTitle)
    : Program(platform) {
    fillCards(cards(), cardCount, frontTitle, backTitle);
    normalizeViewingOptionValues(settings());
}

TestProgram::TestProgram(Platform& desktop)
    : Program(desktop) {}

bool TestProgram::clickOnStartWindow(const char* buttonName) {
    StartWindow& start = startWindow();
    if (!start.isVisible()) {
        start.show();
        if (!QTest::qWaitForWindowExposed(&start)) {
            QTest::qFail("the start window was not shown", __FILE__, __LINE__);
            return false;
        }
    }
    return click(&start, buttonName);
}

EditorWindow* TestProgram::openEditor() {
    if (!clickOnStartWindow(StartControls::EditSet))
        return nullptr;
    return active(editorLauncher().window(), "editor");
}

ViewerWindow* TestProgram::openViewer() {
    if (!clickOnStartWindow(StartControls::ViewSet))
        return nullptr;
    return active(viewerLauncher().window(), "viewer");
}

PrintWindow* TestProgram::openPrintWindow() {
    if (!clickOnStartWindow(StartControls::PrintSet))
        return nullptr;
    return active(printLauncher().window(), "print window");
}

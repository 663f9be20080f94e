#pragma once

#include "core/cardset.h"
#include "core/settings.h"
#include "platform/commondialog.h"
#include "platform/testing/scriptedplatform.h"
#include "shell/appcontext.h"
#include "viewer/frmoptions2.h"
#include "viewer/frmshow.h"
#include "viewer/viewerlauncher.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

// What a run of the program holds, with the scripted desktop, the viewer's launcher and
// a stand-in for the start window.
struct ViewerProgram {
    ScriptedPlatform platform;
    std::unique_ptr<CardSet> cards = std::make_unique<CardSet>();
    Settings settings;
    CommonDialog cmDialog2{platform};
    AppContext app{*cards, settings, platform, cmDialog2};
    ViewerLauncher launcher{app};
    QWidget startWindow;

    // A set of n cards, "front k" and "back k", with the face titles given.
    explicit ViewerProgram(int n = 3, const QString& frontTitle = QStringLiteral("English"),
                           const QString& backTitle = QStringLiteral("German")) {
        startWindow.setObjectName(QStringLiteral("frmStart"));
        cards->header().setFront(frontTitle);
        cards->header().setBack(backTitle);
        cards->setCount(n);
        for (int card = 1; card <= qBound(0, n, MaxCards); ++card) {
            (*cards)[card].setFront(QStringLiteral("front %1").arg(card));
            (*cards)[card].setBack(QStringLiteral("back %1").arg(card));
        }
        settings.CardOrder = 1;
        settings.FaceOrder = 1;
    }

    // The start window's "View Set": the viewer opens and the start window goes.
    frmShow* openViewer() {
        startWindow.show();
        launcher.open(&startWindow);
        startWindow.hide();
        frmShow* viewer = launcher.viewer();
        if (viewer && !QTest::qWaitForWindowActive(viewer))
            qWarning("the viewer did not become active");
        return viewer;
    }
};

template <typename Control = QWidget> Control* control(QWidget* window, const char* name) {
    auto* found = window ? window->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qWarning("no control %s", name);
    return found;
}

inline QString labelText(QWidget* window, const char* name) {
    QLabel* label = control<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<no label>");
}

// The name of the control that has the keyboard focus.
inline QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

inline QAction* menuItem(QWidget* window, const char* name) {
    return window ? window->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

// Clicks a named button once it is enabled, the way a user can.
inline bool clickButton(QWidget* window, const char* name) {
    auto* button = control<QAbstractButton>(window, name);
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

inline bool triggerMenu(QWidget* window, const char* name) {
    QAction* action = menuItem(window, name);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

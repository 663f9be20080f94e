// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "shell/cardsetcommands.h"
#include "shell/help.h"
#include "shell/lineeditaccessible.h"
#include "shell/programicon.h"
#include "shell/programinfo.h"
#include "shell/settingsstore.h"
#include "speech/qtspeechengine.h"

#include <QApplication>
#include <QDateTime>
#include <QSessionManager>

void Program::prepareApplication() {
    // Qt's own file dialogs behave the same on every desktop.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void Program::nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("mnemocards"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramInfo::Version));
}

void Program::configureApplication() {
    nameApplication();
    // Lets the desktop match the windows with the program's menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramInfo::DesktopId));
    // The program ends through the start window alone; hiding it to open another
    // window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    // The line edits of the dialogs too: Qt's own accessible text boxes can hang.
    LineEditAccessible::install();
}

Program::Program(Platform& platform)
    : m_platform(platform)
    , m_sharedDialog(platform)
    , m_speaker(makeQtSpeechEngine)
    , m_app{m_cards, m_settings, platform, m_sharedDialog, {}, &m_speaker}
    , m_viewer(m_app)
    , m_printing(m_app)
    , m_editor(m_app)
    , m_review(m_app)
    , m_library(m_app)
    , m_statistics(m_app)
    , m_startWindow(m_app, openers()) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(application, &QGuiApplication::commitDataRequest, &m_startWindow,
                         [this](QSessionManager& manager) { commitData(manager); });
    }
}

bool Program::settleForSessionEnd(bool mayAsk) {
    EditorWindow* editor = m_editor.window();
    return !editor || editor->settleForSessionEnd(mayAsk);
}

void Program::commitData(QSessionManager& manager) {
    const bool needsAsking = m_editor.window() && m_editor.window()->changesMade();
    // Asking for interaction waits for the desktop's turn; only ask when there is a reason.
    const bool mayAsk = needsAsking && manager.allowsInteraction();
    const bool mayEnd = settleForSessionEnd(mayAsk);
    if (mayAsk)
        manager.release();
    if (!mayEnd)
        manager.cancel();
}

StartWindow::Openers Program::openers() {
    StartWindow::Openers openers;
    openers.openEditor = [this](QWidget* start) {
        m_editor.open(start);
    };
    openers.openViewer = [this](QWidget* start) {
        m_viewer.open(start);
    };
    openers.openPrintWindow = [this](QWidget* start) {
        m_printing.open(start);
    };
    openers.openReviewWindow = [this](QWidget* start) {
        m_review.open(start);
    };
    openers.openLibrary = [this](QWidget* start) {
        openLibrary(start);
    };
    openers.openStatisticsWindow = [this](QWidget* start) {
        m_statistics.open(start);
    };
    return openers;
}

void Program::openLibrary(QWidget* startWindow) {
    // The library's reviews go through the review window's launcher, with its history and
    // clock; the library counts against the same.
    LibraryEnvironment environment;
    environment.logPath = m_review.environment().logPath;
    environment.now = m_review.environment().now;
    environment.openReview = [this](QWidget* from, std::vector<StudySet> sets) {
        m_review.open(from, std::move(sets));
    };
    m_library.setEnvironment(environment);
    m_library.open(startWindow);
}

void Program::startUp(const QString& setFile) {
    newCardSet(m_cards);
    loadSettings(m_platform, m_settings);
    showAbout(m_platform, nullptr);
    m_platform.random().seed(static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()));
    m_viewer.normalizeViewingOptions();
    if (!setFile.isEmpty())
        loadCardSet(m_platform, nullptr, m_cards, setFile, &m_app.origin);
}

void Program::show() {
    m_startWindow.show();
}

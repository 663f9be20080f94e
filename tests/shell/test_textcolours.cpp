// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "editor/editorcontrols.h"
#include "tests/support/controls.h"
#include "tests/support/desktopcolours.h"
#include "tests/support/testprogram.h"
#include "viewer/viewercontrols.h"
#include "viewer/viewingoptionscontrols.h"

#include "core/cards/settings.h"
#include "shell/startcontrols.h"
#include "study/reviewcontrols.h"
#include "study/reviewlauncher.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

// Every text of every window against the background it is drawn on, on a dark desktop
// colour scheme, where the desktop's text colour is near-white.

namespace {

// The colour behind a control: that of the nearest control that fills its own background,
// or of the window.
QColor backgroundBehind(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Window);
    }
    return {};
}

struct TextOnBackground {
    QColor text;
    QColor background;
};

// The colours a control's text is drawn in and on, in one colour group.
TextOnBackground coloursOf(const QWidget* widget, QPalette::ColorGroup group) {
    const QPalette& palette = widget->palette();
    if (qobject_cast<const QPushButton*>(widget))
        return {palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)};
    if (qobject_cast<const QLineEdit*>(widget))
        return {palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)};
    if (qobject_cast<const QMenuBar*>(widget))
        return {palette.color(group, QPalette::WindowText), palette.color(group, QPalette::Window)};
    QColor background = backgroundBehind(widget);
    if (widget->autoFillBackground())
        background = palette.color(group, QPalette::Window);
    return {palette.color(group, QPalette::WindowText), background};
}

bool drawsText(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QMenuBar*>(widget);
}

// The texts of window that fall short: name, colour group and contrast ratio of each.
QStringList unreadableTexts(const QWidget* window) {
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!drawsText(widget) || !widget->isVisible())
            continue;
        // Enabled text reads at 4.5 : 1; disabled text is told apart from it by being
        // paler, yet stays legible.
        for (const auto& [group, least] :
             {std::pair{QPalette::Active, 4.5}, std::pair{QPalette::Inactive, 4.5},
              std::pair{QPalette::Disabled, 3.0}}) {
            const auto [text, background] = coloursOf(widget, group);
            const double ratio = contrastRatio(text, background);
            if (ratio < least)
                found << QStringLiteral("%1 (%2): %3 : 1")
                             .arg(widget->objectName(), group == QPalette::Disabled
                                                            ? QStringLiteral("disabled")
                                                            : QStringLiteral("enabled"))
                             .arg(ratio, 0, 'f', 1);
        }
    }
    return found;
}

// Whether every text of window is readable; the test fails naming those that are not.
bool readable(const QWidget* window) {
    const QStringList found = unreadableTexts(window);
    if (found.isEmpty())
        return true;
    QTest::qFail(
        qPrintable(window->objectName() + QStringLiteral(": ") + found.join(QStringLiteral(", "))),
        __FILE__, __LINE__);
    return false;
}

} // namespace

class TestTextColours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowIsReadable();
    void cardDisplayIsReadableOnBothBackgrounds();

private:
    QPalette m_desktop;
};

void TestTextColours::initTestCase() {
    m_desktop = QApplication::palette();
    QApplication::setPalette(darkDesktopPalette());
}

void TestTextColours::cleanupTestCase() {
    QApplication::setPalette(m_desktop);
}

void TestTextColours::everyWindowIsReadable() {
    TestProgram program(3);
    program.show();
    QVERIFY(readable(&program.startWindow()));

    QWidget* editor = program.openEditor();
    QVERIFY(editor);
    QVERIFY(readable(editor));
    QVERIFY(click(editor, EditorControls::Quit));

    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    QVERIFY(readable(viewer));
    QVERIFY(trigger(viewer, ViewerControls::OptionsItem));
    ViewingOptionsDialog* options = program.viewerLauncher().optionsDialog();
    QVERIFY(options && options->isVisible());
    QVERIFY(readable(options));
    QVERIFY(click(options, ViewingOptionsControls::Ok));
    QVERIFY(click(viewer, ViewerControls::Quit));

    QWidget* print = program.openPrintWindow();
    QVERIFY(print);
    QVERIFY(readable(print));
    QVERIFY(click(print, "cmdCancel"));

    // The review window in the program's grey, its card in the desktop's text colours.
    QTemporaryDir history;
    program.reviewLauncher().setEnvironment({history.filePath(QStringLiteral("reviews.csv")),
                                             []() { return qint64(1781524800000); }, nullptr});
    QVERIFY(trigger(&program.startWindow(), StartControls::ReviewDueCardsItem));
    QWidget* review = shownWindow(ReviewControls::Window);
    QVERIFY(review);
    QVERIFY(click(review, ReviewControls::ShowAnswer));
    QVERIFY(readable(review));
    QCOMPARE(
        review->findChild<QWidget*>(QStringLiteral("client"))->palette().color(QPalette::Window),
        QColor(192, 192, 192));
    QCOMPARE(child<QLabel>(review, ReviewControls::Card)->palette().color(QPalette::Window),
             darkDesktopPalette().color(QPalette::Base));
}

void TestTextColours::cardDisplayIsReadableOnBothBackgrounds() {
    TestProgram program(3);
    program.settings().colourChanges = 1;
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<QLabel>(viewer, ViewerControls::Card);
    QVERIFY(display);

    QList<QColor> backgrounds;
    for (int step = 0; step < 2; ++step) {
        const QPalette& palette = display->palette();
        backgrounds << palette.color(QPalette::Window);
        QVERIFY2(contrastRatio(palette.color(QPalette::WindowText), backgrounds.last()) >= 4.5,
                 qPrintable(backgrounds.last().name()));
        QVERIFY(click(viewer, ViewerControls::NextCard));
    }
    // The card's grey first, then the desktop's text-area colour.
    QCOMPARE(backgrounds,
             (QList<QColor>{QColor(224, 224, 224), darkDesktopPalette().color(QPalette::Base)}));
}

QTEST_MAIN(TestTextColours)
#include "test_textcolours.moc"

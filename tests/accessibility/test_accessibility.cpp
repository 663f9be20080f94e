#include "editor/editorcontrols.h"
#include "screenreader.h"
#include "viewer/viewercontrols.h"

#include "editor/editorwindow.h"
#include "printing/printwindow.h"
#include "tests/support/controls.h"
#include "tests/support/testprogram.h"
#include "viewer/carddisplay.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// What a screen reader can reach from the window: every control below it that takes the
// focus and is on view, by its object.
void collectFocusable(QAccessibleInterface* iface, QList<QAccessibleInterface*>& found) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        if (state.focusable && !state.invisible)
            found << child;
        collectFocusable(child, found);
    }
}

QString describe(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QStringLiteral("<no object>"),
             object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"))
        .arg(iface->role());
}

// The window of the program a row names, opened the way a user opens it.
QWidget* openWindow(TestProgram& program, const QString& which) {
    if (which == u"start") {
        program.startWindow().show();
        if (!QTest::qWaitForWindowExposed(&program.startWindow()))
            return nullptr;
        return &program.startWindow();
    }
    if (which == u"editor")
        return program.openEditor();
    if (which == u"viewer")
        return program.openViewer();
    if (which == u"viewing options") {
        ViewerWindow* viewer = program.openViewer();
        if (!viewer || !trigger(viewer, ViewerControls::OptionsItem))
            return nullptr;
        return program.viewerLauncher().optionsDialog();
    }
    if (which == u"print")
        return program.openPrintWindow();
    return nullptr;
}

QStringList heardTexts(QObject* object) {
    QStringList texts;
    for (const HeardEvent& event : ScreenReader::heard()) {
        if (event.object == object && event.type == QAccessible::TextUpdated)
            texts << event.text;
    }
    return texts;
}

int heardNameChanges(QObject* object) {
    int count = 0;
    for (const HeardEvent& event : ScreenReader::heard()) {
        if (event.object == object && event.type == QAccessible::NameChanged)
            ++count;
    }
    return count;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyFocusableControlHasAName_data();
    void everyFocusableControlHasAName();
    void symbolButtonsSayTheirCommand_data();
    void symbolButtonsSayTheirCommand();
    void textBoxesAreNamedByTheirLabels();
    void cardDisplayReadsAndAnnouncesTheCard();
    void emptySetLeavesTheDisplayWithoutText();
};

void TestAccessibility::everyFocusableControlHasAName_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"start", "editor", "viewer", "viewing options", "print"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestAccessibility::everyFocusableControlHasAName() {
    QFETCH(QString, window);
    TestProgram program(12);
    QWidget* shown = openWindow(program, window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QAccessibleInterface* root = accessible(shown);
    QVERIFY(root);
    QList<QAccessibleInterface*> focusable;
    collectFocusable(root, focusable);

    QStringList nameless;
    QSet<QObject*> reached;
    for (QAccessibleInterface* control : focusable) {
        reached.insert(control->object());
        if (control->text(QAccessible::Name).trimmed().isEmpty())
            nameless << describe(control);
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral("; "))));

    // The walk saw every control the keyboard can reach, not only some of them.
    QStringList missed;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
            !reached.contains(widget))
            missed << widget->objectName();
    }
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(", "))));
    QVERIFY(!reached.isEmpty());
}

void TestAccessibility::symbolButtonsSayTheirCommand_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("first") << EditorControls::FirstCard << "|<<"
                           << "First Card"
                           << "First Card (F1)";
    QTest::newRow("previous") << EditorControls::PreviousCard << "<"
                              << "Previous Card"
                              << "Previous Card (F2)";
    QTest::newRow("next") << EditorControls::NextCard << ">"
                          << "Next Card"
                          << "Next Card (F3)";
    QTest::newRow("last") << EditorControls::LastCard << ">>|"
                          << "Last Card"
                          << "Last Card (F4)";
}

void TestAccessibility::symbolButtonsSayTheirCommand() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, toolTip);
    TestProgram program(12);
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* found = child<QPushButton>(editor, qPrintable(button));
    QVERIFY(found);
    QCOMPARE(found->text(), caption);
    QCOMPARE(nameOf(found), name);
    QCOMPARE(found->toolTip(), toolTip);
    // A screen reader reads the tooltip as the description.
    QCOMPARE(accessible(found)->text(QAccessible::Description), toolTip);
}

void TestAccessibility::textBoxesAreNamedByTheirLabels() {
    TestProgram program(12);
    program.platform.answerInput(QStringLiteral("7"));
    EditorWindow* editor = program.openEditor();
    QVERIFY(editor);
    auto* frontText = child<QLineEdit>(editor, EditorControls::FrontText);
    auto* backText = child<QLineEdit>(editor, EditorControls::BackText);
    QVERIFY(frontText && backText);
    QCOMPARE(nameOf(child(editor, EditorControls::FrontTitle)),
             QStringLiteral("Card Fronts are in:"));
    QCOMPARE(nameOf(child(editor, EditorControls::BackTitle)),
             QStringLiteral("Card Backs are in:"));
    QCOMPARE(nameOf(frontText), QStringLiteral("Card 1 Front Text:"));
    QCOMPARE(nameOf(backText), QStringLiteral("Card 1 Back Text:"));

    ScreenReader::clear();
    QVERIFY(click(editor, EditorControls::GotoCard));
    QCOMPARE(labelText(editor, EditorControls::FrontTextLabel),
             QStringLiteral("Card 7 Front Text:"));
    QCOMPARE(nameOf(frontText), QStringLiteral("Card 7 Front Text:"));
    QCOMPARE(nameOf(backText), QStringLiteral("Card 7 Back Text:"));
    // The new names are told, once each: a box with the focus is read out again.
    QCOMPARE(heardNameChanges(frontText), 1);
    QCOMPARE(heardNameChanges(backText), 1);

    // The label names the box for a screen reader that asks for the relation.
    const auto labels = accessible(frontText)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), child(editor, EditorControls::FrontTextLabel));
}

void TestAccessibility::cardDisplayReadsAndAnnouncesTheCard() {
    TestProgram program(3);
    program.cards()[2].setFront(QStringLiteral("  two leading blanks"));
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, ViewerControls::Card);
    QVERIFY(display);
    QAccessibleInterface* iface = accessible(display);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card text"));
    // On screen the short text sits below three line feeds; read out, it is the card.
    QCOMPARE(display->text(), QStringLiteral("\n\n\nfront 1"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front 1"));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 7);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("front 1"));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("front"));

    ScreenReader::clear();
    QVERIFY(click(viewer, ViewerControls::FlipCard));
    QVERIFY(click(viewer, ViewerControls::NextCard));
    QVERIFY(click(viewer, ViewerControls::PreviousCard));
    QCOMPARE(heardTexts(display), (QStringList{"back 1", "  two leading blanks", "front 1"}));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("front 1"));
    // The display keeps its name through every card.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Card text"));
}

void TestAccessibility::emptySetLeavesTheDisplayWithoutText() {
    TestProgram program(0);
    ViewerWindow* viewer = program.openViewer();
    QVERIFY(viewer);
    auto* display = child<CardDisplay>(viewer, ViewerControls::Card);
    QVERIFY(display);
    QCOMPARE(accessible(display)->text(QAccessible::Value), QString());
    QCOMPARE(accessible(display)->textInterface()->characterCount(), 0);
    QCOMPARE(accessible(display)->text(QAccessible::Name), QStringLiteral("Card text"));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help.h"
#include "shell/helpcontrols.h"
#include "shell/programinfo.h"
#include "tests/doubles/scriptedplatform.h"

#include <QApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Line {
    int indent;
    const char* text;
};

// Topics line by line as the user reads them: indent (in spaces) and text.
QString fromLines(std::initializer_list<Line> lines) {
    QStringList joined;
    for (const Line& line : lines)
        joined << QString(line.indent, u' ') + QString::fromUtf8(line.text);
    return joined.join(QLatin1Char('\n'));
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void topicTexts_data();
    void topicTexts();
    void topicsShowWithoutIcon();
    void aboutShowsTheVersionWithTheInformationIcon();
    void helpMenuOffersTheFourTopics();
};

void TestHelp::topicTexts_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("entering")
        << int(HelpTopic::EnteringCards) << "Entering Cards"
        << fromLines({{0, "To enter a set of mnemo cards, follow these steps:"},
                      {0, ""},
                      {0, "1.  At the first screen, click on 'Edit Set'."},
                      {0, "2.  Enter the titles of the front and back faces."},
                      {6, "For example, the front could be English and the"},
                      {6, "back could be German."},
                      {0, "3.  Enter the text for the front of the card."},
                      {0, "4.  Press 'Enter'.  This will highlight the next field."},
                      {0, "5.  Enter the text for the back of the card."},
                      {0, "6.  Press 'Enter'.  This will highlight 'Append Blank Card'."},
                      {0, "7.  If you want another card in this set, press 'Enter'"},
                      {6, "and return to step 3.  Otherwise, save the card set"},
                      {6, "and click on 'Quit'."}});
    QTest::newRow("international")
        << int(HelpTopic::InternationalCharacters) << "International Characters"
        << fromLines({{0, "To use international characters in a set of mnemo cards:"},
                      {0, ""},
                      {0, "1.  Open Control Panel and select 'International'."},
                      {0, "2.  Change 'Keyboard Layout' to 'US-International'."},
                      {0, "3.  International characters are typed by:"},
                      {6, "A.  Typing the special symbol followed by the"},
                      {12, "over which it is to appear."},
                      {6, "ex:  \xC3\xA1 is typed by typing ' followed by a."},
                      {6, "B.  Typing a keyboard shortcut for the letter."},
                      {6, "ex:  \xC3\x9F is typed by pressing Ctrl-Alt-S."},
                      {0, ""},
                      {0, "Note:  Use the Character Map provided with Windows"},
                      {14, "to find the techniques for specific characters."},
                      {0, ""},
                      {0, "For more information view the document 'internat.wri'"},
                      {0, "provided with this program."}});
    QTest::newRow("viewing, with its extra line feed")
        << int(HelpTopic::ViewingCards) << "Viewing Cards"
        << fromLines({{0, "To view a set of mnemo cards, follow these steps:"},
                      {0, ""},
                      {0, "1.  Enter the cards or load the set for viewing."},
                      {0, "2.  On the first screen, click 'View Set'."},
                      {0, "3.  Select 'Options' from the menu bar."},
                      {0, "4.  Choose options, click 'OK'."},
                      {0, "5.  Click 'Next Card' to view the next card."},
                      {0, "6.  Click 'Flip Card' to view the opposite face."},
                      {0, ""},
                      {0, "Note:  Viewing previous cards is only available when"},
                      {14, "you view cards sequentially."},
                      {0, ""}});
    QTest::newRow("printing")
        << int(HelpTopic::PrintingCards) << "Printing Cards"
        << fromLines({{0, "To print a set of mnemo cards, follow these steps:"},
                      {0, ""},
                      {0, "1.  At the first screen, click on 'Print Set'."},
                      {0, "2.  Load the set you wish to print."},
                      {0, "3.  Select options for:"},
                      {6, "A.  Which face of the cards to print."},
                      {6, "B.  Which font to use."},
                      {6, "C.  Which borders to use."},
                      {0, "4.  Click on 'Print'."},
                      {0, "5.  Select which cards to print, click 'OK'."},
                      {6, "(The program calls each card a 'page' even though"},
                      {6, "three cards are printed on each sheet of paper.)"},
                      {0, "6.  Remove your paper from the printer, turn it over, and"},
                      {6, "print the other face of the cards."},
                      {0, "Note:  To speed printing on dot matrix printers, select"},
                      {14, "the 'Indicate corners' option."}});
}

void TestHelp::topicTexts() {
    QFETCH(int, topic);
    QTEST(helpTitle(HelpTopic(topic)), "title");
    QTEST(helpText(HelpTopic(topic)), "text");
}

void TestHelp::topicsShowWithoutIcon() {
    ScriptedPlatform platform;
    platform.answerMessage(MessageAnswer::Ok);
    showHelpTopic(platform, nullptr, HelpTopic::PrintingCards);
    QCOMPARE(platform.asked.size(), 1);
    const auto& box = platform.asked.first();
    QCOMPARE(box.title, QStringLiteral("Printing Cards"));
    QCOMPARE(box.text, helpText(HelpTopic::PrintingCards));
    QCOMPARE(box.icon, MessageIcon::None);
    QCOMPARE(box.buttons, MessageButtons::Ok);
}

void TestHelp::aboutShowsTheVersionWithTheInformationIcon() {
    ScriptedPlatform platform;
    platform.answerMessage(MessageAnswer::Ok);
    showAbout(platform, nullptr);
    QCOMPARE(platform.asked.size(), 1);
    const auto& box = platform.asked.first();
    QCOMPARE(box.title, QStringLiteral("About Mnemo Cards"));
    // The version is the project's, as the build states it.
    QCOMPARE(box.text, QStringLiteral("Mnemo Cards ver. ") + QLatin1String(ProgramInfo::Version));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+")).match(box.text.mid(17)).hasMatch());
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
}

void TestHelp::helpMenuOffersTheFourTopics() {
    ScriptedPlatform platform;
    QWidget window;
    QMenuBar bar(&window);
    QMenu* menu = addHelpMenu(&bar, platform, &window);
    QCOMPARE(menu->objectName(), QLatin1String(HelpControls::HelpMenu));
    QCOMPARE(menu->title(), QStringLiteral("&Help"));

    const QList<std::pair<QString, QString>> items = {
        {HelpControls::EnteringCardsItem, "&Entering Cards"},
        {HelpControls::InternationalCharactersItem, "&International Characters"},
        {HelpControls::ViewingCardsItem, "&Viewing Cards"},
        {HelpControls::PrintingCardsItem, "&Printing Cards"},
    };
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(actions.at(i)->objectName(), items.at(i).first);
        QCOMPARE(actions.at(i)->text(), items.at(i).second);
        platform.answerMessage(MessageAnswer::Ok);
        actions.at(i)->trigger();
        QCOMPARE(platform.asked.last().parent, &window);
        QCOMPARE(platform.asked.last().title, QString(items.at(i).second).remove(u'&'));
    }
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"

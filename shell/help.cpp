#include "shell/help.h"

#include "platform/platform.h"
#include "shell/programinfo.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace {

QString joinLines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n'));
}

// The topics in the order of the Help menu; a topic's title is its menu caption
// without the access-key mark.
struct TopicItem {
    HelpTopic topic;
    const char* name;
    const char* caption;
};
constexpr TopicItem TopicItems[] = {
    {HelpTopic::EnteringCards, "mnuEnter", "&Entering Cards"},
    {HelpTopic::InternationalCharacters, "mnuInter", "&International Characters"},
    {HelpTopic::ViewingCards, "mnuView", "&Viewing Cards"},
    {HelpTopic::PrintingCards, "mnuPrint", "&Printing Cards"},
};

} // namespace

QString helpTitle(HelpTopic topic) {
    for (const TopicItem& item : TopicItems) {
        if (item.topic == topic)
            return QString::fromLatin1(item.caption).remove(QLatin1Char('&'));
    }
    return {};
}

QString helpText(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::EnteringCards:
        return joinLines({
            QStringLiteral("To enter a set of mnemo cards, follow these steps:"),
            QString(),
            QStringLiteral("1.  At the first screen, click on 'Edit Set'."),
            QStringLiteral("2.  Enter the titles of the front and back faces."),
            QStringLiteral("      For example, the front could be English and the"),
            QStringLiteral("      back could be German."),
            QStringLiteral("3.  Enter the text for the front of the card."),
            QStringLiteral("4.  Press 'Enter'.  This will highlight the next field."),
            QStringLiteral("5.  Enter the text for the back of the card."),
            QStringLiteral("6.  Press 'Enter'.  This will highlight 'Append Blank Card'."),
            QStringLiteral("7.  If you want another card in this set, press 'Enter'"),
            QStringLiteral("      and return to step 3.  Otherwise, save the card set"),
            QStringLiteral("      and click on 'Quit'."),
        });
    case HelpTopic::InternationalCharacters:
        return joinLines({
            QStringLiteral("To use international characters in a set of mnemo cards:"),
            QString(),
            QStringLiteral("1.  Open Control Panel and select 'International'."),
            QStringLiteral("2.  Change 'Keyboard Layout' to 'US-International'."),
            QStringLiteral("3.  International characters are typed by:"),
            QStringLiteral("      A.  Typing the special symbol followed by the"),
            QStringLiteral("            over which it is to appear."),
            QStringLiteral("      ex:  \u00E1 is typed by typing ' followed by a."),
            QStringLiteral("      B.  Typing a keyboard shortcut for the letter."),
            QStringLiteral("      ex:  \u00DF is typed by pressing Ctrl-Alt-S."),
            QString(),
            QStringLiteral("Note:  Use the Character Map provided with Windows"),
            QStringLiteral("              to find the techniques for specific characters."),
            QString(),
            QStringLiteral("For more information view the document 'internat.wri'"),
            QStringLiteral("provided with this program."),
        });
    case HelpTopic::ViewingCards:
        // Unlike the other topics, this one ends with a line feed.
        return joinLines({
                   QStringLiteral("To view a set of mnemo cards, follow these steps:"),
                   QString(),
                   QStringLiteral("1.  Enter the cards or load the set for viewing."),
                   QStringLiteral("2.  On the first screen, click 'View Set'."),
                   QStringLiteral("3.  Select 'Options' from the menu bar."),
                   QStringLiteral("4.  Choose options, click 'OK'."),
                   QStringLiteral("5.  Click 'Next Card' to view the next card."),
                   QStringLiteral("6.  Click 'Flip Card' to view the opposite face."),
                   QString(),
                   QStringLiteral("Note:  Viewing previous cards is only available when"),
                   QStringLiteral("              you view cards sequentially."),
               }) +
               QLatin1Char('\n');
    case HelpTopic::PrintingCards:
        return joinLines({
            QStringLiteral("To print a set of mnemo cards, follow these steps:"),
            QString(),
            QStringLiteral("1.  At the first screen, click on 'Print Set'."),
            QStringLiteral("2.  Load the set you wish to print."),
            QStringLiteral("3.  Select options for:"),
            QStringLiteral("      A.  Which face of the cards to print."),
            QStringLiteral("      B.  Which font to use."),
            QStringLiteral("      C.  Which borders to use."),
            QStringLiteral("4.  Click on 'Print'."),
            QStringLiteral("5.  Select which cards to print, click 'OK'."),
            QStringLiteral("      (The program calls each card a 'page' even though"),
            QStringLiteral("      three cards are printed on each sheet of paper.)"),
            QStringLiteral("6.  Remove your paper from the printer, turn it over, and"),
            QStringLiteral("      print the other face of the cards."),
            QStringLiteral("Note:  To speed printing on dot matrix printers, select"),
            QStringLiteral("              the 'Indicate corners' option."),
        });
    }
    return {};
}

void showHelpTopic(Platform& platform, QWidget* parent, HelpTopic topic) {
    platform.messageBox(parent, helpText(topic), helpTitle(topic), MessageIcon::None,
                        MessageButtons::Ok);
}

void showAbout(Platform& platform, QWidget* parent) {
    platform.messageBox(
        parent, QStringLiteral("Mnemo Cards ver. ") + QLatin1String(ProgramInfo::Version),
        QStringLiteral("About Mnemo Cards"), MessageIcon::Information, MessageButtons::Ok);
}

QMenu* addHelpMenu(QMenuBar* menuBar, Platform& platform, QWidget* parent) {
    QMenu* menu = menuBar->addMenu(QStringLiteral("&Help"));
    menu->setObjectName(QStringLiteral("mnuHelp"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    for (const TopicItem& item : TopicItems) {
        QAction* action = menu->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        const HelpTopic topic = item.topic;
        QObject::connect(action, &QAction::triggered, parent,
                         [&platform, parent, topic]() { showHelpTopic(platform, parent, topic); });
    }
    return menu;
}

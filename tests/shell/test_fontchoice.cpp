#include "core/cardset.h"
#include "core/settings.h"
#include "platform/commondialog.h"
#include "platform/testing/scriptedplatform.h"
#include "shell/appcontext.h"
#include "shell/fontchoice.h"

#include <QTest>

#include <memory>

class TestFontChoice : public QObject {
    Q_OBJECT
private slots:
    void choosingTakesTheFaceCancelKeepsIt();
    void dialogAsksForScalableFacesAtSize20Only();
};

void TestFontChoice::choosingTakesTheFaceCancelKeepsIt() {
    ScriptedPlatform platform;
    auto cards = std::make_unique<CardSet>();
    Settings settings;
    settings.CardFont = QStringLiteral("From the settings file");
    CommonDialog dialog(platform);
    AppContext app{*cards, settings, platform, dialog};

    platform.answerFont(QString());
    ChooseCardFont(app, nullptr);
    QCOMPARE(settings.CardFont, QStringLiteral("From the settings file"));

    platform.answerFont(QStringLiteral("Arial"));
    ChooseCardFont(app, nullptr);
    QCOMPARE(settings.CardFont, QStringLiteral("Arial"));

    platform.answerFont(QString());
    ChooseCardFont(app, nullptr);
    QCOMPARE(settings.CardFont, QStringLiteral("Arial"));

    // Not preset from the card font, but from the face last chosen in the dialog.
    QCOMPARE(platform.asked.at(0).font.face, QString());
    QCOMPARE(platform.asked.at(2).font.face, QStringLiteral("Arial"));
}

void TestFontChoice::dialogAsksForScalableFacesAtSize20Only() {
    ScriptedPlatform platform;
    auto cards = std::make_unique<CardSet>();
    Settings settings;
    CommonDialog dialog(platform);
    // What the print window left on the shared component must not leak into the font dialog.
    dialog.Min = 1;
    dialog.Max = 7;
    dialog.Flags = 0xC0004;
    AppContext app{*cards, settings, platform, dialog};
    platform.answerFont(QString());
    ChooseCardFont(app, nullptr);
    const FontDialogRequest request = platform.asked.first().font;
    QCOMPARE(request.smallestSize, 20);
    QCOMPARE(request.largestSize, 20);
    QVERIFY(request.limitSize);
    QVERIFY(request.scalableOnly);
    QVERIFY(request.mustExist);
}

QTEST_GUILESS_MAIN(TestFontChoice)
#include "test_fontchoice.moc"

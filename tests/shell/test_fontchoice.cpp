// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "platform/dialogmemory.h"
#include "shell/appcontext.h"
#include "shell/fontchoice.h"
#include "tests/doubles/scriptedplatform.h"

#include <QTest>

class TestFontChoice : public QObject {
    Q_OBJECT
private slots:
    void choosingTakesTheFaceCancelKeepsIt();
    void dialogAsksForScalableFacesAtSize20Only();
};

void TestFontChoice::choosingTakesTheFaceCancelKeepsIt() {
    ScriptedPlatform platform;
    CardSet cards;
    Settings settings;
    settings.cardFont = QStringLiteral("From the settings file");
    DialogMemory dialog(platform);
    AppContext app{cards, settings, platform, dialog};

    platform.answerFont(QString());
    chooseCardFont(app, nullptr);
    QCOMPARE(settings.cardFont, QStringLiteral("From the settings file"));

    platform.answerFont(QStringLiteral("Arial"));
    chooseCardFont(app, nullptr);
    QCOMPARE(settings.cardFont, QStringLiteral("Arial"));

    platform.answerFont(QString());
    chooseCardFont(app, nullptr);
    QCOMPARE(settings.cardFont, QStringLiteral("Arial"));

    // Not preset from the card font, but from the face last chosen in the dialog.
    QCOMPARE(platform.asked.at(0).font.face, QString());
    QCOMPARE(platform.asked.at(2).font.face, QStringLiteral("Arial"));
}

void TestFontChoice::dialogAsksForScalableFacesAtSize20Only() {
    ScriptedPlatform platform;
    CardSet cards;
    Settings settings;
    DialogMemory dialog(platform);
    // What the print window left on the shared component must not leak into the font dialog.
    dialog.minimum = 1;
    dialog.maximum = 7;
    dialog.flags = DialogMemory::PrinterDisablePrintToFile | DialogMemory::PrinterNoSelection |
                   DialogMemory::PrinterUseDriverCopies;
    AppContext app{cards, settings, platform, dialog};
    platform.answerFont(QString());
    chooseCardFont(app, nullptr);
    const FontDialogRequest request = platform.asked.first().font;
    QCOMPARE(request.smallestSize, 20);
    QCOMPARE(request.largestSize, 20);
    QVERIFY(request.limitSize);
    QVERIFY(request.scalableOnly);
    QVERIFY(request.mustExist);
}

QTEST_GUILESS_MAIN(TestFontChoice)
#include "test_fontchoice.moc"

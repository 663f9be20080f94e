// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/cards/settings.h"
#include "core/files/cardsetfile.h"
#include "core/files/settingsfile.h"
#include "editor/editorwindow.h"
#include "printing/printwindow.h"
#include "shell/programtranslations.h"
#include "tests/support/controls.h"
#include "tests/support/testfiles.h"
#include "tests/support/testprogram.h"
#include "viewer/viewerwindow.h"
#include "viewer/viewingoptionsdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

// One text of a .ts file.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

// Every message of a .ts file; empty, with the test failed, when it cannot be read.
QList<Message> readMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QTest::qFail(qPrintable(path + QStringLiteral(": not readable")), __FILE__, __LINE__);
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append(Message{context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            messages.last().finished = type.isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        QTest::qFail(qPrintable(path + QStringLiteral(": ") + xml.errorString()), __FILE__,
                     __LINE__);
    return messages;
}

// The placeholders a text fills: "%1 of %2, %1" gives {1, 2}.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured(1);
    return found;
}

// How many access-key marks a caption holds ("&&" is a literal "&").
qsizetype accessKeys(const QString& text) {
    return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&'));
}

// The program's windows as a user opens them, on a set of 200 cards at its last card,
// each handed to look at while it is up.
void lookAtEveryWindow(const std::function<void(const QWidget*)>& lookAt) {
    {
        TestProgram program(200);
        program.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.startWindow()));
        lookAt(&program.startWindow());
    }
    {
        TestProgram program(200);
        program.show();
        EditorWindow* editor = program.openEditor();
        QVERIFY(editor);
        QVERIFY(trigger(editor, "mnuLast"));
        lookAt(editor);
    }
    {
        TestProgram program(200);
        program.show();
        ViewerWindow* viewer = program.openViewer();
        QVERIFY(viewer);
        lookAt(viewer);
        QVERIFY(trigger(viewer, "mnuOpt"));
        QWidget* options = program.viewerLauncher().optionsDialog();
        QVERIFY(options);
        QVERIFY(QTest::qWaitForWindowExposed(options));
        lookAt(options);
        QVERIFY(click(options, "cmdOK"));
    }
    {
        TestProgram program(200);
        program.show();
        PrintWindow* print = program.openPrintWindow();
        QVERIFY(print);
        lookAt(print);
    }
}

// The width a caption takes on one line, access-key marks aside.
int captionWidth(const QWidget* control, const QString& caption) {
    return control->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
}

// Where a control's caption does not fit the room the control gives it: "cmdGoto: "Zu
// Nr." needs 52 pixels, has 40". Empty when it fits or the control shows no caption.
QString overflow(const QWidget* control) {
    if (!control->isVisible())
        return {};
    QString caption;
    int room = 0;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        caption = button->text();
        room = button->style()->subElementRect(contents, &option, button).width();
    } else if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap())
            return {};
        caption = label->text();
        room = label->contentsRect().width() - 2 * label->margin();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        // The caption sits on the frame's top line, indented as far from either end.
        caption = frame->title();
        room = frame->width() - 2 * frame->fontMetrics().averageCharWidth();
    }
    if (caption.isEmpty())
        return {};
    const int needed = captionWidth(control, caption);
    if (needed <= room)
        return {};
    return QStringLiteral("%1/%2: \"%3\" needs %4 pixels, has %5")
        .arg(control->window()->objectName(), control->objectName(), caption)
        .arg(needed)
        .arg(room);
}

// The access keys that two items of one menu, or two menus of one menu bar, share.
QStringList clashingAccessKeys(const QString& where, const QList<QAction*>& actions) {
    QStringList clashes;
    QHash<QString, QString> taken;
    for (const QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString key = QKeySequence::mnemonic(action->text()).toString();
        if (key.isEmpty())
            continue;
        if (taken.contains(key))
            clashes << QStringLiteral("%1: \"%2\" and \"%3\" both take %4")
                           .arg(where, taken.value(key), action->text(), key);
        else
            taken.insert(key, action->text());
    }
    return clashes;
}

} // namespace

// The program's translations: found for the user's locale, complete and consistent
// with the texts they translate, and fitting the windows they are shown in.
class TestTranslations : public QObject {
    Q_OBJECT
public:
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private slots:
    void theLocalesLanguageIsLoaded_data();
    void theLocalesLanguageIsLoaded();
    void translationsMatchTheirTexts_data();
    void translationsMatchTheirTexts();
    void menusHaveNoClashingAccessKeys_data();
    void menusHaveNoClashingAccessKeys();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void filesDoNotChangeWithTheLanguage_data();
    void filesDoNotChangeWithTheLanguage();

private:
    // Installs the row's language; for none, the texts stay as written.
    void installTheRowsLanguage();

    std::unique_ptr<ProgramTranslations> m_translations;
};

void TestTranslations::theLocalesLanguageIsLoaded_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("editSet");
    QTest::addColumn<QString>("qtCancel");

    QTest::newRow("German") << "de_DE"
                            << "de"
                            << "Bearbeiten"
                            << "Abbrechen";
    QTest::newRow("German of Austria") << "de_AT"
                                       << "de"
                                       << "Bearbeiten"
                                       << "Abbrechen";
    QTest::newRow("French of Canada") << "fr_CA"
                                      << "fr"
                                      << "Modifier"
                                      << "Annuler";
    QTest::newRow("Spanish of Mexico") << "es_MX"
                                       << "es"
                                       << "Editar"
                                       << "Cancelar";
    // No translation of the program: nothing changes, Qt's texts neither, though Qt has
    // Portuguese and English ones.
    QTest::newRow("English") << "en_US"
                             << ""
                             << "Edit Set"
                             << "Cancel";
    QTest::newRow("Portuguese") << "pt_BR"
                                << ""
                                << "Edit Set"
                                << "Cancel";
    QTest::newRow("C") << "C"
                       << ""
                       << "Edit Set"
                       << "Cancel";
}

void TestTranslations::theLocalesLanguageIsLoaded() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, editSet);
    QFETCH(QString, qtCancel);

    {
        ProgramTranslations translations;
        QCOMPARE(translations.install(QLocale(locale)), !language.isEmpty());
        QCOMPARE(translations.language(), language);
        QCOMPARE(QCoreApplication::translate("StartWindow", "Edit Set"), editSet);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
        if (!language.isEmpty())
            QVERIFY2(translations.hasQtTranslation(),
                     "Qt's own translation (qt6-translations-l10n) was not found");
    }
    // Ended, it takes its translations away.
    QCOMPARE(QCoreApplication::translate("StartWindow", "Edit Set"), QStringLiteral("Edit Set"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::translationsMatchTheirTexts_data() {
    QTest::addColumn<QString>("language");
    // Every language of translations/ is embedded in the program.
    const QStringList languages = ProgramTranslations::languages();
    QStringList files =
        QDir(QStringLiteral(MNEMOCARDS_TRANSLATIONS_DIR))
            .entryList({QStringLiteral("mnemocards_*.ts")}, QDir::Files, QDir::Name);
    files.replaceInStrings(QRegularExpression(QStringLiteral("^mnemocards_(.+)\\.ts$")),
                           QStringLiteral("\\1"));
    QCOMPARE(languages, files);
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text of a language's file is translated, fills the same placeholders and has an
// access key where its source has one; the texts of Qt's own classes read as Qt
// translates them.
void TestTranslations::translationsMatchTheirTexts() {
    QFETCH(QString, language);
    const QString path = QDir(QStringLiteral(MNEMOCARDS_TRANSLATIONS_DIR))
                             .filePath(QStringLiteral("mnemocards_%1.ts").arg(language));
    const QList<Message> messages = readMessages(path);
    QVERIFY(!messages.isEmpty());
    QTranslator qt;
    QVERIFY(qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)));

    QStringList faults;
    for (const Message& message : messages) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
        if (!message.finished || message.translation.isEmpty()) {
            faults << where + QStringLiteral(": not translated");
            continue;
        }
        if (placeholders(message.source) != placeholders(message.translation))
            faults << where + QStringLiteral(": placeholders differ in \"%1\"")
                                  .arg(message.translation);
        if (accessKeys(message.source) != accessKeys(message.translation))
            faults << where +
                          QStringLiteral(": access keys differ in \"%1\"").arg(message.translation);
        const QString qtTranslation =
            qt.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData());
        if (!qtTranslation.isEmpty() && qtTranslation != message.translation)
            faults << where + QStringLiteral(": \"%1\", where Qt says \"%2\"")
                                  .arg(message.translation, qtTranslation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::installTheRowsLanguage() {
    QFETCH(QString, language);
    m_translations = std::make_unique<ProgramTranslations>();
    if (!language.isEmpty())
        QVERIFY(m_translations->install(QLocale(language)));
}

void TestTranslations::menusHaveNoClashingAccessKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("as written") << QString();
    for (const QString& language : ProgramTranslations::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::menusHaveNoClashingAccessKeys() {
    installTheRowsLanguage();
    QStringList clashes;
    lookAtEveryWindow([&](const QWidget* window) {
        for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
            clashes << clashingAccessKeys(window->objectName() + QStringLiteral(" menu bar"),
                                          bar->actions());
        for (const QMenu* menu : window->findChildren<QMenu*>())
            clashes << clashingAccessKeys(
                window->objectName() + QStringLiteral(" ") + menu->title(), menu->actions());
    });
    m_translations.reset();
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
}

void TestTranslations::captionsFitTheirControls_data() {
    menusHaveNoClashingAccessKeys_data();
}

// The windows keep their fixed layout in every language: no caption is cut off.
void TestTranslations::captionsFitTheirControls() {
    installTheRowsLanguage();
    QStringList overflows;
    lookAtEveryWindow([&](const QWidget* window) {
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            const QString problem = overflow(control);
            if (!problem.isEmpty())
                overflows << problem;
        }
    });
    m_translations.reset();
    QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(QLatin1Char('\n'))));
}

void TestTranslations::filesDoNotChangeWithTheLanguage_data() {
    translationsMatchTheirTexts_data();
}

// A card-set file and the settings file hold the same bytes in every language.
void TestTranslations::filesDoNotChangeWithTheLanguage() {
    QFETCH(QString, language);
    CardSet set;
    fillCards(set, 3, QStringLiteral("English"), QStringLiteral("German"));
    Settings settings;
    settings.cardOrder = CardOrder::RandomNonRepeating;
    settings.faceOrder = FaceOrder::BackFirst;
    settings.colourChanges = -1;
    settings.cardFont = QStringLiteral("DejaVu Serif");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto written = [&](const QString& name) {
        const QString setPath = dir.filePath(name + QStringLiteral(".crd"));
        const QString settingsPath = dir.filePath(name + QStringLiteral(".ini"));
        if (!writeCardSetFile(setPath, set).ok || !writeSettingsFile(settingsPath, settings).ok)
            return std::pair<QByteArray, QByteArray>();
        return std::pair(readBytes(setPath), readBytes(settingsPath));
    };
    const auto asWritten = written(QStringLiteral("as-written"));
    QVERIFY(!asWritten.first.isEmpty() && !asWritten.second.isEmpty());
    ProgramTranslations translations;
    QVERIFY(translations.install(QLocale(language)));
    const auto translated = written(language);
    QCOMPARE(translated.first, asWritten.first);
    QCOMPARE(translated.second, asWritten.second);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"

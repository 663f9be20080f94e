// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/filedrops.h"
#include "tests/support/filedrop.h"
#include "tests/support/testfiles.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(Qt::DropActions)

class TestFileDrops : public QObject {
    Q_OBJECT
private slots:
    void init();
    void draggedFile_data();
    void draggedFile();
    void drops_data();
    void drops();
    void textStillGoesToTheBox();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileDrops::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileDrops::draggedFile_data() {
    QTest::addColumn<QStringList>("urls"); // "@" stands for the test's folder
    QTest::addColumn<QString>("file");     // the same; empty: none is taken

    QTest::newRow("one file") << QStringList{"file://@/words.csv"} << "@/words.csv";
    QTest::newRow("one that is gone: loading tells why")
        << QStringList{"file://@/gone.crd"} << "@/gone.crd";
    QTest::newRow("a folder") << QStringList{"file://@"} << "";
    QTest::newRow("two files") << QStringList{"file://@/words.csv", "file://@/more.csv"} << "";
    QTest::newRow("a web address") << QStringList{"https://example.org/words.csv"} << "";
    QTest::newRow("nothing but text") << QStringList{} << "";
}

void TestFileDrops::draggedFile() {
    QFETCH(QStringList, urls);
    QFETCH(QString, file);
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("words.csv")), "Hund,dog\n"));
    QMimeData data;
    QList<QUrl> list;
    for (const QString& url : urls)
        list << QUrl(QString(url).replace(u'@', m_dir->path()));
    if (list.isEmpty())
        data.setText(QStringLiteral("words"));
    else
        data.setUrls(list);
    const auto found = ::draggedFile(&data);
    QCOMPARE(found.value_or(QString()), QString(file).replace(u'@', m_dir->path()));
}

void TestFileDrops::drops_data() {
    QTest::addColumn<bool>("ontoTheBox");
    QTest::addColumn<int>("files");
    QTest::addColumn<Qt::DropActions>("offered");
    QTest::addColumn<Qt::DropAction>("taken");

    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QTest::newRow("onto the window") << false << 1 << all << Qt::CopyAction;
    QTest::newRow("onto a text box, not as its text") << true << 1 << all << Qt::CopyAction;
    QTest::newRow("a link where no copy is offered")
        << false << 1 << Qt::DropActions(Qt::MoveAction | Qt::LinkAction) << Qt::LinkAction;
    QTest::newRow("never moved") << false << 1 << Qt::DropActions(Qt::MoveAction)
                                 << Qt::IgnoreAction;
    QTest::newRow("never moved, onto a text box")
        << true << 1 << Qt::DropActions(Qt::MoveAction) << Qt::IgnoreAction;
    QTest::newRow("two files, onto a text box, not as its text")
        << true << 2 << all << Qt::IgnoreAction;
}

// A file is opened once, after the drop, and only when it can be taken without moving it.
void TestFileDrops::drops() {
    QFETCH(bool, ontoTheBox);
    QFETCH(int, files);
    QFETCH(Qt::DropActions, offered);
    QFETCH(Qt::DropAction, taken);
    QWidget window;
    auto* box = new QLineEdit(&window);
    QStringList opened;
    new FileDrops(&window, [&opened](const QString& path) { opened << path; });

    const QString path = m_dir->filePath(QStringLiteral("words.csv"));
    QMimeData data;
    data.setUrls(files == 2
                     ? QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path + u'2')}
                     : QList<QUrl>{QUrl::fromLocalFile(path)});
    data.setText(path); // as file managers offer it to text boxes
    QCOMPARE(dropOnto(ontoTheBox ? static_cast<QWidget*>(box) : &window, data, offered), taken);
    QCOMPARE(opened, taken == Qt::IgnoreAction ? QStringList() : QStringList{path});
    QCOMPARE(box->text(), QString());
}

void TestFileDrops::textStillGoesToTheBox() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->resize(200, 30);
    QStringList opened;
    new FileDrops(&window, [&opened](const QString& path) { opened << path; });
    QMimeData data;
    data.setText(QStringLiteral("Hund"));
    QVERIFY(dropOnto(box, data) != Qt::IgnoreAction);
    QCOMPARE(box->text(), QStringLiteral("Hund"));
    QCOMPARE(opened, QStringList());
}

QTEST_MAIN(TestFileDrops)
#include "test_filedrops.moc"

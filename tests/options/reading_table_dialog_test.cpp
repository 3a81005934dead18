// The reading-table editor through its real buttons: what it shows of the folder's yomi.csv,
// what OK writes, and that キャンセル and a failed save leave the file as it was.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "options/widgets/reading_table_dialog.h"
#include "tests/support/recording_message_host.h"

namespace {

// Finds a button by its visible text, which must match exactly; the result is null when no button
// carries it.
QPushButton* button(const QDialog& dialog, const QString& text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both cells must already hold items, since item() gives null for a cell without one. Call it only
// for a row that was loaded or added with 追加.
void setRow(QTableWidget* table, int row, const QString& surface, const QString& reading) {
    table->item(row, 0)->setText(surface);
    table->item(row, 1)->setText(reading);
}

}  // namespace

class ReadingTableDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test slot, so what one test saves never reaches the next.
    // Resetting dir_ also deletes the previous test's folder.
    void init() {
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        path_ = dir_->filePath("yomi.csv");
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("# 表記,読み\n十三,じゅうそう\n熊谷\n").toUtf8());
    }

    void showsTheFileAndItsUnusableLines() {
        RecordingMessageHost messages;
        // The empty third argument means there is nothing to speak with, which is why 試聴 is
        // expected to be disabled below.
        ReadingTableDialog dialog(path_, messages, {});
        dialog.show();
        QCOMPARE(dialog.table()->rowCount(), 1);
        QCOMPARE(dialog.table()->item(0, 0)->text(), QStringLiteral("十三"));
        // The file has the reading in hiragana; the table shows it in katakana.
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("ジュウソウ"));
        bool noted = false;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            noted = noted || label->text().contains(QStringLiteral("3行目: カンマがありません"));
        }
        QVERIFY(noted);
        QVERIFY(!button(dialog, QStringLiteral("試聴"))->isEnabled());
        dialog.grab().save(QDir::temp().filePath("hakobe-reading-table-dialog.png"));
    }

    void okWritesTheRowsAddedAndLeavesOutThoseRemoved() {
        RecordingMessageHost messages;
        ReadingTableDialog dialog(path_, messages, {});
        // The loaded entry is row 0, so the first added row is row 1 and the empty one row 2.
        // Deleting row 0 afterwards leaves 熊谷 as the only entry to write.
        button(dialog, QStringLiteral("追加"))->click();
        setRow(dialog.table(), 1, QStringLiteral("熊谷"), QStringLiteral("くまがや"));
        button(dialog, QStringLiteral("追加"))->click();  // left empty: no entry
        dialog.table()->setCurrentCell(0, 0);
        button(dialog, QStringLiteral("削除"))->click();
        button(dialog, QStringLiteral("OK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(messages.shown.isEmpty());
        // The comment line survives the save, the line without a comma does not, and the hiragana
        // typed in is written as katakana.
        QCOMPARE(contents(path_), QStringLiteral("# 表記,読み\n熊谷,クマガヤ\n").toUtf8());
    }

    void aBadRowOrCancelLeavesTheFile() {
        const QByteArray before = contents(path_);
        RecordingMessageHost messages;
        ReadingTableDialog dialog(path_, messages, {});
        button(dialog, QStringLiteral("追加"))->click();
        // A kanji in the reading makes the row unusable. The message counts rows from 1, so table
        // row 1 is reported as 2行目.
        setRow(dialog.table(), 1, QStringLiteral("熊谷"), QStringLiteral("熊"));
        button(dialog, QStringLiteral("OK"))->click();
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text,
                 QStringLiteral("2行目: 読みにかなと「ー」以外の文字があります"));
        // A QDialog's result starts as Rejected, so this shows only that OK did not accept. The
        // click on キャンセル then ends the dialog.
        QVERIFY(dialog.result() != QDialog::Accepted);
        button(dialog, QStringLiteral("キャンセル"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(contents(path_), before);
    }

    void aFailedSaveSaysWhyAndStaysOpen() {
        RecordingMessageHost messages;
        // The folder "gone" is never made, so there is nothing to load and the first added row is
        // row 0. Saving then fails because the file cannot be created there.
        ReadingTableDialog dialog(dir_->filePath("gone/yomi.csv"), messages, {});
        // The dialog has to be shown first, or the isVisible() check at the end could not tell an
        // open dialog from a closed one.
        dialog.show();
        button(dialog, QStringLiteral("追加"))->click();
        setRow(dialog.table(), 0, QStringLiteral("十三"), QStringLiteral("じゅうそう"));
        button(dialog, QStringLiteral("OK"))->click();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.contains(QStringLiteral("保存できません")));
        QVERIFY(dialog.isVisible());
        QVERIFY(!QFile::exists(dir_->filePath("gone/yomi.csv")));
    }

    void tryingSpeaksTheSelectedReadingInASentence() {
        RecordingMessageHost messages;
        // Declared before the dialog, whose callback holds a reference to it.
        QStringList spoken;
        ReadingTableDialog dialog(path_, messages,
                                  [&](const QString& sentence) { spoken.append(sentence); });
        dialog.table()->setCurrentCell(0, 1);
        button(dialog, QStringLiteral("試聴"))->click();
        QCOMPARE(spoken, QStringList{QStringLiteral("次は、ジュウソウです。")});
    }

  private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString path_;
};

QTEST_MAIN(ReadingTableDialogTest)
#include "reading_table_dialog_test.moc"

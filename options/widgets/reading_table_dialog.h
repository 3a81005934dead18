#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "sound/reading_table.h"

class MessageHost;
class QLabel;
class QPushButton;
class QTableWidget;

// "読みの辞書": the yomi.csv of an announcement folder as a table of 表記 and 読み. Nothing is
// written before OK, which saves the whole file at once; キャンセル leaves it as it was.
class ReadingTableDialog : public QDialog {
  public:
    // trySpeak speaks a sentence with the announcements' voice; empty: no voice.
    ReadingTableDialog(QString path, MessageHost& messages,
                       std::function<void(const QString& sentence)> trySpeak,
                       QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

  private:
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdTry_Click();
    void cmdOk_Click();

    void load();
    // The rows as entries, or none after telling the user which row is wrong.
    std::optional<std::vector<ReadingEntry>> rowsAsEntries();
    QString cellText(int row, int column) const;
    void tell(const QString& text);

    QString path_;
    MessageHost& messages_;
    std::function<void(const QString&)> trySpeak_;
    QTableWidget* table_ = nullptr;
    QLabel* lblSkipped_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    QPushButton* cmdTry_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

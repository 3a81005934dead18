#pragma once

#include <QWidget>

class QPushButton;
class QTableView;
class RouteDocument;
class SentencesModel;
class SpeechEngine;

// The announcements of the route: one row per sentence of its announcement file, with the
// step and sound flags as the simulator reads them.
class SentencesTab final : public QWidget {
    Q_OBJECT

  public:
    explicit SentencesTab(RouteDocument& document, QWidget* parent = nullptr);

    // The simulator's speech engine for 試聴; null leaves the button disabled, saying why.
    void setSpeech(SpeechEngine* speech, const QString& whyNone = QString());

    QTableView& table() { return *table_; }
    QPushButton* Command[6]{};

  signals:
    void refused(const QString& reason);
    void told(const QString& text);

  private:
    int currentRow() const;
    void insertClicked();
    void deleteClicked();
    void moveClicked(int delta);
    void listenClicked();
    void fromNamesClicked();

    RouteDocument& document_;
    SentencesModel* model_;
    QTableView* table_;
    SpeechEngine* speech_ = nullptr;
};

#pragma once

#include <functional>

#include <QWidget>

class QPushButton;
class QTableView;
class RouteDocument;
class SentencesModel;

// The announcements of the route: one row per sentence of its announcement file, with the
// step and sound flags as the simulator reads them.
class SentencesTab final : public QWidget {
    Q_OBJECT

  public:
    explicit SentencesTab(RouteDocument& document, QWidget* parent = nullptr);

    // Speaks a sentence with the simulator's speech engine, as its announcements are spoken.
    using Speak = std::function<void(const QString& sentence)>;
    // Empty leaves 試聴 disabled, its tip saying why.
    void setSpeech(Speak speak, const QString& whyNone = QString());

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
    Speak speak_;
};

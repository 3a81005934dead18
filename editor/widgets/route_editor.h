#pragma once

#include <functional>

#include <QMainWindow>
#include <QStringList>

#include "editor/editor_ports.h"
#include "settings/settings_ports.h"
#include "editor/route_document.h"

class BoardView;
class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTabWidget;
class SentencesTab;
class StopsModel;
class StopsView;

// The route editor: a route's stops in a table with the board beside it showing the selected
// stop, the check's problems under the table, and its announcements on a second tab. Every
// change goes through the document, so that it undoes and is checked; the window only shows
// what the document gives and asks the host what to do with files.
class RouteEditor final : public QMainWindow {
    Q_OBJECT

  public:
    // `options` are the simulator's, as the board view shows a stop with them.
    RouteEditor(EditorHost& host, const OptionSource& options, QWidget* parent = nullptr);
    ~RouteEditor() override;

    // Opens the fare data file, asking first about unsaved changes. False when it was not
    // opened (the reason told); the document then stays as it was.
    bool openFile(const QString& path);
    void newFile();
    bool save();
    bool saveAs();
    // Unsaved changes go only when the person says so (or they are saved first).
    bool maySetAside();

    // 試聴's voice (see SentencesTab::setSpeech).
    void setSpeech(std::function<void(const QString&)> speak, const QString& whyNone = QString());
    // Whether opened and saved routes go into the recent files (not for a picture drawn).
    void setRecentKept(bool kept) { recentKept_ = kept; }

    RouteDocument& document() { return document_; }
    StopsView& stops() { return *stops_; }
    StopsModel& stopsModel() { return *model_; }
    BoardView& boardView() { return *board_; }
    SentencesTab& sentences() { return *sentences_; }
    QListWidget& problems() { return *problems_; }
    QTabWidget& tabs() { return *tabs_; }

    // The row actions, for the menus, the tool bar and the checks.
    QAction* InsertRows = nullptr;
    QAction* DeleteRows = nullptr;
    QAction* MoveUp = nullptr;
    QAction* MoveDown = nullptr;
    QAction* AllColumns = nullptr;

    // The keys' and menus' handlers.
    void copyCells();
    void pasteCells();
    void clearCells();
    void insertRowsClicked();
    void deleteRowsClicked();
    void moveRowsClicked(int delta);
    void openFareDialog();
    void openClicked();
    void importCsvClicked();
    void exportCsvClicked();
    void openTapeClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createMenus();
    void createRecentMenu();
    void showRecent(const QStringList& paths);
    void remember(const QString& path);
    void showTitle();
    void showProblems();
    void showBoard();
    void problemClicked(QListWidgetItem* item);
    void refused(const QString& reason);
    void tellNotes(const QStringList& notes);
    void putCurrentAtFirstFare();
    void keepCurrentRows(int first, int count);

    EditorHost& host_;
    const OptionSource& options_;
    RouteDocument document_;
    StopsModel* model_ = nullptr;
    StopsView* stops_ = nullptr;
    BoardView* board_ = nullptr;
    SentencesTab* sentences_ = nullptr;
    QListWidget* problems_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    bool recentKept_ = true;
    // The findings' lines the problems list shows now.
    QStringList shownFindings_;
};

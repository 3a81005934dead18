#pragma once

#include <deque>
#include <functional>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "control/operator_actions.h"
#include "remote/remote_names.h"
#include "remote/remote_ports.h"

// The board on the session bus: the operator's actions as methods, what the board shows as
// read-only properties, and a signal for each stop shown. Every method goes through the
// action table, so that a call does what the panel's button does and is refused where the
// button would do nothing. Calls arriving while a synchronous sound or the lamp test holds the
// panel wait in line, as clicks do, and are answered once carried out.
class BoardService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "localhost.hakobe.Board1")
    Q_PROPERTY(QString Route READ route)
    Q_PROPERTY(int Section READ section)
    Q_PROPERTY(int Row READ row)
    Q_PROPERTY(QString StopName READ stopName)
    Q_PROPERTY(QList<int> Fares READ fares)
    Q_PROPERTY(QString Backlight READ backlight)
    Q_PROPERTY(bool LateNight READ lateNight)
    Q_PROPERTY(bool DisplayCleared READ displayCleared)
    Q_PROPERTY(bool AnnouncementsAvailable READ announcementsAvailable)
    Q_PROPERTY(int AnnouncementPosition READ announcementPosition)

  public:
    // The most stops one Step call takes either way: more than any route has.
    static constexpr int kStepsMax = 300;

    BoardService(OperatorActions& actions, const OperatorContext& context,
                 const BoardStateSource& board, QObject* parent = nullptr);

    // The connection the signals go out on, once the service is on it.
    void setConnection(const QDBusConnection& connection) { connection_ = connection; }

    // A stop was shown: StopShown, and the properties it changed.
    void stopShown(int row, const QString& name);
    // Sends PropertiesChanged for whatever changed since the last time.
    void refresh();

    QString route() const { return board_.boardState().route; }
    int section() const { return board_.boardState().section; }
    int row() const { return board_.boardState().row; }
    QString stopName() const { return board_.boardState().stopName; }
    QList<int> fares() const { return board_.boardState().fares; }
    QString backlight() const { return board_.boardState().backlight; }
    bool lateNight() const { return board_.boardState().lateNight; }
    bool displayCleared() const { return board_.boardState().cleared; }
    bool announcementsAvailable() const { return board_.boardState().announcementsAvailable; }
    int announcementPosition() const { return board_.boardState().announcementPosition; }

  public slots:
    void SetRoute(const QString& route, const QString& section);
    void Step(int count);
    void Announce(const QString& what);
    void Backlight(const QString& level);
    void LateNight(bool on);
    void DisplayClear();
    void Scroll(int speed, int wait);
    void OpenOptions();

  signals:
    void StopShown(int row, const QString& name);

  private:
    struct Call {
        QDBusMessage message;
        QDBusConnection connection;
        std::function<ActionResult()> act;
    };

    // Puts the call in line and answers it once carried out.
    void take(std::function<ActionResult()> act);
    void carryOutWaiting();
    ActionResult step(int count);
    ActionResult word(const char* word, const QString& argument);
    ActionResult openOptions();

    OperatorActions& actions_;
    const OperatorContext& context_;
    const BoardStateSource& board_;
    QDBusConnection connection_;
    std::deque<Call> line_;
    // A call is being carried out: one arriving from inside it (its sound's wait, its event
    // pass) waits for it, so that the calls keep their order.
    bool carryingOut_ = false;
    // Looks again for the end of the wait that holds the line up.
    QTimer retry_;
    BoardState reported_;
};

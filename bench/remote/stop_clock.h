#pragma once

#include <QObject>
#include <QString>

// Counts the StopShown signals heard; QtDBus hands signals to slots only.
class StopClock : public QObject {
    Q_OBJECT
  public:
    int count = 0;

  public slots:
    void stopShown(int row, const QString& name);
};

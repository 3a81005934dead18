#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QString>

// The D-Bus signal's receiver: QtDBus delivers signals to slots named by their signature only.
class StopPrinter : public QObject {
    Q_OBJECT
  public:
    explicit StopPrinter(std::function<void()> print) : print_(std::move(print)) {}

  public slots:
    void stopShown(int row, const QString& name);

  private:
    std::function<void()> print_;
};

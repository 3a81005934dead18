#pragma once

#include <functional>
#include <memory>

#include <QString>

class ChimeiCtl_A;
class Form1;
class OptionSource;
class QtEditorHost;
class RouteEditor;

// The route editor as the simulator opens it from the board: one window, made when first
// asked for, on the route in use or on a new route when none is set.
class RouteEditing {
  public:
    explicit RouteEditing(const OptionSource& options);
    ~RouteEditing();

    // `farePath` empty: a new route. 試聴 speaks through `speak`, the simulator's voice.
    // The editor's board takes the look of the simulator's.
    void open(const QString& farePath, std::function<void(const QString&)> speak,
              const Form1& board, const ChimeiCtl_A& chimei);
    // Null until first opened.
    RouteEditor* editor() { return editor_.get(); }

  private:
    const OptionSource& options_;
    std::unique_ptr<QtEditorHost> host_;
    std::unique_ptr<RouteEditor> editor_;
};

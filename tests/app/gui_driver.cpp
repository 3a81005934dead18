// Drives the real program from inside, the way its window system would: Qt loads this as an
// input plugin (QT_QPA_GENERIC_PLUGINS=hakobe-gui-driver) into the program, and it hands keys,
// clicks and the close request to the program's windows through Qt's window-system interface,
// queued as real input is. Each step waits, within a bound, for the program to show it is
// ready for it; a step not ready in time ends the program with exit code 3 and says which.

#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

// Under the sanitizers the program runs several times slower than usual.
constexpr int kStepBoundMs = 60000;
constexpr int kPollMs = 20;
// Input waits in Qt's queue until the event loop takes it, also during the program's waits.
using Queued = QWindowSystemInterface::AsynchronousDelivery;

QWidget* topLevel(const char* className) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qstrcmp(widget->metaObject()->className(), className) == 0) return widget;
    }
    return nullptr;
}

bool shown(const QWidget* window) {
    return window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed();
}

template <typename Widget>
Widget* childShowing(QWidget* window, const QString& text) {
    if (window == nullptr) return nullptr;
    for (Widget* child : window->findChildren<Widget*>()) {
        if (child->text() == text && child->isVisible()) return child;
    }
    return nullptr;
}

void key(QWidget* window, Qt::Key code) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleKeyEvent<Queued>(window->windowHandle(), type, code,
                                                       Qt::NoModifier);
    }
}

// A press and release of the button at point of widget, as a mouse gives them.
void click(QWidget* widget, QPoint point, Qt::MouseButton button) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), point);
    const QPointF global = widget->mapToGlobal(point);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton,
                                                     Qt::NoButton, QEvent::MouseMove);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, button, button,
                                                     QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, global, Qt::NoButton, button,
                                                     QEvent::MouseButtonRelease);
}

void click(QWidget* widget) { click(widget, widget->rect().center(), Qt::LeftButton); }

QAction* menuAction(QMenu* menu, const QString& text) {
    if (menu == nullptr) return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

void clickMenuItem(QMenu* menu, QAction* action) {
    click(menu, menu->actionGeometry(action).center(), Qt::LeftButton);
}

struct Step {
    const char* what;
    // The program is ready for the step.
    std::function<bool()> ready;
    std::function<void()> act;
};

class GuiDriver : public QObject {
  public:
    GuiDriver() {
        steps_ = makeSteps();
        connect(&tick_, &QTimer::timeout, this, &GuiDriver::poll);
        tick_.start(kPollMs);
        clock_.start();
    }

  private:
    std::vector<Step> makeSteps() {
        const auto panel = [] { return topLevel("frmCtl"); };
        const auto board = [] { return topLevel("Form1"); };
        const auto options = [] { return topLevel("frmOption"); };
        const auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
        const auto question = [] {
            return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        };
        return {
            {"both windows shown", [=] { return shown(panel()) && shown(board()); },
             [=] {
                 // 系統 1 2 3, 区間 2, as typed on the keypad keys.
                 for (Qt::Key code : {Qt::Key_Slash, Qt::Key_1, Qt::Key_2, Qt::Key_3,
                                      Qt::Key_Asterisk, Qt::Key_2}) {
                     key(panel(), code);
                 }
             }},
            {"route 123 on the panel's display",
             [=] { return childShowing<QLabel>(panel(), QStringLiteral("123")) != nullptr; },
             [=] { key(panel(), Qt::Key_Return); }},
            {"the route set and its lamp test over",
             [=] {
                 QAbstractButton* step = childShowing<QAbstractButton>(panel(), "データ送り");
                 return step != nullptr && step->isEnabled();
             },
             [=] {
                 for (int i = 0; i < 3; ++i) key(panel(), Qt::Key_Right);
             }},
            {"the panel's 設定... button, after the steps",
             [=] { return childShowing<QAbstractButton>(panel(), "設定...") != nullptr; },
             [=] { click(childShowing<QAbstractButton>(panel(), "設定...")); }},
            {"the options dialog shown",
             [=] {
                 return shown(options()) &&
                        childShowing<QAbstractButton>(options(), QStringLiteral("OK"));
             },
             [=] { click(childShowing<QAbstractButton>(options(), QStringLiteral("OK"))); }},
            {"the options dialog closed", [=] { return !options()->isVisible(); },
             [=] { click(board(), board()->rect().center(), Qt::RightButton); }},
            {"the board's menu open", [=] { return menuAction(popup(), "表示倍率") != nullptr; },
             [=] { clickMenuItem(popup(), menuAction(popup(), "表示倍率")); }},
            {"the zoom menu open", [=] { return menuAction(popup(), "×2") != nullptr; },
             [=] { clickMenuItem(popup(), menuAction(popup(), "×2")); }},
            {"the board shown twice as large",
             [=] { return popup() == nullptr && board()->width() == 2 * 631; },
             [=] { QWindowSystemInterface::handleCloseEvent<Queued>(panel()->windowHandle()); }},
            {"the question whether to end",
             [=] { return question() != nullptr && question()->button(QMessageBox::Yes); },
             [=] { click(question()->button(QMessageBox::Yes)); }},
        };
    }

    void poll() {
        if (next_ == steps_.size()) return;
        const Step& step = steps_[next_];
        if (step.ready()) {
            std::fprintf(stderr, "gui driver: %s\n", step.what);
            ++next_;
            clock_.restart();
            step.act();
        } else if (clock_.elapsed() > kStepBoundMs) {
            std::fprintf(stderr, "gui driver: gave up waiting for %s\n", step.what);
            std::_Exit(3);
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer tick_;
    QElapsedTimer clock_;
};

}  // namespace

class GuiDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "gui_driver.json")

  public:
    QObject* create(const QString&, const QString&) override { return new GuiDriver; }
};

#include "gui_driver.moc"

// The real message boxes: which window a box belongs to, and that it opens over it.

#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/widgets/qt_message_host.h"

namespace {

// Shows a window away from the screen's edges, so that nothing pushes a box off its middle.
void showAt(QWidget& window, const QRect& geometry) {
    window.setGeometry(geometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// Leaves the program without an active window, as when the desktop has the focus: the
// window shown last becomes the active one and takes that away when it goes.
void deactivateAll() {
    QWidget passing;
    showAt(passing, QRect(0, 0, 50, 50));
    QVERIFY(QTest::qWaitForWindowActive(&passing));
    passing.hide();
    QTRY_COMPARE(QApplication::activeWindow(), nullptr);
}

}  // namespace

class QtMessageHostTest : public QObject {
    Q_OBJECT

  private slots:
    void boxBelongsToTheActiveWindowElseTheFallback() {
        QtMessageHost host;
        QWidget panel;
        host.setFallbackOwner(&panel);
        // Nothing to show it over: the middle of the screen.
        QCOMPARE(host.owner(), nullptr);

        showAt(panel, QRect(100, 100, 300, 200));
        QWidget board;
        showAt(board, QRect(300, 250, 300, 200));
        QVERIFY(QTest::qWaitForWindowActive(&board));
        QCOMPARE(host.owner(), &board);

        QDialog dialog(&board);
        QWidget* ownerWhileModal = nullptr;
        QTimer::singleShot(0, &dialog, [&] {
            ownerWhileModal = host.owner();
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(ownerWhileModal, &dialog);

        board.hide();
        deactivateAll();
        QCOMPARE(host.owner(), &panel);
        panel.hide();
        QCOMPARE(host.owner(), nullptr);
    }

    void boxOpensCentredOnTheFallbackOwnerAndAnswers() {
        QtMessageHost host;
        QWidget panel;
        host.setFallbackOwner(&panel);
        showAt(panel, QRect(150, 120, 360, 180));
        deactivateAll();

        QWidget* parent = nullptr;
        QPoint boxCentre;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            parent = box->parentWidget();
            boxCentre = box->frameGeometry().center();
            box->button(QMessageBox::Yes)->click();
        });
        const MessageAnswer answer =
            host.show(QStringLiteral("ハコベを終了しますか？"), QStringLiteral("ハコベの終了確認"),
                      MessageIcon::Question, MessageButtons::YesNo);

        QCOMPARE(answer, MessageAnswer::Yes);
        QCOMPARE(parent, &panel);
        // Qt centres a box on the middle of its owner's client area and guesses its frame.
        const QPoint off = boxCentre - panel.geometry().center();
        QVERIFY2(std::abs(off.x()) <= 12 && std::abs(off.y()) <= 12,
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
    }
};

QTEST_MAIN(QtMessageHostTest)
#include "qt_message_host_test.moc"

// The ticket-number labels are drawn in one installed family standing for their face, and
// look exactly as a plain label in their face, with Qt finding the face's substitutes, would.

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "board/label_faces.h"
#include "board/seiri_labels.h"
#include "board/widgets/seiri_num_label.h"

namespace {

QImage drawn(QLabel& label, const QFont& font, const QString& caption, bool enabled) {
    label.setFont(font);
    label.setText(caption);
    label.setAlignment(Qt::AlignCenter);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    label.setPalette(palette);
    label.setEnabled(enabled);
    label.setGeometry(0, 0, 52, 21);
    return label.grab().toImage();
}

}  // namespace

class SeiriNumLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { installLabelFaceSubstitutes(); }

    void drawnFamily() {
        // Neither label face is installed here; both stand for the first installed gothic.
        QVERIFY(!QFontDatabase::hasFamily(kSeiriNumFace));
        // (Qt keeps substitutes in lower case; family names match in any case.)
        for (const QString& face : {kSeiriNumFace, kSeiriWordFace}) {
            QVERIFY2(drawnLabelFamily(face).compare(u"IPAPGothic", Qt::CaseInsensitive) == 0,
                     qPrintable(drawnLabelFamily(face)));
        }
        // Any other face is drawn as it is named.
        QCOMPARE(drawnLabelFamily(QStringLiteral("IPAGothic")), QStringLiteral("IPAGothic"));
        QCOMPARE(drawnLabelFamily(QStringLiteral("No Such Face")), QStringLiteral("No Such Face"));
    }

    void looksAsAPlainLabel_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("number") << kSeiriNumFace << seiriNumText(7, false) << true;
        QTest::newRow("two digits") << kSeiriNumFace << seiriNumText(40, false) << true;
        QTest::newRow("zero padded") << kSeiriNumFace << seiriNumText(3, true) << true;
        QTest::newRow("word face") << kSeiriWordFace << QStringLiteral("整理券なし") << true;
        QTest::newRow("disabled") << kSeiriNumFace << seiriNumText(12, false) << false;
        QTest::newRow("empty") << kSeiriNumFace << QString() << true;
    }

    void looksAsAPlainLabel() {
        QFETCH(QString, face);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFont font(face);
        font.setPointSizeF(12.75);
        font.setBold(true);

        QLabel plain;
        SeiriNumLabel seiri(QString(), nullptr);
        const QImage expected = drawn(plain, font, caption, enabled);
        const QImage actual = drawn(seiri, font, caption, enabled);
        // The label keeps the face it was given.
        QCOMPARE(seiri.font().family(), face);
        QCOMPARE(actual, expected);
    }
};

QTEST_MAIN(SeiriNumLabelTest)
#include "seiri_num_label_test.moc"

// The application font names IPA Gothic after the desktop's face: Latin text keeps the
// desktop's face and metrics, and a generic family name is not kept in front of IPA Gothic.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "platform/widgets/japanese_face.h"

// Both slots change the application's font, which outlives them. Qt Test runs them in the order
// declared, so the first still sees the desktop's own font and the second puts its own in place.
class JapaneseFaceTest : public QObject {
    Q_OBJECT

  private slots:
    void latinTextKeepsTheDesktopsFace() {
        const QFont before = QApplication::font();
        // QFontInfo gives the face really in use, where QFont would only repeat the family that
        // was asked for.
        const QString desktopFace = QFontInfo(before).family();
        const QString latin = QStringLiteral("OFF ON1 ON2 Reset 0123456789");
        const int latinWidth = QFontMetrics(before).horizontalAdvance(latin);

        preferJapaneseFace();

        const QFont after = QApplication::font();
        QCOMPARE(after.families(), (QStringList{desktopFace, QStringLiteral("IPAGothic")}));
        QCOMPARE(QFontInfo(after).family(), desktopFace);
        QCOMPARE(after.pointSizeF(), before.pointSizeF());
        // An equal width shows that the Latin letters and digits are still taken from the
        // desktop's face, not from IPA Gothic.
        QCOMPARE(QFontMetrics(after).horizontalAdvance(latin), latinWidth);
        QFont bold = after;
        bold.setBold(true);
        QCOMPARE(QFontInfo(bold).family(), desktopFace);
        QVERIFY(QFontInfo(bold).bold());
    }

    void aGenericDesktopFamilyIsResolvedFirst() {
        QFont generic(QStringLiteral("Sans Serif"));
        generic.setPointSize(9);
        QApplication::setFont(generic);

        preferJapaneseFace();

        const QStringList families = QApplication::font().families();
        QCOMPARE(families.size(), 2);
        QVERIFY(families.first() != QStringLiteral("Sans Serif"));
        // The generic name must be replaced by the face it resolves to.
        QCOMPARE(families.first(), QFontInfo(generic).family());
        QCOMPARE(families.last(), QStringLiteral("IPAGothic"));
    }
};

QTEST_MAIN(JapaneseFaceTest)
#include "japanese_face_test.moc"

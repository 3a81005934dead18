// The announcement group through the real panel: 戻し and 送り at both ends, the fares stepping
// along by the step flag, the pre-announcement sounds and their channels, and the group's
// states without a file or without a speech engine.

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "control/widgets/frmctl.h"
#include "tests/app/hakobe_fixture.h"

namespace {

QStringList spoken(const QString& text) { return {"StopSpeech", "SpeakText:" + text}; }

}  // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

  private slots:
    void backRightAfterLoadingMovesToTheFirstSilently() {
        HakobeFixture f;
        f.writeRoute(12, 6);
        f.writeTape(12, {"つぎは一番,0,1", "つぎは二番,0,2", "つぎは三番,0,0"});
        f.setRoute("12", "2");
        QVERIFY(f.voice);
        f.sound.plays.clear();

        f.click(f.panel().cmdTapeBack);
        QCOMPARE(f.system().tape().GetTapePos(), 1);
        QVERIFY(f.sound.plays.empty());
        QVERIFY(f.voice->calls.isEmpty());

        f.click(f.panel().cmdTapeNext);
        QCOMPARE(f.system().tape().GetTapePos(), 2);
        QCOMPARE(f.voice->calls, spoken("つぎは二番"));
        // SndTapeAlways is the default: its sound, waited for, on S3.
        QCOMPARE(f.sound.plays, (std::vector<SoundRequest>{{"tape.wav", "S3", -1, 0}}));
        // No step flag: the fares stay.
        QCOMPARE(f.fares().DataPos, int16_t{1});
    }

    void nextRightAfterLoadingSpeaksTheFirst() {
        HakobeFixture f;
        f.writeRoute(12, 6);
        f.writeTape(12, {"つぎは一番,0,1", "つぎは二番,0,2"});
        f.setRoute("12", "2");
        f.click(f.panel().cmdTapeNext);
        QCOMPARE(f.system().tape().GetTapePos(), 1);
        QCOMPARE(f.voice->calls, spoken("つぎは一番"));
    }

    void endsStillStepTheFaresByTheirFlag() {
        HakobeFixture f;
        f.writeRoute(12, 8);
        f.writeTape(12, {"始発です,1,1", "途中です,0,0", "終点です,1,3"});
        f.setRoute("12", "2");
        frmCtl& panel = f.panel();
        auto expectAt = [&](int tapePos, int dataPos) {
            QCOMPARE(f.system().tape().GetTapePos(), tapePos);
            QCOMPARE(f.fares().DataPos, static_cast<int16_t>(dataPos));
            QCOMPARE(f.system().shownChimei(), stopName(dataPos + 1));
        };

        f.click(panel.cmdTapeNext);  // 1, flag 1: one stop on
        expectAt(1, 2);
        f.click(panel.cmdTapeNext);  // 2, flag 0
        expectAt(2, 2);
        f.click(panel.cmdTapeNext);  // 3, flag 1
        expectAt(3, 3);

        // At the last announcement 送り neither sounds nor speaks, but its flag steps again.
        f.voice->calls.clear();
        f.sound.plays.clear();
        f.click(panel.cmdTapeNext);
        expectAt(3, 4);
        f.click(panel.cmdTapeNext);
        expectAt(3, 5);
        QVERIFY(f.voice->calls.isEmpty());
        QCOMPARE(f.sound.plays,
                 (std::vector<SoundRequest>{{"step.wav", "S2", 0, 0}, {"step.wav", "S2", 0, 0}}));

        f.click(panel.cmdTapeBack);  // 2, flag 0
        expectAt(2, 5);
        f.click(panel.cmdTapeBack);  // 1, flag 1: one stop back
        expectAt(1, 4);
        QCOMPARE(f.voice->calls, spoken("途中です") + spoken("始発です"));

        // At the first announcement 戻し is silent and steps back at each press.
        f.voice->calls.clear();
        f.sound.plays.clear();
        f.click(panel.cmdTapeBack);
        expectAt(1, 3);
        f.click(panel.cmdTapeBack);
        expectAt(1, 2);
        QVERIFY(f.voice->calls.isEmpty());
        QCOMPARE(f.sound.plays.size(), std::size_t{2});
    }

    void preAnnouncementSounds_data() {
        QTest::addColumn<int>("always");  // SndTapeAlways as stored
        QTest::addColumn<int>("sync");
        QTest::addColumn<QStringList>("sounds");  // file@channel
        // 送り to 1, 2, 3, then 戻し to 2 and 1; the flags are 0, 2 and 4.
        const QStringList alwaysSounds{"tape.wav@S3", "tape.wav@S3", "tape.wav@S3", "tape2.wav@S2"};
        QTest::newRow("always") << -1 << -1 << alwaysSounds;
        // Any non-zero state selects an option button.
        QTest::newRow("always, stored as 1") << 1 << -1 << alwaysSounds;
        QTest::newRow("by flag") << 0 << -1 << QStringList{"tape2.wav@S3", "tape2.wav@S2"};
        QTest::newRow("by flag, not waiting")
            << 0 << 0 << QStringList{"tape2.wav@S3", "tape2.wav@S2"};
    }
    void preAnnouncementSounds() {
        QFETCH(int, always);
        QFETCH(int, sync);
        QFETCH(QStringList, sounds);
        HakobeFixture f;
        f.editOptions([&](OptionInfo& o) {
            SoundInfo& s = o.SoundInfo;
            s.SndTapeAlways = static_cast<int16_t>(always);
            s.SndTapeByFlag = always ? 0 : -1;
            s.SndTapeSync = static_cast<int16_t>(sync);
            s.SndTapeAsync = sync == 0 ? -1 : 0;
        });
        f.writeRoute(12, 6);
        f.writeTape(12, {"\"一番, です\",0,0", "二番,0,2", "三番,0,4"});
        f.setRoute("12", "1");
        f.sound.plays.clear();

        for (int i = 0; i < 3; ++i) f.click(f.panel().cmdTapeNext);
        for (int i = 0; i < 2; ++i) f.click(f.panel().cmdTapeBack);

        QStringList played;
        for (const SoundRequest& play : f.sound.plays) {
            QCOMPARE(play.sync, static_cast<int16_t>(sync));
            played << play.fileName + "@" + play.channel;
        }
        QCOMPARE(played, sounds);
        QCOMPARE(f.voice->calls, spoken("一番, です") + spoken("二番") + spoken("三番") +
                                     spoken("二番") + spoken("一番, です"));
        QCOMPARE(f.fares().DataPos, int16_t{0});
    }

    void routeWithoutAnnouncementsDisablesTheGroupQuietly() {
        HakobeFixture f;
        f.writeRoute(12, 6);
        f.writeRoute(13, 6);
        f.writeTape(13, {"一番,0,0", "二番,0,0", "三番,0,0"});
        f.setRoute("13", "1");
        QVERIFY(f.panel().grpS_Tape->isEnabled());

        f.setRoute("12", "2");
        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(!f.panel().grpS_Tape->isEnabled());
        QCOMPARE(f.system().shownChimei(), stopName(2));
        QCOMPARE(f.fares().DataPos, int16_t{1});

        // An empty file disables it too; another route's file brings it back with its count.
        f.writeTape(12, {});
        f.setRoute("13", "1");
        QCOMPARE(f.system().tape().GetTapeCount(), 3);
        QVERIFY(f.panel().grpS_Tape->isEnabled());
        f.setRoute("12", "1");
        QVERIFY(!f.panel().grpS_Tape->isEnabled());
        QVERIFY(f.messages.shown.isEmpty());
    }

    // The program makes its voice once the audio module has loaded, after the windows are
    // shown: a route set before that, or the board cleared meanwhile, ends as if the voice had
    // been made first.
    void aVoiceMadeLateEndsAsIfMadeFirst_data() {
        QTest::addColumn<bool>("speech");
        QTest::addColumn<bool>("announcements");  // the route set before has a file
        QTest::addColumn<bool>("cleared");        // the board is cleared when the voice comes
        for (bool speech : {true, false}) {
            for (bool announcements : {true, false}) {
                for (bool cleared : {false, true}) {
                    QTest::addRow("speech %d, file %d, cleared %d", speech, announcements, cleared)
                        << speech << announcements << cleared;
                }
            }
        }
    }
    void aVoiceMadeLateEndsAsIfMadeFirst() {
        QFETCH(bool, speech);
        QFETCH(bool, announcements);
        QFETCH(bool, cleared);
        HakobeFixture f(speech, {}, true);
        frmCtl& panel = f.panel();
        QCOMPARE(panel.grpS_Tape->title(), QStringLiteral("音合使用不可"));
        QVERIFY(!panel.grpS_Tape->isEnabled());

        f.writeRoute(12, 6);
        if (announcements) f.writeTape(12, {"一番,0,0", "二番,0,0"});
        f.setRoute("12", "1");
        if (cleared) f.click(panel.Check1);
        f.makeVoice();
        QCOMPARE(panel.grpS_Tape->title(),
                 speech ? QStringLiteral("音合使用可") : QStringLiteral("音合使用不可"));
        QCOMPARE(panel.grpS_Tape->isEnabled(), speech && announcements && !cleared);
        if (cleared) {
            // Releasing enables the group whenever there is a voice, a file or not.
            f.click(panel.Check1);
            QCOMPARE(panel.grpS_Tape->isEnabled(), speech);
        }
        QCOMPARE(panel.cmdTapeNext->isEnabled(), speech && announcements);
        if (!speech || !announcements) return;
        f.click(panel.cmdTapeNext);
        QCOMPARE(f.voice->calls, spoken("一番"));
    }

    // A route with announcements, then one without, before the voice: the group ends as when
    // the voice came first: disabled, its buttons ready for the next file.
    void aVoiceMadeAfterAFileAndAFailureEndsAsIfMadeFirst() {
        auto statesAfterTwoRoutes = [](bool voiceLater) {
            HakobeFixture f(true, {}, voiceLater);
            f.writeRoute(12, 6);
            f.writeRoute(13, 6);
            f.writeTape(13, {"一番,0,0"});
            f.setRoute("13", "1");
            f.setRoute("12", "1");
            if (voiceLater) f.makeVoice();
            const frmCtl& panel = f.panel();
            // The buttons' own state, which shows once the group is enabled again.
            return std::pair{panel.grpS_Tape->isEnabled(),
                             panel.cmdTapeNext->isEnabledTo(panel.grpS_Tape)};
        };
        const auto first = statesAfterTwoRoutes(false);
        QCOMPARE(first, std::pair(false, true));
        QCOMPARE(statesAfterTwoRoutes(true), first);
    }

    void groupStates_data() {
        QTest::addColumn<bool>("speech");
        QTest::addColumn<QString>("caption");
        QTest::newRow("speech") << true << "音合使用可";
        QTest::newRow("no speech") << false << "音合使用不可";
    }
    void groupStates() {
        QFETCH(bool, speech);
        QFETCH(QString, caption);
        HakobeFixture f(speech);
        frmCtl& panel = f.panel();
        QCOMPARE(panel.grpS_Tape->title(), caption);
        QCOMPARE(panel.grpS_Tape->isEnabled(), speech);
        // The buttons wait for a loaded file.
        QVERIFY(!panel.cmdTapeNext->isEnabled());

        f.writeRoute(12, 6);
        f.writeTape(12, {"一番,1,1"});
        f.setRoute("12", "1");
        QCOMPARE(panel.grpS_Tape->title(), caption);
        QCOMPARE(panel.grpS_Tape->isEnabled(), speech);
        QCOMPARE(panel.cmdTapeNext->isEnabled(), speech);
        QCOMPARE(panel.cmdTapeStop->isEnabled(), speech);
        QCOMPARE(panel.cmdTapeSet->isEnabled(), speech);
        QVERIFY(f.messages.shown.isEmpty());
        if (!speech) return;

        f.click(panel.cmdTapeStop);
        f.click(panel.cmdTapeSet);
        QCOMPARE(f.voice->calls, QStringList({"StopSpeech", "ShowAdjustDialog:音声の調節"}));
        QCOMPARE(f.voice->dialogOwner, static_cast<QWidget*>(&panel));
    }
};

QTEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"

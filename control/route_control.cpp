/*
 * Sets a route, moves between its stops and draws the current one on the board. Setting a route
 * loads the tape and the fare table, runs a lamp test and then draws the first stop; stepping, and
 * the tape buttons through it, moves the position in the same table. Drawing a stop comes down to
 * showRow, which lets events run halfway, so another handler can start inside it or inside the
 * lamp test. The members lampTest_, cleared_, shownRoute_ and displayChanges_ tell such a nested
 * call, and the call it interrupted, what may still be drawn.
 */
#include "control/route_control.h"

#include <algorithm>

#include "control/control_ports.h"
#include "control/fare_load_message.h"
#include "control/fare_table.h"
#include "platform/platform_ports.h"
#include "platform/problem_text.h"
#include "platform/runtime_error.h"
#include "sound/mdl_s_tape.h"
#include "sound/sound_ports.h"
#include "ticket/seiriken_host.h"

namespace {

constexpr int FareCells = 40;
const QString kTitle = QStringLiteral("ハコベ");

// The folder with its separator, unless it is empty. Paths from Windows settings may end in
// a backslash, which counts as a separator too.
QString withSeparator(const QString& folder) {
    // An empty folder stays empty: a separator alone would turn a relative path into one from the
    // root.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\')) {
        return folder;
    }
    return folder + u'/';
}

// The decimal number at the start of a text (blanks before it skipped), as the panel's digit
// inputs give it; 0 when there is none.
int leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    int value = 0;
    // Only ASCII digits count, since isDigit() also accepts full-width ones, for which subtracting
    // '0' gives no digit value. The cap keeps a long text from overflowing: "1234567" gives 999999
    // and stays there.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i) {
        value = std::min(value * 10 + (text[i].unicode() - '0'), 999999);
    }
    return value;
}

// Doubles a fare, 180 giving 360, but passes -1 through, which doubling would turn into -2. From
// 16384 up the result no longer fits 16 bits and it throws, so whoever draws a row must catch
// RuntimeError.
int16_t lateNightFare(int16_t fare) {
    if (fare == -1) return -1;
    const int doubled = 2 * fare;
    if (doubled < INT16_MIN || doubled > INT16_MAX) throw RuntimeError(err::Overflow);
    return static_cast<int16_t>(doubled);
}

}  // namespace

RouteControl::RouteControl(Services services) : s_(std::move(services)) {}

// The file is named by the number, not the typed text: "007" gives 7.hy3 and an empty text 0.hy3.
QString routeFarePath(const QString& fareFolder, const QString& routeText) {
    return withSeparator(fareFolder) + QString::number(leadingNumber(routeText)) + ".hy3";
}

void RouteControl::RouteSet(int page) {
    s_.problems.clearProblems();
    const DataDirInfo folders = s_.options.DataDirInfo();
    const QString fareFolder = withSeparator(folders.FareDataDir);
    const QString tapeFolder = withSeparator(folders.TapeDataDir);

    s_.sound.SndPlay(s_.options.SoundInfo().SndRouteSet, QStringLiteral("S1"), 0, 0);

    FareTable& fares = s_.fares;
    fares.RouteText = s_.panel.routeInput(page);
    const int section = leadingNumber(s_.panel.sectionInput(page));
    // An empty or zero section becomes 1, and 450 becomes 300. A start above FareCells is
    // accepted; showRow then writes no fares.
    fares.StartSection = static_cast<int16_t>(std::clamp(section, 1, 300));
    const QString route = QString::number(leadingNumber(fares.RouteText));

    bool loaded = false;
    try {
        s_.tape.TapeLoad(tapeFolder, route);

        const QString path = routeFarePath(folders.FareDataDir, fares.RouteText);
        const FareLoadResult result = fares.LoadFareFile(path, fares.StartSection);
        if (result.status != FareLoadResult::Loaded) {
            report(fareLoadMessage(result, path));
            returnToShownRoute(page);
            return;
        }
        // From here the table holds the new route, so a later error is only reported; before this
        // point the inputs go back to the route shown earlier.
        loaded = true;

        // The board shows no stop until the new one: a late-night switch handled in the lamp
        // test's event pass must leave the lamps lit.
        lampTest_ = true;
        showChimei(QStringLiteral("系統設定"));
        for (int i = 1; i <= FareCells; ++i) s_.board.resetFare(i, true);
        // The events must run before the wait holds the thread, or the lit lamps might not be
        // painted in time.
        s_.pump.letEventsRun();
        s_.pump.block(3000);
        for (int i = 1; i <= FareCells; ++i) s_.board.setFareValue(i, int16_t{0});
        s_.panel.enableStepping();
        const SeiriPrevInfo prev = s_.options.SeiriPrevInfo();
        // The date is fixed here for the keep mode; ticketDate() asks for today's again in the
        // print mode.
        RouteSetDate_ = isSelected(prev.DateModePrint) || isSelected(prev.DateModeKeep)
                            ? todayText()
                            : prev.FixedDate;
        lampTest_ = false;
        // Recorded before drawing, so that an error while drawing the first stop still leaves this
        // route as the one to return to.
        shownRoute_ = ShownRoute{fares.RouteText, fares.StartSection};
        DispData(static_cast<int16_t>(fares.DataPos + 1));
    } catch (const RuntimeError& e) {
        // An error can leave the lamp test halfway; with the flag still set ShowStopAgain would do
        // nothing from then on.
        lampTest_ = false;
        report(e.description());
        if (!loaded) returnToShownRoute(page);
    }
}

void RouteControl::DispData(int16_t n) { showRow(n, NameShown::Again); }

void RouteControl::showRow(int16_t n, NameShown name) {
    const FareRow& row = s_.fares.row(n);
    const DegitOptInfo info = s_.options.DegitOptInfo();
    const bool lateNight = s_.panel.lateNight();

    // Cells below the start section are not written here: with section 5, cells 1 to 4 keep what
    // they had, zero after the lamp test.
    for (int i = s_.fares.StartSection; i <= FareCells; ++i) {
        const int16_t fare = row.Col(i);
        s_.board.setFareValue(i, lateNight ? lateNightFare(fare) : fare);
    }

    // Information digits overwrite whatever their cell shows; an index from a damaged
    // settings file that names no cell or column shows nothing.
    auto cellOf = [](Index16 index) { return index >= 0 && index < FareCells ? index + 1 : 0; };
    if (info.InfoOrderUse == 1 && cellOf(info.InfoOrderCell)) {
        // Rows count from 1, so the first stop shows 0 when the order starts from zero.
        const int16_t order = info.InfoOrderFromZero == 1 ? n - 1 : n;
        s_.board.setFareValue(cellOf(info.InfoOrderCell), order);
    }
    if (info.InfoSeiriUse == 1 && cellOf(info.InfoSeiriCell)) {
        s_.board.setFareValue(cellOf(info.InfoSeiriCell), row.SeiriNum);
    }
    if (info.InfoRouteUse == 1 && cellOf(info.InfoRouteCell)) {
        s_.board.setFareValue(cellOf(info.InfoRouteCell), s_.fares.RouteText);
    }
    if (info.InfoColUse == 1 && cellOf(info.InfoColCell) && info.InfoColColumn >= 0 &&
        info.InfoColColumn < FareRow::ColCount) {
        // The setting counts columns from 0 and Col() from 1. The value is shown as stored, not
        // doubled at late night.
        s_.board.setFareValue(cellOf(info.InfoColCell), row.Col(info.InfoColColumn + 1));
    }

    const QString date = ticketDate();
    s_.panel.clearPreview();
    const SeiriPrevInfo prev = s_.options.SeiriPrevInfo();
    if (prev.UseSeiriPrev == 1) {
        QString refusal;
        const QImage ticket =
            RZ4_DrawSeiriken(prev.SeiriPlgPath,
                             {.chimei = row.Chimei,
                              .date = date,
                              .time = s_.now().time().toString(QStringLiteral("hh:mm:ss")),
                              .route = leadingNumber(s_.fares.RouteText),
                              .seiriNum = row.SeiriNum,
                              .position = n,
                              .corp = s_.panel.companyIndex()},
                             &refusal);
        // Whatever the plug-in draws, or does not draw, is shown.
        if (!ticket.isNull()) s_.panel.showPreview(ticket);
        if (!refusal.isEmpty()) {
            s_.problems.reportProblem(
                problemText(QStringLiteral("整理券を描けません"), prev.SeiriPlgPath, refusal));
        }
    }
    // A step handled while the events run shows its own stop, name included, and a display
    // clear leaves the display blank; this stop's name must not then replace either.
    const uint64_t shown = ++displayChanges_;
    s_.pump.letEventsRun();
    // If the counter was 7 before the events ran and a nested step made it 8, this older call ends
    // here, without telling stopShown_ either.
    if (shown != displayChanges_) return;
    if (name == NameShown::InPlace && row.Chimei == shownChimei_) {
        s_.board.redrawChimei();
    } else {
        showChimei(row.Chimei);
    }
    if (stopShown_) stopShown_(n, row.Chimei);
}

void RouteControl::StepData(int direction) {
    FareTable& fares = s_.fares;
    // The last row is bounded by the table too, so a count that disagrees with it can never
    // lead past row 301.
    const int lastPos = std::min<int>(fares.DataCount, FareTable::RowCount) - 1;
    // Direction 0 steps back, any other value forward. DataPos runs from 0 to lastPos, so five
    // rows allow 0 to 4; at either end nothing moves and no sound plays. An empty table gives
    // lastPos -1, which refuses a forward step too.
    if (direction == 0) {
        if (fares.DataPos <= 0) return;
        fares.DataPos -= 1;
    } else {
        if (fares.DataPos >= lastPos) return;
        fares.DataPos += 1;
    }

    const SoundInfo sound = s_.options.SoundInfo();
    std::optional<QString> file;
    if (isSelected(sound.SndStepAlways)) {
        file = sound.SndStepFile;
    } else if (sound.SndStepColumn >= 0 && sound.SndStepColumn < FareRow::ColCount) {
        // DataPos has already moved, so the sound is chosen by the row stepped to. Values other
        // than 1 to 3 leave file unset, and nothing is played.
        switch (fares.row(fares.DataPos + 1).Col(sound.SndStepColumn + 1)) {
            case 1:
                file = sound.SndStepFile1;
                break;
            case 2:
                file = sound.SndStepFile2;
                break;
            case 3:
                file = sound.SndStepFile3;
                break;
        }
    }
    if (file) {
        s_.sound.SndPlay(*file, QStringLiteral("S2"), sound.SndStepSync, 0);
    }
    showCurrentStop();
}

void RouteControl::Check1_Click(bool pressed) {
    cleared_ = pressed;
    if (pressed) {
        // Makes a showRow waiting in its event pass give up, so that it cannot write its name over
        // the blank display.
        ++displayChanges_;
        showChimei(QString());
        for (int i = 1; i <= FareCells; ++i) s_.board.resetFare(i, false);
        s_.board.stopClock();
        s_.panel.lockInput();
        return;
    }
    s_.panel.unlockInput(s_.tape.TapeEnabled());
    s_.board.resumeClock();
    showCurrentStop();
}

// Redraws the current stop in place, so an unchanged name is not set anew. Does nothing before the
// first route, while the display is cleared or during the lamp test.
void RouteControl::ShowStopAgain() {
    if (!shownRoute_ || cleared_ || lampTest_) return;
    try {
        showRow(static_cast<int16_t>(s_.fares.DataPos + 1), NameShown::InPlace);
    } catch (const RuntimeError& e) {
        report(e.description());
    }
}

void RouteControl::cmdTapeBack_Click() {
    s_.tape.TapeBack();
    // The flag is read at the position the tape has just moved to; 1 makes the fare display step
    // along with it.
    if (s_.tape.GetTapeStepFlag(s_.tape.GetTapePos()) == 1) StepData(0);
}

void RouteControl::cmdTapeNext_Click() {
    s_.tape.TapeNext();
    if (s_.tape.GetTapeStepFlag(s_.tape.GetTapePos()) == 1) StepData(1);
}

QString RouteControl::ticketDate() const {
    const SeiriPrevInfo prev = s_.options.SeiriPrevInfo();
    if (isSelected(prev.DateModePrint)) return todayText();
    if (isSelected(prev.DateModeKeep)) return RouteSetDate_;
    return prev.FixedDate;
}

void RouteControl::showCurrentStop() {
    try {
        DispData(static_cast<int16_t>(s_.fares.DataPos + 1));
    } catch (const RuntimeError& e) {
        report(e.description());
    }
}

// Puts the last route shown back into both the table and the page's inputs. Before any route was
// set, the table gets section 0 but the input is left empty.
void RouteControl::returnToShownRoute(int page) {
    FareTable& fares = s_.fares;
    fares.RouteText = shownRoute_ ? shownRoute_->routeText : QString();
    fares.StartSection = shownRoute_ ? shownRoute_->startSection : int16_t{0};
    s_.panel.showRouteInput(page, fares.RouteText,
                            shownRoute_ ? QString::number(fares.StartSection) : QString());
}

// Names go to the board through here so that shownChimei_ matches it; showRow relies on that to
// choose between redrawing and setting.
void RouteControl::showChimei(const QString& text) {
    shownChimei_ = text;
    s_.board.setChimei(text);
}

void RouteControl::report(const QString& text) {
    s_.messages.show(text, kTitle, MessageIcon::None, MessageButtons::Ok);
}

QString RouteControl::todayText() const {
    return s_.now().date().toString(QStringLiteral("MM-dd-yyyy"));
}

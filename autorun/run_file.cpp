/*
 * Turns the text of an automatic-run script into a list of typed steps, or into one error naming
 * the first line at fault. Reading from a path checks the encoding and hands the text on; the text
 * is cut into lines, stripped of comments, split into words, and each remaining line becomes one
 * step. Parsing only builds the plan and starts no action. A single bad line discards the whole
 * plan, so a caller never gets part of a script.
 */
#include "autorun/run_file.h"

#include <cmath>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

using Kind = RunStep::Kind;

// Only ASCII 0 to 9 pass, so a sign or full-width digits fail. The text is never turned into a
// number, which keeps leading zeros: "007" stays three digits.
bool isDigits(const QString& text, int maxDigits) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return !text.isEmpty() && text.size() <= maxDigits && digits.match(text).hasMatch();
}

// Overflow counts as a failure just as stray letters do, so the range checks of the callers only
// see values that were really written.
std::optional<int> parseInt(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Route and section as the keypad takes them.
std::optional<QString> routeProblem(const QString& route, const QString& section) {
    if (!isDigits(route, kRouteDigitsMax)) {
        return QStringLiteral("系統は 1〜%1 桁の数字で書いてください: %2")
            .arg(kRouteDigitsMax)
            .arg(route);
    }
    if (!isDigits(section, kSectionDigitsMax)) {
        return QStringLiteral("区間は 1〜%1 桁の数字で書いてください: %2")
            .arg(kSectionDigitsMax)
            .arg(section);
    }
    return std::nullopt;
}

// An empty step is what marks failure; problem carries text only then.
struct LineResult {
    std::optional<RunStep> step;
    QString problem;
};

LineResult bad(const QString& problem) { return {std::nullopt, problem}; }

// Needs at least one word, since words[0] is read unchecked; parseRunText skips blank lines for
// this reason. Each branch checks the word count before it indexes further.
LineResult parseLine(const QStringList& words, int line) {
    RunStep step;
    step.line = line;
    const QString& word = words[0];
    const auto count = words.size();

    if (word == u"route") {
        if (count != 3) return bad(QStringLiteral("route には系統と区間を書いてください"));
        if (auto problem = routeProblem(words[1], words[2])) return bad(*problem);
        step.kind = Kind::Route;
        step.route = words[1];
        step.section = words[2];
        return {step, {}};
    }
    if (word == u"tour") {
        // Four words, as in "tour 12 3 --dwell", are refused here, so words[3] and words[4] both
        // exist once the count is 5.
        if (count != 3 && count != 5) {
            return bad(QStringLiteral("tour には系統と区間、続けて --dwell と時間を書けます"));
        }
        if (auto problem = routeProblem(words[1], words[2])) return bad(*problem);
        step.kind = Kind::Tour;
        step.route = words[1];
        step.section = words[2];
        step.ms = kTourDefaultDwellMs;
        if (count == 5) {
            if (words[3] != u"--dwell") {
                return bad(
                    QStringLiteral("tour の後ろに書けるのは --dwell だけです: %1").arg(words[3]));
            }
            const std::optional<int64_t> dwell = parseRunDuration(words[4]);
            if (!dwell) {
                return bad(QStringLiteral("時間は 2.5s や 500ms のように書いてください: %1")
                               .arg(words[4]));
            }
            step.ms = *dwell;
        }
        return {step, {}};
    }
    if (word == u"scroll") {
        if (count != 3) return bad(QStringLiteral("scroll には速度と間隔を書いてください"));
        const std::optional<int> speed = parseInt(words[1]);
        const std::optional<int> wait = parseInt(words[2]);
        // The test for a missing value must come first, as the comparisons dereference it. When
        // both numbers are wrong, only the speed is reported.
        if (!speed || *speed < kScrollSpeedMin || *speed > kScrollSpeedMax) {
            return bad(QStringLiteral("スクロール速度は %1〜%2 です: %3")
                           .arg(kScrollSpeedMin)
                           .arg(kScrollSpeedMax)
                           .arg(words[1]));
        }
        if (!wait || *wait < kScrollWaitMin || *wait > kScrollWaitMax) {
            return bad(QStringLiteral("スクロール間隔は %1〜%2 です: %3")
                           .arg(kScrollWaitMin)
                           .arg(kScrollWaitMax)
                           .arg(words[2]));
        }
        step.kind = Kind::Scroll;
        step.speed = *speed;
        step.wait = *wait;
        return {step, {}};
    }
    if (word == u"wait") {
        if (count != 2)
            return bad(QStringLiteral("wait には時間か sound か scroll を書いてください"));
        // These two waits end on an event rather than a time, so they carry no ms and add nothing
        // to RunPlan::waitMs.
        if (words[1] == u"sound") {
            step.kind = Kind::WaitSound;
            return {step, {}};
        }
        if (words[1] == u"scroll") {
            step.kind = Kind::WaitScroll;
            return {step, {}};
        }
        const std::optional<int64_t> ms = parseRunDuration(words[1]);
        if (!ms) {
            return bad(
                QStringLiteral("時間は 2.5s や 500ms のように書いてください: %1").arg(words[1]));
        }
        step.kind = Kind::Wait;
        step.ms = *ms;
        return {step, {}};
    }
    // A lone word is looked up with an empty argument.
    const QString argument = count >= 2 ? words[1] : QString();
    const OperatorActionEntry* entry = findOperatorAction(word, argument);
    // Route and scroll are the lines above; the options dialog waits for a person.
    if (entry == nullptr || entry->action == OperatorAction::OpenOptions || count > 2) {
        return bad(QStringLiteral("知らない動作です: %1").arg(words.join(u' ')));
    }
    step.kind = Kind::Action;
    step.action = entry->action;
    return {step, {}};
}

}  // namespace

QString RunFileError::text() const {
    return line > 0 ? QStringLiteral("%1 行目: %2").arg(line).arg(reason) : reason;
}

// Counts only timed waits; the dwell of a tour is left out, so the limit on a run's total does not
// cover it.
int64_t RunPlan::waitMs() const {
    int64_t total = 0;
    for (const RunStep& step : steps) {
        if (step.kind == Kind::Wait) total += step.ms;
    }
    return total;
}

// A unit is required and a sign is not accepted: "2.5s" gives 2500, while "500", "-1s" and ".5s"
// give nothing.
std::optional<int64_t> parseRunDuration(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)(s|ms)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double number = match.captured(1).toDouble();
    const double ms = match.captured(2) == u"s" ? number * 1000.0 : number;
    // Anything longer than a whole run may wait is refused as it stands.
    if (ms > static_cast<double>(kRunWaitLimitMs)) return std::nullopt;
    // Rounding follows the limit test, so llround only gets values in range: 1.5ms becomes 2 and
    // 0.4ms becomes 0.
    return static_cast<int64_t>(std::llround(ms));
}

RunFileResult parseRunText(const QString& text) {
    RunPlan plan;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        QString content = lines[i];
        // A # cuts the line even inside a word: "route 12#3" is read as "route 12" and refused for
        // its word count.
        if (const qsizetype hash = content.indexOf(u'#'); hash >= 0) content.truncate(hash);
        // \s also takes the CR that splitting at LF leaves on files with CR LF line ends.
        const QStringList words =
            content.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        LineResult result = parseLine(words, line);
        if (!result.step) return {std::nullopt, RunFileError{line, result.problem}};
        plan.steps.push_back(*result.step);
    }
    if (plan.waitMs() > kRunWaitLimitMs) {
        return {std::nullopt,
                RunFileError{0, QStringLiteral("待ち時間の合計が 24 時間を超えています。")}};
    }
    return {plan, std::nullopt};
}

RunFileResult readRunFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                RunFileError{0, QStringLiteral("自動運転ファイルを開けません: %1").arg(path)}};
    }
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    // Decoding puts replacement characters in place of invalid bytes without failing, so damage
    // shows only when the text is encoded again and compared.
    if (text.toUtf8() != bytes) {
        return {std::nullopt,
                RunFileError{
                    0, QStringLiteral("自動運転ファイルが UTF-8 ではありません: %1").arg(path)}};
    }
    return parseRunText(text);
}

/*
 * Feeds one set of values to a DegitModel and prints what the model then holds and shows, as one
 * JSON line. The words are read as pairs of flag and value into CellArgs, and the model is created
 * only once the whole command line has been accepted. The static registration at the end ties the
 * command's name to runCell.
 */
#include <QStringList>

#include "board/degit_model.h"
#include "tools/command.h"
#include "tools/json.h"

namespace {

constexpr char kUsage[] =
    "cell --keta K [--size S] [--zeromode Z] [--fill F] [--shift H] (--int N | --text T)";

struct CellArgs {
    int16_t keta = 0;
    int16_t size = 0;
    int16_t zeroMode = 0;
    int16_t fill = 0;
    int16_t shift = 0;
    std::optional<DegitValue> value;
};

bool readInt16(const QString& text, int16_t& out) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt accepts the wider int range, so the 16-bit limits are checked before the cast; out is
    // untouched on failure.
    if (!ok || value < -32768 || value > 32767) {
        return false;
    }
    out = static_cast<int16_t>(value);
    return true;
}

int runCell(const QStringList& args) {
    CellArgs cell;
    // Kept apart from the number, because 0 is also what keta holds when the flag is absent.
    bool hasKeta = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& flag = args[i];
        if (i + 1 >= args.size()) {
            return usageError(kUsage, QStringLiteral("%1 needs a value").arg(flag));
        }
        // The next word is taken as the value whatever it looks like, so "--shift -2" works.
        const QString& value = args[++i];
        bool ok = true;
        if (flag == u"--keta") {
            ok = readInt16(value, cell.keta);
            hasKeta = true;
        } else if (flag == u"--size") {
            ok = readInt16(value, cell.size);
        } else if (flag == u"--zeromode") {
            ok = readInt16(value, cell.zeroMode);
        } else if (flag == u"--fill") {
            ok = readInt16(value, cell.fill);
        } else if (flag == u"--shift") {
            ok = readInt16(value, cell.shift);
        } else if (flag == u"--int" && !cell.value) {
            // Reached only while no value is set; a second --int or --text ends in the last branch
            // as unexpected.
            const qlonglong number = value.toLongLong(&ok);
            if (ok) {
                cell.value = wholeNumberValue(number);
            }
        } else if (flag == u"--text" && !cell.value) {
            cell.value = value;
        } else {
            return usageError(kUsage, QStringLiteral("unexpected %1").arg(flag));
        }
        if (!ok) {
            return usageError(kUsage, QStringLiteral("%1: not a number: %2").arg(flag, value));
        }
    }
    if (!hasKeta || !cell.value) {
        return usageError(kUsage, QStringLiteral("--keta and one of --int or --text are needed"));
    }

    DegitModel model;
    model.setKeta(cell.keta);
    model.setDegitSize(cell.size);
    model.setFillZero(cell.fill);
    model.setZeroMode(cell.zeroMode);
    model.setShift(cell.shift);
    model.setValue(*cell.value);

    // The numbers are read back from the model, not from the arguments, so the line reports the
    // model's own state.
    printJsonLine(Json::object({{"Keta", int(model.Keta())},
                                {"DegitSize", int(model.DegitSize())},
                                {"FillZero", int(model.FillZero())},
                                {"ZeroMode", int(model.ZeroMode())},
                                {"Shift", int(model.Shift())},
                                {"shown", model.shownText()}}));
    return exitcode::Processed;
}

const CommandRegistration registration{"cell", kUsage, runCell};

}  // namespace

/*
 * Turns a text with placeholders such as {route:3} into a list of pieces, and fills those pieces
 * with the values of a ticket. parseTemplate checks names and widths and gives either the pieces
 * or the reason for refusing the text. expandTemplate then walks the pieces in order and joins
 * their texts up to a length limit. As mistakes in the text are caught while parsing, expanding
 * reports no errors: a value that cannot be had becomes empty text.
 */
#include "ticket/text_template.h"

#include <array>

#include <QRegularExpression>

namespace ticket {
namespace {

struct FieldName {
    const char* name;
    Field field;
};

// Names match exactly, case included. A field added here also needs its value in numberOf or
// valueOf, and if it is not a number, an exclusion in isNumericField.
constexpr std::array<FieldName, 12> kFieldNames{{
    {"chimei", Field::Chimei},
    {"date", Field::Date},
    {"time", Field::Time},
    {"route", Field::Route},
    {"seiri", Field::Seiri},
    {"pos", Field::Pos},
    {"corp", Field::Corp},
    {"year", Field::Year},
    {"month", Field::Month},
    {"day", Field::Day},
    {"hour", Field::Hour},
    {"minute", Field::Minute},
}};

constexpr int kMaxWidth = 10;

std::optional<Field> fieldNamed(QStringView name) {
    for (const FieldName& entry : kFieldNames) {
        if (name == QLatin1String(entry.name)) return entry.field;
    }
    return std::nullopt;
}

// "{name}" or "{name:N}" without its braces.
std::variant<TextTemplate::Piece, QString> parsePlaceholder(QStringView inside) {
    const QString shown = u'{' + inside.toString() + u'}';
    const qsizetype colon = inside.indexOf(u':');
    const QStringView name = colon < 0 ? inside : inside.left(colon);
    const std::optional<Field> field = fieldNamed(name);
    if (!field) {
        return QStringLiteral("不明な差し込み「%1」があります").arg(shown);
    }
    // Width 0 means that none was given; padded then adds no zeros.
    TextTemplate::Piece piece{{}, field, 0};
    if (colon >= 0) {
        if (!isNumericField(*field)) {
            return QStringLiteral("「%1」は数値ではないので桁数を指定できません").arg(shown);
        }
        const QStringView digits = inside.mid(colon + 1);
        // Two digits are enough for kMaxWidth and keep toInt from overflowing. An empty, longer or
        // non-digit width becomes 0 and is refused below: {route:} and {route:003} fail,
        // {route:03} gives 3.
        bool ok = digits.size() <= 2;
        for (QChar ch : digits) ok = ok && ch >= u'0' && ch <= u'9';
        const int width = ok && !digits.isEmpty() ? digits.toInt() : 0;
        if (width < 1 || width > kMaxWidth) {
            return QStringLiteral("「%1」の桁数は 1 から %2 までで指定してください")
                .arg(shown)
                .arg(kMaxWidth);
        }
        piece.width = width;
    }
    return piece;
}

// The width is a minimum and counts digits without the sign: -5 at width 3 gives -005, and 1234 at
// width 2 stays whole.
QString padded(qint64 number, int width) {
    const QString digits = QString::number(number < 0 ? -number : number);
    const QString sign = number < 0 ? QStringLiteral("-") : QString();
    return sign + digits.rightJustified(width, u'0');
}

// Year, month and day of the two date forms the board hands over: the system's mm-dd-yyyy
// and the fixed date's yyyy/mm/dd.
std::optional<std::array<int, 3>> dateParts(const QString& date) {
    static const QRegularExpression system(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    static const QRegularExpression fixed(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
    // Both forms are put into the order year, month, day, which numberOf indexes: 03-09-2024 gives
    // 2024, 3, 9. Only the shape is checked, so a month 13 passes.
    if (const QRegularExpressionMatch m = system.match(date); m.hasMatch()) {
        return std::array<int, 3>{m.captured(3).toInt(), m.captured(1).toInt(),
                                  m.captured(2).toInt()};
    }
    if (const QRegularExpressionMatch m = fixed.match(date); m.hasMatch()) {
        return std::array<int, 3>{m.captured(1).toInt(), m.captured(2).toInt(),
                                  m.captured(3).toInt()};
    }
    return std::nullopt;
}

// Hour and minute. Seconds may be absent and are dropped: 7:05 and 07:05:30 both give 7 and 5.
std::optional<std::array<int, 2>> timeParts(const QString& time) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})(:\\d{2})?$"));
    if (const QRegularExpressionMatch m = form.match(time); m.hasMatch()) {
        return std::array<int, 2>{m.captured(1).toInt(), m.captured(2).toInt()};
    }
    return std::nullopt;
}

std::optional<qint64> numberOf(Field field, const TicketValues& values) {
    switch (field) {
        case Field::Route:
            return values.route;
        case Field::Seiri:
            return values.seiriNum;
        case Field::Pos:
            return values.position;
        case Field::Year:
        case Field::Month:
        case Field::Day:
            if (const auto parts = dateParts(values.date)) {
                return (*parts)[field == Field::Year ? 0 : field == Field::Month ? 1 : 2];
            }
            return std::nullopt;
        case Field::Hour:
        case Field::Minute:
            if (const auto parts = timeParts(values.time)) {
                return (*parts)[field == Field::Hour ? 0 : 1];
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

QString valueOf(const TextTemplate::Piece& piece, const TicketValues& values,
                const QStringList& companies) {
    // The piece must hold a field; expandTemplate calls this for no other.
    switch (*piece.field) {
        case Field::Chimei:
            return values.chimei;
        case Field::Date:
            return values.date;
        case Field::Time:
            return values.time;
        case Field::Corp:
            // Both -1, for no company, and an index past the end of this plug-in's list print
            // nothing.
            return values.corp >= 0 && values.corp < companies.size() ? companies[values.corp]
                                                                      : QString();
        default:
            // A date or time the board did not hand over in a known form prints nothing.
            if (const std::optional<qint64> number = numberOf(*piece.field, values)) {
                return padded(*number, piece.width);
            }
            return {};
    }
}

}  // namespace

bool isNumericField(Field field) {
    return field != Field::Chimei && field != Field::Date && field != Field::Time &&
           field != Field::Corp;
}

std::variant<TextTemplate, QString> parseTemplate(QStringView text) {
    TextTemplate result;
    QString literal;
    // Called before a field is added and once at the end, so that literal text keeps its place
    // among the fields.
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            result.pieces.push_back({literal, std::nullopt, 0});
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // Doubled braces are tested before single ones, so {{route}} is the literal text {route},
        // while {{{route}}} prints the number between braces.
        if (ch == u'{' && i + 1 < text.size() && text[i + 1] == u'{') {
            literal += u'{';
            ++i;
        } else if (ch == u'}' && i + 1 < text.size() && text[i + 1] == u'}') {
            literal += u'}';
            ++i;
        } else if (ch == u'}') {
            return QStringLiteral("「}」だけを書くときは「}}」と書いてください");
        } else if (ch == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            if (close < 0) {
                return QStringLiteral("「{」が「}」で閉じられていません");
            }
            auto piece = parsePlaceholder(text.mid(i + 1, close - i - 1));
            if (const QString* problem = std::get_if<QString>(&piece)) {
                return *problem;
            }
            flushLiteral();
            result.pieces.push_back(std::get<TextTemplate::Piece>(piece));
            // The loop's own increment then steps past the closing brace.
            i = close;
        } else {
            literal += ch;
        }
    }
    flushLiteral();
    return result;
}

// maxLength counts UTF-16 units, as QString does.
QString expandTemplate(const TextTemplate& text, const TicketValues& values,
                       const QStringList& companies, qsizetype maxLength) {
    QString out;
    for (const TextTemplate::Piece& piece : text.pieces) {
        if (out.size() >= maxLength) break;
        const QString part = piece.field ? valueOf(piece, values, companies) : piece.literal;
        const qsizetype room = maxLength - out.size();
        if (part.size() <= room) {
            out += part;
            continue;
        }
        out += QStringView(part).left(room);
        // The cut may fall inside a surrogate pair, whose first half alone is no character, so it
        // is dropped and the result ends one unit short. part[room] exists because part is longer
        // than room, and out is not empty because room is at least 1.
        if (out.back().isHighSurrogate() && part[room].isLowSurrogate()) out.chop(1);
        break;
    }
    return out;
}

}  // namespace ticket

#pragma once

#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>
#include <QStringView>

#include "ticket/seiriken_host.h"

namespace ticket {

// What a placeholder of a plug-in's text stands for.
enum class Field { Chimei, Date, Time, Route, Seiri, Pos, Corp, Year, Month, Day, Hour, Minute };

// Fields that are a number and so may be zero-padded and put in a barcode.
bool isNumericField(Field field);

// A plug-in's text with its placeholders found once, when the plug-in is read.
struct TextTemplate {
    struct Piece {
        QString literal;             // when field is empty
        std::optional<Field> field;  //
        int width = 0;               // zero-padded to this many digits, 0 none
    };
    std::vector<Piece> pieces;
};

// A template, or the reason in Japanese why the text is not one. "{name}" and "{name:N}"
// are placeholders, "{{" and "}}" the braces themselves.
std::variant<TextTemplate, QString> parseTemplate(QStringView text);

// The text with the values of one stop, at most maxLength code units of it: the pieces past
// that are not looked at, and a character outside the basic plane is never halved. {corp} is
// the company of values.corp among companies, empty when there is none at that index.
QString expandTemplate(const TextTemplate& text, const TicketValues& values,
                       const QStringList& companies,
                       qsizetype maxLength = std::numeric_limits<qsizetype>::max());

}  // namespace ticket

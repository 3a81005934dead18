/*
 * Checks how template text such as "{route:5}" turns into printed text. A table row goes through
 * parseTemplate, which yields either a TextTemplate or a QString saying what is wrong, and then
 * through expandTemplate together with the values of stop() and the company list. Expand runs its
 * rows without a length limit and lets a row alter the stop first; ExpandAtMost passes a limit and
 * replaces just the stop name. The closing test skips both steps and asks isNumericField about
 * single fields.
 */
#include <variant>

#include <gtest/gtest.h>

#include "tests/board/qstring_printer.h"
#include "ticket/text_template.h"

namespace {

using namespace ticket;

// corp counts from zero into kCompanies, so 1 prints the second name. The date is written month,
// day, year: 03-07-2026 is 7 March.
TicketValues stop() {
    TicketValues v;
    v.chimei = QStringLiteral("市役所前");
    v.date = QStringLiteral("03-07-2026");
    v.time = QStringLiteral("08:05:09");
    v.route = 123;
    v.seiriNum = 12;
    v.position = 4;
    v.corp = 1;
    return v;
}

const QStringList kCompanies{QStringLiteral("はこべ交通"), QStringLiteral("ハコベ市営バス")};

struct Expansion {
    const char* name;
    const char* text;
    // Edits a fresh copy of the stop before it is expanded; rows given {} leave it empty.
    std::function<void(TicketValues&)> change;
    const char* expected;
};

// googletest finds this by argument-dependent lookup and prints the row's name instead of a dump
// of the struct's bytes.
void PrintTo(const Expansion& e, std::ostream* out) { *out << e.name; }

class Expand : public ::testing::TestWithParam<Expansion> {};

TEST_P(Expand, PutsTheStopsValuesIn) {
    const Expansion& e = GetParam();
    auto parsed = parseTemplate(QString::fromUtf8(e.text));
    // The message is evaluated only when the check fails; std::get<QString> would throw on a
    // parsed template.
    ASSERT_TRUE(std::holds_alternative<TextTemplate>(parsed))
        << std::get<QString>(parsed).toStdString();
    TicketValues values = stop();
    // Calling an empty std::function throws std::bad_function_call, hence the check.
    if (e.change) e.change(values);
    EXPECT_EQ(expandTemplate(std::get<TextTemplate>(parsed), values, kCompanies),
              QString::fromUtf8(e.expected));
}

// The number after the colon is a minimum count of digits, filled up with zeros: 12 at :3 gives
// 012, 123 at :2 stays 123, and -7 at :4 gives -0007, the sign not counted. A company index
// outside 0 to 1 expands to nothing.
INSTANTIATE_TEST_SUITE_P(
    Fields, Expand,
    ::testing::Values(
        Expansion{"Literal", "整理券", {}, "整理券"}, Expansion{"Empty", "", {}, ""},
        Expansion{"Every",
                  "{chimei}|{date}|{time}|{route}|{seiri}|{pos}|{corp}",
                  {},
                  "市役所前|03-07-2026|08:05:09|123|12|4|ハコベ市営バス"},
        Expansion{"Twice", "{seiri}-{seiri}", {}, "12-12"},
        Expansion{"Braces", "{{seiri}} {{ }}", {}, "{seiri} { }"},
        Expansion{"Padded", "{seiri:3}/{route:5}/{pos:1}", {}, "012/00123/4"},
        Expansion{"PadShorterThanNumber", "{route:2}", {}, "123"},
        Expansion{"NegativePadded", "{seiri:4}", [](TicketValues& v) { v.seiriNum = -7; }, "-0007"},
        Expansion{"LargestRoute", "{route}", [](TicketValues& v) { v.route = INT32_MIN; },
                  "-2147483648"},
        Expansion{"FirstCompany", "[{corp}]", [](TicketValues& v) { v.corp = 0; }, "[はこべ交通]"},
        Expansion{"NoCompany", "[{corp}]", [](TicketValues& v) { v.corp = -1; }, "[]"},
        Expansion{"CompanyPastTheList", "[{corp}]", [](TicketValues& v) { v.corp = 2; }, "[]"},
        Expansion{"CompanyFarPastTheList", "[{corp}]", [](TicketValues& v) { v.corp = 32767; },
                  "[]"},
        Expansion{"CompanyBelowNone", "[{corp}]", [](TicketValues& v) { v.corp = -32768; }, "[]"}),
    [](const auto& info) { return std::string(info.param.name); });

// Date and time parts are cut out of the texts and lose their leading zeros: the 03 of 03-07-2026
// prints as 3, and as 03 again with :2. The date is understood as month-day-year with dashes or
// year/month/day with slashes.
INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, Expand,
    ::testing::Values(
        Expansion{"SystemDate", "{year}年{month}月{day}日", {}, "2026年3月7日"},
        Expansion{"SystemDatePadded", "{year}.{month:2}.{day:2}", {}, "2026.03.07"},
        Expansion{"FixedDate", "{year}年{month}月{day}日",
                  [](TicketValues& v) { v.date = QStringLiteral("2027/1/5"); }, "2027年1月5日"},
        Expansion{"FixedDateTwoDigits", "{month}/{day}",
                  [](TicketValues& v) { v.date = QStringLiteral("2027/12/25"); }, "12/25"},
        // Whatever else the date text holds is printed as it is and gives no parts.
        Expansion{"OtherDate", "<{date}|{year}{month}{day}>",
                  [](TicketValues& v) { v.date = QStringLiteral("令和8年"); }, "<令和8年|>"},
        Expansion{"HourAndMinute", "{hour}:{minute} {hour:2}:{minute:2}", {}, "8:5 08:05"},
        Expansion{"TimeWithoutSeconds", "{hour}時{minute}分",
                  [](TicketValues& v) { v.time = QStringLiteral("23:59"); }, "23時59分"},
        Expansion{"OtherTime", "<{hour}{minute}>",
                  [](TicketValues& v) { v.time = QStringLiteral("朝"); }, "<>"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Cut {
    const char* name;
    const char16_t* text;
    // Counted in UTF-16 code units, as QString counts its length, so a character outside the basic
    // plane takes two.
    qsizetype maxLength;
    const char16_t* chimei;
    const char16_t* expected;
};

void PrintTo(const Cut& c, std::ostream* out) { *out << c.name; }

class ExpandAtMost : public ::testing::TestWithParam<Cut> {};

TEST_P(ExpandAtMost, CutsAtTheLengthAndNeverHalvesACharacter) {
    const Cut& c = GetParam();
    auto parsed = parseTemplate(QString::fromUtf16(c.text));
    ASSERT_TRUE(std::holds_alternative<TextTemplate>(parsed));
    TicketValues values = stop();
    values.chimei = QString::fromUtf16(c.chimei);
    EXPECT_EQ(expandTemplate(std::get<TextTemplate>(parsed), values, kCompanies, c.maxLength),
              QString::fromUtf16(c.expected));
}

// The limit applies to the expanded text, not to the template. With "a🚌b" the units are 1, 2 and
// 1: a limit of 3 keeps "a🚌", while a limit of 2 would split the pair, so the result stops at "a",
// one unit short.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ExpandAtMost,
    ::testing::Values(Cut{"Shorter", u"{chimei}駅", 10, u"本町", u"本町駅"},
                      Cut{"Exactly", u"{chimei}駅", 3, u"本町", u"本町駅"},
                      Cut{"InsideALiteral", u"{chimei}駅前", 3, u"本町", u"本町駅"},
                      Cut{"InsideAValue", u"[{chimei}]", 3, u"本町通り", u"[本町"},
                      Cut{"RepeatedValue", u"{chimei}{chimei}{chimei}", 5, u"ab", u"ababa"},
                      Cut{"Nothing", u"{chimei}", 0, u"本町", u""},
                      // U+1F68C is two code units: the cut falls between them.
                      Cut{"BeforeAPairNotInside", u"{chimei}", 2, u"a🚌", u"a"},
                      Cut{"AfterAPair", u"{chimei}", 3, u"a🚌b", u"a🚌"}),
    [](const auto& info) { return std::string(info.param.name); });

// Corp is stored as a number but is not numeric here, because it prints a company's name.
TEST(TextTemplate, KnowsWhichFieldsAreNumbers) {
    for (Field f : {Field::Route, Field::Seiri, Field::Pos, Field::Year, Field::Month, Field::Day,
                    Field::Hour, Field::Minute}) {
        EXPECT_TRUE(isNumericField(f));
    }
    for (Field f : {Field::Chimei, Field::Date, Field::Time, Field::Corp}) {
        EXPECT_FALSE(isNumericField(f));
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <QFile>

#include "tests/board/qstring_printer.h"
#include "tests/ticket/plugin_texts.h"
#include "ticket/plugin_reader.h"
#include "ticket/ticket_texts.h"

namespace {

using namespace plugin_texts;

ticket::TicketPlugin pluginOf(const QByteArray& text) {
    ticket::PluginRead read = ticket::readTicketPlugin(text);
    EXPECT_TRUE(read.valid()) << read.error().toStdString();
    return read.valid() ? *read.plugin : ticket::TicketPlugin{};
}

TicketValues stopNamed(const QString& chimei, int16_t corp = 0) {
    return {.chimei = chimei,
            .date = QStringLiteral("12-20-2026"),
            .time = QStringLiteral("08:05:09"),
            .route = 123,
            .seiriNum = 12,
            .position = 4,
            .corp = corp};
}

// The bounds lie above what an ordinary ticket prints: every text of the samples comes out
// whole, with a long stop name and every company.
TEST(TicketTexts, KeepEveryTextOfTheSamples) {
    for (const char* file : {"simple.4SP", "barcode.4SP", "shiei_sjis.4SP"}) {
        QFile f(QStringLiteral(HAKOBE_SAMPLE_DIR "/ticket/") + QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        const ticket::TicketPlugin plugin = pluginOf(f.readAll());
        for (int16_t corp = -1; corp <= 2; ++corp) {
            const TicketValues values =
                stopNamed(QStringLiteral("はこべ総合運動公園北口バスターミナル前"), corp);
            const std::vector<QString> texts = ticket::ticketTexts(plugin, values);
            ASSERT_EQ(texts.size(), plugin.elements.size());
            for (size_t i = 0; i < texts.size(); ++i) {
                const auto* e = std::get_if<ticket::TextElement>(&plugin.elements[i]);
                EXPECT_EQ(texts[i],
                          e ? expandTemplate(e->value, values, plugin.companies) : QString())
                    << file << " element " << i;
            }
        }
    }
}

struct BoxCase {
    const char* name;
    int boxWidth;
    QString chimei;
    QString expected;
};

void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class TicketTextsInABox : public ::testing::TestWithParam<BoxCase> {};

// Past one character a pixel of the box a text is a grey bar; the characters past that go.
TEST_P(TicketTextsInABox, KeepAsManyCharactersAsTheBoxIsPixelsWide) {
    const BoxCase& c = GetParam();
    const ticket::TicketPlugin plugin = pluginOf(
        largestInfo() + text("0, 0, " + QByteArray::number(c.boxWidth) + ", 20", "{chimei}"));
    EXPECT_EQ(ticket::ticketTexts(plugin, stopNamed(c.chimei)).front(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, TicketTextsInABox,
    ::testing::Values(
        BoxCase{"narrower_than_the_box", 20, QString(19, u'ｱ'), QString(19, u'ｱ')},
        BoxCase{"as_wide_as_the_box", 20, QString(20, u'ｱ'), QString(20, u'ｱ')},
        BoxCase{"wider_than_the_box", 20, QString(21, u'ｱ'), QString(20, u'ｱ')},
        BoxCase{"the_longest_name", 2000, longestChimei(), longestChimei().left(2000)},
        // U+1F68C is two code units, and the cut would fall between them.
        BoxCase{"a_pair_at_the_cut", 20, QString(19, u'ｱ') + QString::fromUcs4(U"\U0001F68C"),
                QString(19, u'ｱ')}),
    [](const auto& info) { return std::string(info.param.name); });

// A character of size s is counted at s + 24 against the 1000 × 1000 pixels of the largest
// preview, in drawing order: at 400 the first box keeps its 2000 characters (848,000), the
// 152,000 left give the second 358, and the third gets none.
TEST(TicketTexts, ShareThePreviewInDrawingOrder) {
    const ticket::TicketPlugin plugin = pluginOf(heaviestTextPlugin("{chimei}", 400, 3));
    const std::vector<QString> texts = ticket::ticketTexts(plugin, stopNamed(longestChimei()));
    ASSERT_EQ(texts.size(), 3U);
    EXPECT_EQ(texts[0].size(), 2000);
    EXPECT_EQ(texts[1].size(), 358);
    EXPECT_EQ(texts[2].size(), 0);
}

}  // namespace

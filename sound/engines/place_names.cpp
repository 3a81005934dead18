/*
 * Finds where a sentence holds a listed name and gives the reading to use there. Loading fills a
 * hash from surface to reading and notes the longest surface, which bounds the searches. The
 * lookup tries the whole text, then the opening of an announcement, then names before a place
 * suffix; a match in either of the first two ends it.
 */
#include "sound/engines/place_names.h"

#include <algorithm>
#include <array>

#include <QFile>
#include <QStringList>

namespace {

// The longer of two suffixes that start alike comes first (入口 before 口).
constexpr std::array<const char16_t*, 18> kPlaceSuffixes{
    u"入口",   u"前",   u"駅",   u"口",   u"町",     u"通り",   u"通",   u"橋",   u"団地",
    u"営業所", u"車庫", u"病院", u"公園", u"小学校", u"中学校", u"高校", u"神社", u"寺"};

// Longer forms come first, since the search stops at the first that fits: with 次は ahead of 次は、 the
// comma would count as part of the name.
constexpr std::array<const char16_t*, 5> kComingTo{u"次は、", u"次は", u"次、", u"まもなく、",
                                                   u"まもなく"};
constexpr std::array<const char16_t*, 5> kNameEnds{u"です", u"に停まります", u"。", u"、",
                                                   u"でございます"};

bool startsWithAny(QStringView text, const auto& words) {
    for (const char16_t* word : words) {
        if (text.startsWith(QStringView(word))) {
            return true;
        }
    }
    return false;
}

}  // namespace

WholePlaceNames WholePlaceNames::load(const QString& path) {
    WholePlaceNames names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return names;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // A line with no tab or an empty surface is skipped, so a blank sentence matches no name.
        if (tab <= 0) {
            continue;
        }
        const QString surface = QString::fromUtf8(line.left(tab));
        names.names_.insert(surface, QString::fromUtf8(line.mid(tab + 1)));
        names.longest_ = std::max(names.longest_, surface.size());
    }
    return names;
}

std::vector<FixedReading> WholePlaceNames::readingsIn(const QString& sentence) const {
    std::vector<FixedReading> found;
    if (names_.isEmpty()) {
        return found;
    }
    const QString whole = sentence.trimmed();
    if (const auto it = names_.constFind(whole); it != names_.constEnd()) {
        found.push_back({sentence.indexOf(whole), whole.size(), *it});
        return found;
    }
    // The name said to come next: the one frame of the text, at its start.
    for (const char16_t* lead : kComingTo) {
        if (!sentence.startsWith(QStringView(lead))) {
            continue;
        }
        const qsizetype start = QStringView(lead).size();
        // Longest first, down to a single letter: in 次は取手です the start is 2, and 取手 is taken
        // because です follows it.
        for (qsizetype length = std::min(longest_, sentence.size() - start); length > 0; --length) {
            const QStringView rest = QStringView(sentence).mid(start + length);
            const auto it = names_.constFind(sentence.mid(start, length));
            if (it != names_.constEnd() && (rest.isEmpty() || startsWithAny(rest, kNameEnds))) {
                found.push_back({start, length, *it});
                return found;
            }
        }
        // Only the first lead that fits is tried; if no name follows it, the suffix search below
        // still runs.
        break;
    }
    for (qsizetype i = 0; i < sentence.size(); ++i) {
        for (qsizetype length = std::min(longest_, sentence.size() - i); length >= 2; --length) {
            const auto it = names_.constFind(sentence.mid(i, length));
            if (it != names_.constEnd() &&
                startsWithAny(QStringView(sentence).mid(i + length), kPlaceSuffixes)) {
                found.push_back({i, length, *it});
                // Together with the loop's own step this resumes right after the name, so the
                // parts found do not overlap.
                i += length - 1;
                break;
            }
        }
    }
    return found;
}

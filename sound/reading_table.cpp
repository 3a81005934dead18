/*
 * Turns lines of surface and reading into checked entries, writes entries back as text, and finds
 * their surfaces in a sentence. On the way in, readReadingFile decodes the bytes and
 * parseReadingFile sorts each line into an entry or a skipped line with its reason. A RuntimeError
 * does not leave the file functions: it becomes a failure text for the caller. Entries from two
 * files are then merged by ReadingTable::combined, and matchesIn searches the result.
 */
#include "sound/reading_table.h"

#include <algorithm>

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include "platform/runtime_error.h"
#include "settings/file_io.h"
#include "sound/tape_file.h"

namespace {

bool isHiragana(QChar c) { return c >= u'\u3041' && c <= u'\u3096'; }

// The voice reads kana; a letter or kanji in a reading would be read by the dictionary again.
bool isKana(QChar c) { return isHiragana(c) || (c >= u'\u30A1' && c <= u'\u30FA') || c == u'ー'; }

}  // namespace

std::optional<QString> readingEntryProblem(const QString& surface, const QString& reading) {
    if (surface.isEmpty()) {
        return QStringLiteral("表記が空です");
    }
    // The size is in UTF-16 units, so a character outside the basic plane takes two of the places
    // allowed.
    if (surface.size() > kMaxReadingSurface) {
        return QStringLiteral("表記が長すぎます（%1文字まで）").arg(kMaxReadingSurface);
    }
    // Needs its own check, as all_of below is true for an empty reading.
    if (reading.isEmpty()) {
        return QStringLiteral("読みが空です");
    }
    if (reading.size() > kMaxReadingLength) {
        return QStringLiteral("読みが長すぎます（%1文字まで）").arg(kMaxReadingLength);
    }
    if (!std::all_of(reading.cbegin(), reading.cend(), isKana)) {
        return QStringLiteral("読みにかなと「ー」以外の文字があります");
    }
    return std::nullopt;
}

QString katakanaReading(const QString& reading) {
    QString katakana = reading;
    for (QChar& c : katakana) {
        if (isHiragana(c)) {
            // Each katakana letter stands 0x60 above its hiragana: U+3042 becomes U+30A2, and the
            // last one accepted, U+3096, becomes U+30F6. Katakana and the long vowel mark pass
            // through unchanged.
            c = QChar(c.unicode() + 0x60);
        }
    }
    return katakana;
}

ReadingFile parseReadingFile(const QString& text) {
    ReadingFile file;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also removes the CR that splitting at LF leaves behind in a CR LF file.
        const QString line = lines[i].trimmed();
        // Taken from the index before any line is passed over, so blank and comment lines count
        // and the number matches what an editor shows.
        const int number = static_cast<int>(i + 1);
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) {
            file.skipped.push_back({number, QStringLiteral("カンマがありません")});
            continue;
        }
        const QString surface = line.left(comma).trimmed();
        // A second comma stays in the reading, where the kana check then rejects the line.
        const QString reading = line.mid(comma + 1).trimmed();
        if (const std::optional<QString> problem = readingEntryProblem(surface, reading)) {
            file.skipped.push_back({number, *problem});
            continue;
        }
        file.entries.push_back({surface, katakanaReading(reading)});
    }
    return file;
}

ReadingFile readReadingFile(const QString& path) {
    // Asked first, so that a missing file gives an empty result instead of a failure text.
    if (!QFileInfo::exists(path)) {
        return {};
    }
    try {
        QByteArray bytes = readTapeFolderFile(path);
        const TapeEncoding encoding = takeTapeEncoding(bytes);
        return parseReadingFile(decodeTapeText(bytes, encoding));
    } catch (const RuntimeError& error) {
        ReadingFile file;
        file.failure = error.description();
        return file;
    }
}

QByteArray readingFileBytes(const std::vector<ReadingEntry>& entries) {
    QString text = QStringLiteral("# 表記,読み\n");
    for (const ReadingEntry& entry : entries) {
        text += entry.surface + u',' + entry.reading + u'\n';
    }
    return text.toUtf8();
}

bool writeReadingFile(const QString& path, const std::vector<ReadingEntry>& entries,
                      QString* failure) {
    try {
        replaceFileAtomically(path, readingFileBytes(entries));
        return true;
    } catch (const RuntimeError& error) {
        if (failure) {
            *failure = error.description();
        }
        return false;
    }
}

QString readingFileIn(const QString& folder) {
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .filePath(QStringLiteral("yomi.csv"));
}

QString userReadingFilePath() {
    // Not the application's own folder: the program and the tool have other names, and both
    // must read the same file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/hakobe/yomi.csv");
}

ReadingTable ReadingTable::combined(const std::vector<ReadingEntry>& user,
                                    const std::vector<ReadingEntry>& folder) {
    ReadingTable table;
    // The order decides who wins: insert replaces the value of a key already there, so the list
    // added last overrides the one before.
    table.add(user);
    table.add(folder);
    return table;
}

void ReadingTable::add(const std::vector<ReadingEntry>& entries) {
    for (const ReadingEntry& entry : entries) {
        readings_.insert(entry.surface, entry.reading);
        // Bounds the lookups in matchesIn; it must be at least the size of every key, or longer
        // surfaces would never be found.
        longest_ = std::max(longest_, entry.surface.size());
    }
}

std::vector<ReadingMatch> ReadingTable::matchesIn(const QString& sentence) const {
    std::vector<ReadingMatch> found;
    if (readings_.isEmpty()) {
        return found;
    }
    for (qsizetype i = 0; i < sentence.size();) {
        // With 東京 and 東京駅 in the table, 東京駅前 is tried at length 3 first and matches 東京駅. The
        // search goes on at 前, where only length 1 is left to try.
        qsizetype length = std::min(longest_, sentence.size() - i);
        for (; length > 0; --length) {
            const auto it = readings_.constFind(sentence.mid(i, length));
            if (it != readings_.constEnd()) {
                found.push_back({i, length, *it});
                break;
            }
        }
        // The length is 0 when nothing matched; stepping by at least 1 keeps the loop from
        // standing still.
        i += std::max<qsizetype>(length, 1);
    }
    return found;
}

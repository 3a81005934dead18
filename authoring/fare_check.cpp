/*
 * Foretells what route setting and the board would do with a fare data file, from its bytes alone.
 * The bytes are scanned once; then the record count, the place where the scan stopped, and the
 * name and fares of each record it recovered are checked in turn, so a damaged file still has its
 * readable rows examined. All checks add to one FareCheck through a small collector: problems for
 * what fails or shows wrongly, notes for what is only worth knowing. Both lists are sorted by row
 * at the end.
 */
#include "authoring/fare_check.h"

#include <algorithm>
#include <iterator>

#include <QStringList>

#include "authoring/chimei_bytes.h"
#include "board/degit_model.h"
#include "control/fare_records.h"
#include "control/fare_table.h"
#include "platform/runtime_error.h"
#include "settings/file_io.h"

namespace {

// The board's fare cells: three digits, and the columns they show.
constexpr int kFareDigits = 3;
constexpr int kFareCells = 40;

// What a load that fails shows, as route setting reports it.
QString loadError(int number) {
    return QStringLiteral("系統を設定すると「%1」のエラーになります")
        .arg(standardErrorDescription(number));
}

// Collects into a FareCheck that it does not own and that must outlive it. Row 0 stands for the
// file as a whole and column 0 for no particular fare; notes carry no column. The kinds are read
// as Latin-1, so they must stay plain ASCII or Latin-1 words.
class Findings {
  public:
    explicit Findings(FareCheck& check) : check_(check) {}

    void problem(int row, const char* kind, const QString& what, int column = 0) {
        check_.problems.push_back({row, column, QString::fromLatin1(kind), what});
    }
    void note(int row, const char* kind, const QString& what) {
        check_.notes.push_back({row, 0, QString::fromLatin1(kind), what});
    }

  private:
    FareCheck& check_;
};

// `whole` says that every record is in the file; when one is missing, the board stops at it
// with its own error first.
void checkCount(int16_t count, bool whole, Findings& found) {
    // The branches exclude each other, so a count gives at most one problem; from 2 up to the
    // table's row count it gives none.
    if (count == 0) {
        found.problem(0, fare_kind::kNoRecords,
                      QStringLiteral("件数が 0 です。系統を設定すると「データの数が0(未登録)」と"
                                     "出て、表示されません"));
    } else if (count == INT16_MIN) {
        // Has to come before the general negative branch, which would otherwise take -32768 too
        // and foretell the section message in place of the overflow error.
        found.problem(
            0, fare_kind::kNegativeCount,
            QStringLiteral("件数が %1 です。%2").arg(count).arg(loadError(err::Overflow)));
    } else if (count < 0) {
        found.problem(0, fare_kind::kNegativeCount,
                      QStringLiteral("件数が %1 です。どの区間でも「指定した区間はデータの数より"
                                     "も多いです」と出て、系統を設定できません")
                          .arg(count));
    } else if (count == 1) {
        found.problem(
            0, fare_kind::kTooFewRecords,
            QStringLiteral("件数が 1 です。区間 1 にも 2 件以上が要るため、「指定した"
                           "区間はデータの数よりも多いです」と出て、系統を設定できません"));
    } else if (count > FareTable::RowCount) {
        // Placed at the first row that has no room, not at row 0, so that after sorting it stands
        // behind the findings of the rows that fit. The runtime error is added only when the file
        // holds every record.
        found.problem(
            FareTable::RowCount + 1, fare_kind::kTooManyRecords,
            QStringLiteral("件数が %1 です。表は 301 行までで、302 件目からは入りません")
                    .arg(count) +
                (whole ? QStringLiteral("。") + loadError(err::SubscriptOutOfRange) : QString()));
    }
}

// Turns the place where the scan stopped into at most one problem. A file cut off inside the count
// gets no runtime error in its text; one cut off later gets the error for reading past the end.
void checkEnd(const FareScan& scan, qsizetype fileBytes, Findings& found) {
    const QString fails = loadError(err::InputPastEnd);
    const int k = scan.endRecord;
    switch (scan.end) {
        case FareScan::End::Complete:
            return;
        case FareScan::End::InCount:
            found.problem(0, fare_kind::kTruncated,
                          QStringLiteral("ファイルが %1 バイトしかなく、件数（先頭の 2 バイト）が"
                                         "ありません")
                              .arg(fileBytes));
            return;
        case FareScan::End::BeforeRecord:
            // The only case that reads scan.count, so it relies on the scan having got past the
            // first two bytes. In the InCount case there is no count to read.
            found.problem(k, fare_kind::kTruncated,
                          QStringLiteral("ファイルが記録 %1 の前で終わっています（件数 %2 のうち"
                                         " %3 件だけです）。%4")
                              .arg(k)
                              .arg(*scan.count)
                              .arg(scan.wholeRecords)
                              .arg(fails));
            return;
        case FareScan::End::InNameLength:
            found.problem(k, fare_kind::kTruncated,
                          QStringLiteral("ファイルが記録 %1 の名前の長さの途中で終わっています。%2")
                              .arg(k)
                              .arg(fails));
            return;
        case FareScan::End::InName:
            found.problem(k, fare_kind::kTruncated,
                          QStringLiteral("ファイルが記録 %1 の停留所名の途中で終わっています。%2")
                              .arg(k)
                              .arg(fails));
            return;
        case FareScan::End::InNumbers:
            found.problem(k, fare_kind::kTruncated,
                          QStringLiteral("ファイルが記録 %1 の整理券番号と運賃の途中で終わって"
                                         "います。%2")
                              .arg(k)
                              .arg(fails));
            return;
    }
}

// Looks at a name in three separate ways: whether its bytes decode, what the display makes of
// them, and whether writing the text back gives the same bytes. One name can therefore give
// several findings for its row.
void checkName(int row, const QByteArray& name, Findings& found) {
    const chimei_bytes::Characters chars(name);
    auto undecodable = [](const chimei_bytes::Character& ch) { return !ch.decodable; };
    auto bad = std::find_if(chars.begin(), chars.end(), undecodable);
    if (bad != chars.end()) {
        // Only the first bad place is described and the rest are counted: three bad characters
        // give the position of the first and "2 more". The offset counts from 0 and the message
        // from 1.
        const auto others = std::count_if(std::next(bad), chars.end(), undecodable);
        QString what = QStringLiteral("停留所名の %1 バイト目（%2）は文字になりません")
                           .arg(bad->offset + 1)
                           .arg(hexBytes(bad->bytes));
        if (others > 0) what += QStringLiteral("（ほかに %1 か所）").arg(others);
        found.problem(row, fare_kind::kInvalidName, what);
    }

    const chimei_bytes::Shown shown = chimei_bytes::shown(name);
    using Loss = chimei_bytes::Shown::Loss;
    // One problem for all the split characters of a name, so that a long name of alternating
    // half-width and full-width characters stays one line of the report.
    const auto split = std::find_if(shown.lost.begin(), shown.lost.end(),
                                    [](const auto& lost) { return lost.loss == Loss::Split; });
    // For example, a half-width kana of one byte followed by a kanji of two puts the kanji at
    // bytes 1 and 2. The cut after byte 1 falls inside it, so it is lost, with singleBytesBefore
    // at 1.
    if (split != shown.lost.end()) {
        const auto more = std::count_if(split + 1, shown.lost.end(),
                                        [](const auto& lost) { return lost.loss == Loss::Split; });
        QString what = QStringLiteral(
                           "「%1」は停留所名の 2 バイトごとの区切りで割れるため表示され"
                           "ません（1 バイトの文字が %2 個続いた後にあるため）")
                           .arg(split->character, QString::number(split->singleBytesBefore));
        if (more > 0) what += QStringLiteral("。ほかに %1 文字が同じく消えます").arg(more);
        found.problem(row, fare_kind::kSplitCharacter, what);
    }
    // Split characters were dealt with above and fall through both tests here. The other two
    // losses concern only the cell of an odd last byte, so one finding for each cannot flood the
    // report.
    for (const chimei_bytes::Shown::Lost& lost : shown.lost) {
        if (lost.loss == Loss::PastTheEnd) {
            found.problem(row, fare_kind::kHiddenCharacter,
                          QStringLiteral("停留所名が奇数バイトのため、最後の「%1」は表示枠の外に"
                                         "描かれて見えません")
                              .arg(lost.character));
        } else if (lost.loss == Loss::DrawnOver) {
            found.problem(row, fare_kind::kOverdrawnCharacter,
                          QStringLiteral("停留所名が奇数バイトのため、最後の「%1」は前の文字に"
                                         "重ねて描かれます")
                              .arg(lost.character));
        }
    }
    if (shown.scrolls) {
        found.note(row, fare_kind::kScrolls,
                   QStringLiteral("停留所名は %1 区切り（%2 バイト）で、流れて表示されます")
                       .arg(shown.cells)
                       .arg(name.size()));
    }
    // Only the first such character is noted. A name holding 0x8790 is reported as turning into
    // 0x81E0, the same character under its other code.
    if (const auto recoded = chimei_bytes::firstRecoded(name)) {
        found.note(row, fare_kind::kRecodedName,
                   QStringLiteral("停留所名の「%1」は %2 で書かれています。CSV を通すと同じ文字の"
                                  " %3 になります")
                       .arg(recoded->character.text, hexBytes(recoded->character.bytes),
                            hexBytes(recoded->written)));
    }
}

// The text a fare cell shows of a value with its default settings, and whether that is all
// of the value.
struct CellText {
    QString shown;
    // False when digits or a sign were cut off on the left.
    bool whole;
};
// Keeps the right-hand three characters of the display text, so "1230" becomes "230" and is not
// whole. A minus sign takes a place as well: "-50" fits, but "-120" would be left as "120", which
// reads as a different fare.
CellText cellText(int16_t value) {
    const QString text = degitDisplayText(DegitValue(value), 0, 0, 0);
    const QString shown = lastChars(text, kFareDigits);
    return {shown, shown == text};
}

// Checks each cell as stored and again doubled, as late night shows it, so one fare can give two
// problems. 600 fits by day, but its double, 1200, has four digits. 20000 is too wide by day, and
// its double, 40000, passes the 16-bit limit.
void checkFares(int row, const FareRecord& record, Findings& found) {
    for (int c = 1; c <= kFareCells; ++c) {
        const int16_t fare = record.Cols[c - 1];
        if (const CellText day = cellText(fare); !day.whole) {
            found.problem(row, fare_kind::kFareTooWide,
                          QStringLiteral("運賃 %1 は 3 桁のセルに収まらず「%2」と表示されます")
                              .arg(fare)
                              .arg(day.shown),
                          c);
        }
        // Route control leaves -1 as it is at late night.
        if (fare == -1) continue;
        // Computed as int, so the product itself cannot overflow and can be compared with the
        // 16-bit range. 16383 doubles to 32766 and fits, while 16384 gives 32768 and does not; on
        // the negative side -16384 still fits. Once this test has passed, the cast back to int16_t
        // further down keeps the value.
        const int doubled = 2 * fare;
        if (doubled < INT16_MIN || doubled > INT16_MAX) {
            found.problem(row, fare_kind::kLateFareOverflow,
                          QStringLiteral("運賃 %1 は深夜に 2 倍の %2 となり 16 ビット（-32768～"
                                         "32767）を超えるため、深夜にこの停留所を表示すると"
                                         "「%3」のエラーになります")
                              .arg(fare)
                              .arg(doubled)
                              .arg(standardErrorDescription(err::Overflow)),
                          c);
        } else if (const CellText late = cellText(static_cast<int16_t>(doubled)); !late.whole) {
            found.problem(row, fare_kind::kLateFareTooWide,
                          QStringLiteral("運賃 %1 は深夜に 2 倍の %2 となり、3 桁のセルに収まらず"
                                         "「%3」と表示されます")
                              .arg(fare)
                              .arg(doubled)
                              .arg(late.shown),
                          c);
        }
    }
}

// Stable, so findings of one row keep the order in which the checks added them. The sort is needed
// because the count is checked first: its problem for a row beyond the table is added before those
// of row 1.
void sortByRow(std::vector<FareFinding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const FareFinding& a, const FareFinding& b) { return a.row < b.row; });
}

}  // namespace

// moreBytes says that the bytes are only the front of a larger file.
FareCheck checkFareBytes(QByteArrayView bytes, bool moreBytes) {
    FareCheck check;
    Findings found(check);
    const FareScan scan = scanFareBytes(bytes);
    check.records = scan.count;

    // Without a count there is nothing to judge here; for a file given in full, checkEnd reports
    // the missing count.
    if (scan.count) checkCount(*scan.count, scan.end == FareScan::End::Complete, found);
    // Where a shortened buffer ends says nothing about the file itself, so neither a cut-off nor
    // trailing bytes are reported for it, only the size.
    if (moreBytes) {
        found.problem(0, fare_kind::kTooLarge,
                      QStringLiteral("ファイルが %1 バイトを超えています。先頭の %1 バイトだけを"
                                     "調べました")
                          .arg(bytes.size()));
    } else {
        checkEnd(scan, bytes.size(), found);
        if (scan.end == FareScan::End::Complete && scan.trailingBytes > 0) {
            // With a count of 0 or below there is no last record to name, so the extra bytes are
            // said to follow the count.
            const QString after = *scan.count > 0 ? QStringLiteral("記録 %1 ").arg(*scan.count)
                                                  : QStringLiteral("件数");
            found.note(0, fare_kind::kTrailingBytes,
                       QStringLiteral("%1の後に %2 バイトあります。読まれません")
                           .arg(after)
                           .arg(scan.trailingBytes));
        }
    }

    // Runs for incomplete files too, over the records the scan did recover. Index 0 is row 1, as
    // row 0 means the whole file.
    for (size_t i = 0; i < scan.records.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        checkName(row, scan.records[i].name, found);
        checkFares(row, scan.records[i], found);
    }
    sortByRow(check.problems);
    sortByRow(check.notes);
    return check;
}

FareCheck checkFareFile(const QString& path) {
    // One byte more than the limit is asked for, so that a file of exactly the limit can be told
    // from a larger one. The extra byte is dropped again before the check, and the buffer lives
    // until the check has returned.
    QByteArray bytes = readFileBytes(path, kMaxFareFileBytes + 1);
    const bool larger = bytes.size() > kMaxFareFileBytes;
    if (larger) bytes.truncate(kMaxFareFileBytes);
    return checkFareBytes(bytes, larger);
}

QString hexBytes(QByteArrayView bytes) {
    QStringList parts;
    for (char c : bytes) {
        // The cast matters where char is signed: 0xE0 would otherwise be formatted as a negative
        // number. Two places padded with 0 turn 5 into "05".
        const QString hex =
            QStringLiteral("%1").arg(static_cast<unsigned char>(c), 2, 16, QChar(u'0')).toUpper();
        // The prefix is added after toUpper so that its x stays small: the bytes 81 E0 come out as
        // "0x81 0xE0".
        parts.append(QStringLiteral("0x") + hex);
    }
    return parts.join(u' ');
}

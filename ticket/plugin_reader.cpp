/*
 * Turns the text of a plug-in file into a TicketPlugin, or into the line number and reason of the
 * problem that stopped it. After decoding, Reader makes one pass with at most one section open: a
 * bracketed header closes the section before it, and a key line goes to the function for the open
 * section's kind, which converts, checks and stores the value. These functions return a reason,
 * and an empty one means success. Required keys are checked when a section closes; checks across
 * sections wait until the last line has been read.
 */
#include "ticket/plugin_reader.h"

#include <array>
#include <climits>
#include <span>
#include <type_traits>
#include <variant>

#include "ticket/plugin_text.h"
#include "ticket/plugin_values.h"

namespace ticket {
namespace {

// Info, Comment and Companies may appear once and fill the plug-in itself; the other four may
// repeat, and each of their sections starts a new drawing element.
enum class Kind { Info, Comment, Companies, Text, Line, Rect, Barcode };

struct SectionName {
    const char* name;
    Kind kind;
};

// Names are compared exactly, so [Info] with a capital letter is an unknown section.
constexpr std::array<SectionName, 7> kSections{{
    {"info", Kind::Info},
    {"comment", Kind::Comment},
    {"companies", Kind::Companies},
    {"text", Kind::Text},
    {"line", Kind::Line},
    {"rect", Kind::Rect},
    {"barcode", Kind::Barcode},
}};

// The barcode keys are listed for the operator only when the plug-in prints barcodes, so
// only then must they be given.
enum class Need { Optional, Always, WithBarcode };

// One row serves two checks at different times: the range when the key is read, the need when the
// section closes. The member pointer says where the number goes.
struct InfoKey {
    const char* key;
    int32_t PlginInfo::*field;
    int32_t lowest;
    int32_t highest;
    Need need;
};

// CorpCount has no key, because it is set from the number of company names. The full 32-bit range
// still refuses numbers that do not fit the field, such as 3000000000.
constexpr std::array<InfoKey, 13> kInfoKeys{{
    {"reserved", &PlginInfo::Reserved, INT32_MIN, INT32_MAX, Need::Optional},
    {"preview_width", &PlginInfo::PrevWidth, 16, 1000, Need::Always},
    {"preview_height", &PlginInfo::PrevHeight, 16, 1000, Need::Always},
    {"print_date", &PlginInfo::CanPrintDate, INT32_MIN, INT32_MAX, Need::Always},
    {"print_time", &PlginInfo::CanPrintTime, INT32_MIN, INT32_MAX, Need::Always},
    {"print_route", &PlginInfo::CanPrintRoute, INT32_MIN, INT32_MAX, Need::Always},
    {"print_chimei", &PlginInfo::CanPrintChimei, INT32_MIN, INT32_MAX, Need::Always},
    {"print_barcode", &PlginInfo::CanPrintBarcode, INT32_MIN, INT32_MAX, Need::Always},
    {"barcode_count", &PlginInfo::BarcodeCount, INT32_MIN, INT32_MAX, Need::WithBarcode},
    {"route_max", &PlginInfo::RouteMax, INT32_MIN, INT32_MAX, Need::WithBarcode},
    {"barcode_route_mode", &PlginInfo::BarcodeRouteMode, INT32_MIN, INT32_MAX, Need::WithBarcode},
    {"stop_from", &PlginInfo::StopRangeFrom, INT32_MIN, INT32_MAX, Need::WithBarcode},
    {"stop_to", &PlginInfo::StopRangeTo, INT32_MIN, INT32_MAX, Need::WithBarcode},
}};

// A key that is not required leaves the element's default in place when it is absent.
struct ElementKey {
    const char* key;
    bool required;
};

// The element readers handle their last key in a plain else. A key added to one of these tables
// without its own branch there would be read as a color, or as data for a barcode.
constexpr std::array<ElementKey, 7> kTextKeys{{
    {"box", true},
    {"value", true},
    {"size", false},
    {"face", false},
    {"bold", false},
    {"align", false},
    {"color", false},
}};
constexpr std::array<ElementKey, 5> kLineKeys{{
    {"from", true},
    {"to", true},
    {"width", false},
    {"style", false},
    {"color", false},
}};
constexpr std::array<ElementKey, 5> kRectKeys{{
    {"box", true},
    {"fill", false},
    {"width", false},
    {"radius", false},
    {"color", false},
}};
constexpr std::array<ElementKey, 2> kBarcodeKeys{{
    {"box", true},
    {"data", true},
}};

// An empty span marks the kinds that are not drawing elements; close() relies on this to decide
// whether there is an element to store.
std::span<const ElementKey> elementKeys(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return kTextKeys;
        case Kind::Line:
            return kLineKeys;
        case Kind::Rect:
            return kRectKeys;
        case Kind::Barcode:
            return kBarcodeKeys;
        default:
            return {};
    }
}

// What NW-7 encodes between its start and stop characters.
constexpr QStringView kBarcodeCharacters = u"0123456789-$:/.+";

// Each element reader takes a key its kind has and gives the reason when the value is bad.
template <typename T>
bool assign(std::optional<T> value, T& target) {
    // A bad value leaves the target untouched. The parser that returned nothing has already
    // written the reason.
    if (value) target = *value;
    return value.has_value();
}

QString textKey(TextElement& e, const QString& key, const QString& value) {
    QString reason;
    if (key == u"box") {
        assign(values::box(key, value, reason), e.box);
    } else if (key == u"value") {
        // The result holds either the template or the reason it could not be parsed, so one of the
        // two branches below applies.
        auto parsed = parseTemplate(value);
        if (auto* text = std::get_if<TextTemplate>(&parsed)) {
            e.value = std::move(*text);
        } else {
            reason = std::get<QString>(parsed);
        }
    } else if (key == u"size") {
        assign(values::integerIn(key, value, 4, 400, reason), e.size);
    } else if (key == u"face") {
        if (auto index = values::word(key, value, {"gothic", "mincho"}, reason)) {
            e.face = *index == 0 ? Face::Gothic : Face::Mincho;
        }
    } else if (key == u"bold") {
        assign(values::boolean(key, value, reason), e.bold);
    } else if (key == u"align") {
        if (auto index = values::word(key, value, {"left", "center", "right"}, reason)) {
            // The position in the word list becomes the enumerator, with center giving 1, so the
            // words must stay in the order of Align.
            e.align = static_cast<Align>(*index);
        }
    } else {
        assign(values::color(key, value, reason), e.color);
    }
    return reason;
}

QString lineKey(LineElement& e, const QString& key, const QString& value) {
    QString reason;
    if (key == u"from" || key == u"to") {
        // Both ends take the same form, so the key only selects which point is stored.
        assign(values::point(key, value, reason), key == u"from" ? e.from : e.to);
    } else if (key == u"width") {
        assign(values::integerIn(key, value, 1, 50, reason), e.width);
    } else if (key == u"style") {
        if (auto index = values::word(key, value, {"solid", "dashed"}, reason)) {
            e.dashed = *index == 1;
        }
    } else {
        assign(values::color(key, value, reason), e.color);
    }
    return reason;
}

QString rectKey(RectElement& e, const QString& key, const QString& value) {
    QString reason;
    if (key == u"box") {
        assign(values::box(key, value, reason), e.box);
    } else if (key == u"fill") {
        assign(values::boolean(key, value, reason), e.fill);
    } else if (key == u"width") {
        assign(values::integerIn(key, value, 1, 50, reason), e.width);
    } else if (key == u"radius") {
        assign(values::integerIn(key, value, 0, 500, reason), e.radius);
    } else {
        assign(values::color(key, value, reason), e.color);
    }
    return reason;
}

// Literal text can be checked character by character, but a field stands for a value that is not
// in the file, so it is judged by its kind. Without these checks a letter such as A would pass
// here and elementWidths() would later return an empty list.
QString barcodeData(BarcodeElement& e, const QString& value) {
    auto parsed = parseTemplate(value);
    if (const QString* reason = std::get_if<QString>(&parsed)) return *reason;
    TextTemplate& data = std::get<TextTemplate>(parsed);
    for (const TextTemplate::Piece& piece : data.pieces) {
        if (piece.field && !isNumericField(*piece.field)) {
            return QStringLiteral("バーコードには数値の差し込みしか使えません");
        }
        for (QChar ch : piece.literal) {
            if (!kBarcodeCharacters.contains(ch)) {
                return QStringLiteral(
                           "バーコードに使えない文字「%1」があります"
                           "（使えるのは 0 から 9 と - $ : / . +）")
                    .arg(ch);
            }
        }
    }
    // Moved only after all pieces have passed, so a refused template never reaches the element.
    e.data = std::move(data);
    return {};
}

QString barcodeKey(BarcodeElement& e, const QString& key, const QString& value) {
    QString reason;
    if (key == u"box") {
        assign(values::box(key, value, reason), e.box);
        return reason;
    }
    // The key must be data: elementKey() has already turned away names outside kBarcodeKeys.
    return barcodeData(e, value);
}

// Holds the state of one pass over one text. It is used once, since read() moves the plug-in out
// and resets nothing.
class Reader {
  public:
    PluginRead read(const QStringList& lines) {
        for (qsizetype k = 0; k < lines.size(); ++k) {
            line_ = static_cast<int>(k + 1);
            const QStringView text = QStringView(lines[k]).trimmed();
            // Skipped lines still count in the numbering. The marks work only at the start of a
            // line: in "color = red ; note" the value is "red ; note", which is refused.
            if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#')) continue;
            const QString reason = text.startsWith(u'[') ? header(text) : entry(text);
            if (!reason.isEmpty()) return failed(line_, reason);
        }
        // The last section has no header after it to close it, so this is where its missing keys
        // are found.
        if (const QString reason = close(); !reason.isEmpty()) return failed(sectionLine_, reason);
        if (!haveInfo_) return failed(0, QStringLiteral("[info] セクションがありません"));
        // [info] may stand below the barcode sections, so this can be judged only once all lines
        // are read. The problem points to the first barcode section.
        if (firstBarcodeLine_ > 0 && plugin_.info.CanPrintBarcode != 1) {
            return failed(firstBarcodeLine_,
                          QStringLiteral("バーコードを印字しないプラグイン（print_barcode が 1 "
                                         "でない）にはバーコードを置けません"));
        }
        // Three names give a CorpCount of 3, which plginPropertyLines() shows as company switching
        // being possible.
        plugin_.info.CorpCount = static_cast<int32_t>(plugin_.companies.size());
        plugin_.comment = commentLines_.join(u'\n');
        PluginRead result;
        result.plugin = std::move(plugin_);
        return result;
    }

  private:
    static PluginRead failed(int line, const QString& reason) {
        PluginRead result;
        result.problem = {line, reason};
        return result;
    }

    QString header(QStringView text) {
        if (!text.endsWith(u']')) return QStringLiteral("「]」で閉じられていないセクション名です");
        // Closing comes before the new name is looked up, so missing keys above are reported ahead
        // of an unknown name here. It also needs seen_ and element_ as the old section left them.
        if (const QString reason = close(); !reason.isEmpty()) {
            // The section that just ended lacks keys; its header is where to look.
            line_ = sectionLine_;
            return reason;
        }
        // The text starts with [ and ends with ], so it has at least two characters and the length
        // cannot be negative. Spaces inside the brackets are allowed; "[]" gives an empty name,
        // which is unknown.
        const QStringView name = text.sliced(1, text.size() - 2).trimmed();
        const SectionName* found = nullptr;
        for (const SectionName& section : kSections) {
            if (name == QLatin1String(section.name)) found = &section;
        }
        if (!found) return QStringLiteral("不明なセクション [%1] です").arg(name);

        // Null means a drawing element, which may repeat.
        bool* once = found->kind == Kind::Info        ? &haveInfo_
                     : found->kind == Kind::Comment   ? &haveComment_
                     : found->kind == Kind::Companies ? &haveCompanies_
                                                      : nullptr;
        // Elements are counted by their headers, so the 257th is refused before its keys are read.
        if (once) {
            if (*once) return QStringLiteral("[%1] は一つしか書けません").arg(name);
            *once = true;
        } else if (++elementCount_ > kMaxElements) {
            return QStringLiteral("描画要素が多すぎます（%1 個まで）").arg(kMaxElements);
        }
        // The section opens only after its header has passed all checks. The list of seen keys
        // starts empty, since the same key may appear again in another section.
        kind_ = found->kind;
        sectionLine_ = line_;
        seen_.clear();
        // A new element starts from its defaults; the previous one was moved away by close().
        switch (found->kind) {
            case Kind::Text:
                element_ = TextElement{};
                break;
            case Kind::Line:
                element_ = LineElement{};
                break;
            case Kind::Rect:
                element_ = RectElement{};
                break;
            case Kind::Barcode:
                element_ = BarcodeElement{};
                if (firstBarcodeLine_ == 0) firstBarcodeLine_ = line_;
                break;
            default:
                break;
        }
        return {};
    }

    // The first equals sign splits the line, so a value may contain further ones.
    QString entry(QStringView text) {
        const qsizetype equals = text.indexOf(u'=');
        if (equals < 0) return QStringLiteral("「キー = 値」の形になっていません");
        const QString key = text.left(equals).trimmed().toString();
        const QString value = values::unquoted(text.sliced(equals + 1));
        // No section is open only before the first header, because a later header either opens one
        // or ends the reading.
        if (!kind_) return QStringLiteral("セクションの前にキー「%1」があります").arg(key);
        switch (*kind_) {
            case Kind::Info:
                return infoKey(key, value);
            case Kind::Comment:
                return commentKey(key, value);
            case Kind::Companies:
                return companyKey(key, value);
            default:
                return elementKey(key, value);
        }
    }

    // Needs an open section, as it reads kind_ for the name.
    QString unknownKey(const QString& key) const {
        return QStringLiteral("[%1] に不明なキー「%2」があります").arg(sectionName(*kind_), key);
    }

    static QString sectionName(Kind kind) {
        for (const SectionName& section : kSections) {
            if (section.kind == kind) return QLatin1String(section.name);
        }
        return {};
    }

    // The reason when the key was given before in the open section.
    QString firstTime(const QString& key) {
        // The keys of [comment] and [companies] do not pass through here: they may repeat, and
        // each one adds an item.
        if (seen_.contains(key)) return QStringLiteral("キー「%1」が重複しています").arg(key);
        seen_.append(key);
        return {};
    }

    QString infoKey(const QString& key, const QString& value) {
        for (const InfoKey& rule : kInfoKeys) {
            if (key != QLatin1String(rule.key)) continue;
            // A repeated key is refused before its value is looked at, so the first value is not
            // overwritten.
            if (QString reason = firstTime(key); !reason.isEmpty()) return reason;
            QString reason;
            assign(values::integerIn(key, value, rule.lowest, rule.highest, reason),
                   plugin_.info.*rule.field);
            return reason;
        }
        return unknownKey(key);
    }

    QString commentKey(const QString& key, const QString& value) {
        if (key != u"line") return unknownKey(key);
        // Each line after the first adds its line break.
        commentLength_ += values::characterCount(value) + (commentLines_.isEmpty() ? 0 : 1);
        // The count matches the text that read() joins: lines of 3 and 5 characters give 3 + 5 + 1
        // = 9. It must be updated before the line is appended, because an empty list is what marks
        // the first line.
        if (commentLength_ > kMaxCommentCharacters) {
            return QStringLiteral("コメントが長すぎます（%1 文字まで）").arg(kMaxCommentCharacters);
        }
        commentLines_.append(value);
        return {};
    }

    QString companyKey(const QString& key, const QString& value) {
        if (key != u"name") return unknownKey(key);
        if (value.isEmpty()) return QStringLiteral("社名が空です");
        if (values::characterCount(value) > kMaxCompanyCharacters) {
            return QStringLiteral("社名が長すぎます（%1 文字まで）").arg(kMaxCompanyCharacters);
        }
        // Checked before appending, so the 64th name is accepted and the 65th refused.
        if (plugin_.companies.size() >= kMaxCompanies) {
            return QStringLiteral("社名が多すぎます（%1 社まで）").arg(kMaxCompanies);
        }
        plugin_.companies.append(value);
        return {};
    }

    QString elementKey(const QString& key, const QString& value) {
        bool known = false;
        for (const ElementKey& rule : elementKeys(*kind_)) {
            known = known || key == QLatin1String(rule.key);
        }
        // This must come before the element readers, which treat any key they do not compare as
        // their last one.
        if (!known) return unknownKey(key);
        if (QString reason = firstTime(key); !reason.isEmpty()) return reason;
        // The variant holds the type that header() put there, and that type picks the reader.
        return std::visit(
            [&](auto& e) -> QString {
                using E = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<E, TextElement>) return textKey(e, key, value);
                if constexpr (std::is_same_v<E, LineElement>) return lineKey(e, key, value);
                if constexpr (std::is_same_v<E, RectElement>) return rectKey(e, key, value);
                if constexpr (std::is_same_v<E, BarcodeElement>) return barcodeKey(e, key, value);
            },
            element_);
    }

    // Ends the open section: the reason when it lacks keys it must have.
    QString close() {
        // Nothing is open before the first header, so there is nothing to check.
        if (!kind_) return {};
        const Kind kind = *kind_;
        // Cleared before the checks, so the section counts as ended even when it fails; the local
        // copy serves from here on.
        kind_.reset();
        QStringList missing;
        if (kind == Kind::Info) {
            for (const InfoKey& rule : kInfoKeys) {
                // All keys of the section are in by now, so barcode_count may stand above
                // print_barcode. If print_barcode itself is missing, its value is still 0 and the
                // barcode keys are not demanded as well.
                const bool needed =
                    rule.need == Need::Always ||
                    (rule.need == Need::WithBarcode && plugin_.info.CanPrintBarcode == 1);
                if (needed && !seen_.contains(QLatin1String(rule.key))) {
                    missing.append(QLatin1String(rule.key));
                }
            }
        } else {
            // [comment] and [companies] have no rules here, so they may be empty.
            for (const ElementKey& rule : elementKeys(kind)) {
                if (rule.required && !seen_.contains(QLatin1String(rule.key))) {
                    missing.append(QLatin1String(rule.key));
                }
            }
        }
        if (!missing.isEmpty()) {
            return QStringLiteral("[%1] に必要なキーがありません: %2")
                .arg(sectionName(kind), missing.join(QStringLiteral(", ")));
        }
        // Elements are stored when their section ends, which keeps them in the order of the file.
        if (!elementKeys(kind).empty()) plugin_.elements.push_back(std::move(element_));
        return {};
    }

    // Filled while reading, and handed out only when all checks have passed.
    TicketPlugin plugin_;
    int line_ = 0;
    std::optional<Kind> kind_;  // the open section
    // Header line of the latest section; it outlives close(), which lets the caller report missing
    // keys there.
    int sectionLine_ = 0;
    QStringList seen_;  // keys of the open section
    // Meaningful only while a drawing section is open.
    Element element_;
    int elementCount_ = 0;
    int firstBarcodeLine_ = 0;
    bool haveInfo_ = false;
    bool haveComment_ = false;
    bool haveCompanies_ = false;
    QStringList commentLines_;
    qsizetype commentLength_ = 0;
};

}  // namespace

PluginRead readTicketPlugin(QByteArrayView bytes) {
    // Decoding covers the whole text first, so an unreadable byte near the end is reported ahead
    // of an unknown key near the top.
    auto text = decodePluginText(bytes);
    if (const PluginProblem* problem = std::get_if<PluginProblem>(&text)) {
        PluginRead result;
        result.problem = *problem;
        return result;
    }
    return Reader().read(std::get<QStringList>(text));
}

}  // namespace ticket

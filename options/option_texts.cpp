/*
 * Puts together the options dialog's list items and messages, and looks up the names that messages
 * give its sound boxes. Nothing here keeps state between calls: the strings come from constants
 * and arguments. The two functions about unstorable text work as a pair: the caller hands the code
 * point found by one to the other, which puts it in words for the operator.
 */
#include "options/option_texts.h"

#include "platform/cp932.h"

QStringList seiriNumStyleItems() {
    // Each style's words, then the last label's number with one leading blank.
    const std::pair<const char16_t*, const char16_t*> items[] = {
        {u"1,2,3...", u" 40 （既定の表示）"}, {u"0,1,2...", u" 39"},
        {u"「なし」、1,2...", u" 39"},        {u"「なし」、2,3...", u" 40"},
        {u"「無券」、1,2...", u" 39"},        {u"「無券」、2,3...", u" 40"},
        {u"「券なし」、1,2...", u" 39"},      {u"「券なし」、2,3...", u" 40"},
        {u"「券無し」、1,2...", u" 39"},      {u"「券無し」、2,3...", u" 40"},
        {u"(無地)、1,2...", u" 39"},          {u"(無地)、2,3...", u" 40"},
    };
    QStringList texts;
    // The order of items sets the style numbers, so an entry moved changes what an index means:
    // index 2 gives "「なし」、1,2... 39".
    for (const auto& [words, last] : items) {
        texts.append(QString::fromUtf16(words) + QString::fromUtf16(last));
    }
    return texts;
}

QString soundBoxName(int index) {
    static const char16_t* names[] = {
        u"系統設定時のサウンド",
        u"リセット時のサウンド",
        u"放送前のサウンド",
        u"放送前のサウンド「1」の場合",
        u"放送前のサウンド「2」の場合",
        u"放送前のサウンド「3」の場合",
        u"送り・戻し時のサウンド",
        u"送り・戻し時のサウンド「1」の場合",
        u"送り・戻し時のサウンド「2」の場合",
        u"送り・戻し時のサウンド「3」の場合",
    };
    // txtSelectSound(2) is not used; 3 to 6 are the pre-announcement sounds, 7 to 10 the
    // stepping sounds.
    static const int slot[] = {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The range test comes first, so slot is not read out of bounds. Index 7 has slot 6, the
    // general stepping sound; index 2 has slot -1 and gives the empty text.
    if (index < 0 || index > 10 || slot[index] < 0) {
        return QString();
    }
    return QString::fromUtf16(names[slot[index]]);
}

std::optional<char32_t> firstUnstorableCharacter(QStringView text) {
    return cp932::firstUnencodableCodePoint(text);
}

QString folderNotOpenedMessage(const QString& folder) {
    return QStringLiteral(
               "フォルダーを開くアプリケーションが見つかりませんでした。\r\n"
               "ファイルマネージャーで次のフォルダーを開いてください。\r\n\r\n%1")
        .arg(folder);
}

QString unstorableTextMessage(const QString& field, char32_t character) {
    return QStringLiteral(
               "「%1」の文字%2はシフトJISにないため、設定ファイルに保存できません。\r\n"
               "この文字を含まない名前にしてください。")
        .arg(field, cp932::describeCharacter(character));
}

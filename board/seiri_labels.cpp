/*
 * Turns a numbering style and a padding flag into a face for the first label and captions for the
 * labels, sent one at a time through SeiriLabelTarget. The numbers all pass through seiriNumText,
 * which settles padding and width. SeiriLabelCaptions is a target that keeps the captions as
 * strings and starts with 1 to 40 unpadded.
 */
#include "board/seiri_labels.h"

#include "platform/runtime_error.h"

QString seiriNumText(int number, bool zeroPad) {
    QString text = QString::number(number);
    if (zeroPad && number >= 0 && text.size() < 2) {
        text.prepend(u'0');
    }
    for (QChar& c : text) {
        if (c >= u'0' && c <= u'9') {
            // The full-width digits follow U+FF10 in ASCII order, so 7 becomes U+FF17.
            c = QChar(c.unicode() - u'0' + 0xFF10);
        } else if (c == u'-') {
            c = QChar(0xFF0D);
        }
    }
    return text;
}

void applySeirikenNumStyle(SeiriLabelTarget& labels, int16_t style, int16_t zeroPad) {
    const bool pad = zeroPad != 0;
    QString word;
    switch (style) {
        case 2:
        case 3:
            word = QStringLiteral("な し");
            break;
        case 4:
        case 5:
            word = QStringLiteral("無 券");
            break;
        case 6:
        case 7:
            word = QStringLiteral("券なし");
            break;
        case 8:
        case 9:
            word = QStringLiteral("券無し");
            break;
        // Styles 10 and 11 keep the word empty, which blanks label 1 below.
        default:
            break;
    }
    if (style < 2) {
        labels.setFirstLabelFace(kSeiriNumFace);
    } else {
        labels.setFirstLabelFace(kSeiriWordFace);
        labels.setLabelCaption(1, word);
    }
    if (style == 0) {
        for (int k = 1; k <= 40; ++k) {
            labels.setLabelCaption(k, seiriNumText(k, pad));
        }
    } else if (style == 1) {
        for (int n = 0; n <= 39; ++n) {
            labels.setLabelCaption(n + 1, seiriNumText(n, pad));
        }
    } else if (style >= 2 && style <= 11) {
        // Odd styles number from 2 on, even ones from 1 on, below the first label's word.
        const bool fromTwo = style % 2 == 1;
        // Label 1 holds the word, so numbers start at label 2: style 2 runs from 1 to 39, style 3
        // from 2 to 40.
        for (int n = 1; n <= 39; ++n) {
            labels.setLabelCaption(n + 1, seiriNumText(fromTwo ? n + 1 : n, pad));
        }
    }
}

SeiriLabelCaptions::SeiriLabelCaptions() {
    for (int k = 1; k <= 40; ++k) {
        captions[k] = seiriNumText(k, false);
    }
}

void SeiriLabelCaptions::setLabelCaption(int k, const QString& caption) {
    // Index 0 exists in the array but is refused too, so the hidden label's caption stays empty
    // here.
    if (k < 1 || k > 40) {
        throw RuntimeError(err::SubscriptOutOfRange);
    }
    captions[k] = caption;
}

QString seirikenErrorText(int number, const QString& description) {
    return QStringLiteral(
               "エラーです！\r\n\r\nコード：%1\r\n\r\n内容：%2\r\n\r\n"
               "モジュール：IniIO-SeirikenNumSet( )")
        .arg(QString::number(number), description);
}

#pragma once

#include <array>
#include <cstdint>

#include <QString>

// The ticket-number labels' numbering styles: numbers from 1 or 0, or a word for "no ticket"
// (or nothing) on the first label, with or without a leading zero on one-digit numbers.

// The ticket-number face of every label, and the face the first label's words are set in.
inline const QString kSeiriNumFace = QStringLiteral("ソラミ数字平体");
inline const QString kSeiriWordFace = QStringLiteral("ＭＳ Ｐゴシック");

// A number as the labels write it: decimal, at least two digits with zero pad, full width.
QString seiriNumText(int number, bool zeroPad);

// Whatever holds the 40 labels. A target may fail with a RuntimeError.
class SeiriLabelTarget {
  public:
    virtual ~SeiriLabelTarget() = default;
    virtual void setFirstLabelFace(const QString& face) = 0;
    // Label k, 1 to 40.
    virtual void setLabelCaption(int k, const QString& caption) = 0;
};

// Sets the first label's face and the captions for a style, 0 to 11; other styles set the
// face only (and the empty word above 11). Stops at the target's first error.
void applySeirikenNumStyle(SeiriLabelTarget& labels, int16_t style, int16_t zeroPad);

// The labels as plain texts, with the captions and face they start with.
class SeiriLabelCaptions : public SeiriLabelTarget {
  public:
    SeiriLabelCaptions();
    void setFirstLabelFace(const QString& face) override { firstFace = face; }
    void setLabelCaption(int k, const QString& caption) override;

    QString firstFace = kSeiriNumFace;
    // Index 0 is the hidden label, 1 to 40 the labels above the fare cells.
    std::array<QString, 41> captions;
};

// The text of the labels' error box.
QString seirikenErrorText(int number, const QString& description);

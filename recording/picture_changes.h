#pragma once

#include <vector>

#include <QImage>

// Where a recording's picture differs from the one before it, in the two-row bands that a
// 4:2:0 picture takes its colour from, so that only what moved is converted again. A board
// mostly stands still: its cells change at a stop, its stop-name strip scrolls.
class PictureChanges {
  public:
    // Row pairs [firstPair, endPair), pair p holding rows 2p and 2p + 1.
    struct Band {
        int firstPair = 0;
        int endPair = 0;
    };

    // The bands in which the picture differs from the one given last, in order and apart;
    // the whole picture the first time and when its size or format changed. The picture is
    // kept, not copied, for the next comparison: an image that shares it cannot change.
    std::vector<Band> changedBands(const QImage& picture);

  private:
    bool pairDiffers(const QImage& picture, int pair) const;

    QImage previous_;
};

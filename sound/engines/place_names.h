#pragma once

#include <vector>

#include <QHash>
#include <QString>

#include "sound/engines/number_reading.h"

// Place names that are also ordinary words (取手, a door handle; 放出, a release) or a single
// letter: wrong in most text, so they are taken only where the text stands for a name.
class WholePlaceNames {
  public:
    // "surface<TAB>reading" a line, UTF-8; a missing file gives no names.
    static WholePlaceNames load(const QString& path);

    bool isEmpty() const { return names_.isEmpty(); }

    // Where the sentence holds one of the names as a name: the whole text (a stop name
    // alone), the name an announcement says it comes to (次は、…です, まもなく、…に停まります:
    // after 次は, 次, まもなく and up to です, に停まります, a mark or the end), and a name of two
    // letters or more before a place suffix (…前, …駅, …口, …町, …橋, …団地, …営業所, …病院).
    std::vector<FixedReading> readingsIn(const QString& sentence) const;

  private:
    QHash<QString, QString> names_;
    qsizetype longest_ = 0;
};

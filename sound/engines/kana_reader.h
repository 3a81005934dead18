#pragma once

#include <memory>

#include <QString>

#include "sound/engines/place_names.h"
#include "sound/reading_table.h"

namespace MeCab {
class Model;
class Tagger;
}  // namespace MeCab

// Turns a Japanese sentence into the katakana the voice reads, word by word, with the
// dictionary's pronunciation (the particle は becomes ワ, long vowels become ー). Words the
// dictionary does not know keep their written form, widened letters and digits made narrow.
class KanaReader {
  public:
    // nullptr, with the reason in failure, when no UTF-8 dictionary is installed. The place
    // names made from skkdic-extra are taken from placeFolder when they are there; without
    // them the reader reads with ipadic alone.
    static std::unique_ptr<KanaReader> create(QString* failure,
                                              const QString& placeFolder = defaultPlaceFolder());
    // Beside the program, as installed and in the build tree alike.
    static QString defaultPlaceFolder();

    ~KanaReader();
    KanaReader(const KanaReader&) = delete;
    KanaReader& operator=(const KanaReader&) = delete;

    // The user's readings come first, whatever the dictionary would make of their words; then
    // numbers and place names standing as names are read by their own rules, so that the
    // dictionary never guesses at digits and counters (11丁目, 12:30).
    QString readingOf(const QString& sentence, const ReadingTable& userReadings = {}) const;

  private:
    KanaReader(MeCab::Model* model, MeCab::Tagger* tagger, WholePlaceNames wholeNames);

    QString dictionaryReadingOf(const QString& text) const;

    MeCab::Model* model_;
    MeCab::Tagger* tagger_;
    WholePlaceNames wholeNames_;
};

#pragma once

#include <vector>

#include <QString>
#include <QStringList>

// A word as the dictionary took it, with the other entries it could have been.
struct Morpheme {
    struct Entry {
        QStringList features;  // part of speech, its kinds, conjugation, base, reading, sound
        int wordCost = 0;      // lower for the more common entry
    };
    QString surface;
    Entry chosen;
    std::vector<Entry> others;  // of the same surface at the same place
    QString reading;            // what the voice says; the rules may change it
};

// Mends what a general dictionary gets wrong in bus announcements, by rules of the words'
// kinds and neighbours rather than by sentences.
void applyReadingRules(std::vector<Morpheme>& words);

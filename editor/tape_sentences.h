#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringView>

#include "sound/tape_file.h"

// An announcement file as the editor keeps it: the sentences the simulator reads, each with
// the bytes it came from, so that a file whose sentences were not edited is written back
// byte for byte.
struct TapeSentence {
    TapeInfo info;
    QByteArray lead;  // blank lines before it in the file, kept with it
    QByteArray line;  // its line as read, with its line end; empty once edited or when new

    friend bool operator==(const TapeSentence&, const TapeSentence&) = default;
};

struct TapeText {
    TapeEncoding encoding = TapeEncoding::Cp932;
    QByteArray head;  // a byte-order mark
    std::vector<TapeSentence> sentences;
    QByteArray tail;  // blank lines after the last sentence, an end-of-file mark and after
    // A file whose records do not stand one per line (a record over two lines, or two on
    // one) cannot be given back line by line: it is kept whole and written as read while its
    // sentences are those read.
    QByteArray whole;
    std::vector<TapeInfo> wholeInfos;
};

// The sentences of a file's bytes, given the records the simulator's reader found in them.
TapeText splitTapeBytes(const QByteArray& fileBytes, TapeEncoding encoding,
                        const std::vector<TapeInfo>& records);

// The bytes of the file: the lines kept as read, the others written as
// "text",StepFlag,SndFlag and CR LF, in the file's encoding.
QByteArray tapeBytes(const TapeText& tape);

// Why a sentence cannot be written to a file of this encoding: a quote or a line break
// (the reader's fields cannot hold them), or a character code page 932 cannot hold.
std::optional<QString> sentenceRefusal(QStringView text, TapeEncoding encoding);

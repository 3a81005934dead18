/*
 * Turns a sentence into katakana by running it through a MeCab model, tagger and lattice. The
 * factory opens a dictionary, accepts it only when it declares UTF-8, and hands model and tagger
 * to the reader, which deletes them at its end. A reading is then built by walking the words found
 * and joining their pronunciations, with the written form where there is none.
 */
#include "sound/engines/kana_reader.h"

#include <mecab.h>

#include <QDir>
#include <QStringList>

namespace {

// Debian's UTF-8 build of the IPA dictionary; the system default may be another encoding.
constexpr const char* kUtf8DictionaryArgs = "-d /var/lib/mecab/dic/ipadic-utf8";
// Counted from 0, so a word needs at least nine comma-separated features to have this one.
constexpr int kPronunciationField = 8;

bool isUtf8Dictionary(MeCab::Model* model) {
    const MeCab::DictionaryInfo* info = model->dictionary_info();
    if (!info || !info->charset) {
        return false;
    }
    // Spellings differ between dictionaries: "UTF-8", "utf-8" and "utf8" all compare as "utf8".
    const QString charset = QString::fromLatin1(info->charset).toLower().remove(u'-');
    return charset == u"utf8";
}

MeCab::Model* openModel() {
    if (QDir(QStringLiteral("/var/lib/mecab/dic/ipadic-utf8")).exists()) {
        if (MeCab::Model* model = MeCab::createModel(kUtf8DictionaryArgs)) {
            return model;
        }
    }
    // Reached when the directory is absent or its dictionary does not open; what opens here must
    // still pass isUtf8Dictionary in create.
    return MeCab::createModel("");
}

}  // namespace

std::unique_ptr<KanaReader> KanaReader::create(QString* failure) {
    MeCab::Model* model = openModel();
    if (!model || !isUtf8Dictionary(model)) {
        delete model;
        if (failure) {
            *failure = QStringLiteral("読みの辞書 (mecab-ipadic-utf8) が見つかりません");
        }
        return nullptr;
    }
    MeCab::Tagger* tagger = model->createTagger();
    if (!tagger) {
        delete model;
        if (failure) {
            *failure = QStringLiteral("読みの辞書を開けません");
        }
        return nullptr;
    }
    return std::unique_ptr<KanaReader>(new KanaReader(model, tagger));
}

KanaReader::KanaReader(MeCab::Model* model, MeCab::Tagger* tagger)
    : model_(model), tagger_(tagger) {}

KanaReader::~KanaReader() {
    // The tagger was made from the model, so it goes first.
    delete tagger_;
    delete model_;
}

QString KanaReader::readingOf(const QString& sentence) const {
    // Held in a variable for the whole walk, as the nodes' surfaces point into the sentence's
    // bytes.
    const QByteArray text = sentence.toUtf8();
    std::unique_ptr<MeCab::Lattice> lattice(model_->createLattice());
    lattice->set_sentence(text.constData(), text.size());
    if (!tagger_->parse(lattice.get())) {
        return sentence;
    }
    QString reading;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) {
            continue;
        }
        // Blanks before a word are not part of it; one space keeps the words apart.
        if (node->rlength > node->length && !reading.isEmpty()) {
            // rlength counts the blanks and length does not: two blanks before a three-byte
            // character give 5 > 3.
            reading.append(u' ');
        }
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const QStringList features = QString::fromUtf8(node->feature).split(u',');
        // The size test guards the index, and "*" is the dictionary's mark for a feature without a
        // value.
        const bool known = node->stat == MECAB_NOR_NODE && features.size() > kPronunciationField &&
                           features[kPronunciationField] != u"*";
        reading.append(known ? features[kPronunciationField]
                             : surface.normalized(QString::NormalizationForm_KC));
    }
    return reading;
}

#pragma once

#include <memory>

#include <QString>

class AudioModule;
class BoardRecorder;
class Form1;
class MessageHost;
class QWidget;
struct RecordingResult;

// The board's 録画開始... and 録画停止: the board as shown recorded with the sound as heard,
// to a file whose kind its name gives. A recording that stops by itself is told, and one still
// running when the program closes is finished, so the file always plays.
class BoardRecording {
  public:
    struct Parts {
        Form1& board;
        QWidget& panel;
        // Null for a file without sound.
        AudioModule* audio;
        MessageHost& messages;
    };

    explicit BoardRecording(Parts parts);
    ~BoardRecording();

    // 録画開始...: asks where to write, over the board, and starts there.
    void choose();
    // Starts recording to path; a name of no known kind, or a file that cannot be written, is
    // told in a box and nothing records.
    bool start(const QString& path);
    // 録画停止: finishes the file and tells what it holds.
    void stop();
    // At the exit: finishes the file without a word.
    void finish();
    bool recording() const;

  private:
    void stoppedByItself(const RecordingResult& result);
    void tell(const QString& text, bool warning);

    Parts p_;
    QString path_;
    std::unique_ptr<BoardRecorder> recorder_;
};

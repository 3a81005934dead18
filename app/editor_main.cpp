// hakobe-editor [FILE.hy3]: the route editor on its own, the board beside the table showing
// stops as a fresh simulator does.
#include <memory>

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QPixmap>

#include "editor/editor_icon.h"
#include "editor/editor_ports.h"
#include "editor/widgets/qt_editor_host.h"
#include "editor/widgets/route_editor.h"
#include "platform/widgets/japanese_face.h"
#include "platform/widgets/japanese_translations.h"
#include "settings/plain_options.h"
#include "sound/audio_module.h"
#include "sound/speech_settings.h"
#include "sound/widgets/speech_adjust_dialog.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installJapaneseTranslations(app);
    preferJapaneseFace();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(drawEditorIcon(256))));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("運賃表示器シミュレーターの路線データ編集"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("開く運賃データファイル (.hy3)"),
                                 QStringLiteral("[FILE.hy3]"));
    parser.process(app);

    // First made and last gone: the voice made from it goes with the editor.
    AudioModule audio(AudioModule::installedPath());
    std::unique_ptr<SpeechEngine> voice;
    QtEditorHost host;
    PlainOptions options;
    RouteEditor editor(host, options);
    host.setOwner(&editor);
    editor.show();
    if (!parser.positionalArguments().isEmpty()) editor.openFile(parser.positionalArguments()[0]);

    // The voice loads after the window is up, as the simulator's does.
    audio.whenLoaded(&editor, [&] {
        voice = audio.createSpeechEngine(defaultSpeechSettingsPath(), &adjustSpeech);
        if (!voice) {
            editor.setSpeech({},
                             QStringLiteral("音声合成を読み込めなかったため、試聴できません。"));
            return;
        }
        editor.setSpeech([&voice](const QString& sentence) {
            voice->StopSpeech();
            voice->SpeakText(sentence);
        });
    });
    audio.startLoading();
    const int code = QApplication::exec();
    editor.setSpeech({});
    return code;
}

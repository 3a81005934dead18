#include <QDate>

#include "fuzz/fuzz_support.h"
#include "settings/settings_format.h"

// The input is a settings file. Whatever it holds, what was read writes back and reads again
// to the same records (the cell count is always written as 40), unless a text cannot be
// written, which encodeSettings says by throwing. What the writer writes from a file without a
// fault has none either, so the program never refuses a file it wrote itself.
void fuzzSettings(QByteArrayView data) {
    static const StoredSettings defaults = defaultStoredSettings(QDate(2024, 4, 1));

    StoredSettings first = defaults;
    const SettingsReadStatus status = readSettings(data, first);
    if (status == SettingsReadStatus::Complete) {
        FUZZ_CHECK(data.size() >= EmptySettingsFileSize);
    }

    StoredSettings again = defaults;
    FUZZ_CHECK(readSettings(data, again) == status);
    FUZZ_CHECK(again == first);

    QByteArray written;
    try {
        written = encodeSettings(first);
    } catch (const RuntimeError&) {
        return;
    }
    FUZZ_CHECK(written.size() >= EmptySettingsFileSize);
    FUZZ_CHECK(written.size() <= MaxSettingsFileSize);
    if (!settingsFault(data)) {
        FUZZ_CHECK(!settingsFault(written));
    }

    StoredSettings reread = defaults;
    FUZZ_CHECK(readSettings(written, reread) == SettingsReadStatus::Complete);
    StoredSettings expected = first;
    expected.CellCount = DegitCellCount;
    FUZZ_CHECK(reread == expected);
    FUZZ_CHECK(encodeSettings(reread) == written);
}

/*
 * Builds the default settings, filling in the one default that depends on the date.
 */
#include "settings/settings_records.h"

QString fixedDateText(QDate date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

StoredSettings defaultStoredSettings(QDate today) {
    StoredSettings settings;
    settings.OptionInfo.SeiriPrevInfo.FixedDate = fixedDateText(today);
    return settings;
}

/*
 * Bridges the settings file and the preference values. Loading reads each known key's raw value,
 * turns it into text and decodes all the texts together. Saving writes back only the keys whose
 * text changed during the run, then syncs the file.
 */
#include "qt/desktop_preferences.h"

#include <QRect>
#include <optional>
#include <string>

namespace astrivo {

namespace {

QString keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// The text of a value as the file holds it; none for a value of another
// kind (a list, a byte array or other data).
std::optional<std::string> textOf(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString().toStdString();
        // A rectangle becomes "x y width height"; for example, QRect(10, 20, 800, 600) gives "10
        // 20 800 600".
        case QMetaType::QRect: {
            const QRect rect = value.toRect();
            return QStringLiteral("%1 %2 %3 %4")
                .arg(rect.x())
                .arg(rect.y())
                .arg(rect.width())
                .arg(rect.height())
                .toStdString();
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

PreferenceValues loadPreferenceValues(PreferenceFile& settings) {
    PreferenceTexts texts;
    for (std::string_view key : preferenceKeys()) {
        // A key that is absent from the file, or holds another kind of value, is left out of
        // texts, so decoding gives its default.
        if (auto text = textOf(settings.value(keyText(key)))) {
            texts.emplace(std::string(key), std::move(*text));
        }
    }
    return readPreferenceValues(texts);
}

bool savePreferenceChanges(PreferenceFile& settings, const PreferenceValues& atStart,
                           const PreferenceValues& now) {
    for (const auto& [key, text] : changedPreferenceTexts(atStart, now)) {
        settings.setValue(keyText(key), QString::fromStdString(text));
    }
    return settings.sync();
}

}  // namespace astrivo

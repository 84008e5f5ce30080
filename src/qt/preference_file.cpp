/*
 * Judges from the kind and size of the file at the path whether QSettings may read it. Every
 * setValue and remove is kept as a Change, in call order, and nothing reaches the file until
 * sync(). value() takes the newest kept change for the key before asking the settings. sync()
 * looks at the file again, then either applies the changes in order and flushes them, or drops the
 * settings for good. Group prefixes are joined into the keys here and never passed to QSettings.
 */
#include "qt/preference_file.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <algorithm>

#include "catalog/path_kind.h"

namespace astrivo {

namespace {

// QSettings reads a file whole: a preferences file grown past any size the
// program writes (a few hundred bytes) is not taken in.
constexpr off_t kPreferencesMaxBytes = 1 << 20;

// An absent file is accepted, so the first write can create it; only regular files are checked for
// size.
PreferenceRefusal refusalOf(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    switch (pathKind(name)) {
        case PathKind::Absent:
            return PreferenceRefusal::None;
        case PathKind::Other:
            return PreferenceRefusal::NotRegular;
        case PathKind::Regular:
            break;
    }
    struct stat status {};
    // If stat fails, the file is refused as not regular.
    if (::stat(name.c_str(), &status) != 0) return PreferenceRefusal::NotRegular;
    // The limit is 1 << 20 = 1048576 bytes; a file of exactly that size is accepted.
    return status.st_size > kPreferencesMaxBytes ? PreferenceRefusal::TooLarge
                                                 : PreferenceRefusal::None;
}

}  // namespace

QString PreferenceFile::userPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() +
           QStringLiteral(".conf");
}

// refusal_ is set before the settings are made, so a refused file is never read.
PreferenceFile::PreferenceFile(const QString& path) : path_(path), refusal_(refusalOf(path)) {
    if (refusal_ == PreferenceRefusal::None)
        settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

PreferenceFile::~PreferenceFile() {
    // Any result of sync() is dropped, since a destructor cannot report it.
    if (!changes_.empty()) sync();
}

std::string PreferenceFile::unusableNotice() const {
    if (usable()) return {};
    const char* why = refusal_ == PreferenceRefusal::TooLarge
                          ? "The preferences file is too large to be read:\n"
                          : "The preferences file is not a regular file:\n";
    return why + QFile::encodeName(path_).toStdString() +
           "\nThe default preferences are used, and none are saved";
}

QString PreferenceFile::keyInGroup(const QString& key) const {
    // groups_ holds whole prefixes: beginGroup("a") then beginGroup("b") pushes "a" and then
    // "a/b", so key "k" becomes "a/b/k".
    return groups_.empty() ? key : groups_.back() + u'/' + key;
}

void PreferenceFile::beginGroup(const QString& prefix) {
    groups_.push_back(keyInGroup(prefix));
}

void PreferenceFile::endGroup() {
    // An extra endGroup() is ignored.
    if (!groups_.empty()) groups_.pop_back();
}

QVariant PreferenceFile::value(const QString& key, const QVariant& fallback) const {
    if (!settings_) return fallback;
    const QString full = keyInGroup(key);
    // Searches from the newest change, so the last change to a key wins, and a removal gives the
    // fallback rather than the file's value.
    const auto changed = std::find_if(changes_.rbegin(), changes_.rend(),
                                      [&full](const Change& c) { return c.key == full; });
    if (changed != changes_.rend()) return changed->value.value_or(fallback);
    return settings_->value(full, fallback);
}

void PreferenceFile::setValue(const QString& key, const QVariant& value) {
    // Without settings the change is dropped, so nothing is kept.
    if (settings_) changes_.push_back({keyInGroup(key), value});
}

void PreferenceFile::remove(const QString& key) {
    if (settings_) changes_.push_back({keyInGroup(key), std::nullopt});
}

bool PreferenceFile::sync() {
    std::vector<Change> changes;
    // Pending changes are taken out first, so they are cleared even when the write is refused or
    // fails, and they are never retried.
    changes.swap(changes_);
    if (!settings_) return false;
    // Stored so that unusableNotice() gives the new reason.
    refusal_ = refusalOf(path_);
    if (refusal_ != PreferenceRefusal::None) {
        settings_.reset();  // holds no change of its own: nothing is written
        return false;
    }
    for (const Change& change : changes) {
        if (change.value) {
            settings_->setValue(change.key, *change.value);
        } else {
            settings_->remove(change.key);
        }
    }
    settings_->sync();
    // Status is read after sync() so that it reports errors from the write.
    return settings_->status() == QSettings::NoError;
}

}  // namespace astrivo

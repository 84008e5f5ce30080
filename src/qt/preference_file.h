#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace astrivo {

// Why the preferences file is not used.
enum class PreferenceRefusal {
    None,        // used: a regular file within the size limit, or absent
    NotRegular,  // a device, pipe, folder, or a link to one or to nothing
    TooLarge,    // a regular file past any size the program writes
};

// The user's preferences: the settings of one INI file, used only while that
// file is a regular file (a symbolic link is followed only to one) of at most
// a megabyte, or does not exist yet. Anything else at its name (a device, a
// named pipe, a folder, a link to one of those or to nothing, a file grown
// past the limit) is never opened nor written: every value reads as its
// default and nothing is kept, so a pipe cannot hold up the start, a device
// is never replaced by a file, and a huge file is not read whole. The file
// is looked at again before each write, as it may have changed since it was
// read.
class PreferenceFile {
  public:
    // The file of the application's preferences:
    // <config folder>/<organisation>/<application>.conf.
    static QString userPath();

    // Looks at the file and reads it when it may be used.
    explicit PreferenceFile(const QString& path = userPath());
    // Writes what changed, as sync() does.
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    // Whether the file is read and written.
    bool usable() const { return settings_ != nullptr; }
    const QString& path() const { return path_; }
    // The notice that says the file is not used, naming it; empty when it is.
    std::string unusableNotice() const;

    // As QSettings's own. Changes are kept until sync(); with a file that
    // is not used, value() gives the default.
    void beginGroup(const QString& prefix);
    void endGroup();
    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes what changed to the file, unless it is no longer a regular file
    // or absent (then it is not used from now on); false when nothing could
    // be written.
    bool sync();

  private:
    // A value set, or a key removed (no value).
    struct Change {
        QString key;
        std::optional<QVariant> value;
    };

    QString keyInGroup(const QString& key) const;

    QString path_;
    PreferenceRefusal refusal_ = PreferenceRefusal::None;
    std::unique_ptr<QSettings> settings_;
    std::vector<QString> groups_;
    std::vector<Change> changes_;
};

}  // namespace astrivo

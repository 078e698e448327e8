/*
 * Maps a section and key pair to one QSettings entry and converts between UTF-8 text and QString.
 * Reads and writes both build the name with keyOf, so they meet on the same entry whatever the
 * spelling.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

namespace orb {
namespace {

// QSettings takes the part before the slash as the INI section: "Data" and "Folder" give
// "data/folder", the line "folder=" under [data].
QString keyOf(std::string_view section, std::string_view key) {
    return QString::fromStdString(Settings::normalise(section) + "/" + Settings::normalise(key));
}

} // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbelins"),
                                            QStringLiteral("Orbelins"))) {}

SettingsStore::SettingsStore(const QString& iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
SettingsStore::~SettingsStore() = default;

std::optional<std::string> SettingsStore::value(std::string_view section, std::string_view key) const {
    // An absent entry gives an invalid QVariant, which is how it differs from one stored with no
    // text.
    const QVariant v = settings_->value(keyOf(section, key));
    if (!v.isValid()) {
        return std::nullopt;
    }
    return v.toString().toStdString();
}

void SettingsStore::setValue(std::string_view section, std::string_view key, std::string_view text) {
    settings_->setValue(keyOf(section, key), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void SettingsStore::sync() { settings_->sync(); }

QString SettingsStore::fileName() const { return settings_->fileName(); }

QString settingHint(std::string_view key, std::string_view example) {
    // All four texts go in one arg call, so a "%1" inside the key or the example is not replaced
    // in turn.
    return QStringLiteral("Renseignez le réglage « %1 » : dans le fichier de réglages %2, section [data], "
                          "ajoutez la ligne %3=%4")
        .arg(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), SettingsStore().fileName(),
             QString::fromStdString(Settings::normalise(key)),
             QString::fromUtf8(example.data(), static_cast<qsizetype>(example.size())));
}

} // namespace orb

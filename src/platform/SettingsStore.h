#pragma once
// The user's settings in an INI file under the user's configuration folder
// (~/.config/Orbelins/Orbelins.ini), through QSettings. Sections and keys are stored in lower
// case so that every spelling of a name reaches the same value.
#include "common/Settings.h"

#include <QString>

#include <memory>

class QSettings;

namespace orb {

class SettingsStore final : public Settings {
public:
    // The user's own settings of the application "Orbelins".
    SettingsStore();
    // Settings in a given INI file (tests).
    explicit SettingsStore(const QString& iniFile);
    ~SettingsStore() override;

    std::optional<std::string> value(std::string_view section, std::string_view key) const override;
    void setValue(std::string_view section, std::string_view key, std::string_view text) override;
    // Writes pending changes to disk.
    void sync();
    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
};

// How the user fills the setting `key` of section "data" by hand, in French: the user's settings
// file and the line to write under its section [data] (`key` as stored, "=", `example`).
QString settingHint(std::string_view key, std::string_view example);

} // namespace orb

/*
 * Answers how many hours daylight saving adds at an aerodrome at a given instant. addedHours takes
 * the zones of the country from countryZones, lets chooseAerodromeZone pick one by standard offset
 * and position, then reads the daylight offset of that zone through Qt. The zone table and the
 * candidates are filled on demand in mutable members by const methods without a lock, so calls on
 * one object must not overlap.
 */
#include "platform/ZoneDatabase.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace orb {
namespace {

std::filesystem::path defaultZoneFolder() {
    // qgetenv gives an empty array both for an unset variable and for an empty one, so the two
    // lead to the same default folder.
    const QByteArray tzdir = qgetenv("TZDIR");
    return tzdir.isEmpty() ? std::filesystem::path("/usr/share/zoneinfo")
                           : std::filesystem::path(tzdir.toStdString());
}

std::vector<ZoneTabEntry> readTable(const std::filesystem::path& folder) {
    // The first file that opens is the only one read, even if it yields no entry. An empty result
    // sends countryZones to Qt's own list.
    for (const char* name : {"zone.tab", "zone1970.tab"}) {
        QFile file(QString::fromStdString((folder / name).string()));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            return readZoneTab(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    }
    return {};
}

// Daylight saving begins or ends within a year either side of `at`.
bool keepsDaylightSaving(const QTimeZone& zone, const QDateTime& at) {
    // 366 days cover a whole year on each side, leap years included. A change of standard time
    // alone has a daylight offset of 0 and does not count.
    for (const QTimeZone::OffsetData& change : zone.transitions(at.addDays(-366), at.addDays(366))) {
        if (change.daylightTimeOffset != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

ZoneDatabaseDaylightSaving::ZoneDatabaseDaylightSaving(std::filesystem::path zoneFolder)
    : folder_(zoneFolder.empty() ? defaultZoneFolder() : std::move(zoneFolder)) {}

std::vector<ZoneCandidate> ZoneDatabaseDaylightSaving::countryZones(const std::string& countryIso,
                                                                    UtcDateTime utc) const {
    // The optional tells "not read yet" from "read and empty", so a missing file is not looked for
    // again at each query.
    if (!table_) {
        table_ = readTable(folder_);
    }
    std::vector<ZoneCandidate> zones;
    for (const ZoneTabEntry& entry : *table_) {
        if (entry.countryIso == countryIso) {
            // The 0 and the false are placeholders, replaced in the last loop for each zone Qt
            // knows.
            zones.push_back({entry.id, 0, false, true, entry.latDeg, entry.lonDeg});
        }
    }
    // Qt's list serves only when the whole table is empty; a country merely absent from a filled
    // table gets no zones.
    if (table_->empty()) {
        const QLocale::Territory territory = QLocale::codeToTerritory(QString::fromStdString(countryIso));
        if (territory != QLocale::AnyTerritory) {
            for (const QByteArray& id : QTimeZone::availableTimeZoneIds(territory)) {
                zones.push_back({id.toStdString(), 0, false, false, 0, 0});
            }
        }
    }
    for (ZoneCandidate& zone : zones) {
        const QTimeZone qzone(QByteArray::fromStdString(zone.id));
        if (!qzone.isValid()) {
            zone.standardOffsetSeconds = std::numeric_limits<int>::min(); // matches no record
            continue;
        }
        const QDateTime at = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), qzone);
        // The offset leaves daylight time out: Paris gives 3600 in July as in January, which lets
        // it be compared with an aerodrome's standard offset.
        zone.standardOffsetSeconds = qzone.standardTimeOffset(at);
        zone.keepsDaylightSaving = keepsDaylightSaving(qzone, at);
    }
    return zones;
}

std::optional<double> ZoneDatabaseDaylightSaving::addedHours(const AerodromeZoneQuery& query,
                                                             UtcDateTime utc) const {
    if (query.countryIso.empty()) {
        return std::nullopt;
    }
    // Rounded rather than cut, so that a product falling just under a whole second still matches:
    // 5.75 hours give 20700.
    const int standardOffset = static_cast<int>(std::lround(query.standardOffsetHours * 3600));
    const int year =
        static_cast<int>(std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(utc)}.year());
    auto cached = candidates_.find({query.countryIso, year});
    // Only what serves to choose a zone is kept per country and year; the daylight offset itself
    // is read below for the exact instant asked.
    if (cached == candidates_.end()) {
        cached =
            candidates_.emplace(std::pair{query.countryIso, year}, countryZones(query.countryIso, utc)).first;
    }
    const auto id = chooseAerodromeZone(cached->second, standardOffset, query.latDeg, query.lonDeg);
    if (!id) {
        return std::nullopt;
    }
    const QTimeZone zone(QByteArray::fromStdString(*id));
    const QDateTime at = QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), zone);
    // 3600 seconds give 1.0 and 1800 give 0.5. Outside daylight time the answer is 0.0, distinct
    // from the empty result, which means that no zone could be chosen.
    return zone.daylightTimeOffset(at) / 3600.0;
}

} // namespace orb

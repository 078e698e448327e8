/*
 * Answers offset and conversion questions with Qt's time zones, behind chrono types. A TimeZone
 * holds just an identifier, and each query builds the Qt zone from it again. An invalid zone gives
 * a zero offset and a local time equal to UTC. The way back from local time hands settings() and
 * GMTVersLocale() to a free function, whose first reading utcOffsetAtLocal() turns into an offset.
 */
#include "platform/TimeZone.h"

#include <QDateTime>
#include <QTimeZone>

namespace orb {
namespace {

QTimeZone zoneOf(const std::string& ianaId) {
    if (ianaId.empty()) {
        return QTimeZone::systemTimeZone();
    }
    return QTimeZone(QByteArray::fromStdString(ianaId));
}

QDateTime instant(UtcDateTime utc, const QTimeZone& zone) {
    return QDateTime::fromSecsSinceEpoch(utc.time_since_epoch().count(), zone);
}

} // namespace

TimeZone TimeZone::computer() {
    return TimeZone(std::string());
}

TimeZone TimeZone::named(std::string ianaId) {
    return TimeZone(std::move(ianaId));
}

bool TimeZone::isValid() const {
    return zoneOf(ianaId_).isValid();
}

ZoneOffset TimeZone::offsetAt(UtcDateTime utc) const {
    const QTimeZone zone = zoneOf(ianaId_);
    if (!zone.isValid()) {
        return {};
    }
    const QDateTime at = instant(utc, zone);
    return {std::chrono::seconds(zone.offsetFromUtc(at)), zone.isDaylightTime(at)};
}

ComputerZoneSettings TimeZone::settings(UtcDateTime around) const {
    ComputerZoneSettings out;
    const QTimeZone zone = zoneOf(ianaId_);
    if (!zone.isValid()) {
        return out;
    }
    const QDateTime at = instant(around, zone);
    // The bias is in minutes with the sign opposite to Qt's offset: +3600 s gives -60.
    out.biasMin = -zone.standardTimeOffset(at) / 60;
    // A rule in force: a change of daylight saving within a year either side.
    const auto transitions = zone.transitions(at.addDays(-366), at.addDays(366));
    for (const QTimeZone::OffsetData& t : transitions) {
        if (t.daylightTimeOffset != 0) {
            out.hasDaylightRule = true;
            out.daylightBiasMin = -t.daylightTimeOffset / 60;
            break;
        }
    }
    return out;
}

LocalDateTime TimeZone::GMTVersLocale(UtcDateTime utc) const {
    const QTimeZone zone = zoneOf(ianaId_);
    if (!zone.isValid()) {
        return LocalDateTime{utc.time_since_epoch()};
    }
    const QDateTime at = instant(utc, zone);
    const QDate d = at.date();
    const QTime t = at.time();
    return makeLocalDateTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

std::vector<UtcDateTime> TimeZone::DecalageHeureLocale(LocalDateTime local) const {
    // The local count is taken as a UTC instant, so it is off by the zone's offset.
    const ComputerZoneSettings s = settings(UtcDateTime{local.time_since_epoch()});
    // The member of the same name hides the free function, hence the orb:: prefix.
    return orb::DecalageHeureLocale(local, s, [this](UtcDateTime utc) { return GMTVersLocale(utc); });
}

std::chrono::seconds TimeZone::utcOffsetAtLocal(LocalDateTime local) const {
    const std::vector<UtcDateTime> readings = DecalageHeureLocale(local);
    if (!readings.empty()) {
        // Noon local read as 10:00 UTC gives +7200 s.
        return local.time_since_epoch() - readings.front().time_since_epoch();
    }
    const ComputerZoneSettings s = settings(UtcDateTime{local.time_since_epoch()});
    return std::chrono::minutes(-s.biasMin);
}

} // namespace orb

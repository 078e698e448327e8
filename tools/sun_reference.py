#!/usr/bin/python3
"""Reference sun times and positions for the sun computations' tests.

Run once by a developer, its output committed; the tests read the committed file and need
nothing installed:

    apt-get install -y python3-ephem
    /usr/bin/python3 tools/sun_reference.py > tests/fixtures/aerodromeinfo/sun_reference.csv

The times come from PyEphem for the centre of the sun's disc, with no refraction (pressure 0)
and the horizon lowered to -0°50' (sunrise and sunset) and to -6° (the limits of civil twilight,
the aeronautical night of the 6° rule), for a dozen aerodromes from the equator to 70°, in both
hemispheres and on both sides of the date line, every week from 2024 to 2028. A day is centred
on its mean local noon, as the program's formula centres it: its morning crossing is the one
before mean noon and its evening crossing the one after, each within the half-cycle between the
sun's lower and upper culminations.

Output lines (comma separated, "#" lines are comments):
  A,ICAO,latitude,longitude                        an aerodrome, degrees, north and east positive
  T,ICAO,YYYY-MM-DD,rise,set,riseMargin,dawn,dusk,civilMargin
      the crossings of -0°50' (rise, set) and of -6° (dawn, dusk) on that date, in hours from
      0 h UTC of the date (below 0 or past 24 when they fall on the day before or after), empty
      when the sun does not cross the altitude that day; a margin, in degrees, is by how much the
      sun clears the altitude at its upper culmination and stays clear of it at the lower
      culminations before and after (the smallest of the three); negative when there is no
      crossing.
  P,ICAO,YYYY-MM-DDTHH:MM,subsolarLat,subsolarLon,altitude,azimuth
      the sun at that UTC instant: the sub-solar point (north and east positive) and the sun's
      altitude and azimuth (from true north, clockwise) seen from the aerodrome.
"""

import datetime
import math
import sys

import ephem

AERODROMES = [
    ("WSSS", 1.3592, 103.9894),   # Singapore, by the equator
    ("HKJK", -1.3192, 36.9278),   # Nairobi
    ("NFFN", -17.7554, 177.4434), # Nadi, west of the date line
    ("OMDB", 25.2528, 55.3644),   # Dubai
    ("FAOR", -26.1392, 28.2460),  # Johannesburg
    ("KLAX", 33.9425, -118.4081), # Los Angeles
    ("SCEL", -33.3930, -70.7858), # Santiago
    ("LFPG", 49.0097, 2.5479),    # Paris
    ("PADK", 51.8780, -176.6460), # Adak, east of the date line
    ("SAWH", -54.8433, -68.2958), # Ushuaia
    ("ENGM", 60.1939, 11.1004),   # Oslo, just past 60°
    ("BIKF", 63.9850, -22.6056),  # Keflavik
    ("ENTC", 69.6833, 18.9189),   # Tromsø, polar day and night
]

HORIZONS = [("-0:50", -50.0 / 60.0), ("-6", -6.0)]
FIRST_DAY = datetime.date(2024, 1, 3)
LAST_DAY = datetime.date(2028, 12, 31)


def observer(lat, lon, horizon="0"):
    o = ephem.Observer()
    o.lat = str(lat)
    o.lon = str(lon)
    o.elevation = 0
    o.pressure = 0  # no refraction
    o.horizon = horizon
    return o


def altitude_at(o, when):
    o.date = when
    sun = ephem.Sun(o)
    return math.degrees(sun.alt)


def day_crossings(lat, lon, day, horizon_text, horizon_deg):
    """Morning and evening crossings (hours from 0 h UTC of `day`, or None) and the margin."""
    day0 = ephem.Date(day.strftime("%Y/%m/%d"))
    mean_noon = ephem.Date(day0 + (12 - lon / 15.0) / 24.0)
    o = observer(lat, lon, horizon_text)
    sun = ephem.Sun()
    o.date = mean_noon
    transit = o.next_transit(sun, start=ephem.Date(mean_noon - 0.5))
    o.date = mean_noon
    lower_before = o.previous_antitransit(sun, start=transit)
    o.date = mean_noon
    lower_after = o.next_antitransit(sun, start=transit)
    upper = altitude_at(o, transit)
    margin = min(upper - horizon_deg,
                 horizon_deg - altitude_at(o, lower_before),
                 horizon_deg - altitude_at(o, lower_after))
    morning = evening = None
    try:
        o.date = transit
        rise = o.previous_rising(sun, start=transit, use_center=True)
        o.date = transit
        set_ = o.next_setting(sun, start=transit, use_center=True)
        if lower_before < rise < transit < set_ < lower_after:
            morning = (rise - day0) * 24
            evening = (set_ - day0) * 24
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        pass
    return morning, evening, margin


def sun_position(lat, lon, when):
    """Sub-solar latitude and east longitude, altitude and azimuth, degrees."""
    greenwich = observer(0, 0)
    greenwich.date = when
    sun = ephem.Sun()
    sun.compute(greenwich)
    # Apparent geocentric place against Greenwich apparent sidereal time.
    gha = math.degrees(greenwich.sidereal_time() - sun.g_ra)
    east = -((gha + 180) % 360 - 180)
    if east >= 180:
        east -= 360
    place = observer(lat, lon)
    place.date = when
    seen = ephem.Sun(place)
    return math.degrees(sun.g_dec), east, math.degrees(seen.alt), math.degrees(seen.az)


def hours(value):
    return "" if value is None else "%.3f" % value


def main(out):
    out.write("# Reference sun times and positions; written by tools/sun_reference.py "
              "(PyEphem %s). Do not edit.\n" % ephem.__version__)
    for icao, lat, lon in AERODROMES:
        out.write("A,%s,%.4f,%.4f\n" % (icao, lat, lon))
    week = 0
    day = FIRST_DAY
    while day <= LAST_DAY:
        for index, (icao, lat, lon) in enumerate(AERODROMES):
            fields = ["T", icao, day.isoformat()]
            for horizon_text, horizon_deg in HORIZONS:
                morning, evening, margin = day_crossings(lat, lon, day, horizon_text, horizon_deg)
                fields += [hours(morning), hours(evening), "%.2f" % margin]
            out.write(",".join(fields) + "\n")
            # An instant that walks round the clock from week to week and aerodrome to aerodrome.
            minute_of_day = (week * 317 + index * 131) % 1440
            instant = datetime.datetime.combine(day, datetime.time(minute_of_day // 60, minute_of_day % 60))
            sub_lat, sub_lon, alt, az = sun_position(lat, lon, instant.strftime("%Y/%m/%d %H:%M"))
            out.write("P,%s,%s,%.3f,%.3f,%.3f,%.3f\n" % (icao, instant.strftime("%Y-%m-%dT%H:%M"),
                                                         sub_lat, sub_lon, alt, az))
        week += 1
        day += datetime.timedelta(days=7)


if __name__ == "__main__":
    main(sys.stdout)

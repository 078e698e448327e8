#pragma once
// The small cycle and the placemark icons the KML window tests write into their data folder.
#include "support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace orb::test {

// LFPG (two runway ends, an ILS), LFPO and LFQA ("ALPHA & CO", no IATA code).
inline const char* kKmlCycle2612 =
    "Fichier terrains 2612\r\n"
    "liLFPGiaCDGcy2612noPARIS CHARLES DE GAULLE@1.0\xB0Wal392'hoCA00Ylr13829poN49005900E002332800\r\n"
    "RW08L 4215X45ILSC3poN49011000E002310000[086\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "RW26R 4215X45poN49012000E002360000[266\xB0]sd0revtASPHALTpcn85/F/B/W/T\r\n"
    "liLFPOiaORYcy2612noPARIS ORLY@1.0\xB0Wal291'hoCA00Ylr11975poN48433500E002222300\r\n"
    "RW06 3650X45poN48434000E002200000[062\xB0]sd0revtASPHALTpcn80/F/A/W/T\r\n"
    "liLFQAcy2612noALPHA & CO@1.0\xB0Wal1200'hoCA00Ylr4593poN48000000E002000000\r\n"
    "RW10 1400X45poN48000000E002000000[100\xB0]sd0revtASPHALTpcn30/F/A/W/T\r\n";

// The seven placemark icons PT?.BMP, 16 x 16.
inline void writeKmlIcons(const TempDir& dir) {
    for (const char* name : {"PTA.BMP", "PTB.BMP", "PTG.BMP", "PTJ.BMP", "PTM.BMP", "PTR.BMP", "PTV.BMP"}) {
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::blue);
        icon.save(QString::fromStdString((dir.path() / name).string()), "BMP");
    }
}

} // namespace orb::test

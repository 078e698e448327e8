#pragma once
// The choices the KML exports share for the whole run: the placemark icon (the PT row), the style
// of described placemarks, the line colour (the Label22 swatches), and the route list of the last
// pasted flight plan. Never saved.
#include <string>
#include <vector>

namespace orb {

struct KmlChoices {
    std::string icon;                  // IconeKML: full path of the icon of undescribed placemarks
    std::string style;                 // StyleKML: "placemark-green" once a binder was exported
    int colourIndex = 0;               // Label23's Tag: the swatch chosen last
    std::string lineColour = "FF0000FF"; // LabCOL: the KML colour of that swatch
    // List27(1): "identifier|position" per route point, "DEGAGEMENT| " where the alternate leg
    // begins. The corridor tools follow it; kept until the next plan is read.
    std::vector<std::string> routeList;
};

} // namespace orb

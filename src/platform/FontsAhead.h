#pragma once
// The desktop's font configuration (its files and the cache of every installed font) takes a few
// milliseconds to load, the first time a text is laid out. Started before the application, on a
// thread of its own, that loading is done by the time the window lays out its first text.
#include <thread>

namespace orb {

// Loads the font configuration on a thread of its own, which the returned thread joins when it
// goes (keep it until the program ends). Does nothing (an empty thread) when the font library is
// not among the libraries already loaded.
std::jthread loadFontConfigurationAhead();

} // namespace orb

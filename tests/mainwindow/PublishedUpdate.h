#pragma once
// A web site on this machine whose update list names two archives, and the window's update
// pointed at it, for the window tests that run an update.
#include "common/TextFile.h"
#include "mainwindow/SampleMainWindow.h"
#include "platform/ZipArchive.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"
#include "updates/ui/UpdateCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace orb::test {

inline void publishUpdate(SampleMainWindow& b) {
    static TempDir site;
    static LocalHttpServer server(site.path());
    static const bool published = [] {
        const auto zipOf = [](const std::string& name, const std::string& content) {
            TempDir dir;
            writeZipArchive(dir.path() / "a.zip", {{name, content}}, nullptr);
            return readFileBytes(dir.path() / "a.zip").value_or("");
        };
        site.write("Velanor/MajDravik/Maj.txt", "Surete.zip|01/12/2026|QV\r\nDATIS.zip|01/12/2026|QV\r\n");
        site.write("Velanor/MajDravik/Surete.zip", zipOf("Surete.txt", "LFPO-OR\r\nLFPG\r\n"));
        site.write("Velanor/MajDravik/DATIS.zip", zipOf("DATIS.CSV", "LFPG;127.12\r\n"));
        return true;
    }();
    ASSERT_TRUE(published);
    ASSERT_GT(server.port(), 0) << "the local web site did not start";
    b.settings.save("data", kUpdateSiteKey, "http://127.0.0.1:" + std::to_string(server.port()));
    b.settings.save("data", kUpdateSitePlainHttpKey, "1");
    b.window->updateCommands()->setComputerName([] { return std::string("PC-PERSO"); });
}

} // namespace orb::test

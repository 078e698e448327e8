// The desktop keyring keeps, gives back and removes a password when a keyring service runs (a
// desktop session, or `dbus-run-session` with an unlocked gnome-keyring-daemon).
#include "platform/Secrets.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(DesktopKeyring, KeepsGivesBackAndRemovesAPassword) {
    const std::unique_ptr<Secrets> keyring = desktopKeyring();
    const std::string key = "orbelins-test:round-trip";
    if (keyring->read(key).status == Secrets::Status::Unavailable) {
        GTEST_SKIP() << "no keyring service in this session";
    }
    ASSERT_TRUE(keyring->write(key, "mot de passe é"));
    const Secrets::Entry kept = keyring->read(key);
    EXPECT_EQ(kept.status, Secrets::Status::Found);
    EXPECT_EQ(kept.value, "mot de passe é");
    EXPECT_TRUE(keyring->remove(key));
    EXPECT_EQ(keyring->read(key).status, Secrets::Status::Missing);
    EXPECT_TRUE(keyring->remove(key)); // a missing entry is no failure
}

} // namespace
} // namespace orb

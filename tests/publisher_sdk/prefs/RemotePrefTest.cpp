/*
 * Checks the stored form of the remote record: its defaults, its member order and its encrypted
 * entry. Setters change the copy in memory, Save writes it, and a restart followed by Instance
 * reads it back.
 */
#include "publisher_sdk/prefs/RemotePref.h"

#include "engine/prefs/PreferenceStore.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::EncryptUtils;
using Quorvia::RemotePref;

class RemotePrefTest : public SdkFixture {};

TEST_F(RemotePrefTest, StartsAtItsDefaults) {
    const RemotePref& record = RemotePref::Instance();
    EXPECT_EQ(record.AccessToken(), std::nullopt);
    EXPECT_EQ(record.LaunchCount(), 0);
    EXPECT_EQ(record.UserInfo(), std::nullopt);
    EXPECT_EQ(record.RemoteConfigId(), 0);
    // Unset optionals are written as null instead of being left out, and the members keep this
    // order.
    EXPECT_EQ(record.ToJson().dump(),
              R"({"AccessToken":null,"LaunchCount":0,"UserInfo":null,"RemoteConfigId":0})");
}

TEST_F(RemotePrefTest, IsStoredEncryptedUnderItsStableKeyAndReadsBack) {
    RemotePref& record = RemotePref::Instance();
    record.SetAccessToken(std::string("token"));
    record.SetLaunchCount(2);
    record.SetUserInfo(Quorvia::UserInfo{"u1", 5, "VN", {{"level", "3"}}});
    ASSERT_TRUE(RemotePref::Save());

    // This is the cipher text of remote_pref under the test key. A change to the record's name,
    // the key or the cipher would make existing entries impossible to find.
    const auto stored = Engine::Preferences::Store().GetString("El/36/PiItGI07t42YcSVw==");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(EncryptUtils::Decrypt(*stored),
              R"({"AccessToken":"token","LaunchCount":2,"UserInfo":{"id":"u1","rank":5,"country":"VN",)"
              R"("properties":{"level":"3"}},"RemoteConfigId":0})");

    // Drops the record in memory, so the values below must come from the stored text.
    Restart();
    const RemotePref& reloaded = RemotePref::Instance();
    EXPECT_EQ(reloaded.AccessToken(), "token");
    EXPECT_EQ(reloaded.LaunchCount(), 2);
    ASSERT_TRUE(reloaded.UserInfo().has_value());
    EXPECT_EQ(*reloaded.UserInfo(), (Quorvia::UserInfo{"u1", 5, "VN", {{"level", "3"}}}));
}

} // namespace

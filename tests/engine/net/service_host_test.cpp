/*
 * Covers the way from a service address in the settings to a request. ParseServiceHost turns the
 * text into a host or into nothing, and a host builds the page addresses. The second test goes
 * through the engine: Application is configured first, and the shared Web() client then follows
 * those settings.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/net/web_service.h"
#include "engine/net/web_settings.h"

namespace vrpg {
namespace {

TEST(ServiceHost, ParsesTheSettingOrRefusesIt) {
    struct Case {
        const char* text;
        bool ok;
        const char* url;  // what "NoticeLoad.php" becomes
    };
    // A trailing slash on the base path must not double in the result. Refused are other schemes,
    // a missing scheme or host name, a port above 65535 or with letters in it, and a user name.
    const Case cases[] = {
        {"http://127.0.0.1:8642", true, "http://127.0.0.1:8642/NoticeLoad.php"},
        {"https://games.example.org/village/api/", true,
         "https://games.example.org/village/api/NoticeLoad.php"},
        {"http://localhost", true, "http://localhost/NoticeLoad.php"},
        {"ftp://example.org", false, ""},
        {"example.org", false, ""},
        {"http://:80", false, ""},
        {"http://host:99999", false, ""},
        {"http://host:8a", false, ""},
        {"http://user@host", false, ""},
    };
    for (const Case& c : cases) {
        auto host = ParseServiceHost(c.text);
        EXPECT_EQ(host.has_value(), c.ok) << c.text;
        // EXPECT_EQ does not stop the loop, so an address wrongly refused must not be dereferenced
        // here.
        if (host && c.ok) {
            EXPECT_EQ(host->Url("NoticeLoad.php"), c.url) << c.text;
        }
    }
}

TEST(ServiceHost, WebRequestsFollowTheApplicationSettings) {
    Engine engine;
    AppSettings settings;
    settings.internetReachability = NetworkReachability::NotReachable;
    settings.values[std::string(AppSettingKeys::ServiceHost)] = "http://127.0.0.1:1/base";
    engine.Service<Application>().Configure(settings);
    // Asked for after Configure, which is what the request has to reflect.
    auto request = Web().Get("NoticeLoad.php");
    EXPECT_EQ(Web().reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Web().settings().host.basePath, "base");
    engine.Step();
    // Without a network one Step is enough to finish the request, and it ends as a failure.
    EXPECT_TRUE(request->done());
    EXPECT_TRUE(request->failed());
}

}  // namespace
}  // namespace vrpg

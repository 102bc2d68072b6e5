// The skeleton every deliverable compiles in, seen through a built library without a host: what
// its plug-in object answers before and outside any loading.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "IPlugIn.h"

namespace fs = std::filesystem;

namespace {

TEST(PlugInSkeleton, OneObjectWithItsOwnPathAndTheFixedLifeCycleAnswers) {
    const std::string path = std::string(PAGEHOST_TEST_PLUGINS_DIR) + "/fixture_clash/fixture_clash.so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(handle) << dlerror();
    const auto getPlugIn = reinterpret_cast<GetPlugInFn>(dlsym(handle, "GetPlugIn"));
    ASSERT_TRUE(getPlugIn);
    IPlugIn* plugin = getPlugIn();
    ASSERT_TRUE(plugin);
    EXPECT_EQ(getPlugIn(), plugin) << "one static object per library";

    EXPECT_EQ(plugin->GetPluginID(), kInvalidPlugin);
    plugin->SetPluginID(PluginID(0x7E5200));
    EXPECT_EQ(plugin->GetPluginID(), PluginID(0x7E5200));
    // Recorded when the library was mapped, before anyone asked.
    const IDFile recorded = plugin->GetResourceFile();
    ASSERT_FALSE(recorded.IsEmpty());
    EXPECT_EQ(fs::canonical(recorded.GetPath()), fs::canonical(path));

    EXPECT_FALSE(plugin->Register(nullptr)) << "no host running, so no plug-in registry";
    EXPECT_TRUE(plugin->Load(nullptr));
    EXPECT_TRUE(plugin->Unload());
    EXPECT_FALSE(plugin->CanUnload());
    EXPECT_TRUE(plugin->IsStatic());
    plugin->FixUpData(nullptr);
    dlclose(handle);
}

}  // namespace

#pragma once
// The host fixture with Zedovovi, Kestrin Tools and the core stand-in, for the tests that let
// the plug-in's start-up and unload run; with helpers for the files of its roaming data folder.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "HostFixture.h"

class ZedovoviHostTest : public HostFixture {
protected:
    void SetUp() override {
        MakeHostFolder("zedovovi");
        AddSuitePlugins({"KestrinTools.so", "QuarnelCore.so", "Zedovovi.so"});
        std::filesystem::create_directories(Own(""));
    }

    std::filesystem::path Roaming() const { return RootDir() / "Roaming"; }
    /// A file of the Zedovovi folder.
    std::filesystem::path Own(const std::string& name) const { return Roaming() / "Zedovovi" / name; }

    static void Write(const std::filesystem::path& file, const std::string& data) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << data;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

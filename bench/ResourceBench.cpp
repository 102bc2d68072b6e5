// Reading the plug-ins' resources: every suite plug-in's compiled resources read from its file and
// decoded into the model the host keeps, as a start does once per plug-in, next to a bare walk of
// the same bytes (each file opened, its resource blob read and every byte of it added up).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resource/ResourceSet.h"

namespace bench {
namespace {

struct PluginFile {
    std::string path;
    uint64_t blobAt = 0;  // where the blob starts in the file, found once for the floor
    size_t blobSize = 0;
};

std::vector<PluginFile> SuitePlugins() {
    std::vector<PluginFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(PAGEHOST_PLUGINS_DIR)) {
        if (entry.path().extension() != ".so") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = bytes.find("PHRS");
        if (at == std::string::npos || bytes.size() - at < 16) continue;
        uint32_t body = 0;
        for (int i = 3; i >= 0; --i)
            body = (body << 8) | static_cast<uint8_t>(bytes[at + 8 + static_cast<size_t>(i)]);
        files.push_back({entry.path().string(), at, 16 + static_cast<size_t>(body)});
    }
    std::sort(files.begin(), files.end(),
              [](const PluginFile& a, const PluginFile& b) { return a.path < b.path; });
    return files;
}

void BM_ReadPluginResources(benchmark::State& state) {
    const std::vector<PluginFile> files = SuitePlugins();
    if (files.empty()) state.SkipWithError("no plug-ins with resources in " PAGEHOST_PLUGINS_DIR);
    for (auto _ : state) {
        for (const PluginFile& file : files) {
            pagehost::res::ResourceSet set;
            std::string error;
            if (!pagehost::res::ReadResourcesFromFile(file.path, set, error))
                state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(set);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_ReadPluginResources)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadPluginResources_Floor(benchmark::State& state) {
    const std::vector<PluginFile> files = SuitePlugins();
    std::vector<uint8_t> blob;
    for (auto _ : state) {
        for (const PluginFile& file : files) {
            const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
            blob.resize(file.blobSize);
            const bool read =
                fd >= 0 && ::pread(fd, blob.data(), blob.size(), static_cast<off_t>(file.blobAt)) ==
                               static_cast<ssize_t>(blob.size());
            if (fd >= 0) ::close(fd);
            if (!read) state.SkipWithError(("cannot read " + file.path).c_str());
            uint64_t sum = 0;
            for (uint8_t b : blob) sum += b;
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.size()));
}
BENCHMARK(BM_ReadPluginResources_Floor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace bench

// pagehost_rescomp: compiles a plug-in's resource sources into the blob that the build places in
// the plug-in file's resource section.
//
//   pagehost_rescomp -o OUT [--depfile DEPFILE] SOURCE.yaml...
//
// Sources are merged. Errors go to standard error as "FILE:LINE: message", one per line, and
// the exit status is 1; the output is then removed so that no stale blob outlives a failed build.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ResourceCompiler.h"
#include "ResourceSet.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
    std::cerr << "usage: pagehost_rescomp -o OUT [--depfile DEPFILE] SOURCE.yaml...\n";
    return 2;
}

// Make-style escaping: ninja reads spaces and '#' in depfiles as separators and comments.
std::string DepEscape(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// Writes through a temporary file and renames it, so a crash never leaves half a file behind.
bool WriteFile(const std::string& path, const char* data, size_t size) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data, static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::string depfile;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-o" || arg == "--depfile") && i + 1 < argc) {
            (arg == "-o" ? output : depfile) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            sources.push_back(arg);
        }
    }
    if (output.empty() || sources.empty()) return Usage();
    // Merging in name order keeps the blob the same whatever order the build lists the files in.
    std::sort(sources.begin(), sources.end());

    pagehost::rescomp::CompileOutput result;
    if (!pagehost::rescomp::CompileResourceSources(sources, result)) {
        for (const std::string& error : result.errors) std::cerr << error << '\n';
        std::error_code ec;
        fs::remove(output, ec);
        return 1;
    }

    const std::vector<uint8_t> blob = pagehost::res::EncodeResources(result.set);
    if (!WriteFile(output, reinterpret_cast<const char*>(blob.data()), blob.size())) {
        std::cerr << output << ": cannot write the output\n";
        return 1;
    }
    if (!depfile.empty()) {
        std::string deps = DepEscape(output) + ":";
        for (const std::string& input : result.inputs) deps += " " + DepEscape(fs::absolute(input).string());
        deps += "\n";
        if (!WriteFile(depfile, deps.data(), deps.size())) {
            std::cerr << depfile << ": cannot write the dependency file\n";
            return 1;
        }
    }
    return 0;
}

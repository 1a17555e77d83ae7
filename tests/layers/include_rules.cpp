// The include rules of src/: the allowed folder-to-folder table and the Qt rules, checked on
// the #include lines of every source file.
#include "include_rules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace tavro::layers {
namespace {

// What a folder of src/ may include besides itself: whole folders, or single headers of a
// folder ("platform/print_surface.h"). A crossing not listed here breaks the layers.
struct Layer {
    std::string_view folder;
    std::vector<std::string_view> mayInclude;
};

const std::array<Layer, 13> kLayers{{
    {"os_files", {}},
    {"model", {}},
    {"frame", {}},
    {"engine", {"model", "frame"}},
    {"optimise", {"engine", "model"}},
    {"report", {"model", "engine/calculation_record.h", "os_files"}},
    {"building_file", {"engine", "model", "os_files"}},
    {"platform", {}},
    {"sheet_render", {"report", "model", "platform/print_surface.h"}},
    {"printing_module", {"sheet_render", "platform", "report", "model", "os_files/whole_file.h"}},
    {"cli", {"building_file", "engine", "optimise", "report", "model", "os_files", "sheet_render/sheet_pdf_job.h",
             "sheet_render/document_pdf_job.h"}},
    {"ui", {"building_file", "engine", "optimise", "report", "model", "sheet_render", "platform",
            "os_files/whole_file.h"}},
    {"app", {"ui", "building_file", "engine", "report", "model", "platform"}},
}};

// The calculator's folders: no Qt header, directly or through the headers they include.
constexpr std::array<std::string_view, 8> kQtFree{"os_files", "model", "frame", "engine", "optimise", "report",
                                                  "building_file", "cli"};
// The shared parts below both programs: besides, no include of a folder that uses Qt at all.
constexpr std::array<std::string_view, 7> kBelowQt{"os_files", "model", "frame", "engine", "optimise", "report",
                                                   "building_file"};

struct SourceFile {
    std::string path;  // relative to root, with '/'
    std::string folder;
    std::vector<std::string> projectIncludes;  // "folder/file.h"
    bool includesQt = false;                    // a Qt header directly
};

std::string FolderOf(const std::string& relative) { return relative.substr(0, relative.find('/')); }

SourceFile ReadSource(const std::filesystem::path& root, const std::filesystem::path& file)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    SourceFile source;
    source.path = file.lexically_relative(root).generic_string();
    source.folder = FolderOf(source.path);
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (!std::regex_search(line, match, include)) continue;
        const std::string name = match[2].str();
        if (match[1].str() == "<") {
            if (!name.empty() && name.front() == 'Q') source.includesQt = true;  // <QString>, <QtTest/...>
        } else if (name.find('/') != std::string::npos) {
            source.projectIncludes.push_back(name);
        }
    }
    return source;
}

const Layer* FindLayer(std::string_view folder)
{
    const auto* found = std::find_if(kLayers.begin(), kLayers.end(), [&](const Layer& l) { return l.folder == folder; });
    return found == kLayers.end() ? nullptr : &*found;
}

bool Allowed(const std::string& from, const std::string& header)
{
    const std::string to = FolderOf(header);
    if (to == from) return true;
    const Layer* layer = FindLayer(from);
    if (layer == nullptr) return false;
    return std::any_of(layer->mayInclude.begin(), layer->mayInclude.end(),
                       [&](std::string_view allowed) { return allowed == to || allowed == header; });
}

}  // namespace

std::vector<std::string> IncludeRuleBreaches(const std::filesystem::path& root)
{
    std::map<std::string, SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        SourceFile source = ReadSource(root, entry.path());
        files.emplace(source.path, std::move(source));
    }

    // Whether a file reaches a Qt header through the project's headers (memoised; a cycle
    // of includes counts as no Qt on the way round).
    std::map<std::string, bool> reachesQt;
    auto ReachesQt = [&](auto&& self, const std::string& path) -> bool {
        if (const auto known = reachesQt.find(path); known != reachesQt.end()) return known->second;
        reachesQt[path] = false;
        const auto file = files.find(path);
        if (file == files.end()) return false;
        bool qt = file->second.includesQt;
        for (const std::string& header : file->second.projectIncludes) qt = qt || self(self, header);
        return reachesQt[path] = qt;
    };
    std::set<std::string> qtFolders;
    for (const auto& [path, source] : files) {
        if (source.includesQt) qtFolders.insert(source.folder);
    }
    auto QtFree = [](const std::string& folder) {
        return std::find(kQtFree.begin(), kQtFree.end(), folder) != kQtFree.end();
    };
    auto BelowQt = [](const std::string& folder) {
        return std::find(kBelowQt.begin(), kBelowQt.end(), folder) != kBelowQt.end();
    };

    std::vector<std::string> breaches;
    for (const auto& [path, source] : files) {
        if (FindLayer(source.folder) == nullptr) breaches.push_back(path + ": folder " + source.folder + " has no layer");
        if (QtFree(source.folder) && source.includesQt) breaches.push_back(path + ": includes a Qt header in a Qt-free folder");
        for (const std::string& header : source.projectIncludes) {
            const std::string to = FolderOf(header);
            if (!files.count(header) && !std::filesystem::is_directory(root / to)) continue;  // not ours
            const std::string head = path + ": includes " + header + ": ";
            if (!Allowed(source.folder, header)) breaches.push_back(head + source.folder + " may not include " + to);
            if (to != source.folder && BelowQt(source.folder) && qtFolders.count(to)) {
                breaches.push_back(head + source.folder + " is Qt-free and " + to + " uses Qt");
            }
            if (QtFree(source.folder) && ReachesQt(ReachesQt, header)) {
                breaches.push_back(head + "it includes a Qt header on the way");
            }
        }
    }
    return breaches;
}

}  // namespace tavro::layers

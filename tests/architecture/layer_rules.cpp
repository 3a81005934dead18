/*
 * Walks a source tree, reads the quoted includes of its .h and .cpp files and holds each one
 * against the floor table. floorFindings lists the sources of each top folder, resolves every
 * include to a path relative to the root and asks floorAllows about the first folder of that path;
 * what passes there is then checked for core code reaching into a `widgets` folder. Resolving
 * works on the spelling alone, so an included header need not exist. runFloorCheck wraps this for
 * the command line: it reads the table, prints the findings and turns the outcome into an exit
 * code.
 */
#include "tests/architecture/layer_rules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Dot folders and build trees hold no sources of ours, only copies and generated files.
bool skippedTopFolder(const std::string& name) {
    return name.starts_with('.') || name.starts_with("build");
}

bool isSource(const fs::path& file) {
    return file.extension() == ".h" || file.extension() == ".cpp";
}

std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::end(it); ++it) {
        if (it->is_directory() && it->path().filename().string().starts_with('.'))
            it.disable_recursion_pending();
        else if (it->is_regular_file() && isSource(it->path()))
            sources.push_back(it->path());
    }
    // Directory iteration has no set order; sorting keeps the messages the same from run to run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

// Whether a path relative to the root has a `widgets` folder on its way to the file.
bool underWidgets(const fs::path& file) {
    // Only the folders count, so a file that is itself named `widgets` does not make its path a
    // widgets path.
    const fs::path folders = file.parent_path();
    return std::find(folders.begin(), folders.end(), "widgets") != folders.end();
}

// The file an include names, relative to the root, or an empty path when it is none of ours.
// A path starting with a top folder is taken from the root, as the build's include path has
// it; any other from the including file's folder.
fs::path resolveInclude(const std::string& spelled, const fs::path& including_folder,
                        const std::set<std::string>& top_folders) {
    // From control/x.cpp, `board/y.h` stays as it is because board is a top folder, while
    // `route.h` becomes control/route.h and `../app/y.h` becomes app/y.h. The length test keeps a
    // bare file name from being taken for a top folder of the same name.
    const fs::path named(spelled);
    fs::path file;
    if (std::distance(named.begin(), named.end()) > 1 &&
        top_folders.contains(named.begin()->string()))
        file = named.lexically_normal();
    else
        file = (including_folder / named).lexically_normal();
    // From control, `../../elsewhere/y.h` normalises to `../elsewhere/y.h`, which lies outside the
    // root. An absolute include replaces the folder it is joined to and so stays absolute. A path
    // of one part lies directly in the root, where no floor applies.
    if (file.is_absolute() || file.empty() || *file.begin() == ".." ||
        std::distance(file.begin(), file.end()) < 2)
        return {};
    return file;
}

struct Include {
    int line;
    std::string spelled;
};

std::vector<Include> quotedIncludes(const fs::path& file) {
    // Anchored at the start of the line, so an include behind `//` does not match, and neither
    // does one in angle brackets. The plain search for `include` below spares most lines the
    // slower regex.
    static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    std::ifstream in(file);
    int number = 0;
    std::smatch match;
    for (std::string text; std::getline(in, text);) {
        ++number;
        if (text.find("include") != std::string::npos &&
            std::regex_search(text, match, include_line))
            includes.push_back({number, match[1]});
    }
    return includes;
}

}  // namespace

std::vector<std::string> floorFindings(const fs::path& root, const FloorTable& table,
                                       std::string_view table_name) {
    // Rows and folders on disk are joined: a row's folder is known even when the tree lacks it,
    // and a folder without a row still has its includes resolved from the root and then refused.
    std::set<std::string> top_folders;
    for (const auto& [folder, row] : table) top_folders.insert(folder);
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory() && !skippedTopFolder(entry.path().filename().string()))
            top_folders.insert(entry.path().filename().string());

    std::vector<std::string> unknown_folders;
    std::vector<std::string> forbidden;
    for (const auto& folder : top_folders) {
        // A row may name a folder the tree does not have, and the directory walk would throw on
        // it.
        if (!fs::is_directory(root / folder)) continue;
        const auto sources = sourcesUnder(root / folder);
        if (sources.empty()) continue;
        if (!table.contains(folder)) {
            unknown_folders.push_back(folder + ": not in " + std::string(table_name));
            continue;
        }
        const bool core_may_include_widgets = table.at(folder).core_may_include_widgets;
        for (const auto& source : sources) {
            const fs::path file = source.lexically_relative(root);
            const bool core = !underWidgets(file);
            for (const auto& include : quotedIncludes(source)) {
                const fs::path target =
                    resolveInclude(include.spelled, file.parent_path(), top_folders);
                if (target.empty()) continue;
                const std::string where =
                    file.generic_string() + ":" + std::to_string(include.line) + ": ";
                // The widgets rule is asked only when the floors allow the include, so one include
                // gives at most one message.
                if (!floorAllows(table, folder, target.begin()->string()))
                    forbidden.push_back(where + folder + " may not include " +
                                        target.generic_string());
                else if (core && underWidgets(target) && !core_may_include_widgets)
                    forbidden.push_back(where + folder + "'s core may not include " +
                                        target.generic_string());
            }
        }
    }
    unknown_folders.insert(unknown_folders.end(), forbidden.begin(), forbidden.end());
    return unknown_folders;
}

int runFloorCheck(const fs::path& root, const fs::path& table_path, std::ostream& out,
                  std::ostream& err) {
    if (!fs::is_directory(root)) {
        err << root.string() << ": not a source folder\n";
        return 2;
    }
    // Messages name the table as the tree knows it (docs/floors.txt), wherever it was given from.
    const fs::path relative = fs::relative(table_path, root);
    const std::string table_name = relative.empty() || *relative.begin() == ".."
                                       ? table_path.string()
                                       : relative.generic_string();
    std::ifstream in(table_path);
    // Opening a folder as a stream can succeed on Linux, so the file type is tested as well as the
    // stream.
    if (!fs::is_regular_file(table_path) || !in) {
        err << table_name << ": cannot be read\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    FloorTable table;
    try {
        table = parseFloorTable(text.str());
    } catch (const FloorTableError& error) {
        err << table_name << ":" << error.line() << ": " << error.what() << "\n";
        return 2;
    }
    const auto findings = floorFindings(root, table, table_name);
    for (const auto& finding : findings) out << finding << "\n";
    return findings.empty() ? 0 : 1;
}
